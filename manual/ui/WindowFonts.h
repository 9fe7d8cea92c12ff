#pragma once
// The bold sans-serif face the manual builder's small windows use for their
// labels.

#include <QFont>
#include <QStringList>

namespace zant::ui {

inline QFont BoldSansFont(int pointSize) {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                    QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Sans Serif")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(pointSize);
  font.setBold(true);
  return font;
}

}  // namespace zant::ui
