#pragma once
// Placing the program's windows: centring on an owner or on the screen, tying
// a window to its owner, and dialogs that hold their owner while they are
// open.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>
#include <functional>

class QWidget;

namespace zant::qt {

// The top left corner that centres a window of `size` on `area`, moved right
// or down where it would lie left of or above `bounds`: a window larger than
// the screen starts at the screen's top left, never off it.
QPoint CentredTopLeft(const QRect& area, const QSize& size, const QRect& bounds);

// The frame (a window's outer rectangle) fitted to the area: never larger
// than it, and moved onto it where it would lie partly off it.
QRect FittedFrame(const QRect& frame, const QRect& area);

// Fits a top-level window to the available area (without panels and docks)
// of the screen its middle lies on, or of the primary screen: its size is
// made smaller where the frame would not fit, and it is moved onto the area.
// A window not shown yet has no frame: room for a title bar is kept.
void FitOnScreen(QWidget& window);

// Centres the window (its frame) on its owner's window while that is shown,
// otherwise on the primary screen's available area. Never off the top left
// of the screen it lands on.
void CentreOnOwner(QWidget& window, const QWidget* owner);
// Centres the window on the primary screen's available area.
void CentreOnScreen(QWidget& window);

// Ties the window to its owner's window (when the owner has one on screen) as
// a transient window: it keeps above its owner and out of the task bar. A
// dialog that is not the owner's child is not disabled with it.
void TieToOwner(QWidget& window, const QWidget* owner);

// The flags of a fixed-size dialog with a title, with or without a close box;
// never a minimize or maximize button.
Qt::WindowFlags FixedDialogFlags(bool closeBox);

// A dialog's hold on its owner: the owner is disabled while the dialog is
// open, and enabled again, with the focus, when it closes. The owner is
// reached through the two calls given, so a port can stand for it.
class OwnerModal {
 public:
  OwnerModal(std::function<void(bool)> setOwnerEnabled, std::function<void()> focusOwner);

  // The dialog opens: the owner is disabled.
  void Open();
  // The dialog closes: the owner is enabled and given the focus. Only the
  // first close after an opening does so; false for any other.
  bool Close();
  bool IsOpen() const { return open_; }

 private:
  std::function<void(bool)> setOwnerEnabled_;
  std::function<void()> focusOwner_;
  bool open_ = false;
};

}  // namespace zant::qt
