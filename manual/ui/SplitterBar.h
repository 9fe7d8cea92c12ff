#pragma once
// The bar between the builder window's panes: an east-west sizing cursor,
// and the mouse position while it is dragged with the left button.

#include <QWidget>

namespace zant::ui {

// A pane boundary at `position` of an inner width, as a whole percentage
// rounded to the nearest (halves to the even number). 0 for an empty width.
int SplitterPercent(int position, int innerWidth);

// The boundary may be put there: strictly between 27 % and 90 %.
bool SplitterPositionAccepted(int position, int innerWidth);

class SplitterBar : public QWidget {
  Q_OBJECT

 public:
  explicit SplitterBar(QWidget* parent = nullptr);

 signals:
  // The mouse moved over the bar with the left button held; x from the
  // bar's left edge.
  void Dragged(int x);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace zant::ui
