/*
 * Checks the keyword search from a single index line up to the whole command. MatchIndexLine tests
 * one line and stores a hit, and AddPageTextHits appends pages found by their text. SearchCommand
 * runs both kinds of search, reports through labels, messages and rows, and leaves the hits in
 * SearchState, from which ChooseSearchResult opens a chosen row. Rows and hits keep the same
 * order, so a row's number is an index into SearchHits. The fixture supplies a small index, a
 * scripted host that answers the questions, and one recorder passed for both ports.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RunState.h"
#include "core_viewer/RecordingPorts.h"
#include "search/KeywordSearch.h"
#include "search/PageTextHits.h"
#include "support/RecordingTree.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"
#include "viewer/ContentsTree.h"

namespace zant {
namespace {

using test::RecordingSearch;
using test::ScriptedHost;
using test::TempDir;
using Strings = std::vector<std::string>;

// Fields are title, path, an empty one, then keywords. Tests depend on the line numbers, counted
// from 1, and on two odd records: the keyword of Notes holds a colon, and the last record has no
// title.
const char* const kIndex =
    "Welcome,/h/000 Help.htm\r\n"
    "Axis Setup,/h/0100 Setup/0100 Axis Setup.htm\r\n"
    "Limits,/h/0100 Setup/0200 Limits.htm,,AXIS LIMITS,axis travel\r\n"
    "Notes,/h/0300 Notes.htm,,Note: spindle\r\n"
    ",/h/0400 x.htm,,kw1\r\n";

class KeywordSearchTest : public ::testing::Test {
 protected:
  // Puts the index where the search will look for it; tests that need another index change this
  // path before they search.
  KeywordSearchTest() { state.paths.SearchIndexFile = dir.Write("~ZANTSearch.znt", kIndex); }

  // Built anew for each search, so it takes the tree and root name as they are at that moment.
  // Only the last test loads a tree.
  SearchContents Contents() const { return {state.tree, state.settings.RootName}; }

  TempDir dir;
  RunState state;
  ScriptedHost host;
  RecordingSearch port;
};

TEST(MatchIndexLine, OneHitPerLineFromTitleOrKeywordsNeverFromPaths) {
  struct Case {
    std::string line, upper;
    bool hit;
    std::string title, path;
  };
  // The text may match inside a title or keyword, as "XIS S" does in "Axis Setup". Fields with a
  // slash, backslash or colon are passed over, so "see: axis" is no hit for AXIS. Two matching
  // keywords still make one hit, and a line with no filled field gives none, even for an empty
  // text.
  for (const Case& c :
       std::vector<Case>{{"Limits,/h/Limits.htm,,axis limits,AXIS travel", "AXIS", true, "Limits",
                          "/h/Limits.htm"},
                         {"Axis Setup,/h/Axis.htm", "XIS S", true, "Axis Setup", "/h/Axis.htm"},
                         {"Setup,/h/0100 Axis/Setup.htm", "AXIS", false, "", ""},
                         {"Setup,C:\\Help\\Axis\\Setup.htm", "AXIS", false, "", ""},
                         {"Notes,/h/n.htm,,see: axis", "AXIS", false, "", ""},
                         {",/h/x.htm,,kw1", "KW", true, "/h/x.htm", "kw1"},
                         {"Solo", "SOLO", true, "Solo", ""},
                         {"", "", false, "", ""},
                         {",,,", "", false, "", ""}}) {
    SearchState s;
    // The search text is passed in upper case already, while the line may be in any case. The line
    // number 7 comes back as text in IndexLine.
    EXPECT_EQ(MatchIndexLine(s, c.line, ",", c.upper, 7), c.hit) << c.line;
    ASSERT_EQ(s.HitCount, c.hit ? 1 : 0) << c.line;
    if (!c.hit) continue;
    EXPECT_EQ(s.SearchHits[0].Title, c.title);
    EXPECT_EQ(s.SearchHits[0].PagePath, c.path);
    EXPECT_EQ(s.SearchHits[0].IndexLine, "7");
  }
}

TEST(MatchIndexLine, FullHitTableTakesNoMore) {
  SearchState s;
  // Every call would match, so just the table's size can stop the last three. The hits kept are
  // the earliest ones, which the last IndexLine below confirms.
  for (long i = 1; i <= kSearchHitSlots + 3; ++i) MatchIndexLine(s, "T,/p", ",", "T", i);
  EXPECT_EQ(s.HitCount, kSearchHitSlots);
  EXPECT_EQ(s.SearchHits.size(), static_cast<std::size_t>(kSearchHitSlots));
  EXPECT_EQ(s.SearchHits.back().IndexLine, std::to_string(kSearchHitSlots));
  // False here means no room, as this same line matched before.
  EXPECT_FALSE(MatchIndexLine(s, "T,/p", ",", "T", 1));
}

TEST_F(KeywordSearchTest, KeywordAndTitleHitsListEachPageOnce) {
  SearchCommand(state.search, Contents(), state.paths.SearchIndexFile, host, port, port, "axis");
  EXPECT_EQ(port.results, (Strings{"Axis Setup", "Limits"}));
  EXPECT_EQ(state.search.HitCount, 2);
  EXPECT_EQ(state.search.SearchHits[1].IndexLine, "3");
  EXPECT_EQ(port.labels, (Strings{"searching...", "2 page(s) found for \"axis\""}));
  // Locate is switched off by the search and comes back on when a result is chosen.
  EXPECT_EQ(port.locateStates, std::vector<bool>{false});
  // One recorder notes both windows, so their order can be checked: the main window is enabled
  // again before it gets the focus.
  EXPECT_EQ(port.events, (Strings{"main disabled", "wait shown", "wait hidden", "main enabled",
                                  "main focused"}));
  EXPECT_EQ(host.delays, 1);
  EXPECT_TRUE(host.messages.empty());

  // Rows count from 0, so 1 is the second hit, Limits.
  ChooseSearchResult(state.search, port, port, 1);
  EXPECT_EQ(port.navigated, Strings{"/h/0100 Setup/0200 Limits.htm"});
  EXPECT_EQ(port.locateStates.back(), true);
  // With two hits, 2 is the first number past the end; none of these may navigate.
  for (int outside : {-1, 2, 500}) ChooseSearchResult(state.search, port, port, outside);
  EXPECT_EQ(port.navigated.size(), 1u);
}

TEST_F(KeywordSearchTest, TextsThatCanOnlyMeetPathsOrSeparatorsFindNothing) {
  // No field can hold a comma, since it separates fields. "note:" occurs just in a keyword that
  // its colon rules out, and the other two texts occur just in paths.
  for (const std::string text : {"axis,limits", "note:", "0100 Setup", "/h/"}) {
    // Starts with a fresh recorder, as labels and events would otherwise pile up from one text to
    // the next.
    port = RecordingSearch();
    host.messages.clear();
    SearchCommand(state.search, Contents(), state.paths.SearchIndexFile, host, port, port, text);
    EXPECT_TRUE(port.results.empty()) << text;
    EXPECT_EQ(host.MessageTexts(), Strings{"No pages found for \"" + text + "\""});
    // The label changes twice after the search: first to the message's words, then to the closing
    // count.
    EXPECT_EQ(port.labels, (Strings{"searching...", "No pages found for \"" + text + "\"",
                                    "No page(s) found for \"" + text + "\""}));
    EXPECT_EQ(port.events.back(), "main focused");
  }
}

TEST_F(KeywordSearchTest, EmptyTextListsEveryRecordWithASearchableField) {
  // An empty text is contained in any field. The last record has no title, so its row shows the
  // path.
  SearchCommand(state.search, Contents(), state.paths.SearchIndexFile, host, port, port, "");
  EXPECT_EQ(port.results, (Strings{"Welcome", "Axis Setup", "Limits", "Notes", "/h/0400 x.htm"}));
  EXPECT_EQ(port.Label(), "5 page(s) found for \"\"");
}

TEST_F(KeywordSearchTest, ProductWarningsAndTheirNoAnswers) {
  struct Case {
    std::string text;
    const char* warning;
  };
  // The whole text decides, not a part of it: "vdx2" raises no question. VDX is caught in either
  // case and with or without its underscore, while "fv" without one is let through.
  for (const Case& c : std::vector<Case>{{"VDX", kVendrixWarning},
                                         {"vdx", kVendrixWarning},
                                         {"_Vdx", kVendrixWarning},
                                         {"_FV", kFerravonWarning},
                                         {"fv", nullptr},
                                         {"vdx2", nullptr}}) {
    // No: nothing is searched, the list stays empty.
    RecordingSearch declined;
    ScriptedHost no;
    no.answers = {MsgAnswer::No};
    // Clears what an earlier row may have left, so that the zero checked after a No belongs to
    // this row.
    state.search.HitCount = 0;
    SearchCommand(state.search, Contents(), state.paths.SearchIndexFile, no, declined, declined,
                  c.text);
    if (c.warning) {
      ASSERT_EQ(no.messages.size(), 1u) << c.text;
      EXPECT_EQ(no.messages[0].text, c.warning);
      EXPECT_EQ(no.messages[0].buttons, MsgButtons::YesNo);
      // The pause belongs to a search that runs, so the count of delays tells whether one did.
      EXPECT_EQ(no.delays, 0);
      EXPECT_TRUE(declined.results.empty());
      // The question comes after the first label and after Locate is switched off, so a No still
      // leaves both changed.
      EXPECT_EQ(declined.labels, (Strings{"searching...", "0 pages found"}));
      EXPECT_EQ(declined.locateStates, std::vector<bool>{false});
      EXPECT_EQ(state.search.HitCount, 0);
    } else {
      EXPECT_EQ(no.delays, 1) << c.text;  // no question: the search ran
    }
    // Yes: the search runs.
    RecordingSearch accepted;
    // A separate host and recorder, so that nothing from the declined run counts here.
    ScriptedHost yes;
    yes.answers = {MsgAnswer::Yes};
    SearchCommand(state.search, Contents(), state.paths.SearchIndexFile, yes, accepted, accepted,
                  c.text);
    EXPECT_EQ(yes.delays, 1) << c.text;
  }
}

TEST_F(KeywordSearchTest, SingleCharacterAsksFirstAndKeepsLocate) {
  SearchCommand(state.search, Contents(), state.paths.SearchIndexFile, host, port, port, "axis");
  // Kept for comparison: a No to the single-character question must leave the earlier search's
  // rows, labels and hits as they were.
  const Strings before = port.results;
  const std::size_t labels = port.labels.size(), locates = port.locateStates.size();

  host.answers = {MsgAnswer::No};
  SearchCommand(state.search, Contents(), state.paths.SearchIndexFile, host, port, port, "p");
  EXPECT_EQ(host.messages.back().text, kSingleCharWarning);
  EXPECT_EQ(port.results, before);
  EXPECT_EQ(port.labels.size(), labels);
  EXPECT_EQ(state.search.HitCount, 2);

  host.answers = {MsgAnswer::Yes};
  SearchCommand(state.search, Contents(), state.paths.SearchIndexFile, host, port, port, "p");
  // Just "Setup" holds a p in a searchable field. The p in "spindle" is in the keyword with the
  // colon, and those in the paths do not count.
  EXPECT_EQ(port.results, Strings{"Axis Setup"});
  EXPECT_EQ(port.Label(), "1 page(s) found for \"p\"");
  EXPECT_EQ(port.locateStates.size(), locates);  // Locate keeps its state
}

TEST_F(KeywordSearchTest, MissingIndexFindsNothingAndSaysSo) {
  state.paths.SearchIndexFile = dir / "none.znt";
  // Plants a hit from an earlier search; the search must drop it even though there is no index to
  // read.
  state.search.SearchHits = {{"old", "/h/old.htm", "1"}};
  state.search.HitCount = 1;
  SearchCommand(state.search, Contents(), state.paths.SearchIndexFile, host, port, port, "axis");
  EXPECT_TRUE(port.results.empty());
  EXPECT_EQ(state.search.HitCount, 0);
  EXPECT_EQ(host.MessageTexts(), Strings{"No pages found for \"axis\""});
  EXPECT_EQ(port.Label(), "No page(s) found for \"axis\"");
  // Row 0 would open /h/old.htm if the count or the table had been left standing.
  ChooseSearchResult(state.search, port, port, 0);  // the old hit is gone
  EXPECT_TRUE(port.navigated.empty());
}

TEST_F(KeywordSearchTest, HitsPastTheTableAreDropped) {
  std::string index;
  // Ten matching lines more than the table holds, all for the same page: index lines are not
  // merged by path.
  for (int i = 0; i < kSearchHitSlots + 10; ++i) index += "Page,/h/p.htm\r\n";
  state.paths.SearchIndexFile = dir.Write("big.znt", index);
  SearchCommand(state.search, Contents(), state.paths.SearchIndexFile, host, port, port, "page");
  EXPECT_EQ(state.search.HitCount, kSearchHitSlots);
  EXPECT_EQ(port.results.size(), static_cast<std::size_t>(kSearchHitSlots));
  // The label counts the hits kept, 32001, and not the 32011 lines that match.
  EXPECT_EQ(port.Label(), "32001 page(s) found for \"page\"");
}

// ---- pages found by their text ----

TEST(AddPageTextHits, AfterTheKeywordHitsEachPageOnceWithItsRecordsLine) {
  // The index's lines, as the search reads them.
  Strings lines;
  // Relies on the CRLF after the last record. Without it find would give npos, npos + 2 would wrap
  // to 1, and the rest would be cut off one character at a time.
  for (std::string rest = kIndex; !rest.empty(); rest.erase(0, rest.find("\r\n") + 2))
    lines.push_back(rest.substr(0, rest.find("\r\n")));
  SearchState s;
  // One keyword hit is in place already, so the added ones start at index 1.
  s.SearchHits = {{"Axis Setup", "/h/0100 Setup/0100 Axis Setup.htm", "2"}};
  s.HitCount = 1;
  // Six finds become four hits. Axis Setup is a hit already, and the second Limits is dropped with
  // its snippet. Limits gets the index's title in place of "Limits (text)". Gone and x keep their
  // own titles, as the index has none for them, and Gone has no line number either.
  const std::vector<PageTextHit> added =
      AddPageTextHits(s, lines,
                      {{"/h/0100 Setup/0200 Limits.htm", "Limits (text)", "s1"},
                       {"/h/0100 Setup/0100 Axis Setup.htm", "Axis Setup", "s0"},  // a keyword hit
                       {"/h/0300 Notes.htm", "Notes", "s2"},
                       {"/h/0100 Setup/0200 Limits.htm", "Limits", "s1 again"},
                       {"/h/gone.htm", "Gone", "s3"},   // no record in the index
                       {"/h/0400 x.htm", "x", "s4"}});  // a record without a title
  struct Expected {
    std::string title, path, line, snippet;
  };
  const std::vector<Expected> expected = {{"Limits", "/h/0100 Setup/0200 Limits.htm", "3", "s1"},
                                          {"Notes", "/h/0300 Notes.htm", "4", "s2"},
                                          {"Gone", "/h/gone.htm", "", "s3"},
                                          {"x", "/h/0400 x.htm", "5", "s4"}};
  ASSERT_EQ(added.size(), expected.size());
  ASSERT_EQ(s.HitCount, 5);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(added[i].title, expected[i].title) << i;
    EXPECT_EQ(added[i].snippet, expected[i].snippet) << i;
    // Shifted by one past the keyword hit, so that added[i] is compared with its own record.
    const SearchHit& hit = s.SearchHits[i + 1];
    EXPECT_EQ(hit.Title, expected[i].title) << i;
    EXPECT_EQ(hit.PagePath, expected[i].path) << i;
    EXPECT_EQ(hit.IndexLine, expected[i].line) << i;
  }
}

TEST(AddPageTextHits, FullHitTableTakesNoMore) {
  SearchState s;
  // Leaves one slot free, so of the two finds the first fits and the second is dropped.
  s.SearchHits.resize(kSearchHitSlots - 1);
  s.HitCount = kSearchHitSlots - 1;
  const std::vector<PageTextHit> added =
      AddPageTextHits(s, {}, {{"/h/a.htm", "A", ""}, {"/h/b.htm", "B", ""}});
  // The returned list holds just what was stored; a row made from a dropped find would have no hit
  // behind it.
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(s.HitCount, kSearchHitSlots);
  EXPECT_EQ(s.SearchHits.size(), static_cast<std::size_t>(kSearchHitSlots));
  EXPECT_EQ(s.SearchHits.back().PagePath, "/h/a.htm");
}

TEST_F(KeywordSearchTest, PageTextHitsFollowTheKeywordHitsWithoutAPauseOfTheirOwn) {
  // Limits is found by its keywords too, so it must not come twice. Notes and Welcome are found by
  // their text alone.
  port.pageTextHits = {{"/h/0100 Setup/0200 Limits.htm", "Limits", "limits of travel"},
                       {"/h/0300 Notes.htm", "Notes", "a note on the axis"},
                       {"/h/000 Help.htm", "Welcome", "\u2026axis\u2026"}};
  SearchCommand(state.search, Contents(), state.paths.SearchIndexFile, host, port, port, "axis");
  // The search of the pages' text gets the text as typed, not in upper case.
  EXPECT_EQ(port.pageTextAsked, Strings{"axis"});
  EXPECT_EQ(port.results, (Strings{"Axis Setup", "Limits", "Notes", "Welcome"}));
  // Two snippets for four rows: keyword rows have none, and the one for Limits went with its
  // duplicate.
  EXPECT_EQ(port.snippets, (Strings{"a note on the axis", "\u2026axis\u2026"}));
  EXPECT_EQ(port.Label(), "4 page(s) found for \"axis\"");
  EXPECT_EQ(host.delays, 1);
  EXPECT_EQ(port.events, (Strings{"main disabled", "wait shown", "wait hidden", "main enabled",
                                  "main focused"}));
  // Row 3 is a page found by its text. It opens like a keyword hit because both kinds lie in one
  // table.
  ChooseSearchResult(state.search, port, port, 3);
  EXPECT_EQ(port.navigated, Strings{"/h/000 Help.htm"});
  EXPECT_EQ(state.search.SearchHits[3].IndexLine, "1");
}

TEST_F(KeywordSearchTest, PageTextHitsAloneAreNoEmptySearch) {
  // No index record holds "vacuum", so this find alone must keep the "No pages found" message
  // away.
  port.pageTextHits = {{"/h/0300 Notes.htm", "Notes", "the vacuum pump"}};
  SearchCommand(state.search, Contents(), state.paths.SearchIndexFile, host, port, port, "vacuum");
  EXPECT_EQ(port.results, Strings{"Notes"});
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(port.Label(), "1 page(s) found for \"vacuum\"");
}

// A search of the pages' text that could not be made (its index stayed
// locked) never lets a search say that nothing holds the text; keyword hits
// stand as they are.
TEST_F(KeywordSearchTest, LockedPageTextIsNeverToldAsNoPagesFound) {
  port.pageTextLocked = true;
  struct Case {
    std::string text;
    Strings results, messages;
    std::string label;
  };
  // Without any hit the message and the label speak of the lock. "z" is asked about first and then
  // told the same. "axis" has two keyword hits, so it gets no message and the plain count.
  for (const Case& c : std::vector<Case>{
           {"vacuum", {}, {PageTextLockedMessage("vacuum")}, PageTextLockedLabel("vacuum")},
           {"z", {}, {kSingleCharWarning, PageTextLockedMessage("z")}, PageTextLockedLabel("z")},
           {"axis", {"Axis Setup", "Limits"}, {}, "2 page(s) found for \"axis\""},
       }) {
    host.messages.clear();
    // Set again for each row, so that the question about "z" finds its Yes.
    host.answers = {MsgAnswer::Yes};
    SearchCommand(state.search, Contents(), state.paths.SearchIndexFile, host, port, port, c.text);
    EXPECT_EQ(port.results, c.results) << c.text;
    EXPECT_EQ(host.MessageTexts(), c.messages) << c.text;
    EXPECT_EQ(port.Label(), c.label) << c.text;
  }
}

}  // namespace
}  // namespace zant

namespace zant {
namespace {

// Rows tell their pages' places in the contents, whichever search found
// them; the keyboard goes to the first row, or to the box after a search
// that found nothing, and stays where it was when no search ran.
TEST_F(KeywordSearchTest, RowsTellTheirPlacesAndTheKeyboardGoesToTheFirstRow) {
  test::RecordingTree sink;
  state.settings.RootName = "Help";
  // The paths must equal those in the index, as a row finds its place by its page's path.
  LoadContentsTree(state.tree, "Help", dir.path(), host,
                   dir.Write("nav.znt",
                             "Help\r\n"
                             "\tHelp.htm,/h/000 Help.htm\r\n"
                             "\tSetup\r\n"
                             "\t\tSetup.htm,/h/0100 Setup/000 Setup.htm\r\n"
                             "\t\tAxis Setup.htm,/h/0100 Setup/0100 Axis Setup.htm\r\n"
                             "\t\tLimits.htm,/h/0100 Setup/0200 Limits.htm\r\n"
                             "\tNotes.htm,/h/0300 Notes.htm\r\n"),
                   sink);
  // Seven lines, five nodes: the root, Setup, Axis Setup, Limits and Notes. The pages of the root
  // and of Setup have no nodes of their own.
  ASSERT_EQ(state.tree.nodeCount, 5);
  port.pageTextHits = {{"/h/0300 Notes.htm", "Notes", "s1"},
                       {"/h/000 Help.htm", "Welcome", "s2"},
                       {"/h/gone.htm", "Gone", "s3"}};
  SearchCommand(state.search, Contents(), state.paths.SearchIndexFile, host, port, port, "axis");
  EXPECT_EQ(port.results, (Strings{"Axis Setup", "Limits", "Notes", "Welcome", "Gone"}));
  // Welcome keeps its index title in the row, while its place is the root's name, Help.
  EXPECT_EQ(port.places, (std::vector<Strings>{{"Setup", "Axis Setup"},
                                               {"Setup", "Limits"},
                                               {"Notes"},
                                               {"Help"},  // the main page: the root
                                               {}}));     // no node shows it
  EXPECT_EQ(port.focus, "first result");

  // The recorder returns these finds whatever the text is, so they must go before a search can
  // find nothing.
  port.pageTextHits.clear();
  host.messages.clear();
  SearchCommand(state.search, Contents(), state.paths.SearchIndexFile, host, port, port, "gear");
  EXPECT_EQ(port.focus, "search box");

  // The single-character question answered No: nothing ran.
  port.focus.clear();
  host.answers = {MsgAnswer::No};
  SearchCommand(state.search, Contents(), state.paths.SearchIndexFile, host, port, port, "x");
  // The focus was emptied beforehand, so an empty text shows that the declined search moved it
  // nowhere.
  EXPECT_EQ(port.focus, "");
}

}  // namespace
}  // namespace zant
