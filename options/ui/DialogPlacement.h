#pragma once
// Placing the small dialogs. They are windows of their own, not children of
// the main window: the main window is disabled while they are open, and a
// child window would be disabled with it. They stay tied to their owner as
// transient windows, so they keep above it and out of the task bar.

#include <QPointer>
#include <QWidget>

class QDialog;

namespace zant {

// Ties the dialog to its owner's window (when the owner has one on screen).
void TieToOwner(QDialog& dialog, QWidget* owner);

// Centres the dialog on its owner's window, or on the screen when there is
// no owner on screen.
void CentreOnOwner(QDialog& dialog, QWidget* owner);
void CentreOnScreen(QDialog& dialog);

// The dialogs' own font: the system's sans-serif face at 8.25 points, the
// size their layouts in twips were made for.
void UseDialogFont(QWidget& dialog);

// The usual flags of a fixed-size dialog with a title, with or without a
// close box; never a minimize or maximize button.
Qt::WindowFlags FixedDialogFlags(bool closeBox);

}  // namespace zant
