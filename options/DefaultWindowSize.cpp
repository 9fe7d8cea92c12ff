#include "options/DefaultWindowSize.h"

#include "app/BuildPipeline.h"
#include "app/SettingsFile.h"

namespace zant {

namespace {

void SizeLayOutAndSave(RunState& state, WindowPort& port) {
  ApplyDefaultWindowSize(state, port);
  port.SetMainWindowEnabled(true);
  port.FocusMainWindow();
  SaveSettings(state);
  port.SetMainWindowEnabled(false);
}

}  // namespace

bool SetDefaultWindowSize(RunState& state, WindowPort& port) {
  const bool sizeable = state.window.state == WindowState::Normal && !port.MainWindowMaximized();
  if (!sizeable) {
    port.SetMainWindowNormal();
    state.window.state = WindowState::Normal;
  }
  SizeLayOutAndSave(state, port);
  return sizeable;
}

}  // namespace zant
