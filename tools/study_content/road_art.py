"""The study road's skies, drawn with the rasteriser of scripts/make-sprites.py: day and evening
behind the road (the ground pieces are road_generation.py's).

Called by make_study_content.py (main); writes, under content/路面/:
    背景-白天.png, 背景-夜晚.png   552 x 311 at 25 pixels a unit: a sky with two rows of hills
"""
import json
import os
import make_app_content

_HERE = os.path.dirname(os.path.abspath(__file__))
sp = make_app_content.sprites()

FOLDER = "路面"
SKY_W, SKY_H, SKY_PPU = 552, 311, 25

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
    # Hills: a far row and a near row of wide ellipses, their feet below the road.
    for cx, ry, rx in ((60, 120, 170), (260, 95, 150), (470, 130, 190)):
        c.fill(*sp.ellipse(cx, 0, rx, ry), sp.hexc(colours["far"]))
    for cx, ry, rx in ((150, 80, 160), (380, 70, 170), (560, 85, 120)):
        c.fill(*sp.ellipse(cx, 0, rx, ry), sp.hexc(colours["near"]))
    return c


def write_all(content_root):
    base = os.path.join(content_root, FOLDER)
    os.makedirs(base, exist_ok=True)
    for name, colours in (("背景-白天", DAY), ("背景-夜晚", EVENING)):
        draw_sky(colours).png(os.path.join(base, name + ".png"))
        _json(os.path.join(base, name + ".sprite.json"), {"pixelsPerUnit": SKY_PPU})


def _json(path, value):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=1)
        f.write("\n")
