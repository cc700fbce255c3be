#!/usr/bin/env python3
"""A server that accepts connections on a Unix socket and never answers, as a hung X server,
Wayland compositor or session bus does. Runs until it is stopped. With --lock LOCK, it holds
that X display lock file as an X server does, so that no X server started meanwhile takes the
display's socket over. With --full it accepts nothing at all: its listen queue is filled with
connections of its own, so that a further connect finds the queue full. With --count FILE it
writes a line to FILE for each connection it accepts. With --abstract the socket is PATH in the
abstract namespace, and the file PATH is made once it listens; with --tcp it listens on a port
of the loopback address and writes the port's number to the file PATH. With --answer it says
one line to each connection as it comes, as a bus refusing a stranger does.
Usage: silent_socket.py PATH [--lock LOCK] [--full] [--count FILE] [--abstract | --tcp]
       [--answer]"""
import argparse
import os
import signal
import socket
import sys

options = argparse.ArgumentParser()
options.add_argument("path")
options.add_argument("--lock")
options.add_argument("--full", action="store_true")
options.add_argument("--count")
options.add_argument("--abstract", action="store_true")
options.add_argument("--tcp", action="store_true")
options.add_argument("--answer", action="store_true")
args = options.parse_args()
if args.lock:
    with open(args.lock, "x") as held:
        held.write(f"{os.getpid():10d}\n")
if os.path.exists(args.path):
    os.unlink(args.path)
server = socket.socket(socket.AF_INET if args.tcp else socket.AF_UNIX, socket.SOCK_STREAM)
# A full queue is filled under another name: nobody reaches it at path before it is full.
bound = args.path + ".filling" if args.full else args.path
if args.tcp:
    bound = ("127.0.0.1", 0)
elif args.abstract:
    bound = "\0" + bound
server.bind(bound)
held = []  # connections kept open, never read from nor written to


def stop(*_):
    os.unlink(args.path)  # a stale X socket would stand in the way of later servers
    if args.lock:
        os.unlink(args.lock)
    sys.exit(0)


signal.signal(signal.SIGTERM, stop)
if args.full:
    server.listen(0)
    while True:
        client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        client.setblocking(False)
        try:
            client.connect(bound)
        except BlockingIOError:
            client.close()
            break
        held.append(client)
    os.rename(bound, args.path)
    while True:
        signal.pause()
server.listen(16)
if args.tcp or args.abstract:
    with open(args.path + ".new", "w") as ready:
        ready.write(f"{server.getsockname()[1]}\n" if args.tcp else "")
    os.rename(args.path + ".new", args.path)
while True:
    connection, _ = server.accept()
    held.append(connection)
    if args.answer:
        connection.sendall(b"REJECTED EXTERNAL\r\n")
    if args.count:
        with open(args.count, "a") as count:
            count.write("connection\n")
