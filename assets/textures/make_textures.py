#!/usr/bin/env python3
"""Makes the materials' small textures again: python3 assets/textures/make_textures.py

Each is 64 by 64, greyish so the material's colour tints it, and repeats
once a metre. Needs only Python's own library."""
import math
import os
import struct
import zlib

SIDE = 64
HERE = os.path.dirname(os.path.abspath(__file__))


def write_png(name, pixel):
    rows = b"".join(
        b"\0" + bytes(c for x in range(SIDE) for c in pixel(x, y)) for y in range(SIDE))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", SIDE, SIDE, 8, 6, 0, 0, 0)
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                  chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def grey(v, alpha=255):
    v = max(0, min(255, int(v)))
    return (v, v, v, alpha)


def stripes(x, y):
    # The outline's glow: bright diagonal bands, so a swapped material reads at once.
    return grey(255 if (x + y) % 16 < 8 else 150)


def picture(x, y):
    # A programme on the television: sky, a green hill and a sun.
    if (x - 46) ** 2 + (y - 16) ** 2 < 64:
        return (255, 230, 90, 255)
    if y > 40 + 8 * math.sin(x * 0.1):
        return (80, 190, 90, 255)
    return (120, 180, 255, 255)


for name, pixel in [("stripes.png", stripes), ("picture.png", picture)]:
    write_png(name, pixel)
    print(name)
