#pragma once
// ASCII character classes, case and white space. Only A-Z and a-z change
// case and only ASCII bytes belong to a class, whatever the locale, so the
// bytes of UTF-8 (or of any other encoding) pass through unchanged.

#include <string>
#include <string_view>

namespace zant {

constexpr bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}
constexpr bool IsAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
constexpr bool IsAsciiLetterOrDigit(char c) {
  return IsAsciiLetter(c) || IsAsciiDigit(c);
}

constexpr char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string ToLowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiLower(c);
  return out;
}
inline std::string ToUpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiUpper(c);
  return out;
}

// White space as HTML has it: blank, tab, line feed, form feed, carriage
// return.
constexpr bool IsHtmlSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}
// White space as the C library has it in its "C" locale: HTML's and the
// vertical tab.
constexpr bool IsCSpace(char c) {
  return IsHtmlSpace(c) || c == '\v';
}
// The white space within one line: a blank or a tab.
constexpr bool IsBlankOrTab(char c) {
  return c == ' ' || c == '\t';
}

// The text without the blanks and tabs at either end.
constexpr std::string_view TrimBlanksAndTabs(std::string_view text) {
  while (!text.empty() && IsBlankOrTab(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlankOrTab(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace zant
