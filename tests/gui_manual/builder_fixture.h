#pragma once
// A small help collection built by the real start-up stages in a temporary
// program folder, a stand-in main window, and the manual builder opened on
// it with a scripted host and an injected save dialog.
//
// The tree the builder shows:
//   1 root
//   2   Welcome
//   3   Setup (folder)
//   4     Axes
//   5     Spindle
//   6     Drives (folder)
//   7       Servo
//   8       Encoder
//   9   Tools

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "app/BuildPipeline.h"
#include "app/NullWindowPorts.h"
#include "app/RunState.h"
#include "manual/ui/ManualBuilderWindow.h"
#include "manual/ui/OpenManualBuilder.h"
#include "platform/qt/TreeView.h"
#include "platform/qt/WebView.h"
#include "state/DataFiles.h"
#include "support/BoxDriver.h"
#include "support/EventHookHost.h"
#include "support/TempDir.h"

namespace zant::test {

inline constexpr int kLoadTimeoutMs = 30000;

// The records of the run the builder reads or writes, as the main window
// hands them over.
inline ui::BuilderRecords BuilderRecordsOf(RunState& state) {
  return {state.manual, state.tree,    state.parts,      state.settings,
          state.paths,  state.program, state.preferences};
}

// A scripted host whose event pump really runs the window system's events
// and then a hook, the way a click on Cancel lands during a long command.
class PumpingHost : public EventHookHost {
 protected:
  void Pump() override { QCoreApplication::processEvents(); }
};

class BuilderTest : public ::testing::Test {
 protected:
  static constexpr int kRoot = 1, kWelcome = 2, kSetup = 3, kAxes = 4, kSpindle = 5, kDrives = 6,
                       kServo = 7, kEncoder = 8, kTools = 9;

  void SetUp() override {
    Page("000 ZANT Help.htm", "Main");
    Page("010 Welcome.htm", "Welcome");
    Page("0100 Setup/000 Setup.htm", "Setup");
    Page("0100 Setup/0110 Axes.htm", "Axes");
    Page("0100 Setup/0120 Spindle.htm", "Spindle");
    Page("0100 Setup/0200 Drives/000 Drives.htm", "Drives");
    Page("0100 Setup/0200 Drives/0210 Servo.htm", "Servo");
    Page("0100 Setup/0200 Drives/0220 Encoder.htm", "Encoder");
    Page("0200 Tools.htm", "Tools");

    state.program.folder = tmp / "prog";
    state.program.fileName = "zanthelp";
    state.program.major = 1;
    state.program.minor = 1;
    state.program.revision = 802;
    tmp.MakeDir("data");
    FormDataFilePaths(state.paths, tmp / "data");
    NullWindowPorts quiet;
    RunMainWindowLoadSteps(state, host, host, quiet);
    host.messages.clear();

    mainWindow.resize(900, 700);
    mainWindow.show();
    hooks.saveDialog = [this](const std::string& filter) {
      saveFilters.push_back(filter);
      return saveAnswer;
    };
  }

  void TearDown() override {
    if (builder) {
      host.onEvents = nullptr;
      host.answers.clear();
      builder->close();
    }
    delete builder.data();
  }

  void Page(const std::string& rel, const std::string& title) {
    tmp.Write("prog/ZANT Docs/" + rel, "<html><head><title>" + title +
                                           "</title></head>\n<body>\n<p>Page " + title +
                                           "</p>\n</body></html>\n");
  }

  // The main window's "&Build Manual for Print..." handler: its menus off,
  // then the builder.
  void Open() {
    mainMenusEnabled = false;
    builder = ui::OpenManualBuilder(
        BuilderRecordsOf(state), host, &mainWindow,
        [this](bool enabled) {
          mainMenusEnabled = enabled;
          menuCalls.push_back(enabled);
        },
        hooks);
    ASSERT_TRUE(builder);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(builder));
  }

  // Waits until the preview shows the address.
  bool PreviewShows(const std::string& address) {
    return QTest::qWaitFor([&] { return builder->brwPrint()->LocationURL() == address; },
                           kLoadTimeoutMs) &&
           QTest::qWaitFor([&] { return !builder->brwPrint()->Busy(); }, kLoadTimeoutMs);
  }

  // Selects the node and gives the "Add Selection to Manual" command.
  void Add(int node, const std::vector<MsgAnswer>& answers = {MsgAnswer::Yes}) {
    builder->tvPrint()->SetSelected(node);
    for (MsgAnswer a : answers) host.answers.push_back(a);
    builder->MenuAction(QStringLiteral("mnuAdd"))->trigger();
  }

  // The marker line every fixture page carries.
  static std::string Body(const std::string& title) { return "<p>Page " + title + "</p>"; }

  // How often a text stands in the manual.
  int Occurs(const std::string& text) const {
    int n = 0;
    const std::string& manual = state.manual.ManualText;
    for (std::size_t p = manual.find(text); p != std::string::npos; p = manual.find(text, p + 1)) {
      ++n;
    }
    return n;
  }
  // How often the fixture page with this title stands in the manual.
  int Occurrences(const std::string& title) const { return Occurs(Body(title)); }

  bool AnyMark() const {
    for (const auto& n : state.tree.ContentNodes) {
      if (n.InManual || n.FolderAdded) return true;
    }
    return false;
  }

  std::string Panel(int panel) const { return builder->StatusPanel(panel)->text().toStdString(); }

  TempDir tmp;
  RunState state;
  RealBoxesWhenAsked<PumpingHost> host;
  QWidget mainWindow;
  ui::ManualBuilderHooks hooks;
  std::vector<std::string> saveFilters;
  std::string saveAnswer;
  bool mainMenusEnabled = true;
  std::vector<bool> menuCalls;
  QPointer<ui::ManualBuilderWindow> builder;
};

}  // namespace zant::test
