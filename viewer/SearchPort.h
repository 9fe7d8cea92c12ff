#pragma once
// The main window's search tab and the commands that belong to it: the
// result list, the count label, the please-wait window, the Locate command
// and the search of the pages' text with its index. The main window owns
// one and hands it to the keyword search and the Locate command; tests
// record it, and runs without a window hand a null one
// (viewer/NullViewerPorts.h).

#include <string>
#include <vector>

#include "state/SearchState.h"

namespace zant {

class SearchPort {
 public:
  virtual ~SearchPort() = default;

  // Result list (FindFilesResults) and count label (lblNumMatch). A row
  // shows the hit's title; `place` is its page's place in the contents
  // (viewer/ContentsPlace.h: the titles from the top folder down, the
  // page's own last; none for a page no node shows), the row's tooltip.
  virtual void ClearSearchResults() = 0;
  virtual void AddSearchResult(const std::string& title, const std::vector<std::string>& place) = 0;
  virtual void SetMatchLabel(const std::string& text) = 0;
  virtual int SearchResultCount() const = 0;
  // 0-based index of the selected result, -1 when none is selected.
  virtual int SelectedSearchResult() const = 0;

  // The search of the pages' text, when the user has asked for it: the
  // pages whose text matches, best first. None when not asked for or when
  // there is no index to search yet; none, and `locked`, when the index
  // stayed locked.
  virtual PageTextAnswer SearchPageText(const std::string& text) = 0;
  // A page found by its text, listed after the keyword hits: its row shows
  // the title and the chapter it stands in (the folder above it), its
  // tooltip the place and the snippet.
  virtual void AddPageTextResult(const std::string& title, const std::vector<std::string>& place,
                                 const std::string& snippet) = 0;
  // The lists are built (or were found whole): brings the full-text index
  // at indexFile up to date with the pages of the navigation list without
  // waiting for it.
  virtual void UpdatePageTextIndex(const std::string& navListFile,
                                   const std::string& indexFile) = 0;

  // After a search, the keyboard goes to the result list, its first row
  // current but not chosen (Enter shows it, the arrow keys move on), or to
  // the search box when nothing was found.
  virtual void FocusFirstSearchResult() = 0;
  virtual void FocusSearchBox() = 0;

  // The Locate command, its menu entry and its toolbar button together.
  virtual void SetLocateEnabled(bool enabled) = 0;

  // Please-wait window (frmWait, "Please Wait...")
  virtual void ShowWaitWindow() = 0;
  virtual void HideWaitWindow() = 0;
};

}  // namespace zant
