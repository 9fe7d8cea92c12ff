#include "viewer/ui/MainKeys.h"

#include <QKeySequence>
#include <QWidget>

#include "platform/qt/WindowKeys.h"

namespace zant::ui {

void AddMainWindowKeys(QWidget& window, qt::FindBar& find,
                       const std::function<void(const std::string& key)>& command) {
  struct Key {
    const char* name;
    QKeySequence key;
    const char* button;
  };
  const Key keys[] = {
      {"keyBack", QKeySequence(Qt::ALT | Qt::Key_Left), "last"},
      {"keyForward", QKeySequence(Qt::ALT | Qt::Key_Right), "forward"},
      {"keyRefresh", QKeySequence(Qt::Key_F5), "refresh"},
      {"keyPrint", QKeySequence(Qt::CTRL | Qt::Key_P), "print"},
  };
  for (const Key& k : keys) {
    qt::AddWindowKey(window, k.name, {k.key}, [command, button = k.button] { command(button); });
  }
  qt::AddEscapeKey(window, find, [command] { command("stop"); });
}

}  // namespace zant::ui
