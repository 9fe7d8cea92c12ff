#pragma once
// The keys of a page view's find bar and zoom for a window that has no menu
// entries for them: Ctrl+F, F3 and Shift+F3 (the find bar's own), Escape,
// Ctrl+plus, Ctrl+=, Ctrl+minus, Ctrl+0.

class QWidget;

namespace zant::qt {

class FindBar;
class PageZoom;

void AddPageKeys(QWidget& window, FindBar& find, PageZoom& zoom);

}  // namespace zant::qt
