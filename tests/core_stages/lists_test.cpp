/*
 * Checks the two text lists that describe a help collection. The tests put page paths straight
 * into FindFilesResults2, so no scan runs and no page has to exist on disk. WriteContentList turns
 * the paths into a flat file, and WriteNavigationList reads that file back and writes an outline
 * indented by tabs. The content list therefore has to be written first, an order the Outline
 * helper keeps for the navigation tests.
 */
#include <gtest/gtest.h>

#include "collection/ContentList.h"
#include "collection/NavigationList.h"
#include "collection/PathParts.h"
#include "collection_fixture.h"

namespace zant {
namespace {

using test::CollectionFixture;
using test::ReadAll;

// Without pages the file still has its root line and the two empty lines: "My Help" gives three CR
// LF pairs in a row after the name.
TEST(ContentList, RootLinePathsAndTwoEmptyLines) {
  struct Case {
    std::string rootName;
    std::vector<std::string> pages;
    std::string file;
  };
  for (const Case& c :
       std::vector<Case>{{"ZANT Help Content",
                          {"/h/ZANT Docs/0100 Setup/0100 Axes.htm", "/h/ZANT Docs/0200 Limits.htm"},
                          "ZANT Help Content\r\n/h/ZANT Docs/0100 Setup/0100 Axes.htm\r\n"
                          "/h/ZANT Docs/0200 Limits.htm\r\n\r\n\r\n"},
                         {"My Help", {}, "My Help\r\n\r\n\r\n"}}) {
    CollectionFixture f;
    f.state.settings.RootName = c.rootName;
    f.state.scan.FindFilesResults2 = c.pages;
    // Text left over from an earlier run must be replaced. A writer that appended to the buffer
    // would fail the comparison at the end of the loop.
    f.state.scan.ContentListBuffer = "stale";
    std::string reason;
    ASSERT_TRUE(WriteContentList(f.state.scan, f.state.settings.RootName,
                                 f.state.paths.ContentListFile, f.host, reason))
        << reason;
    EXPECT_EQ(ReadAll(f.state.paths.ContentListFile), c.file);
    // The buffer holds the text before the closing line end.
    EXPECT_EQ(f.state.scan.ContentListBuffer + "\r\n", c.file);
  }
}

// Writes a content list of the given paths (below the help root) and builds
// the navigation list from it.
std::string Outline(CollectionFixture& f, const std::vector<std::string>& below) {
  f.state.scan.FindFilesResults2.clear();
  for (const auto& rel : below) f.state.scan.FindFilesResults2.push_back(f.Path(rel));
  std::string reason;
  EXPECT_TRUE(WriteContentList(f.state.scan, f.state.settings.RootName,
                               f.state.paths.ContentListFile, f.host, reason))
      << reason;
  // This call gets no scan state, only names and file paths, so what it knows of the pages comes
  // from the file written just above.
  EXPECT_TRUE(WriteNavigationList(f.state.settings.RootName, f.state.HelpRoot,
                                  f.state.paths.ContentListFile, f.state.paths.NavListFile, f.host,
                                  reason))
      << reason;
  return ReadAll(f.state.paths.NavListFile);
}

// Expected lines use "@" for the help root.
std::string AtRoot(std::string text, const std::string& root) {
  // The search goes on behind the inserted root. Starting again at pos would loop without end if
  // the root itself held an "@".
  for (auto pos = text.find('@'); pos != std::string::npos; pos = text.find('@', pos + root.size()))
    text.replace(pos, 1, root);
  return text;
}

// Number prefixes are dropped from the titles but stay in the paths. "0100 Setup/0100 Axes.htm"
// gives a folder line "Setup" with one tab and a page line "Axes.htm," plus the full path with two
// tabs. The next page in that folder adds only its own line.
TEST(NavigationList, OutlineOfFoldersAndPages) {
  struct Case {
    std::vector<std::string> pages;
    std::string lines;  // after the root line
  };
  const std::vector<Case> cases = {
      {{"0100 Setup/0100 Axes.htm", "0100 Setup/0200 Limits.htm"},
       "\tSetup\r\n\t\tAxes.htm,@/0100 Setup/0100 Axes.htm\r\n"
       "\t\tLimits.htm,@/0100 Setup/0200 Limits.htm\r\n"},
      {{"0010 Welcome.htm"}, "\tWelcome.htm,@/0010 Welcome.htm\r\n"},
      {{"0100 A/0100 P.htm", "0100 A/0200 Q.htm", "0100 A/0300 R.htm", "0200 B/0100 P.htm"},
       "\tA\r\n\t\tP.htm,@/0100 A/0100 P.htm\r\n\t\tQ.htm,@/0100 A/0200 Q.htm\r\n"
       "\t\tR.htm,@/0100 A/0300 R.htm\r\n\tB\r\n\t\tP.htm,@/0200 B/0100 P.htm\r\n"},
      // An upper-case extension makes a line without path, read as a folder.
      {{"0100 Intro.HTM"}, "\tIntro.HTM\r\n"},
      {{"0100 Setup_VDX/0000 Setup_VDX.htm"},
       "\tSetup_VDX\r\n\t\tSetup_VDX.htm,@/0100 Setup_VDX/0000 Setup_VDX.htm\r\n"},
      // Equal titles on consecutive paths give one folder line, whatever the parents.
      {{"0100 Setup/a.htm", "0200 Setup/b.htm"},
       "\tSetup\r\n\t\ta.htm,@/0100 Setup/a.htm\r\n\t\tb.htm,@/0200 Setup/b.htm\r\n"},
      {{"0100 A/0100 Sub/x.htm", "0200 B/0100 Sub/y.htm"},
       "\tA\r\n\t\tSub\r\n\t\t\tx.htm,@/0100 A/0100 Sub/x.htm\r\n"
       "\tB\r\n\t\t\ty.htm,@/0200 B/0100 Sub/y.htm\r\n"},
      // Equal page titles still give a line each.
      {{"0100 A/0100 x.htm", "0100 A/0200 x.htm"},
       "\tA\r\n\t\tx.htm,@/0100 A/0100 x.htm\r\n\t\tx.htm,@/0100 A/0200 x.htm\r\n"},
  };
  for (const Case& c : cases) {
    CollectionFixture f;
    // The first page names the failing case, so a case must list at least one page.
    EXPECT_EQ(Outline(f, c.pages), "ZANT Help Content\r\n" + AtRoot(c.lines, f.root))
        << c.pages.front();
  }
}

TEST(NavigationList, PausesAtTheEmptyLines) {
  CollectionFixture f;
  f.state.settings.RootName = "Custom Root";
  const std::string nav = Outline(f, {"0100 Setup/0100 Axes.htm", "0200 Tools/0300 Jog.htm"});
  // 13 is the 11 characters of "Custom Root" plus CR LF.
  EXPECT_EQ(nav.substr(0, 13), "Custom Root\r\n");
  EXPECT_EQ(f.host.delays, 2);  // the content list's two closing empty lines
}

TEST(NavigationList, HoldsAtMostTheRootLineAnd2500Paths) {
  CollectionFixture f;
  std::vector<std::string> pages;
  pages.reserve(2600);
  // Starting at 10000 keeps the numbers at five digits, so page i is simply 10000 + i and the
  // 2500th page is 12499.
  for (int i = 0; i < 2600; ++i) pages.push_back("0100 A/" + std::to_string(10000 + i) + "P.htm");
  const std::string nav = Outline(f, pages);
  // The 2 stands for the root line and the one folder line "A"; the other 2500 lines are pages.
  EXPECT_EQ(std::count(nav.begin(), nav.end(), '\n'), 2 + 2500);
  EXPECT_NE(nav.find("/12499P.htm\r\n"), std::string::npos);
  EXPECT_EQ(nav.find("/12500P.htm"), std::string::npos);
}

TEST(NavigationList, PageDeeperThanThePartSetStandsAtTheLastDepth) {
  CollectionFixture f;
  std::string rel;
  for (int i = 1; i <= 17; ++i) rel += "0100 F" + std::to_string(i) + "/";
  rel += "0100 Deep.htm";
  // The path has 18 parts, 17 folders and the page. F15 still gets its line at 15 tabs, and the
  // page follows directly at 16 tabs, with no line for F16 or F17 between them. The path after the
  // comma stays complete.
  const std::string nav = Outline(f, {rel});
  EXPECT_NE(nav.find(std::string(15, '\t') + "F15\r\n" + std::string(16, '\t') + "Deep.htm," +
                     f.Path(rel) + "\r\n"),
            std::string::npos)
      << nav;
}

}  // namespace
}  // namespace zant
