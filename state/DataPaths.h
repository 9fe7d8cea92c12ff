#pragma once
// The per-user data folder and the full paths of the data files in it.

#include <string>

namespace zant {

struct DataPaths {
  std::string DataFolder;
  std::string HandOffFile;        // ~NewLoc.znt
  std::string RaiseFile;          // ~ZANTRaise.znt: a second start asks for the window
  std::string ContentListFile;    // ~ZANTContent.znt
  std::string NavListFile;        // ~ZANTSortedContent.znt
  std::string SettingsFile;       // ~ZANTOptions.ini
  std::string BookmarksFile;      // ~ZANTBookMarks.znt
  std::string SearchIndexFile;    // ~ZANTSearch.znt
  std::string WorkingManualFile;  // HTMLTempManual.html, set when the main window loads
  std::string LockFile;           // the single-instance lock
};

}  // namespace zant
