#pragma once
// The ports of the main window's parts, small objects the window owns and
// hands to the core: the viewer (page viewer, status bar, contents tree, tab
// strip and the "next" button's list), the search tab with the Locate
// command and the please-wait window, and the bookmarks tab (the options
// dialog's port is the window's dialogs, MainDialogs.h). Each reaches the
// window only through its controls.

#include <string>
#include <vector>

#include "viewer/BookmarkPort.h"
#include "viewer/SearchPort.h"
#include "viewer/ViewerPort.h"

namespace zant::ui {

class MainWindow;

class MainViewerPort : public ViewerPort {
 public:
  explicit MainViewerPort(MainWindow& window) : window_(window) {}

  void ViewerNavigate(const std::string& address) override;
  void ViewerNavigate2(const std::string& address) override;
  void ShowViewer() override;
  bool ViewerBusy() const override;
  bool ViewerGoBack() override;
  bool ViewerGoForward() override;
  void ViewerStop() override;
  void ViewerRefresh() override;
  void RunPageCommand(PageCommand command, PageCommandOption option) override;
  std::string ViewerLocationURL() const override;
  std::string ViewerLocationName() const override;
  void ShowFileCount(const std::string& text) override;
  void ShowProduct(const std::string& text) override;
  void ShowLocation(const std::string& text) override;
  TreeSink* MainTree() override;
  void ExpandRootNode() override;
  void SetNodeExpandedImage(int index, int image) override;
  void TreeEnsureVisible(int index) override;
  void TreeSelect(int index) override;
  void TreeFocus() override;
  void EnableTabStrip() override;
  void SwitchTabLeft() override;
  std::vector<std::string> NextButtonAddresses() const override;
  void AddNextButtonAddress(const std::string& address) override;

 private:
  MainWindow& window_;
};

class MainSearchPort : public SearchPort {
 public:
  explicit MainSearchPort(MainWindow& window) : window_(window) {}

  void ClearSearchResults() override;
  void AddSearchResult(const std::string& title, const std::vector<std::string>& place) override;
  void SetMatchLabel(const std::string& text) override;
  PageTextAnswer SearchPageText(const std::string& text) override;
  void AddPageTextResult(const std::string& title, const std::vector<std::string>& place,
                         const std::string& snippet) override;
  void UpdatePageTextIndex(const std::string& navListFile, const std::string& indexFile) override;
  int SearchResultCount() const override;
  int SelectedSearchResult() const override;
  void FocusFirstSearchResult() override;
  void FocusSearchBox() override;
  void SetLocateEnabled(bool enabled) override;
  void ShowWaitWindow() override;
  void HideWaitWindow() override;

 private:
  MainWindow& window_;
};

class MainBookmarkPort : public BookmarkPort {
 public:
  explicit MainBookmarkPort(MainWindow& window) : window_(window) {}

  void HideRemoveButton() override;
  void BookmarksChanged(const std::vector<std::string>& titles) override;

 private:
  MainWindow& window_;
};

}  // namespace zant::ui
