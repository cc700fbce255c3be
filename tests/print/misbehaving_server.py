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
  pause:MS      passes everything on unchanged, pausing a random time up to MS milliseconds
                before each piece, in both directions: a busy server
  pause-tcp:MS  the same with a pause of exactly MS before each piece, on loopback TCP: a
                distant server
  pause-once:MS passes everything on, pausing MS once on each connection, as the page arrives
  stall-job     passes everything on until the page starts to arrive, then holds it: the job
                waits for its page for as long as the connection lasts
  hold-answer:MS passes everything on, but holds the answer to the page's request until MS
                milliseconds after the first connection came (the print's start)
  hold-paper:MS passes everything on, but holds every answer before the page's until MS
                milliseconds after the first connection came: the paper comes late
  hold-page:MS  passes everything on, but holds the page itself until MS milliseconds after the
                first connection came; a client that goes away meanwhile takes the page with it
  ops:RULES     passes everything on, but treats the requests of some operations otherwise;
                RULES are OP=ACTION[xN] separated by commas, OP the operation's number in hex
                (0005 Create-Job, 0006 Send-Document, 0008 Cancel-Job, 0009 Get-Job-Attributes,
                000a Get-Jobs) and ACTION one of: hold@MS (the answer held until MS
                milliseconds after the first connection came), cut (the request reaches the
                server, then the connection is closed instead of answered), stall (the request
                goes on up to its document, which is held: the job waits for it for as long
                as the connection lasts), status@HEX (the
                request goes no further: it is answered with that IPP status); xN applies the
                rule to the first N such requests only. A rule away=FROM-TO instead has the
                server away from FROM to TO milliseconds after the first connection: every
                connection made meanwhile is closed at once
  password      answers every request with 401, asking for a password
  forbidden     answers every request with 403
  upgrade       answers every request with 426, asking for encryption
  upgrade-job   answers as a print server with one printer would, until the job is created:
                that request and every one after it get 426
  redirect[:N]  answers every request with 307, sending it to another server; with N, to an
                address N bytes long
  endless       answers every request with a valid answer that never ends
  no-accept     listens on loopback TCP with a full backlog, so connections never complete;
                SOCKET is then a file that receives the server's address (127.0.0.1:PORT)

A mode that listens on TCP writes its address to SOCKET the same way.

It ends by itself after a while; the tests stop it sooner by its process id.
"""
import itertools
import os
import random
import select
import socket
import socketserver
import struct
import sys
import threading
import time

LIFETIME_S = 120
TRICKLE_GAP_S = 3.0
SLOW_DELAY_S = 0.4
PAGE_MARK = b"%PDF-"

socket_path, mode, upstream_path = sys.argv[1], sys.argv[2], sys.argv[3]
mode, _, argument = mode.partition(":")
# The number after the mode is a pause or a hold in milliseconds, except for a redirect.
pause_ms = int(argument) if argument and mode not in ("redirect", "ops") else 0
TCP_MODES = ("no-accept", "pause-tcp")
SELF_ANSWERING = ("password", "forbidden", "upgrade", "upgrade-job", "redirect", "endless")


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


def read_request(client, pending):
    """One HTTP request: its header and its body (by Content-Length), or None at the end."""
    while b"\r\n\r\n" not in pending[0]:
        data = client.recv(65536)
        if not data:
            return None
        pending[0] += data
    header, _, rest = pending[0].partition(b"\r\n\r\n")
    length = 0
    for line in header.split(b"\r\n")[1:]:
        name, _, value = line.partition(b":")
        if name.strip().lower() == b"content-length":
            length = int(value.strip())
    while len(rest) < length:
        data = client.recv(65536)
        if not data:
            return None
        rest += data
    pending[0] = rest[length:]
    return header, rest[:length]


def ipp_attribute(tag, name, value):
    return (bytes([tag]) + struct.pack(">H", len(name)) + name + struct.pack(">H", len(value)) +
            value)


def ipp_answer_start(request_body, status=0):
    request_id = struct.unpack(">I", request_body[4:8])[0] if len(request_body) >= 8 else 1
    return (struct.pack(">BBHI", 2, 0, status, request_id) + b"\x01" +
            ipp_attribute(0x47, b"attributes-charset", b"utf-8") +
            ipp_attribute(0x48, b"attributes-natural-language", b"en"))


def http_answer(status, body=b"", fields=b""):
    return (b"HTTP/1.1 %s\r\nContent-Type: application/ipp\r\n%sContent-Length: %d\r\n\r\n%s" %
            (status, fields, len(body), body))


CREATE_JOB = 0x0005


def parse_rules(text):
    """{operation: [action, value, times left or None]} from the ops mode's argument."""
    rules = {}
    for rule in filter(None, text.split(",")):
        operation, _, action = rule.partition("=")
        if operation == "away":
            rules[operation] = [int(ms) / 1000 for ms in action.split("-")]
            continue
        action, _, times = action.partition("x")
        action, _, value = action.partition("@")
        rules[int(operation, 16)] = [action, value, int(times) if times else None]
    return rules


rules = parse_rules(argument) if mode == "ops" else {}
rules_lock = threading.Lock()


def rule_for(operation):
    """The action and value that apply to this request of operation, counted; None if none."""
    with rules_lock:
        rule = rules.get(operation)
        if rule is None or rule[2] == 0:
            return None
        if rule[2] is not None:
            rule[2] -= 1
        return rule[0], rule[1]


class RequestReader:
    """Follows the requests on one connection as they pass: each one's operation, from the
    first bytes of its IPP message after the HTTP header (libcups sends its length)."""

    def __init__(self):
        self.buffer = b""
        self.body_left = 0

    def feed(self, data):
        """Splits data into pieces, each (bytes, operation or None): a piece with an operation
        is the start of a new request, up to the end of that request's bytes in data."""
        pieces = []
        while data:
            if self.body_left > 0:
                n = min(self.body_left, len(data))
                pieces.append((data[:n], None))
                self.body_left -= n
                data = data[n:]
                continue
            self.buffer += data
            data = b""
            end = self.buffer.find(b"\r\n\r\n")
            if end < 0 or len(self.buffer) < end + 4 + 8:
                continue  # the header, or the start of the message, is still to come
            header = self.buffer[:end]
            length = 0
            for line in header.split(b"\r\n")[1:]:
                name, _, value = line.partition(b":")
                if name.strip().lower() == b"content-length":
                    length = int(value.strip())
            body = self.buffer[end + 4:]
            operation = struct.unpack(">H", body[2:4])[0]
            request_id = struct.unpack(">I", body[4:8])[0]
            taken = min(length, len(body))
            pieces.append((self.buffer[:end + 4 + taken], (operation, request_id)))
            self.body_left = length - taken
            data = body[taken:]
            self.buffer = b""
        return pieces
job_refused = threading.Event()
first_connection = []


def sleep_until_hold_ends():
    time.sleep(max(0.0, first_connection[0] + pause_ms / 1000 - time.monotonic()))


def hold_page(client, held):
    """Keeps what the client sends of the page until the hold ends; None if it went away."""
    while True:
        left = first_connection[0] + pause_ms / 1000 - time.monotonic()
        if left <= 0:
            return held
        readable, _, _ = select.select([client], [], [], left)
        if readable:
            data = client.recv(65536)
            if not data:
                return None
            held += data


def answer_itself(client):
    pending = [b""]
    while True:
        request = read_request(client, pending)
        if request is None:
            return
        header, body = request
        operation = struct.unpack(">H", body[2:4])[0] if len(body) >= 4 else 0
        if mode == "password":
            client.sendall(http_answer(b"401 Unauthorized", fields=b'WWW-Authenticate: Basic realm="CUPS"\r\n'))
        elif mode == "redirect":
            target = b"ipp://print-server.example/printers/worksheets"
            if argument:
                target = (target + b"/" + b"x" * int(argument))[:int(argument)]
            client.sendall(http_answer(b"307 Temporary Redirect", fields=b"Location: %s\r\n" % target))
        elif mode == "forbidden":
            client.sendall(http_answer(b"403 Forbidden"))
        elif mode == "upgrade" or (mode == "upgrade-job" and
                                   (operation == CREATE_JOB or job_refused.is_set())):
            job_refused.set()
            client.sendall(http_answer(b"426 Upgrade Required",
                                       fields=b"Upgrade: TLS/1.2,TLS/1.1,TLS/1.0\r\n"))
        elif mode == "upgrade-job":
            printer = (b"\x04" + ipp_attribute(0x45, b"printer-uri-supported",
                                               b"ipp://localhost/printers/worksheets") +
                       ipp_attribute(0x44, b"media-default", b"iso_a4_210x297mm") +
                       ipp_attribute(0x42, b"printer-name", b"worksheets"))
            client.sendall(http_answer(b"200 OK", ipp_answer_start(body) + printer + b"\x03"))
        elif mode == "endless":
            client.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\n"
                           b"Transfer-Encoding: chunked\r\n\r\n")
            chunk = lambda data: b"%x\r\n%s\r\n" % (len(data), data)
            client.sendall(chunk(ipp_answer_start(body) + b"\x04"))
            # Attributes that all differ in name and value, so that the client can share none
            # of them and holds every byte it reads.
            for first in itertools.count(0, 64):
                client.sendall(chunk(b"".join(
                    ipp_attribute(0x41, b"x-info-%010d" % n, b"%010d" % n * 100)
                    for n in range(first, first + 64))))


class Connection(socketserver.BaseRequestHandler):
    def handle(self):
        client = self.request
        if not first_connection:
            first_connection.append(time.monotonic())
        if mode in SELF_ANSWERING:
            try:
                answer_itself(client)
            except OSError:
                pass
            return
        if mode == "close":
            return
        away = rules.get("away")
        if away and away[0] <= time.monotonic() - first_connection[0] < away[1]:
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
        try:
            upstream.connect(upstream_path)
        except OSError:
            return  # the server behind is away: so is this one, for this connection
        state = {"page": False, "answer_due": False, "paused": False, "rule": None}
        reader = RequestReader()

        def by_operation(data):
            """The ops mode: what goes on to the server of data, after the rules."""
            passed = b""
            for piece, request in reader.feed(data):
                if request is not None:
                    state["rule"] = rule_for(request[0])
                    state["request_id"] = request[1]
                rule = state["rule"]
                if rule is not None and rule[0] == "status":
                    if request is not None:
                        answer = struct.pack(">BBHI", 2, 0, int(rule[1], 16), request[1]) + (
                            b"\x01" + ipp_attribute(0x47, b"attributes-charset", b"utf-8") +
                            ipp_attribute(0x48, b"attributes-natural-language", b"en") + b"\x03")
                        # Once the whole request has come, as a server answers.
                        state["own_answer"] = answer
                    if reader.body_left == 0 and state.get("own_answer"):
                        client.sendall(http_answer(b"200 OK", state.pop("own_answer")))
                    continue
                if rule is not None and rule[0] == "stall":
                    if request is not None and PAGE_MARK in piece:
                        passed += piece[:piece.index(PAGE_MARK)]
                    elif request is not None:
                        passed += piece
                    continue
                passed += piece
            return passed

        def pause():
            if mode == "pause":
                time.sleep(random.uniform(0, pause_ms) / 1000)
            elif mode == "pause-tcp":
                time.sleep(pause_ms / 1000)

        def from_client(data):
            pause()
            if mode == "ops":
                return by_operation(data)
            if PAGE_MARK in data:
                state["page"] = True
                if mode == "drop-in-job":
                    # Part of the page reaches the server, then the connection is gone.
                    upstream.sendall(data[: data.index(PAGE_MARK) + 64])
                    return None
                if mode == "stall-job":
                    upstream.sendall(data[: data.index(PAGE_MARK)])
                    while client.recv(65536):
                        pass
                    return None
                if mode == "hold-page":
                    at = data.index(PAGE_MARK)
                    upstream.sendall(data[:at])
                    return hold_page(client, data[at:])
                if mode == "pause-once" and not state["paused"]:
                    state["paused"] = True
                    time.sleep(pause_ms / 1000)
            state["answer_due"] = True
            return data

        def from_server(data):
            pause()
            rule = state["rule"]
            if rule is not None and rule[0] == "hold":
                time.sleep(max(0.0, first_connection[0] + int(rule[1]) / 1000 - time.monotonic()))
            if rule is not None and rule[0] == "cut":
                return None
            if mode == "trickle" or (mode == "trickle-job" and state["page"]):
                trickle(client, data)
                return b""
            if (mode == "hold-answer" and state["page"]) or (mode == "hold-paper" and
                                                            not state["page"]):
                sleep_until_hold_ends()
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


class TcpServer(socketserver.ThreadingMixIn, socketserver.TCPServer):
    daemon_threads = True
    allow_reuse_address = True


def announce(address):
    """Writes the address a TCP mode listens on where the tests look for the socket."""
    with open(socket_path + ".part", "w") as f:
        f.write(address)
    os.rename(socket_path + ".part", socket_path)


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
    announce("127.0.0.1:%d" % listener.getsockname()[1])
    time.sleep(LIFETIME_S)
    os.unlink(socket_path)
    os._exit(0)


if os.path.exists(socket_path):
    os.unlink(socket_path)
if mode == "no-accept":
    never_accept()
if mode in TCP_MODES:
    server = TcpServer(("127.0.0.1", 0), Connection)
    announce("127.0.0.1:%d" % server.server_address[1])
else:
    server = Server(socket_path, Connection)
threading.Timer(LIFETIME_S, server.shutdown).start()
server.serve_forever()
os.unlink(socket_path)
os._exit(0)
