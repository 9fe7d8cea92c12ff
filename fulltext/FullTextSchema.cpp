#include "fulltext/FullTextSchema.h"

#include <unistd.h>

#include <string_view>
#include <vector>

#include "fulltext/FullTextRank.h"
#include "fulltext/FullTextSnippet.h"
#include "fulltext/FullTextTokenizer.h"
#include "platform/FileSystem.h"

namespace zant {
namespace {

// Path, title, headings and visible text of each page (the columns'
// numbers are in the header); the path is only stored. The tokenizer keeps
// stems and words, folding case and diacritics, so "resume" also finds
// "résumé".
constexpr const char* kCreateText =
    "CREATE VIRTUAL TABLE ft USING fts5("
    "path UNINDEXED, title, headings, body, tokenize = 'zant_stem remove_diacritics 2')";
// Size and modification time of each page when it was read, so an unchanged
// page is not read again. The id is the page's row in ft.
constexpr const char* kCreatePages =
    "CREATE TABLE pages("
    "id INTEGER PRIMARY KEY, path TEXT NOT NULL UNIQUE, title TEXT NOT NULL, "
    "size INTEGER NOT NULL, mtime INTEGER NOT NULL)";

struct SchemaEntry {
  std::string type, name, sql;
  bool operator==(const SchemaEntry&) const = default;
};

bool ReadSchema(SqliteDb& db, std::vector<SchemaEntry>& out, int& rc) {
  out.clear();
  SqliteStmt stmt;
  rc = stmt.Prepare(db, "SELECT type, name, sql FROM sqlite_schema ORDER BY type, name");
  if (rc != SQLITE_OK) return false;
  while ((rc = stmt.Step()) == SQLITE_ROW)
    out.push_back({stmt.Text(0), stmt.Text(1), stmt.Text(2)});
  return rc == SQLITE_DONE;
}

// The schema the current layout gives, made in a database in memory.
bool ReferenceSchema(std::vector<SchemaEntry>& out) {
  SqliteDb mem;
  int rc = mem.Open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (rc != SQLITE_OK || !CreateFullTextSchema(mem)) return false;
  return ReadSchema(mem, out, rc);
}

// The engine's own check of the full-text table: it reads every entry of
// the index and compares it with the stored text, tokenized again.
constexpr const char* kIndexCheck = "INSERT INTO ft(ft) VALUES('integrity-check')";
// Pages whose record and row of the full-text table differ, or have no
// partner; the build writes both alike, so any is damage. The path column
// is not indexed, so the engine's check does not cover it.
constexpr const char* kMismatchedRows =
    "SELECT (SELECT count(*) FROM ft) != (SELECT count(*) FROM pages) OR "
    "EXISTS(SELECT 1 FROM pages p LEFT JOIN ft ON ft.rowid = p.id "
    "WHERE ft.rowid IS NULL OR ft.path IS NOT p.path OR ft.title IS NOT p.title)";

// What a statement that failed with rc tells of the file.
SchemaCheck Failure(int rc) {
  if (IsLockCode(rc)) return SchemaCheck::Locked;
  if (IsPassingTroubleCode(rc)) return SchemaCheck::Unreadable;
  return SchemaCheck::Damaged;  // the file's contents: whatever SQLite or the engine made of them
}

// Prepares the statement and takes its first step; the result code.
int FirstStep(SqliteDb& db, SqliteStmt& stmt, const char* sql) {
  const int rc = stmt.Prepare(db, sql);
  return rc == SQLITE_OK ? stmt.Step() : rc;
}

SchemaCheck CheckContents(SqliteDb& db) {
  SqliteStmt check;
  int rc = FirstStep(db, check, "PRAGMA quick_check(1)");
  if (rc != SQLITE_ROW) return Failure(rc);
  if (check.Text(0) != "ok") return SchemaCheck::Damaged;

  rc = FirstStep(db, check, kIndexCheck);
  if (rc != SQLITE_DONE) return Failure(rc);

  rc = FirstStep(db, check, kMismatchedRows);
  if (rc != SQLITE_ROW) return Failure(rc);
  return check.Int(0) == 0 ? SchemaCheck::Trusted : SchemaCheck::Damaged;
}

}  // namespace

std::string FullTextIndexPath(const std::string& dataFolder) {
  return JoinPath(dataFolder, kFullTextFileName);
}

bool PrepareFullTextConnection(SqliteDb& db) {
  return RegisterStemTokenizer(db) && RegisterRankFunction(db) && RegisterSnippetFunction(db);
}

bool CreateFullTextSchema(SqliteDb& db) {
  if (!PrepareFullTextConnection(db)) return false;
  const std::string stamps = "PRAGMA application_id = " + std::to_string(kFullTextApplicationId) +
                             "; PRAGMA user_version = " + std::to_string(kFullTextSchemaVersion);
  return db.Exec(stamps.c_str()) == SQLITE_OK && db.Exec(kCreatePages) == SQLITE_OK &&
         db.Exec(kCreateText) == SQLITE_OK;
}

SchemaCheck CheckFullTextSchema(SqliteDb& db, bool deepCheck) {
  // Without the engine nothing of the file can be read.
  if (!PrepareFullTextConnection(db)) return SchemaCheck::Unreadable;
  SqliteStmt stmt;
  int rc = FirstStep(db, stmt, "PRAGMA application_id");
  if (rc != SQLITE_ROW) return Failure(rc);
  if (stmt.Int(0) != kFullTextApplicationId) return SchemaCheck::Foreign;
  rc = FirstStep(db, stmt, "PRAGMA user_version");
  if (rc != SQLITE_ROW) return Failure(rc);
  if (stmt.Int(0) != kFullTextSchemaVersion) return SchemaCheck::Foreign;

  std::vector<SchemaEntry> have, want;
  if (!ReadSchema(db, have, rc)) return Failure(rc);
  if (!ReferenceSchema(want)) return SchemaCheck::Unreadable;
  if (have != want) return SchemaCheck::Foreign;

  return deepCheck ? CheckContents(db) : SchemaCheck::Trusted;
}

void DeleteFullTextIndexFiles(const std::string& dbPath) {
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) ::unlink((dbPath + suffix).c_str());
}

}  // namespace zant
