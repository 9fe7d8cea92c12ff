#pragma once
// The title a bookmark of the shown page is stored under. A page that has a
// title of its own keeps it. A page without one - a directory page, whose
// title the viewer gives as its address - takes the title its node shows in
// the contents tree: its folder's title, or the root name for the main
// page. A path would be cut at its first separator when the bookmarks are
// read again, leaving an empty entry.

#include <string>

#include "state/ContentNodes.h"

namespace zant {

std::string BookmarkTitle(const ContentTree& tree, const std::string& rootName,
                          const std::string& pageTitle, const std::string& address);

}  // namespace zant
