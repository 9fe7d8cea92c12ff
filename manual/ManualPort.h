#pragma once
// What the manual builder's logic needs of its windows: the builder window
// (frmPrint) with its preview browser, status bar, menus and tree, the
// progress window (frmManualWait), the notice window (frmWarning), the main
// window's menus, the clipboard, the save dialog and the desktop's file
// opener. The builder window implements it and hands the core, beside it, a
// port of the main window it belongs to; tests record both. Every operation
// has a do-nothing default.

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
  virtual void PreviewNavigate(const std::string& /*address*/) {}
  // Prints the document on show (ExecWB print, default options).
  virtual PrintOutcome PrintPreview() { return {}; }
  // Writes the book as a PDF file at the path (contents page first, each
  // added page on new sheets, the sheets numbered). A failure carries its
  // description; a write the person cancelled is no failure.
  virtual PrintOutcome WriteManualPdf(const ManualBook& /*book*/, const std::string& /*path*/) {
    return {};
  }
  // Select all, then copy, in the preview: the rendered text goes to the clipboard.
  virtual void PreviewSelectAllAndCopy() {}
  // The clipboard's plain text.
  virtual std::string ClipboardText() { return {}; }

  // Builder window status bar (sbcool): panel 1 save state, panel 2 save location.
  virtual void SetBuilderStatus(int /*panel*/, const std::string& /*text*/) {}
  virtual void SetBuilderCaption(const std::string& /*text*/) {}
  // "Print Manual" (mnuPage) and "Show RTF Version" (mnuWord).
  virtual void SetPrintManualEnabled(bool /*enabled*/) {}
  virtual void SetShowRtfEnabled(bool /*enabled*/) {}
  // The builder window as a whole.
  virtual void SetBuilderEnabled(bool /*enabled*/) {}
  virtual void FocusBuilder() {}

  // Builder tree (tvPrint): the control the tree loader fills, the root
  // node "R" and the image a node shows while expanded.
  virtual TreeSink* BuilderTree() { return nullptr; }
  virtual void ExpandBuilderRoot() {}
  virtual void SetBuilderNodeExpandedImage(int /*index*/, int /*image*/) {}

  // Progress window (frmManualWait): shown without blocking, hidden after use.
  virtual void ShowProgressWindow() {}
  virtual void HideProgressWindow() {}

  // Notice window (frmWarning): shows it without blocking (or updates it
  // when shown) with the label text and the OK button's state; CloseNotice
  // takes it away.
  virtual void ShowNotice(const std::string& /*label*/, bool /*okEnabled*/) {}
  virtual void CloseNotice() {}

  // The main window's File, Edit, Go and Tools menus.
  virtual void SetMainMenusEnabled(bool /*enabled*/) {}

  // The save dialog with the given filter, starting as `start` says; the
  // chosen full path, or "" when the user cancelled.
  virtual std::string ShowSaveDialog(const std::string& /*filter*/, const SaveStart& /*start*/) {
    return {};
  }
  // Opens a file with the desktop's default handler; the result is ignored.
  virtual void OpenWithDefaultHandler(const std::string& /*path*/) {}
};

}  // namespace zant
