#!/usr/bin/env python3
"""Serves the web build's page: the files `make web` writes, and nothing else.

usage: serve.py BUILD_FOLDER   (WEB_ADDRESS: address to bind, default 127.0.0.1;
                                WEB_PORT: port, default 8080, 0 for any free one;
                                WEB_TIMEOUT: seconds a connection may take to send its
                                request, or stay idle, or stall while it is answered,
                                default 10;
                                WEB_CERT and WEB_KEY: PEM files of a certificate and its
                                key, to serve HTTPS with, both or neither)

The page is the game's files, its web manifest, icons and service worker: what a phone needs
to install it and play it offline. Installing and service workers need a secure context:
the loopback address is one, any other address needs HTTPS (scripts/web-cert.sh makes a
certificate for this machine).

Only those file names are answered, read from the one folder given at start: no other path,
no listing, no symbolic link out of it (each file is resolved on every request, and one that
leaves the folder is answered as missing). It prints the address to open once it listens.

At most 64 connections are held at once. When a new one comes with all of them held, the one
that has waited longest for its request is closed to make room, so that a page still loads
while idle connections pile up; with all 64 busy answering, the newcomer is told 503 at once.
The gzip copy of each file is made once for each build of it, not for each request.
"""
import gzip
import http.server
import io
import math
import os
import socket
import ssl
import stat
import sys
import threading
import time

PAGE_FILES = {
    "/": ("index.html", "text/html; charset=utf-8"),
    "/index.html": ("index.html", "text/html; charset=utf-8"),
    "/index.js": ("index.js", "text/javascript; charset=utf-8"),
    "/index.wasm": ("index.wasm", "application/wasm"),
    "/index.data": ("index.data", "application/octet-stream"),
    # The service worker's scope is the folder it is served from, the page's own: no
    # Service-Worker-Allowed is needed.
    "/sw.js": ("sw.js", "text/javascript; charset=utf-8"),
    "/manifest.webmanifest": ("manifest.webmanifest", "application/manifest+json"),
    "/icon-192.png": ("icon-192.png", "image/png"),
    "/icon-512.png": ("icon-512.png", "image/png"),
    "/icon-maskable-512.png": ("icon-maskable-512.png", "image/png"),
}
PAGE_NAMES = sorted({name for name, _ in PAGE_FILES.values()})
MAX_CONNECTIONS = 64
DEFAULT_TIMEOUT = 10.0
# Bodies go out in pieces: the write timeout then bounds a stall, not a slow phone's download.
CHUNK = 64 * 1024
BUSY = (b"HTTP/1.0 503 Service Unavailable\r\nRetry-After: 1\r\n"
        b"Content-Length: 0\r\nConnection: close\r\n\r\n")


def open_inside(root, name):
    """`name` in `root` opened for reading with its status, or None when it is missing, is not
    a regular file, or is reached through a symbolic link that leads out of `root`."""
    try:
        real = os.path.realpath(os.path.join(root, name), strict=True)
        if os.path.commonpath([root, real]) != root:
            return None
        # Not following a link swapped in since it was resolved; not waiting on a pipe.
        fd = os.open(real, os.O_RDONLY | os.O_NOFOLLOW | os.O_NONBLOCK | os.O_CLOEXEC)
    except (OSError, ValueError):
        return None
    file = os.fdopen(fd, "rb")
    info = os.fstat(fd)
    if not stat.S_ISREG(info.st_mode):
        file.close()
        return None
    return file, info


class CompressedCopies:
    """The gzip copy of each page file, kept until the file changes: a rebuild (a new mtime,
    size or inode) makes one new copy, whichever request sees it first."""

    def __init__(self):
        # One lock a file: requests that arrive together for a new build compress it once.
        self._locks = {name: threading.Lock() for name in PAGE_NAMES}
        self._copies = {}

    def of(self, name, file, info):
        build = (info.st_dev, info.st_ino, info.st_size, info.st_mtime_ns)
        with self._locks[name]:
            held = self._copies.get(name)
            if held is None or held[0] != build:
                # The wasm and the data shrink to a quarter: a phone on a slow network notices.
                held = (build, gzip.compress(file.read(), compresslevel=6))
                self._copies[name] = held
            return held[1]


class DeadlineReader(io.RawIOBase):
    """A connection's incoming bytes, with one deadline for a whole request: a client that
    sends its request a byte at a time is cut off as one that sends nothing."""

    def __init__(self, connection):
        self._connection = connection
        # Nothing is read before a request is awaited.
        self._deadline = 0.0

    def start(self, seconds):
        self._deadline = time.monotonic() + seconds

    def readable(self):
        return True

    def readinto(self, buffer):
        left = self._deadline - time.monotonic()
        if left <= 0:
            raise TimeoutError("the request did not arrive in time")
        self._connection.settimeout(left)
        return self._connection.recv_into(buffer)


def page_handler(root, copies, seconds):
    class PageHandler(http.server.BaseHTTPRequestHandler):
        # Reading a request, and each piece of an answer, may take this long.
        timeout = seconds

        def setup(self):
            super().setup()
            self.rfile.close()
            self.reader = DeadlineReader(self.connection)
            self.rfile = io.BufferedReader(self.reader)

        def handle_one_request(self):
            self.server.waiting_for_request(self.connection)
            self.reader.start(self.timeout)
            super().handle_one_request()

        def parse_request(self):
            parsed = super().parse_request()
            self.server.answering(self.connection)
            self.connection.settimeout(self.timeout)
            return parsed

        def do_GET(self):
            self.answer(with_body=True)

        def do_HEAD(self):
            self.answer(with_body=False)

        def answer(self, with_body):
            entry = PAGE_FILES.get(self.path.split("?", 1)[0])
            opened = entry and open_inside(root, entry[0])
            if not opened:
                self.send_error(404)
                return
            name, mime = entry
            file, info = opened
            with file:
                gzip_ok = "gzip" in self.headers.get("Accept-Encoding", "")
                if gzip_ok:
                    body = io.BytesIO(copies.of(name, file, info))
                    length = len(body.getbuffer())
                else:
                    body, length = file, info.st_size
                self.send_response(200)
                self.send_header("Content-Type", mime)
                if gzip_ok:
                    self.send_header("Content-Encoding", "gzip")
                self.send_header("Vary", "Accept-Encoding")
                self.send_header("Content-Length", str(length))
                # A rebuilt game is picked up on the next reload.
                self.send_header("Cache-Control", "no-cache")
                self.end_headers()
                if with_body:
                    self.send_body(body, length)

        def send_body(self, source, length):
            while length > 0:
                chunk = source.read(min(CHUNK, length))
                if not chunk:
                    break
                self.wfile.write(chunk)
                length -= len(chunk)

        def log_message(self, format, *args):
            pass

    return PageHandler


class PageServer(http.server.ThreadingHTTPServer):
    """A thread for each connection, at most MAX_CONNECTIONS of them (see the module's
    description for what a newcomer gets when they are all held)."""

    # Connections that arrive together wait in the kernel's queue for their turn to be
    # accepted, instead of being dropped and retried a second later.
    request_queue_size = MAX_CONNECTIONS

    def __init__(self, address, handler, tls=None):
        super().__init__(address, handler)
        self._tls = tls
        self._lock = threading.Lock()
        self._live = set()
        # The connections still waiting for their request, the longest waiting first.
        self._waiting = {}

    def get_request(self):
        connection, client_address = super().get_request()
        if self._tls is None:
            return connection, client_address
        # The handshake is made by the connection's own thread, on its first read, under the
        # request's deadline: a client that never finishes one holds up no other.
        return self._tls.wrap_socket(connection, server_side=True,
                                     do_handshake_on_connect=False), client_address

    def process_request(self, request, client_address):
        with self._lock:
            admitted = len(self._live) < MAX_CONNECTIONS or self._close_longest_waiting()
            if admitted:
                self._live.add(request)
                self._waiting[request] = None
        if not admitted:
            self._refuse(request)
            return
        super().process_request(request, client_address)

    def _close_longest_waiting(self):
        if not self._waiting:
            return False
        longest = next(iter(self._waiting))
        del self._waiting[longest]
        self._live.discard(longest)
        try:
            # Wakes its thread, which reads the end of the stream and closes it.
            longest.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        return True

    def _refuse(self, request):
        try:
            request.setblocking(False)
            request.send(BUSY)
        except OSError:
            pass
        self.shutdown_request(request)

    def waiting_for_request(self, connection):
        with self._lock:
            if connection in self._live:
                self._waiting.pop(connection, None)
                self._waiting[connection] = None

    def answering(self, connection):
        with self._lock:
            self._waiting.pop(connection, None)

    def handle_error(self, request, client_address):
        # A peer that hangs up or fails its TLS handshake is no fault of the server's.
        if isinstance(sys.exc_info()[1], OSError):
            return
        super().handle_error(request, client_address)

    def shutdown_request(self, request):
        # Forgotten before it is closed: the socket is never shut down once closed.
        with self._lock:
            self._live.discard(request)
            self._waiting.pop(request, None)
        super().shutdown_request(request)


def setting_timeout():
    text = os.environ.get("WEB_TIMEOUT") or str(DEFAULT_TIMEOUT)
    try:
        seconds = float(text)
    except ValueError:
        seconds = math.nan
    if not (0 < seconds < math.inf):
        sys.exit(f"serve.py: WEB_TIMEOUT must be a number of seconds above 0, got {text!r}")
    return seconds


def setting_tls():
    """The TLS context for WEB_CERT and WEB_KEY, or None when neither is set."""
    cert, key = os.environ.get("WEB_CERT"), os.environ.get("WEB_KEY")
    if not cert and not key:
        return None
    if not cert or not key:
        sys.exit("serve.py: WEB_CERT and WEB_KEY go together: set both or neither")
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    try:
        context.load_cert_chain(cert, key)
    except (OSError, ssl.SSLError) as error:
        sys.exit(f"serve.py: cannot use the certificate {cert} with the key {key}: {error}")
    return context


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    root = os.path.realpath(sys.argv[1])
    copies = CompressedCopies()
    for name in PAGE_NAMES:
        opened = open_inside(root, name)
        if not opened:
            sys.exit(f"serve.py: {root} has no {name} of its own: run `make web` first")
        # Made before the first request: a HEAD never has to compress.
        with opened[0] as file:
            copies.of(name, file, opened[1])
    address = os.environ.get("WEB_ADDRESS") or "127.0.0.1"
    port_text = os.environ.get("WEB_PORT") or "8080"
    if not port_text.isdigit() or int(port_text) > 65535:
        sys.exit(f"serve.py: WEB_PORT must be a port number from 0 to 65535, got {port_text!r}")
    port = int(port_text)
    timeout = setting_timeout()
    tls = setting_tls()
    server = PageServer((address, port), page_handler(root, copies, timeout), tls)
    host = f"[{address}]" if ":" in address else address
    scheme = "https" if tls else "http"
    print(f"serving {scheme}://{host}:{server.server_port}/", flush=True)
    if address in ("0.0.0.0", "::"):
        print("  (on a phone on the same network, use this machine's address)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
