/*
 * Binds the key sequences of the command table to the window, sending a row whose keys are exactly
 * Escape through the find bar's handling.
 */
#include "viewer/ui/MainKeys.h"

#include <QKeySequence>
#include <QWidget>

#include "platform/qt/WindowKeys.h"

namespace zant::ui {

void AddMainWindowKeys(QWidget& window, qt::FindBar& find, std::span<const MainCommandRow> commands,
                       const std::function<void(MainCommand)>& run) {
  const QList<QKeySequence> escape = {QKeySequence(Qt::Key_Escape)};
  for (const MainCommandRow& row : commands) {
    if (row.keys.isEmpty()) continue;
    // Holds copies of run and the command, so a later key press does not depend on this call's
    // arguments.
    auto command = [run, command = row.command] { run(command); };
    if (row.keys == escape) {
      qt::AddEscapeKey(window, find, command);
    } else {
      qt::AddWindowKey(window, row.keyName, row.keys, command);
    }
  }
}

}  // namespace zant::ui
