/*
 * Checks that resetting the main window to its default size changes the in-memory geometry, drives
 * the window and saves the result. The first three tests run the whole command with a recording
 * port, which logs window calls in order, and a scripted host, which collects messages; they then
 * compare the log, the run state and the settings file read back from disk. The last test calls
 * the geometry function alone, with no port or files.
 */
#include <gtest/gtest.h>

#include "app/DefaultGeometry.h"
#include "app/RunState.h"
#include "app/SettingsFile.h"
#include "options/DefaultWindowSize.h"
#include "platform/WriteFailure.h"
#include "state/DataFiles.h"
#include "support/RecordingWindowPort.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"

namespace zant {
namespace {

// The data paths are formed inside the temporary folder, so each fixture starts with no settings
// file and whatever Settings() reads was saved by that test.
struct Fixture {
  test::TempDir tmp;
  test::ScriptedHost host;
  RunState state;
  Fixture() {
    FormDataFilePaths(state.paths, tmp.path());
    state.options.RootNameField = "Root";
  }
  std::string Settings() const { return test::ReadAll(state.paths.SettingsFile); }
};

TEST(DefaultWindowSize, NormalWindowTakesTheDefaultSizeAndIsSaved) {
  Fixture f;
  test::RecordingWindowPort port;
  EXPECT_TRUE(SetDefaultWindowSize({f.state.settings, f.state.window, f.state.options},
                                   f.state.paths.SettingsFile, port, f.host));
  EXPECT_EQ(port.log, (std::vector<std::string>{"ApplyGeometry", "Enable", "Focus", "Disable"}));
  EXPECT_EQ(f.state.window.width, 14580);
  EXPECT_EQ(f.state.window.height, 10020);
  EXPECT_EQ(f.state.window.leftWidth, 4215);
  EXPECT_EQ(f.state.window.splitLeft, 4215);
  // Checked as a number of its own: 4215 + 9495 = 13710, which is 870 less than the width, so it
  // is not simply the width minus the left side.
  EXPECT_EQ(f.state.window.rightWidth, 9495);
  const std::string saved = f.Settings();
  // The line end is part of each search text, so a longer number such as 145800 does not match.
  for (const char* line : {"WIDTH=14580\r\n", "HEIGHT=10020\r\n", "SPLIT=4215\r\n",
                           "RIGHT=9495\r\n", "LEFTSIDE=4215\r\n", "WINSTATE=NOR\r\n"}) {
    EXPECT_NE(saved.find(line), std::string::npos) << line;
  }
}

TEST(DefaultWindowSize, MaximisedOrMinimisedWindowIsMadeNormalFirst) {
  for (WindowState before : {WindowState::Maximized, WindowState::Minimized}) {
    // A new fixture for each state keeps the file saved in the first pass from satisfying the
    // checks of the second.
    Fixture f;
    test::RecordingWindowPort port;
    port.maximized = before == WindowState::Maximized;
    f.state.window.state = before;
    EXPECT_FALSE(SetDefaultWindowSize({f.state.settings, f.state.window, f.state.options},
                                      f.state.paths.SettingsFile, port,
                                      f.host));  // the dialog does not take the focus
    // Only the two ends of the log are fixed here: the window has to be normal before any other
    // call reaches it.
    EXPECT_EQ(port.log.front(), "SetNormal");
    EXPECT_EQ(port.log.back(), "Disable");
    EXPECT_EQ(f.state.window.state, WindowState::Normal);
    const std::string saved = f.Settings();
    EXPECT_NE(saved.find("WIDTH=14580\r\n"), std::string::npos);
    EXPECT_NE(saved.find("LEFTSIDE=4215\r\n"), std::string::npos);
    EXPECT_NE(saved.find("WINSTATE=NOR\r\n"), std::string::npos);
    EXPECT_EQ(saved.find("WINSTATE=MAX"), std::string::npos);
  }
}

// Settings that cannot be saved are told, naming the file and the reason;
// the window keeps its new size all the same.
TEST(DefaultWindowSize, SettingsThatCannotBeSavedAreTold) {
  Fixture f;
  f.tmp.MakeDir("~ZANTOptions.ini");  // a folder where the file should go
  test::RecordingWindowPort port;
  // Still true although the save fails: the result follows the focus, not the file.
  EXPECT_TRUE(SetDefaultWindowSize({f.state.settings, f.state.window, f.state.options},
                                   f.state.paths.SettingsFile, port, f.host));
  // Stops the test when no message came, since messages[0] would then read past the end.
  ASSERT_EQ(f.host.messages.size(), 1u);
  EXPECT_EQ(f.host.messages[0].text,
            FileNotWrittenMessage(f.state.paths.SettingsFile, "Is a directory"));
  EXPECT_EQ(f.host.messages[0].icon, MsgIcon::Critical);
  EXPECT_EQ(f.state.window.width, 14580);
}

// Each default size sets only its own parts; place, state and the rest of
// the geometry stay as the window had them.
TEST(DefaultWindowSize, EachSizeSetsOnlyItsOwnParts) {
  // These values differ from both default sizes, so a part that was kept can be told from one that
  // was set.
  WindowGeometry placed;
  placed.left = 300;
  placed.top = 200;
  placed.state = WindowState::Minimized;
  placed.leftWidth = 5000;
  placed.scaleWidth = 11111;
  placed.scaleHeight = 7777;
  const struct {
    const char* what;
    DefaultSize size;
    double width, height, split, right, left, scaleW, scaleH;
  } cases[] = {
      {"new settings", kNewSettingsSize, 14685, 10095, 3900, 10305, 5000, 14265, 9405},
      {"rebuilt", kRebuiltSize, 14580, 10020, 4215, 9495, 4215, 11111, 7777},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const WindowGeometry w = WithDefaultSize(placed, c.size);
    EXPECT_EQ(w.width, c.width);
    EXPECT_EQ(w.height, c.height);
    EXPECT_EQ(w.splitLeft, c.split);
    EXPECT_EQ(w.rightWidth, c.right);
    EXPECT_EQ(w.leftWidth, c.left);
    EXPECT_EQ(w.scaleWidth, c.scaleW);
    EXPECT_EQ(w.scaleHeight, c.scaleH);
    EXPECT_EQ(w.left, 300);
    EXPECT_EQ(w.top, 200);
    EXPECT_EQ(w.state, WindowState::Minimized);
  }
}

}  // namespace
}  // namespace zant
