#pragma once
// The command line: the whole argument text after the program name, compared
// as one text ("-debug", "-rebuild", "-f" + page, or nothing).

#include <string>
#include <vector>

#include "platform/Host.h"
#include "state/StartupFlags.h"

namespace zant {

inline constexpr const char* kIllegalArgumentMessage =
    "Illegal Command Line Argument. Correct argument call: \"ZANTHelp -f <File Name>\"";
inline constexpr const char* kAlreadyRunningMessage = "ZANT Help is already running.";

// A second start's page that the hand-off file cannot carry: "The page
// "<page>" cannot be handed to the running ZANT Help: its name holds a line
// break."
std::string PageNotHandedOverMessage(const std::string& page);

// The page of a "-f" argument: the leading "-f" becomes a space, at most two
// leading spaces are dropped, and a leading double quote is dropped with every
// other double quote becoming a space. "-f C:\a.htm" gives "C:\a.htm".
std::string CleanFileArgument(const std::string& text);

// The first two steps of CleanFileArgument only (no quote handling), as the
// settings writer applies them to a main page that begins with "-f".
std::string StripFileSwitch(const std::string& text);

// What a first instance does with its command line.
enum class FirstInstanceAction {
  Normal,       // empty, or begins with "-f": open the splash
  Debug,        // exactly "-debug": open the splash in debug mode
  RebuildOnly,  // exactly "-rebuild": build everything and end
  Illegal,      // anything else: the illegal-argument message, then end
};
FirstInstanceAction ClassifyFirstInstance(const std::string& commandLine);

// What a second instance does while the first one runs.
enum class SecondInstanceAction {
  AlreadyRunning,  // empty: the "already running" message, then end
  HandOff,         // begins with "-f": write the hand-off file, then end
  NothingToHand,   // anything else: the "already running" message, no hand-off, end
};
SecondInstanceAction ClassifySecondInstance(const std::string& commandLine);

// Runs the second instance's steps for its command line, handing a page over
// through the file at handOffFile (or, with no page, asking the running
// window to come to the front through the file at raiseFile), and ends the
// program: status 0, or 1 after a message when the page was not handed over
// (a page with a line break, which the file cannot carry, or a hand-off file
// that could not be written: its name and the system's reason). A raise
// request that could not be written is said on standard error.
void RunSecondInstance(const std::string& commandLine, const std::string& handOffFile,
                       const std::string& raiseFile, Host& host);

// The first instance's steps for flags.CommandLine before any window: sets
// DebugMode for "-debug"; for an illegal argument shows the message and ends
// the program (status 1). Gives Normal, Debug or RebuildOnly; the caller
// opens the splash or runs the rebuild-only build.
FirstInstanceAction StartFirstInstance(StartupFlags& flags, Host& host);

// The first page the main window shows.
struct FirstPagePlan {
  std::vector<std::string> navigations;  // the viewer navigates to each, in order
  std::string homePage;                  // becomes HomePage
  bool setWindowNormal = false;          // the main window's state is set to normal first
};
FirstPagePlan ChooseFirstPage(const std::string& commandLine, bool debugMode,
                              const std::string& mainPage);

}  // namespace zant
