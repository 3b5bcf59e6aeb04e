#pragma once
// Baseline for the preference flush: the same table, journal and sync settings as the store
// (WAL, synchronous FULL), upserts in one transaction with a reused prepared statement.
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class RawSqliteUpserts {
 public:
  explicit RawSqliteUpserts(const std::string& path);
  ~RawSqliteUpserts();
  bool Ok() const { return upsert_ != nullptr; }

  // Writes every (keys[i], values[i]) in one transaction.
  bool Write(const std::vector<std::string>& keys, const std::vector<std::string>& values);

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
};
