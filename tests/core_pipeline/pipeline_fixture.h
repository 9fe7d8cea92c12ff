#pragma once
// A small help collection in a temporary program folder, a data folder, and
// a window port and tree that record what the start-up does with them.

#include <string>
#include <vector>

#include "app/BuildPipeline.h"
#include "app/DataFiles.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"
#include "viewer/TreeSink.h"

namespace zant::test {

struct TreeNode {
  int parent;
  std::string key, text;
  int image;
};

class RecordingTree : public TreeSink {
 public:
  std::vector<TreeNode> nodes;
  int clears = 0;
  void Clear() override {
    nodes.clear();
    ++clears;
  }
  int Add(int parent, const std::string& key, const std::string& text, int image) override {
    nodes.push_back({parent, key, text, image});
    return static_cast<int>(nodes.size());
  }
  int Count() const override { return static_cast<int>(nodes.size()); }
};

// Records the calls the start-up makes, as one log of short texts.
class RecordingPort : public WindowPort {
 public:
  RecordingTree tree;
  std::vector<std::string> log;
  std::vector<std::string> navigated;
  std::string panel[4];
  std::string buildErrors;
  bool maximized = false;
  bool searchEmpty = true;

  bool Called(const std::string& what) const {
    for (const auto& l : log)
      if (l == what) return true;
    return false;
  }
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

// A program folder with a help collection of five Vendrix pages (two of them
// for Ferravon are left out) and a data folder.
class PipelineFixture {
 public:
  TempDir tmp;
  std::string programFolder;
  std::string docs;
  std::string mainPage;

  PipelineFixture() {
    programFolder = tmp.MakeDir("prog");
    docs = tmp.MakeDir("prog/ZANT Docs");
    tmp.MakeDir("data");
    mainPage = docs + "/000 ZANT Help.htm";
  }

  void WriteCollection() {
    Page("000 ZANT Help.htm", "Main");
    Page("010 Welcome.htm", "Welcome");
    Page("0100 Setup/000 Setup.htm", "Setup");
    Page("0100 Setup/0110 Axes_VDX.htm", "Axes");
    Page("0100 Setup/0120 Spindle.htm", "Spindle");
    Page("0100 Setup/0130 Drives_FV.htm", "Drives");
    Page("0200 Tools_FV/000 Tools_FV.htm", "Tools");
  }
  static constexpr int kVendrixPages = 5;

  void Page(const std::string& rel, const std::string& title) {
    tmp.Write("prog/ZANT Docs/" + rel,
              "<html><head><title>" + title + "</title></head><body>" + title + "</body></html>\n");
  }

  // A fresh run's state, as Main leaves it before the splash start-up.
  RunState NewState(const std::string& commandLine = "") const {
    RunState s;
    s.program.folder = programFolder;
    s.program.fileName = "zanthelp";
    s.program.major = 1;
    s.program.minor = 1;
    s.program.revision = 802;
    s.flags.CommandLine = commandLine;
    FormDataFilePaths(s.paths, tmp / "data");
    return s;
  }
};

}  // namespace zant::test
