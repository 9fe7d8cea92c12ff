/*
 * Checks directory pages from the smallest piece outward: titles, headings and entry labels
 * derived from names, then the full text of a page, then the write to disk. The name tests run
 * tables of inputs and expected results through one function each. The text tests share a fixture
 * that renders a page for a fixed path and splits it into lines, so they can compare by line
 * position. The write test uses real files in a temporary folder. Both the fixture and the write
 * test call PrepareDirPageTexts before they ask for a page, because the page functions take their
 * fixed pieces from the texts it fills.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "app/RunState.h"
#include "navpages/DirectoryPage.h"
#include "platform/FileSystem.h"
#include "platform/ProgramInfo.h"
#include "support/TempDir.h"

namespace zant {
namespace {

using test::ReadAll;
using test::TempDir;

TEST(DirectoryPageNames, PageTitles) {
  struct Case {
    std::string name;
    std::string title;
  };
  // The number and the ".htm" ending go, and so does a "_VDX" or "_FV" suffix, in exactly that
  // case. A name without a number keeps its text, and "/0100", with nothing left after the number,
  // gives an empty title.
  for (const Case& c : std::vector<Case>{
           {"/010 Getting Started_VDX.htm", "Getting Started"},
           {"020 Axes.htm", "Axes"},
           {"Notes.htm", "Notes"},
           {"/010 Setup_FV.htm", "Setup"},
           {"/010 Setup_fv.htm", "Setup_fv"},        // suffix removal counts case
           {"/010 Setup_vdx.HTM", "Setup_vdx.HTM"},  // ".htm" too
           {"/010 Intro", "Intro"},
           {"/0100", ""},
       }) {
    EXPECT_EQ(MakePageTitle(c.name), c.title) << c.name;
  }
}

TEST(DirectoryPageNames, Headings) {
  const std::string root = "/opt/help/ZANT Docs";
  struct Case {
    std::string below;
    std::string heading;
  };
  // The heading comes from the last part of the path, with a fixed four characters cut from its
  // front: "000Intro.htm" loses "000I" and leaves "ntro". Unlike a page title, it keeps a "_VDX"
  // suffix.
  for (const Case& c : std::vector<Case>{
           {"/000 Getting Started.htm", "Getting Started"},
           {"/100 Setup/020 Tools_VDX/000 Tools.htm", "Tools"},
           {"/100 Setup/000Intro.htm", "ntro"},  // no blank after the number
           {"/100 Setup/000 Tools_VDX.htm", "Tools_VDX"},
           // more parts than a part set holds: still the page's own part
           {"/1/2/3/4/5/6/7/8/9/10/11/12/13/14/15/100 L16/000 Deep.htm", "Deep"},
       }) {
    EXPECT_EQ(MakeHeading(root, root + c.below), c.heading) << c.below;
  }
}

TEST(DirectoryPageNames, EntryLabelsByKind) {
  using K = DirPageKind;
  struct Case {
    K kind;
    std::string title;
    std::string link;
    std::string label;
  };
  // The same title gives different labels by kind: a leading "-" is dropped for TopFolder but kept
  // for Main, and SecondLevel keeps the "_VDX" that both of them drop. ThirdLevel takes its label
  // from the file name in the link and ignores the title.
  for (const Case& c : std::vector<Case>{
           {K::Main, "/030 -Appendix", "/h/x.htm", "-Appendix"},
           {K::TopFolder, "/030 -Appendix", "/h/x.htm", "Appendix"},
           {K::Main, "/020 Tools_VDX", "/h/x.htm", "Tools"},
           {K::TopFolder, "/020 Tools_VDX", "/h/x.htm", "Tools"},
           {K::SecondLevel, "/020 Tools_VDX", "/h/x.htm", "Tools_VDX"},
           {K::Main, "/020 Tools_FV", "/h/x.htm", "Tools"},
           {K::Main, "Setup", "/h/x.htm", "Setup"},  // a page title stays as it is
           {K::TopFolder, "-Notes", "/h/x.htm", "Notes"},
           {K::SecondLevel, " Hammer_VDX.htm", "/h/x.htm", "Hammer_VDX"},
           {K::ThirdLevel, "ignored", "/h/D/010 Hammer_VDX.htm", "Hammer"},
       }) {
    DirEntry e;
    e.title = c.title;
    e.link = c.link;
    EXPECT_EQ(MakeEntryLabel(c.kind, e), c.label) << c.title;
  }
}

// Renders pages for the path "/h/ZANT Docs/100 T/000 Top.htm", which is why the expected heading
// is "Top Directory" throughout.
class DirectoryPageText : public ::testing::Test {
 protected:
  DirectoryPageText() {
    PrepareDirPageTexts(state.dirTexts);
    state.HelpRoot = "/h/ZANT Docs";
  }
  std::vector<std::string> Lines(DirPageKind kind, const std::vector<DirEntry>& entries) {
    // The function shares its name with this fixture class, so without the zant:: the name would
    // mean the class here.
    const std::string text = zant::DirectoryPageText(
        state.dirTexts, state.HelpRoot, "/h/ZANT Docs/100 T/000 Top.htm", kind, entries, "T0");
    EXPECT_TRUE(text.ends_with("\r\n"));
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (auto pos = text.find("\r\n"); pos != std::string::npos; pos = text.find("\r\n", start)) {
      lines.push_back(text.substr(start, pos - start));
      start = pos + 2;
    }
    // Holds when nothing follows the last line break, so no text is lost in the split.
    EXPECT_EQ(start, text.size());
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);  // no bare line feeds
    return lines;
  }
  static DirEntry Entry(const std::string& number, const std::string& link,
                        const std::string& title = "T") {
    DirEntry e;
    e.number = number;
    e.link = link;
    e.title = title;
    return e;
  }
  RunState state;
};

TEST_F(DirectoryPageText, FixedLinesOfAnEmptyPage) {
  const std::string version = "<p><font size=1>This HTML Page was Built with ZANT Help - Version " +
                              VersionText() + "</font></p>";
  const std::vector<std::string> head = {"<HTML>", "<BODY BGCOLOR=\"#CCFFFF\">",
                                         "<font size=\"6\"><b>Top Directory</b></font>"};
  std::vector<std::string> main = head;
  // The build time line belongs to the Main kind; the other kinds go straight from the version
  // line to the closing tags.
  main.insert(main.end(),
              {version, "<p><font size=1>Last Built on: T0</font></p>", "</body>", "</HTML>"});
  EXPECT_EQ(Lines(DirPageKind::Main, {}), main);
  std::vector<std::string> other = head;
  other.insert(other.end(), {version, "</body>", "</HTML>"});
  for (DirPageKind k : {DirPageKind::TopFolder, DirPageKind::SecondLevel, DirPageKind::ThirdLevel})
    EXPECT_EQ(Lines(k, {}), other);
}

TEST_F(DirectoryPageText, AnEmptyLinkEndsTheListAndAmpersandsStayRaw) {
  const auto lines = Lines(DirPageKind::TopFolder,
                           {Entry("010", "/h/A & B.htm", "A & B"), Entry("020", "/h/C.htm", "C"),
                            Entry("030", "", "gone"), Entry("040", "/h/D.htm", "D")});
  // Three head lines, two entries and three closing lines make eight. Entry "040" has a link but
  // comes after the empty one, so it must not appear.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[3], "<p><a href=\"/h/A & B.htm\">A & B</a></p>");
  EXPECT_EQ(lines[4], "<p><a href=\"/h/C.htm\">C</a></p>");
  EXPECT_EQ(lines[5].find("<p><font size=1>This HTML"), 0u);
}

TEST_F(DirectoryPageText, SeparatorLinesOnThirdLevelPagesOnly) {
  std::vector<DirEntry> entries;
  // The link's file name and the title carry the same text, so the label is the same whether a
  // kind reads it from the link or from the title.
  for (const char* n : {"000", "010", "015", "100", "105", "300"})
    entries.push_back(Entry(n, std::string("/h/D/") + n + " P" + n + ".htm", std::string("P") + n));
  auto body = [&](DirPageKind kind) {
    auto lines = Lines(kind, entries);
    std::vector<std::string> out;
    // Skips the three head lines and stops before the three closing ones. A Main page has four
    // closing lines, so this helper does not fit that kind.
    for (std::size_t i = 3; i + 3 < lines.size(); ++i) {
      const std::string& l = lines[i];
      // Cuts exactly four characters of label, which fits names such as "P010".
      out.push_back(l == "<hr>" ? l : l.substr(l.find("\">") + 2, 4));
    }
    return out;
  };
  // Entry "000" is left out, and a rule stands where the hundreds change: between 015 and 100, and
  // between 105 and 300.
  EXPECT_EQ(body(DirPageKind::ThirdLevel),
            (std::vector<std::string>{"P010", "P015", "<hr>", "P100", "P105", "<hr>", "P300"}));
  EXPECT_EQ(body(DirPageKind::TopFolder),
            (std::vector<std::string>{"P010", "P015", "P100", "P105", "P300"}));

  // No rule right after the folder's own entry, and none before the first line.
  std::vector<DirEntry> afterZero = {Entry("010", "/h/D/010 A.htm"), Entry("000", "/h/D/000 D.htm"),
                                     Entry("110", "/h/D/110 B.htm"),
                                     Entry("210", "/h/D/210 C.htm")};
  auto lines = Lines(DirPageKind::ThirdLevel, afterZero);
  // Three head lines, A, B, a rule, C and three closing lines make ten. The step from 010 to 110
  // gets no rule because entry "000" lies between them.
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_NE(lines[4], "<hr>");
  EXPECT_EQ(lines[5], "<hr>");
}

TEST(DirectoryPageWrite, ReplacesSymbolicLinkAndKeepsReadOnlyPages) {
  TempDir tmp;
  RunState state;
  PrepareDirPageTexts(state.dirTexts);
  state.HelpRoot = tmp / "ZANT Docs";
  const std::string outside = tmp.Write("outside.htm", "outside");
  const std::string link = tmp.MakeDir("ZANT Docs/100 T") + "/000 T.htm";
  std::filesystem::create_symlink(outside, link);
  // An assertion, since the checks below read the page this call has to create.
  ASSERT_TRUE(
      WriteDirectoryPage(state.dirTexts, state.HelpRoot, link, DirPageKind::TopFolder, {}, "T0"));
  EXPECT_EQ(ReadAll(outside), "outside");
  EXPECT_FALSE(std::filesystem::is_symlink(link));
  EXPECT_NE(ReadAll(link).find("T Directory"), std::string::npos);

  // A read-only page, and a page in a read-only folder, stay as they were.
  const std::string page = tmp.Write("ZANT Docs/200 U/000 U.htm", "authored");
  // The folder stays writable, so replacing the file by a rename would be allowed; the page's own
  // mode has to stop the write.
  chmod(page.c_str(), 0444);
  EXPECT_FALSE(
      WriteDirectoryPage(state.dirTexts, state.HelpRoot, page, DirPageKind::TopFolder, {}, "T0"));
  EXPECT_EQ(ReadAll(page), "authored");
  const std::string inLocked = tmp.Write("ZANT Docs/300 V/000 V.htm", "authored");
  chmod((tmp / "ZANT Docs/300 V").c_str(), 0555);
  EXPECT_FALSE(WriteDirectoryPage(state.dirTexts, state.HelpRoot, inLocked, DirPageKind::TopFolder,
                                  {}, "T0"));
  EXPECT_EQ(ReadAll(inLocked), "authored");
  // The first entry found must be the page itself, not a file left behind by the failed write.
  EXPECT_EQ(std::filesystem::directory_iterator(tmp / "ZANT Docs/300 V")->path(), inLocked);
}

}  // namespace
}  // namespace zant
