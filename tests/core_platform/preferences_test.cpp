// The preferences file: a reader that takes any content, a writer whose
// text reads back the same, typed values with fallbacks, and the zoom
// levels kept in it.
#include "platform/Preferences.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "platform/WriteFailure.h"
#include "platform/ZoomSteps.h"
#include "support/TempDir.h"

namespace zant {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Reduces entries to standard pairs, which can be compared and printed by the test library, and
// keeps their order, so the tests check order too.
Entries Pairs(const std::vector<PreferenceEntry>& entries) {
  Entries pairs;
  for (const PreferenceEntry& e : entries) pairs.emplace_back(e.key, e.value);
  return pairs;
}

// Gives a different valid key for each number, for filling the table to its capacity.
std::string Key(std::size_t i) {
  return "key" + std::to_string(i);
}

TEST(Preferences, ReaderTakesOnlyValidKeyValueLines) {
  struct Case {
    std::string text;
    Entries entries;
  };
  // Both strings have exactly the longest length allowed; the cases add one more character to see
  // the line refused.
  const std::string longKey(kPreferenceKeyMax, 'k');
  const std::string longValue(kPreferenceValueMax, 'v');
  // A line ends at LF, CR LF or a lone CR and is split at its first "=", so "title=a=b c" has the
  // value "a=b c". Blanks around key and value are trimmed, but a tab or another control character
  // inside a value drops the line, while bytes above ASCII are kept there and refused in keys. The
  // NUL case passes its length, 8, because the literal would otherwise end at the NUL. A repeated
  // key takes the later value in its first place, unless the later line is invalid.
  const std::vector<Case> cases = {
      {"zoom=150\n", {{"zoom", "150"}}},
      {"zoom=150", {{"zoom", "150"}}},  // no final line end
      {"a=1\r\nb=2\rc=3\nd=4", {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}},
      {"  zoom \t=\t 150  \n", {{"zoom", "150"}}},
      {"# zoom=150\n\n   \nnote\n=5\n", {}},
      {"zoom=\n", {{"zoom", ""}}},
      {"title=a=b c\n", {{"title", "a=b c"}}},
      {"Zoom.level_2-x=1\n", {{"Zoom.level_2-x", "1"}}},
      {"zo om=1\nzoom!=1\nzo\xC3\xA9m=1\n", {}},
      {longKey + "=1\n" + longKey + "k=2\n", {{longKey, "1"}}},
      {"a=" + longValue + "\nb=" + longValue + "v\n", {{"a", longValue}}},
      {"a=x\x01y\nb=x\x7Fy\nc=x\ty\nd=caf\xC3\xA9\n", {{"d", "caf\xC3\xA9"}}},
      {std::string("a=1\0b=2\n", 8), {}},
      {"zoom=150\nother=1\nzoom=200\n", {{"zoom", "200"}, {"other", "1"}}},
      {"zoom=150\nzoom=x\x01\n", {{"zoom", "150"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Pairs(ParsePreferences(c.text)), c.entries) << c.text;
  }
}

TEST(Preferences, ReaderKeepsWithinItsBounds) {
  // Unknown keys past their share of the table are dropped; kept ones still
  // change, and the program's own keys are taken wherever they stand.
  std::string text;
  for (std::size_t i = 0; i < kPreferencesMaxEntries + 8; ++i) text += Key(i) + "=1\n";
  text += Key(0) + "=2\nsearch.page_text=true\nzoom=150\n";
  const std::vector<PreferenceEntry> entries = ParsePreferences(text);
  ASSERT_EQ(entries.size(), kPreferencesMaxEntries);
  EXPECT_EQ(entries.front().value, "2");
  EXPECT_EQ(entries[kPreferencesMaxUnknown - 1].key, Key(kPreferencesMaxUnknown - 1));
  EXPECT_EQ(Pairs({entries.end() - 2, entries.end()}),
            (Entries{{"search.page_text", "true"}, {"zoom", "150"}}));

  // Bytes past the bound are not read, and the line they cut is dropped.
  const std::string filler = "# " + std::string(kPreferencesMaxBytes - 12, '#') + "\n";
  ASSERT_EQ(filler.size(), kPreferencesMaxBytes - 9);
  EXPECT_EQ(Pairs(ParsePreferences(filler + "zoom=15\n")), (Entries{{"zoom", "15"}}));
  EXPECT_EQ(Pairs(ParsePreferences(filler + "zoom=150\n")), (Entries{{"zoom", "150"}}));
  EXPECT_EQ(Pairs(ParsePreferences(filler + "zoom=1500\n")), Entries{});
  EXPECT_EQ(Pairs(ParsePreferences(filler + "zoom=150\nmore=1\n")), (Entries{{"zoom", "150"}}));
  EXPECT_EQ(Pairs(ParsePreferences(std::string(1 << 20, 'x'))), Entries{});
}

TEST(Preferences, WrittenTextReadsBackTheSame) {
  // A full table of the longest keys and values.
  Preferences full;
  for (std::size_t i = 0; i < kPreferencesMaxUnknown; ++i) {
    std::string key = Key(i) + std::string(kPreferenceKeyMax - Key(i).size(), 'k');
    ASSERT_TRUE(SetPreference(full, key, std::string(kPreferenceValueMax, 'v')));
  }
  for (std::string_view own : kOwnPreferenceKeys) {
    ASSERT_TRUE(SetPreference(full, own, std::string(kPreferenceValueMax, 'v')));
  }
  ASSERT_EQ(full.entries.size(), kPreferencesMaxEntries);
  const std::string text = FormatPreferences(full.entries);
  EXPECT_LE(text.size(), kPreferencesMaxBytes);
  EXPECT_EQ(Pairs(ParsePreferences(text)), Pairs(full.entries));

  // Entries placed by hand: a bad one is left out, a key twice keeps the
  // value PreferenceValue gives.
  const std::vector<PreferenceEntry> odd = {
      {"zoom", "150"}, {"bad key", "1"}, {"x", "a\nb"}, {"zoom", "200"}, {"y", ""}};
  EXPECT_EQ(FormatPreferences(odd), "# ZANT Help preferences\nzoom=150\ny=\n");
}

TEST(Preferences, TypedValuesFallBackOnBadOnes) {
  struct IntCase {
    const char* value;  // nullptr: no such key
    int expected;
  };
  const IntCase ints[] = {
      {"150", 150}, {"25", 25},    {"500", 500}, {"24", -1}, {"501", -1},
      {"+150", -1}, {"15x", -1},   {"1.5", -1},  {"", -1},   {"99999999999999999999", -1},
      {"-0", -1},   {nullptr, -1},
  };
  for (const IntCase& c : ints) {
    Preferences prefs;
    if (c.value) {
      ASSERT_TRUE(SetPreference(prefs, "n", c.value));
    }
    EXPECT_EQ(PreferenceInt(prefs, "n", 25, 500, -1), c.expected) << (c.value ? c.value : "none");
  }
  struct BoolCase {
    const char* value;
    bool whenTrue;   // with fallback true
    bool whenFalse;  // with fallback false
  };
  const BoolCase bools[] = {
      {"true", true, true}, {"1", true, true},     {"false", false, false}, {"0", false, false},
      {"yes", true, false}, {"TRUE", true, false}, {nullptr, true, false},
  };
  for (const BoolCase& c : bools) {
    Preferences prefs;
    if (c.value) {
      ASSERT_TRUE(SetPreference(prefs, "b", c.value));
    }
    EXPECT_EQ(PreferenceBool(prefs, "b", true), c.whenTrue) << (c.value ? c.value : "none");
    EXPECT_EQ(PreferenceBool(prefs, "b", false), c.whenFalse) << (c.value ? c.value : "none");
  }

  Preferences prefs;
  EXPECT_TRUE(SetPreferenceBool(prefs, "b", true));
  EXPECT_TRUE(SetPreferenceInt(prefs, "n", -7));
  EXPECT_EQ(Pairs(prefs.entries), (Entries{{"b", "true"}, {"n", "-7"}}));
  EXPECT_FALSE(SetPreference(prefs, "bad key", "1"));
  EXPECT_FALSE(SetPreference(prefs, "n", "a\nb"));
  EXPECT_FALSE(SetPreference(prefs, "n", " 5"));
  EXPECT_EQ(Pairs(prefs.entries), (Entries{{"b", "true"}, {"n", "-7"}}));
  for (std::size_t i = prefs.entries.size(); i < kPreferencesMaxUnknown; ++i) {
    ASSERT_TRUE(SetPreference(prefs, Key(i), "1"));
  }
  EXPECT_FALSE(SetPreference(prefs, "one.more", "1"));
  EXPECT_TRUE(SetPreferenceInt(prefs, "n", 8));  // a kept key still changes
}

TEST(Preferences, FileIsWrittenWholeKeepingUnknownKeys) {
  test::TempDir tmp;
  Preferences prefs;
  prefs.file = PreferencesFilePath(tmp / "config", "zanthelp");
  EXPECT_EQ(prefs.file, tmp.path() + "/config/ZANT/zanthelp/preferences.conf");

  ReadPreferences(prefs);  // none yet
  EXPECT_TRUE(prefs.entries.empty());
  std::string reason;
  ASSERT_TRUE(SetPreferenceInt(prefs, "zoom", 150));
  ASSERT_TRUE(WritePreferences(prefs, reason)) << reason;  // makes its folders
  EXPECT_EQ(test::ReadAll(prefs.file), "# ZANT Help preferences\nzoom=150\n");

  // A later version's key and a hand-written comment: the key stays.
  tmp.Write("config/ZANT/zanthelp/preferences.conf", "# mine\r\nnewer.key=on\r\nzoom=abc\r\n");
  ReadPreferences(prefs);
  EXPECT_EQ(SavedZoomPercent(prefs), kZoomDefaultPercent);
  ASSERT_TRUE(SetPreferenceInt(prefs, "zoom", 200));
  ASSERT_TRUE(WritePreferences(prefs, reason)) << reason;
  EXPECT_EQ(test::ReadAll(prefs.file), "# ZANT Help preferences\nnewer.key=on\nzoom=200\n");
  const std::filesystem::directory_iterator folder(tmp / "config/ZANT/zanthelp");
  EXPECT_EQ(std::distance(begin(folder), end(folder)), 1) << "no temporary file is left";

  // Where there is no file to read, or none can be written.
  Preferences notAFile;
  notAFile.file = tmp.MakeDir("folder.conf");
  notAFile.entries = {{"zoom", "150"}};
  ReadPreferences(notAFile);
  EXPECT_TRUE(notAFile.entries.empty());
  Preferences blocked;
  blocked.file = tmp.Write("plain", "x") + "/preferences.conf";
  ASSERT_TRUE(SetPreferenceInt(blocked, "zoom", 150));
  EXPECT_FALSE(WritePreferences(blocked, reason));
  EXPECT_EQ(reason, "Not a directory");
  Preferences nowhere;
  ASSERT_TRUE(SetPreferenceInt(nowhere, "zoom", 150));
  EXPECT_FALSE(WritePreferences(nowhere, reason));
  EXPECT_EQ(reason, "");
  ReadPreferences(nowhere);
  EXPECT_TRUE(nowhere.entries.empty());
}

// A file full of keys this program does not know (a later version's, a
// hand-written list): the program's own keys still find room, are written
// and read back; the unknown keys are kept up to their share of the table.
TEST(Preferences, OwnKeysHaveRoomInAFileFullOfUnknownKeys) {
  test::TempDir tmp;
  Preferences prefs;
  prefs.file = tmp / "preferences.conf";
  std::string text;
  for (std::size_t i = 0; i < 40; ++i) text += Key(i) + "=1\n";
  tmp.Write("preferences.conf", text);
  ReadPreferences(prefs);
  ASSERT_EQ(prefs.entries.size(), kPreferencesMaxUnknown);
  EXPECT_FALSE(SetPreference(prefs, "one.more", "1"));

  ASSERT_TRUE(SetPreferenceInt(prefs, kZoomPreference, 150));
  ASSERT_TRUE(SetPreferenceBool(prefs, kPageTextPreference, true));
  std::string reason;
  ASSERT_TRUE(WritePreferences(prefs, reason)) << reason;
  Preferences again;
  again.file = prefs.file;
  ReadPreferences(again);
  EXPECT_EQ(SavedZoomPercent(again), 150);
  EXPECT_TRUE(PreferenceBool(again, kPageTextPreference, false));
  EXPECT_EQ(again.entries.size(), kPreferencesMaxEntries);
  EXPECT_EQ(PreferenceValue(again, Key(kPreferencesMaxUnknown - 1)), "1");
  EXPECT_FALSE(PreferenceValue(again, Key(kPreferencesMaxUnknown)));

  // Entries placed by hand past the bound: the writer keeps to it too.
  std::vector<PreferenceEntry> many;
  for (std::size_t i = 0; i < 40; ++i) many.push_back({Key(i), "1"});
  many.push_back({kZoomPreference, "200"});
  const std::vector<PreferenceEntry> read = ParsePreferences(FormatPreferences(many));
  ASSERT_EQ(read.size(), kPreferencesMaxUnknown + 1);
  EXPECT_EQ(Pairs({read.back()}), (Entries{{"zoom", "200"}}));
}

// A preferences file that cannot be written: told on standard error, naming
// the file and the reason, once until a write succeeds again; the value
// holds in memory all the same. No file at all is nothing to tell.
TEST(Preferences, FailedWriteIsToldOnStandardErrorOnce) {
  test::TempDir tmp;
  const std::string blocked = tmp.Write("plain", "x") + "/preferences.conf";
  const std::string told =
      std::string(kProgramTitle) + ": " + FileNotWrittenMessage(blocked, "Not a directory") + "\n";
  struct Step {
    bool writable;
    std::string err;  // what standard error gets
  };
  const Step steps[] = {{false, told}, {false, ""}, {true, ""}, {false, told}};
  Preferences prefs;
  int zoom = 110;
  for (const Step& step : steps) {
    prefs.file = step.writable ? tmp / "preferences.conf" : blocked;
    ASSERT_TRUE(SetPreferenceInt(prefs, kZoomPreference, zoom));
    ::testing::internal::CaptureStderr();
    KeepPreferences(prefs);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), step.err) << zoom;
    EXPECT_EQ(SavedZoomPercent(prefs), zoom);
    zoom += 10;
  }
  EXPECT_EQ(test::ReadAll(tmp / "preferences.conf"), "# ZANT Help preferences\nzoom=130\n");

  Preferences nowhere;
  ASSERT_TRUE(SetPreferenceInt(nowhere, kZoomPreference, 150));
  ::testing::internal::CaptureStderr();
  KeepPreferences(nowhere);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST(Preferences, FilePathNeedsAFolderAndAUsableName) {
  struct Case {
    std::string folder, name, path;
  };
  // The program name becomes one folder of the path, so names that would lead to another folder,
  // such as ".." or one with a slash, give no path at all.
  const Case cases[] = {
      {"/home/ann/.config", "zanthelpfv", "/home/ann/.config/ZANT/zanthelpfv/preferences.conf"},
      {"", "zanthelp", ""},
      {"/c", "", ""},
      {"/c", ".", ""},
      {"/c", "..", ""},
      {"/c", "a/b", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PreferencesFilePath(c.folder, c.name), c.path) << c.name;
}

TEST(ZoomSteps, StepsGoAlongTheLadderAndStopAtItsEnds) {
  struct Case {
    int percent, steps, expected;
  };
  // A level between two steps goes to the next one in the direction asked: 120 goes up to 125 and
  // down to 110. A percent outside 25 to 500 is first taken as 100, so 0 goes up to 110 and 24
  // down to 90. The extreme step counts must stop at the ends without overflowing the arithmetic.
  const Case cases[] = {
      {100, 1, 110},  {100, -1, 90},       {100, 3, 150},      {100, -3, 75}, {100, 0, 100},
      {500, 1, 500},  {25, -1, 25},        {400, 1, 500},      {33, -1, 25},  {100, 40, 500},
      {100, -40, 25}, {100, INT_MAX, 500}, {100, INT_MIN, 25}, {120, 1, 125}, {120, -1, 110},
      {26, -1, 25},   {499, 1, 500},       {0, 1, 110},        {24, -1, 90},  {9999, 1, 110},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZoomBySteps(c.percent, c.steps), c.expected) << c.percent << " by " << c.steps;
  }
  // In then out comes back to every level of the ladder.
  for (int level : kZoomSteps) {
    // The top level is the exception: stepping in from 500 stays at 500, so stepping out then
    // lands on 400.
    EXPECT_EQ(ZoomBySteps(ZoomBySteps(level, 1), -1), level == kZoomMaxPercent ? 400 : level);
  }
}

TEST(ZoomSteps, KeptLevelIsAWholePercentInRange) {
  struct Case {
    const char* value;
    int expected;
  };
  // A kept level need not be a step of the ladder, so 120 stays 120. One out of range gives the
  // default and not the nearest end: 600 becomes 100, not 500.
  const Case cases[] = {{"150", 150}, {"120", 120}, {"25", 25},   {"500", 500},
                        {"20", 100},  {"600", 100}, {"1e2", 100}, {nullptr, 100}};
  for (const Case& c : cases) {
    Preferences prefs;
    if (c.value) {
      ASSERT_TRUE(SetPreference(prefs, kZoomPreference, c.value));
    }
    EXPECT_EQ(SavedZoomPercent(prefs), c.expected) << (c.value ? c.value : "none");
  }
}

}  // namespace
}  // namespace zant
