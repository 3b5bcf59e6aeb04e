#!/usr/bin/env python3
"""Draws the rounded button and panel pictures, cut by nine-slice borders.

Run from the repository root (standard library only):
    python3 scripts/make-panels.py

It writes content/图集/圆角.png and 圆角.sheet.json with three white sprites, tinted by each
Image's colour (the shadow is black, so it stays a shadow under any tint):
    按钮        a rounded face on a soft shadow
    按钮-按下   the same face sunk onto its shadow, a little darker (a Button's pressedSprite)
    面板        a panel: larger corners, a wider and softer shadow
The borders keep the corners and the shadow whole; the centre stretches. The output is
committed; run it again after changing a drawing.
"""
import importlib.util
import json
import math
import os

_spec = importlib.util.spec_from_file_location(
    "make_sprites", os.path.join(os.path.dirname(os.path.abspath(__file__)), "make-sprites.py"))
_sprites = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_sprites)
Canvas, rbox = _sprites.Canvas, _sprites.rbox

OUT = os.path.join("content", "图集")


def shadow(c, sdf, blur, alpha):
    """A soft black shadow: full `alpha` inside the shape, fading out over `blur` pixels."""
    for y in range(c.h):
        row = (c.h - 1 - y) * c.w
        for x in range(c.w):
            d = sdf(x + 0.5, y + 0.5)
            t = max(0.0, min(1.0, 0.5 - d / (2 * blur)))
            a = alpha * t * t * (3 - 2 * t)
            if a > 0:
                p = c.px[row + x]
                out = a + p[3] * (1 - a)
                p[0] = p[0] * p[3] * (1 - a) / out
                p[1] = p[1] * p[3] * (1 - a) / out
                p[2] = p[2] * p[3] * (1 - a) / out
                p[3] = out


def face(c, box, radius, top, bottom):
    """A rounded face, shaded from `top` at its top edge to `bottom` at its bottom edge."""
    x0, y0, x1, y1 = box
    sdf, _ = rbox((x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2, radius)
    for y in range(c.h):
        k = max(0.0, min(1.0, (y + 0.5 - y0) / (y1 - y0)))
        v = bottom + (top - bottom) * k
        c.fill(lambda px, py, y=y: sdf(px, py) if int(py) == y else 1.0, (x0, y, x1, y + 1),
               (v, v, v))


def button(pressed):
    # 96 x 96; y up from the bottom. Face 8 px in from the sides, its shadow below it.
    c = Canvas(96, 96, clear=(0.0, 0.0, 0.0))
    sink = 4 if pressed else 0
    s, _ = rbox(48, 44 - sink / 2, 38, 38 - sink / 2, 24)
    shadow(c, s, 5 if pressed else 7, 0.30)
    face(c, (8, 12 - sink, 88, 90 - sink), 24, 0.90 if pressed else 1.0,
         0.82 if pressed else 0.92)
    return c


def panel():
    # 128 x 128: face 14 px in from the sides, a wide soft shadow.
    c = Canvas(128, 128, clear=(0.0, 0.0, 0.0))
    s, _ = rbox(64, 58, 50, 50, 36)
    shadow(c, s, 12, 0.28)
    face(c, (14, 18, 114, 120), 36, 1.0, 0.96)
    return c


def main():
    # name, picture, border (left, bottom, right, top): corners and shadow stay whole.
    cells = [("按钮", button(False), [40, 44, 40, 36]),
             ("按钮-按下", button(True), [40, 44, 40, 36]),
             ("面板", panel(), [56, 60, 56, 50])]
    gap = 4
    width = sum(c.w for _, c, _ in cells) + gap * (len(cells) + 1)
    height = max(c.h for _, c, _ in cells) + 2 * gap
    sheet = Canvas(width, height)
    sprites = []
    x = gap
    for name, c, border in cells:
        sheet.blit(c, x, gap)
        sprites.append({"name": name, "rect": [x, gap, c.w, c.h], "pivot": [0.5, 0.5],
                        "border": border})
        x += c.w + gap
    os.makedirs(OUT, exist_ok=True)
    sheet.png(os.path.join(OUT, "圆角.png"))
    with open(os.path.join(OUT, "圆角.sheet.json"), "w", encoding="utf-8") as f:
        json.dump({"image": "圆角.png", "pixelsPerUnit": 100, "sprites": sprites}, f,
                  ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
