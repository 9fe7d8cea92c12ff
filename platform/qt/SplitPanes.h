#pragma once
// A window's two panes side by side with the splitter bar between them
// (picLeftPane, picSplitter, picRightPane), filling this widget: the left
// pane as wide as set, the bar as wide as designed, the right pane the rest.
// They are laid out again whenever the widget's size changes (unless the
// window is minimised) or the left pane's width is set; the window lays out
// what the panes hold on LaidOut. A drag of the bar says where it would put
// the boundary; the window decides whether it goes there.

#include <QWidget>

namespace zant::qt {

class SplitterBar;

class SplitPanes : public QWidget {
  Q_OBJECT

 public:
  // The bar's width and the left pane's first width, in pixels.
  SplitPanes(int barWidth, int leftWidth, QWidget* parent = nullptr);

  QWidget* LeftPane() const { return left_; }
  SplitterBar* Bar() const { return bar_; }
  QWidget* RightPane() const { return right_; }

  int LeftWidth() const { return leftWidth_; }
  void SetLeftWidth(int pixels);
  // Lays the panes out now.
  void LayOut();

 signals:
  void LaidOut();
  // The bar is dragged with the left button held: the boundary would go
  // `position` pixels from the panes' left edge.
  void BoundaryDragged(int position);
  // The left button was released on the bar.
  void BarReleased();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* left_;
  SplitterBar* bar_;
  QWidget* right_;
  int barWidth_;
  int leftWidth_;
};

}  // namespace zant::qt
