#pragma once
// Quick find's rows for a query: the pages whose title or keyword lines hold
// its words first, then the pages whose text holds them, best first.

#include <cstddef>
#include <string>
#include <vector>

#include "fulltext/FullTextQuery.h"
#include "quickfind/QuickFindIndex.h"
#include "quickfind/QuickFindQuery.h"

namespace zant {

// The most rows found by titles and keyword lines, and the most rows in all.
inline constexpr std::size_t kQuickFindTitleRows = 30;
inline constexpr std::size_t kQuickFindRows = 50;

enum class QuickFindKind {
  Title,     // every word in the title
  Keywords,  // every word in the title and keyword lines together
  Text,      // found by the page's text alone
};

struct QuickFindRow {
  std::size_t entry = 0;  // into QuickFindIndex::entries
  QuickFindKind kind = QuickFindKind::Title;
  // A few words of the page's text around the match (UTF-8), for a title row
  // once the text search has found its page too; the keyword texts for a
  // keyword row.
  std::string snippet;
};

// The pages whose title or keyword lines hold every word of the query, at
// most `limit`: first the titles that begin with the words in the order
// typed (the shortest title first), then the other titles that hold them,
// then the pages whose keyword lines hold the words the title does not;
// pages of a kind in content order. None for a query without words.
std::vector<QuickFindRow> MatchTitlesAndKeywords(const QuickFindIndex& index,
                                                 const QuickFindQuery& query,
                                                 std::size_t limit = kQuickFindTitleRows);

// Adds the pages the text search found (best first) to the rows: a page
// listed already takes the hit's snippet where its row has none; the others
// follow in the hits' order, until there are `limit` rows. Passed over: a
// directory page (its text is the list of the titles below it, which are
// found by their own titles) and a page quick find does not know (an index
// older than the contents).
void AddTextRows(std::vector<QuickFindRow>& rows, const QuickFindIndex& index,
                 const std::vector<FullTextHit>& hits, std::size_t limit = kQuickFindRows);

}  // namespace zant
