#pragma once
// The document a PDF book of the manual is printed from: a contents page
// that lists every added page by its title, linked to where it begins, then
// the manual's own text with every added page starting on a new sheet. The
// contents show an added folder as the builder's tree does: the folder as a
// heading, its pages and subfolders indented below it. Only the printed
// document gets these; the manual's text, its working file and a saved HTML
// file stay as they are.

#include <string>
#include <vector>

#include "state/ManualState.h"

namespace zant {

inline constexpr const char* kBookContentsHeading = "Contents";

// One added page of the book: its title and the anchor where it begins.
struct BookChapter {
  std::string title;
  std::string anchor;
};

// A line of the contents page: a folder's heading or a page, linked to
// where it begins (a folder without a page of its own in the manual: its
// first page). Level 0 is an added folder or a page added on its own; each
// level below is one folder deeper.
struct BookContentsLine {
  std::string title;
  std::string anchor;
  int level = 0;
  bool heading = false;
};

struct ManualBook {
  std::string html;  // the document to print, 8-bit text like the manual
  std::vector<BookChapter> chapters;
  std::vector<BookContentsLine> contents;
  // The folder the document is to be laid down in: the working manual's, so
  // that everything the manual refers to resolves as it does in the preview.
  std::string folder;
};

// The anchor of the n-th added page (1-based).
std::string ChapterAnchor(int n);

// The book of the manual: the contents page (none when no page start is
// known), then ManualText, a sheet break and an anchor inserted where each
// noted page begins. Page starts that lie outside the text or do not follow
// the one before are passed over.
ManualBook MakeManualBook(const ManualState& manual, const std::string& folder);

}  // namespace zant
