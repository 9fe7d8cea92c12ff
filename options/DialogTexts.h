#pragma once
// Texts of the options dialog, Jump to Web, About and the product chooser
// that more than one window or a test needs.

#include <string>

#include "platform/ProgramInfo.h"

namespace zant {

// The maker's web site, as the two invitation labels show it.
inline constexpr const char* kMakerWebSite = "www.zant-help.example";
inline std::string WebInvitationText() {
  return std::string("Visit ZANT on the web at ") + kMakerWebSite;
}

// About: lblVersion is major.minor, lblBuild "." + revision; the visible
// lblCombined joins them.
inline std::string AboutVersionPart(const ProgramInfo& program) {
  return std::to_string(program.major) + "." + std::to_string(program.minor);
}
inline std::string AboutBuildPart(const ProgramInfo& program) {
  return "." + std::to_string(program.revision);
}

}  // namespace zant
