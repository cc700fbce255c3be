#!/usr/bin/env python3
"""An X display in front of a real X server's socket, relaying each connection to it: with
--delay after that many seconds (the client's bytes wait meanwhile), as a far or busy server;
with --first-only only each process's first connection, every later one of that process taken
and never answered, as a server that stops after answering once (other processes on the
machine that happen on the display each have their own first connection). With --log FILE it writes "closed" to FILE each time a
client closes a relayed connection. It holds the display's lock file LOCK as an X server does.
Runs until it is stopped.
Usage: x_relay.py PATH TARGET --lock LOCK [--delay SECONDS] [--first-only] [--log FILE]"""
import argparse
import os
import select
import signal
import socket
import struct
import sys
import threading
import time

options = argparse.ArgumentParser()
options.add_argument("path")
options.add_argument("target")
options.add_argument("--lock", required=True)
options.add_argument("--delay", type=float, default=0)
options.add_argument("--first-only", action="store_true")
options.add_argument("--log")
args = options.parse_args()
with open(args.lock, "x") as lock:
    lock.write(f"{os.getpid():10d}\n")


def stop(*_):
    os.unlink(args.path)
    os.unlink(args.lock)
    sys.exit(0)


def relay(client):
    time.sleep(args.delay)
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.connect(args.target)
    ends = {client: server, server: client}
    while True:
        ready, _, _ = select.select(list(ends), [], [])
        for end in ready:
            try:
                data = end.recv(65536)
            except ConnectionResetError:
                data = b""
            if not data:
                if end is client and args.log:
                    with open(args.log, "a") as log:
                        log.write("closed\n")
                client.close()
                server.close()
                return
            ends[end].sendall(data)


signal.signal(signal.SIGTERM, stop)
if os.path.exists(args.path):
    os.unlink(args.path)
listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
listener.bind(args.path)
listener.listen(16)
held = []  # connections taken after a process's first, never read from nor written to
relayed = set()  # the processes whose first connection was relayed
while True:
    connection, _ = listener.accept()
    credentials = connection.getsockopt(socket.SOL_SOCKET, socket.SO_PEERCRED, struct.calcsize("3i"))
    pid = struct.unpack("3i", credentials)[0]
    if args.first_only and pid in relayed:
        held.append(connection)
        continue
    relayed.add(pid)
    threading.Thread(target=relay, args=(connection,), daemon=True).start()
