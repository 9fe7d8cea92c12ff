/*
 * Matches the typed text against the lines of the search index and shows the pages found in the
 * result list. SearchCommand settles the warnings and empties the hit table, RunSearch fills table
 * and list, and ChooseSearchResult opens a page by its row. Row i of the list has to stand for
 * SearchHits[i], so keyword hits are listed in table order and page-text hits are appended to both
 * after them. HitCount, not the vector's size, tells how many slots are in use.
 */
#include "search/KeywordSearch.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "collection/TextHelpers.h"
#include "platform/FileSystem.h"
#include "platform/PathSep.h"
#include "search/PageTextHits.h"
#include "viewer/ContentsPlace.h"

namespace zant {
namespace {

// The separator is appended to the line so that the last field ends like the others. "T,,k"
// becomes "T,,k,": separators are found at 1, 2 and 4, the one at 2 lies right at start, so that
// empty field is dropped and "T" and "k" remain.
std::vector<std::string> NonEmptyFields(const std::string& line, const std::string& separator) {
  std::vector<std::string> fields;
  // An empty separator would be found at start again and again without moving it, so the loop
  // would not end; the whole line is one field instead.
  if (separator.empty()) {
    if (!line.empty()) fields.push_back(line);
    return fields;
  }
  const std::string text = line + separator;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos;
       at = text.find(separator, start)) {
    if (at > start) fields.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  return fields;
}

// Page paths are never searched: on systems with drive letters every path
// holds a colon, here a path begins with the separator.
bool IsPathField(const std::string& field) {
  // front() needs a non-empty field, which NonEmptyFields guarantees.
  return field.find(':') != std::string::npos || field.front() == kPathSep;
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

void EmptyHits(SearchState& search) {
  search.HitCount = 0;
  search.SearchHits.clear();
}

}  // namespace

bool MatchIndexLine(SearchState& search, const std::string& line, const std::string& separator,
                    const std::string& upperText, long lineNumber) {
  // A negative count would turn into a huge slot number in the cast below, so it is refused
  // together with a full table.
  if (search.HitCount < 0 || search.HitCount >= kSearchHitSlots) return false;
  const std::vector<std::string> fields = NonEmptyFields(line, separator);
  for (const std::string& field : fields) {
    if (IsPathField(field)) continue;
    if (ToUpperAscii(field).find(upperText) == std::string::npos) continue;
    SearchHit hit;
    hit.Title = fields[0];
    if (fields.size() > 1) hit.PagePath = fields[1];
    hit.IndexLine = std::to_string(lineNumber);
    const auto slot = static_cast<std::size_t>(search.HitCount);
    // The vector grows just far enough for the slot; when it is already longer than HitCount, the
    // old entry is overwritten.
    if (search.SearchHits.size() <= slot) search.SearchHits.resize(slot + 1);
    search.SearchHits[slot] = std::move(hit);
    ++search.HitCount;
    return true;
  }
  return false;
}

std::string PageTextLockedMessage(const std::string& text) {
  return "The page text could not be searched for " + Quoted(text) +
         ": the full-text index is locked. Try again later.";
}

std::string PageTextLockedLabel(const std::string& text) {
  return "Page text not searched for " + Quoted(text) + " (index locked)";
}

bool RunSearch(SearchState& search, const SearchContents& contents, const std::string& indexPath,
               Host& host, MainWindowPort& window, SearchPort& port, const std::string& text) {
  long lineNumber = 1;
  window.SetMainWindowEnabled(false);
  port.ShowWaitWindow();
  host.Delay(2);

  std::vector<std::string> lines;
  ReadTextLines(indexPath, lines);  // a missing index has no lines
  const std::string upperText = ToUpperAscii(text);
  for (const std::string& line : lines) {
    MatchIndexLine(search, line, ",", upperText, lineNumber);
    // The number advances for lines without a match too, so IndexLine is a position in the index:
    // a match in the third line stores "3".
    ++lineNumber;
  }

  // The map is built once and serves both loops; a page that is not in it gets an empty place.
  const std::unordered_map<std::string, int> nodes = NodesByPage(contents.tree);
  const auto placeOf = [&](const std::string& path) {
    const auto node = nodes.find(path);
    return node == nodes.end() ? std::vector<std::string>()
                               : PlaceInContents(contents.tree, contents.rootName, node->second);
  };
  for (int i = 0; i < search.HitCount && i < static_cast<int>(search.SearchHits.size()); ++i) {
    const SearchHit& hit = search.SearchHits[static_cast<std::size_t>(i)];
    port.AddSearchResult(hit.Title, placeOf(hit.PagePath));
  }
  // The pages found by their text alone follow, when asked for; they add no
  // pause of their own.
  const PageTextAnswer pageText = port.SearchPageText(text);
  // AddPageTextHits raises HitCount as it appends, so it has to run after the loop above;
  // otherwise its pages would be listed twice, once as keyword hits.
  for (const PageTextHit& hit : AddPageTextHits(search, lines, pageText.hits)) {
    port.AddPageTextResult(hit.title, placeOf(hit.path), hit.snippet);
  }

  if (search.HitCount == 0) {
    port.HideWaitWindow();
    window.SetMainWindowEnabled(true);
    // Text that was not searched is never said to hold nothing.
    if (pageText.locked) {
      port.SetMatchLabel(PageTextLockedLabel(text));
      host.MessageBox(PageTextLockedMessage(text));
    } else {
      port.SetMatchLabel("No pages found for " + Quoted(text));
      host.MessageBox("No pages found for " + Quoted(text));
    }
  }
  port.HideWaitWindow();
  window.SetMainWindowEnabled(true);
  window.FocusMainWindow();
  return pageText.locked;
}

void SearchCommand(SearchState& search, const SearchContents& contents,
                   const std::string& indexPath, Host& host, MainWindowPort& window,
                   SearchPort& port, const std::string& text) {
  const std::string lower = ToLowerAscii(text);
  bool pageTextLocked = false;

  if (text.size() == 1) {
    // Declining returns before anything is cleared, so the earlier results, hits and label stay.
    if (host.MessageBox(kSingleCharWarning, MsgButtons::YesNo) != MsgAnswer::Yes) return;
    port.ClearSearchResults();
    EmptyHits(search);
    pageTextLocked = RunSearch(search, contents, indexPath, host, window, port, text);
  } else {
    port.ClearSearchResults();
    port.SetMatchLabel("searching...");
    search.HitCount = 0;
    const char* warning = nullptr;
    // The whole text has to equal the word, in either case: "VDX" asks, "vdx setup" does not.
    if (lower == "vdx" || lower == "_vdx") warning = kVendrixWarning;
    if (lower == "_fv") warning = kFerravonWarning;
    if (warning && host.MessageBox(warning, MsgButtons::YesNo) != MsgAnswer::Yes) {
      // Declined: nothing is searched and the empty list says so.
      EmptyHits(search);
      port.SetLocateEnabled(false);
      port.SetMatchLabel("0 pages found");
      return;
    }
    EmptyHits(search);
    pageTextLocked = RunSearch(search, contents, indexPath, host, window, port, text);
    // No row of the new list has been chosen yet, so Locate stays off until ChooseSearchResult
    // turns it on.
    port.SetLocateEnabled(false);
  }

  if (search.HitCount == 0 && pageTextLocked) {
    port.SetMatchLabel(PageTextLockedLabel(text));
  } else if (search.HitCount == 0) {
    port.SetMatchLabel("No page(s) found for " + Quoted(text));
  } else {
    port.SetMatchLabel(std::to_string(search.HitCount) + " page(s) found for " + Quoted(text));
  }
  // Arrows and Enter work at once, or the text can be typed again.
  if (search.HitCount > 0) {
    port.FocusFirstSearchResult();
  } else {
    port.FocusSearchBox();
  }
}

void ChooseSearchResult(const SearchState& search, SearchPort& port, ViewerPort& viewer, int item) {
  // HitCount and the vector's size can differ, so the item is checked against both before it is
  // used as an index.
  if (item < 0 || item >= search.HitCount || item >= static_cast<int>(search.SearchHits.size())) {
    return;
  }
  port.SetLocateEnabled(true);
  viewer.ViewerNavigate(search.SearchHits[static_cast<std::size_t>(item)].PagePath);
}

}  // namespace zant
