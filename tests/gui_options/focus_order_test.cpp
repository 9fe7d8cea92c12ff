// Tab walks the options dialog and "Jump to Web" in the order the eye reads
// them: top to bottom, left to right, and round again.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "app/RunState.h"
#include "gui_options/options_fixture.h"
#include "options/ui/WebDialog.h"
#include "support/FocusWalk.h"

namespace zant {
namespace {

using Names = std::vector<std::string>;

TEST(DialogFocusOrder, TabWalksTopToBottomAndRoundAgain) {
  test::OptionsRun run;
  run.CreateDialog();
  OptionsDialog& options = *run.dialog;
  WebDialog web(run.port, run.port);

  struct Case {
    QWidget* dialog;
    const char* first;
    Names order;
  };
  const Case cases[] = {
      {&options, "txtRootName", {"cmdRebuild", "cmdDefault", "cmdCancel", "txtRootName"}},
      // OK comes on with a typed address.
      {&web, "txtWeb", {"cmdOK", "cmdCancel", "txtWeb"}},
  };
  options.Open();
  web.Open();
  web.findChild<QLineEdit*>(QStringLiteral("txtWeb"))->setText(QStringLiteral("example.com"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    c.dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(c.dialog));
    c.dialog->findChild<QWidget*>(QString::fromLatin1(c.first))->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(test::FocusWalk(c.first), c.order);
  }
}

}  // namespace
}  // namespace zant
