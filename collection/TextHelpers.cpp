/*
 * Works on plain ASCII text by position, without locale rules. The Take functions and StripLeading
 * shorten the caller's string in place, so a name is consumed from the front and the order of
 * calls decides what each one sees. The searches and removals that ignore case share FindFolded,
 * which expects a needle that is not empty, so its callers deal with the empty one first.
 */
#include "collection/TextHelpers.h"

#include "platform/AsciiText.h"
#include "platform/PathSep.h"

namespace zant {

namespace {
// The first place at or after `from` where needle (not empty) stands in text,
// ignoring ASCII case; npos when there is none. Copies nothing, so a search
// that goes on from the end of the last match stays linear in the text.
std::size_t FindFolded(const std::string& text, const std::string& needle, std::size_t from) {
  const std::size_t n = needle.size();
  // Sizes are unsigned: without this test, size() - n below would wrap to a huge bound and the
  // loop would read past the text.
  if (text.size() < n) return std::string::npos;
  const char first = AsciiUpper(needle[0]);
  for (std::size_t i = from; i <= text.size() - n; ++i) {
    if (AsciiUpper(text[i]) != first) continue;
    std::size_t k = 1;
    while (k < n && AsciiUpper(text[i + k]) == AsciiUpper(needle[k])) ++k;
    if (k == n) return i;
  }
  return std::string::npos;
}
}  // namespace

bool IsDigitChar(const std::string& text) {
  return !text.empty() && IsAsciiDigit(text[0]);
}
bool IsLetterChar(const std::string& text) {
  return !text.empty() && IsAsciiLetter(text[0]);
}
bool IsAlphaNumChar(const std::string& text) {
  return !text.empty() && IsAsciiLetterOrDigit(text[0]);
}

bool IsTitleCharacter(char c) {
  if (IsAsciiLetterOrDigit(c)) return true;
  switch (c) {
    case ' ':
    case '.':
    case '\'':
    case '&':
    case '-':
    case '_':
    case '!':
    case '@':
    case '#':
    case '%':
    case '*':
    case '$':
    case '?':
    case '~':
    case '`':
    case '[':
    case ']':
      return true;
    default:
      return false;
  }
}

bool IsTitleChar(const std::string& text) {
  return !text.empty() && IsTitleCharacter(text[0]);
}

// Stops at the first character outside the title set: "Intro(2).htm" gives "Intro" and leaves
// "(2).htm" in text.
std::string TakeTitle(std::string& text) {
  std::size_t n = 0;
  while (n < text.size() && IsTitleCharacter(text[n])) ++n;
  std::string title = text.substr(0, n);
  text.erase(0, n);
  return title;
}

std::string TakeNumberPrefix(std::string& text) {
  // The separator is gone from text even when no digit follows and the result is empty.
  if (!text.empty() && text[0] == kPathSep) text.erase(0, 1);
  if (!IsDigitChar(text)) return {};
  // Dots and dashes stay in the number: "01.2 Pumps" gives "01.2" and leaves " Pumps".
  std::size_t n = 0;
  while (n < text.size() && !IsAsciiLetter(text[n]) && text[n] != ' ') ++n;
  std::string number = text.substr(0, n);
  text.erase(0, n);
  return number;
}

std::string StripLeading(std::string& text, bool lettersOnly) {
  std::size_t n = 0;
  while (n < text.size() && !(IsAsciiLetter(text[n]) || (!lettersOnly && IsAsciiDigit(text[n]))))
    ++n;
  text.erase(0, n);
  return text;
}

std::string TrimAtNul(const std::string& text) {
  auto pos = text.find('\0');
  return pos == std::string::npos ? text : text.substr(0, pos);
}

std::string RemoveAll(std::string text, const std::string& what) {
  // An empty what would match at the same place forever, since start would never advance.
  if (what.empty()) return text;
  std::string out;
  std::size_t start = 0;
  // The joined result is not searched again: removing "ab" from "aabb" leaves "ab".
  for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, start)) {
    out.append(text, start, pos - start);
    start = pos + what.size();
  }
  out.append(text, start, std::string::npos);
  return out;
}

std::string RemoveAllIgnoringCase(std::string text, const std::string& what) {
  if (what.empty()) return text;
  std::string out;
  std::size_t start = 0;
  for (auto pos = FindFolded(text, what, 0); pos != std::string::npos;
       pos = FindFolded(text, what, start)) {
    out.append(text, start, pos - start);
    start = pos + what.size();
  }
  // A match always moves start past 0, so 0 here means nothing was found.
  if (start == 0) return text;
  out.append(text, start, std::string::npos);
  return out;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  // The size test must come first, as the subtraction after it would wrap for a text shorter than
  // the suffix.
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::size_t FindIgnoringCase(const std::string& haystack, const std::string& needle) {
  if (needle.empty()) return 0;
  return FindFolded(haystack, needle, 0);
}

}  // namespace zant
