/*
 * Ranks pages for a query in two passes that share one list of rows. MatchTitlesAndKeywords grades
 * each entry of the index and keeps the best; AddTextRows then fills in snippets and appends pages
 * the text search found. Rows refer to entries by position, so they are valid only for the index
 * they were made from.
 */
#include "quickfind/QuickFindMatch.h"

#include <algorithm>

namespace zant {
namespace {

bool WordMatches(const std::string& have, const std::string& typed, bool prefix) {
  return prefix ? have.starts_with(typed) : have == typed;
}

bool AnyMatches(const std::vector<std::string>& have, const std::string& typed, bool prefix) {
  return std::any_of(have.begin(), have.end(),
                     [&](const std::string& h) { return WordMatches(h, typed, prefix); });
}

// How well the entry matches; lower is better, kNoMatch for none.
constexpr int kTitleBegins = 0, kTitleHolds = 1, kKeywordsHold = 2, kNoMatch = 3;

// Goes through the typed words once while two flags can only fall: begins compares word i with
// title word i, inTitle accepts a match anywhere in the title. For the title "Routine Vacuuming",
// "routine vac" being typed gives kTitleBegins and "vac" gives kTitleHolds.
int Grade(const QuickFindEntry& entry, const QuickFindQuery& query) {
  const std::vector<QuickFindWord>& words = query.words;
  const auto prefixAt = [&](std::size_t i) { return query.lastIsPrefix && i + 1 == words.size(); };
  // A query longer than the title cannot begin it; this also keeps titleWords[i] in range below.
  bool begins = words.size() <= entry.titleWords.size();
  bool inTitle = true;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const bool prefix = prefixAt(i);
    if (begins && !WordMatches(entry.titleWords[i], words[i].text, prefix)) begins = false;
    if (inTitle && !AnyMatches(entry.titleWords, words[i].text, prefix)) inTitle = false;
    // Words before inTitle fell were all in the title, so only this word and later ones need the
    // keywords. The title is asked again because a later word may be there although an earlier one
    // was not.
    if (!inTitle && !AnyMatches(entry.keywordWords, words[i].text, prefix) &&
        !AnyMatches(entry.titleWords, words[i].text, prefix)) {
      return kNoMatch;
    }
  }
  if (begins) return kTitleBegins;
  return inTitle ? kTitleHolds : kKeywordsHold;
}

}  // namespace

std::vector<QuickFindRow> MatchTitlesAndKeywords(const QuickFindIndex& index,
                                                 const QuickFindQuery& query, std::size_t limit) {
  struct Found {
    int grade;
    std::size_t words;  // of the title, for titles that begin with the query
    std::size_t entry;
  };
  std::vector<Found> found;
  if (query.words.empty()) return {};
  for (std::size_t e = 0; e < index.entries.size(); ++e) {
    const QuickFindEntry& entry = index.entries[e];
    const int grade = Grade(entry, query);
    if (grade == kNoMatch) continue;
    // The title length counts only for titles that begin with the query; the other grades get 0
    // and so fall through to content order.
    found.push_back({grade, grade == kTitleBegins ? entry.titleWords.size() : 0, e});
  }
  const auto better = [](const Found& a, const Found& b) {
    if (a.grade != b.grade) return a.grade < b.grade;
    if (a.words != b.words) return a.words < b.words;
    // partial_sort is not stable, so the entry position has to settle ties.
    return a.entry < b.entry;
  };
  const std::size_t kept = std::min(limit, found.size());
  std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(kept), found.end(),
                    better);
  std::vector<QuickFindRow> rows;
  rows.reserve(kept);
  for (std::size_t i = 0; i < kept; ++i) {
    const QuickFindEntry& entry = index.entries[found[i].entry];
    if (found[i].grade == kKeywordsHold) {
      rows.push_back({found[i].entry, QuickFindKind::Keywords, entry.keywords});
    } else {
      rows.push_back({found[i].entry, QuickFindKind::Title, {}});
    }
  }
  return rows;
}

void AddTextRows(std::vector<QuickFindRow>& rows, const QuickFindIndex& index,
                 const std::vector<FullTextHit>& hits, std::size_t limit) {
  for (const FullTextHit& hit : hits) {
    const auto known = index.byPath.find(hit.path);
    if (known == index.byPath.end() || index.entries[known->second].directoryPage) continue;
    const auto listed = std::find_if(rows.begin(), rows.end(), [&](const QuickFindRow& row) {
      return row.entry == known->second;
    });
    if (listed != rows.end()) {
      // Keyword rows keep their keyword texts, and a snippet already set is not replaced by a
      // later hit.
      if (listed->kind == QuickFindKind::Title && listed->snippet.empty())
        listed->snippet = hit.snippet;
      continue;
    }
    // Goes on instead of stopping, since a later hit may still give its snippet to a listed title
    // row.
    if (rows.size() >= limit) continue;
    rows.push_back({known->second, QuickFindKind::Text, hit.snippet});
  }
}

}  // namespace zant
