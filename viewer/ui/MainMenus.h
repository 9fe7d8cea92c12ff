#pragma once
// The main window's menus with their entries, captions and shortcuts. The
// window connects the entries to its commands.

#include <QString>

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
  QAction* mnuspace = nullptr;
  QAction* mnuExit = nullptr;

  QMenu* mnuEdit = nullptr;
  QAction* mnuCopy = nullptr;
  QAction* mnuspacer3 = nullptr;
  QAction* mnuAll = nullptr;
  // The page's zoom and the find bar.
  QAction* mnuspaceZoom = nullptr;
  QAction* mnuZoomIn = nullptr;
  QAction* mnuZoomOut = nullptr;
  QAction* mnuActualSize = nullptr;
  QAction* mnuspaceFind = nullptr;
  QAction* mnuFind = nullptr;

  QMenu* mnuGo = nullptr;
  QAction* mnuBack = nullptr;
  QAction* mnuForward = nullptr;
  QAction* mnuPrev = nullptr;
  QAction* mnuNxt = nullptr;
  QAction* mnuHome = nullptr;
  QAction* mnuspace3 = nullptr;
  QAction* mnuLocate = nullptr;
  QAction* mnuspace2 = nullptr;
  QAction* mnuURL = nullptr;

  QMenu* mnuTools = nullptr;
  QAction* mnuOptions = nullptr;
  QAction* mnuSep58 = nullptr;
  QAction* mnuRebuild = nullptr;

  QMenu* mnuHelp = nullptr;
  QAction* mnuAbout = nullptr;

  // Invisible until switched on; holds the "Edit Selected Web Page" submenu.
  QMenu* mnuDebug = nullptr;
};

// Fills the menu bar. The debug menu is left empty and invisible.
MainMenus BuildMainMenus(QMenuBar& bar);

}  // namespace zant::ui
