#pragma once
// One record per contents-tree node. Record i describes tree node i (1-based,
// in order of addition); record 0 is never a node.

#include <cstdint>
#include <string>
#include <vector>

namespace zant {

inline constexpr int kContentNodeSlots = 2501;  // records 0..2500

struct ContentNode {
  std::string Title;
  std::string PagePath;
  std::int16_t NodeIndex = 0;
  std::int16_t IsFolder = 0;     // true = -1
  std::int16_t FolderAdded = 0;  // true = -1
  std::int16_t Depth = 0;
  std::int16_t InManual = 0;     // true = -1
};

inline constexpr std::int16_t kTrue = -1;
inline constexpr std::int16_t kFalse = 0;

struct CurrentNodeInfo {
  std::string Title;
  std::string PagePath;
  std::int16_t NodeIndex = 0;
  std::int16_t Depth = 0;
};

struct ContentTree {
  std::vector<ContentNode> ContentNodes = std::vector<ContentNode>(kContentNodeSlots);
  CurrentNodeInfo CurrentNode;
  int nodeCount = 0;  // nodes added by the last load

  // Record i, or nullptr outside the table.
  ContentNode* At(int i) {
    return (i >= 0 && i < kContentNodeSlots) ? &ContentNodes[static_cast<std::size_t>(i)] : nullptr;
  }
  const ContentNode* At(int i) const {
    return (i >= 0 && i < kContentNodeSlots) ? &ContentNodes[static_cast<std::size_t>(i)] : nullptr;
  }
};

}  // namespace zant
