// The main window's commands: its menu entries, the Search tab's button, a
// page chosen in quick find, and the tab strip's effect on the commands (the
// Bookmarks tab's are in BookmarkCommands.h).
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include "app/BuildPipeline.h"
#include "app/RunState.h"
#include "app/Startup.h"
#include "manual/ui/OpenManualBuilder.h"
#include "platform/Host.h"
#include "platform/qt/QtText.h"
#include "platform/qt/TreeView.h"
#include "search/KeywordSearch.h"
#include "search/ui/BookmarksTab.h"
#include "search/ui/SearchTab.h"
#include "viewer/Navigation.h"
#include "viewer/ui/MainTabs.h"
#include "viewer/ui/MainWindow.h"

namespace zant::ui {

// ---- commands ----

void MainWindow::SetMainMenusEnabled(bool enabled) {
  // The Debug menu is left out: its enabled state belongs to SetDebugMenuVisible.
  for (QMenu* menu : {menus_.mnuFile, menus_.mnuEdit, menus_.mnuGo, menus_.mnuTools}) {
    menu->menuAction()->setEnabled(enabled);
  }
}

void MainWindow::ExitCommand() {
  // Recorded before the window is hidden, so that state_.window, handed to the unloading together
  // with the settings file, holds the last place the user saw.
  RecordGeometry();
  hide();
  host_.DoEvents();
  UnloadMainWindow({state_.settings, state_.window, state_.options}, state_.paths.SettingsFile,
                   host_, *this);
}

void MainWindow::BuildManualCommand() {
  SetMainMenusEnabled(false);
  OpenManualBuilder({state_.manual, state_.tree, state_.parts, state_.settings, state_.paths,
                     state_.program, state_.preferences},
                    host_, this, [this](bool enabled) { SetMainMenusEnabled(enabled); });
}

void MainWindow::RebuildCommand() {
  RebuildFromMenu(state_, host_, splash_, Ports());
}

void MainWindow::RebuildFromOptions() {
  RequestRebuildNavigation(state_, host_, splash_, Ports());
}

void MainWindow::SearchButtonCommand() {
  SearchCommand(state_.search, {state_.tree, state_.settings.RootName},
                state_.paths.SearchIndexFile, host_, *this, searchPort_,
                qt::FromQ(tabs_->Search()->txtSearch()->text()));
}

void MainWindow::ShowQuickFindPage(int node, const std::string& path) {
  // Nodes count from 1. With a nodeCount of 40, both 0 and 41 end here, and the page is shown by
  // its path without touching the tree or the tab strip.
  if (node < 1 || node > state_.tree.nodeCount) {
    viewerPort_.ViewerNavigate(path);
    return;
  }
  // The tab comes first because a tree on a hidden tab page cannot take the keyboard, which it is
  // given last. From here on the page comes from the node; path is not used.
  tabs_->ShowContents();
  SelectTreeNode(state_.tree, viewerPort_, node);
  ShowNodePage(state_.tree, viewerPort_, node);
  viewerPort_.TreeFocus();
}

void MainWindow::TabChanged(int index) {
  // Tabs are told apart by caption, not by position, so each caption must match its kTab constant.
  // An index of -1 gives an empty caption, which matches none of them.
  const QString caption = tabs_->Strip()->tabText(index);
  const bool contents = caption == QLatin1String(kTabContents);
  const bool search = caption == QLatin1String(kTabSearch);
  const bool bookmarks = caption == QLatin1String(kTabBookmarks);
  // Previous and next work only on the Contents tab.
  for (MainCommand command : {MainCommand::Previous, MainCommand::Next}) {
    SetEnabled(command, contents);
  }

  BookmarksTab& marks = *tabs_->Bookmarks();
  if (bookmarks) {
    marks.SetRemoveShown(true);
    SetEnabled(MainCommand::Locate, false);
    marks.cmdAdd()->setFocus(Qt::TabFocusReason);
    marks.ClearSelection();
    marks.cmdRemove()->setEnabled(false);
  } else {
    marks.SetRemoveShown(false);
  }
  if (contents) {
    SetEnabled(MainCommand::Locate, false);
    for (MainCommand command : {MainCommand::Back, MainCommand::Forward}) SetEnabled(command, true);
  }
  if (search) {
    SearchTab& find = *tabs_->Search();
    find.txtSearch()->setFocus(Qt::TabFocusReason);
    find.txtSearch()->selectAll();
    // Locate needs a chosen result, so coming back to a tab with one still selected enables it at
    // once.
    SetEnabled(MainCommand::Locate, !find.SelectedResultText().isEmpty());
  }
}

std::string MainWindow::SelectedNodePage() const {
  const int index = tvContent_->SelectedItem();
  // No selection, or an item beyond the node table, gives an empty string, as does a null node
  // below.
  if (index < 1 || index > state_.tree.nodeCount) return {};
  const ContentNode* node = state_.tree.At(index);
  return node ? node->PagePath : std::string();
}

}  // namespace zant::ui
