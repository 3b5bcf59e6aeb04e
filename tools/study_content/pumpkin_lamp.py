"""The pumpkin-lamp daily review "南瓜灯" (FlowLinePumpkinLampMono) and its drawn pictures.

Called by make_study_content.py; `write_template(templates)` draws the pictures under
content/预制体-识字/南瓜灯/, writes the template and the hat's and the lamp's animations, and
returns the template's path (the scene component's field `pumpkinPrefab`).

The template lies on the link canvas (canvas units, 100 to a world unit). The lamps are copies of
the hidden model "灯": a dynamic body (gravity 3 once stopped, no turning) whose circle's foot
is just over the road where a new lamp is made and sits on the review ground's blocks, its picture "南瓜" (first child: frames, squash tween and a hop animation; its own first
child the badge shown on a right answer) and the option's text "字". The hat at the top carries
the count of questions left; the root's animator plays its 6 s loop, which asks the question at
its start ("OnHatAnimPlay") and stores the hat's height as it lands ("OnHatFall"). The first new
lamp starts off the screen on the right ("起点"); "回收" holds the old row's lamps; the hint ring
pulses with tweens of id "loop"; the "易错题" label sits left of the hat.
"""
import math

import make_app_content as m
from make_app_content import Ids, obj, rect, image, text, rounded, write, effect, INK, UI

s = m.sprites()

NAME = "南瓜灯"
ART = "预制体-识字/南瓜灯/"
PINYIN = "Mulish_Pinyin_Fixed_SDF"
KAITI = m.KAITI  # AR PL UKai
LAMP = 220        # the lamp's picture, canvas units (2.2 world units)
BODY = 92         # its body: a circle, so it slides over the seams between ground blocks
# Made 1.2 above the road, the circle's foot is just over it (1.2 - 0.26 - 0.92 = 0.02).
BODY_Y = -26
# Below the link title (its bottom about 350 above the middle), in the links' middle band.
HAT_Y = 220
ORANGE = "#FB8C00"
DARK = "#E65100"
GLOW = "#FFEE58"
STEM = "#6D4C41"


def _save(canvas, name, ppu=100):
    return m.save_sprite(canvas, ART + name, ppu)


def _pumpkin(c, body=ORANGE, ribs=DARK):
    """Three lobes and a stem; the face is left to the caller (y up, 220 x 220)."""
    c.fill(*s.capsule(110, 170, 118, 200, 9), s.hexc(STEM))
    for cx, rx in ((68, 58), (152, 58), (110, 66)):
        c.fill(*s.ellipse(cx, 98, rx, 78), s.hexc(body))
    c.fill(*s.arc(138, 98, 64, 140, 220, 2.5), s.hexc(ribs))
    c.fill(*s.arc(82, 98, 64, -40, 40, 2.5), s.hexc(ribs))


def _face(c, color):
    """Two small eyes over a round lit window, where the option's text stands clear."""
    c.fill(*s.polygon([(66, 146), (90, 146), (78, 166)]), s.hexc(color))
    c.fill(*s.polygon([(130, 146), (154, 146), (142, 166)]), s.hexc(color))
    c.fill(*s.ellipse(110, 84, 86, 58), s.hexc(color))
    c.fill(*s.ellipse(110, 84, 78, 50), s.hexc("#FFF8E1") if color == GLOW else s.hexc(color))


def _crack(c, points):
    c.fill(*s.polyline(points, 2.6), s.hexc("#3E2723"))


def draw_frames():
    """The lamp's frames: whole and lit, two cracks, then burst open ("南瓜01")."""
    names = []
    whole = s.Canvas(LAMP, LAMP, clear=s.hexc(ORANGE))
    _pumpkin(whole)
    _face(whole, GLOW)
    names.append(_save(whole, "南瓜00"))
    crack1 = [(110, 176), (100, 150), (118, 128), (104, 104)]
    crack2 = [(104, 104), (122, 82), (100, 58), (116, 30)]
    side = [(40, 120), (62, 100), (50, 80)]
    for k, lines in ((1, [crack1]), (2, [crack1, crack2, side])):
        c = s.Canvas(LAMP, LAMP, clear=s.hexc(ORANGE))
        _pumpkin(c)
        _face(c, GLOW)
        for line in lines:
            _crack(c, line)
        names.append(_save(c, "南瓜-裂%d" % k))
    burst = s.Canvas(LAMP, LAMP, clear=s.hexc(ORANGE))
    for (x, y, a) in ((50, 40, 20), (160, 46, -25), (106, 30, 5), (70, 110, -40), (150, 112, 35)):
        pts = [(x + 26 * math.cos(math.radians(a + t)), y + 20 * math.sin(math.radians(a + t)))
               for t in (0, 110, 200, 290)]
        burst.fill(*s.polygon(pts), s.hexc(ORANGE))
    burst.fill(*s.capsule(108, 150, 116, 176, 8), s.hexc(STEM))
    names.append(_save(burst, "南瓜01"))
    return names


def draw_blank():
    """The right lamp once pressed: unlit, its face dark."""
    c = s.Canvas(LAMP, LAMP, clear=s.hexc(ORANGE))
    _pumpkin(c, body="#FFB74D", ribs="#FB8C00")
    _face(c, "#8D6E63")
    return _save(c, "南瓜-空")


def draw_cans():
    """Three fruit cans: a jar with a fruit on its label."""
    out = []
    for name, fruit, leaf in (("苹果", "#E53935", "#43A047"), ("橙子", "#FB8C00", "#43A047"),
                              ("葡萄", "#7E57C2", "#689F38")):
        c = s.Canvas(LAMP, LAMP, clear=s.hexc("#B3E5FC"))
        c.fill(*s.rbox(110, 96, 66, 84, 22), s.hexc("#B3E5FC"), 0.9)
        c.fill(*s.rbox(110, 190, 58, 12, 6), s.hexc("#8D6E63"))
        c.fill(*s.rbox(110, 92, 52, 44, 10), s.hexc("#FFFFFF"))
        if name == "葡萄":
            for (x, y) in ((96, 104), (124, 104), (110, 84), (82, 84), (138, 84), (110, 64)):
                c.fill(*s.circle(x, y, 13), s.hexc(fruit))
        else:
            c.fill(*s.circle(110, 90, 34), s.hexc(fruit))
        c.fill(*s.ellipse(126, 124, 14, 7), s.hexc(leaf))
        out.append(_save(c, "水果罐-" + name))
    return out


def draw_hat():
    """The witch's hat, 260 x 220: brim, cone and a band for the count."""
    c = s.Canvas(260, 220, clear=s.hexc("#5E35B1"))
    c.fill(*s.polygon([(70, 60), (190, 60), (150, 200), (200, 214), (120, 170)]), s.hexc("#5E35B1"))
    c.fill(*s.ellipse(130, 44, 126, 30), s.hexc("#4527A0"))
    c.fill(*s.rbox(130, 78, 62, 22, 8), s.hexc("#FFCA28"))
    return _save(c, "帽子")


def draw_ring():
    """The hint ring round the right lamp, 300 x 300."""
    c = s.Canvas(300, 300, clear=s.hexc("#FFEB3B"))
    c.fill(*s.arc(150, 150, 136, 0, 360, 7, steps=48), s.hexc("#FFEB3B"))
    for a in (45, 135, 225, 315):
        x, y = 150 + 136 * math.cos(math.radians(a)), 150 + 136 * math.sin(math.radians(a))
        c.fill(*s.polygon(s.star_points(x, y, 18, 8)), s.hexc("#FFF59D"))
    return _save(c, "提示光圈")


def draw_badge():
    """The badge on a right lamp: a gold star in a ring, 90 x 90."""
    c = s.Canvas(90, 90, clear=s.hexc("#FFC107"))
    c.fill(*s.circle(45, 45, 42), s.hexc("#FFC107"))
    c.fill(*s.circle(45, 45, 34), s.hexc("#FFE082"))
    c.fill(*s.polygon(s.star_points(45, 45, 28, 12)), s.hexc("#FF8F00"))
    return _save(c, "勋章")


def draw_cross():
    """The mark on a wrong lamp, 120 x 120."""
    c = s.Canvas(120, 120, clear=s.hexc("#E53935"))
    red = s.hexc("#E53935")
    c.fill(*s.capsule(24, 24, 96, 96, 11), red)
    c.fill(*s.capsule(24, 96, 96, 24, 11), red)
    return _save(c, "错")


def _anim(path, data):
    write(path + ".anim.json", data)
    return path


def write_animations():
    """The hat's 6 s loop (a squash and a wiggle of its picture; the events ask the question at
    the start and store the hat's height once it has landed) and the lamp's hop."""
    folder = ART + "动作/"
    hat = _anim(folder + "帽子-问", {
        "name": "问", "loop": True, "length": 6,
        "tracks": [
            {"path": "帽子/帽身", "component": "Transform", "field": "localScale.x",
             "keys": [[0, 1], [0.15, 0.85], [0.35, 1.12], [0.55, 1], [6, 1]]},
            {"path": "帽子/帽身", "component": "Transform", "field": "localScale.y",
             "keys": [[0, 1], [0.15, 1.2], [0.35, 0.88], [0.55, 1], [6, 1]]},
            {"path": "帽子/帽身", "component": "Transform", "field": "localEulerAngles.z",
             "keys": [[0, 0], [1.0, 0], [1.2, 6], [1.4, -6], [1.6, 0], [6, 0]]}],
        # Just after the start: a rewind to 0 (a right answer) must not ask again at once.
        "events": [{"time": 0.05, "function": "OnHatAnimPlay"},
                   {"time": 0.55, "function": "OnHatFall"}]})
    write(folder + "帽子.controller.json", {
        "defaultState": "问", "states": [{"name": "问", "clip": hat}], "transitions": []})
    hop = _anim(folder + "南瓜-跳", {
        "name": "跳", "loop": False, "length": 0.3,
        "tracks": [{"path": "", "component": "Transform", "field": "localPosition.y",
                    "keys": [[0, 0], [0.12, 24], [0.3, 0]]}]})
    write(folder + "南瓜.controller.json", {
        "defaultState": "跳", "states": [{"name": "跳", "clip": hop}], "transitions": []})
    return folder + "帽子", folder + "南瓜"


def lamp_model(ids, frame0, badge, lamp_controller):
    squash = {"type": "TweenAnimation", "animationType": "scale", "endValueV3": [1.18, 0.84, 1],
              "duration": 0.12, "loops": 2, "loopType": "yoyo", "autoPlay": False,
              "autoKill": False, "ease": "OutQuad"}
    picture = obj("南瓜", [rect(ids, (0, 0), (LAMP, LAMP)), image(ids, "#FFFFFF", sprite=frame0),
                         squash, {"type": "Animator", "controller": lamp_controller,
                                  "enabled": False}],
                  [obj("勋章", [rect(ids, (70, 70), (90, 90)), image(ids, "#FFFFFF", sprite=badge)],
                       active=False)])
    # Sized to the lamp's window: a long pinyin shrinks to fit (the game sets its largest size).
    label = text(ids, "", 96, "#3E2723", font=KAITI, best_fit=True)
    word = obj("字", [rect(ids, (0, -26), (150, 96)), label])
    return obj("灯", [rect(ids, (0, 0), (LAMP, LAMP)),
                     {"type": "Rigidbody2D", "bodyType": 0, "gravityScale": 3, "constraints": 4},
                     {"type": "CircleCollider2D", "radius": BODY, "offset": [0, BODY_Y]},
                     {"type": "FlowLinePumpkinLampOnEveryLamp"}],
               [picture, word], active=False)


def write_template(templates):
    frames = draw_frames()
    blank = draw_blank()
    cans = draw_cans()
    hat_sprite = draw_hat()
    ring = draw_ring()
    badge = draw_badge()
    cross = draw_cross()
    hat_controller, lamp_controller = write_animations()

    ids = Ids()
    host = ids()
    model_id, hat_id, start_id, pool_id, ring_id, count_id, mark_id, puff_id = (
        ids() for _ in range(8))

    model = lamp_model(ids, frames[0], badge, lamp_controller)
    model["id"] = model_id

    bob = {"type": "TweenAnimation", "animationType": "localMove", "endValueV3": [0, 14, 0],
           "relative": True, "duration": 0.9, "loops": -1, "loopType": "yoyo",
           "ease": "InOutQuad", "autoPlay": False}
    hat_body = obj("帽身", [rect(ids, (0, 0), (260, 220)), image(ids, "#FFFFFF", sprite=hat_sprite)])
    bob["target"] = {"ref": ids()}
    hat_body["id"] = bob["target"]["ref"]
    count = obj("数量", [rect(ids, (0, -32), (140, 60)), text(ids, "0", 52, "#4A148C")])
    tap = image(ids, "#FFFFFF00", raycast=True)
    hat = obj("帽子", [rect(ids, (0, HAT_Y), (260, 220)), tap,
                      {"type": "Button", "targetGraphic": {"ref": tap["id"]}}, bob],
              [hat_body, count], oid=hat_id)

    start = obj("起点", [rect(ids, (170, 0), (10, 10), anchor=(1, 0.5))], oid=start_id)
    pool = obj("回收", [rect(ids, (0, 0), (10, 10))], oid=pool_id)
    pulse = {"type": "TweenAnimation", "animationType": "scale", "endValueV3": [1.15, 1.15, 1],
             "duration": 0.45, "loops": -1, "loopType": "yoyo", "ease": "InOutQuad",
             "autoPlay": False, "id": "loop"}
    tip = obj("提示光圈", [rect(ids, (0, 0), (300, 300)), image(ids, "#FFFFFF", sprite=ring), pulse],
              active=False, oid=ring_id)
    label = text(ids, "易错题", 48, "#FFFFFF")
    wrong_label = obj("1", [rect(ids, (0, 0), (240, 130)), label], oid=count_id)
    # Left of the hat, inside the 1656 units a 4:3 screen leaves.
    wrong_count = obj("易错题框", [rect(ids, (-660, HAT_Y), (260, 150)),
                               rounded(image(ids, "#E53935"))], [wrong_label], active=False)
    mark = obj("错", [rect(ids, (0, 0), (120, 120)), image(ids, "#FFFFFF", sprite=cross)],
               active=False, oid=mark_id)
    puff = effect("烟雾", duration=0.6, loop=False, lifetime=(0.4, 0.7), speed=(0.8, 1.8),
                  size=(0.3, 0.6), colors=("#BDBDBD", "#FFFFFF"), bursts=[(0, 18)],
                  max_particles=24)
    for c in puff["components"]:
        if c["type"] == "ParticleSystem":
            c["sortingLayerName"] = "Word"
    puff.update({"id": puff_id, "layer": UI, "scale": [100, 100, 1], "active": False})

    game = {"type": "FlowLinePumpkinLampMono", "id": host,
            "sprites": frames, "blankSprite": blank, "wordFont": KAITI, "pinyinFont": PINYIN,
            "model": {"ref": model_id}, "hat": {"ref": hat_id}, "startPos": {"ref": start_id},
            "pool": {"ref": pool_id}, "fruitCans": cans,
            "wrongClick": {"ref": mark_id}, "wrongGo": {"ref": puff_id},
            "tipCircle": {"ref": ring_id}, "wrongCount": {"ref": label["id"]}}
    root = obj(NAME, [rect(ids, stretch=True),
                      {"type": "Canvas", "overrideSorting": True, "sortingLayerName": "Word",
                       "sortingOrder": 5},
                      {"type": "Animator", "controller": hat_controller, "enabled": False}, game],
               [pool, model, start, tip, wrong_count, mark, puff, hat])
    write(templates + NAME + ".prefab.json", root)
    return templates + NAME
