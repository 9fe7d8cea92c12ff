#pragma once
// What the keyword search needs of the main window: the result list, the
// count label, the Locate command, the please-wait window, the main window's
// enabled state and the page viewer. The main window implements it; tests
// record it. Every operation has a do-nothing default. Operations that share
// a name and signature with WindowPort or ViewerPort mean the same thing.

#include <string>
#include <vector>

#include "search/SearchState.h"

namespace zant {

class SearchPort {
 public:
  virtual ~SearchPort() = default;

  // Result list (FindFilesResults) and count label (lblNumMatch)
  virtual void ClearSearchResults() {}
  virtual void AddSearchResult(const std::string& /*title*/) {}
  virtual void SetMatchLabel(const std::string& /*text*/) {}

  // The search of the pages' text, when the user has asked for it: the
  // pages whose text matches, best first. None when not asked for or when
  // there is no index to search yet.
  virtual std::vector<PageTextHit> SearchPageText(const std::string& /*text*/) { return {}; }
  // A page found by its text, listed after the keyword hits with its snippet.
  virtual void AddPageTextResult(const std::string& /*title*/, const std::string& /*snippet*/) {}

  // The Locate command: toolbar button 12 and mnuLocate together
  virtual void SetLocateEnabled(bool /*enabled*/) {}

  // Please-wait window (frmWait, "Please Wait...")
  virtual void ShowWaitWindow() {}
  virtual void HideWaitWindow() {}

  // Main window
  virtual void SetMainWindowEnabled(bool /*enabled*/) {}
  virtual void FocusMainWindow() {}

  // Page viewer
  virtual void ViewerNavigate(const std::string& /*address*/) {}
};

}  // namespace zant
