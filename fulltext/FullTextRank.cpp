/*
 * Gives each matching row of a full-text query one number to sort by: a coarse kind from 0 to 3,
 * refined by a bm25 score. The engine calls RankFunction per row, which hands over to Rank. The
 * first row makes Stats gather the index-wide figures, and the engine keeps them as auxiliary data
 * for the query's later rows. Rank walks the row's phrase matches once, noting weights and places,
 * then derives kind and score from them. The function must be registered on a connection before a
 * query there names it.
 */
#include "fulltext/FullTextRank.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "fulltext/FullTextSchema.h"

namespace zant {
namespace {

// bm25's constants, as the full-text engine's own bm25() has them.
constexpr double kK1 = 1.2;
constexpr double kB = 0.75;

constexpr double kWeights[kFullTextColumns] = {0.0, kTitleWeight, kHeadingWeight, 1.0};

// What the ranking needs of the whole index, worked out once per query.
struct QueryStats {
  std::vector<double> idf;   // of each phrase
  double averageLength = 1;  // tokens of a page, all columns together
};

void DeleteStats(void* stats) {
  delete static_cast<QueryStats*>(stats);
}

// Called once per row that holds the phrase, so it counts pages, not occurrences.
int CountRow(const Fts5ExtensionApi*, Fts5Context*, void* rows) {
  ++*static_cast<sqlite3_int64*>(rows);
  return SQLITE_OK;
}

int Stats(const Fts5ExtensionApi* api, Fts5Context* fts, QueryStats*& out) {
  out = static_cast<QueryStats*>(api->xGetAuxdata(fts, 0));
  if (out) return SQLITE_OK;
  auto stats = std::make_unique<QueryStats>();
  sqlite3_int64 rows = 0, tokens = 0;
  int rc = api->xRowCount(fts, &rows);
  if (rc == SQLITE_OK) rc = api->xColumnTotalSize(fts, -1, &tokens);
  if (rc != SQLITE_OK) return rc;
  // An empty index keeps the average at 1, so the division in Rank never meets zero.
  if (rows > 0 && tokens > 0)
    stats->averageLength = static_cast<double>(tokens) / static_cast<double>(rows);
  const int phrases = api->xPhraseCount(fts);
  stats->idf.resize(static_cast<std::size_t>(phrases));
  for (int p = 0; p < phrases; ++p) {
    sqlite3_int64 hits = 0;
    rc = api->xQueryPhrase(fts, p, &hits, CountRow);
    if (rc != SQLITE_OK) return rc;
    // With 1000 pages and 10 hits this is ln(990.5 / 10.5), about 4.55; with 600 hits it is
    // negative and the floor below applies.
    const double idf =
        std::log((static_cast<double>(rows - hits) + 0.5) / (static_cast<double>(hits) + 0.5));
    // A word most pages hold still counts a little.
    stats->idf[static_cast<std::size_t>(p)] = idf > 1e-6 ? idf : 1e-6;
  }
  // On failure the engine deletes what it was given.
  QueryStats* kept = stats.release();
  rc = api->xSetAuxdata(fts, kept, DeleteStats);
  // Set only on success: after a failure the stats are already deleted.
  if (rc == SQLITE_OK) out = kept;
  return rc;
}

enum Where : unsigned char { kAnywhere = 1, kInTitle = 2, kInHeadings = 4 };

int Rank(const Fts5ExtensionApi* api, Fts5Context* fts, double& rank) {
  QueryStats* stats = nullptr;
  int rc = Stats(api, fts, stats);
  if (rc != SQLITE_OK) return rc;
  const std::size_t phrases = stats->idf.size();
  std::vector<double> frequency(phrases, 0.0);
  std::vector<unsigned char> where(phrases, 0);
  // The title's words the query's phrases cover (the first 64).
  std::uint64_t titleCovered = 0;
  int instances = 0;
  rc = api->xInstCount(fts, &instances);
  for (int i = 0; rc == SQLITE_OK && i < instances; ++i) {
    int phrase = -1, column = -1, offset = -1;
    rc = api->xInst(fts, i, &phrase, &column, &offset);
    if (rc != SQLITE_OK || phrase < 0 || static_cast<std::size_t>(phrase) >= phrases ||
        column < 0 || column >= kFullTextColumns) {
      continue;
    }
    const auto p = static_cast<std::size_t>(phrase);
    frequency[p] += kWeights[column];
    where[p] |= kAnywhere;
    if (column == kHeadingsColumn) where[p] |= kInHeadings;
    if (column != kTitleColumn) continue;
    where[p] |= kInTitle;
    const int size = api->xPhraseSize(fts, phrase);
    // A two-word phrase at offset 1 sets bits 1 and 2. Overlapping phrases set a shared bit once,
    // so coverage is not counted twice.
    for (int w = offset; w >= 0 && w < offset + size && w < 64; ++w)
      titleCovered |= std::uint64_t{1} << w;
  }
  int length = 0, titleLength = 0, headingLength = 0, bodyLength = 0;
  if (rc == SQLITE_OK) rc = api->xColumnSize(fts, -1, &length);
  if (rc == SQLITE_OK) rc = api->xColumnSize(fts, kTitleColumn, &titleLength);
  if (rc == SQLITE_OK) rc = api->xColumnSize(fts, kHeadingsColumn, &headingLength);
  if (rc == SQLITE_OK) rc = api->xColumnSize(fts, kBodyColumn, &bodyLength);
  if (rc != SQLITE_OK) return rc;
  // A page made of headings (an index of terms, a glossary without text)
  // is about none of them in particular.
  const bool headingsNameSubjects = 2 * static_cast<long>(headingLength) <= bodyLength;

  double score = 0;
  // The two "all" flags start true, so a row with no phrase counted would pass them; held stops
  // that.
  bool held = false, allInTitle = true, allInHeadings = true;
  // A page of average length gives 1.2, one twice as long 2.1, so the same frequency scores less
  // there.
  const double norm = kK1 * (1 - kB + kB * length / stats->averageLength);
  for (std::size_t p = 0; p < phrases; ++p) {
    if (!(where[p] & kAnywhere)) continue;
    held = true;
    allInTitle = allInTitle && (where[p] & kInTitle);
    // A title match counts here too: one phrase in the title and another in a heading still give
    // kind 2.
    allInHeadings = allInHeadings && (where[p] & (kInTitle | kInHeadings));
    score += stats->idf[p] * frequency[p] * (kK1 + 1) / (frequency[p] + norm);
  }
  // For a two-word title the mask is 3, bits 0 and 1. The length bounds come first because a shift
  // by 64 or by a negative count is undefined.
  const bool titleIsQuery = titleLength > 0 && titleLength <= 64 &&
                            titleCovered == (~std::uint64_t{0} >> (64 - titleLength));
  int kind = 3;
  if (held && allInTitle && titleIsQuery) {
    kind = 0;
  } else if (held && allInTitle) {
    kind = 1;
  } else if (held && allInHeadings && headingsNameSubjects) {
    kind = 2;
  }
  // Kind 1 with score 5 gives 999995, behind kind 0 with score 2, which gives -2.
  rank = kind * kRankKindStep - score;
  return SQLITE_OK;
}

void RankFunction(const Fts5ExtensionApi* api, Fts5Context* fts, sqlite3_context* ctx, int /*argc*/,
                  sqlite3_value** /*argv*/) {
  double rank = 0;
  // Stays in place when an allocation throws; the exception must not pass into the engine's C
  // code.
  int rc = SQLITE_NOMEM;
  try {
    rc = Rank(api, fts, rank);
  } catch (const std::bad_alloc&) {
  }
  if (rc == SQLITE_OK) {
    sqlite3_result_double(ctx, rank);
  } else {
    sqlite3_result_error_code(ctx, rc);
  }
}

}  // namespace

bool RegisterRankFunction(SqliteDb& db) {
  fts5_api* api = Fts5Api(db);
  if (!api || api->iVersion < 2) return false;
  return api->xCreateFunction(api, kRankFunction, nullptr, RankFunction, nullptr) == SQLITE_OK;
}

}  // namespace zant
