#pragma once
// The content list: the root name and every found page in content order.

#include <string>

#include "platform/Host.h"
#include "state/ScanState.h"

namespace zant {

// Writes the root name and the found pages (scan.FindFilesResults2) to the
// file at contentListPath, through the content list's text buffer
// (scan.ContentListBuffer), which keeps the text. False, with the system's
// reason, when the file could not be written (an old one stays whole).
[[nodiscard]] bool WriteContentList(ScanState& scan, const std::string& rootName,
                                    const std::string& contentListPath, Host& host,
                                    std::string& reason);

}  // namespace zant
