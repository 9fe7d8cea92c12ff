/*
 * Positions dialogs relative to an owner window or the primary screen, and gives them their font
 * and window flags. The functions keep no state; a missing owner is accepted and leaves the dialog
 * untied and centred on the screen.
 */
#include "options/ui/DialogPlacement.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace zant {

void TieToOwner(QDialog& dialog, QWidget* owner) {
  if (!owner) return;
  QWidget* ownerWindow = owner->window();
  // An owner without a native window yet has no handle to tie to.
  if (!ownerWindow->windowHandle()) return;
  dialog.winId();  // makes sure the dialog has its window handle
  if (QWindow* handle = dialog.windowHandle()) {
    handle->setTransientParent(ownerWindow->windowHandle());
  }
}

void CentreOnOwner(QDialog& dialog, QWidget* owner) {
  if (!owner || !owner->window()->isVisible()) {
    CentreOnScreen(dialog);
    return;
  }
  const QRect area = owner->window()->frameGeometry();
  // The whole frame is centred, title bar included, because move() places a window by the corner
  // of its frame.
  QRect frame = dialog.frameGeometry();
  frame.moveCenter(area.center());
  dialog.move(frame.topLeft());
}

void CentreOnScreen(QDialog& dialog) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = dialog.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  dialog.move(frame.topLeft());
}

void UseDialogFont(QWidget& dialog) {
  QFont font = dialog.font();
  // Faces with the metrics the layouts were made with come first.
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                    QStringLiteral("Liberation Sans"), font.family()});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(8.25);
  dialog.setFont(font);
}

Qt::WindowFlags FixedDialogFlags(bool closeBox) {
  Qt::WindowFlags flags =
      Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
  // CustomizeWindowHint turns off the default title bar buttons, so the close box has to be asked
  // for.
  if (closeBox) flags |= Qt::WindowCloseButtonHint;
  return flags;
}

}  // namespace zant
