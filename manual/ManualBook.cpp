#include "manual/ManualBook.h"

#include <algorithm>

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

// Contents lines are indented 1.5 em a level, up to kMaxIndentLevel.
constexpr int kMaxIndentLevel = 10;

std::string LineStyle(const BookContentsLine& line) {
  const int level = std::clamp(line.level, 0, kMaxIndentLevel);
  const std::string indent = std::to_string(level * 3 / 2) + (level % 2 ? ".5" : "");
  if (line.heading) {
    return "margin: 0.8em 0 0.35em " + indent +
           "em; font-size: " + (line.level == 0 ? "1.15em" : "1em") + "; font-weight: bold";
  }
  return "margin: 0.35em 0 0.35em " + indent + "em";
}

std::string ContentsPage(const std::vector<BookContentsLine>& lines) {
  std::string html = "<div style=\"margin: 0; padding: 0\">";
  html += kLineEnd;
  html += std::string("<h1>") + kBookContentsHeading + "</h1>" + kLineEnd;
  for (const BookContentsLine& line : lines) {
    // Headings h2 to h6, deeper folders h6.
    const std::string tag = line.heading ? "h" + std::to_string(2 + std::min(line.level, 4)) : "p";
    html += "<" + tag + " style=\"" + LineStyle(line) + "\"><a href=\"#" + line.anchor + "\">" +
            EscapedHtml(line.title) + "</a></" + tag + ">" + kLineEnd;
  }
  html += "</div>";
  html += kLineEnd;
  return html;
}

// The contents lines of the pages in order: each page under the headings of
// the folders it stands in, a heading given where its folder is not the one
// open already.
std::vector<BookContentsLine> ContentsLines(const std::vector<const ManualPageStart*>& starts,
                                            const std::vector<BookChapter>& chapters) {
  std::vector<BookContentsLine> lines;
  std::vector<int> open;  // the folders of the headings last given, outermost first
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const ManualPageStart& start = *starts[i];
    const std::string& anchor = chapters[i].anchor;
    std::size_t same = 0;
    while (same < open.size() && same < start.folders.size() &&
           open[same] == start.folders[same].node) {
      ++same;
    }
    open.resize(same);
    for (std::size_t f = same; f < start.folders.size(); ++f) {
      lines.push_back({start.folders[f].title, anchor, static_cast<int>(f), true});
      open.push_back(start.folders[f].node);
    }
    const int level = static_cast<int>(start.folders.size());
    lines.push_back({start.title, anchor, level, start.isFolder});
    if (start.isFolder) open.push_back(start.node);
  }
  return lines;
}

}  // namespace

std::string ChapterAnchor(int n) {
  return "zant-page-" + std::to_string(n);
}

ManualBook MakeManualBook(const ManualState& manual, const std::string& folder) {
  ManualBook book;
  book.folder = folder;
  const std::string& text = manual.ManualText;

  std::vector<const ManualPageStart*> starts;
  for (const ManualPageStart& start : manual.PageStarts) {
    if (start.offset >= text.size()) continue;
    if (!starts.empty() && start.offset <= starts.back()->offset) continue;
    starts.push_back(&start);
    book.chapters.push_back({start.title, ChapterAnchor(static_cast<int>(starts.size()))});
  }
  book.contents = ContentsLines(starts, book.chapters);

  if (!book.chapters.empty()) book.html += ContentsPage(book.contents);
  std::size_t from = 0;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    book.html.append(text, from, starts[i]->offset - from);
    book.html += SheetStart(book.chapters[i].anchor);
    from = starts[i]->offset;
  }
  book.html.append(text, from, std::string::npos);
  book.html += kLineEnd;
  return book;
}

}  // namespace zant
