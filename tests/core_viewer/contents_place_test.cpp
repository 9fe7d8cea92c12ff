// A page's place in the contents: the folders above its node and its title.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RecordingTree.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"
#include "viewer/ContentsPlace.h"
#include "viewer/ContentsTree.h"

namespace zant {
namespace {

using Titles = std::vector<std::string>;

TEST(ContentsPlace, FoldersAboveTheNodeThenItsTitleWithoutTheRoot) {
  test::TempDir dir;
  test::ScriptedHost host;
  test::RecordingTree sink;
  ContentTree tree;
  const std::string nav =
      "Help\r\n"
      "\tHelp.htm,/h/000 Help.htm\r\n"
      "\tSetup_VDX\r\n"  // 2
      "\t\tSetup_VDX.htm,/h/1/000 Setup_VDX.htm\r\n"
      "\t\tDrives\r\n"  // 3
      "\t\t\tDrives.htm,/h/1/2/000 Drives.htm\r\n"
      "\t\t\tServo.htm,/h/1/2/010 Servo.htm\r\n"  // 4
      "\t\tAxes.htm,/h/1/020 Axes.htm\r\n"        // 5: after the subfolder
      "\t\tServo.htm,/h/1/2/010 Servo.htm\r\n"    // 6: a page a second node shows
      "\tNotes.htm,/h/030 Notes.htm\r\n";         // 7
  LoadContentsTree(tree, "Help", dir.path(), host, dir.Write("nav.znt", nav), sink);
  ASSERT_EQ(tree.nodeCount, 7);

  struct Case {
    int node;
    Titles place;
  };
  for (const Case& c : std::vector<Case>{
           {1, {"My Root"}},
           {2, {"Setup"}},
           {3, {"Setup", "Drives"}},
           {4, {"Setup", "Drives", "Servo"}},
           {5, {"Setup", "Axes"}},
           {7, {"Notes"}},
           {0, {}},
           {8, {}},
           {-3, {}},
       }) {
    EXPECT_EQ(PlaceInContents(tree, "My Root", c.node), c.place) << c.node;
  }
  const auto nodes = NodesByPage(tree);
  EXPECT_EQ(nodes.at("/h/000 Help.htm"), 1);
  EXPECT_EQ(nodes.at("/h/1/000 Setup_VDX.htm"), 2);  // the folder shows its directory page
  EXPECT_EQ(nodes.at("/h/1/2/010 Servo.htm"), 4);    // the first of two nodes
  EXPECT_EQ(nodes.size(), 6u);
}

}  // namespace
}  // namespace zant
