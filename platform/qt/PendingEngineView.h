#pragma once
// The page view that stands in for the engine's view until the engine is
// there. It records the page commands given to it (Load, Back, Forward,
// Stop, Reload, FindText, Print) and answers CanGoBack, CanGoForward and Url
// from its plan: the history those commands lead to, as the engine would
// have made it. Once the engine's view exists (Start), the commands are
// replayed into it in order, one load at a time: a command that starts a
// load (Load, Back, Forward, Reload) waits until the engine has finished
// loading (LoadFinished) before the next one is given, so each is done once
// and the engine's history comes out as the plan. Commands given meanwhile
// join the end of the queue; the owner hands every command to the engine's
// view directly once Start or LoadFinished says that nothing waits any more.
//
// Before Start, the view has no widget and no page: Title is empty, scripts
// do not answer and the synchronous prints fail. From Start on, those and
// Url, Title and the zoom are the engine's view's (the page it shows while
// the queue is replayed); back and forward still answer from the plan until
// nothing waits.
//
// The title a print is given is not used: a print runs with the title the
// page shown then has (`printTitle`). Its outcome goes nowhere, as nobody
// waits for it; a print recorded is answered as done.
//
// Drop (the engine cannot be had) forgets the waiting commands and the
// plan; from then on commands are ignored and a print fails.

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/qt/EngineView.h"

namespace zant::qt {

struct PendingViewEvents {
  // A command was recorded.
  std::function<void()> recorded;
  // A page counts as loading from now: a command that loads one (Load,
  // Back, Forward, Reload) was recorded, or given to the engine's view.
  std::function<void()> loadStarted;
  // The title a replayed print gives its document.
  std::function<QString()> printTitle;
};

class PendingEngineView final : public EngineView {
 public:
  explicit PendingEngineView(PendingViewEvents events);

  // Replays the waiting commands into `engine` until one starts a load.
  // True when none waits any more.
  bool Start(EngineView& engine);
  // The engine's view has finished loading a page: replays on. True when
  // none waits any more (false also while no replayed load was awaited).
  bool LoadFinished();
  // The engine's view given to Start (null before).
  EngineView* Engine() const { return engine_; }
  // Forgets the waiting commands and the plan; every command from now on is
  // ignored.
  void Drop();

  QWidget* Widget() override;
  void Load(const QUrl& url) override;
  void Back() override;
  void Forward() override;
  void Stop() override;
  void Reload() override;
  bool CanGoBack() const override;
  bool CanGoForward() const override;
  QUrl Url() const override;
  QString Title() const override;
  double ZoomFactor() const override;
  void SetZoomFactor(double factor) override;
  void FindText(const QString& text, bool backward) override;
  void SetOpener(std::function<void(const QUrl&)> opener) override;
  bool RunScript(const QString& code, QVariant* value) override;
  QString MenuSelectedText() const override;
  QUrl MenuLink() const override;
  ExecResult Print(PageCommandOption option, const QString& title, bool withoutScreen) override;
  ExecResult PrintOn(QPrinter& printer) override;
  ExecResult PrintToPdf(const QString& path, const QString& title) override;

 private:
  struct Command {
    enum class Kind { Load, Back, Forward, Stop, Reload, Find, Print } kind;
    QUrl url = {};                                            // Load
    QString text = {};                                        // Find
    bool backward = false;                                    // Find
    PageCommandOption option = PageCommandOption::DoDefault;  // Print
    bool withoutScreen = false;                               // Print
  };
  // Queues a command; `loads`: it will load a page.
  void Record(Command command, bool loads);
  // Gives the waiting commands to the engine's view until one starts a
  // load; true when none waits any more.
  bool Replay();
  // Gives one command to the engine's view.
  void Give(const Command& command);
  // A command given to the engine's view loads a page: the next waits.
  void AwaitLoad();
  void LoadStarted();

  PendingViewEvents events_;
  std::deque<Command> commands_;
  // The history the commands lead to and its current entry (-1: none).
  std::vector<QUrl> history_;
  int current_ = -1;
  std::optional<double> zoom_;  // given before Start
  std::function<void(const QUrl&)> opener_;
  EngineView* engine_ = nullptr;
  bool awaitingLoad_ = false;
  bool replaying_ = false;
  bool dropped_ = false;
};

}  // namespace zant::qt
