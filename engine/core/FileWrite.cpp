/*
 * Replaces a file by writing a hidden sibling and renaming it over the target. Each step before
 * the rename must succeed, or the sibling is unlinked and the error names the step. Once the
 * rename is done the result is true, even if syncing the folder fails.
 */
#include "engine/core/FileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::string Failure(const std::string& step, const std::filesystem::path& file, int err) {
  return step + " " + file.string() + ": " + std::strerror(err);
}

}  // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
  // "saves/a.json" becomes "saves/.a.json.tmp". Staying in the same folder keeps the rename within
  // one directory.
  return path.parent_path() / ("." + path.filename().string() + ".tmp");
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string& error, mode_t mode) {
  if (path.filename().empty()) {
    error = "no file name in " + path.string();
    return false;
  }
  const std::filesystem::path temp = TemporaryPathFor(path);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) {
    error = Failure("cannot create", temp, errno);
    return false;
  }
  // Takes errno as an argument because it is read at the failing call, before close and unlink can
  // change it.
  auto fail = [&](const std::string& step, int err) {
    error = Failure(step, temp, err);
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return false;
  };
  // The mode given to open counts only for a new file and is cut by the umask; this sets it
  // exactly.
  if (::fchmod(fd, mode) != 0) return fail("cannot set the mode of", errno);  // a leftover's
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    // A short write is retried: the next one tells why the disk took no more.
    if (n < 0) return fail("cannot write", errno);
    if (n == 0) return fail("cannot write", ENOSPC);
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) return fail("cannot sync", errno);
  const int closed = ::close(fd);
  // Marks the descriptor as gone so that fail does not close it a second time.
  fd = -1;
  if (closed != 0) return fail("cannot close", errno);
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot rename", errno);
  // The rename is in place; syncing the folder makes it survive a power loss too.
  const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0 || ::fsync(dir) != 0) {
    Log::Warning("[FileWrite] " + Failure("cannot sync the folder of", path, errno) +
                 "; the file is written");
  }
  if (dir >= 0) ::close(dir);
  return true;
}

}  // namespace engine
