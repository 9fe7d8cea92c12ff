/*
 * Turns the command-line text into what a starting program does. A first instance goes on,
 * switches debug mode on or ends with status 1. A second instance writes its "-f" page to a
 * hand-off file or writes a raise request, and then ends. Both routes to a page go through
 * CleanFileArgument, so the same argument gives the same page either way.
 */
#include "app/CommandLine.h"

#include "app/HandOff.h"
#include "collection/TextHelpers.h"
#include "platform/WriteFailure.h"

namespace zant {

std::string PageNotHandedOverMessage(const std::string& page) {
  return "The page \"" + page + "\" cannot be handed to the running " + kProgramTitle +
         ": its name holds a line break.";
}

std::string StripFileSwitch(const std::string& text) {
  // A space replaces the switch, and the loop removes at most two: "-f a.htm" becomes "  a.htm",
  // then "a.htm"; "-fa.htm" gives the same.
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
    // Later quotes become spaces, so "\"a b.htm\"" ends as "a b.htm" plus one space.
    for (char& c : t) {
      if (c == '"') c = ' ';
    }
  }
  return t;
}

FirstInstanceAction ClassifyFirstInstance(const std::string& commandLine) {
  // These two must match the whole text, whereas "-f" is only a prefix: "-debug x" is Illegal,
  // "-foo" is Normal.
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
    case SecondInstanceAction::HandOff: {
      const std::string page = CleanFileArgument(text);
      // Tested before writing, so a refused page leaves the hand-off file untouched.
      if (!HandOffCarries(page)) {
        host.MessageBox(PageNotHandedOverMessage(page), MsgButtons::Ok, MsgIcon::Critical);
        host.EndProgram(1);
        return;
      }
      std::string reason;
      if (!WriteHandOff(handOffFile, page, reason)) {
        TellFileNotWritten(host, handOffFile, reason);
        host.EndProgram(1);
        return;
      }
      host.EndProgram(0);
      return;
    }
    case SecondInstanceAction::AlreadyRunning:
    case SecondInstanceAction::NothingToHand: {
      // The running window comes to the front while the message is read.
      std::string reason;
      // A failed request does not stop the run: the message still appears and the status stays 0.
      if (!WriteRaiseRequest(raiseFile, reason)) {
        TellOnStandardError(FileNotWrittenMessage(raiseFile, reason));
      }
      host.MessageBox(kAlreadyRunningMessage);
      host.EndProgram(0);
      return;
    }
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
  // RunRebuildOnly sets DebugMode too, which keeps "-rebuild" from being taken for a page name
  // here.
  if (commandLine.empty() || debugMode) {
    plan.homePage = mainPage;
    plan.navigations = {mainPage};
    return plan;
  }
  std::string page = CleanFileArgument(commandLine);
  plan.setWindowNormal = true;
  plan.homePage = page;
  plan.navigations = {page, page};
  return plan;
}

}  // namespace zant
