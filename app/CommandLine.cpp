/*
 * Sorts the command line into an action for a first or a second instance, and turns a "-f"
 * argument into a page path. A second instance passes its page or a raise request through a file
 * and ends; a first instance sets its flags here, and ChooseFirstPage reads the same text again
 * once the main page is known.
 */
#include "app/CommandLine.h"

#include "app/HandOff.h"
#include "collection/TextHelpers.h"

namespace zant {

std::string StripFileSwitch(const std::string& text) {
  // "-fa.htm" becomes " a.htm" and "-f a.htm" becomes "  a.htm"; the loop takes off up to two
  // spaces, so both give "a.htm". A third space would stay.
  std::string t = StartsWith(text, "-f") ? " " + text.substr(2) : text;
  for (int i = 0; i < 2; ++i) {
    if (!t.empty() && t[0] == ' ') t.erase(0, 1);
  }
  return t;
}

std::string CleanFileArgument(const std::string& text) {
  std::string t = StripFileSwitch(text);
  if (!t.empty() && t[0] == '"') {
    t.erase(0, 1);
    // Runs only when a quote came first, so quotes further inside an unquoted text are kept.
    for (char& c : t) {
      if (c == '"') c = ' ';
    }
  }
  return t;
}

FirstInstanceAction ClassifyFirstInstance(const std::string& commandLine) {
  // Whole-text comparison: "-debug" followed by a space is illegal, while anything that begins
  // with "-f" passes.
  if (commandLine == "-debug") return FirstInstanceAction::Debug;
  if (commandLine == "-rebuild") return FirstInstanceAction::RebuildOnly;
  if (commandLine.empty() || StartsWith(commandLine, "-f")) return FirstInstanceAction::Normal;
  return FirstInstanceAction::Illegal;
}

SecondInstanceAction ClassifySecondInstance(const std::string& commandLine) {
  if (commandLine.empty()) return SecondInstanceAction::AlreadyRunning;
  if (StartsWith(commandLine, "-f")) return SecondInstanceAction::HandOff;
  return SecondInstanceAction::NothingToHand;
}

void RunSecondInstance(const std::string& commandLine, const std::string& handOffFile,
                       const std::string& raiseFile, Host& host) {
  const std::string& text = commandLine;
  switch (ClassifySecondInstance(text)) {
    case SecondInstanceAction::HandOff:
      host.EndProgram(WriteHandOff(handOffFile, CleanFileArgument(text)) ? 0 : 1);
      return;
    case SecondInstanceAction::AlreadyRunning:
    case SecondInstanceAction::NothingToHand:
      // The running window comes to the front while the message is read.
      WriteRaiseRequest(raiseFile);
      host.MessageBox(kAlreadyRunningMessage);
      host.EndProgram(0);
      return;
  }
}

FirstInstanceAction StartFirstInstance(StartupFlags& flags, Host& host) {
  FirstInstanceAction action = ClassifyFirstInstance(flags.CommandLine);
  if (action == FirstInstanceAction::Debug) flags.DebugMode = true;
  if (action == FirstInstanceAction::Illegal) {
    host.MessageBox(kIllegalArgumentMessage);
    host.EndProgram(1);
  }
  return action;
}

FirstPagePlan ChooseFirstPage(const std::string& commandLine, bool debugMode,
                              const std::string& mainPage) {
  FirstPagePlan plan;
  if (commandLine.empty() || debugMode) {
    plan.homePage = mainPage;
    plan.navigations = {mainPage};
    return plan;
  }
  std::string page = CleanFileArgument(commandLine);
  plan.setWindowNormal = true;
  plan.homePage = page;
  // ShowFirstPage relies on both entries being the same page.
  plan.navigations = {page, page};
  return plan;
}

}  // namespace zant
