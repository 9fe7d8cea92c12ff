// The main window as the port of the start-up, and the ports of its parts.
#include "viewer/ui/MainWindowPorts.h"

#include <QAction>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include "app/RunState.h"
#include "platform/qt/QtText.h"
#include "platform/qt/TreeView.h"
#include "platform/qt/WebView.h"
#include "platform/qt/WindowPlacement.h"
#include "search/ui/BookmarksTab.h"
#include "search/ui/SearchTab.h"
#include "search/ui/WaitWindow.h"
#include "viewer/ui/MainDialogs.h"
#include "viewer/ui/MainTabs.h"
#include "viewer/ui/MainToolbar.h"
#include "viewer/ui/MainWindow.h"
#include "viewer/ui/PageTextSearch.h"
#include "viewer/ui/QuickFind.h"

namespace zant::ui {

// ---- the main window's own port ----

void MainWindow::StartMainWindowLoad() {
  // Until this is set, resizeEvent, moveEvent and changeEvent leave state_.window alone, so the
  // sizes the window passes through while it is being set up do not overwrite the recorded
  // geometry.
  loaded_ = true;
  handOff_.Start();
}

void MainWindow::ShowMainWindow() {
  // Until the engine's view is there the page area shows the pages' colour.
  const PageColours& c = state_.options.colours;
  // Set before show() so that the first painting already has the colour. Each part must lie in 0
  // to 255, or QColor is invalid.
  brwViewer_->SetPlaceholderColor(QColor(c.BackRed, c.BackGreen, c.BackBlue));
  show();
  // Shown, the window has its frame: it is fitted again with it.
  if (!isMaximized()) qt::FitOnScreen(*this);
  raise();
  activateWindow();
  // The keyboard starts in the contents tree, on the shown page's node once
  // the page has loaded.
  if (tabs_->ContentsShown()) tvContent_->SetFocus();
  // Pages handed over before the window was visible had to wait and are looked for now. The check
  // is skipped while StartMainWindowLoad has not yet started handOff_.
  if (handOff_.Started()) handOff_.Check();
}

void MainWindow::HideMainWindow() {
  hide();
}

void MainWindow::SetMainWindowEnabled(bool enabled) {
  // Disabling the window blocks its child widgets too. Enabling it again leaves those off that
  // were disabled on their own.
  setEnabled(enabled);
}

void MainWindow::FocusMainWindow() {
  activateWindow();
  setFocus(Qt::OtherFocusReason);
}

void MainWindow::SetMainWindowNormal() {
  // Only these two flags are cleared; the others stay as they are. A window both minimized and
  // maximized (1 | 2) ends with neither.
  setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
  // Written directly because changeEvent records the state only once the window is loaded, and
  // only when the state really changes.
  state_.window.state = WindowState::Normal;
}

void MainWindow::RaiseMainWindow() {
  // The maximized flag is kept, so a window minimized from full size comes back maximized.
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  raise();
  activateWindow();
}

bool MainWindow::MainWindowMaximized() const {
  return (windowState() & Qt::WindowMaximized) != 0;
}

void MainWindow::ShowBuildErrors(const std::string& text) {
  dialogs_.ShowBuildErrors(text);
}

bool MainWindow::DebugMenuVisible() const {
  // The menu's action is asked, not the menu: a QMenu itself counts as visible only while it is
  // popped open.
  return menus_.mnuDebug->menuAction()->isVisible();
}

void MainWindow::SetDebugMenuVisible(bool visible) {
  menus_.mnuDebug->menuAction()->setVisible(visible);
  // Run turns down a menu's command while that menu is disabled, so a hidden menu is disabled as
  // well.
  menus_.mnuDebug->menuAction()->setEnabled(visible);
}

// ---- the viewer ----

void MainViewerPort::ViewerNavigate(const std::string& address) {
  window_.brwViewer()->Navigate(address);
}

void MainViewerPort::ViewerNavigate2(const std::string& address) {
  window_.brwViewer()->Navigate2(address);
}

void MainViewerPort::ShowViewer() {
  window_.brwViewer()->show();
}

bool MainViewerPort::ViewerBusy() const {
  return window_.brwViewer()->Busy();
}

bool MainViewerPort::ViewerGoBack() {
  return window_.brwViewer()->GoBack();
}

bool MainViewerPort::ViewerGoForward() {
  return window_.brwViewer()->GoForward();
}

void MainViewerPort::ViewerStop() {
  window_.brwViewer()->Stop();
}

void MainViewerPort::ViewerRefresh() {
  window_.brwViewer()->Refresh();
}

void MainViewerPort::RunPageCommand(PageCommand command, PageCommandOption option) {
  // A command the page cannot take (no document, nothing to print) is
  // passed over; the program goes on.
  static_cast<void>(window_.brwViewer()->ExecWB(command, option));
}

std::string MainViewerPort::ViewerLocationURL() const {
  return window_.brwViewer()->LocationURL();
}

std::string MainViewerPort::ViewerLocationName() const {
  return window_.brwViewer()->LocationName();
}

void MainViewerPort::ShowFileCount(const std::string& text) {
  // Status panels count from 1, and StatusPanel returns nullptr outside 1 to 3, so the numbers
  // here and in the next two methods must stay in that range.
  window_.StatusPanel(1)->setText(qt::ToQ(text));
}

void MainViewerPort::ShowProduct(const std::string& text) {
  window_.StatusPanel(2)->setText(qt::ToQ(text));
}

void MainViewerPort::ShowLocation(const std::string& text) {
  window_.StatusPanel(3)->setText(qt::ToQ(text));
}

TreeSink* MainViewerPort::MainTree() {
  // The tree view itself is the sink. It is lent, not given: the caller must not delete it.
  return window_.tvContent();
}

void MainViewerPort::ExpandRootNode() {
  qt::TreeView* tree = window_.tvContent();
  // The root is found by its key "R", so it must have been added under that key before this call.
  tree->SetExpanded(tree->IndexOfKey("R"), true);
}

void MainViewerPort::SetNodeExpandedImage(int index, int image) {
  window_.tvContent()->SetExpandedImage(index, image);
}

void MainViewerPort::TreeEnsureVisible(int index) {
  window_.tvContent()->EnsureVisible(index);
}

void MainViewerPort::TreeSelect(int index) {
  window_.tvContent()->SetSelected(index);
}

void MainViewerPort::TreeFocus() {
  window_.tvContent()->SetFocus();
}

void MainViewerPort::EnableTabStrip() {
  // This reaches the pages as well as the tabs, except for controls that were disabled on their
  // own.
  window_.sstOptions()->setEnabled(true);
}

void MainViewerPort::SwitchTabLeft() {
  QTabWidget* tabs = window_.sstOptions();
  const int tab = tabs->currentIndex();
  // There is no wrapping: tab 2 goes to tab 1, while tab 0, or -1 for an empty strip, stays as it
  // is.
  if (tab > 0) tabs->setCurrentIndex(tab - 1);
}

std::vector<std::string> MainViewerPort::NextButtonAddresses() const {
  return window_.Toolbar1()->NextAddresses();
}

void MainViewerPort::AddNextButtonAddress(const std::string& address) {
  window_.Toolbar1()->AddNextAddress(address);
}

// ---- the search tab ----

void MainSearchPort::ClearSearchResults() {
  // QListWidget deletes its items here, so no pointer to an old row may be kept across a new
  // search.
  window_.SearchPage()->FindFilesResults()->clear();
}

void MainSearchPort::AddSearchResult(const std::string& title,
                                     const std::vector<std::string>& place) {
  window_.SearchPage()->AddSearchResult(qt::ToQ(title), qt::ToQ(place));
}

void MainSearchPort::SetMatchLabel(const std::string& text) {
  window_.SearchPage()->lblNumMatch()->setText(qt::ToQ(text));
}

PageTextAnswer MainSearchPort::SearchPageText(const std::string& text) {
  // The answer has no hits while the check box is off or no build of this run has checked the
  // index; its locked flag tells a busy index from text that was not found.
  return window_.pageTextSearch()->Search(text);
}

void MainSearchPort::AddPageTextResult(const std::string& title,
                                       const std::vector<std::string>& place,
                                       const std::string& snippet) {
  window_.SearchPage()->AddPageTextResult(qt::ToQ(title), qt::ToQ(place), qt::ToQ(snippet));
}

void MainSearchPort::UpdatePageTextIndex(const std::string& navListFile,
                                         const std::string& indexFile) {
  // Update takes the new paths and starts the build without waiting for it, so quick find may hear
  // of the new lists while the page text is still being indexed.
  window_.pageTextSearch()->Update(navListFile, indexFile);
  window_.quickFind()->ListsChanged();
}

int MainSearchPort::SearchResultCount() const {
  return window_.SearchPage()->FindFilesResults()->count();
}

int MainSearchPort::SelectedSearchResult() const {
  return window_.SearchPage()->SelectedResult();
}

void MainSearchPort::FocusFirstSearchResult() {
  window_.SearchPage()->FocusFirstResult();
}

void MainSearchPort::FocusSearchBox() {
  // With this focus reason the box keeps its cursor and selection; a tab reason, as in TabChanged,
  // makes a QLineEdit select its whole text.
  window_.SearchPage()->txtSearch()->setFocus(Qt::OtherFocusReason);
}

void MainSearchPort::SetLocateEnabled(bool enabled) {
  // This holds until the next change of tab, when TabChanged sets Locate afresh.
  window_.SetEnabled(MainCommand::Locate, enabled);
}

void MainSearchPort::ShowWaitWindow() {
  window_.frmWait()->ShowOver();
}

void MainSearchPort::HideWaitWindow() {
  window_.frmWait()->hide();
}

// ---- the bookmarks tab ----

void MainBookmarkPort::HideRemoveButton() {
  // Only the button's visibility changes here; TabChanged shows it again when the Bookmarks tab is
  // chosen.
  window_.BookmarksPage()->SetRemoveShown(false);
}

void MainBookmarkPort::BookmarksChanged(const std::vector<std::string>& titles) {
  window_.BookmarksPage()->ShowTitles(titles);
}

}  // namespace zant::ui
