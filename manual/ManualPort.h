#pragma once
// What the manual builder's logic needs of its windows: the builder window
// (frmPrint) with its preview browser, status bar, menus and tree, the
// progress window (frmManualWait), the notice window (frmWarning), the main
// window it belongs to, the clipboard, the save dialog and the desktop's
// file opener. The builder window implements it; tests record it, and runs
// without a window hand a null one (manual/NullManualPort.h).

#include <string>

#include "manual/ManualBook.h"

namespace zant {

class TreeSink;

// Where a save dialog starts: in `folder` (where it is "" or no folder: the
// person's Documents folder, else their home) with the file name `name` and
// the filter's extension ("" for an empty name).
struct SaveStart {
  std::string folder;
  std::string name;
};

// The outcome of printing the preview: a failure carries its description.
struct PrintOutcome {
  bool ok = true;
  std::string description;
};

class ManualPort {
 public:
  virtual ~ManualPort() = default;

  // Preview browser (brwPrint): a file path, or "about:" + HTML text.
  virtual void PreviewNavigate(const std::string& address) = 0;
  // Prints the document on show through the print dialog.
  virtual PrintOutcome PrintPreview() = 0;
  // Writes the book as a PDF file at the path (contents page first, each
  // added page on new sheets, the sheets numbered). A failure carries its
  // description; a write the person cancelled is no failure.
  virtual PrintOutcome WriteManualPdf(const ManualBook& book, const std::string& path) = 0;
  // Select all, then copy, in the preview: the rendered text goes to the clipboard.
  virtual void PreviewSelectAllAndCopy() = 0;
  // The clipboard's plain text.
  virtual std::string ClipboardText() = 0;

  // Builder window status bar (sbcool), each panel by what it tells, with
  // its whole text: the save state ("Saved", "Not Saved", ...) and the save
  // location.
  virtual void ShowSaveState(const std::string& text) = 0;
  virtual void ShowSaveLocation(const std::string& text) = 0;
  virtual void SetBuilderCaption(const std::string& text) = 0;
  // "Print Manual" (mnuPage) and "Show RTF Version" (mnuWord).
  virtual void SetPrintManualEnabled(bool enabled) = 0;
  virtual void SetShowRtfEnabled(bool enabled) = 0;
  // The builder window as a whole.
  virtual void SetBuilderEnabled(bool enabled) = 0;
  virtual void FocusBuilder() = 0;

  // Builder tree (tvPrint): the control the tree loader fills, the root
  // node "R" and the image a node shows while expanded.
  virtual TreeSink* BuilderTree() = 0;
  virtual void ExpandBuilderRoot() = 0;
  virtual void SetBuilderNodeExpandedImage(int index, int image) = 0;

  // Progress window (frmManualWait): shown without blocking, hidden after use.
  virtual void ShowProgressWindow() = 0;
  virtual void HideProgressWindow() = 0;

  // Notice window (frmWarning): shows it without blocking (or updates it
  // when shown) with the label text and the OK button's state; CloseNotice
  // takes it away.
  virtual void ShowNotice(const std::string& label, bool okEnabled) = 0;
  virtual void CloseNotice() = 0;

  // The main window the builder belongs to: its File, Edit, Go and Tools
  // menus, and the window itself, enabled and given the focus again when
  // the builder closes.
  virtual void SetMainMenusEnabled(bool enabled) = 0;
  virtual void SetMainWindowEnabled(bool enabled) = 0;
  virtual void FocusMainWindow() = 0;

  // The save dialog with the given filter, starting as `start` says; the
  // chosen full path, or "" when the user cancelled.
  virtual std::string ShowSaveDialog(const std::string& filter, const SaveStart& start) = 0;
  // Opens a file with the desktop's default handler; false when the desktop
  // could not be asked to (no handler for it).
  [[nodiscard]] virtual bool OpenWithDefaultHandler(const std::string& path) = 0;
};

}  // namespace zant
