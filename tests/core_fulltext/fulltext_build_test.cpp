#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "fulltext/FullTextSchema.h"
#include "fulltext/NavigationPages.h"
#include "fulltext/PageFile.h"
#include "fulltext/Sqlite.h"
#include "fulltext_fixture.h"

namespace zant {
namespace {

namespace fs = std::filesystem;
using test::FullTextFixture;
using test::ReadAll;
using Titles = std::vector<std::string>;

// Looks into the file through a connection of its own, independent of the builder. A file that
// cannot be opened also answers false, so false alone does not prove a sound index without the
// table.
bool HasTable(const std::string& db, const std::string& table) {
  SqliteDb conn;
  if (conn.Open(db, SQLITE_OPEN_READONLY) != SQLITE_OK) return false;
  const std::string sql =
      "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = '" + table + "'";
  return conn.QueryInt(sql.c_str(), 0) == 1;
}

TEST(FullTextBuild, ReadsOnlyPagesThatChangedAndDropsPagesNoLongerListed) {
  FullTextFixture f;
  const std::string pumps = f.Page("Pumps", "<p>The vacuum pump.</p>");
  f.Page("Axes", "<p>Travel limits.</p>");
  f.pages.push_back({f.tmp / "docs/Missing.htm", "Missing"});
  f.pages.push_back(f.pages[0]);  // listed twice, counted once

  FullTextBuildReport r = f.Build();
  EXPECT_EQ(r.outcome, FullTextBuildOutcome::Built);
  EXPECT_TRUE(r.startedAfresh);
  EXPECT_EQ(r.pagesListed, 3);
  EXPECT_EQ(r.pagesRead, 2);  // the missing page is indexed by its title alone
  EXPECT_EQ(f.Titles("missing"), Titles{"Missing"});

  r = f.Build();
  EXPECT_FALSE(r.startedAfresh);
  EXPECT_EQ(r.pagesRead, 0);
  // The missing page counts as kept too: it is still missing under the same title, so there is
  // nothing new to index.
  EXPECT_EQ(r.pagesKept, 3);

  // New text (and size) is read again; the old words go.
  std::ofstream(pumps, std::ios::binary) << "<p>The pressure valve opens.</p>";
  r = f.Build();
  EXPECT_EQ(r.pagesRead, 1);
  EXPECT_EQ(f.Titles("pressure"), Titles{"Pumps"});
  EXPECT_EQ(f.Titles("vacuum"), Titles{});

  // Same size, new modification time: read again.
  fs::last_write_time(pumps, fs::last_write_time(pumps) + std::chrono::seconds(10));
  EXPECT_EQ(f.Build().pagesRead, 1);

  // A new title alone is taken without reading the page.
  f.pages[0].title = "Valves";
  // The duplicate entry at the end of the list still carries the old title "Pumps". The first
  // entry of a path wins, so only "Valves" is found.
  r = f.Build();
  EXPECT_EQ(r.pagesRead, 0);
  EXPECT_EQ(f.Titles("valves"), Titles{"Valves"});
  // The page's text no longer holds this word, so only the old title could still match; it has to
  // go from the index although the page was not read.
  EXPECT_EQ(f.Titles("pumps"), Titles{});

  // The missing page appears; a page leaves the list.
  f.tmp.Write("docs/Missing.htm", "<p>Found at last.</p>");
  // Entry 1 is Axes, which makes it the one page removed. The one page read is Missing, now that
  // its file exists.
  f.pages.erase(f.pages.begin() + 1);
  r = f.Build();
  EXPECT_EQ(r.pagesRead, 1);
  EXPECT_EQ(r.pagesRemoved, 1);
  EXPECT_EQ(f.Titles("found"), Titles{"Missing"});
  EXPECT_EQ(f.Titles("travel"), Titles{});
}

// A page past the read cap is indexed by its first kPageByteCap bytes, in
// its own encoding even when the cut falls inside a letter.
TEST(FullTextBuild, APageIsReadUpToTheCap) {
  FullTextFixture f;
  std::string page = "<p>caf\xC3\xA9 ";
  while (page.size() < kPageByteCap - 1) page += "filler ";
  // This leaves room for one byte below the cap. The first byte of the two-byte letter added next
  // is the last one read, and its second byte falls outside.
  page.resize(kPageByteCap - 1);
  page += "\xC3\xA9 tailword</p>";
  f.Page("Huge", page);
  const FullTextBuildReport r = f.Build();
  EXPECT_EQ(r.pagesRead, 1);
  // This word is found only if the half letter at the end did not make the whole page be taken for
  // another encoding.
  EXPECT_EQ(f.Titles("caf\xC3\xA9"), Titles{"Huge"});
  EXPECT_EQ(f.Titles("tailword"), Titles{});
}

TEST(FullTextBuild, ADamagedFileIsBuiltAnewNeverTrusted) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> damage;
    bool readerRefuses;  // a search before the rebuild finds it unusable
  };
  auto overwrite = [](const std::string& path, std::uintmax_t at, const std::string& bytes) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(at));
    file << bytes;
  };
  const std::vector<Case> cases = {
      {"not a database",
       [](const std::string& p) { std::ofstream(p, std::ios::binary) << "not a database"; }, true},
      {"header overwritten", [&](const std::string& p) { overwrite(p, 0, std::string(100, '\0')); },
       true},
      {"emptied", [](const std::string& p) { fs::resize_file(p, 0); }, true},
      {"cut in half", [](const std::string& p) { fs::resize_file(p, fs::file_size(p) / 2); },
       false},
      {"first pages overwritten",
       [&](const std::string& p) { overwrite(p, 4096, std::string(8192, 'Z')); }, false},
      // A header SQLite reads as a file format it does not know.
      {"schema format number overwritten",
       [&](const std::string& p) { overwrite(p, 44, std::string(4, '\xFF')); }, true},
      // The full-text engine's own record of its layout: it refuses every
      // search and every change.
      {"the engine's layout version changed",
       [](const std::string& p) {
         SqliteDb conn;
         ASSERT_EQ(conn.Open(p, SQLITE_OPEN_READWRITE), SQLITE_OK);
         ASSERT_EQ(conn.Exec("UPDATE ft_config SET v = 0 WHERE k = 'version'"), SQLITE_OK);
       },
       false},
      // Pages deep in the big page's text, which an update with nothing
      // changed never reads.
      {"middle pages overwritten",
       [&](const std::string& p) {
         overwrite(p, fs::file_size(p) / 2 / 4096 * 4096, std::string(8192, 'Z'));
       },
       false},
  };
  for (const Case& c : cases) {
    FullTextFixture f;
    f.Collection();
    std::string big = "<p>";
    for (int i = 0; i < 20000; ++i) big += "word" + std::to_string(i % 97) + " ";
    f.Page("Big", big + "</p>");
    ASSERT_EQ(f.Build().outcome, FullTextBuildOutcome::Built) << c.name;
    c.damage(f.db);
    if (c.readerRefuses) {
      EXPECT_EQ(f.Titles("vacuum"), Titles{"!status"}) << c.name;
    }

    const FullTextBuildReport r = f.Build();
    EXPECT_EQ(r.outcome, FullTextBuildOutcome::Built) << c.name;
    EXPECT_TRUE(r.startedAfresh) << c.name;
    EXPECT_EQ(r.pagesRead, static_cast<int>(f.pages.size())) << c.name;
    EXPECT_EQ(f.Titles("vacuum"), (Titles{"Gauges", "Pumps", "Vacuum Basics"})) << c.name;
  }
}

// The titles and paths a search finds, sorted; "!status" when it did not search.
Titles Hits(const std::string& db, const std::string& query) {
  FullTextReader reader(db);
  const FullTextResult result = reader.Search(query);
  if (result.status != FullTextStatus::Ok) return {"!status"};
  Titles hits;
  for (const FullTextHit& hit : result.hits) hits.push_back(hit.title + " " + hit.path);
  std::sort(hits.begin(), hits.end());
  return hits;
}

// Flips one bit of the file, at `at` bytes into the first place where
// `within` stands in it; false when it stands nowhere.
bool FlipBit(const std::string& path, const std::string& within, std::size_t at, int bit) {
  const std::string bytes = ReadAll(path);
  const std::size_t start = bytes.find(within);
  if (start == std::string::npos || at >= within.size()) return false;
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(static_cast<std::streamoff>(start + at));
  file.put(static_cast<char>(bytes[start + at] ^ (1 << bit)));
  return static_cast<bool>(file);
}

// A bit flipped in what the full-text engine keeps leaves every page of the
// file well formed, so SQLite's own walk of the file passes it; searches
// then find wrong pages. The build finds it all the same and builds anew.
TEST(FullTextBuild, ABitFlippedInTheIndexDataIsFoundAndBuiltAnew) {
  struct Case {
    const char* name;
    // Where the bit is: a text that stands once in the file, and the byte
    // and bit in it.
    std::function<std::string(const FullTextFixture&)> within;
    std::size_t at;
    int bit;
  };
  // The engine's data block with the most terms: the words of every page.
  auto leaf = [](const FullTextFixture& f) {
    SqliteDb conn;
    std::string block;
    sqlite3_stmt* stmt = nullptr;
    if (conn.Open(f.db, SQLITE_OPEN_READONLY) == SQLITE_OK &&
        sqlite3_prepare_v2(conn.Handle(),
                           "SELECT block FROM ft_data ORDER BY length(block) DESC LIMIT 1", -1,
                           &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      block.assign(static_cast<const char*>(sqlite3_column_blob(stmt, 0)),
                   static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
    }
    sqlite3_finalize(stmt);
    return block;
  };
  // A term in the block and what follows it (its list of pages).
  auto term = [&](const FullTextFixture& f) {
    const std::string block = leaf(f);
    const std::size_t at = block.find("vacuum");
    return at == std::string::npos ? std::string() : block.substr(at, 12);
  };
  // The stored row of a page (path, title, text), unlike its record in the
  // page table, which holds no text.
  auto storedRow = [](const FullTextFixture& f) { return f.pages[6].path + "PumpsThe vacuum"; };
  const std::vector<Case> cases = {
      {"a letter of a term", term, 1, 0},
      {"the first page of a term", term, 6, 0},
      {"the first page of a term, high bit", term, 6, 2},
      {"the path of a stored row", storedRow, 3, 1},
  };
  for (const Case& c : cases) {
    FullTextFixture f;
    f.Collection();
    ASSERT_EQ(f.Build().outcome, FullTextBuildOutcome::Built) << c.name;
    const Titles sound = Hits(f.db, "vacuum");
    ASSERT_EQ(sound.size(), 3u) << c.name;
    ASSERT_TRUE(FlipBit(f.db, c.within(f), c.at, c.bit)) << c.name;
    {
      SqliteDb conn;
      ASSERT_EQ(conn.Open(f.db, SQLITE_OPEN_READONLY), SQLITE_OK);
      SqliteStmt check;
      ASSERT_EQ(check.Prepare(conn, "PRAGMA quick_check"), SQLITE_OK);
      ASSERT_EQ(check.Step(), SQLITE_ROW);
      ASSERT_EQ(check.Text(0), "ok") << c.name;
    }
    ASSERT_NE(Hits(f.db, "vacuum"), sound) << c.name << ": the flip shows in no search";

    const FullTextBuildReport r = f.Build();
    EXPECT_EQ(r.outcome, FullTextBuildOutcome::Built) << c.name;
    EXPECT_TRUE(r.startedAfresh) << c.name;
    EXPECT_EQ(r.pagesRead, static_cast<int>(f.pages.size())) << c.name;
    EXPECT_EQ(Hits(f.db, "vacuum"), sound) << c.name;
  }
}

TEST(FullTextBuild, AForeignFileIsReplacedAndNeverSearched) {
  struct Case {
    const char* name;
    const char* sql;
  };
  const std::string stamps = "PRAGMA application_id = " + std::to_string(kFullTextApplicationId) +
                             "; PRAGMA user_version = ";
  const std::string older = stamps + "0; CREATE TABLE pages(path)";
  const std::string partial = stamps + std::to_string(kFullTextSchemaVersion) +
                              "; CREATE TABLE pages(id INTEGER PRIMARY KEY, path TEXT)";
  const std::string extra =
      stamps + std::to_string(kFullTextSchemaVersion) + "; CREATE TABLE notes(x)";
  // The first layout, whole: words without stems, no headings. Its pages
  // would be trusted but for the version.
  const std::string first =
      stamps +
      "1; CREATE TABLE pages(id INTEGER PRIMARY KEY, path TEXT NOT NULL UNIQUE, "
      "title TEXT NOT NULL, size INTEGER NOT NULL, mtime INTEGER NOT NULL); "
      "CREATE VIRTUAL TABLE ft USING fts5(path UNINDEXED, title, body, "
      "tokenize = 'unicode61 remove_diacritics 2'); "
      "INSERT INTO pages VALUES(1, 'p', 'Pumps', 1, 1); "
      "INSERT INTO ft(rowid, path, title, body) VALUES(1, 'p', 'Pumps', 'vacuum')";
  const std::vector<Case> cases = {
      {"another program's database", "CREATE TABLE notes(x); INSERT INTO notes VALUES(1)"},
      {"an older layout", older.c_str()},
      {"the stamps with other tables", partial.c_str()},
      {"the first layout", first.c_str()},
  };
  for (const Case& c : cases) {
    FullTextFixture f;
    f.Collection();
    {
      SqliteDb foreign;
      ASSERT_EQ(foreign.Open(f.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), SQLITE_OK);
      ASSERT_EQ(foreign.Exec(c.sql), SQLITE_OK) << c.name;
    }
    EXPECT_EQ(f.Titles("vacuum"), Titles{"!status"}) << c.name;
    EXPECT_TRUE(fs::exists(f.db)) << c.name;  // a search never deletes what is not its own

    const FullTextBuildReport r = f.Build();
    EXPECT_EQ(r.outcome, FullTextBuildOutcome::Built) << c.name;
    EXPECT_TRUE(r.startedAfresh) << c.name;
    EXPECT_EQ(f.Titles("vacuum"), (Titles{"Gauges", "Pumps", "Vacuum Basics"})) << c.name;
    EXPECT_FALSE(HasTable(f.db, "notes")) << c.name;
    // Once: the new file is kept.
    EXPECT_FALSE(f.Build().startedAfresh) << c.name;
  }

  // This program's tables with one more beside them are no index of its own.
  FullTextFixture f;
  f.Collection();
  ASSERT_EQ(f.Build().outcome, FullTextBuildOutcome::Built);
  {
    SqliteDb conn;
    ASSERT_EQ(conn.Open(f.db, SQLITE_OPEN_READWRITE), SQLITE_OK);
    ASSERT_EQ(conn.Exec(extra.c_str()), SQLITE_OK);
  }
  EXPECT_TRUE(f.Build().startedAfresh);
  EXPECT_FALSE(HasTable(f.db, "notes"));
}

TEST(FullTextBuild, WhatIsNoRegularFileInTheIndexPlaceIsReplacedNotUsed) {
  struct Case {
    const char* name;
    std::function<void(const std::string& db, const std::string& target)> make;
  };
  const std::vector<Case> cases = {
      {"symbolic link",
       [](const std::string& db, const std::string& target) {
         ASSERT_EQ(::symlink(target.c_str(), db.c_str()), 0);
       }},
      // Opening a FIFO for reading would wait for a writer for ever.
      {"FIFO",
       [](const std::string& db, const std::string&) { ASSERT_EQ(::mkfifo(db.c_str(), 0600), 0); }},
  };
  for (const Case& c : cases) {
    FullTextFixture f;
    f.Collection();
    // This file stands for something outside the index. The build has to remove the link itself;
    // writing through it would overwrite "keep me".
    const std::string target = f.tmp.Write("elsewhere.db", "keep me");
    c.make(f.db, target);
    EXPECT_EQ(f.Titles("pumps"), Titles{"!status"}) << c.name;
    EXPECT_EQ(f.Build().outcome, FullTextBuildOutcome::Built) << c.name;
    EXPECT_EQ(ReadAll(target), "keep me") << c.name;
    // symlink_status looks at the link, not at its target. Following the link would report a
    // regular file even if the link were still there.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(f.db))) << c.name;
    EXPECT_EQ(f.Titles("pumps"), Titles{"Pumps"}) << c.name;
  }
}

TEST(FullTextBuild, ACancelledBuildLeavesTheFileAsItWas) {
  // Stopped before the first page, and after the last one before committing.
  for (const bool atEnd : {false, true}) {
    FullTextFixture f;
    const std::string pumps = f.Page("Pumps", "<p>The vacuum pump.</p>");
    // The build runs on the calling thread and the stop is requested from within its progress
    // callback, so it comes at a known point. Each call has a stop source of its own, so an
    // earlier request cannot carry over.
    auto cancelled = [&] {
      std::stop_source stop;
      return BuildFullTextIndex(f.db, f.pages, stop.get_token(), [&](int done, int total) {
        if (atEnd ? done == total : done == 0) stop.request_stop();
      });
    };

    // A first build cancelled leaves no file behind.
    EXPECT_EQ(cancelled().outcome, FullTextBuildOutcome::Cancelled) << atEnd;
    EXPECT_FALSE(fs::exists(f.db)) << atEnd;
    EXPECT_EQ(f.Titles("vacuum"), Titles{"!status"}) << atEnd;

    // A later one cancelled leaves the last complete index.
    ASSERT_EQ(f.Build().outcome, FullTextBuildOutcome::Built);
    std::ofstream(pumps, std::ios::binary) << "<p>The pressure valve opens.</p>";
    f.Page("New", "<p>New page.</p>");
    EXPECT_EQ(cancelled().outcome, FullTextBuildOutcome::Cancelled) << atEnd;
    // With atEnd set, both pages had been read when the stop came. The old words are still found,
    // because changes show only once they are committed.
    EXPECT_EQ(f.Titles("vacuum"), Titles{"Pumps"}) << atEnd;
    EXPECT_EQ(f.Titles("pressure OR new"), Titles{}) << atEnd;

    const FullTextBuildReport r = f.Build();
    // The cancelled build must not have recorded the pages as read, or this build would skip the
    // changed page and the new one.
    EXPECT_EQ(r.pagesRead, 2) << atEnd;
    EXPECT_EQ(f.Titles("pressure OR new"), (Titles{"New", "Pumps"})) << atEnd;
  }
}

TEST(FullTextBuild, PagesOfTheNavigationList) {
  test::TempDir tmp;
  const std::string list =
      tmp.Write("nav.znt",
                "Root.htm,/h/000 Root.htm\r\n"  // the root line, whatever it holds
                "\tSetup\r\n"
                "\t\tSetup.htm,/h/0100 Setup/000 Setup.htm\r\n"
                "\t\tAxes_VDX.htm,/h/0100 Setup/0100 Axes_VDX.htm\r\n"
                "\tIntro.HTM\r\n"  // read as a folder
                "\tWelcome.htm,/h/0010 Welcome.htm\r\n");
  const std::vector<FullTextPage> pages = NavigationListPages(list);
  // Six lines give three pages: the root line, the folder Setup and "Intro.HTM" drop out. The last
  // has no comma and path, so its ending does not make it a page.
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0].path, "/h/0100 Setup/000 Setup.htm");
  EXPECT_EQ(pages[0].title, "Setup");
  EXPECT_EQ(pages[1].path, "/h/0100 Setup/0100 Axes_VDX.htm");
  // Only the ".htm" ending is cut from the title; the "_VDX" before it stays.
  EXPECT_EQ(pages[1].title, "Axes_VDX");
  EXPECT_EQ(pages[2].path, "/h/0010 Welcome.htm");
  EXPECT_EQ(pages[2].title, "Welcome");
  // A list that cannot be read gives no pages instead of an error.
  EXPECT_TRUE(NavigationListPages(tmp / "missing.znt").empty());
}

}  // namespace
}  // namespace zant
