// The Search tab's result list with "Also search page text" checked, on a
// real manual: for texts that many pages hold, and for each most of text
// hits a search asks for (200, as the list once had, 1000, and all of them,
// as it has now), the time from the search to the list filled and drawn
// (the search's pause of about 4 seconds left out, as is the index's
// build), the rows listed, and the text search alone. Prints the median of
// the runs and the slowest.
//
//   search_list_bench <collection folder> [runs]   (QT_QPA_PLATFORM=offscreen)
//
// The folder is a help collection (bench/pg_collection.sh makes the
// PostgreSQL manual's). It is copied to a temporary program folder, where
// the build stages run on it as at a start and the full-text index is
// built anew; the contents tree is loaded from the navigation list, so each
// row gets its place in the contents as in the window.
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchStats.h"
#include "CollectionLists.h"
#include "fulltext/FullTextBuild.h"
#include "fulltext/FullTextQuery.h"
#include "fulltext/FullTextSchema.h"
#include "platform/qt/QtText.h"
#include "search/KeywordSearch.h"
#include "search/ui/SearchTab.h"
#include "state/SearchState.h"
#include "support/RecordingTree.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"
#include "viewer/ContentsTree.h"
#include "viewer/NullViewerPorts.h"

namespace fs = std::filesystem;

namespace {

// The search tab's port as the window has it, with the text search's most
// of hits to choose.
class ListPort : public zant::NullSearchPort {
 public:
  ListPort(zant::ui::SearchTab& tab, zant::FullTextReader& reader) : tab_(tab), reader_(reader) {}

  int limit = zant::kFullTextDefaultLimit;

  void ClearSearchResults() override { tab_.FindFilesResults()->clear(); }
  void AddSearchResult(const std::string& title, const std::vector<std::string>& place) override {
    tab_.AddSearchResult(zant::qt::ToQ(title), zant::qt::ToQ(place));
  }
  zant::PageTextAnswer SearchPageText(const std::string& text) override {
    zant::PageTextAnswer answer;
    const zant::FullTextResult result = reader_.Search(text, limit);
    for (const zant::FullTextHit& hit : result.hits)
      answer.hits.push_back({hit.path, hit.title, hit.snippet});
    return answer;
  }
  void AddPageTextResult(const std::string& title, const std::vector<std::string>& place,
                         const std::string& snippet) override {
    tab_.AddPageTextResult(zant::qt::ToQ(title), zant::qt::ToQ(place), zant::qt::ToQ(snippet));
  }
  int SearchResultCount() const override { return tab_.FindFilesResults()->count(); }
  void FocusFirstSearchResult() override { tab_.FocusFirstResult(); }

 private:
  zant::ui::SearchTab& tab_;
  zant::FullTextReader& reader_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2 || !fs::is_directory(argv[1])) {
    std::fprintf(stderr, "usage: search_list_bench <collection folder> [runs]\n");
    return 2;
  }
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
  zant::test::TempDir tmp;
  zant::test::ScriptedHost host;
  const zant::bench::CopiedCollection copy =
      zant::bench::CopyAndBuildCollection(argv[1], tmp, host);
  const zant::bench::CollectionLists& lists = copy.lists;
  const std::string db = zant::FullTextIndexPath(copy.data);
  if (zant::BuildFullTextIndex(db, lists.pages).outcome != zant::FullTextBuildOutcome::Built) {
    std::fprintf(stderr, "The full-text index was not built.\n");
    return 1;
  }
  zant::ContentTree tree;
  const std::string rootName = zant::kDefaultRootName;
  zant::test::RecordingTree sink;
  zant::LoadContentsTree(tree, rootName, copy.program, host, lists.paths.NavListFile, sink);
  std::printf("%s: %zu pages, %d nodes in the contents\n", argv[1], lists.pages.size(),
              tree.nodeCount);

  zant::ui::SearchTab tab;
  tab.resize(320, 700);
  tab.FindFilesResults()->setGeometry(10, 80, 300, 560);
  tab.show();
  zant::FullTextReader reader(db);
  ListPort port(tab, reader);
  zant::NullMainWindowPort window;

  std::printf("%-8s %-6s %6s %14s %11s %18s\n", "text", "hits", "rows", "list median ms",
              "list max ms", "text search median");
  for (const char* text : {"the", "table", "vacuum"}) {
    for (const int limit : {zant::kFullTextDefaultLimit, 1000, zant::kFullTextMaxLimit}) {
      port.limit = limit;
      std::vector<double> times;
      int rows = 0;
      for (int r = -1; r < runs; ++r) {
        zant::SearchState search;
        QElapsedTimer timer;
        timer.start();
        zant::SearchCommand(search, {tree, rootName}, lists.paths.SearchIndexFile, host, window,
                            port, text);
        // Drawn as the window draws it once the search returns.
        tab.FindFilesResults()->viewport()->repaint();
        QApplication::processEvents();
        if (r >= 0) times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        rows = tab.FindFilesResults()->count();
      }
      std::vector<double> alone;
      for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        reader.Search(text, limit);
        alone.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
      }
      const std::string most =
          limit == zant::kFullTextMaxLimit ? std::string("all") : std::to_string(limit);
      std::printf("%-8s %-6s %6d %14.1f %11.1f %18.1f\n", text, most.c_str(), rows,
                  zant::bench::Median(times), zant::bench::Max(times), zant::bench::Median(alone));
    }
  }
  return 0;
}
