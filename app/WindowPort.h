#pragma once
// What the start-up logic needs of the windows beyond the host: the splash
// window, the main window, its viewer, tree, lists and status bar, the build
// error window and the options dialog. The Qt front end implements it; tests
// and runs without windows use the do-nothing defaults. New operations are
// added with a do-nothing default so implementers never break.

#include <string>

namespace zant {

class TreeSink;

class WindowPort {
 public:
  virtual ~WindowPort() = default;

  // Splash window
  virtual void ShowSplash() {}
  virtual void HideSplash() {}
  virtual void SplashNavigateAnimation(const std::string& /*path*/) {}

  // Main window as a whole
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
  // Applies RunState::window (size, position, state, panes, splitter) and lays out.
  virtual void ApplyGeometry() {}
  // Centres the window on the screen (after default settings).
  virtual void CentreMainWindow() {}

  // Viewer
  virtual void ViewerNavigate(const std::string& /*address*/) {}
  virtual void ViewerNavigate2(const std::string& /*address*/) {}
  virtual void ShowViewer() {}
  // True while the viewer is still loading a page.
  virtual bool ViewerBusy() const { return false; }

  // Status bar: panels 1 to 3
  virtual void SetStatusPanel(int /*panel*/, const std::string& /*text*/) {}

  // Contents tree
  virtual TreeSink* MainTree() { return nullptr; }
  virtual void ExpandRootNode() {}
  virtual void SetNodeExpandedImage(int /*index*/, int /*image*/) {}

  // Lists of the left pane
  virtual void BookmarksChanged() {}  // refill lstBookMarks from the bookmark table
  virtual void HideRemoveButton() {}
  virtual bool SearchResultsEmpty() const { return true; }
  virtual void SetLocateEnabled(bool /*enabled*/) {}

  // Build error window: shows the text, disables the main window until OK.
  virtual void ShowBuildErrors(const std::string& /*text*/) {}

  // Options dialog
  virtual void HideOptionsDialog() {}
  virtual void CloseOptionsDialog() {}
  // state.options.RootNameField was set by the build; a loaded dialog shows it.
  virtual void RootNameFieldChanged() {}

  // Debug menu (mnuDebug): visible and enabled together
  virtual void SetDebugMenuVisible(bool /*visible*/) {}
};

}  // namespace zant
