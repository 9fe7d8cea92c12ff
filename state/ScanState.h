#pragma once
// The scan's working lists, its build error text and the content list's
// text buffer.

#include <deque>
#include <string>
#include <vector>

namespace zant {

inline constexpr int kHelpFileLimit = 2500;

// A part of the build error report that follows the ".html" lines: a
// heading line of its own and the paths it names, one a line.
struct BuildReportSection {
  std::string heading;
  std::vector<std::string> lines;
};

struct ScanState {
  std::vector<std::string> FindFilesResults2;           // sorted found pages
  std::vector<std::string> FindFilesTmpResults;         // pages of the folder in hand
  std::deque<std::string> FindFilesTmpDirs;             // folders still to scan
  std::string BuildErrorText;                           // the ".html" pages, one a line
  std::vector<BuildReportSection> BuildReportSections;  // further findings, each under its heading
  bool BuildErrorFlag = false;                          // the report holds at least one line
  std::string ContentListBuffer;                        // the content list's text buffer
};

}  // namespace zant
