// The main window as the start-up's window port, and the hand-off it
// receives from a second instance.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "app/HandOff.h"
#include "app/RunState.h"
#include "platform/qt/EngineLoader.h"
#include "platform/qt/TreeView.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WebView.h"
#include "state/DataFiles.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"
#include "viewer/ui/MainWindow.h"

namespace {

using zant::test::Exists;
using zant::test::TempDir;
using zant::ui::MainWindow;

constexpr int kWaitMs = 30000;

class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() { zant::FormDataFilePaths(state.paths, dir.MakeDir("data folder")); }

  TempDir dir;
  zant::RunState state;
  zant::test::ScriptedHost host;
  zant::qt::EngineLoadLauncher launcher;
  MainWindow window{state, host, host, launcher};
};

TEST_F(MainWindowTest, CaptionViewerTreeAndStatusPanels) {
  EXPECT_EQ(window.windowTitle(), QStringLiteral("ZANT Help"));
  EXPECT_EQ(window.Viewer().MainTree(), static_cast<zant::TreeSink*>(window.tvContent()));
  const char* tips[] = {"Number of help files currently", "Current Product", "Current Location"};
  zant::ViewerPort& viewer = window.Viewer();
  viewer.ShowFileCount("text 1");
  viewer.ShowProduct("text 2");
  viewer.ShowLocation("text 3");
  for (int panel = 1; panel <= 3; ++panel) {
    EXPECT_EQ(window.StatusPanel(panel)->text().toStdString(), "text " + std::to_string(panel));
    EXPECT_EQ(window.StatusPanel(panel)->toolTip().toStdString(), tips[panel - 1]);
  }
  EXPECT_EQ(window.StatusPanel(0), nullptr);
  EXPECT_EQ(window.StatusPanel(4), nullptr);
}

TEST_F(MainWindowTest, RootNodeAndExpandedImages) {
  zant::TreeSink& tree = *window.Viewer().MainTree();
  tree.Add(0, "R", "Help", zant::kImageRoot);
  tree.Add(1, "", "Setup", zant::kImageFolder);
  window.Viewer().ExpandRootNode();
  window.Viewer().SetNodeExpandedImage(2, zant::kImageFolderOpen);
  EXPECT_TRUE(window.tvContent()->Expanded(1));
  EXPECT_EQ(window.tvContent()->ExpandedImage(2), zant::kImageFolderOpen);
}

TEST_F(MainWindowTest, HandedOverPageIsShownAndTheFileDeleted) {
  const std::string page = dir.Write("x y/0200 Axes.htm", "<title>Axes</title>");
  window.StartMainWindowLoad();  // starts watching for hand-offs
  QSignalSpy done(window.brwViewer(), &zant::qt::WebView::DocumentComplete);
  ASSERT_TRUE(zant::WriteHandOff(state.paths.HandOffFile, page));
  // Not taken while the window is hidden (its load steps may still run).
  EXPECT_FALSE(window.HandOff().Check());
  EXPECT_TRUE(Exists(state.paths.HandOffFile));

  window.showMinimized();  // shown, minimised: the next look takes it and restores the window
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Exists(state.paths.HandOffFile); }, kWaitMs));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !done.isEmpty(); }, kWaitMs));
  EXPECT_EQ(done.last().at(0).toString().toStdString(), page);
  EXPECT_FALSE(window.windowState() & Qt::WindowMinimized);
}

// A second start comes to the running window: with a page to hand over and
// without one, the window comes to the front, from behind another window.
TEST_F(MainWindowTest, SecondStartBringsTheWindowToTheFront) {
  window.StartMainWindowLoad();
  window.ShowMainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QWidget other;
  const auto otherInFront = [&] {
    other.show();
    other.raise();
    other.activateWindow();
    return QTest::qWaitForWindowActive(&other);
  };

  ASSERT_TRUE(otherInFront());
  ASSERT_TRUE(zant::WriteRaiseRequest(state.paths.RaiseFile));
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, kWaitMs));
  EXPECT_FALSE(Exists(state.paths.RaiseFile));

  ASSERT_TRUE(otherInFront());
  const std::string page = dir.Write("p.htm", "<title>P</title>");
  ASSERT_TRUE(zant::WriteHandOff(state.paths.HandOffFile, page));
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, kWaitMs));
}

TEST_F(MainWindowTest, WithoutScreenTheBuildErrorsGoToStderr) {
  window.SetMainWindowEnabled(false);
  testing::internal::CaptureStderr();
  window.ShowBuildErrors("/help/a.html\r\n/help/b.html\r\n");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.rfind("Error on Build: The following file(s) could not be compiled.", 0), 0u)
      << err;
  EXPECT_NE(err.find("\n/help/a.html\n/help/b.html\n"), std::string::npos) << err;
  EXPECT_TRUE(window.isEnabled());
}

TEST_F(MainWindowTest, GeometryComesFromTheSettingsInTwips) {
  // A size that fits the offscreen screen (800 by 800 pixels).
  state.window.width = 10580;
  state.window.height = 9020;
  window.ApplyGeometry();
  EXPECT_EQ(window.size(), QSize(zant::qt::TwipsToPixelsX(10580), zant::qt::TwipsToPixelsY(9020)));
  state.window.state = zant::WindowState::Maximized;
  window.ApplyGeometry();
  EXPECT_TRUE(window.MainWindowMaximized());
  window.SetMainWindowNormal();
  EXPECT_FALSE(window.MainWindowMaximized());
}

// A size and place saved on a larger screen (or with larger fonts) are
// fitted to this screen's free area: the window is never larger than it nor
// off it, so the controls at its bottom stay within reach.
TEST_F(MainWindowTest, SavedGeometryIsFittedToTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    double width, height, left, top;
  };
  for (const Case& c : {Case{30000, 20000, 0, 0}, Case{9000, 6000, 40000, 30000},
                        Case{9000, 6000, -6000, -3000}, Case{30000, 6000, 2000, 2000}}) {
    SCOPED_TRACE(c.width + c.left);
    state.window.width = c.width;
    state.window.height = c.height;
    state.window.left = c.left;
    state.window.top = c.top;
    window.ApplyGeometry();
    EXPECT_TRUE(area.contains(window.frameGeometry()))
        << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
        << window.frameGeometry().width() << "x" << window.frameGeometry().height();
    EXPECT_LE(window.width(), zant::qt::TwipsToPixelsX(c.width));
    // What is kept for the next start is the fitted geometry.
    EXPECT_EQ(state.window.width, zant::qt::PixelsToTwipsX(window.width()));
  }
  // Shown, with its frame, the window keeps within the area, too.
  window.ShowMainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_TRUE(area.contains(window.frameGeometry()));
}

}  // namespace
