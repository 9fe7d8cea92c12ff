#pragma once
// The menu a right click on a page shows: only entries that work here -
// Back, Forward, Reload, Copy, Copy Link Address (on a link) and Select All.

#include <QUrl>
#include <functional>

class QMenu;
class QWidget;

namespace zant::qt {

struct PageMenuState {
  bool canGoBack = false;
  bool canGoForward = false;
  bool hasSelection = false;
  QUrl link;  // the link under the pointer; empty elsewhere
};

struct PageMenuCommands {
  std::function<void()> back, forward, reload, copy, selectAll;
};

// The menu, a child of `parent` that deletes itself once closed. Copy Link
// Address puts the link's address on the clipboard.
QMenu* MakePageMenu(const PageMenuState& state, const PageMenuCommands& commands, QWidget* parent);

}  // namespace zant::qt
