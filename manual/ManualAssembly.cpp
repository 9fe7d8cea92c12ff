/*
 * Adds a chosen page or a whole folder of the contents tree to the manual being assembled, asking
 * the user first. The manual grows in memory as one text with a list of where its pages begin, and
 * the working file, which the preview shows, is written from that text after the imports.
 * AddSelectionToManual picks the page or the folder path; both empty the working file, import,
 * mark the nodes and write the file again. The AdditionRunning flag keeps a second addition from
 * starting inside a first, since events are handled along the way. A failure keeps what was
 * already imported, while a cancelled folder walk discards the whole manual.
 */
#include "manual/ManualAssembly.h"

#include <algorithm>
#include <vector>

#include "manual/PageImport.h"
#include "platform/FileSystem.h"
#include "platform/ProgramInfo.h"

namespace zant {

namespace {

constexpr const char* kHaltText = "about: Manual Build was halted at ";

// Marks the working file as taken for the life of one addition.
class AdditionGuard {
 public:
  // The caller tests AdditionRunning before making a guard: the constructor sets the flag without
  // looking, and the destructor clears it on every way out, early returns included.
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
[[nodiscard]] bool EmptyWorkingManual(const ManualAdditionParts& parts) {
  return WriteFileWhole(parts.workingManual, std::string());
}

// A failed addition ends silently. What was imported before the failure stays
// in the manual; the working file mirrors the manual again and the windows
// are usable.
void EndFailedAddition(const ManualAdditionParts& parts, ManualPort& port) {
  // The preview is sent to the working file only if that file could be written; the progress
  // window and the builder are restored either way.
  if (WriteWorkingManual(parts.manual, parts.workingManual))
    port.PreviewNavigate(parts.workingManual);
  port.HideProgressWindow();
  port.SetBuilderEnabled(true);
}

// Imports the page of node `index` and notes where it begins in the manual,
// with the folders it stands in below the added folder. A page that adds no
// text is not noted.
ImportStatus ImportNodePage(const ManualAdditionParts& parts, Host& host, ManualPort& port,
                            int index, const std::vector<ManualFolder>& folders = {}) {
  // Copies: event handlers may run during the import.
  const std::string pagePath = parts.tree.At(index)->PagePath;
  const std::string title = parts.tree.At(index)->Title;
  const bool isFolder = parts.tree.At(index)->IsFolder != kFalse;
  // The manual's length before the import is the offset at which this page will begin. With 500
  // bytes already there and a page that adds 120, the page is noted at 500 and the next one starts
  // from 620.
  const std::size_t start = parts.manual.ManualText.size();
  const ImportStatus status = ImportPage(parts.manual, parts.sets, host, port, pagePath);
  if (status == ImportStatus::Ok && parts.manual.ManualText.size() > start) {
    parts.manual.PageStarts.push_back({start, title, folders, index, isFolder});
  }
  return status;
}

// Drops the entire manual, pages from earlier additions included, so the marks must be cleared
// across the whole tree too. A mark left behind would make AddPage or AddFolder refuse something
// the manual no longer holds.
void CancelFolderWalk(const ManualAdditionParts& parts, Host& host, ManualPort& port) {
  host.MessageBox("Build Cancel", MsgButtons::Ok, MsgIcon::None);
  parts.manual.ManualText.clear();
  parts.manual.PageStarts.clear();
  ClearManualMarks(parts.tree);
  port.PreviewNavigate(kHaltText + GeneralDateTimeNow());
  parts.manual.CancelRequested = false;
  port.HideProgressWindow();
}

AddResult AddPage(const ManualAdditionParts& parts, Host& host, ManualPort& port, int index) {
  ContentNode& node = *parts.tree.At(index);
  if (node.InManual) {
    host.MessageBox("Selection " + Quoted(node.Title) + " is already apart of your Manual",
                    MsgButtons::Ok, MsgIcon::Information);
    return AddResult::Refused;
  }
  if (host.MessageBox("Do you wish to add the file " + Quoted(node.Title) + " to the manual",
                      MsgButtons::YesNo, MsgIcon::None) != MsgAnswer::Yes) {
    return AddResult::Declined;
  }
  parts.manual.ManualSaved = false;
  port.ShowSaveState("Not Saved");
  // Tested after the question, so that an addition begun while it was open is noticed. The manual
  // already counts as unsaved by then.
  if (parts.manual.AdditionRunning) return AddResult::Nothing;
  AdditionGuard guard(parts.manual);
  // Done before the import, so a working file that cannot be written ends the addition while the
  // manual text is still unchanged.
  if (!EmptyWorkingManual(parts)) {
    EndFailedAddition(parts, port);
    return AddResult::Failed;
  }
  if (ImportNodePage(parts, host, port, index) != ImportStatus::Ok) {
    EndFailedAddition(parts, port);
    return AddResult::Failed;
  }
  // The node is looked up again by index because handlers may have run during the import.
  parts.tree.At(index)->InManual = kTrue;
  if (!WriteWorkingManual(parts.manual, parts.workingManual)) {
    EndFailedAddition(parts, port);
    return AddResult::Failed;
  }
  port.PreviewNavigate(parts.workingManual);
  return AddResult::Added;
}

AddResult AddFolder(const ManualAdditionParts& parts, Host& host, ManualPort& port, int index) {
  ContentNode& node = *parts.tree.At(index);
  // Index 1 is treated as the root of the tree, which is never added as a whole.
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

  // Copied before DoEvents, so the question below does not depend on the node reference after
  // handlers have run.
  const std::string title = node.Title;
  host.DoEvents();
  AddResult result = AddResult::Declined;
  if (host.MessageBox("Would you like to include directory " + Quoted(title) + " into your manual?",
                      MsgButtons::YesNo, MsgIcon::None) == MsgAnswer::Yes) {
    parts.manual.ManualSaved = false;
    port.ShowSaveState("Not Saved");
    if (parts.manual.AdditionRunning) return AddResult::Nothing;
    AdditionGuard guard(parts.manual);
    switch (AddFolderToManual(parts, host, port, index)) {
      case FolderAddResult::Completed:
        parts.tree.At(index)->FolderAdded = kTrue;
        parts.tree.At(index)->InManual = kTrue;
        result = AddResult::Added;
        break;
      case FolderAddResult::Cancelled:
        result = AddResult::Cancelled;
        break;
      case FolderAddResult::Failed:
        // Leaves without expanding the root; unlike a cancelled or declined addition, a failed one
        // skips that last step.
        return AddResult::Failed;
    }
  }
  port.ExpandBuilderRoot();
  return result;
}

// The depth of node i, 0 past the table's end.
std::int32_t DepthAt(const ContentTree& tree, int i) {
  const ContentNode* rec = tree.At(i);
  return rec != nullptr ? rec->Depth : std::int32_t{0};
}

// Imports every node below the folder at folderIndex (depth `depth`) that is
// not in the manual yet, each under the folders from the added one down to
// its own: a node one level below the added folder stands in it alone.
// Completed when every node is in; Failed after EndFailedAddition; Cancelled
// after CancelFolderWalk.
FolderAddResult ImportFolderNodes(const ManualAdditionParts& parts, Host& host, ManualPort& port,
                                  int folderIndex, std::int32_t depth) {
  ManualState& manual = parts.manual;
  ContentTree& tree = parts.tree;
  std::vector<ManualFolder> folders = {{folderIndex, tree.At(folderIndex)->Title}};
  int n = folderIndex + 1;
  while (DepthAt(tree, n) > depth) {
    host.DoEvents();
    if (!manual.CancelRequested) {
      ContentNode* rec = tree.At(n);
      // Keeps only the folders that enclose this node. If the added folder has depth 2, a node at
      // depth 4 keeps two entries, the added folder and one subfolder; a following node at depth 3
      // cuts the list back to the added folder. The minimum of 1 means the added folder always
      // stays.
      const auto above = static_cast<std::size_t>(std::max(1, rec->Depth - depth));
      if (folders.size() > above) folders.resize(above);
      if (!rec->InManual) {
        if (ImportNodePage(parts, host, port, n, folders) != ImportStatus::Ok) {
          EndFailedAddition(parts, port);
          return FolderAddResult::Failed;
        }
        // Marked page by page, so after a failure a new attempt at the same folder skips what is
        // already in.
        tree.At(n)->InManual = kTrue;
      }
      // Pushed after the folder's own page is imported, so that page is listed under its parents
      // and only later nodes under the folder itself.
      if (const ContentNode* node = tree.At(n); node->IsFolder != kFalse) {
        folders.push_back({n, node->Title});
      }
      host.DoEvents();
      ++n;
    }
    // Catches a request made before this node's import as well as one made during it, including on
    // the last node, before the loop can end as completed.
    if (manual.CancelRequested) {
      CancelFolderWalk(parts, host, port);
      return FolderAddResult::Cancelled;
    }
  }
  return FolderAddResult::Completed;
}

}  // namespace

void ClearManualMarks(ContentTree& tree) {
  for (ContentNode& node : tree.ContentNodes) {
    node.InManual = kFalse;
    node.FolderAdded = kFalse;
  }
}

// The closing line break goes to the file only. ManualText stays as it is, so the noted page
// offsets remain right.
bool WriteWorkingManual(const ManualState& manual, const std::string& workingManual) {
  return WriteFileWhole(workingManual, manual.ManualText + "\r\n");
}

AddResult AddSelectionToManual(const ManualAdditionParts& parts, Host& host, ManualPort& port,
                               int selectedIndex) {
  const ContentNode* node = parts.tree.At(selectedIndex);
  if (node == nullptr || node->PagePath.empty()) return AddResult::Nothing;

  AddResult result = node->IsFolder ? AddFolder(parts, host, port, selectedIndex)
                                    : AddPage(parts, host, port, selectedIndex);
  // Reached after every outcome of the two calls above, refusals and failures included, but not
  // when there was no node or no page path.
  port.SetPrintManualEnabled(true);
  port.FocusBuilder();
  return result;
}

// Does not set AdditionRunning or mark the folder as added; AddFolder does both around this call.
FolderAddResult AddFolderToManual(const ManualAdditionParts& parts, Host& host, ManualPort& port,
                                  int folderIndex) {
  const ContentNode* folder = parts.tree.At(folderIndex);
  if (folder == nullptr) return FolderAddResult::Failed;

  ManualState& manual = parts.manual;
  // Clears a request left from before, which would otherwise cancel the new walk at its first
  // node.
  manual.CancelRequested = false;
  port.ShowProgressWindow();
  host.DoEvents();

  const std::int32_t depth = folder->Depth;
  const std::int32_t nextDepth = DepthAt(parts.tree, folderIndex + 1);

  if (!EmptyWorkingManual(parts)) {
    EndFailedAddition(parts, port);
    return FolderAddResult::Failed;
  }

  if (nextDepth != depth) {
    const FolderAddResult walked = ImportFolderNodes(parts, host, port, folderIndex, depth);
    // The walk has already done its own clean-up for a failure or a cancel, so the result is only
    // passed on.
    if (walked != FolderAddResult::Completed) return walked;
  } else if (!folder->InManual) {
    if (ImportNodePage(parts, host, port, folderIndex) != ImportStatus::Ok) {
      EndFailedAddition(parts, port);
      return FolderAddResult::Failed;
    }
    parts.tree.At(folderIndex)->InManual = kTrue;
    host.DoEvents();
  }

  if (!WriteWorkingManual(manual, parts.workingManual)) {
    EndFailedAddition(parts, port);
    return FolderAddResult::Failed;
  }
  port.PreviewNavigate(parts.workingManual);
  port.HideProgressWindow();
  return FolderAddResult::Completed;
}

}  // namespace zant
