#pragma once
// A main window port that records the calls it gets as one log of short
// texts, with a recording tree behind it.

#include <string>
#include <vector>

#include "app/WindowPort.h"
#include "support/RecordingTree.h"

namespace zant::test {

class RecordingWindowPort : public WindowPort {
 public:
  RecordingTree tree;
  std::vector<std::string> log;
  std::vector<std::string> navigated;
  std::string panel[4];
  std::string buildErrors;
  bool maximized = false;
  bool searchEmpty = true;

  bool Called(const std::string& what) const { return Count(what) > 0; }
  int Count(const std::string& what) const {
    int n = 0;
    for (const auto& l : log) n += l == what;
    return n;
  }

  void ShowSplash() override { log.push_back("ShowSplash"); }
  void HideSplash() override { log.push_back("HideSplash"); }
  void SplashNavigateAnimation(const std::string& path) override {
    log.push_back("Animation " + path);
  }
  void LoadMainWindow() override { log.push_back("LoadMainWindow"); }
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
  void ViewerNavigate(const std::string& address) override { navigated.push_back(address); }
  void ViewerNavigate2(const std::string& address) override { navigated.push_back("2:" + address); }
  void SetStatusPanel(int p, const std::string& text) override {
    if (p >= 1 && p <= 3) panel[p] = text;
  }
  TreeSink* MainTree() override { return &tree; }
  void ExpandRootNode() override { log.push_back("ExpandRoot"); }
  void SetNodeExpandedImage(int index, int image) override {
    log.push_back("ExpandedImage " + std::to_string(index) + " " + std::to_string(image));
  }
  void BookmarksChanged() override { log.push_back("BookmarksChanged"); }
  void HideRemoveButton() override { log.push_back("HideRemove"); }
  bool SearchResultsEmpty() const override { return searchEmpty; }
  void SetLocateEnabled(bool enabled) override {
    log.push_back(enabled ? "LocateOn" : "LocateOff");
  }
  void ShowBuildErrors(const std::string& text) override {
    buildErrors = text;
    log.push_back("ShowBuildErrors");
  }
  void HideOptionsDialog() override { log.push_back("HideOptions"); }
  void CloseOptionsDialog() override { log.push_back("CloseOptions"); }
  void RootNameFieldChanged() override { log.push_back("RootNameField"); }
};

}  // namespace zant::test
