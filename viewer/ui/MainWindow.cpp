#include "viewer/ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

#include "app/BuildPipeline.h"
#include "app/HandOff.h"
#include "app/Startup.h"
#include "app/ui/BuildErrorWindow.h"
#include "app/ui/SplashWindow.h"
#include "manual/ui/OpenManualBuilder.h"
#include "options/ui/AboutDialog.h"
#include "options/ui/DialogPlacement.h"
#include "options/ui/OptionsDialog.h"
#include "options/ui/ProductDialog.h"
#include "options/ui/WebDialog.h"
#include "platform/qt/Display.h"
#include "platform/qt/Icons.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/QtText.h"
#include "platform/qt/TreeView.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WebView.h"
#include "search/BookmarkStore.h"
#include "search/KeywordSearch.h"
#include "search/ui/BookmarksTab.h"
#include "search/ui/SearchTab.h"
#include "search/ui/WaitWindow.h"
#include "viewer/Navigation.h"
#include "viewer/ui/MainToolbar.h"
#include "viewer/ui/PaneSplitter.h"

namespace zant::ui {

namespace {

struct PanelDesign {
  const char* name;
  const char* tooltip;
  double width;  // twips; 0: takes the rest of the bar
};
constexpr std::array<PanelDesign, 3> kPanels = {{
    {"sbPanel1", "Number of help files currently", kStatusPanel1Width},
    {"sbPanel2", "Current Product", kStatusPanel2Width},
    {"sbPanel3", "Current Location", 0},
}};

}  // namespace

MainWindow::MainWindow(RunState& state, Host& host, SplashWindow& splash)
    : state_(state),
      host_(host),
      splash_(splash),
      brwViewer_(new qt::WebView),
      tvContent_(new qt::TreeView),
      leftPanePixels_(qt::TwipsToPixelsX(kRebuiltLeftPane)),
      wait_(std::make_unique<WaitWindow>(this)) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QString::fromUtf8(kMainCaption));
  setWindowIcon(ProgramIcon());

  menus_ = BuildMainMenus(*menuBar());
  toolbar_ = new MainToolbar(this);
  addToolBar(Qt::TopToolBarArea, toolbar_);
  BuildPanes();
  BuildStatusBar();
  ConnectMenus();
  ConnectPanes();

  // Created with the window, never opened by a command of its own.
  product_ = std::make_unique<ProductDialog>(state_, *this, this);
  resize(qt::TwipsToPixelsX(state_.window.width), qt::TwipsToPixelsY(state_.window.height));
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildPanes() {
  panes_ = new QWidget(this);
  panes_->setObjectName(QStringLiteral("panes"));
  setCentralWidget(panes_);

  leftPane_ = new QWidget(panes_);
  leftPane_->setObjectName(QStringLiteral("picLeftPane"));
  splitter_ = new PaneSplitter(panes_);
  rightPane_ = new QWidget(panes_);
  rightPane_->setObjectName(QStringLiteral("picRightPane"));

  sstOptions_ = new QTabWidget(leftPane_);
  sstOptions_->setObjectName(QStringLiteral("sstOptions"));
  // The face and size the tabs' twip layout was made for.
  UseDialogFont(*sstOptions_);
  contentsTab_ = new QWidget;
  contentsTab_->setObjectName(QStringLiteral("tabContents"));
  tvContent_->setParent(contentsTab_);
  tvContent_->setObjectName(QStringLiteral("tvContent"));
  searchTab_ = new SearchTab;
  bookmarksTab_ = new BookmarksTab;
  sstOptions_->addTab(contentsTab_, QString::fromLatin1(kTabContents));
  sstOptions_->addTab(searchTab_, QString::fromLatin1(kTabSearch));
  sstOptions_->addTab(bookmarksTab_, QString::fromLatin1(kTabBookmarks));

  brwViewer_->setParent(rightPane_);
  brwViewer_->setObjectName(QStringLiteral("brwViewer"));
  brwViewer_->hide();  // shown by the load steps

  // The panes follow the window; each tab lays its controls out again once
  // the strip has placed it.
  panes_->installEventFilter(this);
  for (QWidget* tab :
       {contentsTab_, static_cast<QWidget*>(searchTab_), static_cast<QWidget*>(bookmarksTab_)}) {
    tab->installEventFilter(this);
  }
}

void MainWindow::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("sbcool"));
  bar->setFixedHeight(qt::TwipsToPixelsY(kStatusBarHeight));
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    auto* panel = new QLabel(bar);
    panel->setObjectName(QString::fromLatin1(kPanels[i].name));
    panel->setToolTip(QString::fromUtf8(kPanels[i].tooltip));
    panel->setTextFormat(Qt::PlainText);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setMinimumWidth(1);
    if (kPanels[i].width > 0) panel->setFixedWidth(qt::TwipsToPixelsX(kPanels[i].width));
    bar->addWidget(panel, kPanels[i].width > 0 ? 0 : 1);
    panels_[i] = panel;
  }
}

void MainWindow::MenuCommand(QAction* entry, QMenu* menu, void (MainWindow::*command)()) {
  connect(entry, &QAction::triggered, this, [this, menu, command] {
    // A disabled menu takes its entries' shortcuts with it.
    if (menu && !menu->menuAction()->isEnabled()) return;
    (this->*command)();
  });
}

void MainWindow::ConnectMenus() {
  const MainMenus& m = menus_;
  struct Binding {
    QAction* entry;
    QMenu* menu;
    void (MainWindow::*command)();
  };
  const Binding bindings[] = {
      {m.mnuPrintManual, m.mnuFile, &MainWindow::BuildManualCommand},
      {m.mnuExit, m.mnuFile, &MainWindow::ExitCommand},
      {m.mnuURL, m.mnuGo, &MainWindow::JumpToWebCommand},
      {m.mnuOptions, m.mnuTools, &MainWindow::OptionsCommand},
      {m.mnuRebuild, m.mnuTools, &MainWindow::RebuildCommand},
      {m.mnuAbout, m.mnuHelp, &MainWindow::AboutCommand},
  };
  for (const Binding& b : bindings) MenuCommand(b.entry, b.menu, b.command);

  // Entries that run the page commands.
  struct Navigation {
    QAction* entry;
    QMenu* menu;
    void (*command)(RunState&, MainWindow&);
  };
  const Navigation navigation[] = {
      {m.mnuPrint, m.mnuFile, [](RunState&, MainWindow& w) { PrintPage(w); }},
      {m.mnuCopy, m.mnuEdit, [](RunState&, MainWindow& w) { CopyFromViewer(w); }},
      {m.mnuAll, m.mnuEdit, [](RunState&, MainWindow& w) { SelectAllInViewer(w); }},
      {m.mnuBack, m.mnuGo, [](RunState&, MainWindow& w) { NavigateBack(w); }},
      {m.mnuForward, m.mnuGo, [](RunState&, MainWindow& w) { NavigateForward(w); }},
      {m.mnuPrev, m.mnuGo, [](RunState& s, MainWindow& w) { PreviousInContent(s, w); }},
      {m.mnuNxt, m.mnuGo, [](RunState& s, MainWindow& w) { NextInContent(s, w); }},
      {m.mnuHome, m.mnuGo, [](RunState& s, MainWindow& w) { GoHomePage(s, w); }},
      {m.mnuLocate, m.mnuGo, [](RunState& s, MainWindow& w) { LocateSearchItem(s, w); }},
  };
  for (const Navigation& n : navigation) {
    connect(n.entry, &QAction::triggered, this, [this, n] {
      if (!n.menu->menuAction()->isEnabled()) return;
      n.command(state_, *this);
    });
  }

  AddEditorEntries(*m.mnuDebug, host_, editorStarter_, [this] { return SelectedNodePage(); });
}

void MainWindow::ConnectPanes() {
  connect(toolbar_, &MainToolbar::ButtonClick, this,
          [this](const QString& key) { RunToolbarCommand(state_, *this, qt::FromQ(key)); });

  connect(tvContent_, &qt::TreeView::Click, this,
          [this] { ShowNodePage(state_, *this, tvContent_->SelectedItem()); });
  connect(tvContent_, &qt::TreeView::KeyUp, this, [this](int keyCode, int) {
    TreeKeyUp(state_, *this, keyCode, tvContent_->SelectedItem());
  });
  connect(tvContent_, &qt::TreeView::KeyPress, this,
          [this](int charCode) { TreeKeyPress(state_, host_, *this, charCode); });

  connect(brwViewer_, &qt::WebView::DocumentComplete, this,
          [this](const QString& address) { DocumentComplete(state_, *this, qt::FromQ(address)); });
  connect(brwViewer_, &qt::WebView::TitleChanged, this, [this] { ShowCurrentPageStatus(*this); });

  connect(sstOptions_, &QTabWidget::currentChanged, this, &MainWindow::TabChanged);
  connect(searchTab_, &SearchTab::SearchRequested, this, &MainWindow::SearchButtonCommand);
  connect(searchTab_, &SearchTab::ResultChosen, this,
          [this](int row) { ChooseSearchResult(state_, *this, row); });
  connect(bookmarksTab_, &BookmarksTab::AddClicked, this, &MainWindow::AddBookmarkCommand);
  connect(bookmarksTab_, &BookmarksTab::RemoveClicked, this, &MainWindow::RemoveBookmarkCommand);
  connect(bookmarksTab_, &BookmarksTab::BookmarkChosen, this, &MainWindow::ChooseBookmark);
  connect(bookmarksTab_, &BookmarksTab::ListFocused, this, [this] {
    if (!bookmarksTab_->RemoveShown() && bookmarksTab_->lstBookMarks()->count() > 0) {
      bookmarksTab_->SetRemoveShown(true);
      bookmarksTab_->cmdRemove()->setEnabled(true);
    }
  });

  connect(splitter_, &PaneSplitter::Dragged, this, &MainWindow::DragSplitter);
  connect(splitter_, &PaneSplitter::Released, this, &MainWindow::ReleaseSplitter);
}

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

// ---- commands ----

void MainWindow::SetMainMenusEnabled(bool enabled) {
  menusEnabled_ = enabled;
  for (QMenu* menu : {menus_.mnuFile, menus_.mnuEdit, menus_.mnuGo, menus_.mnuTools}) {
    menu->menuAction()->setEnabled(enabled);
  }
}

void MainWindow::ExitCommand() {
  RecordGeometry();
  hide();
  host_.DoEvents();
  UnloadMainWindow(state_, host_, *this);
}

void MainWindow::BuildManualCommand() {
  SetMainMenusEnabled(false);
  OpenManualBuilder(state_, host_, this, [this](bool enabled) { SetMainMenusEnabled(enabled); });
}

void MainWindow::OptionsCommand() {
  if (!options_) options_ = std::make_unique<OptionsDialog>(state_, host_, *this, this);
  options_->Open();
}

void MainWindow::JumpToWebCommand() {
  if (!web_) web_ = std::make_unique<WebDialog>(*this, this);
  web_->Open();
}

void MainWindow::AboutCommand() {
  if (!about_) about_ = std::make_unique<AboutDialog>(state_.program, *this, this);
  about_->Open();
}

void MainWindow::RebuildCommand() {
  RebuildFromMenu(state_, host_, *this);
}

void MainWindow::SearchButtonCommand() {
  SearchCommand(state_, host_, *this, qt::FromQ(searchTab_->txtSearch()->text()));
}

void MainWindow::AddBookmarkCommand() {
  const AddBookmarkResult added =
      AddBookmark(state_, host_, brwViewer_->LocationName(), brwViewer_->LocationURL());
  if (added == AddBookmarkResult::Added) BookmarksChanged();
}

void MainWindow::RemoveBookmarkCommand() {
  const int row = bookmarksTab_->SelectedRow();
  if (row >= 0 && !bookmarksTab_->SelectedText().isEmpty() && RemoveBookmark(state_, row)) {
    BookmarksChanged();
  }
  if (bookmarksTab_->lstBookMarks()->count() == 0) bookmarksTab_->cmdRemove()->setEnabled(false);
}

void MainWindow::ChooseBookmark(int row) {
  QListWidgetItem* item = bookmarksTab_->lstBookMarks()->item(row);
  if (!item || item->text().isEmpty()) return;
  if (std::optional<std::string> location = BookmarkLocation(state_, row)) {
    ViewerNavigate(*location);
  }
  bookmarksTab_->cmdRemove()->setEnabled(true);
}

void MainWindow::TabChanged(int index) {
  const QString caption = sstOptions_->tabText(index);
  const bool contents = caption == QLatin1String(kTabContents);
  const bool search = caption == QLatin1String(kTabSearch);
  const bool bookmarks = caption == QLatin1String(kTabBookmarks);
  // Previous and next work only on the Contents tab.
  for (int button : {kButtonPrev, kButtonNext}) toolbar_->SetButtonEnabled(button, contents);
  menus_.mnuPrev->setEnabled(contents);
  menus_.mnuNxt->setEnabled(contents);

  if (bookmarks) {
    bookmarksTab_->SetRemoveShown(true);
    SetLocateEnabled(false);
    bookmarksTab_->cmdAdd()->setFocus(Qt::TabFocusReason);
    bookmarksTab_->ClearSelection();
    bookmarksTab_->cmdRemove()->setEnabled(false);
  } else {
    bookmarksTab_->SetRemoveShown(false);
  }
  if (contents) {
    SetLocateEnabled(false);
    for (int button : {kButtonBack, kButtonForward}) toolbar_->SetButtonEnabled(button, true);
  }
  if (search) {
    searchTab_->txtSearch()->setFocus(Qt::TabFocusReason);
    searchTab_->txtSearch()->selectAll();
    SetLocateEnabled(!searchTab_->SelectedResultText().isEmpty());
  }
}

std::string MainWindow::SelectedNodePage() const {
  const int index = tvContent_->SelectedItem();
  if (index < 1 || index > state_.tree.nodeCount) return {};
  const ContentNode* node = state_.tree.At(index);
  return node ? node->PagePath : std::string();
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
  loaded_ = true;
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
  state_.window.state = WindowState::Normal;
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

// ---- ending ----

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  RecordGeometry();
  UnloadMainWindow(state_, host_, *this);
}

}  // namespace zant::ui
