#pragma once
// The keyword search over the search index: matching one index line, running
// a search, the search command with its warnings and labels, and choosing a
// result.

#include <string>

#include "platform/Host.h"
#include "state/ContentNodes.h"
#include "state/SearchState.h"
#include "viewer/MainWindowPort.h"
#include "viewer/SearchPort.h"
#include "viewer/ViewerPort.h"

namespace zant {

inline constexpr const char* kSingleCharWarning =
    "Warning: You have entered a single character for the search. This could cause the search "
    "to return everything in the help system. Is it ok to continue?";
inline constexpr const char* kVendrixWarning =
    "Warning: You have requested ALL Vendrix related documents, this could cause the search to "
    "return everything in the help system. do you wish to continue?";
inline constexpr const char* kFerravonWarning =
    "Warning: You have requested ALL Ferravon related documents, this could cause the search to "
    "return everything in the help system. do you wish to continue?";

// Cuts the line into fields at the separator, drops empty fields, and looks
// for the upper-cased search text in each remaining field (upper-cased),
// passing over fields that hold a colon or are absolute paths. At the first
// match a hit is stored (field 1 as title, field 2 as page path, lineNumber
// as the index line) and true is given; a line gives at most one hit. With
// the hit table full, no hit is stored and false is given.
bool MatchIndexLine(SearchState& search, const std::string& line, const std::string& separator,
                    const std::string& upperText, long lineNumber);

// What a search that found nothing says, in its message box and its label,
// when the pages' text was to be searched too but the full-text index stayed
// locked: the text might stand in a page after all.
std::string PageTextLockedMessage(const std::string& text);
std::string PageTextLockedLabel(const std::string& text);

// The contents tree the results are shown against: each row tells its
// page's place in it.
struct SearchContents {
  const ContentTree& tree;
  const std::string& rootName;
};

// Disables the main window, shows the please-wait window, pauses, reads the
// index at indexPath and matches every line, fills the result list with the
// hits' titles, then with the pages the port's search of the pages' text
// finds besides them (each row with its page's place in the contents), and,
// when nothing was found, says so (that the pages' text could not be
// searched, when its index was locked). A missing index finds nothing. The
// hit table is not emptied here; callers empty it first. Gives whether the
// pages' text went unsearched for a locked index.
bool RunSearch(SearchState& search, const SearchContents& contents, const std::string& indexPath,
               Host& host, MainWindowPort& window, SearchPort& port, const std::string& text);

// The search command (Search button, Enter in the search box) for the text
// of the search box, with the single-character and product warnings. After
// a search the keyboard goes to the first result, or to the search box when
// nothing was found.
void SearchCommand(SearchState& search, const SearchContents& contents,
                   const std::string& indexPath, Host& host, MainWindowPort& window,
                   SearchPort& port, const std::string& text);

// Whether the Search button is enabled for the search box's text.
inline bool SearchButtonEnabled(const std::string& text) {
  return !text.empty();
}

// A click on result `item` (0-based): enables Locate and shows its page.
// Nothing for an item outside the hits.
void ChooseSearchResult(const SearchState& search, SearchPort& port, ViewerPort& viewer, int item);

}  // namespace zant
