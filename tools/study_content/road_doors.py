"""The study road's link doors: the door template, its pictures, the arrow splash of the effect
pool and the ancient-to-modern thumbnails that rise above the doors.

Called by make_study_content.py (main); writes, under content/:
    路面/门/门.png, 光.png, 提示.png, 气球.png, 水滴.png   the door's pictures (100 pixels a unit)
    跨场景的资源/预制体-路面的门.prefab.json              the door (LinkTriggerDetector)
    跨场景的资源/资源池内的/水花四溅.prefab.json          the splash of an arrow hitting a door
The cards that rise above the doors (跨场景的资源/图片-古变今的缩略图: one round card per character
of the pack and the stages of 天 and 日) are written by tools/content/oracle-thumbnails.mjs
(make-content.mjs), the sheet's one writer, with the oracle-bone cards' faces.
"""
import json
import os
import subprocess

import road_art

sp = road_art.sp

FOLDER = road_art.FOLDER + "/门"
PPU = 100
DOOR_W, DOOR_H = 260, 360
# Where the rising items start, in door units: inside the door's outline, so that the pictures
# (cut by the door's mask) and the letters (drawn behind the door) come out over its roof.
MARQUEE_Y = 1.8
KAI_FILE = "/usr/share/fonts/truetype/arphic/ukai.ttc"

RED, RED_DARK = sp.hexc("#D84332"), sp.hexc("#8E2A1E")
ROOF, ROOF_LIGHT = sp.hexc("#2E7D6B"), sp.hexc("#4DB6A0")
GOLD = sp.hexc("#FFC83D")
PORTAL_EDGE, PORTAL_MID = sp.hexc("#FFB74D"), sp.hexc("#FFF3C4")


def draw_door():
    c = sp.Canvas(DOOR_W, DOOR_H)
    cx = DOOR_W / 2
    # The opening: warm light with a brighter middle, an arch at its top.
    opening = sp.rbox(cx, 150, 84, 150, 60)
    c.fill(*opening, PORTAL_EDGE)
    c.fill(*sp.rbox(cx, 140, 62, 128, 48), sp.hexc("#FFD989"))
    c.fill(*sp.rbox(cx, 130, 40, 104, 34), PORTAL_MID)
    # Pillars with a darker edge and a gold foot.
    for x in (36, DOOR_W - 36):
        c.fill(*sp.rbox(x, 152, 20, 152, 4), RED_DARK)
        c.fill(*sp.rbox(x, 152, 15, 150, 3), RED)
        c.fill(*sp.rbox(x, 12, 22, 12, 3), GOLD)
    # The beam with a gold plaque in its middle.
    c.fill(*sp.rbox(cx, 306, 124, 14, 4), RED_DARK)
    c.fill(*sp.rbox(cx, 306, 120, 10, 3), RED)
    c.fill(*sp.rbox(cx, 306, 34, 12, 4), GOLD)
    # The roof: curved eaves turned up at both ends, a ridge on top.
    roof = sp.polygon([(2, 334), (16, 322), (DOOR_W - 16, 322), (DOOR_W - 2, 334),
                       (DOOR_W - 30, 348), (30, 348)])
    c.fill(*sp.grown(roof, 2), sp.hexc("#1B4D42"))
    c.fill(*roof, ROOF)
    for i in range(9):
        x = 30 + i * (DOOR_W - 60) / 8
        c.fill(*sp.capsule(x, 326, x, 344, 2.2), ROOF_LIGHT)
    c.fill(*sp.rbox(cx, 352, 96, 6, 3), sp.hexc("#1B4D42"))
    for x in (8, DOOR_W - 8):
        c.fill(*sp.circle(x, 338, 6), GOLD)
    return c


def draw_glow():
    """A soft halo a little larger than the door; the door shows it by its alpha."""
    w, h = 340, 440
    c = sp.Canvas(w, h, clear=(1.0, 0.95, 0.6))
    for i in range(12, 0, -1):
        k = i / 12
        c.fill(*sp.rbox(w / 2, h / 2 - 10, 120 + 40 * k, 180 + 40 * k, 90), sp.hexc("#FFE45C"),
               0.2)
    return c


def draw_tip():
    """The hint under the door: an orange badge with a white arrow pointing up at the door."""
    n = 96
    c = sp.Canvas(n, n, clear=(1.0, 1.0, 1.0))
    c.fill(*sp.circle(n / 2, n / 2, 45), sp.hexc("#E65100"))
    c.fill(*sp.circle(n / 2, n / 2, 41), sp.hexc("#FF9800"))
    c.fill(*sp.polygon([(n / 2, 78), (24, 48), (38, 48), (38, 20), (58, 20), (58, 48),
                        (72, 48)]), (1, 1, 1))
    return c


def draw_balloon():
    """The round badge behind a rising pinyin item: white, with a blue rim."""
    w, h = 190, 110
    c = sp.Canvas(w, h, clear=(1.0, 1.0, 1.0))
    c.fill(*sp.rbox(w / 2, h / 2, 93, 53, 50), sp.hexc("#1E88E5"))
    c.fill(*sp.rbox(w / 2, h / 2, 87, 47, 44), (1, 1, 1))
    return c


def draw_drop():
    n = 32
    c = sp.Canvas(n, n, clear=(1.0, 1.0, 1.0))
    c.fill(*sp.circle(n / 2, n / 2, 14), (1, 1, 1), 0.45)
    c.fill(*sp.circle(n / 2, n / 2, 10), (1, 1, 1))
    return c


def _json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=1)
        f.write("\n")


def door_pictures(root):
    base = os.path.join(root, FOLDER)
    draw_door().png(os.path.join(base, "门.png"))
    _json(os.path.join(base, "门.sprite.json"), {"pixelsPerUnit": PPU, "pivot": [0.5, 0.0]})
    draw_glow().png(os.path.join(base, "光.png"))
    _json(os.path.join(base, "光.sprite.json"), {"pixelsPerUnit": PPU, "pivot": [0.5, 0.0]})
    for name, draw in (("提示", draw_tip), ("气球", draw_balloon), ("水滴", draw_drop)):
        draw().png(os.path.join(base, name + ".png"))
        _json(os.path.join(base, name + ".sprite.json"), {"pixelsPerUnit": PPU})


def renderer(picture, order, color="#FFFFFFFF", layer="Default"):
    return {"type": "SpriteRenderer", "sprite": picture, "color": color,
            "sortingLayerName": layer, "sortingOrder": order}


def door_template():
    """The door, its feet on the road: glow (order 3), rising items (4, 5), the door (6) and its
    mask, the hint under the road's edge (pulsing, so that a child taps it), a trigger tagged
    "Token" over the opening."""
    ids = iter(range(1, 100))
    glow, marquee, floating, model, tip = (next(ids) for _ in range(5))
    door = FOLDER + "/门"
    text_model = {
        "name": "字模板", "id": model, "active": False,
        "components": [{"type": "TextMesh", "text": "", "font": "Andika", "fontSize": 100,
                        "characterSize": 0.072, "anchor": 4, "alignment": 1,
                        "color": "#0D47A1FF", "sortingLayerName": "Default", "sortingOrder": 5}],
        "children": [{"name": "气球", "components": [renderer(FOLDER + "/气球", 4)]}]}
    children = [
        {"name": "光", "id": glow, "position": [0, -0.4, 0],
         "components": [renderer(FOLDER + "/光", 3, "#FFFFFF00")]},
        {"name": "跑马灯效果", "id": marquee, "position": [0, MARQUEE_Y, 0],
         "children": [{"name": "飘浮", "id": floating}, text_model]},
        {"name": "门", "components": [renderer(door, 6)]},
        {"name": "遮罩", "components": [{"type": "SpriteMask", "sprite": door, "alphaCutoff": 0.2}]},
        {"name": "提示", "id": tip, "position": [0, -0.75, 0],
         "components": [renderer(FOLDER + "/提示", 6),
                        {"type": "HitShape2D", "shape": 1, "radius": 0.5},
                        {"type": "TweenAnimation", "animationType": "scale",
                         "endValueV3": [1.12, 1.12, 1], "duration": 0.6, "ease": "InOutSine",
                         "loops": -1, "loopType": "yoyo", "id": "loop"}]},
    ]
    return {"name": "预制体-路面的门", "tag": "Token",
            "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [2.2, 3.3],
                            "offset": [0, 1.65]},
                           {"type": "LinkTriggerDetector", "triggerLight": {"ref": glow},
                            "maskParent": {"ref": floating}, "textModel": {"ref": model},
                            "bottomTip": {"ref": tip}}],
            "children": children}


def splash_template():
    """Water drops thrown back from the door; the door turns the burst by 90 degrees and
    stretches it (1.5, 4), so the cone about +y opens towards the archer."""
    return {"name": "水花四溅", "components": [{
        "type": "ParticleSystem", "sortingLayerName": "古变今", "sortingOrder": 50,
        "main": {"duration": 0.3, "loop": False, "playOnAwake": True,
                 "startLifetime": [0.4, 0.7], "startSpeed": [2.5, 5],
                 "startSize": [0.06, 0.14], "startColor": {"min": "#4FC3F7", "max": "#E1F5FE"},
                 "gravityModifier": 1.2, "maxParticles": 40, "simulationSpace": "world"},
        "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 30}]},
        "shape": {"shapeType": "cone", "angle": 50, "radius": 0.05},
        "colorOverLifetime": {"enabled": True,
                              "color": [[0, "#FFFFFFFF"], [0.7, "#FFFFFFFF"], [1, "#FFFFFF00"]]},
        "sizeOverLifetime": {"enabled": True, "size": [[0, 1], [1, 0.5]]},
        "renderer": {"sprite": FOLDER + "/水滴"}}]}


# ---- glyphs (the wiki cards draw their animals' names with these) ----------------------------

def _rgba(args, w, h):
    data = subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error"] + args +
                          ["-f", "rawvideo", "-pix_fmt", "rgba", "-"],
                          check=True, capture_output=True).stdout
    assert len(data) == w * h * 4, "ffmpeg gave %d bytes for %dx%d" % (len(data), w, h)
    return data


def glyph_alpha(char, size):
    """The coverage of `char` in AR PL UKai, centred in a size x size square (top row first)."""
    draw = ("drawtext=fontfile=%s:text='%s':fontsize=%d:fontcolor=white:"
            "x=(w-tw)/2:y=(h-th)/2" % (KAI_FILE, char, int(size * 0.72)))
    data = _rgba(["-f", "lavfi", "-i", "color=c=black@0.0:s=%dx%d,format=rgba" % (size, size),
                  "-vf", draw, "-frames:v", "1"], size, size)
    return [data[i * 4 + 3] / 255 for i in range(size * size)]


def write_all(root):
    door_pictures(root)
    _json(os.path.join(root, "跨场景的资源", "预制体-路面的门.prefab.json"), door_template())
    _json(os.path.join(root, "跨场景的资源", "资源池内的", "水花四溅.prefab.json"),
          splash_template())
