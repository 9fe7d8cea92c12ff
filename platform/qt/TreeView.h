#pragma once
// The tree view: a widget around a tree control with the node operations the
// help system drives. Nodes are addressed by 1-based indices that follow the
// order of addition (node i and record i of the node table describe the same
// entry); the root may also be found by its key "R". The control keeps no
// data of the system's own beyond each node's text, key and pictures.
//
// Events: Click (a left click anywhere in the tree), KeyUp (Windows key code
// and shift state) and KeyPress (character code) are raised after the tree
// has moved the selection by its own mouse or keyboard handling. A click
// that hits no node keeps the selection as it is.

#include <QWidget>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/KeyCodes.h"
#include "platform/TreeSink.h"
#include "platform/qt/ImageList.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace zant::qt {

// The Windows key code of a Qt key (0 when it has none).
int WindowsKeyCode(int qtKey);
// The shift state bits of Qt modifiers.
int ShiftState(Qt::KeyboardModifiers modifiers);

class TreeView : public QWidget, public TreeSink {
  Q_OBJECT

 public:
  explicit TreeView(QWidget* parent = nullptr);
  ~TreeView() override;

  // The nodes collection.
  void Clear() override;
  // Appends a node as the last child of node `parent` (0: a top-level node;
  // an index that names no node also gives a top-level node) and gives its
  // index. A key already in use is not given to the new node.
  int Add(int parent, const std::string& key, const std::string& text, int image) override;
  int Count() const override;
  // The node with this key; 0 when none has it.
  int IndexOfKey(const std::string& key) const;
  bool Exists(int index) const;

  // Node properties; an index that names no node reads as empty and is
  // ignored when written.
  std::string Text(int index) const;
  std::string Key(int index) const;
  int Parent(int index) const;  // 0 for a top-level node
  int Image(int index) const;
  bool Expanded(int index) const;
  void SetExpanded(int index, bool expanded);
  int ExpandedImage(int index) const;  // 0 when none was set
  void SetExpandedImage(int index, int image);
  // Expands the node's ancestors and scrolls it into view.
  void EnsureVisible(int index);
  bool Selected(int index) const;
  void SetSelected(int index);  // makes it the selected node
  // The selected node; 0 when none is selected.
  int SelectedItem() const;

  void SetFocus();
  void Refresh();

  // While KeyUp is raised: whether the keys pressed since the previous KeyUp
  // moved the selection (Home, End, Page Up or Down, a typed letter finding
  // a node; a key taken by a window's shortcut never reaches the tree).
  bool KeyMovedSelection() const { return keyMoved_; }

  QTreeWidget* Control() const { return tree_; }

 signals:
  void Click();
  void KeyUp(int keyCode, int shift);
  void KeyPress(int charCode);

 private:
  class Tree;
  QTreeWidgetItem* Item(int index) const;
  int IndexOf(const QTreeWidgetItem* item) const;
  void ShowImage(QTreeWidgetItem* item);

  QTreeWidget* tree_;
  ImageList images_;                     // the contents trees' pictures
  std::vector<QTreeWidgetItem*> nodes_;  // node i at nodes_[i - 1]
  std::unordered_map<std::string, int> keys_;
  bool keyMoved_ = false;
};

}  // namespace zant::qt
