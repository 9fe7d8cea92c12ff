#include "viewer/ui/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>

#include "app/HandOff.h"
#include "app/Startup.h"
#include "app/ui/BuildErrorWindow.h"
#include "app/ui/SplashWindow.h"
#include "platform/qt/Display.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/QtText.h"
#include "platform/qt/TreeView.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WebView.h"

namespace zant::ui {

namespace {

struct PanelDesign {
  const char* tooltip;
  double width;  // twips
};
constexpr std::array<PanelDesign, 3> kPanels = {{
    {"Number of help files currently", 4762},
    {"Current Product", 1235},
    {"Current Location", 2540},
}};

}  // namespace

MainWindow::MainWindow(RunState& state, Host& host, SplashWindow& splash)
    : state_(state),
      host_(host),
      splash_(splash),
      brwViewer_(new qt::WebView),
      tvContent_(new qt::TreeView) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QString::fromUtf8(kMainCaption));

  auto* panes = new QSplitter(Qt::Horizontal, this);
  tvContent_->setObjectName(QStringLiteral("tvContent"));
  brwViewer_->setObjectName(QStringLiteral("brwViewer"));
  panes->addWidget(tvContent_);
  panes->addWidget(brwViewer_);
  panes->setStretchFactor(1, 1);
  setCentralWidget(panes);
  brwViewer_->hide();  // shown by the load steps

  statusBar()->setObjectName(QStringLiteral("sbcool"));
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    auto* panel = new QLabel(this);
    panel->setToolTip(QString::fromUtf8(kPanels[i].tooltip));
    panel->setTextFormat(Qt::PlainText);
    panel->setMinimumWidth(qt::TwipsToPixelsX(kPanels[i].width) / 2);
    statusBar()->addWidget(panel, i == 2 ? 1 : 0);
    panels_[i] = panel;
  }
  resize(qt::TwipsToPixelsX(state_.window.width), qt::TwipsToPixelsY(state_.window.height));
}

MainWindow::~MainWindow() = default;

QLabel* MainWindow::StatusPanel(int panel) const {
  if (panel < 1 || panel > static_cast<int>(panels_.size())) return nullptr;
  return panels_[static_cast<std::size_t>(panel - 1)];
}

// ---- hand-off from a second instance ----

void MainWindow::StartHandOffWatch() {
  if (handOffPoll_ || state_.paths.HandOffFile.empty()) return;
  // The folder watch answers at once when the file appears; the slow poll
  // catches what a watch can miss (an unwatchable folder, a hand-off line
  // that was still empty when it was first read).
  handOffWatch_ = new QFileSystemWatcher(this);
  handOffWatch_->addPath(qt::ToQ(state_.paths.DataFolder));
  connect(handOffWatch_, &QFileSystemWatcher::directoryChanged, this, [this] { CheckHandOff(); });
  handOffPoll_ = new QTimer(this);
  handOffPoll_->setInterval(kHandOffPollMs);
  connect(handOffPoll_, &QTimer::timeout, this, [this] { CheckHandOff(); });
  handOffPoll_->start();
}

bool MainWindow::CheckHandOff() {
  // While the window is hidden its load steps may still be running (start-up,
  // rebuild) and would replace the handed-over page with the first page; the
  // file waits until the window is shown.
  if (!isVisible()) return false;
  return ReceiveHandOff(state_, *this);
}

// ---- WindowPort ----

void MainWindow::ShowSplash() {
  splash_.ShowSplash();
}

void MainWindow::HideSplash() {
  splash_.HideSplash();
}

void MainWindow::SplashNavigateAnimation(const std::string& path) {
  splash_.NavigateAnimation(path);
}

void MainWindow::LoadMainWindow() {
  StartHandOffWatch();
}

void MainWindow::ShowMainWindow() {
  show();
  raise();
  activateWindow();
  if (handOffPoll_) CheckHandOff();
}

void MainWindow::HideMainWindow() {
  hide();
}

void MainWindow::SetMainWindowEnabled(bool enabled) {
  setEnabled(enabled);
}

void MainWindow::FocusMainWindow() {
  activateWindow();
  setFocus(Qt::OtherFocusReason);
}

void MainWindow::SetMainWindowNormal() {
  setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
}

bool MainWindow::MainWindowMaximized() const {
  return (windowState() & Qt::WindowMaximized) != 0;
}

void MainWindow::ApplyGeometry() {
  const WindowGeometry& w = state_.window;
  resize(qt::TwipsToPixelsX(w.width), qt::TwipsToPixelsY(w.height));
  if (w.left && w.top) move(qt::TwipsToPixelsX(*w.left), qt::TwipsToPixelsY(*w.top));
  Qt::WindowStates states = windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
  if (w.state == WindowState::Maximized) states |= Qt::WindowMaximized;
  if (w.state == WindowState::Minimized) states |= Qt::WindowMinimized;
  setWindowState(states);
}

void MainWindow::CentreMainWindow() {
  const QScreen* screen = QApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  WindowGeometry& w = state_.window;
  w.left = (qt::PixelsToTwipsX(area.width()) - w.width) / 2;
  w.top = (qt::PixelsToTwipsY(area.height()) - w.height) / 2;
  move(area.left() + qt::TwipsToPixelsX(*w.left), area.top() + qt::TwipsToPixelsY(*w.top));
}

void MainWindow::ViewerNavigate(const std::string& address) {
  brwViewer_->Navigate(address);
}

void MainWindow::ViewerNavigate2(const std::string& address) {
  brwViewer_->Navigate2(address);
}

void MainWindow::ShowViewer() {
  brwViewer_->show();
}

bool MainWindow::ViewerBusy() const {
  return brwViewer_->Busy();
}

void MainWindow::SetStatusPanel(int panel, const std::string& text) {
  if (QLabel* label = StatusPanel(panel)) label->setText(qt::ToQ(text));
}

TreeSink* MainWindow::MainTree() {
  return tvContent_;
}

void MainWindow::ExpandRootNode() {
  tvContent_->SetExpanded(tvContent_->IndexOfKey("R"), true);
}

void MainWindow::SetNodeExpandedImage(int index, int image) {
  tvContent_->SetExpandedImage(index, image);
}

void MainWindow::ShowBuildErrors(const std::string& text) {
  if (qt::RunningWithoutScreen()) {
    // Nobody can press OK: the text goes to standard error and OK is taken.
    qt::ReportOnStderr(kBuildErrorCaption,
                       std::string(kBuildErrorLabel) + "\n" + BuildErrorLines(text));
    SetMainWindowEnabled(true);
    return;
  }
  if (!errorWindow_) {
    // No parent: a disabled main window would disable it as well.
    errorWindow_ = std::make_unique<BuildErrorWindow>();
    connect(errorWindow_.get(), &BuildErrorWindow::Closed, this, [this] {
      SetMainWindowEnabled(true);
      FocusMainWindow();
    });
  }
  errorWindow_->SetErrorText(text);
  errorWindow_->ShowCentred();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  UnloadMainWindow(state_, host_, *this);
}

}  // namespace zant::ui
