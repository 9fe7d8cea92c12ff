// Times the full-text index: a full build on the builder's own thread (and
// how long starting and cancelling it hold the calling thread), an update
// with nothing changed and the check of the file it begins with, and
// searches of several kinds.
//
//   fulltext_bench [runs] [pages] [folder]
//
// runs the generated help collection (default: 9 runs on 2500 pages) and,
// given a folder, also the .htm and .html pages below it (a real manual, at
// most 2500 pages). Medians are printed.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "BenchStats.h"
#include "CollectionLists.h"
#include "GeneratedCollection.h"
#include "fulltext/FullTextBuild.h"
#include "fulltext/FullTextBuilder.h"
#include "fulltext/FullTextQuery.h"
#include "fulltext/FullTextSchema.h"
#include "fulltext/NavigationPages.h"
#include "fulltext/Sqlite.h"
#include "state/DataFiles.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

using zant::bench::Max;
using zant::bench::Median;
using zant::bench::Ms;

// Every .htm and .html page below a folder, in path order, at most 2500.
std::vector<zant::FullTextPage> FolderPages(const std::string& folder) {
  std::vector<zant::FullTextPage> pages;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    const std::string ext = e.path().extension().string();
    if (e.is_regular_file() && (ext == ".htm" || ext == ".html"))
      pages.push_back({e.path().string(), e.path().stem().string()});
  }
  std::sort(pages.begin(), pages.end(),
            [](const auto& a, const auto& b) { return a.path < b.path; });
  if (pages.size() > 2500) pages.resize(2500);
  return pages;
}

const char* OutcomeName(zant::FullTextBuildOutcome o) {
  switch (o) {
    case zant::FullTextBuildOutcome::Built:
      return "built";
    case zant::FullTextBuildOutcome::Cancelled:
      return "cancelled";
    case zant::FullTextBuildOutcome::Failed:
      return "failed";
  }
  return "?";
}

void Measure(const std::vector<zant::FullTextPage>& pages, const std::string& db,
             const std::vector<std::string>& queries, int runs) {
  std::uintmax_t bytes = 0;
  for (const auto& p : pages) bytes += fs::file_size(p.path);
  std::printf("%zu pages, %.1f MB of HTML, median of %d runs\n", pages.size(),
              static_cast<double>(bytes) / 1e6, runs);

  // Full build from nothing, on the builder's thread.
  std::vector<double> build, start, cancel;
  zant::FullTextBuildReport report;
  for (int r = -1; r < runs; ++r) {  // run -1 warms the caches
    zant::DeleteFullTextIndexFiles(db);
    zant::LaunchAtOnce launcher;
    zant::FullTextBuilder builder(launcher);
    const auto t0 = Clock::now();
    builder.Start(db, pages);
    const auto t1 = Clock::now();
    builder.Wait();
    const auto t2 = Clock::now();
    report = builder.LastReport();
    if (r >= 0) {
      start.push_back(Ms(t1 - t0));
      build.push_back(Ms(t2 - t0));
    }
  }
  std::printf("  full build (own thread)   %8.2f ms  (max %.2f)  %s, %d pages read, %.1f MB\n",
              Median(build), Max(build), OutcomeName(report.outcome), report.pagesRead,
              static_cast<double>(fs::file_size(db)) / 1e6);
  std::printf("  calling thread, start     %8.3f ms  (max %.3f)\n", Median(start), Max(start));

  // Cancelling a full build halfway.
  for (int r = 0; r < runs; ++r) {
    zant::DeleteFullTextIndexFiles(db);
    zant::LaunchAtOnce launcher;
    zant::FullTextBuilder builder(launcher);
    builder.Start(db, pages);
    while (builder.PagesDone() < static_cast<int>(pages.size()) / 2)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const auto t0 = Clock::now();
    builder.Cancel();
    cancel.push_back(Ms(Clock::now() - t0));
  }
  std::printf("  calling thread, cancel    %8.3f ms  (max %.3f)\n", Median(cancel), Max(cancel));
  zant::BuildFullTextIndex(db, pages);

  // Update with nothing changed.
  std::vector<double> update;
  for (int r = -1; r < runs; ++r) {
    const auto t0 = Clock::now();
    report = zant::BuildFullTextIndex(db, pages);
    if (r >= 0) update.push_back(Ms(Clock::now() - t0));
  }
  std::printf("  update, nothing changed   %8.2f ms  (max %.2f)  %s, %d read, %d kept\n",
              Median(update), Max(update), OutcomeName(report.outcome), report.pagesRead,
              report.pagesKept);

  // The update's deep check alone, and the full-text engine's own check in
  // it, each on a connection of its own as the build opens one.
  std::vector<double> deep, engine;
  for (int r = -1; r < runs; ++r) {
    zant::SqliteDb conn;
    if (conn.Open(db, SQLITE_OPEN_READWRITE) != SQLITE_OK) {
      std::fprintf(stderr, "the index could not be opened for its check\n");
      std::exit(1);
    }
    const auto t0 = Clock::now();
    const zant::SchemaCheck check = zant::CheckFullTextSchema(conn, true);
    const auto t1 = Clock::now();
    const int rc = conn.Exec("INSERT INTO ft(ft) VALUES('integrity-check')");
    const auto t2 = Clock::now();
    if (check != zant::SchemaCheck::Trusted || rc != SQLITE_OK) {
      std::fprintf(stderr, "the index failed its check\n");
      std::exit(1);
    }
    if (r >= 0) {
      deep.push_back(Ms(t1 - t0));
      engine.push_back(Ms(t2 - t1));
    }
  }
  std::printf("  update's deep check       %8.2f ms  (max %.2f)\n", Median(deep), Max(deep));
  std::printf("    of it, engine's check   %8.2f ms  (max %.2f)\n", Median(engine), Max(engine));

  // Searches, on one reader kept open as the window keeps it.
  zant::FullTextReader reader(db);
  std::vector<double> medians;
  std::printf("  searches (median, max, hits of at most %d):\n", zant::kFullTextDefaultLimit);
  for (const std::string& q : queries) {
    std::vector<double> ms;
    zant::FullTextResult res;
    for (int r = -1; r < runs * 5; ++r) {
      const auto t0 = Clock::now();
      res = reader.Search(q);
      if (r >= 0) ms.push_back(Ms(Clock::now() - t0));
    }
    medians.push_back(Median(ms));
    std::printf("    %-26s %7.3f ms  %7.3f ms  %4zu%s\n", q.c_str(), Median(ms), Max(ms),
                res.hits.size(), res.searchedAsWords ? "  (as words)" : "");
  }
  std::printf("  search, median of the kinds %6.3f ms\n\n", Median(medians));
}

// What a start of the window adds: reading the navigation list (done on the
// build thread), the calling thread's share of starting the update, and the
// time until the index is up to date with nothing changed.
void MeasureWindowStart(const std::string& navList, const std::string& db, int runs) {
  std::vector<double> read, start, ready;
  for (int r = -1; r < runs; ++r) {
    const auto t0 = Clock::now();
    const std::vector<zant::FullTextPage> pages = zant::NavigationListPages(navList);
    const auto t1 = Clock::now();
    zant::LaunchAtOnce launcher;
    zant::FullTextBuilder builder(launcher);
    const auto t2 = Clock::now();
    builder.StartForNavigationList(db, navList);
    const auto t3 = Clock::now();
    builder.Wait();
    const auto t4 = Clock::now();
    if (r < 0 || !builder.Ready()) continue;
    read.push_back(Ms(t1 - t0));
    start.push_back(Ms(t3 - t2));
    ready.push_back(Ms(t4 - t2));
  }
  if (read.empty()) return;
  std::printf("  window start, list read   %8.3f ms  (max %.3f, on the build thread)\n",
              Median(read), Max(read));
  std::printf("  window start, calling     %8.3f ms  (max %.3f)\n", Median(start), Max(start));
  std::printf("  window start, up to date  %8.2f ms  (max %.2f)\n\n", Median(ready), Max(ready));
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  const int total = argc > 2 ? std::clamp(std::atoi(argv[2]), 10, 2500) : 2500;

  zant::test::TempDir tmp;
  const std::string root = tmp.MakeDir("prog/ZANT Docs");
  zant::bench::WriteCollection(root, total);
  const std::string data = tmp.MakeDir("data");
  std::printf("Generated collection: ");
  Measure(zant::bench::BuildCollectionLists(root, data).pages, zant::FullTextIndexPath(data),
          {"vacuum", "spindle speed", "\"feed override\"", "vacu*", "kadix*", "rovenmor",
           "axis AND limit OR brake", "\"foo", "(", "the"},
          runs);
  zant::DataPaths paths;
  zant::FormDataFilePaths(paths, data);
  MeasureWindowStart(paths.NavListFile, zant::FullTextIndexPath(data), runs);

  if (argc > 3) {
    std::printf("%s: ", argv[3]);
    Measure(FolderPages(argv[3]), zant::FullTextIndexPath(tmp.MakeDir("data2")),
            {"ownership", "borrow checker", "\"mutable reference\"", "lifeti*", "closure",
             "trait AND generic OR macro", "\"foo", "(", "the"},
            runs);
  }
  return 0;
}
