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
and, for the app only, the character of the study road in parts (docs/animation.md):
    content/角色-路面/角色-路面.png + .sheet.json   its parts, a boy's and a girl's dress
    content/角色-路面/parts.json                   the tree its template is built from
    content/角色-路面/角色-路面.controller.json + one .anim.json per state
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


# ---------------------------------------------------------------------------------------------
# The child on the road, in parts: each part is its own sprite on one sheet, posed by the
# transform tracks of its clips, so the dress (boy or girl sprites) holds in every state.
#
# Parts are drawn in the character's own pixels (100 a world unit, feet at y 0, facing right) and
# cropped; each sprite's pivot is its joint, so a part at its joint's local position lands where
# it was drawn.

ROAD = "角色-路面"
ROAD_PPU = 100
ROAD_OX, ROAD_OY = 120, 30  # where the character's feet are on a part's drawing canvas
ROAD_W, ROAD_H = 260, 250

BOY_HAIR = hexc("#3B2A20")
GIRL_HAIR = hexc("#2A1D1A")
BOY_SHIRT = hexc("#3F8EDC")
BOY_PANTS = hexc("#2E4A7D")
BOY_SHOES = hexc("#6B4330")
GIRL_DRESS = hexc("#FF6FA8")
GIRL_SHOES = hexc("#E0343F")
RIBBON = hexc("#E0343F")
GOLD = hexc("#FFC83D")
WOOD = hexc("#A8642F")
STAFF = hexc("#D8402F")

# Joints, in character pixels; a dressed part may sit at a different joint for each dress (the
# dress-up moves "body sprite" and "chest sprite" to the dress's own place).
RIG = (0, 90)
TORSO = (0, 55)
JOINTS = {
    "leg back": (-7, 56), "leg front": (7, 56),
    "arm back": (-9, 95), "arm front": (9, 95),
    "head": (2, 100), "hand": (10, 59),
}
BODY_AT = {"boy": (-1.7, 16), "girl": (2.4, 14)}     # "body sprite" from the torso
CHEST_AT = {"boy": (-2.6, 14.5), "girl": (-0.1, 13.3)}  # "chest sprite" from the torso
HEAD_C = (6, 138)  # the head's centre
HEAD_R = 37


class Part:
    def __init__(self):
        self.c = Canvas(ROAD_W, ROAD_H)

    def at(self, x, y):
        return x + ROAD_OX, y + ROAD_OY

    def fill(self, shape, color, alpha=1.0):
        self.c.fill(*shape, color, alpha)

    def line(self, shape, color, width=2.5):
        self.c.fill(*grown(shape, width), INK)
        self.c.fill(*shape, color)


def P(x, y):
    return x + ROAD_OX, y + ROAD_OY


def p_circle(x, y, r):
    return circle(*P(x, y), r)


def p_ellipse(x, y, rx, ry):
    return ellipse(*P(x, y), rx, ry)


def p_capsule(ax, ay, bx, by, r):
    return capsule(*P(ax, ay), *P(bx, by), r)


def p_rbox(x, y, hw, hh, rad):
    return rbox(*P(x, y), hw, hh, rad)


def p_poly(points):
    return polygon([P(x, y) for x, y in points])


def p_polyline(points, r):
    return polyline([P(x, y) for x, y in points], r)


def p_arc(x, y, radius, a0, a1, r):
    return arc(*P(x, y), radius, a0, a1, r)


def draw_leg(dress, side):
    p = Part()
    hx, hy = JOINTS["leg " + side]
    if dress == "boy":
        p.line(p_capsule(hx, hy, hx, 13, 9), BOY_PANTS)
        p.line(p_ellipse(hx + 5, 7, 12, 7), BOY_SHOES)
    else:
        p.line(p_capsule(hx, hy - 14, hx, 13, 6.5), SKIN)
        p.line(p_capsule(hx, 24, hx, 12, 7), WHITE, 2)
        p.line(p_ellipse(hx + 5, 7, 11.5, 6.5), GIRL_SHOES)
        p.fill(p_capsule(hx - 2, 12, hx + 7, 12, 1.6), INK)
    return p


def draw_arm(dress, side):
    p = Part()
    sx, sy = JOINTS["arm " + side]
    hx, hy = sx + 1, 60
    p.line(p_capsule(sx, sy - 10, hx, hy + 4, 5.5), SKIN)
    p.line(p_circle(hx, hy, 7), SKIN)
    if dress == "boy":
        p.line(p_capsule(sx, sy, sx, sy - 14, 8.5), BOY_SHIRT)
    else:
        p.line(p_circle(sx, sy - 4, 10), GIRL_DRESS)
        p.fill(p_capsule(sx - 7, sy - 12, sx + 7, sy - 12, 1.6), WHITE)
    return p


def draw_body(dress):
    p = Part()
    if dress == "boy":
        p.line(p_rbox(0, 58, 21, 8, 5), BOY_PANTS)          # the trousers' top
        p.line(p_rbox(0, 80, 21, 19, 10), BOY_SHIRT)
        p.fill(p_rbox(0, 62.5, 21, 1.6, 1), INK)
    else:
        dress_shape = p_poly([(-15, 101), (17, 101), (31, 36), (-29, 36)])
        p.line((lambda f, b: ((lambda x, y: f(x, y) - 5), (b[0] - 5, b[1] - 5, b[2] + 5, b[3] + 5)))
               (*dress_shape), GIRL_DRESS)
        for k in range(6):  # a white hem of small scallops
            p.fill(p_circle(-26 + k * 10.6, 33, 4.2), WHITE)
    return p


def draw_chest(dress):
    p = Part()
    if dress == "boy":
        p.fill(p_poly([(-9, 99), (13, 99), (2, 90)]), WHITE)        # collar
        p.fill(polygon([P(x, y) for x, y in star_points(-6, 80, 8.5, 3.6)]), INK)
        p.fill(polygon([P(x, y) for x, y in star_points(-6, 80, 6.5, 2.6)]), GOLD)
    else:
        for side in (-1, 1):
            p.line(p_ellipse(2 + side * 7, 96, 8, 4.5), WHITE, 1.6)
        for side in (-1, 1):  # a red bow at the collar
            p.line(p_poly([(2, 91), (2 + side * 8, 96), (2 + side * 8, 86)]), RIBBON, 1.4)
        p.line(p_circle(2, 91, 2.6), RIBBON, 1.2)
    return p


def draw_head():
    p = Part()
    cx, cy = HEAD_C
    p.line(p_capsule(2, 98, 2, 104, 7), SKIN)  # neck
    p.line(p_ellipse(cx - 30, cy - 2, 7, 9), SKIN)  # ear
    p.line(p_circle(cx, cy, HEAD_R), SKIN, 3)
    p.fill(p_ellipse(cx - 30, cy - 2, 3, 4.5), hexc("#F4B48C"))
    for dx in (3, 35):
        p.fill(p_ellipse(cx + dx, cy - 14, 6.5, 4.2), CHEEK, 0.8)
    return p


EYES_X = (10, 30)  # from the head's centre


def draw_face(kind):
    p = Part()
    cx, cy = HEAD_C
    ey = cy - 2
    for k, dx in enumerate(EYES_X):
        ex = cx + dx - 2
        r = 4.6 if k == 0 else 5.2
        if kind == "eyes":
            p.fill(p_ellipse(ex, ey, r, r * 1.45), INK)
            p.fill(p_circle(ex + 1.6, ey + 2.6, 1.8), WHITE)
        elif kind == "eyes closed":
            p.fill(p_arc(ex, ey + 3, 6, 200, 340, 1.7), INK)
        elif kind == "eyes happy":
            p.fill(p_arc(ex, ey - 3, 6, 20, 160, 1.9), INK)
        elif kind == "eyes sad":
            p.fill(p_ellipse(ex, ey - 1, r * 0.8, r * 1.1), INK)
            p.fill(p_capsule(ex - 5, ey + 9 - (k * 2 - 1) * 2.5, ex + 5, ey + 9 + (k * 2 - 1) * 2.5, 1.5),
                   INK)
    mx, my = cx + 19, cy - 17
    if kind == "mouth":
        p.fill(p_arc(mx, my + 6, 8, 220, 320, 1.8), INK)
    elif kind == "mouth open":
        m = clip_below(p_circle(mx, my, 8), P(0, my + 1)[1])
        p.fill(grown(m, 1.8), INK)
        p.fill(m, hexc("#B8393F"))
        p.fill(clip_below(p_circle(mx, my - 9, 5), P(0, my - 5)[1]), hexc("#FF8A8A"))
    elif kind == "mouth sad":
        p.fill(p_arc(mx, my - 8, 7, 45, 135, 1.8), INK)
    return p


def draw_hair(dress):
    p = Part()
    cx, cy = HEAD_C
    hair = BOY_HAIR if dress == "boy" else GIRL_HAIR
    cap = clip_above(p_circle(cx - 1, cy + 3, HEAD_R + 2), P(0, cy + 12)[1])
    if dress == "girl":
        for (tx, ty) in ((-38, cy - 6), (40, cy + 18)):
            p.line(p_ellipse(tx + cx - 4, ty, 10, 16), hair)
        p.line(p_capsule(cx - 26, cy - 14, cx - 16, cy + 10, 12), hair)  # hair behind the ear
    else:
        p.line(p_capsule(cx - 26, cy - 4, cx - 18, cy + 12, 9), hair)
    p.line(cap, hair)
    # Fringe: small rounded locks over the brow.
    locks = [(-14, 11), (-2, 9), (10, 8), (22, 10)] if dress == "boy" else \
        [(-16, 10), (-5, 8), (6, 7), (17, 8), (27, 11)]
    for (dx, dy) in locks:
        p.fill(p_circle(cx + dx, cy + dy + 6, 7.5), hair)
    if dress == "boy":
        p.line(p_polyline([(cx - 2, cy + 38), (cx + 4, cy + 48), (cx + 12, cy + 46)], 3.2), hair, 2)
    else:
        for (tx, ty) in ((cx - 38, cy + 9), (cx + 40, cy + 33)):
            for side in (-1, 1):
                p.line(p_poly([(tx, ty), (tx + side * 9, ty + 6), (tx + side * 9, ty - 6)]), RIBBON, 1.6)
            p.line(p_circle(tx, ty, 3), RIBBON, 1.4)
    p.fill(p_arc(cx + 4, cy + 20, 22, 95, 140, 2.2), WHITE, 0.35)  # shine
    return p


def draw_bow():
    p = Part()
    hx, hy = JOINTS["hand"]
    r = 30
    cx = hx - r
    sx, sy = cx + r * math.cos(math.radians(62)), r * math.sin(math.radians(62))
    p.fill(p_capsule(sx, hy + sy, sx, hy - sy, 0.9), hexc("#F4EBD0"))  # string
    p.line(p_arc(cx, hy, r, -62, 62, 3), WOOD, 2)
    for s in (-1, 1):
        p.line(p_circle(sx, hy + s * sy, 3.4), GOLD, 1.6)
    return p


def draw_stick():
    p = Part()
    hx, hy = JOINTS["hand"]
    p.line(p_capsule(hx, hy - 48, hx, hy + 40, 4), STAFF, 2)
    for y0 in (hy - 48, hy + 32):
        p.line(p_rbox(hx, y0 + 3, 5.2, 6, 2), GOLD, 1.6)
    return p


def crop(part, joint):
    """The drawn pixels' box and the joint as a pivot in it (0..1, y up)."""
    c = part.c
    xs, ys = [], []
    for i, px in enumerate(c.px):
        if px[3] > 0.004:
            xs.append(i % c.w)
            ys.append(i // c.w)
    x0, x1 = min(xs) - 1, max(xs) + 2
    r0, r1 = min(ys) - 1, max(ys) + 2   # rows from the top
    out = Canvas(x1 - x0, r1 - r0)
    for r in range(r0, r1):
        for x in range(x0, x1):
            out.px[(r - r0) * out.w + x - x0] = list(c.px[r * c.w + x])
    jx, jy = P(*joint)
    bottom = c.h - r1  # canvas y (up) of the crop's bottom edge
    return out, [round((jx - x0) / out.w, 4), round((jy - bottom) / out.h, 4)]


def sub(a, b):
    return [round((a[0] - b[0]) / ROAD_PPU, 4), round((a[1] - b[1]) / ROAD_PPU, 4), 0]


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


# name, parent, drawing per dress (boy, girl), joint per dress, sorting order, shown at first
def road_parts():
    head = JOINTS["head"]
    face = lambda kind: (lambda d: draw_face(kind))
    return [
        ("arm back", "torso", lambda d: draw_arm(d, "back"), JOINTS["arm back"], 1, True),
        ("leg back", "rig", lambda d: draw_leg(d, "back"), JOINTS["leg back"], 2, True),
        ("leg front", "rig", lambda d: draw_leg(d, "front"), JOINTS["leg front"], 3, True),
        ("body sprite", "torso", draw_body, {d: add(TORSO, BODY_AT[d]) for d in BODY_AT}, 4, True),
        ("chest sprite", "torso", draw_chest, {d: add(TORSO, CHEST_AT[d]) for d in CHEST_AT}, 5, True),
        ("head", "torso", lambda d: draw_head(), head, 6, True),
        ("eyes", "head", face("eyes"), head, 7, True),
        ("eyes closed", "head", face("eyes closed"), head, 7, False),
        ("eyes happy", "head", face("eyes happy"), head, 7, False),
        ("eyes sad", "head", face("eyes sad"), head, 7, False),
        ("mouth", "head", face("mouth"), head, 7, True),
        ("mouth open", "head", face("mouth open"), head, 7, False),
        ("mouth sad", "head", face("mouth sad"), head, 7, False),
        ("hair", "head", draw_hair, head, 8, True),
        ("arm front", "torso", lambda d: draw_arm(d, "front"), JOINTS["arm front"], 10, True),
        ("bow", "arm front", lambda d: draw_bow(), JOINTS["hand"], 9, True),
        ("stick", "arm front", lambda d: draw_stick(), JOINTS["hand"], 9, False),
    ]


ROAD_BONES = [("rig", "", RIG), ("torso", "rig", TORSO)]
DRESSED = {"arm back", "arm front", "leg back", "leg front", "body sprite", "chest sprite", "hair"}


def road_character():
    """The sheet's pictures and entries, and parts.json."""
    joints = {name: at for name, _, at in ROAD_BONES}
    pictures, entries, parts = [], [], []
    for name, parent, draw, joint, order, shown in road_parts():
        per = joint if isinstance(joint, dict) else {"boy": joint, "girl": joint}
        joints[name] = per["boy"]
        names = {}
        for dress in ("boy", "girl"):
            if name not in DRESSED and dress == "girl":
                names["girl"] = names["boy"]
                continue
            sprite = name.replace(" ", "-") + ("-" + dress if name in DRESSED else "")
            pic, pivot = crop(draw(dress), per[dress])
            pictures.append((sprite, pic, pivot))
            names[dress] = sprite
        parts.append({
            "name": name, "parent": parent,
            "boySprite": ROAD + "/" + ROAD + "#" + names["boy"],
            "girlSprite": ROAD + "/" + ROAD + "#" + names["girl"],
            "boyColor": "#FFFFFFFF", "girlColor": "#FFFFFFFF",
            "localPosition": sub(per["boy"], joints[parent]),
            "sortingOrder": order, "active": shown,
        })
    # Pack by rows, 4 px apart so filtering never reads a neighbour.
    width, x, y, row_h = 1024, 4, 4, 0
    placed = []
    for sprite, pic, pivot in sorted(pictures, key=lambda p: -p[1].h):
        if x + pic.w + 4 > width:
            x, y, row_h = 4, y + row_h + 4, 0
        placed.append((sprite, pic, pivot, x, y))
        x += pic.w + 4
        row_h = max(row_h, pic.h)
    height = y + row_h + 4
    sheet = Canvas(width, height)
    for sprite, pic, pivot, px, py in placed:
        sheet.blit(pic, px, py)
        entries.append({"name": sprite, "rect": [px, py, pic.w, pic.h], "pivot": pivot})
    entries.sort(key=lambda e: e["name"])
    bones = [{"name": n, "parent": par, "localPosition": sub(at, joints[par] if par else (0, 0))}
             for n, par, at in ROAD_BONES]
    contract = {
        "sheet": ROAD + "/" + ROAD, "controller": ROAD + "/" + ROAD,
        "pixelsPerUnit": ROAD_PPU, "height": 1.8,
        "bones": bones, "parts": parts,
        "dressPositions": {
            "body sprite": {d: sub(add(TORSO, BODY_AT[d]), TORSO) for d in BODY_AT},
            "chest sprite": {d: sub(add(TORSO, CHEST_AT[d]), TORSO) for d in CHEST_AT},
        },
    }
    return sheet, entries, contract


# ---------------------------------------------------------------------------------------------
# The road character's clips and controller. Every clip keys every posed value (a value a clip
# leaves alone would keep the last state's pose), and none swaps a sprite: the dress-up owns them.

ROAD_CHANNELS = [  # short name, path, field, rest value
    ("y", "rig", "localPosition.y", RIG[1] / ROAD_PPU),
    ("spin", "rig", "localEulerAngles.z", 0),
    ("legB", "rig/leg back", "localEulerAngles.z", 0),
    ("legF", "rig/leg front", "localEulerAngles.z", 0),
    ("torso", "rig/torso", "localEulerAngles.z", 0),
    ("armB", "rig/torso/arm back", "localEulerAngles.z", 0),
    ("armF", "rig/torso/arm front", "localEulerAngles.z", 0),
    ("head", "rig/torso/head", "localEulerAngles.z", 0),
    ("bow", "rig/torso/arm front/bow", "localEulerAngles.z", 0),
    ("stick", "rig/torso/arm front/stick", "localEulerAngles.z", 0),
]
ROAD_EYES = ["eyes", "eyes closed", "eyes happy", "eyes sad"]
ROAD_MOUTHS = ["mouth", "mouth open", "mouth sad"]

# Legs swung by a angle lift the feet; the rig drops so that they stay on the road.
def _drop(angle):
    return round(RIG[1] / ROAD_PPU - 0.5 * (1 - math.cos(math.radians(angle))), 3)


def _k(*pairs):
    return [[t, v] for t, v in pairs]


ROAD_CLIPS = {
    # name: (length, loop, channels, face keys [(time, eyes, mouth)], events)
    "Idle": (2.0, True, {
        "y": _k((0, 0.9), (1.0, 0.912), (2.0, 0.9)),
        "armB": _k((0, 3), (1.0, -2), (2.0, 3)), "armF": _k((0, -3), (1.0, 2), (2.0, -3)),
        "head": _k((0, 0), (1.0, 2.5), (2.0, 0)),
    }, [(0, "eyes", "mouth"), (1.5, "eyes closed", "mouth"), (1.62, "eyes", "mouth")], []),
    "Walk": (0.5, True, {
        "y": _k((0, _drop(28)), (0.125, 0.905), (0.25, _drop(28)), (0.375, 0.905), (0.5, _drop(28))),
        "legB": _k((0, 28), (0.25, -28), (0.5, 28)), "legF": _k((0, -28), (0.25, 28), (0.5, -28)),
        "armB": _k((0, -26), (0.25, 26), (0.5, -26)), "armF": _k((0, 26), (0.25, -26), (0.5, 26)),
        "torso": _k((0, -5)), "head": _k((0, 3)),
    }, [(0, "eyes", "mouth")], []),
    "Jump": (0.25, False, {
        "legB": _k((0, 0), (0.15, 35)), "legF": _k((0, 0), (0.15, 65)),
        "armB": _k((0, 0), (0.15, 160)), "armF": _k((0, 0), (0.15, 100)),
        "head": _k((0, 0), (0.15, 6)),
    }, [(0, "eyes", "mouth open")], []),
    "Fall": (0.3, False, {
        "legB": _k((0, 20), (0.3, 5)), "legF": _k((0, 40), (0.3, 20)),
        "armB": _k((0, 150), (0.3, 120)), "armF": _k((0, 100), (0.3, 85)),
    }, [(0, "eyes", "mouth open")], []),
    "Land": (0.25, False, {
        "y": _k((0, _drop(25) - 0.03), (0.25, 0.9)),
        "legB": _k((0, -25), (0.25, 0)), "legF": _k((0, 25), (0.25, 0)),
        "armB": _k((0, 60), (0.25, 0)), "armF": _k((0, 70), (0.25, 0)),
        "torso": _k((0, -8), (0.25, 0)),
    }, [(0, "eyes", "mouth")], []),
    "HouKongFan": (0.7, False, {
        "y": _k((0, 0.9), (0.1, _drop(25) - 0.03), (0.2, 0.9)),
        "spin": _k((0, 0), (0.15, 0), (0.6, 360), (0.7, 360)),
        "legB": _k((0, 0), (0.1, -25), (0.22, 75), (0.55, 75), (0.68, 0)),
        "legF": _k((0, 0), (0.1, 25), (0.22, 95), (0.55, 95), (0.68, 0)),
        "armB": _k((0, 0), (0.1, -45), (0.22, 160), (0.55, 110), (0.7, 0)),
        "armF": _k((0, 0), (0.1, -35), (0.22, 170), (0.55, 120), (0.7, 0)),
        "torso": _k((0, 0), (0.1, -10), (0.22, 0)),
    }, [(0, "eyes", "mouth"), (0.15, "eyes happy", "mouth open"), (0.62, "eyes", "mouth open")],
        [(0.1, "Jump")]),
    "HouKongFan_t": (1.15, False, {
        "y": _k((0, 0.9), (0.1, _drop(25) - 0.03), (0.2, 0.9)),
        "spin": _k((0, 0), (0.15, 0), (1.05, 720), (1.15, 720)),
        "legB": _k((0, 0), (0.1, -25), (0.22, 80), (1.0, 80), (1.13, 0)),
        "legF": _k((0, 0), (0.1, 25), (0.22, 100), (1.0, 100), (1.13, 0)),
        "armB": _k((0, 0), (0.1, -45), (0.22, 160), (1.0, 110), (1.15, 0)),
        "armF": _k((0, 0), (0.1, -35), (0.22, 170), (1.0, 120), (1.15, 0)),
        "torso": _k((0, 0), (0.1, -10), (0.22, 0)),
    }, [(0, "eyes", "mouth"), (0.15, "eyes happy", "mouth open"), (1.07, "eyes", "mouth open")],
        [(0.1, "Jump")]),
    "HouKongFan_h": (0.6, True, {  # crouched, gathering a charged jump
        "y": _k((0, _drop(28) - 0.04), (0.3, _drop(28) - 0.05), (0.6, _drop(28) - 0.04)),
        "legB": _k((0, -28)), "legF": _k((0, 28)),
        "armB": _k((0, -50), (0.3, -56), (0.6, -50)), "armF": _k((0, -40), (0.3, -46), (0.6, -40)),
        "torso": _k((0, -14)), "head": _k((0, 10)),
    }, [(0, "eyes", "mouth")], []),
    "QianFan": (0.55, False, {  # a front somersault on the dash
        "y": _k((0, 0.9), (0.08, _drop(25) - 0.03), (0.25, 1.35), (0.45, 1.1), (0.55, 0.9)),
        "spin": _k((0, 0), (0.1, 0), (0.5, -360), (0.55, -360)),
        "legB": _k((0, 0), (0.08, -25), (0.18, 80), (0.45, 80), (0.55, 0)),
        "legF": _k((0, 0), (0.08, 25), (0.18, 100), (0.45, 100), (0.55, 0)),
        "armB": _k((0, 0), (0.18, 120), (0.45, 120), (0.55, 0)),
        "armF": _k((0, 0), (0.18, 130), (0.45, 130), (0.55, 0)),
    }, [(0, "eyes", "mouth"), (0.1, "eyes happy", "mouth open"), (0.5, "eyes", "mouth")], []),
    "Kaixin": (1.3, False, {  # two hops with the arms up
        "y": _k((0, 0.9), (0.16, 1.2), (0.32, 0.9), (0.48, 1.2), (0.64, 0.9), (1.3, 0.9)),
        "legB": _k((0, 0), (0.16, 25), (0.32, 0), (0.48, 25), (0.64, 0)),
        "legF": _k((0, 0), (0.16, 45), (0.32, 0), (0.48, 45), (0.64, 0)),
        "armB": _k((0, 0), (0.16, 165), (0.4, 140), (0.64, 165), (0.9, 150), (1.3, 0)),
        "armF": _k((0, 0), (0.16, 118), (0.4, 100), (0.64, 118), (0.9, 105), (1.3, 0)),
        "head": _k((0, 0), (0.16, 8), (0.64, 8), (1.3, 0)),
    }, [(0, "eyes happy", "mouth open"), (1.15, "eyes", "mouth")], []),
    "Cuole": (1.4, False, {  # head down and a little shake
        "y": _k((0, 0.9), (0.2, 0.885), (1.2, 0.885), (1.4, 0.9)),
        "head": _k((0, 0), (0.2, -12), (0.4, -5), (0.6, -12), (0.8, -5), (1.0, -12), (1.4, 0)),
        "torso": _k((0, 0), (0.2, -6), (1.2, -6), (1.4, 0)),
        "armB": _k((0, 0), (0.2, -10), (1.2, -10), (1.4, 0)),
        "armF": _k((0, 0), (0.2, 12), (1.2, 12), (1.4, 0)),
    }, [(0, "eyes sad", "mouth sad"), (1.3, "eyes", "mouth")], []),
    "Wuliao": (2.0, False, {  # a long stretch and a yawn
        "armB": _k((0, 0), (0.4, 168), (1.4, 174), (1.8, 0)),
        "armF": _k((0, 0), (0.4, 146), (1.4, 146), (1.8, 0)),
        "head": _k((0, 0), (0.4, 10), (1.4, 10), (1.8, 0)),
        "torso": _k((0, 0), (0.4, 5), (1.4, 5), (1.8, 0)),
        "y": _k((0, 0.9), (0.4, 0.92), (1.4, 0.92), (1.8, 0.9)),
    }, [(0, "eyes", "mouth"), (0.3, "eyes closed", "mouth open"), (1.5, "eyes", "mouth")], []),
    "Bow Load Side": (0.45, False, {  # bow up in front, the string drawn; held until the release
        "armF": _k((0, 0), (0.3, 75)), "bow": _k((0, 0), (0.3, -90)),
        "armB": _k((0, 0), (0.3, 72), (0.45, 82)), "torso": _k((0, 0), (0.3, 4)),
    }, [(0, "eyes", "mouth")], []),
    "Bow Release": (0.4, False, {
        "armF": _k((0, 75), (0.22, 75), (0.4, 0)), "bow": _k((0, -90), (0.22, -90), (0.4, 0)),
        "armB": _k((0, 82), (0.07, 35), (0.4, 0)), "torso": _k((0, 4), (0.07, -3), (0.4, 0)),
    }, [(0, "eyes happy", "mouth open"), (0.3, "eyes", "mouth")], []),
    "PlayerPlayGunZi": (0.55, False, {  # the stick swung from over the head
        "armF": _k((0, 0), (0.14, 155), (0.3, 35), (0.55, 0)),
        "stick": _k((0, 0), (0.14, 30), (0.3, -45), (0.55, 0)),
        "torso": _k((0, 0), (0.14, 6), (0.3, -10), (0.55, 0)),
        "armB": _k((0, 0), (0.14, -20), (0.3, 30), (0.55, 0)),
    }, [(0, "eyes", "mouth open"), (0.45, "eyes", "mouth")], []),
    "PlayerPlayGong": (0.8, False, {  # the bow held up and its string plucked
        "armF": _k((0, 0), (0.2, 75), (0.6, 75), (0.8, 0)),
        "bow": _k((0, 0), (0.2, -90), (0.6, -90), (0.8, 0)),
        "armB": _k((0, 0), (0.2, 82), (0.28, 55), (0.36, 82), (0.44, 55), (0.6, 82), (0.8, 0)),
        "head": _k((0, 0), (0.2, 6), (0.6, 6), (0.8, 0)),
    }, [(0, "eyes happy", "mouth open"), (0.7, "eyes", "mouth")], []),
    "ChuQuan_l": (0.35, False, {  # a thrust of the stick
        "armF": _k((0, 0), (0.08, 95), (0.22, 95), (0.35, 0)),
        "stick": _k((0, 0), (0.08, -5), (0.35, 0)),
        "torso": _k((0, 0), (0.08, -9), (0.22, -9), (0.35, 0)),
        "legF": _k((0, 0), (0.08, 18), (0.22, 18), (0.35, 0)),
        "legB": _k((0, 0), (0.08, -12), (0.22, -12), (0.35, 0)),
        "y": _k((0, 0.9), (0.08, _drop(18)), (0.22, _drop(18)), (0.35, 0.9)),
    }, [(0, "eyes", "mouth open"), (0.25, "eyes", "mouth")], []),
    "DouZi": (0.6, False, {  # the stick twirled in front
        "armF": _k((0, 0), (0.1, 80), (0.5, 80), (0.6, 0)),
        "stick": _k((0, 0), (0.1, 0), (0.5, -720), (0.6, -720)),
        "armB": _k((0, 0), (0.1, 30), (0.5, 30), (0.6, 0)),
    }, [(0, "eyes happy", "mouth open"), (0.55, "eyes", "mouth")], []),
    "PunchLoop": (0.3, True, {  # quick thrusts while the button is held
        "armF": _k((0, 40), (0.15, 95), (0.3, 40)), "stick": _k((0, -5)),
        "torso": _k((0, -4), (0.15, -9), (0.3, -4)),
    }, [(0, "eyes", "mouth open")], []),
}

# Any-state transitions by trigger, in order: the first that holds wins.
ROAD_TRIGGERS = [
    ("OnGround", "Land"), ("Bow Release", "Bow Release"), ("Bow Load", "Bow Load Side"),
    ("GunZi", "PlayerPlayGunZi"), ("Gong", "PlayerPlayGong"), ("ChuQuan_l", "ChuQuan_l"),
    ("DouZi", "DouZi"), ("HouKongFan_t", "HouKongFan_t"), ("HouKongFan_h", "HouKongFan_h"),
    ("HouKongFan", "HouKongFan"), ("QianFan", "QianFan"), ("Kaixin", "Kaixin"),
    ("Cuole", "Cuole"), ("Wuliao", "Wuliao"),
]


def road_clip(name):
    length, loop, channels, face, events = ROAD_CLIPS[name]
    tracks = []
    for short, path, field, rest in ROAD_CHANNELS:
        keys = channels.get(short, _k((0, rest)))
        tracks.append({"path": path, "component": "Transform", "field": field, "keys": keys})
    for group in (ROAD_EYES, ROAD_MOUTHS):
        for part in group:
            keys = [[t, 1 if part in (eyes, mouth) else 0] for t, eyes, mouth in face]
            tracks.append({"path": "rig/torso/head/" + part, "component": "GameObject",
                           "field": "active", "keys": keys, "stepped": True})
    clip = {"name": name, "loop": loop, "length": length, "tracks": tracks}
    if events:
        clip["events"] = [{"time": t, "function": f} for t, f in events]
    return clip


def road_controller():
    cond = lambda p, mode=None, threshold=None: dict(
        {"parameter": p}, **({"mode": mode} if mode else {}),
        **({"threshold": threshold} if threshold is not None else {}))
    params = [{"name": "Speed", "type": "float", "default": 0},
              {"name": "Direction", "type": "float", "default": 1},
              {"name": "Yvelocity", "type": "float", "default": 0},
              {"name": "IsJumping", "type": "bool", "default": False},
              {"name": "IsPunching", "type": "bool", "default": False}]
    params += [{"name": t, "type": "trigger"} for t, _ in ROAD_TRIGGERS]
    moves = []
    for s in ("Idle", "Walk"):
        moves.append({"from": s, "to": "Jump", "conditions": [cond("Yvelocity", "greater", 2)]})
        moves.append({"from": s, "to": "PunchLoop", "conditions": [cond("IsPunching")]})
    transitions = [{"from": "*", "to": to, "conditions": [cond(t)]} for t, to in ROAD_TRIGGERS]
    transitions += moves + [
        {"from": "Idle", "to": "Walk", "conditions": [cond("Speed", "greater", 0.1)]},
        {"from": "Walk", "to": "Idle", "conditions": [cond("Speed", "less", 0.1)]},
        {"from": "Jump", "to": "Fall", "conditions": [cond("Yvelocity", "less", 0)]},
        # Landing without a jump raises no "OnGround": once the fall has shown, a speed near
        # rest ends it.
        {"from": "Fall", "to": "Idle", "exitTime": 1, "conditions": [cond("Yvelocity", "greater", -4)]},
        {"from": "HouKongFan", "to": "Fall", "exitTime": 1},
        {"from": "HouKongFan_t", "to": "Fall", "exitTime": 1},
        {"from": "HouKongFan_h", "to": "HouKongFan", "conditions": [cond("IsJumping", "ifNot")]},
        {"from": "PunchLoop", "to": "Idle", "conditions": [cond("IsPunching", "ifNot")]},
        # A draw with no arrow to shoot is let go after a while.
        {"from": "Bow Load Side", "to": "Idle", "exitTime": 10},
    ]
    for s in ("Land", "QianFan", "Kaixin", "Cuole", "Wuliao", "Bow Release", "PlayerPlayGunZi",
              "PlayerPlayGong", "ChuQuan_l", "DouZi"):
        transitions.append({"from": s, "to": "Idle", "exitTime": 1})
    return {
        "parameters": params,
        "defaultState": "Idle",
        "states": [{"name": s, "clip": ROAD + "/" + s} for s in ROAD_CLIPS],
        "transitions": transitions,
    }


def write_road():
    sheet, entries, contract = road_character()
    base = os.path.join("content", ROAD)
    sheet.png(os.path.join(base, ROAD + ".png"))
    write_json(os.path.join(base, ROAD + ".sheet.json"), {"pixelsPerUnit": ROAD_PPU, "sprites": entries})
    write_json(os.path.join(base, "parts.json"), contract)
    for name in ROAD_CLIPS:
        write_json(os.path.join(base, name + ".anim.json"), road_clip(name))
    write_json(os.path.join(base, ROAD + ".controller.json"), road_controller())


if __name__ == "__main__":
    main()
    write_road()
