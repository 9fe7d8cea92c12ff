#pragma once
// The snippet shown with a full-text hit: a few words of the page's text
// around the first match.

#include "fulltext/Sqlite.h"

namespace zant {

// The name of the snippet function in SQL: zant_snippet(ft) in a query that
// matches the full-text table ft.
inline constexpr const char* kSnippetFunction = "zant_snippet";

// Words of the snippet, and how many of them come before the first match.
inline constexpr int kSnippetWords = 16;
inline constexpr int kSnippetWordsBefore = 5;

// Registers the snippet function on the connection; false when the
// full-text engine is missing. The function looks up the first match in the
// body from the index's positions and reads the text only up to the end of
// the snippet, which is several times faster than the engine's own
// snippet(), which reads and weighs the whole page for every hit. Without a
// match in the body (a title hit) the snippet is the start of the text; "…"
// marks text left out before and after.
bool RegisterSnippetFunction(SqliteDb& db);

}  // namespace zant
