#pragma once
// The program's pictures: the contents-tree images, the toolbar commands and
// the program icon. Each is an SVG file compiled into the program (the
// resources' icons/ folder), drawn at the size and device pixel ratio it is
// asked for, so it stays sharp on a screen of any scale. The desktop's icon
// theme never replaces them. A disabled picture is the same picture in pale
// grey, mostly seen through, whatever the widget style and theme, so an
// enabled button never looks like a disabled one.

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

// The program's icon: a blue book with a "Z" on its cover (the file that is
// installed into the icon theme too).
QIcon ProgramIcon();

// The name of the program's icon in the icon theme, as installed with its
// desktop entry.
inline constexpr const char* kProgramIconName = "zanthelp";

// The windows' icon: the theme's icon of the program where there is one (a
// theme may restyle the icons of programs, as the dock shows them), else
// ProgramIcon.
QIcon WindowIcon();

}  // namespace zant
