/*
 * Opens the main window's dialogs and reports build errors. Each opener creates its dialog on the
 * first call, keeps it in a unique_ptr and reuses it, so a null pointer also means "not opened
 * yet", which the calls made around a rebuild test first. Both ways of reporting build errors end
 * with the main window enabled again.
 */
#include "viewer/ui/MainDialogs.h"

#include <QWidget>

#include "app/ui/BuildErrorWindow.h"
#include "options/ui/AboutDialog.h"
#include "options/ui/OptionsDialog.h"
#include "options/ui/ProductDialog.h"
#include "options/ui/WebDialog.h"
#include "platform/qt/Display.h"
#include "viewer/MainWindowPort.h"

namespace zant::ui {

// records_ is a copy, but its program and settingsFile are references: what they refer to must
// outlive this object.
MainDialogs::MainDialogs(const DialogRecords& records, MainWindowPort& window, ViewerPort& viewer,
                         Host& host, std::function<void()> rebuild, QWidget& owner)
    : records_(records),
      window_(window),
      viewer_(viewer),
      host_(host),
      rebuild_(std::move(rebuild)),
      owner_(owner),
      product_(std::make_unique<ProductDialog>(records.settings.settings, window, &owner)) {}

// Defined here because the header only forward-declares the dialog classes, and unique_ptr needs
// the complete type to delete one.
MainDialogs::~MainDialogs() = default;

void MainDialogs::OpenAbout() {
  if (!about_) about_ = std::make_unique<AboutDialog>(records_.program, window_, &owner_);
  about_->Open();
}

void MainDialogs::OpenOptions() {
  if (!options_) {
    options_ = std::make_unique<OptionsDialog>(records_.settings, records_.settingsFile, window_,
                                               host_, rebuild_, &owner_);
  }
  options_->Open();
}

void MainDialogs::OpenJumpToWeb() {
  if (!web_) web_ = std::make_unique<WebDialog>(window_, viewer_, &owner_);
  web_->Open();
}

void MainDialogs::HideOptionsDialog() {
  if (options_) options_->HideForRebuild();
}

void MainDialogs::CloseOptionsDialog() {
  if (options_) options_->CloseForRebuild();
}

void MainDialogs::RootNameChanged(const std::string& rootName) {
  if (options_) options_->ShowRootNameField(rootName);
}

void MainDialogs::ShowBuildErrors(const std::string& text) {
  if (qt::RunningWithoutScreen()) {
    // Nobody can press OK: the text goes to standard error and OK is taken.
    ReportBuildErrorsOnStderr(text);
    window_.SetMainWindowEnabled(true);
    return;
  }
  if (!errorWindow_) {
    // No parent: a disabled main window would disable it as well.
    errorWindow_ = std::make_unique<BuildErrorWindow>();
    // Connected once, with the window's creation; connecting at each report would run the handler
    // several times per close. Enabling comes first because a disabled window cannot take the
    // keyboard focus.
    QObject::connect(errorWindow_.get(), &BuildErrorWindow::Closed, &owner_, [this] {
      window_.SetMainWindowEnabled(true);
      window_.FocusMainWindow();
    });
  }
  errorWindow_->SetErrorText(text);
  errorWindow_->ShowCentred();
}

}  // namespace zant::ui
