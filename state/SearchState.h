#pragma once
// The results of the last keyword search and the bookmark table.

#include <cstdint>
#include <string>
#include <vector>

namespace zant {

inline constexpr int kSearchHitSlots = 32001;
inline constexpr int kBookmarkSlots = 2501;

struct SearchHit {
  std::string Title;
  std::string PagePath;
  std::string IndexLine;
};

// A page the search of the pages' text found, with a few words of its text
// around the match (UTF-8).
struct PageTextHit {
  std::string path;
  std::string title;
  std::string snippet;
};

// What the search of the pages' text gave: its hits, or that the index was
// locked (by another program, say) for the whole wait, so the text was not
// searched.
struct PageTextAnswer {
  std::vector<PageTextHit> hits;
  bool locked = false;
};

struct SearchState {
  std::vector<SearchHit> SearchHits;  // grows up to kSearchHitSlots
  std::int16_t HitCount = 0;
};

struct Bookmark {
  std::string Title;
  std::string Location;
};

struct BookmarkState {
  std::vector<Bookmark> Bookmarks = std::vector<Bookmark>(kBookmarkSlots);
  std::int16_t BookmarkCount = 0;
};

}  // namespace zant
