// The search index's reading of page heads (the keyword lines at the top of
// a page). Input: up to eight pages, cut at NUL bytes. The index must hold
// one line for each page, in list order, opening with its title and path.

#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/RunState.h"
#include "collection/TextHelpers.h"
#include "platform/FileSystem.h"
#include "search/SearchIndex.h"
#include "support/ScriptedHost.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zant;
  RunState& state = fuzz::FreshState();
  test::ScriptedHost host;
  fuzz::FreshFolder("prog");
  fuzz::PointAtScratch(state);

  const std::vector<std::string> pages = fuzz::Parts(fuzz::Text(data, size), 8);
  std::string list = state.settings.RootName + "\r\n";
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const std::string name = "0" + std::to_string(i) + "0 Page " + std::to_string(i) + ".htm";
    paths.push_back(state.HelpRoot + "/" + name);
    fuzz::WriteFile(paths.back(), pages[i]);
    list += paths.back() + "\r\n";
  }
  fuzz::WriteFile(state.paths.ContentListFile, list + "\r\n\r\n");

  std::string reason;
  FUZZ_CHECK(WriteSearchIndex(state.settings.RootName, state.paths.ContentListFile,
                              state.paths.SearchIndexFile, host, reason));
  std::vector<std::string> index;
  FUZZ_CHECK(ReadTextLines(state.paths.SearchIndexFile, index));
  FUZZ_CHECK(index.size() == paths.size());
  for (std::size_t i = 0; i < index.size(); ++i) {
    FUZZ_CHECK(StartsWith(index[i], "Page " + std::to_string(i) + "," + paths[i]));
  }
  return 0;
}
