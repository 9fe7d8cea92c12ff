#pragma once
// Recording stand-ins for the ports the page navigation and the keyword
// search drive (the tree control's is in support/): they keep what the core
// did so tests can check it. The viewer's recorder also stands in for the
// search tab's result list and the main window's debug menu; the search's
// recorder for the main window and its viewer.

#include <string>
#include <vector>

#include "support/RecordingTree.h"
#include "viewer/NullViewerPorts.h"

namespace zant::test {

class RecordingViewer : public NullViewerPort, public NullSearchPort, public NullMainWindowPort {
 public:
  // The viewer's history: pages shown, and the place of the shown one.
  std::vector<std::string> history;
  int place = -1;
  std::vector<std::string> navigated;
  std::vector<std::pair<PageCommand, PageCommandOption>> execs;
  int stops = 0, refreshes = 0, backs = 0, forwards = 0;
  std::string title;
  std::vector<std::string> status3;
  int selected = 0;
  std::vector<int> selections, ensured;
  int focus = 0, tabEnables = 0, tabsLeft = 0;
  std::vector<std::string> nextList;
  std::vector<bool> locateStates;
  int resultCount = 0, resultSelected = -1;
  bool debugVisible = false;

  void ViewerNavigate(const std::string& address) override {
    navigated.push_back(address);
    const int kept = place + 1;
    history.resize(static_cast<std::size_t>(kept));
    history.push_back(address);
    place = static_cast<int>(history.size()) - 1;
  }
  bool ViewerGoBack() override {
    ++backs;
    if (place <= 0) return false;
    --place;
    return true;
  }
  bool ViewerGoForward() override {
    ++forwards;
    if (place + 1 >= static_cast<int>(history.size())) return false;
    ++place;
    return true;
  }
  void ViewerStop() override { ++stops; }
  void ViewerRefresh() override { ++refreshes; }
  void RunPageCommand(PageCommand command, PageCommandOption option) override {
    execs.push_back({command, option});
  }
  std::string ViewerLocationURL() const override {
    return place >= 0 ? history[static_cast<std::size_t>(place)] : std::string();
  }
  std::string ViewerLocationName() const override { return title; }
  void ShowLocation(const std::string& text) override { status3.push_back(text); }
  void TreeEnsureVisible(int index) override { ensured.push_back(index); }
  void TreeSelect(int index) override {
    selected = index;
    selections.push_back(index);
  }
  void TreeFocus() override { ++focus; }
  void EnableTabStrip() override { ++tabEnables; }
  void SwitchTabLeft() override { ++tabsLeft; }
  std::vector<std::string> NextButtonAddresses() const override { return nextList; }
  void AddNextButtonAddress(const std::string& address) override { nextList.push_back(address); }
  void SetLocateEnabled(bool enabled) override { locateStates.push_back(enabled); }
  int SearchResultCount() const override { return resultCount; }
  int SelectedSearchResult() const override { return resultSelected; }
  bool DebugMenuVisible() const override { return debugVisible; }
  void SetDebugMenuVisible(bool visible) override { debugVisible = visible; }
};

class RecordingSearch : public NullSearchPort, public NullMainWindowPort, public NullViewerPort {
 public:
  std::vector<std::string> results;
  std::vector<std::string> labels;
  std::vector<bool> locateStates;
  std::vector<std::string> navigated;
  std::vector<std::string> events;        // wait window and main window, in order
  std::vector<PageTextHit> pageTextHits;  // what the search of the pages' text finds
  bool pageTextLocked = false;            // its index stayed locked
  std::vector<std::string> pageTextAsked, snippets;
  std::vector<std::vector<std::string>> places;  // of each row added
  std::string focus;                             // where the keyboard went last

  void ClearSearchResults() override {
    results.clear();
    places.clear();
  }
  void AddSearchResult(const std::string& title, const std::vector<std::string>& place) override {
    results.push_back(title);
    places.push_back(place);
  }
  void SetMatchLabel(const std::string& text) override { labels.push_back(text); }
  PageTextAnswer SearchPageText(const std::string& text) override {
    pageTextAsked.push_back(text);
    return {pageTextHits, pageTextLocked};
  }
  void AddPageTextResult(const std::string& title, const std::vector<std::string>& place,
                         const std::string& snippet) override {
    results.push_back(title);
    places.push_back(place);
    snippets.push_back(snippet);
  }
  void FocusFirstSearchResult() override { focus = "first result"; }
  void FocusSearchBox() override { focus = "search box"; }
  void SetLocateEnabled(bool enabled) override { locateStates.push_back(enabled); }
  void ShowWaitWindow() override { events.push_back("wait shown"); }
  void HideWaitWindow() override { events.push_back("wait hidden"); }
  void SetMainWindowEnabled(bool enabled) override {
    events.push_back(enabled ? "main enabled" : "main disabled");
  }
  void FocusMainWindow() override { events.push_back("main focused"); }
  void ViewerNavigate(const std::string& address) override { navigated.push_back(address); }

  std::string Label() const { return labels.empty() ? std::string() : labels.back(); }
};

}  // namespace zant::test
