/*
 * Turns the window's navigation commands and tree events into calls on the ports, with the tree's
 * CurrentNode as the shared position. Previous and Next count from that position, and a step or
 * ShowNodePage rewrites it once it has sent the viewer to a page. Locate and the page-loaded
 * selection take the tree as const: they select a node but leave the position where it was.
 */
#include "viewer/Navigation.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace zant {
namespace {

// Nodes count from 1, and At may answer null even inside the range, so both are tested. The
// functions below dereference At(index) only after this check.
bool IsTreeNode(const ContentTree& tree, int index) {
  return index >= 1 && index <= tree.nodeCount && tree.At(index) != nullptr;
}

// NodeIndex comes from the record itself, not from the index it was looked up by, so the next step
// counts from the record's own number.
void MakeCurrent(ContentTree& tree, const ContentNode& rec) {
  CurrentNodeInfo& cur = tree.CurrentNode;
  cur.Depth = rec.Depth;
  cur.Title = rec.Title;
  cur.NodeIndex = rec.NodeIndex;
  cur.PagePath = rec.PagePath;
}

// Shows record i's page, selects its node and makes it the current node.
// Nothing when i is not a node of the tree or has no page.
void StepTo(ContentTree& tree, ViewerPort& port, int i) {
  if (!IsTreeNode(tree, i)) return;
  const ContentNode& rec = *tree.At(i);
  // This return comes before the first port call, so a node without a page changes neither the
  // viewer, the location, the selection nor CurrentNode.
  if (rec.PagePath.empty()) return;
  port.ViewerNavigate(rec.PagePath);
  port.ShowLocation("Current Location: " + rec.PagePath);
  port.TreeEnsureVisible(i);
  port.TreeSelect(i);
  port.TreeFocus();
  MakeCurrent(tree, rec);
}

}  // namespace

void GoHomePage(ContentTree& tree, ViewerPort& port, const std::string& homePage) {
  port.ViewerNavigate(homePage);
  // NextInContent counts from here: after Home it asks for node 2, or does nothing in a tree of
  // one node.
  tree.CurrentNode.NodeIndex = 1;
}

void NavigateBack(ViewerPort& port) {
  // The address is read before going back, while the viewer still shows the page being left.
  const std::string url = port.ViewerLocationURL();
  const std::vector<std::string> listed = port.NextButtonAddresses();
  if (std::find(listed.begin(), listed.end(), url) == listed.end()) {
    port.AddNextButtonAddress(url);
  }
  port.ViewerGoBack();
}

void NavigateForward(ViewerPort& port) {
  port.ViewerGoForward();
}

void PreviousInContent(ContentTree& tree, ViewerPort& port) {
  const CurrentNodeInfo& cur = tree.CurrentNode;
  if (cur.Depth == 0) return;
  StepTo(tree, port, cur.NodeIndex - 1);
}

void NextInContent(ContentTree& tree, ViewerPort& port) {
  const CurrentNodeInfo& cur = tree.CurrentNode;
  // On the last node there is no step: with 5 nodes, node 4 leads to 5 and node 5 returns here.
  if (cur.NodeIndex == tree.nodeCount) return;
  StepTo(tree, port, cur.NodeIndex + 1);
}

void StopLoading(ViewerPort& port) {
  port.ViewerStop();
}

void RefreshPage(ViewerPort& port) {
  port.ViewerRefresh();
}

void PrintPage(ViewerPort& port) {
  port.RunPageCommand(PageCommand::Print, PageCommandOption::DoDefault);
}

void CopyFromViewer(ViewerPort& port) {
  port.RunPageCommand(PageCommand::Copy, PageCommandOption::PromptUser);
}

void SelectAllInViewer(ViewerPort& port) {
  port.RunPageCommand(PageCommand::SelectAll, PageCommandOption::DontPromptUser);
}

void LocateSearchItem(const ContentTree& tree, const SearchState& search, SearchPort& results,
                      ViewerPort& port) {
  if (results.SearchResultCount() <= 0) return;
  const int selected = results.SelectedSearchResult();
  if (selected < 0) {
    results.SetLocateEnabled(false);
    return;
  }
  // Rows found by page text are listed after the keyword hits and have no index line: with 3 hits,
  // row 3 is the first of them and returns here. Testing the vector's size as well keeps the
  // subscript below in range.
  if (selected >= search.HitCount || selected >= static_cast<int>(search.SearchHits.size())) {
    return;
  }
  const std::string& text = search.SearchHits[static_cast<std::size_t>(selected)].IndexLine;
  int index = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
  // The whole line must be one number. "12" is accepted, "12a" stops short of the end, and an
  // empty or too large number sets ec.
  if (ec != std::errc() || end != text.data() + text.size()) return;
  if (!IsTreeNode(tree, index)) return;
  port.EnableTabStrip();
  port.SwitchTabLeft();
  port.TreeEnsureVisible(index);
  port.TreeSelect(index);
  port.TreeFocus();
}

void DocumentComplete(const ContentTree& tree, ViewerPort& port, const std::string& address) {
  if (address.empty()) return;
  for (int i = 1; i <= tree.nodeCount; ++i) {
    const ContentNode* rec = tree.At(i);
    if (rec && rec->PagePath == address) SelectTreeNode(tree, port, i);
  }
}

void SelectTreeNode(const ContentTree& tree, ViewerPort& port, int index) {
  if (!IsTreeNode(tree, index)) return;
  port.EnableTabStrip();
  port.TreeEnsureVisible(index);
  port.TreeSelect(index);
}

// Unlike StepTo, this neither selects nor focuses the node, as the event comes from the tree,
// where the selection was already made.
void ShowNodePage(ContentTree& tree, ViewerPort& port, int index) {
  if (!IsTreeNode(tree, index)) return;
  const ContentNode& rec = *tree.At(index);
  if (rec.PagePath.empty()) return;
  port.ViewerNavigate(rec.PagePath);
  port.ShowLocation("Current Location: " + rec.PagePath);
  MakeCurrent(tree, rec);
}

void TreeKeyUp(ContentTree& tree, ViewerPort& port, int keyCode, int selectedIndex) {
  if (keyCode >= kKeyLeft && keyCode <= kKeyDown) ShowNodePage(tree, port, selectedIndex);
}

void TreeKeyPress(bool debugMode, Host& host, MainWindowPort& window, int charCode) {
  if (!debugMode || charCode != kCharBackspace) return;
  // The window's own menu state decides the direction, so no separate flag has to be kept in step
  // with it.
  if (window.DebugMenuVisible()) {
    host.MessageBox(kDebugOffMessage);
    window.SetDebugMenuVisible(false);
  } else {
    host.MessageBox(kDebugOnMessage);
    window.SetDebugMenuVisible(true);
  }
}

void ShowCurrentPageStatus(ViewerPort& port) {
  port.ShowLocation("Current Page: " + port.ViewerLocationName());
}

}  // namespace zant
