#pragma once
// The options dialog (frmOptions, "Options"): the root name of the contents
// tree and "Rebuild Navigation", "Default" for the main window's size, "Done",
// and the hidden page-colour panel. One object lives for the whole run; the
// main window creates it on first use and keeps it.
//
// The dialog reads and writes the settings records and the settings file;
// the main window is reached through its port, and "Rebuild Navigation" runs
// the rebuild its owner hands it. The main window wires it up like this:
// - mnuOptions: Open();
// - the options dialog's port it owns: HideOptionsDialog: HideForRebuild();
//   CloseOptionsDialog: CloseForRebuild(); RootNameChanged: ShowRootNameField().

#include <QDialog>
#include <QPointer>
#include <functional>
#include <string>

#include "app/SettingsFile.h"
#include "platform/Host.h"
#include "platform/qt/WindowPlacement.h"
#include "viewer/MainWindowPort.h"

class QLineEdit;
class QPushButton;

namespace zant {

class ColourEditorFrame;

class OptionsDialog : public QDialog {
  Q_OBJECT

 public:
  // records are the settings the dialog shows and edits (the root-name
  // field, the page colours, the window geometry "Default" sets), saved to
  // settingsFile; mainWindow is the main window's port (held while the
  // dialog is open, sized by "Default"); host tells a save that failed;
  // rebuild runs the rebuild under the typed root name
  // (records.options.RootNameField); owner is the main window's widget, for
  // placing the dialog.
  OptionsDialog(const SettingsRecords& records, const std::string& settingsFile,
                MainWindowPort& mainWindow, Host& host, std::function<void()> rebuild,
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

  SettingsRecords records_;
  const std::string& settingsFile_;
  MainWindowPort& mainWindow_;
  Host& host_;
  std::function<void()> rebuild_;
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
