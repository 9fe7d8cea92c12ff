#pragma once
// The main window's commands, one row each: the menu entry that runs it
// (its menu, name, caption, shortcuts and place), the toolbar button (by
// its key), the window's keys and what it does. The rows make the menus and
// bind the buttons and keys; every way in runs the command through the
// window's Run, and SetEnabled enables or disables its entry and button
// together. A new command is a value of MainCommand and a row of the table
// (MainWindow::Commands), its entry coming after the entries before it in
// its menu.

#include <QKeySequence>
#include <QList>
#include <span>
#include <string>

class QAction;
class QMenu;

namespace zant::ui {

class MainWindow;
struct MainMenus;

enum class MainCommand {
  Print,
  BuildManual,
  Exit,
  Copy,
  SelectAll,
  ZoomIn,
  ZoomOut,
  ActualSize,
  Find,
  Back,
  Forward,
  Previous,
  Next,
  Home,
  Locate,
  JumpToWeb,
  Options,
  Rebuild,
  About,
  QuickFind,
  Stop,
  Refresh,
};
// How many commands there are: the last one's value and one (a new command
// goes before Stop and Refresh, the toolbar's own, which stay last).
inline constexpr int kMainCommands = static_cast<int>(MainCommand::Refresh) + 1;

// Where a command came from. A command from a menu entry (or its shortcut)
// does nothing while that menu is disabled (the manual builder disables
// them); the toolbar and the window's keys stay usable.
enum class CommandSource { Menu, Toolbar, Key };

struct MainCommandRow {
  MainCommand command;
  // The menu entry: its menu and the member of MainMenus that keeps it
  // (both null: no entry), its object name, caption and shortcuts, and the
  // name of a separator put before it (null: none).
  QMenu* MainMenus::*menu = nullptr;
  QAction* MainMenus::*entry = nullptr;
  const char* name = "";
  const char* caption = "";
  QList<QKeySequence> shortcuts = {};
  const char* separatorBefore = nullptr;
  // The toolbar button's key ("" for none).
  const char* button = "";
  // The window's keys, which work wherever the keyboard is in the window,
  // as the toolbar does, and their action's name. Escape is shared with the
  // page's find bar, which takes it while it has the keyboard.
  const char* keyName = nullptr;
  QList<QKeySequence> keys = {};
  // What the command does.
  void (*run)(MainWindow& window) = nullptr;
};

// The row of a command, and the row of a toolbar button's key; nullptr for
// none (and for the empty key).
const MainCommandRow* FindCommandRow(std::span<const MainCommandRow> rows, MainCommand command);
const MainCommandRow* FindButtonRow(std::span<const MainCommandRow> rows, const std::string& key);

}  // namespace zant::ui
