#pragma once
// The main window's menus with their entries. The entries, their captions,
// shortcuts and order come from the window's command table
// (MainCommands.h); the window runs its commands from them.

#include <QString>
#include <span>

#include "viewer/ui/MainCommands.h"

class QAction;
class QMenu;
class QMenuBar;

namespace zant::ui {

inline constexpr const char* kPrevCaption = "Previous Page (UP Arrow Key)";
inline constexpr const char* kNextCaption = "Next Page       (DOWN Arrow Key)";

struct MainMenus {
  QMenu* mnuFile = nullptr;
  QAction* mnuPrint = nullptr;
  QAction* mnuPrintManual = nullptr;
  QAction* mnuExit = nullptr;

  QMenu* mnuEdit = nullptr;
  QAction* mnuCopy = nullptr;
  QAction* mnuAll = nullptr;
  // The page's zoom and the find bar.
  QAction* mnuZoomIn = nullptr;
  QAction* mnuZoomOut = nullptr;
  QAction* mnuActualSize = nullptr;
  QAction* mnuFind = nullptr;

  QMenu* mnuGo = nullptr;
  QAction* mnuBack = nullptr;
  QAction* mnuForward = nullptr;
  QAction* mnuPrev = nullptr;
  QAction* mnuNxt = nullptr;
  QAction* mnuHome = nullptr;
  QAction* mnuLocate = nullptr;
  QAction* mnuURL = nullptr;
  // Quick find, after the entries above.
  QAction* mnuQuickFind = nullptr;

  QMenu* mnuTools = nullptr;
  QAction* mnuOptions = nullptr;
  // The separator before mnuRebuild; both are invisible.
  QAction* mnuSep58 = nullptr;
  QAction* mnuRebuild = nullptr;

  QMenu* mnuHelp = nullptr;
  QAction* mnuAbout = nullptr;

  // Invisible until switched on; holds the "Edit Selected Web Page" submenu.
  QMenu* mnuDebug = nullptr;
};

// Fills the menu bar: File, Edit, Go, Tools, Help and the debug menu, each
// with the entries of the rows that name it, in the rows' order. The debug
// menu is left empty and invisible.
MainMenus BuildMainMenus(QMenuBar& bar, std::span<const MainCommandRow> commands);

}  // namespace zant::ui
