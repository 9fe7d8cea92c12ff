/*
 * Turns mouse events into drag signals and never moves itself.
 */
#include "platform/qt/SplitterBar.h"

#include <QMouseEvent>
#include <cmath>

namespace zant::qt {

SplitterBar::SplitterBar(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::SizeHorCursor);
}

void SplitterBar::mousePressEvent(QMouseEvent* event) {
  // QWidget ignores presses by default; accepting keeps the drag's moves coming here, even outside
  // the bar.
  event->accept();
}

void SplitterBar::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) {
    emit Dragged(static_cast<int>(std::lround(event->position().x())));
  }
}

void SplitterBar::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit Released();
}

}  // namespace zant::qt
