#include "app/Startup.h"

#include <filesystem>

#include "app/BuildPipeline.h"
#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "platform/Preferences.h"
#include "platform/ProgramInfo.h"
#include "platform/TempFiles.h"
#include "platform/WriteFailure.h"

namespace zant {

FirstInstanceAction RunEntryChecks(RunState& state, Host& host, InstanceLock& lock) {
  SetUpDataFolder(state.program, state.paths, host);
  const LockResult locked = lock.TryAcquire(state.paths.LockFile);
  if (locked == LockResult::HeldByAnother) {
    RunSecondInstance(state.flags.CommandLine, state.paths.HandOffFile, state.paths.RaiseFile,
                      host);
  }
  // Runs on as the first instance, and says that a second start would too.
  if (locked == LockResult::Failed) {
    TellOnStandardError(InstanceLockFailedMessage(state.paths.LockFile, lock.FailureReason()));
  }
  // The first instance clears the data folder of interrupted writes. One
  // being written right now (a second instance's hand-off) is younger than
  // the age that makes one stale, and stays.
  RemoveStaleTempFiles(state.paths.DataFolder);
  LoadPreferences(state.preferences, ConfigFolder(), state.program.fileName);
  return StartFirstInstance(state.flags, host);
}

void LoadPreferences(Preferences& prefs, const std::string& configFolder,
                     const std::string& programFileName) {
  prefs.file = PreferencesFilePath(configFolder, programFileName);
  // Without a path, prefs keeps its present values and no folder is cleaned.
  if (prefs.file.empty()) return;
  RemoveStaleTempFiles(std::filesystem::path(prefs.file).parent_path().string());
  ReadPreferences(prefs);
}

void RunFirstInstance(RunState& state, Host& host, SplashPort& splash, const WindowPorts& ports,
                      FirstInstanceAction action) {
  if (action == FirstInstanceAction::RebuildOnly) {
    RunRebuildOnly(state, host, splash, ports);
    return;
  }
  RunSplashStartup(state, host, splash, ports);
}

void RunMain(RunState& state, Host& host, SplashPort& splash, const WindowPorts& ports,
             InstanceLock& lock) {
  // The inner call is evaluated first, so the lock is settled before RunFirstInstance begins.
  RunFirstInstance(state, host, splash, ports, RunEntryChecks(state, host, lock));
}

void UnloadMainWindow(const SettingsRecords& records, const std::string& settingsFile, Host& host,
                      MainWindowPort& window) {
  std::string reason;
  const bool saved = SaveSettings(records, settingsFile, reason);
  // Told while the window is still there, in front of the user who closed it.
  if (!saved) TellFileNotWritten(host, settingsFile, reason);
  window.HideMainWindow();
  host.DoEvents();
  host.EndProgram(saved ? 0 : 1);
}

void SaveSettingsAfterSplitterDrag(const SettingsRecords& records,
                                   const std::string& settingsFile) {
  std::string reason;
  if (!SaveSettings(records, settingsFile, reason)) {
    TellOnStandardError(FileNotWrittenMessage(settingsFile, reason));
  }
}

}  // namespace zant
