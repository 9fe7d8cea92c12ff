#pragma once
// Copies one help page into the manual: the page's document tags go, blank
// lines go, relative image sources and relative style imports are turned
// into addresses of the page's own folder. Line by line, by fixed text rules.

#include <span>
#include <string>

#include "manual/ManualPort.h"
#include "platform/Host.h"
#include "state/ManualState.h"
#include "state/PartSets.h"

namespace zant {

// Results of SplitQuoted besides a slot count.
inline constexpr int kSplitEmpty = -1;     // the text is empty after trimming
inline constexpr int kSplitOverflow = -2;  // the text needs more slots than the table has

// Trims blanks (spaces only) off both ends, then cuts the text at the
// delimiter outside double quotes into the slots, from slots[0] on. Double
// quotes are dropped; a run of delimiters makes one cut. Gives the number of
// slots used (a delimiter at the end leaves an empty, counted last slot; one
// at the start leaves slots[0] empty), kSplitEmpty for an empty text (slots
// untouched), kSplitOverflow when another slot would be needed past the end
// of the table (the slots filled so far hold the start of the text).
int SplitQuoted(const std::string& text, std::span<std::string> slots, char delimiter);

enum class ImportStatus {
  Ok,
  PageUnreadable,  // the page cannot be opened
  PathTooDeep,     // the page path has more than 16 parts
  TooManyWords,    // a line with "<img" has more than 100 words
  TooManyPieces,   // a line with several image sources has more than 15 pieces
};

// The page's folder: the parts of its path up to the first one that ends in
// ".htm", without a trailing separator. Splits into the part sets'
// CurrentParts (emptied first). False when the path has more than 16 parts.
bool PageFolder(PartSets& parts, const std::string& pagePath, std::string& folder);

// The file URL prefix of a folder, ending with "/": "file:///opt/x/" for "/opt/x".
std::string FolderFileUrl(const std::string& folder);

// Reads the page and appends its rewritten text to manual.ManualText, using
// the manual's word and piece tables and the part sets. The builder window is
// disabled during the call and enabled again at its end, also on failure. On
// any failure nothing of the page is appended.
ImportStatus ImportPage(ManualState& manual, PartSets& sets, Host& host, ManualPort& port,
                        const std::string& pagePath);

}  // namespace zant
