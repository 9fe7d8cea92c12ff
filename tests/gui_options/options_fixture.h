#pragma once
// A small help collection in a temporary program folder with a data folder,
// and a main window port that records what the dialogs ask of it and hands
// the options dialog's own operations on to the dialog.

#include <string>
#include <vector>

#include "app/DataFiles.h"
#include "app/RunState.h"
#include "app/WindowPort.h"
#include "options/ui/OptionsDialog.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"
#include "viewer/TreeSink.h"

namespace zant::test {

class RootTree : public TreeSink {
 public:
  std::vector<std::string> texts;
  void Clear() override { texts.clear(); }
  int Add(int, const std::string&, const std::string& text, int) override {
    texts.push_back(text);
    return static_cast<int>(texts.size());
  }
  int Count() const override { return static_cast<int>(texts.size()); }
};

class MainWindowRecorder : public WindowPort {
 public:
  RootTree tree;
  std::vector<std::string> log;
  std::vector<std::string> navigated;
  bool maximized = false;
  bool busy = false;
  bool debugMenuVisible = true;
  OptionsDialog* options = nullptr;

  bool Logged(const std::string& what) const {
    for (const auto& l : log)
      if (l == what) return true;
    return false;
  }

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
  void ViewerNavigate(const std::string& address) override { navigated.push_back(address); }
  bool ViewerBusy() const override { return busy; }
  TreeSink* MainTree() override { return &tree; }
  void HideOptionsDialog() override {
    if (options) options->HideForRebuild();
  }
  void CloseOptionsDialog() override {
    if (options) options->CloseForRebuild();
  }
  void RootNameFieldChanged() override {
    if (options) options->ShowRootNameField();
  }
  void SetDebugMenuVisible(bool visible) override { debugMenuVisible = visible; }
};

// A program folder with a three-page collection and an empty data folder.
class HelpFolders {
 public:
  TempDir tmp;

  HelpFolders() {
    tmp.MakeDir("data");
    Page("000 ZANT Help.htm", "Main");
    Page("010 Welcome.htm", "Welcome");
    Page("0100 Setup/000 Setup.htm", "Setup");
    Page("0100 Setup/0110 Axes.htm", "Axes");
  }

  void Page(const std::string& rel, const std::string& title) const {
    tmp.Write("prog/ZANT Docs/" + rel,
              "<html><head><title>" + title + "</title></head><body>" + title + "</body></html>\n");
  }

  void Prepare(RunState& state) const {
    state.program.folder = tmp / "prog";
    state.program.fileName = "zanthelp";
    state.program.major = 1;
    state.program.minor = 1;
    state.program.revision = 802;
    FormDataFilePaths(state.paths, tmp / "data");
  }
};

}  // namespace zant::test
