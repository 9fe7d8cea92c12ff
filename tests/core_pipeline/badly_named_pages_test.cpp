// A collection with badly named pages and folders beside good ones: the
// badly named ones are left out of every list, so the contents tree holds
// only named nodes that open their own pages, and the build error report
// names each of them under its own heading after the ".html" pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/BuildReport.h"
#include "pipeline_fixture.h"
#include "platform/FileSystem.h"

namespace zant {
namespace {

using Texts = std::vector<std::string>;
using test::ReadAll;

// The link targets of a directory page, in order.
Texts Links(const std::string& page) {
  Texts links;
  const std::string mark = "href=\"";
  for (std::size_t at = page.find(mark); at != std::string::npos; at = page.find(mark, at)) {
    at += mark.size();
    links.push_back(page.substr(at, page.find('"', at) - at));
  }
  return links;
}

class BadlyNamedPages : public ::testing::Test, public test::PipelineFixture {
 protected:
  test::ScriptedHost host;
  test::RecordingWindowPort port;

  // Each badly named page, once cut or stripped to its title, used to make a
  // node of its own: a nameless one, or a folder that took the next page.
  const Texts badlyNamed = {
      "040 Notes (old).htm",       // cut to "040 Notes ", a folder line
      "040 \303\234berblick.htm",  // cut to "040 ", a nameless node
      "050 2024.htm",              // no title: "htm", a folder line
      "0100 Setup/020 Caf\303\251.htm",
      "0200 \303\204/000 A.htm",  // nameless folder ...
      "0200 \303\204/010 B.htm",
      "0300 \303\226/000 O.htm",  // ... that the next nameless one merged into
      "0300 \303\226/010 P.htm",
  };

  void SetUp() override {
    Page("000 ZANT Help.htm", "Main");
    Page("010 Welcome.htm", "Welcome");
    Page("0100 Setup/000 Setup.htm", "Setup");
    Page("0100 Setup/010 Axes.htm", "Axes");
    Page("0100 Setup/030 Old.html", "Old");
    Page("0400 Tools/000 Tools.htm", "Tools");
    Page("0400 Tools/010 Saw.htm", "Saw");
    for (const std::string& rel : badlyNamed) Page(rel, "Bad");
  }
};

TEST_F(BadlyNamedPages, ListsAndTreeHoldOnlyTheWellNamedPages) {
  RunState s = NewState();
  RunSplashStartup(s, host, host, port);
  EXPECT_TRUE(host.messages.empty());

  EXPECT_EQ(ReadAll(s.paths.ContentListFile),
            "ZANT Help Content\r\n" + docs + "/000 ZANT Help.htm\r\n" + docs +
                "/010 Welcome.htm\r\n" + docs + "/0100 Setup/000 Setup.htm\r\n" + docs +
                "/0100 Setup/010 Axes.htm\r\n" + docs + "/0400 Tools/000 Tools.htm\r\n" + docs +
                "/0400 Tools/010 Saw.htm\r\n\r\n\r\n");
  EXPECT_EQ(s.settings.HelpFileCount, 6);

  struct Node {
    int parent;
    std::string title;
    std::string page;
  };
  const std::vector<Node> expected = {
      {0, "ZANT Help Content", "000 ZANT Help.htm"}, {1, "Welcome", "010 Welcome.htm"},
      {1, "Setup", "0100 Setup/000 Setup.htm"},      {3, "Axes", "0100 Setup/010 Axes.htm"},
      {1, "Tools", "0400 Tools/000 Tools.htm"},      {5, "Saw", "0400 Tools/010 Saw.htm"},
  };
  ASSERT_EQ(port.tree.Count(), static_cast<int>(expected.size()));
  for (int i = 1; i <= port.tree.Count(); ++i) {
    const Node& want = expected[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(port.tree.Node(i).parent, want.parent) << i;
    EXPECT_EQ(port.tree.Node(i).text, want.title) << i;
    EXPECT_EQ(s.tree.At(i)->PagePath, docs + "/" + want.page) << i;
  }

  // The directory pages link no badly named page or folder either.
  EXPECT_EQ(Links(ReadAll(mainPage)),
            (Texts{docs + "/010 Welcome.htm", docs + "/0100 Setup/000 Setup.htm",
                   docs + "/0400 Tools/000 Tools.htm"}));
  EXPECT_EQ(Links(ReadAll(docs + "/0100 Setup/000 Setup.htm")),
            Texts{docs + "/0100 Setup/010 Axes.htm"});
  EXPECT_EQ(ReadAll(docs + "/0200 \303\204/000 A.htm"),
            "<html><head><title>Bad</title></head>"
            "<body>Bad</body></html>\n")
      << "no directory page is written over a left-out page";
}

TEST_F(BadlyNamedPages, ReportNamesThemUnderTheirOwnHeadingAfterTheHtmlPages) {
  RunState s = NewState();
  RunSplashStartup(s, host, host, port);
  std::string report = docs + "/0100 Setup/030 Old.html\r\n\r\n" + kBadNamesHeading + "\r\n";
  // In the walk's order: the root's pages by name, then folder by folder.
  for (const char* rel :
       {"040 Notes (old).htm", "040 \303\234berblick.htm", "050 2024.htm",
        "0100 Setup/020 Caf\303\251.htm", "0200 \303\204/000 A.htm", "0200 \303\204/010 B.htm",
        "0300 \303\226/000 O.htm", "0300 \303\226/010 P.htm"})
    report += docs + "/" + rel + "\r\n";
  EXPECT_EQ(port.buildErrors, report);
  EXPECT_TRUE(port.Called("Disable")) << "the main window waits for the report's OK";
}

}  // namespace
}  // namespace zant
