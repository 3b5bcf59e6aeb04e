"""The glasses show "动物眼镜秀" (FlowLineAvatarWearingGlassesMono) and its daily twin
"换装眼镜-开场复习" (FlowLineAvatarWearingGlassesOnOpenningReviewMono), with their pictures.

Called by make_study_content.py; `write_templates(templates)` draws five animals and five pairs
of glasses under content/预制体-识字/动物眼镜秀/ and writes both templates, returning their paths
(the scene component's fields `avatarWearingGlasses` and `dailyReview_Glasses`).

The templates lie on the link canvas (canvas units). Three animals stand in a row; over each is
an option button whose pivot sits at the animal's eyes (the glasses fly there) and whose sign
below the animal carries the option's character, with the right mark (child 0) and the wrong
mark (child 1) under the label. The pinyin is at the top, the row of three glasses (each with a
shine) just above the ground; the daily twin adds the "易错字" label (top left) and the count of
characters left (top right).
"""

import make_app_content as m
from make_app_content import Ids, obj, rect, image, text, rounded, write, INK

s = m.sprites()

NAME = "动物眼镜秀"
DAILY = "换装眼镜-开场复习"
ART = "预制体-识字/动物眼镜秀/"
KAITI = m.KAITI
PINYIN = "Mulish_Pinyin_Fixed_SDF"
ANIMAL = 300          # an animal's picture, pixels and canvas units
GLASSES = (200, 80)   # a pair of glasses
XS = (-500, 0, 500)   # the three animals
ANIMAL_Y = 10
EYES_Y = ANIMAL_Y + 20  # the eyes' height on every animal picture (its middle + 20)
SIGN_Y = -195
ROW_Y = -318           # the glasses offered, above the review ground
PINYIN_Y = 262


def _save(canvas, name):
    return m.save_sprite(canvas, ART + name)


def _face(c, fur, muzzle, ear_shape, extra=None):
    """A round head with ears; eyes at the middle + 20 (where the glasses land)."""
    h = ANIMAL // 2
    ear_shape(c)
    c.fill(*s.circle(h, h - 10, 118), s.hexc(fur))
    c.fill(*s.ellipse(h, h - 60, 62, 44), s.hexc(muzzle))
    if extra:
        extra(c)
    for dx in (-48, 48):
        c.fill(*s.circle(h + dx, h + 20, 13), s.hexc("#3E2723"))
        c.fill(*s.circle(h + dx + 4, h + 25, 4), s.hexc("#FFFFFF"))
    c.fill(*s.ellipse(h, h - 42, 16, 11), s.hexc("#4E342E"))
    c.fill(*s.arc(h, h - 56, 20, 200, 340, 3), s.hexc("#4E342E"))


def draw_animals():
    h = ANIMAL // 2
    out = []

    def round_ears(color, inner):
        def f(c):
            for dx in (-88, 88):
                c.fill(*s.circle(h + dx, h + 88, 42), s.hexc(color))
                c.fill(*s.circle(h + dx, h + 88, 24), s.hexc(inner))
        return f

    def pointed_ears(color, inner):
        def f(c):
            for sx in (-1, 1):
                c.fill(*s.polygon([(h + sx * 40, h + 90), (h + sx * 116, h + 60),
                                   (h + sx * 104, h + 146)]), s.hexc(color))
                c.fill(*s.polygon([(h + sx * 62, h + 92), (h + sx * 104, h + 76),
                                   (h + sx * 98, h + 124)]), s.hexc(inner))
        return f

    def long_ears(color, inner):
        def f(c):
            for dx in (-44, 44):
                c.fill(*s.ellipse(h + dx, h + 110, 26, 40), s.hexc(color))
                c.fill(*s.ellipse(h + dx, h + 110, 13, 28), s.hexc(inner))
        return f

    def panda_patches(c):
        for dx in (-48, 48):
            c.fill(*s.ellipse(h + dx, h + 16, 34, 28), s.hexc("#37474F"))

    def whiskers(c):
        for sx in (-1, 1):
            for dy in (-8, 8):
                c.fill(*s.capsule(h + sx * 40, h - 50 + dy, h + sx * 96, h - 46 + dy * 2, 1.6),
                       s.hexc("#546E7A"))

    for name, fur, muzzle, ears, extra in (
            ("小熊", "#A1887F", "#D7CCC8", round_ears("#8D6E63", "#D7CCC8"), None),
            ("小猫", "#B0BEC5", "#ECEFF1", pointed_ears("#90A4AE", "#F8BBD0"), whiskers),
            ("小兔", "#F5F5F5", "#FFFFFF", long_ears("#EEEEEE", "#F8BBD0"), None),
            ("熊猫", "#FAFAFA", "#FFFFFF", round_ears("#37474F", "#37474F"), panda_patches),
            ("小狐狸", "#FF7043", "#FFF8E1", pointed_ears("#F4511E", "#FFE0B2"), None)):
        c = s.Canvas(ANIMAL, ANIMAL, clear=s.hexc(fur))
        _face(c, fur, muzzle, ears, extra)
        out.append(_save(c, "动物-" + name))
    return out


def draw_glasses():
    w, hh = GLASSES
    cy = hh // 2
    out = []
    for name, color, lens, shape in (("圆框", "#1E88E5", "#BBDEFB", "circle"),
                                     ("方框", "#43A047", "#C8E6C9", "box"),
                                     ("爱心", "#E91E63", "#F8BBD0", "heart"),
                                     ("星星", "#FFB300", "#FFF59D", "star"),
                                     ("墨镜", "#212121", "#455A64", "shade")):
        c = s.Canvas(w, hh, clear=s.hexc(color))
        c.fill(*s.capsule(w // 2 - 18, cy + 8, w // 2 + 18, cy + 8, 4), s.hexc(color))
        for lx in (w // 2 - 52, w // 2 + 52):
            if shape == "circle":
                c.fill(*s.circle(lx, cy, 36), s.hexc(color))
                c.fill(*s.circle(lx, cy, 28), s.hexc(lens), 0.8)
            elif shape == "box":
                c.fill(*s.rbox(lx, cy, 40, 30, 8), s.hexc(color))
                c.fill(*s.rbox(lx, cy, 32, 22, 5), s.hexc(lens), 0.8)
            elif shape == "heart":
                pts = [(lx, cy - 34), (lx - 40, cy + 4), (lx - 30, cy + 30), (lx - 12, cy + 32),
                       (lx, cy + 18), (lx + 12, cy + 32), (lx + 30, cy + 30), (lx + 40, cy + 4)]
                c.fill(*s.polygon(pts), s.hexc(color))
                c.fill(*s.circle(lx, cy + 4, 18), s.hexc(lens), 0.8)
            elif shape == "star":
                c.fill(*s.polygon(s.star_points(lx, cy, 38, 17)), s.hexc(color))
                c.fill(*s.circle(lx, cy, 12), s.hexc(lens), 0.8)
            else:
                c.fill(*s.rbox(lx, cy + 2, 42, 26, 14), s.hexc(color))
                c.fill(*s.rbox(lx, cy + 2, 36, 20, 11), s.hexc(lens))
        out.append(_save(c, "眼镜-" + name))
    return out


def draw_marks():
    c = s.Canvas(90, 90, clear=s.hexc("#43A047"))
    c.fill(*s.circle(45, 45, 42), s.hexc("#43A047"))
    c.fill(*s.polyline([(24, 46), (40, 28), (68, 62)], 7), s.hexc("#FFFFFF"))
    right = _save(c, "对")
    c = s.Canvas(90, 90, clear=s.hexc("#E53935"))
    c.fill(*s.circle(45, 45, 42), s.hexc("#E53935"))
    c.fill(*s.capsule(28, 28, 62, 62, 6), s.hexc("#FFFFFF"))
    c.fill(*s.capsule(28, 62, 62, 28, 6), s.hexc("#FFFFFF"))
    wrong = _save(c, "错")
    return right, wrong


def _template(name, component, animals, glasses, marks, daily):
    ids = Ids()
    host = ids()
    right, wrong = marks
    figures, figure_ids = [], []
    for i, x in enumerate(XS):
        img = image(ids, "#FFFFFF", sprite=animals[i])
        figure_ids.append(img["id"])
        figures.append(obj("动物%d" % (i + 1), [rect(ids, (x, ANIMAL_Y), (ANIMAL, ANIMAL)), img]))
    buttons, label_ids = [], []
    for i, x in enumerate(XS):
        oid = ids()
        # The button's pivot is at the eyes; its rectangle covers the animal and its sign.
        height = EYES_Y - SIGN_Y + 300
        pivot_y = (EYES_Y - (SIGN_Y - 80)) / height
        tap = image(ids, "#FFFFFF00", raycast=True)
        sign = obj("牌子", [rect(ids, (0, SIGN_Y - EYES_Y), (170, 150), anchor=(0.5, pivot_y)),
                          rounded(image(ids, "#FFF8E1"))])
        label = text(ids, "", 110, INK, font=KAITI)
        label_ids.append(label["id"])
        marks_children = [
            obj("对", [rect(ids, (70, 56), (80, 80)), image(ids, "#FFFFFF", sprite=right)],
                active=False),
            obj("错", [rect(ids, (70, 56), (80, 80)), image(ids, "#FFFFFF", sprite=wrong)],
                active=False)]
        word = obj("字", [rect(ids, (0, SIGN_Y - EYES_Y), (170, 150), anchor=(0.5, pivot_y)),
                         label], marks_children)
        buttons.append(obj("选项%d" % (i + 1), [
            rect(ids, (x, EYES_Y), (380, height), pivot=(0.5, pivot_y)), tap,
            {"type": "Button", "targetGraphic": {"ref": tap["id"]},
             "onClick": [{"target": {"ref": host}, "method": "OnClickOption",
                          "argument": {"ref": oid}}]}], [sign, word], oid=oid))
    row, glasses_ids = [], []
    for i, x in enumerate((-260, 0, 260)):
        img = image(ids, "#FFFFFF", sprite=glasses[i])
        glasses_ids.append(img["id"])
        shine = {"type": "UIShiny", "duration": 0.6, "width": 0.3, "brightness": 0.8}
        row.append(obj("眼镜%d" % (i + 1), [rect(ids, (x, ROW_Y), GLASSES), img, shine]))
    py = text(ids, "", 110, "#FFFFFF", font=PINYIN)
    pinyin = obj("拼音", [rect(ids, (0, PINYIN_Y), (600, 130)), rounded(image(ids, "#5C6BC0"))],
                 [obj("文字", [rect(ids, stretch=True), py])])
    children = [*figures, *buttons, pinyin]
    game = {"type": component, "id": host,
            "glassesStandbySprites": glasses, "avatarStandbySprites": animals,
            "options": [{"ref": r} for r in label_ids],
            "glasses": [{"ref": r} for r in glasses_ids],
            "avatars": [{"ref": r} for r in figure_ids],
            "currentPinyinText": {"ref": py["id"]}}
    if daily:
        tries = text(ids, "", 56, "#C62828")
        left = text(ids, "0", 64, "#FFFFFF")
        children.append(obj("易错字", [rect(ids, (-545, PINYIN_Y), (420, 110))],
                            [obj("文字", [rect(ids, stretch=True), tries])]))
        children.append(obj("还剩", [rect(ids, (640, PINYIN_Y), (260, 110)),
                                   rounded(image(ids, "#26A69A"))],
                            [obj("标题", [rect(ids, (-50, 0), (140, 90)),
                                        text(ids, "还剩", 52, "#FFFFFF")]),
                             obj("数量", [rect(ids, (70, 0), (100, 90)), left])]))
        game.update({"showTryTimesText": {"ref": tries["id"]},
                     "leftCountText": {"ref": left["id"]}})
    # The row last: the glasses' copies fly above the animals and their signs.
    children.extend(row)
    root = obj(name, [rect(ids, stretch=True),
                      {"type": "Canvas", "overrideSorting": True, "sortingLayerName": "Word",
                       "sortingOrder": 5}, game], children)
    return root


def write_templates(templates):
    animals = draw_animals()
    glasses = draw_glasses()
    marks = draw_marks()
    out = {}
    for name, component, daily in ((NAME, "FlowLineAvatarWearingGlassesMono", False),
                                   (DAILY, "FlowLineAvatarWearingGlassesOnOpenningReviewMono",
                                    True)):
        write(templates + name + ".prefab.json",
              _template(name, component, animals, glasses, marks, daily))
        out[name] = templates + name
    return out[NAME], out[DAILY]
