#pragma once
// The options dialog (frmOptions, "Options"): the root name of the contents
// tree and "Rebuild Navigation", "Default" for the main window's size, "Done",
// and the hidden page-colour panel. One object lives for the whole run; the
// main window creates it on first use and keeps it.
//
// The main window wires it up like this:
// - mnuOptions: Open();
// - the options dialog's port it owns: HideOptionsDialog: HideForRebuild();
//   CloseOptionsDialog: CloseForRebuild(); RootNameChanged: ShowRootNameField().

#include <QDialog>
#include <QPointer>
#include <string>

#include "app/RunState.h"
#include "app/WindowPorts.h"
#include "platform/Host.h"
#include "platform/SplashPort.h"
#include "platform/qt/WindowPlacement.h"

class QLineEdit;
class QPushButton;

namespace zant {

class ColourEditorFrame;

class OptionsDialog : public QDialog {
  Q_OBJECT

 public:
  // ports are the main window's ports (the rebuild and "Default" drive
  // them) and splash the splash the rebuild shows; owner is the main
  // window's widget, for placing the dialog.
  OptionsDialog(RunState& state, Host& host, SplashPort& splash, const WindowPorts& ports,
                QWidget* owner = nullptr);

  // mnuOptions: disables the main window and shows the dialog without
  // blocking; the main window stays disabled until the dialog goes.
  void Open();

  // The rebuild hides the dialog, and closes it at its end.
  void HideForRebuild();
  void CloseForRebuild();
  // txtRootName shows the root-name field's text (the build set it).
  void ShowRootNameField(const std::string& text);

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
  SplashPort& splash_;
  WindowPorts ports_;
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
