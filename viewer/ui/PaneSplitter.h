#pragma once
// picSplitter: the bar between the main window's left and right panes. It
// shows the left-right sizing pointer and reports the mouse while the left
// button is held on it.

#include <QWidget>

namespace zant::ui {

class PaneSplitter : public QWidget {
  Q_OBJECT

 public:
  explicit PaneSplitter(QWidget* parent = nullptr);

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

}  // namespace zant::ui
