/*
 * Paints the pictures of the contents tree, the toolbar and the program in code instead of loading
 * image files. Each drawing function works on the same 16-unit grid and sets the pens and brushes
 * it needs; MakeIcon runs it once per pixel size and gathers the results in one QIcon. The lookups
 * at the end turn a tree index or a toolbar key into such an icon, and the themed ones prefer the
 * desktop's icon, with the drawn one as fallback. Pixmaps need the GUI application object to exist
 * first.
 */
#include "platform/qt/Icons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QRadialGradient>
#include <initializer_list>

namespace zant {
namespace {

// Every picture is drawn on a 16 x 16 grid and scaled to the pixmap's size.
// Outlines lie on half units so that they fall on whole pixels at 16 px.
using DrawFn = void (*)(QPainter&);

// Redraws the picture for each size instead of scaling one pixmap, which keeps the edges sharp. At
// size 24 the scale is 1.5, so a point at 4.0 on the grid lands on pixel 6.
QIcon MakeIcon(DrawFn draw, std::initializer_list<int> sizes) {
  QIcon icon;
  for (int size : sizes) {
    QPixmap pixmap(size, size);
    // A new pixmap's contents are undefined until filled.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size / 16.0, size / 16.0);
    draw(p);
    // Painting must have ended before the pixmap is copied into the icon.
    p.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

QIcon MakeIcon(DrawFn draw) {
  return MakeIcon(draw, {16, 24, 32});
}

// The width is in grid units and scales with the picture: 1.0 is one pixel at size 16 and two at
// size 32.
QPen Outline(const QColor& colour, double width = 1.0) {
  QPen pen(colour, width);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

// Top and bottom are grid positions, not fractions of the shape, so callers pass the shape's own
// extent. Beyond them the end colours simply continue.
QLinearGradient Vertical(double top, double bottom, const QColor& from, const QColor& to) {
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0, from);
  g.setColorAt(1, to);
  return g;
}

// --- tree images ----------------------------------------------------------

const QColor kFolderLine(0x9a, 0x6d, 0x10);

// The back panel with its tab, shared by both folders, which differ in its colours and in what
// they paint over it.
void DrawFolderBack(QPainter& p, const QColor& top, const QColor& bottom) {
  QPainterPath back;
  back.moveTo(1.5, 13.5);
  back.lineTo(1.5, 3.5);
  back.lineTo(6.0, 3.5);
  back.lineTo(7.5, 5.0);
  back.lineTo(14.5, 5.0);
  back.lineTo(14.5, 13.5);
  back.closeSubpath();
  p.setPen(Outline(kFolderLine));
  p.setBrush(Vertical(3.5, 13.5, top, bottom));
  p.drawPath(back);
}

void DrawClosedFolder(QPainter& p) {
  DrawFolderBack(p, QColor(0xfb, 0xdc, 0x7a), QColor(0xe8, 0xa9, 0x2a));
  p.setPen(Outline(QColor(0xff, 0xf1, 0xc0)));
  // A highlight just below the folder's top edge, one unit in from the outline at either side (1.5
  // and 14.5).
  p.drawLine(QPointF(2.5, 6.5), QPointF(13.5, 6.5));
}

void DrawOpenFolder(QPainter& p) {
  DrawFolderBack(p, QColor(0xe2, 0xb4, 0x4c), QColor(0xc8, 0x8c, 0x1c));
  // A sheet standing in the open folder.
  p.setPen(Outline(QColor(0x8a, 0x96, 0xa4)));
  p.setBrush(Qt::white);
  // Painted before the flap, which starts at 7.5 and covers the lower part, so mainly the top two
  // units of the sheet stay visible.
  p.drawRect(QRectF(3.5, 5.5, 9.0, 5.0));
  // The front flap, tilted towards the viewer.
  QPolygonF flap;
  // The bottom left corner meets that of the back panel; the top edge is shifted 2.5 to the right,
  // which gives the tilt.
  flap << QPointF(1.5, 13.5) << QPointF(4.0, 7.5) << QPointF(15.5, 7.5) << QPointF(13.0, 13.5);
  p.setPen(Outline(kFolderLine));
  p.setBrush(Vertical(7.5, 13.5, QColor(0xff, 0xe8, 0x9a), QColor(0xf0, 0xbb, 0x3c)));
  p.drawPolygon(flap);
}

// Painted from back to front. The page block reaches 1.5 further right and 1.0 further down than
// the cover, so a strip of pages shows along those two sides.
void DrawBook(QPainter& p, bool withLetter) {
  // Page block behind the cover.
  p.setPen(Outline(QColor(0x80, 0x8c, 0x99)));
  p.setBrush(QColor(0xf4, 0xf1, 0xe6));
  p.drawRect(QRectF(4.5, 2.5, 10.0, 12.0));
  // Cover.
  QLinearGradient cover(2.5, 0, 13.5, 0);
  cover.setColorAt(0, QColor(0x1d, 0x5e, 0xb0));
  cover.setColorAt(1, QColor(0x2f, 0x86, 0xe0));
  p.setPen(Outline(QColor(0x0d, 0x34, 0x6e)));
  p.setBrush(cover);
  p.drawRect(QRectF(2.5, 1.5, 10.5, 12.0));
  // Spine.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x0d, 0x3c, 0x7c));
  // Without a pen and half a unit inside the cover's edge: the cover's outline is centred on 2.5
  // and reaches to 3.0, so the spine touches it without painting over it.
  p.drawRect(QRectF(3.0, 2.0, 1.8, 11.0));
  if (withLetter) {
    QPainterPath z;
    z.moveTo(6.3, 4.5);
    z.lineTo(11.0, 4.5);
    z.lineTo(6.3, 10.5);
    z.lineTo(11.0, 10.5);
    p.setPen(Outline(Qt::white, 1.6));
    // A filled open path is closed implicitly, so the spine's brush, still set, would fill the
    // letter's corners.
    p.setBrush(Qt::NoBrush);
    p.drawPath(z);
  } else {
    // Title label.
    p.setPen(Outline(QColor(0x9a, 0x7a, 0x1a), 0.6));
    p.setBrush(QColor(0xf6, 0xd3, 0x5c));
    p.drawRect(QRectF(6.5, 4.0, 4.5, 2.5));
  }
}

void DrawRootBook(QPainter& p) {
  DrawBook(p, false);
}

void DrawPageSheet(QPainter& p, double left, double right) {
  const double fold = right - 2.5;
  QPainterPath sheet;
  sheet.moveTo(left, 1.5);
  sheet.lineTo(fold, 1.5);
  sheet.lineTo(right, 4.0);
  sheet.lineTo(right, 14.5);
  sheet.lineTo(left, 14.5);
  sheet.closeSubpath();
  p.setPen(Outline(QColor(0x6f, 0x7c, 0x8a)));
  p.setBrush(Vertical(1.5, 14.5, Qt::white, QColor(0xe6, 0xec, 0xf2)));
  p.drawPath(sheet);
  QPainterPath ear;
  ear.moveTo(fold, 1.5);
  ear.lineTo(fold, 4.0);
  ear.lineTo(right, 4.0);
  p.setBrush(QColor(0xd5, 0xdd, 0xe6));
  // The path is left open, so the pen draws the two inner edges alone; the slant already has its
  // line from the sheet.
  p.drawPath(ear);
}

void DrawPage(QPainter& p) {
  DrawPageSheet(p, 3.5, 12.5);
  p.setPen(Outline(QColor(0x5a, 0x86, 0xc0)));
  for (double y : {6.5, 8.5, 10.5, 12.5}) {
    // The last line is shorter, like the end of a paragraph. The exact comparison holds because y
    // takes the very same literal.
    p.drawLine(QPointF(5.5, y), QPointF(y == 12.5 ? 8.5 : 10.5, y));
  }
}

// --- toolbar pictures -----------------------------------------------------

void DrawDisc(QPainter& p, const QColor& light, const QColor& dark, const QColor& line) {
  // The light spot sits up and left of the disc's centre at (8, 8), which makes the disc look
  // rounded.
  QRadialGradient g(QPointF(6.0, 5.0), 9.0);
  g.setColorAt(0, light);
  g.setColorAt(1, dark);
  p.setPen(Outline(line));
  p.setBrush(g);
  // With half the pen added the disc spans 0.7 to 15.3, so its outline is not clipped at the
  // pixmap's edge.
  p.drawEllipse(QPointF(8.0, 8.0), 6.8, 6.8);
}

// A white block arrow on a blue disc; pointing left, or right when mirrored.
void DrawHistoryArrow(QPainter& p, bool right) {
  DrawDisc(p, QColor(0x6a, 0xb0, 0xf5), QColor(0x1b, 0x5c, 0xb5), QColor(0x0f, 0x3d, 0x80));
  QPolygonF arrow;
  arrow << QPointF(3.6, 8.0) << QPointF(8.0, 3.8) << QPointF(8.0, 6.4) << QPointF(12.3, 6.4)
        << QPointF(12.3, 9.6) << QPointF(8.0, 9.6) << QPointF(8.0, 12.2);
  if (right) {
    // Mirrors about the middle of the grid: the tip at 3.6 moves to 12.4.
    for (QPointF& pt : arrow) pt.setX(16.0 - pt.x());
  }
  p.setPen(Outline(QColor(0x0f, 0x3d, 0x80), 0.5));
  p.setBrush(Qt::white);
  p.drawPolygon(arrow);
}

void DrawBack(QPainter& p) {
  DrawHistoryArrow(p, false);
}
void DrawForward(QPainter& p) {
  DrawHistoryArrow(p, true);
}

// A page with a green arrow over its right half: up for the previous page in
// content order, down for the next one.
void DrawContentStep(QPainter& p, bool down) {
  DrawPageSheet(p, 1.5, 10.5);
  p.setPen(Outline(QColor(0x9a, 0xa8, 0xb6)));
  // The text lines end at 6.5, clear of the arrow, whose leftmost point is 7.5.
  for (double y : {6.5, 8.5, 10.5, 12.5}) p.drawLine(QPointF(3.5, y), QPointF(6.5, y));
  QPolygonF arrow;
  arrow << QPointF(11.5, 2.5) << QPointF(15.5, 7.5) << QPointF(13.3, 7.5) << QPointF(13.3, 14.5)
        << QPointF(9.7, 14.5) << QPointF(9.7, 7.5) << QPointF(7.5, 7.5);
  if (down) {
    // The arrow spans 2.5 to 14.5, which add up to 17, so the flip swaps the two ends and keeps
    // the same rows. The gradient below then fits both directions.
    for (QPointF& pt : arrow) pt.setY(17.0 - pt.y());
  }
  p.setPen(Outline(QColor(0x15, 0x6b, 0x26), 0.9));
  p.setBrush(Vertical(2.5, 14.5, QColor(0x6c, 0xd8, 0x6e), QColor(0x25, 0x9a, 0x3a)));
  p.drawPolygon(arrow);
}

void DrawPrevious(QPainter& p) {
  DrawContentStep(p, false);
}
void DrawNext(QPainter& p) {
  DrawContentStep(p, true);
}

void DrawStop(QPainter& p) {
  QPolygonF octagon;
  const double a = 2.9;  // corner cut
  // Two points for each corner, going clockwise; the top edge, for example, runs from 4.4 to 11.6.
  octagon << QPointF(1.5 + a, 1.5) << QPointF(14.5 - a, 1.5) << QPointF(14.5, 1.5 + a)
          << QPointF(14.5, 14.5 - a) << QPointF(14.5 - a, 14.5) << QPointF(1.5 + a, 14.5)
          << QPointF(1.5, 14.5 - a) << QPointF(1.5, 1.5 + a);
  p.setPen(Outline(QColor(0x8a, 0x10, 0x10)));
  p.setBrush(Vertical(1.5, 14.5, QColor(0xf2, 0x5c, 0x54), QColor(0xc0, 0x1c, 0x1c)));
  p.drawPolygon(octagon);
  p.setPen(Outline(Qt::white, 2.0));
  p.drawLine(QPointF(5.3, 5.3), QPointF(10.7, 10.7));
  p.drawLine(QPointF(10.7, 5.3), QPointF(5.3, 10.7));
}

void DrawRefresh(QPainter& p) {
  // Two green arcs chasing each other round the centre.
  const QRectF ring(3.0, 3.0, 10.0, 10.0);
  p.setBrush(Qt::NoBrush);
  p.setPen(Outline(QColor(0x1f, 0x8a, 0x34), 2.2));
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The arcs
  // cover 20 to 160 and 200 to 340 degrees, leaving gaps of 40 for the arrow heads.
  p.drawArc(ring, 20 * 16, 140 * 16);
  p.drawArc(ring, 200 * 16, 140 * 16);
  p.setPen(Outline(QColor(0x1f, 0x8a, 0x34), 0.6));
  p.setBrush(QColor(0x1f, 0x8a, 0x34));
  // Arrow heads at the ends of the arcs (at 160 and 340 degrees).
  QPolygonF head1;
  head1 << QPointF(0.6, 7.0) << QPointF(5.6, 7.0) << QPointF(3.1, 10.4);
  QPolygonF head2;
  // Half a turn about the centre (8, 8), as the second arc is to the first: (0.6, 7.0) becomes
  // (15.4, 9.0).
  for (const QPointF& pt : head1) head2 << QPointF(16.0 - pt.x(), 16.0 - pt.y());
  p.drawPolygon(head1);
  p.drawPolygon(head2);
}

void DrawHome(QPainter& p) {
  // Chimney, walls, roof, door.
  p.setPen(Outline(QColor(0x6e, 0x2a, 0x14)));
  p.setBrush(QColor(0xa8, 0x3c, 0x22));
  p.drawRect(QRectF(10.5, 2.5, 2.0, 4.0));
  p.setPen(Outline(QColor(0x7a, 0x5c, 0x3a)));
  p.setBrush(Vertical(7.0, 14.5, QColor(0xfb, 0xf0, 0xd8), QColor(0xe6, 0xd2, 0xa8)));
  p.drawRect(QRectF(3.5, 7.5, 9.0, 7.0));
  QPolygonF roof;
  roof << QPointF(0.8, 8.6) << QPointF(8.0, 1.5) << QPointF(15.2, 8.6);
  p.setPen(Outline(QColor(0x6e, 0x2a, 0x14), 1.3));
  p.setBrush(Vertical(1.5, 8.6, QColor(0xe8, 0x5a, 0x3a), QColor(0xb0, 0x30, 0x1c)));
  // Painted after chimney and walls, so it hides the chimney's foot and the top of the walls, and
  // overhangs them on both sides.
  p.drawPolygon(roof);
  p.setPen(Outline(QColor(0x4a, 0x30, 0x18), 0.7));
  p.setBrush(QColor(0x7a, 0x4e, 0x24));
  p.drawRect(QRectF(6.6, 10.0, 2.8, 4.5));
}

void DrawPrint(QPainter& p) {
  // Paper going in at the back.
  p.setPen(Outline(QColor(0x80, 0x8c, 0x99)));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(4.5, 1.5, 7.0, 5.0));
  // Printer body.
  p.setPen(Outline(QColor(0x3c, 0x44, 0x4e)));
  p.setBrush(Vertical(5.5, 11.5, QColor(0xc8, 0xd0, 0xd8), QColor(0x80, 0x8a, 0x96)));
  // Covers the lower end of the back sheet, which reaches down to 6.5, so the paper seems to go
  // into the printer.
  p.drawRoundedRect(QRectF(1.5, 5.5, 13.0, 6.0), 1.2, 1.2);
  // Printed page coming out at the front.
  p.setPen(Outline(QColor(0x80, 0x8c, 0x99)));
  p.setBrush(Qt::white);
  // Painted over the body, whose lower edge is at 11.5, so this sheet seems to come out of it.
  p.drawRect(QRectF(4.5, 9.5, 7.0, 5.0));
  p.setPen(Outline(QColor(0x5a, 0x86, 0xc0), 0.8));
  p.drawLine(QPointF(6.0, 11.5), QPointF(10.0, 11.5));
  p.drawLine(QPointF(6.0, 13.0), QPointF(9.0, 13.0));
  // Power lamp.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x3c, 0xd0, 0x50));
  p.drawEllipse(QPointF(12.5, 7.5), 0.9, 0.9);
}

void DrawLocate(QPainter& p) {
  // A target over a sketch of tree lines: find the page in the contents tree.
  p.setPen(Outline(QColor(0x90, 0x9c, 0xa8), 0.9));
  p.drawLine(QPointF(2.0, 2.0), QPointF(2.0, 14.0));
  p.drawLine(QPointF(2.0, 4.0), QPointF(4.0, 4.0));
  p.drawLine(QPointF(2.0, 14.0), QPointF(4.0, 14.0));
  p.setPen(Outline(QColor(0x1b, 0x5c, 0xb5), 1.4));
  // Partly transparent, so the toolbar's colour shows through a little.
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawEllipse(QPointF(9.5, 8.5), 5.0, 5.0);
  p.setPen(Outline(QColor(0x1b, 0x5c, 0xb5), 1.0));
  // The four hairs cross the ring but stop 3 units from its centre, which leaves room round the
  // red dot of radius 1.7.
  p.drawLine(QPointF(9.5, 1.8), QPointF(9.5, 5.5));
  p.drawLine(QPointF(9.5, 11.5), QPointF(9.5, 15.2));
  p.drawLine(QPointF(2.8, 8.5), QPointF(6.5, 8.5));
  p.drawLine(QPointF(12.5, 8.5), QPointF(16.0, 8.5));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xd8, 0x2a, 0x2a));
  p.drawEllipse(QPointF(9.5, 8.5), 1.7, 1.7);
}

void DrawProgram(QPainter& p) {
  DrawBook(p, true);
}

}  // namespace

// Only these exact values have a picture; any other, a sum such as 3 included, gives a null icon.
QIcon TreeImage(int index) {
  switch (index) {
    case 1:
      return MakeIcon(DrawClosedFolder);
    case 2:
      return MakeIcon(DrawOpenFolder);
    case 4:
      return MakeIcon(DrawRootBook);
    case 8:
      return MakeIcon(DrawPage);
    default:
      return QIcon();
  }
}

// Keys are matched exactly, case included, and an unknown one gives a null icon. The pixmaps are
// painted anew on every call.
QIcon ToolbarIcon(const QString& key) {
  struct Entry {
    const char* key;
    DrawFn draw;
  };
  // "last" is the step back in the history and gets the left arrow; "prev" is the previous page in
  // content order and gets the page with the up arrow.
  static constexpr Entry kEntries[] = {
      {"last", DrawBack}, {"forward", DrawForward}, {"prev", DrawPrevious},
      {"next", DrawNext}, {"stop", DrawStop},       {"refresh", DrawRefresh},
      {"home", DrawHome}, {"print", DrawPrint},     {"locate", DrawLocate},
  };
  for (const Entry& e : kEntries) {
    if (key == QLatin1String(e.key)) return MakeIcon(e.draw);
  }
  return QIcon();
}

QString ToolbarThemeName(const QString& key) {
  struct Entry {
    const char* key;
    const char* name;
  };
  // Keep these keys in step with those of ToolbarIcon: a key missing here makes ThemedToolbarIcon
  // return a null icon even when a drawn picture exists.
  static constexpr Entry kEntries[] = {
      {"last", "go-previous"}, {"forward", "go-next"},      {"prev", "go-up"},
      {"next", "go-down"},     {"stop", "process-stop"},    {"refresh", "view-refresh"},
      {"home", "go-home"},     {"print", "document-print"}, {"locate", "go-jump"},
  };
  for (const Entry& e : kEntries) {
    if (key == QLatin1String(e.key)) return QString::fromLatin1(e.name);
  }
  return QString();
}

QIcon ThemedToolbarIcon(const QString& key) {
  const QString name = ToolbarThemeName(key);
  if (name.isEmpty()) return QIcon();
  // The drawn icon is made in any case, as the argument is evaluated first; it is used when the
  // theme has no icon of that name.
  return QIcon::fromTheme(name, ToolbarIcon(key));
}

QIcon ProgramIcon() {
  // The larger sizes are there because QIcon does not enlarge a pixmap beyond its own size; at 128
  // the grid is scaled by 8.
  return MakeIcon(DrawProgram, {16, 24, 32, 48, 64, 128});
}

QIcon WindowIcon() {
  // An icon installed in the desktop's theme under the program's name wins over the drawn book.
  return QIcon::fromTheme(QString::fromLatin1(kProgramIconName), ProgramIcon());
}

}  // namespace zant
