/*
 * Converts lengths between twips and pixels, reading the primary screen's logical DPI afresh on
 * each call, and places widgets by the result.
 */
#include "platform/qt/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace zant::qt {

namespace {
constexpr double kFallbackDpi = 96.0;

// Halves round away from zero: 22.5 gives 23, -22.5 gives -23.
int Round(double value) {
  return static_cast<int>(std::lround(value));
}
}  // namespace

double LogicalDpiX() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // The test for more than 0 also keeps PixelsToTwipsX from dividing by zero.
  return screen && screen->logicalDotsPerInchX() > 0 ? screen->logicalDotsPerInchX() : kFallbackDpi;
}

double LogicalDpiY() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen && screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : kFallbackDpi;
}

int TwipsToPixelsX(double twips) {
  return Round(twips * LogicalDpiX() / kTwipsPerInch);
}
int TwipsToPixelsY(double twips) {
  return Round(twips * LogicalDpiY() / kTwipsPerInch);
}
// Unrounded, yet a round trip can drift: at 120 dpi 100 twips become 8 pixels, which give back 96.
double PixelsToTwipsX(int pixels) {
  return pixels * kTwipsPerInch / LogicalDpiX();
}
double PixelsToTwipsY(int pixels) {
  return pixels * kTwipsPerInch / LogicalDpiY();
}

// Position and size are rounded separately: at 96 dpi left 7 and width 7 both give 0, though 14
// twips give 1.
QRect TwipsRect(double left, double top, double width, double height) {
  return QRect(TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width),
               TwipsToPixelsY(height));
}

void MoveInTwips(QWidget& widget, double left, double top, double width, double height) {
  widget.setGeometry(TwipsRect(left, top, width, height));
}

}  // namespace zant::qt
