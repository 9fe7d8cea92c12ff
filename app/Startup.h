#pragma once
// The program's entry steps and its orderly end.

#include "app/CommandLine.h"
#include "app/RunState.h"
#include "app/SettingsFile.h"
#include "app/WindowPorts.h"
#include "platform/Host.h"
#include "platform/InstanceLock.h"
#include "platform/SplashPort.h"

namespace zant {

// Runs the entry once state.program and state.flags.CommandLine are set:
// derives the data folder, takes the single-instance lock (held in `lock`
// for the whole run), then either hands the page to the running instance,
// runs the "-rebuild" build, refuses an illegal argument - each of which
// ends the program through the host - or runs the splash start-up and
// returns; the caller then runs the event loop. When the lock file cannot be
// opened or locked at all, the program says so on standard error and runs as
// the first instance.
void RunMain(RunState& state, Host& host, SplashPort& splash, const WindowPorts& ports,
             InstanceLock& lock);

// The two halves of RunMain, so that the program creates its windows (and the
// web engine behind the viewer) only once it knows it is the first instance.
// RunEntryChecks derives the data folder and takes the lock; a second
// instance and an illegal argument end the program in here.
FirstInstanceAction RunEntryChecks(RunState& state, Host& host, InstanceLock& lock);
// The first instance's preferences: the file for the program's name in the
// configuration folder (interrupted writes there cleared away), read into
// prefs. RunEntryChecks does this before it returns.
void LoadPreferences(Preferences& prefs, const std::string& configFolder,
                     const std::string& programFileName);
// Runs the "-rebuild" build (which ends the program) or the splash start-up.
void RunFirstInstance(RunState& state, Host& host, SplashPort& splash, const WindowPorts& ports,
                      FirstInstanceAction action);

// Unloading the main window (Exit or its close box): saves the settings to
// settingsFile, hides the window, yields and ends the program (status 0).
// Settings that could not be saved are told first (the file and the
// system's reason), and the status is 1.
void UnloadMainWindow(const SettingsRecords& records, const std::string& settingsFile, Host& host,
                      MainWindowPort& window);

// The save after a drag of the splitter bar: settings that could not be
// saved are told on standard error only (the file and the system's reason),
// as a box after every drag would stand in the way and the save when the
// window closes tells the user in one. The old file then stays whole.
void SaveSettingsAfterSplitterDrag(const SettingsRecords& records, const std::string& settingsFile);

}  // namespace zant
