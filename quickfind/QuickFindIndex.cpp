/*
 * Joins the search records with the contents tree into one flat list of pages. NodesByPage gives
 * each path its tree node; a page with a node takes title and place from the tree, any other keeps
 * its record's title. Titles and keywords are split by QuickFindWordsOf, so they compare byte for
 * byte with the typed words.
 */
#include "quickfind/QuickFindIndex.h"

#include <string_view>
#include <unordered_set>

#include "quickfind/QuickFindQuery.h"
#include "viewer/ContentsPlace.h"

namespace zant {

QuickFindIndex BuildQuickFindIndex(const std::vector<SearchRecord>& records,
                                   const ContentTree& tree, const std::string& rootName) {
  QuickFindIndex index;
  const std::unordered_map<std::string, int> nodes = NodesByPage(tree);
  index.entries.reserve(records.size());
  for (const SearchRecord& record : records) {
    // The size before the push is the position this entry will get. A later record of the same
    // path is skipped whole, its keywords included.
    if (!index.byPath.try_emplace(record.PagePath, index.entries.size()).second) continue;
    QuickFindEntry entry;
    entry.path = record.PagePath;
    entry.title = record.Title;
    if (const auto node = nodes.find(record.PagePath); node != nodes.end()) {
      entry.node = node->second;
      entry.place = PlaceInContents(tree, rootName, entry.node);
      entry.title = entry.place.back();
      entry.directoryPage = tree.At(entry.node)->IsFolder != kFalse;
    } else {
      entry.place = {entry.title};
    }
    entry.titleWords = QuickFindWordsOf(entry.title);
    // A page of one keyword line holds it sixteen times in its record.
    std::unordered_set<std::string_view> seen;
    // The views in seen point into record.Keywords, which must not change during this loop.
    for (const std::string& keywords : record.Keywords) {
      if (!seen.insert(keywords).second) continue;
      if (!entry.keywords.empty()) entry.keywords += ", ";
      entry.keywords += keywords;
      for (std::string& word : QuickFindWordsOf(keywords))
        entry.keywordWords.push_back(std::move(word));
    }
    index.entries.push_back(std::move(entry));
  }
  return index;
}

}  // namespace zant
