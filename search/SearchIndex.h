#pragma once
// The keyword search index: title, path and keyword lines of every page.

#include <string>

#include "platform/Host.h"

namespace zant {

// Reads the content list and writes the index to indexPath. False, with the
// system's reason, when the file could not be written (an old one stays
// whole).
[[nodiscard]] bool WriteSearchIndex(const std::string& rootName, const std::string& contentListPath,
                                    const std::string& indexPath, Host& host, std::string& reason);

}  // namespace zant
