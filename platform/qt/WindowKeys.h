#pragma once
// Keys a window gives its controls beyond their own: Escape shared between a
// window's command and its page's find bar, and Enter on a push button.

#include <QKeySequence>
#include <functional>

class QAbstractButton;
class QAction;
class QWidget;

namespace zant::qt {

class FindBar;

// A key of the window, wherever the keyboard is in it (a menu's shortcut
// takes precedence only for the same key, and none of the window's menus
// carries these). The action is named for tests.
QAction* AddWindowKey(QWidget& window, const char* name, const QList<QKeySequence>& keys,
                      std::function<void()> command);

// Escape in a window with a page's find bar: it closes the bar while the bar
// takes the key (the keyboard in the bar or the page) and runs the window's
// command otherwise.
QAction* AddEscapeKey(QWidget& window, FindBar& find, std::function<void()> command);

// Enter (and the keypad's Enter) on the focused button presses it, as Space
// does; a button outside a dialog has no such key of its own.
void PressOnEnter(QAbstractButton& button);

}  // namespace zant::qt
