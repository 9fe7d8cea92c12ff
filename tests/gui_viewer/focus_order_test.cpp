// Tab walks the main window in the order the eye reads it: the tab strip,
// the shown tab's controls from top to bottom, the page, and the find bar
// below the page while it is open.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "search/ui/BookmarksTab.h"
#include "search/ui/SearchTab.h"
#include "support/FocusWalk.h"
#include "viewer/ui/MainMenus.h"
#include "viewer_fixture.h"

namespace zant::test {
namespace {

using Names = std::vector<std::string>;

class FocusOrderTest : public ViewerTest {
 protected:
  void StartActive() {
    Start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    tabs = window.sstOptions();
  }
  // The tab shown and the keyboard on the tab strip, where the eye begins.
  void FromTheTabs(int tab) {
    tabs->setCurrentIndex(tab);
    tabs->tabBar()->setFocus(Qt::TabFocusReason);
  }

  QTabWidget* tabs = nullptr;
};

TEST_F(FocusOrderTest, TabWalksEachTabTopToBottomThenThePage) {
  StartActive();
  // A search text enables Search; a bookmark brings Remove.
  window.SearchPage()->txtSearch()->setText(QStringLiteral("axis"));
  FromTheTabs(2);
  QListWidget* bookmarks = window.BookmarksPage()->lstBookMarks();
  QTest::mouseClick(window.BookmarksPage()->cmdAdd(), Qt::LeftButton);
  ASSERT_EQ(bookmarks->count(), 1);

  struct Case {
    int tab;
    Names order;
  };
  const Case cases[] = {
      {0, {"tvContent", "brwViewer"}},
      {1, {"txtSearch", "FindFilesResults", "chkPageText", "cmdSearch", "brwViewer"}},
      // Remove is disabled until a bookmark is chosen.
      {2, {"lstBookMarks", "cmdAdd", "brwViewer"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    FromTheTabs(c.tab);
    EXPECT_EQ(FocusWalk("brwViewer"), c.order);
  }
  bookmarks->setFocus(Qt::TabFocusReason);
  QTest::keyClick(bookmarks, Qt::Key_Space);  // chooses it
  ASSERT_TRUE(window.BookmarksPage()->cmdRemove()->isEnabled());
  tabs->tabBar()->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(FocusWalk("brwViewer"), (Names{"lstBookMarks", "cmdAdd", "cmdRemove", "brwViewer"}));
}

// The find bar stands below the page: it comes after the page, and last of
// all, however late the page's own widget came.
TEST_F(FocusOrderTest, TheFindBarComesAfterThePage) {
  StartActive();
  window.Menus().mnuFind->trigger();
  ASSERT_EQ(FocusName(QApplication::focusWidget()), "txtFind");
  EXPECT_EQ(FocusWalk("brwViewer", Qt::Key_Backtab, 1), Names{"brwViewer"});
  FromTheTabs(0);
  EXPECT_EQ(FocusWalk("txtFind", Qt::Key_Backtab, 1), Names{"txtFind"});
}

}  // namespace
}  // namespace zant::test
