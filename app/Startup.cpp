#include "app/Startup.h"

#include "app/BuildPipeline.h"
#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/SettingsFile.h"

namespace zant {

FirstInstanceAction RunEntryChecks(RunState& state, Host& host, InstanceLock& lock) {
  SetUpDataFolder(state, host);
  if (lock.TryAcquire(state.paths.LockFile) == LockResult::HeldByAnother) {
    RunSecondInstance(state, host);
  }
  return StartFirstInstance(state, host);
}

void RunFirstInstance(RunState& state, Host& host, WindowPort& port, FirstInstanceAction action) {
  if (action == FirstInstanceAction::RebuildOnly) {
    RunRebuildOnly(state, host, port);
    return;
  }
  RunSplashStartup(state, host, port);
}

void RunMain(RunState& state, Host& host, WindowPort& port, InstanceLock& lock) {
  RunFirstInstance(state, host, port, RunEntryChecks(state, host, lock));
}

void UnloadMainWindow(RunState& state, Host& host, WindowPort& port) {
  SaveSettings(state);
  port.HideMainWindow();
  host.DoEvents();
  host.EndProgram(0);
}

}  // namespace zant
