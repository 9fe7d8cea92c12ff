/*
 * Gives windows and buttons extra keys in two ways. A window key is an action owned by the window,
 * and Escape is one such action that asks the find bar at each press who gets it. Enter on a
 * button goes through an event filter instead, which sees the key before the button does.
 */
#include "platform/qt/WindowKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QWidget>
#include <utility>

#include "platform/qt/FindBar.h"

namespace zant::qt {

namespace {

// Watches one button for Enter; a child of the button.
class EnterPresses : public QObject {
 public:
  explicit EnterPresses(QAbstractButton& button) : QObject(&button), button_(button) {
    button.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &button_ && event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      // The keypad's Enter carries the keypad modifier, so that is masked out before the test for
      // no modifiers.
      const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
      if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
        if (button_.isEnabled()) button_.animateClick();
        // The key stops here even when the button is disabled and nothing is clicked.
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QAbstractButton& button_;
};

}  // namespace

QAction* AddWindowKey(QWidget& window, const char* name, const QList<QKeySequence>& keys,
                      std::function<void()> command) {
  auto* action = new QAction(&window);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(action, &QAction::triggered, &window,
                   [command = std::move(command)] { command(); });
  window.addAction(action);
  return action;
}

QAction* AddEscapeKey(QWidget& window, FindBar& find, std::function<void()> command) {
  find.LeaveEscapeToWindow();
  // The bar is held by reference, so it must outlive the action.
  return AddWindowKey(window, "keyEscape", {QKeySequence(Qt::Key_Escape)},
                      [&find, command = std::move(command)] {
                        if (find.TakesEscape()) {
                          find.Close();
                        } else {
                          command();
                        }
                      });
}

void PressOnEnter(QAbstractButton& button) {
  // The button is the filter's parent and deletes it, so no pointer is kept.
  new EnterPresses(button);
}

}  // namespace zant::qt
