#pragma once
// The Click of a list box: a click on an item (also on the item already
// selected), a change of the selected item by the keyboard, and Enter or
// Space on the current item (which selects it). Each reports the item's row
// once.

#include <QObject>

class QListWidget;

namespace zant::ui {

class ListClick : public QObject {
  Q_OBJECT

 public:
  // Watches `list`; the watcher is a child of the list.
  explicit ListClick(QListWidget* list);

 signals:
  void Clicked(int row);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QListWidget* list_;
  bool mouseDown_ = false;
};

}  // namespace zant::ui
