#include <gtest/gtest.h>

#include <cstdio>

#include "navpages/DirectoryBuild.h"
#include "navpages_fixture.h"

namespace zant {
namespace {

using test::NavFixture;
using Lines = std::vector<std::string>;

std::string Numbered(const char* pattern, int i) {
  char buf[128];
  std::snprintf(buf, sizeof buf, pattern, i, i);
  return buf;
}

const std::string kCutNotice =
    "These folders hold more entries than a directory page can list; the entries past the limit "
    "are not listed:\r\n";

// A full working table takes no more entries: the build goes on, lists what
// fits and names the folder once after the build.
TEST(DirectoryBuildLimits, FullTablesLeaveEntriesOutAndSaySo) {
  struct Case {
    std::string name;
    Lines pages;
    std::string page;        // the page whose list is cut
    std::size_t listed;      // its entry lines
    std::string lastListed;  // the last of them, label @ link
    std::string cutFolder;   // below the root
  };
  std::vector<Case> cases;
  {
    // 802 pages in one top folder: the group table holds 801 of them.
    Case c{"top folder group",
           {"000 W.htm", "100 T/000 T.htm"},
           "100 T/000 T.htm",
           800,
           "P800 @ 100 T/0800 P800.htm",
           "100 T"};
    for (int i = 1; i <= 801; ++i) c.pages.push_back(Numbered("100 T/%04d P%d.htm", i));
    cases.push_back(c);
  }
  {
    // 801 pages in one third-level folder: the group's table, which holds
    // every page of the top folder, fills first, and the folder keeps 798.
    Case c{"third-level folder",
           {"000 W.htm", "1 T/000 T.htm", "1 T/1 S/000 S.htm", "1 T/1 S/1 D/000 D.htm"},
           "1 T/1 S/1 D/000 D.htm",
           798,
           "P798 @ 1 T/1 S/1 D/0798 P798.htm",
           "1 T"};
    for (int i = 1; i <= 801; ++i) c.pages.push_back(Numbered("1 T/1 S/1 D/%04d P%d.htm", i));
    cases.push_back(c);
  }
  {
    // More third-level folders than fit: the group table is the first to
    // fill, since every folder holds a page.
    Case c{"third-level folders",
           {"000 W.htm", "1 T/000 T.htm", "1 T/1 S/000 S.htm"},
           "1 T/1 S/000 S.htm",
           799,
           "D0799 @ 1 T/1 S/0799 D0799/010 Only.htm",
           "1 T"};
    for (int i = 1; i <= 802; ++i)
      c.pages.push_back(Numbered("1 T/1 S/%04d D%04d/010 Only.htm", i));
    cases.push_back(c);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavFixture f;
    f.Collection(c.pages, false);
    f.Build();
    const Lines summary = f.Summary(c.page);
    ASSERT_EQ(summary.size(), c.listed + 1);
    EXPECT_EQ(summary.back(), c.lastListed);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].text, kCutNotice + f.Path(c.cutFolder) + "\r\n");
    EXPECT_EQ(f.state.settings.MainPage, f.Path("000 W.htm"));
  }
}

// The content table holds the root-name line and 2500 pages; the main page
// lists every one of them that fits, and later lines are not read.
TEST(DirectoryBuildLimits, ContentTableHolds2500Pages) {
  NavFixture f;
  Lines pages = {"000 W.htm"};
  for (int i = 1; i <= 2500; ++i) pages.push_back(Numbered("F%04d/010 P.htm", i));
  f.Collection(pages, false);
  f.Build();
  const Lines summary = f.Summary("000 W.htm");
  ASSERT_EQ(summary.size(), 2500u);  // heading and 2499 folders
  EXPECT_EQ(summary.back(), "P @ F2499/010 P.htm");
  EXPECT_TRUE(f.host.messages.empty());
}

}  // namespace
}  // namespace zant
