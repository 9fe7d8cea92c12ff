#pragma once
// The build stages a start runs on a help collection, for the benchmarks:
// scan, content list, directory pages (written over the collection's "000"
// pages), search index and navigation list, in a data folder of the
// caller's. Gives the pages of the navigation list and what the build error
// window would show. A list that cannot be written ends the process: every
// figure after it would be meaningless.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/RunState.h"
#include "collection/BuildReport.h"
#include "collection/ContentList.h"
#include "collection/NavigationList.h"
#include "collection/PathParts.h"
#include "collection/Scan.h"
#include "fulltext/FullTextBuild.h"
#include "fulltext/NavigationPages.h"
#include "navpages/DirectoryBuild.h"
#include "platform/Host.h"
#include "search/SearchIndex.h"
#include "state/DataFiles.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"

namespace zant::bench {

struct CollectionLists {
  std::vector<FullTextPage> pages;  // the navigation list's pages, in content order
  std::string buildErrors;          // the build error report, empty when it has nothing
  DataPaths paths;                  // the data files written
};

inline void RequireWritten(bool written, const char* what, const std::string& reason) {
  if (written) return;
  std::fprintf(stderr, "%s could not be written: %s\n", what, reason.c_str());
  std::exit(1);
}

// The collection at root, the data files in the folder data. A numbering
// fault of the collection (the build would stop the program) is thrown as
// ProgramEnded, with the host's messages in `host`.
inline CollectionLists BuildCollectionLists(const std::string& root, const std::string& data,
                                            test::ScriptedHost& host) {
  RunState state;
  state.HelpRoot = root;
  FormDataFilePaths(state.paths, data);
  state.settings.ChosenProduct = Product::VDX;
  PrepareDirPageTexts(state.dirTexts);
  FindHelpFiles(
      {state.scan, state.settings.ChosenProduct, state.settings.HelpFileCount, state.paths}, host,
      host, state.HelpRoot, "*.htm");
  std::string reason;
  RequireWritten(WriteContentList(state.scan, state.settings.RootName, state.paths.ContentListFile,
                                  host, reason),
                 "The content list", reason);
  state.settings.MainPage =
      BuildDirectoryPages({state.dirTexts, state.scan, state.paths, state.HelpRoot}, host, host,
                          state.paths.ContentListFile);
  RequireWritten(WriteSearchIndex(state.settings.RootName, state.paths.ContentListFile,
                                  state.paths.SearchIndexFile, host, reason),
                 "The search index", reason);
  RequireWritten(
      WriteNavigationList(state.settings.RootName, state.HelpRoot, state.paths.ContentListFile,
                          state.paths.NavListFile, host, reason),
      "The navigation list", reason);
  return {NavigationListPages(state.paths.NavListFile), BuildErrorReport(state.scan), state.paths};
}

inline CollectionLists BuildCollectionLists(const std::string& root, const std::string& data) {
  test::ScriptedHost host;
  return BuildCollectionLists(root, data, host);
}

// A copy of the help collection at `source` in a program folder of tmp's,
// with its lists built in a data folder of tmp's.
struct CopiedCollection {
  std::string program;  // the program folder
  std::string root;     // its "ZANT Docs" folder, the copy
  std::string data;     // the data folder
  CollectionLists lists;
};

// A numbering fault of the collection (the build would stop the program)
// ends the process, with the host's messages on standard error.
inline CopiedCollection CopyAndBuildCollection(const std::string& source, test::TempDir& tmp,
                                               test::ScriptedHost& host) {
  CopiedCollection copy;
  copy.program = tmp.MakeDir("prog");
  copy.root = tmp.MakeDir("prog/ZANT Docs");
  std::filesystem::copy(
      source, copy.root,
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  copy.data = tmp.MakeDir("data");
  try {
    copy.lists = BuildCollectionLists(copy.root, copy.data, host);
  } catch (const ProgramEnded&) {
    std::fprintf(stderr, "The build stopped:\n");
    for (const auto& m : host.messages) std::fprintf(stderr, "  %s\n", m.text.c_str());
    std::exit(1);
  }
  return copy;
}

}  // namespace zant::bench
