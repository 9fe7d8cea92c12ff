#pragma once
// What the tree loader needs of a tree control: the main window's tree and
// the manual builder's tree implement it, tests record it.

#include <string>

namespace zant {

// Image indices of the tree's image list.
inline constexpr int kImageFolder = 1;
inline constexpr int kImageFolderOpen = 2;
inline constexpr int kImageRoot = 4;
inline constexpr int kImagePage = 8;

class TreeSink {
 public:
  virtual ~TreeSink() = default;
  virtual void Clear() = 0;
  // Appends a node as the last child of node `parent` (0: no parent, a root)
  // and gives its 1-based index, which follows the order of addition.
  virtual int Add(int parent, const std::string& key, const std::string& text, int image) = 0;
  virtual int Count() const = 0;
};

}  // namespace zant
