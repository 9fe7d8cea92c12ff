#pragma once
// What a start-up build does, decided from the files present and from
// nothing else: which case it is, and the steps it takes in order, each with
// the message the splash shows before it and whether pending events are
// processed after it. Deciding has no effects; the build pipeline runs a
// plan (RunBuildPlan in BuildPipeline.h).

#include <string_view>
#include <vector>

namespace zant {

// The files whose existence decides the build. mainPage is the page the
// settings file names; it counts only when the settings file and both lists
// are there.
struct FilesPresent {
  bool settingsFile = false;
  bool contentList = false;
  bool navigationList = false;
  bool mainPage = false;
};

// Which build it is.
enum class BuildCase {
  Reused,           // settings and both lists present, main page found: nothing built
  MainPageMissing,  // settings and both lists present, main page missing: full rebuild
  Partial,          // settings present, a list missing: lists rebuilt, settings kept
  First,            // no settings file: default settings written, everything built
};

// The steps a build is made of.
enum class BuildStep {
  RequireWritableDataFolder,  // ends the program when no file can be made in the data folder
  ShowWarning,                // the splash's warning label
  ReadSettings,
  WriteDefaultSettings,       // and the file set hidden
  DefaultRootNameUnlessKept,  // RootName := "ZANT Help Content" unless KeepRootName
  NameManual,                 // ManualName := "Manual"
  Pause,                      // Delay(2), about 4 seconds
  DeleteListsAndSettings,     // the content list, the settings file and the navigation list deleted
  Scan,                       // the help root scanned afresh
  WriteContentList,
  BuildDirectoryPages,  // also gives MainPage
  WriteSearchIndex,
  WriteNavigationList,
};

// How a step's message reaches the screen before the step runs.
enum class Shown {
  AsIs,     // set only
  Repaint,  // the splash repainted at once
  Events,   // pending events (the repaint among them) processed
};

struct PlannedStep {
  BuildStep step;
  std::string_view message = {};  // empty: the message before stays
  Shown shown = Shown::AsIs;
  bool eventsAfter = false;  // pending events processed after the step

  bool operator==(const PlannedStep&) const = default;
};

struct BuildPlan {
  BuildCase buildCase = BuildCase::Reused;
  std::vector<PlannedStep> steps;  // in order; none when the build is reused
};

// The build for the files present.
BuildPlan PlanBuild(const FilesPresent& present);

}  // namespace zant
