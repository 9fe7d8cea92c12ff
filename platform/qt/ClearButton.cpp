#include "platform/qt/ClearButton.h"

#include <QAction>
#include <QLineEdit>

namespace zant::qt {

void AddClearButton(QLineEdit& edit) {
  edit.setClearButtonEnabled(true);
  // The button shows its action, which Qt makes with this name and no text.
  if (auto* clear = edit.findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction"))) {
    clear->setText(QString::fromLatin1(kClearButtonName));
  }
}

}  // namespace zant::qt
