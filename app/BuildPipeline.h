#pragma once
// The start-up build: looks for the files that decide it, has PlanBuild
// (BuildPlan.h) decide what to build and runs that plan with its messages on
// the splash window; the main window's load steps and the splash start-up
// around it; and the rebuild commands that make the next load build
// everything again.

#include <string>

#include "app/BuildPlan.h"
#include "app/DefaultGeometry.h"
#include "app/OptionsDialogPort.h"
#include "app/RunState.h"
#include "app/WindowPorts.h"
#include "platform/Host.h"
#include "platform/SplashPort.h"

namespace zant {

inline constexpr const char* kEmptyRootNameMessage =
    "Please enter a name for the Root of your Navigation";
inline constexpr const char* kRebuildQuestionTitle = "ZANT Help - Proceed with Rebuild?";
inline constexpr const char* kRebuildQuestion =
    "Proceed with rebuilding navigation? This process may take a moment. If you would like more "
    "Rebuild Options, click \"Options...\" Under the \"Tools\" Menu.";
inline constexpr const char* kRebuildingTop = "Rebuilding ZANT Help Navigation";

// Existence tests are repeated at once while they fail, at most this often.
inline constexpr int kListTries = 13;
inline constexpr int kMainPageTries = 41;

// Gives the main window the rebuilt size (kRebuiltSize) and lays it out.
void ApplyDefaultWindowSize(WindowGeometry& window, MainWindowPort& port);

// Runs the steps of a plan in order, each with its message on the splash
// and the event passes the plan gives. The stages' fatal faults end the
// program through the host, and so does a build that cannot write its data
// files: a data folder in which no file can be made is named before anything
// there is touched; a data file that could not be written is named with the
// system's reason, and stays as it was, while the content list goes, so the
// next start builds the lists again (status 1 for both).
void RunBuildPlan(const BuildPlan& plan, RunState& state, Host& host, SplashPort& splash);

// Tests the settings file, the content list and the navigation list (and,
// with all three there, reads the settings and tests the main page they
// name), then runs the plan PlanBuild makes of what it found. Ends by
// setting the options dialog's root-name field to RootName and telling the
// dialog. Gives the case that ran.
BuildCase RunBuild(RunState& state, Host& host, SplashPort& splash, OptionsDialogPort& options);

// Empties the scan's found-pages list and folder queue and the content
// list's text buffer.
void ClearBuildLists(ScanState& scan);

// The main window's load steps: directory-page texts, help root, the build,
// centring after default settings, working manual path, contents tree,
// bookmarks, status panels and the first page.
void RunMainWindowLoadSteps(RunState& state, Host& host, SplashPort& splash,
                            const WindowPorts& ports);

// The splash window's start-up: shows the splash, loads (or reloads) the
// main window through its load steps, has the window update the full-text
// index, hides the splash, shows the main window (neither in the
// rebuild-only run), clears the build lists and shows the build error window
// when the scan met pages it could not take.
void RunSplashStartup(RunState& state, Host& host, SplashPort& splash, const WindowPorts& ports);

// The options dialog's "Rebuild Navigation" under the root name typed in its
// field (state.options.RootNameField). False, with only the message shown,
// when that field is empty; false too when the settings could not be saved
// before the rebuild (told, nothing dropped, the dialog closed and the main
// window shown again).
bool RebuildNavigation(RunState& state, Host& host, SplashPort& splash, const WindowPorts& ports);

// What the dialog's button and the Enter key in its root-name field call:
// posts RebuildNavigation to the event loop (Host::Post), so the click's
// handler has returned before the rebuild runs. A request made while one
// waits to run is dropped.
void RequestRebuildNavigation(RunState& state, Host& host, SplashPort& splash,
                              const WindowPorts& ports);

// The main window's hidden "Rebuild Navigation" command: asks first (OK and
// Cancel) and rebuilds under the current root name. False when cancelled,
// or when the settings could not be saved before the rebuild (as above).
bool RebuildFromMenu(RunState& state, Host& host, SplashPort& splash, const WindowPorts& ports);

// The "-rebuild" run: builds everything under the default root name without
// showing the main window, then the full-text index, saves the settings and
// ends the program (status 0, or 1 when the settings could not be saved,
// told). A data folder in which no file can be made ends it at once, before
// anything there is dropped, and a data file the build could not write ends
// it there (both told, status 1).
void RunRebuildOnly(RunState& state, Host& host, SplashPort& splash, const WindowPorts& ports);

}  // namespace zant
