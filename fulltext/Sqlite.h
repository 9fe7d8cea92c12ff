#pragma once
// Small owners of an SQLite connection and a prepared statement, so every
// path out of a function closes what it opened.

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace zant {

class SqliteDb {
 public:
  SqliteDb() = default;
  ~SqliteDb() { Close(); }
  SqliteDb(const SqliteDb&) = delete;
  SqliteDb& operator=(const SqliteDb&) = delete;

  // Opens the file with the given SQLITE_OPEN_* flags; the result code.
  int Open(const std::string& path, int flags);
  void Close();
  bool IsOpen() const { return db_ != nullptr; }
  sqlite3* Handle() const { return db_; }

  // Runs statements that return no rows; the result code.
  int Exec(const char* sql);
  // The first column of the first row of a query as an integer; fallback
  // when it gives no row or fails.
  std::int64_t QueryInt(const char* sql, std::int64_t fallback);
  std::string ErrorText() const;

 private:
  sqlite3* db_ = nullptr;
};

class SqliteStmt {
 public:
  SqliteStmt() = default;
  ~SqliteStmt() { sqlite3_finalize(stmt_); }
  SqliteStmt(const SqliteStmt&) = delete;
  SqliteStmt& operator=(const SqliteStmt&) = delete;

  int Prepare(const SqliteDb& db, const char* sql);
  // Parameters are numbered from 1. Text is copied by SQLite.
  void BindText(int index, std::string_view text);
  void BindInt(int index, std::int64_t value);
  // Hands SQLite a pointer of the named kind (see sqlite3_bind_pointer).
  void BindPointer(int index, void* pointer, const char* kind) {
    sqlite3_bind_pointer(stmt_, index, pointer, kind, nullptr);
  }
  int Step() { return sqlite3_step(stmt_); }
  void Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  // Columns are numbered from 0.
  std::string Text(int column) const;
  std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
  double Real(int column) const { return sqlite3_column_double(stmt_, column); }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// The connection's full-text engine (FTS5), through which functions and
// tokenizers are registered; nullptr when its SQLite has none.
fts5_api* Fts5Api(SqliteDb& db);

// The primary result code, without SQLite's extended bits.
inline int PrimaryCode(int rc) {
  return rc & 0xFF;
}

// Whether a result code says the file is no database or a damaged one.
inline bool IsDamageCode(int rc) {
  return PrimaryCode(rc) == SQLITE_CORRUPT || PrimaryCode(rc) == SQLITE_NOTADB;
}

// Whether a result code says another connection holds the file locked.
inline bool IsLockCode(int rc) {
  return PrimaryCode(rc) == SQLITE_BUSY || PrimaryCode(rc) == SQLITE_LOCKED;
}

// Whether a result code says the file could not be read or written just
// now for a reason outside its contents: a lock, an I/O error, a file that
// may not be written or opened. (SQLite also says "out of memory" of a
// record a damaged file makes huge: that one is the file's.)
inline bool IsPassingTroubleCode(int rc) {
  switch (PrimaryCode(rc)) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_IOERR:
    case SQLITE_INTERRUPT:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_FULL:
      return true;
    default:
      return false;
  }
}

}  // namespace zant
