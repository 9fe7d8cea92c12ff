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
#include <functional>

#include "app/BuildPipeline.h"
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
#include "platform/qt/SplitterBar.h"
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

MainWindow::MainWindow(RunState& state, Host& host, SplashPort& splash)
    : state_(state),
      host_(host),
      splash_(splash),
      // The window, its menus, tree and lists come on screen first; the
      // engine starts once they are painted (commands wait until then).
      brwViewer_(new qt::WebView(nullptr, qt::WebView::EngineStart::AfterFirstPaint)),
      tvContent_(new qt::TreeView),
      leftPanePixels_(qt::TwipsToPixelsX(kRebuiltLeftPane)),
      wait_(std::make_unique<WaitWindow>(this)),
      viewerPort_(*this),
      searchPort_(*this),
      bookmarkPort_(*this),
      optionsPort_(*this) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QString::fromUtf8(kMainCaption));
  setWindowIcon(WindowIcon());

  menus_ = BuildMainMenus(*menuBar());
  toolbar_ = new MainToolbar(this);
  addToolBar(Qt::TopToolBarArea, toolbar_);
  BuildPanes();
  findBar_ = new qt::FindBar(*brwViewer_);
  pageZoom_ = new qt::PageZoom(*this, *brwViewer_, state_.preferences);
  pageText_ = new PageTextSearch(*searchTab_, state_.preferences, this);
  BuildStatusBar();
  ConnectMenus();
  ConnectPanes();
  AddMainWindowKeys(*this, *findBar_, [this](const std::string& key) {
    RunToolbarCommand(state_.tree, state_.search, state_.flags.HomePage, viewerPort_, searchPort_,
                      key);
  });

  // Created with the window, never opened by a command of its own.
  product_ = std::make_unique<ProductDialog>(state_.settings, *this, this);
  resize(qt::TwipsToPixelsX(state_.window.width), qt::TwipsToPixelsY(state_.window.height));
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildPanes() {
  panes_ = new QWidget(this);
  panes_->setObjectName(QStringLiteral("panes"));
  setCentralWidget(panes_);

  leftPane_ = new QWidget(panes_);
  leftPane_->setObjectName(QStringLiteral("picLeftPane"));
  splitter_ = new qt::SplitterBar(panes_);
  splitter_->setObjectName(QStringLiteral("picSplitter"));
  rightPane_ = new QWidget(panes_);
  rightPane_->setObjectName(QStringLiteral("picRightPane"));

  sstOptions_ = new QTabWidget(leftPane_);
  sstOptions_->setObjectName(QStringLiteral("sstOptions"));
  // The face and size the tabs' twip layout was made for.
  qt::UseDialogFont(*sstOptions_);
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
    // Room for a line of text before the panel has one: an empty label asks
    // for a little less height than one with text.
    panel->setText(QStringLiteral("Ag"));
    panel->setMinimumHeight(panel->sizeHint().height());
    panel->clear();
    bar->addWidget(panel, kPanels[i].width > 0 ? 0 : 1);
    panels_[i] = panel;
  }
  // Never lower than the panels need (a large font): a bar too low clips
  // them.
  bar->setFixedHeight(std::max(bar->height(), bar->sizeHint().height()));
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
    std::function<void()> command;
  };
  const Navigation navigation[] = {
      {m.mnuPrint, m.mnuFile, [this] { PrintPage(viewerPort_); }},
      {m.mnuCopy, m.mnuEdit, [this] { CopyFromViewer(viewerPort_); }},
      {m.mnuAll, m.mnuEdit, [this] { SelectAllInViewer(viewerPort_); }},
      {m.mnuBack, m.mnuGo, [this] { NavigateBack(viewerPort_); }},
      {m.mnuForward, m.mnuGo, [this] { NavigateForward(viewerPort_); }},
      {m.mnuPrev, m.mnuGo, [this] { PreviousInContent(state_.tree, viewerPort_); }},
      {m.mnuNxt, m.mnuGo, [this] { NextInContent(state_.tree, viewerPort_); }},
      {m.mnuHome, m.mnuGo, [this] { GoHomePage(state_.tree, viewerPort_, state_.flags.HomePage); }},
      {m.mnuLocate, m.mnuGo,
       [this] { LocateSearchItem(state_.tree, state_.search, searchPort_, viewerPort_); }},
  };
  for (const Navigation& n : navigation) {
    connect(n.entry, &QAction::triggered, this, [n] {
      if (!n.menu->menuAction()->isEnabled()) return;
      n.command();
    });
  }

  // The viewer's zoom and find bar, in the Edit menu.
  const std::pair<QAction*, void (*)(MainWindow&)> page[] = {
      {m.mnuZoomIn, [](MainWindow& w) { w.pageZoom_->ZoomIn(); }},
      {m.mnuZoomOut, [](MainWindow& w) { w.pageZoom_->ZoomOut(); }},
      {m.mnuActualSize, [](MainWindow& w) { w.pageZoom_->ActualSize(); }},
      {m.mnuFind, [](MainWindow& w) { w.findBar_->Open(); }},
  };
  for (const auto& [entry, command] : page) {
    connect(entry, &QAction::triggered, this, [this, command = command] {
      if (menus_.mnuEdit->menuAction()->isEnabled()) command(*this);
    });
  }

  AddEditorEntries(*m.mnuDebug, host_, editorStarter_, [this] { return SelectedNodePage(); });
}

void MainWindow::ConnectPanes() {
  connect(toolbar_, &MainToolbar::ButtonClick, this, [this](const QString& key) {
    RunToolbarCommand(state_.tree, state_.search, state_.flags.HomePage, viewerPort_, searchPort_,
                      qt::FromQ(key));
  });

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

  connect(sstOptions_, &QTabWidget::currentChanged, this, &MainWindow::TabChanged);
  connect(searchTab_, &SearchTab::SearchRequested, this, &MainWindow::SearchButtonCommand);
  connect(searchTab_, &SearchTab::ResultChosen, this,
          [this](int row) { ChooseSearchResult(state_.search, searchPort_, viewerPort_, row); });
  connect(bookmarksTab_, &BookmarksTab::AddClicked, this, &MainWindow::AddBookmarkCommand);
  connect(bookmarksTab_, &BookmarksTab::RemoveClicked, this, &MainWindow::RemoveBookmarkCommand);
  connect(bookmarksTab_, &BookmarksTab::BookmarkChosen, this, &MainWindow::ChooseBookmark);
  connect(bookmarksTab_, &BookmarksTab::ListFocused, this, [this] {
    if (!bookmarksTab_->RemoveShown() && bookmarksTab_->lstBookMarks()->count() > 0) {
      bookmarksTab_->SetRemoveShown(true);
      bookmarksTab_->cmdRemove()->setEnabled(true);
    }
  });

  connect(splitter_, &qt::SplitterBar::Dragged, this, &MainWindow::DragSplitter);
  connect(splitter_, &qt::SplitterBar::Released, this, &MainWindow::ReleaseSplitter);
}

QLabel* MainWindow::StatusPanel(int panel) const {
  if (panel < 1 || panel > static_cast<int>(panels_.size())) return nullptr;
  return panels_[static_cast<std::size_t>(panel - 1)];
}

// ---- hand-off from a second instance ----

void MainWindow::StartHandOffWatch() {
  if (handOffWatch_ || state_.paths.HandOffFile.empty()) return;
  // The folder watch answers at once when the file appears, and showing the
  // window looks again. Only a folder that cannot be watched needs the slow
  // poll, so an idle window does not wake up.
  handOffWatch_ = new QFileSystemWatcher(this);
  connect(handOffWatch_, &QFileSystemWatcher::directoryChanged, this, [this] { CheckHandOff(); });
  if (handOffWatch_->addPath(qt::ToQ(state_.paths.DataFolder))) return;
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
  const bool raised = ReceiveRaiseRequest(state_.paths.RaiseFile, *this);
  return ReceiveHandOff(state_.paths.HandOffFile, viewerPort_, *this) || raised;
}

// ---- ending ----

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  RecordGeometry();
  UnloadMainWindow({state_.settings, state_.window, state_.options}, state_.paths.SettingsFile,
                   host_, *this);
}

}  // namespace zant::ui
