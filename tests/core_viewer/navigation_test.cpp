/*
 * Checks how a help viewer moves through its contents tree: stepping, going home, back and
 * forward, locating search results, and reacting to tree keys. A fixture writes a small contents
 * list to a temporary file and loads it into the shared state, giving a tree of six nodes. Each
 * test then calls the navigation functions on that tree, with a recording viewer in place of a
 * real window, and compares what the viewer noted with the expected calls. The current node kept
 * in the state carries over from one call to the next, so the order of calls within a test
 * matters.
 */
#include "viewer/Navigation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RunState.h"
#include "core_viewer/RecordingPorts.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"
#include "viewer/ContentsTree.h"
#include "viewer/TreeKeys.h"

namespace zant {
namespace {

using test::RecordingTree;
using test::RecordingViewer;
using test::ScriptedHost;
using test::TempDir;

// Nodes: 1 root, 2 folder A, 3 a1, 4 a2, 5 folder B, 6 b1.
const std::vector<std::string> kPages{"/h/000 Help.htm", "/h/A/000 A.htm", "/h/A/a1.htm",
                                      "/h/A/a2.htm",     "/h/B/000 B.htm", "/h/B/b1.htm"};

// Node numbers start at 1 while kPages starts at 0, so the page of node n is kPages[n - 1]. Index
// 0 in the current node means that nothing has been chosen yet.
class NavigationTest : public ::testing::Test {
 protected:
  NavigationTest() {
    state.settings.RootName = "Help";
    state.flags.HomePage = kPages[0];
    // Leading tabs give the depth. A bare name opens a folder, and the line below it, one tab
    // deeper, gives that folder's own page, so "A" and "A.htm" together are node 2. The nine lines
    // therefore make six nodes.
    LoadList(
        "Help\r\n\tHelp.htm,/h/000 Help.htm\r\n\tA\r\n\t\tA.htm,/h/A/000 A.htm\r\n"
        "\t\ta1.htm,/h/A/a1.htm\r\n\t\ta2.htm,/h/A/a2.htm\r\n\tB\r\n"
        "\t\tB.htm,/h/B/000 B.htm\r\n\t\tb1.htm,/h/B/b1.htm\r\n");
  }
  // Can be called again within a test: it writes the list under the same file name and loads it
  // into the same state, replacing the tree the constructor built.
  void LoadList(const std::string& text) {
    LoadContentsTree(state.tree, state.settings.RootName, state.program.folder, host,
                     dir.Write("nav.znt", text), tree);
  }

  // Members are built before the constructor's body runs, so the folder, host and tree are ready
  // when the body loads the list.
  TempDir dir;
  RunState state;
  ScriptedHost host;
  RecordingTree tree;
  RecordingViewer viewer;
};

TEST_F(NavigationTest, NextAndPreviousWalkTheTreeAndStopAtBothEnds) {
  ASSERT_EQ(state.tree.nodeCount, 6);
  PreviousInContent(state.tree, viewer);  // nothing chosen yet
  EXPECT_TRUE(viewer.navigated.empty());

  // Eight steps over six nodes: the last two find nothing after node 6 and must leave no trace in
  // the recorded lists.
  for (int i = 0; i < 8; ++i) NextInContent(state.tree, viewer);
  EXPECT_EQ(viewer.navigated, kPages);
  EXPECT_EQ(viewer.selections, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(viewer.ensured, viewer.selections);
  EXPECT_EQ(viewer.focus, 6);
  EXPECT_EQ(viewer.status3.back(), "Current Location: /h/B/b1.htm");
  EXPECT_EQ(state.tree.CurrentNode.NodeIndex, 6);
  EXPECT_EQ(state.tree.CurrentNode.Title, "b1");
  EXPECT_EQ(state.tree.CurrentNode.Depth, 3);

  viewer.navigated.clear();
  // Starting at node 6, five steps reach nodes 5, 4, 3, 2 and 1; the other three must do nothing.
  for (int i = 0; i < 8; ++i) PreviousInContent(state.tree, viewer);
  EXPECT_EQ(viewer.navigated,
            (std::vector<std::string>{kPages[4], kPages[3], kPages[2], kPages[1], kPages[0]}));
  EXPECT_EQ(state.tree.CurrentNode.NodeIndex, 1);
  EXPECT_EQ(state.tree.CurrentNode.PagePath, kPages[0]);
}

// Going home sets the current index to 1, so the next step opens node 2, and a step back has
// nowhere to go.
TEST_F(NavigationTest, HomeCountsFromTheRoot) {
  GoHomePage(state.tree, viewer, state.flags.HomePage);
  EXPECT_EQ(viewer.navigated, std::vector<std::string>{kPages[0]});
  EXPECT_EQ(state.tree.CurrentNode.NodeIndex, 1);
  PreviousInContent(state.tree, viewer);
  EXPECT_EQ(viewer.navigated.size(), 1u);
  NextInContent(state.tree, viewer);
  EXPECT_EQ(viewer.navigated.back(), kPages[1]);

  // Home after a node was chosen: previous still has nothing before node 1.
  GoHomePage(state.tree, viewer, state.flags.HomePage);
  viewer.navigated.clear();
  PreviousInContent(state.tree, viewer);
  EXPECT_TRUE(viewer.navigated.empty());
  EXPECT_EQ(state.tree.CurrentNode.Title, "A");  // Home changes only the index
}

TEST_F(NavigationTest, StaleCurrentNodeAfterASmallerReloadStaysInsideTheTree) {
  // Makes node 6 current before the tree shrinks to two nodes. Both neighbours, 7 and 5, then lie
  // outside the new tree, so neither step may open a page.
  ShowNodePage(state.tree, viewer, 6);
  LoadList("Help\r\n\tHelp.htm,/h/000 Help.htm\r\n\tx.htm,/h/x.htm\r\n");
  ASSERT_EQ(state.tree.nodeCount, 2);
  viewer.navigated.clear();
  NextInContent(state.tree, viewer);
  PreviousInContent(state.tree, viewer);
  EXPECT_TRUE(viewer.navigated.empty());
}

TEST_F(NavigationTest, BackTwiceFromOnePageListsItOnce) {
  NavigateBack(viewer);  // empty history: nothing to go back to, no failure
  // Drops whatever the call on the empty history may have listed, so the later comparisons count
  // only the pages x and y.
  viewer.nextList.clear();
  viewer.ViewerNavigate("/h/x.htm");
  viewer.ViewerNavigate("/h/y.htm");
  NavigateBack(viewer);
  EXPECT_EQ(viewer.ViewerLocationURL(), "/h/x.htm");
  NavigateForward(viewer);
  EXPECT_EQ(viewer.ViewerLocationURL(), "/h/y.htm");
  // Second time back from y: the page is already listed from the first time, so the list must
  // still hold it once.
  NavigateBack(viewer);
  EXPECT_EQ(viewer.nextList, std::vector<std::string>{"/h/y.htm"});
  NavigateBack(viewer);  // from x: x is added, nothing earlier
  EXPECT_EQ(viewer.nextList, (std::vector<std::string>{"/h/y.htm", "/h/x.htm"}));
  EXPECT_EQ(viewer.ViewerLocationURL(), "/h/x.htm");
}

TEST_F(NavigationTest, LocateSelectsTheResultsNodeOnTheContentsTab) {
  // The third text of each hit is its node number. The first hit names node 4, whose page is
  // kPages[3]; the other two cannot lead to a node, because the tree ends at 6 and "4x" is not a
  // whole number.
  state.search.SearchHits = {
      {"a2", kPages[3], "4"}, {"bad", "/h/q.htm", "99"}, {"odd", "/h/q.htm", "4x"}};
  state.search.HitCount = 3;

  // The recording viewer is passed twice because it fills both roles, the page window and the
  // result list.
  LocateSearchItem(state.tree, state.search, viewer, viewer);  // empty result list
  EXPECT_TRUE(viewer.locateStates.empty());
  EXPECT_TRUE(viewer.selections.empty());

  viewer.resultCount = 3;
  LocateSearchItem(state.tree, state.search, viewer, viewer);  // nothing selected
  EXPECT_EQ(viewer.locateStates, std::vector<bool>{false});
  EXPECT_TRUE(viewer.selections.empty());

  for (int outside : {1, 2, 7}) {  // no such node, not a number, no such hit
    viewer.resultSelected = outside;
    LocateSearchItem(state.tree, state.search, viewer, viewer);
  }
  EXPECT_TRUE(viewer.selections.empty());
  EXPECT_EQ(viewer.tabsLeft, 0);

  viewer.resultSelected = 0;
  LocateSearchItem(state.tree, state.search, viewer, viewer);
  EXPECT_EQ(viewer.tabsLeft, 1);
  EXPECT_EQ(viewer.tabEnables, 1);
  EXPECT_EQ(viewer.ensured, std::vector<int>{4});
  EXPECT_EQ(viewer.selected, 4);
  // This value follows the number of moves, not the node: it is 1 here with node 4 selected, and 6
  // after the six moves of the walking test.
  EXPECT_EQ(viewer.focus, 1);
  // Locating only selects the node in the tree. It opens no page and leaves the current node as it
  // was.
  EXPECT_TRUE(viewer.navigated.empty());
  EXPECT_EQ(state.tree.CurrentNode.NodeIndex, 0);
}

TEST_F(NavigationTest, LoadedPageSelectsEveryMatchingNodeLastStays) {
  state.tree.At(6)->PagePath = kPages[2];  // two nodes with one page
  // Neither an empty address nor one that no node has may select anything.
  DocumentComplete(state.tree, viewer, "");
  DocumentComplete(state.tree, viewer, "/h/none.htm");
  EXPECT_TRUE(viewer.selections.empty());
  DocumentComplete(state.tree, viewer, kPages[2]);
  EXPECT_EQ(viewer.selections, (std::vector<int>{3, 6}));
  EXPECT_EQ(viewer.selected, 6);
  // The tab is enabled once for each matching node, here for 3 and 6.
  EXPECT_EQ(viewer.tabEnables, 2);
  EXPECT_EQ(state.tree.CurrentNode.NodeIndex, 0);
}

TEST_F(NavigationTest, ClickAndArrowKeysShowTheNodesPage) {
  ShowNodePage(state.tree, viewer, 1);
  EXPECT_EQ(viewer.navigated.back(), kPages[0]);
  EXPECT_EQ(viewer.status3.back(), "Current Location: " + kPages[0]);
  EXPECT_EQ(state.tree.CurrentNode.Depth, 1);

  TreeKeyUp(state.tree, viewer, kKeyDown, 3);
  EXPECT_EQ(viewer.navigated.back(), kPages[2]);
  EXPECT_EQ(state.tree.CurrentNode.NodeIndex, 3);
  EXPECT_EQ(state.tree.CurrentNode.Title, "a1");

  viewer.navigated.clear();
  TreeKeyUp(state.tree, viewer, 65, 4);  // not an arrow key
  // Valid numbers run from 1 to 6, so these sit just outside both ends and far beyond. Like the
  // node without a page below, they must leave node 3 current.
  for (int outside : {0, -1, 7, 5000}) ShowNodePage(state.tree, viewer, outside);
  state.tree.At(4)->PagePath.clear();
  ShowNodePage(state.tree, viewer, 4);
  EXPECT_TRUE(viewer.navigated.empty());
  EXPECT_EQ(state.tree.CurrentNode.NodeIndex, 3);
}

// Keys released in the tree: the arrows always show the selected node's page
// (Alt with an arrow is the window's back or forward); other keys only when
// they moved the selection.
TEST_F(NavigationTest, ReleasedTreeKeysShowThePageWhenTheyChoseANode) {
  struct Case {
    int keyCode, shift;
    bool moved;
    bool shows;
  };
  const Case cases[] = {
      {kKeyDown, 0, true, true},
      {kKeyUp, 0, false, true},             // arrows, moved or not
      {kKeyLeft, kAltMask, true, false},    // Alt+Left: back
      {kKeyRight, kAltMask, false, false},  // Alt+Right: forward
      {36, 0, true, true},
      {35, 0, true, true},  // Home, End
      {33, 0, true, true},
      {34, 0, false, false},  // Page Up, Page Down at the end
      {'S', 0, true, true},
      {'Q', 0, false, false},  // type-ahead: found, not found
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyCode);
    viewer.navigated.clear();
    // Back to index 0 before each case, so that a 3 afterwards can only come from this key and not
    // from an earlier case.
    state.tree.CurrentNode = {};
    TreeKeyReleased(state.tree, viewer, c.keyCode, c.shift, 3, c.moved);
    EXPECT_EQ(viewer.navigated.size(), c.shows ? 1u : 0u);
    EXPECT_EQ(state.tree.CurrentNode.NodeIndex, c.shows ? 3 : 0);
  }
}

TEST_F(NavigationTest, BackspaceSwitchesTheDebugMenuOnlyInDebugMode) {
  // With debug mode off, Backspace must neither show a message nor touch the menu.
  TreeKeyPress(state.flags.DebugMode, host, viewer, kCharBackspace);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(viewer.debugVisible);

  state.flags.DebugMode = true;
  TreeKeyPress(state.flags.DebugMode, host, viewer, 'a');
  EXPECT_TRUE(host.messages.empty());
  TreeKeyPress(state.flags.DebugMode, host, viewer, kCharBackspace);
  EXPECT_TRUE(viewer.debugVisible);
  TreeKeyPress(state.flags.DebugMode, host, viewer, kCharBackspace);
  EXPECT_FALSE(viewer.debugVisible);
  // Exactly two messages, one for each switch, so the ignored keys before them added none.
  EXPECT_EQ(host.MessageTexts(),
            (std::vector<std::string>{
                "Debug Activated. The Debug feature allows you to edit the pages of the ZANT Help "
                "System with your favorite editor. This is an undocumented feature and you are "
                "advised to use at your own risk.",
                "Debug DeActivated"}));
}

// The toolbar's commands in a row, as its buttons run them (which key runs
// which command is the window's command table, tested with the window).
TEST_F(NavigationTest, ToolbarCommandsDriveTheViewer) {
  NextInContent(state.tree, viewer);
  NextInContent(state.tree, viewer);
  PreviousInContent(state.tree, viewer);
  StopLoading(viewer);
  RefreshPage(viewer);
  PrintPage(viewer);
  GoHomePage(state.tree, viewer, state.flags.HomePage);
  NavigateForward(viewer);
  NavigateBack(viewer);
  // There are no search results in this test, so locating does nothing and adds no page to the
  // list below.
  LocateSearchItem(state.tree, state.search, viewer, viewer);
  // Two steps forward, one back and then home give four pages. Back and forward through the
  // history are counted separately and do not appear here.
  EXPECT_EQ(viewer.navigated,
            (std::vector<std::string>{kPages[0], kPages[1], kPages[0], kPages[0]}));
  EXPECT_EQ(viewer.stops, 1);
  EXPECT_EQ(viewer.refreshes, 1);
  EXPECT_EQ(viewer.forwards, 1);
  EXPECT_EQ(viewer.backs, 1);
  EXPECT_EQ(viewer.execs, (std::vector<std::pair<PageCommand, PageCommandOption>>{
                              {PageCommand::Print, PageCommandOption::DoDefault}}));

  CopyFromViewer(viewer);
  SelectAllInViewer(viewer);
  // Entry 0 is the print command from above, so copy and select all follow as 1 and 2.
  EXPECT_EQ(viewer.execs[1], std::make_pair(PageCommand::Copy, PageCommandOption::PromptUser));
  EXPECT_EQ(viewer.execs[2],
            std::make_pair(PageCommand::SelectAll, PageCommandOption::DontPromptUser));

  viewer.title = "Axes";
  ShowCurrentPageStatus(viewer);
  EXPECT_EQ(viewer.status3.back(), "Current Page: Axes");
}

}  // namespace
}  // namespace zant
