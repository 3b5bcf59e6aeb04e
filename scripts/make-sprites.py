#!/usr/bin/env python3
"""Draws the particle and character pictures and writes their content files.

Run from the repository root (standard library only):
    python3 scripts/make-sprites.py

It writes, under each root below (the app's content and the extras test fixture, which keeps its
copy under its own prefix so that its file names stay apart from other fixtures):
    <prefix>FX/星星.png                    white five-point star for particles (tinted per particle)
    <prefix>FX-星星爆炸.prefab.json         the star burst effect
    <prefix>角色/角色.png + 角色.sheet.json  16 frames of the child's character (4 per state)
    <prefix>角色/{Idle,Walk,Kaixin,Cuole}.anim.json
    <prefix>角色.controller.json
The output is committed; run it again after changing a drawing.
"""
import json
import math
import os
import struct
import zlib

ROOTS = [("content", ""), ("tests/fixtures/extras", "Particle/"), ("tests/fixtures/extras", "Animator/")]


# ---------------------------------------------------------------------------------------------
# A tiny rasteriser: shapes are signed distance functions in pixels (y up from the bottom row),
# filled with a one-pixel anti-aliased edge and composited "over".

class Canvas:
    def __init__(self, w, h, clear=(0.0, 0.0, 0.0)):
        self.w, self.h = w, h
        # Straight RGBA, 0..1. Filtering blends a transparent pixel's colour into the edge: a
        # white star is cleared to transparent white so its edge stays light.
        self.px = [[clear[0], clear[1], clear[2], 0.0] for _ in range(w * h)]

    def fill(self, sdf, box, color, alpha=1.0):
        x0, y0, x1, y1 = box
        x0, y0 = max(0, int(x0) - 2), max(0, int(y0) - 2)
        x1, y1 = min(self.w, int(x1) + 3), min(self.h, int(y1) + 3)
        r, g, b = color
        for y in range(y0, y1):
            row = (self.h - 1 - y) * self.w
            for x in range(x0, x1):
                d = sdf(x + 0.5, y + 0.5)
                cov = 0.5 - d
                if cov <= 0:
                    continue
                a = alpha * (1.0 if cov >= 1 else cov)
                p = self.px[row + x]
                out_a = a + p[3] * (1 - a)
                k = p[3] * (1 - a)
                p[0] = (r * a + p[0] * k) / out_a
                p[1] = (g * a + p[1] * k) / out_a
                p[2] = (b * a + p[2] * k) / out_a
                p[3] = out_a

    def blit(self, other, ox, oy):
        for y in range(other.h):
            for x in range(other.w):
                self.px[(oy + y) * self.w + ox + x] = list(other.px[y * other.w + x])

    def png(self, path):
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                p = self.px[y * self.w + x]
                raw.extend(int(round(max(0.0, min(1.0, c)) * 255)) for c in p)

        def chunk(kind, data):
            c = struct.pack(">I", len(data)) + kind + data
            return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        data = b"\x89PNG\r\n\x1a\n"
        data += chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        data += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
        data += chunk(b"IEND", b"")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)


def hexc(s):
    return tuple(int(s[i:i + 2], 16) / 255 for i in (1, 3, 5))


def circle(cx, cy, r):
    return (lambda x, y: math.hypot(x - cx, y - cy) - r), (cx - r, cy - r, cx + r, cy + r)


def ellipse(cx, cy, rx, ry):
    m = min(rx, ry)
    return ((lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * m),
            (cx - rx, cy - ry, cx + rx, cy + ry))


def seg_dist(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    l2 = dx * dx + dy * dy
    t = 0 if l2 == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / l2))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def capsule(ax, ay, bx, by, r):
    return ((lambda x, y: seg_dist(x, y, ax, ay, bx, by) - r),
            (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r))


def polyline(points, r):
    def sdf(x, y):
        return min(seg_dist(x, y, *points[i], *points[i + 1]) for i in range(len(points) - 1)) - r
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return sdf, (min(xs) - r, min(ys) - r, max(xs) + r, max(ys) + r)


def arc(cx, cy, radius, a0, a1, r, steps=12):
    pts = [(cx + radius * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
            cy + radius * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]
    return polyline(pts, r)


def rbox(cx, cy, hw, hh, rad):
    def sdf(x, y):
        qx, qy = abs(x - cx) - hw + rad, abs(y - cy) - hh + rad
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - rad
    return sdf, (cx - hw, cy - hh, cx + hw, cy + hh)


def polygon(points):
    n = len(points)

    def sdf(x, y):
        d = min(seg_dist(x, y, *points[i], *points[(i + 1) % n]) for i in range(n))
        inside = False
        j = n - 1
        for i in range(n):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                inside = not inside
            j = i
        return -d if inside else d
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return sdf, (min(xs), min(ys), max(xs), max(ys))


def clip_above(shape, y0):
    sdf, box = shape
    return (lambda x, y: max(sdf(x, y), y0 - y)), (box[0], max(box[1], y0), box[2], box[3])


def clip_below(shape, y0):
    sdf, box = shape
    return (lambda x, y: max(sdf(x, y), y - y0)), (box[0], box[1], box[2], min(box[3], y0))


def grown(shape, by):
    sdf, box = shape
    return (lambda x, y: sdf(x, y) - by), (box[0] - by, box[1] - by, box[2] + by, box[3] + by)


def star_points(cx, cy, outer, inner, n=5, turn=90):
    pts = []
    for i in range(2 * n):
        a = math.radians(turn + i * 180 / n)
        r = outer if i % 2 == 0 else inner
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# ---------------------------------------------------------------------------------------------
# Pictures

def draw_star():
    c = Canvas(64, 64, clear=(1.0, 1.0, 1.0))
    glow = polygon(star_points(32, 32, 31, 15))
    c.fill(grown(glow, 1)[0], grown(glow, 1)[1], (1, 1, 1), 0.35)
    c.fill(*polygon(star_points(32, 32, 28, 12)), (1, 1, 1))
    return c


INK = hexc("#3A2A24")
SKIN = hexc("#FFD8B0")
HAIR = hexc("#3B2A20")
SHIRT = hexc("#F0644B")
PANTS = hexc("#3E5BA9")
SHOES = hexc("#5A3B2E")
CHEEK = hexc("#FF9AA2")
WHITE = (1, 1, 1)


def outlined(c, shape, color, width=3.0):
    c.fill(*grown(shape, width), INK)
    c.fill(*shape, color)


def draw_character(pose):
    """One 256x256 frame; `pose` holds the numbers that differ between frames."""
    c = Canvas(256, 256)
    bob, lean = pose.get("bob", 0), pose.get("lean", 0)
    hip = 60 + bob
    # Legs and shoes.
    for side, (dx, lift) in ((-1, pose.get("left", (0, 0))), (1, pose.get("right", (0, 0)))):
        hx, fx, fy = 128 + side * 16, 128 + side * 16 + dx, 24 + lift
        outlined(c, capsule(hx, hip, fx, fy, 11), PANTS)
        outlined(c, ellipse(fx + 5 * side, fy - 6, 15, 9), SHOES)
    # Arms behind the body's front.
    shoulders = hip + 50
    for side, angle in ((-1, pose.get("arms", (10, 10))[0]), (1, pose.get("arms", (10, 10))[1])):
        sx = 128 + side * 32
        a = math.radians(angle)
        ex, ey = sx + side * 42 * math.sin(a), shoulders - 42 * math.cos(a)
        outlined(c, capsule(sx, shoulders, ex, ey, 9), SHIRT)
        outlined(c, circle(ex, ey, 10), SKIN)
    outlined(c, rbox(128, hip + 30, 38, 34, 22), SHIRT)
    c.fill(*rbox(128, hip + 18, 16, 10, 6), hexc("#FFB199"))
    # Head, hair, face.
    hx, hy = 128 + lean, hip + 114
    outlined(c, circle(hx, hy, 56), SKIN)
    c.fill(*clip_above(circle(hx, hy + 6, 58), hy + 18), HAIR)
    c.fill(*capsule(hx + 4, hy + 58, hx + 15, hy + 72, 5), HAIR)
    for side in (-1, 1):
        c.fill(*ellipse(hx + side * 34, hy - 16, 9, 6), CHEEK, 0.75)
    eyes = pose.get("eyes", "open")
    for side in (-1, 1):
        ex, ey = hx + side * 20, hy - 2
        if eyes == "open":
            c.fill(*ellipse(ex, ey, 6, 9), INK)
            c.fill(*circle(ex + 2, ey + 3, 2.5), WHITE)
        elif eyes == "blink":
            c.fill(*capsule(ex - 6, ey - 2, ex + 6, ey - 2, 2), INK)
        elif eyes == "happy":
            c.fill(*polyline([(ex - 8, ey - 3), (ex, ey + 5), (ex + 8, ey - 3)], 2.2), INK)
        elif eyes == "wince":  # "> <"
            c.fill(*polyline([(ex - side * 7, ey + 7), (ex + side * 5, ey),
                              (ex - side * 7, ey - 7)], 2.2), INK)
    mouth = pose.get("mouth", "smile")
    if mouth == "smile":
        c.fill(*arc(hx, hy - 10, 14, 215, 325, 2.2), INK)
    elif mouth == "open":
        m = clip_below(circle(hx, hy - 16, 16), hy - 14)
        c.fill(*grown(m, 2.5), INK)
        c.fill(*m, hexc("#B8393F"))
        c.fill(*clip_below(circle(hx, hy - 34, 9), hy - 26), hexc("#FF8A8A"))
    elif mouth == "frown":
        c.fill(*arc(hx, hy - 36, 14, 40, 140, 2.2), INK)
    # Extras: sparkles of joy, a drop of worry.
    for (sx, sy, s) in pose.get("sparkles", []):
        c.fill(*polygon(star_points(sx, sy, s, s * 0.35, 4, 90)), hexc("#FFD23F"))
    if pose.get("sweat"):
        dx, dy = hx + 52, hy + 26 + pose["sweat"]
        c.fill(*grown(circle(dx, dy, 8), 2), INK)
        c.fill(*polygon([(dx - 7.6, dy + 2.5), (dx, dy + 17), (dx + 7.6, dy + 2.5)]), hexc("#8FD3FF"))
        c.fill(*circle(dx, dy, 8), hexc("#8FD3FF"))
    return c


POSES = {
    "Idle": [dict(bob=0), dict(bob=1.5), dict(bob=2.5, eyes="blink"), dict(bob=1.5)],
    "Walk": [
        dict(bob=2, left=(-4, 10), right=(4, 0), arms=(-12, 30)),
        dict(bob=0, left=(-8, 0), right=(8, 0), arms=(8, 8)),
        dict(bob=2, left=(-4, 0), right=(4, 10), arms=(30, -12)),
        dict(bob=0, left=(-8, 0), right=(8, 0), arms=(8, 8)),
    ],
    "Kaixin": [
        dict(eyes="happy", mouth="open", arms=(120, 120), left=(-4, 4), right=(4, 4),
             sparkles=[(40, 200, 12), (214, 176, 9)]),
        dict(eyes="happy", mouth="open", arms=(160, 160), left=(-6, 8), right=(6, 8),
             sparkles=[(30, 160, 9), (222, 214, 13)]),
        dict(eyes="happy", mouth="open", arms=(140, 140), left=(-4, 4), right=(4, 4),
             sparkles=[(44, 214, 13), (210, 150, 8)]),
        dict(eyes="happy", mouth="smile", arms=(160, 160), sparkles=[(34, 186, 10), (220, 196, 11)]),
    ],
    "Cuole": [
        dict(lean=-6, eyes="wince", mouth="frown", arms=(-6, -6), sweat=0),
        dict(lean=6, bob=-2, eyes="wince", mouth="frown", arms=(-8, -8), sweat=-4),
        dict(lean=-6, eyes="wince", mouth="frown", arms=(-6, -6), sweat=-8),
        dict(lean=4, bob=-1, eyes="open", mouth="frown", arms=(-4, -4), sweat=-12),
    ],
}
STATES = ["Idle", "Walk", "Kaixin", "Cuole"]


# ---------------------------------------------------------------------------------------------
# Files

def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=2)
        f.write("\n")


def star_burst(prefix):
    return {
        "name": "FX-星星爆炸",
        "components": [{
            "type": "ParticleSystem",
            "sortingLayerName": "Default",
            "sortingOrder": 10,
            "main": {
                "duration": 1, "loop": False, "playOnAwake": True,
                "startLifetime": [0.6, 1.0], "startSpeed": [3, 6], "startSize": [0.25, 0.5],
                "startRotation": [0, 360],
                "startColor": {"min": "#FFE08D", "max": "#FFFFFF"},
                "gravityModifier": 0.6, "maxParticles": 60, "simulationSpace": "local",
            },
            "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 30}]},
            "shape": {"shapeType": "circle", "radius": 0.1, "radiusThickness": 1},
            "colorOverLifetime": {"enabled": True,
                                  "color": [[0, "#FFFFFFFF"], [0.6, "#FFFFFFFF"], [1, "#FFFFFF00"]]},
            "sizeOverLifetime": {"enabled": True, "size": [[0, 1], [1, 0.4]]},
            "rotationOverLifetime": {"enabled": True, "angularVelocity": [-180, 180]},
            "renderer": {"sprite": prefix + "FX/星星"},
        }],
    }


def clips(prefix):
    frame = lambda state, i: prefix + "角色/角色#%s-%d" % (state, i)
    sprites = lambda state, step: [{"path": "身体", "component": "SpriteRenderer",
                                    "keys": [[round(i * step, 3), frame(state, i)] for i in range(4)]}]
    return {
        "Idle": {"name": "Idle", "loop": True, "length": 1.2, "sprites": sprites("Idle", 0.3)},
        "Walk": {"name": "Walk", "loop": True, "length": 0.6, "sprites": sprites("Walk", 0.15)},
        "Kaixin": {"name": "Kaixin", "loop": False, "length": 0.8, "sprites": sprites("Kaixin", 0.2),
                   "tracks": [{"path": "身体", "component": "Transform", "field": "localPosition.y",
                               "keys": [[0, 0], [0.25, 0.45], [0.5, 0], [0.8, 0]]}]},
        "Cuole": {"name": "Cuole", "loop": False, "length": 0.8, "sprites": sprites("Cuole", 0.2),
                  "tracks": [{"path": "身体", "component": "Transform", "field": "localEulerAngles.z",
                              "keys": [[0, 0], [0.2, 7], [0.4, -7], [0.6, 4], [0.8, 0]]}]},
    }


def controller(prefix):
    return {
        "parameters": [{"name": "Kaixin", "type": "trigger"}, {"name": "Cuole", "type": "trigger"},
                       {"name": "Speed", "type": "float", "default": 0}],
        "defaultState": "Idle",
        "states": [{"name": s, "clip": prefix + "角色/" + s} for s in STATES],
        "transitions": [
            {"from": "*", "to": "Kaixin", "conditions": [{"parameter": "Kaixin"}]},
            {"from": "*", "to": "Cuole", "conditions": [{"parameter": "Cuole"}]},
            {"from": "Kaixin", "to": "Idle", "exitTime": 1},
            {"from": "Cuole", "to": "Idle", "exitTime": 1},
            {"from": "Idle", "to": "Walk",
             "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.1}]},
            {"from": "Walk", "to": "Idle",
             "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.1}]},
        ],
    }


def main():
    star = draw_star()
    # Frames 256 px square, 8 px apart, so filtering at a frame's edge never reads its neighbour.
    cell = 264
    sheet = Canvas(4 * cell, 4 * cell)
    entries = []
    for row, state in enumerate(STATES):
        for i, pose in enumerate(POSES[state]):
            sheet.blit(draw_character(pose), i * cell + 4, row * cell + 4)
            entries.append({"name": "%s-%d" % (state, i),
                            "rect": [i * cell + 4, row * cell + 4, 256, 256], "pivot": [0.5, 0.03]})
    for root, prefix in ROOTS:
        base = os.path.join(root, prefix)
        if prefix != "Animator/":
            star.png(os.path.join(base, "FX", "星星.png"))
            write_json(os.path.join(base, "FX", "星星.sprite.json"), {"pixelsPerUnit": 64})
            write_json(os.path.join(base, "FX-星星爆炸.prefab.json"), star_burst(prefix))
        if prefix != "Particle/":
            sheet.png(os.path.join(base, "角色", "角色.png"))
            write_json(os.path.join(base, "角色", "角色.sheet.json"),
                       {"pixelsPerUnit": 100, "sprites": entries})
            for name, clip in clips(prefix).items():
                write_json(os.path.join(base, "角色", name + ".anim.json"), clip)
            write_json(os.path.join(base, "角色.controller.json"), controller(prefix))


if __name__ == "__main__":
    main()
