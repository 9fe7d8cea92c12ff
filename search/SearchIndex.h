#pragma once
// The keyword search index: title, path and keyword lines of every page.

#include <string>

#include "platform/Host.h"
#include "state/PartSets.h"

namespace zant {

// Reads the content list and writes the index to indexPath. CurrentParts of
// the part sets is emptied after every page.
void WriteSearchIndex(PartSets& sets, const std::string& rootName,
                      const std::string& contentListPath, const std::string& indexPath, Host& host);

}  // namespace zant
