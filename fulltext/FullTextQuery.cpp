#include "fulltext/FullTextQuery.h"

#include <sys/stat.h>

#include <algorithm>

#include "fulltext/FullTextSchema.h"
#include "fulltext/IndexBuildLock.h"
#include "fulltext/TextEncoding.h"
#include "platform/AsciiText.h"

namespace zant {
namespace {

// Ranked as fulltext/FullTextRank.h says. The table sorts by rank itself,
// so snippets are made for the hits given only.
constexpr const char* kSearchSql =
    "SELECT path, title, zant_snippet(ft), rank FROM ft "
    "WHERE ft MATCH ?1 AND rank MATCH 'zant_rank()' ORDER BY rank LIMIT ?2";

// The index stores UTF-8; what a damaged file holds instead is shown with
// U+FFFD for each malformed sequence.
std::string Utf8Text(const std::string& text) {
  return IsValidUtf8(text) ? text : ToUtf8(text, PageEncoding::Utf8);
}

// Runs one query; the result code of the last step (SQLITE_DONE when it
// ran to the end).
int RunQuery(SqliteDb& db, const std::string& query, int limit, std::vector<FullTextHit>& hits) {
  hits.clear();
  SqliteStmt stmt;
  int rc = stmt.Prepare(db, kSearchSql);
  if (rc != SQLITE_OK) return rc;
  stmt.BindText(1, query);
  stmt.BindInt(2, limit);
  while ((rc = stmt.Step()) == SQLITE_ROW)
    hits.push_back({stmt.Text(0), Utf8Text(stmt.Text(1)), Utf8Text(stmt.Text(2)), stmt.Real(3)});
  if (rc != SQLITE_DONE) hits.clear();
  return rc;
}

}  // namespace

std::string PlainWordsQuery(const std::string& text) {
  std::string query;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && IsCSpace(text[at])) ++at;
    const std::size_t start = at;
    while (at < text.size() && !IsCSpace(text[at])) ++at;
    if (at == start) break;
    std::string word = text.substr(start, at - start);
    bool prefix = false;
    while (word.size() > 1 && word.back() == '*') {
      word.pop_back();
      prefix = true;
    }
    if (!query.empty()) query += ' ';
    query += '"';
    for (char c : word) {
      if (c == '"') query += '"';  // a quote inside a phrase is doubled
      query += c;
    }
    query += '"';
    if (prefix) query += '*';
  }
  return query;
}

bool FullTextReader::EnsureOpen(FullTextStatus& status) {
  struct stat st {};
  if (::stat(dbPath_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    Close();
    status = FullTextStatus::NoIndex;
    return false;
  }
  // A build that found the file untrusted put a new one in its place.
  if (db_.IsOpen() && st.st_dev == dev_ && st.st_ino == ino_) return true;
  Close();
  if (db_.Open(dbPath_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW) != SQLITE_OK) {
    Close();
    status = FullTextStatus::NoIndex;
    return false;
  }
  // A build's commit takes a moment; another program may hold it longer.
  sqlite3_busy_timeout(db_.Handle(), lockWaitMs_);
  // The check registers the tokenizer and functions; without a full-text
  // engine in this SQLite it finds the file unreadable.
  switch (CheckFullTextSchema(db_, false)) {
    case SchemaCheck::Trusted:
      dev_ = st.st_dev;
      ino_ = st.st_ino;
      return true;
    case SchemaCheck::Locked:
      status = FullTextStatus::Busy;
      break;
    case SchemaCheck::Unreadable:
      status = FullTextStatus::NoIndex;
      break;
    case SchemaCheck::Damaged:
      DropDamaged(st.st_dev, st.st_ino);
      status = FullTextStatus::Damaged;
      return false;
    case SchemaCheck::Foreign:
      status = FullTextStatus::NoIndex;
      break;
  }
  Close();
  return false;
}

FullTextResult FullTextReader::Search(const std::string& text, int limit) {
  FullTextResult result;
  limit = std::clamp(limit, 1, kFullTextMaxLimit);
  if (std::all_of(text.begin(), text.end(), IsCSpace)) return result;
  if (!EnsureOpen(result.status)) return result;

  int rc = RunQuery(db_, text, limit, result.hits);
  if (PrimaryCode(rc) == SQLITE_ERROR) {
    // The text is no query FTS5 understands ("foo, AND, *, a column that
    // does not exist): search its words as they stand.
    result.searchedAsWords = true;
    rc = RunQuery(db_, PlainWordsQuery(text), limit, result.hits);
    if (PrimaryCode(rc) == SQLITE_ERROR) rc = SQLITE_DONE;  // nothing to find in it
  }
  if (IsDamageCode(rc)) {
    DropDamaged(dev_, ino_);
    result.status = FullTextStatus::Damaged;
  } else if (IsLockCode(rc)) {
    result.status = FullTextStatus::Busy;
  }
  return result;
}

void FullTextReader::DropDamaged(dev_t dev, ino_t ino) {
  Close();
  // A build at work owns the file; and a file put in this one's place since
  // it was opened is not the damaged one.
  IndexBuildLock turn;
  if (!turn.TryTake(dbPath_)) return;
  struct stat st {};
  if (::lstat(dbPath_.c_str(), &st) == 0 && st.st_dev == dev && st.st_ino == ino)
    DeleteFullTextIndexFiles(dbPath_);
}

void FullTextReader::Close() {
  db_.Close();
  dev_ = 0;
  ino_ = 0;
}

}  // namespace zant
