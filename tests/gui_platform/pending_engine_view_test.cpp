// The queue that stands in for the engine's page view until the engine is
// there: what it answers from its plan, and how it replays the commands into
// the engine's view, one load at a time. A recording view plays the engine.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QWidget>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/PendingEngineView.h"

namespace {

using zant::PageCommandOption;
using zant::qt::EngineView;
using zant::qt::ExecResult;
using zant::qt::PendingEngineView;
using zant::qt::PendingViewEvents;
using Texts = std::vector<std::string>;

QUrl Page(const std::string& name) {
  return QUrl::fromLocalFile(QString::fromStdString("/help/" + name + ".htm"));
}

std::string Name(const QUrl& url) {
  return url.isEmpty() ? "" : url.fileName().chopped(4).toStdString();
}

// Writes down every call; a load finishes when the test says so (or at once,
// with finishAtOnce).
class RecordingEngineView final : public EngineView {
 public:
  QWidget* Widget() override { return &widget; }
  void Load(const QUrl& url) override {
    shown = url;
    Note("load " + Name(url));
    if (finishAtOnce) finishAtOnce();
  }
  void Back() override { Note("back"); }
  void Forward() override { Note("forward"); }
  void Stop() override { Note("stop"); }
  void Reload() override { Note("reload"); }
  bool CanGoBack() const override { return canGoBack; }
  bool CanGoForward() const override { return true; }
  QUrl Url() const override { return shown; }
  QString Title() const override { return QStringLiteral("engine title"); }
  double ZoomFactor() const override { return zoom; }
  void SetZoomFactor(double factor) override {
    zoom = factor;
    Note("zoom " + std::to_string(static_cast<int>(factor * 100)));
  }
  void FindText(const QString& text, bool backward) override {
    Note("find " + text.toStdString() + (backward ? " backward" : ""));
  }
  void SetOpener(std::function<void(const QUrl&)> opener) override {
    Note(opener ? "opener" : "no opener");
  }
  bool RunScript(const QString&, QVariant*) override {
    Note("script");
    return true;
  }
  QString MenuSelectedText() const override { return QStringLiteral("selected"); }
  QUrl MenuLink() const override { return Page("link"); }
  ExecResult Print(PageCommandOption option, const QString& title, bool withoutScreen) override {
    Note("print " + std::to_string(static_cast<int>(option)) + " '" + title.toStdString() + "'" +
         (withoutScreen ? " without screen" : ""));
    return {};
  }
  ExecResult PrintOn(QPrinter&) override {
    Note("print on printer");
    return {};
  }
  ExecResult PrintToPdf(const QString&, const QString&) override {
    Note("print to pdf");
    return {};
  }

  // The calls since the last Take.
  Texts Take() { return std::exchange(calls, {}); }

  QWidget widget;
  QUrl shown;
  double zoom = 1.0;
  bool canGoBack = true;
  std::function<void()> finishAtOnce;

 private:
  void Note(const std::string& call) { calls.push_back(call); }
  Texts calls;
};

// The queue with its events written down: 'r' for a command recorded, 'l'
// for a page that counts as loading from then on.
struct Queue {
  Queue() {
    PendingViewEvents events;
    events.recorded = [this] { seen += 'r'; };
    events.loadStarted = [this] { seen += 'l'; };
    // The title of the page the engine shows when the print runs.
    events.printTitle = [this] { return QStringLiteral("title ") + view->Url().fileName(); };
    view = std::make_unique<PendingEngineView>(std::move(events));
  }
  // Gives commands written as words: "go a", "back", "forward", "stop",
  // "refresh", "find x", "find x backward", "print".
  void Give(const Texts& commands) {
    for (const std::string& command : commands) {
      std::istringstream words(command);
      std::string verb, arg, more;
      words >> verb >> arg >> more;
      if (verb == "go") view->Load(Page(arg));
      if (verb == "back") view->Back();
      if (verb == "forward") view->Forward();
      if (verb == "stop") view->Stop();
      if (verb == "refresh") view->Reload();
      if (verb == "find") view->FindText(QString::fromStdString(arg), more == "backward");
      if (verb == "print") {
        EXPECT_TRUE(view->Print(PageCommandOption::DoDefault, QStringLiteral("unused"), false).ok);
      }
    }
  }

  std::unique_ptr<PendingEngineView> view;
  std::string seen;
  RecordingEngineView engine;
};

TEST(PendingEngineView, AnswersFromItsPlanAndReplaysOneLoadAtATime) {
  struct Case {
    const char* name;
    Texts given;
    std::string url;  // the page the plan leads to
    bool canGoBack;
    bool canGoForward;
    std::string seen;  // the events while the commands are given
    // What the engine is given at Start, then after each finished load;
    // after the last of these nothing waits.
    std::vector<Texts> replay;
  };
  const std::vector<Case> cases = {
      {"pages in order",
       {"go a", "go b", "go c"},
       "c",
       true,
       false,
       "rlrlrl",
       {{"load a"}, {"load b"}, {"load c"}, {}}},
      {"back and forward",
       {"go a", "go b", "back", "forward", "back"},
       "a",
       false,
       true,
       "rlrlrlrlrl",
       {{"load a"}, {"load b"}, {"back"}, {"forward"}, {"back"}, {}}},
      {"a new page drops the forward history",
       {"go a", "go b", "back", "go c", "forward"},
       "c",
       true,
       false,
       "rlrlrlrl",
       {{"load a"}, {"load b"}, {"back"}, {"load c"}, {}}},
      {"nothing to go back or forward to, nothing to load again",
       {"back", "forward", "refresh"},
       "",
       false,
       false,
       "",
       {{}}},
      {"the same page again replaces its entry",
       {"go a", "go a", "refresh", "back"},
       "a",
       false,
       false,
       "rlrlrl",
       {{"load a"}, {"load a"}, {"reload"}, {}}},
      {"stop, find and print wait for the load before them",
       {"find x", "go a", "stop", "find y backward", "print", "go b", "print"},
       "b",
       true,
       false,
       "rrlrrrrlr",
       {{"find x", "load a"},
        {"stop", "find y backward", "print 0 'title a.htm'", "load b"},
        {"print 0 'title b.htm'"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Queue queue;
    queue.Give(c.given);
    PendingEngineView& view = *queue.view;
    EXPECT_EQ(Name(view.Url()), c.url);
    EXPECT_EQ(view.CanGoBack(), c.canGoBack);
    EXPECT_EQ(view.CanGoForward(), c.canGoForward);
    EXPECT_EQ(std::exchange(queue.seen, ""), c.seen);

    for (std::size_t step = 0; step < c.replay.size(); ++step) {
      SCOPED_TRACE(step);
      const bool done = step == 0 ? view.Start(queue.engine) : view.LoadFinished();
      EXPECT_EQ(queue.engine.Take(), c.replay[step]);
      EXPECT_EQ(done, step + 1 == c.replay.size());
    }
  }
}

TEST(PendingEngineView, CommandsGivenDuringTheReplayJoinTheQueue) {
  Queue queue;
  PendingEngineView& view = *queue.view;
  queue.Give({"go a"});
  EXPECT_FALSE(view.Start(queue.engine));
  EXPECT_EQ(queue.engine.Take(), Texts{"load a"});
  EXPECT_EQ(std::exchange(queue.seen, ""), "rll") << "recorded, then given";

  queue.Give({"go b", "print"});
  EXPECT_EQ(queue.engine.Take(), Texts{}) << "a load of the queue is still under way";
  // Back and forward answer from the plan, not from the engine's history.
  queue.engine.canGoBack = false;
  EXPECT_TRUE(view.CanGoBack());
  queue.Give({"back"});
  EXPECT_FALSE(view.CanGoBack());
  EXPECT_TRUE(view.CanGoForward());
  queue.engine.canGoBack = true;
  EXPECT_EQ(std::exchange(queue.seen, ""), "rlrrl");
  EXPECT_FALSE(view.LoadFinished());
  EXPECT_EQ(queue.engine.Take(), Texts{"load b"});
  EXPECT_FALSE(view.LoadFinished());
  EXPECT_EQ(queue.engine.Take(), (Texts{"print 0 'title b.htm'", "back"}));
  EXPECT_EQ(std::exchange(queue.seen, ""), "ll") << "load b, back";
  EXPECT_TRUE(view.LoadFinished());
  EXPECT_EQ(queue.engine.Take(), Texts{});
  EXPECT_EQ(queue.seen, "");
  // A finished load the queue did not start changes nothing.
  EXPECT_FALSE(view.LoadFinished());
}

TEST(PendingEngineView, NoReplayedCommandWaitsForALoadThatDoesNotCome) {
  // An engine that finishes a load before Load returns.
  Queue queue;
  queue.engine.finishAtOnce = [&] { EXPECT_FALSE(queue.view->LoadFinished()); };
  queue.Give({"go a", "go b", "find x"});
  EXPECT_TRUE(queue.view->Start(queue.engine));
  EXPECT_EQ(queue.engine.Take(), (Texts{"load a", "load b", "find x"}));

  // A back the engine cannot take loads nothing.
  Queue other;
  other.engine.canGoBack = false;
  other.Give({"go a", "go b", "back", "find x"});
  EXPECT_FALSE(other.view->Start(other.engine));
  EXPECT_FALSE(other.view->LoadFinished());
  EXPECT_TRUE(other.view->LoadFinished());
  EXPECT_EQ(other.engine.Take(), (Texts{"load a", "load b", "find x"}));
}

TEST(PendingEngineView, BeforeTheEngineThereIsNoPageAfterwardsTheEnginesIsShown) {
  Queue queue;
  PendingEngineView& view = *queue.view;
  QPrinter printer;
  view.SetZoomFactor(1.5);
  view.SetOpener([](const QUrl&) {});
  queue.Give({"go a"});
  EXPECT_EQ(view.Widget(), nullptr);
  EXPECT_EQ(view.Title(), QString());
  EXPECT_DOUBLE_EQ(view.ZoomFactor(), 1.5);
  EXPECT_FALSE(view.RunScript(QStringLiteral("1"), nullptr));
  EXPECT_TRUE(view.MenuSelectedText().isEmpty());
  EXPECT_TRUE(view.MenuLink().isEmpty());
  EXPECT_FALSE(view.PrintOn(printer).ok);
  EXPECT_FALSE(view.PrintToPdf(QStringLiteral("/tmp/x.pdf"), QStringLiteral("x")).ok);
  EXPECT_EQ(queue.engine.Take(), Texts{});

  // The opener and the zoom given meanwhile reach the engine first.
  EXPECT_FALSE(view.Start(queue.engine));
  EXPECT_EQ(queue.engine.Take(), (Texts{"opener", "zoom 150", "load a"}));
  EXPECT_EQ(view.Widget(), &queue.engine.widget);
  EXPECT_EQ(view.Title(), QStringLiteral("engine title"));
  EXPECT_EQ(view.Url(), Page("a"));
  view.SetZoomFactor(2.0);
  EXPECT_DOUBLE_EQ(view.ZoomFactor(), 2.0);
  EXPECT_TRUE(view.RunScript(QStringLiteral("1"), nullptr));
  EXPECT_EQ(view.MenuSelectedText(), QStringLiteral("selected"));
  EXPECT_TRUE(view.PrintOn(printer).ok);
  EXPECT_EQ(queue.engine.Take(), (Texts{"zoom 200", "script", "print on printer"}));
}

TEST(PendingEngineView, DroppedItForgetsThePlanAndIgnoresCommands) {
  Queue queue;
  PendingEngineView& view = *queue.view;
  queue.Give({"go a", "go b"});
  view.Drop();
  queue.Give({"go c", "find x", "refresh", "stop"});
  EXPECT_TRUE(view.Url().isEmpty());
  EXPECT_FALSE(view.CanGoBack());
  EXPECT_FALSE(view.Print(PageCommandOption::DoDefault, QString(), false).ok);
  EXPECT_EQ(queue.seen, "rlrl");
  EXPECT_FALSE(view.Start(queue.engine));
  EXPECT_EQ(queue.engine.Take(), Texts{});
}

}  // namespace
