#pragma once
// The main window's dialogs, in one owner: About, Options, Jump to Web, the
// product chooser and the build error window. The window asks for what it
// wants (open the About box, show these build errors) and never deals in the
// dialogs themselves. The product chooser is made with the owner (no command
// opens it); the others on first use, then kept for the run. Every dialog
// but the build error window is placed over the owner widget. The owner is
// the Options dialog's port too: nothing happens while the dialog has not
// been opened.

#include <functional>
#include <memory>
#include <string>

#include "app/OptionsDialogPort.h"
#include "app/SettingsFile.h"

class QWidget;

namespace zant {
struct ProgramInfo;
class Host;
class MainWindowPort;
class ViewerPort;
class AboutDialog;
class OptionsDialog;
class ProductDialog;
class WebDialog;
}  // namespace zant

namespace zant::ui {

class BuildErrorWindow;

// What the dialogs show and edit: the program's version (About), the
// settings and their file (Options; the product chooser sets the product).
struct DialogRecords {
  const ProgramInfo& program;
  SettingsRecords settings;
  const std::string& settingsFile;
};

class MainDialogs : public OptionsDialogPort {
 public:
  // window is the main window's port (disabled while a dialog is open,
  // enabled and focused again when the build error window closes); viewer
  // shows the page "Jump to Web" asks for; host tells a save that failed;
  // rebuild runs the Options dialog's rebuild; owner is the main window's
  // widget.
  MainDialogs(const DialogRecords& records, MainWindowPort& window, ViewerPort& viewer, Host& host,
              std::function<void()> rebuild, QWidget& owner);
  ~MainDialogs() override;
  MainDialogs(const MainDialogs&) = delete;
  MainDialogs& operator=(const MainDialogs&) = delete;

  void OpenAbout();
  void OpenOptions();
  void OpenJumpToWeb();
  // The build error window with text; without a screen the text goes to
  // standard error instead and the main window is enabled at once, as if
  // OK had been pressed.
  void ShowBuildErrors(const std::string& text);

  // The Options dialog once it has been opened, else nullptr.
  OptionsDialog* Options() const { return options_.get(); }

  // OptionsDialogPort
  void HideOptionsDialog() override;
  void CloseOptionsDialog() override;
  void RootNameChanged(const std::string& rootName) override;

 private:
  DialogRecords records_;
  MainWindowPort& window_;
  ViewerPort& viewer_;
  Host& host_;
  std::function<void()> rebuild_;
  QWidget& owner_;
  std::unique_ptr<ProductDialog> product_;
  std::unique_ptr<AboutDialog> about_;
  std::unique_ptr<OptionsDialog> options_;
  std::unique_ptr<WebDialog> web_;
  std::unique_ptr<BuildErrorWindow> errorWindow_;
};

}  // namespace zant::ui
