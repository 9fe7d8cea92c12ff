// How well the searches find the page a query is about, on a real manual:
// for each query of the table below, the rank of the page named for its
// subject among the hits of
//   text      the search of the pages' text (best first; up to the most a
//             search gives),
//   keywords  the keyword search over titles and keyword lines (in content
//             order, as the search tab lists them),
//   list      the search tab's list with "Also search page text" checked:
//             the keyword hits, then the text hits not listed yet,
// and the first titles of the text search and of the keyword search.
//
//   search_ranking <collection folder>
//
// The folder is a help collection of the PostgreSQL 15 manual (made by
// bench/pg_collection.sh). It is copied to a temporary program folder, where
// the build stages run on it as at a start (they rewrite its "000" pages) and
// the full-text index is built anew. A page the collection does not hold is
// marked so.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "BenchStats.h"
#include "CollectionLists.h"
#include "fulltext/FullTextBuild.h"
#include "fulltext/FullTextQuery.h"
#include "fulltext/FullTextSchema.h"
#include "search/KeywordSearch.h"
#include "state/SearchState.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"
#include "viewer/NullViewerPorts.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

using zant::bench::Ms;

struct RankingCase {
  const char* query;
  const char* page;  // title of the page named for the subject
  const char* also;  // another page a reader would take, ranked for information; may be empty
};

// "vacuum" wants the VACUUM command's page; "Routine Vacuuming" explains the
// task. "autovacuum" wants "Routine Vacuuming", whose section "The Autovacuum
// Daemon" describes it (the manual has no page of that name); "Automatic
// Vacuuming" lists its settings. "foreign key", as words and as a phrase,
// wants the tutorial's page; the constraints page has the reference's
// section of that name.
constexpr RankingCase kCases[] = {
    {"foreign key", "Foreign Keys", "Constraints"},
    {"\"foreign key\"", "Foreign Keys", "Constraints"},
    {"vacuum", "VACUUM", "Routine Vacuuming"},
    {"autovacuum", "Routine Vacuuming", "Automatic Vacuuming"},
    {"pg_dump", "pg_dump", "SQL Dump"},
    {"wal_level", "Write Ahead Log", ""},
    {"jsonb", "JSON Types", "JSON Functions and Operators"},
    {"shared_buffers", "Resource Consumption", ""},
    {"CREATE INDEX CONCURRENTLY", "CREATE INDEX", ""},
};

constexpr int kTopTitles = 5;
constexpr int kGoodRank = 3;

// The search tab without a window: the text search is the reader's, its
// hits converted as the window converts them; the keyword rows are counted
// (the list itself is the hit table).
class BenchSearchPort : public zant::NullSearchPort {
 public:
  explicit BenchSearchPort(zant::FullTextReader& reader) : reader_(reader) {}
  zant::PageTextAnswer SearchPageText(const std::string& text) override {
    zant::PageTextAnswer answer;
    const zant::FullTextResult result = reader_.Search(text);
    for (const zant::FullTextHit& hit : result.hits)
      answer.hits.push_back({hit.path, hit.title, hit.snippet});
    answer.locked = result.status == zant::FullTextStatus::Busy;
    return answer;
  }
  void AddSearchResult(const std::string&, const std::vector<std::string>&) override {
    ++keywordRows;
  }

  std::size_t keywordRows = 0;

 private:
  zant::FullTextReader& reader_;
};

// 1-based place of the first hit whose path is one of `paths`, 0 when none is.
template <typename Hits, typename PathOf>
int RankOf(const Hits& hits, const std::set<std::string>& paths, PathOf pathOf) {
  int rank = 0;
  for (const auto& hit : hits) {
    ++rank;
    if (paths.contains(pathOf(hit))) return rank;
  }
  return 0;
}

std::string RankText(int rank, std::size_t of) {
  return (rank ? std::to_string(rank) : std::string("-")) + " of " + std::to_string(of);
}

std::set<std::string> PathsTitled(const std::vector<zant::FullTextPage>& pages,
                                  const std::string& title) {
  std::set<std::string> paths;
  for (const auto& p : pages)
    if (p.title == title) paths.insert(p.path);
  return paths;
}

struct Ranks {
  int text = 0;  // 1-based, 0 when not found
  int list = 0;
  std::string textText, keywordText, listText, alsoText;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || !fs::is_directory(argv[1])) {
    std::fprintf(stderr, "usage: search_ranking <collection folder>\n");
    return 2;
  }
  zant::test::TempDir tmp;
  zant::test::ScriptedHost host;
  const zant::bench::CopiedCollection copy =
      zant::bench::CopyAndBuildCollection(argv[1], tmp, host);
  const zant::bench::CollectionLists& lists = copy.lists;
  std::printf("%s: %zu pages in the contents\n", argv[1], lists.pages.size());
  if (!lists.buildErrors.empty()) std::printf("Build error report:\n%s", lists.buildErrors.c_str());

  const std::string db = zant::FullTextIndexPath(copy.data);
  const auto t0 = Clock::now();
  const zant::FullTextBuildReport built = zant::BuildFullTextIndex(db, lists.pages);
  if (built.outcome != zant::FullTextBuildOutcome::Built) {
    std::fprintf(stderr, "The full-text index was not built: %s\n", built.error.c_str());
    return 1;
  }
  std::printf("Full-text index built in %.0f ms, %d pages read\n\n", Ms(Clock::now() - t0),
              built.pagesRead);

  zant::FullTextReader reader(db);
  BenchSearchPort port(reader);
  zant::NullMainWindowPort window;
  const auto hitPath = [](const zant::FullTextHit& h) { return h.path; };
  const auto listPath = [](const zant::SearchHit& h) { return h.PagePath; };
  // The rows' places in the contents do not count here.
  const zant::ContentTree noTree;
  const std::string noRoot;
  std::vector<Ranks> table;
  for (const RankingCase& c : kCases) {
    const std::set<std::string> wanted = PathsTitled(lists.pages, c.page);
    const zant::FullTextResult text = reader.Search(c.query, zant::kFullTextMaxLimit);

    // The search tab's own search, without its pause (the host returns from
    // Delay at once and answers its message box). The keyword hits come
    // first in the hit table, then the text hits it added.
    zant::SearchState search;
    port.keywordRows = 0;
    zant::RunSearch(search, {noTree, noRoot}, lists.paths.SearchIndexFile, host, window, port,
                    c.query);
    const auto first = search.SearchHits.begin();
    const std::vector<zant::SearchHit> listed(first, first + search.HitCount);
    const std::vector<zant::SearchHit> keywordHits(
        first, first + static_cast<std::ptrdiff_t>(port.keywordRows));

    Ranks r;
    r.text = RankOf(text.hits, wanted, hitPath);
    r.list = RankOf(listed, wanted, listPath);
    r.textText = RankText(r.text, text.hits.size());
    r.keywordText = RankText(RankOf(keywordHits, wanted, listPath), keywordHits.size());
    r.listText = RankText(r.list, listed.size());
    if (c.also[0]) {
      const int also = RankOf(text.hits, PathsTitled(lists.pages, c.also), hitPath);
      r.alsoText = std::string(c.also) + " " + RankText(also, text.hits.size());
    }
    table.push_back(r);

    std::printf("%s  ->  %s%s\n", c.query, c.page,
                wanted.empty()      ? "  (no page of this title)"
                : wanted.size() > 1 ? "  (several pages of this title)"
                                    : "");
    std::printf("  text     %-12s%s", r.textText.c_str(),
                text.searchedAsWords ? "(as words) " : "");
    for (int i = 0; i < kTopTitles && i < static_cast<int>(text.hits.size()); ++i)
      std::printf("%s%s", i ? " | " : "", text.hits[static_cast<std::size_t>(i)].title.c_str());
    std::printf("\n  keywords %-12s", r.keywordText.c_str());
    for (int i = 0; i < kTopTitles && i < static_cast<int>(keywordHits.size()); ++i)
      std::printf("%s%s", i ? " | " : "", keywordHits[static_cast<std::size_t>(i)].Title.c_str());
    std::printf("\n  list     %s\n", r.listText.c_str());
    if (c.also[0]) std::printf("  text    %s\n", r.alsoText.c_str());
  }

  std::printf("\n%-27s %-21s %-10s %-10s %-10s %s\n", "query", "page", "text", "keywords", "list",
              "other page (text)");
  int textGood = 0;
  int listGood = 0;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const Ranks& r = table[i];
    std::printf("%-27s %-21s %-10s %-10s %-10s %s\n", kCases[i].query, kCases[i].page,
                r.textText.c_str(), r.keywordText.c_str(), r.listText.c_str(), r.alsoText.c_str());
    textGood += r.text >= 1 && r.text <= kGoodRank;
    listGood += r.list >= 1 && r.list <= kGoodRank;
  }
  std::printf("In the first %d: %d of %zu in the text search, %d of %zu in the list\n", kGoodRank,
              textGood, table.size(), listGood, table.size());
  return 0;
}
