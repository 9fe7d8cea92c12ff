#pragma once
// The run's owner object: every record the system keeps while it runs, one
// member per subsystem. Three take it whole: the start-up, the build
// pipeline's operations in BuildPipeline.h (the build, the load steps, the
// splash start-up and the rebuilds) and the main window, which owns the
// run's commands. Every build stage and every command is handed only the
// members it reads or writes. Every test starts from a fresh one.

#include <string>

#include "platform/Preferences.h"
#include "platform/ProgramInfo.h"
#include "state/ContentNodes.h"
#include "state/DataPaths.h"
#include "state/DirPageTexts.h"
#include "state/ManualState.h"
#include "state/OptionsState.h"
#include "state/PartSets.h"
#include "state/ScanState.h"
#include "state/SearchState.h"
#include "state/Settings.h"
#include "state/StartupFlags.h"

namespace zant {

struct RunState {
  ProgramInfo program;
  std::string HelpRoot;  // program folder + separator + "ZANT Docs"
  DataPaths paths;
  Settings settings;
  WindowGeometry window;
  OptionsState options;
  StartupFlags flags;
  PartSets parts;  // where the manual builder's page import splits page paths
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
