#!/usr/bin/env python3
"""A server that accepts connections on a Unix socket and never answers, as a hung X server,
Wayland compositor or session bus does. Runs until it is stopped. With LOCK, it holds that
X display lock file as an X server does, so that no X server started meanwhile takes the
display's socket over.
Usage: silent_socket.py PATH [LOCK]"""
import os
import signal
import socket
import sys

path = sys.argv[1]
lock = sys.argv[2] if len(sys.argv) > 2 else None
if lock:
    with open(lock, "x") as held:
        held.write(f"{os.getpid():10d}\n")
if os.path.exists(path):
    os.unlink(path)
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(path)
server.listen(16)


def stop(*_):
    os.unlink(path)  # a stale X socket would stand in the way of later servers
    if lock:
        os.unlink(lock)
    sys.exit(0)


signal.signal(signal.SIGTERM, stop)
held = []  # accepted and kept open, never read from nor written to
while True:
    connection, _ = server.accept()
    held.append(connection)
