#include <gtest/gtest.h>

#include <set>
#include <string>

#include "bench/GeneratedCollection.h"
#include "pipeline_fixture.h"
#include "platform/FileSystem.h"

namespace zant {
namespace {

// A collection of as many pages as the scan admits, three folder levels deep
// (its folders add their own lines to the navigation list): after a start
// every page is in the tree, as a node or as a folder's page.
TEST(FullCollection, EveryPageIsInTheTree) {
  test::PipelineFixture fx;
  ASSERT_EQ(bench::WriteCollection(fx.docs, kHelpFileLimit), kHelpFileLimit);
  test::ScriptedHost host;
  test::RecordingPort port;
  RunState s = fx.NewState();
  RunSplashStartup(s, host, port);
  EXPECT_TRUE(host.messages.empty());

  std::vector<std::string> lines;
  ASSERT_TRUE(ReadTextLines(s.paths.ContentListFile, lines));
  std::set<std::string> shown;
  for (int i = 1; i <= s.tree.nodeCount; ++i) shown.insert(s.tree.At(i)->PagePath);
  int pages = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    ++pages;
    EXPECT_EQ(shown.count(lines[i]), 1u) << lines[i];
  }
  EXPECT_EQ(pages, kHelpFileLimit);
  EXPECT_EQ(static_cast<int>(port.tree.nodes.size()), s.tree.nodeCount);
}

}  // namespace
}  // namespace zant
