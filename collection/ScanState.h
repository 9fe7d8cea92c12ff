#pragma once
// The scan's working lists, its build error text and the content list's
// text buffer.

#include <deque>
#include <string>
#include <vector>

namespace zant {

inline constexpr int kHelpFileLimit = 2500;

struct ScanState {
  std::vector<std::string> FindFilesResults2;   // sorted found pages
  std::vector<std::string> FindFilesTmpResults; // pages of the folder in hand
  std::deque<std::string> FindFilesTmpDirs;     // folders still to scan
  std::string BuildErrorText;
  bool BuildErrorFlag = false;
  std::string ContentListBuffer;                // the content list's text buffer
};

}  // namespace zant
