#pragma once
// The collection's naming rules and the shared text routines: character
// tests, title and number-prefix taking, leading-character stripping (with
// the ASCII case changes of platform/AsciiText.h).

#include <string>

#include "platform/AsciiText.h"

namespace zant {

// Each looks at the first character of the text only; false for the empty text.
bool IsDigitChar(const std::string& text);
bool IsLetterChar(const std::string& text);
bool IsAlphaNumChar(const std::string& text);
bool IsTitleChar(const std::string& text);
bool IsTitleCharacter(char c);

// Takes the leading run of title characters off the text and gives it.
std::string TakeTitle(std::string& text);

// Drops one leading separator, then takes the leading number (everything from
// a leading digit up to the first space or letter). Empty when the text does
// not start with a digit (after the separator).
std::string TakeNumberPrefix(std::string& text);

// Drops characters from the front until the first letter (lettersOnly) or the
// first letter or digit; the shortened text is returned and stored back.
std::string StripLeading(std::string& text, bool lettersOnly);

// The text up to, not including, its first NUL character.
std::string TrimAtNul(const std::string& text);

// Removes every occurrence of what (case-sensitive) from text.
std::string RemoveAll(std::string text, const std::string& what);
// Removes every occurrence of what, ignoring ASCII case.
std::string RemoveAllIgnoringCase(std::string text, const std::string& what);

bool StartsWith(const std::string& text, const std::string& prefix);
bool EndsWith(const std::string& text, const std::string& suffix);
// Finds needle in haystack ignoring ASCII case; npos when absent.
std::size_t FindIgnoringCase(const std::string& haystack, const std::string& needle);

}  // namespace zant
