#pragma once
// A small help collection built by the real start-up in a temporary program
// folder, and the main window loaded on it with a scripted host (or, for
// tests that make the window themselves, the collection alone).
//
// The contents tree:
//   1 root (main page)
//   2   Welcome
//   3   Setup (folder)
//   4     Axes          keywords "axis limits", "axis travel"
//   5     Spindle
//   6     Drives (folder)
//   7       Servo       keywords "servo axis tuning"
//   8   Axis Tools

#include <gtest/gtest.h>

#include <QAction>
#include <QEventLoop>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <string>

#include "app/BuildPipeline.h"
#include "app/RunState.h"
#include "app/ui/SplashWindow.h"
#include "platform/qt/EngineLoader.h"
#include "platform/qt/TreeView.h"
#include "platform/qt/WebView.h"
#include "state/DataFiles.h"
#include "support/BoxDriver.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"
#include "support/WaitUntil.h"
#include "viewer/ui/MainToolbar.h"
#include "viewer/ui/MainWindow.h"

namespace zant::test {

// The collection and the run's records, before any window.
class ViewerCollection : public ::testing::Test {
 protected:
  static constexpr int kRoot = 1, kWelcome = 2, kSetup = 3, kAxes = 4, kSpindle = 5, kDrives = 6,
                       kServo = 7, kAxisTools = 8, kNodes = 8;

  void SetUp() override {
    Page("000 ZANT Help.htm", "Main", "");
    Page("010 Welcome.htm", "Welcome", "");
    Page("0100 Setup/000 Setup.htm", "Setup", "");
    Page("0100 Setup/0110 Axes.htm", "Axes", "<!axis limits/!>\n<!axis travel/!>\n");
    Page("0100 Setup/0120 Spindle.htm", "Spindle", "");
    Page("0100 Setup/0200 Drives/000 Drives.htm", "Drives", "");
    Page("0100 Setup/0200 Drives/0210 Servo.htm", "Servo", "<!servo axis tuning/!>\n");
    Page("0200 Axis Tools.htm", "Axis Tools", "");

    state.program.folder = tmp / "prog";
    state.program.fileName = "zanthelp";
    state.program.major = 1;
    state.program.minor = 1;
    state.program.revision = 802;
    tmp.MakeDir("data");
    FormDataFilePaths(state.paths, tmp / "data");
  }

  void Page(const std::string& rel, const std::string& title, const std::string& keywords) {
    tmp.Write("prog/ZANT Docs/" + rel, keywords + "<html><head><title>" + title +
                                           "</title></head>\n<body>\n<p>Page " + title +
                                           "</p>\n</body></html>\n");
  }
  // A page of the collection written again with the body given (the tree
  // takes its title from the file's name, not from the page).
  void Body(const std::string& rel, const std::string& body, const std::string& keywords = "") {
    tmp.Write("prog/ZANT Docs/" + rel,
              keywords + "<html><head><title>T</title></head><body>" + body + "</body></html>\n");
  }

  TempDir tmp;
  RunState state;
  RealBoxesWhenAsked<ScriptedHost> host;
  qt::EngineLoadLauncher launcher;
};

// The main window loaded on the collection.
class ViewerTest : public ViewerCollection {
 protected:
  // The start-up: the splash start-up loads the window (its load steps run
  // the build) and shows it.
  void Start() {
    RunSplashStartup(state, host, host, window.Ports());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(state.tree.nodeCount, kNodes);
    ASSERT_TRUE(Shows(state.settings.MainPage));
    host.messages.clear();
  }

  std::string PathOf(int node) const { return state.tree.At(node)->PagePath; }

  // Waits until the viewer has loaded the address.
  bool Shows(const std::string& address) {
    qt::WebView* v = window.brwViewer();
    return WaitUntil([&] { return v->LocationURL() == address && !v->Busy(); });
  }

  std::string Panel(int panel) const { return window.StatusPanel(panel)->text().toStdString(); }

  // A left click on a node of the contents tree, as the user gives it.
  void ClickNode(int node) {
    qt::TreeView* tree = window.tvContent();
    tree->EnsureVisible(node);
    QTreeWidget* control = tree->Control();
    control->scrollToItem(NodeItem(node));
    const QRect rect = control->visualItemRect(NodeItem(node));
    QTest::mouseClick(control->viewport(), Qt::LeftButton, {}, rect.center());
  }

  QTreeWidgetItem* NodeItem(int node) {
    // Nodes are added in order: the item of node i is the i-th in the
    // tree's pre-order.
    QTreeWidgetItemIterator it(window.tvContent()->Control());
    for (int i = 1; *it; ++it, ++i) {
      if (i == node) return *it;
    }
    return nullptr;
  }

  bool ButtonEnabled(int position) const { return window.Toolbar1()->ButtonEnabled(position); }
  void ClickButton(int position) { window.Toolbar1()->Button(position)->trigger(); }

  ui::MainWindow window{state, host, host, launcher};
};

}  // namespace zant::test
