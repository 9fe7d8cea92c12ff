#pragma once
// frmWait: the small "Please Wait..." window shown while a search runs. It
// is a window of its own, not a child of the main window, which is disabled
// meanwhile.

#include <QWidget>

namespace zant::ui {

inline constexpr const char* kWaitText = "Please Wait...";

class WaitWindow : public QWidget {
  Q_OBJECT

 public:
  explicit WaitWindow(QWidget* owner = nullptr);

  // Shows the window centred on its owner (on the screen without one) and
  // paints it at once.
  void ShowOver();

 private:
  QWidget* owner_;
};

}  // namespace zant::ui
