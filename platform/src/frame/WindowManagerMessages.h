// The X window manager's messages about a window: the frame it will draw, and its request to close.
#pragma once

#include <QByteArray>
#include <QMargins>
#include <QWindow>
#include <optional>

class QWidget;

// Asks the window manager how wide it will frame the window (a _NET_REQUEST_FRAME_EXTENTS
// message, answered in the window's _NET_FRAME_EXTENTS), so that it can be mapped at the size
// that gives the outer rectangle asked for, instead of being resized once it is framed. Only
// on X, and only of a window manager that says it answers; elsewhere there is no answer.
class FrameExtentsRequest {
public:
    // Sends the request; the window gets its native window now, so that it can be named.
    explicit FrameExtentsRequest(QWidget& window);
    // The window manager's answer, waiting for it briefly if it is late.
    std::optional<QMargins> Answer() const;

private:
    struct xcb_connection_t* connection_ = nullptr;
    unsigned window_ = 0;
    unsigned extentsAtom_ = 0;
};

// The window that this native event asks to close on the window manager's behalf (its close
// button, a pager, a keyboard shortcut), or 0 when the event is no such request. The toolkit
// drops such a request for a window that a modal dialog blocks; this sees it first.
WId WindowManagerCloseOf(const QByteArray& eventType, const void* message);
