#!/usr/bin/env python3
"""Draws the game's icon, a gold key before a door left ajar on a night-blue
plate, as assets/icons/sneakout-SIZE.png in the sizes the desktop's icon theme
and the window use.

Each size is drawn from the same shapes at its own resolution, so the small
ones stay sharp. Uses the HUD sprites' shapes and PNG writer; run from anywhere:
    python3 tools/make_icon.py
"""

import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# Nothing compiled is left among the assets.
sys.dont_write_bytecode = True
sys.path.insert(0, str(ROOT / "assets" / "ui"))
from make_sprites import box, circle, key_shape, outline, polygon, render, write_png  # noqa: E402

ICONS = ROOT / "assets" / "icons"
SIZES = (16, 32, 48, 64, 128, 256)

NIGHT = (0.12, 0.15, 0.3, 1.0)
RIM = (0.45, 0.52, 0.8, 1.0)
FRAME = (0.28, 0.16, 0.08, 1.0)
OUTSIDE = (1.0, 0.86, 0.5, 1.0)
LEAF = (0.62, 0.38, 0.18, 1.0)
GOLD = (0.98, 0.78, 0.2, 1.0)
DARK = (0.1, 0.08, 0.05, 1.0)


def layers(side):
    """The icon's shapes on a 256 grid, scaled to `side` pixels."""
    u = side / 256

    def at(*points):
        return [(x * u, y * u) for x, y in points]

    plate = box(8 * u, 8 * u, 248 * u, 248 * u, 48 * u)
    key = key_shape(36 * u, 118 * u, 168 * u)
    return [
        (plate, NIGHT),
        (outline(plate, 4 * u), RIM),
        (box(70 * u, 34 * u, 186 * u, 230 * u, 6 * u), FRAME),
        (box(82 * u, 46 * u, 174 * u, 230 * u), OUTSIDE),
        # The leaf swung in, its hinge on the left, so the light shows on the right.
        (polygon(*at((82, 46), (142, 58), (142, 222), (82, 230))), LEAF),
        (circle(128 * u, 142 * u, 7 * u), GOLD),
        (outline(key, 7 * u), DARK),
        (key, GOLD),
    ]


def main():
    ICONS.mkdir(exist_ok=True)
    for side in SIZES:
        write_png(ICONS / f"sneakout-{side}.png", side, side, render(side, side, layers(side)))


if __name__ == "__main__":
    main()
