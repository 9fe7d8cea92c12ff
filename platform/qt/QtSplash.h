#pragma once
// The splash port on the window system's side: hands every call on to the
// splash window. Without a screen the stage messages are also written to
// standard error, one per line, as "ZANT Help Loading...: " + message.

#include <string>

#include "platform/SplashPort.h"

namespace zant::qt {

// What the splash port hands on to the splash window.
class SplashSink {
 public:
  virtual ~SplashSink() = default;
  virtual void ShowSplash() = 0;
  virtual void HideSplash() = 0;
  virtual void NavigateAnimation(const std::string& path) = 0;
  virtual void SetMessage(const std::string& text) = 0;
  virtual void SetCaption(const std::string& text) = 0;
  virtual void SetTop(const std::string& text) = 0;
  virtual void ShowWarning() = 0;
  virtual void RepaintNow() = 0;
};

class QtSplash : public SplashPort {
 public:
  // Without a screen when the application runs on the offscreen or minimal
  // platform.
  QtSplash();
  explicit QtSplash(bool withoutScreen) : withoutScreen_(withoutScreen) {}

  // The splash window the calls go to (none: they go nowhere).
  void SetSplash(SplashSink* splash) { splash_ = splash; }

  void ShowSplash() override;
  void HideSplash() override;
  void SplashNavigateAnimation(const std::string& path) override;
  void SetSplashMessage(const std::string& text) override;
  void SetSplashCaption(const std::string& text) override;
  void SetSplashTop(const std::string& text) override;
  void ShowSplashWarning() override;
  void RepaintSplash() override;

 private:
  bool withoutScreen_;
  SplashSink* splash_ = nullptr;
};

}  // namespace zant::qt
