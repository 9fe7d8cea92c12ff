#pragma once
// The web engine's command-line flags (the text of QTWEBENGINE_CHROMIUM_FLAGS):
// the user's own, with what this program adds where the user said nothing.

#include <string>

namespace zant {

inline constexpr const char* kEngineFlagsVariable = "QTWEBENGINE_CHROMIUM_FLAGS";

// The user's flags followed by:
// - quiet: "--log-level=3" (the engine logs fatal errors only), unless the
//   user chose a log level or asked for logging ("--log-level=...",
//   "--enable-logging", "--enable-logging=...");
// - software: "--disable-gpu", unless already there.
// The user's text is kept as it is; with nothing to add it comes back whole.
std::string EngineFlags(const std::string& userFlags, bool quiet, bool software);

}  // namespace zant
