// The main window and the dialogs on a large screen drawn at twice the
// pixels (a 3840 by 2160 screen at scale factor 2, as the registration sets
// it): they keep their sizes in twips, no label, button or tab cuts its
// text off, and the toolbar's pictures have a pixel for every screen pixel.
#include <gtest/gtest.h>

#include <QIcon>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <memory>
#include <string>
#include <vector>

#include "gui_options/options_fixture.h"
#include "gui_viewer/viewer_fixture.h"
#include "options/ui/AboutDialog.h"
#include "options/ui/WebDialog.h"
#include "platform/ProgramInfo.h"
#include "platform/qt/Twips.h"
#include "support/LayoutChecks.h"
#include "viewer/ui/MainMenus.h"

namespace zant {
namespace {

using Faults = std::vector<std::string>;

// The suite means nothing at another scale.
inline void ExpectScaleTwo(const QWidget& window) {
  ASSERT_DOUBLE_EQ(window.devicePixelRatioF(), 2.0)
      << "the suite draws at twice the pixels (QT_SCALE_FACTOR=2 or 192 dpi)";
}

class LargeScreenMainWindow : public test::ViewerTest {};

TEST_F(LargeScreenMainWindow, KeepsItsSizeAndShowsEveryTextWholeOnEveryTab) {
  Start();
  ExpectScaleTwo(window);
  // A twip is a twip of the screen's logical inch, however many pixels
  // draw it.
  EXPECT_EQ(qt::TwipsToPixelsX(1500), 100);
  EXPECT_EQ(window.size(),
            QSize(qt::TwipsToPixelsX(state.window.width), qt::TwipsToPixelsY(state.window.height)));

  auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("sstOptions"));
  ASSERT_NE(tabs, nullptr);
  for (int tab = 0; tab < tabs->count(); ++tab) {
    SCOPED_TRACE(tabs->tabText(tab).toStdString());
    tabs->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(test::ClippedTexts(window), Faults{});
  }
  window.Menus().mnuFind->trigger();
  EXPECT_EQ(test::ClippedTexts(window), Faults{}) << "with the find bar";
  EXPECT_EQ(test::StatusPanelFaults(*window.statusBar()), Faults{});

  const QToolBar* toolbar = window.Toolbar1();
  for (const QAction* button : toolbar->actions()) {
    if (button->isSeparator()) continue;
    const QPixmap picture = button->icon().pixmap(toolbar->iconSize(), 2.0);
    EXPECT_EQ(picture.size(), toolbar->iconSize() * 2) << button->text().toStdString();
  }
}

TEST(LargeScreenDialogs, OptionsAboutAndJumpToWebShowEveryTextWhole) {
  test::OptionsRun run;
  run.CreateDialog();
  OptionsDialog& options = *run.dialog;
  AboutDialog about(CurrentProgramInfo("zanthelp"), run.port);
  WebDialog web(run.port, run.port);
  options.Open();
  about.Open();
  web.Open();
  for (QWidget* dialog : {static_cast<QWidget*>(&options), static_cast<QWidget*>(&about),
                          static_cast<QWidget*>(&web)}) {
    SCOPED_TRACE(dialog->objectName().toStdString());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    ExpectScaleTwo(*dialog);
    EXPECT_EQ(test::ClippedTexts(*dialog), Faults{});
  }
}

}  // namespace
}  // namespace zant
