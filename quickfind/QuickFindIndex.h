#pragma once
// What quick find knows of every page without reading a file while the user
// types: its title as the contents tree shows it, its place in the
// contents, its tree node and the words of its title and keyword lines,
// made from the search index's records and the loaded contents tree.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "search/SearchRecords.h"
#include "state/ContentNodes.h"

namespace zant {

struct QuickFindEntry {
  std::string path;
  std::string title;               // the node's title; the record's for a page without a node
  std::vector<std::string> place;  // PlaceInContents; the title alone without a node
  int node = 0;                    // the tree node that shows the page, 0 for none
  // The page of a folder's node (or the root's): the directory page the
  // build writes, whose text lists the titles below it.
  bool directoryPage = false;
  std::vector<std::string> titleWords;
  std::vector<std::string> keywordWords;
  std::string keywords;  // the page's keyword texts, each once, joined by ", "
};

struct QuickFindIndex {
  std::vector<QuickFindEntry> entries;  // in content order, each page once
  std::unordered_map<std::string, std::size_t> byPath;
};

// One entry per record whose page was not met before, in the records'
// order.
QuickFindIndex BuildQuickFindIndex(const std::vector<SearchRecord>& records,
                                   const ContentTree& tree, const std::string& rootName);

}  // namespace zant
