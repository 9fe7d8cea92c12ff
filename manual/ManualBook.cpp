/*
 * Builds the HTML document for the PDF book without changing the manual's own text. MakeManualBook
 * filters the noted page starts, numbers those it keeps, and copies the text in slices with a
 * marker block before each page; the contents page links to the markers through the same anchors.
 */
#include "manual/ManualBook.h"

namespace zant {

namespace {

constexpr const char* kLineEnd = "\r\n";

// Titles are plain text placed into markup: R&D becomes R&amp;D. One pass over the input keeps the
// inserted ampersands from being escaped again.
std::string EscapedHtml(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// An empty block that begins a new sheet and marks where a page starts. The
// manual has no document type, so the engine lays it out in quirks mode like
// the preview; both break properties are understood there.
std::string SheetStart(const std::string& anchor) {
  return "<div id=\"" + anchor +
         "\" style=\"break-before: page; page-break-before: always; margin: 0; padding: 0; "
         "border: 0; height: 0\"></div>" +
         kLineEnd;
}

std::string ContentsPage(const std::vector<BookChapter>& chapters) {
  std::string html = "<div style=\"margin: 0; padding: 0\">";
  html += kLineEnd;
  html += std::string("<h1>") + kBookContentsHeading + "</h1>" + kLineEnd;
  for (const BookChapter& chapter : chapters) {
    html += "<p style=\"margin: 0.35em 0\"><a href=\"#" + chapter.anchor + "\">" +
            EscapedHtml(chapter.title) + "</a></p>" + kLineEnd;
  }
  html += "</div>";
  html += kLineEnd;
  return html;
}

}  // namespace

std::string ChapterAnchor(int n) {
  return "zant-page-" + std::to_string(n);
}

ManualBook MakeManualBook(const ManualState& manual, const std::string& folder) {
  ManualBook book;
  book.folder = folder;
  const std::string& text = manual.ManualText;

  std::vector<std::size_t> offsets;
  for (const ManualPageStart& start : manual.PageStarts) {
    if (start.offset >= text.size()) continue;
    // Offsets must rise strictly, or the slice lengths below would wrap around. For 900 bytes of
    // text and starts 0, 400, 400 and 950, only 0 and 400 remain, numbered 1 and 2 without a gap.
    if (!offsets.empty() && start.offset <= offsets.back()) continue;
    offsets.push_back(start.offset);
    book.chapters.push_back({start.title, ChapterAnchor(static_cast<int>(offsets.size()))});
  }

  if (!book.chapters.empty()) book.html += ContentsPage(book.chapters);
  std::size_t from = 0;
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    book.html.append(text, from, offsets[i] - from);
    book.html += SheetStart(book.chapters[i].anchor);
    from = offsets[i];
  }
  // Adds the last page, or the whole text when no start was kept.
  book.html.append(text, from, std::string::npos);
  book.html += kLineEnd;
  return book;
}

}  // namespace zant
