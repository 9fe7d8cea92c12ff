#pragma once
// frmManualWait: the progress window of a folder addition. It has no border
// or title bar, stays out of the task bar, shows two labels and a Cancel
// button that asks the running folder walk to stop. It is hidden, not
// destroyed, after each use.

#include <QFrame>

#include "state/ManualState.h"

class QLabel;
class QPushButton;

namespace zant::ui {

inline constexpr const char* kManualWaitCaption = "Manual Building in process....";
inline constexpr const char* kManualWaitTop = "Adding Folder To Manual Building Manual...";
inline constexpr const char* kManualWaitMiddle = "Please Wait...";
inline constexpr const char* kManualWaitCancelTip =
    "If it is taking too long...or you forgot something...click this button";
// Sizes in twips.
inline constexpr double kManualWaitWidth = 7935;
inline constexpr double kManualWaitHeight = 2055;
inline constexpr int kManualWaitBorder = 3;
inline constexpr int kManualWaitFontPoints = 18;

class ManualWaitWindow : public QFrame {
  Q_OBJECT

 public:
  // The owner is the window it is centred on; Cancel sets
  // manual.CancelRequested.
  ManualWaitWindow(ManualState& manual, QWidget* owner);

  // Shows the window centred on its owner, without blocking.
  void ShowCentred();

  QLabel* TopLabel() const { return top_; }
  QLabel* MiddleLabel() const { return middle_; }
  QPushButton* CancelButton() const { return cancel_; }

 private:
  ManualState& manual_;
  QLabel* top_;
  QLabel* middle_;
  QPushButton* cancel_;
};

}  // namespace zant::ui
