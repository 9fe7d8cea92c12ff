#pragma once
// The options dialog's "Default": puts the main window back to its default
// size (not the size a new settings file gets) and saves the settings.

#include <string>

#include "app/SettingsFile.h"
#include "platform/Host.h"
#include "viewer/MainWindowPort.h"

namespace zant {

// Gives the main window the rebuilt size (kRebuiltSize) and lays it out,
// then enables and focuses it for SaveSettings (to settingsFile) and
// disables it again. Settings that could not be saved are told through the
// host (the file and the system's reason); the window keeps its new size. A
// maximised or minimised window cannot take a size: it is made normal
// first. Returns true when the dialog should take the focus back (the
// window was normal).
[[nodiscard]] bool SetDefaultWindowSize(const SettingsRecords& records,
                                        const std::string& settingsFile, MainWindowPort& port,
                                        Host& host);

}  // namespace zant
