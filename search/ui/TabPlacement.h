#pragma once
// Places a control of a tab of the main window's tab strip. Places are given
// in twips from the tab strip's top left corner, as the strip holds its
// controls; the tab's own widget starts below the strip's tab row, at
// `origin` from that corner.

#include <QFontMetrics>
#include <QPoint>
#include <QPushButton>
#include <QWidget>

#include "platform/qt/Twips.h"

namespace zant::ui {

// Height of the tabs' labels (twips).
inline constexpr double kTabLabelHeight = 255;

// A button caption wider than its button (the sizes were made for a narrower
// face) is drawn a little smaller, so the whole caption shows.
inline void FitButtonText(QPushButton& button) {
  constexpr double kSmallestPoints = 6.5;
  constexpr double kStep = 0.25;
  QFont font = button.parentWidget() ? button.parentWidget()->font() : button.font();
  const int room = button.width() - qt::TwipsToPixelsX(150);
  while (font.pointSizeF() - kStep >= kSmallestPoints &&
         QFontMetrics(font).horizontalAdvance(button.text()) > room) {
    font.setPointSizeF(font.pointSizeF() - kStep);
  }
  button.setFont(font);
}

class TabPlacement {
 public:
  explicit TabPlacement(QPoint origin) : origin_(origin) {}

  void Move(QWidget& widget, double left, double top, double width, double height) const {
    const QRect r = qt::TwipsRect(left, top, width, height);
    widget.setGeometry(r.translated(-origin_));
  }

 private:
  QPoint origin_;
};

}  // namespace zant::ui
