// Browsing the contents tree, stepping through the pages in content order,
// and the viewer's history, through the main window's own controls.
#include "viewer/Navigation.h"

#include <QMenu>
#include <QToolButton>

#include "viewer_fixture.h"

namespace zant::test {
namespace {

TEST_F(ViewerTest, ClickingNodesShowsTheirPagesAndTheStatusText) {
  Start();
  // The loaded tree: the root expanded, folders with the open-folder picture.
  qt::TreeView* tree = window.tvContent();
  EXPECT_TRUE(tree->Expanded(kRoot));
  EXPECT_EQ(tree->Image(kRoot), kImageRoot);
  EXPECT_EQ(tree->ExpandedImage(kRoot), 0);
  for (int folder : {kSetup, kDrives}) EXPECT_EQ(tree->ExpandedImage(folder), kImageFolderOpen);
  EXPECT_EQ(tree->Text(kAxes), "Axes");

  struct Case {
    int node;
    const char* title;  // the page's own title, "" for generated directory pages
  };
  for (const Case& c : {Case{kAxes, "Axes"}, Case{kSetup, ""}, Case{kServo, "Servo"},
                        Case{kRoot, ""}, Case{kAxisTools, "Axis Tools"}}) {
    SCOPED_TRACE(c.node);
    ClickNode(c.node);
    EXPECT_EQ(Panel(3), "Current Location: " + PathOf(c.node));
    EXPECT_EQ(state.tree.CurrentNode.NodeIndex, c.node);
    ASSERT_TRUE(Shows(PathOf(c.node)));
    // Once loaded, the page's title replaces the location.
    const std::string title = *c.title ? c.title : PathOf(c.node);
    EXPECT_TRUE(WaitUntil([&] { return Panel(3) == "Current Page: " + title; })) << Panel(3);
    EXPECT_EQ(tree->SelectedItem(), c.node);
  }
}

TEST_F(ViewerTest, AClickOnTheTreesEmptyPartShowsTheSelectedNodesPageAgain) {
  Start();
  ClickNode(kSpindle);
  ASSERT_TRUE(Shows(PathOf(kSpindle)));
  // A page outside the collection selects no node: Spindle stays selected.
  const std::string outside = tmp.Write("elsewhere/notes.htm", "<title>Notes</title>notes");
  window.Viewer().ViewerNavigate(outside);
  ASSERT_TRUE(Shows(outside));
  qt::TreeView* tree = window.tvContent();
  ASSERT_EQ(tree->SelectedItem(), kSpindle);

  QTreeWidget* control = tree->Control();
  const QRect last = control->visualItemRect(NodeItem(kAxisTools));
  const QPoint below(last.center().x(), last.bottom() + last.height());
  ASSERT_TRUE(control->viewport()->rect().contains(below));
  ASSERT_EQ(control->itemAt(below), nullptr);
  QTest::mouseClick(control->viewport(), Qt::LeftButton, {}, below);
  EXPECT_EQ(tree->SelectedItem(), kSpindle);
  EXPECT_EQ(Panel(3), "Current Location: " + PathOf(kSpindle));
  EXPECT_EQ(state.tree.CurrentNode.NodeIndex, kSpindle);
  EXPECT_TRUE(Shows(PathOf(kSpindle)));
}

TEST_F(ViewerTest, ArrowKeysShowTheNewlySelectedNode) {
  Start();
  ClickNode(kWelcome);
  ASSERT_TRUE(Shows(PathOf(kWelcome)));
  QTest::keyClick(window.tvContent()->Control(), Qt::Key_Down);
  EXPECT_EQ(window.tvContent()->SelectedItem(), kSetup);
  EXPECT_TRUE(Shows(PathOf(kSetup)));
  EXPECT_EQ(state.tree.CurrentNode.NodeIndex, kSetup);
}

TEST_F(ViewerTest, PreviousAndNextWalkTheTreeInOrderAndStopAtBothEnds) {
  Start();
  const std::string firstPage = window.brwViewer()->LocationURL();
  // No node chosen yet: previous does nothing, next shows the root.
  ClickButton(ui::kButtonPrev);
  EXPECT_EQ(state.tree.CurrentNode.NodeIndex, 0);
  for (int node = kRoot; node <= kNodes; ++node) {
    SCOPED_TRACE(node);
    ClickButton(ui::kButtonNext);
    ASSERT_TRUE(Shows(PathOf(node)));
    EXPECT_EQ(window.tvContent()->SelectedItem(), node);
    EXPECT_EQ(state.tree.CurrentNode.NodeIndex, node);
  }
  // The last node: next does nothing.
  ClickButton(ui::kButtonNext);
  EXPECT_EQ(state.tree.CurrentNode.NodeIndex, kNodes);
  EXPECT_EQ(window.brwViewer()->LocationURL(), PathOf(kNodes));

  // The Go menu's previous walks back to the root and stops there.
  for (int node = kNodes - 1; node >= kRoot; --node) {
    SCOPED_TRACE(node);
    window.Menus().mnuPrev->trigger();
    ASSERT_TRUE(Shows(PathOf(node)));
    EXPECT_EQ(window.tvContent()->SelectedItem(), node);
  }
  window.Menus().mnuPrev->trigger();
  EXPECT_EQ(state.tree.CurrentNode.NodeIndex, kRoot);
  EXPECT_EQ(window.brwViewer()->LocationURL(), PathOf(kRoot));
  EXPECT_EQ(firstPage, PathOf(kRoot));
}

TEST_F(ViewerTest, HomeThenPreviousDoesNothingAndNextShowsTheSecondNode) {
  Start();
  ClickNode(kSpindle);
  ASSERT_TRUE(Shows(PathOf(kSpindle)));
  window.Menus().mnuHome->trigger();
  ASSERT_TRUE(Shows(state.flags.HomePage));
  ClickButton(ui::kButtonPrev);
  EXPECT_EQ(window.brwViewer()->LocationURL(), state.flags.HomePage);
  ClickButton(ui::kButtonNext);
  EXPECT_TRUE(Shows(PathOf(kWelcome)));
}

TEST_F(ViewerTest, BackAndForwardFollowTheHistory) {
  Start();
  for (int node : {kWelcome, kAxes, kAxisTools}) {
    ClickNode(node);
    ASSERT_TRUE(Shows(PathOf(node)));
  }
  ClickButton(ui::kButtonBack);
  ASSERT_TRUE(Shows(PathOf(kAxes)));
  // The loaded page selects its node; the current node stays the last chosen.
  EXPECT_EQ(window.tvContent()->SelectedItem(), kAxes);
  EXPECT_EQ(state.tree.CurrentNode.NodeIndex, kAxisTools);
  window.Menus().mnuBack->trigger();
  ASSERT_TRUE(Shows(PathOf(kWelcome)));
  ClickButton(ui::kButtonForward);
  ASSERT_TRUE(Shows(PathOf(kAxes)));
  window.Menus().mnuForward->trigger();
  ASSERT_TRUE(Shows(PathOf(kAxisTools)));
  // At the newest page forward does nothing.
  ClickButton(ui::kButtonForward);
  EXPECT_EQ(window.brwViewer()->LocationURL(), PathOf(kAxisTools));

  // Each address left by Back stands once in the "next" button's list.
  ClickButton(ui::kButtonBack);
  ASSERT_TRUE(Shows(PathOf(kAxes)));
  ClickButton(ui::kButtonForward);
  ASSERT_TRUE(Shows(PathOf(kAxisTools)));
  const std::vector<std::string> listed = window.Viewer().NextButtonAddresses();
  EXPECT_EQ(listed, (std::vector<std::string>{PathOf(kAxisTools), PathOf(kAxes)}));
  QToolButton* next = window.Toolbar1()->ButtonWidget(ui::kButtonNext);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->menu()->actions().size(), 2);
}

TEST_F(ViewerTest, BackspaceSwitchesTheDebugMenuOnlyInDebugMode) {
  Start();
  QWidget* tree = window.tvContent()->Control();
  QTest::keyClick(tree, Qt::Key_Backspace);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(window.DebugMenuVisible());

  state.flags.DebugMode = true;
  QTest::keyClick(tree, Qt::Key_Backspace);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text.rfind("Debug Activated.", 0), 0u);
  EXPECT_TRUE(window.Menus().mnuDebug->menuAction()->isVisible());
  EXPECT_TRUE(window.Menus().mnuDebug->menuAction()->isEnabled());
  // Its editor entries answer their shortcuts only while it is shown.
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  ClickNode(kAxes);
  host.answers.push_back(MsgAnswer::No);
  QTest::keyClick(tree, Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_NE(host.messages[1].text.find(PathOf(kAxes)), std::string::npos);

  QTest::keyClick(tree, Qt::Key_Backspace);
  EXPECT_EQ(host.messages.back().text, kDebugOffMessage);
  EXPECT_FALSE(window.Menus().mnuDebug->menuAction()->isVisible());
  QTest::keyClick(tree, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(host.messages.size(), 3u);
}

}  // namespace
}  // namespace zant::test
