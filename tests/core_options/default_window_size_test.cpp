#include <gtest/gtest.h>

#include "app/DataFiles.h"
#include "app/SettingsFile.h"
#include "options/DefaultWindowSize.h"
#include "support/TempDir.h"

namespace zant {
namespace {

class SizePort : public WindowPort {
 public:
  bool maximized = false;
  std::vector<std::string> log;

  bool MainWindowMaximized() const override { return maximized; }
  void SetMainWindowNormal() override {
    maximized = false;
    log.push_back("SetNormal");
  }
  void ApplyGeometry() override { log.push_back("ApplyGeometry"); }
  void SetMainWindowEnabled(bool enabled) override {
    log.push_back(enabled ? "Enable" : "Disable");
  }
  void FocusMainWindow() override { log.push_back("Focus"); }
};

struct Fixture {
  test::TempDir tmp;
  RunState state;
  Fixture() {
    FormDataFilePaths(state.paths, tmp.path());
    state.options.RootNameField = "Root";
  }
  std::string Settings() const { return test::ReadAll(state.paths.SettingsFile); }
};

TEST(DefaultWindowSize, NormalWindowTakesTheDefaultSizeAndIsSaved) {
  Fixture f;
  SizePort port;
  EXPECT_TRUE(SetDefaultWindowSize(f.state, port));
  EXPECT_EQ(port.log, (std::vector<std::string>{"ApplyGeometry", "Enable", "Focus", "Disable"}));
  EXPECT_EQ(f.state.window.width, 14580);
  EXPECT_EQ(f.state.window.height, 10020);
  EXPECT_EQ(f.state.window.leftWidth, 4215);
  EXPECT_EQ(f.state.window.splitLeft, 4215);
  EXPECT_EQ(f.state.window.rightWidth, 9495);
  const std::string saved = f.Settings();
  for (const char* line : {"WIDTH=14580\r\n", "HEIGHT=10020\r\n", "SPLIT=4215\r\n",
                           "RIGHT=9495\r\n", "LEFTSIDE=4215\r\n", "WINSTATE=NOR\r\n"}) {
    EXPECT_NE(saved.find(line), std::string::npos) << line;
  }
}

TEST(DefaultWindowSize, MaximisedOrMinimisedWindowIsMadeNormalFirst) {
  for (WindowState before : {WindowState::Maximized, WindowState::Minimized}) {
    Fixture f;
    SizePort port;
    port.maximized = before == WindowState::Maximized;
    f.state.window.state = before;
    EXPECT_FALSE(SetDefaultWindowSize(f.state, port));  // the dialog does not take the focus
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

}  // namespace
}  // namespace zant
