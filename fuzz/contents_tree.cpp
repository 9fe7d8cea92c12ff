// The tree loader on a fuzzed navigation list. Input: the list's bytes.
// Every node must hang below one that exists, the records must stay inside
// the node table and describe exactly the nodes added.

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "app/RunState.h"
#include "support/ScriptedHost.h"
#include "viewer/ContentsTree.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zant;
  RunState& state = fuzz::FreshState();
  test::ScriptedHost host;
  fuzz::PointAtScratch(state);
  fuzz::WriteFile(state.paths.NavListFile, fuzz::Text(data, size));

  fuzz::CheckingTree tree;
  LoadContentsTree(state.tree, state.settings.RootName, state.program.folder, host,
                   state.paths.NavListFile, tree);
  const ContentTree& table = state.tree;
  FUZZ_CHECK(table.nodeCount == tree.count);
  FUZZ_CHECK(table.nodeCount >= 0 && table.nodeCount < kContentNodeSlots);
  for (int i = 1; i <= table.nodeCount; ++i) {
    const ContentNode* rec = table.At(i);
    FUZZ_CHECK(rec->NodeIndex == i);
    FUZZ_CHECK(rec->Depth >= 1 && rec->Depth <= i);
  }
  if (table.At(table.nodeCount + 1)) FUZZ_CHECK(table.At(table.nodeCount + 1)->Depth == 0);
  for (int node : FolderNodesFromSecond(table)) FUZZ_CHECK(node >= 2 && node <= table.nodeCount);
  return 0;
}
