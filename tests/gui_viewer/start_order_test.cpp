// Window first, engine second: the main window is on screen with its tree
// and lists before its page view has an engine, however long the engine's
// libraries take to load; what the user and a second start ask for
// meanwhile is shown once the engine is there, once each.
#include <QSignalSpy>
#include <memory>

#include "app/HandOff.h"
#include "platform/qt/EngineLoader.h"
#include "platform/qt/EngineSetup.h"
#include "support/LoaderLockHold.h"
#include "viewer/ui/PageTextSearch.h"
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
  ASSERT_TRUE(window.HandOff().Check());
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

// While the engine's libraries load, the dynamic loader's lock is held and
// no thread can be made: one made by the start-up would stop it there, and
// the window would not show until the load has ended. The load is held open
// here for as long as the test likes: the window still comes up, and the
// page-text index's build, whose thread waited, begins once the load is done.
TEST_F(ViewerCollection, TheWindowShowsWhileTheEngineLoadHoldsTheDynamicLoader) {
  if (!qt::DrawsInSoftware()) {
    GTEST_SKIP() << "the engine loads before the window where windows are drawn with OpenGL";
  }
  LoaderLockHold hold(ZANT_LOADER_LOCK_HOLD);
  if (!hold.Usable()) GTEST_SKIP() << "the descriptors the hold needs are taken";
  qt::SetEngineLoadHook([&hold] { hold.Hold(); });
  const bool began = qt::StartEngineLoad();
  qt::SetEngineLoadHook({});
  if (!began) GTEST_SKIP() << "the engine was loaded already in this process";
  if (!hold.WaitUntilHeld()) GTEST_SKIP() << "the loader cannot be held on this machine";

  auto window = std::make_unique<ui::MainWindow>(state, host, host, launcher);
  RunSplashStartup(state, host, host, window->Ports());
  EXPECT_FALSE(hold.GuardLetGo()) << "the start-up waited for the engine's load";
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->tvContent()->Count(), kNodes);
  EXPECT_TRUE(window->pageTextSearch()->Indexing()) << "its thread waits for the load";

  hold.LetGo();
  ASSERT_TRUE(WaitUntil([&] { return !window->pageTextSearch()->Indexing(); }));
  EXPECT_EQ(window->pageTextSearch()->LastBuild().outcome, FullTextBuildOutcome::Built);
  ASSERT_TRUE(WaitUntil([&] { return window->brwViewer()->EngineReady(); }));
}

}  // namespace
}  // namespace zant::test
