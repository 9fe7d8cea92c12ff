#include "manual/ManualAssembly.h"

#include "manual/PageImport.h"
#include "platform/FileSystem.h"
#include "platform/ProgramInfo.h"

namespace zant {

namespace {

constexpr const char* kHaltText = "about: Manual Build was halted at ";

// Marks the working file as taken for the life of one addition.
class AdditionGuard {
 public:
  explicit AdditionGuard(ManualState& manual) : manual_(manual) { manual_.AdditionRunning = true; }
  ~AdditionGuard() { manual_.AdditionRunning = false; }
  AdditionGuard(const AdditionGuard&) = delete;
  AdditionGuard& operator=(const AdditionGuard&) = delete;

 private:
  ManualState& manual_;
};

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// Opening the working file for writing empties it.
bool EmptyWorkingManual(const RunState& state) {
  return WriteFileWhole(state.paths.WorkingManualFile, std::string());
}

// A failed addition ends silently. What was imported before the failure stays
// in the manual; the working file mirrors the manual again and the windows
// are usable.
void EndFailedAddition(const RunState& state, ManualPort& port) {
  if (WriteWorkingManual(state)) port.PreviewNavigate(state.paths.WorkingManualFile);
  port.HideProgressWindow();
  port.SetBuilderEnabled(true);
}

// Imports the page of node `index` and notes where it begins in the manual.
// A page that adds no text is not noted.
ImportStatus ImportNodePage(RunState& state, Host& host, ManualPort& port, int index) {
  // Copies: event handlers may run during the import.
  const std::string pagePath = state.tree.At(index)->PagePath;
  const std::string title = state.tree.At(index)->Title;
  const std::size_t start = state.manual.ManualText.size();
  const ImportStatus status = ImportPage(state, host, port, pagePath);
  if (status == ImportStatus::Ok && state.manual.ManualText.size() > start) {
    state.manual.PageStarts.push_back({start, title});
  }
  return status;
}

void CancelFolderWalk(RunState& state, Host& host, ManualPort& port) {
  host.MessageBox("Build Cancel", MsgButtons::Ok, MsgIcon::None);
  state.manual.ManualText.clear();
  state.manual.PageStarts.clear();
  ClearManualMarks(state);
  port.PreviewNavigate(kHaltText + GeneralDateTimeNow());
  state.manual.CancelRequested = false;
  port.HideProgressWindow();
}

AddResult AddPage(RunState& state, Host& host, ManualPort& port, int index) {
  ContentNode& node = *state.tree.At(index);
  if (node.InManual) {
    host.MessageBox("Selection " + Quoted(node.Title) + " is already apart of your Manual",
                    MsgButtons::Ok, MsgIcon::Information);
    return AddResult::Refused;
  }
  if (host.MessageBox("Do you wish to add the file " + Quoted(node.Title) + " to the manual",
                      MsgButtons::YesNo, MsgIcon::None) != MsgAnswer::Yes) {
    return AddResult::Declined;
  }
  state.manual.ManualSaved = false;
  port.SetBuilderStatus(1, "Not Saved");
  if (state.manual.AdditionRunning) return AddResult::Nothing;
  AdditionGuard guard(state.manual);
  if (!EmptyWorkingManual(state)) {
    EndFailedAddition(state, port);
    return AddResult::Failed;
  }
  if (ImportNodePage(state, host, port, index) != ImportStatus::Ok) {
    EndFailedAddition(state, port);
    return AddResult::Failed;
  }
  state.tree.At(index)->InManual = kTrue;
  if (!WriteWorkingManual(state)) {
    EndFailedAddition(state, port);
    return AddResult::Failed;
  }
  port.PreviewNavigate(state.paths.WorkingManualFile);
  return AddResult::Added;
}

AddResult AddFolder(RunState& state, Host& host, ManualPort& port, int index) {
  ContentNode& node = *state.tree.At(index);
  if (index == 1) {
    port.ExpandBuilderRoot();
    host.MessageBox("We do not recommend loading the entire tree at once.", MsgButtons::Ok,
                    MsgIcon::None);
    return AddResult::Refused;
  }
  if (node.InManual) {
    host.MessageBox("Folder " + Quoted(node.Title) + " is already apart of your Manual",
                    MsgButtons::Ok, MsgIcon::Information);
    return AddResult::Refused;
  }
  if (node.FolderAdded) return AddResult::Refused;

  const std::string title = node.Title;
  host.DoEvents();
  AddResult result = AddResult::Declined;
  if (host.MessageBox("Would you like to include directory " + Quoted(title) + " into your manual?",
                      MsgButtons::YesNo, MsgIcon::None) == MsgAnswer::Yes) {
    state.manual.ManualSaved = false;
    port.SetBuilderStatus(1, "Not Saved");
    if (state.manual.AdditionRunning) return AddResult::Nothing;
    AdditionGuard guard(state.manual);
    switch (AddFolderToManual(state, host, port, index)) {
      case FolderAddResult::Completed:
        state.tree.At(index)->FolderAdded = kTrue;
        state.tree.At(index)->InManual = kTrue;
        result = AddResult::Added;
        break;
      case FolderAddResult::Cancelled:
        result = AddResult::Cancelled;
        break;
      case FolderAddResult::Failed:
        return AddResult::Failed;
    }
  }
  port.ExpandBuilderRoot();
  return result;
}

}  // namespace

void ClearManualMarks(RunState& state) {
  for (ContentNode& node : state.tree.ContentNodes) {
    node.InManual = kFalse;
    node.FolderAdded = kFalse;
  }
}

bool WriteWorkingManual(const RunState& state) {
  return WriteFileWhole(state.paths.WorkingManualFile, state.manual.ManualText + "\r\n");
}

AddResult AddSelectionToManual(RunState& state, Host& host, ManualPort& port, int selectedIndex) {
  const ContentNode* node = state.tree.At(selectedIndex);
  if (node == nullptr || node->PagePath.empty()) return AddResult::Nothing;

  AddResult result = node->IsFolder ? AddFolder(state, host, port, selectedIndex)
                                    : AddPage(state, host, port, selectedIndex);
  port.SetPrintManualEnabled(true);
  port.FocusBuilder();
  return result;
}

FolderAddResult AddFolderToManual(RunState& state, Host& host, ManualPort& port, int folderIndex) {
  const ContentNode* folder = state.tree.At(folderIndex);
  if (folder == nullptr) return FolderAddResult::Failed;

  state.manual.CancelRequested = false;
  port.ShowProgressWindow();
  host.DoEvents();

  const std::int32_t depth = folder->Depth;
  int n = folderIndex + 1;
  auto depthAt = [&state](int i) {
    const ContentNode* rec = state.tree.At(i);
    return rec != nullptr ? rec->Depth : std::int32_t{0};
  };
  const std::int32_t nextDepth = depthAt(n);

  if (!EmptyWorkingManual(state)) {
    EndFailedAddition(state, port);
    return FolderAddResult::Failed;
  }

  if (nextDepth != depth) {
    while (depthAt(n) > depth) {
      host.DoEvents();
      if (!state.manual.CancelRequested) {
        ContentNode* rec = state.tree.At(n);
        if (!rec->InManual) {
          if (ImportNodePage(state, host, port, n) != ImportStatus::Ok) {
            EndFailedAddition(state, port);
            return FolderAddResult::Failed;
          }
          state.tree.At(n)->InManual = kTrue;
        }
        host.DoEvents();
        ++n;
      }
      if (state.manual.CancelRequested) {
        CancelFolderWalk(state, host, port);
        return FolderAddResult::Cancelled;
      }
    }
  } else if (!folder->InManual) {
    if (ImportNodePage(state, host, port, folderIndex) != ImportStatus::Ok) {
      EndFailedAddition(state, port);
      return FolderAddResult::Failed;
    }
    state.tree.At(folderIndex)->InManual = kTrue;
    host.DoEvents();
  }

  if (!WriteWorkingManual(state)) {
    EndFailedAddition(state, port);
    return FolderAddResult::Failed;
  }
  port.PreviewNavigate(state.paths.WorkingManualFile);
  port.HideProgressWindow();
  return FolderAddResult::Completed;
}

}  // namespace zant
