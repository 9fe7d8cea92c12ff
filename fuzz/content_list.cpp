// The readers of the content list: the navigation list writer, the
// directory-page build and the search index. Input: the list's text, whose
// absolute paths are taken as paths below the help root ("/000 Main.htm"),
// so that the build writes nowhere else; a fault that stops the build ends
// the run through the host, as it ends the program.

#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/RunState.h"
#include "collection/NavigationList.h"
#include "collection/PathParts.h"
#include "collection/TextHelpers.h"
#include "navpages/DirectoryBuild.h"
#include "platform/FileSystem.h"
#include "search/SearchIndex.h"
#include "support/ScriptedHost.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zant;
  RunState& state = fuzz::FreshState();
  test::ScriptedHost host;
  fuzz::FreshFolder("prog");
  fuzz::PointAtScratch(state);
  PrepareDirPageTexts(state.dirTexts);

  std::string list;
  const std::vector<std::string> lines = SplitLines(fuzz::Text(data, size));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const bool absolute = i > 0 && !line.empty() && line[0] == '/';
    list += absolute ? fuzz::BelowRoot(state.HelpRoot, line) : line;
    list += "\r\n";
  }
  fuzz::WriteFile(state.paths.ContentListFile, list);

  const std::string& path = state.paths.ContentListFile;
  try {
    std::string reason;
    FUZZ_CHECK(WriteNavigationList(state.settings.RootName, state.HelpRoot, path,
                                   state.paths.NavListFile, host, reason));
    DirectoryBuildHooks hooks;
    hooks.buildTime = [] { return std::string("then"); };
    state.settings.MainPage = BuildDirectoryPages(
        {state.dirTexts, state.scan, state.paths, state.HelpRoot}, host, host, path, hooks);
    if (!state.settings.MainPage.empty()) {
      FUZZ_CHECK(StartsWith(state.settings.MainPage, state.HelpRoot + "/"));
    }
  } catch (const ProgramEnded&) {
    // A numbering fault: the program would have ended here.
  }
  std::string reason;
  FUZZ_CHECK(
      WriteSearchIndex(state.settings.RootName, path, state.paths.SearchIndexFile, host, reason));
  return 0;
}
