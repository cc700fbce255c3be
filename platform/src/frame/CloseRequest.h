// The window manager's request that a window close, as the toolkit's native events carry it.
#pragma once

#include <QByteArray>
#include <QWindow>

// The window that this native event asks to close on the window manager's behalf (its close
// button, a pager, a keyboard shortcut), or 0 when the event is no such request. The toolkit
// drops such a request for a window that a modal dialog blocks; this sees it first.
WId WindowManagerCloseOf(const QByteArray& eventType, const void* message);
