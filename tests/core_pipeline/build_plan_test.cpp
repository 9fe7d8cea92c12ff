// What a start-up build does for the files present, decided before anything
// is done: the case, and the steps in order with their splash messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BuildPlan.h"

namespace zant {
namespace {

using Texts = std::vector<std::string>;

const char* StepName(BuildStep step) {
  switch (step) {
    case BuildStep::RequireWritableDataFolder:
      return "RequireWritableDataFolder";
    case BuildStep::ShowWarning:
      return "ShowWarning";
    case BuildStep::ReadSettings:
      return "ReadSettings";
    case BuildStep::WriteDefaultSettings:
      return "WriteDefaultSettings";
    case BuildStep::DefaultRootNameUnlessKept:
      return "DefaultRootNameUnlessKept";
    case BuildStep::NameManual:
      return "NameManual";
    case BuildStep::Pause:
      return "Pause";
    case BuildStep::DeleteListsAndSettings:
      return "DeleteListsAndSettings";
    case BuildStep::Scan:
      return "Scan";
    case BuildStep::WriteContentList:
      return "WriteContentList";
    case BuildStep::BuildDirectoryPages:
      return "BuildDirectoryPages";
    case BuildStep::WriteSearchIndex:
      return "WriteSearchIndex";
    case BuildStep::WriteNavigationList:
      return "WriteNavigationList";
  }
  return "?";
}

// One step as a line: its name, then its message and how the message is
// shown ("repaint", "events"), then "events after" when events follow.
std::string Line(const PlannedStep& s) {
  std::string line = StepName(s.step);
  if (!s.message.empty()) {
    line += " \"" + std::string(s.message) + "\"";
    if (s.shown == Shown::Repaint) line += " repaint";
    if (s.shown == Shown::Events) line += " events";
  }
  if (s.eventsAfter) line += ", events after";
  return line;
}

Texts Lines(const BuildPlan& plan) {
  Texts lines;
  for (const PlannedStep& s : plan.steps) lines.push_back(Line(s));
  return lines;
}

TEST(BuildPlan, TheFilesPresentDecideTheCase) {
  struct Case {
    bool settings, content, nav, main;
    BuildCase expected;
  };
  const Case cases[] = {
      // No settings file: a first build, whatever else is there.
      {false, false, false, false, BuildCase::First},
      {false, true, true, true, BuildCase::First},
      {false, true, false, false, BuildCase::First},
      // Settings and a list missing: the lists again (the main page is not
      // looked at).
      {true, false, false, false, BuildCase::Partial},
      {true, true, false, true, BuildCase::Partial},
      {true, false, true, true, BuildCase::Partial},
      // Everything there: the main page decides.
      {true, true, true, false, BuildCase::MainPageMissing},
      {true, true, true, true, BuildCase::Reused},
  };
  for (const Case& c : cases) {
    const BuildPlan plan = PlanBuild({c.settings, c.content, c.nav, c.main});
    EXPECT_EQ(plan.buildCase, c.expected) << c.settings << c.content << c.nav << c.main;
    EXPECT_EQ(plan.steps.empty(), c.expected == BuildCase::Reused)
        << c.settings << c.content << c.nav << c.main;
  }
}

TEST(BuildPlan, EachBuildsStepsAndMessagesInOrder) {
  struct Case {
    FilesPresent present;
    Texts steps;
  };
  const Case cases[] = {
      {{false, false, false, false},
       {"RequireWritableDataFolder", "ShowWarning", "WriteDefaultSettings",
        "DefaultRootNameUnlessKept", "NameManual", "Scan",
        "WriteContentList \"Organizing Help Files...\" repaint, events after",
        "BuildDirectoryPages \"Building Web Navigation...\" events, events after",
        "WriteSearchIndex \"Building Search Index...\"",
        "WriteNavigationList \"Loading Navigation Panel...\" events"}},
      // The settings kept; the search index under the navigation's message,
      // and no events after the directory pages.
      {{true, true, false, false},
       {"ShowWarning", "RequireWritableDataFolder", "ReadSettings", "DefaultRootNameUnlessKept",
        "Scan", "WriteContentList \"Organizing Help Files...\" repaint, events after",
        "BuildDirectoryPages \"Building Web Navigation...\" events", "WriteSearchIndex",
        "WriteNavigationList \"Loading Navigation Panel...\" events"}},
      // The settings were read to find the main page; their root name stays.
      {{true, true, true, false},
       {"RequireWritableDataFolder", "ShowWarning \"Cannot find main page...Rebuilding...\"",
        "Pause", "DeleteListsAndSettings", "Scan",
        "WriteContentList \"Reorganizing Help Files...\" repaint, events after",
        "BuildDirectoryPages \"Rebuilding Web Navigation...\" events, events after",
        "WriteSearchIndex \"Building Search Index...\"",
        "WriteNavigationList \"Loading Navigation Panel...\" events"}},
  };
  for (const Case& c : cases) {
    const BuildPlan plan = PlanBuild(c.present);
    EXPECT_EQ(Lines(plan), c.steps) << static_cast<int>(plan.buildCase);
  }
}

}  // namespace
}  // namespace zant
