#pragma once
// Persistent string key-value store (SQLite, WAL). Reads and writes go to an in-memory view;
// Flush() writes every change since the last flush in one transaction. A flushed value survives
// the process being killed; an unflushed one may be lost, but the file is never left corrupt.
// Keys and values are UTF-8 at this layer; the app's preference layer converts from UTF-16.
// Not thread-safe: use it from the main thread. It knows no defaults or value kinds.
//
// Disk sync: a flush's transaction is in the file (so it survives a kill) when Flush() returns.
// Whether it also waits for the disk (so it survives a power loss) is the caller's choice: a
// flush that may sync in the background hands the sync to one thread of the store, which
// syncs the log of every transaction committed so far at once (later flushes ride on a sync
// that has not started yet). Close(), a flush that waits and WaitForDisk() wait for it.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Preferences {
 public:
  Preferences();  // in memory only until Open()
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  // Opens (or creates) the store at `path` and loads it into memory. A file that is not a valid
  // store (another program's database among them) is moved aside as
  // "<path>.corrupt-<yyyyMMdd-HHmmss>" and a fresh store is started, with a log line. A store
  // that opens only for reading (a read-only file or folder, a disk too full for its log) gives
  // its values, logged; its flushes fail. Returns false only when no store could be read at all
  // (then it runs in memory). Either way a later flush tries the file again and, once it opens
  // for writing, writes the changes made meanwhile over what it holds. Changes made before
  // Open() stay pending on top of what was loaded.
  bool Open(const std::string& path);
  void Close();  // flushes first; afterwards the view stays in memory only
  bool IsOpen() const { return db_ != nullptr; }  // open for writing
  const std::string& Path() const { return path_; }

  bool Has(std::string_view key) const;
  std::optional<std::string> Get(std::string_view key) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetString(std::string_view key, std::string_view value);
  void Delete(std::string_view key);
  void DeleteAll();
  size_t Count() const { return values_.size(); }

  // How far a flush takes its transaction before it returns.
  enum class Sync {
    Wait,        // on the disk: it survives a power loss
    Background,  // in the file: it survives a kill; on the disk a moment later
  };

  // Writes all changes since the last flush in one transaction. Returns false (and logs) when the
  // write or its sync failed; the changes stay pending for the next flush. It also returns false
  // once after a background sync failed (logged when it happened): the flushes before it are in
  // the file but may not survive a power loss. A waiting flush returns once every flush so far
  // is on the disk, even with nothing to write. A store that was never opened has nothing to
  // write and returns true; one whose Open() failed (or gave a read-only store) tries to open it
  // again when it has changes, and returns false while that fails.
  bool Flush(Sync sync = Sync::Wait);
  size_t PendingChanges() const { return dirty_.size() + (clearAll_ ? 1 : 0); }
  // Waits until every flush so far is on the disk. False when a background sync failed since
  // the last report.
  bool WaitForDisk();

  // Replaces the sync of the store's log to the disk (fdatasync of "<path>-wal"); it may run on
  // the store's thread. Tests use it to hold a sync or to fail one.
  using DiskSync = std::function<bool(const std::string& file, std::string& error)>;
  void SetDiskSyncForTests(DiskSync sync);

  // The app's store: the one the engine opened at boot, or an in-memory store before that (tests
  // may install their own). Never null.
  static Preferences& App();
  static void SetApp(Preferences* store);  // null restores the in-memory default

  // Where a broken store at `path` is kept: "<path>.corrupt-<stamp>", or with "-2", "-3", ...
  // appended when that name is taken.
  static std::string CorruptCopyPath(const std::string& path, std::string_view stamp);

 private:
  enum class OpenResult { Ok, NotAStore, Failed };

  bool OpenNow(bool retry);
  OpenResult OpenFile(const std::string& path, std::string& error);
  static bool LoadReadOnly(const std::string& path,
                           std::map<std::string, std::string, std::less<>>& loaded,
                           std::string& note);
  OpenResult Prepare(std::string& error);
  OpenResult LoadAll(std::map<std::string, std::string, std::less<>>& loaded, std::string& error);
  static bool MoveAside(const std::string& path, const std::string& aside);
  void CloseFile();
  bool Exec(sqlite3_stmt* statement, std::string& error);
  bool SyncNow(std::string& error);     // on the calling thread
  bool ReportSyncFailure(bool failed);  // logs a failed background sync; !failed

  class Syncer;  // the store's sync thread, started by the first background flush

  std::map<std::string, std::string, std::less<>> values_;
  std::set<std::string, std::less<>> dirty_;  // keys changed or deleted since the last flush
  bool clearAll_ = false;                     // DeleteAll() since the last flush
  bool openFailed_ = false;  // Open() found no writable store: flushes fail, and try again
  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* removeAll_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  std::string log_;  // the log file this store syncs itself; empty: SQLite syncs each commit
  DiskSync diskSync_;
  std::atomic<bool> folderUnsynced_{false};  // the log's folder, once an open (either thread)
  std::unique_ptr<Syncer> syncer_;
};

}  // namespace engine
