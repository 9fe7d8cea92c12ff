#pragma once
// The options dialog (frmOptions, "Options"): the root name of the contents
// tree and "Rebuild Navigation", "Default" for the main window's size, "Done",
// and the hidden page-colour panel. One object lives for the whole run; the
// main window creates it on first use and keeps it.
//
// The main window wires it up like this:
// - mnuOptions: Open();
// - its WindowPort's HideOptionsDialog: HideForRebuild(); CloseOptionsDialog:
//   CloseForRebuild(); RootNameFieldChanged: ShowRootNameField().

#include <QDialog>
#include <QPointer>

#include "app/RunState.h"
#include "app/WindowPort.h"
#include "platform/Host.h"
#include "platform/qt/WindowPlacement.h"

class QLineEdit;
class QPushButton;

namespace zant {

class ColourEditorFrame;

class OptionsDialog : public QDialog {
  Q_OBJECT

 public:
  // mainWindow is the main window's port (the rebuild and "Default" drive
  // it); owner is the main window's widget, for placing the dialog.
  OptionsDialog(RunState& state, Host& host, WindowPort& mainWindow, QWidget* owner = nullptr);

  // mnuOptions: disables the main window and shows the dialog without
  // blocking; the main window stays disabled until the dialog goes.
  void Open();

  // The rebuild hides the dialog, and closes it at its end.
  void HideForRebuild();
  void CloseForRebuild();
  // The build set state.options.RootNameField: txtRootName shows it.
  void ShowRootNameField();

  // The buttons' commands.
  void Rebuild();
  void SetDefaultSize();
  void Done();

  ColourEditorFrame& ColourEditor() { return *colourEditor_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  // The dialog's load steps: colour panel and txtRootName from RootName.
  void Load();
  // Closing unloads it: the next Open loads it again.
  void Unload();

  RunState& state_;
  Host& host_;
  WindowPort& mainWindow_;
  QPointer<QWidget> owner_;
  qt::OwnerModal modal_;
  bool loaded_ = false;
  bool placed_ = false;
  QLineEdit* txtRootName_;
  QPushButton* cmdRebuild_;
  QPushButton* cmdDefault_;
  QPushButton* cmdCancel_;
  ColourEditorFrame* colourEditor_;
};

}  // namespace zant
