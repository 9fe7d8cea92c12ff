/*
 * Gives a window its page shortcuts through actions that belong to the window and appear in no
 * menu; triggering one calls the find bar or the zoom.
 */
#include "platform/qt/PageKeys.h"

#include <QAction>
#include <QWidget>

#include "platform/qt/FindBar.h"
#include "platform/qt/PageZoom.h"

namespace zant::qt {

namespace {

template <typename Command>
void AddKeys(QWidget& window, const char* name, const QList<QKeySequence>& keys, Command command) {
  auto* action = new QAction(&window);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcuts(keys);
  // With this context the keys work whichever widget of the window has the focus.
  action->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(action, &QAction::triggered, &window, command);
  window.addAction(action);
}

}  // namespace

// The commands hold references, so the find bar and zoom must live as long as the keys can fire.
void AddPageKeys(QWidget& window, FindBar& find, PageZoom& zoom) {
  AddKeys(window, "keyFind", {FindBar::OpenKey()}, [&find] { find.Open(); });
  AddKeys(window, "keyZoomIn", PageZoom::ZoomInKeys(), [&zoom] { zoom.ZoomIn(); });
  AddKeys(window, "keyZoomOut", PageZoom::ZoomOutKeys(), [&zoom] { zoom.ZoomOut(); });
  AddKeys(window, "keyActualSize", PageZoom::ActualSizeKeys(), [&zoom] { zoom.ActualSize(); });
}

}  // namespace zant::qt
