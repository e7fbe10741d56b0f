#!/usr/bin/python3
"""Draws the tray icons: the application icon's magnifier as a plain silhouette,
light for a dark taskbar and dark for a light one, in every size the notification
area asks for from 100 % to 200 % scaling (and 48 px for 300 % small icons).

    scripts/make-tray-icons.py [res-folder]

Python's standard library only; the .ico files it writes are committed, so the
build never runs it."""
import math
import struct
import sys
from pathlib import Path

SIZES = (16, 20, 24, 32, 40, 48)
# Colours of the glyph (R, G, B): near-white and near-black, as the system's own
# notification icons use, so the icon sits with its neighbours on either taskbar.
ICONS = {
    "tray-dark-taskbar.ico": (0xFF, 0xFF, 0xFF),
    "tray-light-taskbar.ico": (0x1A, 0x1A, 0x1A),
}
SUBSAMPLES = 8  # per axis, for the edges' coverage


def glyph(size):
    """The magnifier in pixel units: the lens ring's centre, radii and the handle's
    ends and half width. Strokes are whole pixels wide so they stay crisp at 16 px."""
    stroke = max(2.0, round(size * 0.125))
    outer = size * 0.36
    centre = size * 0.41
    inner = outer - stroke
    # The handle leaves the ring on the diagonal and ends short of the corner.
    start = centre + outer * math.cos(math.pi / 4) - stroke * 0.25
    end = size - max(1.5, size * 0.09)
    half_width = max(1.25, size * 0.085)
    return centre, outer, inner, start, end, half_width


def coverage(size, px, py):
    centre, outer, inner, start, end, half = glyph(size)
    hits = 0
    for sy in range(SUBSAMPLES):
        for sx in range(SUBSAMPLES):
            x = px + (sx + 0.5) / SUBSAMPLES
            y = py + (sy + 0.5) / SUBSAMPLES
            r = math.hypot(x - centre, y - centre)
            in_ring = inner <= r <= outer
            # Distance from the handle's axis (the diagonal) and position along it.
            along = (x + y) / math.sqrt(2)
            across = abs(x - y) / math.sqrt(2)
            a0, a1 = start * math.sqrt(2), end * math.sqrt(2)
            in_handle = across <= half and a0 <= along <= a1
            # A rounded end.
            in_cap = math.hypot(x - end, y - end) <= half
            if in_ring or in_handle or in_cap:
                hits += 1
    return hits / (SUBSAMPLES * SUBSAMPLES)


def image_entry(size, colour):
    """One 32-bit image as an icon file holds it: a bottom-up BGRA bitmap of twice
    the height, followed by the 1-bit AND mask (rows padded to 4 bytes)."""
    red, green, blue = colour
    pixels = bytearray()
    mask = bytearray()
    mask_row_bytes = ((size + 31) // 32) * 4
    for y in reversed(range(size)):
        mask_row = bytearray(mask_row_bytes)
        for x in range(size):
            alpha = round(255 * coverage(size, x, y))
            pixels += bytes((blue, green, red, alpha))
            if alpha == 0:
                mask_row[x // 8] |= 0x80 >> (x % 8)
        mask += mask_row
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0,
                         len(pixels) + len(mask), 0, 0, 0, 0)
    return header + bytes(pixels) + bytes(mask)


def icon_file(colour):
    images = [image_entry(size, colour) for size in SIZES]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    for size, data in zip(SIZES, images):
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return directory + entries + b"".join(images)


def main():
    default = Path(__file__).resolve().parent.parent / "res"
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else default
    for name, colour in ICONS.items():
        (folder / name).write_bytes(icon_file(colour))
        print(folder / name)


if __name__ == "__main__":
    main()
