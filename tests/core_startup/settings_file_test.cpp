/*
 * Checks the settings file both ways: WriteDefaultSettings and SaveSettings write it, ReadSettings
 * loads it, and SavedSettingsText gives the saved text for a chosen date so that it can be
 * compared whole. A written file is a comment header, KEY=value lines, seventeen empty lines and a
 * dated comment. Reading applies the lines in order on top of the values already in the state, so
 * a skipped or absent line leaves the earlier value. Several tests plant values beforehand to make
 * this visible.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "app/RunState.h"
#include "app/SettingsFile.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"

namespace zant {
namespace {

class SettingsFileTest : public ::testing::Test {
 protected:
  test::TempDir tmp;
  test::ScriptedHost host;
  RunState state;
  void SetUp() override {
    state.paths.SettingsFile = tmp / "~ZANTOptions.ini";
    // The default writer picks the product from this name; zanthelp gives VDX.
    state.program.fileName = "zanthelp";
  }
  // The name must match SettingsFile in SetUp, or a test would read a different file from the one
  // it wrote.
  void WriteFile(const std::string& text) { tmp.Write("~ZANTOptions.ini", text); }
  std::string FileText() const { return test::ReadAll(state.paths.SettingsFile); }
};

// The file text without its last line (the date).
std::string WithoutDateLine(const std::string& text) {
  // The search runs from the end, so the cut is made at the last marker; a text without one comes
  // back whole.
  const std::string marker = "#File Built on ";
  std::size_t at = text.rfind(marker);
  return at == std::string::npos ? text : text.substr(0, at);
}

const std::string kComments =
    "#ZANT Help Ini File\r\n"
    "#Do not erase this file, if you do then this, along with your help system will have to be "
    "rebuilt\r\n"
    "#Please Do not adjust this file yourself\r\n"
    "#If the system detects this file has been tampered with then it will be forced to rebuild "
    "everything\r\n";

// The reader stops at the first empty line, so this block closes the settings and the date line
// behind it is not reached.
std::string SeventeenEmptyLines() {
  std::string s;
  for (int i = 0; i < 17; ++i) s += "\r\n";
  return s;
}

TEST_F(SettingsFileTest, DefaultFileByteForByte) {
  std::string reason;
  ASSERT_TRUE(WriteDefaultSettings({state.settings, state.window, state.options},
                                   state.program.fileName, state.paths.SettingsFile, reason))
      << reason;
  const std::string text = FileText();
  const std::string expected = kComments +
                               "NAVROOTNAME=ZANT Help Content\r\n"
                               "FONTRED=0\r\nFONTGREEN=0\r\nFONTBLUE=0\r\n"
                               "BACKRED=255\r\nBACKGREEN=255\r\nBACKBLUE=255\r\n"
                               "WIDTH=14385\r\nHEIGHT=10275\r\nWINSTATE=NOR\r\nSPLIT=3900\r\n"
                               "RIGHT=10305\r\nSCALEH=9405\r\nSCALEW=14265\r\n"
                               "#Debug\r\n"
                               "PRODUCT=VDX\r\n" +
                               SeventeenEmptyLines();
  // The date is not known beforehand, so the fixed part is compared exactly and the tail only by
  // its shape: the marker at the start, something after it, CR LF at the end and no earlier LF.
  EXPECT_EQ(WithoutDateLine(text), expected);
  const std::string tail = text.substr(expected.size());
  EXPECT_EQ(tail.rfind("#File Built on ", 0), 0u);
  EXPECT_GT(tail.size(), std::string("#File Built on \r\n").size());
  EXPECT_EQ(tail.substr(tail.size() - 2), "\r\n");
  EXPECT_EQ(tail.find('\n'), tail.size() - 1);  // one line only
}

TEST_F(SettingsFileTest, DefaultFileKeepsAGivenRootNameAndPicksTheProductByName) {
  struct Case {
    const char* name;
    const char* productLine;
    Product product;
  };
  // Upper and lower case in the name make no difference. The last name, otherhelp, belongs to
  // neither product: no PRODUCT line is written and the chosen product stays at the FV set below.
  const Case cases[] = {{"zanthelpfv", "PRODUCT=FV\r\n", Product::FV},
                        {"ZANTHelpFV", "PRODUCT=FV\r\n", Product::FV},
                        {"zanthelpvdx", "PRODUCT=VDX\r\n", Product::VDX},
                        {"ZANTHelp", "PRODUCT=VDX\r\n", Product::VDX},
                        {"otherhelp", "", Product::FV}};  // unchanged from before
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunState s;
    s.paths.SettingsFile = state.paths.SettingsFile;
    s.program.fileName = c.name;
    s.settings.ChosenProduct = Product::FV;
    // With this set, the writer keeps My Help instead of putting the default root name in its
    // place.
    s.settings.KeepRootName = true;
    s.settings.RootName = "My Help";
    std::string reason;
    ASSERT_TRUE(WriteDefaultSettings({s.settings, s.window, s.options}, s.program.fileName,
                                     s.paths.SettingsFile, reason))
        << reason;
    const std::string text = FileText();
    EXPECT_NE(text.find("\r\nNAVROOTNAME=My Help\r\n"), std::string::npos);
    // The line ends after the product line are the first of the empty lines, so nothing else can
    // stand there. For otherhelp they follow #Debug directly.
    EXPECT_NE(text.find(std::string("#Debug\r\n") + c.productLine + "\r\n\r\n"), std::string::npos);
    EXPECT_EQ(s.settings.ChosenProduct, c.product);
  }
}

TEST_F(SettingsFileTest, DefaultsAreAppliedToTheWindows) {
  // The planted values differ from the defaults, so the checks below show that the call overwrites
  // the state as well as writing the file.
  state.options.colours.FontRed = 12;
  state.options.colours.BackBlue = 3;
  state.window.width = 500;
  state.window.splitLeft = 10;
  std::string reason;
  ASSERT_TRUE(WriteDefaultSettings({state.settings, state.window, state.options},
                                   state.program.fileName, state.paths.SettingsFile, reason))
      << reason;
  EXPECT_TRUE(state.settings.DefaultsWritten);
  const PageColours& c = state.options.colours;
  EXPECT_EQ(c.FontRed, 0);
  EXPECT_EQ(c.BackBlue, 255);
  // The window does not get the width and height that go into the file: the file says 14385 by
  // 10275, the window becomes 14685 by 10095. The splitter, right and scale values are the same in
  // both, so only these two pairs must be kept apart when a number is changed.
  EXPECT_EQ(state.window.width, 14685);
  EXPECT_EQ(state.window.height, 10095);
  EXPECT_EQ(state.window.splitLeft, 3900);
  EXPECT_EQ(state.window.rightWidth, 10305);
  EXPECT_EQ(state.window.scaleHeight, 9405);
  EXPECT_EQ(state.window.scaleWidth, 14265);
}

TEST_F(SettingsFileTest, DefaultFileReadBack) {
  std::string reason;
  ASSERT_TRUE(WriteDefaultSettings({state.settings, state.window, state.options},
                                   state.program.fileName, state.paths.SettingsFile, reason))
      << reason;
  RunState fresh;
  fresh.paths.SettingsFile = state.paths.SettingsFile;
  // Name, flag and colour start out different from what is expected, so the checks show that
  // reading replaces the name and colour and clears DefaultsWritten.
  fresh.settings.RootName = "other";
  fresh.settings.DefaultsWritten = true;
  fresh.options.colours.FontGreen = 9;
  ReadSettings({fresh.settings, fresh.window, fresh.options}, fresh.paths.SettingsFile, host);
  EXPECT_FALSE(fresh.settings.DefaultsWritten);
  EXPECT_EQ(fresh.settings.RootName, "ZANT Help Content");
  EXPECT_EQ(fresh.options.colours.FontGreen, 0);
  EXPECT_EQ(fresh.options.colours.BackRed, 255);
  EXPECT_EQ(fresh.window.width, 14385);
  EXPECT_EQ(fresh.window.height, 10275);
  EXPECT_EQ(fresh.window.state, WindowState::Normal);
  EXPECT_EQ(fresh.window.splitLeft, 3900);
  // SPLIT fills two fields, the window's splitter position and the saved copy in the settings.
  EXPECT_EQ(fresh.settings.SavedSplitterLeft, 3900);
  EXPECT_EQ(fresh.window.rightWidth, 10305);
  EXPECT_EQ(fresh.window.scaleHeight, 9405);
  EXPECT_EQ(fresh.window.scaleWidth, 14265);
  EXPECT_EQ(fresh.settings.ChosenProduct, Product::VDX);
  // The default file has no LEFTSIDE line, so the saved width stays 0 and the window's optional
  // one stays empty.
  EXPECT_EQ(fresh.settings.SavedLeftWidth, 0);
  EXPECT_FALSE(fresh.window.leftWidth);
}

TEST_F(SettingsFileTest, ReadingRules) {
  // The value begins after the first equals sign, so the second one in a=b.htm belongs to the
  // path. An unknown word leaves the earlier value in place: WINSTATE is still MAX after odd, and
  // the product keeps the FV set below.
  WriteFile(
      "#comment\r\n"
      "NAVROOTNAME=First\r\n"
      "#a comment between settings does not end the reading\r\n"
      "MAINPAGE=/h/a=b.htm\r\n"
      "NAVROOTNAME=Second\r\n"  // a later line overrides
      "navrootname=lower\r\n"   // keys are compared exactly
      "MANUALNAME=Handbook\r\n"
      "WINSTATE=MAX\r\n"
      "PRODUCT=XX\r\n"    // ignored
      "WINSTATE=odd\r\n"  // ignored
      "\r\n"
      "NUMHELPFILES=77\r\n");  // after the first empty line: not read
  state.settings.ChosenProduct = Product::FV;
  ReadSettings({state.settings, state.window, state.options}, state.paths.SettingsFile, host);
  EXPECT_EQ(state.settings.RootName, "Second");
  EXPECT_EQ(state.settings.MainPage, "/h/a=b.htm");
  EXPECT_EQ(state.settings.ManualName, "Handbook");
  EXPECT_EQ(state.window.state, WindowState::Maximized);
  EXPECT_EQ(state.settings.ChosenProduct, Product::FV);
  EXPECT_EQ(state.settings.HelpFileCount, 0);
}

TEST_F(SettingsFileTest, BadLinesAreSkipped) {
  // A good value comes first for several keys, so a skipped line shows as that value surviving.
  // The 16-bit range is -32768 to 32767 and applies before the colour clamp: FONTRED=300 fits and
  // becomes 255, while FONTBLUE=70000 does not and leaves the planted 7. Halves go to the even
  // neighbour, 12.5 to 12 and 13.5 to 14. The largest single-precision value is about 3.4e38, so
  // 1e60 is refused.
  WriteFile(
      "NUMHELPFILES=12\r\n"
      "NUMHELPFILES=twelve\r\n"  // not a number
      "NUMHELPFILES=40000\r\n"   // outside 16 bits
      "NUMHELPFILES=-32769\r\n"  // outside 16 bits
      "NUMHELPFILES=\r\n"        // empty value
      "NUMHELPFILES=12 \r\n"     // trailing text
      "WIDTH=12000\r\n"
      "WIDTH=wide\r\n"
      "WIDTH=1e60\r\n"  // beyond single precision
      "WIDTH=nan\r\n"
      "SPLIT=2000\r\n"
      "SPLIT=50000\r\n"  // a number, but not a 16-bit one: skipped whole
      "LEFTSIDE=3000.4\r\n"
      "NAVROOTNAME\r\n"     // no "=": skipped
      "FONTRED=300\r\n"     // clamped
      "FONTGREEN=-4\r\n"    // clamped
      "FONTBLUE=70000\r\n"  // outside 16 bits: skipped
      "BACKRED=12.5\r\n"    // halves to even
      "BACKGREEN=13.5\r\n");
  state.options.colours.FontBlue = 7;
  ReadSettings({state.settings, state.window, state.options}, state.paths.SettingsFile, host);
  EXPECT_EQ(state.settings.HelpFileCount, 12);
  EXPECT_EQ(state.window.width, 12000);
  EXPECT_EQ(state.window.splitLeft, 2000);
  // The window's splitter and its saved copy move together: 50000 is refused for both, and both
  // keep 2000.
  EXPECT_EQ(state.settings.SavedSplitterLeft, 2000);
  // The window keeps the fraction in single precision, hence the float comparison; the copy in the
  // settings is rounded to 3000.
  EXPECT_FLOAT_EQ(static_cast<float>(*state.window.leftWidth), 3000.4f);
  EXPECT_EQ(state.settings.SavedLeftWidth, 3000);
  EXPECT_EQ(state.settings.RootName, "ZANT Help Content");
  EXPECT_EQ(state.options.colours.FontRed, 255);
  EXPECT_EQ(state.options.colours.FontGreen, 0);
  EXPECT_EQ(state.options.colours.FontBlue, 7);
  EXPECT_EQ(state.options.colours.BackRed, 12);
  EXPECT_EQ(state.options.colours.BackGreen, 14);
}

TEST_F(SettingsFileTest, OnlyTheFirst101SettingLinesAreRead) {
  std::string text = "#comments do not count\r\n";
  for (int i = 1; i <= 100; ++i) text += "NUMHELPFILES=" + std::to_string(i) + "\r\n#c\r\n";
  text += "NAVROOTNAME=line 101\r\n";
  // Both lines would change a checked value if they were read.
  text += "NAVROOTNAME=line 102\r\nNUMHELPFILES=999\r\n";
  WriteFile(text);
  ReadSettings({state.settings, state.window, state.options}, state.paths.SettingsFile, host);
  EXPECT_EQ(state.settings.HelpFileCount, 100);
  EXPECT_EQ(state.settings.RootName, "line 101");
}

TEST_F(SettingsFileTest, LinesEndAtALoneCrOrLf) {
  // The three line ends are mixed in one file, so the reader cannot settle on one style from the
  // first line.
  WriteFile("NAVROOTNAME=cr\rMAINPAGE=/lf.htm\nNUMHELPFILES=5\r\n");
  ReadSettings({state.settings, state.window, state.options}, state.paths.SettingsFile, host);
  EXPECT_EQ(state.settings.RootName, "cr");
  EXPECT_EQ(state.settings.MainPage, "/lf.htm");
  EXPECT_EQ(state.settings.HelpFileCount, 5);
}

// A filled state with values unlike the defaults, so that a saved line shows where its value came
// from. It is returned by value, and a test can change one part without touching another test's
// state.
RunState SavedState() {
  RunState s;
  s.settings.MainPage = "/opt/ZANT Help/ZANT Docs/000 ZANT Help.htm";
  // Differs from RootName below, which shows that NAVROOTNAME is saved from the edited field and
  // not from the settings.
  s.options.RootNameField = "Edited Root";
  s.settings.RootName = "Old Root";
  s.settings.HelpFileCount = 42;
  // The order is font red, green, blue, then back red, green, blue.
  s.options.colours = {1, 2, 3, 250, 251, 252};
  s.settings.ChosenProduct = Product::FV;
  s.window.width = 15000;
  // The half gives the writer a fraction to print. It is exact in binary, so the value can be
  // compared for equality after being written and read back.
  s.window.height = 9000.5;
  s.window.top = 120;
  s.window.left = 240;
  s.window.splitLeft = 4215;
  s.window.rightWidth = 10000;
  s.window.scaleHeight = 8500;
  s.window.scaleWidth = 14880;
  s.window.leftWidth = 4215;
  return s;
}

TEST_F(SettingsFileTest, SaveWhileNormal) {
  RunState s = SavedState();
  // Compared with the default file, a saved one adds MAINPAGE, NUMHELPFILES, TOP, LEFT and
  // LEFTSIDE, has no #Debug line and puts WINSTATE after the measurements.
  const std::string expected = kComments +
                               "MAINPAGE=/opt/ZANT Help/ZANT Docs/000 ZANT Help.htm\r\n"
                               "NAVROOTNAME=Edited Root\r\n"
                               "NUMHELPFILES=42\r\n"
                               "FONTRED=1\r\nFONTGREEN=2\r\nFONTBLUE=3\r\n"
                               "BACKRED=250\r\nBACKGREEN=251\r\nBACKBLUE=252\r\n"
                               "WIDTH=15000\r\nHEIGHT=9000.5\r\nTOP=120\r\nLEFT=240\r\n"
                               "SPLIT=4215\r\nRIGHT=10000\r\nSCALEH=8500\r\nSCALEW=14880\r\n"
                               "LEFTSIDE=4215\r\nWINSTATE=NOR\r\n"
                               "PRODUCT=FV\r\n" +
                               SeventeenEmptyLines() + "#File Built on 1/2/2027 3:04:05 PM\r\n";
  EXPECT_EQ(SavedSettingsText({s.settings, s.window, s.options}, "1/2/2027 3:04:05 PM"), expected);
}

TEST_F(SettingsFileTest, SaveWhileMaximisedOrMinimised) {
  RunState max = SavedState();
  max.window.state = WindowState::Maximized;
  max.settings.ChosenProduct = Product::None;
  std::string text =
      WithoutDateLine(SavedSettingsText({max.settings, max.window, max.options}, "d"));
  // Finding these lines directly together shows that neither geometry nor a product stands between
  // the colours and the closing empty lines. Product::None is what leaves the PRODUCT line out.
  EXPECT_NE(text.find("BACKBLUE=252\r\nWINSTATE=MAX\r\n\r\n"), std::string::npos);
  for (const char* key : {"WIDTH=", "HEIGHT=", "TOP=", "LEFT=", "SPLIT=", "RIGHT=", "SCALEH=",
                          "SCALEW=", "LEFTSIDE=", "PRODUCT="}) {
    EXPECT_EQ(text.find(key), std::string::npos) << key;
  }

  RunState min = SavedState();
  min.window.state = WindowState::Minimized;
  text = WithoutDateLine(SavedSettingsText({min.settings, min.window, min.options}, "d"));
  // A minimised window is saved without a state and with a fixed size, 14685 by 10095, instead of
  // its own 15000 by 9000.5. These are the same numbers that writing the defaults gives the
  // window.
  EXPECT_NE(text.find("BACKBLUE=252\r\nWIDTH=14685\r\nHEIGHT=10095\r\nPRODUCT=FV\r\n\r\n"),
            std::string::npos);
  for (const char* key : {"WINSTATE=", "TOP=", "LEFT=", "SPLIT=", "LEFTSIDE="}) {
    EXPECT_EQ(text.find(key), std::string::npos) << key;
  }
}

TEST_F(SettingsFileTest, MaximisedFileReadBackKeepsTheWindowsOtherGeometry) {
  RunState max = SavedState();
  max.paths.SettingsFile = state.paths.SettingsFile;
  max.window.state = WindowState::Maximized;
  ASSERT_TRUE(SaveSettings({max.settings, max.window, max.options}, max.paths.SettingsFile));
  // The file holds no geometry, so the fixture's untouched window must keep its starting values;
  // the 15000 and 4215 of the saved state must not turn up here.
  ReadSettings({state.settings, state.window, state.options}, state.paths.SettingsFile, host);
  const WindowGeometry defaults;
  EXPECT_EQ(state.window.state, WindowState::Maximized);
  EXPECT_EQ(state.window.width, defaults.width);
  EXPECT_EQ(state.window.splitLeft, defaults.splitLeft);
  // What was saved from the edited field comes back as the root name in the settings.
  EXPECT_EQ(state.settings.RootName, "Edited Root");
}

TEST_F(SettingsFileTest, SaveCleansAMainPageGivenWithTheFileSwitch) {
  struct Case {
    std::string mainPage, written;
  };
  // The same results as StripFileSwitch gives: of the three spaces in the /b.htm case one goes
  // with the switch and two stay. A -f further inside, as in /my-f.htm, is part of the name.
  const Case cases[] = {{"-f /a.htm", "/a.htm"},
                        {"-f \"/x y.htm\"", "\"/x y.htm\""},  // quotes stay
                        {"-f   /b.htm", "  /b.htm"},
                        {"/my-f.htm", "/my-f.htm"}};
  for (const Case& c : cases) {
    RunState s = SavedState();
    s.settings.MainPage = c.mainPage;
    const std::string text = SavedSettingsText({s.settings, s.window, s.options}, "d");
    // The line ends on both sides make the search match the whole line, so leftover text before or
    // after the path would fail it.
    EXPECT_NE(text.find("\r\nMAINPAGE=" + c.written + "\r\n"), std::string::npos) << c.mainPage;
  }
}

TEST_F(SettingsFileTest, WriterAndReaderAgreeInADecimalCommaLocale) {
  // Whatever the locale, numbers use a decimal point both ways.
  const char* old = std::setlocale(LC_ALL, nullptr);
  // Copied at once, because a later setlocale call may overwrite the string the returned pointer
  // refers to.
  const std::string saved = old ? old : "C";
  // If this locale is not installed, setlocale returns null and changes nothing, and the checks
  // then run in the locale already set.
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  RunState s = SavedState();
  s.paths.SettingsFile = state.paths.SettingsFile;
  ASSERT_TRUE(SaveSettings({s.settings, s.window, s.options}, s.paths.SettingsFile));
  ReadSettings({state.settings, state.window, state.options}, state.paths.SettingsFile, host);
  // The locale belongs to the whole process, so the earlier one is put back before the values are
  // compared.
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_NE(FileText().find("HEIGHT=9000.5\r\n"), std::string::npos);
  // A reader bound to the decimal comma would stop at the point, find trailing text and skip the
  // line, leaving the height as it was.
  EXPECT_EQ(state.window.height, 9000.5);
  EXPECT_EQ(*state.window.top, 120);
  EXPECT_EQ(state.settings.HelpFileCount, 42);
  EXPECT_EQ(state.settings.SavedLeftWidth, 4215);
}

}  // namespace
}  // namespace zant
