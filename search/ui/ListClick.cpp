#include "search/ui/ListClick.h"

#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

namespace zant::ui {

ListClick::ListClick(QListWidget* list) : QObject(list), list_(list) {
  list->viewport()->installEventFilter(this);
  list->installEventFilter(this);
  // A mouse click is reported on release; a selection moved by the keyboard
  // (or by anything but the mouse) at once.
  connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!mouseDown_ && row >= 0 && list_->item(row) && list_->item(row)->isSelected()) {
      emit Clicked(row);
    }
  });
  connect(list, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { emit Clicked(list_->row(item)); });
}

bool ListClick::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool choose =
        key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
    if (choose && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      // The current item, which the keyboard may have reached without
      // selecting it (the list's focus puts it on the first item); without
      // one, the first item.
      const int row = list_->currentRow();
      if (row >= 0 && list_->item(row)) {
        list_->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        emit Clicked(row);
      } else if (row < 0 && list_->count() > 0) {
        list_->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);  // reported as it moves
      }
      return true;
    }
  }
  if (watched == list_->viewport()) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
      mouseDown_ = true;
    } else if (event->type() == QEvent::MouseButtonRelease) {
      // itemClicked follows from this release, after the filter.
      mouseDown_ = false;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zant::ui
