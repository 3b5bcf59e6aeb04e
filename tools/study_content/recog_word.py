"""The recognise-on-the-bridge review "桥上认字复习" (FlowLineRecogWordMono) and its drawn
pictures.

Called by make_study_content.py; `write_template(templates)` writes the pictures under
content/预制体-识字/桥上认字复习/ and the template 预制体-识字/桥上认字复习.prefab.json, and
returns the scene component's field naming it (recogPrefab).

The template stretches over the link canvas of 03小猫场景 (canvas units, a world unit is 100;
bodies at world scale). The bridge's surface "桥面" stands at the review ground's height (the
game moves it there; the template has it at the ground's surface, -501): two planked decks
tagged "Ground" and the hole between them under the first balloon, whose lid "洞" is a solid
collider the game opens. Four balloons float in a row above it (string, character, coin marker
as third child); a drum drops from a pressed balloon. A truck "小车" carrying the pinyin drives
over the bridge from the left and falls through the hole; a milestone sign stands at the left
end; rain falls over the scene; the dimming panel goes to the screen's canvas for the slow
motion. The circle that marks the right balloon pulses by a tween of id "loop".
"""
import math

import make_app_content as m
from make_app_content import Ids, obj, rect, image, text, write, effect

s = m.sprites()

NAME = "桥上认字复习"
ART = "预制体-识字/桥上认字复习/"
KAITI = m.KAITI
PINYIN = "Mulish_Pinyin_Fixed_SDF"
INK = "#3E2723"
# The review ground's surface (world -5.01) in canvas units.
SURFACE_Y = -501
BALLOON_X = (-600, -200, 200, 600)
BALLOON_ROW_Y = 40           # the row; a balloon stands at local y 80 in it
BALLOON = (170, 210)
BALLOON_Y = 80               # a balloon's local y in its row (the game puts it there)
MARKER_Y = 99                # the coin marker's local y in its balloon
HOLE_X, HOLE_W = BALLOON_X[0], 190
DECK_H = 40
LID_RISE = 8                 # the hole's lid above the deck (canvas units)
DRUM_R = 55
HALF_W = 1300                # the decks reach past the widest screen
TRUCK = (240, 140)
COLORS = ("#EF5350", "#42A5F5", "#66BB6A", "#FFA726")


def _save(canvas, name, ppu=100):
    return m.save_sprite(canvas, ART + name, ppu)


def _c(color):
    return s.hexc(color)


# ---- pictures ---------------------------------------------------------------------------------

def draw_balloon(color):
    w, h = BALLOON
    c = s.Canvas(w, h, clear=_c(color))
    c.fill(*s.polygon([(w / 2 - 12, 4), (w / 2 + 12, 4), (w / 2, 22)]), _c(color))
    c.fill(*s.ellipse(w / 2, h / 2 + 10, w / 2 - 4, h / 2 - 14), _c(color))
    # A light disc behind the character, a shine at the top left.
    c.fill(*s.circle(w / 2, h / 2 + 10, 62), _c("#FFFFFF"), 0.85)
    c.fill(*s.ellipse(w / 2 - 46, h / 2 + 62, 14, 24), _c("#FFFFFF"), 0.6)
    return _save(c, "气球-" + color[1:])


def draw_string():
    c = s.Canvas(20, 160, clear=_c("#8D6E63"))
    pts = [(10 + 5 * math.sin(y / 18.0), y) for y in range(2, 159, 6)]
    c.fill(*s.polyline(pts, 1.6), _c("#8D6E63"))
    return _save(c, "气球线")


def draw_coin():
    c = s.Canvas(56, 56, clear=_c("#FFC107"))
    c.fill(*s.circle(28, 28, 26), _c("#FF8F00"))
    c.fill(*s.circle(28, 28, 21), _c("#FFC107"))
    c.fill(*s.rbox(28, 28, 5, 12, 2), _c("#FF8F00"))
    return _save(c, "金币")


def draw_drum():
    d = DRUM_R * 2
    c = s.Canvas(d, d, clear=_c("#C62828"))
    c.fill(*s.circle(d / 2, d / 2, d / 2 - 1), _c("#8D6E63"))
    c.fill(*s.circle(d / 2, d / 2, d / 2 - 8), _c("#FFF8E1"))
    for k in range(8):
        a = 2 * math.pi * k / 8
        c.fill(*s.circle(d / 2 + (d / 2 - 4) * math.cos(a), d / 2 + (d / 2 - 4) * math.sin(a), 3),
               _c("#FFD54F"))
    return _save(c, "鼓")


def draw_ring(size, color, width):
    c = s.Canvas(size, size, clear=_c(color))
    c.fill(*s.arc(size / 2, size / 2, size / 2 - width, 0, 360, width / 2, steps=48), _c(color))
    return c


def draw_piece(k):
    c = s.Canvas(44, 44, clear=_c("#8D6E63"))
    pts = [[(4, 6), (40, 10), (30, 40)], [(6, 38), (38, 30), (14, 4)],
           [(4, 20), (40, 4), (36, 40), (10, 36)], [(20, 4), (40, 26), (6, 40)]][k]
    c.fill(*s.polygon(pts), _c("#FFF8E1"))
    c.fill(*s.polyline(pts + [pts[0]], 2.5), _c("#8D6E63"))
    return _save(c, "碎片%d" % k)


def draw_planks():
    """One deck stretch: planks side by side on a beam, 240 x 60 (sliced by tiling)."""
    c = s.Canvas(240, 60, clear=_c("#A1887F"))
    c.fill(*s.rbox(120, 10, 120, 10, 0), _c("#5D4037"))
    for i in range(8):
        x = 15 + i * 30
        c.fill(*s.rbox(x, 38, 13, 20, 3), _c("#BCAAA4" if i % 2 else "#A1887F"))
        c.fill(*s.circle(x, 52, 2), _c("#5D4037"))
    return _save(c, "桥板")


def draw_hole():
    """The gap in the deck: dark water far below, broken plank ends at the sides."""
    w, h = HOLE_W, 60
    c = s.Canvas(w, h, clear=_c("#263238"))
    c.fill(*s.rbox(w / 2, h / 2, w / 2, h / 2, 0), _c("#263238"))
    c.fill(*s.polygon([(0, 60), (22, 60), (10, 24), (0, 20)]), _c("#A1887F"))
    c.fill(*s.polygon([(w, 60), (w - 20, 60), (w - 8, 26), (w, 22)]), _c("#A1887F"))
    return _save(c, "桥洞")


def draw_post():
    c = s.Canvas(30, 120, clear=_c("#6D4C41"))
    c.fill(*s.rbox(15, 60, 12, 60, 3), _c("#6D4C41"))
    c.fill(*s.rbox(15, 100, 12, 3, 1), _c("#4E342E"))
    return _save(c, "桥桩")


def draw_truck():
    w, h = TRUCK
    c = s.Canvas(w, h, clear=_c("#1E88E5"))
    c.fill(*s.rbox(92, 76, 86, 50, 8), _c("#FFFDE7"))
    c.fill(*s.rbox(92, 76, 80, 44, 6), _c("#FFFFFF"))
    c.fill(*s.rbox(205, 62, 32, 36, 8), _c("#1E88E5"))
    c.fill(*s.rbox(212, 74, 16, 14, 3), _c("#B3E5FC"))
    c.fill(*s.rbox(120, 24, 116, 8, 3), _c("#1565C0"))
    for x in (52, 190):
        c.fill(*s.circle(x, 20, 19), _c("#37474F"))
        c.fill(*s.circle(x, 20, 8), _c("#CFD8DC"))
    return _save(c, "小车")


def draw_flag():
    c = s.Canvas(70, 90, clear=_c("#E53935"))
    c.fill(*s.capsule(10, 4, 10, 86, 3), _c("#6D4C41"))
    c.fill(*s.polygon([(12, 86), (66, 70), (12, 54)]), _c("#E53935"))
    pts = s.star_points(30, 70, 8, 3.5)
    c.fill(*s.polygon(pts), _c("#FFEB3B"))
    return _save(c, "小旗")


def draw_sign():
    c = s.Canvas(260, 300, clear=_c("#2E7D32"))
    c.fill(*s.rbox(130, 90, 10, 90, 3), _c("#6D4C41"))
    c.fill(*s.rbox(130, 224, 124, 70, 14), _c("#FFFFFF"))
    c.fill(*s.rbox(130, 224, 116, 62, 10), _c("#2E7D32"))
    return _save(c, "里程碑")


def draw_drop():
    c = s.Canvas(8, 32, clear=_c("#B3E5FC"))
    c.fill(*s.capsule(4, 4, 4, 28, 2.5), _c("#B3E5FC"))
    return _save(c, "雨滴")


# ---- objects ----------------------------------------------------------------------------------

def world_fx(fx, play=False, layer="Word"):
    """A particle system under the canvas, scaled so that its own units are world units."""
    fx["scale"] = [100, 100, 1]
    fx["layer"] = m.UI
    for comp in fx["components"]:
        if comp["type"] == "ParticleSystem":
            comp["sortingLayerName"] = layer
            comp["main"]["playOnAwake"] = play
    return fx


def balloon(ids, i, sprite, string, coin):
    w, h = BALLOON
    bg = image(ids, "#FFFFFF", raycast=True, sprite=sprite)
    line = obj("线", [rect(ids, (0, -h / 2 - 70), (20, 160)), image(ids, "#FFFFFF", sprite=string)])
    word = obj("字", [rect(ids, (0, 10), (130, 130)), text(ids, "", 110, INK, font=KAITI)])
    marker = obj("金币", [rect(ids, (0, MARKER_Y), (56, 56)),
                        image(ids, "#FFFFFF", sprite=coin)])
    return obj("气球%d" % i, [rect(ids, (BALLOON_X[i], BALLOON_Y), BALLOON), bg,
                             {"type": "MyButton", "targetGraphic": {"ref": bg["id"]}},
                             {"type": "GameRecogWordOnEveryBalloon",
                              "startLocalPosY": BALLOON_Y}],
               [line, word, marker], oid=ids())


def drum_model(ids, drum, ring, pieces_id, sparks_id):
    word = obj("字", [rect(ids, (0, 0), (90, 90)), text(ids, "", 70, INK, font=KAITI)])
    miss = image(ids, "#E53935", sprite=ring)
    miss.update({"imageType": 3, "fillAmount": 0})
    wrong = obj("错", [rect(ids, (0, 0), (DRUM_R * 2, DRUM_R * 2)), miss])
    return obj("鼓", [rect(ids, (0, 0), (DRUM_R * 2, DRUM_R * 2)),
                     image(ids, "#FFFFFF", sprite=drum),
                     {"type": "Rigidbody2D", "bodyType": 0, "gravityScale": 0},
                     {"type": "CircleCollider2D", "radius": DRUM_R - 2},
                     {"type": "GameRecogWordOnEveryDrum", "destructableRef": {"ref": pieces_id},
                      "particleRef": {"ref": sparks_id}}],
               [word, wrong], active=False)


def pieces_model(ids, sprites):
    pushes = ((-350, 500), (350, 500), (-150, 800), (150, 800))
    children = []
    for k, (sprite, push) in enumerate(zip(sprites, pushes)):
        x = -22 if k % 2 == 0 else 22
        y = -18 if k < 2 else 18
        children.append(obj("碎片", [rect(ids, (x, y), (44, 44)),
                                   image(ids, "#FFFFFF", sprite=sprite),
                                   {"type": "Rigidbody2D", "bodyType": 0, "gravityScale": 2},
                                   {"type": "CircleCollider2D", "radius": 18},
                                   {"type": "GameRecogWordOnDrumFragments",
                                    "_forceDirection": list(push)}]))
    return obj("鼓碎片", [rect(ids, (0, 0), (10, 10))], children, active=False)


def bridge(ids, planks, hole_sprite, post, surface_id, parts):
    left_w = HOLE_X - HOLE_W / 2 + HALF_W
    right_w = HALF_W - (HOLE_X + HOLE_W / 2)

    def deck(name, x0, width):
        pic = {"type": "Image", "id": ids(), "color": "#FFFFFF", "raycastTarget": False,
               "sprite": planks, "imageType": 2}
        d = obj(name, [rect(ids, (x0 + width / 2, -30), (width, 60)), pic,
                       {"type": "BoxCollider2D", "size": [width, DECK_H],
                        "offset": [0, 30 - DECK_H / 2]}])
        d["tag"] = "Ground"
        return d

    posts = [obj("桥桩", [rect(ids, (x, -120), (30, 120)), image(ids, "#FFFFFF", sprite=post)])
             for x in (-900, -500, 100, 500, 900)]
    # The lid stands a little above the deck: the review ground's own blocks (tagged "Ground")
    # lie at the surface's height under the bridge, and a drum on the lid must not touch them.
    hole = obj("洞", [rect(ids, (HOLE_X, -30), (HOLE_W, 60)),
                     image(ids, "#FFFFFF", sprite=hole_sprite),
                     {"type": "BoxCollider2D", "size": [HOLE_W, DECK_H],
                      "offset": [0, 30 - DECK_H / 2 + LID_RISE]},
                     dict({"type": "GameRecogWordOnHole"},
                          **{k: {"ref": v} for k, v in parts.items()})])
    return obj("桥面", [rect(ids, (0, SURFACE_Y), (10, 10))],
               posts + [deck("桥板-左", -HALF_W, left_w),
                        deck("桥板-右", HOLE_X + HOLE_W / 2, right_w), hole], oid=surface_id)


def write_template(templates):
    colors = [draw_balloon(col) for col in COLORS]
    string, coin, drum = draw_string(), draw_coin(), draw_drum()
    ring = _save(draw_ring(DRUM_R * 2, "#E53935", 8), "错圈")
    circle = _save(draw_ring(280, "#FFEB3B", 10), "光圈")
    pieces = [draw_piece(k) for k in range(4)]
    planks, hole_sprite, post = draw_planks(), draw_hole(), draw_post()
    truck_sprite, flag, sign, drop = draw_truck(), draw_flag(), draw_sign(), draw_drop()

    ids = Ids()
    (game_id, drum_id, pieces_id, sparks_id, card_id, drums_id, surface_id, circle_id,
     tm_id, fw_id, rain_id, blur_id, flag_id, sign_text_id) = (ids() for _ in range(14))

    # ---- models (kept inactive) ----
    drum_obj = drum_model(ids, drum, ring, pieces_id, sparks_id)
    drum_obj["id"] = drum_id
    pieces_obj = pieces_model(ids, pieces)
    pieces_obj["id"] = pieces_id
    sparks = world_fx(effect("火花", duration=0.6, loop=False, lifetime=(0.3, 0.6),
                             speed=(1.5, 3.5), size=(0.1, 0.22), colors=("#FFD54F", "#FFFFFF"),
                             bursts=[(0, 18)], sprite="FX/星星", max_particles=24), play=True)
    sparks["id"] = sparks_id
    sparks["active"] = False
    models = obj("模板", [rect(ids, (0, 0), (10, 10))], [drum_obj, pieces_obj, sparks],
                 active=False)

    # ---- the bridge, the drums, the truck, the sign ----
    surface = bridge(ids, planks, hole_sprite, post, surface_id,
                     {"timeManager": tm_id, "firework": fw_id, "rain": rain_id,
                      "blurBg": blur_id})
    drums = obj("鼓们", [rect(ids, (0, 0), (10, 10))], oid=drums_id)
    firework = world_fx(effect("烟花", duration=1.2, loop=False, lifetime=(0.8, 1.4),
                               speed=(2, 4.5), size=(0.12, 0.28), colors=("#FF4081", "#FFEB3B"),
                               bursts=[(0, 40), (0.3, 30)], sprite="FX/星星", gravity=0.4,
                               max_particles=80))
    firework["id"] = fw_id
    firework["position"] = [HOLE_X, SURFACE_Y + 320, 0]
    # The rain goes to the top of the scene when the hole wakes: world values, drawn by the camera.
    rain = effect("雨", duration=2, loop=True, lifetime=(1.4, 1.8), speed=(7, 9),
                  size=(0.12, 0.18), colors=("#B3E5FC", "#E1F5FE"), rate=45, sprite=drop,
                  shape={"shapeType": "edge", "radius": 12, "rotation": 180}, fade=False,
                  shrink=False, space="world", max_particles=120)
    rain["id"] = rain_id
    rain["position"] = [0, 6.6, 0]
    for comp in rain["components"]:
        if comp["type"] == "ParticleSystem":
            comp["sortingLayerName"] = "场景动画"
            comp["main"]["playOnAwake"] = False
    # The dimming panel: moved to the screen's canvas (stretched over it), clear until the slow
    # motion shows the compound words on it.
    blur_img = image(ids, "#00000000")
    blur_img["id"] = blur_id
    words = obj("组词", [rect(ids, (0, 60), (1600, 300)),
                       text(ids, "", 130, "#FFFFFF00", font=KAITI)])
    blur = obj("遮罩", [rect(ids, stretch=True), blur_img], [words])

    # The truck: its text the pinyin on the cargo box, a flag over it the game shows each lap.
    flag_obj = obj("拼音", [rect(ids, (-60, 110), (70, 90)), image(ids, "#FFFFFF", sprite=flag)],
                   active=False, oid=flag_id)
    label = obj("车牌", [rect(ids, (-28, 6), (160, 80)),
                       text(ids, "", 54, "#1A237E", font=PINYIN, best_fit=True)])
    start = [-1400, SURFACE_Y + TRUCK[1] / 2 + 2, 0]
    truck = obj("小车", [rect(ids, tuple(start[:2]), TRUCK),
                       image(ids, "#FFFFFF", sprite=truck_sprite),
                       # Awake always: it is moved by its transform, and a sleeping body
                       # would meet no new collider (the hole's lid).
                       {"type": "Rigidbody2D", "bodyType": 0, "gravityScale": 1,
                        "constraints": 4, "sleepMode": 0},
                       {"type": "BoxCollider2D", "size": [TRUCK[0] - 20, TRUCK[1] - 10],
                        "offset": [0, 5]},
                       {"type": "GameRecogWordOnTruck", "startPos": start,
                        "pinyin": {"ref": flag_id}}],
                [label, flag_obj])

    sign_text = obj("城市", [rect(ids, (0, 0), (220, 110)),
                           text(ids, "", 52, "#FFFFFF", font=KAITI, best_fit=True)],
                    oid=sign_text_id)
    # The text's grandparent is the sign's foot (the game puts it at the ground's height); its
    # board stands above the truck's roof.
    sign_board = obj("牌子", [rect(ids, (0, 224), (240, 130)),
                            {"type": "Canvas", "overrideSorting": True, "sortingOrder": 1}],
                     [sign_text])
    milestone = obj("里程碑", [rect(ids, (-950, SURFACE_Y), (10, 10))],
                    [obj("桩", [rect(ids, (0, 150), (260, 300)),
                               image(ids, "#FFFFFF", sprite=sign)]), sign_board])

    # ---- the balloons and the circle ----
    balloons = [balloon(ids, i, colors[i], string, coin) for i in range(4)]
    ring_img = image(ids, "#FFFFFF", sprite=circle)
    tip = obj("光圈", [rect(ids, (0, 0), (280, 280)), ring_img,
                     {"type": "TweenAnimation", "animationType": "scale",
                      "endValueV3": [1.15, 1.15, 1], "duration": 0.5, "ease": "InOutSine",
                      "loops": -1, "loopType": "yoyo", "id": "loop"}],
              active=False, oid=circle_id)
    tip["tag"] = "桥上认字-光圈"
    row = obj("气球们", [rect(ids, (0, BALLOON_ROW_Y), (10, 10))], balloons)
    card = obj("字卡", [rect(ids, (0, 0), (10, 10))], oid=card_id)
    time_obj = obj("时间", [rect(ids, (0, 0), (10, 10)),
                          {"type": "TimeManager", "id": tm_id, "slowdownLength": 2}])

    game = {"type": "FlowLineRecogWordMono", "id": game_id,
            "milestone": {"ref": sign_text_id},
            "Ballons": [{"ref": b["id"]} for b in balloons],
            "drumModel": {"ref": drum_id}, "wordCard": {"ref": card_id},
            "drumParent": {"ref": drums_id}, "surfaceCollider": {"ref": surface_id},
            "tipCircle": {"ref": circle_id}}
    root = obj(NAME, [rect(ids, stretch=True),
                      {"type": "Canvas", "overrideSorting": True, "sortingOrder": 20}, game],
               [models, time_obj, card, milestone, surface, truck, drums, row, tip, firework,
                rain, blur])
    write(templates + NAME + ".prefab.json", root)
    return templates + NAME

