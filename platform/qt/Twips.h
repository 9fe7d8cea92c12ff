#pragma once
// Sizes and positions are kept in twips (1/1440 inch). On screen they become
// pixels through the screen's logical DPI: 15 twips per pixel at 96 dpi.

#include <QRect>

class QWidget;

namespace zant::qt {

inline constexpr double kTwipsPerInch = 1440.0;

// Logical DPI of the primary screen (96 when there is no screen).
double LogicalDpiX();
double LogicalDpiY();

int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
double PixelsToTwipsX(int pixels);
double PixelsToTwipsY(int pixels);

// A rectangle given as left, top, width, height in twips, in pixels.
QRect TwipsRect(double left, double top, double width, double height);

// Places a widget at left, top, width, height given in twips.
void MoveInTwips(QWidget& widget, double left, double top, double width, double height);

}  // namespace zant::qt
