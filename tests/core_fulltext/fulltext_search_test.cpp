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
  ASSERT_THAT(titles, testing::UnorderedElementsAre("Pumps", "Gauges", "Vacuum Basics"));
  // Best first (bm25 is lower for better hits); three hits in a short text
  // rank above one in a long text.
  for (std::size_t i = 1; i < result.hits.size(); ++i)
    EXPECT_LE(result.hits[i - 1].rank, result.hits[i].rank);
  auto hit = [&](const std::string& title) {
    return *std::find_if(result.hits.begin(), result.hits.end(),
                         [&](const FullTextHit& h) { return h.title == title; });
  };
  EXPECT_LT(hit("Pumps").rank, hit("Gauges").rank);
  EXPECT_EQ(hit("Pumps").path, f.tmp / "docs/Pumps.htm");

  // A short text is its own snippet; a long one is cut around the match; a
  // title hit shows the start of the text.
  EXPECT_EQ(hit("Pumps").snippet, "The vacuum pump holds the vacuum. Check the vacuum daily.");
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
      {"feed NOT idle", {"Feed"}, false},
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
  FullTextReader fresh(f.db);
  EXPECT_EQ(fresh.Search("vacuum").status, FullTextStatus::Busy);
  ASSERT_EQ(writer.Exec("COMMIT"), SQLITE_OK);
  EXPECT_EQ(reader.Search("vacuum").hits.size(), 3u);
}

}  // namespace
}  // namespace zant
