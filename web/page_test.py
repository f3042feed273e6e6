#!/usr/bin/env python3
"""Loads build/web/ in headless Chromium (software WebGL 2) and checks that
the title is drawn (the red of its banner in the top quarter of the
picture), then loads it again and checks that the browser kept the store.

    python3 web/page_test.py [BUILD_DIR]

Exits 0 when both hold, 1 with what the page showed or said when not."""

import functools
import http.server
import pathlib
import struct
import subprocess
import sys
import tempfile
import threading
import zlib

WIDTH, HEIGHT = 1280, 720
# How long the page plays before the picture is taken, in milliseconds. Not
# Chromium's virtual clock: it runs out before IndexedDB hands the store back.
PLAY_MS = 8000


def read_png(path):
    """The picture's width, height and rows of (r, g, b) pixels."""
    data = pathlib.Path(path).read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour = header[:4]
    if depth != 8 or colour not in (2, 6):
        raise ValueError(f"{path}: only 8-bit RGB or RGBA pictures are read")
    step = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * step
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - step] if x >= step else 0
            up = previous[x]
            corner = previous[x - step] if x >= step else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, step)])
        previous = line
    return width, height, rows


def banner_share(rows):
    """How much of the top quarter is the title banner's red."""
    top = rows[: len(rows) // 4]
    red = sum(1 for row in top for r, g, b in row if r > 170 and g < 90 and b < 90)
    return red / (len(top) * len(top[0]))


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    handler = functools.partial(QuietHandler, directory=str(folder))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def load(address, scratch, shot):
    """Chromium's run of the page for PLAY_MS, with the profile in `scratch`;
    the run and the page's console lines."""
    run = subprocess.run(
        ["chromium", "--headless=new", "--no-sandbox", "--use-angle=swiftshader",
         "--enable-unsafe-swiftshader", f"--user-data-dir={scratch}/profile",
         f"--window-size={WIDTH},{HEIGHT}", "--enable-logging=stderr", "--v=0",
         f"--timeout={PLAY_MS}", f"--screenshot={shot}", address],
        capture_output=True, text=True, timeout=180)
    return run, [line for line in run.stderr.splitlines() if ":CONSOLE" in line]


def main():
    build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build/web")
    for name in ("index.html", "sneakout.js", "sneakout.wasm", "sneakout.data"):
        if not (build / name).is_file():
            print(f"page_test: {build / name} is missing: run make web", file=sys.stderr)
            return 1
    server = serve(build)
    address = f"http://127.0.0.1:{server.server_address[1]}/"
    with tempfile.TemporaryDirectory() as scratch:
        shot = pathlib.Path(scratch) / "page.png"
        run, console = load(address, scratch, shot)
        if not shot.is_file():
            print("page_test: Chromium took no screenshot", file=sys.stderr)
            print(run.stderr[-2000:], file=sys.stderr)
            return 1
        width, height, rows = read_png(shot)
        share = banner_share(rows)
        print(f"page_test: {width}x{height}, the banner's red in {share:.1%} of the top quarter")
        if share < 0.05:
            print("page_test: no title on the page; its console said:", file=sys.stderr)
            print("\n".join(console) or "(nothing)", file=sys.stderr)
            return 1
        # The same browser profile again: the store the first page wrote is there.
        run, console = load(address, scratch, shot)
        server.shutdown()
        if not any("the store the browser kept" in line for line in console):
            print("page_test: the second load found no store; its console said:", file=sys.stderr)
            print("\n".join(console) or "(nothing)", file=sys.stderr)
            return 1
        print("page_test: the second load found the store the first wrote")
    return 0


if __name__ == "__main__":
    sys.exit(main())
