/*
 * Puts the main window back to its default size and saves the settings, first making a maximised
 * or minimised window normal, since the size is applied afterwards.
 */
#include "options/DefaultWindowSize.h"

#include "app/BuildPipeline.h"

namespace zant {

namespace {

void SizeLayOutAndSave(const SettingsRecords& records, const std::string& settingsFile,
                       MainWindowPort& port) {
  ApplyDefaultWindowSize(records.window, port);
  port.SetMainWindowEnabled(true);
  port.FocusMainWindow();
  SaveSettings(records, settingsFile);
  port.SetMainWindowEnabled(false);
}

}  // namespace

bool SetDefaultWindowSize(const SettingsRecords& records, const std::string& settingsFile,
                          MainWindowPort& port) {
  // Taken before the state changes below, so the result tells how the window was on entry.
  const bool sizeable = records.window.state == WindowState::Normal && !port.MainWindowMaximized();
  if (!sizeable) {
    port.SetMainWindowNormal();
    records.window.state = WindowState::Normal;
  }
  SizeLayOutAndSave(records, settingsFile, port);
  return sizeable;
}

}  // namespace zant
