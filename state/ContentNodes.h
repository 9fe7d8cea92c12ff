#pragma once
// One record per contents-tree node. Record i describes tree node i (1-based,
// in order of addition); record 0 is never a node.

#include <cstdint>
#include <deque>
#include <string>

#include "state/PartSets.h"
#include "state/ScanState.h"

namespace zant {

// The lines of the navigation list the tree takes: the root line and, for
// each page the scan admits, its own line and a folder line for every folder
// above it that a part set holds (15 at most). So the list the build writes
// always fits whole, however the pages lie in folders.
inline constexpr std::size_t kTreeLineSlots =
    1 + static_cast<std::size_t>(kHelpFileLimit) * kPathPartSlots;  // 40,001

// Records 0..40,001: a node never takes less than one line, so every line
// stored has room for its node.
inline constexpr int kContentNodeSlots = static_cast<int>(kTreeLineSlots) + 1;

// The records a table starts with; a load that needs more adds them, up to
// kContentNodeSlots. Where every folder has its 000 page, each folder node
// takes that page's line and the root takes the main page's, so a
// collection of 2,500 pages has 2,500 nodes and needs no more.
inline constexpr int kContentNodeSlotsAtStart = 2501;

struct ContentNode {
  std::string Title;
  std::string PagePath;
  std::int32_t NodeIndex = 0;    // up to kContentNodeSlots - 1, past 16 bits
  std::int16_t IsFolder = 0;     // true = -1
  std::int16_t FolderAdded = 0;  // true = -1
  std::int32_t Depth = 0;
  std::int16_t InManual = 0;  // true = -1
};

inline constexpr std::int16_t kTrue = -1;
inline constexpr std::int16_t kFalse = 0;

struct CurrentNodeInfo {
  std::string Title;
  std::string PagePath;
  std::int32_t NodeIndex = 0;
  std::int32_t Depth = 0;
};

struct ContentTree {
  // Grows at its end only and never shrinks: a deque adds records without
  // moving the ones it has, so a record reference held while window events
  // run (during which the tree may be loaded again) stays valid.
  std::deque<ContentNode> ContentNodes = std::deque<ContentNode>(kContentNodeSlotsAtStart);
  CurrentNodeInfo CurrentNode;
  int nodeCount = 0;  // nodes added by the last load

  // Record i, or nullptr outside the records there are.
  ContentNode* At(int i) {
    return (i >= 0 && i < Size()) ? &ContentNodes[static_cast<std::size_t>(i)] : nullptr;
  }
  const ContentNode* At(int i) const {
    return (i >= 0 && i < Size()) ? &ContentNodes[static_cast<std::size_t>(i)] : nullptr;
  }
  // Record i, added with the records before it where the table is shorter;
  // nullptr past the table's capacity.
  ContentNode* Provide(int i) {
    if (i < 0 || i >= kContentNodeSlots) return nullptr;
    if (i >= Size()) ContentNodes.resize(static_cast<std::size_t>(i) + 1);
    return At(i);
  }
  int Size() const { return static_cast<int>(ContentNodes.size()); }
};

}  // namespace zant
