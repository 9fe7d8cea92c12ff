// Quick find with fuzzed input. Input: the text typed into the field, a NUL,
// then the search index's lines, which give the pages matched by title and
// keywords.
//
// Besides running clean: the words read from the text keep to their limits
// and hold only word characters; the page-text query built from them is
// always one the full-text engine parses (it is never searched as plain
// words instead); every row found by titles and keywords holds every typed
// word (the last one as a prefix while it is being typed), each page once;
// the text hits added keep the rows within their limit, each page once.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "fulltext/FullTextBuild.h"
#include "fulltext/FullTextQuery.h"
#include "fulltext/FullTextSchema.h"
#include "platform/FileSystem.h"
#include "quickfind/QuickFindIndex.h"
#include "quickfind/QuickFindMatch.h"
#include "quickfind/QuickFindQuery.h"
#include "search/SearchRecords.h"

namespace {

using namespace zant;

constexpr int kLimit = 10;

// A small full-text index, built once for the whole run.
struct TextIndex {
  std::string db;

  TextIndex() {
    const std::string folder = fuzz::FreshFolder("quickfind");
    db = FullTextIndexPath(folder);
    const char* const bodies[] = {
        "<p>Routine vacuuming keeps the wal_level and the pg_dump output small.</p>",
        "<p>AND OR NOT NEAR \"quoted\" words * and - signs ( ) : ^ +</p>",
        "<p>Caf&eacute; \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E text and \xF0\x9F\x98\x80 marks</p>"};
    std::vector<FullTextPage> pages;
    int n = 0;
    for (const char* body : bodies) {
      const std::string path = folder + "/page" + std::to_string(n++) + ".htm";
      fuzz::WriteFile(path, body);
      pages.push_back({path, "Page " + std::to_string(n)});
    }
    FUZZ_CHECK(BuildFullTextIndex(db, pages).outcome == FullTextBuildOutcome::Built);
  }
};

bool IsWordByte(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c >= 0x80;
}

bool Holds(const QuickFindEntry& entry, const std::string& word, bool prefix) {
  for (const auto* words : {&entry.titleWords, &entry.keywordWords}) {
    for (const std::string& have : *words) {
      if (prefix ? have.starts_with(word) : have == word) return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const TextIndex text;
  static FullTextReader reader(text.db);
  static const ContentTree tree;  // no nodes: every page keeps the index's title
  const std::vector<std::string> parts = fuzz::Parts(fuzz::Text(data, size), 2);

  const QuickFindQuery query = ParseQuickFind(parts[0]);
  FUZZ_CHECK(query.words.size() <= kQuickFindMaxWords);
  std::size_t bytes = 0;
  for (const QuickFindWord& word : query.words) {
    FUZZ_CHECK(!word.text.empty());
    for (unsigned char c : word.text) FUZZ_CHECK(IsWordByte(c));
    bytes += word.text.size();
  }
  FUZZ_CHECK(bytes <= kQuickFindMaxInput);

  const std::string fts = QuickFindTextQuery(query);
  // Only a lone word still being typed may leave nothing to search.
  if (query.words.empty()) FUZZ_CHECK(fts.empty());
  if (query.words.size() > 1 || !query.lastIsPrefix)
    FUZZ_CHECK(query.words.empty() || !fts.empty());
  std::vector<FullTextHit> hits;
  if (!fts.empty()) {
    const FullTextResult result = reader.Search(fts, kLimit);
    FUZZ_CHECK(result.status == FullTextStatus::Ok);
    FUZZ_CHECK(!result.searchedAsWords);
    hits = result.hits;
  }

  const std::vector<SearchRecord> records =
      SearchRecordsOf(parts.size() > 1 ? SplitLines(parts[1]) : std::vector<std::string>{});
  const QuickFindIndex index = BuildQuickFindIndex(records, tree, "Root");
  FUZZ_CHECK(index.entries.size() == index.byPath.size());
  std::vector<QuickFindRow> rows = MatchTitlesAndKeywords(index, query);
  FUZZ_CHECK(rows.size() <= kQuickFindTitleRows);
  FUZZ_CHECK(!query.words.empty() || rows.empty());
  std::set<std::size_t> entries;
  for (const QuickFindRow& row : rows) {
    FUZZ_CHECK(row.entry < index.entries.size());
    FUZZ_CHECK(entries.insert(row.entry).second);
    FUZZ_CHECK(row.kind != QuickFindKind::Text);
    for (std::size_t i = 0; i < query.words.size(); ++i) {
      const bool prefix = query.lastIsPrefix && i + 1 == query.words.size();
      FUZZ_CHECK(Holds(index.entries[row.entry], query.words[i].text, prefix));
    }
  }

  // The text index's pages are among the records only where the input names
  // them; the others are passed over.
  AddTextRows(rows, index, hits);
  FUZZ_CHECK(rows.size() <= kQuickFindRows);
  entries.clear();
  for (const QuickFindRow& row : rows) FUZZ_CHECK(entries.insert(row.entry).second);
  return 0;
}
