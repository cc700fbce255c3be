#!/usr/bin/env python3
"""Starts the program and watches its windows from their creation: the main window must be
mapped at its final size, so that the window manager never has to resize it once it shows.
Prints the main window's client size at its map and every later size change; exits 1 when
there was a change. Usage: first_map.py PROGRAM (with DISPLAY set)."""
import subprocess
import sys
import time

from Xlib import X, display

screen = display.Display()
root = screen.screen().root
root.change_attributes(event_mask=X.SubstructureNotifyMask)
screen.sync()

program = subprocess.Popen([sys.argv[1]], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
watched = {}  # the program's windows: their last known size
base = None
mapped = None  # the main window, once mapped
settle_until = None
changes = []
deadline = time.time() + 10
try:
    while time.time() < deadline and not (mapped and time.time() > settle_until):
        if not screen.pending_events():
            time.sleep(0.005)
            continue
        event = screen.next_event()
        if event.type == X.CreateNotify and event.parent == root:
            # The first new top-level is the program's; its others share its id base.
            window_base = event.window.id & ~0x1fffff
            if base is None:
                base = window_base
            if window_base != base:
                continue
            event.window.change_attributes(event_mask=X.StructureNotifyMask)
            watched[event.window.id] = (event.width, event.height)
        elif event.type == X.ConfigureNotify and event.window.id in watched:
            size = (event.width, event.height)
            if mapped == event.window.id and size != watched[event.window.id]:
                changes.append(size)
            watched[event.window.id] = size
        elif event.type == X.MapNotify and event.window.id in watched and mapped is None:
            mapped = event.window.id
            print("mapped at %dx%d" % watched[mapped])
            settle_until = time.time() + 1.5
finally:
    program.kill()
if mapped is None:
    sys.exit("the program mapped no window")
for size in changes:
    print("then resized to %dx%d" % size)
sys.exit(1 if changes else 0)
