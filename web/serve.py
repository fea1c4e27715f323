#!/usr/bin/env python3
"""Serves the web build's page: the four files `make web` writes, and nothing else.

usage: serve.py BUILD_FOLDER   (WEB_ADDRESS: address to bind, default 127.0.0.1;
                                WEB_PORT: port, default 8080, 0 for any free one)

Only those file names are answered, read from the one folder given at start: no other path,
no listing, no symbolic link out of it. It prints the address to open once it listens.
"""
import gzip
import http.server
import os
import sys

PAGE_FILES = {
    "/": ("index.html", "text/html; charset=utf-8"),
    "/index.html": ("index.html", "text/html; charset=utf-8"),
    "/index.js": ("index.js", "text/javascript; charset=utf-8"),
    "/index.wasm": ("index.wasm", "application/wasm"),
    "/index.data": ("index.data", "application/octet-stream"),
}


def page_handler(root):
    class PageHandler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            self.answer(with_body=True)

        def do_HEAD(self):
            self.answer(with_body=False)

        def answer(self, with_body):
            entry = PAGE_FILES.get(self.path.split("?", 1)[0])
            if entry is None:
                self.send_error(404)
                return
            name, mime = entry
            try:
                with open(os.path.join(root, name), "rb") as file:
                    body = file.read()
            except OSError:
                self.send_error(404)
                return
            # The wasm and the data shrink to a quarter: a phone on a slow network notices.
            gzip_ok = "gzip" in self.headers.get("Accept-Encoding", "")
            if gzip_ok:
                body = gzip.compress(body, compresslevel=6)
            self.send_response(200)
            self.send_header("Content-Type", mime)
            if gzip_ok:
                self.send_header("Content-Encoding", "gzip")
            self.send_header("Vary", "Accept-Encoding")
            self.send_header("Content-Length", str(len(body)))
            # A rebuilt game is picked up on the next reload.
            self.send_header("Cache-Control", "no-cache")
            self.end_headers()
            if with_body:
                self.wfile.write(body)

        def log_message(self, format, *args):
            pass

    return PageHandler


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    root = os.path.realpath(sys.argv[1])
    for name, _ in PAGE_FILES.values():
        if not os.path.isfile(os.path.join(root, name)):
            sys.exit(f"serve.py: {root} has no {name}: run `make web` first")
    address = os.environ.get("WEB_ADDRESS") or "127.0.0.1"
    port_text = os.environ.get("WEB_PORT") or "8080"
    if not port_text.isdigit() or int(port_text) > 65535:
        sys.exit(f"serve.py: WEB_PORT must be a port number from 0 to 65535, got {port_text!r}")
    port = int(port_text)
    server = http.server.ThreadingHTTPServer((address, port), page_handler(root))
    host = f"[{address}]" if ":" in address else address
    print(f"serving http://{host}:{server.server_port}/", flush=True)
    if address in ("0.0.0.0", "::"):
        print("  (on a phone on the same network, use this machine's address)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
