#include "viewer/ui/MainGeometry.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "platform/qt/Display.h"
#include "platform/qt/SplitPanes.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WindowPlacement.h"
#include "state/Settings.h"
#include "viewer/MainLayout.h"
#include "viewer/SplitterPercent.h"

namespace zant::ui {

void RecordWindowGeometry(const QMainWindow& window, const qt::SplitPanes& panes,
                          WindowGeometry& geometry) {
  WindowGeometry& w = geometry;
  const Qt::WindowStates states = window.windowState();
  if (states & Qt::WindowMinimized) {
    w.state = WindowState::Minimized;
  } else if (states & Qt::WindowMaximized) {
    w.state = WindowState::Maximized;
  } else {
    w.state = WindowState::Normal;
    w.width = qt::PixelsToTwipsX(window.width());
    w.height = qt::PixelsToTwipsY(window.height());
    // Where the place is not known the one the window was given stays.
    if (qt::WindowPlacesKnown()) {
      w.left = qt::PixelsToTwipsX(window.pos().x());
      w.top = qt::PixelsToTwipsY(window.pos().y());
    }
    const QMenuBar* menuBar = window.menuBar();
    const int menuHeight = menuBar->isHidden() ? 0 : menuBar->sizeHint().height();
    w.scaleWidth = qt::PixelsToTwipsX(window.width());
    w.scaleHeight = qt::PixelsToTwipsY(window.height() - menuHeight);
    w.rightWidth = RightPaneWidth(w.scaleWidth, qt::PixelsToTwipsX(panes.LeftWidth()));
  }
  w.leftWidth = qt::PixelsToTwipsX(panes.LeftWidth());
  w.splitLeft = *w.leftWidth;  // the bar is docked after the pane
}

void ApplyWindowGeometry(WindowGeometry& geometry, QMainWindow& window, qt::SplitPanes& panes) {
  const WindowGeometry w = geometry;  // the window's events update the original
  panes.SetLeftWidth(std::max(0, qt::TwipsToPixelsX(w.leftWidth.value_or(w.splitLeft))));
  if (w.state == WindowState::Maximized) {
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
  } else {
    window.setWindowState(window.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    window.resize(qt::TwipsToPixelsX(w.width), qt::TwipsToPixelsY(w.height));
    if (w.left && w.top) window.move(qt::TwipsToPixelsX(*w.left), qt::TwipsToPixelsY(*w.top));
    // A size or place kept from another screen (or from larger fonts) is
    // fitted to this one, so every control stays within reach.
    qt::FitOnScreen(window);
    if (w.state == WindowState::Minimized) {
      window.setWindowState(window.windowState() | Qt::WindowMinimized);
    }
  }
  panes.LayOut();
  RecordWindowGeometry(window, panes, geometry);
}

void CentreWindow(QMainWindow& window, WindowGeometry& geometry) {
  const QScreen* screen = QApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  WindowGeometry& w = geometry;
  // A screen smaller than the window (the offscreen one of a headless run)
  // would put it partly off-screen, and the next start would restore that.
  const QSize size(qt::TwipsToPixelsX(w.width), qt::TwipsToPixelsY(w.height));
  window.move(qt::CentredTopLeft(area, size, area));
  qt::FitOnScreen(window);
  w.left = qt::PixelsToTwipsX(window.pos().x() - area.left());
  w.top = qt::PixelsToTwipsY(window.pos().y() - area.top());
}

bool DragBoundary(int boundary, int windowWidth, WindowGeometry& geometry) {
  const double inner = qt::PixelsToTwipsX(windowWidth);
  if (!SplitterPercentAccepted(SplitterPercent(boundary, windowWidth))) return false;
  WindowGeometry& w = geometry;
  w.leftWidth = qt::PixelsToTwipsX(boundary);
  w.splitLeft = *w.leftWidth;
  w.rightWidth = RightPaneWidth(inner, *w.leftWidth);
  return true;
}

}  // namespace zant::ui
