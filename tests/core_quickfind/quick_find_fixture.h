/*
 * One list of pages feeds everything here, so that the tree, the search records and the full-text
 * index agree on every path. The constructor writes the pages, gathers their paths, loads the tree
 * from a navigation list made of those paths, and builds the quick find index last, from the
 * records and the loaded tree. The full-text index is left out until a test calls BuildText().
 */
#pragma once
// A small collection for quick find: its contents tree (loaded from a
// navigation list), its search index records and, when built, its full-text
// index, in a fresh temporary folder.
//
//   1 My Help (root, main page)
//   2   Server Administration (folder)
//   3     Routine Database Maintenance Tasks (folder)
//   4       Introduction
//   5       Routine Vacuuming     keywords "autovacuum daemon", "vacuum, analyze"
//   6       Routine Reindexing
//   7   Tutorial (folder)
//   8     Introduction
//   9     Foreign Keys
//  10   Vacuum (Vacuum_VDX.htm)

#include <string>
#include <vector>

#include "fulltext/FullTextBuild.h"
#include "fulltext/FullTextSchema.h"
#include "platform/FileSystem.h"
#include "quickfind/QuickFindIndex.h"
#include "search/SearchRecords.h"
#include "state/ContentNodes.h"
#include "support/RecordingTree.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"
#include "viewer/ContentsTree.h"

namespace zant::test {

struct QuickFindFixture {
  // Each number is both the tree's node and the page's one-based place in the list below:
  // kVacuuming = 5 is paths[4]. A page added in the middle shifts every later number, and needs
  // its line at the same place in the navigation list.
  static constexpr int kRoot = 1, kServerAdmin = 2, kMaintenance = 3, kAdminIntro = 4,
                       kVacuuming = 5, kReindexing = 6, kTutorial = 7, kTutorialIntro = 8,
                       kForeignKeys = 9, kVacuum = 10;

  struct Page {
    std::string rel;    // below the help root
    std::string title;  // the search index's title
    // Appended straight after the path, so a non-empty value has to bring its own leading comma.
    std::string keywords;
    std::string body;
  };

  QuickFindFixture() {
    const std::vector<Page> pages = {
        {"000 My Help.htm", "My Help", "", "<p>Welcome to the help.</p>"},
        {"130 Server Administration/000 Server Administration.htm", "Server Administration", "",
         "<p>Running a server.</p>"},
        {"130 Server Administration/100 Routine Database Maintenance Tasks/000 Routine Database "
         "Maintenance Tasks.htm",
         "Routine Database Maintenance Tasks", "", "<p>Tasks to run now and then.</p>"},
        {"130 Server Administration/100 Routine Database Maintenance Tasks/005 Introduction.htm",
         "Introduction", "", "<p>Some maintenance is needed, daily and weekly.</p>"},
        {"130 Server Administration/100 Routine Database Maintenance Tasks/010 Routine "
         "Vacuuming.htm",
         "Routine Vacuuming", ",,autovacuum daemon,vacuum, analyze",
         "<p>Vacuum every table. Check the wal_level setting daily.</p>"},
        {"130 Server Administration/100 Routine Database Maintenance Tasks/020 Routine "
         "Reindexing.htm",
         "Routine Reindexing", "", "<p>Rebuild an index that grew.</p>"},
        {"140 Tutorial/000 Tutorial.htm", "Tutorial", "", "<p>A first look.</p>"},
        {"140 Tutorial/010 Introduction.htm", "Introduction", "",
         "<p>The tutorial begins here, with a daily table.</p>"},
        {"140 Tutorial/020 Foreign Keys.htm", "Foreign Keys", "",
         "<p>A foreign key refers to another table; routine checks keep it.</p>"},
        {"150 Vacuum_VDX.htm", "Vacuum_VDX", "", "<p>The command that reclaims storage.</p>"},
    };
    std::string indexText;
    for (const Page& p : pages) {
      const std::string path = root + "/" + p.rel;
      tmp.Write("ZANT Docs/" + p.rel, "<html><head><title>" + p.title + "</title></head><body>" +
                                          p.body + "</body></html>\n");
      // Filled in page order before the navigation list is made, because PathOf() reads it there.
      paths.push_back(path);
      textPages.push_back({path, p.title});
      // Title, path, then keywords: Routine Vacuuming ends in ".htm,,autovacuum daemon,vacuum,
      // analyze", while a page without keywords ends at its path.
      indexText += p.title + "," + path + p.keywords + "\r\n";
    }
    // Tabs give the depth. A folder's line is followed by its own page one level deeper, and the
    // two share one node: 14 lines with four folders make ten nodes.
    const std::vector<std::string> nav = {
        "My Help",
        "\tMy Help.htm," + PathOf(kRoot),
        "\tServer Administration",
        "\t\tServer Administration.htm," + PathOf(kServerAdmin),
        "\t\tRoutine Database Maintenance Tasks",
        "\t\t\tRoutine Database Maintenance Tasks.htm," + PathOf(kMaintenance),
        "\t\t\tIntroduction.htm," + PathOf(kAdminIntro),
        "\t\t\tRoutine Vacuuming.htm," + PathOf(kVacuuming),
        "\t\t\tRoutine Reindexing.htm," + PathOf(kReindexing),
        "\tTutorial",
        "\t\tTutorial.htm," + PathOf(kTutorial),
        "\t\tIntroduction.htm," + PathOf(kTutorialIntro),
        "\t\tForeign Keys.htm," + PathOf(kForeignKeys),
        "\tVacuum_VDX.htm," + PathOf(kVacuum),
    };
    std::string navText;
    for (const std::string& line : nav) navText += line + "\r\n";
    LoadContentsTree(tree, "My Help", tmp.path(), host, tmp.Write("nav.znt", navText), sink);
    std::vector<std::string> lines;
    ReadTextLines(tmp.Write("search.znt", indexText), lines);
    records = SearchRecordsOf(lines);
    // Needs the loaded tree, which supplies the entries' nodes, shown titles and places; a page
    // not found in it gets node 0.
    index = BuildQuickFindIndex(records, tree, "My Help");
  }

  // The path of the page that node `node` shows (the nodes follow the pages'
  // order).
  std::string PathOf(int node) const { return paths[static_cast<std::size_t>(node - 1)]; }

  // The full-text index of every page.
  std::string BuildText() {
    // Empty means success. The added "!" keeps a failure non-empty even when the report carries no
    // error text.
    const FullTextBuildReport report = BuildFullTextIndex(db, textPages);
    return report.outcome == FullTextBuildOutcome::Built ? "" : report.error + "!";
  }

  // Stays first: root and db are initialised from it in declaration order, and it is destroyed
  // after all the other members.
  TempDir tmp;
  std::string root = tmp / "ZANT Docs";
  // Only the path is set here; until BuildText() runs, a search on it reports NoIndex.
  std::string db = FullTextIndexPath(tmp.MakeDir("data"));
  std::vector<std::string> paths;
  std::vector<FullTextPage> textPages;
  ScriptedHost host;
  RecordingTree sink;
  ContentTree tree;
  std::vector<SearchRecord> records;
  QuickFindIndex index;
};

}  // namespace zant::test
