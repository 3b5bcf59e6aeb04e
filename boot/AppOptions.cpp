#include "boot/AppOptions.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace zuvo {

bool FolderTakesWrites(const std::string& dir) {
  const std::filesystem::path folder = dir;
  const std::filesystem::path probe = folder / ".zuvo-write-check";
  bool ok = static_cast<bool>(std::ofstream(probe, std::ios::binary | std::ios::trunc) << "x");
  std::error_code ec;
  std::filesystem::remove(probe, ec);
  return ok;
}

bool ParseSize(const std::string& text, int& width, int& height) {
  int w = 0, h = 0;
  char x = 0;
  int used = 0;
  if (std::sscanf(text.c_str(), "%d%c%d%n", &w, &x, &h, &used) != 3 || x != 'x' ||
      used != static_cast<int>(text.size()))
    return false;
  if (w < 1 || h < 1 || w > 8192 || h > 8192) return false;
  width = w;
  height = h;
  return true;
}

std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return (std::filesystem::path(xdg) / "zuvo").string();
  if (const char* home = std::getenv("HOME"); home && *home)
    return (std::filesystem::path(home) / ".local/share/zuvo").string();
  return "zuvo-data";
}

int MakeDataFolderPrivate(const std::string& folder) {
  namespace fs = std::filesystem;
  // Everything the run creates from here on (the store and its -wal/-shm, outboxes, reports,
  // certificates) is its owner's alone: the store holds the login token and the phone number.
  ::umask(077);
  std::error_code ec;
  fs::create_directories(folder, ec);
  int tightened = 0;
  auto tighten = [&](const fs::path& path, bool directory) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) return;
    const mode_t want = directory ? 0700 : (st.st_mode & 0700);
    if ((st.st_mode & 07777) == want) return;
    if (::chmod(path.c_str(), want) == 0) ++tightened;
  };
  // A folder that is not the app's own (another user's, or a shared one such as /tmp) is left
  // as it is.
  struct stat own {};
  if (::stat(folder.c_str(), &own) != 0 || own.st_uid != ::geteuid() || (own.st_mode & S_ISVTX))
    return 0;
  tighten(folder, true);
  // What an earlier version left readable by others.
  for (fs::recursive_directory_iterator
           it(folder, fs::directory_options::skip_permission_denied, ec),
       end;
       !ec && it != end; it.increment(ec)) {
    const fs::file_status status = it->symlink_status(ec);
    if (ec) break;
    if (fs::is_directory(status))
      tighten(it->path(), true);
    else if (fs::is_regular_file(status))
      tighten(it->path(), false);
  }
  if (tightened > 0)
    engine::Log::Info("[App] data folder made private: " + std::to_string(tightened) +
                      " entries tightened");
  return tightened;
}

}  // namespace zuvo
