#!/usr/bin/env python3
"""Draws the program's icon: forms/mainicon.ico, one 32 x 32, 16-colour image with its
mask (744 bytes), and the same picture as PNG files of 32, 48, 64, 128 and 256 pixels
for the desktop and the GTK window (forms/mainicon-SIZE.png).

The picture: a yellow arrow down to a push button on a blue tile, in the standard
16-colour palette so that every display shows it the same. It is drawn on a 32-pixel
grid; a larger rendition moves every edge to the nearest whole pixel, so that it stays
as crisp as the small one (exactly so at 64, 128 and 256, whole multiples of 32).

Run from the top of the tree after changing the picture (both outputs are committed):

    python3 tools/draw_icon.py forms

`--check FOLDER` redraws into memory and fails if a file in FOLDER differs.
"""
import os
import struct
import sys
import zlib

PALETTE = [  # the standard VGA palette, as (r, g, b)
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
    (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, NAVY, GREY, SILVER, BLUE, YELLOW, WHITE = 0, 4, 8, 7, 12, 11, 15
CLEAR = None  # transparent
GRID = 32
SIZES = (32, 48, 64, 128, 256)


def shapes():
    """The picture: rectangles (colour, left, top, right, bottom) on the 32-pixel grid,
    right and bottom exclusive, each painted over the ones before it."""
    out = [(NAVY, 2, 2, 30, 30), (BLUE, 4, 4, 28, 28)]  # the tile, its corners cut
    out += [(CLEAR, x, y, x + 1, y + 1) for x in (2, 29) for y in (2, 29)]
    out += [(SILVER, 6, 18, 26, 26),  # a raised button at the bottom
            (WHITE, 6, 18, 26, 19), (BLACK, 6, 25, 26, 26),
            (WHITE, 6, 18, 7, 26), (BLACK, 25, 18, 26, 26)]
    for x in range(8, 24, 2):  # its caption, a dotted line
        out += [(BLACK, x, 21, x + 1, 22), (GREY, x, 22, x + 1, 23)]
    out.append((YELLOW, 15, 5, 18, 13))  # an arrow down to the button: call, then show
    out += [(YELLOW, 12 + i, 12 + i, 21 - i, 13 + i) for i in range(5)]
    return out


def picture(size=GRID):
    """Rows of palette indices (CLEAR where transparent), size x size."""
    def edge(c):  # to the nearest whole pixel, halves up
        return (2 * c * size + GRID) // (2 * GRID)

    px = [[CLEAR] * size for _ in range(size)]
    for colour, left, top, right, bottom in shapes():
        for y in range(edge(top), edge(bottom)):
            for x in range(edge(left), edge(right)):
                px[y][x] = colour
    return px


def ico(px):
    xor = bytearray()
    andm = bytearray()
    for y in range(31, -1, -1):  # bottom-up rows
        row = px[y]
        for x in range(0, 32, 2):
            a = row[x] if row[x] is not None else 0
            b = row[x + 1] if row[x + 1] is not None else 0
            xor.append((a << 4) | b)
        bits = 0
        for x in range(32):
            bits = (bits << 1) | (1 if row[x] is None else 0)
        andm += struct.pack(">I", bits)
    header = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 4, 0, len(xor) + len(andm), 0, 0, 16, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    image = header + palette + bytes(xor) + bytes(andm)
    assert len(image) == 744, len(image)
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", 32, 32, 16, 0, 1, 4, len(image), 22)
    return directory + image


def png(px):
    """A 4-bit indexed PNG of the colours used, transparent first: small, and read by
    gdk-pixbuf's built-in loader."""
    used = sorted({c for row in px for c in row if c is not None})
    index = {CLEAR: 0, **{c: i + 1 for i, c in enumerate(used)}}
    assert len(index) <= 16
    raw = bytearray()
    for row in px:
        raw.append(0)  # no filter
        indices = [index[c] for c in row] + [0]
        raw += bytes((indices[x] << 4) | indices[x + 1] for x in range(0, len(row), 2))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(
            ">I", zlib.crc32(kind + data))

    size = len(px)
    plte = b"\0\0\0" + b"".join(bytes(PALETTE[c]) for c in used)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 4, 3, 0, 0, 0))
            + chunk(b"PLTE", plte) + chunk(b"tRNS", b"\0")
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def files():
    out = {"mainicon.ico": ico(picture())}
    for size in SIZES:
        out["mainicon-%d.png" % size] = png(picture(size))
    return out


def main(args):
    check = args[:1] == ["--check"]
    folder = (args[1:] if check else args)[:1] or ["forms"]
    stale = []
    for name, data in files().items():
        path = os.path.join(folder[0], name)
        if check:
            with open(path, "rb") as f:
                if f.read() != data:
                    stale.append(path)
        else:
            with open(path, "wb") as f:
                f.write(data)
    for path in stale:
        print("%s is not what tools/draw_icon.py draws: run python3 tools/draw_icon.py forms"
              % path, file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
