// Page import: the document tags, blank lines, image sources and style
// imports of a page, the quote-aware splitter and the fixed tables.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/RunState.h"
#include "core_manual/ManualFixture.h"
#include "manual/PageImport.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"

namespace zant {
namespace {

using test::RecordingManualPort;
using test::ScriptedHost;
using test::TempDir;

// ---------------------------------------------------------------------------
// SplitQuoted

struct SplitCase {
  const char* text;
  char delimiter;
  // The expected return value, which here is also the number of slots filled.
  int result;
  std::vector<std::string> slots;  // the slots used
};

TEST(SplitQuoted, CutsOutsideQuotesAndDropsQuotes) {
  // Runs of a delimiter count as one, so "a>>b" gives two parts. An end delimiter differs by kind:
  // "a>" gives an empty second slot, while blanks after "b" give none. Empty quotes between words
  // vanish, but alone they make one empty slot. Blanks before the text are dropped, those after a
  // ">" stay.
  const SplitCase cases[] = {
      {"a b", ' ', 2, {"a", "b"}},
      {"  a   b  ", ' ', 2, {"a", "b"}},
      {"alt=\"Two words\" x", ' ', 2, {"alt=Two words", "x"}},
      {"<img src=\"a.gif\">", ' ', 2, {"<img", "src=a.gif>"}},
      {"a>", '>', 2, {"a", ""}},
      {">a", '>', 2, {"", "a"}},
      {"a>>b", '>', 2, {"a", "b"}},
      {"\"a>b\">c", '>', 2, {"a>b", "c"}},
      {"x", ' ', 1, {"x"}},
      {"\"\"", ' ', 1, {""}},
      {"a \"\" b", ' ', 2, {"a", "b"}},
      {" <img src=a.gif> tail", '>', 2, {"<img src=a.gif", " tail"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::array<std::string, 5> slots;
    // Old content makes a skipped slot visible. For "a>" the second slot must really be set to
    // empty and not just left as it was.
    slots.fill("stale");
    ASSERT_EQ(SplitQuoted(c.text, slots, c.delimiter), c.result);
    for (std::size_t i = 0; i < c.slots.size(); ++i) EXPECT_EQ(slots[i], c.slots[i]) << i;
  }
}

TEST(SplitQuoted, EmptyTextLeavesTheTableAlone) {
  // Text of blanks alone counts as empty. Since the slots keep their old content, a caller has to
  // look at the result before reading them.
  for (const char* text : {"", "   "}) {
    std::array<std::string, 2> slots{"keep", "keep"};
    EXPECT_EQ(SplitQuoted(text, slots, ' '), kSplitEmpty);
    EXPECT_EQ(slots[0], "keep");
    EXPECT_EQ(slots[1], "keep");
  }
}

TEST(SplitQuoted, StopsAtTheEndOfTheTable) {
  std::array<std::string, 3> slots;
  EXPECT_EQ(SplitQuoted("a b c", slots, ' '), 3);
  // Three words fill the table exactly and are fine; the fourth has no slot. The parts already cut
  // stay in the table, so the overflow shows only in the result.
  EXPECT_EQ(SplitQuoted("a b c d", slots, ' '), kSplitOverflow);
  EXPECT_EQ(slots[2], "c");
  // A delimiter at the end needs a slot of its own.
  EXPECT_EQ(SplitQuoted("a>b>c>", slots, '>'), kSplitOverflow);
  // A table without slots overflows on the first part instead of being written to.
  std::span<std::string> none;
  EXPECT_EQ(SplitQuoted("a", none, ' '), kSplitOverflow);
}

// ---------------------------------------------------------------------------
// Folder and address

TEST(PageFolder, StopsAtThePageAndKeepsNoTrailingSeparator) {
  PartSets parts;
  // The path has five parts, slots 0 to 4, so this old value sits right after the page name. It
  // would end up in the folder if the joining did not stop at the page.
  parts.CurrentParts[5] = "stale";
  std::string folder;
  ASSERT_TRUE(PageFolder(parts, "/opt/x/ZANT Docs/10 Setup/20 Axes.htm", folder));
  EXPECT_EQ(folder, "/opt/x/ZANT Docs/10 Setup");
  // The page is recognised by its ending in either case. The path is also shorter than the one
  // before, so parts left from that call must not show up.
  ASSERT_TRUE(PageFolder(parts, "/opt/x/20 AXES.HTM", folder));
  EXPECT_EQ(folder, "/opt/x");
}

TEST(PageFolder, RefusesAPathOfMoreThanSixteenParts) {
  PartSets parts;
  std::string sixteen, seventeen;
  // The leading slash does not count as a part. Fifteen folders and the page make sixteen, which
  // fits, and one more folder makes seventeen.
  for (int i = 0; i < 15; ++i) sixteen += "/d";
  seventeen = sixteen + "/d";
  std::string folder;
  EXPECT_TRUE(PageFolder(parts, sixteen + "/p.htm", folder));
  EXPECT_EQ(folder, sixteen);
  EXPECT_FALSE(PageFolder(parts, seventeen + "/p.htm", folder));
}

TEST(FolderFileUrl, IsAFileUrlWithItsSpecialCharactersEscaped) {
  EXPECT_EQ(FolderFileUrl("/opt/x/ZANT Docs/10 Setup"), "file:///opt/x/ZANT Docs/10 Setup/");
  // The percent sign has to be escaped as well, or it would read as the start of an escape. Blanks
  // stay as they are, and the closing slash lets a relative image source be appended directly.
  EXPECT_EQ(FolderFileUrl("/opt/C# 100%/x?"), "file:///opt/C%23 100%25/x%3F/");
}

// ---------------------------------------------------------------------------
// ImportPage

class ImportPageTest : public ::testing::Test {
 protected:
  TempDir dir;
  RunState state;
  ScriptedHost host;
  RecordingManualPort port;
  // Members are initialised in the order they are declared, so dir must come before folder and
  // folder before url.
  std::string folder = dir / "ZANT Docs/10 Setup";
  std::string url = "file://" + folder + "/";

  // Imports a page with the given content; gives the status.
  ImportStatus Import(const std::string& content) {
    // The page has the same path on each call, so a new import overwrites the file. The manual is
    // not cleared, and imports made one after another add up.
    std::string page = dir.Write("ZANT Docs/10 Setup/20 Axes.htm", content);
    return ImportPage(state.manual, state.parts, host, port, page);
  }
  // Imports one line and gives what the manual gained.
  std::string ImportLine(const std::string& line) {
    // Cleared so that the result is this line's output alone.
    state.manual.ManualText.clear();
    EXPECT_EQ(Import(line + "\r\n"), ImportStatus::Ok);
    return state.manual.ManualText;
  }
};

TEST_F(ImportPageTest, RewritesLinesByTheRules) {
  const std::string F = folder;
  const std::string U = url;
  struct Case {
    std::string in, out;  // out without its line end; "-" for nothing emitted
  };
  // A rewritten image line is put together again from its words, so runs of blanks shrink and
  // quotes disappear except around the new source. With two sources in one tag only the last is
  // changed. Images get the file URL, style imports the plain folder path, and an image after a
  // style import is left alone. A line of blanks is kept; only an empty one is dropped.
  const Case cases[] = {
      // Image sources of the page's folder.
      {"<p><img border=\"0\" src=\"images/axis.gif\" width=\"120\"></p>",
       "<p><img border=0 src=\"" + U + "images/axis.gif\" width=120></p>"},
      {"<IMG SRC=\"logo.gif\">", "<IMG src=\"" + U + "logo.gif\">"},
      {"<img src=\"a.gif\"><img src=\"b.gif\"> Fig. 1",
       "<img src=\"" + U + "a.gif\"><img src=\"" + U + "b.gif\"> Fig. 1"},
      {"<img src=\"a.gif\" src=\"b.gif\"><img src=\"c.gif\">",
       "<img src=a.gif src=\"" + U + "b.gif\"><img src=\"" + U + "c.gif\">"},
      // Quotes and blanks of a rewritten line.
      {"  <img  src=\"a.gif\"   alt=\"Two words\">  ",
       "<img src=\"" + U + "a.gif\" alt=Two words>"},
      // Absolute sources leave the line as it is.
      {"<img src=\"C:\\Pics\\a.gif\" alt=\"x y\">", "<img src=\"C:\\Pics\\a.gif\" alt=\"x y\">"},
      {"<img src=\"http://h/a.gif\"  alt=\"x\">", "<img src=\"http://h/a.gif\"  alt=\"x\">"},
      {"<img src=\"/opt/Pics/a.gif\"  alt=\"x\">", "<img src=\"/opt/Pics/a.gif\"  alt=\"x\">"},
      {"<img alt=\"x  y\"", "<img alt=\"x  y\""},
      {"src=\"a.gif\">", "src=\"a.gif\">"},
      // Style imports.
      {"@import url('./style.css');", "@import url('" + F + "/./style.css');"},
      {"@IMPORT URL('./style.css');", "@IMPORT URL('" + F + "/./style.css');"},
      {"@import url('./s.css'); <img src=\"a.gif\">",
       "@import url('" + F + "/./s.css'); <img src=\"a.gif\">"},
      {"@import url(\"./style.css\");", "@import url(\"./style.css\");"},
      {"@import url('style.css');", "@import url('style.css');"},
      // Document tags and blank lines.
      {"<html>", "-"},
      {"</HTML>", "-"},
      {"", "-"},
      {"<HTML><body>", "<body>"},
      {"   ", "   "},
      // A line with several sources that begins with ">" keeps that ">".
      {"> <img src=\"a.gif\"><img src=\"b.gif\">",
       "><img src=\"" + U + "a.gif\"><img src=\"" + U + "b.gif\">"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    // Whatever is emitted ends with a line end, so a dropped line must add nothing at all, not
    // even that.
    EXPECT_EQ(ImportLine(c.in), c.out == "-" ? "" : c.out + "\r\n");
  }
}

TEST_F(ImportPageTest, SplitLinesComeOutWholeAndLineEndsOfEveryKindCount) {
  // One text with LF, CR and CRLF ends. The empty lines between them disappear, and the last line
  // gets an end although the page has none there.
  ASSERT_EQ(Import("<html>\n<p>a</p>\r\rx\r\n\r\n<img src=\"a.gif\"><img src=\"b.gif\">"),
            ImportStatus::Ok);
  EXPECT_EQ(state.manual.ManualText,
            "<p>a</p>\r\nx\r\n<img src=\"" + url + "a.gif\"><img src=\"" + url + "b.gif\">\r\n");
}

TEST_F(ImportPageTest, ALineWhoseLastPieceVanishesStillEnds) {
  // With the tag gone, nothing follows the second image. The line end must still be written, or
  // the next paragraph would join the image line.
  ASSERT_EQ(Import("<img src=\"a.gif\"><img src=\"b.gif\"></html>\r\n<p>next</p>\r\n"),
            ImportStatus::Ok);
  EXPECT_EQ(state.manual.ManualText,
            "<img src=\"" + url + "a.gif\"><img src=\"" + url + "b.gif\">\r\n<p>next</p>\r\n");
}

TEST_F(ImportPageTest, AppendsToTheManualAndLetsEventsRunAfterEachText) {
  state.manual.ManualText = "before\r\n";
  ASSERT_EQ(Import("<html>\r\n\r\n<p>one</p>\r\n<img src=\"a.gif\"><img src=\"b.gif\">x\r\n"),
            ImportStatus::Ok);
  EXPECT_EQ(state.manual.ManualText, "before\r\n<p>one</p>\r\n<img src=\"" + url +
                                         "a.gif\"><img src=\"" + url + "b.gif\">x\r\n");
  EXPECT_EQ(host.events, 4);  // one line and three pieces
  // The builder is disabled while events can run in the middle of the import and enabled again at
  // the end.
  EXPECT_EQ(port.builderEnabled, (std::vector<bool>{false, true}));
}

TEST_F(ImportPageTest, AMegabyteLineOfDocumentTagsKeepsEveryRule) {
  // Each unit leaves "abc": "<html>" goes first, which makes a "</html>"
  // that goes next.
  const std::string unit = "<HtMl>ab</hTmL>c</<html>html>";
  std::string line, expected;
  // A unit is 29 characters and leaves 3, so the loop stops after 36158 units, just past one
  // megabyte.
  while (line.size() < (1u << 20)) {
    line += unit;
    expected += "abc";
  }
  // Placed after all the tags, so the style rule has to reach the far end of the cleaned line.
  line += " @import url('./s.css');";
  expected += " @import url('" + folder + "/./s.css');\r\n";
  ASSERT_EQ(Import("<html>\r\n" + line + "\r\n</html>"), ImportStatus::Ok);
  EXPECT_EQ(state.manual.ManualText, expected);
}

TEST_F(ImportPageTest, APageOfDocumentTagsAndBlanksAddsNothing) {
  ASSERT_EQ(Import("<html>\r\n\r\n\r\n</html>\r\n"), ImportStatus::Ok);
  EXPECT_EQ(state.manual.ManualText, "");
}

std::string ImageLineOfWords(int words) {
  std::string line = "<img src=\"a.gif\"";
  // The start already holds two words, "<img" and the source, so counting begins at 3. Three words
  // give the start plus one " w".
  for (int i = 3; i <= words; ++i) line += " w";
  return line;
}

std::string ImageLineOfPieces(int pieces) {
  std::string line = "<img src=a><img src=b>";
  // The two images are the first two pieces. For 3 the line ends in "<p tail": its ">" is cut off,
  // because a closing one would need another slot.
  for (int i = 3; i <= pieces; ++i) line += "<p>";
  return line.substr(0, line.size() - 1) + " tail";  // the last piece follows the last ">"
}

TEST_F(ImportPageTest, TableLimitsEndTheImportWithoutAddingThePage) {
  state.manual.ManualText = "kept\r\n";
  // Exactly 100 words and, below, exactly 15 pieces still fit; the failing imports further down go
  // one over each limit.
  EXPECT_EQ(Import("<p>first</p>\r\n" + ImageLineOfWords(100) + "\r\n"), ImportStatus::Ok);
  EXPECT_EQ(Import(ImageLineOfPieces(15) + "\r\n"), ImportStatus::Ok);
  std::string before = state.manual.ManualText;

  // The first paragraph is valid by itself. Comparing with the text from before shows that a page
  // is added whole or not at all.
  EXPECT_EQ(Import("<p>first</p>\r\n" + ImageLineOfWords(101) + "\r\n"),
            ImportStatus::TooManyWords);
  EXPECT_EQ(Import("<p>first</p>\r\n" + ImageLineOfPieces(16) + "\r\n"),
            ImportStatus::TooManyPieces);
  EXPECT_EQ(state.manual.ManualText, before);
  // Words only count on lines with an image.
  std::string words(300, 'w');
  // Each second character becomes a blank, giving 150 one-letter words. That is over the limit of
  // 100, but the line has no image and is not split.
  for (std::size_t i = 1; i < words.size(); i += 2) words[i] = ' ';
  EXPECT_EQ(Import(words + "\r\n"), ImportStatus::Ok);
  EXPECT_EQ(port.builderEnabled.back(), true);
}

TEST_F(ImportPageTest, ADeepOrMissingPageEndsTheImport) {
  EXPECT_EQ(ImportPage(state.manual, state.parts, host, port, dir / "missing.htm"),
            ImportStatus::PageUnreadable);
  // A folder exists but cannot be read as a page, so it must give the same status as a missing
  // file.
  EXPECT_EQ(ImportPage(state.manual, state.parts, host, port, dir.path()),
            ImportStatus::PageUnreadable);

  // The temporary folder is two parts deep: 14 folders and the page make 17.
  std::string rel;
  for (int i = 0; i < 14; ++i) rel += "d/";
  // Holds only if the path has exactly one slash after the first. On a system with a deeper
  // temporary folder the test stops here, since the part counts below would be wrong.
  ASSERT_EQ(dir.path().find('/', 1), dir.path().rfind('/'));  // "/tmp/zant-test-…"
  std::string deep = dir.Write(rel + "p.htm", "<p>x</p>\r\n");
  // Dropping one "d/" leaves 13 folders; with the two of the temporary folder and the page that
  // makes 16, the most that fits.
  std::string fits = dir.Write(rel.substr(2) + "p.htm", "<p>y</p>\r\n");
  EXPECT_EQ(ImportPage(state.manual, state.parts, host, port, deep), ImportStatus::PathTooDeep);
  EXPECT_EQ(state.manual.ManualText, "");
  EXPECT_EQ(ImportPage(state.manual, state.parts, host, port, fits), ImportStatus::Ok);
  EXPECT_EQ(state.manual.ManualText, "<p>y</p>\r\n");
  EXPECT_EQ(port.builderEnabled.back(), true);
}

}  // namespace
}  // namespace zant
