#pragma once
// A small help collection in a temporary program folder with a data folder,
// and a main window port that records what the dialogs ask of it and hands
// the options dialog's own operations on to the dialog.

#include <memory>
#include <string>
#include <vector>

#include "app/BuildPipeline.h"
#include "app/RunState.h"
#include "options/ui/OptionsDialog.h"
#include "state/DataFiles.h"
#include "support/RecordingWindowPort.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"

namespace zant::test {

// The recording main window port with the viewer's busy state and the debug
// menu, handing the options dialog's own operations on to the dialog.
class MainWindowRecorder : public RecordingWindowPort {
 public:
  bool busy = false;
  bool debugMenuVisible = true;
  OptionsDialog* options = nullptr;

  bool ViewerBusy() const override { return busy; }
  void HideOptionsDialog() override {
    if (options) options->HideForRebuild();
  }
  void CloseOptionsDialog() override {
    if (options) options->CloseForRebuild();
  }
  void RootNameChanged(const std::string& rootName) override {
    if (options) options->ShowRootNameField(rootName);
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

// One run of the program's state on HelpFolders, with the options dialog
// as the main window creates it (its rebuild posted to the event loop) and
// a recording main window.
struct OptionsRun {
  OptionsRun() { folders.Prepare(state); }

  void CreateDialog() {
    dialog = std::make_unique<OptionsDialog>(
        SettingsRecords{state.settings, state.window, state.options}, state.paths.SettingsFile,
        port, host, [this] { RequestRebuildNavigation(state, host, host, port); });
    port.options = dialog.get();
  }

  HelpFolders folders;
  RunState state;
  ScriptedHost host;
  MainWindowRecorder port;
  std::unique_ptr<OptionsDialog> dialog;
};

}  // namespace zant::test
