#include "viewer/ui/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>

#include "app/DefaultGeometry.h"
#include "app/RunState.h"
#include "app/Startup.h"
#include "platform/qt/FindBar.h"
#include "platform/qt/Icons.h"
#include "platform/qt/PageZoom.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SplitPanes.h"
#include "platform/qt/StatusPanels.h"
#include "platform/qt/TreeView.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WebView.h"
#include "search/KeywordSearch.h"
#include "search/ui/BookmarksTab.h"
#include "search/ui/SearchTab.h"
#include "search/ui/WaitWindow.h"
#include "viewer/MainLayout.h"
#include "viewer/Navigation.h"
#include "viewer/TreeKeys.h"
#include "viewer/ui/BookmarkCommands.h"
#include "viewer/ui/MainKeys.h"
#include "viewer/ui/MainTabs.h"
#include "viewer/ui/MainToolbar.h"
#include "viewer/ui/PageTextSearch.h"
#include "viewer/ui/QuickFind.h"

namespace zant::ui {

namespace {

constexpr qt::StatusPanelDesign kPanels[] = {
    {"sbPanel1", "", "Number of help files currently", kStatusPanel1Width},
    {"sbPanel2", "", "Current Product", kStatusPanel2Width},
    {"sbPanel3", "", "Current Location", 0},
};

}  // namespace

MainWindow::MainWindow(RunState& state, Host& host, SplashPort& splash, ThreadLauncher& launcher)
    : state_(state),
      host_(host),
      splash_(splash),
      // The window, its menus, tree and lists come on screen first; the
      // engine starts once they are painted (commands wait until then).
      brwViewer_(new qt::WebView(nullptr, qt::WebView::EngineStart::AfterFirstPaint)),
      tvContent_(new qt::TreeView),
      wait_(std::make_unique<WaitWindow>(this)),
      viewerPort_(*this),
      searchPort_(*this),
      bookmarkPort_(*this),
      dialogs_(
          {state_.program,
           {state_.settings, state_.window, state_.options},
           state_.paths.SettingsFile},
          *this, viewerPort_, host_, [this] { RebuildFromOptions(); }, *this),
      handOff_(state_.paths, viewerPort_, *this, *this) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QString::fromUtf8(kMainCaption));
  setWindowIcon(WindowIcon());

  menus_ = BuildMainMenus(*menuBar(), Commands());
  toolbar_ = new MainToolbar(this);
  addToolBar(Qt::TopToolBarArea, toolbar_);
  BuildPanes();
  findBar_ = new qt::FindBar(*brwViewer_);
  pageZoom_ = new qt::PageZoom(*this, *brwViewer_, state_.preferences);
  pageText_ = new PageTextSearch(*tabs_->Search(), state_.preferences, launcher, this);
  quickFind_ = new QuickFind(
      state_.tree, state_.settings, state_.paths, *pageText_, launcher,
      [this](const QuickFindEntry& entry) { ShowQuickFindPage(entry.node, entry.path); },
      *panes_->RightPane());
  BuildStatusBar();
  ConnectCommands();
  ConnectPanes();
  AddMainWindowKeys(*this, *findBar_, Commands(),
                    [this](MainCommand command) { Run(command, CommandSource::Key); });

  resize(qt::TwipsToPixelsX(state_.window.width), qt::TwipsToPixelsY(state_.window.height));
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildPanes() {
  panes_ = new qt::SplitPanes(qt::TwipsToPixelsX(kSplitterWidth),
                              qt::TwipsToPixelsX(kRebuiltLeftPane), this);
  setCentralWidget(panes_);

  tabs_ = new MainTabs(*panes_->LeftPane(), *tvContent_, *this);

  brwViewer_->setParent(panes_->RightPane());
  brwViewer_->setObjectName(QStringLiteral("brwViewer"));
  brwViewer_->hide();  // shown by the load steps

  // The panes follow the window.
  connect(panes_, &qt::SplitPanes::LaidOut, this, [this] {
    tabs_->LayOut();
    LayOutRightPane();
  });
}

void MainWindow::BuildStatusBar() {
  panels_ = qt::SetUpStatusBar(*statusBar(), kStatusBarHeight, kPanels);
}

void MainWindow::ConnectCommands() {
  for (const MainCommandRow& row : Commands()) {
    if (!row.entry) continue;
    connect(menus_.*row.entry, &QAction::triggered, this,
            [this, command = row.command] { Run(command, CommandSource::Menu); });
  }
  connect(toolbar_, &MainToolbar::ButtonClick, this, [this](const QString& key) {
    // A key no command has does nothing.
    if (const MainCommandRow* row = FindButtonRow(Commands(), qt::FromQ(key))) {
      Run(row->command, CommandSource::Toolbar);
    }
  });
  AddEditorEntries(*menus_.mnuDebug, host_, editorStarter_, [this] { return SelectedNodePage(); });
}

void MainWindow::Run(MainCommand command, CommandSource source) {
  const MainCommandRow* row = FindCommandRow(Commands(), command);
  if (!row) return;
  // A disabled menu takes its entries' shortcuts with it.
  if (source == CommandSource::Menu && row->menu &&
      !(menus_.*row->menu)->menuAction()->isEnabled()) {
    return;
  }
  row->run(*this);
}

void MainWindow::SetEnabled(MainCommand command, bool enabled) {
  const MainCommandRow* row = FindCommandRow(Commands(), command);
  if (!row) return;
  if (row->entry) (menus_.*row->entry)->setEnabled(enabled);
  if (QAction* button = toolbar_->ButtonWithKey(row->button)) button->setEnabled(enabled);
}

void MainWindow::ConnectPanes() {
  connect(tvContent_, &qt::TreeView::Click, this,
          [this] { ShowNodePage(state_.tree, viewerPort_, tvContent_->SelectedItem()); });
  connect(tvContent_, &qt::TreeView::KeyUp, this, [this](int keyCode, int shift) {
    TreeKeyReleased(state_.tree, viewerPort_, keyCode, shift, tvContent_->SelectedItem(),
                    tvContent_->KeyMovedSelection());
  });
  connect(tvContent_, &qt::TreeView::KeyPress, this,
          [this](int charCode) { TreeKeyPress(state_.flags.DebugMode, host_, *this, charCode); });

  connect(brwViewer_, &qt::WebView::DocumentComplete, this, [this](const QString& address) {
    DocumentComplete(state_.tree, viewerPort_, qt::FromQ(address));
  });
  connect(brwViewer_, &qt::WebView::TitleChanged, this,
          [this] { ShowCurrentPageStatus(viewerPort_); });

  connect(tabs_->Strip(), &QTabWidget::currentChanged, this, &MainWindow::TabChanged);
  connect(tabs_->Search(), &SearchTab::SearchRequested, this, &MainWindow::SearchButtonCommand);
  connect(tabs_->Search(), &SearchTab::ResultChosen, this,
          [this](int row) { ChooseSearchResult(state_.search, searchPort_, viewerPort_, row); });
  ConnectBookmarksTab();

  connect(panes_, &qt::SplitPanes::BoundaryDragged, this, &MainWindow::DragSplitter);
  connect(panes_, &qt::SplitPanes::BarReleased, this, &MainWindow::ReleaseSplitter);
}

void MainWindow::ConnectBookmarksTab() {
  BookmarksTab* tab = tabs_->Bookmarks();
  const BookmarkRecords records{state_.bookmarks, state_.paths.BookmarksFile};
  connect(tab, &BookmarksTab::AddClicked, this, [this, records] {
    AddShownPageBookmark(records, state_.tree, state_.settings.RootName, viewerPort_, host_,
                         bookmarkPort_);
  });
  connect(tab, &BookmarksTab::RemoveClicked, this,
          [this, tab, records] { RemoveChosenBookmark(records, host_, *tab, bookmarkPort_); });
  connect(tab, &BookmarksTab::BookmarkChosen, this,
          [this, tab](int row) { ShowChosenBookmark(state_.bookmarks, *tab, viewerPort_, row); });
  connect(tab, &BookmarksTab::ListFocused, this, [tab] { BookmarkListFocused(*tab); });
}

QLabel* MainWindow::StatusPanel(int panel) const {
  if (panel < 1 || panel > static_cast<int>(panels_.size())) return nullptr;
  return panels_[static_cast<std::size_t>(panel - 1)];
}

QTabWidget* MainWindow::sstOptions() const {
  return tabs_->Strip();
}

SearchTab* MainWindow::SearchPage() const {
  return tabs_->Search();
}

BookmarksTab* MainWindow::BookmarksPage() const {
  return tabs_->Bookmarks();
}

QWidget* MainWindow::picLeftPane() const {
  return panes_->LeftPane();
}

qt::SplitterBar* MainWindow::picSplitter() const {
  return panes_->Bar();
}

QWidget* MainWindow::picRightPane() const {
  return panes_->RightPane();
}

int MainWindow::LeftPaneWidth() const {
  return panes_->LeftWidth();
}

// ---- ending ----

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  RecordGeometry();
  UnloadMainWindow({state_.settings, state_.window, state_.options}, state_.paths.SettingsFile,
                   host_, *this);
}

}  // namespace zant::ui
