#pragma once
// Loads a contents tree and the node table from the navigation list.

#include <string>
#include <vector>

#include "platform/Host.h"
#include "platform/TreeSink.h"
#include "state/ContentNodes.h"

namespace zant {

// Clears the tree, reads the navigation list and adds one node per root,
// folder and page, writing records 1..n of table.ContentNodes and
// table.nodeCount = n. Records after n are reset to empty records, so the
// record after the last node has depth 0. The root node shows rootName; a
// list without the root's page line gives it the fallback page in the
// program's folder. A missing list gives an empty tree. The line table holds
// kTreeLineSlots lines: what a list holds past them (never a list the build
// wrote) is not read, and the tree ends with the last line stored. Never
// writes outside the node table.
void LoadContentsTree(ContentTree& table, const std::string& rootName,
                      const std::string& programFolder, Host& host, const std::string& navListPath,
                      TreeSink& tree);

// The node indices, from 2 to the node count, whose records are folders:
// the nodes that show the open-folder image while expanded.
std::vector<int> FolderNodesFromSecond(const ContentTree& tree);

// The display title of a page name ("Axes_VDX.htm" gives "Axes").
std::string PageNodeTitle(const std::string& name);
// The display title of a folder name ("Setup_VDX" gives "Setup").
std::string FolderNodeTitle(const std::string& name);

}  // namespace zant
