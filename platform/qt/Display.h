#pragma once
// Whether the program has a display to show windows on.

namespace zant::qt {

// True when the environment names no display at all: no DISPLAY, no
// WAYLAND_DISPLAY and no QT_QPA_PLATFORM. Checked before the application
// object exists; the program then runs on Qt's offscreen platform.
bool NoDisplayGiven();

// Selects Qt's offscreen platform when no display is given. Call before the
// application object is created. True when it did so.
bool UseOffscreenWithoutDisplay();

// True when the platform chosen for the application (the first platform
// QT_QPA_PLATFORM names, as UseOffscreenWithoutDisplay leaves it; see
// FirstPlatform) shows windows nowhere a person can see them: offscreen or
// minimal. Answers before the application object exists, where
// RunningWithoutScreen cannot.
bool HeadlessPlatformChosen();

// True when windows are drawn nowhere a person can see them (the offscreen
// or minimal platform): nothing may wait for a person's answer then.
bool RunningWithoutScreen();

// False where the window system keeps where the windows stand to itself
// (Wayland): a program can neither place its windows there nor learn their
// places, and a window's position read back is not where it stands.
bool WindowPlacesKnown();

}  // namespace zant::qt
