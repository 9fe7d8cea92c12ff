#pragma once
// The options dialog's "Default": puts the main window back to its default
// size (not the size a new settings file gets) and saves the settings.

#include <string>

#include "app/SettingsFile.h"
#include "viewer/MainWindowPort.h"

namespace zant {

// Gives the main window the rebuilt size (kRebuiltSize) and lays it out,
// then enables and focuses it for SaveSettings (to settingsFile) and
// disables it again. A maximised or minimised window cannot take a size: it
// is made normal first. Returns true when the dialog should take the focus
// back (the window was normal).
bool SetDefaultWindowSize(const SettingsRecords& records, const std::string& settingsFile,
                          MainWindowPort& port);

}  // namespace zant
