"""The yellow blackboard "黑板-黄字黑板": a three-question quiz on a character's parts.

Called by make_study_content.py; writes, under content/:
    黑板黄字/方框.png, 卡片-正面.png, 卡片-背面.png, 箭头.png   its pictures (1 px a canvas unit)
    预制体-识字/黑板-黄字黑板.prefab.json   the template, made under the study canvas (canvas units):
        three boxes "问题1..3" (part one, part two, the character) with "+" and "=" between them,
        the arrow over the current box, four cards "选项1..4" (a CardTurnOver whose front
        "正面" dissolves and whose back "背面" shows while turning), the hint particle that marks
        the right card, and the board's audio source. Each box and card holds a Note naming its
        label "字" (0) and image "图" (1); the touches are EventTrigger entries calling the board
        (a box's click, a card's press and release).
The board keeps to the links' middle band (1656 x 700 between the title and the ground).
"""
import json
import os

import road_art

sp = road_art.sp
FOLDER = "黑板黄字"
TEMPLATE = "预制体-识字/黑板-黄字黑板"
UI_LAYER = 5
KAITI = "FangZheng_Kaiti_SDF"
INK = "#3E2723"
ORANGE = "#E65100"
PAPER = "#FFF8E1"
BOX = (220, 220)
CARD = (230, 250)
BOX_X = (-440, 0, 440)
BOX_Y = 120
DONE_Y = 60
CARD_X = (-465, -155, 155, 465)
CARD_Y = -200
ARROW = (70, 64)
# EventTrigger kinds
POINTER_DOWN, POINTER_UP, POINTER_CLICK = 2, 3, 4


def _json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---- pictures ----------------------------------------------------------------------------------

def _card(w, h, edge, face, inner=None):
    c = sp.Canvas(w, h)
    c.fill(*sp.rbox(w / 2, h / 2, w / 2 - 2, h / 2 - 2, 26), sp.hexc(edge))
    c.fill(*sp.rbox(w / 2, h / 2, w / 2 - 10, h / 2 - 10, 19), sp.hexc(face))
    if inner:
        c.fill(*sp.rbox(w / 2, h / 2, w / 2 - 26, h / 2 - 26, 12), sp.hexc(inner), 0.55)
    return c


def _back(w, h):
    c = _card(w, h, "#BF360C", "#FF8F00")
    for k in range(5):
        star = sp.star_points(w / 2 + (k - 2) * 34, h / 2 + (18 if k % 2 else -18), 13, 6)
        c.fill(*sp.polygon(star), sp.hexc("#FFE082"), 0.9)
    return c


def _arrow(w, h):
    c = sp.Canvas(w, h)
    tip = [(w / 2, 3), (w - 4, h * 0.48), (w * 0.66, h * 0.48), (w * 0.66, h - 3),
           (w * 0.34, h - 3), (w * 0.34, h * 0.48), (4, h * 0.48)]
    c.fill(*sp.polygon(tip), sp.hexc("#D84315"))
    return c


def draw(content_root):
    base = os.path.join(content_root, FOLDER)
    pictures = {
        "方框": _card(BOX[0], BOX[1], "#FF8F00", "#FFFFFF", "#FFF3E0"),
        "卡片-正面": _card(CARD[0], CARD[1], "#8D6E63", "#FFFDF5"),
        "卡片-背面": _back(*CARD),
        "箭头": _arrow(*ARROW),
    }
    for name, canvas in pictures.items():
        canvas.png(os.path.join(base, name + ".png"))
        _json(os.path.join(base, name + ".sprite.json"), {"pixelsPerUnit": 100})


def _pic(name):
    return "%s/%s" % (FOLDER, name)


# ---- the template ------------------------------------------------------------------------------

class Ids:
    def __init__(self):
        self.n = 0

    def __call__(self):
        self.n += 1
        return self.n


def _rect(ids, size=(100, 100), pos=(0, 0), stretch=False):
    r = {"type": "RectTransform", "id": ids(), "pivot": [0.5, 0.5], "anchoredPosition": list(pos)}
    if stretch:
        r.update({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})
    else:
        r.update({"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": list(size)})
    return r


def _obj(name, components, children=(), oid=None, active=True, **extra):
    o = {"name": name, "layer": UI_LAYER, "components": components}
    if oid is not None:
        o["id"] = oid
    if not active:
        o["active"] = False
    if children:
        o["children"] = list(children)
    o.update(extra)
    return o


def _image(ids, sprite=None, color="#FFFFFFFF", raycast=False):
    c = {"type": "Image", "id": ids(), "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    return c


def _text(ids, size, color=INK):
    return {"type": "Text", "id": ids(), "text": "", "font": KAITI, "fontSize": size,
            "color": color, "alignment": 4, "raycastTarget": False, "richText": True}


def _call(host, method, arg=None):
    c = {"target": {"ref": host}, "method": method}
    if arg is not None:
        c["argument"] = {"ref": arg}
    return c


def _face_parts(ids, size, font):
    """The label "字" and the image "图" (a radical picture, shown at its native size x 1.6, its
    light strokes tinted ink; the board makes it opaque when it shows one)."""
    label_id, picture_id = ids(), ids()
    label = _obj("字", [_rect(ids, size), _text(ids, font)], oid=label_id)
    picture = _obj("图", [_rect(ids, (96, 96)), _image(ids, color=INK + "00")], oid=picture_id,
                   scale=[1.6, 1.6, 1])
    return label_id, picture_id, [label, picture]


def _box(ids, host, k):
    oid = ids()
    label_id, picture_id, parts = _face_parts(ids, BOX, 160)
    trigger = {"type": "EventTrigger", "triggers": [
        {"eventID": POINTER_CLICK, "callback": [_call(host, "OnClickQuestion", oid)]}]}
    return oid, _obj("问题%d" % (k + 1),
                     [_rect(ids, BOX, (BOX_X[k], 0)), _image(ids, _pic("方框"), raycast=True),
                      {"type": "Note", "mySiblings": [{"ref": label_id}, {"ref": picture_id}]},
                      trigger], parts, oid=oid)


def _card_obj(ids, host, k):
    oid, front_id, back_id = ids(), ids(), ids()
    label_id, picture_id, parts = _face_parts(ids, CARD, 150)
    front = _obj("正面", [_rect(ids, CARD), _image(ids, _pic("卡片-正面")),
                         {"type": "UIDissolve", "duration": 1.0, "width": 0.4, "softness": 0.6,
                          "color": "#FFB74DFF"}], parts, oid=front_id)
    back = _obj("背面", [_rect(ids, CARD), _image(ids, _pic("卡片-背面"))], oid=back_id,
                rotation=[0, 90, 0])
    trigger = {"type": "EventTrigger", "triggers": [
        {"eventID": POINTER_DOWN, "callback": [_call(host, "OnClickDwonOption", oid)]},
        {"eventID": POINTER_UP, "callback": [_call(host, "OnClickUpOption")]}]}
    # The card's own image is the touch area only (clear).
    return oid, _obj("选项%d" % (k + 1),
                     [_rect(ids, CARD, (CARD_X[k], 0)), _image(ids, color="#FFFFFF00", raycast=True),
                      {"type": "Note", "mySiblings": [{"ref": label_id}, {"ref": picture_id}]},
                      {"type": "CardTurnOver", "cardFront": {"ref": front_id},
                       "cardBack": {"ref": back_id}, "flipingTime": 0.2},
                      trigger], [back, front], oid=oid)


def _sign(ids, name, value, x):
    t = _text(ids, 130, ORANGE)
    t["text"] = value
    return _obj(name, [_rect(ids, (160, 160), (x, 0)), t])


def _tip(ids):
    """Sparkles round the right card; world units (the object undoes the canvas's 0.01)."""
    ps = {"type": "ParticleSystem", "id": ids(), "sortingLayerName": "Word", "sortingOrder": 10,
          "main": {"duration": 1.2, "loop": True, "playOnAwake": False,
                   "startLifetime": [0.6, 1.0], "startSpeed": [0.2, 0.5], "startSize": [0.12, 0.26],
                   "startColor": {"min": "#FFD54F", "max": "#FFFFFF"}, "gravityModifier": 0,
                   "maxParticles": 60, "simulationSpace": "local"},
          "emission": {"rateOverTime": 30, "bursts": []},
          "shape": {"shapeType": "circle", "radius": 1.3, "radiusThickness": 0.2},
          "renderer": {"sprite": "FX/圆点"},
          "colorOverLifetime": {"enabled": True, "color": [[0, "#FFFFFFFF"], [0.6, "#FFFFFFFF"],
                                                           [1, "#FFFFFF00"]]},
          "sizeOverLifetime": {"enabled": True, "size": [[0, 1], [1, 0.2]]}}
    return ps["id"], {"name": "提示粒子", "layer": UI_LAYER, "scale": [100, 100, 1],
                      "components": [ps]}


def template():
    ids = Ids()
    host = ids()
    arrow_id = ids()
    boxes, cards = [], []
    box_objs, card_objs = [], []
    for k in range(3):
        oid, o = _box(ids, host, k)
        boxes.append(oid)
        box_objs.append(o)
    for k in range(4):
        oid, o = _card_obj(ids, host, k)
        cards.append(oid)
        card_objs.append(o)
    # The boxes' parent comes to its local y 0 when the quiz is done: its holder keeps that place
    # above the subtitle panel that follows.
    questions = _obj("题目", [_rect(ids, (1400, 260), (0, BOX_Y - DONE_Y))],
                     [box_objs[0], _sign(ids, "加号", "+", (BOX_X[0] + BOX_X[1]) / 2), box_objs[1],
                      _sign(ids, "等号", "=", (BOX_X[1] + BOX_X[2]) / 2), box_objs[2]])
    holder = _obj("题板", [_rect(ids, (1400, 260), (0, DONE_Y))], [questions])
    options = _obj("选项", [_rect(ids, (1400, 280), (0, CARD_Y))], card_objs)
    arrow = _obj("箭头", [_rect(ids, ARROW, (BOX_X[0], BOX_Y + BOX[1] / 2 + 50)),
                         _image(ids, _pic("箭头"))], oid=arrow_id)
    tip_id, tip = _tip(ids)
    panel = _obj("底板", [_rect(ids, (1640, 700), (0, -30)),
                          {"type": "Image", "id": ids(), "color": PAPER, "raycastTarget": False,
                           "sprite": "图集/圆角#面板", "imageType": 1}])
    board = {"type": "GameYellowBlackboardMono", "id": host,
             "allQuestions": [{"ref": b} for b in boxes],
             "allOptions": [{"ref": c} for c in cards],
             "arrow": {"ref": arrow_id}, "tipParticle": {"ref": tip_id}}
    # The board's own source: silent until a set-up gives it something to play; the quiz's end
    # fades it out.
    audio = {"type": "AudioSource", "playOnAwake": False}
    return _obj("黑板-黄字黑板",
                [_rect(ids, stretch=True),
                 {"type": "Canvas", "overrideSorting": True, "sortingOrder": 20},
                 board, audio],
                # The boxes after the cards: a right card's front flies into its box over them.
                [panel, options, holder, arrow, tip])


def write_content(content_root):
    draw(content_root)
    _json(os.path.join(content_root, TEMPLATE + ".prefab.json"), template())
