#!/usr/bin/env python3
"""Draws the boy's skins: for each skin a 16x16 texture for his trousers,
shirt, shoes and hair, as skin_<part><index>.png beside this script. Prints the material table's entries for
them, untinted:
    python3 assets/textures/make_skins.py
"""
import os
import struct
import zlib

SIZE = 16
HERE = os.path.dirname(os.path.abspath(__file__))

# Per skin, per part: a pattern and its two colours (0-255).
SKINS = [
    {"name": "schoolboy",
     "trousers": ("plain", (52, 78, 140), (40, 62, 118)),
     "shirt": ("stripes", (236, 236, 230), (196, 40, 44)),
     "shoes": ("plain", (30, 28, 28), (70, 66, 64)),
     "hair": ("noise", (96, 60, 30), (120, 80, 44))},
    {"name": "sporty",
     "trousers": ("side_stripe", (24, 24, 28), (240, 240, 240)),
     "shirt": ("plain", (210, 36, 40), (170, 24, 30)),
     "shoes": ("plain", (240, 240, 236), (200, 200, 196)),
     "hair": ("noise", (224, 190, 96), (200, 164, 70))},
    {"name": "camo",
     "trousers": ("blots", (96, 104, 56), (58, 66, 36)),
     "shirt": ("blots", (70, 110, 60), (44, 74, 40)),
     "shoes": ("plain", (104, 70, 40), (80, 52, 30)),
     "hair": ("noise", (24, 22, 22), (44, 40, 40))},
    {"name": "pyjama",
     "trousers": ("checks", (90, 130, 200), (200, 220, 244)),
     "shirt": ("checks", (90, 130, 200), (200, 220, 244)),
     "shoes": ("plain", (150, 150, 156), (120, 120, 126)),
     "hair": ("noise", (196, 92, 40), (220, 120, 60))},
]
PARTS = [("trousers", "Trousers"), ("shirt", "Shirt"), ("shoes", "Shoes"), ("hair", "Hair")]


def second(pattern, x, y):
    """Whether pixel (x, y) takes the pattern's second colour."""
    if pattern == "stripes":
        return y % 4 == 0
    if pattern == "side_stripe":
        return x in (1, 2, 13, 14)
    if pattern == "checks":
        return (x // 4 + y // 4) % 2 == 1
    if pattern == "blots":
        return ((x * 7 + y * 13) % 11 < 4) != ((x // 5 + y // 3) % 2 == 0)
    if pattern == "noise":
        return (x * 31 + y * 17 + x * y) % 5 == 0
    return (x + y) % 8 == 0  # "plain": a faint weave


def pixels(pattern, first, other):
    return [[other if second(pattern, x, y) else first for x in range(SIZE)]
            for y in range(SIZE)]


def write_png(path, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    raw = b"".join(b"\0" + bytes(c for pixel in row for c in pixel) for row in rows)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                  chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    for index, skin in enumerate(SKINS):
        for part, material in PARTS:
            rows = pixels(*skin[part])
            file = f"skin_{part}{index}.png"
            write_png(os.path.join(HERE, file), rows)
            print(f'  "Skin{material}{index}": {{ "color": [1, 1, 1], "texture": "{file}" }},')


if __name__ == "__main__":
    main()
