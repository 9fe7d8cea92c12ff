#pragma once
// What the page-navigation logic needs of the main window: the page viewer,
// the status bar, the contents tree, the tab strip, the "next" button's
// address list, the Locate command, the search result list and the debug
// menu. The main window implements it; tests record it. Every operation has
// a do-nothing default. Operations that share a name and signature with
// WindowPort or SearchPort mean the same thing, so one override serves both.

#include <string>
#include <vector>

namespace zant {

// Commands and options of the viewer's ExecWB.
inline constexpr int kCmdPrint = 6;
inline constexpr int kCmdCopy = 12;
inline constexpr int kCmdSelectAll = 17;
inline constexpr int kOptDoDefault = 0;
inline constexpr int kOptPromptUser = 1;
inline constexpr int kOptDontPromptUser = 2;

class ViewerPort {
 public:
  virtual ~ViewerPort() = default;

  // Page viewer (brwViewer)
  virtual void ViewerNavigate(const std::string& /*address*/) {}
  // False when there is no page in that direction.
  virtual bool ViewerGoBack() { return false; }
  virtual bool ViewerGoForward() { return false; }
  virtual void ViewerStop() {}
  virtual void ViewerRefresh() {}
  // False when the command failed (nothing to print, no document).
  virtual bool ViewerExecWB(int /*command*/, int /*option*/) { return false; }
  virtual std::string ViewerLocationURL() const { return {}; }
  virtual std::string ViewerLocationName() const { return {}; }

  // Status bar: panels 1 to 3
  virtual void SetStatusPanel(int /*panel*/, const std::string& /*text*/) {}

  // Contents tree (tvContent), nodes by 1-based index
  virtual void TreeEnsureVisible(int /*index*/) {}
  virtual void TreeSelect(int /*index*/) {}
  virtual void TreeFocus() {}

  // Tab strip (sstOptions)
  virtual void EnableTabStrip() {}
  virtual void ShowContentsTab() {}  // one tab to the left of "Search"

  // The "next" button's drop-down list of addresses
  virtual std::vector<std::string> NextButtonAddresses() const { return {}; }
  virtual void AddNextButtonAddress(const std::string& /*address*/) {}

  // The Locate command: toolbar button 12 and mnuLocate together
  virtual void SetLocateEnabled(bool /*enabled*/) {}

  // Search result list (FindFilesResults)
  virtual int SearchResultCount() const { return 0; }
  // 0-based index of the selected result, -1 when none is selected.
  virtual int SelectedSearchResult() const { return -1; }

  // Debug menu (mnuDebug): visible and enabled together
  virtual bool DebugMenuVisible() const { return false; }
  virtual void SetDebugMenuVisible(bool /*visible*/) {}
};

}  // namespace zant
