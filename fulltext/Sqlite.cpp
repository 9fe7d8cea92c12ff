#include "fulltext/Sqlite.h"

namespace zant {

int SqliteDb::Open(const std::string& path, int flags) {
  Close();
  const int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) Close();
  // Extended codes tell damage (SQLITE_CORRUPT_VTAB, ...) apart precisely.
  if (db_) sqlite3_extended_result_codes(db_, 1);
  return rc;
}

void SqliteDb::Close() {
  // Statements are finalized by their owners first; close_v2 copes with
  // any left over all the same.
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

int SqliteDb::Exec(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
}

std::int64_t SqliteDb::QueryInt(const char* sql, std::int64_t fallback) {
  SqliteStmt stmt;
  if (stmt.Prepare(*this, sql) != SQLITE_OK) return fallback;
  return stmt.Step() == SQLITE_ROW ? stmt.Int(0) : fallback;
}

std::string SqliteDb::ErrorText() const {
  return db_ ? sqlite3_errmsg(db_) : "no database open";
}

int SqliteStmt::Prepare(const SqliteDb& db, const char* sql) {
  sqlite3_finalize(stmt_);
  stmt_ = nullptr;
  return sqlite3_prepare_v2(db.Handle(), sql, -1, &stmt_, nullptr);
}

void SqliteStmt::BindText(int index, std::string_view text) {
  // An empty view may have no data pointer, which SQLite would bind as NULL.
  const char* data = text.empty() ? "" : text.data();
  sqlite3_bind_text64(stmt_, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void SqliteStmt::BindInt(int index, std::int64_t value) {
  sqlite3_bind_int64(stmt_, index, value);
}

std::string SqliteStmt::Text(int column) const {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
           : std::string();
}

fts5_api* Fts5Api(SqliteDb& db) {
  fts5_api* api = nullptr;
  SqliteStmt stmt;
  if (stmt.Prepare(db, "SELECT fts5(?1)") != SQLITE_OK) return nullptr;
  stmt.BindPointer(1, &api, "fts5_api_ptr");
  stmt.Step();
  return api;
}

}  // namespace zant
