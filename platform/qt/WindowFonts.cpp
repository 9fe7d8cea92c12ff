/*
 * Picks faces from ordered family lists, where Qt takes the first one installed and otherwise goes
 * by the sans-serif hint, and shrinks fonts by measuring text.
 */
#include "platform/qt/WindowFonts.h"

#include <QFontMetrics>
#include <QStringList>
#include <QWidget>

namespace zant::qt {

void UseDialogFont(QWidget& widget) {
  QFont font = widget.font();
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                    QStringLiteral("Liberation Sans"), font.family()});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(8.25);
  widget.setFont(font);
}

QFont BoldSansFont(int pointSize) {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                    QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Sans Serif")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(pointSize);
  font.setBold(true);
  return font;
}

QFont FittedFont(QFont font, const QString& text, int room, double smallest, double step) {
  // A step of zero or less could leave the loop below without an end.
  if (step <= 0) return font;
  // The size is tested before each step, so 10 points with step 1 and smallest 8 stops at 8 even
  // if the text is still too wide.
  while (font.pointSizeF() - step >= smallest &&
         QFontMetrics(font).horizontalAdvance(text) > room) {
    font.setPointSizeF(font.pointSizeF() - step);
  }
  return font;
}

}  // namespace zant::qt
