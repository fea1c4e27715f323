#!/usr/bin/env python3
"""web/serve.py run on a build folder of the test's own, spoken to over the loopback address:
what it refuses to serve, how long it waits for a request, how many connections it holds,
and how often it compresses."""
import contextlib
import gzip
import os
import select
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
import time
import unittest

SERVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "serve.py")
MAKE_CERT = os.path.join(os.path.dirname(SERVE), "..", "scripts", "web-cert.sh")
# Runs serve.py with gzip.compress counted: each call appends the size of what it was given.
COUNTED_LAUNCH = """
import gzip, os, runpy, sys
log, original = os.environ["COMPRESSED_LOG"], gzip.compress
def counted(data, *args, **kwargs):
    with open(log, "a") as out:
        out.write(f"{len(data)}\\n")
    return original(data, *args, **kwargs)
gzip.compress = counted
sys.argv = sys.argv[1:]
runpy.run_path(sys.argv[0], run_name="__main__")
"""
# Sizes that differ, so that the log tells the files apart.
PAGE = {
    "index.html": b"<!doctype html><title>page</title>" + b"<p>shop</p>" * 400,
    "index.js": b"var Module = {};" + b"console.log('a line');" * 3000,
    "index.wasm": b"\0asm\1\0\0\0" + bytes(range(256)) * 1000,
    "index.data": b"packed content " * 7000,
    "sw.js": b"self.addEventListener('fetch', () => {});" * 20,
    "manifest.webmanifest": b'{"name": "shop"}' + b" " * 300,
    "icon-192.png": b"\x89PNG\r\n\x1a\n" + b"small" * 100,
    "icon-512.png": b"\x89PNG\r\n\x1a\n" + b"large" * 300,
    "icon-maskable-512.png": b"\x89PNG\r\n\x1a\n" + b"masked" * 400,
}
SECRET = b"a secret outside the build folder"
LOOPBACK = "127.0.0.1"


class Server:
    def __init__(self, folder, timeout, settings=None):
        self.log = os.path.join(folder, "compressed.log")
        env = dict(os.environ, WEB_ADDRESS=LOOPBACK, WEB_PORT="0", COMPRESSED_LOG=self.log,
                   **(settings or {}))
        env.pop("WEB_TIMEOUT", None)
        if timeout is not None:
            env["WEB_TIMEOUT"] = str(timeout)
        self.process = subprocess.Popen(
            [sys.executable, "-c", COUNTED_LAUNCH, SERVE, os.path.join(folder, "build")],
            env=env, stdout=subprocess.PIPE)
        ready, _, _ = select.select([self.process.stdout], [], [], 10)
        line = self.process.stdout.readline().decode() if ready else ""
        self.scheme = line.split(":", 1)[0].removeprefix("serving ")
        if self.scheme not in ("http", "https"):
            self.stop()
            raise AssertionError(f"serve.py did not start: {line!r}")
        self.port = int(line.rsplit(":", 1)[1].strip(" /\n"))

    def stop(self):
        self.process.kill()
        self.process.wait()
        self.process.stdout.close()

    def compressions(self, content):
        """How many times the server compressed `content` (told apart by its size)."""
        if not os.path.exists(self.log):
            return 0
        with open(self.log) as log:
            return sum(1 for line in log if int(line) == len(content))

    def connect(self):
        return socket.create_connection((LOOPBACK, self.port), timeout=5)

    def exchange(self, request):
        """Status, headers and body of the answer to the raw request (the server closes the
        connection after it)."""
        with self.connect() as connection:
            connection.sendall(request)
            answer = b""
            while chunk := connection.recv(65536):
                answer += chunk
        head, _, body = answer.partition(b"\r\n\r\n")
        lines = head.decode("latin-1").split("\r\n")
        headers = dict(line.split(": ", 1) for line in lines[1:])
        return int(lines[0].split()[1]), headers, body

    def get(self, path, method="GET", encoding="identity"):
        return self.exchange(f"{method} {path} HTTP/1.1\r\nHost: {LOOPBACK}\r\n"
                             f"Accept-Encoding: {encoding}\r\nConnection: close\r\n\r\n".encode())


@contextlib.contextmanager
def served(timeout=None, page=PAGE, settings=None):
    """A server on a build folder holding the page files, beside a folder `outside`."""
    with tempfile.TemporaryDirectory() as folder:
        os.makedirs(os.path.join(folder, "build"))
        os.makedirs(os.path.join(folder, "outside", "folder"))
        for name, content in page.items():
            with open(os.path.join(folder, "build", name), "wb") as out:
                out.write(content)
        with open(os.path.join(folder, "outside", "secret.txt"), "wb") as out:
            out.write(SECRET)
        server = Server(folder, timeout, settings)
        try:
            yield server, folder
        finally:
            server.stop()


def seconds_until_closed(connection, started, limit):
    """Seconds from `started` until the server closed `connection`, or None if it is still
    open `limit` seconds after `started`."""
    while (left := started + limit - time.monotonic()) > 0:
        readable, _, _ = select.select([connection], [], [], left)
        if readable:
            try:
                if not connection.recv(65536):
                    return time.monotonic() - started
            except OSError:
                return time.monotonic() - started
    return None


def closed_by_server(connection):
    readable, _, _ = select.select([connection], [], [], 0)
    if not readable:
        return False
    try:
        return connection.recv(1, socket.MSG_PEEK) == b""
    except OSError:
        return True


@contextlib.contextmanager
def replaced_by_link(build, name, target):
    """The page file `name` replaced by a symbolic link to `target` for the block."""
    path = os.path.join(build, name)
    os.rename(path, path + ".kept")
    os.symlink(target, path)
    try:
        yield
    finally:
        os.remove(path)
        os.rename(path + ".kept", path)


class WhatIsServed(unittest.TestCase):
    def test_nothing_outside_the_folder_is_served_nor_hinted_at(self):
        with served() as (server, folder):
            build = os.path.join(folder, "build")
            outside = os.path.join(folder, "outside")
            _, _, missing = server.get("/no-such-file")
            chain = os.path.join(folder, "chain")
            os.symlink(os.path.join(outside, "secret.txt"), chain)
            links = [
                ("index.data", os.path.join(outside, "secret.txt")),
                ("index.js", "../outside/secret.txt"),
                ("index.wasm", chain),
                ("index.data", os.path.join(outside, "folder")),
                ("index.html", outside),
            ]
            for name, target in links:
                with self.subTest(link=name, to=target), replaced_by_link(build, name, target):
                    path = "/" if name == "index.html" else "/" + name
                    for encoding in ("identity", "gzip"):
                        status, _, body = server.get(path, encoding=encoding)
                        self.assertEqual((status, body), (404, missing))
            paths = ["/../outside/secret.txt", "/%2e%2e/outside/secret.txt",
                     "/%2E%2E%2Foutside%2Fsecret.txt", "/index.html/../../outside/secret.txt",
                     "/..%2f..%2foutside%2fsecret.txt", "/./index.html",
                     f"/{outside}/secret.txt"]
            for path in paths:
                with self.subTest(path=path):
                    self.assertEqual(server.get(path)[0::2], (404, missing))
            self.assertNotIn(b"secret", missing)

    def test_a_link_that_stays_in_the_folder_is_followed(self):
        with served() as (server, folder):
            build = os.path.join(folder, "build")
            os.makedirs(os.path.join(build, "parts"))
            with open(os.path.join(build, "parts", "game.js"), "wb") as out:
                out.write(b"var linked = 1;")
            with replaced_by_link(build, "index.js", "parts/game.js"):
                self.assertEqual(server.get("/index.js")[0::2], (200, b"var linked = 1;"))

    def test_each_page_file_is_served_with_its_type(self):
        files = [
            ("/", "index.html", "text/html; charset=utf-8"),
            ("/index.html", "index.html", "text/html; charset=utf-8"),
            ("/index.html?v=2", "index.html", "text/html; charset=utf-8"),
            ("/index.js", "index.js", "text/javascript; charset=utf-8"),
            ("/index.wasm", "index.wasm", "application/wasm"),
            ("/index.data", "index.data", "application/octet-stream"),
            ("/sw.js", "sw.js", "text/javascript; charset=utf-8"),
            ("/manifest.webmanifest", "manifest.webmanifest", "application/manifest+json"),
            ("/icon-192.png", "icon-192.png", "image/png"),
            ("/icon-512.png", "icon-512.png", "image/png"),
            ("/icon-maskable-512.png", "icon-maskable-512.png", "image/png"),
        ]
        with served() as (server, _):
            for path, name, mime in files:
                with self.subTest(path=path):
                    status, headers, body = server.get(path)
                    self.assertEqual((status, headers["Content-Type"], body),
                                     (200, mime, PAGE[name]))
                    self.assertNotIn("Content-Encoding", headers)
                    self.assertEqual(headers["Cache-Control"], "no-cache")
                    # The worker's scope is its own folder, the page's: nothing widens it.
                    self.assertNotIn("Service-Worker-Allowed", headers)
                    status, headers, body = server.get(path, encoding="gzip, deflate, br")
                    self.assertEqual((status, headers["Content-Encoding"]), (200, "gzip"))
                    self.assertEqual(headers["Vary"], "Accept-Encoding")
                    self.assertEqual(gzip.decompress(body), PAGE[name])


class Starting(unittest.TestCase):
    def test_a_bad_setting_or_a_file_out_of_the_folder_stops_it_at_start(self):
        cases = [
            ({"WEB_TIMEOUT": "soon"}, None, "WEB_TIMEOUT"),
            ({"WEB_TIMEOUT": "0"}, None, "WEB_TIMEOUT"),
            ({"WEB_TIMEOUT": "-3"}, None, "WEB_TIMEOUT"),
            ({"WEB_TIMEOUT": "inf"}, None, "WEB_TIMEOUT"),
            ({"WEB_TIMEOUT": "nan"}, None, "WEB_TIMEOUT"),
            ({}, "index.wasm", "index.wasm"),
            ({"WEB_CERT": "/no/such/cert.pem"}, None, "WEB_KEY"),
            ({"WEB_CERT": "/no/such/cert.pem", "WEB_KEY": "/no/such/key.pem"}, None,
             "/no/such/cert.pem"),
        ]
        for settings, linked_out, named in cases:
            with self.subTest(settings=settings, linked_out=linked_out), \
                 tempfile.TemporaryDirectory() as folder:
                for name, content in PAGE.items():
                    with open(os.path.join(folder, name), "wb") as out:
                        out.write(content)
                if linked_out:
                    os.remove(os.path.join(folder, linked_out))
                    os.symlink(sys.executable, os.path.join(folder, linked_out))
                started = subprocess.run(
                    [sys.executable, SERVE, folder], capture_output=True, text=True, timeout=5,
                    env=dict(os.environ, WEB_ADDRESS=LOOPBACK, WEB_PORT="0", **settings))
                self.assertEqual(started.returncode, 1)
                self.assertIn(named, started.stderr)
                self.assertEqual(started.stdout, "")


class Waiting(unittest.TestCase):
    def test_idle_half_sent_and_trickling_requests_are_cut_off(self):
        with served(timeout=1) as (server, _):
            started = time.monotonic()
            idle = server.connect()
            half_sent = server.connect()
            half_sent.sendall(b"GET /index.html HTTP/1.1\r\nHost: 127.0.0.1\r\n")
            trickling = server.connect()
            stop = threading.Event()

            def trickle():
                trickling.sendall(b"GET /index.html HTTP/1.1\r\nX-Slow: ")
                with contextlib.suppress(OSError):
                    while not stop.wait(0.2):
                        trickling.sendall(b"x")

            sender = threading.Thread(target=trickle)
            sender.start()
            try:
                for kind, connection in [("idle", idle), ("half-sent", half_sent),
                                         ("trickling", trickling)]:
                    with self.subTest(kind):
                        closed = seconds_until_closed(connection, started, 3)
                        self.assertIsNotNone(closed, "still open after 3 s")
                        self.assertGreater(closed, 0.8)
            finally:
                stop.set()
                sender.join()
                for connection in (idle, half_sent, trickling):
                    connection.close()
            self.assertEqual(server.get("/index.js")[0::2], (200, PAGE["index.js"]))

    def test_a_reader_that_stops_reading_is_let_go(self):
        # Far more than the kernel buffers on both sides hold for a reader that reads nothing.
        data = bytes(16 << 20)
        with served(timeout=0.5, page=dict(PAGE, **{"index.data": data})) as (server, _):
            with socket.socket() as reader:
                reader.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 8192)
                reader.settimeout(5)
                reader.connect((LOOPBACK, server.port))
                reader.sendall(b"GET /index.data HTTP/1.0\r\n\r\n")
                time.sleep(1.5)
                received = 0
                with contextlib.suppress(ConnectionResetError):
                    while chunk := reader.recv(1 << 20):
                        received += len(chunk)
            self.assertLess(received, len(data))


class Connections(unittest.TestCase):
    def test_idle_connections_make_room_for_a_request_and_then_time_out(self):
        with served(timeout=2) as (server, _):
            idle = [server.connect() for _ in range(70)]
            try:
                started = time.monotonic()
                # The server holds no more than 64: the surplus is closed at once.
                while sum(map(closed_by_server, idle)) < 6 and time.monotonic() < started + 1:
                    time.sleep(0.05)
                self.assertLessEqual(sum(not closed_by_server(c) for c in idle), 64)
                asked = time.monotonic()
                self.assertEqual(server.get("/index.wasm")[0::2], (200, PAGE["index.wasm"]))
                self.assertLess(time.monotonic() - asked, 1)
                for connection in idle:
                    self.assertIsNotNone(seconds_until_closed(connection, started, 4))
                self.assertEqual(server.get("/index.wasm")[0::2], (200, PAGE["index.wasm"]))
            finally:
                for connection in idle:
                    connection.close()


class Compression(unittest.TestCase):
    def ask_with_gzip(self, server, path, methods, content):
        for method in methods:
            status, _, body = server.get(path, method, encoding="gzip")
            self.assertEqual(status, 200)
            if method == "GET":
                self.assertEqual(gzip.decompress(body), content)

    def test_heads_and_gets_compress_a_file_once(self):
        with served() as (server, _):
            wasm = PAGE["index.wasm"]
            self.ask_with_gzip(server, "/index.wasm", ["HEAD"] * 40 + ["GET"] * 5, wasm)
            self.assertLessEqual(server.compressions(wasm), 1)

    def test_a_rebuilt_file_is_compressed_once_more(self):
        with served() as (server, folder):
            path = os.path.join(folder, "build", "index.data")
            server.get("/index.data", encoding="gzip")
            rebuilt = b"content packed again " * 4000
            with open(path, "wb") as out:
                out.write(rebuilt)
            later = os.stat(path).st_mtime_ns + 1_000_000_000
            os.utime(path, ns=(later, later))
            self.ask_with_gzip(server, "/index.data", ["GET", "HEAD"] * 5, rebuilt)
            self.assertEqual(server.compressions(rebuilt), 1)

    def test_head_answers_with_the_headers_of_get_and_no_body(self):
        with served() as (server, _):
            for path in ("/", "/index.wasm", "/index.data"):
                for encoding in ("gzip", "identity"):
                    with self.subTest(path=path, encoding=encoding):
                        _, get, body = server.get(path, "GET", encoding)
                        status, head, head_body = server.get(path, "HEAD", encoding)
                        for varying in ("Date", "Server"):
                            del get[varying], head[varying]
                        self.assertEqual((status, head, head_body), (200, get, b""))
                        self.assertEqual(int(head["Content-Length"]), len(body))


class Https(unittest.TestCase):
    def test_a_client_trusting_the_machines_authority_gets_the_page_past_a_stalled_handshake(self):
        with tempfile.TemporaryDirectory() as certs:
            subprocess.run([MAKE_CERT, certs], check=True, capture_output=True, timeout=60)
            settings = {"WEB_CERT": os.path.join(certs, "server.pem"),
                        "WEB_KEY": os.path.join(certs, "server-key.pem")}
            trusting = ssl.create_default_context(cafile=os.path.join(certs, "ca.pem"))
            with served(timeout=2, settings=settings) as (server, _):
                self.assertEqual(server.scheme, "https")
                # Connected, and not a byte of a handshake sent: no other client waits on it.
                stalled = server.connect()
                plain = server.connect()
                plain.sendall(b"GET / HTTP/1.0\r\n\r\n")
                try:
                    asked = time.monotonic()
                    with trusting.wrap_socket(server.connect(),
                                              server_hostname=LOOPBACK) as connection:
                        connection.sendall(b"GET /manifest.webmanifest HTTP/1.0\r\n\r\n")
                        answer = b""
                        while chunk := connection.recv(65536):
                            answer += chunk
                    self.assertLess(time.monotonic() - asked, 1)
                    head, _, body = answer.partition(b"\r\n\r\n")
                    self.assertTrue(head.startswith(b"HTTP/1.0 200"), head)
                    self.assertIn(b"Content-Type: application/manifest+json", head)
                    self.assertEqual(body, PAGE["manifest.webmanifest"])
                    # Plain HTTP on the HTTPS port gets no page.
                    plain.settimeout(3)
                    heard = b""
                    with contextlib.suppress(OSError):
                        while chunk := plain.recv(65536):
                            heard += chunk
                    self.assertNotIn(b"200", heard)
                    self.assertIsNotNone(seconds_until_closed(stalled, asked, 4))
                finally:
                    stalled.close()
                    plain.close()


if __name__ == "__main__":
    unittest.main()
