#!/usr/bin/env python3
"""A server that accepts connections on a Unix socket and never answers, as a hung X server,
Wayland compositor or session bus does. Runs until it is stopped.
Usage: silent_socket.py PATH"""
import os
import signal
import socket
import sys

path = sys.argv[1]
if os.path.exists(path):
    os.unlink(path)
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(path)
server.listen(16)


def stop(*_):
    os.unlink(path)  # a stale X socket would stand in the way of later servers
    sys.exit(0)


signal.signal(signal.SIGTERM, stop)
held = []  # accepted and kept open, never read from nor written to
while True:
    connection, _ = server.accept()
    held.append(connection)
