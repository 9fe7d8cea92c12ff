// Window first, engine second: the main window is on screen with its tree
// and lists before its page view has an engine; what the user and a second
// start ask for meanwhile is shown once the engine is there, once each.
#include <QSignalSpy>

#include "app/HandOff.h"
#include "platform/qt/EngineSetup.h"
#include "viewer_fixture.h"

namespace zant::test {
namespace {

using Texts = std::vector<std::string>;

Texts Addresses(const QSignalSpy& spy) {
  Texts addresses;
  for (const QList<QVariant>& args : spy) addresses.push_back(args.at(0).toString().toStdString());
  return addresses;
}

TEST_F(ViewerTest, TreeClickAndHandOffBeforeTheEngineAreShownOnceItIsThere) {
  if (!qt::DrawsInSoftware()) {
    GTEST_SKIP() << "the engine view is made at once where windows are composited with OpenGL";
  }
  qt::WebView* viewer = window.brwViewer();
  QSignalSpy completed(viewer, &qt::WebView::DocumentComplete);
  RunSplashStartup(state, host, host, window.Ports());
  ASSERT_TRUE(window.isVisible());
  ASSERT_FALSE(viewer->EngineReady()) << "the window is not painted yet";
  EXPECT_EQ(window.tvContent()->Count(), kNodes) << "the tree is filled before the engine starts";

  ClickNode(kSpindle);
  ASSERT_TRUE(WriteHandOff(state.paths.HandOffFile, PathOf(kServo)));
  ASSERT_TRUE(window.CheckHandOff());
  ASSERT_FALSE(viewer->EngineReady());
  EXPECT_EQ(viewer->LocationURL(), PathOf(kServo));

  ASSERT_TRUE(WaitUntil([&] { return viewer->EngineReady(); }));
  EXPECT_EQ(Addresses(completed),
            (Texts{"about:Loading ZANTHelp Directory...", state.settings.MainPage, PathOf(kSpindle),
                   PathOf(kServo)}));
  EXPECT_TRUE(Shows(PathOf(kServo)));
  // The history holds them in the order given.
  ASSERT_TRUE(window.Viewer().ViewerGoBack());
  EXPECT_TRUE(Shows(PathOf(kSpindle)));
  ASSERT_TRUE(window.Viewer().ViewerGoBack());
  EXPECT_TRUE(Shows(state.settings.MainPage));
}

TEST_F(ViewerTest, FirstPageOfAStartWithAPageIsThatPage) {
  state.flags.CommandLine = "-f " + (tmp / "prog/ZANT Docs/0200 Axis Tools.htm");
  qt::WebView* viewer = window.brwViewer();
  QSignalSpy completed(viewer, &qt::WebView::DocumentComplete);
  RunSplashStartup(state, host, host, window.Ports());
  ASSERT_TRUE(WaitUntil([&] { return viewer->EngineReady(); }));
  const std::string page = tmp / "prog/ZANT Docs/0200 Axis Tools.htm";
  EXPECT_TRUE(Shows(page));
  EXPECT_EQ(Addresses(completed).back(), page);
  EXPECT_EQ(state.flags.HomePage, page);
}

}  // namespace
}  // namespace zant::test
