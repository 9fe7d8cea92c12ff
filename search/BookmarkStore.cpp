#include "search/BookmarkStore.h"

#include "collection/EventPacing.h"
#include "collection/TextHelpers.h"
#include "platform/FileSystem.h"

namespace zant {

namespace {

int Count(const RunState& state) {
  const int n = state.bookmarks.BookmarkCount;
  const int slots = static_cast<int>(state.bookmarks.Bookmarks.size());
  return n < 0 ? 0 : (n > slots ? slots : n);
}

// The table's entries; never more than its slots.
int Capacity(const RunState& state) {
  const int slots = static_cast<int>(state.bookmarks.Bookmarks.size());
  return slots < kBookmarkSlots ? slots : kBookmarkSlots;
}

Bookmark& Entry(RunState& state, int i) {
  return state.bookmarks.Bookmarks[static_cast<std::size_t>(i)];
}
const Bookmark& Entry(const RunState& state, int i) {
  return state.bookmarks.Bookmarks[static_cast<std::size_t>(i)];
}

}  // namespace

void ClearBookmarkTable(RunState& state) {
  state.bookmarks.Bookmarks.assign(kBookmarkSlots, Bookmark{});
  state.bookmarks.BookmarkCount = 0;
}

bool LoadBookmarks(RunState& state, Host& host) {
  const std::string& path = state.paths.BookmarksFile;
  if (!FileExists(path)) return false;
  // The list is emptied, and the table with it, so item i stays entry i.
  ClearBookmarkTable(state);
  host.SetSplashMessage("Loading Bookmarks...");
  host.RepaintSplash();
  host.DoEvents();
  SetFileNormal(path);
  std::vector<std::string> lines;
  ReadTextLines(path, lines);
  EventPacer pacer(host);
  for (std::string line : lines) {
    if (line.empty()) break;
    if (Count(state) >= Capacity(state)) break;
    Bookmark b;
    b.Title = TakeTitle(line);
    if (!line.empty()) line.erase(0, 1);
    b.Location = line;
    Entry(state, Count(state)) = b;
    ++state.bookmarks.BookmarkCount;
    pacer.Step();
  }
  SetFileHidden(path);
  return true;
}

bool SaveBookmarks(const RunState& state) {
  std::string text;
  for (int i = 0; i < Count(state); ++i) {
    text += Entry(state, i).Title + "," + Entry(state, i).Location + "\r\n";
  }
  SetFileNormal(state.paths.BookmarksFile);
  const bool written = WriteFileWhole(state.paths.BookmarksFile, text);
  SetFileHidden(state.paths.BookmarksFile);
  return written;
}

AddBookmarkResult AddBookmark(RunState& state, Host& host, const std::string& title,
                              const std::string& location) {
  bool known = title.empty();
  for (int i = 0; i < Count(state) && !known; ++i) known = Entry(state, i).Title == title;
  if (known) {
    host.MessageBox(kBookmarkExistsMessage);
    return AddBookmarkResult::AlreadyInList;
  }
  if (Count(state) >= Capacity(state)) {
    host.MessageBox(kBookmarksFullMessage);
    return AddBookmarkResult::ListFull;
  }
  Entry(state, Count(state)) = Bookmark{title, location};
  ++state.bookmarks.BookmarkCount;
  SaveBookmarks(state);
  return AddBookmarkResult::Added;
}

bool RemoveBookmark(RunState& state, int itemIndex) {
  const int n = Count(state);
  if (itemIndex < 0 || itemIndex >= n) return false;
  for (int i = itemIndex; i + 1 < n; ++i) Entry(state, i) = std::move(Entry(state, i + 1));
  Entry(state, n - 1) = Bookmark{};
  state.bookmarks.BookmarkCount = static_cast<std::int16_t>(n - 1);
  SaveBookmarks(state);
  return true;
}

std::vector<std::string> BookmarkTitles(const RunState& state) {
  std::vector<std::string> titles;
  for (int i = 0; i < Count(state); ++i) titles.push_back(Entry(state, i).Title);
  return titles;
}

std::optional<std::string> BookmarkLocation(const RunState& state, int itemIndex) {
  if (itemIndex < 0 || itemIndex >= Count(state)) return std::nullopt;
  const Bookmark& b = Entry(state, itemIndex);
  if (b.Title.empty()) return std::nullopt;
  return b.Location;
}

}  // namespace zant
