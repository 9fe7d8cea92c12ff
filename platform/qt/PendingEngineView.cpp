/*
 * Queues page commands and feeds them to an engine's view one load at a time. Commands that pass
 * their checks go through Record into the queue, those that navigate moving the planned history
 * first; Replay empties the queue through Give and stops while a load is awaited. Start begins the
 * replay and LoadFinished resumes it. Recording never starts a replay by itself, so the owner has
 * to act on what those two return.
 */
#include "platform/qt/PendingEngineView.h"

#include <utility>

namespace zant::qt {

PendingEngineView::PendingEngineView(PendingViewEvents events) : events_(std::move(events)) {}

bool PendingEngineView::Start(EngineView& engine) {
  // Only the first engine is taken, and none after Drop; false here does not mean that commands
  // wait.
  if (engine_ || dropped_) return false;
  engine_ = &engine;
  // Opener and zoom are handed over before the replay, so the first page already loads with them.
  if (opener_) engine.SetOpener(opener_);
  if (zoom_) engine.SetZoomFactor(*zoom_);
  return Replay();
}

bool PendingEngineView::LoadFinished() {
  // The end of a load that no replayed command started must not release the next command.
  if (!awaitingLoad_) return false;
  awaitingLoad_ = false;
  return Replay();
}

void PendingEngineView::Drop() {
  // The engine pointer stays, so a view already started still answers Title and Url from it.
  dropped_ = true;
  commands_.clear();
  history_.clear();
  current_ = -1;
  awaitingLoad_ = false;
}

bool PendingEngineView::Replay() {
  // A command given while one is replayed (a print runs events) joins the
  // queue, and the loop below takes it.
  if (replaying_) return false;
  replaying_ = true;
  // If a load ends inside Give, LoadFinished clears awaitingLoad_, its nested Replay returns at
  // once, and this loop goes on with the next command.
  while (!awaitingLoad_ && !commands_.empty()) {
    // Taken out before it is given: a callback that reaches Drop clears the queue and would
    // destroy a command still in it.
    const Command command = std::move(commands_.front());
    commands_.pop_front();
    Give(command);
  }
  replaying_ = false;
  // An empty queue is not enough: the last load must have finished too.
  return !awaitingLoad_ && commands_.empty();
}

void PendingEngineView::AwaitLoad() {
  // Up before the engine is told, in case it finishes at once.
  awaitingLoad_ = true;
  LoadStarted();
}

void PendingEngineView::Give(const Command& command) {
  switch (command.kind) {
    case Command::Kind::Load:
      AwaitLoad();
      engine_->Load(command.url);
      break;
    case Command::Kind::Back:
      // With nothing behind, nothing loads (and nothing is awaited).
      if (!engine_->CanGoBack()) break;
      AwaitLoad();
      engine_->Back();
      break;
    case Command::Kind::Forward:
      if (!engine_->CanGoForward()) break;
      AwaitLoad();
      engine_->Forward();
      break;
    case Command::Kind::Reload:
      AwaitLoad();
      engine_->Reload();
      break;
    case Command::Kind::Stop:
      engine_->Stop();
      break;
    case Command::Kind::Find:
      engine_->FindText(command.text, command.backward);
      break;
    case Command::Kind::Print: {
      const QString title = events_.printTitle ? events_.printTitle() : engine_->Title();
      engine_->Print(command.option, title, command.withoutScreen);
      break;
    }
  }
}

void PendingEngineView::Record(Command command, bool loads) {
  commands_.push_back(std::move(command));
  if (events_.recorded) events_.recorded();
  if (loads) LoadStarted();
}

void PendingEngineView::LoadStarted() {
  if (events_.loadStarted) events_.loadStarted();
}

QWidget* PendingEngineView::Widget() {
  return engine_ ? engine_->Widget() : nullptr;
}

void PendingEngineView::Load(const QUrl& url) {
  if (dropped_) return;
  // Loading the address shown again replaces its entry.
  const bool same = current_ >= 0 && history_[static_cast<std::size_t>(current_)] == url;
  if (!same) {
    const int kept = current_ + 1;  // the entries up to the current one
    // Drops the forward entries: with A, B, C and current_ 0, loading D leaves A, D and current_
    // 1.
    history_.resize(static_cast<std::size_t>(kept));
    history_.push_back(url);
    ++current_;
  }
  Record({Command::Kind::Load, url}, true);
}

void PendingEngineView::Back() {
  // Needs no test of dropped_, as Drop empties the plan and Load adds nothing to it afterwards.
  if (!CanGoBack()) return;
  --current_;
  Record({Command::Kind::Back}, true);
}

void PendingEngineView::Forward() {
  if (!CanGoForward()) return;
  ++current_;
  Record({Command::Kind::Forward}, true);
}

void PendingEngineView::Stop() {
  if (dropped_) return;
  Record({Command::Kind::Stop}, false);
}

void PendingEngineView::Reload() {
  // Before the first page there is nothing to load again.
  if (dropped_ || current_ < 0) return;
  Record({Command::Kind::Reload}, true);
}

bool PendingEngineView::CanGoBack() const {
  return current_ > 0;
}

bool PendingEngineView::CanGoForward() const {
  // With no entries this is 0 < 0, so false; with three and current_ 1 it is 2 < 3, so true.
  return current_ + 1 < static_cast<int>(history_.size());
}

QUrl PendingEngineView::Url() const {
  if (engine_) return engine_->Url();
  return current_ >= 0 ? history_[static_cast<std::size_t>(current_)] : QUrl();
}

QString PendingEngineView::Title() const {
  return engine_ ? engine_->Title() : QString();
}

double PendingEngineView::ZoomFactor() const {
  if (engine_) return engine_->ZoomFactor();
  return zoom_.value_or(1.0);
}

void PendingEngineView::SetZoomFactor(double factor) {
  if (engine_) {
    engine_->SetZoomFactor(factor);
  } else {
    // Not queued: only the last factor given before Start counts.
    zoom_ = factor;
  }
}

void PendingEngineView::FindText(const QString& text, bool backward) {
  if (dropped_) return;
  Command command{Command::Kind::Find};
  command.text = text;
  command.backward = backward;
  Record(std::move(command), false);
}

void PendingEngineView::SetOpener(std::function<void(const QUrl&)> opener) {
  if (engine_) {
    engine_->SetOpener(std::move(opener));
  } else {
    opener_ = std::move(opener);
  }
}

bool PendingEngineView::RunScript(const QString& code, QVariant* value) {
  // Before Start this returns false and leaves `value` untouched.
  return engine_ && engine_->RunScript(code, value);
}

QString PendingEngineView::MenuSelectedText() const {
  return engine_ ? engine_->MenuSelectedText() : QString();
}

QUrl PendingEngineView::MenuLink() const {
  return engine_ ? engine_->MenuLink() : QUrl();
}

ExecResult PendingEngineView::Print(PageCommandOption option, const QString& /*title*/,
                                    bool withoutScreen) {
  if (dropped_) return {false, "There is no document to print."};
  Command command{Command::Kind::Print};
  command.option = option;
  command.withoutScreen = withoutScreen;
  Record(std::move(command), false);
  return {};
}

ExecResult PendingEngineView::PrintOn(QPrinter& printer) {
  // Cannot be queued like Print, because the caller gets the outcome from this very call.
  if (!engine_) return {false, "There is no document to print."};
  return engine_->PrintOn(printer);
}

ExecResult PendingEngineView::PrintToPdf(const QString& path, const QString& title) {
  if (!engine_) return {false, "There is no document to print."};
  return engine_->PrintToPdf(path, title);
}

}  // namespace zant::qt
