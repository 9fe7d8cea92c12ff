#pragma once
// The bar between a window's left and right panes. It shows the left-right
// sizing pointer and reports the mouse while the left button is held on it;
// the window decides where the pane boundary may go.

#include <QWidget>

namespace zant::qt {

class SplitterBar : public QWidget {
  Q_OBJECT

 public:
  explicit SplitterBar(QWidget* parent = nullptr);

 signals:
  // The mouse moved with the left button held; x from the bar's left edge
  // (pixels, negative left of the bar).
  void Dragged(int x);
  // The left button was released on the bar.
  void Released();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace zant::qt
