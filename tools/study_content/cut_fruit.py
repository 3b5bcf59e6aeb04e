"""The fruit-cutting pinyin review "切水果复习" (FlowLineCutFruitMono and its spawner, fruits,
blade and arrow).

Called by make_study_content.py; `write_template(templates)` draws the pictures under
content/预制体-识字/切水果复习/, writes the template 预制体-识字/切水果复习.prefab.json and returns
its path (the scene component's field cutFruitPrefab).

The root is a canvas of its own, made without a parent and fitted at the camera like the link
canvas (canvas units, 100 to a world unit; physics at unit scale 1). Fruits are UI pictures with
dynamic bodies (mass 1.2, so the throw's impulse of 16 lifts them about 9 units: from the spawn
points just under the screen to a little above the middle) and trigger circles; each spawn
point is named after its sideways push and sits on the other side of the middle, so every fruit
crosses it. The four fruits' pictures are named 3, 7, 12 and 4 (the juices 0, 1, 2 and 0), the
gold "?" prop fruit takes juice 3. The equation box lies at the bottom of the link area, the
dial top left; the arrow waits left of the screen at the dial's lowered height. The blade is a
bodiless trigger circle with its trail (world units) made on a press.
"""

import make_app_content as m
from make_app_content import Ids, obj, rect, image, text, rounded, write, effect, INK
from cat_review import world_fx

s = m.sprites()

NAME = "切水果复习"
ART = "预制体-识字/切水果复习/"
KAITI = "FangZheng_Kaiti_SDF"
PINYIN = "Mulish_Pinyin_Fixed_SDF"
BLADE_TAG = "切水果-刀光"
DIAL_TAG = "切水果-表盘"
FRUIT = 150
FRUIT_MASS = 1.2
# Fruits and halves are world sprites drawn just under the game's canvas (its box and labels
# above them).
FRUIT_ORDER = 15
SPAWN_Y = -720
SPAWN_STEP = 220
# (picture name, skin, flesh, juice colours)
FRUITS = [("3", "#E53935", "#FFF3E0"), ("7", "#FB8C00", "#FFE0B2"),
          ("12", "#43A047", "#EF5350"), ("4", "#D81B60", "#F8BBD0")]
JUICES = [("#E53935", "#FF8A80"), ("#FB8C00", "#FFD180"), ("#43A047", "#EF5350"),
          ("#FFD54F", "#FFFFFF")]


def _save(canvas, name, ppu=100):
    return m.save_sprite(canvas, ART + name, ppu)


def _fruit_body(c, name, skin, flesh):
    cx = cy = FRUIT / 2
    if name == "12":  # a watermelon: green with dark stripes
        c.fill(*s.circle(cx, cy - 4, 66), s.hexc(skin))
        for dx in (-40, -14, 14, 40):
            c.fill(*s.capsule(cx + dx, cy + 50, cx + dx * 1.1, cy - 56, 5), s.hexc("#1B5E20"))
    elif name == "4":  # a strawberry: a rounded heart with seeds
        c.fill(*s.circle(cx - 22, cy + 12, 40), s.hexc(skin))
        c.fill(*s.circle(cx + 22, cy + 12, 40), s.hexc(skin))
        c.fill(*s.polygon([(cx - 60, cy + 6), (cx + 60, cy + 6), (cx, cy - 66)]), s.hexc(skin))
        for px, py in ((-24, 20), (0, 30), (24, 20), (-14, -6), (14, -6), (0, -30)):
            c.fill(*s.ellipse(cx + px, cy + py, 3, 5), s.hexc("#FFF59D"))
    else:  # an apple or an orange
        c.fill(*s.circle(cx, cy - 6, 62), s.hexc(skin))
        if name == "7":
            for px, py in ((-20, 10), (16, -18), (26, 22), (-8, -34)):
                c.fill(*s.circle(cx + px, cy + py, 3), s.hexc("#EF6C00"))
    c.fill(*s.ellipse(cx - 24, cy + 22, 14, 9), s.hexc("#FFFFFF"), 0.45)
    # Stem and leaf.
    c.fill(*s.capsule(cx, cy + 52, cx + 4, cy + 70, 4), s.hexc("#6D4C41"))
    c.fill(*s.ellipse(cx + 20, cy + 64, 16, 7), s.hexc("#66BB6A"))


def draw_fruits():
    out = {}
    for name, skin, flesh in FRUITS:
        c = s.Canvas(FRUIT, FRUIT, clear=s.hexc(skin))
        _fruit_body(c, name, skin, flesh)
        whole = _save(c, name)
        halves = []
        for side, x0 in (("左", 0), ("右", 1)):
            h = s.Canvas(FRUIT // 2, FRUIT, clear=s.hexc(skin))
            cx = FRUIT // 2 if x0 == 0 else 0
            h.fill(*s.circle(cx, FRUIT / 2 - 6, 62), s.hexc(skin))
            h.fill(*s.circle(cx, FRUIT / 2 - 6, 52), s.hexc(flesh))
            for py in (-20, 6, 30):
                h.fill(*s.ellipse(cx + (-18 if x0 == 0 else 18), FRUIT / 2 + py, 3, 6),
                       s.hexc("#3E2723"))
            halves.append(_save(h, name + "-" + side))
        out[name] = (whole, halves)
    return out


def draw_prop():
    c = s.Canvas(FRUIT, FRUIT, clear=s.hexc("#FFC107"))
    cx = cy = FRUIT / 2
    c.fill(*s.circle(cx, cy, 68), s.hexc("#FFA000"))
    c.fill(*s.circle(cx, cy, 60), s.hexc("#FFD54F"))
    c.fill(*s.ellipse(cx - 24, cy + 26, 16, 10), s.hexc("#FFFFFF"), 0.6)
    return _save(c, "道具")


def draw_dial():
    face = s.Canvas(180, 180, clear=s.hexc("#FFFFFF"))
    face.fill(*s.circle(90, 90, 88), s.hexc("#5D4037"))
    face.fill(*s.circle(90, 90, 78), s.hexc("#FFFDF5"))
    import math
    for k in range(10):
        a = math.pi / 2 - 2 * math.pi * k / 10
        face.fill(*s.capsule(90 + 62 * math.cos(a), 90 + 62 * math.sin(a),
                             90 + 72 * math.cos(a), 90 + 72 * math.sin(a), 4),
                  s.hexc("#FF7043" if k == 0 else "#8D6E63"))
    face.fill(*s.circle(90, 90, 8), s.hexc("#5D4037"))
    hand = s.Canvas(16, 80, clear=s.hexc("#E53935"))
    hand.fill(*s.capsule(8, 10, 8, 74, 5), s.hexc("#E53935"))
    arrow = s.Canvas(320, 60, clear=s.hexc("#8D6E63"))
    arrow.fill(*s.capsule(20, 30, 270, 30, 6), s.hexc("#8D6E63"))
    arrow.fill(*s.polygon([(250, 8), (318, 30), (250, 52)]), s.hexc("#546E7A"))
    for x in (14, 34, 54):
        arrow.fill(*s.polygon([(x, 30), (x + 22, 30), (x - 4, 56)]), s.hexc("#E53935"))
        arrow.fill(*s.polygon([(x, 30), (x + 22, 30), (x - 4, 4)]), s.hexc("#E53935"))
    return _save(face, "表盘"), _save(hand, "指针"), _save(arrow, "箭")


def _world(name, components, children=(), oid=None, pos=(0, 0)):
    """A plain object under the canvas scaled so that its own units are world units."""
    o = {"name": name, "layer": m.UI, "scale": [100, 100, 1],
         "position": [pos[0], pos[1], 0], "components": components}
    if oid is not None:
        o["id"] = oid
    if children:
        o["children"] = list(children)
    return o


def _sprite(sprite, order=FRUIT_ORDER):
    return {"type": "SpriteRenderer", "sprite": sprite, "sortingLayerName": "Default",
            "sortingOrder": order}


def fruit_body(halves_id):
    return [{"type": "Rigidbody2D", "bodyType": 0, "gravityScale": 1, "useAutoMass": False,
             "mass": FRUIT_MASS, "angularDrag": 0},
            {"type": "FlowLineCutFruitOnEveryFruit", "slicing": {"ref": halves_id}}]


def fruit_template(name, sprite, halves_id):
    """An ordinary fruit: a world sprite (1.5 units) with its body and trigger circle."""
    return _world("水果-" + name,
                  [_sprite(sprite),
                   {"type": "CircleCollider2D", "radius": FRUIT * 0.45 / 100, "isTrigger": True}]
                  + fruit_body(halves_id))


def prop_template(ids, sprite, halves_id, extra):
    """The prop fruit: a picture on the canvas, its "?" a label a script can find."""
    return obj("水果-道具",
               [rect(ids, (0, 0), (FRUIT, FRUIT)), image(ids, "#FFFFFF", sprite=sprite),
                {"type": "CircleCollider2D", "radius": FRUIT * 0.45, "isTrigger": True}]
               + fruit_body(halves_id), list(extra))


def halves_template(name, pictures, oid):
    parts = []
    for i, (pic, x) in enumerate(zip(pictures, (-FRUIT / 400, FRUIT / 400))):
        parts.append({"name": str(i), "layer": m.UI, "position": [x, 0, 0],
                      "components": [_sprite(pic),
                                     {"type": "Rigidbody2D", "bodyType": 0, "gravityScale": 1}]})
    return _world("切开-" + name, [], parts, oid=oid)


def write_template(templates):
    fruits = draw_fruits()
    prop_sprite = draw_prop()
    face, hand_sprite, arrow_sprite = draw_dial()
    ids = Ids()
    game_id, spawn_id, box_id, label_id, score_id, arrow_id, hand_id = (ids() for _ in range(7))
    trail_id, blade_id = ids(), ids()

    # ---- templates, kept under an inactive holder ----
    models, fruit_ids = [], []
    for name, _, _ in FRUITS:
        whole, halves = fruits[name]
        hid, fid = ids(), ids()
        models.append(halves_template(name, halves, hid))
        f = fruit_template(name, whole, hid)
        f["id"] = fid
        fruit_ids.append(fid)
        models.append(f)
    # The prop fruit breaks in two gold halves.
    prop_halves = ids()
    gold = s.Canvas(FRUIT // 2, FRUIT, clear=s.hexc("#FFC107"))
    gold_r = s.Canvas(FRUIT // 2, FRUIT, clear=s.hexc("#FFC107"))
    gold.fill(*s.circle(FRUIT // 2, FRUIT / 2, 66), s.hexc("#FFD54F"))
    gold_r.fill(*s.circle(0, FRUIT / 2, 66), s.hexc("#FFD54F"))
    models.append(halves_template("道具", [_save(gold, "道具-左"), _save(gold_r, "道具-右")],
                                  prop_halves))
    mark = obj("问号", [rect(ids, (0, -4), (FRUIT, FRUIT)),
                      text(ids, "?", 110, "#8D4A00", font=PINYIN)])
    prop_id = ids()
    prop = prop_template(ids, prop_sprite, prop_halves, [mark])
    prop["id"] = prop_id
    models.append(prop)
    juice_ids = []
    for i, (a, b) in enumerate(JUICES):
        fx = world_fx(effect("果汁-%d" % i, duration=0.5, loop=False, lifetime=(0.4, 0.8),
                             speed=(1.5, 3.5), size=(0.15, 0.35), colors=(a, b),
                             bursts=[(0, 24)], gravity=0.6, max_particles=30), play=True)
        fx["id"] = ids()
        juice_ids.append(fx["id"])
        models.append(fx)
    trail = {"name": "拖尾", "id": trail_id, "layer": m.UI,
             "components": [{"type": "TrailRenderer", "time": 0.25, "startWidth": 0.2,
                             "endWidth": 0, "startColor": "#FFFFFFEE", "endColor": "#B3E5FC00",
                             "minVertexDistance": 0.05, "sortingLayerName": "Word",
                             "sortingOrder": 5}]}
    models.append(trail)
    holder = obj("模板", [rect(ids, (0, 0), (10, 10))], models, active=False)

    # ---- spawn points under the screen, each named after its sideways push ----
    points, point_ids = [], []
    for n in range(-3, 4):
        pid = ids()
        point_ids.append(pid)
        points.append(obj(str(n), [rect(ids, (-SPAWN_STEP * n, SPAWN_Y), (10, 10))], oid=pid))
    spawn_points = obj("出生点", [rect(ids, (0, 0), (10, 10))], points)
    spawner = obj("生成器", [rect(ids, (0, SPAWN_Y), (10, 10)),
                          {"type": "FlowLineCutFruitOnFruitSpawn", "id": spawn_id,
                           "fruitPrefab": [{"ref": f} for f in fruit_ids],
                           "specialOne": {"ref": prop_id},
                           "spawnPoints": [{"ref": p} for p in point_ids],
                           "_minDelay": 0.5, "_maxDelay": 1.0}])
    fruit_layer = obj("水果层", [rect(ids, (0, 0), (10, 10))], [spawner])

    # ---- the dial (top left) and the arrow that carries it off ----
    hand = obj("指针", [rect(ids, (0, 0), (16, 80), pivot=(0.5, 0.12)),
                      image(ids, "#FFFFFF", sprite=hand_sprite)], oid=hand_id)
    dial = obj("表盘", [rect(ids, (0, 0), (180, 180)), image(ids, "#FFFFFF", sprite=face),
                      {"type": "BoxCollider2D", "size": [150, 150]},
                      {"type": "PositionConstraint", "constraintActive": False,
                       "sources": [{"sourceTransform": {"ref": arrow_id}, "weight": 1}]}],
               [hand])
    dial["tag"] = DIAL_TAG
    arrow = obj("箭", [rect(ids, (-1700, -64), (320, 60), pivot=(1, 0.5)),
                      {"type": "Canvas", "overrideSorting": True, "sortingOrder": 30},
                      image(ids, "#FFFFFF", sprite=arrow_sprite),
                      {"type": "BoxCollider2D", "size": [60, 50], "offset": [-30, 0],
                       "isTrigger": True},
                      {"type": "FlowLineCutFruitOnArrow"}], oid=arrow_id)
    clock = obj("计时", [rect(ids, (-700, 230), (10, 10))], [dial, arrow])

    # ---- the equation box at the bottom; the labels are made beside it ----
    panel = obj("算式底板", [rect(ids, (0, -300), (1100, 150)),
                         rounded(image(ids, "#5D4037DD"))])
    # Items not revealed yet stand dim; the game lights each in white.
    box_text = text(ids, "", 84, "#A1887F", font=PINYIN)
    box_text["id"] = box_id
    box = obj("算式", [rect(ids, (0, -300), (1100, 150)), box_text])
    label_text = text(ids, "", 56, "#FFFFFF", font=KAITI)
    label_text["id"] = label_id
    label_text["horizontalOverflow"] = 1
    label = obj("揭示", [rect(ids, (0, 0), (400, 80)), label_text], active=False)
    reveal = obj("算式区", [rect(ids, (0, 0), (10, 10))], [panel, box, label])

    # ---- "+1", rising from a cut fruit ----
    score = obj("+1", [rect(ids, (0, 0), (160, 90)), text(ids, "+1", 80, "#FFEB3B", font=PINYIN)],
                active=False, oid=score_id)
    scores = obj("得分层", [rect(ids, (0, 0), (10, 10))], [score])

    # ---- the blade ----
    blade = obj("刀光", [rect(ids, (0, -2000), (10, 10)),
                       {"type": "CircleCollider2D", "radius": 45, "isTrigger": True,
                        "enabled": False},
                       {"type": "FlowLineCutFruitOnBlade", "trailPrefab": {"ref": trail_id}}],
                oid=blade_id)
    blade["tag"] = BLADE_TAG

    game = {"type": "FlowLineCutFruitMono", "id": game_id,
            "content": {"ref": label_id}, "bottomBox": {"ref": box_id},
            "scorePrefab": {"ref": score_id}, "juices": [{"ref": j} for j in juice_ids],
            "spawn": {"ref": spawn_id}, "arrow": {"ref": arrow_id}, "watch": {"ref": hand_id}}
    root = obj(NAME, [rect(ids, stretch=True),
                      {"type": "Canvas", "overrideSorting": True, "sortingOrder": 20}, game],
               [holder, spawn_points, fruit_layer, clock, reveal, scores, blade])
    write(templates + NAME + ".prefab.json", root)
    return templates + NAME
