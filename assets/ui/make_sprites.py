#!/usr/bin/env python3
"""Draws the HUD's sprites as PNGs beside this script and lists them in sprites.json.

Each sprite is a stack of shapes given by signed distances, so edges come out
smooth at any size. Run it again after changing a shape: python3 make_sprites.py
"""

import json
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

WHITE = (1.0, 1.0, 1.0, 1.0)
PLATE = (0.09, 0.09, 0.12, 0.72)
# Lighter, so a labelled button stands out on the dark panels too.
BUTTON = (0.22, 0.22, 0.28, 0.9)
RIM = (1.0, 1.0, 1.0, 0.35)
ICON = (0.96, 0.96, 0.96, 1.0)
DARK = (0.12, 0.1, 0.06, 1.0)
GOLD = (0.98, 0.78, 0.2, 1.0)
DEEP_GOLD = (0.72, 0.5, 0.08, 1.0)
OFF = (0.95, 0.3, 0.25, 1.0)


# Signed distances: negative inside, in pixels.
def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, half):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - half


def box(x0, y0, x1, y1, radius=0.0):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - radius
    return d


def outline(shape, half):
    return lambda x, y: abs(shape(x, y)) - half


def segment(ax, ay, bx, by, half):
    def d(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - vx * t, py - vy * t) - half
    return d


def polygon(*points):
    def d(x, y):
        best = float("inf")
        inside = False
        n = len(points)
        for i in range(n):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
            vx, vy, px, py = bx - ax, by - ay, x - ax, y - ay
            t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
            best = min(best, math.hypot(px - vx * t, py - vy * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * vx / vy:
                inside = not inside
        return -best if inside else best
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def minus(shape, cut):
    return lambda x, y: max(shape(x, y), -cut(x, y))


def render(width, height, layers):
    """Composites (shape, colour) layers back to front into RGBA bytes."""
    rows = []
    for j in range(height):
        row = bytearray([0])
        for i in range(width):
            x, y = i + 0.5, j + 0.5
            r = g = b = a = 0.0
            for shape, (cr, cg, cb, ca) in layers:
                cover = max(0.0, min(1.0, 0.5 - shape(x, y))) * ca
                if cover <= 0.0:
                    continue
                keep = 1.0 - cover
                r, g, b = cr * cover + r * a * keep, cg * cover + g * a * keep, cb * cover + b * a * keep
                a = cover + a * keep
                if a > 0:
                    r, g, b = r / a, g / a, b / a
            row += bytes(round(max(0.0, min(1.0, c)) * 255) for c in (r, g, b, a))
        rows.append(bytes(row))
    return b"".join(rows)


def write_png(path, width, height, rgba):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                  chunk(b"IDAT", zlib.compress(rgba, 9)) + chunk(b"IEND", b""))


def plate(size, icon_layers):
    """A button: a dark rounded square with a light rim, its icon on top."""
    s = size
    shape = box(2, 2, s - 2, s - 2, s * 0.2)
    return [(shape, PLATE), (outline(shape, 1.5), RIM)] + [(d, ICON) for d in icon_layers]


def key_shape(x0, y0, s):
    """A key lying right: a bow with a hole, a shaft and two bits."""
    bow = minus(circle(x0 + s * 0.22, y0 + s * 0.5, s * 0.2), circle(x0 + s * 0.22, y0 + s * 0.5, s * 0.08))
    shaft = box(x0 + s * 0.38, y0 + s * 0.45, x0 + s * 0.95, y0 + s * 0.56, 2)
    bits = union(box(x0 + s * 0.72, y0 + s * 0.54, x0 + s * 0.79, y0 + s * 0.7),
                 box(x0 + s * 0.84, y0 + s * 0.54, x0 + s * 0.92, y0 + s * 0.66))
    return union(bow, shaft, bits)


def note(x0, y0, s):
    """A musical note: a head, its stem and a flag."""
    return union(circle(x0 + s * 0.36, y0 + s * 0.74, s * 0.14), box(x0 + s * 0.44, y0 + s * 0.16, x0 + s * 0.52, y0 + s * 0.74),
                 polygon((x0 + s * 0.44, y0 + s * 0.14), (x0 + s * 0.8, y0 + s * 0.3), (x0 + s * 0.8, y0 + s * 0.44),
                         (x0 + s * 0.52, y0 + s * 0.32)))


def speaker(x0, y0, s):
    """A loudspeaker facing right, with one wave in front of it."""
    cone = polygon((x0 + s * 0.14, y0 + s * 0.38), (x0 + s * 0.3, y0 + s * 0.38), (x0 + s * 0.52, y0 + s * 0.18),
                   (x0 + s * 0.52, y0 + s * 0.82), (x0 + s * 0.3, y0 + s * 0.62), (x0 + s * 0.14, y0 + s * 0.62))
    wave = minus(ring(x0 + s * 0.52, y0 + s * 0.5, s * 0.26, s * 0.04), box(x0, y0, x0 + s * 0.6, y0 + s))
    return union(cone, wave)


def struck(shape, s):
    """A sign crossed out in red, for a switch that is off."""
    return [(shape, ICON), (segment(s * 0.16, s * 0.84, s * 0.84, s * 0.16, s * 0.09), (0.1, 0.08, 0.08, 0.9)),
            (segment(s * 0.16, s * 0.84, s * 0.84, s * 0.16, s * 0.055), OFF)]


S = 128  # the side of an icon button
SPRITES = {
    # The crosshair, and the interaction circle around it: white while nothing
    # is in reach, green when something is.
    "crosshair_dot": (16, 16, 0, [(circle(8, 8, 6), WHITE), (ring(8, 8, 6, 0.8), (0, 0, 0, 0.6))]),
    "CircleWhite": (64, 64, 0, [(ring(32, 32, 26, 3), WHITE)]),
    "CircleGreen": (64, 64, 0, [(ring(32, 32, 26, 5), (0.35, 1.0, 0.45, 1.0)),
                                (circle(32, 32, 20), (0.35, 1.0, 0.45, 0.25))]),
    # Stretched by nine-slice: their borders keep their size.
    "panel": (64, 64, 20, [(box(0, 0, 64, 64, 18), WHITE)]),
    "button": (64, 64, 20, [(box(2, 2, 62, 62, 16), BUTTON), (outline(box(2, 2, 62, 62, 16), 1.5), RIM)]),
    "highlight": (64, 64, 20, [(outline(box(3, 3, 61, 61, 16), 2.5), WHITE)]),
    # A plain plate to tint: a button that stands out from the dark ones, its lighter rim kept by any tint.
    "plate": (64, 64, 20, [(box(2, 2, 62, 62, 16), (0.8, 0.8, 0.8, 0.95)), (outline(box(2, 2, 62, 62, 16), 1.5), WHITE)]),
    "bar": (32, 16, 6, [(box(0, 0, 32, 16, 5), WHITE)]),
    "slider_track": (32, 16, 7, [(box(0, 0, 32, 16, 7.5), WHITE)]),
    "slider_handle": (64, 64, 0, [(circle(32, 32, 28), WHITE), (ring(32, 32, 28, 2.5), (0.1, 0.1, 0.12, 1.0))]),
    "arrow": (64, 64, 0, [(polygon((58, 32), (10, 6), (22, 32), (10, 58)), (0.1, 0.08, 0.02, 0.9)),
                          (polygon((52, 32), (15, 13), (25, 32), (15, 51)), WHITE)]),
    # The key bar is tinted gold by its scene; its key sits at the left end.
    "key_bar": (400, 112, 0, [(box(0, 0, 400, 112, 24), WHITE), (key_shape(14, 0, 112), DARK)]),
    "key_missing": (112, 112, 0, plate(112, []) + [(key_shape(6, 0, 100), (0.75, 0.75, 0.75, 1.0)),
                                                    (segment(24, 88, 88, 24, 5), (0.95, 0.3, 0.25, 1.0))]),
    # The stick's base, and its knob drawn where the stick is pulled.
    "joystick": (128, 128, 0, [(ring(64, 64, 58, 4), WHITE), (circle(64, 64, 54), (1, 1, 1, 0.35))]),
    "joystick_knob": (64, 64, 0, [(circle(32, 32, 29), WHITE), (ring(32, 32, 29, 1.5), (0, 0, 0, 0.4))]),
    # The touch buttons: a plate and a white sign of what they do.
    "button_interact": (S, S, 0, plate(S, [ring(64, 64, 30, 6), circle(64, 64, 12)])),
    "button_crouch": (S, S, 0, plate(S, [polygon((34, 48), (94, 48), (64, 82)), box(34, 90, 94, 100, 3)])),
    "button_stand": (S, S, 0, plate(S, [polygon((34, 80), (94, 80), (64, 46)), box(34, 28, 94, 38, 3)])),
    "button_shoot": (S, S, 0, plate(S, [ring(64, 64, 28, 5), segment(64, 22, 64, 46, 4),
                                        segment(64, 82, 64, 106, 4), segment(22, 64, 46, 64, 4),
                                        segment(82, 64, 106, 64, 4)])),
    "button_gun": (S, S, 0, plate(S, [box(28, 46, 100, 66, 6), box(40, 60, 60, 98, 6), circle(104, 56, 9)])),
    "button_pick": (S, S, 0, plate(S, [polygon((64, 22), (96, 58), (76, 58), (76, 82), (52, 82), (52, 58),
                                               (32, 58)), box(34, 92, 94, 102, 3)])),
    "button_throw": (S, S, 0, plate(S, [segment(30, 98, 76, 52, 6), polygon((100, 28), (92, 72), (56, 36)),
                                        circle(30, 98, 10)])),
    "button_pack": (S, S, 0, plate(S, [minus(box(32, 36, 96, 96, 5), box(38, 42, 90, 90, 2)),
                                       box(60, 36, 68, 96), box(32, 54, 96, 60)])),
    "button_wash": (S, S, 0, plate(S, [union(circle(64, 76, 22), polygon((44, 68), (84, 68), (64, 26)))])),
    "button_cloth": (S, S, 0, plate(S, [minus(box(32, 34, 96, 94, 8), union(
        box(40, 50, 88, 55), box(40, 62, 88, 67), box(40, 74, 88, 79)))])),
    "button_broom": (S, S, 0, plate(S, [segment(88, 20, 62, 70, 5),
                                        polygon((48, 66), (78, 76), (70, 106), (30, 92))])),
    "button_pushup": (S, S, 0, plate(S, [box(30, 58, 98, 70, 4), box(22, 44, 36, 84, 4),
                                         box(92, 44, 106, 84, 4)])),
    "button_previous": (S, S, 0, plate(S, [polygon((82, 30), (92, 40), (68, 64), (92, 88), (82, 98), (48, 64))])),
    "button_next": (S, S, 0, plate(S, [polygon((46, 30), (36, 40), (60, 64), (36, 88), (46, 98), (80, 64))])),
    "button_skip": (240, 96, 0, [(box(2, 2, 238, 94, 22), PLATE), (outline(box(2, 2, 238, 94, 22), 1.5), RIM),
                                 (polygon((86, 26), (122, 48), (86, 70)), ICON),
                                 (polygon((122, 26), (158, 48), (122, 70)), ICON)]),
    # The first-use hint beside a new button: a hand pointing right at it.
    "hand_hint": (96, 96, 0, [(union(box(18, 40, 60, 80, 12), box(44, 40, 88, 52, 6), box(30, 28, 42, 46, 5)),
                               WHITE), (outline(box(18, 40, 60, 80, 12), 1.5), DARK)]),
    # The signs beside the front end's words: coins, a locked skin, the music and sound switches.
    "coin": (64, 64, 0, [(circle(32, 32, 29), DEEP_GOLD), (circle(32, 32, 24), GOLD),
                         (minus(ring(32, 32, 12, 4), box(36, 26, 50, 38)), DEEP_GOLD)]),
    "lock": (64, 64, 0, [(minus(ring(32, 24, 13, 4), box(0, 26, 64, 64)), ICON), (box(15, 22, 23, 30), ICON),
                         (box(41, 22, 49, 30), ICON), (minus(box(12, 28, 52, 58, 6), union(circle(32, 40, 5), box(30, 40, 34, 50))), ICON)]),
    "icon_music": (64, 64, 0, [(note(0, 0, 64), ICON)]),
    "icon_music_off": (64, 64, 0, struck(note(0, 0, 64), 64)),
    "icon_sound": (64, 64, 0, [(speaker(0, 0, 64), ICON)]),
    "icon_sound_off": (64, 64, 0, struck(speaker(0, 0, 64), 64)),
    # The tool in hand, shown in the corner of the chores.
    "ClothSprite": (96, 96, 0, plate(96, [minus(box(22, 24, 74, 72, 6), union(
        box(28, 36, 68, 40), box(28, 46, 68, 50), box(28, 56, 68, 60)))])),
    "BroomSprite": (96, 96, 0, plate(96, [segment(66, 14, 46, 52, 4),
                                          polygon((34, 50), (58, 58), (52, 82), (22, 70))])),
}


def main():
    sheet = {}
    for name, (width, height, border, layers) in SPRITES.items():
        file = name + ".png"
        write_png(os.path.join(HERE, file), width, height, render(width, height, layers))
        sheet[name] = {"file": file, "border": border} if border else {"file": file}
    with open(os.path.join(HERE, "sprites.json"), "w") as out:
        json.dump(sheet, out, indent=2)
        out.write("\n")


if __name__ == "__main__":
    main()
