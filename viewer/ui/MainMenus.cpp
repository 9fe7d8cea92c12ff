/*
 * Builds the menu bar from the command table. The six menus are made first, because a row names
 * its menu and its entry as pointers to members of MainMenus and the loop reaches the menu through
 * them. The items that start hidden are dealt with last, once the entries exist.
 */
#include "viewer/ui/MainMenus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace zant::ui {

namespace {

QMenu* Menu(QMenuBar& bar, const char* name, const char* caption) {
  QMenu* menu = bar.addMenu(QString::fromLatin1(caption));
  menu->setObjectName(QString::fromLatin1(name));
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  return menu;
}

QAction* Entry(QMenu& menu, const MainCommandRow& row) {
  if (row.separatorBefore) {
    menu.addSeparator()->setObjectName(QString::fromLatin1(row.separatorBefore));
  }
  QAction* entry = menu.addAction(QString::fromLatin1(row.caption));
  entry->setObjectName(QString::fromLatin1(row.name));
  if (!row.shortcuts.isEmpty()) entry->setShortcuts(row.shortcuts);
  return entry;
}

}  // namespace

MainMenus BuildMainMenus(QMenuBar& bar, std::span<const MainCommandRow> commands) {
  MainMenus m;
  m.mnuFile = Menu(bar, "mnuFile", "&File");
  m.mnuEdit = Menu(bar, "mnuEdit", "&Edit");
  m.mnuGo = Menu(bar, "mnuGo", "&Go");
  m.mnuTools = Menu(bar, "mnuTools", "&Tools");
  m.mnuHelp = Menu(bar, "mnuHelp", "&Help");
  m.mnuDebug = Menu(bar, "mnuDebug", "<DEBUG>");

  for (const MainCommandRow& row : commands) {
    if (row.menu && row.entry) m.*row.entry = Entry(*(m.*row.menu), row);
  }

  // Entry named this separator after a row's separatorBefore; the result is null when no row of
  // the Tools menu names it.
  m.mnuSep58 = m.mnuTools->findChild<QAction*>(QStringLiteral("mnuSep58"));
  if (m.mnuSep58) m.mnuSep58->setVisible(false);
  if (m.mnuRebuild) m.mnuRebuild->setVisible(false);
  m.mnuDebug->menuAction()->setVisible(false);
  // Disabled as well as hidden, because MainWindow::Run refuses menu commands by the enabled state
  // of the menu's action.
  m.mnuDebug->menuAction()->setEnabled(false);
  return m;
}

}  // namespace zant::ui
