// The main window's geometry: the page's pane (the left one is MainTabs.h),
// the splitter bar, and the window's size, place and state kept in
// state.window as the settings file carries them (MainGeometry.h).
#include <QEvent>
#include <QMoveEvent>
#include <QResizeEvent>

#include "app/RunState.h"
#include "app/Startup.h"
#include "platform/qt/SplitPanes.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WebView.h"
#include "viewer/ui/MainGeometry.h"
#include "viewer/ui/MainWindow.h"

namespace zant::ui {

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
  SaveSettingsAfterSplitterDrag({state_.settings, state_.window, state_.options},
                                state_.paths.SettingsFile);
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

}  // namespace zant::ui
