/*
 * Works out where a window's frame goes, then moves or resizes the widget to match. CentredTopLeft
 * and FittedFrame are plain rectangle arithmetic; the placing functions feed them the window's
 * frame and a screen's available area. OwnerModal stands apart and keeps one flag, so that an
 * owner is enabled again only after an opening disabled it.
 */
#include "platform/qt/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace zant::qt {

namespace {

void CentreOn(QWidget& window, const QRect& area, const QScreen* screen) {
  const QRect bounds = screen ? screen->availableGeometry() : area;
  window.move(CentredTopLeft(area, window.frameGeometry().size(), bounds));
}

}  // namespace

// With area and bounds both 800 by 600 at 0,0, a window of 1000 by 400 centres at -100,100 and is
// moved to 0,100.
QPoint CentredTopLeft(const QRect& area, const QSize& size, const QRect& bounds) {
  QRect frame(QPoint(0, 0), size);
  frame.moveCenter(area.center());
  return {std::max(frame.left(), bounds.left()), std::max(frame.top(), bounds.top())};
}

QRect FittedFrame(const QRect& frame, const QRect& area) {
  QRect fitted(frame.topLeft(), frame.size().boundedTo(area.size()));
  // The size is already bounded, so moving the frame to one edge cannot push it past the opposite
  // one. A frame 300 wide at x 900, in an area from 0 to 999, moves to 700.
  if (fitted.right() > area.right()) fitted.moveRight(area.right());
  if (fitted.bottom() > area.bottom()) fitted.moveBottom(area.bottom());
  if (fitted.left() < area.left()) fitted.moveLeft(area.left());
  if (fitted.top() < area.top()) fitted.moveTop(area.top());
  return fitted;
}

void FitOnScreen(QWidget& window) {
  QRect frame = window.frameGeometry();
  QMargins margins(window.geometry().left() - frame.left(), window.geometry().top() - frame.top(),
                   frame.right() - window.geometry().right(),
                   frame.bottom() - window.geometry().bottom());
  // Before the first show the frame equals the inner area, so a title bar's height is added above
  // it; without that the bar could land off the screen.
  if (margins.isNull() && !window.isVisible()) {
    margins.setTop(window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window));
    frame = frame.marginsAdded(QMargins(0, margins.top(), 0, 0));
  }
  const QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect fitted = FittedFrame(frame, screen->availableGeometry());
  if (fitted == frame) return;
  // A resize sets the size inside the frame while a move sets the frame's corner, so only the size
  // loses the margins.
  window.resize(fitted.size().shrunkBy(margins));
  window.move(fitted.topLeft());
}

void CentreOnOwner(QWidget& window, const QWidget* owner) {
  const QWidget* ownerWindow = owner ? owner->window() : nullptr;
  if (!ownerWindow || !ownerWindow->isVisible()) {
    CentreOnScreen(window);
    return;
  }
  CentreOn(window, ownerWindow->frameGeometry(), ownerWindow->screen());
}

void CentreOnScreen(QWidget& window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  CentreOn(window, screen->availableGeometry(), screen);
}

void TieToOwner(QWidget& window, const QWidget* owner) {
  if (!owner) return;
  const QWidget* ownerWindow = owner->window();
  if (!ownerWindow->windowHandle()) return;
  window.winId();  // makes sure the window has its window handle
  if (QWindow* handle = window.windowHandle()) {
    handle->setTransientParent(ownerWindow->windowHandle());
  }
}

Qt::WindowFlags FixedDialogFlags(bool closeBox) {
  // The customize hint turns off the default title bar buttons, so a close box appears only when
  // its flag is added.
  Qt::WindowFlags flags =
      Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
  if (closeBox) flags |= Qt::WindowCloseButtonHint;
  return flags;
}

OwnerModal::OwnerModal(std::function<void(bool)> setOwnerEnabled, std::function<void()> focusOwner)
    : setOwnerEnabled_(std::move(setOwnerEnabled)), focusOwner_(std::move(focusOwner)) {}

void OwnerModal::Open() {
  open_ = true;
  setOwnerEnabled_(false);
}

bool OwnerModal::Close() {
  if (!open_) return false;
  // Cleared before the calls, so a Close made from inside them gives false. Enabling comes before
  // the focus because a disabled widget cannot take it.
  open_ = false;
  setOwnerEnabled_(true);
  focusOwner_();
  return true;
}

}  // namespace zant::qt
