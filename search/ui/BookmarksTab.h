#pragma once
// The "Bookmarks" tab of the main window's left pane: the bookmark list
// lstBookMarks with the buttons "Add Current Page" and "Remove BookMark".
// The tab only shows and reports; the main window keeps the bookmarks.

#include <QWidget>
#include <string>
#include <vector>

#include "viewer/MainLayout.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace zant::ui {

class BookmarksTab : public QWidget {
  Q_OBJECT

 public:
  explicit BookmarksTab(QWidget* parent = nullptr);

  QListWidget* lstBookMarks() const { return list_; }
  QPushButton* cmdAdd() const { return cmdAdd_; }
  QPushButton* cmdRemove() const { return cmdRemove_; }

  // Shows these titles, in order.
  void ShowTitles(const std::vector<std::string>& titles);
  // Row of the selected bookmark, -1 when none is selected; its text.
  int SelectedRow() const;
  QString SelectedText() const;
  void ClearSelection();

  // cmdRemove's own visibility (its tab may be hidden meanwhile).
  void SetRemoveShown(bool shown);
  bool RemoveShown() const;

  void LayOut(const LeftPaneLayout& layout, QPoint origin);

 signals:
  void AddClicked();
  void RemoveClicked();
  void BookmarkChosen(int row);
  // lstBookMarks received the focus.
  void ListFocused();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* label2_;
  QListWidget* list_;
  QPushButton* cmdAdd_;
  QPushButton* cmdRemove_;
  double listHeight_ = kBookmarkListHeight;
  double buttonTop_ = kButtonTop;
  double removeLeft_ = kRemoveLeftAtDesign;
};

}  // namespace zant::ui
