#pragma once
// The main window's search tab and the commands that belong to it: the
// result list, the count label, the please-wait window and the Locate
// command. The main window owns one and hands it to the keyword search and
// the Locate command; tests record it. Every operation has a do-nothing
// default.

#include <string>

namespace zant {

class SearchPort {
 public:
  virtual ~SearchPort() = default;

  // Result list (FindFilesResults) and count label (lblNumMatch)
  virtual void ClearSearchResults() {}
  virtual void AddSearchResult(const std::string& /*title*/) {}
  virtual void SetMatchLabel(const std::string& /*text*/) {}
  virtual int SearchResultCount() const { return 0; }
  // 0-based index of the selected result, -1 when none is selected.
  virtual int SelectedSearchResult() const { return -1; }

  // The Locate command: toolbar button 12 and mnuLocate together
  virtual void SetLocateEnabled(bool /*enabled*/) {}

  // Please-wait window (frmWait, "Please Wait...")
  virtual void ShowWaitWindow() {}
  virtual void HideWaitWindow() {}
};

}  // namespace zant
