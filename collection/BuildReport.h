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

// Adds a line under the heading (the section is opened when it has none
// yet; a line it holds already is not added again) and sets the build-error
// flag.
void AddBuildReportLine(ScanState& scan, const std::string& heading, const std::string& line);

// The whole report text, CR LF after every line: the ".html" lines, then
// every section in the order it was opened, an empty line before each
// heading that follows other lines.
std::string BuildErrorReport(const ScanState& scan);

}  // namespace zant
