/*
 * Checks how a tab-indented navigation list becomes the contents tree: nodes drawn in a tree
 * control and records kept under the same numbers. The fixture writes the given lines to a list in
 * a temporary folder and hands it to LoadContentsTree, which reads through the scripted host and
 * fills state.tree and the recording tree together. Tests then compare the two by node number,
 * counted from 1 with the root first. A page line gives its path after a comma; a folder line
 * takes the line after it as its own page, so there are fewer nodes than lines.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/RunState.h"
#include "collection/ContentList.h"
#include "collection/NavigationList.h"
#include "core_viewer/RecordingPorts.h"
#include "state/DataFiles.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"
#include "viewer/ContentsTree.h"

namespace zant {
namespace {

using test::RecordingTree;
using test::ScriptedHost;
using test::TempDir;

// Ends each line with CRLF, the last one included.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

class ContentsTreeTest : public ::testing::Test {
 protected:
  // Sets the two inputs the list does not hold: the root's text and the folder of the fallback
  // page. "/P" is only compared as text.
  ContentsTreeTest() {
    state.settings.RootName = "My Help";
    state.program.folder = "/P";
  }
  // Rewrites the same file and loads into the same state and control, so a second Load within a
  // test is a reload over the earlier tree.
  void Load(const std::vector<std::string>& lines) {
    LoadContentsTree(state.tree, state.settings.RootName, state.program.folder, host,
                     dir.Write("nav.znt", Lines(lines)), tree);
  }
  // At gives null past the last slot, so i must stay below kContentNodeSlots. Records after
  // nodeCount can still be read, which the reload tests use.
  const ContentNode& Rec(int i) { return *state.tree.At(i); }

  TempDir dir;
  RunState state;
  ScriptedHost host;
  RecordingTree tree;
};

TEST_F(ContentsTreeTest, BuildsRootFolderAndPageWithoutSuffixes) {
  // Five lines give three nodes: the root uses up the "000" line and Setup_VDX uses up
  // Setup_VDX.htm, which leaves Axes_VDX.htm a node of its own.
  Load({"My Help", "\tMy Help.htm,/P/ZANT Docs/000 My Help.htm", "\tSetup_VDX",
        "\t\tSetup_VDX.htm,/P/ZANT Docs/0100 Setup_VDX/000 Setup_VDX.htm",
        "\t\tAxes_VDX.htm,/P/ZANT Docs/0100 Setup_VDX/0110 Axes_VDX.htm"});

  ASSERT_EQ(tree.Count(), 3);
  ASSERT_EQ(state.tree.nodeCount, 3);
  EXPECT_EQ(tree.Node(1).parent, 0);
  EXPECT_EQ(tree.Node(1).key, "R");
  EXPECT_EQ(tree.Node(1).text, "My Help");
  EXPECT_EQ(tree.Node(1).image, kImageRoot);
  EXPECT_EQ(tree.Node(2).parent, 1);
  EXPECT_EQ(tree.Node(2).key, "");
  EXPECT_EQ(tree.Node(2).text, "Setup");
  EXPECT_EQ(tree.Node(2).image, kImageFolder);
  EXPECT_EQ(tree.Node(3).parent, 2);
  EXPECT_EQ(tree.Node(3).text, "Axes");
  EXPECT_EQ(tree.Node(3).image, kImagePage);

  // The root's record has an empty title although its node shows the root name; the other two
  // carry the same title in both places.
  EXPECT_EQ(Rec(1).Title, "");
  EXPECT_EQ(Rec(1).PagePath, "/P/ZANT Docs/000 My Help.htm");
  EXPECT_EQ(Rec(2).Title, "Setup");
  EXPECT_EQ(Rec(2).PagePath, "/P/ZANT Docs/0100 Setup_VDX/000 Setup_VDX.htm");
  EXPECT_EQ(Rec(3).Title, "Axes");
  EXPECT_EQ(Rec(3).PagePath, "/P/ZANT Docs/0100 Setup_VDX/0110 Axes_VDX.htm");
  // The root counts as a folder at depth 1, so a page in a folder right below it is at depth 3.
  const std::vector<std::int16_t> folder{kTrue, kTrue, kFalse}, depth{1, 2, 3};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(Rec(i).NodeIndex, i);
    EXPECT_EQ(Rec(i).IsFolder, folder[static_cast<std::size_t>(i - 1)]) << i;
    EXPECT_EQ(Rec(i).Depth, depth[static_cast<std::size_t>(i - 1)]) << i;
  }
  // The root is a folder too, but the result leaves it out.
  EXPECT_EQ(FolderNodesFromSecond(state.tree), std::vector<int>{2});
}

TEST(NodeTitles, ProductSuffixesAndExtensionGo) {
  struct Case {
    std::string name, title;
  };
  // The suffix match is case-sensitive, so _vdx stays while _VDX goes. With suffix and extension
  // both gone, "_FV.htm" leaves an empty title.
  for (const Case& c : std::vector<Case>{{"Tool_Change_FV.htm", "Tool_Change"},
                                         {"Notes.htm", "Notes"},
                                         {"Axes_VDX.htm", "Axes"},
                                         {"Axes_vdx.htm", "Axes_vdx"},
                                         {"a.htm", "a"},
                                         {"_FV.htm", ""}}) {
    EXPECT_EQ(PageNodeTitle(c.name), c.title) << c.name;
  }
  // "FV" stays whole because the suffix includes its underscore, and "A" is shorter than either
  // suffix.
  for (const Case& c : std::vector<Case>{{"Probing_VDX", "Probing"},
                                         {"Probing_vdx", "Probing_vdx"},
                                         {"Tools_FV", "Tools"},
                                         {"FV", "FV"},
                                         {"A", "A"}}) {
    EXPECT_EQ(FolderNodeTitle(c.name), c.title) << c.name;
  }
}

TEST_F(ContentsTreeTest, UpperCaseExtensionIsAFolderThatTakesTheNextLine) {
  // Intro.HTM keeps its full name as title and uses up the Next.htm line, so Next gets no node and
  // Last becomes node 3, beside Intro.
  Load({"My Help", "\tMy Help.htm,/h/000 My Help.htm", "\tIntro.HTM", "\tNext.htm,/h/0200 Next.htm",
        "\tLast.htm,/h/0300 Last.htm"});
  ASSERT_EQ(state.tree.nodeCount, 3);
  EXPECT_EQ(Rec(2).Title, "Intro.HTM");
  EXPECT_EQ(Rec(2).IsFolder, kTrue);
  EXPECT_EQ(Rec(2).PagePath, "/h/0200 Next.htm");
  EXPECT_EQ(tree.Node(2).image, kImageFolder);
  EXPECT_EQ(Rec(3).Title, "Last");
  EXPECT_EQ(tree.Node(3).parent, 1);
}

TEST_F(ContentsTreeTest, RootPageRule) {
  // Only the root line: the fallback page in the program's folder.
  Load({"My Help"});
  ASSERT_EQ(tree.Count(), 1);
  EXPECT_EQ(tree.Node(1).key, "R");
  // The fallback is put together from the program folder, "/000 ", the root name and ".htm".
  EXPECT_EQ(Rec(1).PagePath, "/P/000 My Help.htm");
  EXPECT_EQ(Rec(1).IsFolder, kTrue);

  // A next line without "000" is the fallback again and is walked as a node.
  Load({"My Help", "\tWelcome.htm,/h/0100 Welcome.htm"});
  ASSERT_EQ(state.tree.nodeCount, 2);
  EXPECT_EQ(Rec(1).PagePath, "/P/000 My Help.htm");
  EXPECT_EQ(Rec(2).PagePath, "/h/0100 Welcome.htm");

  // A help root whose path holds "000": the next line is the root's page.
  Load({"My Help", "\tWelcome.htm,/opt/Help2000/ZANT Docs/0100 Welcome.htm",
        "\tMore.htm,/opt/Help2000/ZANT Docs/0200 More.htm"});
  // Three lines give two nodes: the "000" inside Help2000 is enough to hand Welcome.htm to the
  // root, and More.htm becomes node 2.
  ASSERT_EQ(state.tree.nodeCount, 2);
  EXPECT_EQ(Rec(1).PagePath, "/opt/Help2000/ZANT Docs/0100 Welcome.htm");
  EXPECT_EQ(Rec(2).Title, "More");
}

TEST_F(ContentsTreeTest, FirstLineIsTheRootWhateverItSays) {
  // The root's text comes from the settings, so a list written under another root name still opens
  // under the current one.
  Load({"Old Root Name", "\tOld Root Name.htm,/h/000 Old Root Name.htm", "\tA.htm,/h/0100 A.htm"});
  ASSERT_EQ(state.tree.nodeCount, 2);
  EXPECT_EQ(tree.Node(1).key, "R");
  EXPECT_EQ(tree.Node(1).text, "My Help");
  EXPECT_EQ(Rec(1).PagePath, "/h/000 Old Root Name.htm");
  EXPECT_EQ(tree.Node(2).parent, 1);

  // Later lines without tabs, even one equal to the root name, are no
  // second root: they hang below the root.
  Load({"My Help", "\tMy Help.htm,/h/000 My Help.htm", "My Help", "Top.htm,/h/0100 Top.htm"});
  ASSERT_EQ(state.tree.nodeCount, 2);
  EXPECT_EQ(tree.Node(2).parent, 1);
  // A line without tabs still gets depth 2, the least a node below the root can have.
  EXPECT_EQ(Rec(2).Depth, 2);
  EXPECT_EQ(Rec(2).PagePath, "/h/0100 Top.htm");  // the folder "My Help" took it as its page
}

TEST_F(ContentsTreeTest, DepthJumpAttachesToDeepestParent) {
  // Deep's four tabs would mean depth 5, but the deepest open parent is A, so it hangs there.
  // Deep2 has the same four tabs and becomes Deep's sibling, not its child. Ten lines less the
  // three pages used up by the root, A and Sub make seven nodes.
  Load({"My Help", "\tMy Help.htm,/h/000 My Help.htm", "\tA", "\t\tA.htm,/h/A/000 A.htm",
        "\t\t\t\tDeep.htm,/h/A/x/y/Deep.htm", "\t\t\t\tDeep2.htm,/h/A/x/y/Deep2.htm", "\t\tSub",
        "\t\t\tSub.htm,/h/A/Sub/000 Sub.htm", "\t\t\tIn.htm,/h/A/Sub/In.htm", "\tB.htm,/h/B.htm"});
  ASSERT_EQ(state.tree.nodeCount, 7);
  // node: 1 root, 2 A, 3 Deep, 4 Deep2, 5 Sub, 6 In, 7 B
  const std::vector<int> parents{0, 1, 2, 2, 2, 5, 1};
  // Depth is the parent's plus one, not the count of tabs: In has three tabs and depth 4, Deep
  // four tabs and depth 3.
  const std::vector<int> depths{1, 2, 3, 3, 3, 4, 2};
  for (int i = 1; i <= 7; ++i) {
    EXPECT_EQ(tree.Node(i).parent, parents[static_cast<std::size_t>(i - 1)]) << i;
    EXPECT_EQ(Rec(i).Depth, depths[static_cast<std::size_t>(i - 1)]) << i;
  }
}

TEST_F(ContentsTreeTest, FolderLineAtTheEndHasNoPage) {
  // No line follows for the folder to take, so its page stays empty, yet it still gets its node.
  Load({"My Help", "\tMy Help.htm,/h/000 My Help.htm", "\tA.htm,/h/A.htm", "\tLast Folder"});
  ASSERT_EQ(state.tree.nodeCount, 3);
  EXPECT_EQ(Rec(3).Title, "Last Folder");
  EXPECT_EQ(Rec(3).IsFolder, kTrue);
  EXPECT_EQ(Rec(3).PagePath, "");
}

TEST_F(ContentsTreeTest, StopsAtTheEndOfTheTables) {
  // Without a "000" line the root takes one line, so a full line table gives
  // a node for every line: the node table's last record. Lines past the line
  // table are not read.
  std::vector<std::string> lines{"My Help"};
  // With the root line this makes 500 lines more than the line table holds.
  for (std::size_t i = 1; i < kTreeLineSlots + 500; ++i)
    lines.push_back("\tP" + std::to_string(i) + ".htm,/h/p.htm");
  Load(lines);
  const int last = kContentNodeSlots - 1;
  EXPECT_EQ(state.tree.nodeCount, last);
  EXPECT_EQ(tree.Count(), last);
  // The root is node 1 and P1 node 2, so node n shows P(n-1).
  EXPECT_EQ(Rec(last).Title, "P" + std::to_string(last - 1));
  EXPECT_EQ(Rec(last).NodeIndex, last);
  // Asks At directly, since Rec would dereference the null.
  EXPECT_EQ(state.tree.At(last + 1), nullptr);
}

// The navigation list the build writes for as many pages as the scan admits
// fits the tree whole, also when every page lies below folders of its own as
// deep as a part set holds: every page is a node or a folder's page.
TEST_F(ContentsTreeTest, ListOfAFullCollectionFitsWhole) {
  state.HelpRoot = dir.MakeDir("ZANT Docs");
  state.settings.RootName = "My Help";
  FormDataFilePaths(state.paths, dir.MakeDir("data"));
  std::vector<std::string> pages{state.HelpRoot + "/000 Main.htm"};
  // Main counts towards the limit, so i ends at kHelpFileLimit - 1.
  for (int i = 1; static_cast<int>(pages.size()) < kHelpFileLimit; ++i) {
    std::string page = state.HelpRoot;
    // Names hold both i and level, so no two pages share a folder. The kPathPartSlots - 1 folders
    // and the page name together fill all the part slots.
    for (int level = 1; level < kPathPartSlots; ++level)
      page += "/100 F" + std::to_string(i) + "L" + std::to_string(level);
    pages.push_back(page + "/010 P" + std::to_string(i) + ".htm");
  }
  state.scan.FindFilesResults2 = pages;
  std::string reason;
  // The navigation list is made from the content list's file, so the two writers must run in this
  // order; a failure stops the test with its reason.
  ASSERT_TRUE(WriteContentList(state.scan, state.settings.RootName, state.paths.ContentListFile,
                               host, reason))
      << reason;
  ASSERT_TRUE(WriteNavigationList(state.settings.RootName, state.HelpRoot,
                                  state.paths.ContentListFile, state.paths.NavListFile, host,
                                  reason))
      << reason;
  LoadContentsTree(state.tree, state.settings.RootName, state.program.folder, host,
                   state.paths.NavListFile, tree);

  // A set, because a page may be shown by its own node or by its folder's; what counts is that
  // some node shows it.
  std::set<std::string> shown;
  for (int i = 1; i <= state.tree.nodeCount; ++i) shown.insert(Rec(i).PagePath);
  for (const std::string& page : pages) EXPECT_EQ(shown.count(page), 1u) << page;
}

TEST_F(ContentsTreeTest, ReloadKeepsManualFlagsAndEmptiesRecordsAfterTheLast) {
  Load({"My Help", "\tMy Help.htm,/h/000 My Help.htm", "\tA.htm,/h/A.htm", "\tB.htm,/h/B.htm"});
  // The list knows nothing of these flags, so a load that reset whole records would lose them.
  state.tree.At(2)->InManual = kTrue;
  state.tree.At(2)->FolderAdded = kTrue;
  Load({"My Help", "\tMy Help.htm,/h/000 My Help.htm", "\tA.htm,/h/A.htm"});
  EXPECT_EQ(tree.clears, 2);
  ASSERT_EQ(state.tree.nodeCount, 2);
  EXPECT_EQ(Rec(2).InManual, kTrue);
  EXPECT_EQ(Rec(2).FolderAdded, kTrue);
  // Node 3 was B after the first load; without the emptying its old page could still be read past
  // nodeCount.
  EXPECT_EQ(Rec(3).Depth, 0);
  EXPECT_EQ(Rec(3).PagePath, "");
}

TEST_F(ContentsTreeTest, EmptyLinesCostAPauseAndThreeEndTheList) {
  // The lone blank costs one pause and the run of three costs two, its third blank ending the list
  // before C. B in between starts the count of blanks afresh.
  Load({"My Help", "\tMy Help.htm,/h/000 My Help.htm", "\tA.htm,/h/A.htm", "", "\tB.htm,/h/B.htm",
        "", "", "", "\tC.htm,/h/C.htm"});
  EXPECT_EQ(state.tree.nodeCount, 3);
  EXPECT_EQ(Rec(3).Title, "B");
  EXPECT_EQ(host.delays, 3);
}

TEST_F(ContentsTreeTest, MissingListGivesAnEmptyTree) {
  // Loads a tree first, so the checks below show that old nodes and records were emptied and not
  // just never filled.
  Load({"My Help", "\tA.htm,/h/A.htm"});
  LoadContentsTree(state.tree, state.settings.RootName, state.program.folder, host,
                   dir / "missing.znt", tree);
  EXPECT_EQ(tree.Count(), 0);
  EXPECT_EQ(state.tree.nodeCount, 0);
  EXPECT_EQ(Rec(1).PagePath, "");
}

}  // namespace
}  // namespace zant
