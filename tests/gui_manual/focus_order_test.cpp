// Tab walks the manual builder in the order the eye reads it: the contents
// tree, the preview, and the find bar below the preview while it is open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "gui_manual/builder_fixture.h"
#include "support/FocusWalk.h"

namespace zant::test {
namespace {

using Names = std::vector<std::string>;

TEST_F(BuilderTest, TabWalksTheTreeThePreviewAndTheFindBar) {
  Open();
  ASSERT_TRUE(PreviewShows(builder->brwPrint()->LocationURL()));
  builder->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(builder));
  builder->tvPrint()->Control()->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(FocusWalk("brwPrint"), Names{"brwPrint"});
  QTest::keyClick(builder, Qt::Key_F, Qt::ControlModifier);
  ASSERT_EQ(FocusName(QApplication::focusWidget()), "txtFind");
  EXPECT_EQ(FocusWalk("brwPrint", Qt::Key_Backtab, 1), Names{"brwPrint"});
}

}  // namespace
}  // namespace zant::test
