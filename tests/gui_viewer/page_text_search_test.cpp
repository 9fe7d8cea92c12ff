// "Also search page text" in the Search tab: the pages found by their text
// after the keyword hits, the index built behind the window, and the box's
// state kept in the preferences.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

#include "fulltext/FullTextSchema.h"
#include "fulltext/Sqlite.h"
#include "search/KeywordSearch.h"
#include "search/ui/SearchTab.h"
#include "support/ReadOnlyFile.h"
#include "viewer/ui/PageTextSearch.h"
#include "viewer_fixture.h"

namespace zant::test {
namespace {

constexpr int kContentsTab = 0, kSearchTab = 1;
using Strings = std::vector<std::string>;

class PageTextTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    // "tuning" is a keyword of Servo; in the text of three pages, most often
    // in the shortest.
    Body("010 Welcome.htm", "<p>Tuning, tuning and more tuning.</p>");
    Body("0100 Setup/0120 Spindle.htm",
         "<p>The spindle needs little tuning: keep &lt;b&gt; off its drive belt, check the oil "
         "level once a week and clean the filter.</p>");
    Body("0100 Setup/0200 Drives/0210 Servo.htm", "<p>Servo tuning</p>",
         "<!servo axis tuning/!>\n");
  }

  ui::SearchTab& Tab() { return *window.SearchPage(); }
  ui::PageTextSearch& PageText() { return *window.pageTextSearch(); }
  std::string Caption() { return Tab().chkPageText()->text().toStdString(); }
  bool IndexReady() {
    return WaitUntil([&] { return !PageText().Indexing() && Caption() == ui::kPageTextCaption; });
  }

  // Searches as the user does: the text typed in the box, then Enter. Gives
  // the titles listed (a page-text hit's row also names its chapter).
  Strings Search(const std::string& text) {
    window.sstOptions()->setCurrentIndex(kSearchTab);
    Tab().txtSearch()->setText(QString::fromStdString(text));
    QTest::keyClick(Tab().txtSearch(), Qt::Key_Return);
    Strings items;
    for (const std::string& row : Rows())
      items.push_back(row.substr(0, row.find(ui::kChapterSeparator)));
    return items;
  }
  Strings Rows() {
    Strings rows;
    for (int i = 0; i < Tab().FindFilesResults()->count(); ++i)
      rows.push_back(Tab().FindFilesResults()->item(i)->text().toStdString());
    return rows;
  }
  std::string ToolTip(int row) {
    return Tab().FindFilesResults()->item(row)->toolTip().toStdString();
  }
  std::string Label() { return Tab().lblNumMatch()->text().toStdString(); }
};

TEST_F(PageTextTest, BoxOffAtFirstSearchesKeywordsOnlyAsBefore) {
  Start();
  ASSERT_TRUE(IndexReady());
  EXPECT_FALSE(Tab().chkPageText()->isChecked());
  EXPECT_EQ(Search("tuning"), Strings{"Servo"});
  EXPECT_EQ(Label(), "1 page(s) found for \"tuning\"");
  EXPECT_EQ(Search("belt"), Strings{});
  EXPECT_EQ(host.MessageTexts(), Strings{"No pages found for \"belt\""});
  EXPECT_EQ(Label(), "No page(s) found for \"belt\"");
}

TEST_F(PageTextTest, BoxOnListsTextHitsAfterKeywordHitsWithSnippetsAndLocateFindsThem) {
  Start();
  ASSERT_TRUE(IndexReady());
  Tab().chkPageText()->click();
  ASSERT_TRUE(Tab().chkPageText()->isChecked());

  // Servo by its keywords (and not again by its text), then the others by
  // rank: three times in a short text before once in a long one.
  EXPECT_EQ(Search("tuning"), (Strings{"Servo", "Welcome", "Spindle"}));
  EXPECT_EQ(Label(), "3 page(s) found for \"tuning\"");
  EXPECT_TRUE(host.messages.empty());
  // A keyword hit's row is its title alone; a page found by its text names
  // its chapter too (none for a page at the top). Every row tells the
  // page's place in the contents.
  EXPECT_EQ(Rows(), (Strings{"Servo", "Welcome", "Spindle \xE2\x80\x94 Setup"}));
  EXPECT_NE(ToolTip(0).find(">Setup \xE2\x80\xBA Drives \xE2\x80\xBA Servo<"), std::string::npos)
      << ToolTip(0);
  EXPECT_NE(ToolTip(2).find("<b>Setup \xE2\x80\xBA Spindle</b>"), std::string::npos) << ToolTip(2);
  // The snippet is the page's text around the match, never read as markup.
  EXPECT_NE(ToolTip(2).find("needs little tuning: keep &lt;b&gt; off"), std::string::npos)
      << ToolTip(2);
  EXPECT_NE(ToolTip(1).find("Tuning, tuning and more tuning."), std::string::npos) << ToolTip(1);

  // A page found by its text is shown and located like a keyword hit.
  QListWidget* list = Tab().FindFilesResults();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(2)).center());
  ASSERT_TRUE(Shows(PathOf(kSpindle)));
  ClickButton(ui::kButtonLocate);
  EXPECT_EQ(window.sstOptions()->currentIndex(), kContentsTab);
  EXPECT_EQ(window.tvContent()->SelectedItem(), kSpindle);

  // A word in no page's text or keywords finds nothing, as before.
  host.messages.clear();
  EXPECT_EQ(Search("gearbox"), Strings{});
  EXPECT_EQ(host.MessageTexts(), Strings{"No pages found for \"gearbox\""});
}

TEST_F(PageTextTest, PhrasesPrefixesAndTextsThatAreNoQuery) {
  Start();
  ASSERT_TRUE(IndexReady());
  Tab().chkPageText()->setChecked(true);
  struct Case {
    std::string text;
    Strings titles;  // sorted
  };
  for (const Case& c : std::vector<Case>{
           {"\"little tuning\"", {"Spindle"}},
           {"\"tuning little\"", {}},
           {"tun*", {"Servo", "Spindle", "Welcome"}},
           {"oil AND filter", {"Spindle"}},
           // No query as the engine reads them: searched as plain words.
           {"\"tuning", {"Servo", "Spindle", "Welcome"}},
           {"gearbox AND", {}},
           {"belt AND", {"Spindle"}},  // "and" is a word of its text
           {"oil (", {"Spindle"}},
       }) {
    host.messages.clear();
    Strings found = Search(c.text);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, c.titles) << c.text;
    // Only the specified message of a search that found nothing, never an
    // error of the query.
    EXPECT_EQ(host.MessageTexts().size(), c.titles.empty() ? 1u : 0u) << c.text;
  }
}

TEST_F(PageTextTest, CaptionSaysIndexingUntilTheBuildHasEnded) {
  Start();
  ASSERT_TRUE(IndexReady());
  EXPECT_EQ(Caption(), "Also search page text");
  QSignalSpy ended(&PageText(), &ui::PageTextSearch::IndexingChanged);
  window.Search().UpdatePageTextIndex(state.paths.NavListFile,
                                      FullTextIndexPath(state.paths.DataFolder));
  // The build's end reaches the window through its event queue.
  EXPECT_EQ(Caption(), "Also search page text (indexing\u2026)");
  ASSERT_TRUE(ended.wait(kLoadTimeoutMs));
  EXPECT_EQ(ended.last().at(0).toBool(), false);
  EXPECT_EQ(Caption(), "Also search page text");
}

TEST_F(PageTextTest, RebuildInTheWindowRereadsOnlyChangedPages) {
  Start();
  ASSERT_TRUE(IndexReady());
  const int listed = PageText().LastBuild().pagesListed;
  EXPECT_EQ(PageText().LastBuild().pagesRead, listed);
  Tab().chkPageText()->setChecked(true);

  Body("010 Welcome.htm", "<p>The gearbox needs oil.</p>");
  window.Menus().mnuRebuild->trigger();  // the question is answered OK
  ASSERT_TRUE(IndexReady());
  const FullTextBuildReport rebuilt = PageText().LastBuild();
  EXPECT_EQ(rebuilt.outcome, FullTextBuildOutcome::Built);
  EXPECT_EQ(rebuilt.pagesListed, listed);
  // Welcome and the directory pages the rebuild wrote again; the other pages
  // are kept as they were.
  EXPECT_GE(rebuilt.pagesKept, 4);
  EXPECT_EQ(rebuilt.pagesRead + rebuilt.pagesKept, listed);
  EXPECT_EQ(Search("gearbox"), Strings{"Welcome"});
  EXPECT_EQ(Search("tuning"), (Strings{"Servo", "Spindle"}));
}

TEST_F(PageTextTest, DamagedIndexIsBuiltAgainAndNeverAnError) {
  Start();
  ASSERT_TRUE(IndexReady());
  Tab().chkPageText()->setChecked(true);
  tmp.Write("data/~ZANTFullText.db", std::string(8192, 'x'));
  // The keyword hits stand alone while the index is built anew.
  EXPECT_EQ(Search("tuning"), Strings{"Servo"});
  EXPECT_TRUE(host.messages.empty());
  ASSERT_TRUE(IndexReady());
  EXPECT_EQ(Search("tuning"), (Strings{"Servo", "Welcome", "Spindle"}));
}

// Another program holds the index locked past the search's wait: the text
// is not said to stand nowhere, and the box says why it was not searched.
TEST_F(PageTextTest, ALockedIndexIsToldAsLockedNeverAsNoPagesFound) {
  Start();
  ASSERT_TRUE(IndexReady());
  Tab().chkPageText()->setChecked(true);
  SqliteDb other;
  ASSERT_EQ(other.Open(FullTextIndexPath(state.paths.DataFolder), SQLITE_OPEN_READWRITE),
            SQLITE_OK);
  ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);

  EXPECT_EQ(Search("belt"), Strings{});
  EXPECT_EQ(host.MessageTexts(), Strings{PageTextLockedMessage("belt")});
  EXPECT_EQ(Label(), PageTextLockedLabel("belt"));
  EXPECT_EQ(Caption(), ui::kPageTextLockedCaption);
  // Keyword hits stand alone, the box still telling why.
  host.messages.clear();
  EXPECT_EQ(Search("tuning"), Strings{"Servo"});
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Caption(), ui::kPageTextLockedCaption);

  ASSERT_EQ(other.Exec("COMMIT"), SQLITE_OK);
  EXPECT_EQ(Search("belt"), Strings{"Spindle"});
  EXPECT_EQ(Caption(), ui::kPageTextCaption);
}

// An index file that cannot be written is never passed off as up to date:
// the box says so, with the reason as its tooltip, over the hits of the
// index as it was.
TEST_F(PageTextTest, AnIndexThatCannotBeUpdatedIsSaidSo) {
  Start();
  ASSERT_TRUE(IndexReady());
  Tab().chkPageText()->setChecked(true);
  const std::string index = FullTextIndexPath(state.paths.DataFolder);
  ReadOnlyFile readOnly(index);
  if (!readOnly.Usable()) GTEST_SKIP() << readOnly.Why();

  Body("010 Welcome.htm", "<p>The gearbox needs oil.</p>");
  QSignalSpy ended(&PageText(), &ui::PageTextSearch::IndexingChanged);
  window.Search().UpdatePageTextIndex(state.paths.NavListFile, index);
  ASSERT_TRUE(ended.wait(kLoadTimeoutMs));
  EXPECT_EQ(PageText().LastBuild().outcome, FullTextBuildOutcome::Failed);
  EXPECT_EQ(Caption(), ui::kPageTextNotUpdatedCaption);
  EXPECT_NE(Tab().chkPageText()->toolTip().toStdString().find("cannot be written"),
            std::string::npos)
      << Tab().chkPageText()->toolTip().toStdString();
  EXPECT_EQ(Search("tuning"), (Strings{"Servo", "Welcome", "Spindle"}));
  EXPECT_EQ(Caption(), ui::kPageTextNotUpdatedCaption);
}

// A run none of whose builds could check the index (it cannot write it, so
// the full-text engine's check cannot run) never searches it: it may be
// damaged, or older than the pages.
TEST_F(PageTextTest, AnIndexNoBuildOfTheRunCouldCheckIsNotSearched) {
  Start();
  ASSERT_TRUE(IndexReady());
  const std::string index = FullTextIndexPath(state.paths.DataFolder);
  ReadOnlyFile readOnly(index);
  if (!readOnly.Usable()) GTEST_SKIP() << readOnly.Why();
  Body("010 Welcome.htm", "<p>The gearbox needs oil.</p>");

  // The next run, on the same data folder.
  ui::SearchTab tab;
  Preferences prefs;
  ui::PageTextSearch next(tab, prefs, launcher);
  tab.chkPageText()->setChecked(true);
  QSignalSpy ended(&next, &ui::PageTextSearch::IndexingChanged);
  next.Update(state.paths.NavListFile, index);
  ASSERT_TRUE(ended.wait(kLoadTimeoutMs));
  EXPECT_EQ(tab.chkPageText()->text().toStdString(), ui::kPageTextNotUpdatedCaption);
  const PageTextAnswer answer = next.Search("tuning");
  EXPECT_TRUE(answer.hits.empty());
  EXPECT_FALSE(answer.locked);
}

// A word many pages hold lists every one of them (a search used to stop at
// 200, without a word).
TEST_F(PageTextTest, EveryPageWithTheTextIsListed) {
  constexpr int kPages = 260;
  std::string nav = "Notes\r\n";
  for (int i = 0; i < kPages; ++i) {
    const std::string title = "Note " + std::to_string(i);
    nav += "\t" + title + ".htm," +
           tmp.Write("notes/" + title + ".htm", "<p>Check the gasket of " + title + ".</p>") +
           "\r\n";
  }
  ui::SearchTab tab;
  Preferences prefs;
  ui::PageTextSearch search(tab, prefs, launcher);
  tab.chkPageText()->setChecked(true);
  QSignalSpy ended(&search, &ui::PageTextSearch::IndexingChanged);
  search.Update(tmp.Write("nav.znt", nav), tmp / "data/notes.db");
  ASSERT_TRUE(ended.wait(kLoadTimeoutMs));
  EXPECT_EQ(search.Search("gasket").hits.size(), static_cast<std::size_t>(kPages));
}

TEST_F(PageTextTest, BoxStateIsKeptInThePreferences) {
  state.preferences.file = tmp / "config/preferences.conf";
  Start();
  Tab().chkPageText()->click();
  Preferences read{state.preferences.file, {}};
  ReadPreferences(read);
  EXPECT_TRUE(PreferenceBool(read, kPageTextPreference, false));

  // The next run starts with the box as it was left.
  ui::SearchTab tab;
  ui::PageTextSearch next(tab, read, launcher);
  EXPECT_TRUE(tab.chkPageText()->isChecked());
  tab.chkPageText()->click();
  Preferences again{state.preferences.file, {}};
  ReadPreferences(again);
  EXPECT_FALSE(PreferenceBool(again, kPageTextPreference, true));
}

}  // namespace
}  // namespace zant::test
