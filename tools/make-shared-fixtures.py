#!/usr/bin/env python3
"""Writes the small pictures of tests/fixtures/shared: the stars, the "序列帧-" frames and the
pieces, as flat-coloured PNG shapes (no image library needed). Run from the repository root."""
import os
import struct
import zlib

ROOT = os.path.join("tests", "fixtures", "shared")


def png(path, w, h, pixel):
    rows = b""
    for y in range(h):
        rows += b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(w))
    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def disc(rgb, size=64):
    r = size / 2
    def p(x, y):
        inside = (x + 0.5 - r) ** 2 + (y + 0.5 - r) ** 2 <= (r - 1) ** 2
        return (*rgb, 255) if inside else (0, 0, 0, 0)
    return p


def star(rgb, size=64):
    import math
    c = size / 2
    def p(x, y):
        dx, dy = x + 0.5 - c, c - (y + 0.5)
        a = math.atan2(dy, dx)
        rad = math.hypot(dx, dy)
        edge = c * (0.55 + 0.4 * abs(math.cos(2.5 * (a - math.pi / 2))))
        return (*rgb, 255) if rad <= edge else (0, 0, 0, 0)
    return p


def box(rgb, w, h):
    return lambda x, y: (*rgb, 255)


png(os.path.join(ROOT, "星-1.png"), 64, 64, star((255, 214, 0)))
png(os.path.join(ROOT, "星-2.png"), 64, 64, star((255, 152, 0)))
png(os.path.join(ROOT, "星-3.png"), 64, 64, star((244, 67, 54)))
png(os.path.join(ROOT, "帧-闪.png"), 48, 48, disc((200, 200, 200), 48))
png(os.path.join(ROOT, "帧-单.png"), 48, 48, disc((120, 120, 120), 48))
for i, rgb in enumerate([(200, 200, 200), (66, 165, 245), (255, 112, 67)]):
    png(os.path.join(ROOT, "图集", "帧-闪", f"序列帧-闪-{i}.png"), 48, 48, disc(rgb, 48))
png(os.path.join(ROOT, "图集", "帧-单", "序列帧-单-0.png"), 48, 48, disc((120, 120, 120), 48))
png(os.path.join(ROOT, "块.png"), 64, 64, disc((102, 187, 106)))
png(os.path.join(ROOT, "槽.png"), 64, 64, disc((215, 204, 200)))
png(os.path.join(ROOT, "舵.png"), 128, 128, star((141, 110, 99), 128))
png(os.path.join(ROOT, "闪.png"), 16, 16, disc((255, 255, 255), 16))
