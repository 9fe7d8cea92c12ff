// A page view whose engine starts after its first paint: the commands given
// before (navigation, find) are carried out once each, in order, once the
// engine is there; a bar below the page keeps its place meanwhile.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "platform/qt/EngineSetup.h"
#include "platform/qt/FindBar.h"
#include "platform/qt/WebView.h"
#include "support/FindInPageChecks.h"
#include "support/TempDir.h"

namespace {

using zant::qt::WebView;
using zant::test::TempDir;
using Texts = std::vector<std::string>;

// Gives commands to a WebView that has not been painted and so has no engine, then shows it and
// compares the completed addresses, the history and the find results with what the commands should
// lead to. Until then the view has to answer GoBack, GoForward and LocationURL from its own
// record. Tests of the late start skip themselves where the engine is made at once; the last test
// uses the immediate start and runs everywhere. This limit bounds each wait for the engine or a
// page.
constexpr int kReadyTimeoutMs = 60000;

// A command given to the view before its engine exists, and what the view
// answers at once (GoBack and GoForward: whether there is a page that way).
struct Step {
  enum Kind { Go, Back, Forward, Stop, Refresh } kind;
  // -1 stands for the about: text, which is not among the written pages.
  int page = 0;  // Go: the page's number
  // Compared for Back and Forward only, so a step that should fail has to spell out the page as a
  // placeholder: {Step::Back, 0, false}.
  bool answer = true;
};

// Takes the first argument of each recorded signal, which for DocumentComplete is the address.
std::vector<std::string> Addresses(const QSignalSpy& spy) {
  std::vector<std::string> addresses;
  for (const QList<QVariant>& args : spy) addresses.push_back(args.at(0).toString().toStdString());
  return addresses;
}

TEST(WebViewQueue, CommandsBeforeTheEngineAreCarriedOutOnceInOrder) {
  if (!zant::qt::DrawsInSoftware()) {
    GTEST_SKIP() << "the engine view is made at once where windows are composited with OpenGL";
  }
  TempDir dir;
  std::vector<std::string> pages;
  pages.reserve(3);
  for (int i = 0; i < 3; ++i) {
    // The path that Write returns is both the address given to Navigate and the one expected back.
    pages.push_back(dir.Write("p" + std::to_string(i) + ".htm",
                              "<title>P" + std::to_string(i) + "</title>" + std::to_string(i)));
  }
  const std::string about = "about:<title>Loading</title>wait";

  struct Case {
    const char* name;
    std::vector<Step> steps;
    Texts completed;  // page numbers' addresses as DocumentComplete reports them, in order
    std::string shown;
    // Whether the engine, once there, must have a page behind the shown one.
    bool canGoBack;
  };
  // In "a new page drops the forward history", Back returns from page 1 to page 0 and Go 2 then
  // replaces page 1. Forward therefore answers false, four pages complete, and page 0 is still
  // behind. Going to the same page again completes once more but adds no history entry, so Back
  // answers false. In the last case Stop must not cancel the two navigations queued before it.
  const std::vector<Case> cases = {
      {"one page", {{Step::Go, 0}}, {pages[0]}, pages[0], false},
      {"two pages, back",
       {{Step::Go, 0}, {Step::Go, 1}, {Step::Back}},
       {pages[0], pages[1], pages[0]},
       pages[0],
       false},
      {"back and forward again",
       {{Step::Go, 0}, {Step::Go, 1}, {Step::Back}, {Step::Forward}},
       {pages[0], pages[1], pages[0], pages[1]},
       pages[1],
       true},
      {"a new page drops the forward history",
       {{Step::Go, 0}, {Step::Go, 1}, {Step::Back}, {Step::Go, 2}, {Step::Forward, 0, false}},
       {pages[0], pages[1], pages[0], pages[2]},
       pages[2],
       true},
      {"nothing to go back or forward to",
       {{Step::Back, 0, false}, {Step::Forward, 0, false}, {Step::Refresh}},
       {},
       "",
       false},
      {"the same page again, then refreshed",
       {{Step::Go, 0}, {Step::Go, 0}, {Step::Refresh}, {Step::Back, 0, false}},
       {pages[0], pages[0], pages[0]},
       pages[0],
       false},
      {"an about: text first, as the start-up gives it",
       {{Step::Go, -1}, {Step::Go, 2}, {Step::Stop}},
       {about, pages[2]},
       pages[2],
       true},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WebView view(nullptr, WebView::EngineStart::AfterFirstPaint);
    view.resize(300, 200);
    // Both spies are in place before the first command, so no signal can slip past them.
    QSignalSpy completed(&view, &WebView::DocumentComplete);
    QSignalSpy ready(&view, &WebView::EngineViewReady);
    for (const Step& step : c.steps) {
      switch (step.kind) {
        case Step::Go:
          view.Navigate(step.page < 0 ? about : pages[static_cast<std::size_t>(step.page)]);
          break;
        case Step::Back:
          EXPECT_EQ(view.GoBack(), step.answer);
          break;
        case Step::Forward:
          EXPECT_EQ(view.GoForward(), step.answer);
          break;
        case Step::Stop:
          view.Stop();
          break;
        case Step::Refresh:
          view.Refresh();
          break;
      }
    }
    // No page has loaded yet; the address comes from the commands alone.
    EXPECT_EQ(view.LocationURL(), c.shown) << "the address the commands lead to";
    EXPECT_FALSE(view.EngineReady()) << "made before the view was painted";
    // Running the event loop must not start the engine by itself, as the view has not been
    // painted.
    QCoreApplication::processEvents();
    EXPECT_FALSE(view.EngineReady()) << "made before the view was painted";

    view.show();
    // wait() sees just the signals that arrive while it waits; the count covers one that came
    // during show().
    ASSERT_TRUE(ready.wait(kReadyTimeoutMs) || ready.count() == 1);
    EXPECT_EQ(ready.count(), 1);
    // Read without a further wait: by the time the view reports itself ready, the queued pages
    // must all have completed, none of them twice.
    EXPECT_EQ(Addresses(completed), c.completed);
    EXPECT_EQ(view.LocationURL(), c.shown);
    EXPECT_FALSE(view.Busy());
    // The engine's own history is the one the commands led to.
    if (c.canGoBack) {
      // This call reaches the engine, so it fails if the queued steps were loaded without building
      // up the engine's history.
      EXPECT_TRUE(view.GoBack());
      EXPECT_TRUE(completed.wait(kReadyTimeoutMs));
    } else {
      EXPECT_FALSE(view.GoBack());
    }
  }
}

TEST(WebViewQueue, AFindBeforeTheEngineRunsOnThePageLoadedBeforeIt) {
  if (!zant::qt::DrawsInSoftware()) {
    GTEST_SKIP() << "the engine view is made at once where windows are composited with OpenGL";
  }
  TempDir dir;
  // The word stands twice, which gives the total of 2 expected below.
  const std::string page = dir.Write("p.htm", "<title>P</title><p>axis</p><p>axis</p>");
  WebView view(nullptr, WebView::EngineStart::AfterFirstPaint);
  view.resize(300, 200);
  QSignalSpy found(&view, &WebView::FindFinished);
  view.Navigate(page);
  // The page has not been loaded at this point. The find has to wait for the engine and also for
  // the page, or it would search an empty document.
  view.FindText(QStringLiteral("axis"), false);
  EXPECT_FALSE(view.EngineReady());

  view.show();
  ASSERT_TRUE(found.wait(kReadyTimeoutMs) || found.count() == 1);
  ASSERT_EQ(found.count(), 1);
  EXPECT_EQ(found.first().at(0).toInt(), 1);
  EXPECT_EQ(found.first().at(1).toInt(), 2);
}

// The find bar sits at the bottom edge of the view before the engine's page
// is there, and stays there when it comes.
TEST(WebViewQueue, AFindBarOpenedBeforeTheEngineSitsAtTheBottomEdge) {
  if (!zant::qt::DrawsInSoftware()) {
    GTEST_SKIP() << "the engine view is made at once where windows are composited with OpenGL";
  }
  WebView view(nullptr, WebView::EngineStart::AfterFirstPaint);
  view.resize(300, 400);
  auto* bar = new zant::qt::FindBar(view);
  bar->Open();
  view.show();
  // show() must return before the engine is made; only then does the next check see the bar
  // without a page.
  ASSERT_FALSE(view.EngineReady());
  // The bar spans the full width and ends at the lower edge: with a hint height of 30 its top
  // would be at 370 of 400.
  EXPECT_EQ(bar->geometry(),
            QRect(0, 400 - bar->sizeHint().height(), 300, bar->sizeHint().height()));

  // The engine's widget becomes a child of the view when it is made, and that is the moment at
  // which the bar could be moved or covered.
  ASSERT_TRUE(QTest::qWaitFor([&] { return view.findChild<QWebEngineView*>() != nullptr; },
                              kReadyTimeoutMs));
  zant::test::ExpectBarAtTheBottom(view, *bar);
}

TEST(WebViewQueue, CommandsAfterTheEngineIsThereAreNotQueued) {
  TempDir dir;
  const std::string page = dir.Write("p.htm", "<title>P</title>p");
  WebView view;  // EngineStart::Now
  // The engine is there although the view was never shown, so this test needs no skip.
  EXPECT_TRUE(view.EngineReady());
  QSignalSpy completed(&view, &WebView::DocumentComplete);
  view.Navigate(page);
  ASSERT_TRUE(completed.wait(kReadyTimeoutMs));
  // Exactly one completion: a command both carried out and queued would load the page twice.
  EXPECT_EQ(Addresses(completed), Texts{page});
}

}  // namespace
