#include "viewer/ContentsTree.h"

#include <cstdint>
#include <vector>

#include "collection/ListReading.h"
#include "collection/TextHelpers.h"
#include "platform/PathSep.h"

namespace zant {
namespace {

// The character `back` places from the end of the text (1 = the last one) is c.
bool CharFromEndIs(const std::string& text, std::size_t back, char c) {
  return back >= 1 && text.size() >= back && text[text.size() - back] == c;
}

std::size_t CountLeadingTabs(const std::string& line) {
  std::size_t n = 0;
  while (n < line.size() && line[n] == '\t') ++n;
  return n;
}

// The part of a page line after its name and the one character that follows
// it (the comma): the page's full path.
std::string PathOfLine(const std::string& line) {
  std::string rest = line.substr(CountLeadingTabs(line));
  TakeTitle(rest);
  if (!rest.empty()) rest.erase(0, 1);
  return rest;
}

// One node of the chain from the root down to the last node added: the depth
// its line stated and the node's index. A new line hangs below the nearest
// node of the chain whose stated depth is smaller than its own, so a line
// that jumps several levels deeper attaches to the deepest node there is.
struct ChainEntry {
  std::size_t lineDepth;
  int node;
};

}  // namespace

std::string PageNodeTitle(const std::string& name) {
  std::string title = name;
  if (CharFromEndIs(name, 7, '_')) title = RemoveAll(title, "_FV.htm");
  if (CharFromEndIs(name, 8, '_')) title = RemoveAll(title, "_VDX.htm");
  if (EndsWith(title, ".htm")) title = RemoveAll(title, ".htm");
  return title;
}

std::string FolderNodeTitle(const std::string& name) {
  std::string title = name;
  if (CharFromEndIs(name, 3, '_')) title = RemoveAll(title, "_FV");
  if (CharFromEndIs(name, 4, '_')) title = RemoveAll(title, "_VDX");
  return title;
}

void LoadContentsTree(ContentTree& table, const std::string& rootName,
                      const std::string& programFolder, Host& host, const std::string& navListPath,
                      TreeSink& tree) {
  tree.Clear();
  std::vector<std::string> lines;
  ReadListWithEmptyLines(host, navListPath, kTreeLineSlots, lines);

  int next = 1;  // the next record index
  std::vector<ChainEntry> chain;

  std::size_t k = 0;
  while (k < lines.size()) {
    const std::string& line = lines[k];
    ContentNode* slot = table.Provide(next);
    if (!slot) break;  // the node table is full
    ContentNode& rec = *slot;

    if (k == 0) {
      // The first line is the root line, also when it does not equal the
      // root name (a list written under an older root name).
      const int node = tree.Add(0, "R", rootName, kImageRoot);
      chain.push_back({1, node});
      rec.Title.clear();
      rec.IsFolder = kTrue;
      rec.Depth = 1;
      rec.NodeIndex = next;
      if (k + 1 < lines.size() && lines[k + 1].find("000") != std::string::npos) {
        rec.PagePath = PathOfLine(lines[k + 1]);
        k += 2;  // the root's page line is used up
      } else {
        rec.PagePath = programFolder + kPathSepStr + "000 " + rootName + ".htm";
        k += 1;
      }
      ++next;
      continue;
    }

    const std::size_t tabs = CountLeadingTabs(line);
    // Only the first line is a root: a later line without tabs hangs below
    // the root like a line of depth 2.
    const std::size_t lineDepth = tabs < 1 ? 2 : tabs + 1;
    while (chain.size() > 1 && chain.back().lineDepth >= lineDepth) chain.pop_back();
    const int parent = chain.back().node;
    const int depth = static_cast<int>(chain.size()) + 1;

    std::string text = line.substr(tabs);
    const std::string name = TakeTitle(text);
    if (!text.empty()) text.erase(0, 1);

    int node = 0;
    if (EndsWith(line, ".htm")) {
      rec.Title = PageNodeTitle(name);
      rec.PagePath = text;
      rec.IsFolder = kFalse;
      node = tree.Add(parent, "", rec.Title, kImagePage);
      k += 1;
    } else {
      rec.Title = FolderNodeTitle(name);
      rec.IsFolder = kTrue;
      node = tree.Add(parent, "", rec.Title, kImageFolder);
      // The line after a folder line is the folder's own page; it gets no
      // node. A folder line that ends the list has no page.
      rec.PagePath = k + 1 < lines.size() ? PathOfLine(lines[k + 1]) : std::string();
      k += 2;
    }
    rec.NodeIndex = next;
    rec.Depth = depth;
    chain.push_back({lineDepth, node});
    ++next;
  }

  table.nodeCount = next - 1;
  // Records after the last node keep nothing from an earlier, larger load.
  for (int i = next; i < table.Size(); ++i) *table.At(i) = ContentNode{};
}

std::vector<int> FolderNodesFromSecond(const ContentTree& tree) {
  std::vector<int> nodes;
  for (int i = 2; i <= tree.nodeCount; ++i) {
    const ContentNode* rec = tree.At(i);
    if (rec && rec->IsFolder != kFalse) nodes.push_back(i);
  }
  return nodes;
}

}  // namespace zant
