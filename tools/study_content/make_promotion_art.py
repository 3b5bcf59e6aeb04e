#!/usr/bin/env python3
"""Draws the pictures of the score bar and of the rank-up show (standard library only, with the
rasteriser of scripts/make-sprites.py):
    python3 tools/study_content/make_promotion_art.py

It writes under content/跨场景的资源/积分升官/:
    牌匾.png      the rank plaque (the bar's badges and the show's badge copies)
    光晕.png      the soft glow under a big badge
    卷轴纸.png    the scroll's paper (one unit square, stretched by the show)
    卷轴轴.png    a scroll roller
    磁铁.png      the magnet that pulls a rank away
    遮罩.png      a white square (the tap mask, tinted)
    手指.png      the "tap" hint
each with its .sprite.json. The output is committed.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app_content"))
import make_app_content  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
s = make_app_content.sprites()

OUT = os.path.join(ROOT, "content", "跨场景的资源", "积分升官")


def save(canvas, name, ppu, border=None):
    canvas.png(os.path.join(OUT, name + ".png"))
    meta = {"pixelsPerUnit": ppu}
    if border:
        meta["border"] = border
    with open(os.path.join(OUT, name + ".sprite.json"), "w", encoding="utf-8") as f:
        json.dump(meta, f, ensure_ascii=False, indent=1)
        f.write("\n")


def plaque():
    """A gold plaque with a red frame and two round knobs, 340 x 120."""
    c = s.Canvas(340, 120, clear=s.hexc("#FFD54F"))
    c.fill(*s.rbox(170, 60, 166, 56, 28), s.hexc("#B71C1C"))
    c.fill(*s.rbox(170, 60, 158, 48, 22), s.hexc("#FFC107"))
    c.fill(*s.rbox(170, 66, 150, 36, 18), s.hexc("#FFE082"))
    c.fill(*s.rbox(170, 60, 150, 42, 18), s.hexc("#FFF3C4"), 0.55)
    for x in (22, 318):
        c.fill(*s.circle(x, 60, 13), s.hexc("#B71C1C"))
        c.fill(*s.circle(x, 60, 8), s.hexc("#FFD54F"))
    return c


def glow():
    c = s.Canvas(128, 128, clear=(1.0, 1.0, 0.8))
    for i in range(30):
        c.fill(*s.circle(64, 64, 62 - 2 * i), (1.0, 0.95, 0.6), 0.06)
    return c


def paper():
    c = s.Canvas(64, 64, clear=s.hexc("#FFF8E1"))
    c.fill(*s.rbox(32, 32, 32, 32, 0), s.hexc("#FFF3D6"))
    c.fill(*s.rbox(32, 60, 32, 3, 0), s.hexc("#D7A86E"))
    c.fill(*s.rbox(32, 4, 32, 3, 0), s.hexc("#D7A86E"))
    return c


def roller():
    c = s.Canvas(48, 200, clear=s.hexc("#8D5524"))
    c.fill(*s.rbox(24, 100, 14, 88, 8), s.hexc("#8D5524"))
    c.fill(*s.rbox(20, 100, 5, 84, 4), s.hexc("#B07A45"))
    for y in (8, 192):
        c.fill(*s.rbox(24, y, 22, 8, 6), s.hexc("#C62828"))
    return c


def magnet():
    """A red horseshoe magnet open to the right (the show mirrors it for the right side), with
    grey tips."""
    c = s.Canvas(128, 128, clear=s.hexc("#E53935"))
    c.fill(*s.arc(64, 64, 36, 90, 270, 16, steps=20), s.hexc("#E53935"))
    c.fill(*s.capsule(64, 28, 104, 28, 16), s.hexc("#E53935"))
    c.fill(*s.capsule(64, 100, 104, 100, 16), s.hexc("#E53935"))
    c.fill(*s.rbox(108, 28, 10, 16, 3), s.hexc("#CFD8DC"))
    c.fill(*s.rbox(108, 100, 10, 16, 3), s.hexc("#CFD8DC"))
    return c


def white():
    c = s.Canvas(8, 8, clear=(1.0, 1.0, 1.0))
    c.fill(*s.rbox(4, 4, 4, 4, 0), (1, 1, 1))
    return c


def finger():
    """A round button with a ring, the "tap here" hint."""
    c = s.Canvas(128, 128, clear=(1.0, 1.0, 1.0))
    c.fill(*s.circle(64, 64, 60), (1, 1, 1), 0.35)
    c.fill(*s.circle(64, 64, 44), (1, 1, 1), 0.9)
    c.fill(*s.circle(64, 64, 30), s.hexc("#FFB300"))
    return c


def main():
    save(plaque(), "牌匾", 100)
    save(glow(), "光晕", 32)
    save(paper(), "卷轴纸", 64)
    save(roller(), "卷轴轴", 100)
    save(magnet(), "磁铁", 100)
    save(white(), "遮罩", 8)
    save(finger(), "手指", 100)


if __name__ == "__main__":
    main()
