#include "viewer/ContentsPlace.h"

namespace zant {

std::vector<std::string> PlaceInContents(const ContentTree& tree, const std::string& rootName,
                                         int index) {
  std::vector<std::string> titles;
  const ContentNode* node = index >= 1 && index <= tree.nodeCount ? tree.At(index) : nullptr;
  if (!node) return titles;
  if (index == 1) return {rootName};
  // The nodes are in the tree's pre-order, so the parent of a node is the
  // nearest node before it that lies higher; the root (depth 1) is left out.
  titles.push_back(node->Title);
  int depth = node->Depth;
  for (int i = index - 1; i >= 2 && depth > 2; --i) {
    const ContentNode* above = tree.At(i);
    if (!above || above->Depth >= depth) continue;
    titles.push_back(above->Title);
    depth = above->Depth;
  }
  return {titles.rbegin(), titles.rend()};
}

std::unordered_map<std::string, int> NodesByPage(const ContentTree& tree) {
  std::unordered_map<std::string, int> nodes;
  for (int i = 1; i <= tree.nodeCount; ++i) {
    const ContentNode* node = tree.At(i);
    if (node && !node->PagePath.empty()) nodes.try_emplace(node->PagePath, i);
  }
  return nodes;
}

}  // namespace zant
