#pragma once
// The help viewer's parts of the main window: the page viewer, the status
// bar, the contents tree, the tab strip and the "next" button's address
// list. The main window owns one and hands it to the page-navigation logic,
// the start-up and the commands that show pages; tests record it, and runs
// without a window hand a null one (viewer/NullViewerPorts.h).

#include <string>
#include <vector>

#include "platform/PageCommand.h"

namespace zant {

class TreeSink;

class ViewerPort {
 public:
  virtual ~ViewerPort() = default;

  // Page viewer (brwViewer)
  virtual void ViewerNavigate(const std::string& address) = 0;
  virtual void ViewerNavigate2(const std::string& address) = 0;
  virtual void ShowViewer() = 0;
  // True while the viewer is still loading a page.
  virtual bool ViewerBusy() const = 0;
  // False when there is no page in that direction.
  virtual bool ViewerGoBack() = 0;
  virtual bool ViewerGoForward() = 0;
  virtual void ViewerStop() = 0;
  virtual void ViewerRefresh() = 0;
  // Prints, copies from or selects all of the page shown. A command the
  // page cannot take (no document, nothing to print) is passed over.
  virtual void RunPageCommand(PageCommand command, PageCommandOption option) = 0;
  virtual std::string ViewerLocationURL() const = 0;
  virtual std::string ViewerLocationName() const = 0;

  // Status bar (sbcool), each panel by what it tells; every call gives the
  // panel's whole text. The number of help files, the product, and the
  // location: the build at load, then the page shown or the page a command
  // went to.
  virtual void ShowFileCount(const std::string& text) = 0;
  virtual void ShowProduct(const std::string& text) = 0;
  virtual void ShowLocation(const std::string& text) = 0;

  // Contents tree (tvContent), nodes by 1-based index: the control the tree
  // loader fills, the root node "R" and the image a node shows while expanded.
  virtual TreeSink* MainTree() = 0;
  virtual void ExpandRootNode() = 0;
  virtual void SetNodeExpandedImage(int index, int image) = 0;
  virtual void TreeEnsureVisible(int index) = 0;
  virtual void TreeSelect(int index) = 0;
  virtual void TreeFocus() = 0;

  // Tab strip (sstOptions): enabled, and switched one tab to the left of
  // the tab shown (from "Search" to "Contents"; on the first tab it stays).
  virtual void EnableTabStrip() = 0;
  virtual void SwitchTabLeft() = 0;

  // The "next" button's drop-down list of addresses
  virtual std::vector<std::string> NextButtonAddresses() const = 0;
  virtual void AddNextButtonAddress(const std::string& address) = 0;
};

}  // namespace zant
