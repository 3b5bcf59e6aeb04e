/*
 * Exercises a key-value store kept in a SQLite file with a write-ahead log: what reads see at
 * once, what a flush puts in the file, and what survives a kill, a broken file, a full disk or
 * missing permissions. Many tests change the in-memory view, flush, then compare it with the rows
 * read straight through SQLite or with a second store opened on the same file. Kills and file size
 * limits are played in forked children, since they hit a whole process. The background tests put a
 * fake in place of the disk sync, to hold, count or fail it.
 */
#include "engine/core/Preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace fs = std::filesystem;
using engine::Preferences;
using Map = std::map<std::string, std::string>;

namespace {

// Reads in binary so that comparisons are byte for byte. A file that cannot be opened gives an
// empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. The stream closes on return, so the bytes are handed to the system
// before a test opens the file again.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// What the file holds, read without Preferences.
Map ReadRaw(const std::string& path) {
  // Stays empty when the file cannot be opened or has no table with these columns.
  Map rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &statement, nullptr) ==
        SQLITE_OK) {
      while (sqlite3_step(statement) == SQLITE_ROW) {
        // Builds the text from its byte count, so a value with a NUL inside, such as "a\0b", comes
        // back as 3 bytes instead of ending at the first.
        auto text = [&](int column) {
          return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                             sqlite3_column_bytes(statement, column));
        };
        rows[text(0)] = text(1);
      }
    }
    // Finalizing a null statement does nothing, so this also holds after a failed prepare. It must
    // come before the close, which refuses while a statement is still open.
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return rows;
}

// Returns "ok" for a sound database, otherwise the first problem found, SQLite's own error text,
// or "cannot open".
std::string IntegrityCheck(const std::string& path) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
    if (sqlite3_step(statement) == SQLITE_ROW) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    } else {
      result = sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return result;
}

// Equal counts together with every expected key present rule out extra keys. Get returns an
// optional, so an absent key does not pass for an empty value.
void ExpectView(const Preferences& prefs, const Map& expected) {
  EXPECT_EQ(prefs.Count(), expected.size());
  for (const auto& [key, value] : expected) {
    EXPECT_EQ(prefs.Get(key), value) << "key " << key;
  }
}

// Error lines logged while it lives.
class ErrorLog {
 public:
  ErrorLog() {
    // The listener captures this object's address, so the destructor has to remove it before the
    // lines it fills are gone.
    id_ = engine::Log::AddListener([this](const engine::LogMessage& m) {
      if (m.type == engine::LogType::Error) lines.push_back(m.text);
    });
  }
  ~ErrorLog() { engine::Log::RemoveListener(id_); }
  std::vector<std::string> lines;

 private:
  int id_ = 0;
};

// Runs `body` in a forked child and returns its wait status; the child never returns into the
// test runner, so it reports through its exit code (0 = fine, else the step that failed).
int RunInChild(const std::function<int()>& body) {
  // Output still buffered here would be copied into the child, which could then print it a second
  // time.
  std::fflush(stdout);
  pid_t pid = fork();
  // Locals of the body are destroyed as it returns, but _exit skips exit handlers and static
  // destructors, which belong to the parent's run.
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

// Runs the rest of a scope as the unprivileged user when the tests run as root (who may write
// read-only files and folders): the effective ids change, so permissions are checked as for
// that user, and `folder` (the test's own) becomes that user's. Restored when it goes.
class AsNonRoot {
 public:
  static constexpr uid_t kNobody = 65534;
  explicit AsNonRoot(const fs::path& folder) {
    // An ordinary user needs no switch, and Ready() is already true.
    if (geteuid() != 0) return;
    std::error_code ec;
    // Ownership is handed over first, because only root may give files away. lchown changes a link
    // itself and not what it points to.
    if (::lchown(folder.c_str(), kNobody, kNobody) != 0) return;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec))
      if (::lchown(entry.path().c_str(), kNobody, kNobody) != 0) return;
    // The group goes before the user: once the effective user is no longer root, the group may not
    // be changed.
    if (setegid(kNobody) != 0) return;
    if (seteuid(kNobody) != 0) {
      // Undoes the half-made switch. The process is then still root, so Ready() is false and the
      // test stops there.
      setegid(0);
      return;
    }
    switched_ = true;
  }
  ~AsNonRoot() {
    if (!switched_) return;
    // The reverse order of the constructor: the user becomes root again first, which is what
    // allows the group to be set back.
    if (seteuid(0) != 0 || setegid(0) != 0) std::abort();  // the rest of the run needs root
  }
  AsNonRoot(const AsNonRoot&) = delete;
  AsNonRoot& operator=(const AsNonRoot&) = delete;
  // Permissions are now checked as for an ordinary user.
  bool Ready() const { return geteuid() != 0; }

 private:
  bool switched_ = false;
};

// Stands in for the disk under a store: counts the syncs of its log, fails the ones it is told
// to, and holds syncs while held (the test waits until the store's thread is inside one).
class FakeDisk {
 public:
  // The returned function captures this object, so the disk must outlive the store whose thread
  // calls it. The tests declare the disk before the store for that reason.
  Preferences::DiskSync Sync() {
    return [this](const std::string& file, std::string& error) {
      std::unique_lock lock(mutex_);
      // Counted before the wait, so WaitUntilInside can return while the sync is still held.
      ++started_;
      file_ = file;
      changed_.notify_all();
      // Waiting gives up the mutex, which lets the test call Release, Finished or File during a
      // held sync.
      changed_.wait(lock, [&] { return !held_; });
      // The count and the failure below are settled under one hold of the lock, so a test woken by
      // WaitUntilFinished finds the failure already used up.
      ++finished_;
      changed_.notify_all();
      if (failures_ > 0) {
        --failures_;
        error = "the disk is on fire";
        return false;
      }
      return true;
    };
  }
  void Hold() {
    std::lock_guard lock(mutex_);
    held_ = true;
  }
  void Release() {
    std::lock_guard lock(mutex_);
    held_ = false;
    changed_.notify_all();
  }
  // Takes a running total, not a number of further syncs: with 1 it returns at once if any sync
  // has ever started.
  void WaitUntilInside(int sync) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return started_ >= sync; });
  }
  // Sets the number of failures still to come, replacing what was left rather than adding to it.
  void FailNext(int count) {
    std::lock_guard lock(mutex_);
    failures_ = count;
  }
  void WaitUntilFinished(int sync) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return finished_ >= sync; });
  }
  int Finished() {
    std::lock_guard lock(mutex_);
    return finished_;
  }
  std::string File() {
    std::lock_guard lock(mutex_);
    return file_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool held_ = false;
  int failures_ = 0;
  int started_ = 0;
  int finished_ = 0;
  std::string file_;
};

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name and process id keep tests running side by side apart. A folder left by an
    // earlier process with the same id is removed first.
    dir_ = fs::path(::testing::TempDir()) /
           ("prefs-" + std::string(info->name()) + "-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir_, fs::perms::owner_all, ec);  // a failed check may leave it read-only
    fs::remove_all(dir_, ec);
  }

  std::string File(const std::string& name = "prefs.db") const { return (dir_ / name).string(); }

  // Opens `prefs` on File() over `disk` and leaves a background save of `key` inside a held sync.
  void OpenWithAHeldSave(Preferences& prefs, FakeDisk& disk, const std::string& key,
                         const std::string& value) {
    prefs.SetDiskSyncForTests(disk.Sync());
    ASSERT_TRUE(prefs.Open(File()));
    disk.Hold();
    prefs.SetString(key, value);
    // Returns while the disk is held, because a background flush does not wait for its sync. A
    // waiting flush would block here until Release.
    ASSERT_TRUE(prefs.Flush(Preferences::Sync::Background));
    // From here on the thread is known to be inside the first sync, so later flushes cannot be
    // covered by it. The exact sync counts in the tests depend on this.
    disk.WaitUntilInside(1);
  }

  // Moved-aside copies of File(), without their "-wal" companions.
  std::vector<fs::path> Asides() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      std::string name = entry.path().filename().string();
      // rfind from position 0 is a prefix test. The log companions are left out so that one moved
      // store counts once.
      if (name.rfind("prefs.db.corrupt-", 0) == 0 && !name.ends_with("-wal")) {
        found.push_back(entry.path());
      }
    }
    // Directory iteration has no set order.
    std::sort(found.begin(), found.end());
    return found;
  }

  // The store is destroyed on return, which closes it, so callers find the values in the file and
  // no connection left open.
  void WriteStore(const Map& values) {
    Preferences prefs;
    ASSERT_TRUE(prefs.Open(File()));
    for (const auto& [key, value] : values) prefs.SetString(key, value);
    ASSERT_TRUE(prefs.Flush());
  }

  fs::path dir_;
};

TEST_F(PreferencesTest, InMemoryStoreServesReadsAndWrites) {
  Preferences prefs;
  EXPECT_FALSE(prefs.IsOpen());
  EXPECT_FALSE(prefs.Has("当前字"));
  EXPECT_EQ(prefs.Get("当前字"), std::nullopt);
  EXPECT_EQ(prefs.GetString("当前字", "天"), "天");

  prefs.SetString("当前字", "地");
  prefs.SetString("空", "");
  EXPECT_EQ(prefs.GetString("当前字", "天"), "地");
  EXPECT_TRUE(prefs.Has("空"));  // a stored empty text is not an absent key
  EXPECT_EQ(prefs.Get("空"), "");
  EXPECT_EQ(prefs.GetString("空", "x"), "");
  EXPECT_EQ(prefs.Count(), 2u);

  // A store that was never given a path flushes with success and counts its changes as done. One
  // whose Open failed keeps them pending and returns false.
  EXPECT_TRUE(prefs.Flush());  // nothing to write to
  EXPECT_EQ(prefs.PendingChanges(), 0u);
  prefs.Delete("当前字");
  EXPECT_FALSE(prefs.Has("当前字"));
  prefs.DeleteAll();
  EXPECT_EQ(prefs.Count(), 0u);
}

// Del reads only the key, and DelAll and Flush read neither text, so the defaults let the rows
// leave them out.
struct Op {
  enum Kind { Set, Del, DelAll, Flush } kind;
  const char* key = "";
  const char* value = "";
};

struct SequenceRow {
  const char* name;
  Map stored;  // flushed before the ops
  std::vector<Op> ops;
  // Counts changed keys, not calls, plus one for a delete-all that had something to delete.
  // Delete-all then sets of c and a gives 1 + 2 = 3, while setting a twice gives 1.
  size_t pending;  // after the ops
  Map expected;    // in the view, the file and a reopened store
};

TEST_F(PreferencesTest, SequencesGiveTheSameFinalStateAfterReopen) {
  // A key set and then deleted still counts as one change, even if the file never held it. A
  // delete-all drops the changes pending before it: setting b and then deleting everything leaves
  // 1, not 2.
  const SequenceRow rows[] = {
      {"set then delete", {}, {{Op::Set, "a", "1"}, {Op::Del, "a"}}, 1, {}},
      {"delete then set",
       {{"a", "old"}},
       {{Op::Del, "a"}, {Op::Set, "a", "new"}},
       1,
       {{"a", "new"}}},
      {"delete-all then sets",
       {{"a", "1"}, {"b", "2"}},
       {{Op::DelAll}, {Op::Set, "c", "3"}, {Op::Set, "a", "4"}},
       3,
       {{"a", "4"}, {"c", "3"}}},
      {"sets then delete-all", {{"a", "1"}}, {{Op::Set, "b", "2"}, {Op::DelAll}}, 1, {}},
      {"delete-all, set, delete",
       {{"a", "1"}},
       {{Op::DelAll}, {Op::Set, "a", "2"}, {Op::Del, "a"}},
       2,
       {}},
      {"overwrite twice",
       {{"a", "1"}},
       {{Op::Set, "a", "2"}, {Op::Set, "a", "3"}},
       1,
       {{"a", "3"}}},
      {"same value changes nothing", {{"a", "1"}}, {{Op::Set, "a", "1"}}, 0, {{"a", "1"}}},
      {"deleting an absent key changes nothing", {{"a", "1"}}, {{Op::Del, "z"}}, 0, {{"a", "1"}}},
      {"delete-all of an empty store changes nothing", {}, {{Op::DelAll}}, 0, {}},
      {"flushes in between",
       {{"a", "1"}},
       {{Op::Set, "b", "2"}, {Op::Flush}, {Op::Del, "a"}, {Op::Flush}, {Op::Set, "a", "3"}},
       1,
       {{"a", "3"}, {"b", "2"}}},
      {"delete-all flushed, then a set",
       {{"a", "1"}, {"b", "2"}},
       {{Op::DelAll}, {Op::Flush}, {Op::Set, "b", "5"}},
       1,
       {{"b", "5"}}},
      {"chinese keys and an empty value",
       {{"当前字", "天"}},
       {{Op::Set, "当前字", "地"},
        {Op::Set, "本机已学字", "2024.10.28=天地人｜大小｜，"},
        {Op::Set, "易错字", ""}},
       3,
       {{"当前字", "地"}, {"本机已学字", "2024.10.28=天地人｜大小｜，"}, {"易错字", ""}}},
  };
  for (const SequenceRow& row : rows) {
    SCOPED_TRACE(row.name);
    // The stores of the previous row are closed by now, and closing the last connection removes
    // the log, so only the main file is left to delete.
    fs::remove(File());
    {
      Preferences prefs;
      ASSERT_TRUE(prefs.Open(File()));
      for (const auto& [key, value] : row.stored) prefs.SetString(key, value);
      ASSERT_TRUE(prefs.Flush());
      for (const Op& op : row.ops) {
        switch (op.kind) {
          case Op::Set:
            prefs.SetString(op.key, op.value);
            break;
          case Op::Del:
            prefs.Delete(op.key);
            break;
          case Op::DelAll:
            prefs.DeleteAll();
            break;
          case Op::Flush:
            // Empties the pending count, so a row's number covers only the operations after its
            // last flush.
            ASSERT_TRUE(prefs.Flush());
            break;
        }
      }
      EXPECT_EQ(prefs.PendingChanges(), row.pending);
      ExpectView(prefs, row.expected);
      ASSERT_TRUE(prefs.Flush());
      EXPECT_EQ(prefs.PendingChanges(), 0u);
    }
    // Runs after the inner store is gone, so the rows come from the file alone. The reopened store
    // then checks the loading path.
    EXPECT_EQ(ReadRaw(File()), row.expected);
    Preferences reopened;
    ASSERT_TRUE(reopened.Open(File()));
    ExpectView(reopened, row.expected);
  }
}

TEST_F(PreferencesTest, KeysAndValuesKeepTheirBytes) {
  // Covers text beyond ASCII, a value with a NUL inside, a long value and an empty key. The NUL
  // case passes its length of 3, since a plain literal would end at the first NUL.
  const Map values = {
      {"当前字", "天"},
      {"拼音课用户数据JSON", R"({"课":"ā á ǎ à","done":[1,2]})"},
      {"emoji 🐼", "𠀀 outside the BMP"},
      {"nul", std::string("a\0b", 3)},
      {"long", std::string(200000, 'x')},
      {"", "empty key"},
  };
  WriteStore(values);
  EXPECT_EQ(ReadRaw(File()), values);
  Preferences reopened;
  ASSERT_TRUE(reopened.Open(File()));
  ExpectView(reopened, values);
}

TEST_F(PreferencesTest, CloseFlushesAndTheDestructorCloses) {
  {
    Preferences prefs;
    ASSERT_TRUE(prefs.Open(File()));
    EXPECT_EQ(prefs.Path(), File());
    prefs.SetString("a", "1");
    prefs.Close();
    EXPECT_FALSE(prefs.IsOpen());
    EXPECT_EQ(prefs.GetString("a"), "1");  // the view stays, in memory only
    EXPECT_EQ(ReadRaw(File()), (Map{{"a", "1"}}));
    // The same object opens its file again, with its view still holding a.
    ASSERT_TRUE(prefs.Open(File()));
    // Not flushed by hand: the destructor at the end of this block has to write it.
    prefs.SetString("b", "2");
  }
  EXPECT_EQ(ReadRaw(File()), (Map{{"a", "1"}, {"b", "2"}}));
}

TEST_F(PreferencesTest, OpenCreatesParentDirectories) {
  // None of the three folders exists yet.
  std::string path = (dir_ / "a" / "b" / "c" / "prefs.db").string();
  Preferences prefs;
  ASSERT_TRUE(prefs.Open(path));
  prefs.SetString("k", "v");
  ASSERT_TRUE(prefs.Flush());
  EXPECT_EQ(ReadRaw(path), (Map{{"k", "v"}}));
}

TEST_F(PreferencesTest, ChangesMadeBeforeOpenWinAndStayPending) {
  WriteStore({{"a", "1"}, {"b", "2"}});
  Preferences prefs;
  prefs.SetString("a", "9");
  prefs.SetString("c", "3");
  ASSERT_TRUE(prefs.Open(File()));
  ExpectView(prefs, {{"a", "9"}, {"b", "2"}, {"c", "3"}});
  // Only a and c are pending. b came from the file, and the file's 1 for a gave way to the 9 set
  // earlier.
  EXPECT_EQ(prefs.PendingChanges(), 2u);
  ASSERT_TRUE(prefs.Flush());
  EXPECT_EQ(ReadRaw(File()), (Map{{"a", "9"}, {"b", "2"}, {"c", "3"}}));
}

TEST_F(PreferencesTest, FlushedValuesSurviveAKill) {
  int status = RunInChild([&] {
    Preferences prefs;
    if (!prefs.Open(File())) return 1;
    prefs.SetString("当前字", "天");
    prefs.SetString("每节课学几个字", "3");
    if (!prefs.Flush()) return 2;
    prefs.SetString("当前字", "地");
    prefs.SetString("识字断点", "地|GameZuCi");
    // SIGKILL cannot be caught, so no destructor runs and the two changes after the flush are lost
    // with the process memory.
    raise(SIGKILL);
    return 3;
  });
  // Tells a death by the signal from an exit with one of the step numbers.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

  EXPECT_EQ(IntegrityCheck(File()), "ok");
  Preferences prefs;
  ASSERT_TRUE(prefs.Open(File()));
  // Only the flush reached the file: writes never go to SQLite on their own.
  ExpectView(prefs, {{"当前字", "天"}, {"每节课学几个字", "3"}});
  EXPECT_TRUE(Asides().empty());
}

// However a kill falls among the flushes, the file holds one whole flush: never a part of one.
TEST_F(PreferencesTest, KillDuringFlushesLeavesTheLastWholeFlush) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    Preferences prefs;
    if (!prefs.Open(File())) _exit(1);
    // Each round gives all 51 keys the same number and reports it through the pipe only after the
    // flush returned. A number read by the parent therefore stands for a round already in the
    // file.
    for (int round = 1;; ++round) {
      std::string value = std::to_string(round);
      for (int i = 0; i < 50; ++i) prefs.SetString("k" + std::to_string(i), value);
      prefs.SetString("round", value);
      if (!prefs.Flush()) _exit(2);
      if (write(fds[1], &round, sizeof round) != sizeof round) _exit(3);
    }
  }
  // With the parent's own write end closed, read sees end of file if the child exits early. Left
  // open, it would wait forever.
  close(fds[1]);
  int round = 0;
  // Stops at round 20 while the child keeps flushing, so the kill can land at any point of a later
  // flush.
  while (round < 20 && read(fds[0], &round, sizeof round) == sizeof round) {
  }
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  close(fds[0]);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);

  EXPECT_EQ(IntegrityCheck(File()), "ok");
  Preferences prefs;
  ASSERT_TRUE(prefs.Open(File()));
  EXPECT_TRUE(Asides().empty());
  std::string last = prefs.GetString("round");
  // The file may be ahead of the last number read but not behind it: with 20 read, the child may
  // already have flushed 23.
  ASSERT_GE(std::stoi(last), round);
  EXPECT_EQ(prefs.Count(), 51u);
  // The same number in all 50 keys and in "round" shows that they come from one flush. A mix would
  // mean that part of a flush got through.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(prefs.GetString("k" + std::to_string(i)), last) << i;
}

struct BrokenFileRow {
  const char* name;
  std::function<void(const std::string& path)> make;
  // False only for the empty file, which SQLite takes as a new database.
  bool movedAside;
  Map kept;  // rows that still read back and go into the fresh store
};

TEST_F(PreferencesTest, BrokenFileIsMovedAsideAndAFreshStoreStarts) {
  const BrokenFileRow rows[] = {
      {"bytes of no database",
       [](const std::string& path) {
         // A fixed byte pattern, the same on each run, that does not begin with SQLite's header
         // text.
         std::string bytes(4096, '\0');
         for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 37 + 11);
         WriteFile(path, bytes);
       },
       true,
       {}},
      {"truncated text file",
       [](const std::string& path) {
         std::string text = "当前字=天\n每节课学几个字=3\n易错字=好";
         WriteFile(path, text.substr(0, text.size() - 1));  // ends inside a character
       },
       true,
       {}},
      {"database header, then garbage",
       [](const std::string& path) {
         // The explicit length of 16 keeps the NUL that ends the header text. With the 4080 bytes
         // after it, the file is 4096 bytes long.
         WriteFile(path, std::string("SQLite format 3\0", 16) + std::string(4080, '\xa5'));
       },
       true,
       {}},
      {"store cut in half",
       [](const std::string& path) {
         {
           // 300 values of 400 bytes come to at least 120,000 bytes, so half the file misses many
           // pages. The block closes the store first, so the data is in the main file and not in
           // its log when it is read.
           Preferences prefs;
           prefs.Open(path);
           for (int i = 0; i < 300; ++i)
             prefs.SetString("key" + std::to_string(i), std::string(400, 'v'));
         }
         std::string bytes = ReadFile(path);
         WriteFile(path, bytes.substr(0, bytes.size() / 2));
       },
       true,
       {}},
      {"store with a damaged free page",
       [](const std::string& path) {
         {
           Preferences prefs;
           prefs.Open(path);
           for (int i = 0; i < 300; ++i) {
             prefs.SetString("key" + std::to_string(i), std::string(400, 'v'));
           }
           // Puts all the rows in the file before the deletes. Otherwise sets and deletes would
           // cancel out in memory and no page would be filled and then freed.
           prefs.Flush();
           // Leaves key0 as the only row. The destructor writes the deletes, which puts the
           // emptied pages on the free list.
           for (int i = 1; i < 300; ++i) prefs.Delete("key" + std::to_string(i));
         }
         std::string bytes = ReadFile(path);
         // Reads an n-byte big-endian number, the byte order of SQLite's file header: bytes 0x10
         // 0x00 give 4096.
         auto be = [&](size_t at, int n) {
           uint32_t v = 0;
           for (int i = 0; i < n; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
           return v;
         };
         // The header holds the page size at offset 16 and the number of the first free-list page
         // at offset 32, where 0 means that there is none.
         uint32_t pageSize = be(16, 2), trunk = be(32, 4);
         ASSERT_GT(trunk, 1u) << "no free page";
         // Pages are numbered from 1. With 4096-byte pages, page 5 would start at byte 16384. No
         // row lives in a free page, so key0 can still be read.
         bytes.replace((trunk - 1) * pageSize, pageSize, std::string(pageSize, '\xa5'));
         WriteFile(path, bytes);
       },
       true,
       {{"key0", std::string(400, 'v')}}},
      {"table of another shape",
       [](const std::string& path) {
         // A sound database whose prefs table has neither a key nor a value column.
         sqlite3* db = nullptr;
         sqlite3_open(path.c_str(), &db);
         sqlite3_exec(
             db, "CREATE TABLE prefs (id INTEGER, data BLOB); INSERT INTO prefs VALUES (1, x'00')",
             nullptr, nullptr, nullptr);
         sqlite3_close(db);
       },
       true,
       {}},
      {"another program's database",
       [](const std::string& path) {
         // Also a sound database, but without a prefs table. It is moved aside whole and not given
         // a table of its own.
         sqlite3* db = nullptr;
         sqlite3_open(path.c_str(), &db);
         sqlite3_exec(db,
                      "CREATE TABLE notes (id INTEGER, text TEXT); INSERT INTO notes VALUES "
                      "(1, 'theirs')",
                      nullptr, nullptr, nullptr);
         sqlite3_close(db);
       },
       true,
       {}},
      {"empty file", [](const std::string& path) { WriteFile(path, ""); }, false, {}},
  };
  for (const BrokenFileRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row gets an empty folder, so copies moved aside for earlier rows are not counted.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    row.make(File());
    // Taken before Open, to compare with the copy afterwards.
    std::string original = ReadFile(File());

    ErrorLog log;
    Preferences prefs;
    ASSERT_TRUE(prefs.Open(File()));
    EXPECT_TRUE(prefs.IsOpen());
    ExpectView(prefs, row.kept);
    // Rows saved from the broken file are already written to the fresh store, not left waiting for
    // a flush.
    EXPECT_EQ(prefs.PendingChanges(), 0u);
    std::vector<fs::path> asides = Asides();
    if (!row.movedAside) {
      EXPECT_TRUE(asides.empty());
      EXPECT_TRUE(log.lines.empty());
      continue;
    }
    ASSERT_EQ(asides.size(), 1u);
    EXPECT_TRUE(ReadFile(asides[0]) == original) << "the copy lost its bytes";
    // Eight digits, a dash and six digits, with no counter after them, since nothing in the fresh
    // folder has taken the name.
    EXPECT_TRUE(std::regex_match(asides[0].filename().string(),
                                 std::regex(R"(prefs\.db\.corrupt-\d{8}-\d{6})")))
        << asides[0];
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].rfind("[Preferences] ", 0), 0u) << log.lines[0];
    // The trailing space matters: the copy's path begins with the store's path, so without it the
    // copy alone would satisfy this check.
    EXPECT_NE(log.lines[0].find(File() + " "), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find(asides[0].string()), std::string::npos) << log.lines[0];

    // The fresh store is a working one.
    prefs.SetString("当前字", "天");
    ASSERT_TRUE(prefs.Flush());
    prefs.Close();
    EXPECT_EQ(IntegrityCheck(File()), "ok");
    Map expected = row.kept;
    expected["当前字"] = "天";
    Preferences reopened;
    ASSERT_TRUE(reopened.Open(File()));
    ExpectView(reopened, expected);
    // Opening the fresh store again finds nothing broken and moves nothing.
    EXPECT_EQ(Asides().size(), 1u);
  }
}

TEST_F(PreferencesTest, EachBrokenFileKeepsItsOwnCopy) {
  // Both rounds may fall within one second and so get the same time stamp. The second copy must
  // then take another name instead of replacing the first.
  for (const char* bytes : {"first broken file", "second broken file"}) {
    WriteFile(File(), bytes);
    Preferences prefs;
    ASSERT_TRUE(prefs.Open(File()));
  }
  std::vector<fs::path> asides = Asides();
  ASSERT_EQ(asides.size(), 2u);
  std::vector<std::string> contents = {ReadFile(asides[0]), ReadFile(asides[1])};
  // The names need not sort in the order of the rounds, so the contents are compared as a sorted
  // pair.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first broken file", "second broken file"}));
}

TEST_F(PreferencesTest, CorruptCopyPathCountsUpWhenTaken) {
  std::string base = File() + ".corrupt-20260101-093000";
  EXPECT_EQ(Preferences::CorruptCopyPath(File(), "20260101-093000"), base);
  WriteFile(base, "x");
  WriteFile(base + "-2-wal", "x");  // a copy's log takes its name too
  // The plain name is taken by a file and "-2" by a log alone, so "-3" is the first one free.
  EXPECT_EQ(Preferences::CorruptCopyPath(File(), "20260101-093000"), base + "-3");
}

// The log of a broken file must not be replayed into the fresh store.
TEST_F(PreferencesTest, BrokenFileTakesItsLogWithIt) {
  int status = RunInChild([&] {
    Preferences prefs;
    if (!prefs.Open(File())) return 1;
    for (int i = 0; i < 300; ++i) prefs.SetString("key" + std::to_string(i), std::string(400, 'v'));
    prefs.Close();  // checkpointed: the file holds it all
    if (!prefs.Open(File())) return 2;
    prefs.SetString("key150", "changed");  // a leaf page, not the first one
    if (!prefs.Flush()) return 3;
    raise(SIGKILL);  // leaves that page in the log, not checkpointed
    return 4;
  });
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_TRUE(fs::exists(File() + "-wal"));
  // Saved before Open, which moves both files. The checks below need the log and the damaged file
  // as they were.
  std::string log = ReadFile(File() + "-wal");
  std::string bytes = ReadFile(File());
  std::string broken = std::string(4096, '\x5a') + bytes.substr(4096);  // header gone
  WriteFile(File(), broken);

  Preferences prefs;
  ASSERT_TRUE(prefs.Open(File()));
  // No row is saved here, and the change to key150 held in the log does not come back either.
  EXPECT_EQ(prefs.Count(), 0u);
  std::vector<fs::path> asides = Asides();
  ASSERT_EQ(asides.size(), 1u);
  EXPECT_TRUE(ReadFile(asides[0].string() + "-wal") == log) << "the log did not go with it";
  EXPECT_TRUE(ReadFile(asides[0]) == broken) << "the copy lost its bytes";
  prefs.SetString("a", "1");
  EXPECT_TRUE(prefs.Flush());
  prefs.Close();
  EXPECT_EQ(IntegrityCheck(File()), "ok");
  EXPECT_EQ(ReadRaw(File()), (Map{{"a", "1"}}));
}

TEST_F(PreferencesTest, FlushFailsWhileAnotherConnectionHoldsTheWriteLock) {
  WriteStore({{"a", "1"}});
  Preferences prefs;
  ASSERT_TRUE(prefs.Open(File()));
  prefs.SetString("a", "2");
  // The key does not exist, so this adds nothing: the pending count below is 2, for a and b.
  prefs.Delete("missing");
  prefs.SetString("b", "3");

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  // Takes the write lock at once without writing a row, which blocks other writers but not
  // readers.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    ErrorLog log;
    EXPECT_FALSE(prefs.Flush());
    // A failed flush keeps its changes pending and the view unchanged, so the same call can
    // succeed once the lock is gone.
    EXPECT_EQ(prefs.PendingChanges(), 2u);
    ExpectView(prefs, {{"a", "2"}, {"b", "3"}});
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].rfind("[Preferences] ", 0), 0u) << log.lines[0];
  }
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(ReadRaw(File()), (Map{{"a", "1"}}));  // nothing half-written

  EXPECT_TRUE(prefs.Flush());
  EXPECT_EQ(prefs.PendingChanges(), 0u);
  EXPECT_EQ(ReadRaw(File()), (Map{{"a", "2"}, {"b", "3"}}));
}

// A full disk, played by a file size limit (which holds for root too); in a child, since the
// limit is per process.
TEST_F(PreferencesTest, FlushFailsWhenTheDiskIsFull) {
  int status = RunInChild([&] {
    // Writing past the limit raises this signal, which ends the process by default. Ignored, it
    // lets the write fail with an error that the store can report.
    signal(SIGXFSZ, SIG_IGN);
    Preferences prefs;
    if (!prefs.Open(File())) return 1;
    prefs.SetString("small", "1");
    // Also creates the log, whose size is measured below.
    if (!prefs.Flush()) return 2;
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    rlimit tight = limit;
    // Leaves the log 4096 bytes to grow, far too little for the 1 MiB value. Only the soft limit
    // is lowered, so the child may raise it again later.
    tight.rlim_cur = static_cast<rlim_t>(fs::file_size(File() + "-wal")) + 4096;
    if (setrlimit(RLIMIT_FSIZE, &tight) != 0) return 3;
    prefs.SetString("big", std::string(1 << 20, 'x'));
    prefs.SetString("small", "2");
    if (prefs.Flush()) return 4;
    // Neither change may be dropped, not even the small one, since both belong to the failed
    // flush.
    if (prefs.PendingChanges() != 2 || prefs.GetString("small") != "2") return 5;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 6;
    if (!prefs.Flush()) return 7;
    return prefs.PendingChanges() == 0 ? 0 : 8;
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "failed at step " << WEXITSTATUS(status);
  Map stored = ReadRaw(File());
  EXPECT_EQ(stored["small"], "2");
  EXPECT_EQ(stored["big"].size(), 1u << 20);
}

TEST_F(PreferencesTest, ReadOnlyStoreGivesItsValuesAndFailsFlushes) {
  // Root may write whatever the permissions say, so the checks below mean something only after the
  // switch.
  AsNonRoot user(dir_);
  ASSERT_TRUE(user.Ready()) << "cannot drop root for this test";
  // SQLite gives the log and its index the file's mode, so they change with it.
  auto setWritable = [&](bool writable) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
      // The log and its index may not exist at this moment. Their errors are ignored.
      std::error_code ec;
      fs::permissions(
          File() + suffix,
          writable ? fs::perms::owner_read | fs::perms::owner_write : fs::perms::owner_read, ec);
    }
  };
  WriteStore({{"a", "1"}});
  setWritable(false);
  {
    // The folder is writable, so the store can still be read.
    Preferences prefs;
    ASSERT_TRUE(prefs.Open(File()));
    EXPECT_EQ(prefs.GetString("a"), "1");
    prefs.SetString("a", "2");
    EXPECT_FALSE(prefs.Flush());
    EXPECT_EQ(prefs.PendingChanges(), 1u);
    prefs.Close();  // logs the unwritten change, keeps it pending

    setWritable(true);
    ASSERT_TRUE(prefs.Open(File()));
    // The pending change wins over the 1 still in the file, just as changes made before a first
    // Open do.
    EXPECT_EQ(prefs.GetString("a"), "2");
    EXPECT_TRUE(prefs.Flush());
  }
  EXPECT_EQ(ReadRaw(File()), (Map{{"a", "2"}}));

  // With the folder read-only too, the store's log and its index cannot be made: the file is
  // read as it stands, and the change made meanwhile is written once the folder opens again.
  fs::path folder = dir_ / "locked";
  std::string path = (folder / "prefs.db").string();
  {
    Preferences prefs;
    ASSERT_TRUE(prefs.Open(path));
    prefs.SetString("a", "1");
    prefs.SetString("b", "kept");
  }
  // The close removed the log, so the main file alone holds both values when the folder is locked.
  ASSERT_FALSE(fs::exists(path + "-wal"));
  fs::permissions(path, fs::perms::owner_read);
  // Read and execute let files be found and opened, but none created.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  ErrorLog log;
  Preferences prefs;
  // Open returns true because the values were read, while IsOpen stays false because nothing can
  // be written yet.
  EXPECT_TRUE(prefs.Open(path));
  EXPECT_FALSE(prefs.IsOpen());
  ExpectView(prefs, {{"a", "1"}, {"b", "kept"}});
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("only for reading"), std::string::npos) << log.lines[0];
  prefs.SetString("a", "3");
  // Each flush tries to open the store for writing again and fails while the folder is locked.
  EXPECT_FALSE(prefs.Flush());
  EXPECT_EQ(prefs.PendingChanges(), 1u);
  EXPECT_EQ(log.lines.size(), 1u) << "a failed try again is not logged";
  fs::permissions(folder, fs::perms::owner_all);
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadRaw(path), (Map{{"a", "1"}, {"b", "kept"}}));
  // No second Open is needed: this flush opens the store and then writes the pending change.
  EXPECT_TRUE(prefs.Flush());
  EXPECT_TRUE(prefs.IsOpen());
  EXPECT_EQ(prefs.PendingChanges(), 0u);
  EXPECT_EQ(ReadRaw(path), (Map{{"a", "3"}, {"b", "kept"}}));
}

TEST_F(PreferencesTest, BrokenFileInAReadOnlyFolderIsLeftAlone) {
  AsNonRoot user(dir_);
  ASSERT_TRUE(user.Ready()) << "cannot drop root for this test";
  WriteFile(File(), "not a database");
  // Renaming a file needs write permission on its folder, so the broken file cannot be moved
  // aside.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  ErrorLog log;
  Preferences prefs;
  EXPECT_FALSE(prefs.Open(File()));
  fs::permissions(dir_, fs::perms::owner_all);
  EXPECT_FALSE(prefs.IsOpen());
  // A broken file that cannot be moved is left as it is, not overwritten by a fresh store.
  EXPECT_EQ(ReadFile(File()), "not a database");
  EXPECT_TRUE(Asides().empty());
  ASSERT_FALSE(log.lines.empty());
  EXPECT_NE(log.lines[0].find("could not be moved"), std::string::npos) << log.lines[0];
}

// A disk full at launch, played by a file size limit in a child: the store cannot open for
// writing, and once space returns the next flush opens it and keeps what came after, over what
// the file held.
TEST_F(PreferencesTest, StoreThatCouldNotOpenIsWrittenOnceSpaceReturns) {
  WriteStore({{"old", "1"}, {"progress", "天"}});
  const std::string fresh = File("fresh.db");
  int status = RunInChild([&] {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    rlimit full = limit;
    // With a limit of 0 no write to a file can succeed, so neither a log nor a new database can be
    // made.
    full.rlim_cur = 0;
    if (setrlimit(RLIMIT_FSIZE, &full) != 0) return 1;
    Preferences prefs, empty;
    prefs.Open(File());  // read only, or not at all: either way the values below must land
    if (prefs.IsOpen()) return 2;
    // This one has no file to read either, so Open itself fails.
    if (empty.Open(fresh) || empty.IsOpen()) return 3;
    prefs.SetString("progress", "地");
    empty.SetString("progress", "人");
    if (prefs.Flush() || empty.Flush()) return 4;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 5;
    prefs.SetString("after", "2");
    // One flush writes both the change made while the disk was full and the one made after it.
    if (!prefs.Flush() || !empty.Flush()) return 6;
    if (!prefs.IsOpen() || prefs.PendingChanges() != 0) return 7;
    return 0;
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "failed at step " << WEXITSTATUS(status);
  // Row by row: "old" comes from the file, "progress" from the change made during the shortage,
  // which replaces the stored value, and "after" from the last one.
  EXPECT_EQ(ReadRaw(File()), (Map{{"after", "2"}, {"old", "1"}, {"progress", "地"}}));
  EXPECT_EQ(ReadRaw(fresh), (Map{{"progress", "人"}}));
}

TEST_F(PreferencesTest, StoreThatCannotOpenRunsInMemoryAndFailsFlushes) {
  fs::create_directories(File());  // a folder where the file should be
  ErrorLog log;
  Preferences prefs;
  EXPECT_FALSE(prefs.Open(File()));
  EXPECT_FALSE(prefs.IsOpen());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].rfind("[Preferences] ", 0), 0u) << log.lines[0];
  EXPECT_TRUE(fs::is_directory(File()));  // nothing was moved aside

  prefs.SetString("a", "1");
  EXPECT_EQ(prefs.GetString("a"), "1");
  // A path was asked for and could not be used, so the flush fails and the change stays pending.
  EXPECT_FALSE(prefs.Flush());
  EXPECT_EQ(prefs.PendingChanges(), 1u);
}

TEST_F(PreferencesTest, AppStoreIsInMemoryUntilInstalled) {
  Preferences& fallback = Preferences::App();
  EXPECT_EQ(&fallback, &Preferences::App());
  EXPECT_FALSE(fallback.IsOpen());
  {
    Preferences mine;
    Preferences::SetApp(&mine);
    EXPECT_EQ(&Preferences::App(), &mine);
    Preferences::SetApp(nullptr);
    EXPECT_EQ(&Preferences::App(), &fallback);
    // Left installed at the end of the block, so it is the store's destructor that has to take it
    // out.
    Preferences::SetApp(&mine);
  }
  // A store destroyed while installed hands back to the default rather than dangle.
  EXPECT_EQ(&Preferences::App(), &fallback);
}

// --- Background syncs ---

TEST_F(PreferencesTest, BackgroundFlushIsInTheFileBeforeItsSync) {
  FakeDisk disk;
  Preferences prefs;
  // A failed ASSERT inside the helper returns only from the helper. The wrapper makes it end the
  // test too.
  ASSERT_NO_FATAL_FAILURE(OpenWithAHeldSave(prefs, disk, "拼音课用户数据JSON", "{\"a\": 1}"));
  // Read at once, from the view and from another connection, while the sync is still held.
  EXPECT_EQ(prefs.GetString("拼音课用户数据JSON"), "{\"a\": 1}");
  EXPECT_EQ(prefs.PendingChanges(), 0u);
  // The rows are visible to a second connection as soon as the flush returns. The sync only
  // decides when they are sure to be on the disk.
  EXPECT_EQ(ReadRaw(File()), (Map{{"拼音课用户数据JSON", "{\"a\": 1}"}}));
  EXPECT_EQ(disk.Finished(), 0);
  disk.Release();
  EXPECT_TRUE(prefs.WaitForDisk());
  EXPECT_EQ(disk.Finished(), 1);
  // The sync is asked for on the log, where the flush put its rows, not on the main file.
  EXPECT_EQ(disk.File(), File() + "-wal");
}

// Flushes made while a sync is under way share the next one.
TEST_F(PreferencesTest, FlushesWaitingForTheThreadShareOneSync) {
  FakeDisk disk;
  Preferences prefs;
  ASSERT_NO_FATAL_FAILURE(OpenWithAHeldSave(prefs, disk, "k", "1"));
  for (const char* value : {"2", "3", "4"}) {
    prefs.SetString("k", value);
    ASSERT_TRUE(prefs.Flush(Preferences::Sync::Background));
  }
  disk.Release();
  EXPECT_TRUE(prefs.WaitForDisk());
  // One held sync for "1" and one shared by "2", "3" and "4", where a sync for each flush would
  // give 4.
  EXPECT_EQ(disk.Finished(), 2);
  EXPECT_EQ(ReadRaw(File()), (Map{{"k", "4"}}));
}

// The store's end runs the sync still asked for: a flush made while the thread was inside a
// sync reaches the disk before the store is gone.
TEST_F(PreferencesTest, ClosingWaitsForTheSyncStillAskedFor) {
  FakeDisk disk;
  {
    Preferences prefs;
    ASSERT_NO_FATAL_FAILURE(OpenWithAHeldSave(prefs, disk, "k", "1"));
    prefs.SetString("k", "2");
    ASSERT_TRUE(prefs.Flush(Preferences::Sync::Background));
    // Close waits for the held sync, so the release has to come from another thread. Calling it
    // after Close on this one would never be reached.
    std::thread release([&] { disk.Release(); });
    prefs.Close();
    release.join();
    // The held sync and the one asked for by the second flush.
    EXPECT_EQ(disk.Finished(), 2);
  }
  EXPECT_EQ(ReadRaw(File()), (Map{{"k", "2"}}));
}

// Killed right after its last flush, before any sync: the file holds the flushes in order.
TEST_F(PreferencesTest, BackgroundFlushesSurviveAKillRightAfterThem) {
  int status = RunInChild([&] {
    Preferences prefs;
    if (!prefs.Open(File())) return 1;
    for (const char* value : {"1", "2", "3"}) {
      prefs.SetString("k", value);
      // Each flush also leaves a key of its own, so a lost middle flush would show even though k
      // is overwritten.
      prefs.SetString(std::string("k") + value, value);
      if (!prefs.Flush(Preferences::Sync::Background)) return 2;
    }
    // The kill takes only the process's memory. What was written to the log is with the system,
    // synced or not.
    raise(SIGKILL);
    return 3;
  });
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
  EXPECT_EQ(IntegrityCheck(File()), "ok");
  EXPECT_EQ(ReadRaw(File()), (Map{{"k", "3"}, {"k1", "1"}, {"k2", "2"}, {"k3", "3"}}));
}

// A failed sync is logged when it happens and reported once, by whichever comes next.
TEST_F(PreferencesTest, FailedSyncIsLoggedAndReportedOnce) {
  enum class Next { WaitForDisk, FlushNothing, FlushChange };
  struct Row {
    const char* name;
    Preferences::Sync failing;  // the flush whose sync fails
    Next next;                  // what comes next
    bool nextReturns;
  };
  const Row rows[] = {
      {"background, then WaitForDisk", Preferences::Sync::Background, Next::WaitForDisk, false},
      {"background, then a waiting flush with nothing to write", Preferences::Sync::Background,
       Next::FlushNothing, false},
      {"background, then a waiting flush of a change", Preferences::Sync::Background,
       Next::FlushChange, false},
      // Its change stayed pending, so the next flush writes it again.
      {"a waiting flush", Preferences::Sync::Wait, Next::FlushNothing, true},
  };
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The rows share one folder, so each gets its own file.
    const std::string file = File("row" + std::to_string(++n) + ".db");
    const bool background = row.failing == Preferences::Sync::Background;
    FakeDisk disk;
    Preferences prefs;
    prefs.SetDiskSyncForTests(disk.Sync());
    ASSERT_TRUE(prefs.Open(file));
    ErrorLog log;
    // Set after Open, so the failure falls to the flush below.
    disk.FailNext(1);
    prefs.SetString("a", "1");
    // A background flush succeeds once its rows are in the file, before the sync has run. A
    // waiting one returns the sync's failure.
    EXPECT_EQ(prefs.Flush(row.failing), background);
    // The background change already counts as written, so its failure has to be reported by a
    // later call. The waiting flush keeps its change pending instead.
    EXPECT_EQ(prefs.PendingChanges(), background ? 0u : 1u);
    EXPECT_EQ(ReadRaw(file), (Map{{"a", "1"}}));  // in the file either way
    disk.WaitUntilFinished(1);  // the failure went to the sync that was asked first
    switch (row.next) {
      case Next::WaitForDisk:
        EXPECT_EQ(prefs.WaitForDisk(), row.nextReturns);
        break;
      case Next::FlushNothing:
        EXPECT_EQ(prefs.Flush(), row.nextReturns);
        break;
      case Next::FlushChange:
        prefs.SetString("b", "2");
        // Returns the earlier sync's failure, yet its own change is written, as the empty pending
        // count below shows.
        EXPECT_EQ(prefs.Flush(), row.nextReturns);
        break;
    }
    EXPECT_EQ(prefs.PendingChanges(), 0u);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines[0].rfind("[Preferences] ", 0), 0u) << log.lines[0];
    EXPECT_NE(log.lines[0].find("the disk is on fire"), std::string::npos) << log.lines[0];
    // Reported once: the store goes on.
    EXPECT_TRUE(prefs.WaitForDisk());
    EXPECT_TRUE(prefs.Flush());
  }
}

}  // namespace
