/*
 * Wraps a QTreeWidget so that callers work with node numbers instead of item pointers. Add stores
 * each new item in nodes_ and writes its number into the item's own data, so Item turns a number
 * into an item and IndexOf turns an item back into a number. The pictures are kept as item data
 * too, and ShowImage picks the icon from them when a node is added, opened or closed. Key and
 * mouse input goes through the nested Tree, which lets Qt act first and then emits the owner's
 * signals.
 */
#include "platform/qt/TreeView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/qt/QtText.h"

namespace zant::qt {

namespace {
constexpr int kIndexRole = Qt::UserRole + 1;
constexpr int kImageRole = Qt::UserRole + 2;
constexpr int kExpandedImageRole = Qt::UserRole + 3;
constexpr int kKeyRole = Qt::UserRole + 4;
}  // namespace

// Letters, digits and function keys are unbroken runs in both numberings, so an offset is enough:
// Qt::Key_C gives 'A' + 2 = 67 and Qt::Key_F5 gives 112 + 4 = 116. The rest are looked up one by
// one.
int WindowsKeyCode(int qtKey) {
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace:
      return kKeyBack;
    // Qt reports Shift+Tab as a key of its own, Key_Backtab; here both are the one Tab key, and
    // ShiftState tells them apart.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kKeyReturn;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_Pause:
      return 19;
    case Qt::Key_CapsLock:
      return 20;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return kKeyLeft;
    case Qt::Key_Up:
      return kKeyUp;
    case Qt::Key_Right:
      return kKeyRight;
    case Qt::Key_Down:
      return kKeyDown;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    case Qt::Key_Asterisk:
      return 106;
    case Qt::Key_Plus:
      return 107;
    case Qt::Key_Minus:
      return 109;
    default:
      return 0;
  }
}

int ShiftState(Qt::KeyboardModifiers modifiers) {
  int state = 0;
  if (modifiers & Qt::ShiftModifier) state |= kShiftMask;
  if (modifiers & Qt::ControlModifier) state |= kCtrlMask;
  if (modifiers & Qt::AltModifier) state |= kAltMask;
  return state;
}

// The tree control itself: lets the base class move the selection first and
// then tells the owner.
class TreeView::Tree : public QTreeWidget {
 public:
  Tree(TreeView* owner) : QTreeWidget(owner), owner_(owner) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const int before = owner_->SelectedItem();
    QTreeWidget::keyPressEvent(event);
    // Set but not cleared here, so one move among the repeats of a held key is remembered until
    // the release.
    if (owner_->SelectedItem() != before) owner_->keyMoved_ = true;
    const QString text = event->text();
    // Keys without text, such as Shift, and characters above 255 raise no KeyPress; Enter does,
    // with 13.
    if (!text.isEmpty() && text.at(0).unicode() < 256) emit owner_->KeyPress(text.at(0).unicode());
  }
  void keyReleaseEvent(QKeyEvent* event) override {
    QTreeWidget::keyReleaseEvent(event);
    // A held key repeats its presses but is released once.
    if (!event->isAutoRepeat()) {
      emit owner_->KeyUp(WindowsKeyCode(event->key()), ShiftState(event->modifiers()));
      // Cleared only after the signal, because a handler of KeyUp reads it through
      // KeyMovedSelection.
      owner_->keyMoved_ = false;
    }
  }
  void mousePressEvent(QMouseEvent* event) override {
    // A press that hits no node (below the last one, right of a node's
    // text) leaves the selection as it is; the base class would clear it.
    if (!indexAt(event->position().toPoint()).isValid()) {
      event->accept();
      return;
    }
    QTreeWidget::mousePressEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) emit owner_->Click();
  }

 private:
  TreeView* owner_;
};

TreeView::TreeView(QWidget* parent)
    : QWidget(parent), tree_(new Tree(this)), images_(ContentsTreeImages()) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tree_);
  setFocusProxy(tree_);
  tree_->setHeaderHidden(true);
  tree_->setColumnCount(1);
  tree_->setSelectionMode(QAbstractItemView::SingleSelection);
  tree_->setUniformRowHeights(true);
  tree_->setExpandsOnDoubleClick(true);
  // The column is as wide as its contents and does not stretch, so the space to its right belongs
  // to no node and mousePressEvent can tell a press there from one on a node.
  tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tree_->header()->setStretchLastSection(false);
  // The person can open and close nodes without SetExpanded, by a double click for instance, so
  // the picture follows the tree's own signals.
  connect(tree_, &QTreeWidget::itemExpanded, this,
          [this](QTreeWidgetItem* item) { ShowImage(item); });
  connect(tree_, &QTreeWidget::itemCollapsed, this,
          [this](QTreeWidgetItem* item) { ShowImage(item); });
}

TreeView::~TreeView() = default;

// The tree deletes its items, so the pointers in nodes_ and the numbers in keys_ must go with
// them. The next node added is number 1 again.
void TreeView::Clear() {
  tree_->clear();
  nodes_.clear();
  keys_.clear();
}

int TreeView::Add(int parent, const std::string& key, const std::string& text, int image) {
  QTreeWidgetItem* parentItem = Item(parent);
  auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(tree_);
  nodes_.push_back(item);
  // Taken after the push, so the first node gets 1 and 0 stays free to mean no node.
  const int index = static_cast<int>(nodes_.size());
  item->setText(0, ToQ(text));
  item->setData(0, kIndexRole, index);
  item->setData(0, kImageRole, image);
  item->setData(0, kExpandedImageRole, 0);
  // emplace leaves an existing entry alone: if node 2 holds a key and node 5 is added with the
  // same one, the key still finds node 2 and Key(5) is empty.
  if (!key.empty() && keys_.emplace(key, index).second) item->setData(0, kKeyRole, ToQ(key));
  ShowImage(item);
  return index;
}

int TreeView::Count() const {
  return static_cast<int>(nodes_.size());
}

int TreeView::IndexOfKey(const std::string& key) const {
  auto it = keys_.find(key);
  return it == keys_.end() ? 0 : it->second;
}

bool TreeView::Exists(int index) const {
  return Item(index) != nullptr;
}

// With three nodes, 3 gives nodes_[2], while 0, 4 and negative numbers give null. The other
// methods rely on this check for their own index.
QTreeWidgetItem* TreeView::Item(int index) const {
  if (index < 1 || index > Count()) return nullptr;
  return nodes_[static_cast<std::size_t>(index - 1)];
}

// Null gives 0, which is how Parent answers for a top-level node, whose item has no parent.
int TreeView::IndexOf(const QTreeWidgetItem* item) const {
  return item ? item->data(0, kIndexRole).toInt() : 0;
}

// An expanded picture of 0 means none was set, so with image 2 and expanded image 0 an open node
// still shows 2.
void TreeView::ShowImage(QTreeWidgetItem* item) {
  const int expandedImage = item->data(0, kExpandedImageRole).toInt();
  const int image =
      item->isExpanded() && expandedImage != 0 ? expandedImage : item->data(0, kImageRole).toInt();
  item->setIcon(0, images_.Icon(image));
}

std::string TreeView::Text(int index) const {
  const QTreeWidgetItem* item = Item(index);
  return item ? FromQ(item->text(0)) : std::string();
}

std::string TreeView::Key(int index) const {
  const QTreeWidgetItem* item = Item(index);
  return item ? FromQ(item->data(0, kKeyRole).toString()) : std::string();
}

int TreeView::Parent(int index) const {
  const QTreeWidgetItem* item = Item(index);
  return item ? IndexOf(item->parent()) : 0;
}

int TreeView::Image(int index) const {
  const QTreeWidgetItem* item = Item(index);
  return item ? item->data(0, kImageRole).toInt() : 0;
}

bool TreeView::Expanded(int index) const {
  const QTreeWidgetItem* item = Item(index);
  return item && item->isExpanded();
}

void TreeView::SetExpanded(int index, bool expanded) {
  if (QTreeWidgetItem* item = Item(index)) {
    item->setExpanded(expanded);
    ShowImage(item);
  }
}

int TreeView::ExpandedImage(int index) const {
  const QTreeWidgetItem* item = Item(index);
  return item ? item->data(0, kExpandedImageRole).toInt() : 0;
}

void TreeView::SetExpandedImage(int index, int image) {
  if (QTreeWidgetItem* item = Item(index)) {
    item->setData(0, kExpandedImageRole, image);
    ShowImage(item);
  }
}

void TreeView::EnsureVisible(int index) {
  QTreeWidgetItem* item = Item(index);
  if (!item) return;
  // Starts at the parent, so the node itself is not opened.
  for (QTreeWidgetItem* up = item->parent(); up; up = up->parent()) {
    up->setExpanded(true);
    ShowImage(up);
  }
  tree_->scrollToItem(item);
}

bool TreeView::Selected(int index) const {
  const QTreeWidgetItem* item = Item(index);
  return item && item->isSelected();
}

void TreeView::SetSelected(int index) {
  // With single selection, making an item current also selects it and deselects the one before.
  if (QTreeWidgetItem* item = Item(index)) tree_->setCurrentItem(item);
}

int TreeView::SelectedItem() const {
  // Single selection leaves at most one entry, so the first is the whole answer.
  const QList<QTreeWidgetItem*> selected = tree_->selectedItems();
  return selected.isEmpty() ? 0 : IndexOf(selected.first());
}

void TreeView::SetFocus() {
  tree_->setFocus(Qt::OtherFocusReason);
}

void TreeView::Refresh() {
  // The rows are painted on the viewport, so that is the widget to update; the repaint comes
  // later, from the event loop.
  tree_->viewport()->update();
}

}  // namespace zant::qt
