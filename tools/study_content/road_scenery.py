"""The study road's camera and scenery in 03识字模块: the camera follows the character, the skies
and the weather go with the camera, a row of swaying plants stands along the road, a band of
clouds scrolls across the sky, and the pet holder and the master mark follow smoothly.

Called by make_study_content.py: `write_all` draws the pictures, `dress_road` adds the pieces to
the scene's objects. Pictures, under content/路面/景物/ (drawn with scripts/make-sprites.py's
rasteriser; plant parts stand on their bottom middle so they sway about their foot):
    草丛, 花-红, 花-黄, 花-紫, 芦苇, 蕨叶    plant parts, 100 pixels a unit
    云带 + 云带.mat.json                      a strip of clouds that repeats side by side
    光芒, 雨丝, 落叶, 风线, 阴天               the weather's pictures (white ones are tinted)

Everything here draws on the sorting layer "BG", above the sky and below the ground, so that
nothing of it covers the character, doors, bricks, links or the HUD.
"""
import json
import math
import os
import make_app_content

_HERE = os.path.dirname(os.path.abspath(__file__))
sp = make_app_content.sprites()

FOLDER = "路面/景物"
PPU = 100
# The camera's place relative to the character (x, y, z). y is the framing of the usual phone
# shapes (about 16:9): the feet 3.8 below the middle of the screen, the HUD's bottom band below
# them; tablets (5.3) and wide phones (3.2) get their own from the follower.
CAMERA_OFFSET = [6.0, 3.8, -10.0]
# Sorting orders on "BG": sky 0, its sun and stars 2.
ORDER_CLOUDS, ORDER_RAYS, ORDER_DIM, ORDER_WEATHER, ORDER_PLANTS = 1, 1, 4, 5, 8
# Plants are set this far apart along the road, and loop round in a row this long (the widest
# view is 22.08 units across: a plant behind its left edge comes back out of sight on the right).
PLANT_SPAN = 34.0
PLANT_SCALE = 1.3


# ---- pictures --------------------------------------------------------------------------------

def _c(hexs):
    return sp.hexc(hexs)


def draw_tuft():
    c = sp.Canvas(72, 40, clear=_c("#5DAE3C"))
    for i, (x, h, lean) in enumerate(((8, 22, -6), (18, 32, -3), (28, 38, 2), (38, 30, -1),
                                      (48, 36, 4), (58, 26, 6), (66, 18, 7))):
        col = _c("#5DAE3C") if i % 2 else _c("#7CC956")
        c.fill(*sp.polyline([(x, 0), (x + lean * 0.5, h * 0.55), (x + lean, h)], 2.6), col)
    return c


def draw_flower(petal, centre):
    c = sp.Canvas(48, 110, clear=_c("#4E9A34"))
    c.fill(*sp.polyline([(24, 0), (22, 40), (24, 84)], 2.2), _c("#4E9A34"))
    c.fill(*sp.ellipse(15, 38, 9, 4), _c("#6DBE45"))
    c.fill(*sp.ellipse(32, 54, 9, 4), _c("#6DBE45"))
    for k in range(6):
        a = math.radians(90 + k * 60)
        c.fill(*sp.circle(24 + 11 * math.cos(a), 90 + 11 * math.sin(a), 8), _c(petal))
    c.fill(*sp.circle(24, 90, 6), _c(centre))
    return c


def draw_reed():
    c = sp.Canvas(28, 150, clear=_c("#8AA84A"))
    c.fill(*sp.polyline([(14, 0), (13, 70), (14, 112)], 1.8), _c("#8AA84A"))
    c.fill(*sp.ellipse(14, 126, 6, 20), _c("#A0703C"))
    c.fill(*sp.ellipse(12, 130, 2, 10), _c("#C08A50"))
    return c


def draw_fern():
    c = sp.Canvas(70, 120, clear=_c("#3F8F3A"))
    c.fill(*sp.polyline([(35, 0), (34, 60), (37, 116)], 2.0), _c("#3F8F3A"))
    for i, y in enumerate(range(18, 112, 14)):
        w = 26 - abs(i - 3) * 3
        c.fill(*sp.polyline([(35, y), (35 - w, y + 8)], 3.2), _c("#58B04A"))
        c.fill(*sp.polyline([(35, y + 4), (35 + w, y + 12)], 3.2), _c("#58B04A"))
    return c


def draw_cloud_strip():
    """Puffs on a clear strip, none crossing the sides, so that the strip repeats seamlessly."""
    c = sp.Canvas(480, 80, clear=(1, 1, 1))
    for cx, cy, s in ((50, 46, 0.62), (150, 30, 0.5), (250, 50, 0.7), (345, 34, 0.45),
                      (425, 48, 0.58)):
        for dx, dy, r in ((-26, 0, 16), (-8, 10, 22), (14, 6, 19), (32, -2, 14), (0, -8, 18)):
            c.fill(*sp.circle(cx + dx * s, cy + dy * s, r * s), (1, 1, 1), 0.9)
    return c


def draw_rays():
    c = sp.Canvas(128, 128, clear=(1, 1, 1))
    for k in range(12):
        a = math.radians(k * 30)
        pts = [(64 + 22 * math.cos(a - 0.12), 64 + 22 * math.sin(a - 0.12)),
               (64 + 62 * math.cos(a), 64 + 62 * math.sin(a)),
               (64 + 22 * math.cos(a + 0.12), 64 + 22 * math.sin(a + 0.12))]
        c.fill(*sp.polygon(pts), (1, 1, 1), 0.8)
    return c


def draw_streak():
    c = sp.Canvas(6, 48, clear=(1, 1, 1))
    c.fill(*sp.capsule(3, 3, 3, 45, 1.6), (1, 1, 1))
    return c


def draw_leaf():
    c = sp.Canvas(32, 20, clear=_c("#7CB342"))
    c.fill(*sp.ellipse(16, 10, 14, 7), _c("#7CB342"))
    c.fill(*sp.polyline([(3, 10), (29, 10)], 0.8), _c("#558B2F"))
    return c


def draw_gust():
    c = sp.Canvas(96, 8, clear=(1, 1, 1))
    c.fill(*sp.capsule(4, 4, 92, 4, 1.5), (1, 1, 1), 0.9)
    return c


def write_all(content_root):
    base = os.path.join(content_root, FOLDER)
    os.makedirs(base, exist_ok=True)
    standing = {"pixelsPerUnit": PPU, "pivot": [0.5, 0.0]}
    pictures = [("草丛", draw_tuft(), standing),
                ("花-红", draw_flower("#F2545B", "#FFD166"), standing),
                ("花-黄", draw_flower("#FFC93C", "#E07A2F"), standing),
                ("花-紫", draw_flower("#A66CFF", "#FFF3B0"), standing),
                ("芦苇", draw_reed(), standing),
                ("蕨叶", draw_fern(), standing),
                ("云带", draw_cloud_strip(), {"pixelsPerUnit": 20}),
                ("光芒", draw_rays(), {"pixelsPerUnit": 32}),
                ("雨丝", draw_streak(), {"pixelsPerUnit": PPU}),
                ("落叶", draw_leaf(), {"pixelsPerUnit": PPU}),
                ("风线", draw_gust(), {"pixelsPerUnit": PPU})]
    for name, canvas, meta in pictures:
        canvas.png(os.path.join(base, name + ".png"))
        _json(os.path.join(base, name + ".sprite.json"), meta)
    grey = sp.Canvas(4, 4, clear=(1, 1, 1))
    grey.px = [[1.0, 1.0, 1.0, 1.0] for _ in range(16)]
    grey.png(os.path.join(base, "阴天.png"))
    _json(os.path.join(base, "阴天.sprite.json"), {"pixelsPerUnit": 4})
    _json(os.path.join(base, "云带.mat.json"), {"shader": "Sprites/Default", "color": "#FFFFFFFF"})


def _json(path, value):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---- scene pieces ----------------------------------------------------------------------------

def _sprite(name, picture, at, scale=1.0, order=ORDER_PLANTS, color=None, extra=()):
    sx, sy = (scale, scale) if isinstance(scale, (int, float)) else scale
    renderer = {"type": "SpriteRenderer", "sprite": "%s/%s" % (FOLDER, picture),
                "sortingLayerName": "BG", "sortingOrder": order}
    if color:
        renderer["color"] = color
    return {"name": name, "position": list(at), "scale": [sx, sy, 1],
            "components": [renderer, *extra]}


# Plants: (parts as (picture, x offset, scale)), the first part drawn by the root itself.
PLANTS = [
    [("草丛", 0, 1.0), ("花-红", -0.12, 0.9), ("花-黄", 0.14, 0.75)],
    [("草丛", 0, 0.8), ("芦苇", -0.1, 0.9), ("芦苇", 0.08, 1.05), ("芦苇", 0.2, 0.8)],
    [("蕨叶", 0, 1.0), ("蕨叶", -0.15, 0.8), ("蕨叶", 0.16, 0.7)],
    [("草丛", 0, 1.1), ("花-紫", 0.0, 1.0), ("花-红", -0.2, 0.7), ("花-紫", 0.22, 0.65)],
    [("草丛", 0, 0.9), ("蕨叶", 0.05, 0.85), ("花-黄", -0.15, 0.8)],
]


def plant(index, x, y):
    """A plant: its root draws the first part and sways, each further part a child that sways a
    little less (SwingObject). Parts stand on the root's foot."""
    parts = PLANTS[index % len(PLANTS)]
    first, _, s0 = parts[0]
    s0 *= PLANT_SCALE
    root = _sprite("植物%d" % (index + 1), first, (x, y, 0), s0)
    root["components"].append({"type": "SwingObject"})
    root["children"] = [_sprite(picture, picture, (dx * PLANT_SCALE / s0, 0.02, 0),
                                s * PLANT_SCALE / s0)
                        for picture, dx, s in parts[1:]]
    return root


def plant_row(road_top, start_x):
    """The roadside row, from just behind the camera's left edge at the start onwards; its
    RoadsideLoop brings a plant that fell behind the camera round to the front."""
    # Gaps of varied width; they add up to the row's span.
    gaps = [5.2, 6.6, 4.8, 7.4, 5.6, 4.4]
    assert abs(sum(gaps) - PLANT_SPAN) < 1e-6
    plants, x = [], start_x
    for i, gap in enumerate(gaps):
        plants.append(plant(i, round(x, 2), road_top - 0.05))
        x += gap
    return {"name": "路边植物", "components": [{"type": "RoadsideLoop", "span": PLANT_SPAN,
                                             "margin": 2}],
            "children": plants}


def cloud_band(parent_scale, color):
    """The scrolling clouds on one sky (the sky is stretched: the band undoes its stretch)."""
    sx, sy = parent_scale
    band = _sprite("云带", "云带", (0, 3.2 / sy, 0), (1.05 / sx, 1.05 / sy), ORDER_CLOUDS, color)
    band["components"][0]["material"] = "%s/云带" % FOLDER
    band["components"].append({"type": "UVscroll", "scrollSpeedX": 0.012, "scrollSpeedY": 0})
    return band


def _particles(name, picture, main, emission, shape, order=ORDER_WEATHER, extra=None):
    ps = {"type": "ParticleSystem", "sortingLayerName": "BG", "sortingOrder": order,
          "main": main, "emission": emission, "shape": shape,
          "renderer": {"sprite": "%s/%s" % (FOLDER, picture)}}
    if extra:
        ps.update(extra)
    return {"name": name, "components": [ps]}


def _rain(name, rate, speed, size, alpha):
    main = {"duration": 5, "loop": True, "startLifetime": 2.0, "startSpeed": speed,
            "startSize": size, "startColor": "#DDEBFF%02X" % alpha, "maxParticles": 800}
    # From a band above the widest view, falling straight down (the box goes up: turned over).
    shape = {"shapeType": "box", "boxSize": [27, 0.5], "position": [0, 9.5], "rotation": 180}
    return _particles(name, "雨丝", main, {"rateOverTime": rate}, shape)


def _leaves(name, rate, speed, lifetime):
    main = {"duration": 5, "loop": True, "startLifetime": lifetime, "startSpeed": speed,
            "startSize": [0.24, 0.38], "startRotation": [0, 360], "maxParticles": 200}
    # Along the left edge of the widest view, blowing right.
    shape = {"shapeType": "edge", "radius": 4.5, "position": [-13, 1.2], "rotation": -90}
    return _particles(name, "落叶", main, {"rateOverTime": rate}, shape, extra={
        "rotationOverLifetime": {"enabled": True, "angularVelocity": [-160, 160]}})


def _gusts(name, rate):
    main = {"duration": 5, "loop": True, "startLifetime": 2.4, "startSpeed": [11, 15],
            "startSize": 0.09, "startColor": "#FFFFFFCC", "maxParticles": 60}
    shape = {"shapeType": "edge", "radius": 4.0, "position": [-13, 2.0], "rotation": -90}
    return _particles(name, "风线", main, {"rateOverTime": rate}, shape, extra={
        "colorOverLifetime": {"enabled": True,
                              "color": [[0, "#FFFFFF00"], [0.2, "#FFFFFFFF"], [0.8, "#FFFFFFFF"],
                                        [1, "#FFFFFF00"]]}})


def _dim(alpha):
    return _sprite("阴天", "阴天", (0, 0, 0), (30, 20), ORDER_DIM, "#46506A%02X" % alpha)


def weather(sun_at):
    """The six weather scenes in the order of the weather's values; the first shows at the start
    and the controller shows one at a time."""
    rays = _sprite("光芒", "光芒", (sun_at[0], sun_at[1], 0), 1.3, ORDER_RAYS, "#FFF6C899", extra=[
        {"type": "TweenAnimation", "animationType": "localRotate", "endValueV3": [0, 0, -360],
         "relative": True, "duration": 40, "ease": "Linear", "loops": -1,
         "loopType": "restart"}])
    scenes = [
        {"name": "晴天", "children": [rays]},
        {"name": "微风", "children": [_leaves("落叶", 1.2, [1.6, 2.6], 14)]},
        {"name": "大风", "children": [_leaves("落叶", 5, [5, 7.5], 5), _gusts("风线", 5)]},
        {"name": "小雨", "children": [_rain("雨", 45, [9, 11], 0.45, 0x99)]},
        {"name": "中雨", "children": [_dim(0x30), _rain("雨", 140, [11, 13], 0.55, 0xAA)]},
        {"name": "大雨", "children": [_dim(0x60), _rain("雨", 320, [13, 16], 0.7, 0xCC)]},
    ]
    for s in scenes[1:]:
        s["active"] = False
    return {"name": "天气", "position": [0, 0, 10],
            "components": [{"type": "WeatherController", "_intervalSeconds": 30}],
            "children": scenes}


def _find(objects, name):
    return next(o for o in objects if o.get("name") == name)


def dress_road(objects, ids):
    """Adds the road's camera follower and scenery to 03识字模块's root objects (the camera first,
    the skies, the master mark, the character and the pet holder as make_study_content.py made
    them)."""
    camera = _find(objects, "Main Camera")
    character = _find(objects, "角色")
    character.setdefault("id", ids())
    cx, cy, cz = camera["position"]
    camera["components"].append({"type": "CameraFollow", "player": {"ref": character["id"]},
                                 "offset": CAMERA_OFFSET})
    # The skies go with the camera; the pack's clouds and trees give way to the scrolling clouds
    # and the roadside plants (standing on the sky, they would walk with the character).
    children = camera.setdefault("children", [])
    # The sun and the moon a little lower than the sky had them: the widest phones see only 5.1
    # above the camera.
    sun_at, sky_sun_y = (6.3, 3.9), 4.6
    for name, tint in (("背景-白天", "#FFFFFFEE"), ("背景-夜晚", "#8C8FB8AA")):
        sky = _find(objects, name)
        objects.remove(sky)
        x, y, z = sky["position"]
        sky["position"] = [x - cx, y - cy, z - cz]
        sky["children"] = [c for c in sky.get("children", [])
                           if c["name"] not in ("树", "树2", "云", "云2")]
        for c in sky["children"]:
            if c["name"] in ("太阳", "月亮"):
                c["position"][1] += (sun_at[1] - sky_sun_y) / sky["scale"][1]
        sky["children"].insert(0, cloud_band(sky["scale"][:2], tint))
        children.append(sky)
    children.append(weather((sun_at[0] - cx, sun_at[1] - cy)))
    # Smoothed follows: the pet behind the character, the mark over the master.
    for name in ("宠物位置", "主标记"):
        _find(objects, name)["components"].append({"type": "SmoothFollowMono", "smoothTime": 0.03})
    road_top = character["position"][1]
    objects.append(plant_row(road_top, character["position"][0] - 6.5))
