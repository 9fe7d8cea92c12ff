/*
 * Assembles the main window and joins its widgets to the navigation, search and bookmark code. The
 * constructor makes the menus, toolbar and panes, then the helpers that need them, and connects
 * commands and panes after that. Menu entries, toolbar buttons and window keys all end in Run,
 * which looks the command up in one table. Tree and browser signals go to functions that receive
 * parts of state_ and a port onto this window. Pages handed over by a second instance are taken
 * only while the window is visible, and closing records the geometry before unloading.
 */
#include "viewer/ui/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include "app/DefaultGeometry.h"
#include "app/HandOff.h"
#include "app/Startup.h"
#include "app/ui/BuildErrorWindow.h"
#include "options/ui/AboutDialog.h"
#include "options/ui/OptionsDialog.h"
#include "options/ui/ProductDialog.h"
#include "options/ui/WebDialog.h"
#include "platform/qt/FindBar.h"
#include "platform/qt/Icons.h"
#include "platform/qt/PageZoom.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SplitPanes.h"
#include "platform/qt/StatusPanels.h"
#include "platform/qt/TreeView.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WebView.h"
#include "platform/qt/WindowFonts.h"
#include "search/KeywordSearch.h"
#include "search/ui/BookmarksTab.h"
#include "search/ui/SearchTab.h"
#include "search/ui/WaitWindow.h"
#include "viewer/Navigation.h"
#include "viewer/TreeKeys.h"
#include "viewer/ui/MainKeys.h"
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

// The ports are given *this before the body runs, so their constructors must not use the menus,
// toolbar or panes, which are made only in the body.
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
      optionsPort_(*this) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QString::fromUtf8(kMainCaption));
  setWindowIcon(WindowIcon());

  menus_ = BuildMainMenus(*menuBar(), Commands());
  toolbar_ = new MainToolbar(this);
  addToolBar(Qt::TopToolBarArea, toolbar_);
  // Creates searchTab_ and panes_, which PageTextSearch and QuickFind are handed by dereferencing
  // below, so it cannot move after them.
  BuildPanes();
  findBar_ = new qt::FindBar(*brwViewer_);
  pageZoom_ = new qt::PageZoom(*this, *brwViewer_, state_.preferences);
  pageText_ = new PageTextSearch(*searchTab_, state_.preferences, launcher, this);
  quickFind_ = new QuickFind(
      state_.tree, state_.settings, state_.paths, *pageText_, launcher,
      [this](const QuickFindEntry& entry) { ShowQuickFindPage(entry.node, entry.path); },
      *panes_->RightPane());
  BuildStatusBar();
  ConnectCommands();
  ConnectPanes();
  AddMainWindowKeys(*this, *findBar_, Commands(),
                    [this](MainCommand command) { Run(command, CommandSource::Key); });

  // Created with the window, never opened by a command of its own.
  product_ = std::make_unique<ProductDialog>(state_.settings, *this, this);
  resize(qt::TwipsToPixelsX(state_.window.width), qt::TwipsToPixelsY(state_.window.height));
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildPanes() {
  panes_ = new qt::SplitPanes(qt::TwipsToPixelsX(kSplitterWidth),
                              qt::TwipsToPixelsX(kRebuiltLeftPane), this);
  setCentralWidget(panes_);

  sstOptions_ = new QTabWidget(panes_->LeftPane());
  sstOptions_->setObjectName(QStringLiteral("sstOptions"));
  // The face and size the tabs' twip layout was made for.
  qt::UseDialogFont(*sstOptions_);
  // The tabs are made without a parent; addTab puts them into the strip, and from then on they are
  // deleted with it. The tree likewise belongs to its tab after setParent.
  contentsTab_ = new QWidget;
  contentsTab_->setObjectName(QStringLiteral("tabContents"));
  tvContent_->setParent(contentsTab_);
  tvContent_->setObjectName(QStringLiteral("tvContent"));
  tvContent_->Control()->setAccessibleName(QString::fromLatin1(kTabContents));
  searchTab_ = new SearchTab;
  bookmarksTab_ = new BookmarksTab;
  sstOptions_->addTab(contentsTab_, QString::fromLatin1(kTabContents));
  sstOptions_->addTab(searchTab_, QString::fromLatin1(kTabSearch));
  sstOptions_->addTab(bookmarksTab_, QString::fromLatin1(kTabBookmarks));

  brwViewer_->setParent(panes_->RightPane());
  brwViewer_->setObjectName(QStringLiteral("brwViewer"));
  brwViewer_->hide();  // shown by the load steps

  // The panes follow the window; each tab lays its controls out again once
  // the strip has placed it.
  connect(panes_, &qt::SplitPanes::LaidOut, this, [this] {
    LayOutLeftPane();
    LayOutRightPane();
  });
  // From here on the tabs' events pass through this window's eventFilter first, so the loop stands
  // after all three tabs have been made.
  for (QWidget* tab :
       {contentsTab_, static_cast<QWidget*>(searchTab_), static_cast<QWidget*>(bookmarksTab_)}) {
    tab->installEventFilter(this);
  }
}

void MainWindow::BuildStatusBar() {
  panels_ = qt::SetUpStatusBar(*statusBar(), kStatusBarHeight, kPanels);
}

void MainWindow::ConnectCommands() {
  // A row without an entry has nothing to connect here, but can still run from a toolbar button or
  // a key. The lambda copies the command, so it does not rely on the row.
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
  // The selected page is passed as a function, not as a value, because the selection changes after
  // the window is built.
  AddEditorEntries(*menus_.mnuDebug, host_, editorStarter_, [this] { return SelectedNodePage(); });
}

// Runs a command's table row; an unknown command is ignored. The source matters only for menus: a
// menu command is dropped while its whole menu is disabled, whereas the same command from the
// toolbar or a key still runs. Rows without a menu are not held back either.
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

// Keeps the menu entry and the toolbar button of a command in step. Either may be missing:
// ButtonWithKey gives nullptr for an empty or unknown key. Run does not look at this state; a
// disabled QAction simply no longer emits triggered.
void MainWindow::SetEnabled(MainCommand command, bool enabled) {
  const MainCommandRow* row = FindCommandRow(Commands(), command);
  if (!row) return;
  if (row->entry) (menus_.*row->entry)->setEnabled(enabled);
  if (QAction* button = toolbar_->ButtonWithKey(row->button)) button->setEnabled(enabled);
}

void MainWindow::ConnectPanes() {
  connect(tvContent_, &qt::TreeView::Click, this,
          [this] { ShowNodePage(state_.tree, viewerPort_, tvContent_->SelectedItem()); });
  // Besides the key, the handler gets the item selected at that moment and whether the key moved
  // the selection, so it can tell a move from a key press that left the selection alone.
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

  // Connected only after BuildPanes has added the tabs: adding the first tab makes it current and
  // emits currentChanged, which would otherwise run TabChanged while the window is still being
  // built.
  connect(sstOptions_, &QTabWidget::currentChanged, this, &MainWindow::TabChanged);
  connect(searchTab_, &SearchTab::SearchRequested, this, &MainWindow::SearchButtonCommand);
  connect(searchTab_, &SearchTab::ResultChosen, this,
          [this](int row) { ChooseSearchResult(state_.search, searchPort_, viewerPort_, row); });
  connect(bookmarksTab_, &BookmarksTab::AddClicked, this, &MainWindow::AddBookmarkCommand);
  connect(bookmarksTab_, &BookmarksTab::RemoveClicked, this, &MainWindow::RemoveBookmarkCommand);
  connect(bookmarksTab_, &BookmarksTab::BookmarkChosen, this, &MainWindow::ChooseBookmark);
  connect(bookmarksTab_, &BookmarksTab::ListFocused, this, [this] {
    // Remove is offered only when the list has a bookmark to remove. If the button is already
    // shown, nothing is touched, so its enabled state stays as it was.
    if (!bookmarksTab_->RemoveShown() && bookmarksTab_->lstBookMarks()->count() > 0) {
      bookmarksTab_->SetRemoveShown(true);
      bookmarksTab_->cmdRemove()->setEnabled(true);
    }
  });

  connect(panes_, &qt::SplitPanes::BoundaryDragged, this, &MainWindow::DragSplitter);
  connect(panes_, &qt::SplitPanes::BarReleased, this, &MainWindow::ReleaseSplitter);
}

// Panels count from 1: StatusPanel(2) reads panels_[1]. A number outside the range gives nullptr,
// which callers must expect.
QLabel* MainWindow::StatusPanel(int panel) const {
  if (panel < 1 || panel > static_cast<int>(panels_.size())) return nullptr;
  return panels_[static_cast<std::size_t>(panel - 1)];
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

// ---- hand-off from a second instance ----

void MainWindow::StartHandOffWatch() {
  // handOffWatch_ doubles as the mark that watching has begun, so a second call does nothing. An
  // empty file path means there is nothing to watch for.
  if (handOffWatch_ || state_.paths.HandOffFile.empty()) return;
  // The folder watch answers at once when the file appears, and showing the
  // window looks again. Only a folder that cannot be watched needs the slow
  // poll, so an idle window does not wake up.
  handOffWatch_ = new QFileSystemWatcher(this);
  connect(handOffWatch_, &QFileSystemWatcher::directoryChanged, this, [this] { CheckHandOff(); });
  // The folder is watched rather than the file, because QFileSystemWatcher cannot watch a path
  // that does not exist yet. addPath returns false when the watch fails, and only then is the
  // timer below created.
  if (handOffWatch_->addPath(qt::ToQ(state_.paths.DataFolder))) return;
  handOffPoll_ = new QTimer(this);
  handOffPoll_->setInterval(kHandOffFallbackPollMs);
  connect(handOffPoll_, &QTimer::timeout, this, [this] { CheckHandOff(); });
  handOffPoll_->start();
}

// Takes what a second instance left behind and returns true if there was a raise request or a
// page. A minimised window still counts as visible to Qt, so requests reach it too.
bool MainWindow::CheckHandOff() {
  // While the window is hidden its load steps may still be running (start-up,
  // rebuild) and would replace the handed-over page with the first page; the
  // file waits until the window is shown.
  if (!isVisible()) return false;
  // Kept in a variable because both files have to be looked at in the same call.
  const bool raised = ReceiveRaiseRequest(state_.paths.RaiseFile, *this);
  // ReceiveHandOff stands to the left of || on purpose: with raised first, a raise request would
  // short-circuit the expression and the handed-over page would not be read.
  return ReceiveHandOff(state_.paths.HandOffFile, handOffTaken_, viewerPort_, *this) || raised;
}

// ---- ending ----

void MainWindow::closeEvent(QCloseEvent* event) {
  // The close is accepted unconditionally; nothing after this line can keep the window open.
  event->accept();
  // Must precede UnloadMainWindow, which is given state_.window along with the settings file's
  // path: the record has to hold the final size and place by then.
  RecordGeometry();
  UnloadMainWindow({state_.settings, state_.window, state_.options}, state_.paths.SettingsFile,
                   host_, *this);
}

}  // namespace zant::ui
