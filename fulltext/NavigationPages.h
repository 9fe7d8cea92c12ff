#pragma once
// The pages of the navigation list, as the full-text index takes them.

#include <string>
#include <vector>

#include "fulltext/FullTextBuild.h"

namespace zant {

// Every page line of the navigation list at navListPath, in order: its path
// and its title without ".htm" (a product suffix stays, as in the keyword
// search's titles: "Axes_VDX"). The root line and folder lines give none. A
// list that cannot be read gives no pages.
std::vector<FullTextPage> NavigationListPages(const std::string& navListPath);

}  // namespace zant
