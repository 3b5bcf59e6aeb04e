// Files written whole or not at all: the bytes land under the final name with the private
// mode, and a failure (no folder, a disk that takes no more) leaves the old file, or none, and
// no temporary file behind.
#include "engine/core/FileWrite.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FileWriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) / ("filewrite-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

// In a forked child with a file size limit of `limit` bytes (SIGXFSZ ignored, so writes past it
// fail with EFBIG, as on a full disk); the child's exit code is `body`'s result.
int UnderSizeLimit(rlim_t limit, const std::function<int()>& body) {
  pid_t pid = fork();
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit tight{};
    getrlimit(RLIMIT_FSIZE, &tight);
    tight.rlim_cur = limit;
    if (setrlimit(RLIMIT_FSIZE, &tight) != 0) _exit(100);
    _exit(body());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(FileWriteTest, WritesWholeFilesPrivatelyAndReplacesOldOnes) {
  const fs::path file = dir_ / "证书.png";
  // A leftover temporary file of another mode, from a run that was killed mid-write.
  std::ofstream(engine::TemporaryPathFor(file)) << "cut";
  fs::permissions(engine::TemporaryPathFor(file), fs::perms::all);
  for (const std::string& bytes : {std::string("first"), std::string(300000, 'x'), std::string()}) {
    std::string error;
    ASSERT_TRUE(engine::WriteFileAtomically(file, bytes, error)) << error;
    EXPECT_EQ(ReadAll(file), bytes);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_FALSE(fs::exists(engine::TemporaryPathFor(file)));
  }
}

TEST_F(FileWriteTest, AFailureLeavesTheOldFileOrNone) {
  const fs::path old = dir_ / "kept.txt";
  std::string error;
  ASSERT_TRUE(engine::WriteFileAtomically(old, "old bytes", error)) << error;
  struct Row {
    const char* name;
    fs::path file;
    const char* expected;  // what the final name holds afterwards; null: nothing
  } rows[] = {{"old file", old, "old bytes"}, {"no file before", dir_ / "new.txt", nullptr}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // 4 KB fit, 64 KB do not.
    EXPECT_EQ(
        UnderSizeLimit(4096,
                       [&] {
                         std::string why;
                         if (engine::WriteFileAtomically(row.file, std::string(65536, 'n'), why))
                           return 1;
                         return why.find(row.file.filename().string()) != std::string::npos ? 0 : 2;
                       }),
        0);
    if (row.expected) {
      EXPECT_EQ(ReadAll(row.file), row.expected);
    } else {
      EXPECT_FALSE(fs::exists(row.file));
    }
    EXPECT_FALSE(fs::exists(engine::TemporaryPathFor(row.file)));
  }
  error.clear();
  EXPECT_FALSE(engine::WriteFileAtomically(dir_ / "no-folder" / "a.txt", "x", error));
  EXPECT_NE(error.find("no-folder"), std::string::npos) << error;
}

}  // namespace
