/*
 * Puts the manual builder on the screen and serves as the port through which its logic reaches
 * that screen. A menu entry calls a command method, which gives up if another command runs, marks
 * the window busy and passes the records, the host and the window itself to a free function. That
 * function answers through the ManualPort overrides in the later part. The records are held by
 * reference, so window and logic work on the same manual state. The constructor makes the controls
 * and menus; Load and PlaceOnOwner are separate calls that fill and place the window.
 */
#include "manual/ui/ManualBuilderWindow.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "manual/ManualAssembly.h"
#include "manual/ManualCommands.h"
#include "manual/ui/BookChapters.h"
#include "manual/ui/BuilderLayout.h"
#include "manual/ui/ManualWaitWindow.h"
#include "manual/ui/NoticeWindow.h"
#include "manual/ui/SaveDialog.h"
#include "platform/qt/BookPdf.h"
#include "platform/qt/Display.h"
#include "platform/qt/FindBar.h"
#include "platform/qt/Icons.h"
#include "platform/qt/PageKeys.h"
#include "platform/qt/PageZoom.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SplitPanes.h"
#include "platform/qt/StatusPanels.h"
#include "platform/qt/TreeView.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WebView.h"
#include "platform/qt/WindowKeys.h"
#include "platform/qt/WindowPlacement.h"

namespace zant::ui {

namespace {

// The order counts: the constructor takes the first label made from this table as the save state
// and the second as the save location.
constexpr qt::StatusPanelDesign kPanels[] = {
    {"sbcoolPanel1", "Unsaved", "", 1800, true},
    {"sbcoolPanel2", "Save Location:", "", 0},
};

// The pane holds the control alone, filling it.
void FillPane(QWidget& pane, QWidget* child) {
  // The layout installs itself on the pane, and adding the child makes the pane its parent. The
  // tree and the preview are created without a parent and get their owner here.
  auto* layout = new QVBoxLayout(&pane);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(child);
}

}  // namespace

// Marks a command of the window as running for its lifetime.
class ManualBuilderWindow::CommandScope {
 public:
  // A count rather than a flag, so that the end of an inner scope would not clear the mark of an
  // outer one. The destructor lowers it on every way out of a command, early returns and
  // exceptions included.
  explicit CommandScope(ManualBuilderWindow& window) : window_(window) { ++window_.running_; }
  ~CommandScope() { --window_.running_; }
  // A copy would lower the count without having raised it, and Busy could then give false during a
  // command.
  CommandScope(const CommandScope&) = delete;
  CommandScope& operator=(const CommandScope&) = delete;

 private:
  ManualBuilderWindow& window_;
};

ManualBuilderWindow::ManualBuilderWindow(const BuilderRecords& records, Host& host, QWidget* owner,
                                         std::function<void(bool)> setMainMenusEnabled,
                                         ManualBuilderHooks hooks)
    : QMainWindow(owner, Qt::Window),
      records_(records),
      host_(host),
      owner_(owner),
      setMainMenusEnabled_(std::move(setMainMenusEnabled)),
      hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("frmPrint"));
  // An accepted close deletes the window, so it must be created with new, and a plain pointer to
  // it must not be used after that. An ignored close leaves it alive.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(WindowIcon());

  // A twip is 1/1440 inch: at 96 pixels per inch the bar's 105 twips come to 7 pixels and the left
  // pane's 3015 to 201.
  panes_ = new qt::SplitPanes(qt::TwipsToPixelsX(kBuilderSplitter),
                              qt::TwipsToPixelsX(kBuilderLeftPane), this);
  setCentralWidget(panes_);

  tree_ = new qt::TreeView;
  tree_->setObjectName(QStringLiteral("tvPrint"));
  tree_->Control()->setAccessibleName(QStringLiteral("Contents"));
  FillPane(*panes_->LeftPane(), tree_);
  // A drag only reports a position; DragSplitter decides whether the boundary follows.
  connect(panes_, &qt::SplitPanes::BoundaryDragged, this, &ManualBuilderWindow::DragSplitter);

  // The manual's text itself (txtPreview's role) is kept in the manual's record.
  preview_ = new qt::WebView;
  preview_->setObjectName(QStringLiteral("brwPrint"));
  FillPane(*panes_->RightPane(), preview_);
  // The preview must exist before the find bar and the zoom, and both of these before the page
  // keys, which take them by reference.
  findBar_ = new qt::FindBar(*preview_);
  pageZoom_ = new qt::PageZoom(*this, *preview_, records_.preferences);
  qt::AddPageKeys(*this, *findBar_, *pageZoom_);
  // Escape closes the window as its close button does (with the save
  // question), also where there is no window manager to give it one; while
  // the find bar has the keyboard it closes the bar.
  qt::AddEscapeKey(*this, *findBar_, [this] { close(); });

  statusBar()->setSizeGripEnabled(true);
  const std::vector<QLabel*> panels =
      qt::SetUpStatusBar(*statusBar(), kBuilderStatusHeight, kPanels);
  statusSaved_ = panels[0];
  statusLocation_ = panels[1];
  statusSaved_->setAccessibleDescription(QStringLiteral("Save state"));
  statusLocation_->setAccessibleDescription(QStringLiteral("Save location"));

  BuildMenus();

  // Both windows are made once and then only shown and hidden, so their pointers hold for as long
  // as this window lives.
  wait_ = new ManualWaitWindow(records_.manual, this);
  notice_ = new NoticeWindow(this);
}

ManualBuilderWindow::~ManualBuilderWindow() = default;

// The object name is what MenuAction later searches for. The connection has this window as its
// context, so it ends with the window, and the lambda drops the checked flag that the signal
// carries.
QAction* ManualBuilderWindow::AddEntry(QMenu* menu, const char* name, const char* caption,
                                       void (ManualBuilderWindow::*command)()) {
  QAction* action = menu->addAction(QString::fromUtf8(caption));
  action->setObjectName(QString::fromUtf8(name));
  connect(action, &QAction::triggered, this, [this, command] { (this->*command)(); });
  return action;
}

void ManualBuilderWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
  file->menuAction()->setObjectName(QStringLiteral("mnuFile"));
  AddEntry(file, "mnuSave", "Save", &ManualBuilderWindow::Save);
  AddEntry(file, "mnuPage", "Print Manual", &ManualBuilderWindow::PrintManualCommand);
  // An addition: after the entries the menu always had.
  AddEntry(file, "mnuSavePdf", "Save as PDF...", &ManualBuilderWindow::SavePdfCommand);

  QMenu* view = menuBar()->addMenu(QStringLiteral("View"));
  view->menuAction()->setObjectName(QStringLiteral("mnuView"));
  AddEntry(view, "mnuHTML", "Show Current HTML Version", &ManualBuilderWindow::ShowHtmlCommand);
  AddEntry(view, "mnuWord", "Show RTF Version", &ManualBuilderWindow::ShowRtfCommand);
  // Hiding the menu's own action takes the whole menu off the bar. Its entries still exist,
  // because SetShowRtfEnabled looks up mnuWord by name.
  view->menuAction()->setVisible(false);
  view->menuAction()->setEnabled(false);

  QMenu* manage = menuBar()->addMenu(QStringLiteral("Document Management"));
  manage->menuAction()->setObjectName(QStringLiteral("mnuManage"));
  QAction* add =
      AddEntry(manage, "mnuAdd", "Add Selection to Manual", &ManualBuilderWindow::AddSelection);
  add->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));

  QMenu* tools = menuBar()->addMenu(QStringLiteral("Tools"));
  tools->menuAction()->setObjectName(QStringLiteral("mnuTools"));
  AddEntry(tools, "mnuClearMan", "Clear Current Manual", &ManualBuilderWindow::ClearManualCommand);
  QAction* rtf =
      AddEntry(tools, "mnuWordVer", "Create RTF Version", &ManualBuilderWindow::CreateRtfCommand);
  // Out of reach from the menu; CreateRtfCommand can still be called directly.
  rtf->setVisible(false);
  rtf->setEnabled(false);
}

// Searches all levels of child objects, so it finds entries inside menus as well as the menus' own
// actions. An unknown name gives null. SetPrintManualEnabled and SetShowRtfEnabled use the result
// directly, so their names must match those given in BuildMenus.
QAction* ManualBuilderWindow::MenuAction(const QString& name) const {
  return findChild<QAction*>(name);
}

QLabel* ManualBuilderWindow::StatusPanel(int panel) const {
  switch (panel) {
    case 1:
      return statusSaved_;
    case 2:
      return statusLocation_;
    default:
      return nullptr;
  }
}

void ManualBuilderWindow::Load() {
  // Loading does not ask Busy first, but it counts as a command itself: menu commands and closing
  // are refused until it ends.
  CommandScope scope(*this);
  LoadManualBuilder(records_.manual, records_.tree, records_.program.folder,
                    records_.settings.RootName, records_.paths.NavListFile, host_, *this);
}

void ManualBuilderWindow::PlaceOnOwner() {
  // The size is set first because centring depends on it. At 96 pixels per inch it is 735 by 448
  // pixels.
  resize(qt::TwipsToPixelsX(kBuilderWidth), qt::TwipsToPixelsY(kBuilderHeight));
  qt::CentreOnOwner(*this, owner_);
}

// Two sources are needed: the count covers commands started here, and the flag in the shared
// manual record covers an addition even when no scope of this window is open.
bool ManualBuilderWindow::Busy() const {
  return running_ > 0 || records_.manual.AdditionRunning;
}

// ---------------------------------------------------------------------------
// Menu commands
// ---------------------------------------------------------------------------

void ManualBuilderWindow::AddSelection() {
  // The check has to come before the scope. The scope raises the count that Busy reads, so in the
  // other order the command would refuse itself. The other commands follow the same order.
  if (Busy()) return;
  CommandScope scope(*this);
  AddSelectionToManual(
      {records_.manual, records_.tree, records_.parts, records_.paths.WorkingManualFile}, host_,
      *this, tree_->SelectedItem());
}

void ManualBuilderWindow::Save() {
  if (Busy()) return;
  CommandScope scope(*this);
  // Each command tells its own failure; the window has nothing to add.
  static_cast<void>(SaveManual(records_.manual, host_, *this));
}

void ManualBuilderWindow::SavePdfCommand() {
  if (Busy()) return;
  CommandScope scope(*this);
  static_cast<void>(
      SaveManualAsPdf(records_.manual, records_.paths.WorkingManualFile, host_, *this));
}

void ManualBuilderWindow::PrintManualCommand() {
  if (Busy()) return;
  CommandScope scope(*this);
  PrintManual(records_.manual, host_, *this);
}

void ManualBuilderWindow::ClearManualCommand() {
  if (Busy()) return;
  CommandScope scope(*this);
  ClearManual(records_.manual, records_.tree, host_, *this);
}

void ManualBuilderWindow::ShowHtmlCommand() {
  if (Busy()) return;
  CommandScope scope(*this);
  ShowHtmlVersion(records_.manual, records_.program.folder, host_, *this);
}

void ManualBuilderWindow::CreateRtfCommand() {
  if (Busy()) return;
  CommandScope scope(*this);
  static_cast<void>(CreateRtfVersion(records_.manual, records_.settings.ManualName,
                                     records_.program.folder, host_, *this));
}

void ManualBuilderWindow::ShowRtfCommand() {
  if (Busy()) return;
  CommandScope scope(*this);
  ShowRtfVersion(records_.manual, host_, *this);
}

// Closing runs the unsaved-changes question and the clean-up. While a
// command runs the close is ignored: the command still uses this window. So
// it is while the window is disabled: a dialog of the main window (About)
// holds both, and the clean-up would enable the main window behind it.
void ManualBuilderWindow::closeEvent(QCloseEvent* event) {
  // An import disables only the menu bar and the panes, so isEnabled stays true during it and Busy
  // is what refuses the close.
  if (Busy() || !isEnabled()) {
    event->ignore();
    return;
  }
  {
    // The question may let further events in; a second close request arriving then finds the
    // window busy and is ignored. The block ends the scope before the close is accepted.
    CommandScope scope(*this);
    // No answer is taken back from this call, so the close goes ahead after it in every case.
    CloseManualBuilder(records_.manual, records_.tree, host_, *this);
  }
  // Deletion after an accepted close waits for the event loop, so these two are put away at once.
  wait_->hide();
  notice_->hide();
  event->accept();
}

// ---------------------------------------------------------------------------
// Panes and splitter
// ---------------------------------------------------------------------------

void ManualBuilderWindow::DragSplitter(int position) {
  // A refused position is dropped, not moved to the nearest allowed one: in an area 1000 pixels
  // wide, 300 (30 %) moves the boundary, while 900 (90 %) leaves it where it was.
  if (!SplitterPositionAccepted(position, PaneAreaWidth())) return;
  panes_->SetLeftWidth(position);
}

int ManualBuilderWindow::PaneAreaWidth() const {
  return panes_->width();
}

int ManualBuilderWindow::LeftPaneWidth() const {
  return panes_->LeftPane()->width();
}

int ManualBuilderWindow::RightPaneWidth() const {
  return panes_->RightPane()->width();
}

qt::SplitterBar* ManualBuilderWindow::picSplitter() const {
  return panes_->Bar();
}

QWidget* ManualBuilderWindow::picLeftPane() const {
  return panes_->LeftPane();
}

QWidget* ManualBuilderWindow::picRightPane() const {
  return panes_->RightPane();
}

// ---------------------------------------------------------------------------
// The builder's port
// ---------------------------------------------------------------------------

void ManualBuilderWindow::PreviewNavigate(const std::string& address) {
  preview_->Navigate(address);
}

PrintOutcome ManualBuilderWindow::PrintPreview() {
  // With a print file set, no dialog appears. The default outcome stands for success; a failure
  // carries the text for the caller to show.
  if (!hooks_.printFile.isEmpty()) {
    if (preview_->PrintToPdf(hooks_.printFile)) return {};
    return {false, "The manual could not be printed to " + qt::FromQ(hooks_.printFile) + "."};
  }
  const qt::ExecResult result = preview_->ExecWB(PageCommand::Print, PageCommandOption::DoDefault);
  return {result.ok, result.description};
}

PrintOutcome ManualBuilderWindow::WriteManualPdf(const ManualBook& book, const std::string& path) {
  const QList<qt::PdfChapter> chapters = PdfChaptersOf(book);
  const QString file = qt::ToQ(path);
  // The name passed along is the file name up to its last dot: "guide.v2.pdf" gives "guide.v2".
  const qt::BookOutcome outcome =
      qt::WriteBookPdf(QByteArray::fromStdString(book.html), qt::ToQ(book.folder), chapters,
                       QFileInfo(file).completeBaseName(), file, this);
  return {outcome.ok, outcome.description};
}

void ManualBuilderWindow::PreviewSelectAllAndCopy() {
  // Copy works on the selection, so everything is selected first. The results are not passed on;
  // the caller reads the copied text through ClipboardText.
  preview_->ExecWB(PageCommand::SelectAll, PageCommandOption::DontPromptUser);
  preview_->ExecWB(PageCommand::Copy, PageCommandOption::PromptUser);
}

std::string ManualBuilderWindow::ClipboardText() {
  // Gives an empty string when the clipboard holds no text.
  return qt::FromQ(QGuiApplication::clipboard()->text());
}

void ManualBuilderWindow::ShowSaveState(const std::string& text) {
  statusSaved_->setText(qt::ToQ(text));
}

void ManualBuilderWindow::ShowSaveLocation(const std::string& text) {
  statusLocation_->setText(qt::ToQ(text));
}

void ManualBuilderWindow::SetBuilderCaption(const std::string& text) {
  setWindowTitle(qt::ToQ(text));
}

void ManualBuilderWindow::SetPrintManualEnabled(bool enabled) {
  MenuAction(QStringLiteral("mnuPage"))->setEnabled(enabled);
}

void ManualBuilderWindow::SetShowRtfEnabled(bool enabled) {
  MenuAction(QStringLiteral("mnuWord"))->setEnabled(enabled);
}

// The window's own controls are disabled; its progress window stays usable
// so that Cancel can be clicked during an import.
void ManualBuilderWindow::SetBuilderEnabled(bool enabled) {
  menuBar()->setEnabled(enabled);
  panes_->setEnabled(enabled);
}

void ManualBuilderWindow::FocusBuilder() {
  activateWindow();
  const QWidget* focus = focusWidget();
  // Keeps the keyboard where it was if that control can still take it, and otherwise falls back to
  // the tree.
  if (focus == nullptr || !focus->isEnabled()) tree_->SetFocus();
}

TreeSink* ManualBuilderWindow::BuilderTree() {
  return tree_;
}

void ManualBuilderWindow::ExpandBuilderRoot() {
  // Index 0 means that no node has the key, so a tree without its root is left alone.
  if (const int root = tree_->IndexOfKey("R"); root != 0) tree_->SetExpanded(root, true);
}

void ManualBuilderWindow::SetBuilderNodeExpandedImage(int index, int image) {
  tree_->SetExpandedImage(index, image);
}

void ManualBuilderWindow::ShowProgressWindow() {
  // Returns without waiting for the user, so the import can go on while Cancel stays clickable.
  wait_->ShowCentred();
}

void ManualBuilderWindow::HideProgressWindow() {
  wait_->hide();
}

void ManualBuilderWindow::ShowNotice(const std::string& label, bool okEnabled) {
  // The same window serves every notice, so label and button are set before it is shown; otherwise
  // the previous notice's text could appear.
  notice_->SetLabel(label);
  notice_->SetOkEnabled(okEnabled);
  notice_->ShowCentred();
}

void ManualBuilderWindow::CloseNotice() {
  notice_->hide();
}

void ManualBuilderWindow::SetMainMenusEnabled(bool enabled) {
  // Calling an empty std::function throws, so a window made without this callback skips the step.
  if (setMainMenusEnabled_) setMainMenusEnabled_(enabled);
}

void ManualBuilderWindow::SetMainWindowEnabled(bool enabled) {
  // The guarded pointer turns null when the main window is destroyed, which makes this call and
  // FocusMainWindow do nothing then.
  if (owner_) owner_->setEnabled(enabled);
}

void ManualBuilderWindow::FocusMainWindow() {
  if (owner_) owner_->activateWindow();
}

std::string ManualBuilderWindow::ShowSaveDialog(const std::string& filter, const SaveStart& start) {
  // The hook comes before the screen check, so that a scripted run without a screen can still
  // supply a path. It receives the filter but not the start values.
  if (hooks_.saveDialog) return hooks_.saveDialog(filter);
  // Without a screen nobody can answer the dialog: it counts as cancelled.
  if (qt::RunningWithoutScreen()) return {};
  const std::unique_ptr<QFileDialog> dialog = MakeSaveDialog(filter, this, start);
  // The dialog runs its own event loop here. A command's scope is what keeps other commands out
  // meanwhile.
  if (dialog->exec() != QDialog::Accepted) return {};
  const QStringList chosen = dialog->selectedFiles();
  // An accepted dialog with no file counts as cancelled too; of several files only the first is
  // used.
  return chosen.isEmpty() ? std::string() : qt::FromQ(chosen.first());
}

bool ManualBuilderWindow::OpenWithDefaultHandler(const std::string& path) {
  if (hooks_.openFile) return hooks_.openFile(path);
  // Building the address from a local path keeps characters such as "#" part of the file name
  // instead of starting a fragment.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(qt::ToQ(path)));
}

}  // namespace zant::ui
