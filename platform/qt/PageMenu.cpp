/*
 * Builds the page's context menu afresh from a snapshot of the page's state and a set of
 * callbacks. Entries that cannot work now are greyed, while the link entry is left out when there
 * is no link.
 */
#include "platform/qt/PageMenu.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

namespace zant::qt {

namespace {

QAction* Entry(QMenu& menu, const char* name, const char* caption, bool enabled,
               const std::function<void()>& command) {
  QAction* entry = menu.addAction(QString::fromLatin1(caption));
  entry->setObjectName(QString::fromLatin1(name));
  // An entry without a command is greyed whatever its state says, and is never connected, since
  // calling an empty std::function throws.
  entry->setEnabled(enabled && static_cast<bool>(command));
  if (command) QObject::connect(entry, &QAction::triggered, &menu, command);
  return entry;
}

}  // namespace

QMenu* MakePageMenu(const PageMenuState& state, const PageMenuCommands& commands, QWidget* parent) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(QStringLiteral("pageMenu"));
  // Gone once closed, however it closes (an entry chosen, a click away);
  // an entry's command runs before that.
  QObject::connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
  Entry(*menu, "pageBack", "Back", state.canGoBack, commands.back);
  Entry(*menu, "pageForward", "Forward", state.canGoForward, commands.forward);
  Entry(*menu, "pageReload", "Reload", true, commands.reload);
  menu->addSeparator();
  Entry(*menu, "pageCopy", "Copy", state.hasSelection, commands.copy);
  if (!state.link.isEmpty()) {
    // Copied by value because the entry fires after this function has returned, when the caller's
    // state may be gone.
    const QUrl link = state.link;
    Entry(*menu, "pageCopyLink", "Copy Link Address", true, [link] {
      auto* mime = new QMimeData;
      // Offered both as a URL and as percent-encoded text, so plain text fields can paste it too.
      mime->setUrls({link});
      mime->setText(link.toString(QUrl::FullyEncoded));
      QGuiApplication::clipboard()->setMimeData(mime);
    });
  }
  Entry(*menu, "pageSelectAll", "Select All", true, commands.selectAll);
  return menu;
}

}  // namespace zant::qt
