#pragma once
// What the keyword search needs of the main window: the result list, the
// count label, the Locate command, the please-wait window, the main window's
// enabled state and the page viewer. The main window implements it; tests
// record it. Every operation has a do-nothing default. Operations that share
// a name and signature with WindowPort or ViewerPort mean the same thing.

#include <string>

namespace zant {

class SearchPort {
 public:
  virtual ~SearchPort() = default;

  // Result list (FindFilesResults) and count label (lblNumMatch)
  virtual void ClearSearchResults() {}
  virtual void AddSearchResult(const std::string& /*title*/) {}
  virtual void SetMatchLabel(const std::string& /*text*/) {}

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
