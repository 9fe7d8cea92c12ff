/*
 * Titles an untitled page's bookmark from the contents node holding its address.
 */
#include "viewer/BookmarkTitle.h"

namespace zant {

std::string BookmarkTitle(const ContentTree& tree, const std::string& rootName,
                          const std::string& pageTitle, const std::string& address) {
  // An empty address would match nodes without a PagePath.
  if (pageTitle != address || address.empty()) return pageTitle;
  for (int i = 1; i <= tree.nodeCount; ++i) {
    const ContentNode* node = tree.At(i);
    if (!node || node->PagePath != address) continue;
    const std::string& title = i == 1 ? rootName : node->Title;
    // After an empty title, a later node with this address may serve.
    if (!title.empty()) return title;
  }
  return pageTitle;
}

}  // namespace zant
