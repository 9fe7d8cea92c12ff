// Quick find in the core: reading the typed words, matching titles and
// keyword lines, the page-text query built from the words, the rows it adds,
// and the text search on its own thread.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "core_quickfind/quick_find_fixture.h"
#include "fulltext/FullTextQuery.h"
#include "platform/ThreadLauncher.h"
#include "quickfind/QuickFindMatch.h"
#include "quickfind/QuickFindQuery.h"
#include "quickfind/QuickFindTextWorker.h"

namespace zant {
namespace {

using test::QuickFindFixture;
using F = QuickFindFixture;
constexpr auto kTitle = QuickFindKind::Title, kKeywords = QuickFindKind::Keywords,
               kText = QuickFindKind::Text;

struct Found {
  int node;
  QuickFindKind kind;
  bool operator==(const Found&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Found& f) {
  return out << "{" << f.node << "," << static_cast<int>(f.kind) << "}";
}

std::vector<Found> Nodes(const QuickFindIndex& index, const std::vector<QuickFindRow>& rows) {
  std::vector<Found> found;
  found.reserve(rows.size());
  for (const QuickFindRow& row : rows) found.push_back({index.entries[row.entry].node, row.kind});
  return found;
}

std::vector<Found> TitlesAndKeywords(const QuickFindFixture& f, const std::string& typed) {
  return Nodes(f.index, MatchTitlesAndKeywords(f.index, ParseQuickFind(typed)));
}

TEST(QuickFindQuery, WordsWholeButTheLastWhileItIsTyped) {
  struct Case {
    std::string typed;
    std::vector<std::string> words;
    bool lastIsPrefix;
    std::string text;  // the page-text query
  };
  const std::string longWord(300, 'x');
  for (const Case& c : std::vector<Case>{
           {"routine vac", {"routine", "vac"}, true, "\"routine\" \"vac\"*"},
           {"Routine VACUUM ", {"routine", "vacuum"}, false, "\"routine\" \"vacuum\""},
           {"wal_level", {"wal", "level"}, true, "\"wal level\"*"},
           {"pg_dump -a", {"pg", "dump", "a"}, true, "\"pg dump\""},
           // A one-letter word being typed is left to titles and keywords.
           {"r", {"r"}, true, ""},
           {"routine v", {"routine", "v"}, true, "\"routine\""},
           {"routine v ", {"routine", "v"}, false, "\"routine\" \"v\""},
           // Characters outside ASCII are letters, and count as one each.
           {"\xC3\xBC", {"\xC3\xBC"}, true, ""},
           {"\xC3\xBC"
            "b",
            {"\xC3\xBC"
             "b"},
            true,
            "\"\xC3\xBC"
            "b\"*"},
           // Nothing typed has a meaning of its own in the engine's syntax.
           {"\"foo", {"foo"}, true, "\"foo\"*"},
           {"gearbox AND", {"gearbox", "and"}, true, "\"gearbox\" \"and\"*"},
           {"NEAR(a b)", {"near", "a", "b"}, false, "\"near a\" \"b\""},
           {"title:vac*", {"title", "vac"}, false, "\"title vac\""},
           {"-x +y ^z", {"x", "y", "z"}, true, "\"x\" \"y\""},
           {"", {}, false, ""},
           {"  \t ", {}, false, ""},
           {"*()\"'", {}, false, ""},
           // Over-long: the first 200 bytes, at most 12 words.
           {longWord, {std::string(200, 'x')}, true, "\"" + std::string(200, 'x') + "\"*"},
           {"a b c d e f g h i j k l m n",
            {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"},
            false,
            "\"a\" \"b\" \"c\" \"d\" \"e\" \"f\" \"g\" \"h\" \"i\" \"j\" \"k\" \"l\""},
           {"routine" + std::string(300, ' ') + "vac", {"routine"}, false, "\"routine\""},
           {std::string(199, 'a') + "\xC3\xBC",
            {std::string(199, 'a')},
            true,
            "\"" + std::string(199, 'a') + "\"*"},
       }) {
    SCOPED_TRACE(c.typed.substr(0, 40));
    const QuickFindQuery q = ParseQuickFind(c.typed);
    std::vector<std::string> words;
    for (const QuickFindWord& w : q.words) words.push_back(w.text);
    EXPECT_EQ(words, c.words);
    EXPECT_EQ(q.lastIsPrefix, c.lastIsPrefix);
    EXPECT_EQ(QuickFindTextQuery(q), c.text);
  }
}

TEST(QuickFindMatch, TitlesFirstThenKeywordsEachWordWholeButTheLast) {
  const QuickFindFixture f;
  struct Case {
    std::string typed;
    std::vector<Found> found;
  };
  for (const Case& c : std::vector<Case>{
           // Title prefix: every page whose title has a word that begins so.
           {"intro", {{F::kAdminIntro, kTitle}, {F::kTutorialIntro, kTitle}}},
           {"INTRODUCTION", {{F::kAdminIntro, kTitle}, {F::kTutorialIntro, kTitle}}},
           // Titles that begin with the words come first, the shortest first,
           // then those that hold them elsewhere; a keyword hit last.
           {"routine",
            {{F::kVacuuming, kTitle}, {F::kReindexing, kTitle}, {F::kMaintenance, kTitle}}},
           {"vacuum", {{F::kVacuum, kTitle}, {F::kVacuuming, kTitle}}},
           {"maintenance", {{F::kMaintenance, kTitle}}},
           {"database tasks", {{F::kMaintenance, kTitle}}},
           // The last word as a prefix, the others whole.
           {"routine vac", {{F::kVacuuming, kTitle}}},
           {"rout vacuuming", {}},
           {"vacuum ", {{F::kVacuum, kTitle}, {F::kVacuuming, kKeywords}}},
           // Keyword lines, alone or with words of the title.
           {"autovac", {{F::kVacuuming, kKeywords}}},
           {"routine daemon", {{F::kVacuuming, kKeywords}}},
           {"analyze", {{F::kVacuuming, kKeywords}}},
           // The title as the tree shows it: no product suffix, no number.
           {"vdx", {}},
           {"150", {}},
           // Folders by their titles; the root by the root name.
           {"tutorial", {{F::kTutorial, kTitle}}},
           {"my help", {{F::kRoot, kTitle}}},
           // Nothing to match.
           {"", {}},
           {"\"*", {}},
           {"gearbox", {}},
           {std::string(5000, 'v'), {}},
       }) {
    SCOPED_TRACE(c.typed.substr(0, 40));
    EXPECT_EQ(TitlesAndKeywords(f, c.typed), c.found);
  }
  // The limit keeps the best.
  const auto two = MatchTitlesAndKeywords(f.index, ParseQuickFind("r"), 2);
  EXPECT_EQ(Nodes(f.index, two),
            (std::vector<Found>{{F::kVacuuming, kTitle}, {F::kReindexing, kTitle}}));
}

TEST(QuickFindMatch, EntriesCarryTreeTitlePlaceNodeAndKeywordsOnce) {
  const QuickFindFixture f;
  ASSERT_EQ(f.index.entries.size(), 10u);
  struct Case {
    int node;
    std::string title;
    std::vector<std::string> place;
  };
  for (const Case& c : std::vector<Case>{
           {F::kRoot, "My Help", {"My Help"}},
           {F::kServerAdmin, "Server Administration", {"Server Administration"}},
           {F::kAdminIntro,
            "Introduction",
            {"Server Administration", "Routine Database Maintenance Tasks", "Introduction"}},
           {F::kTutorialIntro, "Introduction", {"Tutorial", "Introduction"}},
           {F::kVacuum, "Vacuum", {"Vacuum"}},
       }) {
    SCOPED_TRACE(c.node);
    const QuickFindEntry& e = f.index.entries.at(f.index.byPath.at(f.PathOf(c.node)));
    EXPECT_EQ(e.node, c.node);
    EXPECT_EQ(e.title, c.title);
    EXPECT_EQ(e.place, c.place);
  }
  const QuickFindEntry& vacuuming = f.index.entries[f.index.byPath.at(f.PathOf(F::kVacuuming))];
  EXPECT_EQ(vacuuming.keywords, "autovacuum daemon, vacuum,  analyze");

  // A page of one keyword line holds it sixteen times in its record; a page
  // the tree does not show keeps the index's title and no node.
  std::vector<std::string> line = {"Solo_FV,/x/Solo_FV.htm,"};
  for (int i = 0; i < 16; ++i) line[0] += ",axes";
  const QuickFindIndex solo = BuildQuickFindIndex(SearchRecordsOf(line), f.tree, "My Help");
  ASSERT_EQ(solo.entries.size(), 1u);
  EXPECT_EQ(solo.entries[0].keywords, "axes");
  EXPECT_EQ(solo.entries[0].node, 0);
  EXPECT_EQ(solo.entries[0].title, "Solo_FV");
  EXPECT_EQ(solo.entries[0].place, std::vector<std::string>{"Solo_FV"});
}

TEST(QuickFindMatch, TextHitsFollowTheTitlesBestFirstAndLendTitlesTheirSnippets) {
  QuickFindFixture f;
  ASSERT_EQ(f.BuildText(), "");
  FullTextReader reader(f.db);
  struct Case {
    std::string typed;
    std::vector<Found> found;
  };
  for (const Case& c : std::vector<Case>{
           // "daily": three pages, the shortest text first.
           {"daily", {{F::kAdminIntro, kText}, {F::kTutorialIntro, kText}, {F::kVacuuming, kText}}},
           {"dai", {{F::kAdminIntro, kText}, {F::kTutorialIntro, kText}, {F::kVacuuming, kText}}},
           // A title hit that the text also finds is listed once, as a title.
           {"routine",
            {{F::kVacuuming, kTitle},
             {F::kReindexing, kTitle},
             {F::kMaintenance, kTitle},
             {F::kForeignKeys, kText}}},
           {"wal_level", {{F::kVacuuming, kText}}},
           // A directory page's text lists the titles below it: it is
           // found by its own title alone.
           {"first look", {}},
           {"wal_lev", {{F::kVacuuming, kText}}},
           {"level wal", {{F::kVacuuming, kText}}},
           // The one-letter word being typed is not searched in the text.
           {"t", {{F::kTutorial, kTitle}, {F::kMaintenance, kTitle}}},
           // Texts that are no query of the engine find their words.
           {"\"table",
            {{F::kTutorialIntro, kText}, {F::kVacuuming, kText}, {F::kForeignKeys, kText}}},
           {"storage AND", {}},
           {"storage AND ", {}},
           {"NEAR(storage", {}},
           {"(reclaims)", {{F::kVacuum, kText}}},
       }) {
    SCOPED_TRACE(c.typed);
    const QuickFindQuery q = ParseQuickFind(c.typed);
    std::vector<QuickFindRow> rows = MatchTitlesAndKeywords(f.index, q);
    const std::string text = QuickFindTextQuery(q);
    if (!text.empty()) {
      const FullTextResult result = reader.Search(text, static_cast<int>(kQuickFindRows));
      ASSERT_EQ(result.status, FullTextStatus::Ok);
      EXPECT_FALSE(result.searchedAsWords) << text;
      AddTextRows(rows, f.index, result.hits);
    }
    EXPECT_EQ(Nodes(f.index, rows), c.found);
  }

  // A title row takes the snippet of its page's text hit; a text row has its
  // own; a keyword row shows the keywords.
  const QuickFindQuery q = ParseQuickFind("vacuum");
  std::vector<QuickFindRow> rows = MatchTitlesAndKeywords(f.index, q);
  AddTextRows(rows, f.index, reader.Search(QuickFindTextQuery(q)).hits);
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(f.index.entries[rows[1].entry].node, F::kVacuuming);
  EXPECT_EQ(rows[1].snippet, "Vacuum every table. Check the wal_level setting daily.");
  const auto keywordRows = MatchTitlesAndKeywords(f.index, ParseQuickFind("daemon"));
  ASSERT_EQ(keywordRows.size(), 1u);
  EXPECT_EQ(keywordRows[0].snippet, "autovacuum daemon, vacuum,  analyze");

  // Hits on pages quick find does not know are passed over; the limit holds.
  std::vector<QuickFindRow> none;
  AddTextRows(none, f.index, {{"/elsewhere.htm", "Elsewhere", "", 0}});
  EXPECT_TRUE(none.empty());
  std::vector<QuickFindRow> limited;
  AddTextRows(limited, f.index, reader.Search("\"table\"").hits, 1);
  EXPECT_EQ(limited.size(), 1u);
}

// The answers the worker gives, as its thread hands them over.
class Answers {
 public:
  QuickFindTextWorker::Answered Sink() {
    return [this](const QuickFindTextAnswer& answer) {
      std::lock_guard lock(mutex_);
      answers_.push_back(answer);
      changed_.notify_all();
    };
  }
  // Waits for the answer to the ticket; all answers so far.
  std::vector<QuickFindTextAnswer> Until(std::uint64_t ticket) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::seconds(60),
                      [&] { return !answers_.empty() && answers_.back().ticket == ticket; });
    return answers_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<QuickFindTextAnswer> answers_;
};

TEST(QuickFindTextWorker, AnswersOnItsThreadTheNewestQuestionWins) {
  QuickFindFixture f;
  Answers answers;
  LaunchAtOnce launcher;
  QuickFindTextWorker worker(launcher, answers.Sink());

  // No index yet: said so, nothing found.
  worker.Ask(1, f.db, "\"daily\"", 10);
  std::vector<QuickFindTextAnswer> got = answers.Until(1);
  ASSERT_EQ(got.size(), 1u);
  ASSERT_EQ(got[0].ticket, 1u);
  EXPECT_EQ(got[0].result.status, FullTextStatus::NoIndex);
  EXPECT_TRUE(got[0].result.hits.empty());

  // Questions faster than answers: the last one is answered, with its own
  // hits, and no answer comes out of order.
  ASSERT_EQ(f.BuildText(), "");
  for (std::uint64_t ticket = 2; ticket <= 40; ++ticket)
    worker.Ask(ticket, f.db, ticket == 40 ? "\"reclaims\"" : "\"daily\"", 10);
  got = answers.Until(40);
  ASSERT_EQ(got.back().ticket, 40u);
  for (std::size_t i = 1; i < got.size(); ++i) EXPECT_LT(got[i - 1].ticket, got[i].ticket);
  EXPECT_EQ(got.back().result.status, FullTextStatus::Ok);
  ASSERT_EQ(got.back().result.hits.size(), 1u);
  EXPECT_EQ(got.back().result.hits[0].path, f.PathOf(F::kVacuum));
}

// A launcher that holds every start until it is let go (as the window's
// does while the web engine loads).
class HoldingLauncher : public ThreadLauncher {
 public:
  void Launch(std::function<void()> start) override { held.push_back(std::move(start)); }
  void LetGo() {
    for (auto& start : std::exchange(held, {})) start();
  }
  std::vector<std::function<void()>> held;
};

TEST(QuickFindTextWorker, QuestionsWaitForTheThreadTheLauncherHolds) {
  QuickFindFixture f;
  ASSERT_EQ(f.BuildText(), "");
  HoldingLauncher launcher;
  Answers answers;
  {
    QuickFindTextWorker worker(launcher, answers.Sink());
    worker.Ask(1, f.db, "\"daily\"", 10);
    worker.Ask(2, f.db, "\"reclaims\"", 10);
    ASSERT_EQ(launcher.held.size(), 1u);  // one thread for all questions
    launcher.LetGo();
    const std::vector<QuickFindTextAnswer> got = answers.Until(2);
    ASSERT_EQ(got.size(), 1u);  // the first was replaced before it began
    ASSERT_EQ(got[0].result.hits.size(), 1u);
    EXPECT_EQ(got[0].result.hits[0].path, f.PathOf(F::kVacuum));
    worker.Ask(3, f.db, "\"daily\"", 10);
    EXPECT_TRUE(launcher.held.empty());
    EXPECT_EQ(answers.Until(3).back().result.hits.size(), 3u);
  }
  // A worker gone before its start was let go: the start does nothing.
  {
    QuickFindTextWorker worker(launcher, answers.Sink());
    worker.Ask(4, f.db, "\"daily\"", 10);
  }
  ASSERT_EQ(launcher.held.size(), 1u);
  launcher.LetGo();
}

TEST(QuickFindTextWorker, ALockedIndexIsSaidSoWithoutHits) {
  QuickFindFixture f;
  ASSERT_EQ(f.BuildText(), "");
  // Another connection holds the file as a build's commit does.
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(f.db.c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  Answers answers;
  LaunchAtOnce launcher;
  QuickFindTextWorker worker(launcher, answers.Sink());
  worker.Ask(1, f.db, "\"daily\"", 10);
  const std::vector<QuickFindTextAnswer> got = answers.Until(1);
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_NE(got[0].result.status, FullTextStatus::Ok);
  EXPECT_TRUE(got[0].result.hits.empty());
}

}  // namespace
}  // namespace zant
