// The Search and Bookmarks tabs of the main window: the search box and its
// button, the result list with its count, Locate, and the bookmark list with
// its two buttons.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "search/BookmarkStore.h"
#include "search/KeywordSearch.h"
#include "search/ui/BookmarksTab.h"
#include "search/ui/SearchTab.h"
#include "search/ui/WaitWindow.h"
#include "viewer_fixture.h"

namespace zant::test {
namespace {

constexpr int kContentsTab = 0, kSearchTab = 1, kBookmarksTab = 2;

std::vector<std::string> Items(const QListWidget* list) {
  std::vector<std::string> items;
  items.reserve(static_cast<std::size_t>(list->count()));
  for (int i = 0; i < list->count(); ++i) items.push_back(list->item(i)->text().toStdString());
  return items;
}

void ClickRow(QListWidget* list, int row) {
  const QRect rect = list->visualItemRect(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

TEST_F(ViewerTest, SearchListsEachMatchingPageOnceAndLocateSelectsItsNode) {
  Start();
  ui::SearchTab& tab = *window.SearchPage();
  window.sstOptions()->setCurrentIndex(kSearchTab);
  EXPECT_EQ(tab.lblNumMatch()->text().toStdString(), "0 pages found");
  EXPECT_FALSE(tab.cmdSearch()->isEnabled());
  EXPECT_FALSE(ButtonEnabled(ui::kButtonLocate));

  QTest::keyClicks(tab.txtSearch(), "axis");
  EXPECT_TRUE(tab.cmdSearch()->isEnabled());
  QTest::mouseClick(tab.cmdSearch(), Qt::LeftButton);
  // Axes matches twice in its keywords, Servo in its keywords, Axis Tools by
  // its title; each is listed once, in content order.
  EXPECT_EQ(Items(tab.FindFilesResults()),
            (std::vector<std::string>{"Axes", "Servo", "Axis Tools"}));
  EXPECT_EQ(tab.lblNumMatch()->text().toStdString(), "3 page(s) found for \"axis\"");
  EXPECT_FALSE(ButtonEnabled(ui::kButtonLocate));
  EXPECT_FALSE(window.Menus().mnuLocate->isEnabled());
  EXPECT_TRUE(window.isEnabled());
  EXPECT_FALSE(window.frmWait()->isVisible());

  // Choosing a result shows its page and enables Locate.
  ClickRow(tab.FindFilesResults(), 1);
  ASSERT_TRUE(Shows(PathOf(kServo)));
  EXPECT_TRUE(ButtonEnabled(ui::kButtonLocate));
  EXPECT_TRUE(window.Menus().mnuLocate->isEnabled());

  // Locate goes to the Contents tab and selects the node; the page stays.
  ClickNode(kWelcome);  // the tree's selection elsewhere first
  window.sstOptions()->setCurrentIndex(kSearchTab);
  ClickRow(tab.FindFilesResults(), 0);
  ASSERT_TRUE(Shows(PathOf(kAxes)));
  ClickNode(kWelcome);
  ASSERT_TRUE(Shows(PathOf(kWelcome)));
  window.sstOptions()->setCurrentIndex(kSearchTab);
  EXPECT_TRUE(ButtonEnabled(ui::kButtonLocate));  // a result is still selected
  ClickButton(ui::kButtonLocate);
  EXPECT_EQ(window.sstOptions()->currentIndex(), kContentsTab);
  EXPECT_EQ(window.tvContent()->SelectedItem(), kAxes);
  EXPECT_EQ(window.brwViewer()->LocationURL(), PathOf(kWelcome));
  EXPECT_FALSE(ButtonEnabled(ui::kButtonLocate));  // the Contents tab's rule
}

TEST_F(ViewerTest, EnterSearchesAndANewSearchDisablesLocate) {
  Start();
  ui::SearchTab& tab = *window.SearchPage();
  window.sstOptions()->setCurrentIndex(kSearchTab);
  QTest::keyClicks(tab.txtSearch(), "SPINDLE");
  QTest::keyClick(tab.txtSearch(), Qt::Key_Return);
  EXPECT_EQ(Items(tab.FindFilesResults()), std::vector<std::string>{"Spindle"});
  EXPECT_EQ(tab.lblNumMatch()->text().toStdString(), "1 page(s) found for \"SPINDLE\"");
  QTest::keyClick(tab.FindFilesResults(), Qt::Key_Return);  // chosen with the keyboard
  EXPECT_TRUE(ButtonEnabled(ui::kButtonLocate));
  ASSERT_TRUE(Shows(PathOf(kSpindle)));

  tab.txtSearch()->setText("nowhere");
  QTest::keyClick(tab.txtSearch(), Qt::Key_Return);
  EXPECT_TRUE(Items(tab.FindFilesResults()).empty());
  EXPECT_EQ(tab.lblNumMatch()->text().toStdString(), "No page(s) found for \"nowhere\"");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "No pages found for \"nowhere\"");
  EXPECT_FALSE(ButtonEnabled(ui::kButtonLocate));

  // Emptying the box disables the button again.
  tab.txtSearch()->clear();
  EXPECT_FALSE(tab.cmdSearch()->isEnabled());
}

// A Yes/No question of the main window on a screen: Escape and the close
// box leave it up (they used to answer No), Yes answers it.
TEST_F(ViewerTest, EscapeAndTheCloseBoxLeaveTheSearchWarningUnanswered) {
  Start();
  ui::SearchTab& tab = *window.SearchPage();
  window.sstOptions()->setCurrentIndex(kSearchTab);
  host.realBoxes = true;
  BoxDriver driver(QMessageBox::Yes);
  QTest::keyClicks(tab.txtSearch(), "s");
  QTest::keyClick(tab.txtSearch(), Qt::Key_Return);
  ASSERT_FALSE(driver.boxes.empty());
  EXPECT_EQ(driver.boxes[0].text, kSingleCharWarning);
  EXPECT_TRUE(driver.boxes[0].upAfterEscape);
  EXPECT_TRUE(driver.boxes[0].upAfterClose);
  EXPECT_EQ(
      Items(tab.FindFilesResults()),
      (std::vector<std::string>{"Setup", "Axes", "Spindle", "Drives", "Servo", "Axis Tools"}));
}

TEST_F(ViewerTest, AddingABookmarkTwiceSaysItIsAlreadyInTheList) {
  Start();
  ui::BookmarksTab& tab = *window.BookmarksPage();
  ClickNode(kAxes);
  ASSERT_TRUE(Shows(PathOf(kAxes)));
  window.sstOptions()->setCurrentIndex(kBookmarksTab);
  QTest::mouseClick(tab.cmdAdd(), Qt::LeftButton);
  EXPECT_EQ(Items(tab.lstBookMarks()), std::vector<std::string>{"Axes"});
  EXPECT_EQ(ReadAll(state.paths.BookmarksFile), "Axes," + PathOf(kAxes) + "\r\n");
  QTest::mouseClick(tab.cmdAdd(), Qt::LeftButton);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Item already in your list.");
  EXPECT_EQ(tab.lstBookMarks()->count(), 1);

  ClickNode(kSpindle);
  ASSERT_TRUE(Shows(PathOf(kSpindle)));
  QTest::mouseClick(tab.cmdAdd(), Qt::LeftButton);
  EXPECT_EQ(Items(tab.lstBookMarks()), (std::vector<std::string>{"Axes", "Spindle"}));

  // Choosing a bookmark shows its page and enables Remove.
  EXPECT_FALSE(tab.cmdRemove()->isEnabled());
  ClickRow(tab.lstBookMarks(), 0);
  ASSERT_TRUE(Shows(PathOf(kAxes)));
  EXPECT_EQ(window.tvContent()->SelectedItem(), kAxes);
  EXPECT_TRUE(tab.cmdRemove()->isEnabled());
  QTest::mouseClick(tab.cmdRemove(), Qt::LeftButton);
  EXPECT_EQ(Items(tab.lstBookMarks()), std::vector<std::string>{"Spindle"});
  EXPECT_EQ(ReadAll(state.paths.BookmarksFile), "Spindle," + PathOf(kSpindle) + "\r\n");
  EXPECT_TRUE(tab.cmdRemove()->isEnabled());
  // Remove with nothing selected changes nothing.
  QTest::mouseClick(tab.cmdRemove(), Qt::LeftButton);
  EXPECT_EQ(tab.lstBookMarks()->count(), 1);
  ClickRow(tab.lstBookMarks(), 0);
  QTest::mouseClick(tab.cmdRemove(), Qt::LeftButton);
  EXPECT_EQ(tab.lstBookMarks()->count(), 0);
  EXPECT_FALSE(tab.cmdRemove()->isEnabled());
  EXPECT_EQ(ReadAll(state.paths.BookmarksFile), "");
}

// Directory pages have no title of their own: their bookmarks take the
// title the tree shows (the root name for the main page, the folder's title
// for a folder's page), which the file keeps as "Title,Location" and the
// next load reads back whole.
TEST_F(ViewerTest, BookmarksOfDirectoryPagesKeepTheTreesTitles) {
  Start();
  ui::BookmarksTab& tab = *window.BookmarksPage();
  for (int node : {kRoot, kSetup}) {
    ClickNode(node);
    ASSERT_TRUE(Shows(PathOf(node)));
    window.sstOptions()->setCurrentIndex(kBookmarksTab);
    QTest::mouseClick(tab.cmdAdd(), Qt::LeftButton);
    window.sstOptions()->setCurrentIndex(kContentsTab);
  }
  const std::string root = state.settings.RootName;
  ASSERT_FALSE(root.empty());
  EXPECT_EQ(Items(tab.lstBookMarks()), (std::vector<std::string>{root, "Setup"}));
  EXPECT_EQ(ReadAll(state.paths.BookmarksFile),
            root + "," + PathOf(kRoot) + "\r\nSetup," + PathOf(kSetup) + "\r\n");
  EXPECT_TRUE(host.messages.empty());

  // Read again, as the next start does, and chosen.
  ClearBookmarkTable(state.bookmarks);
  ASSERT_TRUE(LoadBookmarks(state.bookmarks, state.paths.BookmarksFile, host, host));
  window.Bookmarks().BookmarksChanged(BookmarkTitles(state.bookmarks));
  EXPECT_EQ(Items(tab.lstBookMarks()), (std::vector<std::string>{root, "Setup"}));
  window.sstOptions()->setCurrentIndex(kBookmarksTab);
  for (int row : {1, 0}) {
    SCOPED_TRACE(row);
    ClickRow(tab.lstBookMarks(), row);
    const int node = row == 0 ? kRoot : kSetup;
    ASSERT_TRUE(Shows(PathOf(node)));
    EXPECT_TRUE(WaitUntil([&] { return window.tvContent()->SelectedItem() == node; }));
  }
}

TEST_F(ViewerTest, BookmarksAreLoadedAndTheListsFocusShowsRemove) {
  tmp.Write("data/~ZANTBookMarks.znt", "Axes,/x/Axes.htm\r\nTools,/x/Tools.htm\r\n");
  Start();
  ui::BookmarksTab& tab = *window.BookmarksPage();
  EXPECT_EQ(Items(tab.lstBookMarks()), (std::vector<std::string>{"Axes", "Tools"}));
  EXPECT_FALSE(tab.RemoveShown());  // hidden by the load steps
  QFocusEvent focusIn(QEvent::FocusIn);
  QApplication::sendEvent(tab.lstBookMarks(), &focusIn);
  EXPECT_TRUE(tab.RemoveShown());
  EXPECT_TRUE(tab.cmdRemove()->isEnabled());
}

TEST_F(ViewerTest, TabChangesEnableTheCommandsOfTheirTab) {
  Start();
  ui::BookmarksTab& marks = *window.BookmarksPage();
  const ui::MainMenus& m = window.Menus();
  struct Expect {
    int tab;
    bool prevNext, locate, removeShown;
  };
  for (const Expect& e :
       {Expect{kBookmarksTab, false, false, true}, Expect{kContentsTab, true, false, false},
        Expect{kSearchTab, false, false, false}, Expect{kContentsTab, true, false, false}}) {
    SCOPED_TRACE(e.tab);
    window.sstOptions()->setCurrentIndex(e.tab);
    EXPECT_EQ(ButtonEnabled(ui::kButtonPrev), e.prevNext);
    EXPECT_EQ(ButtonEnabled(ui::kButtonNext), e.prevNext);
    EXPECT_EQ(m.mnuPrev->isEnabled(), e.prevNext);
    EXPECT_EQ(m.mnuNxt->isEnabled(), e.prevNext);
    EXPECT_EQ(ButtonEnabled(ui::kButtonLocate), e.locate);
    EXPECT_EQ(m.mnuLocate->isEnabled(), e.locate);
    EXPECT_TRUE(ButtonEnabled(ui::kButtonBack));
    EXPECT_TRUE(ButtonEnabled(ui::kButtonForward));
    EXPECT_EQ(marks.RemoveShown(), e.removeShown);
    EXPECT_FALSE(marks.cmdRemove()->isEnabled());
  }

  // The Search tab enables Locate while a result is selected, and takes the
  // focus into the search box with its text selected.
  ui::SearchTab& search = *window.SearchPage();
  window.sstOptions()->setCurrentIndex(kSearchTab);
  search.txtSearch()->setText("servo");
  QTest::keyClick(search.txtSearch(), Qt::Key_Return);
  search.FindFilesResults()->setCurrentRow(0);
  window.sstOptions()->setCurrentIndex(kContentsTab);
  window.sstOptions()->setCurrentIndex(kSearchTab);
  EXPECT_TRUE(ButtonEnabled(ui::kButtonLocate));
  EXPECT_TRUE(m.mnuLocate->isEnabled());
  EXPECT_EQ(search.txtSearch()->selectedText(), QStringLiteral("servo"));

  // Bookmarks: a selected bookmark is deselected and Remove disabled.
  tmp.Write("data/~ZANTBookMarks.znt", "Axes,/x/Axes.htm\r\n");
  LoadBookmarks(state.bookmarks, state.paths.BookmarksFile, host, host);
  window.Bookmarks().BookmarksChanged(BookmarkTitles(state.bookmarks));
  window.sstOptions()->setCurrentIndex(kBookmarksTab);
  ClickRow(marks.lstBookMarks(), 0);
  EXPECT_TRUE(marks.cmdRemove()->isEnabled());
  window.sstOptions()->setCurrentIndex(kContentsTab);
  window.sstOptions()->setCurrentIndex(kBookmarksTab);
  EXPECT_EQ(marks.SelectedRow(), -1);
  EXPECT_FALSE(marks.cmdRemove()->isEnabled());
}

}  // namespace
}  // namespace zant::test
