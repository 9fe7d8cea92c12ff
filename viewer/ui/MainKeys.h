#pragma once
// The main window's keys that work wherever the keyboard is in it, as its
// command table gives them (Alt+Left and Alt+Right go back and forward, F5
// refreshes, Ctrl+P prints, Escape stops loading). While the find bar has
// the keyboard, Escape closes the bar instead. Like the toolbar they work
// while the manual builder has the menus switched off.

#include <functional>
#include <span>

#include "viewer/ui/MainCommands.h"

class QWidget;

namespace zant::qt {
class FindBar;
}

namespace zant::ui {

// Gives `window` the keys of every row that has some; `run` runs the row's
// command.
void AddMainWindowKeys(QWidget& window, qt::FindBar& find, std::span<const MainCommandRow> commands,
                       const std::function<void(MainCommand)>& run);

}  // namespace zant::ui
