/*
 * Carries out the Bookmarks tab's commands on the bookmark records, the tab and the viewer. Adding
 * and removing go through the bookmark store, and the port gets the new titles only when the store
 * reports the change as made, so a refused change sends the list nothing.
 */
#include "viewer/ui/BookmarkCommands.h"

#include <QListWidget>
#include <QPushButton>

#include "search/BookmarkStore.h"
#include "search/ui/BookmarksTab.h"
#include "viewer/BookmarkPort.h"
#include "viewer/BookmarkTitle.h"
#include "viewer/ViewerPort.h"

namespace zant::ui {

void AddShownPageBookmark(const BookmarkRecords& records, const ContentTree& tree,
                          const std::string& rootName, const ViewerPort& viewer, Host& host,
                          BookmarkPort& port) {
  const std::string address = viewer.ViewerLocationURL();
  const std::string title = BookmarkTitle(tree, rootName, viewer.ViewerLocationName(), address);
  if (AddBookmark(records.bookmarks, records.file, host, title, address) ==
      AddBookmarkResult::Added) {
    port.BookmarksChanged(BookmarkTitles(records.bookmarks));
  }
}

void RemoveChosenBookmark(const BookmarkRecords& records, Host& host, BookmarksTab& tab,
                          BookmarkPort& port) {
  const int row = tab.SelectedRow();
  // The tests run from left to right, so the store is not called for a missing row or one without
  // text.
  if (row >= 0 && !tab.SelectedText().isEmpty() &&
      RemoveBookmark(records.bookmarks, records.file, host, row) == RemoveBookmarkResult::Removed) {
    port.BookmarksChanged(BookmarkTitles(records.bookmarks));
  }
  // Counted after BookmarksChanged, so that the rows are seen as that call left them.
  if (tab.lstBookMarks()->count() == 0) tab.cmdRemove()->setEnabled(false);
}

void ShowChosenBookmark(const BookmarkState& bookmarks, BookmarksTab& tab, ViewerPort& viewer,
                        int row) {
  QListWidgetItem* item = tab.lstBookMarks()->item(row);
  if (!item || item->text().isEmpty()) return;
  // The list row doubles as the index of the bookmark. Without a location the viewer keeps its
  // page, yet Remove is still enabled.
  if (std::optional<std::string> location = BookmarkLocation(bookmarks, row)) {
    viewer.ViewerNavigate(*location);
  }
  tab.cmdRemove()->setEnabled(true);
}

void BookmarkListFocused(BookmarksTab& tab) {
  // Where Remove is already shown, its enabled state is left as it is.
  if (!tab.RemoveShown() && tab.lstBookMarks()->count() > 0) {
    tab.SetRemoveShown(true);
    tab.cmdRemove()->setEnabled(true);
  }
}

}  // namespace zant::ui
