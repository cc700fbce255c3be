#!/usr/bin/env python3
"""A print server that misbehaves, for the print tests: it listens on a Unix socket and either
answers nothing useful itself or stands in front of the real test server and spoils its answers.

Usage: misbehaving_server.py SOCKET MODE UPSTREAM_SOCKET

Modes:
  silent        accepts and reads, never answers
  trickle       passes everything on, but sends the answers one byte every few seconds
  close         closes each connection at once
  garbage       answers every request with a body that is not IPP
  drop-in-job   passes everything on until the page starts to arrive, then drops the connection
  trickle-job   passes everything on, but once the page arrives answers one byte at a time
  slow          passes everything on, each answer late but well inside the time limit
  no-accept     listens on loopback TCP with a full backlog, so connections never complete;
                SOCKET is then a file that receives the server's address (127.0.0.1:PORT)

It ends by itself after a while; the tests stop it sooner by its process id.
"""
import os
import socket
import socketserver
import sys
import threading
import time

LIFETIME_S = 60
TRICKLE_GAP_S = 3.0
SLOW_DELAY_S = 0.4
PAGE_MARK = b"%PDF-"

socket_path, mode, upstream_path = sys.argv[1], sys.argv[2], sys.argv[3]


def pump(source, sink, on_data):
    """Copies source to sink until either side closes; on_data may change or delay a chunk."""
    try:
        while True:
            data = source.recv(65536)
            if not data:
                break
            data = on_data(data)
            if data is None:
                break
            sink.sendall(data)
    except OSError:
        pass
    for s in (source, sink):
        try:
            s.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


def trickle(sink, data):
    for i in range(len(data)):
        time.sleep(TRICKLE_GAP_S)
        sink.sendall(data[i:i + 1])


class Connection(socketserver.BaseRequestHandler):
    def handle(self):
        client = self.request
        if mode == "close":
            return
        if mode == "silent":
            while client.recv(65536):
                pass
            return
        if mode == "garbage":
            # An HTTP answer whose body is no IPP message.
            body = b"\x00\x17\xffNo print server here\x01\x02"
            while client.recv(65536):
                client.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\n"
                               b"Content-Length: %d\r\n\r\n%s" % (len(body), body))
            return
        upstream = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        upstream.connect(upstream_path)
        state = {"page": False, "answer_due": False}

        def from_client(data):
            if PAGE_MARK in data:
                state["page"] = True
                if mode == "drop-in-job":
                    # Part of the page reaches the server, then the connection is gone.
                    upstream.sendall(data[: data.index(PAGE_MARK) + 64])
                    return None
            state["answer_due"] = True
            return data

        def from_server(data):
            if mode == "trickle" or (mode == "trickle-job" and state["page"]):
                trickle(client, data)
                return b""
            if mode == "slow" and state["answer_due"]:
                time.sleep(SLOW_DELAY_S)
            state["answer_due"] = False
            return data

        answers = threading.Thread(target=pump, args=(upstream, client, from_server), daemon=True)
        answers.start()
        pump(client, upstream, from_client)
        answers.join(LIFETIME_S)
        upstream.close()


class Server(socketserver.ThreadingMixIn, socketserver.UnixStreamServer):
    daemon_threads = True


def never_accept():
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen(0)
    # Two connections of its own fill the backlog; the system then ignores further attempts.
    fillers = []
    for _ in range(2):
        filler = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        filler.setblocking(False)
        filler.connect_ex(listener.getsockname())
        fillers.append(filler)
    time.sleep(0.2)
    with open(socket_path + ".part", "w") as f:
        f.write("127.0.0.1:%d" % listener.getsockname()[1])
    os.rename(socket_path + ".part", socket_path)
    time.sleep(LIFETIME_S)
    os.unlink(socket_path)
    os._exit(0)


if os.path.exists(socket_path):
    os.unlink(socket_path)
if mode == "no-accept":
    never_accept()
server = Server(socket_path, Connection)
threading.Timer(LIFETIME_S, server.shutdown).start()
server.serve_forever()
os.unlink(socket_path)
os._exit(0)
