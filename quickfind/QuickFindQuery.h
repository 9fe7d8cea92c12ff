#pragma once
// What the user types into quick find, read as words: every word whole
// except the last one while it is still being typed, which matches every
// word it begins ("routine vac" finds "Routine Vacuuming"). The same words
// are matched against titles and keyword lines and searched in the pages'
// text, whatever characters were typed around them: no typed character has
// a meaning of its own.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zant {

// The most of the typed text that is read (bytes; a character is never cut)
// and the most words taken from it. What follows is not searched.
inline constexpr std::size_t kQuickFindMaxInput = 200;
inline constexpr std::size_t kQuickFindMaxWords = 12;
// A last word still being typed is searched in the pages' text once it has
// this many characters: nearly every page has a word that begins with one
// letter. Titles and keyword lines take it from the first letter.
inline constexpr std::size_t kQuickFindTextPrefixMin = 2;

struct QuickFindWord {
  // Letters and digits, ASCII letters in lower case; a character outside
  // ASCII counts as a letter and stays as it is.
  std::string text;
  // Typed right after the previous word, with no blank between them
  // ("wal_level", "pg_dump"): the page text is searched for them together.
  bool joinsPrevious = false;
};

struct QuickFindQuery {
  std::vector<QuickFindWord> words;
  // The last word reaches the end of the text: it is still being typed.
  bool lastIsPrefix = false;
};

// The words of the typed text. A word is a run of letters and digits;
// anything else (blanks, punctuation, quotes, "*") stands between words.
QuickFindQuery ParseQuickFind(std::string_view typed);

// The words of a title or keyword text, as ParseQuickFind reads them.
std::vector<std::string> QuickFindWordsOf(std::string_view text);

// The search of the pages' text for the query, in the full-text engine's
// syntax (FTS5): every group of joined words a quoted phrase, the last one
// with "*" while it is being typed ("routine vac" gives `"routine" "vac"*`).
// A last word still being typed that is shorter than
// kQuickFindTextPrefixMin is left out. Empty when nothing is left to search.
std::string QuickFindTextQuery(const QuickFindQuery& query);

}  // namespace zant
