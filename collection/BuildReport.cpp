/*
 * Gathers build findings in the scan state, grouped by heading in order of first use, and joins
 * them after BuildErrorText into one report text.
 */
#include "collection/BuildReport.h"

#include <algorithm>

namespace zant {

void AddBuildReportLine(ScanState& scan, const std::string& heading, std::string line) {
  // The cast keeps bytes from 0x80 up, which a signed char would hold as negative and so below
  // 0x20.
  std::replace_if(
      line.begin(), line.end(),
      [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; }, '?');
  auto& sections = scan.BuildReportSections;
  auto section = std::find_if(sections.begin(), sections.end(),
                              [&](const BuildReportSection& s) { return s.heading == heading; });
  if (section == sections.end()) section = sections.insert(sections.end(), {heading, {}});
  // Compared after the replacement, so lines differing only in which control character they held
  // count as one.
  if (std::find(section->lines.begin(), section->lines.end(), line) == section->lines.end())
    section->lines.push_back(line);
  scan.BuildErrorFlag = true;
}

std::string BuildErrorReport(const ScanState& scan) {
  std::string text = scan.BuildErrorText;
  for (const BuildReportSection& section : scan.BuildReportSections) {
    if (section.lines.empty()) continue;
    if (!text.empty()) text += "\r\n";
    text += section.heading + "\r\n";
    for (const std::string& line : section.lines) text += line + "\r\n";
  }
  return text;
}

}  // namespace zant
