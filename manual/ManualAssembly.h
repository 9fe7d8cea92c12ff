#pragma once
// Adding the selected page or folder of the builder's tree to the manual:
// the prompts, the refusal of duplicates, the folder walk with its progress
// window and Cancel, the marks on the node table and the working manual file.

#include "app/RunState.h"
#include "manual/ManualPort.h"
#include "platform/Host.h"

namespace zant {

enum class AddResult {
  Nothing,    // no node, a node without page, or another addition is running
  Refused,    // already part of the manual, or the root
  Declined,   // the prompt was answered No
  Added,      // the page or folder is in the manual
  Cancelled,  // the folder walk was cancelled: the whole manual is gone
  Failed,     // a page or the working file failed; the command ended silently
};

enum class FolderAddResult { Completed, Cancelled, Failed };

// "Add Selection to Manual" for the node with the given index (its record in
// state.tree.ContentNodes).
AddResult AddSelectionToManual(RunState& state, Host& host, ManualPort& port, int selectedIndex);

// Imports the descendants of folder node `folderIndex` (or, for an empty
// folder followed by a sibling, its own directory page) that are not yet in
// the manual, and rewrites the working manual file. Cancel is noticed
// between nodes.
FolderAddResult AddFolderToManual(RunState& state, Host& host, ManualPort& port, int folderIndex);

// Sets InManual and FolderAdded false on every record.
void ClearManualMarks(RunState& state);

// The working manual file's content: ManualText and one line end.
bool WriteWorkingManual(const RunState& state);

}  // namespace zant
