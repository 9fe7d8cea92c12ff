/*
 * Builds the submenu that opens the selected web page in an outside editor. An action asks for the
 * page path only when it is triggered, so it follows the current selection, and passes it through
 * OpenInEditor to the process starter.
 */
#include "options/ui/EditorMenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QProcess>
#include <QStringList>

#include "platform/qt/QtText.h"

namespace zant {

// The first element is the program and the rest are its arguments, passed on unjoined: {"ed", "a
// b"} gives ed the single argument "a b".
bool DetachedProcessStarter::StartDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  QStringList arguments;
  for (std::size_t i = 1; i < argv.size(); ++i) arguments << qt::ToQ(argv[i]);
  return QProcess::startDetached(qt::ToQ(argv.front()), arguments);
}

QMenu* AddEditorEntries(QMenu& debugMenu, Host& host, ProcessStarter& starter,
                        const std::function<std::string()>& selectedPagePath) {
  QMenu* submenu = debugMenu.addMenu(QString::fromLatin1(kEditorSubmenuCaption));
  submenu->setObjectName(QString::fromLatin1(kEditorSubmenuName));
  for (EditorEntry entry : kEditorEntries) {
    const EditorInfo& info = EditorFor(entry);
    QAction* action = submenu->addAction(QString::fromLatin1(info.caption));
    action->setObjectName(QString::fromLatin1(info.menuName));
    action->setShortcut(QKeySequence(QString::fromLatin1(info.shortcut)));
    // The submenu is the context object, so the connection ends with it. An empty selectedPagePath
    // function yields an empty path.
    QObject::connect(
        action, &QAction::triggered, submenu, [entry, &host, &starter, selectedPagePath] {
          OpenInEditor(entry, selectedPagePath ? selectedPagePath() : std::string(), host, starter);
        });
  }
  return submenu;
}

}  // namespace zant
