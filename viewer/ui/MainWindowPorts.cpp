// The main window as the port of the start-up, the page navigation and the
// keyword search.
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include "app/ui/BuildErrorWindow.h"
#include "app/ui/SplashWindow.h"
#include "options/ui/OptionsDialog.h"
#include "platform/qt/Display.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/QtText.h"
#include "platform/qt/TreeView.h"
#include "platform/qt/WebView.h"
#include "platform/qt/WindowPlacement.h"
#include "search/BookmarkStore.h"
#include "search/ui/BookmarksTab.h"
#include "search/ui/SearchTab.h"
#include "search/ui/WaitWindow.h"
#include "viewer/ui/MainToolbar.h"
#include "viewer/ui/MainWindow.h"

namespace zant::ui {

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
  loaded_ = true;
  StartHandOffWatch();
}

void MainWindow::ShowMainWindow() {
  show();
  // Shown, the window has its frame: it is fitted again with it.
  if (!isMaximized()) qt::FitOnScreen(*this);
  raise();
  activateWindow();
  // The keyboard starts in the contents tree, on the shown page's node once
  // the page has loaded.
  if (sstOptions_->currentWidget() == contentsTab_) tvContent_->SetFocus();
  if (handOffWatch_) CheckHandOff();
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
  state_.window.state = WindowState::Normal;
}

void MainWindow::RaiseMainWindow() {
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  raise();
  activateWindow();
}

bool MainWindow::MainWindowMaximized() const {
  return (windowState() & Qt::WindowMaximized) != 0;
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

void MainWindow::BookmarksChanged() {
  bookmarksTab_->ShowTitles(BookmarkTitles(state_));
}

void MainWindow::HideRemoveButton() {
  bookmarksTab_->SetRemoveShown(false);
}

bool MainWindow::SearchResultsEmpty() const {
  return searchTab_->FindFilesResults()->count() == 0;
}

void MainWindow::SetLocateEnabled(bool enabled) {
  toolbar_->SetButtonEnabled(kButtonLocate, enabled);
  menus_.mnuLocate->setEnabled(enabled);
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

void MainWindow::HideOptionsDialog() {
  if (options_) options_->HideForRebuild();
}

void MainWindow::CloseOptionsDialog() {
  if (options_) options_->CloseForRebuild();
}

void MainWindow::RootNameFieldChanged() {
  if (options_) options_->ShowRootNameField();
}

void MainWindow::SetDebugMenuVisible(bool visible) {
  menus_.mnuDebug->menuAction()->setVisible(visible);
  menus_.mnuDebug->menuAction()->setEnabled(visible);
}

// ---- ViewerPort ----

bool MainWindow::ViewerGoBack() {
  return brwViewer_->GoBack();
}

bool MainWindow::ViewerGoForward() {
  return brwViewer_->GoForward();
}

void MainWindow::ViewerStop() {
  brwViewer_->Stop();
}

void MainWindow::ViewerRefresh() {
  brwViewer_->Refresh();
}

bool MainWindow::ViewerExecWB(int command, int option) {
  // A command the page cannot take (no document, nothing to print) is
  // passed over; the program goes on.
  return brwViewer_->ExecWB(command, option).ok;
}

std::string MainWindow::ViewerLocationURL() const {
  return brwViewer_->LocationURL();
}

std::string MainWindow::ViewerLocationName() const {
  return brwViewer_->LocationName();
}

void MainWindow::TreeEnsureVisible(int index) {
  tvContent_->EnsureVisible(index);
}

void MainWindow::TreeSelect(int index) {
  tvContent_->SetSelected(index);
}

void MainWindow::TreeFocus() {
  tvContent_->SetFocus();
}

void MainWindow::EnableTabStrip() {
  sstOptions_->setEnabled(true);
}

void MainWindow::ShowContentsTab() {
  const int tab = sstOptions_->currentIndex();
  if (tab > 0) sstOptions_->setCurrentIndex(tab - 1);
}

std::vector<std::string> MainWindow::NextButtonAddresses() const {
  return toolbar_->NextAddresses();
}

void MainWindow::AddNextButtonAddress(const std::string& address) {
  toolbar_->AddNextAddress(address);
}

int MainWindow::SearchResultCount() const {
  return searchTab_->FindFilesResults()->count();
}

int MainWindow::SelectedSearchResult() const {
  return searchTab_->SelectedResult();
}

bool MainWindow::DebugMenuVisible() const {
  return menus_.mnuDebug->menuAction()->isVisible();
}

// ---- SearchPort ----

void MainWindow::ClearSearchResults() {
  searchTab_->FindFilesResults()->clear();
}

void MainWindow::AddSearchResult(const std::string& title) {
  searchTab_->FindFilesResults()->addItem(qt::ToQ(title));
}

void MainWindow::SetMatchLabel(const std::string& text) {
  searchTab_->lblNumMatch()->setText(qt::ToQ(text));
}

void MainWindow::ShowWaitWindow() {
  wait_->ShowOver();
}

void MainWindow::HideWaitWindow() {
  wait_->hide();
}

}  // namespace zant::ui
