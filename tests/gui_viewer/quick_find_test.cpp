// Quick find: the field over the page that lists pages as the user types,
// opened by Ctrl+K and the Go menu, chosen from with the keyboard, and
// answering from titles and keyword lines alone while the page text is
// being indexed.
#include <sqlite3.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>

#include "fulltext/FullTextSchema.h"
#include "fulltext/IndexBuildLock.h"
#include "search/ui/SearchTab.h"
#include "support/FindInPageChecks.h"
#include "viewer/ui/PageTextSearch.h"
#include "viewer/ui/QuickFind.h"
#include "viewer_fixture.h"

namespace zant::test {
namespace {

constexpr int kContentsTab = 0, kSearchTab = 1;
using Strings = std::vector<std::string>;

class QuickFindTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    // "tuning" is a keyword of Servo and in the text of Welcome and Spindle.
    Body("010 Welcome.htm", "<p>Tuning, tuning and more tuning.</p>");
    Body("0100 Setup/0120 Spindle.htm", "<p>The spindle needs little tuning now and then.</p>");
    Body("0100 Setup/0200 Drives/0210 Servo.htm", "<p>Servo loops</p>", "<!servo axis tuning/!>\n");
  }

  void Body(const std::string& rel, const std::string& body, const std::string& keywords = "") {
    tmp.Write("prog/ZANT Docs/" + rel,
              keywords + "<html><head><title>T</title></head><body>" + body + "</body></html>\n");
  }

  void StartReady() {
    Start();
    ASSERT_TRUE(ActivateWindow(window));
    ASSERT_TRUE(WaitUntil([&] { return window.pageTextSearch()->TextSearchable(); }));
  }

  ui::QuickFind& Find() { return *window.quickFind(); }
  QLineEdit* Field() { return Find().Field(); }

  // The rows once the page text has answered.
  Strings Rows() {
    EXPECT_TRUE(WaitUntil([&] { return !Find().TextPending(); }));
    Strings rows;
    for (int i = 0; i < Find().Results()->count(); ++i)
      rows.push_back(Find().Results()->item(i)->text().toStdString());
    return rows;
  }
  // Types the text into the field, key by key, as the user does.
  Strings Type(const std::string& text) {
    Field()->clear();
    QTest::keyClicks(Field(), QString::fromStdString(text));
    return Rows();
  }
  std::string Note() {
    return Find().Note()->isVisible() ? Find().Note()->text().toStdString() : "";
  }
};

TEST_F(QuickFindTest, CtrlKAndTheGoMenuOpenItWithTheKeyboardInItEscapeGivesItBack) {
  StartReady();
  QWidget* tree = window.tvContent()->Control();
  ASSERT_EQ(QApplication::focusWidget(), tree);
  EXPECT_FALSE(Find().isVisible());

  QTest::keyClick(tree, Qt::Key_K, Qt::ControlModifier);
  ASSERT_TRUE(Find().isVisible());
  EXPECT_TRUE(Field()->hasFocus());
  EXPECT_EQ(Field()->accessibleName(), "Quick find");
  EXPECT_EQ(Find().Results()->accessibleName(), "Quick find results");
  QTest::keyClicks(Field(), "spin");
  QTest::keyClick(Field(), Qt::Key_Escape);
  EXPECT_FALSE(Find().isVisible());
  EXPECT_EQ(QApplication::focusWidget(), tree);
  // Escape was the field's: the page shown is the one it was.
  EXPECT_EQ(window.brwViewer()->LocationURL(), state.settings.MainPage);

  // From the search box by the Go menu's entry; the text typed before is
  // there again, selected, so the next key replaces it.
  window.sstOptions()->setCurrentIndex(kSearchTab);
  QLineEdit* search = window.SearchPage()->txtSearch();
  ASSERT_TRUE(search->hasFocus());
  window.Menus().mnuQuickFind->trigger();
  ASSERT_TRUE(Field()->hasFocus());
  EXPECT_EQ(Field()->selectedText(), "spin");
  EXPECT_EQ(Rows().size(), 1u);
  QTest::keyClick(Field(), Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), search);

  // The keyboard taken elsewhere closes it too, and leaves it there.
  QTest::keyClick(search, Qt::Key_K, Qt::ControlModifier);
  ASSERT_TRUE(Find().isVisible());
  tree->setFocus(Qt::MouseFocusReason);
  EXPECT_FALSE(Find().isVisible());
  EXPECT_EQ(QApplication::focusWidget(), tree);
}

TEST_F(QuickFindTest, RowsAsYouTypeTitlesThenKeywordsThenTextWithPlaceAndSnippet) {
  StartReady();
  window.Menus().mnuQuickFind->trigger();
  const std::string sep = " \xE2\x80\xBA ";
  // Each key lists at once; the last word is a prefix.
  // Each key lists at once: the titles that begin with the word, the
  // shortest first, then the keyword lines. The last word is a prefix; a
  // one-letter word is not looked for in the text.
  const std::string axesKeywords = "Setup" + sep + "Axes\nKeywords: axis limits, axis travel";
  const std::string servoKeywords =
      "Setup" + sep + "Drives" + sep + "Servo\nKeywords: servo axis tuning";
  EXPECT_EQ(Type("a"), (Strings{"Setup" + sep + "Axes", "Axis Tools", servoKeywords}));
  EXPECT_EQ(Type("axis t"), (Strings{"Axis Tools\nPage Axis Tools", axesKeywords, servoKeywords}));
  // Keywords, then the pages whose text holds the word, best first, each
  // with a few words of it.
  EXPECT_EQ(Type("tuni"),
            (Strings{servoKeywords, "Welcome\nTuning, tuning and more tuning.",
                     "Setup" + sep + "Spindle\nThe spindle needs little tuning now and then."}));
  // A title the text also finds takes its snippet.
  EXPECT_EQ(Type("spindle"),
            (Strings{"Setup" + sep + "Spindle\nThe spindle needs little tuning now and then."}));
  EXPECT_EQ(Type("gearbox"), Strings{});
  EXPECT_EQ(Note(), "No page found.");
  EXPECT_EQ(Type("tuning AND \"gearbox"), Strings{});
  EXPECT_EQ(Type(""), Strings{});
  EXPECT_EQ(Note(), "");
  // The search tab stays as it was.
  EXPECT_EQ(window.SearchPage()->FindFilesResults()->count(), 0);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(QuickFindTest, DownAndEnterShowThePageAndSelectItsNodeWithTheKeyboardInTheTree) {
  StartReady();
  window.sstOptions()->setCurrentIndex(kSearchTab);
  window.Menus().mnuQuickFind->trigger();
  ASSERT_EQ(Type("tuning").size(), 3u);
  EXPECT_EQ(Find().Results()->currentRow(), 0);  // Enter alone takes the first
  QTest::keyClick(Field(), Qt::Key_Down);
  QTest::keyClick(Field(), Qt::Key_Down);
  QTest::keyClick(Field(), Qt::Key_Down);  // stays on the last
  EXPECT_EQ(Find().Results()->currentRow(), 2);
  QTest::keyClick(Field(), Qt::Key_Up);
  QTest::keyClick(Field(), Qt::Key_Return);
  EXPECT_FALSE(Find().isVisible());
  ASSERT_TRUE(Shows(PathOf(kWelcome)));
  EXPECT_EQ(window.sstOptions()->currentIndex(), kContentsTab);
  EXPECT_EQ(window.tvContent()->SelectedItem(), kWelcome);
  EXPECT_EQ(state.tree.CurrentNode.NodeIndex, kWelcome);
  EXPECT_EQ(QApplication::focusWidget(), window.tvContent()->Control());

  // A page in a closed folder: its node is opened to and selected.
  window.Menus().mnuQuickFind->trigger();
  ASSERT_EQ(Type("servo").size(), 1u);
  QTest::keyClick(Field(), Qt::Key_Enter);
  ASSERT_TRUE(Shows(PathOf(kServo)));
  EXPECT_EQ(window.tvContent()->SelectedItem(), kServo);
  // And the tree's arrows go on from there.
  QTest::keyClick(window.tvContent()->Control(), Qt::Key_Up);
  EXPECT_TRUE(Shows(PathOf(kDrives)));

  // A click on a row does as Enter.
  window.Menus().mnuQuickFind->trigger();
  ASSERT_EQ(Type("axis tools").size(), 1u);
  QListWidget* list = Find().Results();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(0)).center());
  ASSERT_TRUE(Shows(PathOf(kAxisTools)));
  EXPECT_EQ(window.tvContent()->SelectedItem(), kAxisTools);
}

TEST_F(QuickFindTest, WhileTheTextIsIndexedTitlesAndKeywordsAnswerAloneAndTheFieldSaysSo) {
  StartReady();
  QSignalSpy ended(window.pageTextSearch(), &ui::PageTextSearch::IndexingChanged);
  // A build that waits for its turn (another build of the index holds it)
  // is under way until it is let go.
  const std::string index = FullTextIndexPath(state.paths.DataFolder);
  IndexBuildLock turn;
  ASSERT_TRUE(turn.TryTake(index));
  window.Search().UpdatePageTextIndex(state.paths.NavListFile, index);
  window.Menus().mnuQuickFind->trigger();
  ASSERT_TRUE(window.pageTextSearch()->Indexing());
  EXPECT_EQ(Field()->placeholderText().toStdString(),
            "Find a page by its title or keywords (page text being indexed\u2026)");
  QTest::keyClicks(Field(), "tuning");
  EXPECT_FALSE(Find().TextPending());
  ASSERT_EQ(Find().Results()->count(), 1);
  EXPECT_EQ(Find().Results()->item(0)->text().toStdString().rfind("Setup", 0), 0u);
  EXPECT_EQ(Note(), "Titles and keywords only: the page text is being indexed\u2026");

  // Once the index is ready the open field finds the text too.
  turn.Release();
  ASSERT_TRUE(ended.wait(kLoadTimeoutMs));
  EXPECT_EQ(Rows().size(), 3u);
  EXPECT_EQ(Note(), "");
  EXPECT_EQ(Field()->placeholderText().toStdString(), "Find a page by its title, keywords or text");
}

TEST_F(QuickFindTest, ALockedIndexLeavesTitlesAndKeywordsAndIsSaidSo) {
  StartReady();
  // Another program holds the index as a build's commit does.
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(FullTextIndexPath(state.paths.DataFolder).c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  window.Menus().mnuQuickFind->trigger();
  const Strings locked = Type("tuning");
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  ASSERT_EQ(locked.size(), 1u);
  EXPECT_EQ(locked[0].rfind("Setup", 0), 0u);
  EXPECT_EQ(Note(), "Titles and keywords only: the page-text index is locked.");
  // Let go, the next key finds the text again.
  EXPECT_EQ(Type("tuning").size(), 3u);
  EXPECT_EQ(Note(), "");
}

}  // namespace
}  // namespace zant::test
