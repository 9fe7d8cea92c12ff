#pragma once
// A stand-in for a tree control: it keeps the nodes the core adds, in order.

#include <string>
#include <vector>

#include "platform/TreeSink.h"

namespace zant::test {

struct RecordedNode {
  int parent;
  std::string key;
  std::string text;
  int image;
};

class RecordingTree : public TreeSink {
 public:
  std::vector<RecordedNode> nodes;  // node i is nodes[i - 1]
  int clears = 0;

  void Clear() override {
    nodes.clear();
    ++clears;
  }
  int Add(int parent, const std::string& key, const std::string& text, int image) override {
    nodes.push_back({parent, key, text, image});
    return static_cast<int>(nodes.size());
  }
  int Count() const override { return static_cast<int>(nodes.size()); }
  const RecordedNode& Node(int i) const { return nodes.at(static_cast<std::size_t>(i - 1)); }
};

}  // namespace zant::test
