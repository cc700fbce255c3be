// The windows' icon: the program's own pixmaps where it embeds them, else the icon theme's.
#pragma once

class QIcon;
class QString;

// The icon named name (the desktop entry's), from the pixmaps the program embeds under
// ":/window-icon/" when it does, which reads no icon theme and loads no image plugin; else
// looked up in the icon theme. Either way the icon's name() is name.
QIcon WindowIcon(const QString& name);
