#pragma once
// The order of the hits of a search of the pages' text, best first:
// 1. pages whose title is the query's words and no more ("VACUUM" for
//    "vacuum"; words match by their stems, so "Foreign Keys" for "foreign
//    key");
// 2. pages whose title holds every word of the query (each phrase):
//    "Routine Vacuuming";
// 3. pages whose title and headings (h1 to h6) and defined terms (dt) hold
//    them all: "CREATE INDEX" with its heading "Building Indexes
//    Concurrently", or the page that defines "wal_level"; but not a page
//    whose headings make up more than half of its text (an index of terms
//    names them all and is about none);
// 4. the pages that only mention them.
// Within each, by bm25: rare words weigh more than common ones, and a page
// that holds them more often for its length ranks higher; a word in the
// title counts kTitleWeight times one in the text, one in a heading
// kHeadingWeight times. Only the words the page holds count (not those of
// an "OR" it lacks, nor those after "NOT").

#include "fulltext/Sqlite.h"

namespace zant {

// The name of the ranking function: in a query of the full-text table ft,
// `rank MATCH 'zant_rank()'` orders by it (lower is better).
inline constexpr const char* kRankFunction = "zant_rank";

inline constexpr double kTitleWeight = 4.0;
inline constexpr double kHeadingWeight = 2.0;

// A page's rank: its kind above, counted from 0, times kRankKindStep, less its bm25
// score, which stays far below the step.
inline constexpr double kRankKindStep = 1e6;

// Registers the function on the connection; false when the connection's
// SQLite has no full-text engine.
bool RegisterRankFunction(SqliteDb& db);

}  // namespace zant
