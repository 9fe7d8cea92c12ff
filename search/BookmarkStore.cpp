/*
 * Keeps the bookmark table and its text file in step. LoadBookmarks fills the table from the file;
 * AddBookmark and RemoveBookmark change the table first, write all of it through SaveBookmarks,
 * and undo the change if writing fails. Used entries stand at the front without gaps, so a list
 * item's index is also its entry's index.
 */
#include "search/BookmarkStore.h"

#include "collection/EventPacing.h"
#include "collection/TextHelpers.h"
#include "platform/FileSystem.h"
#include "platform/WriteFailure.h"

namespace zant {

namespace {

// The stored count is not relied on: it is held between 0 and the number of slots, so loops up to
// Count stay in range. With 10 slots, a count of 12 reads as 10 and -1 as 0.
int Count(const BookmarkState& table) {
  const int n = table.BookmarkCount;
  const int slots = static_cast<int>(table.Bookmarks.size());
  return n < 0 ? 0 : (n > slots ? slots : n);
}

// The table's entries; never more than its slots.
int Capacity(const BookmarkState& table) {
  const int slots = static_cast<int>(table.Bookmarks.size());
  return slots < kBookmarkSlots ? slots : kBookmarkSlots;
}

Bookmark& Entry(BookmarkState& table, int i) {
  return table.Bookmarks[static_cast<std::size_t>(i)];
}
const Bookmark& Entry(const BookmarkState& table, int i) {
  return table.Bookmarks[static_cast<std::size_t>(i)];
}

}  // namespace

void ClearBookmarkTable(BookmarkState& table) {
  table.Bookmarks.assign(kBookmarkSlots, Bookmark{});
  table.BookmarkCount = 0;
}

// Without a file it returns false and leaves the table as it was. Otherwise the old entries are
// gone before the first line is read, and true is returned even if no line gave a bookmark.
bool LoadBookmarks(BookmarkState& table, const std::string& path, Host& host, SplashPort& splash) {
  if (!FileExists(path)) return false;
  // The list is emptied, and the table with it, so item i stays entry i.
  ClearBookmarkTable(table);
  splash.SetSplashMessage("Loading Bookmarks...");
  splash.RepaintSplash();
  host.DoEvents();
  SetFileNormalNoOp(path);
  std::vector<std::string> lines;
  ReadTextLines(path, lines);
  EventPacer pacer(host);
  for (std::string line : lines) {
    // The first empty line ends the list; whatever follows it is not loaded.
    if (line.empty()) break;
    if (Count(table) >= Capacity(table)) break;
    Bookmark b;
    b.Title = TakeTitle(line);
    // Drops the one separator character SaveBookmarks writes between title and location.
    if (!line.empty()) line.erase(0, 1);
    b.Location = line;
    Entry(table, Count(table)) = b;
    ++table.BookmarkCount;
    pacer.Step();
  }
  SetFileHiddenNoOp(path);
  return true;
}

// Writes one "title,location" line per used entry, each ended by CR LF, and replaces the whole
// content each time; an empty table gives an empty text. The callers here show the reason to the
// user when it returns false.
bool SaveBookmarks(const BookmarkState& table, const std::string& path, std::string& reason) {
  std::string text;
  for (int i = 0; i < Count(table); ++i) {
    text += Entry(table, i).Title + "," + Entry(table, i).Location + "\r\n";
  }
  SetFileNormalNoOp(path);
  const bool written = WriteFileWhole(path, text, reason);
  SetFileHiddenNoOp(path);
  return written;
}

AddBookmarkResult AddBookmark(BookmarkState& table, const std::string& path, Host& host,
                              const std::string& title, const std::string& location) {
  // An empty title is refused with the same message as a duplicate. Titles are compared exactly,
  // so ones that differ in case only are two bookmarks, while the same location may be listed
  // under several titles.
  bool known = title.empty();
  for (int i = 0; i < Count(table) && !known; ++i) known = Entry(table, i).Title == title;
  if (known) {
    host.MessageBox(kBookmarkExistsMessage);
    return AddBookmarkResult::AlreadyInList;
  }
  if (Count(table) >= Capacity(table)) {
    host.MessageBox(kBookmarksFullMessage);
    return AddBookmarkResult::ListFull;
  }
  // Kept in a variable because Count moves on with the increment below, and the undo needs the old
  // value both as slot and as count.
  const int added = Count(table);
  Entry(table, added) = Bookmark{title, location};
  ++table.BookmarkCount;
  std::string reason;
  if (!SaveBookmarks(table, path, reason)) {
    // Not kept: the list shows what the file holds.
    Entry(table, added) = Bookmark{};
    table.BookmarkCount = static_cast<std::int16_t>(added);
    host.MessageBox(BookmarkNotAddedMessage(path, reason), MsgButtons::Ok, MsgIcon::Critical);
    return AddBookmarkResult::NotSaved;
  }
  return AddBookmarkResult::Added;
}

// Closes the gap by moving later entries down one place: removing item 1 of A, B, C, D leaves A,
// C, D and an empty last slot. If the save fails, the entries move back up, starting from the end
// so that none is overwritten before it has moved, and B returns to place 1.
RemoveBookmarkResult RemoveBookmark(BookmarkState& table, const std::string& path, Host& host,
                                    int itemIndex) {
  const int n = Count(table);
  if (itemIndex < 0 || itemIndex >= n) return RemoveBookmarkResult::NoEntry;
  // Taken out before the shift, which overwrites its slot; the undo needs it.
  Bookmark removed = std::move(Entry(table, itemIndex));
  for (int i = itemIndex; i + 1 < n; ++i) Entry(table, i) = std::move(Entry(table, i + 1));
  Entry(table, n - 1) = Bookmark{};
  table.BookmarkCount = static_cast<std::int16_t>(n - 1);
  std::string reason;
  if (!SaveBookmarks(table, path, reason)) {
    // Still in the file, so still in the list, at its place.
    for (int i = n - 1; i > itemIndex; --i) Entry(table, i) = std::move(Entry(table, i - 1));
    Entry(table, itemIndex) = std::move(removed);
    table.BookmarkCount = static_cast<std::int16_t>(n);
    host.MessageBox(BookmarkNotRemovedMessage(path, reason), MsgButtons::Ok, MsgIcon::Critical);
    return RemoveBookmarkResult::NotSaved;
  }
  return RemoveBookmarkResult::Removed;
}

std::vector<std::string> BookmarkTitles(const BookmarkState& table) {
  std::vector<std::string> titles;
  titles.reserve(static_cast<std::size_t>(Count(table)));
  for (int i = 0; i < Count(table); ++i) titles.push_back(Entry(table, i).Title);
  return titles;
}

// Gives nothing for an index outside the used entries, such as -1 for no selection, or for an
// entry without a title. An entry with a title but an empty location still gives an empty string,
// so callers must tell the two apart.
std::optional<std::string> BookmarkLocation(const BookmarkState& table, int itemIndex) {
  if (itemIndex < 0 || itemIndex >= Count(table)) return std::nullopt;
  const Bookmark& b = Entry(table, itemIndex);
  if (b.Title.empty()) return std::nullopt;
  return b.Location;
}

}  // namespace zant
