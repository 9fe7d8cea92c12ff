#pragma once
// The faces the program's small windows and dialogs use, and captions made to
// fit their room.

#include <QFont>
#include <QString>

class QWidget;

namespace zant::qt {

// Gives the widget the dialogs' own font: the system's sans-serif face at
// 8.25 points, the size their layouts in twips were made for, with faces of
// the layouts' metrics first.
void UseDialogFont(QWidget& widget);

// The bold sans-serif face the manual builder's small windows use for their
// labels.
QFont BoldSansFont(int pointSize);

// The font made smaller by `step` points at a time, down to `smallest`
// points, until `text` fits in `room` pixels. A text that fits keeps the font.
QFont FittedFont(QFont font, const QString& text, int room, double smallest, double step);

}  // namespace zant::qt
