"""The study road's bow and arrows: the five shot arrows, one per element, the weapon pictures the
character holds, the arrow pickup's flight, and the HUD's weapon change and no-arrow tip. The
pictures are drawn by the rasteriser of scripts/make-sprites.py.

Called by make_study_content.py: write_all (after the bricks, whose pickup gets GiveArrow) writes,
under content/:
    路面/箭-金.png … 箭-土.png, 箭-光.png   the arrows coloured by element and their glow
    路面/武器-棍.png, 武器-弓.png            the stick and the bow in the character's hand
    跨场景的资源/资源池内的/角色射的箭-金 … -土  the pooled arrows: a dynamic body, a trigger, tag
        "Arrow", the glow as first child, the trail "ArrowLine" and the inactive "修正用碰撞器"
and add puts the weapon change and the tip on the study scene's HUD.
"""
import json
import os

import road_art

sp = road_art.sp
FOLDER = road_art.FOLDER
PPU = 100
# Shot arrows share the loose pieces' layer: out of the character's mover, into every trigger.
ARROW_LAYER = 9
ELEMENTS = {"金": "#FFD54F", "木": "#43A047", "水": "#29B6F6", "火": "#F4511E", "土": "#A1887F"}
ARROW_SIZE = (0.96, 0.24)
# Flight: a little lift; the float in a door bobs between these heights (the road's ground is
# at -3.8 and a door's arch reaches about 3 above it).
FLY_SPEED_Y = 1.5
FLOAT_MIN, FLOAT_MAX = -3.0, -1.6


def _json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---- pictures ----------------------------------------------------------------------------------

def _arrow(color):
    c = sp.Canvas(96, 24)
    shaft, tip = sp.hexc("#6D4C41"), sp.hexc(color)
    c.fill(*sp.capsule(12, 12, 78, 12, 2.2), shaft)
    c.fill(*sp.polygon([(74, 3), (95, 12), (74, 21)]), tip)
    for dy in (1, -1):
        c.fill(*sp.polygon([(2, 12), (18, 12), (24, 12 + 9 * dy), (8, 12 + 9 * dy)]), tip)
    return c


def _glow():
    c = sp.Canvas(128, 48, (1.0, 1.0, 1.0))
    for k in range(8, 0, -1):
        c.fill(*sp.ellipse(64, 24, 7.8 * k, 2.9 * k), sp.hexc("#FFFFFF"), 0.14)
    return c


def _stick():
    c = sp.Canvas(24, 120)
    c.fill(*sp.capsule(12, 8, 12, 112, 5), sp.hexc("#8D6E63"))
    c.fill(*sp.capsule(12, 84, 12, 108, 6), sp.hexc("#5D4037"))
    return c


def _bow():
    c = sp.Canvas(56, 120)
    c.fill(*sp.arc(8, 60, 50, -70, 70, 4.5), sp.hexc("#795548"))
    c.fill(*sp.capsule(25, 13, 25, 107, 1.2), sp.hexc("#ECEFF1"))
    c.fill(*sp.rbox(52, 60, 4, 10, 2), sp.hexc("#4E342E"))
    return c


def draw(content_root):
    base = os.path.join(content_root, FOLDER)
    pictures = {"箭-" + e: _arrow(color) for e, color in ELEMENTS.items()}
    pictures.update({"箭-光": _glow(), "武器-棍": _stick(), "武器-弓": _bow()})
    for name, canvas in pictures.items():
        canvas.png(os.path.join(base, name + ".png"))
        _json(os.path.join(base, name + ".sprite.json"), {"pixelsPerUnit": PPU})


# ---- templates ---------------------------------------------------------------------------------

def shot_arrow(element):
    color = ELEMENTS[element]
    glow = {"name": "光", "scale": [1.3, 1.8, 1],
            "components": [{"type": "SpriteRenderer", "sprite": FOLDER + "/箭-光",
                            "color": color + "99", "sortingLayerName": "Default",
                            "sortingOrder": 5}]}
    trail = {"name": "ArrowLine", "position": [-0.4, 0, 0],
             "components": [{"type": "TrailRenderer", "time": 0.8, "startWidth": 0.12,
                             "endWidth": 0, "startColor": color + "CC",
                             "endColor": color + "00", "minVertexDistance": 0.1,
                             "sortingLayerName": "Default", "sortingOrder": 4}]}
    fix = {"name": "修正用碰撞器", "active": False, "layer": ARROW_LAYER,
           "components": [{"type": "BoxCollider2D", "size": [0.5, 0.2]}]}
    return {"name": "角色射的箭-" + element, "tag": "Arrow", "layer": ARROW_LAYER,
            "components": [
                {"type": "SpriteRenderer", "sprite": FOLDER + "/箭-" + element,
                 "sortingLayerName": "Default", "sortingOrder": 6},
                {"type": "Rigidbody2D", "bodyType": 0, "gravityScale": 0.05, "linearDrag": 0.06,
                 "collisionDetection": 1},
                {"type": "BoxCollider2D", "size": list(ARROW_SIZE), "isTrigger": True},
                {"type": "ArrowFly", "_flySpeedY": FLY_SPEED_Y, "_maxHeight": FLOAT_MAX,
                 "_minHeight": FLOAT_MIN},
                {"type": "ArrowDamage", "_damage": 1}],
            "children": [glow, trail, fix]}


def write_all(content_root):
    draw(content_root)
    pool = os.path.join(content_root, "跨场景的资源", "资源池内的")
    for element in ELEMENTS:
        _json(os.path.join(pool, "角色射的箭-" + element + ".prefab.json"), shot_arrow(element))
    # The bricks' arrow flies to the attack button and gives the character an arrow.
    pickup_path = os.path.join(pool, "砖块里的箭.prefab.json")
    with open(pickup_path, encoding="utf-8") as f:
        pickup = json.load(f)
    if not any(c["type"] == "GiveArrow" for c in pickup["components"]):
        pickup["components"].append({"type": "GiveArrow"})
    _json(pickup_path, pickup)


# ---- HUD ---------------------------------------------------------------------------------------

def add(ids, m, canvas_children, character, mono, anchored):
    """The weapon change (left of the attack button) and the no-arrow tip (above it) on the HUD;
    the character's attack gets the tip, the scene component the weapon change."""
    obj, rect, image, text = m.obj, m.rect, m.image, m.text
    slots = []
    for i, caption in enumerate(("棍", "弓")):
        sid = ids()
        slots.append(obj("格-" + caption, [rect(ids, (-70 + 140 * i, 0), (120, 120)),
                                            m.rounded(image(ids, "#FFFFFF55"))],
                         [obj("字", [rect(ids, stretch=True), text(ids, caption, 80, "#FFFFFF")])],
                         oid=sid))
    base_id, outline_id, grid_id, switcher_id = ids(), ids(), ids(), ids()
    base_img = m.rounded(image(ids, "#FFE08200"))
    bright = obj("亮底", [rect(ids, (70, 0), (130, 130)), base_img],
                 [obj("光", [rect(ids, (0, 0), (90, 90)),
                             image(ids, "#FFFFFFFF", sprite="图片/星星@128")], active=False)],
                 oid=base_id)
    outline = obj("选中框", [rect(ids, (-70, 0), (136, 136)),
                           m.rounded(image(ids, "#FFB300"), m.ROUNDED_PANEL)], oid=outline_id)
    grid = obj("武器格", [rect(ids, (0, 0), (300, 160)), m.rounded(image(ids, "#00000066"))],
               [bright, outline] + slots, oid=grid_id)
    switcher = anchored(obj("武器切换", [
        rect(ids, (-390, 330), (300, 160)),
        {"type": "WeaponSwitcher", "id": switcher_id, "weaponGrid": {"ref": grid_id},
         "selectedOutline": {"ref": outline_id}, "brightBaseImage": {"ref": base_img["id"]},
         "weaponSlots": [{"ref": s["id"]} for s in slots]}], [grid], oid=ids()), (1, 0))
    tip_id = ids()
    tip = anchored(obj("没箭提示", [rect(ids, (-430, 300), (420, 110)),
                                  m.rounded(image(ids, "#5D4037DD"))],
                       [obj("字", [rect(ids, stretch=True), text(ids, "", 52, "#FFFFFF")])],
                       active=False, oid=tip_id), (1, 0))
    canvas_children += [switcher, tip]
    mono["weaponController"] = {"ref": switcher["id"]}
    for c in character["components"]:
        if c["type"] == "CharacterAttack":
            c["noArrowTip"] = {"ref": tip_id}
