#include "app/BuildPlan.h"

#include <array>

namespace zant {

namespace {

// The three builds that run the stages, as columns of the stage table.
enum BuildColumn { kFirstColumn, kPartialColumn, kMainPageMissingColumn, kBuildColumns };

// What one build shows for a stage: its message (empty: the one before
// stays) and whether pending events are processed after the stage.
struct StageShown {
  std::string_view message;
  bool eventsAfter;
};

struct StageRow {
  BuildStep step;
  Shown shown;
  std::array<StageShown, kBuildColumns> columns;  // by BuildColumn
};

// Every build's stages in order: the first build, the partial build (the
// search index under the navigation's message) and the build after a
// missing main page.
constexpr StageRow kStages[] = {
    {BuildStep::Scan, Shown::AsIs, {{{{}, false}, {{}, false}, {{}, false}}}},
    {BuildStep::WriteContentList,
     Shown::Repaint,
     {{{"Organizing Help Files...", true},
       {"Organizing Help Files...", true},
       {"Reorganizing Help Files...", true}}}},
    {BuildStep::BuildDirectoryPages,
     Shown::Events,
     {{{"Building Web Navigation...", true},
       {"Building Web Navigation...", false},
       {"Rebuilding Web Navigation...", true}}}},
    {BuildStep::WriteSearchIndex,
     Shown::AsIs,
     {{{"Building Search Index...", false}, {{}, false}, {"Building Search Index...", false}}}},
    {BuildStep::WriteNavigationList,
     Shown::Events,
     {{{"Loading Navigation Panel...", false},
       {"Loading Navigation Panel...", false},
       {"Loading Navigation Panel...", false}}}},
};

// What each build does before its stages.
constexpr PlannedStep kFirstSteps[] = {
    {BuildStep::RequireWritableDataFolder},
    {BuildStep::ShowWarning},
    {BuildStep::WriteDefaultSettings},
    {BuildStep::DefaultRootNameUnlessKept},
    {BuildStep::NameManual},
};
constexpr PlannedStep kPartialSteps[] = {
    {BuildStep::ShowWarning},
    {BuildStep::RequireWritableDataFolder},
    {BuildStep::ReadSettings},
    {BuildStep::DefaultRootNameUnlessKept},
};
// The root name the settings gave stays; the settings file is written again
// by the next save.
constexpr PlannedStep kMainPageMissingSteps[] = {
    {BuildStep::RequireWritableDataFolder},
    {BuildStep::ShowWarning, "Cannot find main page...Rebuilding..."},
    {BuildStep::Pause},
    {BuildStep::DeleteListsAndSettings},
};

template <std::size_t N>
BuildPlan Plan(BuildCase buildCase, const PlannedStep (&before)[N], BuildColumn column) {
  BuildPlan plan{buildCase, {before, before + N}};
  for (const StageRow& row : kStages) {
    const StageShown& shown = row.columns[column];
    plan.steps.push_back({row.step, shown.message, row.shown, shown.eventsAfter});
  }
  return plan;
}

}  // namespace

BuildPlan PlanBuild(const FilesPresent& present) {
  if (!present.settingsFile) return Plan(BuildCase::First, kFirstSteps, kFirstColumn);
  if (!present.contentList || !present.navigationList) {
    return Plan(BuildCase::Partial, kPartialSteps, kPartialColumn);
  }
  if (!present.mainPage) {
    return Plan(BuildCase::MainPageMissing, kMainPageMissingSteps, kMainPageMissingColumn);
  }
  return {BuildCase::Reused, {}};
}

}  // namespace zant
