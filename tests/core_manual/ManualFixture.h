#pragma once
// A recording builder port (the main window it belongs to included), a
// host that can run code while events are processed, and a small help tree
// with its node table for manual tests.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/RunState.h"
#include "manual/NullManualPort.h"
#include "support/EventHookHost.h"
#include "support/RecordingTree.h"
#include "support/TempDir.h"

namespace zant::test {

class RecordingManualPort : public NullManualPort {
 public:
  std::vector<std::string> navigated;
  std::vector<std::pair<int, std::string>> status;
  std::vector<bool> printEnabled, rtfEnabled, builderEnabled, mainEnabled, mainMenus;
  int builderFocus = 0, mainFocus = 0, rootExpands = 0;
  int progressShown = 0, progressHidden = 0;
  std::vector<std::pair<std::string, bool>> notices;
  int noticeCloses = 0;
  std::string caption;
  std::vector<std::pair<int, int>> expandedImages;
  std::vector<std::string> saveFilters, opened;
  bool opens = true;  // whether the desktop opens a file
  std::vector<SaveStart> saveStarts;
  std::string saveAnswer;  // what the save dialog gives
  PrintOutcome printOutcome;
  int prints = 0, copies = 0;
  std::string clipboard;
  TreeSink* tree = nullptr;

  void PreviewNavigate(const std::string& address) override { navigated.push_back(address); }
  PrintOutcome PrintPreview() override {
    ++prints;
    return printOutcome;
  }
  void PreviewSelectAllAndCopy() override { ++copies; }
  std::string ClipboardText() override { return clipboard; }
  // The save state as panel 1, the save location as panel 2.
  void ShowSaveState(const std::string& text) override { status.push_back({1, text}); }
  void ShowSaveLocation(const std::string& text) override { status.push_back({2, text}); }
  void SetBuilderCaption(const std::string& text) override { caption = text; }
  void SetPrintManualEnabled(bool e) override { printEnabled.push_back(e); }
  void SetShowRtfEnabled(bool e) override { rtfEnabled.push_back(e); }
  void SetBuilderEnabled(bool e) override { builderEnabled.push_back(e); }
  void FocusBuilder() override { ++builderFocus; }
  TreeSink* BuilderTree() override { return tree; }
  void ExpandBuilderRoot() override { ++rootExpands; }
  void SetBuilderNodeExpandedImage(int index, int image) override {
    expandedImages.push_back({index, image});
  }
  void ShowProgressWindow() override { ++progressShown; }
  void HideProgressWindow() override { ++progressHidden; }
  void ShowNotice(const std::string& label, bool okEnabled) override {
    notices.push_back({label, okEnabled});
  }
  void CloseNotice() override { ++noticeCloses; }
  void SetMainWindowEnabled(bool e) override { mainEnabled.push_back(e); }
  void FocusMainWindow() override { ++mainFocus; }
  void SetMainMenusEnabled(bool e) override { mainMenus.push_back(e); }
  std::string ShowSaveDialog(const std::string& filter, const SaveStart& start) override {
    saveFilters.push_back(filter);
    saveStarts.push_back(start);
    return saveAnswer;
  }
  bool OpenWithDefaultHandler(const std::string& path) override {
    opened.push_back(path);
    return opens;
  }

  // Number of page imports: each disables the builder window once.
  int Imports() const {
    int n = 0;
    for (bool e : builderEnabled) n += e ? 0 : 1;
    return n;
  }
  std::string LastStatus(int panel) const {
    const auto last = std::find_if(status.rbegin(), status.rend(),
                                   [panel](const auto& shown) { return shown.first == panel; });
    return last == status.rend() ? std::string() : last->second;
  }
};

// The node table of a small help tree, with one page file per record whose
// only line is "<p>" + title + "</p>":
//   1 root
//   2 Folder A            (depth 2)
//   3   A1                (depth 3)
//   4   A2                (depth 3)
//   5   Folder B          (depth 3)
//   6     B1              (depth 4)
//   7   Folder E, empty, the last child of A (depth 3)
//   8 Folder C, empty, followed by a sibling (depth 2)
//   9 P                   (depth 2)
struct ManualTree {
  TempDir dir;
  RunState state;
  EventHookHost host;
  RecordingManualPort port;

  static constexpr int kRoot = 1, kA = 2, kA1 = 3, kA2 = 4, kB = 5, kB1 = 6, kE = 7, kC = 8, kP = 9;

  ManualTree() {
    state.program.folder = dir.path();
    state.HelpRoot = dir / "ZANT Docs";
    dir.MakeDir("data");
    state.paths.DataFolder = dir / "data";
    state.paths.WorkingManualFile = dir / "data/HTMLTempManual.html";
    Node(kRoot, "", "ZANT Docs/000 Help.htm", true, 1);
    Node(kA, "A", "ZANT Docs/01 A/000 A.htm", true, 2);
    Node(kA1, "A1", "ZANT Docs/01 A/01 A1.htm", false, 3);
    Node(kA2, "A2", "ZANT Docs/01 A/02 A2.htm", false, 3);
    Node(kB, "B", "ZANT Docs/01 A/03 B/000 B.htm", true, 3);
    Node(kB1, "B1", "ZANT Docs/01 A/03 B/01 B1.htm", false, 4);
    Node(kE, "E", "ZANT Docs/01 A/04 E/000 E.htm", true, 3);
    Node(kC, "C", "ZANT Docs/02 C/000 C.htm", true, 2);
    Node(kP, "P", "ZANT Docs/03 P.htm", false, 2);
    state.tree.nodeCount = kP;
  }

  void Node(int i, const std::string& title, const std::string& rel, bool folder, int depth) {
    ContentNode& n = *state.tree.At(i);
    n.Title = title;
    n.PagePath = dir.Write(
        rel, "<html>\r\n<p>" + (title.empty() ? "Root" : title) + "</p>\r\n\r\n</html>\r\n");
    n.NodeIndex = i;
    n.IsFolder = folder ? kTrue : kFalse;
    n.Depth = depth;
  }

  static std::string Line(const std::string& title) { return "<p>" + title + "</p>\r\n"; }

  bool AnyMark() const {
    for (const auto& n : state.tree.ContentNodes) {
      if (n.InManual || n.FolderAdded) return true;
    }
    return false;
  }
};

}  // namespace zant::test
