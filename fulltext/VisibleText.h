#pragma once
// The text a reader sees on a help page, as the full-text index stores it.

#include <string>
#include <string_view>

namespace zant {

// The visible text of HTML given in UTF-8: tags, comments, declarations,
// keyword lines ("<!axes limits/!>") and the content of script, style, title,
// template and noscript elements are left out; character references, named
// and numeric, are decoded; every run of white space becomes one blank, with
// none at either end. A tag that breaks the flow of text (a paragraph, a
// cell, a line break) separates the words on either side; inline tags (b, i,
// a, span, ...) do not, so "<b>F</b>eed" reads "Feed". A "<" that opens no
// tag stays text.
std::string VisibleText(std::string_view html);

// The visible text, and apart the text of the page's headings (h1 to h6)
// and of the terms of its definition lists (dt), as VisibleText reads them,
// one blank between two headings. A heading ends at its end tag, at any
// end tag that breaks the flow of text, or where another block begins (a
// line break, a picture or a hidden element begins none).
struct VisibleTexts {
  std::string text;
  std::string headings;
};
VisibleTexts VisibleTextAndHeadings(std::string_view html);

// The visible text of a page's bytes in the page's own encoding (see
// DetectPageEncoding; cut: the bytes are the start of a longer page), as
// UTF-8.
std::string PageVisibleText(std::string_view bytes, bool cut = false);
VisibleTexts PageVisibleTexts(std::string_view bytes, bool cut = false);

}  // namespace zant
