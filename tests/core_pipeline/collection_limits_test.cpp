#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/RunState.h"
#include "bench/GeneratedCollection.h"
#include "pipeline_fixture.h"
#include "platform/FileSystem.h"

namespace zant {
namespace {

using Texts = std::vector<std::string>;

// A collection of as many pages as the scan admits, three folder levels deep
// (its folders add their own lines to the navigation list): after a start
// every page is in the tree, as a node or as a folder's page.
TEST(CollectionLimits, EveryPageOfAFullCollectionIsInTheTree) {
  test::PipelineFixture fx;
  ASSERT_EQ(bench::WriteCollection(fx.docs, kHelpFileLimit), kHelpFileLimit);
  test::ScriptedHost host;
  test::RecordingWindowPort port;
  RunState s = fx.NewState();
  RunSplashStartup(s, host, host, port);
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

// Eighteen nested folders, all numbered 100, each with a 000 page and one
// other: the build goes through, the tree shows the folders down to the
// fifteenth level, and the pages of the deeper folders stand in the
// fifteenth folder's branch under their own titles.
TEST(CollectionLimits, FoldersBelowTheFifteenthLevelStandInItsBranch) {
  test::PipelineFixture fx;
  fx.Page("000 Main.htm", "Main");
  // The outline, each node as "parent > text", folders marked with "/".
  Texts expected{"- > ZANT Help Content"};
  std::string folder;
  std::string parent = "ZANT Help Content";
  for (int k = 1; k <= 18; ++k) {
    const std::string n = (k < 10 ? "0" : "") + std::to_string(k);
    folder += std::string(k > 1 ? "/" : "") + "100 L" + n;
    fx.Page(folder + "/000 L" + n + ".htm", "L" + n);
    fx.Page(folder + "/010 P" + n + ".htm", "P" + n);
    if (k <= 15) {
      expected.push_back(parent + " > L" + n + "/");
      parent = "L" + n;
    } else {
      expected.push_back("L15 > L" + n);
    }
    expected.push_back(parent + " > P" + n);
  }

  test::ScriptedHost host;
  test::RecordingWindowPort port;
  RunState s = fx.NewState();
  RunSplashStartup(s, host, host, port);
  EXPECT_TRUE(host.messages.empty());

  Texts outline;
  for (const test::RecordedNode& node : port.tree.nodes) {
    const std::string up =
        node.parent == 0 ? "-" : port.tree.nodes[static_cast<std::size_t>(node.parent - 1)].text;
    outline.push_back(up + " > " + node.text + (node.image == kImageFolder ? "/" : ""));
  }
  EXPECT_EQ(outline, expected);
  EXPECT_EQ(s.tree.At(s.tree.nodeCount - 1)->PagePath, fx.docs + "/" + folder + "/000 L18.htm");
}

}  // namespace
}  // namespace zant
