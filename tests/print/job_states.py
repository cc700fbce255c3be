#!/usr/bin/env python3
"""Prints the id and state of every job a print server on a Unix socket has, one "ID STATE"
line each (IPP job states: 3 pending ... 7 canceled, 8 aborted, 9 completed).

Usage: job_states.py SOCKET
"""
import socket
import struct
import sys


def attribute(tag, name, value):
    return bytes([tag]) + struct.pack(">H", len(name)) + name + struct.pack(">H", len(value)) + value


request = (struct.pack(">BBHI", 2, 0, 0x000A, 1) + b"\x01" +
           attribute(0x47, b"attributes-charset", b"utf-8") +
           attribute(0x48, b"attributes-natural-language", b"en") +
           attribute(0x45, b"printer-uri", b"ipp://localhost/") +
           attribute(0x44, b"which-jobs", b"all") +
           attribute(0x44, b"requested-attributes", b"job-id") +
           attribute(0x44, b"", b"job-state") + b"\x03")
connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
connection.settimeout(10)
connection.connect(sys.argv[1])
connection.sendall(b"POST / HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/ipp\r\n"
                   b"Connection: close\r\nContent-Length: %d\r\n\r\n%s" % (len(request), request))
answer = b""
while True:
    data = connection.recv(65536)
    if not data:
        break
    answer += data
header, _, body = answer.partition(b"\r\n\r\n")
if b" 200 " not in header.split(b"\r\n")[0]:
    sys.exit("the print server answered: %s" % header.split(b"\r\n")[0].decode())
if b"chunked" in header.lower():
    plain, rest = b"", body
    while rest:
        size, _, rest = rest.partition(b"\r\n")
        size = int(size, 16)
        plain, rest = plain + rest[:size], rest[size + 2:]
    body = plain

at, job = 8, {}
while at < len(body):
    tag = body[at]
    at += 1
    if tag < 0x10:
        if tag == 0x02 or tag == 0x03:
            if "job-id" in job:
                print(job["job-id"], job.get("job-state", 0))
            job = {}
        if tag == 0x03:
            break
        continue
    name_length = struct.unpack(">H", body[at:at + 2])[0]
    name = body[at + 2:at + 2 + name_length].decode()
    at += 2 + name_length
    value_length = struct.unpack(">H", body[at:at + 2])[0]
    value = body[at + 2:at + 2 + value_length]
    at += 2 + value_length
    if name in ("job-id", "job-state") and value_length == 4:
        job[name] = struct.unpack(">i", value)[0]
