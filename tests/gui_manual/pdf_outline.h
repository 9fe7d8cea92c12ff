#pragma once
// The bookmarks of a written PDF file, as qpdf reads them.

#include <string>
#include <vector>

namespace zant::test {

// The titles of the file's bookmarks in order, each indented two blanks a
// level.
std::vector<std::string> OutlineTitles(const std::string& pdf);

}  // namespace zant::test
