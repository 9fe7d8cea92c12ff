#pragma once
// A page's place in the contents: the titles of the folders above its node,
// from the top folder down, and its own title last, as the contents tree
// shows them ("Server Administration › Routine Database Maintenance Tasks ›
// Introduction"). Rows that list pages found by a search show it, so that
// pages of the same title can be told apart.

#include <string>
#include <unordered_map>
#include <vector>

#include "state/ContentNodes.h"

namespace zant {

// What stands between two titles of a place when it is shown (UTF-8). The
// titles themselves are the system's bytes: join them after converting each.
inline constexpr const char* kPlaceSeparator = " \xE2\x80\xBA ";

// The titles of the place of node `index` of the loaded tree: the root is
// left out (every page lies below it) unless it is the node itself, which
// has the root name as its place. Empty for an index outside the loaded
// tree.
std::vector<std::string> PlaceInContents(const ContentTree& tree, const std::string& rootName,
                                         int index);

// The node of each page of the loaded tree, by its page path: a folder's
// node for its directory page, the root for the main page. A page that two
// nodes show is given the first.
std::unordered_map<std::string, int> NodesByPage(const ContentTree& tree);

}  // namespace zant
