"""The study road's roadside poems: the poem stone the road spawner places ("Feihualing"), its
tile pictures, and the hit effects the effect pool plays when an arrow meets a poem.

Called by make_study_content.py; writes, under content/:
    路边飞花令/字块-普通.png, 字块-本字.png, 字块-圆.png, 诗串-牌.png   the pictures (100 px a unit)
    跨场景的资源/预制体-路边飞花令.prefab.json   the poem stone: a world canvas at scale 1 whose
        tiles (templates "字块" and "圆字块": a 1 x 1 unit tile whose point is its bottom middle,
        holding an image with a dissolve and a text) the poem copies; the line display "诗句"
        (a text mesh with a tap tip, shown after a walk-in) and the hanging column "诗串" (its
        entry template "诗串字": a text mesh over a plaque shown when filled)
    跨场景的资源/资源池内的/打击特效-金 … -土, 打击特效-闪光   particle bursts
and names the stone in the road spawner of 03识字模块.
"""
import json
import os

import road_art

sp = road_art.sp
FOLDER = "路边飞花令"
STONE = "跨场景的资源/预制体-路边飞花令"
EFFECTS = "跨场景的资源/资源池内的/"
PPU = 100
# The poems' layer: a trigger the character and the arrows enter, and what the stick's line looks
# for; outside the character's mover (which sees only Default).
POEM_LAYER = 10
UI_LAYER = 5
KAITI = "FangZheng_Kaiti_SDF"
INK = "#3E2723"
# Tile letters: dark ink on the paper tiles, big enough for a beginning reader.
TILE_FONT = 68
# World units per character of the display and the column.
DISPLAY_CHAR = 0.9
COLUMN_CHAR = 0.72


def _json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---- pictures ----------------------------------------------------------------------------------

def _tile(face, edge, light, round_tile=False):
    n = PPU
    c = sp.Canvas(n, n)
    if round_tile:
        c.fill(*sp.circle(n / 2, n / 2, n / 2 - 2), sp.hexc(edge))
        c.fill(*sp.circle(n / 2, n / 2, n / 2 - 8), sp.hexc(face))
        c.fill(*sp.arc(n / 2, n / 2, n / 2 - 14, 100, 170, 2.2), sp.hexc(light), 0.9)
    else:
        c.fill(*sp.rbox(n / 2, n / 2, n / 2 - 2, n / 2 - 2, 14), sp.hexc(edge))
        c.fill(*sp.rbox(n / 2, n / 2, n / 2 - 8, n / 2 - 8, 9), sp.hexc(face))
        c.fill(*sp.rbox(n / 2, n - 17, n / 2 - 18, 2.2, 1.5), sp.hexc(light), 0.9)
    return c


def _plaque():
    w, h = 90, 100
    c = sp.Canvas(w, h)
    c.fill(*sp.capsule(w / 2, h - 2, w / 2, h - 12, 2), sp.hexc("#8D6E63"))
    c.fill(*sp.rbox(w / 2, h / 2 - 4, w / 2 - 3, h / 2 - 10, 10), sp.hexc("#B71C1C"))
    c.fill(*sp.rbox(w / 2, h / 2 - 4, w / 2 - 9, h / 2 - 16, 6), sp.hexc("#E53935"))
    c.fill(*sp.circle(w / 2, h - 12, 4), sp.hexc("#FFD54F"))
    return c


def draw(content_root):
    base = os.path.join(content_root, FOLDER)
    pictures = {
        "字块-普通": _tile("#FFF8E1", "#A1887F", "#FFFFFF"),
        "字块-本字": _tile("#FFD54F", "#E65100", "#FFF3C4"),
        "字块-圆": _tile("#FFFDF5", "#8D6E63", "#FFFFFF", round_tile=True),
        "诗串-牌": _plaque(),
    }
    for name, canvas in pictures.items():
        canvas.png(os.path.join(base, name + ".png"))
        _json(os.path.join(base, name + ".sprite.json"), {"pixelsPerUnit": PPU})


def _pic(name):
    return "%s/%s" % (FOLDER, name)


# ---- the poem stone ----------------------------------------------------------------------------

class Ids:
    def __init__(self):
        self.n = 0

    def __call__(self):
        self.n += 1
        return self.n


def _rect(ids, size, pos=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "id": ids(), "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5], "sizeDelta": list(size), "pivot": list(pivot),
            "anchoredPosition": list(pos)}


def _tile_template(ids, name, picture):
    """A tile one unit square whose point is its bottom middle; its face is drawn at 100 canvas
    units a unit (the child "面" at scale 0.01)."""
    picture_id = ids()
    face = {"name": "面", "layer": UI_LAYER, "position": [0, 0.5, 0], "scale": [0.01, 0.01, 1],
            "components": [_rect(ids, (100, 100))],
            "children": [
                {"name": "图", "id": picture_id, "layer": UI_LAYER,
                 "components": [_rect(ids, (100, 100)),
                                {"type": "Image", "sprite": _pic(picture), "raycastTarget": False},
                                {"type": "UIDissolve", "duration": 0.5, "width": 0.35,
                                 "softness": 0.6, "color": "#FFB74DFF"}]},
                {"name": "字", "layer": UI_LAYER,
                 "components": [_rect(ids, (100, 100)),
                                {"type": "Text", "text": "", "font": KAITI, "fontSize": TILE_FONT,
                                 "color": INK, "alignment": 4, "raycastTarget": False}]}]}
    return {"name": name, "layer": UI_LAYER, "active": False,
            "components": [_rect(ids, (1, 1), pivot=(0.5, 0))], "children": [face]}


def _text_mesh(size, order, color="#FFFFFFFF", anchor=7):
    # fontSize 100 at characterSize c: a line c x 10 units high.
    return {"type": "TextMesh", "text": "", "font": KAITI, "fontSize": 100,
            "characterSize": size / 10, "anchor": anchor, "alignment": 1,
            "color": color, "sortingLayerName": "Daoju", "sortingOrder": order}


def stone_template():
    ids = Ids()
    gob, circle, display, column = ids(), ids(), ids(), ids()
    tile = _tile_template(ids, "字块", "字块-普通")
    tile["id"] = gob
    round_tile = _tile_template(ids, "圆字块", "字块-圆")
    round_tile["id"] = circle
    # The line display: one character a row, rising from its point; a tap replays the tip.
    poem_text = {"name": "诗句", "id": display, "active": False, "position": [0, 0, 0],
                 "components": [_text_mesh(DISPLAY_CHAR, 20, "#B71C1CFF", anchor=7),
                                {"type": "BoxCollider2D", "isTrigger": True, "size": [2, 2]},
                                {"type": "ClickObjForTip"}]}
    # The column's entry: the character over a plaque that shows once it is filled.
    entry = {"name": "诗串字", "active": False,
             "components": [_text_mesh(COLUMN_CHAR, 21, "#FFF8E1FF", anchor=4)],
             "children": [{"name": "牌", "active": False, "position": [0, -0.02, 0],
                           "scale": [0.95, 0.95, 1],
                           "components": [{"type": "SpriteRenderer", "sprite": _pic("诗串-牌"),
                                           "sortingLayerName": "Daoju", "sortingOrder": 19}]}]}
    tree = {"name": "诗串", "id": column, "position": [0, 0, 0], "children": [entry]}
    return {"name": "路边飞花令", "layer": POEM_LAYER,
            "components": [
                {"type": "RectTransform", "id": ids(), "anchorMin": [0.5, 0.5],
                 "anchorMax": [0.5, 0.5], "sizeDelta": [1, 1], "pivot": [0.5, 0.5]},
                {"type": "Canvas", "renderMode": 2, "sortingLayerName": "Default",
                 "sortingOrder": 5},
                {"type": "BoxCollider2D", "isTrigger": True, "size": [1, 1]},
                {"type": "FeiHuaLingOnRoad", "gob": {"ref": gob}, "gobForCircle": {"ref": circle},
                 "poetryPrefab": {"ref": display}, "treeLayout": {"ref": column},
                 "sprites": [_pic("字块-普通"), _pic("字块-本字")]}],
            "children": [tile, round_tile, poem_text, tree]}


# ---- hit effects -------------------------------------------------------------------------------

# Element: (colours from, to; sprite; speed; gravity).
ELEMENTS = {
    "金": ("#FFD54F", "#FFF8E1", "FX/星星", (3, 6), 0.4),
    "木": ("#43A047", "#C5E1A5", "FX/圆点", (2, 4.5), 0.8),
    "水": ("#1E88E5", "#B3E5FC", "FX/圆点", (2.5, 5), 1.2),
    "火": ("#E53935", "#FFB300", "FX/圆点", (2, 4), -0.5),
    "土": ("#8D6E63", "#D7CCC8", "FX/圆点", (1.5, 3.5), 1.0),
}


def _burst(name, colour_from, colour_to, sprite, speed, gravity, count=26, size=(0.18, 0.4)):
    return {"name": name, "components": [{
        "type": "ParticleSystem", "sortingLayerName": "Daoju", "sortingOrder": 30,
        "main": {"duration": 1, "loop": False, "playOnAwake": True,
                 "startLifetime": [0.45, 0.8], "startSpeed": list(speed), "startSize": list(size),
                 "startRotation": [0, 360], "startColor": {"min": colour_from, "max": colour_to},
                 "gravityModifier": gravity, "maxParticles": 60, "simulationSpace": "world"},
        "emission": {"enabled": True, "rateOverTime": 0,
                     "bursts": [{"time": 0, "count": count, "cycles": 1, "interval": 0.01}]},
        "shape": {"enabled": True, "shapeType": "circle", "radius": 0.2, "radiusThickness": 1,
                  "arc": 360},
        "colorOverLifetime": {"enabled": True, "color": [[0, "#FFFFFFFF"], [1, "#FFFFFF00"]]},
        "sizeOverLifetime": {"enabled": True, "size": [[0, 1], [1, 0.3]]},
        "rotationOverLifetime": {"enabled": True, "angularVelocity": [-180, 180]},
        "renderer": {"sprite": sprite, "sortMode": "youngestInFront"}}]}


def effects():
    out = {}
    for element, (a, b, sprite, speed, gravity) in ELEMENTS.items():
        out["打击特效-" + element] = _burst("打击特效-" + element, a, b, sprite, speed, gravity)
    out["打击特效-闪光"] = _burst("打击特效-闪光", "#FFFFFF", "#FFF59D", "FX/星星", (0.5, 1.5),
                              0, count=8, size=(0.5, 0.9))
    return out


def write_content(content_root):
    draw(content_root)
    _json(os.path.join(content_root, STONE + ".prefab.json"), stone_template())
    for name, effect in effects().items():
        _json(os.path.join(content_root, EFFECTS + name + ".prefab.json"), effect)


def name_in_spawner(hud_children):
    """The road spawner on "总控" places this stone."""
    host = next(o for o in hud_children if o.get("name") == "总控")
    for c in host["components"]:
        if c.get("type") == "SpawnManager":
            c["feihualing"] = STONE
