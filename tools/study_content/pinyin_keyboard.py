"""The pinyin keyboard link "03拼音" (FlowLineGamePinYinOnMono) and its drawn pictures.

Called by make_study_content.py; writes, under content/:
    03拼音/蛋.png, 裂蛋.png, 锤子.png, 拖尾.png, 盾.png, 蜜蜂.png, 翅膀.png, 落点.png   pictures
    03拼音/动作/扇翅膀.anim.json, 蜜蜂.controller.json   the bee's flapping wings
    预制体-识字/03拼音.prefab.json   the link, made under the study canvas (canvas units):
        the equation "算式" on top (an egg per part, "+", "=", the result brick), the keyboard
        "键盘区" on the left (the row template "行", whose first child's first child is the bee's
        landing spot, then the copies; keys are placed in five fixed slots so hidden keys keep
        their places), the right-hand panel "右侧提示" (group label, tabs named "b", "a", "zhi",
        the four-tone panel), the bee, the hint sparkle and "touch to continue".
The link's pinyin is drawn in Mulish_Pinyin_Fixed_SDF.
"""
import math

import make_app_content as m
from make_app_content import Ids, obj, rect, image, text, rounded, write, effect

FOLDER = "03拼音/"
NAME = "03拼音"
PINYIN = "Mulish_Pinyin_Fixed_SDF"
INK = "#323232"
KAITI = m.KAITI

# Canvas units of the link canvas (a world canvas, 100 units a world unit).
KEY_W, KEY_H = 150, 68
ROW_W, ROW_H = 5 * 170, 68
EGG_W, EGG_H = 132, 150


# ---- pictures ---------------------------------------------------------------------------------

def _rgba(hexcolor, a=255):
    h = hexcolor.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), a)


def _smooth(v):
    return max(0.0, min(1.0, v))


def _egg(x, y, w, h, crack=False):
    """An egg: a pale shell with a darker rim and a few speckles; cracked, two halves apart."""
    cx, cy = w / 2, h * 0.55
    px, py = x + 0.5, y + 0.5
    if crack:
        zig = h * 0.5 + 8 * math.sin(px / w * math.pi * 6)
        if py < zig:
            px, py = px + 6, py + 8  # the top half, lifted and tilted away
            if py < zig + 4 and py > zig - 4:
                return (0, 0, 0, 0)
        else:
            py -= 4
    rx, ry = w * 0.42, h * 0.44 * (0.92 if py < cy else 1.0)
    d = math.hypot((px - cx) / rx, (py - cy) / ry)
    if d > 1:
        return (0, 0, 0, 0)
    edge = _smooth((1 - d) * 14)
    shade = 1 - 0.18 * _smooth((px - cx) / rx + 0.3)
    r, g, b, _ = _rgba("#FFF4DC")
    if d > 0.9:
        r, g, b, _ = _rgba("#E0B878")
    for sx, sy in ((0.38, 0.42), (0.62, 0.62), (0.5, 0.78), (0.3, 0.66)):
        if math.hypot(px - sx * w, py - sy * h) < w * 0.035:
            r, g, b, _ = _rgba("#E8C79A")
    return (int(r * shade), int(g * shade), int(b * shade), int(255 * edge))


def _hammer(x, y, w, h):
    px, py = x + 0.5, y + 0.5
    if abs(px - w / 2) < w * 0.07 and h * 0.3 < py < h * 0.95:
        return _rgba("#A1662F")
    if h * 0.08 < py < h * 0.36 and w * 0.12 < px < w * 0.88:
        face = px < w * 0.2 or px > w * 0.8
        return _rgba("#90A4AE" if face else "#607D8B")
    return (0, 0, 0, 0)


def _trail(x, y, w, h):
    t = (x + 0.5) / w
    a = _smooth(1 - abs((y + 0.5) / h - 0.5) * 2) * t
    return (255, 255, 255, int(200 * a))


def _shield(x, y, w, h):
    d = math.hypot(x + 0.5 - w / 2, y + 0.5 - h / 2) / (w / 2)
    if d > 1:
        return (0, 0, 0, 0)
    ring = _smooth((d - 0.8) * 8) * _smooth((1 - d) * 20)
    return (120, 200, 255, int(60 + 180 * ring))


def _bee(x, y, w, h):
    """The bee's body: yellow with black stripes, an eye, a sting."""
    px, py = x + 0.5, y + 0.5
    cx, cy = w * 0.5, h * 0.55
    d = math.hypot((px - cx) / (w * 0.4), (py - cy) / (h * 0.32))
    if d <= 1:
        edge = _smooth((1 - d) * 12)
        stripe = int((px - w * 0.22) / (w * 0.12)) % 2 == 1 and px > w * 0.3
        r, g, b, _ = _rgba("#3E2723" if stripe else "#FFCA28")
        if math.hypot(px - w * 0.78, py - h * 0.46) < w * 0.05:
            r, g, b, _ = _rgba("#000000")
        return (r, g, b, int(255 * edge))
    if w * 0.05 < px < w * 0.12 and abs(py - cy) < (w * 0.12 - px) * 0.6 + 2:
        return _rgba("#3E2723")
    return (0, 0, 0, 0)


def _wing(x, y, w, h):
    d = math.hypot((x + 0.5 - w / 2) / (w / 2), (y + 0.5 - h / 2) / (h / 2))
    if d > 1:
        return (0, 0, 0, 0)
    return (200, 235, 255, int(200 * _smooth((1 - d) * 6)))


def _spot(x, y, w, h):
    """The landing spot: a small flower."""
    px, py = x + 0.5 - w / 2, y + 0.5 - h / 2
    r = math.hypot(px, py) / (w / 2)
    a = math.atan2(py, px)
    petal = 0.62 + 0.38 * abs(math.cos(a * 2.5))
    if r < 0.3:
        return _rgba("#FFB300")
    if r < petal:
        return _rgba("#F48FB1", int(255 * _smooth((petal - r) * 10)))
    return (0, 0, 0, 0)


def pictures():
    for name, w, h, draw in (("蛋", 132, 150, lambda x, y: _egg(x, y, 132, 150)),
                             ("裂蛋", 132, 150, lambda x, y: _egg(x, y, 132, 150, True)),
                             ("锤子", 96, 96, lambda x, y: _hammer(x, y, 96, 96)),
                             ("拖尾", 96, 32, lambda x, y: _trail(x, y, 96, 32)),
                             ("盾", 96, 96, lambda x, y: _shield(x, y, 96, 96)),
                             ("蜜蜂", 128, 96, lambda x, y: _bee(x, y, 128, 96)),
                             ("翅膀", 64, 40, lambda x, y: _wing(x, y, 64, 40)),
                             ("落点", 48, 48, lambda x, y: _spot(x, y, 48, 48))):
        m.png(FOLDER + name + ".png", w, h, draw)
        write(FOLDER + name + ".sprite.json", {"pixelsPerUnit": 100})


def bee_motion():
    """The wings flap (scale y and a small turn), the body bobs."""
    def track(path, field, keys):
        return {"path": path, "component": "Transform", "field": field, "keys": keys}
    clip = {"name": "扇翅膀", "loop": True, "length": 0.24, "tracks": [
        track("左翅", "localScale.y", [[0, 1], [0.12, 0.35], [0.24, 1]]),
        track("右翅", "localScale.y", [[0, 0.35], [0.12, 1], [0.24, 0.35]]),
        track("身体", "localPosition.y", [[0, 0], [0.12, 3], [0.24, 0]]),
    ]}
    write(FOLDER + "动作/扇翅膀.anim.json", clip)
    write(FOLDER + "动作/蜜蜂.controller.json",
          {"defaultState": "扇翅膀", "states": [{"name": "扇翅膀", "clip": FOLDER + "动作/扇翅膀"}]})


# ---- the template -----------------------------------------------------------------------------

def ptext(ids, value, size, color=INK, font=PINYIN):
    """A text that is never cut: pinyin marks stand above the line."""
    t = text(ids, value, size, color, font=font)
    t.update({"horizontalOverflow": 1, "verticalOverflow": 1})
    return t


def _label(ids, name, value, pos, size, font_size, color=INK, font=PINYIN, active=True):
    oid = ids()
    return oid, obj(name, [rect(ids, pos, size), ptext(ids, value, font_size, color, font)],
                    active=active, oid=oid)


def _pic(ids, name, picture, pos, size, active=True, color="#FFFFFF"):
    oid = ids()
    return oid, obj(name, [rect(ids, pos, size), image(ids, color, sprite=FOLDER + picture)],
                    active=active, oid=oid)


def _world_fx(fx, scale=100):
    """A particle system under the canvas: scaled so that its own units are world units."""
    fx["scale"] = [scale, scale, 1]
    fx["layer"] = m.UI
    for c in fx["components"]:
        if c["type"] == "ParticleSystem":
            c["sortingLayerName"] = "Word"
            c["main"]["playOnAwake"] = False
    return fx


def key_model(ids, oid):
    """A key: two faces (front: the group's colour and its text; back: blank), the hammer holder
    with its hammer (trail first, then the shield it turns into at the bee)."""
    front, back, holder = ids(), ids(), ids()
    hit = image(ids, "#FFFFFF00", raycast=True)

    def face(name, fid, color):
        return obj(name, [rect(ids, stretch=True), rounded(image(ids, color))],
                   [obj("字", [rect(ids, stretch=True), ptext(ids, "", 46)])],
                   oid=fid)
    _, trail = _pic(ids, "拖尾", "拖尾", (-60, 0), (96, 32))
    _, guard = _pic(ids, "盾", "盾", (0, 0), (96, 96), active=False)
    hammer = obj("锤子", [rect(ids, (0, 0), (60, 60)), image(ids, "#FFFFFF", sprite=FOLDER + "锤子")],
                 [trail, guard], active=False)
    return obj("键", [rect(ids, (0, 0), (KEY_W, KEY_H)), hit,
                      {"type": "MyButton", "targetGraphic": {"ref": hit["id"]}},
                      {"type": "CardTurnOver", "cardFront": {"ref": front},
                       "cardBack": {"ref": back}, "flipingTime": 0.2},
                      {"type": "Note", "mySiblings": [{"ref": holder}]}],
               [face("正面", front, "#FFFFFF"), face("背面", back, "#FFFFFF"),
                obj("锤座", [rect(ids, (KEY_W / 2 - 10, KEY_H / 2 - 6), (40, 40))], [hammer],
                    oid=holder)],
               active=False, oid=oid)


def egg_model(ids, oid):
    burst = _world_fx(effect(
        "冰碎爆开_zandor_20260821", duration=1, loop=False, lifetime=(0.5, 0.8), speed=(4, 6),
        size=(0.2, 0.4), colors=("#B3E5FC", "#FFFFFF"), gravity=1.2, max_particles=40,
        sprite="FX/星星", angular=(-360, 360)))
    burst["components"][0]["emission"]["enabled"] = False
    _, shell = _pic(ids, "整蛋", "蛋", (0, 0), (EGG_W, EGG_H))
    _, cracked = _pic(ids, "裂蛋", "裂蛋", (0, 0), (EGG_W, EGG_H), active=False)
    answer = obj("答案", [rect(ids, (0, 0), (EGG_W, 96)), rounded(image(ids, "#FFF8E1"))],
                 [obj("字", [rect(ids, stretch=True), ptext(ids, "", 56)])],
                 active=False)
    waiting = obj("等待", [rect(ids, (0, -6), (60, 60))],
                  [obj("字", [rect(ids, stretch=True), ptext(ids, "?", 56, "#B0855A")])],
                  active=False)
    _, shield = _pic(ids, "屏障", "盾", (0, 0), (EGG_W + 40, EGG_W + 40), active=False)
    hit = image(ids, "#FFFFFF00", raycast=True)
    return obj("蛋", [rect(ids, (0, 0), (EGG_W, EGG_H)), hit,
                      {"type": "MyButton", "targetGraphic": {"ref": hit["id"]}},
                      {"type": "LayoutElement", "preferredWidth": EGG_W,
                       "preferredHeight": EGG_H}],
               [shell, cracked, answer, waiting, shield, burst], active=False, oid=oid)


def question_model(ids, oid):
    """An operator or the result brick: its text sizes it (the result brick's margins are set
    by the game)."""
    bg = rounded(image(ids, "#FFFFFF", raycast=True))
    return obj("问号砖", [rect(ids, (0, 0), (180, 120)), bg,
                         {"type": "MyButton", "targetGraphic": {"ref": bg["id"]}},
                         {"type": "HorizontalLayoutGroup", "padding": [20, 20, 0, 0],
                          "childAlignment": 4, "childControlWidth": True,
                          "childControlHeight": True, "childForceExpandWidth": False},
                         {"type": "ContentSizeFitter", "horizontalFit": 0, "verticalFit": 0}],
               [obj("字", [rect(ids, (0, 0), (100, 120)),
                          ptext(ids, "", 72)])],
               active=False, oid=oid)


def row_model(ids, oid):
    """A row: child 0 holds the bee's landing spot at the row's right end."""
    _, spot = _pic(ids, "落点", "落点", (0, -24), (48, 48), active=False)
    holder = obj("落点座", [rect(ids, (0, 0), (10, 10), anchor=(1, 0.5))], [spot])
    return obj("行", [rect(ids, (0, 0), (ROW_W, ROW_H)),
                      {"type": "LayoutElement", "preferredWidth": ROW_W, "preferredHeight": ROW_H}],
               [holder], active=False, oid=oid)


def tab(ids, oid, name, caption, x):
    """A group tab; its object name is one of its group's key texts. Returns (button id, tab)."""
    bg = rounded(image(ids, "#FFFFFF", raycast=True))
    bid = ids()
    return bid, obj(name, [rect(ids, (x, 0), (124, 64)), bg,
                           {"type": "MyButton", "id": bid, "targetGraphic": {"ref": bg["id"]}}],
                    [obj("字", [rect(ids, stretch=True), text(ids, caption, 36, INK, font=KAITI)])],
                    oid=oid)


def tone_panel(ids, oid):
    slots = []
    for i, caption in enumerate(("一声", "二声", "三声", "四声")):
        fill = obj("填充", [rect(ids, stretch=True),
                          {"type": "Image", "id": ids(), "color": "#C5E1A5", "imageType": 3,
                           "fillMethod": 0, "fillOrigin": 0, "fillAmount": 0,
                           "raycastTarget": False}])
        _, name = _label(ids, "声调", caption, (140, 0), (80, 60), 32, "#558B2F", KAITI,
                         active=False)
        slots.append(obj("第%d声" % (i + 1),
                         [rect(ids, (0, 105 - 70 * i * 1.0 - 0), (360, 62)),
                          rounded(image(ids, "#FFFFFFCC"))], [fill, name]))
    return obj("四声", [rect(ids, (0, -150), (360, 300))], slots, active=False, oid=oid)


def bee(ids, oid):
    _, body = _pic(ids, "身体", "蜜蜂", (0, 0), (100, 75))
    _, left = _pic(ids, "左翅", "翅膀", (-6, 34), (50, 32))
    _, right = _pic(ids, "右翅", "翅膀", (14, 30), (46, 30))
    puff = _world_fx(effect("噗", duration=0.5, loop=False, lifetime=(0.3, 0.6), speed=(0.6, 1.4),
                            size=(0.25, 0.45), colors=("#FFFFFF", "#FFF59D"), bursts=[(0, 14)],
                            max_particles=20))
    hit = image(ids, "#FFFFFF00", raycast=True)
    wings = obj("翅膀", [rect(ids, (0, 0), (100, 80)),
                       {"type": "Animator", "controller": FOLDER + "动作/蜜蜂"}], [body, left, right])
    return obj("小蜜蜂", [rect(ids, (700, 300), (110, 90)), hit,
                        {"type": "FlowLineGamePinYinOnHoneybee"}], [wings, puff],
               active=False, oid=oid)


def template():
    ids = Ids()
    host = ids()
    oid = {k: ids() for k in ("key", "row", "question", "egg", "choice", "bricks", "ending",
                              "group", "bee", "sign", "tip", "tones", "tabs", "b", "a", "zhi")}
    models = obj("模板", [rect(ids, (0, 0), (10, 10))],
                 [key_model(ids, oid["key"]), egg_model(ids, oid["egg"]),
                  question_model(ids, oid["question"])])
    board_bg = obj("底", [rect(ids, stretch=True), rounded(image(ids, "#FFFFFFEE"), m.ROUNDED_PANEL),
                         {"type": "LayoutElement", "ignoreLayout": True}])
    # The rows are copied beside the row template, under "键盘", which stacks them.
    # Clear of the equation above and of the screen's move button below on a 4:3 screen.
    keyboard = obj("键盘", [rect(ids, (-270, -108), (ROW_W + 60, 7 * (ROW_H + 6) + 22)),
                          {"type": "VerticalLayoutGroup", "spacing": 6, "childAlignment": 4,
                           "padding": [0, 0, 14, 14], "childControlWidth": False,
                           "childControlHeight": False, "childForceExpandWidth": False,
                           "childForceExpandHeight": False}],
                   [board_bg, row_model(ids, oid["row"])])
    gid, group = _label(ids, "组名", "", (0, 0), (420, 60), 40, "#5D4037", KAITI)
    group_holder = obj("组名座", [rect(ids, (0, 200), (420, 60))], [group])
    b_id, b_tab = tab(ids, oid["b"], "b", "声母", -136)
    a_id, a_tab = tab(ids, oid["a"], "a", "韵母", 0)
    zhi_id, zhi_tab = tab(ids, oid["zhi"], "zhi", "整体", 136)
    tabs_note = ids()
    tabs = obj("分组", [rect(ids, (0, 125), (420, 70)),
                      {"type": "Note", "id": tabs_note,
                       "mySiblings": [{"ref": oid["b"]}, {"ref": oid["a"]}, {"ref": oid["zhi"]}]}],
               [b_tab, a_tab, zhi_tab])
    right = obj("右侧提示", [rect(ids, (560, -60), (440, 560))],
                [tabs, tone_panel(ids, oid["tones"]), group_holder])
    choice = obj("键盘区", [rect(ids, (0, 0), (10, 10))], [keyboard, right], oid=oid["choice"])
    bricks = obj("算式", [rect(ids, (0, 255), (10, EGG_H)),
                        {"type": "HorizontalLayoutGroup", "spacing": 34, "childAlignment": 4,
                         "childControlWidth": False, "childControlHeight": False,
                         "childForceExpandWidth": False, "childForceExpandHeight": False},
                        {"type": "ContentSizeFitter", "horizontalFit": 2, "verticalFit": 0}],
                 oid=oid["bricks"])
    _, ending = _label(ids, "结束语", "", (0, -150), (1400, 90), 60, "#5D4037", KAITI)
    ending["id"] = oid["ending"]
    ending_text = ending["components"][1]["id"]
    tip = _world_fx(effect("提示闪光", duration=1, loop=False, lifetime=(0.4, 0.8), speed=(0.5, 1.5),
                           size=(0.3, 0.6), colors=("#FFF176", "#FFFFFF"), bursts=[(0, 18)],
                           sprite="FX/星星", max_particles=30, angular=(-180, 180)))
    tip["id"] = oid["tip"]
    tip["active"] = False
    tip_ps = ids()
    tip["components"][0]["id"] = tip_ps
    pulse = {"type": "TweenAnimation", "animationType": "scale", "endValueV3": [1.12, 1.12, 1],
             "duration": 0.5, "ease": "InOutSine", "loops": -1, "loopType": "yoyo",
             "autoPlay": False, "id": "continue"}
    sign = obj("点击继续", [rect(ids, (0, -300), (620, 130)), rounded(image(ids, "#FFF3E0")), pulse],
               [obj("拼音", [rect(ids, (-170, 0), (240, 110)), ptext(ids, "", 60, "#E65100")]),
                obj("提示", [rect(ids, (110, 0), (360, 110)),
                           text(ids, "点一下，继续", 50, "#5D4037", font=KAITI)])],
               active=False, oid=oid["sign"])
    group_text = group["components"][1]["id"]
    mono = {"type": "FlowLineGamePinYinOnMono", "id": host,
            "pYmodel": {"ref": oid["key"]}, "parentModel": {"ref": oid["row"]},
            "questionModel": {"ref": oid["question"]}, "eggModel": {"ref": oid["egg"]},
            "choiceParent": {"ref": oid["choice"]}, "brickParent": {"ref": oid["bricks"]},
            "endingText": {"ref": ending_text}, "currentGroupText": {"ref": group_text},
            "honeybee": {"ref": oid["bee"]}, "clickToContinue": {"ref": oid["sign"]},
            "tipParticles": {"ref": tip_ps}, "foutToneParent": {"ref": oid["tones"]},
            "titleParent": {"ref": tabs_note},
            "titleShengMu": {"ref": b_id}, "titleYunMu": {"ref": a_id},
            "titleZhengTi": {"ref": zhi_id}, "currentClickedTitleBtn": {"ref": b_id}}
    return obj(NAME, [rect(ids, stretch=True), mono],
               [models, choice, bricks, ending, bee(ids, oid["bee"]), tip, sign])


def write_content(templates):
    pictures()
    bee_motion()
    write(templates + NAME + ".prefab.json", template())
