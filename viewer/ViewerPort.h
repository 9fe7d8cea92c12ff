#pragma once
// The help viewer's parts of the main window: the page viewer, the status
// bar, the contents tree, the tab strip and the "next" button's address
// list. The main window owns one and hands it to the page-navigation logic,
// the start-up and the commands that show pages; tests record it. Every
// operation has a do-nothing default.

#include <string>
#include <vector>

namespace zant {

class TreeSink;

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
  virtual void ViewerNavigate2(const std::string& /*address*/) {}
  virtual void ShowViewer() {}
  // True while the viewer is still loading a page.
  virtual bool ViewerBusy() const { return false; }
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

  // Contents tree (tvContent), nodes by 1-based index: the control the tree
  // loader fills, the root node "R" and the image a node shows while expanded.
  virtual TreeSink* MainTree() { return nullptr; }
  virtual void ExpandRootNode() {}
  virtual void SetNodeExpandedImage(int /*index*/, int /*image*/) {}
  virtual void TreeEnsureVisible(int /*index*/) {}
  virtual void TreeSelect(int /*index*/) {}
  virtual void TreeFocus() {}

  // Tab strip (sstOptions)
  virtual void EnableTabStrip() {}
  virtual void ShowContentsTab() {}  // one tab to the left of "Search"

  // The "next" button's drop-down list of addresses
  virtual std::vector<std::string> NextButtonAddresses() const { return {}; }
  virtual void AddNextButtonAddress(const std::string& /*address*/) {}
};

}  // namespace zant
