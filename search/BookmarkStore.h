#pragma once
// The stored bookmarks: the bookmark table and the file "~ZANTBookMarks.znt"
// (its path is given), one "Title,Location" line per bookmark in list order.
// The bookmark list of the main window shows the titles of entries
// 0 .. BookmarkCount - 1: item i is entry i.

#include <optional>
#include <string>
#include <vector>

#include "platform/Host.h"
#include "platform/SplashPort.h"
#include "state/SearchState.h"

namespace zant {

inline constexpr const char* kBookmarkExistsMessage = "Item already in your list.";
inline constexpr const char* kBookmarksFullMessage =
    "Your bookmark list is full. Please remove a bookmark before adding another.";

// Loads the bookmarks file when it exists: empties the table, shows "Loading
// Bookmarks..." on the splash, then reads lines up to the first empty one.
// Each line's title is its leading run of title characters; the character
// after it is skipped and the rest is the location. Lines past the table's
// 2501 entries are not loaded. False when there is no file.
bool LoadBookmarks(BookmarkState& table, const std::string& path, Host& host, SplashPort& splash);

// Rewrites the file from the table, whole. False, with the system's reason
// ("No space left on device"), when it could not be written: the old file
// then stays as it was.
[[nodiscard]] bool SaveBookmarks(const BookmarkState& table, const std::string& path,
                                 std::string& reason);

enum class AddBookmarkResult { Added, AlreadyInList, ListFull, NotSaved };

// Adds the page shown in the viewer. An empty title, or one equal (case
// counts) to a title in the list, shows "Item already in your list." and
// changes nothing; a full table (2501 entries) shows the list-full message
// and changes nothing. An added bookmark is saved at once; when the file
// cannot be written the bookmark is taken out of the table again (the list
// and the file keep agreeing), a message names the file and the system's
// reason, and the result is NotSaved.
[[nodiscard]] AddBookmarkResult AddBookmark(BookmarkState& table, const std::string& path,
                                            Host& host, const std::string& title,
                                            const std::string& location);

enum class RemoveBookmarkResult { Removed, NoEntry, NotSaved };

// Removes list item itemIndex (entry itemIndex), keeping the order of the
// others, and saves. NoEntry (nothing changed, nothing said) when the index
// names no entry; NotSaved when the file cannot be written: the entry is put
// back where it was and a message names the file and the reason.
[[nodiscard]] RemoveBookmarkResult RemoveBookmark(BookmarkState& table, const std::string& path,
                                                  Host& host, int itemIndex);

// What the bookmark list shows: the titles of the entries in use, in order.
std::vector<std::string> BookmarkTitles(const BookmarkState& table);

// The location to show for a clicked list item: empty when the item names no
// entry or its entry's title is empty.
std::optional<std::string> BookmarkLocation(const BookmarkState& table, int itemIndex);

// Empties the table (the rebuild commands do this before the main window
// loads again; the file stays).
void ClearBookmarkTable(BookmarkState& table);

}  // namespace zant
