#pragma once
// frmPrint: the manual builder window. A contents tree (tvPrint) on the left
// to choose pages and folders from, a preview browser (brwPrint) on the
// right that shows the manual as it grows, a splitter bar between them, a
// status bar (sbcool) with the save state and the save location, and the
// menus of the builder's commands. The commands themselves are the manual
// builder's logic; this window is their port to the screen.
//
// While a command of the window runs (an addition walking a folder, a
// message or dialog of Save, Clear or Print) further commands and closing
// the window are ignored: the running command owns the working manual and
// this window. While a dialog of the main window holds it (the About box
// disables the main window and so this window, its child) it takes no input
// and does not close.

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>
#include <string>

#include "manual/ManualPort.h"
#include "platform/Host.h"
#include "platform/Preferences.h"
#include "platform/ProgramInfo.h"
#include "state/ContentNodes.h"
#include "state/DataPaths.h"
#include "state/ManualState.h"
#include "state/PartSets.h"
#include "state/Settings.h"

class QAction;
class QLabel;
class QMenu;

namespace zant::qt {
class FindBar;
class PageZoom;
class SplitPanes;
class SplitterBar;
class TreeView;
class WebView;
}  // namespace zant::qt

namespace zant::ui {

class ManualWaitWindow;
class NoticeWindow;

// Sizes in twips.
inline constexpr double kBuilderWidth = 11025;
inline constexpr double kBuilderHeight = 6720;
inline constexpr double kBuilderLeftPane = 3015;
inline constexpr double kBuilderSplitter = 105;
inline constexpr double kBuilderStatusHeight = 375;

// The records the builder reads or writes; they outlive the window.
struct BuilderRecords {
  ManualState& manual;         // the manual under construction
  ContentTree& tree;           // the builder tree's node table and its marks
  PartSets& parts;             // where the page import splits page paths
  Settings& settings;          // the tree's root name, the RTF copy's name
  const DataPaths& paths;      // the navigation list, the working manual file
  const ProgramInfo& program;  // its folder: the default save location, the RTF folder
  Preferences& preferences;    // the preview's zoom
};

// What tests and scripted runs put in place of the platform's dialogs.
struct ManualBuilderHooks {
  // Replaces the save dialog: given the filter, gives the chosen full path
  // or "" for a cancelled dialog.
  std::function<std::string(const std::string& filter)> saveDialog;
  // Replaces the desktop's default handler for opening a file; gives
  // whether the file was opened.
  std::function<bool(const std::string& path)> openFile;
  // When set, Print Manual prints into this PDF file instead of showing the
  // print dialog.
  QString printFile;
};

class ManualBuilderWindow : public QMainWindow, public ManualPort {
  Q_OBJECT

 public:
  // `owner` is the main window: the builder is centred on it, and closing
  // the builder enables it and gives it the focus. `setMainMenusEnabled`
  // enables or disables the main window's File, Edit, Go and Tools menus.
  ManualBuilderWindow(const BuilderRecords& records, Host& host, QWidget* owner,
                      std::function<void(bool)> setMainMenusEnabled, ManualBuilderHooks hooks = {});
  ~ManualBuilderWindow() override;

  // The window's load steps: an empty, unsaved manual at the default save
  // location, the welcome text, the tree reloaded from the navigation list.
  void Load();
  // Gives the window its starting size, centred on its owner.
  void PlaceOnOwner();

  // The menu commands; each is ignored while a command is running.
  void AddSelection();
  void Save();
  void SavePdfCommand();
  void PrintManualCommand();
  void ClearManualCommand();
  void ShowHtmlCommand();
  void CreateRtfCommand();
  void ShowRtfCommand();

  // True while a command of the window (or an addition) is running.
  bool Busy() const;

  // Moves the pane boundary as a drag of the splitter bar does, to
  // `position` pixels from the panes' left edge where the rule lets it.
  void DragSplitter(int position);
  int PaneAreaWidth() const;
  int LeftPaneWidth() const;
  int RightPaneWidth() const;

  // Controls.
  qt::TreeView* tvPrint() const { return tree_; }
  qt::WebView* brwPrint() const { return preview_; }
  // The preview's find bar and zoom.
  qt::FindBar* findBar() const { return findBar_; }
  qt::PageZoom* pageZoom() const { return pageZoom_; }
  qt::SplitterBar* picSplitter() const;
  QWidget* picLeftPane() const;
  QWidget* picRightPane() const;
  ManualWaitWindow* WaitWindow() const { return wait_; }
  NoticeWindow* Notice() const { return notice_; }
  // Status panel 1 (save state) or 2 (save location).
  QLabel* StatusPanel(int panel) const;
  // A menu entry or menu by its name (mnuSave, mnuPage, mnuView, ...).
  QAction* MenuAction(const QString& name) const;

  // ManualPort.
  void PreviewNavigate(const std::string& address) override;
  PrintOutcome PrintPreview() override;
  PrintOutcome WriteManualPdf(const ManualBook& book, const std::string& path) override;
  void PreviewSelectAllAndCopy() override;
  std::string ClipboardText() override;
  void ShowSaveState(const std::string& text) override;
  void ShowSaveLocation(const std::string& text) override;
  void SetBuilderCaption(const std::string& text) override;
  void SetPrintManualEnabled(bool enabled) override;
  void SetShowRtfEnabled(bool enabled) override;
  void SetBuilderEnabled(bool enabled) override;
  void FocusBuilder() override;
  TreeSink* BuilderTree() override;
  void ExpandBuilderRoot() override;
  void SetBuilderNodeExpandedImage(int index, int image) override;
  void ShowProgressWindow() override;
  void HideProgressWindow() override;
  void ShowNotice(const std::string& label, bool okEnabled) override;
  void CloseNotice() override;
  void SetMainMenusEnabled(bool enabled) override;
  void SetMainWindowEnabled(bool enabled) override;
  void FocusMainWindow() override;
  std::string ShowSaveDialog(const std::string& filter, const SaveStart& start) override;
  bool OpenWithDefaultHandler(const std::string& path) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  class CommandScope;

  void BuildMenus();
  QAction* AddEntry(QMenu* menu, const char* name, const char* caption,
                    void (ManualBuilderWindow::*command)());

  BuilderRecords records_;
  Host& host_;
  QPointer<QWidget> owner_;
  std::function<void(bool)> setMainMenusEnabled_;
  ManualBuilderHooks hooks_;
  int running_ = 0;

  qt::SplitPanes* panes_;
  qt::TreeView* tree_;
  qt::WebView* preview_;
  qt::FindBar* findBar_;
  qt::PageZoom* pageZoom_;
  QLabel* statusSaved_;
  QLabel* statusLocation_;
  ManualWaitWindow* wait_;
  NoticeWindow* notice_;
};

}  // namespace zant::ui
