#!/usr/bin/env python3
"""Runs a command as a user's program runs from a shell: in a session of its own whose
controlling terminal is a fresh pseudo-terminal (and its standard input), with standard output
and error passed through. Fails if anything is written to the terminal or its settings change
(a password prompt turns its echo off): a print never asks its user anything there.

Usage: on_terminal.py COMMAND [ARGUMENT...]
"""
import fcntl
import os
import select
import sys
import termios

master, terminal = os.openpty()
child = os.fork()
if child == 0:
    os.close(master)
    os.setsid()
    fcntl.ioctl(terminal, termios.TIOCSCTTY, 0)
    os.dup2(terminal, 0)
    os.close(terminal)
    # The terminal is the one /dev/tty opens, where libcups would ask.
    os.close(os.open("/dev/tty", os.O_RDWR))
    os.execvp(sys.argv[1], sys.argv[1:])
os.close(terminal)

written = b""
settings = termios.tcgetattr(master)
changed = None


def read_terminal(wait):
    """What the terminal received within wait seconds; None once nobody holds it open."""
    global written
    if not select.select([master], [], [], wait)[0]:
        return b""
    try:
        data = os.read(master, 65536)
    except OSError:  # EIO: no process holds the terminal any more
        return None
    written += data
    return data


while True:
    read_terminal(0.05)
    now = termios.tcgetattr(master)
    if now != settings and changed is None:
        changed = now
    ended, status = os.waitpid(child, os.WNOHANG)
    if ended:
        break
# What is still on its way.
while read_terminal(0.2):
    pass
if written:
    print("FAIL: the program wrote to its terminal: %r" % written[:500], file=sys.stderr)
    sys.exit(1)
if changed is not None:
    print("FAIL: the program changed its terminal's settings%s" %
          (" (echo off, as for a password)" if not changed[3] & termios.ECHO else ""),
          file=sys.stderr)
    sys.exit(1)
sys.exit(os.waitstatus_to_exitcode(status) if status else 0)
