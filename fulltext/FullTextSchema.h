#pragma once
// The layout of the full-text index file and the test that an existing file
// is one this program wrote and can trust.

#include <string>

#include "fulltext/Sqlite.h"

namespace zant {

// The index file in the data folder.
inline constexpr const char* kFullTextFileName = "~ZANTFullText.db";

// Stamped into the file's header: "ZANT" as an application id, and the
// version of the layout below. A file with other values is not this
// program's index (or an older layout) and is built anew.
inline constexpr int kFullTextApplicationId = 0x5A414E54;
inline constexpr int kFullTextSchemaVersion = 2;

// The columns of the full-text table ft, by number: the page's path (kept,
// not searched), its title, the text of its headings (h1 to h6) and defined
// terms (dt), and its whole visible text (the headings' text included).
inline constexpr int kPathColumn = 0;
inline constexpr int kTitleColumn = 1;
inline constexpr int kHeadingsColumn = 2;
inline constexpr int kBodyColumn = 3;
inline constexpr int kFullTextColumns = 4;

// The path of the index file in a data folder.
std::string FullTextIndexPath(const std::string& dataFolder);

// Registers on the connection what reading and writing the full-text table
// takes: its tokenizer (fulltext/FullTextTokenizer.h), the ranking function
// (fulltext/FullTextRank.h) and the snippet function
// (fulltext/FullTextSnippet.h). False when its SQLite has no full-text
// engine. The functions below call it themselves.
bool PrepareFullTextConnection(SqliteDb& db);

// Creates the tables and stamps the header; the caller's transaction makes
// it all or nothing. False on failure.
bool CreateFullTextSchema(SqliteDb& db);

enum class SchemaCheck {
  Trusted,    // this program's index, in the current layout
  Foreign,    // a database of something else, an older layout, or empty
  Damaged,    // not a database, or one SQLite or its full-text engine cannot make sense of
  Locked,     // another connection holds it locked (past the connection's busy timeout)
  Unreadable  // not readable now (an I/O error, say); not the file's fault
};

// Checks the header stamps and that the file holds exactly the tables and
// indexes the current layout creates (compared with a copy made in memory,
// so SQLite's own inner tables of the full-text table count too). With
// deepCheck, on a connection that may write, the file's contents are checked
// too, before anything relies on them: SQLite walks every page of the file
// (quick_check), which finds a cut or overwritten file; the full-text
// engine reads its whole index against the stored text (its
// integrity-check), which finds a flipped bit in the index's own data that
// leaves every page of the file well formed; and every page's record
// matches its row of the full-text table (path and title). On a read-only
// connection the engine cannot run its check: the result is Unreadable.
// Whatever failure is not the moment's (a lock, an I/O error) is the
// file's: Damaged.
SchemaCheck CheckFullTextSchema(SqliteDb& db, bool deepCheck);

// Deletes the index file and SQLite's side files of it (a rollback journal
// left beside a deleted file would otherwise be played into the next one).
void DeleteFullTextIndexFiles(const std::string& dbPath);

}  // namespace zant
