#pragma once
// A small help collection and an index file in a fresh temporary folder.

#include <algorithm>
#include <string>
#include <vector>

#include "fulltext/FullTextBuild.h"
#include "fulltext/FullTextQuery.h"
#include "fulltext/FullTextSchema.h"
#include "support/TempDir.h"

namespace zant::test {

struct FullTextFixture {
  TempDir tmp;
  std::string db = FullTextIndexPath(tmp.MakeDir("data"));
  std::vector<FullTextPage> pages;

  // Writes a page and lists it under its title.
  std::string Page(const std::string& title, const std::string& html) {
    std::string path = tmp.Write("docs/" + title + ".htm", html);
    pages.push_back({path, title});
    return path;
  }

  // The pages that make up most tests: three of eleven mention "vacuum" in
  // their text or title, two are about the feed override.
  void Collection() {
    Page("Axes", "<p>Each axis moves within its travel limits.</p>");
    Page("Homing", "<p>Homing finds the reference mark of every axis.</p>");
    Page("Brakes", "<p>The brake holds the ram at rest.</p>");
    Page("Clutch", "<p>The clutch couples the flywheel to the crank.</p>");
    Page("Lamps", "<p>Status lamps show the state of the press.</p>");
    Page("Keys", "<p>Panel keys start or stop the cycle.</p>");
    Page("Pumps", "<p>The vacuum pump holds the vacuum. Check the vacuum daily.</p>");
    std::string filler;
    for (int i = 0; i < 30; ++i) filler += "lever" + std::to_string(i) + " ";
    Page("Gauges", "<p>" + filler + "a vacuum gauge shows it " + filler + "</p>");
    Page("Vacuum Basics", "<p>Nothing about it here.</p>");
    Page("Feed", "<p>Set the feed override to 100 percent and foo.</p>");
    Page("Override", "<p>Override the feed only when the axis is stopped and idle.</p>");
  }

  FullTextBuildReport Build() { return BuildFullTextIndex(db, pages); }

  // The titles a search finds, sorted; "!status" when it did not search.
  std::vector<std::string> Titles(const std::string& query, bool* asWords = nullptr) {
    FullTextReader reader(db);
    const FullTextResult result = reader.Search(query);
    if (asWords) *asWords = result.searchedAsWords;
    if (result.status != FullTextStatus::Ok) return {"!status"};
    std::vector<std::string> titles;
    for (const FullTextHit& hit : result.hits) titles.push_back(hit.title);
    std::sort(titles.begin(), titles.end());
    return titles;
  }
};

}  // namespace zant::test
