#pragma once
// The run's state: one owner object for everything the system keeps while it
// runs. Every test starts from a fresh one.

#include <string>

#include "app/DataPaths.h"
#include "app/Settings.h"
#include "collection/PathParts.h"
#include "collection/ScanState.h"
#include "manual/ManualState.h"
#include "navpages/DirPageTexts.h"
#include "options/OptionsState.h"
#include "platform/Preferences.h"
#include "platform/ProgramInfo.h"
#include "search/SearchState.h"
#include "viewer/ContentNodes.h"

namespace zant {

struct StartupFlags {
  std::string CommandLine;  // the whole argument text after the program name
  bool DebugMode = false;
  bool RebuildOnly = false;
  bool RebuildRequested = false;
  std::string HomePage;
};

struct RunState {
  ProgramInfo program;
  std::string HelpRoot;  // program folder + separator + "ZANT Docs"
  DataPaths paths;
  Settings settings;
  WindowGeometry window;
  OptionsState options;
  StartupFlags flags;
  PartSets parts;
  ScanState scan;
  DirPageTexts dirTexts;
  ContentTree tree;
  SearchState search;
  BookmarkState bookmarks;
  ManualState manual;
  // The person's preferences (zoom level, ...), outside the data folder.
  Preferences preferences;
};

inline constexpr const char* kHelpRootName = "ZANT Docs";

}  // namespace zant
