/*
 * Checks how a help page becomes plain text: which parts of its markup a reader sees, which of
 * them are headings or defined terms, and how its bytes are decoded. The tests work from the
 * inside out: first markup that is already UTF-8, then the choice of an encoding from raw bytes,
 * then both steps together with UTF-8 as the result. They run tables of named cases and print the
 * name of a row that fails; they share no state, so rows can be added or moved freely.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fulltext/TextEncoding.h"
#include "fulltext/VisibleText.h"

namespace zant {
namespace {

using namespace std::string_literals;

// Tags that break the flow leave a blank and inline tags leave nothing, so a word with its first
// letter in bold stays one word. A hidden element or a comment that is never closed takes the rest
// of the page with it.
TEST(VisibleText, KeepsOnlyWhatAReaderSees) {
  struct Case {
    const char* name;
    std::string html;
    std::string text;
  };
  // Reference 150 is a control in Unicode but an en dash in Windows-1252, and the dash is what it
  // gives, as in browsers. Zero, a surrogate and numbers above 1114111 give U+FFFD; the very long
  // one must not wrap round to a valid letter. Literals are split after a hex escape where the
  // next letter is a hex digit, or the escape would take it in.
  const std::vector<Case> cases = {
      {"block tags separate words", "<p>Feed</p><p>override</p><td>x</td><br>y",
       "Feed override x y"},
      {"inline tags do not", "<b>F</b>eed <i>ra</i><span>te</span>", "Feed rate"},
      {"white space collapses", "  a \t\r\n b  \f", "a b"},
      {"hidden elements",
       "<head><title>T</title><style>p{color:red}</style><script>var a='<p>x</p>';</script>"
       "</head><body>Text<script type=x>if (a < b) {}</script> more<noscript>n</noscript>"
       "<template><p>t</p></template></body>",
       "Text more"},
      {"end tag in any case", "<SCRIPT>x</Script >after", "after"},
      {"never closed hidden element", "before<style>p{}", "before"},
      {"comments", "a<!-- hidden <p> -->b <!-- never closed", "ab"},
      {"keyword lines and declarations",
       "<!axes limits travel/!>\r\n<!with > inside/!>\r\n<!DOCTYPE html>\r\n<p>Body</p>", "Body"},
      {"processing instruction", "<?xml version='1.0'?><p>x</p>", "x"},
      {"quoted attributes may hold >", "<a title=\"x > y\" href='a>b'>link</a>", "link"},
      {"tag never closed", "text <p class=\"", "text"},
      {"odd end tags", "a</>b</ x>c", "abc"},
      {"< that opens no tag", "a < b and c<3", "a < b and c<3"},
      {"named references",
       "&lt;tag&gt; &amp; &quot;q&quot; &apos;a&apos; caf&eacute; &Uuml;ber &euro;&hellip;",
       "<tag> & \"q\" 'a' caf\xC3\xA9 \xC3\x9C"
       "ber \xE2\x82\xAC\xE2\x80\xA6"},
      {"no-break space is a blank", "5&nbsp;mm \xC2\xA0x", "5 mm x"},
      {"numeric references", "&#233;&#xE9;&#X00e9; &#8364 &#150;",
       "\xC3\xA9\xC3\xA9\xC3\xA9 \xE2\x82\xAC \xE2\x80\x93"},
      {"numeric references out of range", "&#0;|&#xD800;|&#1114112;|&#99999999999999999999;",
       "\xEF\xBF\xBD|\xEF\xBF\xBD|\xEF\xBF\xBD|\xEF\xBF\xBD"},
      {"older names without semicolon", "a &amp b &copy 2024", "a & b \xC2\xA9 2024"},
      {"unknown or broken references stay", "&bogus; &#; &# x &#xZZ; a & b &nbspx &apos",
       "&bogus; &#; &# x &#xZZ; a & b &nbspx &apos"},
      {"control characters are blanks",
       "a\x01"
       "b\x7f"
       "c\xC2\x85"
       "d",
       "a b c d"},
  };
  for (const Case& c : cases) EXPECT_EQ(VisibleText(c.html), c.text) << c.name;
}

TEST(VisibleText, HeadingsAndDefinedTermsApart) {
  struct Case {
    const char* name;
    std::string html;
    std::string text;
    // The words of headings and dt terms, joined by single blanks; they stay in text as well.
    std::string headings;
  };
  // A dt without an end tag ends at the next block tag: fsync ends at dd and commit_delay at p, so
  // neither takes in its description. An inline tag such as code does not end it.
  const std::vector<Case> cases = {
      {"headings of every level", "<h1>Routine <b>Vac</b>uuming</h1><p>Body</p><H3>Daemon</H3>",
       "Routine Vacuuming Body Daemon", "Routine Vacuuming Daemon"},
      {"a term ends at its end tag",
       "<dl><dt><code>wal_level</code> (<code>enum</code>)</dt><dd>Sets it.</dd></dl>",
       "wal_level (enum) Sets it.", "wal_level (enum)"},
      {"or at the next tag that breaks the flow",
       "<dl><dt>fsync<dd>Forces writes.<dt>commit_delay<p>Waits.</dl>",
       "fsync Forces writes. commit_delay Waits.", "fsync commit_delay"},
      {"an end tag of another block ends it", "<h2>Title</div>text", "Title text", "Title"},
      {"hidden content and breaks in a heading",
       "<h1>Shown<script>hidden()</script> too<br>and <img src=x>this</h1>", "Shown too and this",
       "Shown too and this"},
      {"references in a heading", "<h2>Caf&eacute;&nbsp;menu</h2>", "Caf\xC3\xA9 menu",
       "Caf\xC3\xA9 menu"},
      {"heading-like names are no headings", "<h7>x</h7><dtx>y</dtx><header>z</header>", "x y z",
       ""},
      {"none", "<p>Only text</p>", "Only text", ""},
  };
  for (const Case& c : cases) {
    const VisibleTexts texts = VisibleTextAndHeadings(c.html);
    EXPECT_EQ(texts.text, c.text) << c.name;
    EXPECT_EQ(texts.headings, c.headings) << c.name;
  }
  // In the page's own encoding, as the text.
  EXPECT_EQ(PageVisibleTexts("<h1>Caf\xE9</h1>").headings, "Caf\xC3\xA9");
}

TEST(PageEncoding, DecidedByMarkThenDeclarationThenBytes) {
  struct Case {
    const char* name;
    std::string bytes;
    PageEncoding encoding;
  };
  // Plain ASCII reads the same either way and counts as Windows-1252. An unknown label leaves the
  // choice to the bytes, and so does a declaration behind 5000 blanks. The UTF-16 rows need the s
  // suffix: they hold NUL bytes, and a string made from a plain literal would end at the first.
  const std::vector<Case> cases = {
      {"plain ASCII", "<p>plain</p>", PageEncoding::Windows1252},
      {"valid UTF-8 with a letter above 127", "caf\xC3\xA9", PageEncoding::Utf8},
      {"an 8-bit letter", "caf\xE9", PageEncoding::Windows1252},
      {"UTF-8 cut inside a letter", "caf\xC3\xA9 \xE2\x82", PageEncoding::Windows1252},
      {"overlong form is no UTF-8", "\xC0\xAF", PageEncoding::Windows1252},
      {"declared UTF-8", "<meta charset=\"utf-8\">caf\xE9", PageEncoding::Utf8},
      {"declared 1252 over valid UTF-8",
       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
       "caf\xC3\xA9",
       PageEncoding::Windows1252},
      {"Latin-1 in capitals", "<META CHARSET=ISO-8859-1>caf\xC3\xA9", PageEncoding::Windows1252},
      {"XML declaration", "<?xml version=\"1.0\" encoding='UTF-8'?>caf\xE9", PageEncoding::Utf8},
      {"a word charset without =", "<meta name=d content=\"charset of\" charset=utf-8>\xE9",
       PageEncoding::Utf8},
      {"unknown label falls back", "<meta charset=\"shift_jis\">caf\xC3\xA9", PageEncoding::Utf8},
      {"declaration past the scanned head", std::string(5000, ' ') + "<meta charset=utf-8>\xE9",
       PageEncoding::Windows1252},
      {"UTF-8 mark",
       "\xEF\xBB\xBF"
       "caf\xE9",
       PageEncoding::Utf8},
      {"UTF-16 LE mark", "\xFF\xFE<\0p\0"s, PageEncoding::Utf16Le},
      {"UTF-16 BE mark", "\xFE\xFF\0<\0p"s, PageEncoding::Utf16Be},
  };
  for (const Case& c : cases) EXPECT_EQ(DetectPageEncoding(c.bytes), c.encoding) << c.name;
  // A page cut at the read cap may end inside a letter.
  EXPECT_EQ(DetectPageEncoding("caf\xC3\xA9 \xE2\x82", true), PageEncoding::Utf8);
  // E9 opens a three-byte letter in UTF-8, so at the end of a cut page the rest may be lost.
  // Without the flag the same bytes are Windows-1252, as in the table.
  EXPECT_EQ(DetectPageEncoding("caf\xE9", true), PageEncoding::Utf8);
}

TEST(PageVisibleText, StoredAsUtf8FromThePagesOwnEncoding) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string text;
  };
  // In Windows-1252 0x93 and 0x94 are curly quotes and 0x80 is the euro sign, while 0x81 leaves
  // nothing after the 5. In the little-endian row D83D and DE00 join to U+1F600. In the last row
  // DC00 has no partner and becomes U+FFFD, and the single byte at the end is dropped.
  const std::vector<Case> cases = {
      {"Windows-1252",
       "<p>\x93"
       "Caf\xE9\x94 costs \x80"
       "5 \x81</p>",
       "\xE2\x80\x9C"
       "Caf\xC3\xA9\xE2\x80\x9D costs \xE2\x82\xAC"
       "5"},
      {"UTF-8", "<p>Caf\xC3\xA9</p>", "Caf\xC3\xA9"},
      {"declared UTF-8 with a stray byte", "<meta charset=utf-8><p>a\xE9z</p>", "a\xEF\xBF\xBDz"},
      {"UTF-8 mark dropped", "\xEF\xBB\xBF<p>x</p>", "x"},
      {"UTF-16 LE with a pair", "\xFF\xFE<\0p\0>\0\xE9\0 \0\x3D\xD8\x00\xDE<\0/\0p\0>\0"s,
       "\xC3\xA9 \xF0\x9F\x98\x80"},
      {"UTF-16 BE, lone surrogate and odd byte", "\xFE\xFF\0a\xDC\x00\0b\0"s,
       "a\xEF\xBF\xBD"
       "b"},
  };
  for (const Case& c : cases) EXPECT_EQ(PageVisibleText(c.bytes), c.text) << c.name;
}

}  // namespace
}  // namespace zant
