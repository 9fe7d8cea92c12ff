// Times the build stages on generated help collections of 500, 1000 and 2500
// pages and sets them beside the raw floor on the same tree: walking its
// folders and reading the first 4 KB of every page.
//
//   build_stages [runs] [pages]   (default: 9 runs each of 500, 1000 and 2500
//                                  pages; medians are printed)

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BenchStats.h"
#include "CollectionLists.h"
#include "GeneratedCollection.h"
#include "app/RunState.h"
#include "collection/ContentList.h"
#include "collection/NavigationList.h"
#include "collection/PathParts.h"
#include "collection/Scan.h"
#include "navpages/DirectoryBuild.h"
#include "search/SearchIndex.h"
#include "state/DataFiles.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

using zant::bench::Median;
using zant::bench::Min;
using zant::bench::Ms;

// A list a stage could not write makes every figure after it meaningless.
using zant::bench::RequireWritten;

// One size's generated tree, kept for the whole of RunSize: root is the help folder inside tmp,
// and pages is the divisor of the per-page figures.
struct Collection {
  zant::test::TempDir tmp;
  std::string root;
  int pages = 0;
};

// The count kept is the one WriteCollection returns, not the requested total, so the per-page
// figures rest on that number.
void MakeCollection(Collection& c, int total) {
  c.root = c.tmp.MakeDir("prog/ZANT Docs");
  c.pages = zant::bench::WriteCollection(c.root, total);
}

// The floor: walk the folders and read the first 4 KB of every page.
std::size_t Floor(const std::string& root) {
  std::size_t bytes = 0;
  // The buffer size caps what a page adds: one of 10,000 bytes adds 4096, one of 1500 bytes adds
  // 1500.
  char buf[4096];
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    // The iterator yields folders too. They are descended into but have nothing to read.
    if (!e.is_regular_file()) continue;
    std::FILE* f = std::fopen(e.path().c_str(), "rb");
    // A page that can't be opened is passed over without a message and adds no bytes.
    if (!f) continue;
    bytes += std::fread(buf, 1, sizeof buf, f);
    std::fclose(f);
  }
  return bytes;
}

// One timed step of the build. run works on the state and host of the current pass, while ms
// gathers one entry per counted pass.
struct Stage {
  const char* name;
  std::function<void(zant::RunState&, zant::test::ScriptedHost&)> run;
  std::vector<double> ms;
};

// Generates one collection, sends it through the stages and the floor walk once per pass, then
// prints the medians. The tree and data folder are shared by the passes.
void RunSize(int total, int runs) {
  Collection c;
  MakeCollection(c, total);
  const std::string data = c.tmp.MakeDir("data");

  // The order of this list is the order of the build: the scan that FindHelpFiles works on is
  // handed to WriteContentList, and the three stages after that take the path of the content list.
  std::vector<Stage> stages;
  stages.push_back({"FindHelpFiles",
                    [&](zant::RunState& s, zant::test::ScriptedHost& h) {
                      zant::FindHelpFiles(
                          {s.scan, s.settings.ChosenProduct, s.settings.HelpFileCount, s.paths}, h,
                          h, s.HelpRoot, "*.htm");
                    },
                    {}});
  stages.push_back({"WriteContentList",
                    [](zant::RunState& s, zant::test::ScriptedHost& h) {
                      std::string reason;
                      RequireWritten(zant::WriteContentList(s.scan, s.settings.RootName,
                                                            s.paths.ContentListFile, h, reason),
                                     "The content list", reason);
                    },
                    {}});
  stages.push_back({"BuildDirectoryPages",
                    [](zant::RunState& s, zant::test::ScriptedHost& h) {
                      s.settings.MainPage = zant::BuildDirectoryPages(
                          {s.dirTexts, s.scan, s.paths, s.HelpRoot}, h, h, s.paths.ContentListFile);
                    },
                    {}});
  stages.push_back({"WriteSearchIndex",
                    [](zant::RunState& s, zant::test::ScriptedHost& h) {
                      std::string reason;
                      RequireWritten(
                          zant::WriteSearchIndex(s.settings.RootName, s.paths.ContentListFile,
                                                 s.paths.SearchIndexFile, h, reason),
                          "The search index", reason);
                    },
                    {}});
  stages.push_back({"WriteNavigationList",
                    [](zant::RunState& s, zant::test::ScriptedHost& h) {
                      std::string reason;
                      RequireWritten(zant::WriteNavigationList(s.settings.RootName, s.HelpRoot,
                                                               s.paths.ContentListFile,
                                                               s.paths.NavListFile, h, reason),
                                     "The navigation list", reason);
                    },
                    {}});

  std::vector<double> whole, floor;
  std::size_t found = 0;
  for (int r = -1; r < runs; ++r) {  // run -1 warms the caches
    // A new state and host for each pass, so that no scan results or messages carry over from the
    // pass before. With 9 runs there are ten passes, nine of them counted.
    zant::RunState state;
    zant::test::ScriptedHost host;
    state.HelpRoot = c.root;
    zant::FormDataFilePaths(state.paths, data);
    state.settings.ChosenProduct = zant::Product::VDX;
    zant::PrepareDirPageTexts(state.dirTexts);
    // Paths, product and page texts are set up before the clock starts, so the whole-build figure
    // leaves them out.
    const auto start = Clock::now();
    for (Stage& st : stages) {
      const auto t0 = Clock::now();
      st.run(state, host);
      if (r >= 0) st.ms.push_back(Ms(Clock::now() - t0));
    }
    const auto end = Clock::now();
    found = state.scan.FindFilesResults2.size();
    // Printed after the end time is taken, so console output doesn't count as build time.
    for (const std::string& m : host.MessageTexts()) std::printf("  message: %s\n", m.c_str());
    const auto f0 = Clock::now();
    // The floor is walked in the same pass as the build, and its byte count isn't needed here,
    // only the time.
    Floor(c.root);
    const auto f1 = Clock::now();
    if (r >= 0) {
      whole.push_back(Ms(end - start));
      floor.push_back(Ms(f1 - f0));
    }
  }

  const double w = Median(whole), fl = Median(floor);
  std::printf("\n%d pages (found %zu), median of %d runs\n", c.pages, found, runs);
  for (const Stage& st : stages) {
    const double m = Median(st.ms);
    // Milliseconds times 1000 over pages gives microseconds per page: 25 ms for 500 pages is 50
    // us.
    std::printf("  %-22s %8.2f ms  %6.2f us/page  (min %.2f ms)\n", st.name, m,
                1000.0 * m / c.pages, Min(st.ms));
  }
  std::printf("  %-22s %8.2f ms  %6.2f us/page  (min %.2f ms)\n", "whole build", w,
              1000.0 * w / c.pages, Min(whole));
  std::printf("  %-22s %8.2f ms  %6.2f us/page  (min %.2f ms)\n", "floor (walk + 4 KB)", fl,
              1000.0 * fl / c.pages, Min(floor));
  // A ratio of the two medians, not a median of ratios: 40 ms over 10 ms prints 4.00 x. The
  // minimums compared beside it may come from different passes.
  std::printf("  %-22s %8.2f x  (mins: %.2f x)\n", "build / floor", w / fl,
              Min(whole) / Min(floor));
}

}  // namespace

int main(int argc, char** argv) {
  // The program's application object takes the user's locale (LC_ALL,
  // LANG), and the folder listing's name match runs under it.
  std::setlocale(LC_ALL, "");
  // atoi gives 0 for text that isn't a number, and the lower bound turns that into one run, so
  // there is a counted pass to take a median of.
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  if (argc > 2) {
    RunSize(std::max(10, std::atoi(argv[2])), runs);
    return 0;
  }
  for (int total : {500, 1000, 2500}) RunSize(total, runs);
  return 0;
}
