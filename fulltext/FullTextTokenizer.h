#pragma once
// The words of the full-text index: each word of a page is kept in its stem
// form, so "vacuum" also finds "vacuuming" and "foreign key" finds "Foreign
// Keys", and in the form it stands in, so a prefix keeps finding every word
// that begins with it ("vacuumi*" finds "vacuuming", whose stem "vacuum" it
// does not begin).
//
// The stems are those of the full-text engine's own "porter" tokenizer over
// its "unicode61" (case and diacritics folded, "remove_diacritics 2"); the
// word as unicode61 gives it stands at the same place as its stem (a
// synonym, in the engine's terms) where the two differ. A query is read as
// stems, except that the last word before a "*" is taken as it stands, as
// a prefix of the words.

#include "fulltext/Sqlite.h"

namespace zant {

// The tokenizer's name in a table's "tokenize" option; the options after it
// are unicode61's.
inline constexpr const char* kStemTokenizer = "zant_stem";

// Registers the tokenizer on the connection (again, if it is there
// already). Every connection that reads or writes the full-text table needs
// it. False when the connection's SQLite has no full-text engine.
bool RegisterStemTokenizer(SqliteDb& db);

}  // namespace zant
