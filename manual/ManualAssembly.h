#pragma once
// Adding the selected page or folder of the builder's tree to the manual:
// the prompts, the refusal of duplicates, the folder walk with its progress
// window and Cancel, the marks on the node table and the working manual file.

#include <string>

#include "manual/ManualPort.h"
#include "platform/Host.h"
#include "state/ContentNodes.h"
#include "state/ManualState.h"
#include "state/PartSets.h"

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

// What an addition to the manual reads and writes.
struct ManualAdditionParts {
  ManualState& manual;               // the manual, its saved state and Cancel
  ContentTree& tree;                 // the builder tree's records and their marks
  PartSets& sets;                    // where the page import splits page paths
  const std::string& workingManual;  // the working manual file
};

// "Add Selection to Manual" for the node with the given index (its record in
// the tree's ContentNodes).
AddResult AddSelectionToManual(const ManualAdditionParts& parts, Host& host, ManualPort& port,
                               int selectedIndex);

// Imports the descendants of folder node `folderIndex` (or, for an empty
// folder followed by a sibling, its own directory page) that are not yet in
// the manual, and rewrites the working manual file. Cancel is noticed
// between nodes.
FolderAddResult AddFolderToManual(const ManualAdditionParts& parts, Host& host, ManualPort& port,
                                  int folderIndex);

// Sets InManual and FolderAdded false on every record.
void ClearManualMarks(ContentTree& tree);

// Writes the working manual file: ManualText and one line end. False when it
// could not be written.
[[nodiscard]] bool WriteWorkingManual(const ManualState& manual, const std::string& workingManual);

}  // namespace zant
