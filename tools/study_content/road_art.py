"""The study road's own pictures, drawn with the rasteriser of scripts/make-sprites.py: the day
and evening skies behind the road and the grass-and-earth tile of its ground strip.

Called by make_study_content.py (main); writes, under content/路面/:
    背景-白天.png, 背景-夜晚.png   552 x 311 at 25 pixels a unit: a sky with two rows of hills
    地面.png                      256 x 128 at 100 pixels a unit: one tile of the ground strip
    泥土.png                      the earth below the tiles, one colour (a unit square, stretched)
"""
import importlib.util
import json
import math
import os

_HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location(
    "make_sprites", os.path.join(_HERE, "..", "..", "scripts", "make-sprites.py"))
sp = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(sp)

FOLDER = "路面"
SKY_W, SKY_H, SKY_PPU = 552, 311, 25
TILE_W, TILE_H, TILE_PPU = 256, 128, 100
# The tile's grass top, in units above its bottom edge: where the character stands.
TILE_TOP = 1.2

EARTH = "#A9794F"
DAY = {"top": "#7EC8F2", "bottom": "#E3F4FC", "far": "#A8D8A0", "near": "#7CC47A"}
EVENING = {"top": "#27306B", "bottom": "#F2A07B", "far": "#5B4E7A", "near": "#3E3A63"}


def _mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def draw_sky(colours):
    c = sp.Canvas(SKY_W, SKY_H)
    top, bottom = sp.hexc(colours["top"]), sp.hexc(colours["bottom"])
    for y in range(SKY_H):
        r, g, b = _mix(bottom, top, y / (SKY_H - 1))
        row = (SKY_H - 1 - y) * SKY_W
        for x in range(SKY_W):
            c.px[row + x] = [r, g, b, 1.0]
    # Hills: a far row and a near row of wide ellipses, their feet below the ground strip.
    for cx, ry, rx in ((60, 120, 170), (260, 95, 150), (470, 130, 190)):
        c.fill(*sp.ellipse(cx, 0, rx, ry), sp.hexc(colours["far"]))
    for cx, ry, rx in ((150, 80, 160), (380, 70, 170), (560, 85, 120)):
        c.fill(*sp.ellipse(cx, 0, rx, ry), sp.hexc(colours["near"]))
    return c


def draw_ground_tile():
    c = sp.Canvas(TILE_W, TILE_H)
    earth, dark = sp.hexc(EARTH), sp.hexc("#8C6040")
    grass, light = sp.hexc("#6DBE45"), sp.hexc("#8FD65E")
    top = int(TILE_TOP * TILE_PPU)  # 120: the grass line, 8 px of blades above it
    for y in range(TILE_H):
        row = (TILE_H - 1 - y) * TILE_W
        for x in range(TILE_W):
            if y < top - 22:
                col = earth
            elif y < top:
                col = grass
            else:
                continue
            c.px[row + x] = [col[0], col[1], col[2], 1.0]
    c.fill(*sp.rbox(TILE_W / 2, top - 20, TILE_W, 3, 1), sp.hexc("#4E9A34"))
    c.fill(*sp.rbox(TILE_W / 2, top - 3, TILE_W, 2, 1), light)
    # Pebbles and darker clods in the earth; they keep away from the tile's sides so tiles meet.
    for cx, cy, rx, ry in ((30, 70, 9, 5), (92, 40, 6, 4), (150, 78, 11, 6), (205, 30, 8, 5),
                           (235, 72, 5, 3), (60, 20, 5, 3), (120, 60, 4, 3), (180, 52, 6, 4)):
        c.fill(*sp.ellipse(cx, cy, rx, ry), dark)
        c.fill(*sp.ellipse(cx - 1, cy + 1, rx * 0.6, ry * 0.5), sp.hexc("#B98B60"))
    # Blades of grass standing on the line.
    for i, x in enumerate(range(10, TILE_W - 6, 14)):
        h = 6 + (i * 5) % 5
        lean = 2 if i % 2 else -2
        c.fill(*sp.polyline([(x, top - 2), (x + lean, top + h)], 1.6), grass)
    return c


def write_all(content_root):
    base = os.path.join(content_root, FOLDER)
    os.makedirs(base, exist_ok=True)
    for name, colours in (("背景-白天", DAY), ("背景-夜晚", EVENING)):
        draw_sky(colours).png(os.path.join(base, name + ".png"))
        _json(os.path.join(base, name + ".sprite.json"), {"pixelsPerUnit": SKY_PPU})
    draw_ground_tile().png(os.path.join(base, "地面.png"))
    # Pivot at the grass line: a tile placed at the strip's top stands its grass there.
    earth = sp.Canvas(4, 4)
    r, g, b = sp.hexc(EARTH)
    earth.px = [[r, g, b, 1.0] for _ in range(16)]
    earth.png(os.path.join(base, "泥土.png"))
    _json(os.path.join(base, "泥土.sprite.json"), {"pixelsPerUnit": 4})
    _json(os.path.join(base, "地面.sprite.json"),
          {"pixelsPerUnit": TILE_PPU, "pivot": [0.0, TILE_TOP * TILE_PPU / TILE_H]})


def _json(path, value):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=1)
        f.write("\n")
