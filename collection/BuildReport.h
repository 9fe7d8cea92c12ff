#pragma once
// The build error report: the ".html" pages the scan met, then sections of
// further findings, each under a heading line of its own. With no section in
// use the report is exactly the ".html" lines.

#include <string>

#include "state/ScanState.h"

namespace zant {

// Heading of the folders that are links to folders outside the help root.
inline constexpr const char* kLinkedFoldersHeading =
    "These folders are links to folders outside the help folder. Their pages are listed, but no "
    "directory page is written into them:";

// Heading of the pages left out because a name in their path breaks the
// naming rules.
inline constexpr const char* kBadNamesHeading =
    "These pages are left out because their names, or the names of their folders, break the "
    "naming rules: a name holds only letters, digits, the blank and . ' & - _ ! @ # % * $ ? ~ ` "
    "[ ], and at least one letter. Rename them and rebuild if you would like for them to be "
    "included:";

// Adds a line under the heading (the section is opened when it has none
// yet; a line it holds already is not added again) and sets the build-error
// flag. A control character in the line (a line break in a file name) is
// shown as "?", so every line of the report names one path.
void AddBuildReportLine(ScanState& scan, const std::string& heading, std::string line);

// The whole report text, CR LF after every line: the ".html" lines, then
// every section in the order it was opened, an empty line before each
// heading that follows other lines.
std::string BuildErrorReport(const ScanState& scan);

}  // namespace zant
