#include "fulltext/VisibleText.h"

#include <algorithm>
#include <array>

#include "fulltext/HtmlEntities.h"
#include "fulltext/TextEncoding.h"
#include "platform/AsciiText.h"

namespace zant {
namespace {

constexpr std::string_view::size_type npos = std::string_view::npos;

// Collects the text, turning every run of white space (and of control
// characters, which show as nothing) into one blank between words; the text
// of headings goes to a second text as well.
class TextSink {
 public:
  explicit TextSink(std::size_t reserve) { out_.reserve(reserve); }

  void Space() {
    pendingSpace_ = true;
    headingSpace_ = true;
  }

  // What follows, up to EndHeading, is a heading's text too.
  void StartHeading() {
    inHeading_ = true;
    headingSpace_ = true;
  }
  void EndHeading() { inHeading_ = false; }

  void Ascii(char c) {
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) {
      Space();
      return;
    }
    Put(std::string_view(&c, 1));
  }

  // A run of printable ASCII characters other than blanks.
  void Run(std::string_view run) { Put(run); }

  // One UTF-8 sequence of two or more bytes, as it stands in the page.
  void Sequence(std::string_view bytes) {
    if (bytes == "\xC2\xA0") {  // no-break space
      Space();
      return;
    }
    if (bytes.size() == 2 && bytes[0] == '\xC2' && static_cast<unsigned char>(bytes[1]) < 0xA0) {
      Space();  // a C1 control
      return;
    }
    Put(bytes);
  }

  void CodePoint(char32_t cp) {
    if (cp < 0x80) {
      Ascii(static_cast<char>(cp));
    } else if (cp <= 0xA0) {
      Space();  // C1 controls and the no-break space
    } else {
      std::string bytes;
      AppendUtf8(bytes, cp);
      Put(bytes);
    }
  }

  VisibleTexts Take() { return {std::move(out_), std::move(headings_)}; }

 private:
  void Put(std::string_view text) {
    if (pendingSpace_ && !out_.empty()) out_ += ' ';
    pendingSpace_ = false;
    out_ += text;
    if (!inHeading_) return;
    if (headingSpace_ && !headings_.empty()) headings_ += ' ';
    headingSpace_ = false;
    headings_ += text;
  }

  std::string out_;
  std::string headings_;
  bool pendingSpace_ = false;
  bool headingSpace_ = false;
  bool inHeading_ = false;
};

// Elements whose content is never shown as text.
constexpr std::array<std::string_view, 5> kHiddenContent = {"script", "style", "title", "template",
                                                            "noscript"};

// Elements that do not break the flow of text: the words on either side of
// their tags run on.
constexpr std::array<std::string_view, 34> kInline = {
    "a",    "abbr", "acronym", "b",  "bdi",  "bdo",   "big",  "cite",   "code",
    "data", "del",  "dfn",     "em", "font", "i",     "ins",  "kbd",    "label",
    "mark", "nobr", "q",       "s",  "samp", "small", "span", "strike", "strong",
    "sub",  "sup",  "time",    "tt", "u",    "var",   "wbr"};

// Elements whose text is a heading's: the headings and the terms of a
// definition list (a setting's name above its description, say).
constexpr std::array<std::string_view, 7> kHeadings = {"h1", "h2", "h3", "h4", "h5", "h6", "dt"};

// Elements that break the flow of text but stand within a heading.
constexpr std::array<std::string_view, 2> kWithinHeadings = {"br", "img"};

template <std::size_t N>
bool IsOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
  for (std::string_view n : names)
    if (n == name) return true;
  return false;
}

// The position after the '>' that ends a tag whose attributes start at `at`;
// quoted attribute values may hold '>'. The end of the text when the tag is
// never closed.
std::size_t SkipTagRest(std::string_view html, std::size_t at) {
  const std::size_t n = html.size();
  while (at < n) {
    const char c = html[at];
    if (c == '>') return at + 1;
    ++at;
    if (c != '=') continue;
    while (at < n && IsHtmlSpace(html[at])) ++at;
    if (at < n && (html[at] == '"' || html[at] == '\'')) {
      const std::size_t close = html.find(html[at], at + 1);
      if (close == npos) return n;
      at = close + 1;
    }
  }
  return n;
}

// A tag's name (lower-cased, at most 16 characters kept) starting at `at`;
// `at` is left after it.
std::string TagName(std::string_view html, std::size_t& at) {
  std::string name;
  while (at < html.size() && (IsAsciiLetterOrDigit(html[at]) || html[at] == '-')) {
    if (name.size() < 16) name += AsciiLower(html[at]);
    ++at;
  }
  return name;
}

// The position after the end tag of a hidden-content element (`name`),
// searching from `at`; the end of the text when it is never closed.
std::size_t SkipHiddenContent(std::string_view html, std::size_t at, std::string_view name) {
  const std::size_t n = html.size();
  for (std::size_t lt = html.find("</", at); lt != npos; lt = html.find("</", lt + 2)) {
    std::size_t k = lt + 2;
    std::size_t m = 0;
    while (m < name.size() && k < n && AsciiLower(html[k]) == name[m]) ++k, ++m;
    if (m < name.size()) continue;
    if (k < n && !IsHtmlSpace(html[k]) && html[k] != '/' && html[k] != '>') continue;
    return SkipTagRest(html, k);
  }
  return n;
}

// Handles the markup that starts with the '<' at `at`; gives the position
// after it.
std::size_t Markup(std::string_view html, std::size_t at, TextSink& sink) {
  const std::size_t n = html.size();
  const char next = at + 1 < n ? html[at + 1] : '\0';
  if (next == '!') {
    if (html.substr(at, 4) == "<!--") {
      // A comment shows nothing and separates nothing.
      const std::size_t end = html.find("-->", at + 4);
      return end == npos ? n : end + 3;
    }
    // A keyword line ends at "/!>" on its own line (its text may hold '>');
    // any other declaration ("<!DOCTYPE html>") at the next '>'.
    sink.Space();
    std::size_t lineEnd = html.find_first_of("\r\n", at);
    if (lineEnd == npos) lineEnd = n;
    const std::size_t keywordEnd = html.substr(0, lineEnd).find("/!>", at + 2);
    if (keywordEnd != npos) return keywordEnd + 3;
    const std::size_t gt = html.find('>', at + 2);
    return gt == npos ? n : gt + 1;
  }
  if (next == '?') {
    sink.Space();
    const std::size_t gt = html.find('>', at + 2);
    return gt == npos ? n : gt + 1;
  }
  if (next == '/') {
    std::size_t k = at + 2;
    if (k < n && IsAsciiLetter(html[k])) {
      const std::string name = TagName(html, k);
      if (!IsOneOf(name, kInline)) {
        sink.Space();
        sink.EndHeading();
      }
      return SkipTagRest(html, k);
    }
    // "</>" is dropped; "</ x>" and the like read as a comment.
    const std::size_t gt = html.find('>', k);
    return gt == npos ? n : gt + 1;
  }
  if (IsAsciiLetter(next)) {
    std::size_t k = at + 1;
    const std::string name = TagName(html, k);
    std::size_t after = SkipTagRest(html, k);
    if (!IsOneOf(name, kInline)) {
      sink.Space();
      // A heading ends at its end tag or where another block begins (a
      // "dt" often has no end tag); a line break or a hidden element
      // within it does not end it.
      if (IsOneOf(name, kHeadings)) {
        sink.StartHeading();
      } else if (!IsOneOf(name, kWithinHeadings) && !IsOneOf(name, kHiddenContent)) {
        sink.EndHeading();
      }
    }
    // As in browsers, a "/" before the '>' does not close these elements.
    if (IsOneOf(name, kHiddenContent)) after = SkipHiddenContent(html, after, name);
    return after;
  }
  sink.Ascii('<');
  return at + 1;
}

// Decodes the character reference that starts with the '&' at `at`; gives
// the position after it. An '&' that starts no known reference stays text.
std::size_t Reference(std::string_view html, std::size_t at, TextSink& sink) {
  const std::size_t n = html.size();
  std::size_t k = at + 1;
  if (k < n && html[k] == '#') {
    ++k;
    const bool hex = k < n && (html[k] == 'x' || html[k] == 'X');
    if (hex) ++k;
    const std::size_t digitsStart = k;
    char32_t value = 0;
    for (; k < n; ++k) {
      const char c = html[k];
      int digit = -1;
      if (c >= '0' && c <= '9')
        digit = c - '0';
      else if (hex && c >= 'a' && c <= 'f')
        digit = c - 'a' + 10;
      else if (hex && c >= 'A' && c <= 'F')
        digit = c - 'A' + 10;
      if (digit < 0) break;
      // Past the last code point the value only needs to stay out of range.
      if (value <= 0x10FFFF) value = value * (hex ? 16 : 10) + static_cast<char32_t>(digit);
    }
    if (k == digitsStart) {
      sink.Ascii('&');
      return at + 1;
    }
    if (k < n && html[k] == ';') ++k;
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
      value = 0xFFFD;
    else if (value >= 0x80 && value <= 0x9F)
      value = Windows1252ToUnicode(static_cast<unsigned char>(value));  // as browsers read them
    sink.CodePoint(value);
    return k;
  }
  while (k < n && k - at <= 32 && IsAsciiLetterOrDigit(html[k])) ++k;
  const std::string_view name = html.substr(at + 1, k - at - 1);
  const char32_t cp = name.empty() ? 0 : NamedEntity(name);
  if (cp != 0 && k < n && html[k] == ';') {
    sink.CodePoint(cp);
    return k + 1;
  }
  if (cp != 0 && EntityAllowsMissingSemicolon(name)) {
    sink.CodePoint(cp);
    return k;
  }
  sink.Ascii('&');
  return at + 1;
}

std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

VisibleTexts VisibleTextAndHeadings(std::string_view html) {
  TextSink sink(html.size() / 2);
  const std::size_t n = html.size();
  std::size_t at = 0;
  while (at < n) {
    const char c = html[at];
    if (c == '<') {
      at = Markup(html, at, sink);
    } else if (c == '&') {
      at = Reference(html, at, sink);
    } else if (c > ' ' && c < 0x7F) {
      // Plain text goes over in runs: most of a page is plain text.
      std::size_t end = at + 1;
      while (end < n && html[end] > ' ' && html[end] < 0x7F && html[end] != '<' && html[end] != '&')
        ++end;
      sink.Run(html.substr(at, end - at));
      at = end;
    } else if (static_cast<unsigned char>(c) < 0x80) {
      sink.Ascii(c);
      ++at;
    } else {
      const std::size_t len = SequenceLength(static_cast<unsigned char>(c));
      if (len == 1 || at + len > n) {
        ++at;  // a stray continuation byte or a cut sequence: nothing to show
        continue;
      }
      sink.Sequence(html.substr(at, len));
      at += len;
    }
  }
  return sink.Take();
}

std::string VisibleText(std::string_view html) {
  return VisibleTextAndHeadings(html).text;
}

VisibleTexts PageVisibleTexts(std::string_view bytes, bool cut) {
  // Plain ASCII reads the same in every encoding a page may have.
  const bool ascii = std::none_of(bytes.begin(), bytes.end(),
                                  [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  return ascii ? VisibleTextAndHeadings(bytes)
               : VisibleTextAndHeadings(PageBytesToUtf8(bytes, cut));
}

std::string PageVisibleText(std::string_view bytes, bool cut) {
  return PageVisibleTexts(bytes, cut).text;
}

}  // namespace zant
