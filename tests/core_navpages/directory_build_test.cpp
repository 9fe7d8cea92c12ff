#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "collection/BuildReport.h"
#include "collection/PathParts.h"
#include "navpages/DirectoryBuild.h"
#include "navpages_fixture.h"
#include "platform/ProgramInfo.h"

namespace zant {
namespace {

using test::NavFixture;
using test::ReadAll;
using Lines = std::vector<std::string>;

// The exact text of a directory page: entries are "label @ link below the
// root" or "<hr>".
std::string PageText(const NavFixture& f, const std::string& heading, const Lines& entries,
                     bool main) {
  std::string t = "<HTML>\r\n<BODY BGCOLOR=\"#CCFFFF\">\r\n<font size=\"6\"><b>" + heading +
                  " Directory</b></font>\r\n";
  for (const auto& e : entries) {
    if (e == "<hr>") {
      t += "<hr>\r\n";
      continue;
    }
    const auto at = e.find(" @ ");
    t += "<p><a href=\"" + f.Path(e.substr(at + 3)) + "\">" + e.substr(0, at) + "</a></p>\r\n";
  }
  t += "<p><font size=1>This HTML Page was Built with ZANT Help - Version " + VersionText() +
       "</font></p>\r\n";
  if (main) t += "<p><font size=1>Last Built on: " + f.buildTime + "</font></p>\r\n";
  return t + "</body>\r\n</HTML>\r\n";
}

const Lines kExample = {
    "000 Welcome.htm",
    "010 Overview.htm",
    "100 Setup/000 Setup.htm",
    "100 Setup/010 Install.htm",
    "100 Setup/020 Tools_VDX/000 Tools.htm",
    "100 Setup/020 Tools_VDX/010 Hammer.htm",
    "100 Setup/020 Tools_VDX/020 Saw.htm",
    "100 Setup/030 Parts/010 Bolt.htm",
    "200 Reference/000 Reference.htm",
    "200 Reference/010 Axes/000 Axes.htm",
    "200 Reference/010 Axes/010 Linear/000 Linear.htm",
    "200 Reference/010 Axes/010 Linear/010 X.htm",
    "200 Reference/010 Axes/010 Linear/110 Y.htm",
};

TEST(DirectoryBuild, WorkedExampleGivesItsPagesInOrder) {
  NavFixture f;
  f.Collection(kExample);
  f.Build();

  struct Expected {
    std::string page;
    std::string heading;
    Lines entries;
  };
  const std::vector<Expected> expected = {
      {"100 Setup/020 Tools_VDX/000 Tools.htm",
       "Tools",
       {"Hammer @ 100 Setup/020 Tools_VDX/010 Hammer.htm",
        "Saw @ 100 Setup/020 Tools_VDX/020 Saw.htm"}},
      {"100 Setup/000 Setup.htm",
       "Setup",
       {"Install @ 100 Setup/010 Install.htm", "Tools @ 100 Setup/020 Tools_VDX/000 Tools.htm",
        "Bolt @ 100 Setup/030 Parts/010 Bolt.htm"}},
      {"200 Reference/010 Axes/010 Linear/000 Linear.htm",
       "Linear",
       {"X @ 200 Reference/010 Axes/010 Linear/010 X.htm", "<hr>",
        "Y @ 200 Reference/010 Axes/010 Linear/110 Y.htm"}},
      {"200 Reference/010 Axes/000 Axes.htm",
       "Axes",
       {"Linear @ 200 Reference/010 Axes/010 Linear/000 Linear.htm"}},
      {"200 Reference/000 Reference.htm",
       "Reference",
       {"Axes @ 200 Reference/010 Axes/000 Axes.htm"}},
      {"000 Welcome.htm",
       "Welcome",
       {"Overview @ 010 Overview.htm", "Setup @ 100 Setup/000 Setup.htm",
        "Reference @ 200 Reference/000 Reference.htm"}},
  };
  Lines order;
  for (const auto& e : expected) {
    order.push_back(e.page);
    EXPECT_EQ(ReadAll(f.Path(e.page)),
              PageText(f, e.heading, e.entries, e.page == "000 Welcome.htm"))
        << e.page;
  }
  EXPECT_EQ(f.WrittenPages(), order);
  for (const auto& rel : kExample) {
    if (std::find(order.begin(), order.end(), rel) == order.end()) {
      EXPECT_EQ(ReadAll(f.Path(rel)), NavFixture::Authored(rel)) << rel;
    }
  }
  EXPECT_TRUE(f.host.messages.empty());
  EXPECT_EQ(f.state.settings.MainPage, f.Path("000 Welcome.htm"));
  EXPECT_TRUE(f.state.dirTexts.ContentLines.empty());
  // The two empty lines that end the list each cost a delay.
  EXPECT_EQ(f.host.delays, 2);

  // A second build gives the same pages, but for the main page's build time.
  std::vector<std::string> first;
  first.reserve(expected.size());
  for (const auto& e : expected) first.push_back(ReadAll(f.Path(e.page)));
  f.buildTime = "later";
  f.writes.clear();
  f.Build();
  EXPECT_EQ(f.WrittenPages(), order);
  for (std::size_t i = 0; i + 1 < expected.size(); ++i)
    EXPECT_EQ(ReadAll(f.Path(expected[i].page)), first[i]);
  std::string main = first.back();
  main.replace(main.find(NavFixture().buildTime), NavFixture().buildTime.size(), "later");
  EXPECT_EQ(ReadAll(f.Path("000 Welcome.htm")), main);
}

TEST(DirectoryBuild, JoinFolderPartsLeavesOutPages) {
  PathParts parts;
  parts[0] = "/010 Intro";
  parts[1] = "/020 Setup.htm";
  EXPECT_EQ(JoinFolderParts(parts), "/010 Intro");
  parts[1] = "/020 Sub";
  parts[2] = "/030 A.htm";
  parts[4] = "/ignored";
  EXPECT_EQ(JoinFolderParts(parts), "/010 Intro/020 Sub");
}

// Collections that build: every page written, in order, with its summary.
// Pages not written keep their authored content.
TEST(DirectoryBuild, CollectionShapes) {
  struct Case {
    std::string name;
    Lines pages;
    std::vector<std::pair<std::string, Lines>> written;  // page, summary
  };
  const std::vector<Case> cases = {
      {"only the main page", {"000 Welcome.htm"}, {{"000 Welcome.htm", {"# Welcome"}}}},
      {"equal numbers among root pages pass",
       {"000 W.htm", "010 A.htm", "010 B.htm"},
       {{"000 W.htm", {"# W", "A @ 010 A.htm", "B @ 010 B.htm"}}}},
      {"top folder of its 000 page only",
       {"000 W.htm", "010 Intro/000 Intro.htm", "020 Next/000 Next.htm", "020 Next/010 A.htm"},
       {{"020 Next/000 Next.htm", {"# Next", "A @ 020 Next/010 A.htm"}},
        {"000 W.htm", {"# W", "Intro @ 010 Intro/000 Intro.htm", "Next @ 020 Next/000 Next.htm"}}}},
      {"top folder of one other page",
       {"000 W.htm", "010 Intro/020 Setup_VDX.htm"},
       {{"000 W.htm", {"# W", "Setup @ 010 Intro/020 Setup_VDX.htm"}}}},
      // Its one page lies in a second-level folder: it is listed by that
      // page, and the folders after it stay listed.
      {"top folder whose one page lies deeper",
       {"000 W.htm", "010 Intro/020 Sub/030 Deep_FV.htm", "020 Next/000 Next.htm"},
       {{"000 W.htm",
         {"# W", "Deep @ 010 Intro/020 Sub/030 Deep_FV.htm", "Next @ 020 Next/000 Next.htm"}}}},
      {"second-level folder without 000 page gets one",
       {"000 W.htm", "100 T/000 T.htm", "100 T/020 Tools/010 Hammer.htm",
        "100 T/020 Tools/020 Saw.htm"},
       {{"100 T/020 Tools/000 Tools.htm",
         {"# Tools", "Hammer @ 100 T/020 Tools/010 Hammer.htm",
          "Saw @ 100 T/020 Tools/020 Saw.htm"}},
        {"100 T/000 T.htm", {"# T", "Tools @ 100 T/020 Tools/000 Tools.htm"}},
        {"000 W.htm", {"# W", "T @ 100 T/000 T.htm"}}}},
      {"second-level folder of one page",
       {"000 W.htm", "100 T/000 T.htm", "100 T/020 One/010 Only_VDX.htm"},
       {{"100 T/000 T.htm", {"# T", "Only @ 100 T/020 One/010 Only_VDX.htm"}},
        {"000 W.htm", {"# W", "T @ 100 T/000 T.htm"}}}},
      // A page sorting before the folder's 000 page does not make the
      // folder look like a one-page folder.
      {"second-level page before its 000 page",
       {"000 W.htm", "100 T/000 T.htm", "100 T/010 S/0 Pre.htm", "100 T/010 S/000 S.htm",
        "100 T/010 S/010 A.htm"},
       {{"100 T/010 S/000 S.htm",
         {"# S", "Pre @ 100 T/010 S/0 Pre.htm", "A @ 100 T/010 S/010 A.htm"}},
        {"100 T/000 T.htm", {"# T", "S @ 100 T/010 S/000 S.htm"}},
        {"000 W.htm", {"# W", "T @ 100 T/000 T.htm"}}}},
      // Own pages, then single pages of third-level folders that took the
      // direct way, then the third-level folders in content order.
      {"order of a second-level page",
       {"000 W.htm", "100 T/000 T.htm", "100 T/010 S/000 S.htm", "100 T/010 S/010 Own.htm",
        "100 T/010 S/020 D1/010 A.htm", "100 T/010 S/030 D2/000 D2.htm",
        "100 T/010 S/030 D2/010 B.htm", "100 T/010 S/040 D3/010 C_VDX.htm",
        "100 T/010 S/090 Own2.htm"},
       {{"100 T/010 S/030 D2/000 D2.htm", {"# D2", "B @ 100 T/010 S/030 D2/010 B.htm"}},
        {"100 T/010 S/000 S.htm",
         {"# S", "Own @ 100 T/010 S/010 Own.htm", "Own2 @ 100 T/010 S/090 Own2.htm",
          "C_VDX @ 100 T/010 S/040 D3/010 C_VDX.htm", "D1 @ 100 T/010 S/020 D1/010 A.htm",
          "D2 @ 100 T/010 S/030 D2/000 D2.htm"}},
        {"100 T/000 T.htm", {"# T", "S @ 100 T/010 S/000 S.htm"}},
        {"000 W.htm", {"# W", "T @ 100 T/000 T.htm"}}}},
      // A folder below a third-level folder gets a page of its own and is
      // listed on the second-level page; the pages of the folder above it
      // stay one folder although the sub-folder sorts between them.
      {"folder below a third-level folder",
       {"000 W.htm", "100 T/000 T.htm", "100 T/010 S/000 S.htm", "100 T/010 S/020 D/000 D.htm",
        "100 T/010 S/020 D/010 a.htm", "100 T/010 S/020 D/020 E/000 E.htm",
        "100 T/010 S/020 D/020 E/010 x.htm", "100 T/010 S/020 D/030 b.htm"},
       {{"100 T/010 S/020 D/000 D.htm",
         {"# D", "a @ 100 T/010 S/020 D/010 a.htm", "b @ 100 T/010 S/020 D/030 b.htm"}},
        {"100 T/010 S/020 D/020 E/000 E.htm", {"# E", "x @ 100 T/010 S/020 D/020 E/010 x.htm"}},
        {"100 T/010 S/000 S.htm",
         {"# S", "D @ 100 T/010 S/020 D/000 D.htm", "E @ 100 T/010 S/020 D/020 E/000 E.htm"}},
        {"100 T/000 T.htm", {"# T", "S @ 100 T/010 S/000 S.htm"}},
        {"000 W.htm", {"# W", "T @ 100 T/000 T.htm"}}}},
      // The folder's 000 page is found although another page sorts first;
      // that page is listed, not written over.
      {"top folder page before its 000 page",
       {"000 W.htm", "100 T/0 Intro.htm", "100 T/000 T.htm", "100 T/010 A.htm"},
       {{"100 T/000 T.htm", {"# T", "Intro @ 100 T/0 Intro.htm", "A @ 100 T/010 A.htm"}},
        {"000 W.htm", {"# W", "T @ 100 T/000 T.htm"}}}},
      // Root pages after a top folder are listed on the main page in content order.
      {"root page after a top folder",
       {"000 W.htm", "100 T/000 T.htm", "100 T/010 A.htm", "200 Late.htm", "300 U/000 U.htm",
        "300 U/010 B.htm"},
       {{"100 T/000 T.htm", {"# T", "A @ 100 T/010 A.htm"}},
        {"300 U/000 U.htm", {"# U", "B @ 300 U/010 B.htm"}},
        {"000 W.htm",
         {"# W", "T @ 100 T/000 T.htm", "Late @ 200 Late.htm", "U @ 300 U/000 U.htm"}}}},
      // A top folder that sorts before the main page is still built and listed.
      {"top folder before the main page",
       {"000 A/000 A.htm", "000 A/010 X.htm", "000 Welcome.htm"},
       {{"000 A/000 A.htm", {"# A", "X @ 000 A/010 X.htm"}},
        {"000 Welcome.htm", {"# Welcome", "A @ 000 A/000 A.htm"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavFixture f;
    f.Collection(c.pages);
    f.Build();
    EXPECT_TRUE(f.host.messages.empty());
    Lines order;
    for (const auto& [page, summary] : c.written) {
      order.push_back(page);
      EXPECT_EQ(f.Summary(page), summary) << page;
    }
    EXPECT_EQ(f.WrittenPages(), order);
    for (const auto& rel : c.pages) {
      if (std::find(order.begin(), order.end(), rel) == order.end()) {
        EXPECT_EQ(ReadAll(f.Path(rel)), NavFixture::Authored(rel)) << rel;
      }
    }
  }
}

TEST(DirectoryBuild, ThreeEmptyLinesEndTheList) {
  NavFixture f;
  f.Collection({"000 W.htm", "010 A.htm", "020 B.htm"});
  f.WriteContentList("Root\r\n" + f.Path("000 W.htm") + "\r\n" + f.Path("010 A.htm") +
                     "\r\n\r\n\r\n\r\n" + f.Path("020 B.htm") + "\r\n\r\n\r\n");
  f.Build();
  EXPECT_EQ(f.Summary("000 W.htm"), (Lines{"# W", "A @ 010 A.htm"}));
  EXPECT_EQ(f.host.delays, 2);
}

// Each numbering fault: its message and icon, the splash texts, the delay,
// the deleted lists and the end of the program; pages written before the
// fault stay written.
TEST(DirectoryBuild, NumberingFaultsEndTheProgram) {
  struct Case {
    std::string name;
    Lines pages;
    std::string message;  // "@" stands for the help root
    MsgIcon icon;
    Lines writtenBefore;
    bool emptyFirstLine = false;
  };
  const std::vector<Case> cases = {
      {"no root pages",
       {"010 Intro/000 Intro.htm", "010 Intro/010 A.htm"},
       "There is no Main 000. Please create one and rebuild",
       MsgIcon::None,
       {}},
      {"numbers compare as text",
       {"0000 Main.htm", "010 A.htm"},
       "There is no Main 000. Please create one and rebuild",
       MsgIcon::None,
       {}},
      {"empty first line",
       {"000 W.htm", "010 A.htm", "100 T/000 T.htm"},
       "There is no Main 000. Please create one and rebuild",
       MsgIcon::None,
       {},
       true},
      {"top folder without pages directly inside",
       {"000 W.htm", "010 Intro/020 Sub/010 A.htm", "010 Intro/020 Sub/020 B.htm"},
       "There was no '000' found at /010 Intro",
       MsgIcon::None,
       {}},
      // Pages directly inside but none numbered 000: none is written over.
      {"top folder without 000 page",
       {"000 W.htm", "010 Intro/010 A.htm", "010 Intro/020 B.htm"},
       "There was no '000' found at /010 Intro",
       MsgIcon::None,
       {}},
      {"same number twice",
       {"000 W.htm", "100 T/000 T.htm", "100 T/010 S/000 S.htm", "100 T/010 S/020 D/010 A.htm",
        "100 T/010 S/020 D/010 B.htm"},
       "There are 2 files with the same number -010- in /100 T/010 S/020 D, please check help "
       "files and rebuild",
       MsgIcon::Critical,
       {}},
      {"third-level folder without 000 page",
       {"000 W.htm", "100 T/000 T.htm", "100 T/010 S/000 S.htm", "100 T/010 S/020 D/010 A.htm",
        "100 T/010 S/020 D/020 B.htm"},
       "There was no 000 directory name found at /100 T/010 S/020 D. Please insert one and "
       "rebuild.",
       MsgIcon::None,
       {}},
      {"second-level folder without 000 page",
       {"000 W.htm", "100 T/000 T.htm", "100 T/010 S/020 D/000 D.htm",
        "100 T/010 S/020 D/010 A.htm"},
       "There is no 000 directory name at @/100 T/010 S/020 D. Please insert one and rebuild",
       MsgIcon::None,
       {"100 T/010 S/020 D/000 D.htm"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavFixture f;
    f.Collection(c.pages);
    if (c.emptyFirstLine) {
      std::string list = "\r\n";
      for (const auto& rel : c.pages) list += f.Path(rel) + "\r\n";
      f.WriteContentList(list + "\r\n\r\n");
    }
    f.WriteDataFiles();
    try {
      f.Build();
      ADD_FAILURE() << "the build returned";
    } catch (const ProgramEnded& e) {
      EXPECT_NE(e.exitCode, 0);
    }
    std::string message = c.message;
    if (auto at = message.find('@'); at != std::string::npos) message.replace(at, 1, f.root);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].text, message);
    EXPECT_EQ(f.host.messages[0].icon, c.icon);
    EXPECT_EQ(f.host.messages[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(f.host.messages[0].title, "ZANT Help");
    EXPECT_EQ(f.host.splashMessages, (Lines{"Closing ZANT Help..."}));
    EXPECT_EQ(f.host.splashCaptions, (Lines{"ZANT Help Shut Down..."}));
    // One for each empty line of the list, one before closing.
    EXPECT_EQ(f.host.delays, c.emptyFirstLine ? 4 : 3);
    EXPECT_FALSE(test::Exists(f.state.paths.ContentListFile));
    EXPECT_FALSE(test::Exists(f.state.paths.NavListFile));
    EXPECT_FALSE(test::Exists(f.state.paths.SettingsFile));
    EXPECT_TRUE(test::Exists(f.state.paths.SearchIndexFile));
    EXPECT_EQ(f.WrittenPages(), c.writtenBefore);
    for (const auto& rel : c.pages) {
      if (std::find(c.writtenBefore.begin(), c.writtenBefore.end(), rel) == c.writtenBefore.end()) {
        EXPECT_EQ(ReadAll(f.Path(rel)), NavFixture::Authored(rel)) << rel;
      }
    }
  }
}

TEST(DirectoryBuild, ContentListThatCannotBeReadHasNoMainPage) {
  NavFixture f;
  EXPECT_THROW(f.Build(), ProgramEnded);
  ASSERT_EQ(f.host.messages.size(), 1u);
  EXPECT_EQ(f.host.messages[0].text, "There is no Main 000. Please create one and rebuild");
}

// A page that cannot be written keeps its content; the build goes on and
// names it once, after the build.
TEST(DirectoryBuild, UnwritablePagesAreReportedOnce) {
  const Lines pages = {"000 W.htm", "100 T/000 T.htm", "100 T/010 A.htm", "200 U/000 U.htm",
                       "200 U/010 B.htm"};
  for (const bool lockFolder : {false, true}) {
    SCOPED_TRACE(lockFolder ? "read-only folder" : "read-only page");
    NavFixture f;
    f.Collection(pages);
    const std::string page = f.Path("100 T/000 T.htm");
    if (lockFolder)
      chmod(f.Path("100 T").c_str(), 0555);
    else
      chmod(page.c_str(), 0444);
    f.Build();
    EXPECT_EQ(ReadAll(page), NavFixture::Authored("100 T/000 T.htm"));
    EXPECT_EQ(f.writes,
              (std::vector<std::pair<std::string, bool>>{
                  {"100 T/000 T.htm", false}, {"200 U/000 U.htm", true}, {"000 W.htm", true}}));
    EXPECT_EQ(f.Summary("000 W.htm"), (Lines{"# W", "T @ 100 T/000 T.htm", "U @ 200 U/000 U.htm"}));
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].text,
              "These directory pages could not be written and were left as they were:\r\n" + page +
                  "\r\n");
    EXPECT_EQ(f.state.settings.MainPage, f.Path("000 W.htm"));
  }
}

TEST(DirectoryBuild, SymbolicLinkAt000PageIsReplacedNotWrittenThrough) {
  NavFixture f;
  f.Collection({"000 W.htm", "100 T/000 T.htm", "100 T/010 A.htm"});
  const std::string outside = f.tmp.Write("elsewhere/target.htm", "target");
  const std::string page = f.Path("100 T/000 T.htm");
  std::filesystem::remove(page);
  std::filesystem::create_symlink(outside, page);
  f.Build();
  EXPECT_EQ(ReadAll(outside), "target");
  EXPECT_FALSE(std::filesystem::is_symlink(page));
  EXPECT_EQ(f.Summary("100 T/000 T.htm"), (Lines{"# T", "A @ 100 T/010 A.htm"}));
}

// A page deeper than a part set holds is listed by the folder that holds it.
TEST(DirectoryBuild, PageBelowSixteenFoldersIsListed) {
  NavFixture f;
  std::string deep = "100 T/010 S";
  for (int i = 3; i <= 18; ++i) deep += "/D" + std::to_string(i);
  f.Collection({"000 W.htm", "100 T/000 T.htm", "100 T/010 S/000 S.htm", deep + "/010 x.htm"});
  f.Build();
  EXPECT_TRUE(f.host.messages.empty());
  EXPECT_EQ(f.Summary("100 T/010 S/000 S.htm"), (Lines{"# S", "D18 @ " + deep + "/010 x.htm"}));
}

// A chain of folders that all share one number, each with a 000 page and one
// other page. Every folder below the second level gets its own third-level
// page and is listed on the second-level page, however deep it lies: pages of
// different folders are never taken for pages of one folder, also where a
// path has more parts than a part set holds.
TEST(DirectoryBuild, NestedFoldersBuildAtEveryDepth) {
  for (int levels : {15, 16, 18}) {
    SCOPED_TRACE(levels);
    NavFixture f;
    Lines pages{"000 W.htm"};
    std::vector<std::string> folders;  // folder k-1 below the root
    std::string folder;
    for (int k = 1; k <= levels; ++k) {
      const std::string n = (k < 10 ? "0" : "") + std::to_string(k);
      folder += (k > 1 ? "/" : "") + std::string("100 L") + n;
      folders.push_back(folder);
      pages.push_back(folder + "/000 L" + n + ".htm");
      pages.push_back(folder + "/010 P" + n + ".htm");
    }
    f.Collection(pages);
    EXPECT_NO_THROW(f.Build());
    EXPECT_TRUE(f.host.messages.empty());

    Lines second{"# L02", "P02 @ " + folders[1] + "/010 P02.htm"};
    for (int k = 3; k <= levels; ++k) {
      const std::string n = (k < 10 ? "0" : "") + std::to_string(k);
      const std::string& d = folders[static_cast<std::size_t>(k - 1)];
      EXPECT_EQ(f.Summary(d + "/000 L" + n + ".htm"),
                (Lines{"# L" + n, "P" + n + " @ " + d + "/010 P" + n + ".htm"}));
      second.push_back("L" + n + " @ " + d + "/000 L" + n + ".htm");
    }
    EXPECT_EQ(f.Summary(folders[1] + "/000 L02.htm"), second);
    EXPECT_EQ(f.Summary(folders[0] + "/000 L01.htm"),
              (Lines{"# L01", "P01 @ " + folders[0] + "/010 P01.htm",
                     "L02 @ " + folders[1] + "/000 L02.htm"}));
    EXPECT_EQ(f.Summary("000 W.htm"), (Lines{"# W", "L01 @ " + folders[0] + "/000 L01.htm"}));
  }
}

// Lines that name no page below the help root are passed over: nothing is
// written outside the help folder. A ".." counts also where it lies deeper
// than a part set holds.
TEST(DirectoryBuild, LinesOutsideTheHelpRootArePassedOver) {
  NavFixture f;
  f.Collection({"000 W.htm", "100 T/000 T.htm", "100 T/010 A.htm"});
  const std::string outside = f.tmp.Write("other/000 X.htm", "other");
  f.tmp.Write("other/010 Y.htm", "other");
  std::string deep = "100 T";
  for (int i = 2; i <= 15; ++i) deep += "/d" + std::to_string(i);
  f.tmp.MakeDir("prog/ZANT Docs/" + deep);
  for (int i = 0; i < 17; ++i) deep += "/..";  // back up to the folder above "prog"
  f.WriteContentList("Root\r\n" + f.Path("000 W.htm") + "\r\n" + f.tmp.path() +
                     "/other/000 X.htm\r\n" + f.Path("../../other/000 X.htm") + "\r\n" +
                     f.Path("100 T/000 T.htm") + "\r\n" + f.Path("100 T/010 A.htm") + "\r\n" +
                     f.Path(deep + "/other/000 X.htm") + "\r\n" +
                     f.Path(deep + "/other/010 Y.htm") + "\r\n\r\n\r\n");
  f.Build();
  EXPECT_EQ(ReadAll(outside), "other");
  EXPECT_EQ(f.WrittenPages(), (Lines{"100 T/000 T.htm", "000 W.htm"}));
}

// A folder linked in from outside the help root is listed, but nothing is
// written into it: not its directory page, not a created 000 page. The build
// error report names the folder that leads out.
TEST(DirectoryBuild, NothingIsWrittenIntoFoldersLinkedFromOutside) {
  namespace fs = std::filesystem;
  NavFixture f;
  const std::string elsewhere = f.tmp.MakeDir("elsewhere");
  f.tmp.MakeDir("elsewhere/top");
  f.tmp.MakeDir("elsewhere/sub");
  f.tmp.MakeDir("prog/ZANT Docs/100 Setup");
  fs::create_directory_symlink(elsewhere + "/top", f.Path("200 Top"));
  fs::create_directory_symlink(elsewhere + "/sub", f.Path("100 Setup/030 Sub"));
  f.Collection({"000 W.htm", "100 Setup/000 Setup.htm", "100 Setup/010 Own.htm",
                "100 Setup/030 Sub/010 B.htm", "100 Setup/030 Sub/020 C.htm", "200 Top/000 Top.htm",
                "200 Top/010 A.htm", "200 Top/020 Deep/000 Deep.htm",
                "200 Top/020 Deep/010 D.htm"});
  const auto before = test::Snapshot(elsewhere);

  f.Build();
  EXPECT_EQ(test::Snapshot(elsewhere), before);
  EXPECT_EQ(f.writes,
            (std::vector<std::pair<std::string, bool>>{{"100 Setup/030 Sub/000 Sub.htm", false},
                                                       {"100 Setup/000 Setup.htm", true},
                                                       {"200 Top/020 Deep/000 Deep.htm", false},
                                                       {"200 Top/000 Top.htm", false},
                                                       {"000 W.htm", true}}));
  EXPECT_EQ(f.Summary("000 W.htm"),
            (Lines{"# W", "Setup @ 100 Setup/000 Setup.htm", "Top @ 200 Top/000 Top.htm"}));
  EXPECT_EQ(f.state.scan.BuildReportSections.size(), 1u);
  EXPECT_EQ(BuildErrorReport(f.state.scan), std::string(kLinkedFoldersHeading) + "\r\n" +
                                                f.Path("100 Setup/030 Sub") + "\r\n" +
                                                f.Path("200 Top") + "\r\n");
  EXPECT_TRUE(f.state.scan.BuildErrorFlag);
  EXPECT_TRUE(f.host.messages.empty()) << "refused pages are no write failures";
}

}  // namespace
}  // namespace zant
