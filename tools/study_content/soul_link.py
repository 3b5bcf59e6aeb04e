"""The radical ring "偏旁魂环" (FlowLineSoulLinkMono) and its drawn pictures, and the scene that
carries it, 测试场景-偏旁魂环 (no lesson step makes the link: its carrier's scene component
starts it by name).

Called by make_study_content.py; `write_template(templates)` draws the pictures under
content/预制体-识字/偏旁魂环/ and writes the template 预制体-识字/偏旁魂环.prefab.json, returning
its path (the data holder's item "偏旁魂环").

The template's root is a plain object of scale 100 on the link canvas, so everything under it is
in world units (a world unit is 100 reference pixels): the game lays the card, the radicals and
the rings out from screen points and world figures. Sprites and texts are world renderers on the
sorting layer "puzzle" (above the link canvas): the dark baffle at the back, the glowing ring
centre (a bodiless trigger circle) under the star card, the rings' characters, the radicals
(bodiless boxes) with their turning halo "光圈" on top. The radical model "右边偏旁", the
character model `model` and the centre's picture are cloned or moved by the game; `terminalPos`
stands right of the card, clear of the centre at every screen shape from 4:3 to 19.5:9.
"""
import math

import make_app_content as m
from make_app_content import Ids, write

s = m.sprites()

NAME = "偏旁魂环"
CARRIER = "测试场景-偏旁魂环"
ART = "预制体-识字/偏旁魂环/"
KAITI = m.KAITI
LAYER = "puzzle"
BAFFLE = "#14213D"
GLOW = "#EFFB7C"
TERMINAL = (2.0, 0.0)
CENTRE_RADIUS = 0.6


def _save(canvas, name, ppu=100):
    return m.save_sprite(canvas, ART + name, ppu)


def _c(color):
    return s.hexc(color)


# ---- pictures ---------------------------------------------------------------------------------

def draw_square():
    c = s.Canvas(8, 8, clear=_c("#FFFFFF"))
    c.fill(*s.rbox(4, 4, 4, 4, 0), _c("#FFFFFF"))
    return _save(c, "方块", 8)


def draw_star_card():
    """The card: a warm star with a dark face where the character stands (2 units)."""
    n = 260
    c = s.Canvas(n, n, clear=_c("#FFB300"))
    c.fill(*s.polygon(s.star_points(n / 2, n / 2 - 6, 128, 70)), _c("#FFB300"))
    c.fill(*s.polygon(s.star_points(n / 2, n / 2 - 6, 116, 62)), _c("#FFD54F"))
    c.fill(*s.circle(n / 2, n / 2 - 4, 66), _c("#3E2723"))
    return _save(c, "星卡", 130)


def draw_centre():
    """The glowing centre: a soft disc with eight rays, so that its turning shows (3 units)."""
    n = 300
    c = s.Canvas(n, n, clear=_c("#FFFFFF"))
    for k in range(12, 0, -1):
        c.fill(*s.circle(n / 2, n / 2, 40 + k * 9), _c("#FFFFFF"), 0.05)
    for k in range(8):
        a = 2 * math.pi * k / 8
        c.fill(*s.capsule(n / 2 + 60 * math.cos(a), n / 2 + 60 * math.sin(a),
                          n / 2 + 140 * math.cos(a), n / 2 + 140 * math.sin(a), 7),
               _c("#FFFFFF"), 0.55)
    c.fill(*s.circle(n / 2, n / 2, 58), _c("#FFFFFF"), 0.8)
    return _save(c, "光心")


def draw_halo():
    """The radical's halo: a dashed ring round its disc (1.5 units)."""
    n = 150
    c = s.Canvas(n, n, clear=_c("#FFFFFF"))
    for k in range(12):
        a0 = k * 30
        c.fill(*s.arc(n / 2, n / 2, 68, a0, a0 + 18, 3.5, steps=6), _c("#FFFFFF"))
    return _save(c, "光圈")


def draw_disc(name, size, color, rim):
    c = s.Canvas(size, size, clear=_c(color))
    c.fill(*s.circle(size / 2, size / 2, size / 2 - 1), _c(rim))
    c.fill(*s.circle(size / 2, size / 2, size / 2 - 6), _c(color))
    return _save(c, name)


# ---- objects ----------------------------------------------------------------------------------

def sprite(name, picture, order, position=(0, 0, 0), scale=None, color="#FFFFFF", extra=(),
           children=(), active=True, oid=None):
    o = {"name": name, "position": list(position),
         "components": [{"type": "SpriteRenderer", "sprite": picture, "color": color,
                         "sortingLayerName": LAYER, "sortingOrder": order}, *extra]}
    if scale is not None:
        o["scale"] = [scale[0], scale[1], 1] if isinstance(scale, tuple) else [scale, scale, 1]
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    if oid is not None:
        o["id"] = oid
    return o


def label(name, value, size, color, order, oid=None):
    o = {"name": name, "position": [0, 0, 0], "components": [
        {"type": "TextMesh", "text": value, "font": KAITI, "fontSize": 100,
         "characterSize": size, "anchor": 4, "alignment": 1, "color": color,
         "sortingLayerName": LAYER, "sortingOrder": order}]}
    if oid is not None:
        o["id"] = oid
    return o


def write_template(templates):
    square, star, centre, halo = draw_square(), draw_star_card(), draw_centre(), draw_halo()
    radical_disc = draw_disc("偏旁底", 120, "#283B66", GLOW)
    word_disc = draw_disc("字底", 76, "#283B66", "#8C9EFF")

    ids = Ids()
    game_id, model_id, terminal_id, baffle_id = (ids() for _ in range(4))
    # The baffle covers the widest screen (27 x 12.42 units) and more.
    baffle = sprite("背景挡板", square, -5, scale=(32, 16), color=BAFFLE + "F0", oid=baffle_id)
    card_text = {"type": "TextMesh", "text": "", "font": KAITI, "fontSize": 100,
                 "characterSize": 0.085, "anchor": 4, "alignment": 1, "color": GLOW,
                 "sortingLayerName": LAYER, "sortingOrder": 2}
    card = {"name": "目标字卡", "tag": "魂环-目标字卡", "position": [-2.2, 0, 0],
            "components": [card_text], "children": [sprite("星卡", star, 1)]}
    ring_centre = sprite("魂环中心", centre, 0, position=(-2.2, 0, 0), color="#DBD7D7C8",
                         extra=[{"type": "CircleCollider2D", "radius": CENTRE_RADIUS,
                                 "isTrigger": True},
                                {"type": "GameSoulLinkTriggerCollider", "speed": 0}])
    # The radical model: its picture (set by the game) on a disc, the halo, the name for a
    # radical without a picture; a bodiless box the size of the disc.
    radical = sprite("右边偏旁", None, 4, active=False,
                     extra=[{"type": "BoxCollider2D", "size": [1.1, 1.1]},
                            {"type": "GameSoulLinkOnEveryPianPang"}],
                     children=[sprite("底", radical_disc, 3),
                               sprite("光圈", halo, 5, color=GLOW, active=False),
                               label("名字", "", 0.032, GLOW, 6)])
    del radical["components"][0]["sprite"]
    word = {"name": "字模板", "id": model_id, "active": False, "position": [0, 0, 0],
            "components": [{"type": "TextMesh", "text": "", "font": KAITI, "fontSize": 100,
                            "characterSize": 0.05, "anchor": 4, "alignment": 1, "color": GLOW,
                            "sortingLayerName": LAYER, "sortingOrder": 8}],
            "children": [sprite("底", word_disc, 7)]}
    terminal = {"name": "终点", "id": terminal_id, "position": [TERMINAL[0], TERMINAL[1], 0]}
    root = {"name": NAME, "position": [0, 0, 0], "scale": [100, 100, 1], "layer": m.UI,
            "components": [{"type": "FlowLineSoulLinkMono", "id": game_id,
                            "model": {"ref": model_id}, "terminalPos": {"ref": terminal_id},
                            "bgBaffle": {"ref": baffle_id}}],
            "children": [baffle, ring_centre, card, radical, word, terminal,
                         {"name": "生成的父物体", "position": [0, 0, 0]},
                         {"name": "回收的父物体", "position": [0, 0, 0]}]}
    write(templates + NAME + ".prefab.json", root)
    return templates + NAME
