// The main window as the start-up's window port, and the hand-off it
// receives from a second instance.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "app/HandOff.h"
#include "app/RunState.h"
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
  MainWindow window{state, host, host};
};

TEST_F(MainWindowTest, CaptionViewerTreeAndStatusPanels) {
  EXPECT_EQ(window.windowTitle(), QStringLiteral("ZANT Help"));
  EXPECT_EQ(window.Viewer().MainTree(), static_cast<zant::TreeSink*>(window.tvContent()));
  const char* tips[] = {"Number of help files currently", "Current Product", "Current Location"};
  for (int panel = 1; panel <= 3; ++panel) {
    window.Viewer().SetStatusPanel(panel, "text " + std::to_string(panel));
    EXPECT_EQ(window.StatusPanel(panel)->text().toStdString(), "text " + std::to_string(panel));
    EXPECT_EQ(window.StatusPanel(panel)->toolTip().toStdString(), tips[panel - 1]);
  }
  window.Viewer().SetStatusPanel(0, "ignored");
  window.Viewer().SetStatusPanel(4, "ignored");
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
  window.LoadMainWindow();  // starts watching for hand-offs
  QSignalSpy done(window.brwViewer(), &zant::qt::WebView::DocumentComplete);
  ASSERT_TRUE(zant::WriteHandOff(state.paths.HandOffFile, page));
  // Not taken while the window is hidden (its load steps may still run).
  EXPECT_FALSE(window.CheckHandOff());
  EXPECT_TRUE(Exists(state.paths.HandOffFile));

  window.showMinimized();  // shown, minimised: the next look takes it and restores the window
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Exists(state.paths.HandOffFile); }, kWaitMs));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !done.isEmpty(); }, kWaitMs));
  EXPECT_EQ(done.last().at(0).toString().toStdString(), page);
  EXPECT_FALSE(window.windowState() & Qt::WindowMinimized);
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
  state.window.width = 14580;
  state.window.height = 10020;
  window.ApplyGeometry();
  EXPECT_EQ(window.size(), QSize(zant::qt::TwipsToPixelsX(14580), zant::qt::TwipsToPixelsY(10020)));
  state.window.state = zant::WindowState::Maximized;
  window.ApplyGeometry();
  EXPECT_TRUE(window.MainWindowMaximized());
  window.SetMainWindowNormal();
  EXPECT_FALSE(window.MainWindowMaximized());
}

}  // namespace
