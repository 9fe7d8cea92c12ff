#pragma once
// The program's pictures, drawn in code: the contents-tree images, the
// toolbar commands and the program icon. Each icon carries pixmaps at 16, 24
// and 32 pixels (the program icon also larger ones), so toolbars and trees of
// either size pick a sharp one.

#include <QIcon>
#include <QString>

namespace zant {

// Tree images by their index in the tree's image list: 1 closed folder,
// 2 open folder, 4 root (a book), 8 page. Any other index gives a null icon.
QIcon TreeImage(int index);

// Toolbar pictures by button key: "last" (back), "forward", "prev" (previous
// page in content), "next", "stop", "refresh", "home", "print", "locate".
// Any other key, the empty key of a separator included, gives a null icon.
QIcon ToolbarIcon(const QString& key);

// The program's window icon: a blue book with a "Z" on its cover.
QIcon ProgramIcon();

}  // namespace zant
