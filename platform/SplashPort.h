#pragma once
// The splash window (frmSplash) as the build drives it: shown while the main
// window loads, its stage message (lblMessage), caption, top label (lblTop),
// warning label (lblWarning), animation and a repaint. The Qt front end
// implements it; tests record it.

#include <string>

namespace zant {

class SplashPort {
 public:
  virtual ~SplashPort() = default;

  // Shows the window (not modal) and starts its repaint timer; hides it and
  // stops the timer.
  virtual void ShowSplash() = 0;
  virtual void HideSplash() = 0;
  // wbLoading shows the animation file at the path.
  virtual void SplashNavigateAnimation(const std::string& path) = 0;

  virtual void SetSplashMessage(const std::string& text) = 0;
  virtual void SetSplashCaption(const std::string& text) = 0;
  virtual void SetSplashTop(const std::string& text) = 0;
  virtual void ShowSplashWarning() = 0;
  virtual void RepaintSplash() = 0;
};

}  // namespace zant
