"""The white blackboard's template "黑板-白字黑板" and its pictures, drawn with the rasteriser of
scripts/make-sprites.py.

Called by make_study_content.py (holders); writes, under content/:
    预制体-识字/黑板-白字黑板.prefab.json   the board (GameWhiteBlackboardMono) at the camera
    黑板画/白字黑板/*.png                   the backdrop, spotlight, joint, dotted strips, wheel,
                                            base and ring pictures (the board picture is
                                            blackboards.py's 黑板画/背景/黑板)

The board's places are board-local world units (the board sits at the camera, z 0; the ground
is about 3.8 below): the prop at (-5.5, 0.6) (the character asset's popAniEndPos), the glyph at
(0, 0.8), the wheel at (3.2, -1.0). The glyph, the rudder "船舵" (wheel "轮", base "底座", ring
"圆环") and the two line models start hidden; the board shows them as its steps come.
"""
import json
import math
import os

import road_art

sp = road_art.sp
FOLDER = "黑板画/白字黑板"
PREFIX = ""
# The plain board picture the red board uses too (blackboards.py).
BOARD_PICTURE = "黑板画/背景/黑板"
NAME = "黑板-白字黑板"

# Sorting: the board picture and its backdrop under the spotlights and the glyph; the prop, the
# lines' canvas (made by the board) and the wheel on "Daoju".
SCENE, GLYPH, PROPS = "场景动画", "古变今", "Daoju"

PROP_AT = (-5.5, 0.6)
GLYPH_AT = (0, 0.8)
WHEEL_AT = (3.2, -1.0)     # clear of the glyph and of the jump button below
# The dotted strip: 32 dots over 1024 px; at 1600 px a unit it jumps back after 0.64 units.
DOTS_W, DOTS_H, DOTS_PPU = 1024, 16, 1600


def _json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---- pictures ----------------------------------------------------------------------------------

def _white_square():
    c = sp.Canvas(8, 8, (1.0, 1.0, 1.0))
    c.fill(*sp.rbox(4, 4, 4, 4, 0), sp.hexc("#FFFFFF"))
    return c


def _spotlight():
    # 4.2 units: round the 3.2-unit glyph forms (and, at 0.7, round the prop).
    n = 420
    c = sp.Canvas(n, n, (1.0, 0.96, 0.75))
    for k in range(12, 0, -1):
        c.fill(*sp.ellipse(n / 2, n / 2, 17.5 * k, 17.5 * k), sp.hexc("#FFF4C2"), 0.09)
    return c


def _joint():
    c = sp.Canvas(40, 40)
    c.fill(*sp.circle(20, 20, 18), sp.hexc("#1E88E5"))
    c.fill(*sp.circle(20, 20, 10), sp.hexc("#BBDEFB"))
    return c


def _dots():
    c = sp.Canvas(DOTS_W, DOTS_H, (0.7, 0.9, 1.0))
    for i in range(32):
        c.fill(*sp.ellipse(16 + 32 * i, DOTS_H / 2, 9, 6), sp.hexc("#B3E5FC"))
    return c


def _dots_upright():
    c = sp.Canvas(DOTS_H, DOTS_W, (0.7, 0.9, 1.0))
    for i in range(32):
        c.fill(*sp.ellipse(DOTS_H / 2, 16 + 32 * i, 6, 9), sp.hexc("#B3E5FC"))
    return c


def _wheel():
    n, r = 220, 110
    c = sp.Canvas(n, n)
    wood, dark, brass = sp.hexc("#A0652F"), sp.hexc("#6D3F1A"), sp.hexc("#F2C14E")
    for k in range(8):
        a = math.radians(45 * k)
        x1, y1 = r + 100 * math.cos(a), r + 100 * math.sin(a)
        c.fill(*sp.capsule(r, r, x1, y1, 7), wood)
        c.fill(*sp.circle(x1, y1, 9), dark)
    ring = sp.arc(r, r, 72, 0, 360, 10, steps=48)
    c.fill(*ring, wood)
    c.fill(*sp.circle(r, r, 24), dark)
    c.fill(*sp.circle(r, r, 12), brass)
    return c


def _base():
    c = sp.Canvas(100, 130)
    c.fill(*sp.polygon([(14, 0), (86, 0), (70, 128), (30, 128)]), sp.hexc("#6D3F1A"))
    c.fill(*sp.rbox(50, 120, 30, 8, 3), sp.hexc("#A0652F"))
    return c


def _ring():
    n = 260
    c = sp.Canvas(n, n)
    c.fill(*sp.arc(n / 2, n / 2, 115, 0, 360, 12, steps=64), sp.hexc("#FFFFFF"))
    return c


PICTURES = {
    "白块": (_white_square, 8),
    "聚光": (_spotlight, 100),
    "接点": (_joint, 100),
    "水点": (_dots, DOTS_PPU),
    "水点竖": (_dots_upright, DOTS_PPU),
    "船舵": (_wheel, 100),
    "底座": (_base, 100),
    "圆环": (_ring, 100),
}


def draw(content_root):
    base = os.path.join(content_root, FOLDER)
    for name, (make, ppu) in PICTURES.items():
        make().png(os.path.join(base, PREFIX + name + ".png"))
        _json(os.path.join(base, PREFIX + name + ".sprite.json"), {"pixelsPerUnit": ppu})


def _pic(name):
    return FOLDER + "/" + PREFIX + name


# ---- template ----------------------------------------------------------------------------------

class Ids:
    def __init__(self):
        self.n = 0

    def __call__(self):
        self.n += 1
        return self.n


def _node(name, pos, components, children=(), scale=None, active=True, oid=None, layer=0):
    o = {"name": name, "layer": layer, "position": [pos[0], pos[1], 0], "components": components}
    if scale is not None:
        o["scale"] = list(scale)
    if oid is not None:
        o["id"] = oid
    if not active:
        o["active"] = False
    if children:
        o["children"] = list(children)
    return o


def _sprite(ids, picture, layer, order, color=None, sid=None):
    c = {"type": "SpriteRenderer", "id": sid or ids(), "sprite": _pic(picture),
         "sortingLayerName": layer, "sortingOrder": order}
    if color:
        c["color"] = color
    return c


def _rect(ids, size, rid=None):
    return {"type": "RectTransform", "id": rid or ids(), "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5], "sizeDelta": list(size), "pivot": [0.5, 0.5],
            "anchoredPosition": [0, 0]}


def _line_model(ids, name, horizontal):
    """A masked strip with the dotted image under it (the board sizes both and adds the
    scrolling); a vertical strip has the upright dots."""
    rid = ids()
    size = (200, 8) if horizontal else (8, 200)
    dots = _node("水点", (0, 0), [_rect(ids, (size[0] * 2, size[1] * 2)),
                                 {"type": "Image", "id": ids(),
                                  "sprite": _pic("水点" if horizontal else "水点竖"),
                                  "raycastTarget": False}], layer=5)
    model = _node(name, (0, 0), [_rect(ids, size, rid), {"type": "Mask", "showMaskGraphic": False}],
                  [dots], active=False, layer=5)
    return rid, model


def template():
    ids = Ids()
    host, glyph, bg_spot, spot, wheel, base_id = ids(), ids(), ids(), ids(), ids(), ids()
    ring, ring_img = ids(), ids()
    pots = [ids() for _ in range(4)]
    h_rid, h_model = _line_model(ids, "横线模板", True)
    v_rid, v_model = _line_model(ids, "竖线模板", False)

    board_bg = _node("BG", (0, 0), [_sprite(ids, "黑板", SCENE, -100)])
    board_bg["components"][0]["sprite"] = BOARD_PICTURE
    backdrop = _node("聚光背景", (0, 0), [_sprite(ids, "白块", SCENE, -90, "#0B1A14A0", bg_spot)],
                     scale=(23, 13, 1))
    spotlight = _node("聚光灯", GLYPH_AT, [_sprite(ids, "聚光", GLYPH, 0, "#FFFFFF00", spot)])
    glyph_obj = _node("古变今字", GLYPH_AT, [_sprite(ids, "白块", GLYPH, 10, None, glyph)],
                      active=False)
    glyph_obj["components"][0].pop("sprite")
    # Where the board puts them (on the ground under prop, glyph and wheel, and the wheel).
    ground = -3.8
    joint_at = [(PROP_AT[0], ground), (GLYPH_AT[0], ground), (WHEEL_AT[0], ground), WHEEL_AT]
    joints = [_node("接点%d" % (i + 1), joint_at[i], [_sprite(ids, "接点", PROPS, 5)], oid=pots[i],
                    scale=(0.6, 0.6, 1))
              for i in range(4)]

    ring_obj = _node("圆环", (0, 0), [
        _rect(ids, (260, 260)),
        {"type": "Canvas", "renderMode": 2, "sortingLayerName": PROPS, "sortingOrder": 20},
        {"type": "CircleHealthBar", "id": ring, "bar": {"ref": ring_img}}],
        [_node("环", (0, 0), [_rect(ids, (260, 260)),
                             {"type": "Image", "id": ring_img, "sprite": _pic("圆环"),
                              "color": "#FFB300", "raycastTarget": False, "imageType": 3,
                              "fillMethod": 4, "fillOrigin": 2, "fillAmount": 1}], layer=5)],
        scale=(0.011, 0.011, 1), active=False, layer=5)
    base = _node("底座", (0, -2.0), [_sprite(ids, "底座", PROPS, 9)], oid=base_id)
    wheel_obj = _node("轮", (0, 0), [
        _sprite(ids, "船舵", PROPS, 10),
        {"type": "HitShape2D", "shape": 1, "radius": 1.1},
        {"type": "OnRudderP", "id": wheel, "sliderBar": {"ref": ring},
         "parsForBottom": {"ref": base_id}}])
    rudder = _node("船舵", WHEEL_AT, [], [base, wheel_obj, ring_obj], active=False)

    board = {
        "name": NAME, "layer": 0,
        "components": [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [2.6, 2.6],
             "offset": list(GLYPH_AT)},
            {"type": "GameWhiteBlackboardMono", "id": host,
             "GBJSpr": {"ref": glyph}, "focusBg": {"ref": bg_spot}, "focusView1": {"ref": spot},
             "rudder": {"ref": wheel},
             "pot1": {"ref": pots[0]}, "pot2": {"ref": pots[1]}, "pot3": {"ref": pots[2]},
             "pot4": {"ref": pots[3]},
             "hmodel": {"ref": h_rid}, "vModel": {"ref": v_rid}}],
        "children": [board_bg, backdrop, spotlight, glyph_obj] + joints +
                    [h_model, v_model, rudder],
    }
    return board


def write_template(content_root, templates):
    """Draws the pictures and writes the template; returns its content path."""
    draw(content_root)
    path = templates + NAME
    _json(os.path.join(content_root, path + ".prefab.json"), template())
    return path
