#pragma once
// The commands of the main window's Bookmarks tab: "Add Current Page",
// "Remove BookMark", a bookmark chosen in the list, and the list taking the
// keyboard. Each is a free function over the tab and the records it reads
// or writes; the window binds them to the tab's signals. The list shows the
// bookmarks again through the bookmarks tab's port, once the file has the
// change.

#include <string>

namespace zant {
struct BookmarkState;
struct ContentTree;
class BookmarkPort;
class Host;
class ViewerPort;
}  // namespace zant

namespace zant::ui {

class BookmarksTab;

// The bookmarks and the file that keeps them.
struct BookmarkRecords {
  BookmarkState& bookmarks;
  const std::string& file;
};

// Adds the page the viewer shows, under the title the contents tree gives
// it (tree, rootName); host tells a page already in the list, a full list
// or a file that could not be written.
void AddShownPageBookmark(const BookmarkRecords& records, const ContentTree& tree,
                          const std::string& rootName, const ViewerPort& viewer, Host& host,
                          BookmarkPort& port);

// Removes the bookmark of the tab's chosen row (none chosen: nothing);
// Remove is disabled once the list is empty.
void RemoveChosenBookmark(const BookmarkRecords& records, Host& host, BookmarksTab& tab,
                          BookmarkPort& port);

// Row `row` chosen (a click, the keys): the viewer shows its page and
// Remove is enabled. A row without text does nothing.
void ShowChosenBookmark(const BookmarkState& bookmarks, BookmarksTab& tab, ViewerPort& viewer,
                        int row);

// The list took the keyboard: Remove is shown and enabled where it was
// hidden and the list has rows.
void BookmarkListFocused(BookmarksTab& tab);

}  // namespace zant::ui
