#pragma once
// The main window (frmMain) as a whole, as the start-up, the rebuilds and
// the commands drive it: loading, showing and hiding it, its enabled state,
// focus, window state and geometry, the build error window it owns and its
// debug menu. Its parts have ports of their own (ViewerPort, SearchPort,
// BookmarkPort). The Qt front end implements it; tests record it, and runs
// without a window hand a null one (viewer/NullViewerPorts.h).

#include <string>

namespace zant {

class MainWindowPort {
 public:
  virtual ~MainWindowPort() = default;

  // The window's load steps begin (the start-up runs them itself,
  // RunMainWindowLoadSteps, right after this call): from now on the window
  // keeps its size, place and state in the run's records and watches for
  // the pages a second start hands over.
  virtual void StartMainWindowLoad() = 0;
  virtual void ShowMainWindow() = 0;
  virtual void HideMainWindow() = 0;
  virtual void SetMainWindowEnabled(bool enabled) = 0;
  virtual void FocusMainWindow() = 0;
  virtual void SetMainWindowNormal() = 0;  // un-maximise / restore
  // Brings the main window to the front (restored when minimised).
  virtual void RaiseMainWindow() = 0;
  virtual bool MainWindowMaximized() const = 0;
  // Applies the window geometry of the run (size, position, state, panes,
  // splitter) and lays out.
  virtual void ApplyGeometry() = 0;
  // Centres the window on the screen (after default settings).
  virtual void CentreMainWindow() = 0;

  // Build error window: shows the text, disables the main window until OK.
  virtual void ShowBuildErrors(const std::string& text) = 0;

  // Debug menu (mnuDebug): visible and enabled together
  virtual bool DebugMenuVisible() const = 0;
  virtual void SetDebugMenuVisible(bool visible) = 0;
};

}  // namespace zant
