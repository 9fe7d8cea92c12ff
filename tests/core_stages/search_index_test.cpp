/*
 * Checks the comma-separated search index that WriteSearchIndex builds from a content list. Page
 * paths go into the scan results, WriteContentList turns them into the list file, and
 * WriteSearchIndex reads that list and looks into the pages for keyword lines, so the list has to
 * be written first. The last test writes its list by hand to place root and empty lines. Results
 * are compared as whole file texts, which makes record order and CR LF line ends part of the
 * check.
 */
#include <gtest/gtest.h>

#include "collection/ContentList.h"
#include "collection/PathParts.h"
#include "collection_fixture.h"
#include "search/SearchIndex.h"
#include "support/HangGuard.h"

namespace zant {
namespace {

using test::CollectionFixture;
using test::ReadAll;

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

std::string NumberedKeywordLines(int n) {
  std::string out;
  for (int i = 1; i <= n; ++i) out += "<!k" + std::to_string(i) + "/!>\r\n";
  return out;
}

// The markers are compared with the whole content field and begin with a control character, which
// no page text in the table does, so a marker cannot be mistaken for a page.
constexpr const char* kMissing = "\x01missing";
constexpr const char* kFolder = "\x01folder";
constexpr const char* kFifo = "\x01fifo";

TEST(SearchIndex, OneRecordPerPageWithTitlePathAndKeywords) {
  struct Case {
    std::string page;     // below the help root
    std::string content;  // or kMissing / kFolder
    std::string title;
    std::string keywords;  // what follows the path
  };
  // Keywords come from a page's opening run of marked lines; a DOCTYPE in upper or lower case, or
  // an unmarked line, ends the run. With none found the record stops after the path; otherwise an
  // empty field and up to sixteen keyword fields follow. If the page ends first, its last line
  // fills the rest: 0700 Cr.htm gives a, bc and fourteen more bc. In 0850 Long.htm, 2 + 4090 + 3 =
  // 4095 bytes precede the CR, so its LF opens the next block.
  const std::vector<Case> cases = {
      {"0050 Gone.htm", kMissing, "Gone", ""},  // the first page may be missing as well
      {"0100 Axes.htm", "<!axes/!>\r\n<!limits, travel/!>\r\n<html>\r\n</html>\r\n", "Axes",
       ",,axes,limits, travel"},
      {"0200 Doc.htm", "<!DOCTYPE html>\r\n<!axes/!>\r\n", "Doc", ""},
      {"0210 doc.htm", "<!doctype html>\n<!axes/!>\n", "doc", ""},
      {"0300 One.htm", "<!axes/!>", "One", "," + Repeat(",axes", 16)},
      {"0400 Note.htm", "<!-- note -->\r\n<html>\r\n</html>\r\n", "Note", ",,-- note -->"},
      {"0500 Text.htm", "Plain text\r\n<!axes/!>\r\n", "Text", ""},
      {"0600 Lf.htm", "<!a/!>\n<!b/!>\n<p>x</p>\n", "Lf", ",,a,b"},
      {"0700 Cr.htm", "<!a/!>\r<!b/!><!c/!>\r", "Cr", ",,a,bc" + Repeat(",bc", 14)},
      {"0800 Many.htm", NumberedKeywordLines(20), "Many",
       [] {
         // Of the twenty lines only the first sixteen are taken; this leading comma makes the
         // empty field before k1.
         std::string s = ",";
         for (int i = 1; i <= 16; ++i) s += ",k" + std::to_string(i);
         return s;
       }()},
      // A CR LF split across the reader's 4096-byte blocks is one line end.
      {"0850 Long.htm", "<!" + std::string(4090, 'a') + "/!>\r\n<!b/!>\r\n", "Long",
       ",," + std::string(4090, 'a') + Repeat(",b", 15)},
      // A keyword field holds the first 4096 bytes of the line's keyword
      // text; the marks go before the cut, so none is left in part, and a
      // page's last line standing in for missing lines is cut the same way.
      {"0860 Huge.htm", "<!" + std::string(100000, 'k') + "/!>", "Huge",
       "," + Repeat("," + std::string(4096, 'k'), 16)},
      {"0870 Full.htm", "<!" + std::string(4096, 'a') + "/!>\r\n<html>\r\n", "Full",
       ",," + std::string(4096, 'a')},
      {"0880 Cut.htm", "<!" + std::string(4095, 'a') + "/!>tail\r\n<html>\r\n", "Cut",
       ",," + std::string(4095, 'a') + "t"},
      {"0890 Mark.htm", "<!" + std::string(4093, 'a') + "/!>xyz<!more/!>\r\n<html>\r\n", "Mark",
       ",," + std::string(4093, 'a') + "xyz"},
      {"0900 Empty.htm", "", "Empty", ""},
      {"0950 Dir.htm", kFolder, "Dir", ""},
      {"0960 Pipe.htm", kFifo, "Pipe", ""},  // never opened: it would block the build
      {"0100 Setup/01.02 Setup.htm", "", "Setup", ""},
      {"0100 Setup/Plain.htm", "", "Plain", ""},
      {"0100 Setup/0100Tight.htm", "", "Tight", ""},
      {"0100 Setup/0200 Axes_VDX.htm", "", "Axes_VDX", ""},
      {"0100 Setup/0300 Upper.HTM", "", "", ""},
  };
  CollectionFixture f;
  std::string expected;
  std::vector<std::string> fifos;
  // A missing page gets no file but is still listed, and its record holds title and path alone.
  for (const Case& c : cases) {
    if (c.content == kFolder) {
      f.tmp.MakeDir(f.RootRel(c.page));
    } else if (c.content == kFifo) {
      ASSERT_TRUE(test::MakeFifo(f.Path(c.page)));
      fifos.push_back(f.Path(c.page));
    } else if (c.content != kMissing) {
      f.Page(c.page, c.content);
    }
    f.state.scan.FindFilesResults2.push_back(f.Path(c.page));
    expected += c.title + "," + f.Path(c.page) + c.keywords + "\r\n";
  }
  std::string reason;
  ASSERT_TRUE(WriteContentList(f.state.scan, f.state.settings.RootName,
                               f.state.paths.ContentListFile, f.host, reason))
      << reason;
  // The result leaves the lambda through this variable and is checked after the guard, so a
  // blocked build and a failed write are reported apart.
  bool written = false;
  EXPECT_TRUE(test::ReturnsWithoutBlocking(
      [&] {
        written = WriteSearchIndex(f.state.settings.RootName, f.state.paths.ContentListFile,
                                   f.state.paths.SearchIndexFile, f.host, reason);
      },
      fifos));
  EXPECT_TRUE(written) << reason;
  EXPECT_EQ(ReadAll(f.state.paths.SearchIndexFile), expected);
}

// Seventeen numbered folders make the deep page the eighteenth part below the root, and its title
// must still be found. In the other case the folder 0100 Old.htm ends in .htm before the page does
// and so supplies the title. Neither page is created, hence no keyword part.
TEST(SearchIndex, TitleComesFromTheFirstPartEndingInHtm) {
  CollectionFixture f;
  std::string deep;
  for (int i = 1; i <= 17; ++i) deep += "0100 F" + std::to_string(i) + "/";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"0100 Old.htm/0100 Inner.htm", "Old"},
      {deep + "0100 Deep Page.htm", "Deep Page"},
  };
  std::string expected;
  for (const auto& [rel, title] : cases) {
    f.state.scan.FindFilesResults2.push_back(f.Path(rel));
    expected += title + "," + f.Path(rel) + "\r\n";
  }
  std::string reason;
  ASSERT_TRUE(WriteContentList(f.state.scan, f.state.settings.RootName,
                               f.state.paths.ContentListFile, f.host, reason))
      << reason;
  ASSERT_TRUE(WriteSearchIndex(f.state.settings.RootName, f.state.paths.ContentListFile,
                               f.state.paths.SearchIndexFile, f.host, reason))
      << reason;
  EXPECT_EQ(ReadAll(f.state.paths.SearchIndexFile), expected);
}

TEST(SearchIndex, RootAndEmptyLinesGiveNoRecord) {
  CollectionFixture f;
  const std::string page = f.Page("0100 A.htm");
  // The root name stands both before and after the page, so it must be skipped wherever it occurs
  // and not just on the first line.
  const std::string list = f.tmp.Write(
      "list.znt", "ZANT Help Content\r\n\r\n" + page + "\r\nZANT Help Content\r\n\r\n\r\n");
  std::string reason;
  ASSERT_TRUE(WriteSearchIndex(f.state.settings.RootName, list, f.state.paths.SearchIndexFile,
                               f.host, reason))
      << reason;
  EXPECT_EQ(ReadAll(f.state.paths.SearchIndexFile), "A," + page + "\r\n");
}

}  // namespace
}  // namespace zant
