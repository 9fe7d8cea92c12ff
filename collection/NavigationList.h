#pragma once
// The navigation list: the indented outline of folders and pages from which
// the contents trees are loaded.

#include <string>

#include "platform/Host.h"

namespace zant {

inline constexpr int kNavListLineSlots = 2501;

// Reads the content list and writes the navigation list to navListPath.
// False, with the system's reason, when the file could not be written (an
// old one stays whole).
[[nodiscard]] bool WriteNavigationList(const std::string& rootName, const std::string& helpRoot,
                                       const std::string& contentListPath,
                                       const std::string& navListPath, Host& host,
                                       std::string& reason);

}  // namespace zant
