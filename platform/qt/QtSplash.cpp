/*
 * Forwards splash calls to whichever sink SetSplash last gave, and drops them while there is none.
 * The sink is a plain pointer, not owned here, so it must be reset before the splash window goes
 * away.
 */
#include "platform/qt/QtSplash.h"

#include "platform/qt/Display.h"
#include "platform/qt/QtHost.h"

namespace zant::qt {

QtSplash::QtSplash() : withoutScreen_(RunningWithoutScreen()) {}

void QtSplash::ShowSplash() {
  if (splash_) splash_->ShowSplash();
}

void QtSplash::HideSplash() {
  if (splash_) splash_->HideSplash();
}

void QtSplash::SplashNavigateAnimation(const std::string& path) {
  if (splash_) splash_->NavigateAnimation(path);
}

void QtSplash::SetSplashMessage(const std::string& text) {
  // Reported before and apart from the sink, so the message appears even when no splash window is
  // set.
  if (withoutScreen_) ReportOnStderr("ZANT Help Loading...", text);
  if (splash_) splash_->SetMessage(text);
}

void QtSplash::SetSplashCaption(const std::string& text) {
  if (splash_) splash_->SetCaption(text);
}

void QtSplash::SetSplashTop(const std::string& text) {
  if (splash_) splash_->SetTop(text);
}

void QtSplash::ShowSplashWarning() {
  if (splash_) splash_->ShowWarning();
}

void QtSplash::RepaintSplash() {
  if (splash_) splash_->RepaintNow();
}

}  // namespace zant::qt
