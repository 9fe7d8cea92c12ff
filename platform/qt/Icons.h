#pragma once
// The program's pictures, drawn in code: the contents-tree images, the
// toolbar commands and the program icon. Each icon carries pixmaps at 16, 24
// and 32 pixels (the program icon also larger ones), so toolbars and trees of
// either size pick a sharp one. The toolbar and the windows prefer the icons
// of the user's desktop theme, and fall back on the drawn ones.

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

// The freedesktop icon name of a toolbar key ("go-previous" for "last",
// "go-up" and "go-down" for the steps in content order, ...); empty for any
// other key.
QString ToolbarThemeName(const QString& key);

// The toolbar picture of a key from the icon theme, where the theme has its
// icon, else the drawn ToolbarIcon. Null for unknown keys.
QIcon ThemedToolbarIcon(const QString& key);

// The program's icon drawn in code: a blue book with a "Z" on its cover.
QIcon ProgramIcon();

// The name of the program's icon in the icon theme, as installed with its
// desktop entry.
inline constexpr const char* kProgramIconName = "zanthelp";

// The windows' icon: the installed theme icon where there is one, else the
// drawn ProgramIcon.
QIcon WindowIcon();

}  // namespace zant
