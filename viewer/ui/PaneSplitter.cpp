/*
 * Turns mouse events on the bar into Dragged and Released signals; moving the bar is left to the
 * receiver.
 */
#include "viewer/ui/PaneSplitter.h"

#include <QMouseEvent>

namespace zant::ui {

PaneSplitter::PaneSplitter(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("picSplitter"));
  setCursor(Qt::SizeHorCursor);
}

void PaneSplitter::mousePressEvent(QMouseEvent* event) {
  // Accepting the press keeps it from passing on to the parent widget.
  event->accept();
}

void PaneSplitter::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) emit Dragged(event->position().toPoint().x());
}

void PaneSplitter::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit Released();
}

}  // namespace zant::ui
