#!/usr/bin/env python3
"""Asks the window manager to close a window, as its close button does: a _NET_CLOSE_WINDOW
message to the root window, which the window manager answers with WM_DELETE_WINDOW to the
program. Usage: close_window.py WINDOW_ID (with DISPLAY set)."""
import sys

from Xlib import X, display, protocol

screen = display.Display()
root = screen.screen().root
window = screen.create_resource_object("window", int(sys.argv[1], 0))
message = protocol.event.ClientMessage(
    window=window,
    client_type=screen.intern_atom("_NET_CLOSE_WINDOW"),
    # The time (none known), then 2: the request comes from a pager, on the user's behalf.
    data=(32, [X.CurrentTime, 2, 0, 0, 0]),
)
root.send_event(message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
screen.sync()
