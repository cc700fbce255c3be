#!/usr/bin/env python3
"""Runs a command where waitid(2) on a process descriptor is refused, as on kernels before 5.4.

Qt's QProcess then starts its children with fork(), which the thread sanitizer follows, rather
than with a clone(2) it cannot see, after which it reports every lock of the parent's as missed.
Usage: without_pidfd.py COMMAND [ARGUMENT...]
"""
import ctypes
import os
import struct
import sys

AUDIT_ARCH_X86_64 = 0xC000003E
NR_WAITID = 247
P_PIDFD = 3
EINVAL = 22
LOAD, JUMP_IF_EQUAL, RETURN = 0x20, 0x15, 0x06
ALLOW, REFUSE = 0x7FFF0000, 0x00050000 | EINVAL


def instruction(code, k, if_true=0, if_false=0):
    return struct.pack("HBBI", code, if_true, if_false, k)


if os.uname().machine != "x86_64":
    sys.exit("without_pidfd.py: only for x86_64")
program = b"".join([
    instruction(LOAD, 4),                               # the architecture
    instruction(JUMP_IF_EQUAL, AUDIT_ARCH_X86_64, 0, 5),
    instruction(LOAD, 0),                               # the system call
    instruction(JUMP_IF_EQUAL, NR_WAITID, 0, 3),
    instruction(LOAD, 16),                              # its first argument
    instruction(JUMP_IF_EQUAL, P_PIDFD, 0, 1),
    instruction(RETURN, REFUSE),
    instruction(RETURN, ALLOW),
])
buffer = ctypes.create_string_buffer(program)
fprog = struct.pack("HxxxxxxQ", len(program) // 8, ctypes.addressof(buffer))
fprog_buffer = ctypes.create_string_buffer(fprog)
libc = ctypes.CDLL(None, use_errno=True)
PR_SET_NO_NEW_PRIVS, PR_SET_SECCOMP, SECCOMP_MODE_FILTER = 38, 22, 2
if libc.prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 or \
        libc.prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, fprog_buffer, 0, 0) != 0:
    sys.exit("without_pidfd.py: the filter could not be set: " + os.strerror(ctypes.get_errno()))
os.execvp(sys.argv[1], sys.argv[1:])
