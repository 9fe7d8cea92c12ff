// The main window's geometry: its panes, the tab strip and the controls of
// its tabs, the splitter bar, and the window's size, place and state kept in
// state.window as the settings file carries them.
#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QTabWidget>
#include <algorithm>

#include "app/RunState.h"
#include "app/SettingsFile.h"
#include "platform/WriteFailure.h"
#include "platform/qt/Display.h"
#include "platform/qt/SplitPanes.h"
#include "platform/qt/TreeView.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WebView.h"
#include "platform/qt/WindowPlacement.h"
#include "search/ui/BookmarksTab.h"
#include "search/ui/SearchTab.h"
#include "search/ui/TabPlacement.h"
#include "viewer/SplitterPercent.h"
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
  WindowGeometry& w = state_.window;
  const Qt::WindowStates states = windowState();
  if (states & Qt::WindowMinimized) {
    w.state = WindowState::Minimized;
  } else if (states & Qt::WindowMaximized) {
    w.state = WindowState::Maximized;
  } else {
    w.state = WindowState::Normal;
    w.width = qt::PixelsToTwipsX(QMainWindow::width());
    w.height = qt::PixelsToTwipsY(QMainWindow::height());
    // Where the place is not known the one the window was given stays.
    if (qt::WindowPlacesKnown()) {
      w.left = qt::PixelsToTwipsX(pos().x());
      w.top = qt::PixelsToTwipsY(pos().y());
    }
    const int menuHeight = menuBar()->isHidden() ? 0 : menuBar()->sizeHint().height();
    w.scaleWidth = qt::PixelsToTwipsX(QMainWindow::width());
    w.scaleHeight = qt::PixelsToTwipsY(QMainWindow::height() - menuHeight);
    w.rightWidth = RightPaneWidth(w.scaleWidth, qt::PixelsToTwipsX(panes_->LeftWidth()));
  }
  w.leftWidth = qt::PixelsToTwipsX(panes_->LeftWidth());
  w.splitLeft = *w.leftWidth;  // the bar is docked after the pane
}

void MainWindow::ApplyGeometry() {
  const WindowGeometry w = state_.window;  // events below update the original
  panes_->SetLeftWidth(std::max(0, qt::TwipsToPixelsX(w.leftWidth.value_or(w.splitLeft))));
  if (w.state == WindowState::Maximized) {
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
  } else {
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    resize(qt::TwipsToPixelsX(w.width), qt::TwipsToPixelsY(w.height));
    if (w.left && w.top) move(qt::TwipsToPixelsX(*w.left), qt::TwipsToPixelsY(*w.top));
    // A size or place kept from another screen (or from larger fonts) is
    // fitted to this one, so every control stays within reach.
    qt::FitOnScreen(*this);
    if (w.state == WindowState::Minimized) setWindowState(windowState() | Qt::WindowMinimized);
  }
  panes_->LayOut();
  RecordGeometry();
}

void MainWindow::CentreMainWindow() {
  const QScreen* screen = QApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  WindowGeometry& w = state_.window;
  // A screen smaller than the window (the offscreen one of a headless run)
  // would put it partly off-screen, and the next start would restore that.
  const QSize size(qt::TwipsToPixelsX(w.width), qt::TwipsToPixelsY(w.height));
  move(qt::CentredTopLeft(area, size, area));
  qt::FitOnScreen(*this);
  w.left = qt::PixelsToTwipsX(pos().x() - area.left());
  w.top = qt::PixelsToTwipsY(pos().y() - area.top());
}

void MainWindow::DragSplitter(int boundary) {
  const double inner = qt::PixelsToTwipsX(QMainWindow::width());
  const int percent = SplitterPercent(boundary, QMainWindow::width());
  if (!SplitterPercentAccepted(percent)) return;
  WindowGeometry& w = state_.window;
  w.leftWidth = qt::PixelsToTwipsX(boundary);
  w.splitLeft = *w.leftWidth;
  w.rightWidth = RightPaneWidth(inner, *w.leftWidth);
  panes_->SetLeftWidth(boundary);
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
