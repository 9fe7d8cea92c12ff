#pragma once
// The main window's page-moving commands and the tree's events: home, back,
// forward, previous and next in content order, stop, refresh, print, Locate,
// the page-loaded selection, showing a node's page and the debug switch.
// Every node index is checked against the loaded tree (1..nodeCount).

#include <string>

#include "platform/Host.h"
#include "platform/KeyCodes.h"
#include "state/ContentNodes.h"
#include "state/SearchState.h"
#include "viewer/MainWindowPort.h"
#include "viewer/SearchPort.h"
#include "viewer/ViewerPort.h"

namespace zant {

inline constexpr const char* kDebugOffMessage = "Debug DeActivated";
inline constexpr const char* kDebugOnMessage =
    "Debug Activated. The Debug feature allows you to edit the pages of the ZANT Help System "
    "with your favorite editor. This is an undocumented feature and you are advised to use at "
    "your own risk.";

// Shows the Home page; CurrentNode's NodeIndex becomes 1 (its other fields stay).
void GoHomePage(ContentTree& tree, ViewerPort& port, const std::string& homePage);
// Adds the shown address to the "next" button's list unless it is there,
// then goes back in the viewer's history (no earlier page: nothing happens).
void NavigateBack(ViewerPort& port);
void NavigateForward(ViewerPort& port);
// Shows the record before / after CurrentNode and selects its node.
void PreviousInContent(ContentTree& tree, ViewerPort& port);
void NextInContent(ContentTree& tree, ViewerPort& port);
void StopLoading(ViewerPort& port);
void RefreshPage(ViewerPort& port);
void PrintPage(ViewerPort& port);
// Edit menu's Copy and Select All on the viewer.
void CopyFromViewer(ViewerPort& port);
void SelectAllInViewer(ViewerPort& port);
// Selects the tree node of the search result selected in the result list
// (its index line in the hits) on the Contents tab.
void LocateSearchItem(const ContentTree& tree, const SearchState& search, SearchPort& results,
                      ViewerPort& port);

// The viewer finished loading `address`: selects every node whose page is
// exactly that address, in order, so the last one stays selected.
void DocumentComplete(const ContentTree& tree, ViewerPort& port, const std::string& address);

// Enables the tab strip, makes node `index` visible and selects it. Does
// nothing for an index outside the loaded tree.
void SelectTreeNode(const ContentTree& tree, ViewerPort& port, int index);

// Click on the tree (and KeyUp with an arrow key): shows the page of node
// `index`, shows "Current Location: " + path as the location and makes the
// node CurrentNode. Nothing for an empty page or an index outside the tree.
void ShowNodePage(ContentTree& tree, ViewerPort& port, int index);
void TreeKeyUp(ContentTree& tree, ViewerPort& port, int keyCode, int selectedIndex);
// KeyPress on the tree: Backspace in debug mode switches the debug menu.
void TreeKeyPress(bool debugMode, Host& host, MainWindowPort& window, int charCode);

// "Current Page: " + the viewer's page title, as the location whenever the
// viewer's title or address changes.
void ShowCurrentPageStatus(ViewerPort& port);

}  // namespace zant
