#pragma once
// The flags the start and the rebuilds set, and the page Home shows.

#include <string>

namespace zant {

struct StartupFlags {
  std::string CommandLine;  // the whole argument text after the program name
  bool DebugMode = false;
  bool RebuildOnly = false;
  bool RebuildRequested = false;
  std::string HomePage;
};

}  // namespace zant
