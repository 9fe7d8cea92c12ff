#pragma once
// The run's owner object: every record the system keeps while it runs, one
// member per subsystem. Only the start-up and the build pipeline take it
// whole; every stage and command takes the members it reads or writes. Every
// test starts from a fresh one.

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
