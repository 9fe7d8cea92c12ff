// The tree view: 1-based nodes in order of addition, the root's key, the
// pictures, and events that come after the selection moved.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include "platform/qt/TreeView.h"

namespace {

using zant::qt::TreeView;

// Root "Help" (1) > folder "Setup" (2) > folder "Axes" (3) > page "Limits" (4);
// root > page "Safety" (5).
class TreeViewTest : public ::testing::Test {
 protected:
  // Builds the five-node tree the tests address by literal index. Add returns the new node's index
  // and takes the parent's, 0 meaning top level, so a parent has to be added before its children.
  // The returned numbers are checked here because a shift in them would mislead the tests. The
  // height leaves empty room below the last row, which the click test needs.
  void SetUp() override {
    tree.resize(300, 400);
    EXPECT_EQ(tree.Add(0, "R", "Help", zant::kImageRoot), 1);
    EXPECT_EQ(tree.Add(1, "", "Setup", zant::kImageFolder), 2);
    EXPECT_EQ(tree.Add(2, "", "Axes", zant::kImageFolder), 3);
    EXPECT_EQ(tree.Add(3, "", "Limits", zant::kImagePage), 4);
    EXPECT_EQ(tree.Add(1, "", "Safety", zant::kImagePage), 5);
  }

  // Pictures are compared by their pixels.
  QImage ShownIcon(int index) { return IconOf(index).pixmap(16).toImage(); }
  // Finds the item by its text, so the nodes' texts must differ; with duplicates the last one in
  // the tree would win. An index without a matching item gives a null icon.
  QIcon IconOf(int index) {
    QTreeWidgetItem* item = nullptr;
    // Walk the control to the node with the given text: the control itself,
    // not the view's bookkeeping, shows what a person sees.
    const std::string text = tree.Text(index);
    QTreeWidgetItemIterator it(tree.Control());
    for (; *it; ++it) {
      if ((*it)->text(0).toStdString() == text) item = *it;
    }
    return item ? item->icon(0) : QIcon();
  }
  // Uses the same 16 pixel size as ShownIcon, since images of different sizes never compare equal.
  QImage ListIcon(int image) { return images.Icon(image).pixmap(16).toImage(); }

  // The tree is not handed this list, so its icons can match these by their pixels but not by
  // identity.
  zant::qt::ImageList images = zant::qt::ContentsTreeImages();
  TreeView tree;
};

TEST_F(TreeViewTest, NodesAreNumberedInOrderOfAdditionFromOne) {
  EXPECT_EQ(tree.Count(), 5);
  EXPECT_EQ(tree.IndexOfKey("R"), 1);
  // 0 can stand for "no such key" because node numbers begin at 1.
  EXPECT_EQ(tree.IndexOfKey("X"), 0);
  EXPECT_EQ(tree.Text(4), "Limits");
  EXPECT_EQ(tree.Parent(4), 3);
  EXPECT_EQ(tree.Parent(5), 1);
  EXPECT_EQ(tree.Parent(1), 0);
  EXPECT_EQ(tree.Key(1), "R");
  // Safety was added fifth but is the second child of Help, so the control has it at child
  // position 1.
  EXPECT_EQ(tree.Control()->topLevelItem(0)->child(1)->text(0), QStringLiteral("Safety"));

  tree.Clear();
  EXPECT_EQ(tree.Count(), 0);
  EXPECT_EQ(tree.IndexOfKey("R"), 0);
  // After Clear the numbering starts over and the old keys are free: the new root is 1 again, not
  // 6, and may take "R".
  EXPECT_EQ(tree.Add(0, "R", "Again", zant::kImageRoot), 1);
  EXPECT_EQ(tree.IndexOfKey("R"), 1);
}

TEST_F(TreeViewTest, IndicesThatNameNoNodeAreHarmless) {
  // 0 and -1 lie below the first index, 6 is one past the last of five nodes, and 100000 is far
  // outside.
  for (int bad : {0, -1, 6, 100000}) {
    EXPECT_EQ(tree.Text(bad), "");
    EXPECT_FALSE(tree.Expanded(bad));
    tree.SetExpanded(bad, true);
    tree.SetSelected(bad);
    tree.SetExpandedImage(bad, 2);
    tree.EnsureVisible(bad);
  }
  // 0 means nothing is selected: none of the SetSelected calls above may have picked a node.
  EXPECT_EQ(tree.SelectedItem(), 0);
  // A parent that names no node gives a top-level node; a used key is not reused.
  EXPECT_EQ(tree.Add(42, "R", "Loose", zant::kImagePage), 6);
  EXPECT_EQ(tree.Parent(6), 0);
  // Node 6 was added all the same, but the key still leads to its first holder.
  EXPECT_EQ(tree.IndexOfKey("R"), 1);
}

TEST_F(TreeViewTest, PicturesFollowTheImageIndicesAndTheExpandedImage) {
  EXPECT_EQ(ShownIcon(1), ListIcon(zant::kImageRoot));
  EXPECT_EQ(ShownIcon(2), ListIcon(zant::kImageFolder));
  EXPECT_EQ(ShownIcon(4), ListIcon(zant::kImagePage));
  for (int image :
       {zant::kImageFolder, zant::kImageFolderOpen, zant::kImageRoot, zant::kImagePage}) {
    // Two missing pictures would give equal empty images, and the comparisons above would pass
    // with nothing drawn.
    EXPECT_FALSE(images.Icon(image).isNull()) << image;
  }

  tree.SetExpandedImage(2, zant::kImageFolderOpen);
  EXPECT_EQ(tree.ExpandedImage(2), zant::kImageFolderOpen);
  tree.SetExpanded(2, true);
  EXPECT_TRUE(tree.Expanded(2));
  EXPECT_EQ(ShownIcon(2), ListIcon(zant::kImageFolderOpen));
  tree.SetExpanded(2, false);
  // The expanded image is kept beside the normal one, so collapsing brings the closed folder back.
  EXPECT_EQ(ShownIcon(2), ListIcon(zant::kImageFolder));

  // Without an expanded image the root keeps its picture when expanded.
  tree.SetExpanded(tree.IndexOfKey("R"), true);
  EXPECT_EQ(ShownIcon(1), ListIcon(zant::kImageRoot));
}

TEST_F(TreeViewTest, EnsureVisibleExpandsTheAncestors) {
  tree.SetExpandedImage(3, zant::kImageFolderOpen);
  // Limits (4) lies under Axes (3), Setup (2) and Help (1), all collapsed so far, so all three
  // have to open.
  tree.EnsureVisible(4);
  EXPECT_TRUE(tree.Expanded(1));
  EXPECT_TRUE(tree.Expanded(2));
  EXPECT_TRUE(tree.Expanded(3));
  // Expansion caused by EnsureVisible must change the picture just as SetExpanded does.
  EXPECT_EQ(ShownIcon(3), ListIcon(zant::kImageFolderOpen));
  // Safety is no ancestor of Limits and stays as it was.
  EXPECT_FALSE(tree.Expanded(5));
}

TEST_F(TreeViewTest, SelectionIsReadBack) {
  tree.SetSelected(3);
  EXPECT_EQ(tree.SelectedItem(), 3);
  EXPECT_TRUE(tree.Selected(3));
  EXPECT_FALSE(tree.Selected(2));
}

TEST_F(TreeViewTest, EventsComeAfterTheSelectionMoved) {
  tree.show();
  // With Help collapsed, the Down key would have no row to move to.
  tree.SetExpanded(1, true);
  tree.SetSelected(1);
  std::vector<std::string> seen;  // event and the node selected when it arrived
  // Each handler reads the selection at the moment the event arrives, so an event raised before
  // the control moved would record the old node.
  QObject::connect(&tree, &TreeView::KeyUp, [&](int code, int shift) {
    seen.push_back("up " + std::to_string(code) + "/" + std::to_string(shift) + " at " +
                   std::to_string(tree.SelectedItem()));
  });
  // KeyPress carries a character, so the arrow keys raise only KeyUp.
  QObject::connect(&tree, &TreeView::KeyPress, [&](int ch) {
    seen.push_back("press " + std::to_string(ch) + " at " + std::to_string(tree.SelectedItem()));
  });
  QObject::connect(&tree, &TreeView::Click,
                   [&] { seen.push_back("click at " + std::to_string(tree.SelectedItem())); });

  QWidget* control = tree.Control();
  QTest::keyClick(control, Qt::Key_Down);  // Help -> Setup
  QTest::keyClick(control, Qt::Key_S);     // keyboard search: Setup -> Safety
  QTest::keyClick(control, Qt::Key_Backspace);
  QTest::keyClick(control, Qt::Key_Up, Qt::ShiftModifier);

  QTreeWidgetItem* safety = tree.Control()->topLevelItem(0)->child(1);
  const QRect rect = tree.Control()->visualItemRect(safety);
  // Item rectangles are in viewport coordinates, so the click goes to the viewport and not to the
  // tree widget.
  QTest::mouseClick(tree.Control()->viewport(), Qt::LeftButton, {}, rect.center());

  // Down goes from Help (1) to Setup (2). Typing s finds Safety (5) before its press is reported:
  // 115 is the character, 83 the key. Backspace moves nothing. Shift+Up lands on Setup, since that
  // folder is collapsed and Axes and Limits have no rows. When the shift key itself is released,
  // the shift state is already 0.
  const std::vector<std::string> expected = {
      "up 40/0 at 2", "press 115 at 5", "up 83/0 at 5",
      "press 8 at 5", "up 8/0 at 5",    "up 38/1 at 2",
      "up 16/0 at 2",  // the shift key itself
      "click at 5",
  };
  EXPECT_EQ(seen, expected);
}

TEST_F(TreeViewTest, AClickThatHitsNoNodeKeepsTheSelectionAndIsRaised) {
  tree.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
  tree.SetExpanded(1, true);
  std::vector<int> clicks;  // the node selected when each Click arrived
  QObject::connect(&tree, &TreeView::Click, [&] { clicks.push_back(tree.SelectedItem()); });

  QTreeWidget* control = tree.Control();
  const QRect safety = control->visualItemRect(control->topLevelItem(0)->child(1));
  struct Case {
    const char* where;
    QPoint at;
  };
  // Setup is collapsed, which makes Safety the last visible row, with empty space under it.
  for (const Case& c :
       {Case{"below the last node", {safety.center().x(), safety.bottom() + 40}},
        Case{"right of a node's text", {safety.right() + 40, safety.center().y()}}}) {
    SCOPED_TRACE(c.where);
    ASSERT_TRUE(control->viewport()->rect().contains(c.at));
    // The point has to be inside the viewport and yet on no item; otherwise the click would test
    // something else.
    ASSERT_EQ(control->itemAt(c.at), nullptr);
    // Setup is selected, not Safety, so a click that wrongly took the nearest row would show.
    tree.SetSelected(2);
    // Only what the mouse click itself raises may count.
    clicks.clear();
    QTest::mouseClick(control->viewport(), Qt::LeftButton, {}, c.at);
    EXPECT_EQ(tree.SelectedItem(), 2);
    EXPECT_EQ(clicks, std::vector<int>{2});
  }
}

}  // namespace
