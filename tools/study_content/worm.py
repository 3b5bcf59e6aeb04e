"""The caterpillar "04毛毛虫" (FlowLineGameWormMono) and its drawn pictures, and the scene that
carries it, 测试场景-毛毛虫 (the study screen's road with the character and no lesson started:
its scene component places the radical brick that makes the game).

Called by make_study_content.py; `write_template(templates)` draws the pictures under
content/预制体-识字/毛毛虫/ and writes the template 预制体-识字/04毛毛虫.prefab.json, returning its
path (the data holder's item "04毛毛虫").

The template's root is a world canvas (a world unit is 100 canvas units) that the road makes at
the camera and places two units right of and one above the brick, that is about 3.2 units left
of and 0.6 above the camera's centre. Its figures are canvas units from that origin: the ring
and the cocoon's end place are the origin; the head starts at its lower left; the eight fix
points of the field stand right of the ring in two rows; the title above them and the notice
above the title (it slides away left over nothing). All of it lies inside the view from 4:3 to 19.5:9 (x -504 … 1152, y -460 … 314 in
these units), between the road HUD's top row and its bottom buttons.
"""
import math

import make_app_content as m
from make_app_content import Ids, obj, rect, image, text, write

s = m.sprites()

NAME = "04毛毛虫"
CARRIER = "测试场景-毛毛虫"
ART = "预制体-识字/毛毛虫/"
KAITI = m.KAITI
INK = "#3E2723"
GREEN = "#7CB342"
DARK_GREEN = "#33691E"
RAINBOWS = ["#FFB74D", "#81D4FA"]
HEAD_AT = (-400, 20)
FIX_POINTS = [(x, y) for y in (20, -300) for x in (320, 570, 820, 1060)]
CARD = (150, 200)
RING_RADIUS = 190


def _save(canvas, name, ppu=100):
    return m.save_sprite(canvas, ART + name, ppu)


def _c(color):
    return s.hexc(color)


# ---- pictures ---------------------------------------------------------------------------------

def draw_head():
    """The caterpillar's head: a round green face with two feelers (its eyes are the word card)."""
    w, h = 200, 240
    c = s.Canvas(w, h, clear=_c(GREEN))
    for side in (-1, 1):
        c.fill(*s.capsule(w / 2 + side * 30, 170, w / 2 + side * 62, 228, 5), _c(DARK_GREEN))
        c.fill(*s.circle(w / 2 + side * 62, 228, 10), _c("#E53935"))
    c.fill(*s.circle(w / 2, 96, 94), _c(DARK_GREEN))
    c.fill(*s.circle(w / 2, 96, 88), _c(GREEN))
    for side in (-1, 1):
        c.fill(*s.circle(w / 2 + side * 58, 66, 14), _c("#F48FB1"), 0.8)
    return _save(c, "头")


def draw_leaf():
    """A leaf on a card: a pointed oval with its vein."""
    w, h = 90, 110
    c = s.Canvas(w, h, clear=_c("#66BB6A"))
    pts = []
    for k in range(40):
        t = 2 * math.pi * k / 40
        x = w / 2 + 36 * math.sin(t) * (0.55 + 0.45 * math.cos(t) ** 2) * 1.0
        y = h / 2 + 50 * math.cos(t)
        pts.append((x, y))
    c.fill(*s.polygon(pts), _c("#66BB6A"))
    c.fill(*s.capsule(w / 2, 8, w / 2, h - 8, 2.5), _c("#2E7D32"))
    for k in range(3):
        y = 30 + 22 * k
        for side in (-1, 1):
            c.fill(*s.capsule(w / 2, y, w / 2 + side * 20, y + 14, 1.8), _c("#2E7D32"))
    return _save(c, "树叶")


def draw_cocoon():
    """The cocoon: a pale oval wound with silk."""
    w, h = 240, 300
    c = s.Canvas(w, h, clear=_c("#F5E6C8"))
    c.fill(*s.ellipse(w / 2, h / 2, 112, 144), _c("#C8B38A"))
    c.fill(*s.ellipse(w / 2, h / 2, 104, 136), _c("#F5E6C8"))
    for k in range(7):
        y = 50 + 33 * k
        c.fill(*s.arc(w / 2, y - 60, 120, 240, 300, 2.5, steps=10), _c("#D7C49E"))
    return _save(c, "茧")


def draw_ring(name, size, width, color="#FFFFFF"):
    c = s.Canvas(size, size, clear=_c(color))
    c.fill(*s.arc(size / 2, size / 2, size / 2 - width, 0, 360, width / 2, steps=72), _c(color))
    return _save(c, name)


def draw_glow():
    n = 300
    c = s.Canvas(n, n, clear=_c("#FFF59D"))
    for k in range(14, 0, -1):
        c.fill(*s.circle(n / 2, n / 2, 30 + k * 8), _c("#FFF59D"), 0.07)
    return _save(c, "光")


def draw_flame():
    n = 64
    c = s.Canvas(n, n, clear=_c("#FF7043"))
    for k in range(6, 0, -1):
        c.fill(*s.circle(n / 2, n / 2, 5 + k * 4), _c("#FFAB40"), 0.18)
    c.fill(*s.circle(n / 2, n / 2, 10), _c("#FFF176"))
    return _save(c, "火")


# ---- objects ----------------------------------------------------------------------------------

def word_face(ids, name, value, size, oid):
    face = obj(name, [rect(ids, (0, 0), size), image(ids, "#FFFFFF00")],
               [obj("字", [rect(ids, (0, 0), size), text(ids, value, 56, INK, font=KAITI)])])
    face["components"][1]["id"] = oid
    return face


def write_template(templates):
    head_pic, leaf, shell, ring, tip_ring, glow, flame = (
        draw_head(), draw_leaf(), draw_cocoon(), draw_ring("环", 280, 14),
        draw_ring("提示环", 320, 8), draw_glow(), draw_flame())

    ids = Ids()
    (game_id, head_id, body_id, circle_id, mask_id, prefab_id, cocoon_id, tip_id, title_id,
     fire_id, fix_id, fill_id, hint_id, front_id, back_id) = (ids() for _ in range(15))

    # The card: a rounded card with the character, a leaf on its corner; a box the card's size.
    card = obj("模板-字卡", [rect(ids, (0, 0), CARD), m.rounded(image(ids, "#FFF8E1", True)),
                          {"type": "BoxCollider2D", "size": list(CARD)},
                          {"type": "FlowLineGameWormOnCard"}],
               [obj("字", [rect(ids, (0, -6), (140, 140)), text(ids, "", 96, INK, font=KAITI)]),
                obj("树叶", [rect(ids, (46, 74), (70, 86)), image(ids, "#FFFFFF", sprite=leaf),
                           {"type": "UIDissolve", "duration": 0.6, "width": 0.4, "softness": 0.6,
                            "color": "#8BC34AFF"}])],
               active=False, oid=prefab_id)

    # The head: its picture (dissolving at the cocoon), the countdown ring, the hint ring, the
    # word card (its eyes, the hint's character on its back), the radical name, the fire trail.
    fill = obj("倒计时环", [rect(ids, (0, -24), (280, 280)),
                         {"type": "Image", "id": fill_id, "color": "#FFB300", "sprite": ring,
                          "raycastTarget": False, "imageType": 3, "fillMethod": 4,
                          "fillOrigin": 2, "fillAmount": 0}])
    hint = obj("提示圈", [rect(ids, (0, -24), (320, 320)), image(ids, "#FFFFFFCC", sprite=tip_ring),
                       {"type": "TweenAnimation", "animationType": "scale",
                        "endValueV3": [1.12, 1.12, 1], "duration": 0.6, "ease": "InOutSine",
                        "loops": -1, "loopType": "yoyo"}], oid=hint_id)
    word_card = obj("字卡", [rect(ids, (0, -20), (150, 90)),
                           {"type": "CardTurnOver", "cardFront": {"ref": front_id},
                            "cardBack": {"ref": back_id}}],
                    [word_face(ids, "正面", "◕.◕", (150, 90), ids()),
                     word_face(ids, "背面", "", (150, 90), ids())])
    word_card["children"][0]["id"] = front_id
    word_card["children"][1]["id"] = back_id
    word_card["children"][1]["active"] = False
    radical = obj("偏旁", [rect(ids, (0, -172), (260, 70)), text(ids, "", 46, "#FFFFFF", font=KAITI)])
    radical_back = obj("偏旁底", [rect(ids, (0, -172), (230, 72)),
                                m.rounded(image(ids, DARK_GREEN + "E0"))])
    fire = obj("火焰", [rect(ids, (0, 0), (64, 64)), image(ids, "#FFFFFF", sprite=flame),
                      {"type": "CircleMover", "id": fire_id, "circleTime": 3}], active=False)
    head = obj(HEAD_NAME, [rect(ids, HEAD_AT, (200, 240)),
                           image(ids, "#FFFFFF", sprite=head_pic),
                           {"type": "UIDissolve", "duration": 0.8, "width": 0.4, "softness": 0.6,
                            "color": "#C5E1A5FF"},
                           {"type": "CircleCollider2D", "radius": 100, "isTrigger": True},
                           {"type": "FlowLineGameWormOnHead", "id": head_id, "bodySpeed": 5,
                            "gap": 10, "circleTip": {"ref": hint_id},
                            "fillImg": {"ref": fill_id}}],
               [hint, fill, radical_back, radical, word_card, fire])

    body = obj("身体", [rect(ids, (0, 0), (10, 10))], oid=body_id)
    points = obj("放置点", [rect(ids, (0, 0), (10, 10))],
                 [obj("点%d" % (i + 1), [rect(ids, p, (10, 10))]) for i, p in enumerate(FIX_POINTS)],
                 oid=fix_id)
    circle = obj("圈模板", [rect(ids, (0, 0), (10, 10)),
                         {"type": "RadialLayout", "fDistance": RING_RADIUS, "MinAngle": 0,
                          "MaxAngle": 0, "StartAngle": 90}], active=False, oid=circle_id)
    mask = obj("光", [rect(ids, (0, 0), (340, 340)), image(ids, "#FFFFFF", sprite=glow)],
               active=False, oid=mask_id)
    cocoon_img = image(ids, "#FFFFFF", True, sprite=shell)
    cocoon = obj("茧", [rect(ids, (0, 0), (200, 250)), cocoon_img,
                       {"type": "Toggle", "targetGraphic": {"ref": cocoon_img["id"]},
                        "enabled": False}],
                 [obj("偏旁图", [rect(ids, (0, 0), (130, 130)), image(ids, "#3E272300")]),
                  obj("偏旁名", [rect(ids, (0, -4), (190, 80)),
                               text(ids, "", 48, INK, font=KAITI)])],
                 active=False, oid=cocoon_id)
    title = obj("标题", [rect(ids, (660, 190), (900, 84)), m.rounded(image(ids, "#FFFFFFD0"))],
                [obj("字幕", [rect(ids, (0, 0), (880, 84)),
                            {**text(ids, "", 52, INK, font=KAITI), "id": title_id}])])
    end_tip = obj("吃完提示", [rect(ids, (820, 282), (500, 90)),
                             {**text(ids, "", 60, "#E65100", font=KAITI), "id": tip_id}],
                  active=False)
    end_tip_ref = {"ref": tip_id}

    game = {"type": "FlowLineGameWormMono", "id": game_id,
            "head": {"ref": head_id}, "headBodyFollowingParent": {"ref": body_id},
            "circleParent": {"ref": circle_id}, "mask": {"ref": mask_id},
            "bodyPrefab": {"ref": prefab_id}, "cocoon": {"ref": cocoon_id},
            "endTip": end_tip_ref, "subtitle": {"ref": title_id}, "rainbows": RAINBOWS,
            "fireTrailParticle": {"ref": fire_id}, "fixPointsParent": {"ref": fix_id}}
    root = obj(NAME, [rect(ids, stretch=True),
                      {"type": "Canvas", "overrideSorting": True, "sortingOrder": 12}, game],
               [title, circle, points, body, head, cocoon, mask, end_tip, card])
    write(templates + NAME + ".prefab.json", root)
    return templates + NAME


HEAD_NAME = "头"
