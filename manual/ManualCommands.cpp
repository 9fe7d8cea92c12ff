/*
 * Runs the manual builder's commands from loading to closing, taking the manual's text from
 * ManualState and reaching windows and dialogs through ManualPort. ManualSaved links them: saving
 * as HTML sets it, printing requires it, and closing uses it to decide whether to ask about
 * unsaved changes. SaveLocation starts at the default path, which also stands for "not saved yet"
 * when the HTML version is to be shown. Both save commands go the same way: dialog, extension,
 * replace question, write, and only then is the state updated.
 */
#include "manual/ManualCommands.h"

#include <filesystem>

#include "manual/ManualAssembly.h"
#include "platform/FileSystem.h"
#include "platform/PathSep.h"
#include "platform/TreeSink.h"
#include "platform/WriteFailure.h"
#include "viewer/ContentsTree.h"

namespace zant {

namespace {

constexpr const char* kLineEnd = "\r\n";

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// An RTF name becomes a file name inside the "ZANT Manual" folder: it must
// not name another folder.
bool IsPlainFileName(const std::string& name) {
  // A NUL is refused too, because system calls read a path only up to the first one and would open
  // a shorter name.
  return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find(kPathSep) == std::string::npos && name.find('\0') == std::string::npos;
}

// The save dialog asks about replacing the name it was given. When the
// program adds an extension to that name the file written is another one:
// one already there is replaced only when the person agrees.
bool MayReplaceAddedName(const std::string& chosen, const std::string& path, Host& host) {
  if (path == chosen) return true;
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  // With no readable status, no file or a directory there is nothing to ask about; the write that
  // follows meets any problem and reports it.
  if (error || !std::filesystem::exists(status) || std::filesystem::is_directory(status)) {
    return true;
  }
  return host.MessageBox(Quoted(path) + " already exists. Do you want to replace it?",
                         MsgButtons::YesNo, MsgIcon::None) == MsgAnswer::Yes;
}

// Keeps where a save went for the next "Save as PDF...".
void NoteSave(ManualState& manual, const std::string& path) {
  const std::filesystem::path saved(path);
  // For "/docs/guide.html" this keeps "/docs" and "guide". Only the last extension is dropped, so
  // the PDF dialog can offer the name with its own.
  manual.LastSaveFolder = saved.parent_path().string();
  manual.SavedName = saved.stem().string();
}

void ReleaseMainWindow(ContentTree& tree, ManualPort& port) {
  ClearManualMarks(tree);
  // The window is enabled before it gets the focus, since a disabled window cannot take it.
  port.SetMainWindowEnabled(true);
  port.FocusMainWindow();
}

}  // namespace

// LoadManualBuilder stores this path and ShowHtmlVersion compares against it, so both must be
// given the same program folder.
std::string UntitledManualPath(const std::string& programFolder) {
  return programFolder + kPathSepStr + kUntitledManualName;
}

std::string UntitledManualStem() {
  return std::filesystem::path(kUntitledManualName).stem().string();
}

// No line end is added before the closing tag, because imported pages already end in one. An empty
// manual gives just the two tag lines.
std::string SavedManualText(const std::string& manualText) {
  return std::string("<HTML>") + kLineEnd + manualText + "</HTML>" + kLineEnd;
}

// LastSaveFolder is not reset here, unlike SavedName: the next PDF dialog still starts in the last
// folder used, but offers the untitled name.
void LoadManualBuilder(ManualState& manual, ContentTree& tree, const std::string& programFolder,
                       const std::string& rootName, const std::string& navListPath, Host& host,
                       ManualPort& port) {
  manual.ManualText.clear();
  manual.PageStarts.clear();
  manual.ManualSaved = false;
  manual.CancelRequested = false;
  manual.SaveLocation = UntitledManualPath(programFolder);
  manual.SavedName.clear();
  port.SetBuilderCaption(kBuilderCaption);
  port.ShowSaveState("Unsaved");
  port.ShowSaveLocation(manual.SaveLocation);
  port.PreviewNavigate(kManualWelcomeText);
  port.SetPrintManualEnabled(false);
  host.DoEvents();
  // A port without a tree, such as NullManualPort, returns null; the node table is then left as it
  // was.
  if (TreeSink* control = port.BuilderTree()) {
    LoadContentsTree(tree, rootName, programFolder, host, navListPath, *control);
    port.ExpandBuilderRoot();
    for (int index : FolderNodesFromSecond(tree)) {
      port.SetBuilderNodeExpandedImage(index, kImageFolderOpen);
    }
  }
  port.SetShowRtfEnabled(false);
}

// "guide" becomes "guide.html" and "guide.txt" stays. Anything after the last dot counts as an
// extension, so "guide 1.2" stays as well.
std::string WithHtmlExtension(const std::string& path) {
  return std::filesystem::path(path).extension().empty() ? path + ".html" : path;
}

bool SaveManual(ManualState& manual, Host& host, ManualPort& port) {
  const std::string chosen = port.ShowSaveDialog(kManualSaveFilter, {});
  if (chosen.empty()) return false;
  const std::string path = WithHtmlExtension(chosen);
  if (!MayReplaceAddedName(chosen, path, host)) return false;
  std::string reason;
  // The state is touched only after this write succeeds, so a failed save leaves the manual
  // unsaved and the earlier location in place.
  if (!WriteFileWhole(path, SavedManualText(manual.ManualText), reason)) {
    host.MessageBox(ManualNotSavedMessage(path, reason), MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
  manual.SaveLocation = path;
  manual.ManualSaved = true;
  NoteSave(manual, path);
  port.ShowSaveState("Saved");
  port.ShowSaveLocation("Save Location: " + path);
  return true;
}

std::string WithPdfExtension(const std::string& path) {
  const std::string ext = std::filesystem::path(path).extension().string();
  // Setting bit 0x20 turns an ASCII capital into its small letter ('P' 0x50 becomes 'p' 0x70), so
  // "Book.PDF" is kept. Another extension is not replaced: "book.html" becomes "book.html.pdf".
  const bool isPdf = ext.size() == 4 && ext[0] == '.' && (ext[1] | 0x20) == 'p' &&
                     (ext[2] | 0x20) == 'd' && (ext[3] | 0x20) == 'f';
  return isPdf ? path : path + ".pdf";
}

SaveStart BookSaveStart(const ManualState& manual) {
  return {manual.LastSaveFolder,
          manual.SavedName.empty() ? UntitledManualStem() : manual.SavedName};
}

// ManualSaved is left alone, so after a PDF export alone closing the builder still asks about
// unsaved changes.
bool SaveManualAsPdf(ManualState& manual, const std::string& workingManual, Host& host,
                     ManualPort& port) {
  if (manual.ManualText.empty()) {
    host.MessageBox(kManualPdfEmpty, MsgButtons::Ok, MsgIcon::Information);
    return false;
  }
  const std::string chosen = port.ShowSaveDialog(kManualPdfFilter, BookSaveStart(manual));
  if (chosen.empty()) return false;
  const std::string path = WithPdfExtension(chosen);
  if (!MayReplaceAddedName(chosen, path, host)) return false;
  const std::string folder = std::filesystem::path(workingManual).parent_path().string();
  const PrintOutcome outcome = port.WriteManualPdf(MakeManualBook(manual, folder), path);
  if (!outcome.ok) {
    host.MessageBox(outcome.description, MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
  NoteSave(manual, path);
  return true;
}

void PrintManual(const ManualState& manual, Host& host, ManualPort& port) {
  if (!manual.ManualSaved) {
    host.MessageBox("Please save your manual before you print", MsgButtons::Ok, MsgIcon::None);
    return;
  }
  // Reached with an empty text after Clear Current Manual, which leaves ManualSaved true; the
  // command then ends without a message.
  if (manual.ManualText.empty()) return;
  host.MessageBox(
      "For better printing results, open your saved HTML file in Word, or some other HTML "
      "compatible editor",
      MsgButtons::Ok, MsgIcon::None);
  PrintOutcome outcome = port.PrintPreview();
  if (!outcome.ok) host.MessageBox(outcome.description, MsgButtons::Ok, MsgIcon::Information);
}

bool ClearManual(ManualState& manual, ContentTree& tree, Host& host, ManualPort& port) {
  if (host.MessageBox("Proceeding will clear your current manual. Do you wish to proceed?",
                      MsgButtons::YesNo, MsgIcon::None) != MsgAnswer::Yes) {
    return false;
  }
  manual.ManualText.clear();
  manual.PageStarts.clear();
  ClearManualMarks(tree);
  port.PreviewNavigate("about: Manual cleared");
  // With nothing left to lose the manual counts as saved, so closing the window right after
  // clearing asks no question.
  manual.ManualSaved = true;
  port.ShowSaveState("Not Saved");
  port.ShowSaveLocation("Cleared Manual");
  port.SetPrintManualEnabled(false);
  return true;
}

// Runs to the end whatever the answer. The text is emptied last because the save offered here
// still needs it.
void CloseManualBuilder(ManualState& manual, ContentTree& tree, Host& host, ManualPort& port) {
  if (!manual.ManualSaved) {
    if (host.MessageBox("You have not saved changes to your current manual, would you like to "
                        "save before you exit",
                        MsgButtons::YesNo, MsgIcon::None) == MsgAnswer::Yes) {
      // A save that fails has been told; the close goes on, it cannot be refused.
      static_cast<void>(SaveManual(manual, host, port));
    }
    ReleaseMainWindow(tree, port);
  }
  // Also entered when the save above succeeded, which repeats the release. Either way ManualSaved
  // is false afterwards.
  if (manual.ManualSaved) {
    ReleaseMainWindow(tree, port);
    manual.ManualSaved = false;
  }
  port.SetMainMenusEnabled(true);
  manual.ManualText.clear();
  manual.PageStarts.clear();
}

namespace {

void OpenOrTell(const std::string& path, Host& host, ManualPort& port) {
  if (!port.OpenWithDefaultHandler(path)) {
    host.MessageBox(FileNotOpenedMessage(path), MsgButtons::Ok, MsgIcon::Critical);
  }
}

}  // namespace

void ShowHtmlVersion(const ManualState& manual, const std::string& programFolder, Host& host,
                     ManualPort& port) {
  if (manual.SaveLocation != UntitledManualPath(programFolder)) {
    OpenOrTell(manual.SaveLocation, host, port);
  } else {
    host.MessageBox("No HTML manual to View", MsgButtons::Ok, MsgIcon::None);
  }
}

// The text travels through the clipboard, so the copy must come before the read, and what the
// person had there is replaced.
bool WriteRtfManual(ManualPort& port, const std::string& path, std::string& reason) {
  port.PreviewSelectAllAndCopy();
  return WriteFileWhole(path, port.ClipboardText() + kLineEnd, reason);
}

bool CreateRtfVersion(ManualState& manual, std::string& manualName,
                      const std::string& programFolder, Host& host, ManualPort& port) {
  std::string name = host.InputBox("Name for RTF manual", "Manual Name").value_or(std::string());
  // Stored before the checks, so a cancelled prompt, which counts as an empty name, also empties
  // the kept name.
  manualName = name;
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
  const std::string folder = programFolder + kPathSepStr + kRtfFolderName;
  const std::string path = folder + kPathSepStr + name + ".rtf";

  // The OK button stays disabled while the copy is written. A failure closes the notice before its
  // message; success updates the same notice and enables OK.
  port.ShowNotice(kRtfWaitNotice, false);
  std::string reason;
  if (!WriteRtfManual(port, path, reason)) {
    port.CloseNotice();
    host.MessageBox(RtfManualNotWrittenMessage(path, folder, reason), MsgButtons::Ok,
                    MsgIcon::Critical);
    return false;
  }
  // Recorded only after a successful write, so a failed attempt leaves the previous copy as the
  // one ShowRtfVersion opens.
  manual.RtfManualPath = path;
  port.SetShowRtfEnabled(true);
  port.ShowNotice("File Done", true);
  return true;
}

void ShowRtfVersion(const ManualState& manual, Host& host, ManualPort& port) {
  // Before the first RTF copy the path is empty and the command does nothing.
  if (!manual.RtfManualPath.empty()) OpenOrTell(manual.RtfManualPath, host, port);
}

}  // namespace zant
