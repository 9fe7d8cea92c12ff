/*
 * Forwards the splash calls to the splash window, or does nothing when that pointer is null, and
 * sends build errors to standard error.
 */
#include "app/ui/RebuildPort.h"

#include "app/ui/BuildErrorWindow.h"
#include "app/ui/SplashWindow.h"

namespace zant::ui {

void RebuildPort::ShowSplash() {
  if (splash_) splash_->ShowSplash();
}

void RebuildPort::HideSplash() {
  if (splash_) splash_->HideSplash();
}

void RebuildPort::SplashNavigateAnimation(const std::string& path) {
  if (splash_) splash_->NavigateAnimation(path);
}

void RebuildPort::ShowBuildErrors(const std::string& text) {
  ReportBuildErrorsOnStderr(text);
}

}  // namespace zant::ui
