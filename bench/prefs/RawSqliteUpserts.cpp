/*
 * Writes key/value pairs to a SQLite table, one transaction per call. The constructor opens the
 * database and prepares three statements; each write steps and resets them, and the destructor
 * finalizes them before closing the connection.
 */
#include "RawSqliteUpserts.h"

#include <sqlite3.h>

RawSqliteUpserts::RawSqliteUpserts(const std::string& path) {
  if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) return;
  sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  sqlite3_exec(db_,
               "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT "
               "NULL) WITHOUT ROWID",
               nullptr, nullptr, nullptr);
  sqlite3_prepare_v2(db_, "BEGIN IMMEDIATE", -1, &begin_, nullptr);
  sqlite3_prepare_v2(db_, "COMMIT", -1, &commit_, nullptr);
  sqlite3_prepare_v2(db_,
                     "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                     "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                     -1, &upsert_, nullptr);
}

RawSqliteUpserts::~RawSqliteUpserts() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(begin_);
  sqlite3_finalize(commit_);
  sqlite3_close(db_);
}

bool RawSqliteUpserts::Write(const std::vector<std::string>& keys,
                             const std::vector<std::string>& values) {
  bool ok = sqlite3_step(begin_) == SQLITE_DONE;
  sqlite3_reset(begin_);
  for (size_t i = 0; ok && i < keys.size(); ++i) {
    // SQLITE_STATIC makes SQLite keep the pointers without copying, so both strings must stay
    // unchanged until the step below; values needs at least as many entries as keys.
    sqlite3_bind_text(upsert_, 1, keys[i].data(), static_cast<int>(keys[i].size()), SQLITE_STATIC);
    sqlite3_bind_text(upsert_, 2, values[i].data(), static_cast<int>(values[i].size()),
                      SQLITE_STATIC);
    ok = sqlite3_step(upsert_) == SQLITE_DONE;
    // Binding to a statement that was stepped and not reset fails, so the reset comes before the
    // next key.
    sqlite3_reset(upsert_);
  }
  ok = ok && sqlite3_step(commit_) == SQLITE_DONE;
  sqlite3_reset(commit_);
  return ok;
}
