#pragma once
// frmSplash: the window that tells which build stage is running while the
// main window loads.

#include <QWidget>
#include <string>

#include "platform/qt/QtSplash.h"

class QLabel;
class QMovie;
class QProgressBar;
class QTimer;

namespace zant::ui {

inline constexpr const char* kSplashCaption = "ZANT Help Loading...";
inline constexpr const char* kSplashTop = "Loading ZANT Help Navigation";
inline constexpr const char* kSplashWarning = "This process may take a moment...";
inline constexpr int kSplashRepaintMs = 3000;
// Size in twips.
inline constexpr double kSplashWidth = 7665;
inline constexpr double kSplashHeight = 3015;

class SplashWindow : public QWidget, public qt::SplashSink {
  Q_OBJECT

 public:
  explicit SplashWindow(QWidget* parent = nullptr);
  ~SplashWindow() override;

  // SplashSink
  // Shows the animation file; where it cannot be shown, a moving progress
  // bar stands in for it.
  void NavigateAnimation(const std::string& path) override;
  // Shows the window in its normal state, centred, with the hourglass
  // pointer, and starts the repaint timer and the animation.
  void ShowSplash() override;
  // Hides the window and stops the repaint timer and the animation.
  void HideSplash() override;
  void SetMessage(const std::string& text) override;
  void SetCaption(const std::string& text) override;
  void SetTop(const std::string& text) override;
  void ShowWarning() override;
  void RepaintNow() override;

  QLabel* lblTop() const { return lblTop_; }
  QLabel* lblMessage() const { return lblMessage_; }
  QLabel* lblWarning() const { return lblWarning_; }
  QWidget* wbLoading() const { return wbLoading_; }
  QTimer* Timer1() const { return timer1_; }
  // True while the animation file is playing (false: the progress bar shows,
  // or the splash was hidden).
  bool AnimationPlaying() const;

 private:
  QLabel* lblTop_;
  QLabel* lblMessage_;
  QLabel* lblWarning_;
  QWidget* wbLoading_;
  QLabel* animation_;
  QProgressBar* progress_;
  QMovie* movie_ = nullptr;
  QTimer* timer1_;
};

}  // namespace zant::ui
