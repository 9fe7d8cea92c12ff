// Times quick find from a key to the updated list: for every prefix of a few
// typed texts ("r", "ro", "rou", ... "routine vac"), the rows from titles and
// keyword lines (shown at once), the search of the pages' text and the rows
// it adds (on the text search's thread), and both together, as the median
// and 90th percentile over all keys. Also the text search asked of that
// thread (question to answer, keys without a text search left out) and what
// making quick find's records costs after a build.
//
//   quick_find [runs] [pages] [folder]
//
// runs the generated help collection (default: 5 runs on 2500 pages) and,
// given a folder, a help collection made by bench/pg_collection.sh, which
// is copied and built first (its "000" pages are rewritten).

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "BenchStats.h"
#include "CollectionLists.h"
#include "GeneratedCollection.h"
#include "fulltext/FullTextBuild.h"
#include "fulltext/FullTextQuery.h"
#include "fulltext/FullTextSchema.h"
#include "platform/FileSystem.h"
#include "quickfind/QuickFindIndex.h"
#include "quickfind/QuickFindMatch.h"
#include "quickfind/QuickFindQuery.h"
#include "quickfind/QuickFindTextWorker.h"
#include "search/SearchRecords.h"
#include "support/RecordingTree.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"
#include "viewer/ContentsTree.h"

using Clock = std::chrono::steady_clock;

namespace {

using zant::bench::Ms;
using zant::bench::Percentile;

// Every prefix of the text, one a key.
std::vector<std::string> Keys(const std::string& text) {
  std::vector<std::string> keys;
  for (std::size_t n = 1; n <= text.size(); ++n) keys.push_back(text.substr(0, n));
  return keys;
}

struct Times {
  std::vector<double> titles, text, both, thread;
  void Print(const char* what, const std::vector<double>& v) const {
    std::printf("  %-34s median %7.3f ms   90th %7.3f ms   max %7.3f ms\n", what,
                Percentile(v, 0.5), Percentile(v, 0.9), Percentile(v, 1.0));
  }
};

// The answers of the text search's thread, waited for one by one.
class Waiter {
 public:
  zant::QuickFindTextWorker::Answered Sink() {
    return [this](const zant::QuickFindTextAnswer& answer) {
      std::lock_guard lock(mutex_);
      last_ = answer.ticket;
      changed_.notify_all();
    };
  }
  void Until(std::uint64_t ticket) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return last_ == ticket; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::uint64_t last_ = 0;
};

// lists: the collection's, built in the data folder `data`, beside the
// program folder `program`.
void Measure(const zant::bench::CollectionLists& lists, const std::string& program,
             const std::string& data, const std::string& rootName,
             const std::vector<std::string>& typed, int runs) {
  zant::test::ScriptedHost host;
  const std::string db = zant::FullTextIndexPath(data);
  if (zant::BuildFullTextIndex(db, lists.pages).outcome != zant::FullTextBuildOutcome::Built) {
    std::fprintf(stderr, "the full-text index was not built\n");
    std::exit(1);
  }
  zant::test::RecordingTree sink;
  zant::ContentTree tree;
  zant::LoadContentsTree(tree, rootName, program, host, lists.paths.NavListFile, sink);

  // What quick find makes after a build: the records and its index.
  std::vector<double> make;
  zant::QuickFindIndex index;
  for (int r = -1; r < runs; ++r) {
    const auto t0 = Clock::now();
    std::vector<std::string> lines;
    zant::ReadTextLines(lists.paths.SearchIndexFile, lines);
    index = zant::BuildQuickFindIndex(zant::SearchRecordsOf(lines), tree, rootName);
    if (r >= 0) make.push_back(Ms(Clock::now() - t0));
  }
  std::printf("%zu pages, %d tree nodes; records made after a build: median %.2f ms\n",
              index.entries.size(), tree.nodeCount, Percentile(make, 0.5));

  zant::FullTextReader reader(db);
  Waiter waiter;
  zant::LaunchAtOnce launcher;
  zant::QuickFindTextWorker worker(launcher, waiter.Sink());
  std::uint64_t ticket = 0;
  Times t;
  std::size_t rows = 0, keys = 0;
  for (int r = -1; r < runs; ++r) {
    for (const std::string& text : typed) {
      for (const std::string& key : Keys(text)) {
        const auto t0 = Clock::now();
        const zant::QuickFindQuery query = zant::ParseQuickFind(key);
        std::vector<zant::QuickFindRow> found = zant::MatchTitlesAndKeywords(index, query);
        const auto t1 = Clock::now();
        const std::string fts = zant::QuickFindTextQuery(query);
        if (!fts.empty()) {
          const zant::FullTextResult result =
              reader.Search(fts, static_cast<int>(zant::kQuickFindRows));
          zant::AddTextRows(found, index, result.hits);
        }
        const auto t2 = Clock::now();
        // The same search through the text search's thread.
        if (!fts.empty()) {
          worker.Ask(++ticket, db, fts, static_cast<int>(zant::kQuickFindRows));
          waiter.Until(ticket);
        }
        const auto t3 = Clock::now();
        if (r < 0) continue;
        t.titles.push_back(Ms(t1 - t0));
        t.text.push_back(Ms(t2 - t1));
        t.both.push_back(Ms(t2 - t0));
        if (!fts.empty()) t.thread.push_back(Ms(t3 - t2));
        rows += found.size();
        ++keys;
      }
    }
  }
  std::printf("  %zu keys a run, %.1f rows a key on average, %d runs:\n", keys / runs,
              static_cast<double>(rows) / static_cast<double>(keys), runs);
  t.Print("titles and keywords (at once)", t.titles);
  t.Print("page text (its own thread)", t.text);
  t.Print("key to the whole list", t.both);
  if (!t.thread.empty()) t.Print("page text, asked of its thread", t.thread);

  // The slowest keys, for the record.
  std::printf("  per key (median of the runs, whole list):");
  int shown = 0;
  for (const std::string& text : typed) {
    for (const std::string& key : Keys(text)) {
      std::vector<double> ms;
      for (int r = 0; r < runs; ++r) {
        const auto t0 = Clock::now();
        const zant::QuickFindQuery query = zant::ParseQuickFind(key);
        std::vector<zant::QuickFindRow> found = zant::MatchTitlesAndKeywords(index, query);
        const std::string fts = zant::QuickFindTextQuery(query);
        if (!fts.empty())
          zant::AddTextRows(found, index,
                            reader.Search(fts, static_cast<int>(zant::kQuickFindRows)).hits);
        ms.push_back(Ms(Clock::now() - t0));
      }
      if (shown++ % 5 == 0) std::printf("\n   ");
      std::printf(" %-19s %6.2f", ("\"" + key + "\"").c_str(), Percentile(ms, 0.5));
    }
  }
  std::printf("\n\n");
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const int total = argc > 2 ? std::clamp(std::atoi(argv[2]), 10, 2500) : 2500;

  zant::test::TempDir tmp;
  const std::string root = tmp.MakeDir("prog/ZANT Docs");
  zant::bench::WriteCollection(root, total);
  const std::string data = tmp.MakeDir("data");
  zant::test::ScriptedHost host;
  std::printf("Generated collection: ");
  Measure(zant::bench::BuildCollectionLists(root, data, host), tmp / "prog", data, "",
          {"routine vac", "spindle speed", "vacuum pump", "axis limit", "emergency stop",
           "feed override"},
          runs);

  if (argc > 3) {
    zant::test::TempDir other;
    zant::test::ScriptedHost otherHost;
    const zant::bench::CopiedCollection copy =
        zant::bench::CopyAndBuildCollection(argv[3], other, otherHost);
    std::printf("%s: ", argv[3]);
    Measure(copy.lists, copy.program, copy.data, "",
            {"routine vac", "foreign key", "autovacuum", "wal_level", "create index conc",
             "shared_buffers"},
            runs);
  }
  return 0;
}
