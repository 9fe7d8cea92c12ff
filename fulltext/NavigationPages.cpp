#include "fulltext/NavigationPages.h"

#include <algorithm>

#include "collection/TextHelpers.h"
#include "platform/FileSystem.h"

namespace zant {

std::vector<FullTextPage> NavigationListPages(const std::string& navListPath) {
  std::vector<std::string> lines;
  std::vector<FullTextPage> pages;
  if (!ReadTextLines(navListPath, lines)) return pages;
  // The first line is the root line, whatever it holds.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    std::string rest = line.substr(std::min(line.find_first_not_of('\t'), line.size()));
    std::string title = TakeTitle(rest);
    // A page line: a title ending in ".htm", a comma, the page's full path.
    if (!EndsWith(title, ".htm") || rest.size() < 2 || rest[0] != ',') continue;
    title.resize(title.size() - 4);
    pages.push_back({rest.substr(1), title});
  }
  return pages;
}

}  // namespace zant
