/*
 * Pins down the helpers that take titles, number prefixes and path parts out of text, mostly with
 * tables of inputs and expected results. The helpers that take something off the front change the
 * string they are given, so those tests check the returned text and the remainder. The path tests
 * fill the slots of a PartSets, which a further split appends to, and compare them with the whole
 * split, which has no slot limit.
 */
#include <gtest/gtest.h>

#include "collection/PathParts.h"
#include "collection/TextHelpers.h"

namespace zant {
namespace {

TEST(TitleChars, AcceptsExactlyTheNamedSet) {
  for (char c : std::string("azAZ09 .'&-_!@#%*$?~`[]"))
    EXPECT_TRUE(IsTitleChar(std::string(1, c))) << c;
  // The comma has to be refused, since it ends the title in a "title,path" line. The accented
  // letter is two UTF-8 bytes outside ASCII, and the empty string has no character to accept.
  for (const char* s : {",", "(", ")", "+", "=", ";", "{", "}", "^", "\t", "\xc3\xa9", ""})
    EXPECT_FALSE(IsTitleChar(s)) << s;
  // A string that holds one NUL is not the empty string tested above, so it is built from the
  // character with its length given.
  EXPECT_FALSE(IsTitleChar(std::string(1, '\0')));
}

TEST(CharTests, LookAtFirstCharacterOnly) {
  EXPECT_TRUE(IsDigitChar("7x"));
  EXPECT_FALSE(IsDigitChar("x7"));
  EXPECT_TRUE(IsLetterChar("q1"));
  EXPECT_FALSE(IsLetterChar("\xc3\xa9"));
  EXPECT_TRUE(IsAlphaNumChar("0"));
  EXPECT_FALSE(IsAlphaNumChar("-a"));
  EXPECT_FALSE(IsDigitChar(""));
}

TEST(TakeTitle, TakesLeadingTitleRunAndLeavesRest) {
  struct Case {
    std::string in, title, rest;
  };
  // The run stops at the first character outside the title set, and that character stays in the
  // remainder: "0100 Intro (old).htm" gives "0100 Intro " with its trailing space and leaves
  // "(old).htm".
  for (const Case& c : std::vector<Case>{{"Getting Started.htm,/h/0100 Getting Started.htm",
                                          "Getting Started.htm", ",/h/0100 Getting Started.htm"},
                                         {"", "", ""},
                                         {",/x", "", ",/x"},
                                         {"0100 Intro (old).htm", "0100 Intro ", "(old).htm"}}) {
    std::string text = c.in;
    EXPECT_EQ(TakeTitle(text), c.title) << c.in;
    EXPECT_EQ(text, c.rest) << c.in;
  }
}

TEST(TakeNumberPrefix, NumberRunsToFirstSpaceOrLetter) {
  struct Case {
    std::string in, number, rest;
  };
  // One leading separator is dropped even when no number follows, so "/Setup" leaves "Setup". A
  // second one ends the number at once: "//0100" gives no number and leaves "/0100". Dots and
  // hyphens count as part of the number.
  for (const Case& c : std::vector<Case>{{"/0100 Getting Started", "0100", " Getting Started"},
                                         {"01.02Setup", "01.02", "Setup"},
                                         {"Setup", "", "Setup"},
                                         {"/Setup", "", "Setup"},
                                         {"/0100", "0100", ""},
                                         {"0100-2 Intro", "0100-2", " Intro"},
                                         {"//0100", "", "/0100"}}) {
    std::string text = c.in;
    EXPECT_EQ(TakeNumberPrefix(text), c.number) << c.in;
    EXPECT_EQ(text, c.rest) << c.in;
  }
}

TEST(StripLeading, LettersOnlyOrLettersAndDigits) {
  std::string a = "/0100 Getting Started.htm";
  // With true, everything before the first letter goes, digits included, so "/2004" leaves
  // nothing. With false, a digit stops it too, and " - 2004 Notes" loses only " - ".
  EXPECT_EQ(StripLeading(a, true), "Getting Started.htm");
  EXPECT_EQ(a, "Getting Started.htm");
  std::string b = "/2004";
  EXPECT_EQ(StripLeading(b, true), "");
  std::string c = " - 2004 Notes";
  EXPECT_EQ(StripLeading(c, false), "2004 Notes");
}

TEST(TrimAtNul, CutsAtFirstNul) {
  // The length of 7 keeps the NUL and what follows in the string; without it the literal would
  // already end at "abc".
  EXPECT_EQ(TrimAtNul(std::string("abc\0def", 7)), "abc");
  EXPECT_EQ(TrimAtNul("abc"), "abc");
}

// The plain forms of the two searches: fold both texts, search, cut.
std::size_t FoldedFind(const std::string& text, const std::string& what) {
  return ToUpperAscii(text).find(ToUpperAscii(what));
}
// Each search goes on in the original text behind the last match, never in the output. Text joined
// by a removal is therefore not looked at again: "<html<html>>" becomes "<html>" and stays so.
std::string FoldedRemoveAll(const std::string& text, const std::string& what) {
  // An empty search text would match at position 0 each time without moving start, and the loop
  // would never end.
  if (what.empty()) return text;
  std::string out;
  std::size_t start = 0;
  for (auto pos = FoldedFind(text.substr(start), what); pos != std::string::npos;
       pos = FoldedFind(text.substr(start), what)) {
    // pos counts from start, because the search ran on the substring; it is thus also the number
    // of characters to keep before the match.
    out.append(text, start, pos);
    start += pos + what.size();
  }
  return out + text.substr(start);
}

TEST(IgnoringCase, FindAndRemoveAllAgreeWithFoldingBothTexts) {
  // The length of 10 counts both NULs, so the case shows that neither search stops at one.
  const std::string nul("a\0<HTML>\0b", 10);
  const struct {
    std::string text, what;
  } cases[] = {
      {"<html><HTML><HtMl>", "<html>"},
      {"</<html>html>", "<html>"},  // a removal that joins a new match keeps it
      {"<html<html>>", "<html>"},
      {"x<htm", "<html>"},  // a part of a match at the end
      {"<h", "<html>"},     // text shorter than what it looks for
      {"", "<html>"},
      {"abc", ""},
      {"aaaa", "aa"},  // matches never overlap
      {"SRC=src=Src=a.gif", "src="},
      {"\xc0\xe0 <IMG \xe0", "\xe0"},  // only ASCII letters fold
      {"@IMPORT url('./a.css')", "@import url('."},
      {"[`{@", "@"},  // neighbours of the letters stay apart
      {nul, "<html>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " / " + c.what);
    // The positions must agree as well when nothing is found, so a miss has to return the same
    // value as std::string::find.
    EXPECT_EQ(FindIgnoringCase(c.text, c.what), FoldedFind(c.text, c.what));
    EXPECT_EQ(RemoveAllIgnoringCase(c.text, c.what), FoldedRemoveAll(c.text, c.what));
  }
}

TEST(SplitPath, FirstSeparatorStaysInSlotZero) {
  PartSets sets;
  // The result equals the number of separators, not of filled slots: the trailing "/" counts and
  // fills slot 2, while "plain" below returns 0 although slot 0 holds it.
  EXPECT_EQ(SplitPath(sets, "/Help/0100 Setup_VDX/"), 3);
  EXPECT_EQ(sets.CurrentParts[0], "/Help");
  EXPECT_EQ(sets.CurrentParts[1], "/0100 Setup_VDX");
  EXPECT_EQ(sets.CurrentParts[2], "/");
  EXPECT_EQ(sets.CurrentParts[3], "");

  PartSets none;
  EXPECT_EQ(SplitPath(none, "plain"), 0);
  EXPECT_EQ(none.CurrentParts[0], "plain");
}

TEST(SplitPath, AppendsToWhatSlotsHold) {
  PartSets sets;
  SplitPath(sets, "/a/b");
  // Nothing is cleared in between, so slot 0 becomes "/a" plus "/c". A caller who wants the new
  // path alone has to clear the slots first.
  SplitPath(sets, "/c/d");
  EXPECT_EQ(sets.CurrentParts[0], "/a/c");
  EXPECT_EQ(sets.CurrentParts[1], "/b/d");
}

TEST(SplitHelpPath, EveryPartBeginsWithSeparator) {
  PartSets sets;
  // The root is cut off first, which leaves "/0100 Setup/0200 Axes.htm"; slot 0 then starts with a
  // separator and ends before the next one, unlike with SplitPath.
  EXPECT_EQ(SplitHelpPath(sets, "/opt/ZANT Docs", "/opt/ZANT Docs/0100 Setup/0200 Axes.htm"), 2);
  EXPECT_EQ(sets.CurrentParts[0], "/0100 Setup");
  EXPECT_EQ(sets.CurrentParts[1], "/0200 Axes.htm");

  PartSets one;
  EXPECT_EQ(SplitHelpPath(one, "/r", "/r/A.htm"), 1);
  EXPECT_EQ(one.CurrentParts[0], "/A.htm");
  EXPECT_EQ(PartCount(one.CurrentParts), 1);
}

TEST(SplitPath, MoreThanSixteenPartsKeepTheRestInLastSlot) {
  std::string path;
  for (int i = 0; i < 20; ++i) path += "/p" + std::to_string(i);
  PartSets sets;
  // The result tells the true number of parts though there are only 16 slots. Slot 15 takes
  // everything from the sixteenth part on, so the joined slots still give the path, and
  // SplitIsFull tells a caller that the last slot holds more than one part.
  EXPECT_EQ(SplitPath(sets, path), 20);
  EXPECT_EQ(sets.CurrentParts[14], "/p14");
  EXPECT_EQ(sets.CurrentParts[15], "/p15/p16/p17/p18/p19");
  std::string joined;
  for (const auto& p : sets.CurrentParts) joined += p;
  EXPECT_EQ(joined, path);
  EXPECT_TRUE(SplitIsFull(20));
  EXPECT_FALSE(SplitIsFull(16));

  // The whole split gives every part, and the same parts as a part set where
  // one holds them all.
  const std::vector<std::string> whole = SplitPathWhole(path);
  ASSERT_EQ(whole.size(), 20u);
  EXPECT_EQ(whole[15], "/p15");
  EXPECT_EQ(whole[19], "/p19");
  for (const std::string& p : {std::string("C:/Help/0100 Setup_VDX/"), std::string("a"),
                               std::string("a/b//c"), std::string()}) {
    PartSets one;
    const int n = SplitPath(one, p);
    const std::vector<std::string> all = SplitPathWhole(p);
    // The size is compared with the filled slots, not with n, because n can be 0 while slot 0
    // holds text.
    ASSERT_EQ(static_cast<int>(all.size()), PartCount(one.CurrentParts)) << p << " " << n;
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i], one.CurrentParts[i]) << p;
  }
  EXPECT_EQ(SplitHelpPathWhole("/r", "/r/a/b.htm"), (std::vector<std::string>{"/a", "/b.htm"}));
}

TEST(PartSets, ClearAndCopyRoutines) {
  PartSets sets;
  SplitPath(sets, "/a/b/c");
  // The order matters: the held parts are the source of both later copies and have to be filled
  // first.
  CopyCurrentToHeld(sets);
  CopyHeldToSpare(sets);
  CopyHeldToPrevious(sets);
  // The flag picks the set to clear, true the current parts and false the previous ones. The
  // copies made before must keep their text.
  ClearParts(sets, 15, true);
  EXPECT_EQ(PartCount(sets.CurrentParts), 0);
  EXPECT_EQ(sets.HeldParts[2], "/c");
  EXPECT_EQ(sets.SpareParts[1], "/b");
  ClearParts(sets, 15, false);
  EXPECT_EQ(PartCount(sets.PreviousParts), 0);
  ClearHeldParts(sets);
  ClearSpareParts(sets);
  EXPECT_EQ(PartCount(sets.HeldParts) + PartCount(sets.SpareParts), 0);
  ClearParts(sets, 99, true);  // a last slot past the table is held to slot 15
}

}  // namespace
}  // namespace zant
