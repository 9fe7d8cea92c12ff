/*
 * Builds the whole menu bar in one pass and hands back pointers to its menus and entries, which
 * the bar and its menus own. The order of the calls is the order on screen. Nothing is connected
 * to a command here; the caller does that through the returned struct, whose pointers are good
 * only as long as the bar lives.
 */
#include "viewer/ui/MainMenus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "platform/qt/FindBar.h"
#include "platform/qt/PageZoom.h"

namespace zant::ui {

namespace {

QMenu* Menu(QMenuBar& bar, const char* name, const char* caption) {
  QMenu* menu = bar.addMenu(QString::fromLatin1(caption));
  menu->setObjectName(QString::fromLatin1(name));
  // A menu and the action that stands for it in the bar are separate Qt objects, so both get the
  // name and a lookup of either kind finds it.
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  return menu;
}

QAction* Entry(QMenu* menu, const char* name, const char* caption,
               const QKeySequence& shortcut = {}) {
  QAction* entry = menu->addAction(QString::fromLatin1(caption));
  entry->setObjectName(QString::fromLatin1(name));
  // Entries given no key are left without a shortcut here, and the zoom entries get theirs
  // afterwards.
  if (!shortcut.isEmpty()) entry->setShortcut(shortcut);
  return entry;
}

QAction* Separator(QMenu* menu, const char* name) {
  QAction* separator = menu->addSeparator();
  separator->setObjectName(QString::fromLatin1(name));
  return separator;
}

}  // namespace

MainMenus BuildMainMenus(QMenuBar& bar) {
  MainMenus m;
  m.mnuFile = Menu(bar, "mnuFile", "&File");
  m.mnuPrint = Entry(m.mnuFile, "mnuPrint", "&Print...");
  m.mnuPrintManual = Entry(m.mnuFile, "mnuPrintManual", "&Build Manual for Print...");
  m.mnuspace = Separator(m.mnuFile, "mnuspace");
  m.mnuExit = Entry(m.mnuFile, "mnuExit", "Exit");

  m.mnuEdit = Menu(bar, "mnuEdit", "&Edit");
  m.mnuCopy = Entry(m.mnuEdit, "mnuCopy", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C));
  m.mnuspacer3 = Separator(m.mnuEdit, "mnuspacer3");
  m.mnuAll = Entry(m.mnuEdit, "mnuAll", "Select All", QKeySequence(Qt::CTRL | Qt::Key_A));
  m.mnuspaceZoom = Separator(m.mnuEdit, "mnuspaceZoom");
  m.mnuZoomIn = Entry(m.mnuEdit, "mnuZoomIn", "Zoom In");
  // Zooming can have several key combinations, which Entry's single shortcut cannot hold, so the
  // list is set on the finished action.
  m.mnuZoomIn->setShortcuts(qt::PageZoom::ZoomInKeys());
  m.mnuZoomOut = Entry(m.mnuEdit, "mnuZoomOut", "Zoom Out");
  m.mnuZoomOut->setShortcuts(qt::PageZoom::ZoomOutKeys());
  m.mnuActualSize = Entry(m.mnuEdit, "mnuActualSize", "Actual Size");
  m.mnuActualSize->setShortcuts(qt::PageZoom::ActualSizeKeys());
  m.mnuspaceFind = Separator(m.mnuEdit, "mnuspaceFind");
  m.mnuFind = Entry(m.mnuEdit, "mnuFind", "Find in Page...", qt::FindBar::OpenKey());

  m.mnuGo = Menu(bar, "mnuGo", "&Go");
  m.mnuBack = Entry(m.mnuGo, "mnuBack", "&Last");
  m.mnuForward = Entry(m.mnuGo, "mnuForward", "Forward");
  m.mnuPrev = Entry(m.mnuGo, "mnuPrev", kPrevCaption);
  m.mnuNxt = Entry(m.mnuGo, "mnuNxt", kNextCaption);
  m.mnuHome = Entry(m.mnuGo, "mnuHome", "Home Page");
  m.mnuspace3 = Separator(m.mnuGo, "mnuspace3");
  m.mnuLocate = Entry(m.mnuGo, "mnuLocate", "Locate Search Item");
  m.mnuspace2 = Separator(m.mnuGo, "mnuspace2");
  m.mnuURL = Entry(m.mnuGo, "mnuURL", "Jump to Web...");

  m.mnuTools = Menu(bar, "mnuTools", "&Tools");
  m.mnuOptions = Entry(m.mnuTools, "mnuOptions", "&Options...");
  m.mnuSep58 = Separator(m.mnuTools, "mnuSep58");
  m.mnuRebuild = Entry(m.mnuTools, "mnuRebuild", "Rebuild Navigation");
  // The separator is hidden along with the entry it sets apart, so code that shows Rebuild
  // Navigation has to show both.
  m.mnuSep58->setVisible(false);
  m.mnuRebuild->setVisible(false);

  m.mnuHelp = Menu(bar, "mnuHelp", "&Help");
  m.mnuAbout = Entry(m.mnuHelp, "mnuAbout", "About");

  m.mnuDebug = Menu(bar, "mnuDebug", "<DEBUG>");
  // The bar draws a menu through its menuAction, so that is what gets hidden and disabled. Both
  // states start off together, and switching the debug menu on has to set both, or it would appear
  // greyed out.
  m.mnuDebug->menuAction()->setVisible(false);
  m.mnuDebug->menuAction()->setEnabled(false);
  return m;
}

}  // namespace zant::ui
