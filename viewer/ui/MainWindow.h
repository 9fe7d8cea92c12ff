#pragma once
// frmMain: the help viewer's main window with the page viewer (brwViewer),
// the contents tree (tvContent) and the status bar (sbcool). It is the
// window port the start-up drives, and it receives the pages a second
// instance hands over.

#include <QMainWindow>
#include <array>
#include <memory>
#include <string>

#include "app/RunState.h"
#include "app/WindowPort.h"
#include "platform/Host.h"

class QFileSystemWatcher;
class QLabel;
class QTimer;

namespace zant::qt {
class TreeView;
class WebView;
}  // namespace zant::qt

namespace zant::ui {

class BuildErrorWindow;
class SplashWindow;

inline constexpr const char* kMainCaption = "ZANT Help";
// The slow look at the hand-off file, beside the folder watch.
inline constexpr int kHandOffPollMs = 1000;

class MainWindow : public QMainWindow, public WindowPort {
  Q_OBJECT

 public:
  MainWindow(RunState& state, Host& host, SplashWindow& splash);
  ~MainWindow() override;

  qt::WebView* brwViewer() const { return brwViewer_; }
  qt::TreeView* tvContent() const { return tvContent_; }
  // Status bar panel 1 to 3 (nullptr outside).
  QLabel* StatusPanel(int panel) const;
  // The build error window once shown (nullptr before).
  BuildErrorWindow* ErrorWindow() const { return errorWindow_.get(); }

  // Looks for a handed-over page now (the watch and the poll call it). Only
  // a shown window takes one; until then the file waits.
  bool CheckHandOff();

  // WindowPort
  void ShowSplash() override;
  void HideSplash() override;
  void SplashNavigateAnimation(const std::string& path) override;
  void LoadMainWindow() override;
  void ShowMainWindow() override;
  void HideMainWindow() override;
  void SetMainWindowEnabled(bool enabled) override;
  void FocusMainWindow() override;
  void SetMainWindowNormal() override;
  bool MainWindowMaximized() const override;
  void ApplyGeometry() override;
  void CentreMainWindow() override;
  void ViewerNavigate(const std::string& address) override;
  void ViewerNavigate2(const std::string& address) override;
  void ShowViewer() override;
  bool ViewerBusy() const override;
  void SetStatusPanel(int panel, const std::string& text) override;
  TreeSink* MainTree() override;
  void ExpandRootNode() override;
  void SetNodeExpandedImage(int index, int image) override;
  void ShowBuildErrors(const std::string& text) override;

 protected:
  // Unloading the window ends the program (settings saved first).
  void closeEvent(QCloseEvent* event) override;

 private:
  void StartHandOffWatch();

  RunState& state_;
  Host& host_;
  SplashWindow& splash_;
  qt::WebView* brwViewer_;
  qt::TreeView* tvContent_;
  std::array<QLabel*, 3> panels_{};
  std::unique_ptr<BuildErrorWindow> errorWindow_;
  QFileSystemWatcher* handOffWatch_ = nullptr;
  QTimer* handOffPoll_ = nullptr;
};

}  // namespace zant::ui
