// The viewer's find bar and page zoom: their keys and Edit menu entries,
// the zoom level kept for every page, every window and the next start, and
// the window's own keys left as they are.
#include <QClipboard>
#include <QLineEdit>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWheelEvent>
#include <cmath>

#include "app/Startup.h"
#include "manual/ui/OpenManualBuilder.h"
#include "platform/ZoomSteps.h"
#include "platform/qt/PageZoom.h"
#include "support/FindInPageChecks.h"
#include "viewer_fixture.h"

namespace zant::test {
namespace {

class FindZoomTest : public ViewerTest {
 protected:
  void StartActive() {
    Start();
    ASSERT_TRUE(ActivateWindow(window));
  }

  std::string ConfigFile() const { return tmp / "conf/ZANT/zanthelp/preferences.conf"; }

  // The zoom the page itself is laid out at: its pixel ratio on the
  // offscreen screen of ratio 1.
  static double PageRatio(qt::WebView& view) {
    QWebEnginePage* page = view.findChild<QWebEngineView*>()->page();
    double ratio = 0;
    bool done = false;
    page->runJavaScript(QStringLiteral("window.devicePixelRatio"), [&](const QVariant& v) {
      ratio = v.toDouble();
      done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, kLoadTimeoutMs)) return -1;
    return ratio;
  }

  // Waits until the page is laid out at that zoom (the engine takes it up
  // on its own time).
  static bool PageZoomIs(qt::WebView& view, double ratio) {
    return WaitUntil([&] { return std::abs(PageRatio(view) - ratio) < 1e-3; });
  }

  static void Wheel(qt::WebView& view, int delta, Qt::KeyboardModifiers modifiers) {
    QWidget* engine = view.findChild<QWebEngineView*>()->focusProxy();
    const QPointF at(20, 20);
    QWheelEvent wheel(at, engine->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(engine, &wheel);
  }

  // The kept level as the preferences file has it (0: no file or no level).
  int KeptInFile() const {
    Preferences prefs;
    prefs.file = ConfigFile();
    ReadPreferences(prefs);
    return PreferenceInt(prefs, kZoomPreference, kZoomMinPercent, kZoomMaxPercent, 0);
  }
};

TEST_F(FindZoomTest, FindBarCountsAndStepsThroughTheMatches) {
  StartActive();
  CheckFindInPage(window, *window.brwViewer(), *window.findBar(),
                  tmp.Write("find page.htm", kFindPage));
}

TEST_F(FindZoomTest, FindBarStartsFromTheReadersPlaceAndLeavesTheReaderThere) {
  StartActive();
  CheckFindKeepsTheReadersPlace(*window.brwViewer(), *window.findBar(),
                                tmp.Write("long page.htm", kLongFindPage));
}

TEST_F(FindZoomTest, EditMenuEntriesOpenTheBarAndZoomUnlessTheMenuIsOff) {
  StartActive();
  const ui::MainMenus& m = window.Menus();
  m.mnuZoomIn->trigger();
  EXPECT_EQ(window.brwViewer()->ZoomPercent(), 110);
  m.mnuFind->trigger();
  EXPECT_FALSE(window.findBar()->isHidden());
  window.findBar()->Close();

  // While the manual builder is open the Edit menu is off, its keys too.
  window.SetMainMenusEnabled(false);
  for (QAction* entry : {m.mnuZoomIn, m.mnuZoomOut, m.mnuActualSize, m.mnuFind}) {
    entry->trigger();
  }
  EXPECT_EQ(window.brwViewer()->ZoomPercent(), 110);
  EXPECT_TRUE(window.findBar()->isHidden());
}

TEST_F(FindZoomTest, SelectAllAndCopyKeysKeepWorkingOnThePageFromTheFindBox) {
  StartActive();
  ClickNode(kAxes);
  ASSERT_TRUE(Shows(PathOf(kAxes)));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
  QLineEdit* box = window.findBar()->Box();
  ASSERT_TRUE(box->hasFocus());
  QTest::keyClicks(box, "Axes");
  ASSERT_TRUE(WaitUntil([&] { return window.findBar()->CountText() == "1 of 1"; }));
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(WaitUntil([] { return QGuiApplication::clipboard()->text().contains("Page Axes"); }))
      << QGuiApplication::clipboard()->text().toStdString();
  EXPECT_EQ(box->text(), "Axes");
}

TEST_F(FindZoomTest, ZoomKeysAndWheelStepAlongTheLevelsAndKeepTheLevel) {
  state.preferences.file = ConfigFile();
  StartActive();
  qt::WebView& view = *window.brwViewer();
  EXPECT_EQ(view.ZoomPercent(), 100);
  EXPECT_FALSE(Exists(ConfigFile())) << "nothing kept while the zoom is not used";

  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int percent;
  };
  const Step steps[] = {
      {Qt::Key_Plus, Qt::ControlModifier, 110},
      {Qt::Key_Equal, Qt::ControlModifier, 125},
      {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 150},
      {Qt::Key_Minus, Qt::ControlModifier, 125},
      {Qt::Key_0, Qt::ControlModifier, 100},
      {Qt::Key_Minus, Qt::ControlModifier, 90},
  };
  for (const Step& s : steps) {
    QTest::keyClick(QApplication::focusWidget(), s.key, s.modifiers);
    EXPECT_EQ(view.ZoomPercent(), s.percent) << s.key;
    EXPECT_EQ(KeptInFile(), s.percent) << s.key;
  }
  EXPECT_TRUE(PageZoomIs(view, 0.9));

  // The wheel with Ctrl: a notch a step, part turns add up; without Ctrl it
  // scrolls and leaves the zoom alone.
  Wheel(view, 120, Qt::ControlModifier);
  EXPECT_EQ(view.ZoomPercent(), 100);
  Wheel(view, 60, Qt::ControlModifier);
  EXPECT_EQ(view.ZoomPercent(), 100);
  Wheel(view, 60, Qt::ControlModifier);
  EXPECT_EQ(view.ZoomPercent(), 110);
  Wheel(view, -240, Qt::ControlModifier);
  EXPECT_EQ(view.ZoomPercent(), 90);
  Wheel(view, 120, Qt::NoModifier);
  EXPECT_EQ(view.ZoomPercent(), 90);
  EXPECT_EQ(KeptInFile(), 90);
  EXPECT_TRUE(PageZoomIs(view, 0.9));
}

TEST_F(FindZoomTest, KeptLevelHoldsForEveryPageWindowAndTheNextStart) {
  state.preferences.file = ConfigFile();
  StartActive();
  qt::WebView& view = *window.brwViewer();
  for (int i = 0; i < 3; ++i) window.Menus().mnuZoomIn->trigger();
  ASSERT_EQ(view.ZoomPercent(), 150);

  // The next page, an "about:" text and a page again.
  ClickNode(kAxes);
  ASSERT_TRUE(Shows(PathOf(kAxes)));
  EXPECT_TRUE(PageZoomIs(view, 1.5));
  const std::string about = "about:<p>A text of the program</p>";
  view.Navigate(about);
  ASSERT_TRUE(Shows(about));
  EXPECT_TRUE(PageZoomIs(view, 1.5));
  ClickNode(kServo);
  ASSERT_TRUE(Shows(PathOf(kServo)));
  EXPECT_TRUE(PageZoomIs(view, 1.5));

  // The manual builder's preview shows at the same level; a change there
  // reaches the main window when it is active again.
  window.BuildManualCommand();
  ui::ManualBuilderWindow* builder = ui::OpenBuilderOf(&window);
  ASSERT_TRUE(builder);
  EXPECT_EQ(builder->brwPrint()->ZoomPercent(), 150);
  ASSERT_TRUE(ActivateWindow(*builder));
  QTest::keyClick(builder->tvPrint()->Control(), Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(builder->brwPrint()->ZoomPercent(), 125);
  EXPECT_EQ(KeptInFile(), 125);
  ASSERT_TRUE(ActivateWindow(window));
  EXPECT_EQ(view.ZoomPercent(), 125);
  builder->close();

  // The next start reads the level before its window shows a page.
  RunState next = state;
  next.preferences = {};
  LoadPreferences(next.preferences, tmp / "conf", "zanthelp");
  ui::MainWindow nextWindow(next, host, host, launcher);
  RunSplashStartup(next, host, host, nextWindow.Ports());
  qt::WebView& nextView = *nextWindow.brwViewer();
  ASSERT_TRUE(WaitUntil([&] { return nextView.LocationURL() == next.settings.MainPage; }));
  ASSERT_TRUE(WaitUntil([&] { return !nextView.Busy(); }));
  EXPECT_EQ(nextView.ZoomPercent(), 125);
  EXPECT_TRUE(PageZoomIs(nextView, 1.25));
}

}  // namespace
}  // namespace zant::test
