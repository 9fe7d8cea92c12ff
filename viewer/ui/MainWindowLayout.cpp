// The main window's geometry: its panes, the tab strip and the controls of
// its tabs, the splitter bar, and the window's size, place and state kept in
// state.window as the settings file carries them (MainGeometry.h).
#include <QEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QTabWidget>

#include "app/RunState.h"
#include "app/SettingsFile.h"
#include "platform/WriteFailure.h"
#include "platform/qt/SplitPanes.h"
#include "platform/qt/TreeView.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WebView.h"
#include "search/ui/BookmarksTab.h"
#include "search/ui/SearchTab.h"
#include "search/ui/TabPlacement.h"
#include "viewer/ui/MainGeometry.h"
#include "viewer/ui/MainWindow.h"

namespace zant::ui {

void MainWindow::LayOutLeftPane() {
  const QWidget& pane = *panes_->LeftPane();
  LeftPaneInput in;
  in.paneWidth = qt::PixelsToTwipsX(pane.width());
  in.paneHeight = qt::PixelsToTwipsY(pane.height());
  // The window's inner height holds the pane, the toolbar and the status bar.
  in.innerHeight = in.paneHeight + kToolbarHeight + kStatusBarHeight;
  in.outerHeight = qt::PixelsToTwipsY(QMainWindow::height());
  const LeftPaneLayout layout = zant::LayOutLeftPane(in);

  const TwipsRectF& strip = layout.tabStrip;
  sstOptions_->setGeometry(qt::TwipsRect(strip.left, strip.top, strip.width, strip.height));
  if (layout.treeHeight) treeHeight_ = *layout.treeHeight;
  const TabPlacement contents(contentsTab_->mapTo(sstOptions_, QPoint(0, 0)));
  contents.Move(*tvContent_, kControlLeft, kTreeTop, layout.controlWidth, treeHeight_);
  searchTab_->LayOut(layout, searchTab_->mapTo(sstOptions_, QPoint(0, 0)));
  bookmarksTab_->LayOut(layout, bookmarksTab_->mapTo(sstOptions_, QPoint(0, 0)));
}

void MainWindow::LayOutRightPane() {
  // The viewer's border lies outside the pane.
  const QWidget& pane = *panes_->RightPane();
  brwViewer_->setGeometry(qt::TwipsRect(-15, -15, qt::PixelsToTwipsX(pane.width()) + 30,
                                        qt::PixelsToTwipsY(pane.height()) + 30));
}

void MainWindow::RecordGeometry() {
  RecordWindowGeometry(*this, *panes_, state_.window);
}

void MainWindow::ApplyGeometry() {
  ApplyWindowGeometry(state_.window, *this, *panes_);
}

void MainWindow::CentreMainWindow() {
  CentreWindow(*this, state_.window);
}

void MainWindow::DragSplitter(int boundary) {
  if (DragBoundary(boundary, QMainWindow::width(), state_.window)) panes_->SetLeftWidth(boundary);
}

void MainWindow::ReleaseSplitter() {
  RecordGeometry();
  // Said on standard error only: a box after every drag would stand in the
  // way, and the save at the end tells the user in one.
  std::string reason;
  if (!SaveSettings({state_.settings, state_.window, state_.options}, state_.paths.SettingsFile,
                    reason)) {
    TellOnStandardError(FileNotWrittenMessage(state_.paths.SettingsFile, reason));
  }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (loaded_) RecordGeometry();
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (loaded_) RecordGeometry();
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && loaded_) RecordGeometry();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize &&
      (watched == contentsTab_ || watched == searchTab_ || watched == bookmarksTab_)) {
    LayOutLeftPane();
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace zant::ui
