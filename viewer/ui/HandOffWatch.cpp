/*
 * Picks up what a second start leaves, through a folder watch or, where that fails, a timer. Both
 * lead to Check, which can also be called directly.
 */
#include "viewer/ui/HandOffWatch.h"

#include <QFileSystemWatcher>
#include <QTimer>
#include <QWidget>

#include "platform/qt/QtText.h"
#include "state/DataPaths.h"

namespace zant::ui {

HandOffWatch::HandOffWatch(const DataPaths& paths, ViewerPort& viewer, MainWindowPort& port,
                           const QWidget& window)
    : paths_(paths), viewer_(viewer), port_(port), window_(window) {}

// Defined here because the unique_ptr members need the complete Qt types, which the header only
// declares.
HandOffWatch::~HandOffWatch() = default;

void HandOffWatch::Start() {
  if (watch_ || paths_.HandOffFile.empty()) return;
  watch_ = std::make_unique<QFileSystemWatcher>();
  QObject::connect(watch_.get(), &QFileSystemWatcher::directoryChanged, watch_.get(),
                   [this] { Check(); });
  if (watch_->addPath(qt::ToQ(paths_.DataFolder))) return;
  poll_ = std::make_unique<QTimer>();
  poll_->setInterval(kHandOffFallbackPollMs);
  QObject::connect(poll_.get(), &QTimer::timeout, poll_.get(), [this] { Check(); });
  poll_->start();
}

bool HandOffWatch::Check() {
  if (!window_.isVisible()) return false;
  // The raise request is handled first and its result kept, so both files are looked at whatever
  // either call returns.
  const bool raised = ReceiveRaiseRequest(paths_.RaiseFile, raiseTaken_, port_);
  return ReceiveHandOff(paths_.HandOffFile, taken_, viewer_, port_) || raised;
}

}  // namespace zant::ui
