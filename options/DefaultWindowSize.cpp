/*
 * Sizes the main window through its port, then saves the settings while that window is briefly
 * enabled and focused.
 */
#include "options/DefaultWindowSize.h"

#include "app/BuildPipeline.h"
#include "platform/WriteFailure.h"

namespace zant {

namespace {

void SizeLayOutAndSave(const SettingsRecords& records, const std::string& settingsFile,
                       MainWindowPort& port, Host& host) {
  ApplyDefaultWindowSize(records.window, port);
  // Enabled before it is focused, since a disabled window takes no focus. It is disabled again
  // before a failed save is told.
  port.SetMainWindowEnabled(true);
  port.FocusMainWindow();
  std::string reason;
  const bool saved = SaveSettings(records, settingsFile, reason);
  port.SetMainWindowEnabled(false);
  if (!saved) TellFileNotWritten(host, settingsFile, reason);
}

}  // namespace

bool SetDefaultWindowSize(const SettingsRecords& records, const std::string& settingsFile,
                          MainWindowPort& port, Host& host) {
  // Read first, because the result reports the state found on entry.
  const bool sizeable = records.window.state == WindowState::Normal && !port.MainWindowMaximized();
  if (!sizeable) {
    port.SetMainWindowNormal();
    records.window.state = WindowState::Normal;
  }
  SizeLayOutAndSave(records, settingsFile, port, host);
  return sizeable;
}

}  // namespace zant
