// Searches of the full-text index with fuzzed texts. Input: the text typed
// in the search box, or, when it begins as an SQLite file does ("SQLite
// format 3" and a zero byte), an index file, damaged as the fuzzer likes.
//
// Besides running clean, every text is searched: one the full-text engine
// cannot parse is searched as plain words, giving what the plain-words
// query gives, and never an error. Hits come best first, within the limit,
// each a page of the index with a snippet in valid UTF-8.
//
// An index file is searched as it stands (the hits within the limit, their
// titles and snippets valid UTF-8, whatever it holds), then a build for the pages of
// the small index is run on it: it ends built, and the index it leaves
// finds what the small index finds.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "fulltext/FullTextBuild.h"
#include "fulltext/FullTextQuery.h"
#include "fulltext/FullTextSchema.h"
#include "fulltext/TextEncoding.h"

namespace {

using namespace zant;

constexpr int kLimit = 5;

constexpr std::string_view kSqliteHeader{"SQLite format 3\0", 16};

// A small index, built once for the whole run.
struct Index {
  std::string db;
  std::set<std::string> paths;
  std::vector<FullTextPage> pages;

  Index() {
    const std::string folder = fuzz::FreshFolder("fulltext");
    db = FullTextIndexPath(folder);
    const char* const bodies[] = {
        "<p>The vacuum pump holds the vacuum. Check the vacuum daily.</p>",
        "<p>Set the feed override to 100 percent and AND OR NOT NEAR.</p>",
        "<p>Caf&eacute; cr&egrave;me, &#x2026; &quot;quoted&quot; words * and - signs</p>",
        "<p>Each axis moves within its travel limits; the title weighs more.</p>",
        "<p>\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E text and \xF0\x9F\x98\x80 marks</p>",
        "<p>vacuum vacuum axis feed 100 percent limits travel pump</p>"};
    int n = 0;
    for (const char* body : bodies) {
      const std::string path = folder + "/page" + std::to_string(n++) + ".htm";
      fuzz::WriteFile(path, body);
      pages.push_back({path, "Page " + std::to_string(n)});
      paths.insert(path);
    }
    FUZZ_CHECK(BuildFullTextIndex(db, pages).outcome == FullTextBuildOutcome::Built);
  }
};

std::vector<std::string> Paths(const FullTextResult& result) {
  std::vector<std::string> paths;
  for (const FullTextHit& hit : result.hits) paths.push_back(hit.path);
  return paths;
}

std::vector<std::string> SortedPaths(const FullTextResult& result) {
  std::vector<std::string> paths = Paths(result);
  std::sort(paths.begin(), paths.end());
  return paths;
}

const char* const kQueries[] = {"vacuum", "axis OR feed", "\"quoted words\"", "trav*"};

// The index file of the input: searched as it is, then built for the small
// index's pages.
void SearchAndBuildOn(const Index& index, FullTextReader& sound, std::string_view file) {
  const std::string db = FullTextIndexPath(fuzz::FreshFolder("damaged"));
  fuzz::WriteFile(db, file);
  {
    FullTextReader reader(db, 0);
    for (const char* query : kQueries) {
      const FullTextResult result = reader.Search(query, kLimit);
      FUZZ_CHECK(result.hits.size() <= static_cast<std::size_t>(kLimit));
      for (const FullTextHit& hit : result.hits)
        FUZZ_CHECK(IsValidUtf8(hit.title) && IsValidUtf8(hit.snippet));
    }
  }
  const FullTextBuildReport built = BuildFullTextIndex(db, index.pages);
  if (built.outcome != FullTextBuildOutcome::Built)
    std::fprintf(stderr, "the build failed: %s\n", built.error.c_str());
  FUZZ_CHECK(built.outcome == FullTextBuildOutcome::Built);
  FullTextReader rebuilt(db, 0);
  for (const char* query : kQueries) {
    const FullTextResult result = rebuilt.Search(query, kFullTextMaxLimit);
    FUZZ_CHECK(result.status == FullTextStatus::Ok);
    FUZZ_CHECK(SortedPaths(result) == SortedPaths(sound.Search(query, kFullTextMaxLimit)));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Index index;
  static FullTextReader reader(index.db);
  const std::string text = fuzz::Text(data, size);
  if (text.starts_with(kSqliteHeader)) {
    SearchAndBuildOn(index, reader, text);
    return 0;
  }

  const FullTextResult result = reader.Search(text, kLimit);
  FUZZ_CHECK(result.status == FullTextStatus::Ok);
  FUZZ_CHECK(result.hits.size() <= static_cast<std::size_t>(kLimit));
  for (std::size_t i = 0; i < result.hits.size(); ++i) {
    const FullTextHit& hit = result.hits[i];
    FUZZ_CHECK(index.paths.count(hit.path) == 1);
    FUZZ_CHECK(IsValidUtf8(hit.snippet));
    FUZZ_CHECK(i == 0 || result.hits[i - 1].rank <= hit.rank);
  }
  if (result.searchedAsWords) {
    const FullTextResult words = reader.Search(PlainWordsQuery(text), kLimit);
    FUZZ_CHECK(words.status == FullTextStatus::Ok);
    FUZZ_CHECK(Paths(words) == Paths(result));
  }
  return 0;
}
