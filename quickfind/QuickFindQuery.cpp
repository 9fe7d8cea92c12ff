/*
 * Turns typed text into lower-case words and those words into a full-text query. ParseQuickFind
 * and QuickFindWordsOf share IsWordByte and Lower, which is what lets typed words match indexed
 * ones; a change to either rule must hold for both. QuickFindTextQuery builds on the parsed words
 * and their two flags.
 */
#include "quickfind/QuickFindQuery.h"

namespace zant {
namespace {

bool IsWordByte(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Characters, not bytes: UTF-8 continuation bytes do not count.
std::size_t CharacterCount(const std::string& word) {
  std::size_t n = 0;
  for (unsigned char c : word) n += (c & 0xC0) != 0x80;
  return n;
}

// The text up to `limit` bytes, never ending inside a UTF-8 sequence.
std::string_view Cut(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text;
  // If the byte at the limit continues a character, the cut moves back to that character's first
  // byte and drops it whole.
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

QuickFindQuery ParseQuickFind(std::string_view typed) {
  QuickFindQuery query;
  const std::string_view text = Cut(typed, kQuickFindMaxInput);
  std::size_t at = 0;
  // Remembers whether a blank came since the last word. In "wal_level" the underscore leaves it
  // false, so the words join; in "wal - level" the blanks set it and they do not.
  bool blankBefore = true;
  while (at < text.size()) {
    if (!IsWordByte(static_cast<unsigned char>(text[at]))) {
      if (IsBlank(text[at])) blankBefore = true;
      ++at;
      continue;
    }
    if (query.words.size() == kQuickFindMaxWords) {
      // More words follow the last one taken: it was typed whole.
      query.lastIsPrefix = false;
      return query;
    }
    QuickFindWord word;
    word.joinsPrevious = !query.words.empty() && !blankBefore;
    while (at < text.size() && IsWordByte(static_cast<unsigned char>(text[at])))
      word.text += Lower(text[at++]);
    query.words.push_back(std::move(word));
    blankBefore = false;
    // True for "routine vac", false for "routine vac " because the blank follows the word.
    query.lastIsPrefix = at == text.size();
  }
  return query;
}

std::vector<std::string> QuickFindWordsOf(std::string_view text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < text.size()) {
    if (!IsWordByte(static_cast<unsigned char>(text[at]))) {
      ++at;
      continue;
    }
    std::string word;
    while (at < text.size() && IsWordByte(static_cast<unsigned char>(text[at])))
      word += Lower(text[at++]);
    words.push_back(std::move(word));
  }
  return words;
}

// Words hold no quotes or other ASCII punctuation, so they need no escaping inside the phrases.
// "wal_lev" gives `"wal lev"*`; "routine v" loses its one-letter end and gives `"routine"` without
// the star, as the word now last was typed whole.
std::string QuickFindTextQuery(const QuickFindQuery& query) {
  std::vector<QuickFindWord> words = query.words;
  bool prefix = query.lastIsPrefix;
  if (prefix && !words.empty() && CharacterCount(words.back().text) < kQuickFindTextPrefixMin) {
    words.pop_back();
    prefix = false;
  }
  std::string fts;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i == 0) {
      fts += '"';
    } else if (words[i].joinsPrevious) {
      fts += ' ';
    } else {
      fts += "\" \"";
    }
    fts += words[i].text;
  }
  if (!fts.empty()) fts += prefix ? "\"*" : "\"";
  return fts;
}

}  // namespace zant
