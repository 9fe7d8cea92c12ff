#pragma once
// The main window's left pane: the tab strip sstOptions with its three
// tabs in order, Contents (the contents tree tvContent), Search and
// Bookmarks, in the face and size their twip layout was made for. It lays
// the strip and the tabs' controls out to the pane by the window's layout
// rules (viewer/MainLayout.h), when asked and whenever a tab changes size
// (the strip places a tab only once it is shown).

#include <QObject>

#include "viewer/MainLayout.h"

class QTabWidget;
class QWidget;

namespace zant::qt {
class TreeView;
}  // namespace zant::qt

namespace zant::ui {

class BookmarksTab;
class SearchTab;

// The tabs of sstOptions, in order.
inline constexpr const char* kTabContents = "Contents";
inline constexpr const char* kTabSearch = "Search";
inline constexpr const char* kTabBookmarks = "Bookmarks";

class MainTabs : public QObject {
  Q_OBJECT

 public:
  // Builds the strip in pane, with tree on the Contents tab; window is the
  // main window, whose outer height the layout takes.
  MainTabs(QWidget& pane, qt::TreeView& tree, const QWidget& window);

  QTabWidget* Strip() const { return strip_; }
  SearchTab* Search() const { return search_; }
  BookmarksTab* Bookmarks() const { return bookmarks_; }
  // Whether the Contents tab is the shown one; shows it.
  bool ContentsShown() const;
  void ShowContents();

  // Lays the strip and the controls of its tabs out to the pane.
  void LayOut();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& pane_;
  qt::TreeView& tree_;
  const QWidget& window_;
  QTabWidget* strip_;
  QWidget* contents_;
  SearchTab* search_;
  BookmarksTab* bookmarks_;
  // The tree keeps its height where the pane is too low for the rule.
  double treeHeight_ = kTreeHeight;
};

}  // namespace zant::ui
