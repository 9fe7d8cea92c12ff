#pragma once
// The flags the start and the rebuilds set, and the page Home shows.

#include <string>

namespace zant {

struct StartupFlags {
  std::string CommandLine;  // the whole argument text after the program name
  bool DebugMode = false;
  bool RebuildOnly = false;
  bool RebuildRequested = false;  // the splash start-up runs for a rebuild
  bool RebuildPosted = false;     // a rebuild from the options dialog waits in the event loop
  std::string HomePage;
};

}  // namespace zant
