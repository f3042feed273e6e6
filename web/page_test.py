#!/usr/bin/env python3
"""Plays build/web/ in headless Chromium (software WebGL 2), driven through
its DevTools protocol, as a player would on a phone, and holds it against the
native game of the same build:

- a traced, seeded house run prints the same trace hash as the native binary's
  for its first seconds, and the same lines over a minute until the first frame
  the two builds' math libraries part;
- the page loads with no console error and draws the title, saying which of
  its address's options it cannot follow;
- a click leads through loading to the menu; taps on Play and on a new game
  start the house, and the touch stick walks the boy (the view changes);
- the coins an autoplayed escape earns on the page are in its store after a reload.

    /usr/bin/python3 web/page_test.py BUILD_DIR NATIVE_BINARY

Prints what it measured (the frame's game logic on the page against the native
frame, for bench/README.md); exits 0 when all holds, 1 saying what did not."""

import base64
import functools
import http.server
import json
import os
import pathlib
import re
import sqlite3
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request
import zlib

import websocket

WIDTH, HEIGHT = 1280, 720
# The same runs as native ones: the house, autoplayed from seed 7, its two
# walkers traced. The first seconds, every frame, print the same hash; over a
# minute the two builds' math libraries part them (see bench/README.md).
EXACT_FLAGS = [("seed", "7"), ("scene", "GamePlay"), ("autoplay", "1"), ("seconds", "3"),
               ("trace", "Player#Transform"), ("trace", "Mother#Transform"), ("trace-hash", "1")]
TRACED_FLAGS = [("seed", "7"), ("scene", "GamePlay"), ("autoplay", "1"), ("seconds", "60"),
                ("trace", "Player#Transform"), ("trace", "Mother#Transform"),
                ("trace-every", "10"), ("trace-hash", "1")]
# The same game untraced for five minutes (or to its end), for what its frames cost.
FIGURE_FLAGS = [("seed", "7"), ("scene", "GamePlay"), ("autoplay", "1"), ("seconds", "300"),
                ("trace-hash", "1")]
# Seed 2 escapes the house, which pays the boy his coins.
ESCAPE_FLAGS = [("seed", "2"), ("scene", "GamePlay"), ("autoplay", "1"), ("trace-hash", "1")]
ESCAPE_COINS = 100
# Where the menu's buttons are on a 1280x720 page (its canvas lays out for that size).
PLAY_BUTTON = (178, 202)
NEW_GAME_BUTTON = (1010, 342)
SKIP_BUTTON = (1195, 672)
# The touch stick's half of the screen, and how far up the thumb pushes it.
STICK = (250, 550)
STICK_PUSH = 90


def read_png(data):
    """The picture's rows of (r, g, b) pixels."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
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
        raise ValueError("only 8-bit RGB or RGBA pictures are read")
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
    return rows


def banner_share(rows):
    """How much of the top quarter is the title banner's red."""
    top = rows[: len(rows) // 4]
    red = sum(1 for row in top for r, g, b in row if r > 170 and g < 90 and b < 90)
    return red / (len(top) * len(top[0]))


def difference(one, other):
    """The mean difference of two pictures' pixels, 0 to 255."""
    total = sum(abs(a - b) for row, row2 in zip(one, other) for p, q in zip(row, row2)
                for a, b in zip(p, q))
    return total / (len(one) * len(one[0]) * 3)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    handler = functools.partial(QuietHandler, directory=str(folder))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Page:
    """A page of a headless Chromium with its own profile, over the DevTools
    protocol: its console lines and errors gathered as they come."""

    def __init__(self, profile):
        self.process = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--use-angle=swiftshader",
             "--enable-unsafe-swiftshader", f"--user-data-dir={profile}",
             f"--window-size={WIDTH},{HEIGHT}", "--remote-debugging-port=0", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        address = None
        for line in self.process.stderr:
            found = re.search(r"DevTools listening on ws://([^/]+)/", line)
            if found:
                address = found.group(1)
                break
        if not address:
            raise RuntimeError("Chromium gave no DevTools address")
        # Its other lines are its own; read on so that it never waits on a full pipe.
        threading.Thread(target=self.process.stderr.read, daemon=True).start()
        targets = json.load(urllib.request.urlopen(f"http://{address}/json/list"))
        page = next(target for target in targets if target["type"] == "page")
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"],
                                                  suppress_origin=True)
        self.calls = 0
        self.lines, self.errors = [], []
        for domain in ("Runtime", "Log", "Page"):
            self.call(domain + ".enable")
        # A phone's screen of a known size, touched.
        self.call("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT,
                  deviceScaleFactor=1, mobile=True)
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def close(self):
        self.socket.close()
        self.process.terminate()
        self.process.wait()

    def _note(self, message):
        params = message.get("params", {})
        if message.get("method") == "Runtime.consoleAPICalled":
            text = " ".join(str(arg.get("value", arg.get("description", "")))
                            for arg in params["args"])
            self.lines.append(text)
            if params["type"] == "error":
                self.errors.append(text)
        elif message.get("method") == "Runtime.exceptionThrown":
            details = params["exceptionDetails"]
            self.errors.append(details.get("exception", {}).get("description", details["text"]))
        elif message.get("method") == "Log.entryAdded" and params["entry"]["level"] == "error":
            self.errors.append(params["entry"]["text"])

    def _receive(self, seconds):
        self.socket.settimeout(seconds)
        try:
            message = json.loads(self.socket.recv())
        except websocket.WebSocketTimeoutException:
            return None
        if "id" not in message:
            self._note(message)
        return message

    def call(self, method, **params):
        self.calls += 1
        self.socket.send(json.dumps({"id": self.calls, "method": method, "params": params}))
        while True:
            message = self._receive(60)
            if message is None:
                raise RuntimeError(f"{method}: no answer from Chromium")
            if message.get("id") == self.calls:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']['message']}")
                return message.get("result", {})

    def evaluate(self, expression):
        return self.call("Runtime.evaluate", expression=expression,
                         returnByValue=True)["result"].get("value")

    def until(self, ready, seconds):
        """Whether `ready()` came true within `seconds`, the page's events read meanwhile."""
        end = time.monotonic() + seconds
        while not ready():
            if time.monotonic() > end:
                return False
            self._receive(0.1)
        return True

    def line(self, start):
        return next((line for line in self.lines if line.startswith(start)), None)

    def scene(self):
        return self.evaluate("document.body.dataset.scene || ''")

    def picture(self, name=None):
        """The page's picture; kept as NAME.png in $PAGE_TEST_SHOTS when that is set."""
        data = base64.b64decode(self.call("Page.captureScreenshot", format="png")["data"])
        if name and os.environ.get("PAGE_TEST_SHOTS"):
            (pathlib.Path(os.environ["PAGE_TEST_SHOTS"]) / f"{name}.png").write_bytes(data)
        return read_png(data)

    def tap(self, point, hold=0.1):
        self.call("Input.dispatchTouchEvent", type="touchStart",
                  touchPoints=[{"x": point[0], "y": point[1]}])
        time.sleep(hold)
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def click(self, point):
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=point[0], y=point[1],
                      button="left", clickCount=1)


class Failures:
    def __init__(self):
        self.all = []

    def check(self, holds, what):
        print(f"page_test: {'ok' if holds else 'FAILED'}: {what}")
        if not holds:
            self.all.append(what)
        return holds


def query(flags):
    return "?" + "&".join(f"{key}={urllib.request.quote(value, safe='')}" for key, value in flags)


def native_run(binary, flags, scratch):
    """The native binary's headless run of the same flags: its lines and its wall time."""
    data = tempfile.mkdtemp(dir=scratch)
    words = ["--headless", "--data-dir", data]
    for key, value in flags:
        words += [f"--{key}"] if value == "1" and key in ("autoplay", "trace-hash") else [f"--{key}", value]
    start = time.monotonic()
    run = subprocess.run([binary] + words, capture_output=True, text=True, timeout=300)
    if run.returncode != 0:
        raise RuntimeError(f"{binary} {' '.join(words)}: {run.stderr}")
    return run.stdout.splitlines(), time.monotonic() - start


def page_run(page, address, flags):
    """The lines of the page's traced run, up to its hash line; and its frame-logic line."""
    page.lines.clear()
    page.call("Page.navigate", url=address + query(flags))
    if not page.until(lambda: page.line("I frame logic:"), 240):
        return [], None
    printed = [line for line in page.lines if line.startswith(("I ", "T "))]
    logic = page.line("I frame logic:")
    return printed[:printed.index(logic)], logic


def parting(native, browser):
    """The first line where the runs part, and whether it is the same trace of the
    same frame with other numbers in it; none when they do not part."""
    for one, other in zip(native, browser):
        if one != other:
            same_trace = one.startswith("T ") and one.split(" ")[:4] == other.split(" ")[:4]
            return one, other, same_trace
    if len(native) != len(browser):
        return f"{len(native)} lines", f"{len(browser)} lines", False
    return None


def same_run(page, address, flags, binary, scratch, failures):
    """The page's traced run against the native one, held to the same hash."""
    browser, _ = page_run(page, address, flags)
    native, _ = native_run(binary, flags, scratch)
    parted = parting(native, browser)
    failures.check(not parted, f"{query(flags)}: the page's trace hash is the native one, "
                   f"{native[-1]}" + (f" (native {parted[0]!r}, page {parted[1]!r})" if parted else ""))


def parted_by_numbers(page, address, flags, binary, scratch, failures):
    """The long run: the same lines as native until the first frame in which the
    two builds' math libraries give other last digits (see bench/README.md)."""
    browser, _ = page_run(page, address, flags)
    native, _ = native_run(binary, flags, scratch)
    parted = parting(native, browser)
    if not parted:
        failures.check(True, f"{query(flags)}: the page's trace hash is the native one, {native[-1]}")
    else:
        failures.check(parted[2], f"{query(flags)}: the page plays the native run until frame "
                       f"{parted[0].split(' ')[1]} (native {parted[0]!r}, page {parted[1]!r})")


def frame_figures(page, address, binary, scratch):
    """The page's frame logic against the native frame of the same run, timed here:
    the autoplayed house untraced, so that the console's lines cost neither, and
    long enough that the browser's optimising compiler has taken over its code."""
    _, logic = page_run(page, address, FIGURE_FLAGS)
    if not logic:
        print("page_test: the page's untraced run did not finish")
        return
    page_us, last = re.search(r"([\d.]+) us a frame over frames 2 to (\d+)", logic).groups()
    flags = [flag for flag in FIGURE_FLAGS if flag[0] not in ("seconds", "trace-hash")]
    walls = {frames: [native_run(binary, flags + [("frames", frames)], scratch)[1]
                      for _ in range(5)] for frames in (last, "1")}
    native_us = 1e6 * (statistics.median(walls[last]) - statistics.median(walls["1"])) / (
        int(last) - 1)
    print(f"page_test: the frame's game logic: {float(page_us):.1f} us on the page, "
          f"{native_us:.1f} us native (frames 2 to {last}, the median of five runs), "
          f"{float(page_us) / native_us:.2f}x")


def play_as_a_player(page, address, failures):
    page.lines.clear()
    start = time.monotonic()
    # An address the game cannot follow: a line each, and the game as it would be without it.
    page.call("Page.navigate", url=address + "?seed=12abc&scene=Nowhere")
    failures.check(page.until(lambda: page.scene() == "Title", 120), "the title scene starts")
    started = time.monotonic() - start
    drawn = page.until(lambda: banner_share(page.picture("title")) > 0.05, 30)
    failures.check(drawn, "the title's red banner fills the top of the picture")
    print(f"page_test: the title's scene started {started:.2f} s after the page was asked "
          f"for, its banner was seen {time.monotonic() - start:.2f} s after")
    failures.check(page.line("I the browser keeps no store yet") is not None,
                   "a new profile starts with a new store")
    for wrong in ("seed=12abc", "scene=Nowhere"):
        failures.check(page.line(f"sneakout: the address's {wrong}:") is not None,
                       f"the page says it cannot follow {wrong}")
    seen = []

    def reached(scene):
        now = page.scene()
        if not seen or seen[-1] != now:
            seen.append(now)
        return now == scene

    page.click((WIDTH // 2, HEIGHT // 2))
    failures.check(page.until(lambda: reached("MainMenuSelection"), 120) and "LoadScene" in seen,
                   f"a click leads through loading to the menu ({' > '.join(seen)})")
    page.picture("menu")
    page.tap(PLAY_BUTTON)
    time.sleep(0.5)
    page.tap(NEW_GAME_BUTTON)
    failures.check(page.until(lambda: reached("GamePlay"), 120),
                   f"taps on Play and a new game start the house ({' > '.join(seen)})")
    # The intro's lines play first; its skip button ends them.
    time.sleep(2)
    page.tap(SKIP_BUTTON)
    time.sleep(2)
    before = page.picture("house")
    time.sleep(1)
    still = difference(before, page.picture())
    x, y = STICK
    page.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
    for step in range(1, 11):
        page.call("Input.dispatchTouchEvent", type="touchMove",
                  touchPoints=[{"x": x, "y": y - STICK_PUSH * step / 10}])
        time.sleep(0.05)
    time.sleep(1.5)
    walked = difference(before, page.picture("walked"))
    page.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
    failures.check(walked > max(4.0, 3 * still),
                   f"the touch stick walks the boy: the view changed by {walked:.1f} "
                   f"(standing still, {still:.1f})")


def kept_coins(page):
    """The coins in the page's store, read from the browser's copy of its file."""
    data = page.evaluate("(() => { const bytes = FS.readFile('/data/settings.db');"
                         " let text = ''; for (const b of bytes) text += String.fromCharCode(b);"
                         " return btoa(text); })()")
    with tempfile.NamedTemporaryFile(suffix=".db") as copy:
        copy.write(base64.b64decode(data))
        copy.flush()
        with sqlite3.connect(copy.name) as store:
            found = store.execute("SELECT value FROM settings WHERE key = 'Coins'").fetchone()
    return found[0] if found else None


def coins_after_reload(page, address, failures):
    printed, _ = page_run(page, address, ESCAPE_FLAGS)
    ended = next((line for line in printed if line.startswith("I run ended")), "(no end)")
    failures.check(ended.endswith("escaped"), f"the autoplay escapes on the page: {ended}")
    failures.check(page.until(lambda: page.evaluate("!Module.storeWriting"), 30),
                   "the page wrote its store back to IndexedDB")
    page.lines.clear()
    page.call("Page.navigate", url=address)
    page.until(lambda: page.scene() == "Title", 120)
    failures.check(page.line("I the store the browser kept") is not None,
                   "the reload found the store the browser kept")
    coins = kept_coins(page)
    failures.check(coins == ESCAPE_COINS,
                   f"the {ESCAPE_COINS} coins of the escape are there after the reload ({coins})")


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 1
    build, binary = pathlib.Path(sys.argv[1]), sys.argv[2]
    for name in ("index.html", "sneakout.js", "sneakout.wasm", "sneakout.data"):
        if not (build / name).is_file():
            print(f"page_test: {build / name} is missing: run make web", file=sys.stderr)
            return 1
    server = serve(build)
    address = f"http://127.0.0.1:{server.server_address[1]}/"
    failures = Failures()
    errors = []
    with tempfile.TemporaryDirectory() as scratch:
        # Each in a browser profile of its own, so no run finds another's store.
        for name, play in (
                ("traced", lambda page: same_run(page, address, EXACT_FLAGS, binary, scratch,
                                                 failures)),
                ("long", lambda page: parted_by_numbers(page, address, TRACED_FLAGS, binary,
                                                        scratch, failures)),
                ("figures", lambda page: frame_figures(page, address, binary, scratch)),
                ("escape", lambda page: coins_after_reload(page, address, failures)),
                ("player", lambda page: play_as_a_player(page, address, failures))):
            page = Page(pathlib.Path(scratch) / name)
            try:
                play(page)
                errors += page.errors
            finally:
                page.close()
    server.shutdown()
    failures.check(not errors, "no error on the console" + "".join(f"\n  {e}" for e in errors))
    return 1 if failures.all else 0


if __name__ == "__main__":
    sys.exit(main())
