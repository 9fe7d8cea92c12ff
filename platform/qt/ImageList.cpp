#include "platform/qt/ImageList.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

#include "viewer/TreeSink.h"

namespace zant::qt {

namespace {

// Draws a picture on a 16 x 16 grid at the given pixel size.
QPixmap Draw(int size, const std::function<void(QPainter&)>& paint) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 16.0, size / 16.0);
  paint(painter);
  return pixmap;
}

QIcon MakeIcon(const std::function<void(QPainter&)>& paint) {
  QIcon icon;
  for (int size : {16, 24, 32}) icon.addPixmap(Draw(size, paint));
  return icon;
}

const QColor kOutline(90, 70, 20);
const QColor kFolderBack(222, 170, 40);
const QColor kFolderFront(250, 204, 80);

void ClosedFolder(QPainter& p) {
  p.setPen(QPen(kOutline, 0.8));
  QPainterPath shape;
  shape.moveTo(1.5, 3.5);
  shape.lineTo(6, 3.5);
  shape.lineTo(7.5, 5);
  shape.lineTo(14.5, 5);
  shape.lineTo(14.5, 13.5);
  shape.lineTo(1.5, 13.5);
  shape.closeSubpath();
  p.setBrush(kFolderFront);
  p.drawPath(shape);
  p.drawLine(QPointF(1.5, 6.5), QPointF(14.5, 6.5));
}

void OpenFolder(QPainter& p) {
  p.setPen(QPen(kOutline, 0.8));
  QPainterPath back;
  back.moveTo(1.5, 3.5);
  back.lineTo(6, 3.5);
  back.lineTo(7.5, 5);
  back.lineTo(13, 5);
  back.lineTo(13, 7);
  back.lineTo(1.5, 7);
  back.closeSubpath();
  p.setBrush(kFolderBack);
  p.drawPath(back);
  p.drawRect(QRectF(1.5, 5, 2, 8.5));
  QPainterPath front;  // the flap, tilted open
  front.moveTo(3.5, 7.5);
  front.lineTo(15.5, 7.5);
  front.lineTo(13, 13.5);
  front.lineTo(1.5, 13.5);
  front.closeSubpath();
  p.setBrush(kFolderFront);
  p.drawPath(front);
}

void RootBook(QPainter& p) {
  p.setPen(QPen(QColor(20, 40, 110), 0.8));
  p.setBrush(QColor(240, 240, 230));
  p.drawRect(QRectF(4, 2.5, 10, 12));  // the pages
  p.setBrush(QColor(40, 80, 180));
  p.drawRect(QRectF(2, 1.5, 10, 12));  // the cover
  p.setPen(QPen(QColor(250, 215, 90), 1.2));
  p.drawLine(QPointF(4.5, 5), QPointF(9.5, 5));
  p.drawLine(QPointF(4.5, 7.5), QPointF(8, 7.5));
}

void Page(QPainter& p) {
  p.setPen(QPen(QColor(80, 80, 80), 0.8));
  QPainterPath sheet;
  sheet.moveTo(3.5, 1.5);
  sheet.lineTo(10, 1.5);
  sheet.lineTo(13.5, 5);
  sheet.lineTo(13.5, 14.5);
  sheet.lineTo(3.5, 14.5);
  sheet.closeSubpath();
  p.setBrush(Qt::white);
  p.drawPath(sheet);
  p.setBrush(QColor(215, 215, 215));
  QPainterPath corner;
  corner.moveTo(10, 1.5);
  corner.lineTo(10, 5);
  corner.lineTo(13.5, 5);
  corner.closeSubpath();
  p.drawPath(corner);
  p.setPen(QPen(QColor(60, 110, 200), 1));
  for (double y : {7.0, 9.0, 11.0, 13.0}) p.drawLine(QPointF(5, y), QPointF(12, y));
}

}  // namespace

ImageList ContentsTreeImages() {
  ImageList list;
  list.Add(kImageFolder, MakeIcon(ClosedFolder));
  list.Add(kImageFolderOpen, MakeIcon(OpenFolder));
  list.Add(kImageRoot, MakeIcon(RootBook));
  list.Add(kImagePage, MakeIcon(Page));
  return list;
}

}  // namespace zant::qt
