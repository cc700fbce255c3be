// The X window manager's frame around a window, asked for before the window is mapped.
#pragma once

#include <QMargins>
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
