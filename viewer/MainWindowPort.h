#pragma once
// The main window (frmMain) as a whole, as the start-up, the rebuilds and
// the commands drive it: loading, showing and hiding it, its enabled state,
// focus, window state and geometry, the build error window it owns and its
// debug menu. Its parts have ports of their own (ViewerPort, SearchPort,
// BookmarkPort). The Qt front end implements it; tests record it. Every
// operation has a do-nothing default.

#include <string>

namespace zant {

class MainWindowPort {
 public:
  virtual ~MainWindowPort() = default;

  // Creates it (hidden) if it does not exist. The start-up runs the window's
  // load steps itself (RunMainWindowLoadSteps) right after this call.
  virtual void LoadMainWindow() {}
  virtual void ShowMainWindow() {}
  virtual void HideMainWindow() {}
  virtual void SetMainWindowEnabled(bool /*enabled*/) {}
  virtual void FocusMainWindow() {}
  virtual void SetMainWindowNormal() {}  // un-maximise / restore
  // Brings the main window to the front (restored when minimised).
  virtual void RaiseMainWindow() {}
  virtual bool MainWindowMaximized() const { return false; }
  // Applies the window geometry of the run (size, position, state, panes,
  // splitter) and lays out.
  virtual void ApplyGeometry() {}
  // Centres the window on the screen (after default settings).
  virtual void CentreMainWindow() {}

  // Build error window: shows the text, disables the main window until OK.
  virtual void ShowBuildErrors(const std::string& /*text*/) {}

  // Debug menu (mnuDebug): visible and enabled together
  virtual bool DebugMenuVisible() const { return false; }
  virtual void SetDebugMenuVisible(bool /*visible*/) {}
};

}  // namespace zant
