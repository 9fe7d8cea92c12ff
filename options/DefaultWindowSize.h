#pragma once
// The options dialog's "Default": puts the main window back to its default
// size (not the size a new settings file gets) and saves the settings.

#include "app/RunState.h"
#include "app/WindowPort.h"

namespace zant {

// Gives the main window the rebuilt size (kRebuiltSize) and lays it out,
// then enables and focuses it for SaveSettings and disables it again. A maximised or
// minimised window cannot take a size: it is made normal first. Returns true
// when the dialog should take the focus back (the window was normal).
bool SetDefaultWindowSize(RunState& state, WindowPort& port);

}  // namespace zant
