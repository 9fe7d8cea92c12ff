#include "viewer/Navigation.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace zant {
namespace {

constexpr int kLocationPanel = 3;

bool IsTreeNode(const RunState& state, int index) {
  return index >= 1 && index <= state.tree.nodeCount && state.tree.At(index) != nullptr;
}

void MakeCurrent(RunState& state, const ContentNode& rec) {
  CurrentNodeInfo& cur = state.tree.CurrentNode;
  cur.Depth = rec.Depth;
  cur.Title = rec.Title;
  cur.NodeIndex = rec.NodeIndex;
  cur.PagePath = rec.PagePath;
}

// Shows record i's page, selects its node and makes it the current node.
// Nothing when i is not a node of the tree or has no page.
void StepTo(RunState& state, ViewerPort& port, int i) {
  if (!IsTreeNode(state, i)) return;
  const ContentNode& rec = *state.tree.At(i);
  if (rec.PagePath.empty()) return;
  port.ViewerNavigate(rec.PagePath);
  port.SetStatusPanel(kLocationPanel, "Current Location: " + rec.PagePath);
  port.TreeEnsureVisible(i);
  port.TreeSelect(i);
  port.TreeFocus();
  MakeCurrent(state, rec);
}

}  // namespace

void GoHomePage(RunState& state, ViewerPort& port) {
  port.ViewerNavigate(state.flags.HomePage);
  state.tree.CurrentNode.NodeIndex = 1;
}

void NavigateBack(ViewerPort& port) {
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

void PreviousInContent(RunState& state, ViewerPort& port) {
  const CurrentNodeInfo& cur = state.tree.CurrentNode;
  if (cur.Depth == 0) return;
  StepTo(state, port, cur.NodeIndex - 1);
}

void NextInContent(RunState& state, ViewerPort& port) {
  const CurrentNodeInfo& cur = state.tree.CurrentNode;
  if (cur.NodeIndex == state.tree.nodeCount) return;
  StepTo(state, port, cur.NodeIndex + 1);
}

void StopLoading(ViewerPort& port) {
  port.ViewerStop();
}

void RefreshPage(ViewerPort& port) {
  port.ViewerRefresh();
}

void PrintPage(ViewerPort& port) {
  port.ViewerExecWB(kCmdPrint, kOptDoDefault);
}

void CopyFromViewer(ViewerPort& port) {
  port.ViewerExecWB(kCmdCopy, kOptPromptUser);
}

void SelectAllInViewer(ViewerPort& port) {
  port.ViewerExecWB(kCmdSelectAll, kOptDontPromptUser);
}

void LocateSearchItem(RunState& state, ViewerPort& port) {
  if (port.SearchResultCount() <= 0) return;
  const int selected = port.SelectedSearchResult();
  if (selected < 0) {
    port.SetLocateEnabled(false);
    return;
  }
  const SearchState& search = state.search;
  if (selected >= search.HitCount || selected >= static_cast<int>(search.SearchHits.size())) {
    return;
  }
  const std::string& text = search.SearchHits[static_cast<std::size_t>(selected)].IndexLine;
  int index = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
  if (ec != std::errc() || end != text.data() + text.size()) return;
  if (!IsTreeNode(state, index)) return;
  port.EnableTabStrip();
  port.ShowContentsTab();
  port.TreeEnsureVisible(index);
  port.TreeSelect(index);
  port.TreeFocus();
}

bool RunToolbarCommand(RunState& state, ViewerPort& port, const std::string& key) {
  if (key == "last") {
    NavigateBack(port);
  } else if (key == "forward") {
    NavigateForward(port);
  } else if (key == "prev") {
    PreviousInContent(state, port);
  } else if (key == "next") {
    NextInContent(state, port);
  } else if (key == "stop") {
    StopLoading(port);
  } else if (key == "refresh") {
    RefreshPage(port);
  } else if (key == "home") {
    GoHomePage(state, port);
  } else if (key == "print") {
    PrintPage(port);
  } else if (key == "locate") {
    LocateSearchItem(state, port);
  } else {
    return false;
  }
  return true;
}

void DocumentComplete(RunState& state, ViewerPort& port, const std::string& address) {
  if (address.empty()) return;
  for (int i = 1; i <= state.tree.nodeCount; ++i) {
    const ContentNode* rec = state.tree.At(i);
    if (rec && rec->PagePath == address) SelectTreeNode(state, port, i);
  }
}

void SelectTreeNode(const RunState& state, ViewerPort& port, int index) {
  if (!IsTreeNode(state, index)) return;
  port.EnableTabStrip();
  port.TreeEnsureVisible(index);
  port.TreeSelect(index);
}

void ShowNodePage(RunState& state, ViewerPort& port, int index) {
  if (!IsTreeNode(state, index)) return;
  const ContentNode& rec = *state.tree.At(index);
  if (rec.PagePath.empty()) return;
  port.ViewerNavigate(rec.PagePath);
  port.SetStatusPanel(kLocationPanel, "Current Location: " + rec.PagePath);
  MakeCurrent(state, rec);
}

void TreeKeyUp(RunState& state, ViewerPort& port, int keyCode, int selectedIndex) {
  if (keyCode >= kKeyLeft && keyCode <= kKeyDown) ShowNodePage(state, port, selectedIndex);
}

void TreeKeyPress(RunState& state, Host& host, ViewerPort& port, int charCode) {
  if (!state.flags.DebugMode || charCode != kCharBackspace) return;
  if (port.DebugMenuVisible()) {
    host.MessageBox(kDebugOffMessage);
    port.SetDebugMenuVisible(false);
  } else {
    host.MessageBox(kDebugOnMessage);
    port.SetDebugMenuVisible(true);
  }
}

void ShowCurrentPageStatus(ViewerPort& port) {
  port.SetStatusPanel(kLocationPanel, "Current Page: " + port.ViewerLocationName());
}

}  // namespace zant
