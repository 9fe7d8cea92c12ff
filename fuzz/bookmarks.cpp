// The bookmarks file reader. Input: the file's bytes. What was loaded is
// saved and loaded again, and must come back the same.

#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/RunState.h"
#include "search/BookmarkStore.h"
#include "support/ScriptedHost.h"

// Runs one input through load, save, reload, remove and add, all on one bookmark table and one
// file in the scratch folder. Each stage works on what the one before left there, so the order of
// calls matters. A check that does not hold aborts the process; reaching the return means that all
// of them held.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zant;
  RunState& state = fuzz::FreshState();
  test::ScriptedHost host;
  fuzz::PointAtScratch(state);
  fuzz::WriteFile(state.paths.BookmarksFile, fuzz::Text(data, size));
  FUZZ_CHECK(LoadBookmarks(state.bookmarks, state.paths.BookmarksFile, host, host));
  const int count = state.bookmarks.BookmarkCount;
  FUZZ_CHECK(count >= 0 && count <= kBookmarkSlots);
  const std::vector<std::string> titles = BookmarkTitles(state.bookmarks);
  FUZZ_CHECK(static_cast<int>(titles.size()) == count);
  for (int i = 0; i < count; ++i) {
    const auto location = BookmarkLocation(state.bookmarks, i);
    // An empty title marks an entry without a location; any other title must have one.
    FUZZ_CHECK(location.has_value() == !titles[static_cast<std::size_t>(i)].empty());
  }

  const auto& table = state.bookmarks.Bookmarks;
  // Copied, because table refers to the live array, which the reload below fills again.
  const std::vector<Bookmark> loaded(table.begin(), table.begin() + count);
  std::string reason;
  FUZZ_CHECK(SaveBookmarks(state.bookmarks, state.paths.BookmarksFile, reason));
  FUZZ_CHECK(LoadBookmarks(state.bookmarks, state.paths.BookmarksFile, host, host));
  FUZZ_CHECK(state.bookmarks.BookmarkCount == count);
  for (std::size_t i = 0; i < loaded.size(); ++i) {
    FUZZ_CHECK(table[i].Title == loaded[i].Title && table[i].Location == loaded[i].Location);
  }

  // The list as the user changes it: remove the first entry, add it again.
  if (count > 0) {
    const Bookmark first = loaded[0];
    FUZZ_CHECK(RemoveBookmark(state.bookmarks, state.paths.BookmarksFile, host, 0) ==
               RemoveBookmarkResult::Removed);
    const AddBookmarkResult added =
        AddBookmark(state.bookmarks, state.paths.BookmarksFile, host, first.Title, first.Location);
    // The removal left at most kBookmarkSlots - 1 entries, so the list cannot be full here; any
    // other result passes.
    FUZZ_CHECK(added != AddBookmarkResult::NotSaved && added != AddBookmarkResult::ListFull);
  }
  // Entries count from 0, so this index lies past the end even of a full list.
  FUZZ_CHECK(RemoveBookmark(state.bookmarks, state.paths.BookmarksFile, host, kBookmarkSlots) ==
             RemoveBookmarkResult::NoEntry);
  return 0;
}
