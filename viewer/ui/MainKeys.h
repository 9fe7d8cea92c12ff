#pragma once
// The main window's keys that work wherever the keyboard is in it: Alt+Left
// and Alt+Right go back and forward, F5 refreshes, Ctrl+P prints and Escape
// stops loading (while the find bar has the keyboard, Escape closes the bar
// instead). Each runs the command of its toolbar button, so like the toolbar
// they work while the manual builder has the menus switched off.

#include <functional>
#include <string>

class QWidget;

namespace zant::qt {
class FindBar;
}

namespace zant::ui {

// `command` runs the toolbar command of a button key ("last", "forward",
// "refresh", "print", "stop").
void AddMainWindowKeys(QWidget& window, qt::FindBar& find,
                       const std::function<void(const std::string& key)>& command);

}  // namespace zant::ui
