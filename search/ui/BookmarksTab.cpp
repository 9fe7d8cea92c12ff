/*
 * Shows the bookmark titles in a list with an add and a remove button, and passes the user's
 * actions on as signals. The tab changes no bookmarks itself: its owner answers the signals and
 * hands in the titles through ShowTitles, whose order gives the row numbers. LayOut keeps the last
 * list height and button top, so a layout may leave either out.
 */
#include "search/ui/BookmarksTab.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/qt/QtText.h"
#include "platform/qt/WindowKeys.h"
#include "search/ui/ListClick.h"
#include "search/ui/TabPlacement.h"

namespace zant::ui {

BookmarksTab::BookmarksTab(QWidget* parent)
    : QWidget(parent),
      label2_(new QLabel(QStringLiteral("Saved Bookmarks:"), this)),
      list_(new QListWidget(this)),
      cmdAdd_(new QPushButton(QStringLiteral("Add Current Page"), this)),
      cmdRemove_(new QPushButton(QStringLiteral("Remove BookMark"), this)) {
  setObjectName(QStringLiteral("tabBookmarks"));
  label2_->setObjectName(QStringLiteral("Label2"));
  list_->setObjectName(QStringLiteral("lstBookMarks"));
  list_->setAccessibleName(QStringLiteral("Bookmarks"));
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  cmdAdd_->setObjectName(QStringLiteral("cmdAdd"));
  cmdAdd_->setToolTip(QStringLiteral("Add Current Page"));
  // An auto-default button in a dialog can be pressed by Enter while another control has the
  // focus; switching this off prevents that.
  cmdAdd_->setAutoDefault(false);
  cmdRemove_->setObjectName(QStringLiteral("cmdRemove"));
  cmdRemove_->setToolTip(QStringLiteral("Remove Current BookMark"));
  cmdRemove_->setAutoDefault(false);
  cmdRemove_->setEnabled(false);
  qt::PressOnEnter(*cmdAdd_);
  qt::PressOnEnter(*cmdRemove_);

  // Without the filter, eventFilter would not see the list gain focus and ListFocused would not be
  // emitted.
  list_->installEventFilter(this);
  connect(cmdAdd_, &QPushButton::clicked, this, &BookmarksTab::AddClicked);
  connect(cmdRemove_, &QPushButton::clicked, this, &BookmarksTab::RemoveClicked);
  connect(new ListClick(list_), &ListClick::Clicked, this, &BookmarksTab::BookmarkChosen);
}

void BookmarksTab::ShowTitles(const std::vector<std::string>& titles) {
  list_->clear();
  for (const std::string& title : titles) list_->addItem(qt::ToQ(title));
}

int BookmarksTab::SelectedRow() const {
  // The selection is asked, not the current row, since an item can be current without being
  // selected; -1 means none.
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  return selected.isEmpty() ? -1 : list_->row(selected.first());
}

QString BookmarksTab::SelectedText() const {
  const int row = SelectedRow();
  return row < 0 ? QString() : list_->item(row)->text();
}

void BookmarksTab::ClearSelection() {
  list_->clearSelection();
  // Clearing the selection leaves the current item in place, so that is reset as well.
  list_->setCurrentRow(-1);
}

void BookmarksTab::SetRemoveShown(bool shown) {
  cmdRemove_->setHidden(!shown);
}

bool BookmarksTab::RemoveShown() const {
  // isHidden reports the button's own flag; isVisible would also be false whenever the tab itself
  // is not on screen.
  return !cmdRemove_->isHidden();
}

void BookmarksTab::LayOut(const LeftPaneLayout& layout, QPoint origin) {
  if (layout.bookmarkListHeight) listHeight_ = *layout.bookmarkListHeight;
  if (layout.buttonTop) buttonTop_ = *layout.buttonTop;
  removeLeft_ = layout.removeLeft;
  const TabPlacement place(origin);
  place.Move(*label2_, kControlLeft, kLabelTop, layout.controlWidth, kTabLabelHeight);
  place.Move(*list_, kControlLeft, kBookmarkListTop, layout.controlWidth, listHeight_);
  place.Move(*cmdAdd_, kControlLeft, buttonTop_, kButtonWidth, kButtonHeight);
  place.Move(*cmdRemove_, removeLeft_, buttonTop_, kButtonWidth, kButtonHeight);
  FitButtonText(*cmdAdd_);
  FitButtonText(*cmdRemove_);
}

bool BookmarksTab::eventFilter(QObject* watched, QEvent* event) {
  // The event is only observed: the base class's answer is returned, so the list still handles its
  // focus change.
  if (watched == list_ && event->type() == QEvent::FocusIn) emit ListFocused();
  return QWidget::eventFilter(watched, event);
}

}  // namespace zant::ui
