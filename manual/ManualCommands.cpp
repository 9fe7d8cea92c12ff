#include "manual/ManualCommands.h"

#include <filesystem>

#include "manual/ManualAssembly.h"
#include "platform/FileSystem.h"
#include "platform/PathSep.h"
#include "viewer/ContentsTree.h"
#include "viewer/TreeSink.h"

namespace zant {

namespace {

constexpr const char* kLineEnd = "\r\n";

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// An RTF name becomes a file name inside the "ZANT Manual" folder: it must
// not name another folder.
bool IsPlainFileName(const std::string& name) {
  return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find(kPathSep) == std::string::npos && name.find('\0') == std::string::npos;
}

void ReleaseMainWindow(RunState& state, ManualPort& port) {
  ClearManualMarks(state);
  port.SetMainWindowEnabled(true);
  port.FocusMainWindow();
}

}  // namespace

std::string UntitledManualPath(const RunState& state) {
  return state.program.folder + kPathSepStr + kUntitledManualName;
}

std::string SavedManualText(const std::string& manualText) {
  return std::string("<HTML>") + kLineEnd + manualText + "</HTML>" + kLineEnd;
}

void LoadManualBuilder(RunState& state, Host& host, ManualPort& port) {
  ManualState& manual = state.manual;
  manual.ManualText.clear();
  manual.PageStarts.clear();
  manual.ManualSaved = false;
  manual.CancelRequested = false;
  manual.SaveLocation = UntitledManualPath(state);
  port.SetBuilderCaption(kBuilderCaption);
  port.SetBuilderStatus(1, "Unsaved");
  port.SetBuilderStatus(2, manual.SaveLocation);
  port.PreviewNavigate(kManualWelcomeText);
  port.SetPrintManualEnabled(false);
  host.DoEvents();
  if (TreeSink* tree = port.BuilderTree()) {
    LoadContentsTree(state, host, state.paths.NavListFile, *tree);
    port.ExpandBuilderRoot();
    for (int index : FolderNodesFromSecond(state.tree)) {
      port.SetBuilderNodeExpandedImage(index, kImageFolderOpen);
    }
  }
  port.SetShowRtfEnabled(false);
}

std::string WithHtmlExtension(const std::string& path) {
  return std::filesystem::path(path).extension().empty() ? path + ".html" : path;
}

bool SaveManual(RunState& state, Host& host, ManualPort& port) {
  const std::string chosen = port.ShowSaveDialog(kManualSaveFilter);
  if (chosen.empty()) return false;
  const std::string path = WithHtmlExtension(chosen);
  if (!WriteFileWhole(path, SavedManualText(state.manual.ManualText))) {
    host.MessageBox("The manual could not be saved to " + Quoted(path) +
                        ". Check that the folder exists and that you may write to it.",
                    MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
  state.manual.SaveLocation = path;
  state.manual.ManualSaved = true;
  port.SetBuilderStatus(1, "Saved");
  port.SetBuilderStatus(2, "Save Location: " + path);
  return true;
}

std::string WithPdfExtension(const std::string& path) {
  const std::string ext = std::filesystem::path(path).extension().string();
  const bool isPdf = ext.size() == 4 && ext[0] == '.' && (ext[1] | 0x20) == 'p' &&
                     (ext[2] | 0x20) == 'd' && (ext[3] | 0x20) == 'f';
  return isPdf ? path : path + ".pdf";
}

bool SaveManualAsPdf(RunState& state, Host& host, ManualPort& port) {
  if (state.manual.ManualText.empty()) {
    host.MessageBox(kManualPdfEmpty, MsgButtons::Ok, MsgIcon::Information);
    return false;
  }
  const std::string chosen = port.ShowSaveDialog(kManualPdfFilter);
  if (chosen.empty()) return false;
  const std::string path = WithPdfExtension(chosen);
  const std::string folder =
      std::filesystem::path(state.paths.WorkingManualFile).parent_path().string();
  const PrintOutcome outcome = port.WriteManualPdf(MakeManualBook(state.manual, folder), path);
  if (!outcome.ok) {
    host.MessageBox(outcome.description, MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
  return true;
}

void PrintManual(RunState& state, Host& host, ManualPort& port) {
  if (!state.manual.ManualSaved) {
    host.MessageBox("Please save your manual before you print", MsgButtons::Ok, MsgIcon::None);
    return;
  }
  if (state.manual.ManualText.empty()) return;
  host.MessageBox(
      "For better printing results, open your saved HTML file in Word, or some other HTML "
      "compatible editor",
      MsgButtons::Ok, MsgIcon::None);
  PrintOutcome outcome = port.PrintPreview();
  if (!outcome.ok) host.MessageBox(outcome.description, MsgButtons::Ok, MsgIcon::Information);
}

bool ClearManual(RunState& state, Host& host, ManualPort& port) {
  if (host.MessageBox("Proceeding will clear your current manual. Do you wish to proceed?",
                      MsgButtons::YesNo, MsgIcon::None) != MsgAnswer::Yes) {
    return false;
  }
  state.manual.ManualText.clear();
  state.manual.PageStarts.clear();
  ClearManualMarks(state);
  port.PreviewNavigate("about: Manual cleared");
  state.manual.ManualSaved = true;
  port.SetBuilderStatus(1, "Not Saved");
  port.SetBuilderStatus(2, "Cleared Manual");
  port.SetPrintManualEnabled(false);
  return true;
}

void CloseManualBuilder(RunState& state, Host& host, ManualPort& port) {
  ManualState& manual = state.manual;
  if (!manual.ManualSaved) {
    if (host.MessageBox("You have not saved changes to your current manual, would you like to "
                        "save before you exit",
                        MsgButtons::YesNo, MsgIcon::None) == MsgAnswer::Yes) {
      SaveManual(state, host, port);
    }
    ReleaseMainWindow(state, port);
  }
  if (manual.ManualSaved) {
    ReleaseMainWindow(state, port);
    manual.ManualSaved = false;
  }
  port.SetMainMenusEnabled(true);
  manual.ManualText.clear();
  manual.PageStarts.clear();
}

void ShowHtmlVersion(RunState& state, Host& host, ManualPort& port) {
  if (state.manual.SaveLocation != UntitledManualPath(state)) {
    port.OpenWithDefaultHandler(state.manual.SaveLocation);
  } else {
    host.MessageBox("No HTML manual to View", MsgButtons::Ok, MsgIcon::None);
  }
}

bool WriteRtfManual(ManualPort& port, const std::string& path) {
  port.PreviewSelectAllAndCopy();
  return WriteFileWhole(path, port.ClipboardText() + kLineEnd);
}

bool CreateRtfVersion(RunState& state, Host& host, ManualPort& port) {
  std::string name = host.InputBox("Name for RTF manual", "Manual Name").value_or(std::string());
  state.settings.ManualName = name;
  if (name.empty()) {
    host.MessageBox("Please Enter Data", MsgButtons::Ok, MsgIcon::None);
    return false;
  }
  if (!IsPlainFileName(name)) {
    host.MessageBox("The name " + Quoted(name) +
                        " cannot be used for the RTF manual: a name may not contain \"/\" or "
                        "\"\\\".",
                    MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
  const std::string folder = state.program.folder + kPathSepStr + kRtfFolderName;
  const std::string path = folder + kPathSepStr + name + ".rtf";

  port.ShowNotice(kRtfWaitNotice, false);
  if (!WriteRtfManual(port, path)) {
    port.CloseNotice();
    host.MessageBox("The RTF manual could not be written to " + Quoted(path) +
                        ". Check that the folder " + Quoted(folder) +
                        " exists and that you may write to it.",
                    MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
  state.manual.RtfManualPath = path;
  port.SetShowRtfEnabled(true);
  port.ShowNotice("File Done", true);
  return true;
}

void ShowRtfVersion(RunState& state, ManualPort& port) {
  if (!state.manual.RtfManualPath.empty()) port.OpenWithDefaultHandler(state.manual.RtfManualPath);
}

}  // namespace zant
