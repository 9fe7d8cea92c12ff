#pragma once
// A help collection laid out in a fresh temporary program folder, with its
// data folder and a run state pointing at both.

#include <string>
#include <vector>

#include "app/RunState.h"
#include "collection/Scan.h"
#include "state/DataFiles.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"

namespace zant::test {

struct CollectionFixture {
  TempDir tmp;
  ScriptedHost host;
  RunState state;
  std::string root;

  explicit CollectionFixture(Product product = Product::VDX,
                             const std::string& programFolder = "prog") {
    root = tmp.MakeDir(programFolder + "/ZANT Docs");
    state.HelpRoot = root;
    FormDataFilePaths(state.paths, tmp.MakeDir("data"));
    state.settings.ChosenProduct = product;
  }

  // What the scan reads and writes of the run state.
  ScanParts ScanPartsOf() {
    return {state.scan, state.settings.ChosenProduct, state.settings.HelpFileCount, state.paths};
  }

  // Writes a page below the help root and gives its full path.
  std::string Page(const std::string& rel, const std::string& content = "<html></html>\r\n") {
    return tmp.Write(RootRel(rel), content);
  }
  std::string RootRel(const std::string& rel) const {
    return root.substr(tmp.path().size() + 1) + "/" + rel;
  }
  std::string Path(const std::string& rel) const { return root + "/" + rel; }

  // The found pages, relative to the help root.
  std::vector<std::string> FoundBelowRoot() const {
    std::vector<std::string> out;
    for (const auto& p : state.scan.FindFilesResults2) out.push_back(p.substr(root.size() + 1));
    return out;
  }

  // Puts every data file in place, to see which ones a stage deletes.
  void WriteDataFiles() const {
    for (const std::string* p : {&state.paths.ContentListFile, &state.paths.NavListFile,
                                 &state.paths.SettingsFile, &state.paths.SearchIndexFile})
      tmp.Write(p->substr(tmp.path().size() + 1), "x\r\n");
  }
};

}  // namespace zant::test
