// The keyword search over a fuzzed search index. Input: the search text,
// a line end, then the index file's bytes. Every hit must name a line of
// the index and carry that line's first two fields.

#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/RunState.h"
#include "platform/FileSystem.h"
#include "search/KeywordSearch.h"
#include "support/ScriptedHost.h"
#include "viewer/NullViewerPorts.h"

namespace {

// The search tab counting its results, with the main window and its viewer.
class CountingPort : public zant::NullSearchPort,
                     public zant::NullMainWindowPort,
                     public zant::NullViewerPort {
 public:
  int results = 0;
  void ClearSearchResults() override { results = 0; }
  void AddSearchResult(const std::string&, const std::vector<std::string>&) override { ++results; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zant;
  RunState& state = fuzz::FreshState();
  test::ScriptedHost host;
  fuzz::PointAtScratch(state);
  const std::string input = fuzz::Text(data, size);
  const std::size_t end = input.find('\n');
  std::string text = input.substr(0, end);
  if (!text.empty() && text.back() == '\r') text.pop_back();
  const std::string index = end == std::string::npos ? std::string() : input.substr(end + 1);
  fuzz::WriteFile(state.paths.SearchIndexFile, index);

  CountingPort port;
  SearchCommand(state.search, {state.tree, state.settings.RootName}, state.paths.SearchIndexFile,
                host, port, port, text);
  const SearchState& search = state.search;
  FUZZ_CHECK(search.HitCount >= 0 && search.HitCount <= kSearchHitSlots);
  FUZZ_CHECK(port.results == search.HitCount);

  const std::vector<std::string> lines = SplitLines(index);
  for (int i = 0; i < search.HitCount; ++i) {
    const SearchHit& hit = search.SearchHits[static_cast<std::size_t>(i)];
    const long line = std::stol(hit.IndexLine);
    FUZZ_CHECK(line >= 1 && line <= static_cast<long>(lines.size()));
    FUZZ_CHECK(lines[static_cast<std::size_t>(line - 1)].find(hit.Title) != std::string::npos);
  }
  for (int item : {-1, 0, static_cast<int>(search.HitCount)})
    ChooseSearchResult(state.search, port, port, item);
  return 0;
}
