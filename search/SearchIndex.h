#pragma once
// The keyword search index: title, path and keyword lines of every page.

#include <string>

#include "platform/Host.h"
#include "state/PartSets.h"

namespace zant {

// Reads the content list and writes the index to indexPath. CurrentParts of
// the part sets is emptied after every page. False, with the system's
// reason, when the file could not be written (an old one stays whole).
[[nodiscard]] bool WriteSearchIndex(PartSets& sets, const std::string& rootName,
                                    const std::string& contentListPath,
                                    const std::string& indexPath, Host& host, std::string& reason);

}  // namespace zant
