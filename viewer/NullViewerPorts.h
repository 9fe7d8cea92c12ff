#pragma once
// The main window's ports for a run without the window: every operation
// does nothing and every question gets the answer of an empty window (no
// page, no history, no results, nothing maximised or shown). The "-rebuild"
// run hands them to the build, tests record calls by overriding the ones
// they watch. Each port's operations are all written out here, so a new
// operation of a port is decided on here as in the windows.

#include <string>
#include <vector>

#include "viewer/BookmarkPort.h"
#include "viewer/MainWindowPort.h"
#include "viewer/SearchPort.h"
#include "viewer/ViewerPort.h"

namespace zant {

class NullMainWindowPort : public MainWindowPort {
 public:
  void StartMainWindowLoad() override {}
  void ShowMainWindow() override {}
  void HideMainWindow() override {}
  void SetMainWindowEnabled(bool) override {}
  void FocusMainWindow() override {}
  void SetMainWindowNormal() override {}
  void RaiseMainWindow() override {}
  bool MainWindowMaximized() const override { return false; }
  void ApplyGeometry() override {}
  void CentreMainWindow() override {}
  void ShowBuildErrors(const std::string&) override {}
  bool DebugMenuVisible() const override { return false; }
  void SetDebugMenuVisible(bool) override {}
};

// The contents tree is the one given (none: the tree loader is not run).
class NullViewerPort : public ViewerPort {
 public:
  explicit NullViewerPort(TreeSink* tree = nullptr) : tree_(tree) {}

  void ViewerNavigate(const std::string&) override {}
  void ViewerNavigate2(const std::string&) override {}
  void ShowViewer() override {}
  bool ViewerBusy() const override { return false; }
  bool ViewerGoBack() override { return false; }
  bool ViewerGoForward() override { return false; }
  void ViewerStop() override {}
  void ViewerRefresh() override {}
  void RunPageCommand(PageCommand, PageCommandOption) override {}
  std::string ViewerLocationURL() const override { return {}; }
  std::string ViewerLocationName() const override { return {}; }
  void ShowFileCount(const std::string&) override {}
  void ShowProduct(const std::string&) override {}
  void ShowLocation(const std::string&) override {}
  TreeSink* MainTree() override { return tree_; }
  void ExpandRootNode() override {}
  void SetNodeExpandedImage(int, int) override {}
  void TreeEnsureVisible(int) override {}
  void TreeSelect(int) override {}
  void TreeFocus() override {}
  void EnableTabStrip() override {}
  void SwitchTabLeft() override {}
  std::vector<std::string> NextButtonAddresses() const override { return {}; }
  void AddNextButtonAddress(const std::string&) override {}

 private:
  TreeSink* tree_;
};

class NullSearchPort : public SearchPort {
 public:
  void ClearSearchResults() override {}
  void AddSearchResult(const std::string&, const std::vector<std::string>&) override {}
  void SetMatchLabel(const std::string&) override {}
  int SearchResultCount() const override { return 0; }
  int SelectedSearchResult() const override { return -1; }
  PageTextAnswer SearchPageText(const std::string&) override { return {}; }
  void AddPageTextResult(const std::string&, const std::vector<std::string>&,
                         const std::string&) override {}
  void UpdatePageTextIndex(const std::string&, const std::string&) override {}
  void FocusFirstSearchResult() override {}
  void FocusSearchBox() override {}
  void SetLocateEnabled(bool) override {}
  void ShowWaitWindow() override {}
  void HideWaitWindow() override {}
};

class NullBookmarkPort : public BookmarkPort {
 public:
  void HideRemoveButton() override {}
  void BookmarksChanged(const std::vector<std::string>&) override {}
};

}  // namespace zant
