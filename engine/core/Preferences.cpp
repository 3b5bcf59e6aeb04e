#include "engine/core/Preferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// Long enough to ride out a checkpoint by another connection, short enough not to stall a frame.
constexpr int kBusyTimeoutMs = 200;

std::atomic<Preferences*> gApp{nullptr};

Preferences& DefaultStore() {
  static Preferences* store = new Preferences();  // never destroyed: may be used during teardown
  return *store;
}

bool IsDamage(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string LocalStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
  return buffer;
}

void Bind(sqlite3_stmt* statement, int index, const std::string& text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (!text) return {};
  return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// Opened for writing, as POSIX asks of fdatasync; the log holds no locks for a close to drop.
bool SyncFile(const std::string& file, int flags, std::string& error) {
  int fd = ::open(file.c_str(), flags | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot open " + file + ": " + std::strerror(errno);
    return false;
  }
  bool ok = ::fdatasync(fd) == 0;
  if (!ok) error = "sync of " + file + ": " + std::strerror(errno);
  ::close(fd);
  return ok;
}

bool SyncLog(const std::string& file, std::string& error) {
  return SyncFile(file, O_WRONLY, error);
}

}  // namespace

// A request names no data: a sync covers every transaction committed before it starts, so the
// requests made while one is waiting share the next sync. Destroying it runs the sync still
// asked for, then joins. The thread only calls the owner's SyncNow(), whose inputs stay fixed
// while a Syncer lives (the owner resets it before changing them, and before it goes).
class Preferences::Syncer {
 public:
  explicit Syncer(Preferences& owner) : owner_(owner), thread_([this] { Run(); }) {}
  ~Syncer() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  Syncer(const Syncer&) = delete;
  Syncer& operator=(const Syncer&) = delete;

  void Request() {
    {
      std::lock_guard lock(mutex_);
      ++requested_;
    }
    wake_.notify_one();
  }
  void Wait() {
    std::unique_lock lock(mutex_);
    const uint64_t target = requested_;
    done_.wait(lock, [&] { return synced_ >= target; });
  }
  bool TakeFailure() {
    std::lock_guard lock(mutex_);
    return std::exchange(failed_, false);
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stop_ || requested_ > synced_; });
      if (requested_ == synced_) return;  // stopped with nothing left to sync
      const uint64_t target = requested_;
      lock.unlock();
      std::string error;
      const bool ok = owner_.SyncNow(error);
      if (!ok) {
        Log::Error("[Preferences] Background sync failed: " + error +
                   "; the last flushes may not survive a power loss");
      }
      lock.lock();
      synced_ = target;
      if (!ok) failed_ = true;
      done_.notify_all();
    }
  }

  Preferences& owner_;
  std::mutex mutex_;
  std::condition_variable wake_;  // the thread: a request, or stop
  std::condition_variable done_;  // waiters: a sync finished
  uint64_t requested_ = 0;
  uint64_t synced_ = 0;  // requests covered by a finished sync
  bool failed_ = false;  // a sync failed since the last TakeFailure()
  bool stop_ = false;
  std::thread thread_;  // last: starts once the rest is made
};

Preferences::Preferences() = default;

Preferences::~Preferences() {
  Close();
  Preferences* self = this;
  if (gApp.compare_exchange_strong(self, nullptr)) {
    Log::Warning("[Preferences] The app's store was destroyed while installed; using memory");
  }
}

bool Preferences::Open(const std::string& path) {
  Close();
  path_ = path;
  openFailed_ = true;
  if (path.empty()) {
    Log::Error("[Preferences] Open with an empty path; running in memory");
    return false;
  }
  return OpenNow(false);
}

// Logs its failures unless `retry`: a store that could not open is tried again at every flush,
// and only the outcome that changes something is worth a line.
bool Preferences::OpenNow(bool retry) {
  const std::string& path = path_;
  auto failed = [&](const std::string& line) {
    if (!retry) Log::Error(line);
    return false;
  };
  std::error_code ec;
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  if (ec && !fs::is_directory(parent)) {
    return failed("[Preferences] Could not create " + parent.string() + ": " + ec.message() +
                  "; running in memory");
  }

  std::map<std::string, std::string, std::less<>> loaded;
  std::string error;
  OpenResult result = OpenFile(path, error);
  if (result == OpenResult::Ok) result = LoadAll(loaded, error);
  std::map<std::string, std::string, std::less<>> salvaged;
  if (result == OpenResult::NotAStore) {
    // Damage outside the rows (a free page, say) may still let every row read back: those go
    // into the fresh store. A scan that breaks off keeps nothing, rather than a mix.
    std::string ignored;
    if (!db_ || LoadAll(salvaged, ignored) != OpenResult::Ok) salvaged.clear();
    CloseFile();
    std::string aside = CorruptCopyPath(path, LocalStamp());
    if (!MoveAside(path, aside)) {
      return failed("[Preferences] " + path + " is not a valid store (" + error +
                    ") and could not be moved to " + aside + "; running in memory");
    }
    std::string kept = salvaged.empty() ? std::string()
                                        : " with the " + std::to_string(salvaged.size()) +
                                              " keys that still read back";
    Log::Error("[Preferences] " + path + " is not a valid store (" + error + "); moved it to " +
               aside + " and started a fresh store" + kept);
    loaded.clear();
    result = OpenFile(path, error);
    if (result == OpenResult::Ok) result = LoadAll(loaded, error);
  }
  // A store that opens only for reading (a read-only file or folder, a disk too full for its
  // log) still gives its values; it is written once a later flush can open it for writing.
  bool readOnly = result == OpenResult::Ok && sqlite3_db_readonly(db_, "main") == 1;
  if (result != OpenResult::Ok || readOnly) {
    CloseFile();
    if (retry) return false;  // the values in memory are newer than any the file could give
    if (!readOnly) {
      loaded.clear();
      std::string why;
      readOnly = LoadReadOnly(path, loaded, why);
      if (!readOnly) {
        return failed("[Preferences] Could not open " + path + ": " + error +
                      "; running in memory");
      }
      if (!why.empty()) error += "; " + why;
    } else {
      error = "the file is read-only";
    }
  }

  // Changes made before Open() win over the file and stay pending until the next flush.
  if (clearAll_) loaded.clear();
  for (const std::string& key : dirty_) {
    auto it = values_.find(key);
    if (it != values_.end()) {
      loaded[key] = it->second;
    } else {
      loaded.erase(key);
    }
  }
  values_ = std::move(loaded);
  if (readOnly) {
    Log::Error("[Preferences] " + path + " opens only for reading (" + error + "): its " +
               std::to_string(values_.size()) +
               " keys are used, and flushes fail until it can be written");
    return true;
  }
  openFailed_ = false;
  if (!clearAll_) {
    for (auto& [key, value] : salvaged) {
      if (dirty_.contains(key)) continue;
      values_[key] = std::move(value);
      dirty_.insert(key);
    }
  }
  Log::Info("[Preferences] " + std::string(retry ? "Opened on a later try " : "Opened ") + path +
            " (" + std::to_string(values_.size()) + " keys)");
  if (!salvaged.empty()) Flush();
  return true;
}

namespace {
// A path as an SQLite file address: the characters that end or escape the path part, escaped.
std::string FileUri(const std::string& path, const char* query) {
  std::string uri = "file:";
  for (char c : path) {
    if (c == '%')
      uri += "%25";
    else if (c == '?')
      uri += "%3f";
    else if (c == '#')
      uri += "%23";
    else
      uri += c;
  }
  return uri + "?" + query;
}
}  // namespace

bool Preferences::LoadReadOnly(const std::string& path,
                               std::map<std::string, std::string, std::less<>>& loaded,
                               std::string& note) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return false;
  // A read-only connection still needs the log's index, which a read-only folder cannot hold;
  // then the file is read as it stands, without a log it cannot see.
  for (const char* query : {"mode=ro", "immutable=1"}) {
    sqlite3* db = nullptr;
    const std::string uri = FileUri(path, query);
    int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    bool ok = rc == SQLITE_OK;
    std::map<std::string, std::string, std::less<>> rows;
    if (ok) {
      sqlite3_stmt* statement = nullptr;
      ok = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &statement, nullptr) ==
           SQLITE_OK;
      while (ok && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
        rows[ColumnText(statement, 0)] = ColumnText(statement, 1);
      }
      ok = ok && rc == SQLITE_DONE;
      sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    if (!ok) continue;
    if (query[0] == 'i' && fs::file_size(path + "-wal", ec) > 0 && !ec) {
      note = "the changes in its log cannot be read";
    }
    loaded = std::move(rows);
    return true;
  }
  return false;
}

Preferences::OpenResult Preferences::OpenFile(const std::string& path, std::string& error) {
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    CloseFile();
    return OpenResult::Failed;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  // Until the file proves to be our store, closing must not checkpoint a leftover log into it.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  // Everything is checked before anything is written, so that a file that is not ours keeps
  // its bytes. The first statement reads the header: a file that is no database shows here.
  sqlite3_stmt* statement = nullptr;
  rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &statement, nullptr);
  std::string check;
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) check = ColumnText(statement, 0);
  }
  sqlite3_finalize(statement);
  if (rc != SQLITE_ROW) {
    error = sqlite3_errmsg(db_);
    return IsDamage(rc) ? OpenResult::NotAStore : OpenResult::Failed;
  }
  if (check != "ok") {
    std::replace(check.begin(), check.end(), '\n', ' ');
    error = "integrity check: " + check;
    return OpenResult::NotAStore;
  }
  return Prepare(error);
}

Preferences::OpenResult Preferences::Prepare(std::string& error) {
  sqlite3_stmt* statement = nullptr;
  int rc =
      sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'",
                         -1, &statement, nullptr);
  bool exists = false;
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(statement);
    exists = rc == SQLITE_ROW;
    if (rc == SQLITE_ROW) rc = SQLITE_DONE;
  }
  sqlite3_finalize(statement);
  if (rc == SQLITE_DONE && exists) {
    // A "prefs" table of another shape is not our store either.
    rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs LIMIT 0", -1, &statement, nullptr);
    sqlite3_finalize(statement);
    if (rc != SQLITE_OK) {
      error = sqlite3_errmsg(db_);
      return (rc & 0xff) == SQLITE_ERROR ? OpenResult::NotAStore : OpenResult::Failed;
    }
    rc = SQLITE_DONE;
  }
  if (rc != SQLITE_DONE) {
    error = sqlite3_errmsg(db_);
    return IsDamage(rc) ? OpenResult::NotAStore : OpenResult::Failed;
  }

  // Another program's database is not ours to add a table to; it is told before anything is
  // written, so that it keeps its bytes.
  if (!exists) {
    rc = sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_master", -1, &statement, nullptr);
    int64_t objects = -1;
    if (rc == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
      objects = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
    if (objects != 0) {
      error = objects > 0 ? "a database without the prefs table" : sqlite3_errmsg(db_);
      return objects > 0 ? OpenResult::NotAStore : OpenResult::Failed;
    }
  }

  rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &statement, nullptr);
  std::string mode;
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) mode = ColumnText(statement, 0);
  }
  sqlite3_finalize(statement);
  if (mode != "wal") {
    // Still durable with a rollback journal, only slower; a read-only file cannot switch.
    Log::Warning("[Preferences] " + path_ + " is not in WAL mode (" +
                 (mode.empty() ? std::string(sqlite3_errmsg(db_)) : mode) + ")");
  }
  // In WAL mode a commit is in the file without a sync, so it survives a kill; the store syncs
  // the log itself (SyncNow), so that a flush may leave the wait for the disk to its thread.
  // SQLite still syncs the log before each checkpoint and the database after it.
  const bool wal = mode == "wal";
  rc = sqlite3_exec(db_, wal ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL", nullptr,
                    nullptr, nullptr);
  if (rc != SQLITE_OK) {
    error = sqlite3_errmsg(db_);
    return OpenResult::Failed;
  }
  if (wal) {
    log_ = path_ + "-wal";
    folderUnsynced_ = true;  // SQLite too syncs the folder once a connection, for a new log
  }
  // Created only in an empty file.
  if (!exists) {
    rc = sqlite3_exec(db_,
                      "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) "
                      "WITHOUT ROWID",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      error = sqlite3_errmsg(db_);
      return IsDamage(rc) ? OpenResult::NotAStore : OpenResult::Failed;
    }
  }
  struct Wanted {
    sqlite3_stmt** slot;
    const char* sql;
  };
  const Wanted wanted[] = {
      {&upsert_,
       "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
       "ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
      {&remove_, "DELETE FROM prefs WHERE key = ?1"},
      {&removeAll_, "DELETE FROM prefs"},
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
  };
  for (const Wanted& w : wanted) {
    rc = sqlite3_prepare_v3(db_, w.sql, -1, SQLITE_PREPARE_PERSISTENT, w.slot, nullptr);
    if (rc != SQLITE_OK) {
      error = sqlite3_errmsg(db_);
      return IsDamage(rc) ? OpenResult::NotAStore : OpenResult::Failed;
    }
  }
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return OpenResult::Ok;
}

Preferences::OpenResult Preferences::LoadAll(
    std::map<std::string, std::string, std::less<>>& loaded, std::string& error) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &statement, nullptr);
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
      loaded[ColumnText(statement, 0)] = ColumnText(statement, 1);
    }
  }
  if (rc != SQLITE_DONE) error = sqlite3_errmsg(db_);
  sqlite3_finalize(statement);
  if (rc == SQLITE_DONE) return OpenResult::Ok;
  return IsDamage(rc) || (rc & 0xff) == SQLITE_ERROR ? OpenResult::NotAStore : OpenResult::Failed;
}

// A leftover log would be replayed into the fresh store, so it goes with the file it belongs to;
// when either cannot move, nothing moves.
bool Preferences::MoveAside(const std::string& path, const std::string& aside) {
  std::error_code ec;
  std::vector<std::string> moved;
  auto undo = [&] {
    for (const std::string& suffix : moved) fs::rename(aside + suffix, path + suffix, ec);
  };
  for (const char* suffix : {"-wal", "-journal"}) {
    if (!fs::exists(path + suffix, ec)) continue;
    fs::rename(path + suffix, aside + suffix, ec);
    if (ec) {
      undo();
      return false;
    }
    moved.push_back(suffix);
  }
  fs::rename(path, aside, ec);
  if (ec) {
    undo();
    return false;
  }
  fs::remove(path + "-shm", ec);  // only an index of the log, rebuilt on open
  return true;
}

std::string Preferences::CorruptCopyPath(const std::string& path, std::string_view stamp) {
  std::string base = path + ".corrupt-" + std::string(stamp);
  std::string candidate = base;
  std::error_code ec;
  for (int n = 2; fs::exists(candidate, ec) || fs::exists(candidate + "-wal", ec); ++n) {
    candidate = base + "-" + std::to_string(n);
  }
  return candidate;
}

void Preferences::CloseFile() {
  syncer_.reset();  // its last sync first: closing the last connection removes the log
  log_.clear();
  for (sqlite3_stmt** slot : {&upsert_, &remove_, &removeAll_, &begin_, &commit_, &rollback_}) {
    sqlite3_finalize(*slot);
    *slot = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

void Preferences::Close() {
  if ((db_ || (openFailed_ && !path_.empty())) && !Flush() && PendingChanges() > 0) {
    Log::Error("[Preferences] Closing " + path_ + " with " + std::to_string(PendingChanges()) +
               " changes not written");
  }
  CloseFile();
  path_.clear();
  openFailed_ = false;
}

bool Preferences::Has(std::string_view key) const {
  return values_.find(key) != values_.end();
}

std::optional<std::string> Preferences::Get(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string(fallback) : it->second;
}

// The view always equals what the file will hold after the next flush, so a write that changes
// nothing in the view has nothing to flush either.
void Preferences::SetString(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    if (it->second == value) return;
    it->second.assign(value);
  } else {
    values_.emplace(std::string(key), std::string(value));
  }
  if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void Preferences::Delete(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void Preferences::DeleteAll() {
  if (values_.empty() && dirty_.empty()) return;
  values_.clear();
  dirty_.clear();
  clearAll_ = true;
}

bool Preferences::Exec(sqlite3_stmt* statement, std::string& error) {
  int rc = sqlite3_step(statement);
  bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
  if (!ok) error = sqlite3_errmsg(db_);
  sqlite3_reset(statement);
  return ok;
}

bool Preferences::Flush(Sync sync) {
  if (!db_) {
    // Open() logged why it failed; the store is tried again now, so that what changed since
    // reaches the file once it can be written (space freed, the folder writable again).
    if (openFailed_) {
      if (path_.empty() || PendingChanges() == 0 || !OpenNow(true)) return false;
    } else {
      dirty_.clear();
      clearAll_ = false;
      return true;
    }
  }
  const bool wait = sync == Sync::Wait;
  // A background flush reports the syncs before it: its own one has not run yet.
  const bool earlierFailed = !wait && syncer_ && syncer_->TakeFailure();
  if (dirty_.empty() && !clearAll_) return ReportSyncFailure(wait ? !WaitForDisk() : earlierFailed);

  std::string error;
  bool ok = Exec(begin_, error);
  if (ok && clearAll_) ok = Exec(removeAll_, error);
  for (auto key = dirty_.begin(); ok && key != dirty_.end(); ++key) {
    auto value = values_.find(*key);
    if (value != values_.end()) {
      Bind(upsert_, 1, *key);
      Bind(upsert_, 2, value->second);
      ok = Exec(upsert_, error);
    } else if (!clearAll_) {
      Bind(remove_, 1, *key);
      ok = Exec(remove_, error);
    }
  }
  if (ok) ok = Exec(commit_, error);
  if (!ok) {
    std::string ignored;
    if (!sqlite3_get_autocommit(db_)) Exec(rollback_, ignored);
  }
  // This sync covers the flushes still waiting for the thread too.
  if (ok && wait && !log_.empty()) ok = SyncNow(error);
  if (!ok) {
    Log::Error("[Preferences] Flush of " + std::to_string(PendingChanges()) + " changes to " +
               path_ + " failed: " + error + "; they stay pending");
    return false;
  }
  if (!wait && !log_.empty()) {
    if (!syncer_) syncer_ = std::make_unique<Syncer>(*this);
    syncer_->Request();
  }
  dirty_.clear();
  clearAll_ = false;
  return ReportSyncFailure(wait ? !WaitForDisk() : earlierFailed);
}

bool Preferences::WaitForDisk() {
  if (!syncer_) return true;
  syncer_->Wait();
  return !syncer_->TakeFailure();
}

bool Preferences::ReportSyncFailure(bool failed) {
  if (failed) {
    Log::Error("[Preferences] An earlier background sync of " + path_ +
               " failed: the flushes before it may not survive a power loss");
  }
  return !failed;
}

bool Preferences::SyncNow(std::string& error) {
  if (!(diskSync_ ? diskSync_(log_, error) : SyncLog(log_, error))) return false;
  if (folderUnsynced_.exchange(false)) {
    std::string folder = fs::path(log_).parent_path().string();
    if (!SyncFile(folder.empty() ? "." : folder, O_RDONLY, error)) {
      folderUnsynced_ = true;
      return false;
    }
  }
  return true;
}

void Preferences::SetDiskSyncForTests(DiskSync sync) {
  syncer_.reset();
  diskSync_ = std::move(sync);
}

Preferences& Preferences::App() {
  Preferences* store = gApp.load();
  return store ? *store : DefaultStore();
}

void Preferences::SetApp(Preferences* store) {
  gApp.store(store);
}

}  // namespace engine
