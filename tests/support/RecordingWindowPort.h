#pragma once
// The main window's ports and its options dialog's port in one recorder: it
// records the calls it gets as one log of short texts, with a recording tree
// behind the viewer's contents tree. It converts to the ports together, so
// tests hand it to the start-up as they hand the main window.

#include <string>
#include <vector>

#include "app/NullWindowPorts.h"
#include "app/WindowPorts.h"
#include "support/RecordingTree.h"
#include "viewer/NullViewerPorts.h"

namespace zant::test {

// The reserved name clang-tidy sees here, __i0, is clang's own, of a member
// the compiler declares.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
class RecordingWindowPort : public NullMainWindowPort,
                            public NullViewerPort,
                            public NullSearchPort,
                            public NullBookmarkPort,
                            public NullOptionsDialogPort {
 public:
  RecordingTree tree;
  std::vector<std::string> log;
  std::vector<std::string> navigated;
  std::string panel[4];
  std::string buildErrors;
  bool maximized = false;
  bool searchEmpty = true;
  // Each request to update the full-text index: "<navigation list> | <index>".
  std::vector<std::string> pageTextIndex;

  WindowPorts Ports() { return {*this, *this, *this, *this, *this}; }
  operator WindowPorts() { return Ports(); }

  bool Called(const std::string& what) const { return Count(what) > 0; }
  int Count(const std::string& what) const {
    int n = 0;
    for (const auto& l : log) n += l == what;
    return n;
  }

  // The main window
  void StartMainWindowLoad() override { log.push_back("StartLoad"); }
  void ShowMainWindow() override { log.push_back("ShowMainWindow"); }
  void HideMainWindow() override { log.push_back("HideMainWindow"); }
  void SetMainWindowEnabled(bool enabled) override {
    log.push_back(enabled ? "Enable" : "Disable");
  }
  void FocusMainWindow() override { log.push_back("Focus"); }
  void SetMainWindowNormal() override {
    maximized = false;
    log.push_back("SetNormal");
  }
  void RaiseMainWindow() override { log.push_back("Raise"); }
  bool MainWindowMaximized() const override { return maximized; }
  void ApplyGeometry() override { log.push_back("ApplyGeometry"); }
  void CentreMainWindow() override { log.push_back("Centre"); }
  void ShowBuildErrors(const std::string& text) override {
    buildErrors = text;
    log.push_back("ShowBuildErrors");
  }

  // The viewer
  void ViewerNavigate(const std::string& address) override { navigated.push_back(address); }
  void ViewerNavigate2(const std::string& address) override { navigated.push_back("2:" + address); }
  void ShowFileCount(const std::string& text) override { panel[1] = text; }
  void ShowProduct(const std::string& text) override { panel[2] = text; }
  void ShowLocation(const std::string& text) override { panel[3] = text; }
  TreeSink* MainTree() override { return &tree; }
  void ExpandRootNode() override { log.push_back("ExpandRoot"); }
  void SetNodeExpandedImage(int index, int image) override {
    log.push_back("ExpandedImage " + std::to_string(index) + " " + std::to_string(image));
  }

  // The search tab
  int SearchResultCount() const override { return searchEmpty ? 0 : 1; }
  void SetLocateEnabled(bool enabled) override {
    log.push_back(enabled ? "LocateOn" : "LocateOff");
  }

  // The bookmarks tab
  void BookmarksChanged(const std::vector<std::string>&) override {
    log.push_back("BookmarksChanged");
  }
  void HideRemoveButton() override { log.push_back("HideRemove"); }

  // The options dialog
  void HideOptionsDialog() override { log.push_back("HideOptions"); }
  void CloseOptionsDialog() override { log.push_back("CloseOptions"); }
  void RootNameChanged(const std::string&) override { log.push_back("RootNameField"); }

  // The full-text index behind the search tab
  void UpdatePageTextIndex(const std::string& navListFile, const std::string& indexFile) override {
    pageTextIndex.push_back(navListFile + " | " + indexFile);
  }
};

}  // namespace zant::test
