#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fulltext/FullTextQuery.h"
#include "fulltext/Sqlite.h"
#include "fulltext_fixture.h"

namespace zant {
namespace {

using test::FullTextFixture;
using Titles = std::vector<std::string>;

TEST(FullTextSearch, FindsBodyTextRankedWithSnippetsAroundTheMatch) {
  FullTextFixture f;
  f.Collection();
  ASSERT_EQ(f.Build().outcome, FullTextBuildOutcome::Built);

  FullTextReader reader(f.db);
  const FullTextResult result = reader.Search("vacuum");
  ASSERT_EQ(result.status, FullTextStatus::Ok);
  EXPECT_FALSE(result.searchedAsWords);
  std::vector<std::string> titles;
  for (const FullTextHit& hit : result.hits) titles.push_back(hit.title);
  // Checked without order, because ranking has its own checks below. Vacuum Basics is found by its
  // title alone.
  ASSERT_THAT(titles, testing::UnorderedElementsAre("Pumps", "Gauges", "Vacuum Basics"));
  // Best first (bm25 is lower for better hits); three hits in a short text
  // rank above one in a long text.
  for (std::size_t i = 1; i < result.hits.size(); ++i)
    EXPECT_LE(result.hits[i - 1].rank, result.hits[i].rank);
  // Dereferences the result of find_if without an end check, so a title passed here must be among
  // the three asserted above.
  auto hit = [&](const std::string& title) {
    return *std::find_if(result.hits.begin(), result.hits.end(),
                         [&](const FullTextHit& h) { return h.title == title; });
  };
  EXPECT_LT(hit("Pumps").rank, hit("Gauges").rank);
  EXPECT_EQ(hit("Pumps").path, f.tmp / "docs/Pumps.htm");

  // A short text is its own snippet; a long one is cut around the match; a
  // title hit shows the start of the text.
  EXPECT_EQ(hit("Pumps").snippet, "The vacuum pump holds the vacuum. Check the vacuum daily.");
  // The cut text is sixteen words long: lever26 to lever29, the five words around the match, then
  // lever0 to lever6. An ellipsis marks each cut end.
  EXPECT_EQ(hit("Gauges").snippet,
            "\xE2\x80\xA6 lever26 lever27 lever28 lever29 a vacuum gauge shows it lever0 lever1 "
            "lever2 lever3 lever4 lever5 lever6 \xE2\x80\xA6");
  EXPECT_EQ(hit("Vacuum Basics").snippet, "Nothing about it here.");

  // The limit keeps the best.
  const FullTextResult one = reader.Search("vacuum", 1);
  ASSERT_EQ(one.hits.size(), 1u);
  EXPECT_EQ(one.hits[0].title, result.hits[0].title);
}

TEST(FullTextSearch, QueriesAsTheEngineDefinesThemElsePlainWords) {
  FullTextFixture f;
  f.Collection();
  ASSERT_EQ(f.Build().outcome, FullTextBuildOutcome::Built);
  struct Case {
    std::string query;
    Titles titles;
    bool asWords;
  };
  const std::vector<Case> cases = {
      {"\"feed override\"", {"Feed"}, false},
      {"feed", {"Feed", "Override"}, false},
      {"FEED override", {"Feed", "Override"}, false},
      {"vacu*", {"Gauges", "Pumps", "Vacuum Basics"}, false},
      // Words match by their stems, phrases too.
      {"holding", {"Brakes", "Pumps"}, false},
      {"\"vacuum pumps\"", {"Pumps"}, false},
      {"homes", {"Homing"}, false},
      // A prefix matches the words as they stand, also past their stem
      // ("homing" has the stem "home").
      {"homin*", {"Homing"}, false},
      {"\"the vacuum pu\"*", {"Pumps"}, false},
      {"feed NOT idle", {"Feed"}, false},
      {"brake OR clutch", {"Brakes", "Clutch"}, false},
      {"feed AND idle", {"Override"}, false},
      {"NEAR(feed idle, 8)", {"Override"}, false},
      {"NEAR(feed idle, 2)", {}, false},
      {"title:pumps", {"Pumps"}, false},
      {"\"foo", {"Feed"}, true},
      {"AND", {"Feed", "Override"}, true},
      {"feed AND", {"Feed", "Override"}, true},
      {"*", {}, true},
      {"(", {}, true},
      {"ov* \"foo", {"Feed"}, true},  // the prefix survives
      {"nosuch:feed", {}, true},      // no such column: the words as a phrase
      {"   ", {}, false},
      {"", {}, false},
  };
  for (const Case& c : cases) {
    bool asWords = false;
    EXPECT_EQ(f.Titles(c.query, &asWords), c.titles) << c.query;
    EXPECT_EQ(asWords, c.asWords) << c.query;
  }
}

TEST(FullTextSearch, PlainWordsQueryQuotesEveryWord) {
  // Words are split at white space, and quotes inside a word are doubled. One trailing * stays
  // outside the quotes as the prefix operator, so ** becomes a quoted * followed by *. The word d
  // with two quotes ends in five: four from the doubling and one that closes it.
  EXPECT_EQ(PlainWordsQuery(" a\t\"b  c* ** d\"\" "),
            "\"a\" \"\"\"b\" \"c\"* \"*\"* \"d\"\"\"\"\"");
}

TEST(FullTextSearch, FindsVisibleTextInThePagesOwnEncodingOnly) {
  FullTextFixture f;
  f.Page("Latin", "<p>Caf\xE9 cr\xE8me &Uuml;bersicht &amp; d&eacute;tail</p>");
  f.Page("Hidden",
         "<!kwonly/!>\r\n<html><head><title>titleword</title><style>.stylename{}</style>"
         "<script>var scriptword;</script></head><body><!-- commentword -->"
         "<p>Visible <b>bo</b>ld</p></body></html>");
  f.Page("Utf8",
         "<p>Stra\xC3\x9F"
         "e</p>");
  ASSERT_EQ(f.Build().outcome, FullTextBuildOutcome::Built);
  struct Case {
    std::string query;
    Titles titles;
  };
  // Queries are UTF-8 whatever the page's encoding, and accents are folded, so "cafe" finds the
  // Windows-1252 page. "bold" shows that inline tags do not split a word.
  const std::vector<Case> cases = {
      {"caf\xC3\xA9", {"Latin"}},
      {"cafe", {"Latin"}},
      {"cr\xC3\xA8me", {"Latin"}},
      {"\xC3\xBC"
       "bersicht",
       {"Latin"}},
      {"ubersicht", {"Latin"}},
      {"d\xC3\xA9tail", {"Latin"}},
      {"stra\xC3\x9F"
       "e",
       {"Utf8"}},
      {"bold", {"Hidden"}},
      {"visible", {"Hidden"}},
      {"scriptword", {}},
      {"stylename", {}},
      {"kwonly", {}},
      {"commentword", {}},
      {"titleword", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(f.Titles(c.query), c.titles) << c.query;
}

TEST(FullTextSearch, SaysWhenThereIsNothingToSearchOrTheIndexIsBusy) {
  FullTextFixture f;
  f.Collection();
  // Made before the index exists and kept to the end: a NoIndex or Busy answer must not stop the
  // same reader from finding the pages later.
  FullTextReader reader(f.db);
  EXPECT_EQ(reader.Search("vacuum").status, FullTextStatus::NoIndex);

  ASSERT_EQ(f.Build().outcome, FullTextBuildOutcome::Built);
  EXPECT_EQ(reader.Search("vacuum").hits.size(), 3u);

  // While another connection holds the file for writing, a search waits a
  // bounded time, then says so.
  SqliteDb writer;
  ASSERT_EQ(writer.Open(f.db, SQLITE_OPEN_READWRITE), SQLITE_OK);
  ASSERT_EQ(writer.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);
  EXPECT_EQ(reader.Search("vacuum").status, FullTextStatus::Busy);
  // A reader that has not searched before meets the lock on its first search, and must report it
  // in the same way.
  FullTextReader fresh(f.db);
  EXPECT_EQ(fresh.Search("vacuum").status, FullTextStatus::Busy);
  ASSERT_EQ(writer.Exec("COMMIT"), SQLITE_OK);
  EXPECT_EQ(reader.Search("vacuum").hits.size(), 3u);
}

}  // namespace
}  // namespace zant

namespace zant {
namespace {

// Neutral text of `words` words, a different run for each seed.
std::string Prose(int words, int seed) {
  static const char* const kWords[] = {
      "the",     "server", "keeps", "each",    "table",   "in",     "files",  "on",
      "disk",    "and",    "reads", "them",    "when",    "a",      "query",  "needs",
      "rows",    "from",   "its",   "pages",   "which",   "stay",   "cached", "until",
      "another", "client", "asks",  "for",     "more",    "memory", "so",     "that",
      "work",    "goes",   "on",    "without", "waiting", "long",   "at",     "all"};
  constexpr int kCount = sizeof(kWords) / sizeof(kWords[0]);
  std::string text;
  for (int i = 0; i < words; ++i) {
    if (i) text += ' ';
    text += kWords[(i * 7 + seed * 13) % kCount];
  }
  return text;
}

// Pages shaped like those of a database manual: the page named for a
// subject is long and names it in its title or in a heading or a defined
// term, while short pages mention the subject's words more often; an index
// page lists every term, and a plain page holds none of them.
struct RankingCollection : test::FullTextFixture {
  RankingCollection() {
    const auto page = [this](const std::string& title, const std::string& html) {
      Page(title, "<html><body><h1>" + title + "</h1>" + html + "</body></html>");
    };
    int seed = 0;
    const auto prose = [&seed](int words) { return "<p>" + Prose(words, ++seed) + "</p>"; };

    // Named for their subjects.
    page("Foreign Keys",
         prose(300) + "<p>Declare a foreign key to keep rows linked.</p>" + prose(300));
    page("VACUUM", prose(250) + "<p>VACUUM reclaims storage.</p>" + prose(400));
    page("Routine Vacuuming", "<h2>Vacuuming Basics</h2>" + prose(400) +
                                  "<h2>The Autovacuum Daemon</h2><p>The autovacuum daemon "
                                  "automates the work.</p>" +
                                  prose(400));
    page("pg_dump", prose(200) + "<p>pg_dump writes a dump.</p>" + prose(500));
    page("Write Ahead Log", "<h2>Settings</h2><dl><dt>fsync (boolean)<dd>" + prose(200) +
                                "<dt>wal_level (enum)<dd>How much is written.</dl>" + prose(500));
    page("JSON Types",
         prose(300) + "<h2>jsonb Indexing</h2><p>GIN indexes serve jsonb.</p>" + prose(300));
    page("Resource Consumption", "<dl><dt>shared_buffers (integer)</dt><dd>" + prose(300) +
                                     "</dd><dt>work_mem (integer)</dt><dd>" + prose(300) +
                                     "</dd></dl>");
    page("CREATE INDEX", "<p>CREATE INDEX builds an index.</p>" + prose(400) +
                             "<h2>Building Indexes Concurrently</h2>" + prose(300));

    // Short pages that mention the subjects' words more often.
    page("Catalog of Constraints",
         "<p>Each foreign key is a row here; a foreign key names its table, and the foreign "
         "key's columns follow.</p>");
    page("Progress Reporting",
         "<p>While vacuum runs, each vacuum phase is shown: vacuum heap, vacuum "
         "indexes.</p>");
    page("Automatic Vacuuming",
         "<dl><dt>autovacuum (boolean)<dd>Runs it.<dt>autovacuum_naptime<dd>Sleeps.</dl>");
    page("Maintenance Statistics", "<p>Counts of autovacuum runs: autovacuum, autovacuum.</p>");
    page("SQL Dump", "<p>Run pg_dump; pg_dump writes SQL, and pg_dump can compress.</p>");
    page("ALTER SYSTEM", "<p>ALTER SYSTEM SET wal_level = replica; wal_level is read.</p>");
    page("Quick Setup", "<p>Set wal_level to logical.</p>");
    page("Operator Classes", "<p>jsonb_ops serves jsonb; jsonb_path_ops serves jsonb.</p>");
    page("Dynamic Tracing", "<p>Probes count shared_buffers hits; shared_buffers misses.</p>");
    page("REINDEX",
         "<p>REINDEX CONCURRENTLY works as CREATE INDEX CONCURRENTLY does: each index is "
         "built concurrently.</p>");
    page("DROP INDEX", "<p>DROP INDEX CONCURRENTLY drops an index concurrently.</p>");
    std::string terms;
    for (const char* term : {"autovacuum", "concurrently", "CREATE INDEX", "foreign key", "jsonb",
                             "pg_dump", "shared_buffers", "vacuum", "wal_level"}) {
      terms += "<dt><a href=\"x.htm\">" + std::string(term) + "</a></dt>";
    }
    Page("Index", "<html><body><dl>" + terms + "</dl></body></html>");
    page("Glossary of Nothing", prose(200));
  }
};

// The pages a search gives, best first.
Titles RankedTitles(const std::string& db, const std::string& query) {
  FullTextReader reader(db);
  const FullTextResult result = reader.Search(query, kFullTextMaxLimit);
  Titles titles;
  for (const FullTextHit& hit : result.hits) titles.push_back(hit.title);
  return titles;
}

TEST(FullTextRanking, ThePageNamedForTheSubjectComesFirstAmongPagesThatMentionItMore) {
  RankingCollection f;
  ASSERT_EQ(f.Build().outcome, FullTextBuildOutcome::Built);
  struct Case {
    std::string query;
    std::string page;  // named for the subject
    Titles titled;     // the pages whose title holds every word: they come first
  };
  const std::vector<Case> cases = {
      {"foreign key", "Foreign Keys", {"Foreign Keys"}},
      {"\"foreign key\"", "Foreign Keys", {"Foreign Keys"}},
      {"vacuum", "VACUUM", {"Automatic Vacuuming", "Routine Vacuuming", "VACUUM"}},
      {"autovacuum", "Routine Vacuuming", {}},
      {"pg_dump", "pg_dump", {"pg_dump"}},
      {"wal_level", "Write Ahead Log", {}},
      {"jsonb", "JSON Types", {}},
      {"shared_buffers", "Resource Consumption", {}},
      {"CREATE INDEX CONCURRENTLY", "CREATE INDEX", {}},
  };
  for (const Case& c : cases) {
    const Titles ranked = RankedTitles(f.db, c.query);
    const auto at = std::find(ranked.begin(), ranked.end(), c.page);
    ASSERT_NE(at, ranked.end()) << c.query;
    EXPECT_LT(at - ranked.begin(), 3) << c.query << ": " << testing::PrintToString(ranked);
    Titles first(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(
                                                      std::min(c.titled.size(), ranked.size())));
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, c.titled) << c.query << ": " << testing::PrintToString(ranked);
    // The index names every term and is about none: it never comes first.
    EXPECT_NE(ranked.front(), "Index") << c.query;
  }
}

}  // namespace
}  // namespace zant
