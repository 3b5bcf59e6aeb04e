"""The small review with the dog: the template "小复习" (Game_dog), its drawn pictures, the
dog's animations and the marks SO/Data/小复习游戏 (DataDogGame: tick, cross).

Called by make_study_content.py; `write_template(templates)` returns the template's path (the
scene component's field xfxPrefab).

The template stretches over the link canvas of 03小狗场景 (canvas units, 100 to a world unit; the
links are sized for the narrowest screen, 1656 wide). Root children, drawn in this order: the
background "BG" with the sun "日" (a tap switches its rays' animator), the ring "光圈" turning
behind the intro's plate "餐盘" (a press on either skips the intro), the dog "dog" in parts with
its animator (idle; "iseat" eats; "isrun" runs off to the right), "targetPos" at the dog's mouth,
the quiz panel "Panel" (hidden, scale 0 until the quiz opens) and the part's title "标题/Text".
Panel: the quiz's plate "餐盘" (six dishes, each popping in by its authored tween when shown),
the big label "gubianjin/Text", the replay button "voice" (pinyin, fill bar "load"), the banner
"bg/Text" between the parts, and "Question": the progress text and the row "选项" of four answer
slots (a layout group: with slots 3 and 4 hidden the two left stand in the middle). A slot holds
its DogButton (a card with the answer text, a box collider, and the hidden "answerAudio": the
speaker icon over the card, holding the option label with its pointer "mark" and the fill bar
"voice") and the mark "RightOrError" at the card's corner.
"""
import math

import make_app_content as m
from make_app_content import Ids, obj, rect, image, text, rounded, write, UI  # noqa: F401

s = m.sprites()

NAME = "小复习"
ART = "预制体-识字/小复习/"
MARKS = "SO/Data/小复习游戏"
PINYIN = "Mulish_Pinyin_Fixed_SDF"
KAITI = m.KAITI
INK = "#3E2723"

DOG_AT = (-520, -250)
MOUTH = (-300, -205)
INTRO_PLATE = (160, -330)
QUIZ_PLATE = (-590, 140)
CARD = 240
SLOT_W = 330
ROW_Y = -240
DISHES = ["骨头", "肉", "鱼", "胡萝卜", "鸡蛋", "苹果"]


def _save(canvas, name, ppu=100):
    return m.save_sprite(canvas, ART + name, ppu)


def _c(color):
    return s.hexc(color)


# ---- pictures (y up) --------------------------------------------------------------------------

def draw_background():
    w, h = 552, 310
    c = s.Canvas(w, h, clear=_c("#BBDEFB"))
    sky = ["#90CAF9", "#9FD2FA", "#AED8FB", "#BDDFFC", "#CCE6FC"]
    step = 200 / len(sky)
    for i, col in enumerate(sky):
        c.fill(*s.rbox(w / 2, h - step * (i + 0.5), w / 2 + 2, step / 2 + 1, 0), _c(col))
    for cx, cy in ((90, 262), (128, 268), (330, 250), (362, 256)):
        c.fill(*s.ellipse(cx, cy, 30, 12), _c("#FFFFFF"), 0.9)
    c.fill(*s.ellipse(140, 120, 220, 60), _c("#A5D6A7"))
    c.fill(*s.ellipse(430, 112, 200, 52), _c("#A5D6A7"))
    c.fill(*s.rbox(w / 2, 50, w / 2 + 2, 62, 0), _c("#9CCC65"))
    for x in range(14, w, 38):
        c.fill(*s.circle(x, 70 + (x * 13) % 24, 3.5), _c("#FFF59D"))
    return _save(c, "背景")


def draw_sun():
    c = s.Canvas(200, 200, clear=_c("#FFD54F"))
    c.fill(*s.circle(100, 100, 80), _c("#FFD54F"))
    c.fill(*s.circle(100, 100, 66), _c("#FFE082"))
    c.fill(*s.circle(74, 112, 8), _c("#5D4037"))
    c.fill(*s.circle(126, 112, 8), _c("#5D4037"))
    c.fill(*s.arc(100, 96, 30, 200, 340, 4), _c("#5D4037"))
    c.fill(*s.circle(62, 88, 10), _c("#FFAB91"), 0.8)
    c.fill(*s.circle(138, 88, 10), _c("#FFAB91"), 0.8)
    sun = _save(c, "太阳")
    r = s.Canvas(300, 300, clear=_c("#FFCA28"))
    for k in range(12):
        a = 2 * math.pi * k / 12
        tip = (150 + 146 * math.cos(a), 150 + 146 * math.sin(a))
        left = (150 + 106 * math.cos(a - 0.12), 150 + 106 * math.sin(a - 0.12))
        right = (150 + 106 * math.cos(a + 0.12), 150 + 106 * math.sin(a + 0.12))
        r.fill(*s.polygon([left, tip, right]), _c("#FFCA28"))
    return sun, _save(r, "太阳光芒")


def draw_ring():
    c = s.Canvas(420, 420, clear=_c("#FFF59D"))
    c.fill(*s.circle(210, 210, 206), _c("#FFF9C4"), 0.35)
    for k in range(16):
        a0 = 360 * k / 16
        c.fill(*s.arc(210, 210, 190, a0, a0 + 14, 8), _c("#FFEE58"), 0.9)
    return _save(c, "光圈")


def draw_plate():
    c = s.Canvas(440, 240, clear=_c("#ECEFF1"))
    c.fill(*s.ellipse(220, 110, 216, 104), _c("#B0BEC5"))
    c.fill(*s.ellipse(220, 122, 212, 100), _c("#FFFFFF"))
    c.fill(*s.ellipse(220, 122, 160, 70), _c("#ECEFF1"))
    c.fill(*s.ellipse(220, 126, 150, 62), _c("#F5F5F5"))
    return _save(c, "餐盘")


def draw_dishes():
    out = []
    size = 120

    def dish(name, clear, shapes):
        c = s.Canvas(size, size, clear=_c(clear))
        for shape, col in shapes:
            c.fill(*shape, _c(col))
        out.append(_save(c, "菜-" + name))

    dish("骨头", "#FFF8E1", [
        (s.capsule(30, 44, 90, 76, 10), "#FFF8E1"),
        (s.circle(24, 52, 13), "#FFF8E1"), (s.circle(36, 34, 13), "#FFF8E1"),
        (s.circle(84, 86, 13), "#FFF8E1"), (s.circle(96, 68, 13), "#FFF8E1"),
        (s.capsule(34, 46, 86, 74, 3), "#FFECB3")])
    dish("肉", "#C62828", [
        (s.ellipse(60, 64, 46, 34), "#C62828"), (s.ellipse(54, 68, 30, 20), "#E57373"),
        (s.capsule(88, 44, 108, 24, 7), "#FFF8E1"), (s.circle(110, 22, 8), "#FFF8E1")])
    dish("鱼", "#4FC3F7", [
        (s.ellipse(52, 60, 40, 24), "#4FC3F7"),
        (s.polygon([(86, 60), (114, 86), (114, 34)]), "#29B6F6"),
        (s.circle(32, 66, 6), "#FFFFFF"), (s.circle(31, 66, 3), "#212121"),
        (s.arc(56, 60, 14, 70, 290, 2.5), "#0288D1")])
    dish("胡萝卜", "#FF9800", [
        (s.polygon([(20, 24), (88, 84), (100, 70), (34, 12)]), "#FF9800"),
        (s.capsule(94, 78, 110, 104, 5), "#43A047"), (s.capsule(94, 78, 116, 86, 5), "#43A047"),
        (s.capsule(40, 30, 50, 24, 2), "#E65100"), (s.capsule(60, 50, 70, 42, 2), "#E65100")])
    dish("鸡蛋", "#FFFFFF", [
        (s.ellipse(60, 58, 50, 38), "#FFFFFF"), (s.circle(62, 60, 20), "#FFCA28"),
        (s.circle(56, 66, 6), "#FFE082")])
    dish("苹果", "#E53935", [
        (s.circle(46, 54, 30), "#E53935"), (s.circle(74, 54, 30), "#E53935"),
        (s.capsule(60, 82, 64, 102, 4), "#6D4C41"), (s.ellipse(78, 96, 14, 7), "#43A047"),
        (s.ellipse(42, 66, 7, 11), "#EF9A9A")])
    return out


def draw_dog():
    """The dog in parts, facing right: body, head (face, ear), tail and a leg (used four times)."""
    fur, dark, light = _c("#D7A26B"), _c("#8D5A2B"), _c("#F3D9B8")
    ink, pink = _c("#3E2723"), _c("#F48FB1")
    body = s.Canvas(300, 170, clear=fur)
    body.fill(*s.ellipse(150, 85, 146, 80), fur)
    body.fill(*s.ellipse(170, 64, 90, 42), light)
    body.fill(*s.ellipse(96, 112, 40, 30), dark)
    head = s.Canvas(200, 190, clear=fur)
    head.fill(*s.circle(96, 100, 78), fur)
    head.fill(*s.ellipse(140, 68, 56, 40), light)
    head.fill(*s.ellipse(176, 82, 16, 13), ink)
    head.fill(*s.circle(112, 124, 11), ink)
    head.fill(*s.circle(115, 128, 4), _c("#FFFFFF"))
    head.fill(*s.arc(140, 56, 20, 220, 330, 3.5), ink)
    head.fill(*s.ellipse(150, 34, 12, 14), pink)
    ear = s.Canvas(80, 120, clear=dark)
    ear.fill(*s.ellipse(40, 62, 32, 56), dark)
    tail = s.Canvas(60, 120, clear=fur)
    tail.fill(*s.capsule(30, 10, 36, 104, 14), fur)
    tail.fill(*s.circle(36, 104, 14), light)
    leg = s.Canvas(50, 120, clear=fur)
    leg.fill(*s.capsule(25, 110, 25, 22, 18), fur)
    leg.fill(*s.ellipse(28, 16, 22, 14), light)
    return {"body": _save(body, "狗-身体"), "head": _save(head, "狗-头"), "ear": _save(ear, "狗-耳朵"),
            "tail": _save(tail, "狗-尾巴"), "leg": _save(leg, "狗-腿")}


def draw_marks():
    tick = s.Canvas(100, 100, clear=_c("#43A047"))
    tick.fill(*s.circle(50, 50, 48), _c("#43A047"))
    tick.fill(*s.polyline([(24, 52), (42, 32), (78, 70)], 8), _c("#FFFFFF"))
    cross = s.Canvas(100, 100, clear=_c("#E53935"))
    cross.fill(*s.circle(50, 50, 48), _c("#E53935"))
    cross.fill(*s.capsule(30, 30, 70, 70, 8), _c("#FFFFFF"))
    cross.fill(*s.capsule(30, 70, 70, 30, 8), _c("#FFFFFF"))
    return _save(tick, "对"), _save(cross, "错")


def draw_speaker():
    c = s.Canvas(100, 100, clear=_c("#FFFFFF"))
    c.fill(*s.rbox(28, 50, 12, 16, 3), _c("#FFFFFF"))
    c.fill(*s.polygon([(30, 36), (58, 14), (58, 86), (30, 64)]), _c("#FFFFFF"))
    c.fill(*s.arc(60, 50, 18, -50, 50, 4.5), _c("#FFFFFF"))
    c.fill(*s.arc(60, 50, 32, -50, 50, 4.5), _c("#FFFFFF"))
    return _save(c, "喇叭")


def draw_pointer():
    c = s.Canvas(80, 80, clear=_c("#FF7043"))
    c.fill(*s.polygon([(40, 78), (8, 34), (28, 34), (28, 4), (52, 4), (52, 34), (72, 34)]),
           _c("#FF7043"))
    return _save(c, "指示")


# ---- animations -------------------------------------------------------------------------------

def _anim(name, data):
    write(ART + "动作/" + name + ".anim.json", data)
    return ART + "动作/" + name


def _t(path, field, keys):
    return {"path": path, "component": "Transform", "field": field, "keys": keys}


def write_dog_animations():
    x, y = DOG_AT
    idle = _anim("狗-待着", {"name": "idle", "loop": True, "length": 1.2, "tracks": [
        _t("尾巴", "localEulerAngles.z", [[0, 20], [0.3, -15], [0.6, 20], [0.9, -15], [1.2, 20]]),
        _t("头", "localEulerAngles.z", [[0, 0], [0.6, 4], [1.2, 0]]),
        _t("头/耳朵", "localEulerAngles.z", [[0, 0], [0.6, -8], [1.2, 0]]),
        _t("", "localPosition.x", [[0, x], [1.2, x]])]})
    eat = _anim("狗-吃", {"name": "eat", "loop": True, "length": 0.6, "tracks": [
        _t("头", "localEulerAngles.z", [[0, 0], [0.15, -22], [0.3, 0], [0.45, -22], [0.6, 0]]),
        _t("尾巴", "localEulerAngles.z", [[0, 25], [0.15, -20], [0.3, 25], [0.45, -20], [0.6, 25]]),
        _t("", "localPosition.x", [[0, x], [0.6, x]])]})
    # Running: each leg swings 0.15 s one way, 0.15 s back; diagonal pairs together.
    legs = []
    for i, phase in ((1, 0), (2, 1), (3, 1), (4, 0)):
        swing = (30, -30) if phase == 0 else (-30, 30)
        legs.append(_t("腿%d" % i, "localEulerAngles.z",
                       [[round(0.15 * n, 2), swing[n % 2]] for n in range(13)]))
    hop = [[round(0.15 * n, 2), y + (24 if n % 2 else 0)] for n in range(13)]
    run = _anim("狗-跑", {"name": "run", "loop": False, "length": 1.8, "tracks": legs + [
        _t("", "localPosition.x", [[0, x], [1.8, x + 1900]]),
        _t("", "localPosition.y", hop),
        _t("尾巴", "localEulerAngles.z", [[0, 40], [1.8, 40]])]})
    write(ART + "动作/狗.controller.json", {
        "parameters": [{"name": "iseat", "type": "bool", "default": False},
                       {"name": "isrun", "type": "bool", "default": False}],
        "defaultState": "idle",
        "states": [{"name": "idle", "clip": idle}, {"name": "eat", "clip": eat},
                   {"name": "run", "clip": run}],
        "transitions": [{"from": "*", "to": "run", "conditions": [{"parameter": "isrun"}]},
                        {"from": "idle", "to": "eat", "conditions": [{"parameter": "iseat"}]}]})
    rays = _anim("太阳光芒", {"name": "turn", "loop": True, "length": 8, "tracks": [
        _t("光芒", "localEulerAngles.z", [[0, 0], [8, -360]])]})
    write(ART + "动作/太阳.controller.json", {"defaultState": "turn",
                                            "states": [{"name": "turn", "clip": rays}]})
    return ART + "动作/狗", ART + "动作/太阳"


# ---- the template -----------------------------------------------------------------------------

def _img(ids, sprite, color="#FFFFFF", raycast=False):
    return image(ids, color, raycast=raycast, sprite=sprite)


def dog_object(ids, art, controller):
    leg = art["leg"]
    parts = []
    # The far legs first (drawn behind the body), then body, near legs, tail, head.
    for i, lx in ((2, -70), (4, 80)):
        parts.append(obj("腿%d" % i, [rect(ids, (lx + 14, -40), (50, 120), pivot=(0.5, 1)),
                                     _img(ids, leg, "#C8935E")]))
    parts.append(obj("尾巴", [rect(ids, (-130, 20), (60, 120), pivot=(0.5, 0.05)),
                             _img(ids, art["tail"])]))
    parts.append(obj("身体", [rect(ids, (0, 0), (300, 170)), _img(ids, art["body"])]))
    for i, lx in ((1, -84), (3, 66)):
        parts.append(obj("腿%d" % i, [rect(ids, (lx, -46), (50, 120), pivot=(0.5, 1)),
                                     _img(ids, leg)]))
    ear = obj("耳朵", [rect(ids, (-30, 40), (80, 120), pivot=(0.5, 0.9)), _img(ids, art["ear"])])
    parts.append(obj("头", [rect(ids, (120, 60), (200, 190), pivot=(0.3, 0.3)),
                           _img(ids, art["head"])], [ear]))
    return obj("dog", [rect(ids, DOG_AT, (420, 360)),
                       {"type": "Animator", "controller": controller}], parts)


def slot(ids, index, art, button_ids, mark_ids):
    """An answer slot; the ids of its DogButton and its mark join the lists."""
    mid, host = ids(), ids()
    button_ids.append(host)
    mark_ids.append(mid)
    pointer = obj("mark", [rect(ids, (0, -160), (70, 70)), _img(ids, art["pointer"]),
                           {"type": "TweenAnimation", "animationType": "localMove",
                            "endValueV3": [0, 24, 0], "relative": True, "duration": 0.4,
                            "ease": "InOutSine", "loops": -1, "loopType": "yoyo"}], active=False)
    label = obj("选项字", [rect(ids, (0, -200), (230, 140)), text(ids, "", 69, INK, font=PINYIN)],
                [pointer])
    fill = obj("voice", [rect(ids, (0, -64), (170, 16)),
                         {"type": "Image", "id": ids(), "color": "#FF8F00", "raycastTarget": False,
                          "imageType": 3, "fillMethod": 0, "fillOrigin": 0, "fillAmount": 0}],
               active=False)
    speaker = obj("answerAudio", [rect(ids, (0, 200), (90, 90)), _img(ids, art["speaker"], "#1E88E5")],
                  [label, fill], active=False)
    answer = obj("答案", [rect(ids, (0, 0), (CARD, CARD)), text(ids, "", 170, INK, font=KAITI)])
    card = rounded(image(ids, "#FFFFFF"))
    button = obj("按钮%d" % index, [rect(ids, (0, 0), (CARD, CARD)), card,
                                  {"type": "BoxCollider2D", "size": [CARD, CARD]},
                                  {"type": "DogButton", "id": host}],
                 [answer, speaker])
    mark = obj("RightOrError", [rect(ids, (96, 96), (90, 90)), _img(ids, art["tick"])],
               active=False, oid=mid)
    return obj("槽%d" % index, [rect(ids, (0, 0), (SLOT_W, 300))], [button, mark])


def build(art, controllers):
    ids = Ids()
    host = ids()
    dog_controller, sun_controller = controllers
    # The sun: its rays turn by the animator of their holder (a tap on the sun switches it),
    # the face drawn over them.
    rays = obj("光芒组", [rect(ids, (0, 0), (300, 300)),
                        {"type": "Animator", "controller": sun_controller}],
               [obj("光芒", [rect(ids, (0, 0), (300, 300)), _img(ids, art["rays"])])])
    sun = obj("日", [rect(ids, (640, 330), (200, 200)), {"type": "BoxCollider2D", "size": [200, 200]},
                    {"type": "DogClick"}],
              [rays, obj("脸", [rect(ids, (0, 0), (200, 200)), _img(ids, art["sun"])])])
    bg = obj("BG", [rect(ids, stretch=True), _img(ids, art["bg"])], [sun])
    ring = obj("光圈", [rect(ids, INTRO_PLATE, (420, 420)), _img(ids, art["ring"], raycast=True),
                      {"type": "DogClick"}])
    intro_plate = obj("餐盘", [rect(ids, INTRO_PLATE, (440, 240)), _img(ids, art["plate"], raycast=True),
                             {"type": "DogClick"}])
    dog = dog_object(ids, art, dog_controller)
    target = obj("targetPos", [rect(ids, MOUTH, (10, 10))], oid=ids())
    target_id = target["id"]

    # The quiz's plate and its dishes, each shown by a right answer and popping in.
    places = [(-120, 34), (0, 48), (120, 34), (-110, -22), (10, -12), (120, -22)]
    dishes = [obj("菜%d" % (i + 1), [rect(ids, p, (120, 120)), _img(ids, art["dishes"][i]),
                                    {"type": "TweenAnimation", "animationType": "scale",
                                     "endValueV3": [0.1, 0.1, 1], "from": True, "duration": 0.45,
                                     "ease": "OutBack"}], active=False)
              for i, p in enumerate(places)]
    plate = obj("餐盘", [rect(ids, QUIZ_PLATE, (440, 240)), _img(ids, art["plate"])], dishes)

    big_text = text(ids, "", 110, INK, font=PINYIN)
    big = obj("gubianjin", [rect(ids, (0, 150), (400, 340)), rounded(image(ids, "#FFFFFF00"))],
              [obj("Text", [rect(ids, stretch=True), big_text])])
    voice_id = ids()
    voice_img = rounded(image(ids, "#FF8F00", raycast=True))
    voice = obj("voice", [rect(ids, (520, 150), (300, 140)), voice_img,
                          {"type": "Button", "targetGraphic": {"ref": voice_img["id"]}}],
                [obj("喇叭", [rect(ids, (-95, 8), (80, 80)), _img(ids, art["speaker"])]),
                 obj("拼音", [rect(ids, (40, 8), (200, 100)), text(ids, "", 64, "#FFFFFF", font=PINYIN)]),
                 obj("load", [rect(ids, (0, -52), (250, 14)),
                              {"type": "Image", "id": ids(), "color": "#FFF3E0", "raycastTarget": False,
                               "imageType": 3, "fillMethod": 0, "fillOrigin": 0, "fillAmount": 0}])],
                active=False, oid=voice_id)
    banner = obj("bg", [rect(ids, (60, 40), (700, 220)), rounded(image(ids, "#43A047"))],
                 [obj("Text", [rect(ids, stretch=True), text(ids, "", 120, "#FFFFFF")])],
                 active=False)
    button_ids, mark_ids = [], []
    slots = [slot(ids, i + 1, art, button_ids, mark_ids) for i in range(4)]
    row = obj("选项", [rect(ids, (0, ROW_Y), (4 * SLOT_W, 300)),
                      {"type": "HorizontalLayoutGroup", "childAlignment": 4,
                       "childControlWidth": False, "childControlHeight": False,
                       "childForceExpandWidth": False, "childForceExpandHeight": False}], slots)
    progress_text = text(ids, "", 56, INK)
    progress = obj("进度", [rect(ids, (720, -395), (200, 70)), progress_text])
    question = obj("Question", [rect(ids, stretch=True)], [row, progress], active=False)
    panel = obj("Panel", [rect(ids, stretch=True)], [plate, big, voice, banner, question],
                active=False)
    panel["scale"] = [0, 0, 1]
    title_text = text(ids, "", 60, INK)
    # Shown with part one, where the progress bar stood.
    title = obj("标题", [rect(ids, (0, 440), (520, 100)), rounded(image(ids, "#FFFFFFE6"))],
                [obj("Text", [rect(ids, stretch=True), title_text])], active=False)
    game = {"type": "Game_dog", "id": host,
            "btnAnswerDog": [{"ref": i} for i in button_ids],
            "voice": {"ref": voice_id}, "btnRightOrWrong": [{"ref": i} for i in mark_ids],
            "targetPos": {"ref": target_id}, "pyF": PINYIN, "wordF": KAITI,
            "progressText": {"ref": progress_text["id"]}, "linkTip": {"ref": title_text["id"]}}
    return obj(NAME, [rect(ids, stretch=True),
                      {"type": "Canvas", "overrideSorting": True, "sortingLayerName": "Word",
                       "sortingOrder": 5},
                      {"type": "AudioSource", "playOnAwake": False}, game],
               [bg, ring, intro_plate, dog, target, panel, title])


def write_template(templates):
    art = {"bg": draw_background(), "ring": draw_ring(), "plate": draw_plate(),
           "dishes": draw_dishes(), "speaker": draw_speaker(), "pointer": draw_pointer()}
    art["sun"], art["rays"] = draw_sun()
    art.update(draw_dog())
    art["tick"], art["cross"] = draw_marks()
    controllers = write_dog_animations()
    write(MARKS + ".json", {"type": "DataDogGame", "rightOrError": [art["tick"], art["cross"]]})
    write(templates + NAME + ".prefab.json", build(art, controllers))
    return templates + NAME
