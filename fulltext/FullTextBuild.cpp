#include "fulltext/FullTextBuild.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "fulltext/FullTextSchema.h"
#include "fulltext/IndexBuildLock.h"
#include "fulltext/PageFile.h"
#include "fulltext/Sqlite.h"
#include "fulltext/TextEncoding.h"
#include "fulltext/VisibleText.h"

namespace zant {
namespace {

// Pages between two progress calls. For 70 different pages the calls report 0, 32, 64 and 70.
constexpr int kProgressEvery = 32;

// How long the build waits for a reader to finish before it can commit.
constexpr int kBusyTimeoutMs = 5000;

// A page as the index has it. `listed` is set once the page turns up in the new list; those left
// unset at the end are removed.
struct IndexedPage {
  std::int64_t id = 0;
  std::string title;
  PageStamp stamp;
  bool listed = false;
};

// Damaged makes the caller delete the file and try again, while Failed ends the build.
enum class Pass { Done, Cancelled, Damaged, Failed };

// Titles come from file names in the system's 8-bit code page; the index
// holds UTF-8.
std::string TitleAsUtf8(const std::string& title) {
  // Plain ASCII is valid UTF-8 and stays as it is. A lone byte E9 is not, so such a title is
  // converted from Windows-1252, where that byte is "é".
  return IsValidUtf8(title) ? title : ToUtf8(title, PageEncoding::Windows1252);
}

// What stands at a path, without following a symbolic link.
enum class PathKind { Missing, RegularFile, Other };

PathKind KindAt(const std::string& path) {
  struct stat st {};
  // Any lstat failure counts as missing, also a denied one; the later open then reports the error.
  if (::lstat(path.c_str(), &st) != 0) return PathKind::Missing;
  return S_ISREG(st.st_mode) ? PathKind::RegularFile : PathKind::Other;
}

// Why the file cannot be written, in the system's words.
std::string WriteRefusal(const std::string& path) {
  if (::access(path.c_str(), W_OK) != 0) return std::strerror(errno);
  return "it is open for reading only";
}

// Opens the index for writing. An existing file is checked first and
// deleted when it is not trusted; then the file is opened, created when
// missing. fresh tells whether it still needs its tables.
bool OpenForBuild(const std::string& dbPath, SqliteDb& db, bool& fresh, std::string& error) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW;
  fresh = true;
  const PathKind kind = KindAt(dbPath);
  // A symbolic link in the index's place is never written through, and a
  // FIFO never waited on: they are replaced.
  if (kind == PathKind::Other) DeleteFullTextIndexFiles(dbPath);
  if (kind == PathKind::RegularFile) {
    if (db.Open(dbPath, flags) == SQLITE_OK) {
      // SQLite opens a file it may not write read-only, without a word.
      if (sqlite3_db_readonly(db.Handle(), "main") == 1) {
        error = "the full-text index cannot be written: " + WriteRefusal(dbPath);
        db.Close();
        return false;
      }
      sqlite3_busy_timeout(db.Handle(), kBusyTimeoutMs);
      const SchemaCheck check = CheckFullTextSchema(db, true);
      if (check == SchemaCheck::Trusted) {
        fresh = false;
        return true;
      }
      if (check == SchemaCheck::Locked || check == SchemaCheck::Unreadable) {
        error = check == SchemaCheck::Locked
                    ? "the full-text index is locked by another program"
                    : "the full-text index cannot be read: " + db.ErrorText();
        db.Close();
        return false;
      }
    }
    db.Close();
    DeleteFullTextIndexFiles(dbPath);
  }
  const int rc = db.Open(dbPath, flags | SQLITE_OPEN_CREATE);
  if (rc != SQLITE_OK) {
    error = "the full-text index cannot be created: " + std::string(sqlite3_errstr(rc));
    return false;
  }
  sqlite3_busy_timeout(db.Handle(), kBusyTimeoutMs);
  return true;
}

// The statements of one build pass. Each returns SQLite's result code:
// SQLITE_DONE when it worked.
class IndexWriter {
 public:
  explicit IndexWriter(SqliteDb& db) : db_(db) {}

  int Prepare() {
    int rc = SQLITE_OK;
    auto prep = [&](SqliteStmt& s, const char* sql) {
      if (rc == SQLITE_OK) rc = s.Prepare(db_, sql);
    };
    prep(insertPage_,
         "INSERT INTO pages(path, title, size, mtime) VALUES(?1, ?2, ?3, ?4) RETURNING id");
    prep(insertText_,
         "INSERT INTO ft(rowid, path, title, headings, body) VALUES(?1, ?2, ?3, ?4, ?5)");
    prep(updatePage_, "UPDATE pages SET title = ?2, size = ?3, mtime = ?4 WHERE id = ?1");
    prep(updateText_, "UPDATE ft SET title = ?2, headings = ?3, body = ?4 WHERE rowid = ?1");
    prep(retitlePage_, "UPDATE pages SET title = ?2 WHERE id = ?1");
    prep(retitleText_, "UPDATE ft SET title = ?2 WHERE rowid = ?1");
    prep(deletePage_, "DELETE FROM pages WHERE id = ?1");
    prep(deleteText_, "DELETE FROM ft WHERE rowid = ?1");
    return rc;
  }

  // SQLITE_DONE when every indexed page was loaded.
  int LoadIndexed(std::unordered_map<std::string, IndexedPage>& indexed) {
    SqliteStmt stmt;
    int rc = stmt.Prepare(db_, "SELECT id, path, title, size, mtime FROM pages");
    if (rc != SQLITE_OK) return rc;
    // The loop ends with SQLITE_DONE or an error code; after an error the map is only partly
    // filled.
    while ((rc = stmt.Step()) == SQLITE_ROW) {
      IndexedPage& p = indexed[stmt.Text(1)];
      p.id = stmt.Int(0);
      p.title = stmt.Text(2);
      p.stamp = {stmt.Int(3), stmt.Int(4)};
    }
    return rc;
  }

  int Insert(const std::string& path, const std::string& title, const PageStamp& stamp,
             const VisibleTexts& text) {
    insertPage_.BindText(1, path);
    insertPage_.BindText(2, title);
    insertPage_.BindInt(3, stamp.size);
    insertPage_.BindInt(4, stamp.mtimeNs);
    int rc = insertPage_.Step();
    const std::int64_t id = rc == SQLITE_ROW ? insertPage_.Int(0) : 0;
    if (rc == SQLITE_ROW) rc = insertPage_.Step();
    insertPage_.Reset();
    if (rc != SQLITE_DONE) return rc;
    insertText_.BindInt(1, id);
    insertText_.BindText(2, path);
    insertText_.BindText(3, title);
    insertText_.BindText(4, text.headings);
    insertText_.BindText(5, text.text);
    return Finish(insertText_);
  }

  int Update(std::int64_t id, const std::string& title, const PageStamp& stamp,
             const VisibleTexts& text) {
    updatePage_.BindInt(1, id);
    updatePage_.BindText(2, title);
    updatePage_.BindInt(3, stamp.size);
    updatePage_.BindInt(4, stamp.mtimeNs);
    const int rc = Finish(updatePage_);
    if (rc != SQLITE_DONE) return rc;
    updateText_.BindInt(1, id);
    updateText_.BindText(2, title);
    updateText_.BindText(3, text.headings);
    updateText_.BindText(4, text.text);
    return Finish(updateText_);
  }

  // For a page whose file is unchanged: the stored text stays and the file is not read.
  int Retitle(std::int64_t id, const std::string& title) {
    retitlePage_.BindInt(1, id);
    retitlePage_.BindText(2, title);
    const int rc = Finish(retitlePage_);
    if (rc != SQLITE_DONE) return rc;
    retitleText_.BindInt(1, id);
    retitleText_.BindText(2, title);
    return Finish(retitleText_);
  }

  int Remove(std::int64_t id) {
    deletePage_.BindInt(1, id);
    const int rc = Finish(deletePage_);
    if (rc != SQLITE_DONE) return rc;
    deleteText_.BindInt(1, id);
    return Finish(deleteText_);
  }

 private:
  static int Finish(SqliteStmt& stmt) {
    // The code is kept before the reset, which makes the statement ready for the next page.
    const int rc = stmt.Step();
    stmt.Reset();
    return rc;
  }

  SqliteDb& db_;
  SqliteStmt insertPage_, insertText_, updatePage_, updateText_, retitlePage_, retitleText_,
      deletePage_, deleteText_;
};

// Brings the open index up to date inside the caller's transaction.
Pass UpdateIndex(SqliteDb& db, bool fresh, const std::vector<FullTextPage>& pages,
                 const std::stop_token& cancel, const FullTextProgress& progress,
                 FullTextBuildReport& report) {
  int rc = SQLITE_DONE;
  auto failed = [&] { return rc != SQLITE_DONE && rc != SQLITE_OK; };
  auto outcome = [&] { return IsDamageCode(rc) ? Pass::Damaged : Pass::Failed; };

  if (fresh && !CreateFullTextSchema(db)) {
    rc = sqlite3_errcode(db.Handle());
    return outcome();
  }
  IndexWriter writer(db);
  rc = writer.Prepare();
  if (failed()) return outcome();
  std::unordered_map<std::string, IndexedPage> indexed;
  rc = writer.LoadIndexed(indexed);
  if (failed()) return outcome();

  const int total = static_cast<int>(pages.size());
  if (progress) progress(0, total);
  std::string bytes;
  VisibleTexts text;
  for (int i = 0; i < total; ++i) {
    if (cancel.stop_requested()) return Pass::Cancelled;
    const FullTextPage& page = pages[static_cast<std::size_t>(i)];
    auto [it, added] = indexed.try_emplace(page.path);
    IndexedPage& known = it->second;
    if (known.listed) continue;  // listed before
    known.listed = true;
    ++report.pagesListed;
    const std::string title = TitleAsUtf8(page.title);

    if (!added && StatPage(page.path) == known.stamp) {
      ++report.pagesKept;
      if (known.title != title) rc = writer.Retitle(known.id, title);
    } else {
      PageStamp stamp;
      text = {};
      if (ReadPageFile(page.path, kPageByteCap, bytes, stamp)) {
        ++report.pagesRead;
        text = PageVisibleTexts(bytes, stamp.size > static_cast<std::int64_t>(bytes.size()));
      }
      rc = added ? writer.Insert(page.path, title, stamp, text)
                 : writer.Update(known.id, title, stamp, text);
    }
    if (failed()) return outcome();
    if (progress && (i + 1) % kProgressEvery == 0) progress(i + 1, total);
  }

  for (const auto& [path, known] : indexed) {
    if (known.listed) continue;
    if (cancel.stop_requested()) return Pass::Cancelled;
    rc = writer.Remove(known.id);
    if (failed()) return outcome();
    ++report.pagesRemoved;
  }

  if (progress) progress(total, total);
  return cancel.stop_requested() ? Pass::Cancelled : Pass::Done;
}

}  // namespace

std::string FullTextBuildFailedMessage(const FullTextBuildReport& report) {
  return "The full-text index could not be built: " + report.error;
}

FullTextBuildReport BuildFullTextIndex(const std::string& dbPath,
                                       const std::vector<FullTextPage>& pages,
                                       const std::stop_token& cancel,
                                       const FullTextProgress& progress) {
  FullTextBuildReport report;
  // Another build of this index (another run of the program) ends first;
  // this one then finds its index and brings it up to date.
  IndexBuildLock turn;
  switch (turn.Take(dbPath, cancel)) {
    case BuildTurn::Taken:
    case BuildTurn::Unusable:  // a folder that cannot be locked cannot hold the index either
      break;
    case BuildTurn::Cancelled:
      report.outcome = FullTextBuildOutcome::Cancelled;
      return report;
    case BuildTurn::TimedOut:
      report.error = "another run of the program is still building the full-text index";
      return report;
  }
  // A damaged file found only while updating is built once more from scratch.
  for (int attempt = 0; attempt < 2; ++attempt) {
    report = {};
    SqliteDb db;
    bool fresh = false;
    if (!OpenForBuild(dbPath, db, fresh, report.error)) return report;
    report.startedAfresh = fresh || attempt > 0;

    if (db.Exec("BEGIN IMMEDIATE") != SQLITE_OK) {
      report.error = "the full-text index cannot be written: " + db.ErrorText();
      if (!IsDamageCode(sqlite3_errcode(db.Handle()))) return report;
      db.Close();
      DeleteFullTextIndexFiles(dbPath);
      continue;
    }
    const Pass pass = UpdateIndex(db, fresh, pages, cancel, progress, report);
    if (pass == Pass::Done && db.Exec("COMMIT") == SQLITE_OK) {
      report.outcome = FullTextBuildOutcome::Built;
      return report;
    }
    const int rc = sqlite3_errcode(db.Handle());
    const std::string message = db.ErrorText();
    db.Exec("ROLLBACK");
    db.Close();
    // A file created by this build and never committed holds nothing.
    if (fresh) DeleteFullTextIndexFiles(dbPath);
    if (pass == Pass::Cancelled) {
      report.outcome = FullTextBuildOutcome::Cancelled;
      return report;
    }
    report.error = "the full-text index cannot be written: " + message;
    if (pass != Pass::Damaged && !IsDamageCode(rc)) return report;
    DeleteFullTextIndexFiles(dbPath);
  }
  return report;
}

}  // namespace zant
