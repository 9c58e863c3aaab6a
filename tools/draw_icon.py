#!/usr/bin/env python3
"""Draws forms/mainicon.ico: one 32 x 32, 16-colour image with its mask (744 bytes).

The picture: a yellow arrow down to a push button on a blue tile, in the standard
16-colour palette so that every display shows it the same.
"""
import struct
import sys

PALETTE = [  # the standard VGA palette, as (r, g, b)
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
    (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, NAVY, GREY, SILVER, BLUE, YELLOW, WHITE = 0, 4, 8, 7, 12, 11, 15


def picture():
    px = [[None] * 32 for _ in range(32)]  # None: transparent
    for y in range(2, 30):  # rounded tile
        for x in range(2, 30):
            corner = (x in (2, 29)) and (y in (2, 29))
            if not corner:
                px[y][x] = BLUE if 3 < x < 28 and 3 < y < 28 else NAVY
    for y in range(18, 26):  # a raised button at the bottom
        for x in range(6, 26):
            px[y][x] = SILVER
    for x in range(6, 26):
        px[18][x] = WHITE
        px[25][x] = BLACK
    for y in range(18, 26):
        px[y][6] = WHITE
        px[y][25] = BLACK
    for x in range(8, 24):  # its caption, a dotted line
        if x % 2 == 0:
            px[21][x] = BLACK
            px[22][x] = GREY
    for y in range(5, 13):  # an arrow down to the button: call, then show
        for x in range(15, 18):
            px[y][x] = YELLOW
    for i in range(5):
        for x in range(16 - (4 - i), 17 + (4 - i)):
            px[12 + i][x] = YELLOW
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


if __name__ == "__main__":
    with open(sys.argv[1] if len(sys.argv) > 1 else "forms/mainicon.ico", "wb") as f:
        f.write(ico(picture()))
