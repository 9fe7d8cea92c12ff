#pragma once
// The running window's look at what a second start leaves in the data
// folder: a page handed over (the hand-off file) and a request to come to
// the front (the raise file). A watch on the folder looks as soon as a file
// appears, and showing the window looks again; only a folder that cannot be
// watched needs the slow poll, so an idle window does not wake up. Only a
// shown window takes the files: while it is hidden its load steps may still
// be running (start-up, rebuild) and would replace the handed-over page
// with the first page, so the files wait.

#include <memory>

#include "app/HandOff.h"

class QFileSystemWatcher;
class QTimer;
class QWidget;

namespace zant {
struct DataPaths;
}  // namespace zant

namespace zant::ui {

// The slow look at the hand-off file, instead of the folder watch where the
// data folder cannot be watched.
inline constexpr int kHandOffFallbackPollMs = 1000;

class HandOffWatch {
 public:
  // paths names the data folder and the two files; viewer shows a handed-
  // over page; window is the main window, as its widget (shown or not) and
  // as its port (restored and brought to the front).
  HandOffWatch(const DataPaths& paths, ViewerPort& viewer, MainWindowPort& port,
               const QWidget& window);
  ~HandOffWatch();
  HandOffWatch(const HandOffWatch&) = delete;
  HandOffWatch& operator=(const HandOffWatch&) = delete;

  // Starts watching, once; without a hand-off file there is nothing to
  // watch.
  void Start();
  bool Started() const { return watch_ != nullptr; }

  // Looks at both files now. True when a page was handed over or the window
  // was asked to the front; false while the window is hidden.
  bool Check();

 private:
  const DataPaths& paths_;
  ViewerPort& viewer_;
  MainWindowPort& port_;
  const QWidget& window_;
  // A handed-over page shown, and a raise carried out, whose file could not
  // be deleted yet.
  HandOffTaken taken_;
  HandOffTaken raiseTaken_;
  std::unique_ptr<QFileSystemWatcher> watch_;
  std::unique_ptr<QTimer> poll_;
};

}  // namespace zant::ui
