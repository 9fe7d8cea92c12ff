#include "search/BookmarkStore.h"

#include "collection/EventPacing.h"
#include "collection/TextHelpers.h"
#include "platform/FileSystem.h"

namespace zant {

namespace {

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
    if (line.empty()) break;
    if (Count(table) >= Capacity(table)) break;
    Bookmark b;
    b.Title = TakeTitle(line);
    if (!line.empty()) line.erase(0, 1);
    b.Location = line;
    Entry(table, Count(table)) = b;
    ++table.BookmarkCount;
    pacer.Step();
  }
  SetFileHiddenNoOp(path);
  return true;
}

bool SaveBookmarks(const BookmarkState& table, const std::string& path) {
  std::string text;
  for (int i = 0; i < Count(table); ++i) {
    text += Entry(table, i).Title + "," + Entry(table, i).Location + "\r\n";
  }
  SetFileNormalNoOp(path);
  const bool written = WriteFileWhole(path, text);
  SetFileHiddenNoOp(path);
  return written;
}

AddBookmarkResult AddBookmark(BookmarkState& table, const std::string& path, Host& host,
                              const std::string& title, const std::string& location) {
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
  Entry(table, Count(table)) = Bookmark{title, location};
  ++table.BookmarkCount;
  SaveBookmarks(table, path);
  return AddBookmarkResult::Added;
}

bool RemoveBookmark(BookmarkState& table, const std::string& path, int itemIndex) {
  const int n = Count(table);
  if (itemIndex < 0 || itemIndex >= n) return false;
  for (int i = itemIndex; i + 1 < n; ++i) Entry(table, i) = std::move(Entry(table, i + 1));
  Entry(table, n - 1) = Bookmark{};
  table.BookmarkCount = static_cast<std::int16_t>(n - 1);
  SaveBookmarks(table, path);
  return true;
}

std::vector<std::string> BookmarkTitles(const BookmarkState& table) {
  std::vector<std::string> titles;
  titles.reserve(static_cast<std::size_t>(Count(table)));
  for (int i = 0; i < Count(table); ++i) titles.push_back(Entry(table, i).Title);
  return titles;
}

std::optional<std::string> BookmarkLocation(const BookmarkState& table, int itemIndex) {
  if (itemIndex < 0 || itemIndex >= Count(table)) return std::nullopt;
  const Bookmark& b = Entry(table, itemIndex);
  if (b.Title.empty()) return std::nullopt;
  return b.Location;
}

}  // namespace zant
