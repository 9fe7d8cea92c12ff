/*
 * Places two panes and a bar by hand from a stored left width. A drag moves nothing here: it only
 * goes out as a signal, and the geometry follows once SetLeftWidth runs LayOut, which ends with
 * LaidOut.
 */
#include "platform/qt/SplitPanes.h"

#include <algorithm>

#include "platform/qt/SplitterBar.h"

namespace zant::qt {

SplitPanes::SplitPanes(int barWidth, int leftWidth, QWidget* parent)
    : QWidget(parent),
      left_(new QWidget(this)),
      bar_(new SplitterBar(this)),
      right_(new QWidget(this)),
      barWidth_(barWidth),
      leftWidth_(leftWidth) {
  setObjectName(QStringLiteral("panes"));
  left_->setObjectName(QStringLiteral("picLeftPane"));
  bar_->setObjectName(QStringLiteral("picSplitter"));
  right_->setObjectName(QStringLiteral("picRightPane"));
  connect(bar_, &SplitterBar::Dragged, this,
          [this](int x) { emit BoundaryDragged(bar_->x() + x); });
  connect(bar_, &SplitterBar::Released, this, &SplitPanes::BarReleased);
}

void SplitPanes::SetLeftWidth(int pixels) {
  leftWidth_ = pixels;
  LayOut();
}

void SplitPanes::LayOut() {
  const int h = height();
  left_->setGeometry(0, 0, leftWidth_, h);
  bar_->setGeometry(leftWidth_, 0, barWidth_, h);
  const int rightLeft = leftWidth_ + barWidth_;
  // Never negative: width 300 with left 310 and bar 4 gives -14, so the right pane becomes 0 wide.
  right_->setGeometry(rightLeft, 0, std::max(0, width() - rightLeft), h);
  emit LaidOut();
}

void SplitPanes::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!window()->isMinimized()) LayOut();
}

}  // namespace zant::qt
