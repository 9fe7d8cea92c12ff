#pragma once
// frmMain: the help viewer's main window. A toolbar on top, the status bar
// sbcool at the bottom, the left pane with the tab strip (contents tree,
// keyword search, bookmarks), the splitter bar, and the right pane with the
// page viewer brwViewer and the quick-find field over it. It is the main
// window's port the start-up drives; the ports of its parts (viewer, search
// tab, bookmarks tab) and of its options dialog are small objects it owns
// and hands to the core. Its menu entries, toolbar buttons and keys run the
// commands of one table (MainCommands.h). It receives the pages a second
// instance hands over.

#include <QMainWindow>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/HandOff.h"
#include "app/RunState.h"
#include "app/WindowPorts.h"
#include "options/ui/EditorMenu.h"
#include "platform/Host.h"
#include "platform/ThreadLauncher.h"
#include "viewer/MainLayout.h"
#include "viewer/MainWindowPort.h"
#include "viewer/ui/MainCommands.h"
#include "viewer/ui/MainMenus.h"
#include "viewer/ui/MainWindowPorts.h"

class QFileSystemWatcher;
class QLabel;
class QTabWidget;
class QTimer;

namespace zant {
class SplashPort;
class AboutDialog;
class OptionsDialog;
class ProductDialog;
class WebDialog;
}  // namespace zant

namespace zant::qt {
class FindBar;
class PageZoom;
class SplitPanes;
class SplitterBar;
class TreeView;
class WebView;
}  // namespace zant::qt

namespace zant::ui {

class BookmarksTab;
class BuildErrorWindow;
class MainToolbar;
class PageTextSearch;
class QuickFind;
class SearchTab;
class WaitWindow;

inline constexpr const char* kMainCaption = "ZANT Help";
// The slow look at the hand-off file, instead of the folder watch where the
// data folder cannot be watched.
inline constexpr int kHandOffFallbackPollMs = 1000;

// The tabs of sstOptions, in order.
inline constexpr const char* kTabContents = "Contents";
inline constexpr const char* kTabSearch = "Search";
inline constexpr const char* kTabBookmarks = "Bookmarks";

class MainWindow : public QMainWindow, public MainWindowPort {
  Q_OBJECT

 public:
  // The splash is the one the rebuilds show again; launcher starts the
  // threads of the window's work (the full-text index's build, quick find's
  // search of the page text).
  MainWindow(RunState& state, Host& host, SplashPort& splash, ThreadLauncher& launcher);
  ~MainWindow() override;

  // The ports of the window's parts, and all of its ports together.
  ViewerPort& Viewer() { return viewerPort_; }
  SearchPort& Search() { return searchPort_; }
  BookmarkPort& Bookmarks() { return bookmarkPort_; }
  WindowPorts Ports() { return {*this, viewerPort_, searchPort_, bookmarkPort_, optionsPort_}; }

  // The window's commands, one row each, in the order of their menu
  // entries (MainCommands.h).
  static std::span<const MainCommandRow> Commands();
  // Runs the command; from a menu, only while that menu is enabled.
  void Run(MainCommand command, CommandSource source);
  // Enables or disables the command: its menu entry and its toolbar button
  // together.
  void SetEnabled(MainCommand command, bool enabled);

  // Controls
  qt::WebView* brwViewer() const { return brwViewer_; }
  qt::TreeView* tvContent() const { return tvContent_; }
  MainToolbar* Toolbar1() const { return toolbar_; }
  const MainMenus& Menus() const { return menus_; }
  QTabWidget* sstOptions() const { return sstOptions_; }
  SearchTab* SearchPage() const { return searchTab_; }
  BookmarksTab* BookmarksPage() const { return bookmarksTab_; }
  QWidget* picLeftPane() const;
  qt::SplitterBar* picSplitter() const;
  QWidget* picRightPane() const;
  WaitWindow* frmWait() const { return wait_.get(); }
  // The viewer's find bar and zoom.
  qt::FindBar* findBar() const { return findBar_; }
  qt::PageZoom* pageZoom() const { return pageZoom_; }
  // "Also search page text" and the full-text index behind it.
  PageTextSearch* pageTextSearch() const { return pageText_; }
  // The quick-find field over the page.
  QuickFind* quickFind() const { return quickFind_; }
  // Status bar panel 1 to 3 (nullptr outside).
  QLabel* StatusPanel(int panel) const;
  OptionsDialog* Options() const { return options_.get(); }

  // Looks for a handed-over page and a request to come to the front now
  // (the watch and the poll call it). Only a shown window takes them; until
  // then the files wait.
  bool CheckHandOff();

  // Disables (false) or enables the File, Edit, Go and Tools menus, with
  // their shortcuts.
  void SetMainMenusEnabled(bool enabled);

  // Commands of the menus and of the left pane.
  void ExitCommand();
  void BuildManualCommand();
  void OptionsCommand();
  void JumpToWebCommand();
  void AboutCommand();
  void RebuildCommand();
  void SearchButtonCommand();
  void AddBookmarkCommand();
  void RemoveBookmarkCommand();
  void ChooseBookmark(int row);
  // A page chosen in quick find: node `node` selected in the contents tree
  // on the Contents tab and its page shown, as a click on it does, with the
  // keyboard in the tree; a page without a node (0) is shown alone.
  void ShowQuickFindPage(int node, const std::string& path);

  // The splitter bar dragged with the left button would put the pane
  // boundary `boundary` pixels from the window's left edge. Released: the
  // settings are saved.
  void DragSplitter(int boundary);
  void ReleaseSplitter();
  int LeftPaneWidth() const;

  // MainWindowPort
  void StartMainWindowLoad() override;
  void ShowMainWindow() override;
  void HideMainWindow() override;
  void SetMainWindowEnabled(bool enabled) override;
  void FocusMainWindow() override;
  void SetMainWindowNormal() override;
  void RaiseMainWindow() override;
  bool MainWindowMaximized() const override;
  void ApplyGeometry() override;
  void CentreMainWindow() override;
  void ShowBuildErrors(const std::string& text) override;
  bool DebugMenuVisible() const override;
  void SetDebugMenuVisible(bool visible) override;

 protected:
  // Unloading the window ends the program (settings saved first).
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPanes();
  void BuildStatusBar();
  void ConnectCommands();
  void ConnectPanes();
  void StartHandOffWatch();
  void TabChanged(int index);
  // The node selected in the contents tree, when it is a node of the table.
  std::string SelectedNodePage() const;

  // Layout (MainWindowLayout.cpp)
  void LayOutLeftPane();
  void LayOutRightPane();
  // Copies the window's size, place, state and panes into state.window.
  void RecordGeometry();

  RunState& state_;
  Host& host_;
  SplashPort& splash_;
  qt::WebView* brwViewer_;
  qt::TreeView* tvContent_;
  MainToolbar* toolbar_ = nullptr;
  MainMenus menus_;
  qt::SplitPanes* panes_ = nullptr;
  QTabWidget* sstOptions_ = nullptr;
  QWidget* contentsTab_ = nullptr;
  SearchTab* searchTab_ = nullptr;
  BookmarksTab* bookmarksTab_ = nullptr;
  std::vector<QLabel*> panels_;
  double treeHeight_ = kTreeHeight;
  bool loaded_ = false;
  std::unique_ptr<WaitWindow> wait_;
  std::unique_ptr<BuildErrorWindow> errorWindow_;
  std::unique_ptr<OptionsDialog> options_;
  std::unique_ptr<WebDialog> web_;
  std::unique_ptr<AboutDialog> about_;
  std::unique_ptr<ProductDialog> product_;
  DetachedProcessStarter editorStarter_;
  qt::FindBar* findBar_ = nullptr;
  qt::PageZoom* pageZoom_ = nullptr;
  PageTextSearch* pageText_ = nullptr;
  QuickFind* quickFind_ = nullptr;
  QFileSystemWatcher* handOffWatch_ = nullptr;
  QTimer* handOffPoll_ = nullptr;
  HandOffTaken handOffTaken_;
  // The ports of the window's parts and of its options dialog.
  MainViewerPort viewerPort_;
  MainSearchPort searchPort_;
  MainBookmarkPort bookmarkPort_;
  MainOptionsPort optionsPort_;
};

}  // namespace zant::ui
