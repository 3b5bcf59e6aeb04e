"""The gift-box quiz: its two templates "惊喜开盲盒" (FlowLineOpenGiftBoxMono, the after-lesson
chain) and "开盲盒-开场复习" (FlowLineOpenGiftBoxMonoOnOpenningReview, the daily review), the
drawn pictures and the theme records SO/Data/开盲盒主题 (three themes, four gifts each; the sea
has a background effect).

Called by make_study_content.py; `write_templates(templates)` returns the scene component's
fields naming the two templates.

The templates lie on the link canvas (canvas units, 100 to a world unit). The background fills
the screen; the pinyin stands on a plate below the link title; the three bricks stand in a row
at the bottom, each with its character and a Note whose first slot the game fills with the
silhouette of the gift of the same index; the three boxes stand where the bricks are, hidden
until a right answer: their animator lifts the lid, raises the gift ("Gift", from 0.3 to 1.3,
one unit up) and fades the box away, so the gift lands on its silhouette (drawn one unit above
the landing place) as the box flies there. Gift landing places are world points of the theme.
"""
import math

import make_app_content as m
from make_app_content import Ids, obj, rect, image, text, rounded, write, effect, UI

s = m.sprites()

NAME = "惊喜开盲盒"
DAILY = "开盲盒-开场复习"
ART = "预制体-识字/惊喜开盲盒/"
THEMES = "SO/Data/开盲盒主题"
PINYIN = "Mulish_Pinyin_Fixed_SDF"
KAITI = m.KAITI
GIFT = 110                 # a gift's picture, pixels (1.1 world units at native size)
ROW_X = (-400, 0, 400)     # bricks and boxes, canvas units
BRICK_Y = -330
BOX_Y = -300
PLATE_Y = 262
# The landing places (world units); the silhouettes stand one unit higher.
PLACES = ((-5.4, -0.1), (-1.8, -0.1), (1.8, -0.1), (5.4, -0.1))


def _save(canvas, name, ppu=100):
    return m.save_sprite(canvas, ART + name, ppu)


def _c(color):
    return s.hexc(color)


# ---- backgrounds (stretched over the screen) -------------------------------------------------

BG_W, BG_H = 552, 310


def _bands(c, colors):
    step = BG_H / len(colors)
    for i, col in enumerate(colors):
        c.fill(*s.rbox(BG_W / 2, BG_H - step * (i + 0.5), BG_W / 2 + 2, step / 2 + 1, 0), _c(col))


def draw_garden():
    c = s.Canvas(BG_W, BG_H, clear=_c("#B3E5FC"))
    _bands(c, ["#81D4FA", "#9ADCFB", "#B3E5FC", "#C8EDFC", "#DDF3FD", "#E8F6FD"])
    c.fill(*s.circle(470, 262, 26), _c("#FFF176"))
    for cx, cy in ((110, 250), (150, 256), (300, 240), (335, 246)):
        c.fill(*s.ellipse(cx, cy, 34, 14), _c("#FFFFFF"), 0.9)
    c.fill(*s.ellipse(BG_W / 2, -40, 420, 150), _c("#9CCC65"))
    c.fill(*s.rbox(BG_W / 2, 40, BG_W / 2 + 2, 40, 0), _c("#8BC34A"))
    for x in range(20, BG_W, 46):
        c.fill(*s.circle(x, 58 + (x * 7) % 20, 4), _c("#F48FB1"))
    return _save(c, "背景-花园")


def draw_sea():
    c = s.Canvas(BG_W, BG_H, clear=_c("#4FC3F7"))
    _bands(c, ["#4FC3F7", "#3DB5EE", "#29A6E3", "#1E96D6", "#1787C7", "#1478B6"])
    c.fill(*s.rbox(BG_W / 2, 24, BG_W / 2 + 2, 26, 0), _c("#FFE0B2"))
    for x in (40, 120, 430, 510):
        c.fill(*s.polyline([(x, 40), (x - 8, 80), (x + 6, 120), (x - 4, 160)], 5), _c("#66BB6A"))
    return _save(c, "背景-海底")


def draw_space():
    # Light enough that the dark silhouettes stand out.
    c = s.Canvas(BG_W, BG_H, clear=_c("#7986CB"))
    _bands(c, ["#5C6BC0", "#6574C5", "#6E7DC9", "#7986CB", "#8590D0", "#9FA8DA"])
    for i in range(40):
        x, y = (i * 97) % BG_W, (i * 53 + 17) % BG_H
        c.fill(*s.circle(x, y, 1.6 + (i % 3) * 0.6), _c("#FFFFFF"), 0.8)
    c.fill(*s.circle(80, 60, 40), _c("#7E57C2"))
    c.fill(*s.circle(70, 70, 12), _c("#9575CD"))
    return _save(c, "背景-太空")


# ---- gifts (110 x 110, y up) -----------------------------------------------------------------

def _gift(name, clear, shapes):
    c = s.Canvas(GIFT, GIFT, clear=_c(clear))
    for shape, col in shapes:
        c.fill(*shape, _c(col))
    return _save(c, "礼物-" + name)


def _petals(cx, cy, r, n, pr):
    return [s.circle(cx + r * math.cos(2 * math.pi * k / n), cy + r * math.sin(2 * math.pi * k / n), pr)
            for k in range(n)]


def draw_gifts():
    g = {}
    g["苹果"] = _gift("苹果", "#E53935", [
        (s.circle(42, 48, 32), "#E53935"), (s.circle(68, 48, 32), "#E53935"),
        (s.capsule(55, 78, 58, 96, 4), "#6D4C41"), (s.ellipse(72, 92, 14, 7), "#43A047"),
        (s.ellipse(40, 62, 7, 12), "#EF9A9A")])
    g["花"] = _gift("花", "#EC407A", [
        (s.capsule(55, 8, 55, 55, 4), "#43A047"), (s.ellipse(40, 26, 12, 6), "#43A047")]
        + [(p, "#EC407A") for p in _petals(55, 66, 24, 6, 16)] + [(s.circle(55, 66, 14), "#FFEB3B")])
    g["蝴蝶"] = _gift("蝴蝶", "#AB47BC", [
        (s.ellipse(32, 70, 26, 24), "#AB47BC"), (s.ellipse(78, 70, 26, 24), "#AB47BC"),
        (s.ellipse(36, 34, 18, 16), "#CE93D8"), (s.ellipse(74, 34, 18, 16), "#CE93D8"),
        (s.capsule(55, 22, 55, 86, 6), "#4E342E"),
        (s.capsule(55, 86, 44, 102, 2), "#4E342E"), (s.capsule(55, 86, 66, 102, 2), "#4E342E")])
    g["蘑菇"] = _gift("蘑菇", "#E53935", [
        (s.rbox(55, 30, 16, 26, 8), "#FFF3E0"),
        (s.ellipse(55, 62, 48, 32), "#E53935"),
        (s.circle(38, 70, 7), "#FFFFFF"), (s.circle(62, 80, 6), "#FFFFFF"), (s.circle(74, 62, 6), "#FFFFFF")])
    g["鱼"] = _gift("鱼", "#FF9800", [
        (s.ellipse(48, 55, 38, 26), "#FF9800"),
        (s.polygon([(80, 55), (104, 80), (104, 30)]), "#FB8C00"),
        (s.circle(30, 60, 6), "#FFFFFF"), (s.circle(29, 60, 3), "#212121"),
        (s.arc(52, 55, 16, 70, 290, 2.5), "#E65100")])
    g["海星"] = _gift("海星", "#FFB300", [
        (s.polygon(s.star_points(55, 55, 50, 22)), "#FFB300"),
        (s.circle(55, 55, 9), "#FFE082")])
    g["贝壳"] = _gift("贝壳", "#F8BBD0", [
        (s.polygon([(55, 14)] + [(55 + 48 * math.cos(math.radians(a)), 40 + 48 * math.sin(math.radians(a)))
                                 for a in range(10, 171, 10)]), "#F8BBD0")]
        + [(s.capsule(55, 16, 55 + 42 * math.cos(math.radians(a)), 40 + 42 * math.sin(math.radians(a)), 2),
            "#EC407A") for a in (30, 60, 90, 120, 150)])
    g["螃蟹"] = _gift("螃蟹", "#E53935", [
        (s.ellipse(55, 44, 34, 24), "#E53935"),
        (s.circle(22, 78, 13), "#E53935"), (s.circle(88, 78, 13), "#E53935"),
        (s.capsule(32, 56, 24, 72, 5), "#E53935"), (s.capsule(78, 56, 86, 72, 5), "#E53935"),
        (s.circle(45, 62, 5), "#FFFFFF"), (s.circle(65, 62, 5), "#FFFFFF"),
        (s.capsule(26, 30, 10, 18, 4), "#E53935"), (s.capsule(84, 30, 100, 18, 4), "#E53935")])
    g["星星"] = _gift("星星", "#FFEB3B", [(s.polygon(s.star_points(55, 52, 52, 22)), "#FFEB3B"),
                                        (s.polygon(s.star_points(55, 52, 30, 13)), "#FFF59D")])
    outer = [(55 + 46 * math.cos(math.radians(a)), 55 + 46 * math.sin(math.radians(a)))
             for a in range(40, 321, 10)]
    inner = [(72 + 36 * math.cos(math.radians(a)), 62 + 36 * math.sin(math.radians(a)))
             for a in range(300, 59, -10)]
    g["月亮"] = _gift("月亮", "#FFF176", [(s.polygon(outer + inner), "#FFF176")])
    g["火箭"] = _gift("火箭", "#ECEFF1", [
        (s.polygon([(40, 30), (70, 30), (70, 78), (55, 104), (40, 78)]), "#ECEFF1"),
        (s.polygon([(40, 30), (24, 14), (40, 52)]), "#E53935"),
        (s.polygon([(70, 30), (86, 14), (70, 52)]), "#E53935"),
        (s.circle(55, 66, 9), "#29B6F6"), (s.polygon([(45, 28), (65, 28), (55, 6)]), "#FF9800")])
    g["星球"] = _gift("星球", "#4DB6AC", [
        (s.circle(55, 55, 34), "#4DB6AC"), (s.ellipse(55, 55, 54, 10), "#FFCC80"),
        (s.circle(55, 60, 30), "#4DB6AC"), (s.circle(44, 66, 6), "#80CBC4")])
    return g


# ---- the game's own pictures -----------------------------------------------------------------

def draw_brick():
    c = s.Canvas(240, 130, clear=_c("#D84315"))
    c.fill(*s.rbox(120, 65, 118, 63, 16), _c("#BF360C"))
    c.fill(*s.rbox(120, 68, 110, 56, 12), _c("#FF7043"))
    for y in (44, 92):
        c.fill(*s.capsule(14, y, 226, y, 1.5), _c("#E64A19"), 0.7)
    c.fill(*s.rbox(120, 68, 78, 44, 14), _c("#FFF3E0"))
    return _save(c, "砖块")


def draw_box_parts():
    body = s.Canvas(160, 120, clear=_c("#7E57C2"))
    body.fill(*s.rbox(80, 60, 76, 58, 10), _c("#7E57C2"))
    body.fill(*s.rbox(80, 60, 14, 58, 2), _c("#FFCA28"))
    lid = s.Canvas(180, 50, clear=_c("#9575CD"))
    lid.fill(*s.rbox(90, 25, 88, 23, 8), _c("#9575CD"))
    lid.fill(*s.rbox(90, 25, 14, 23, 2), _c("#FFCA28"))
    lid.fill(*s.circle(72, 40, 10), _c("#FFD54F"))
    lid.fill(*s.circle(108, 40, 10), _c("#FFD54F"))
    return _save(body, "盒身"), _save(lid, "盒盖")


def draw_plate():
    c = s.Canvas(60, 60, clear=_c("#FFFFFF"))
    c.fill(*s.rbox(30, 30, 29, 29, 18), _c("#FFFFFF"))
    return _save(c, "圆角牌")


# ---- records ---------------------------------------------------------------------------------

def write_themes(gifts, backgrounds, bubbles):
    names = (("花园", ["苹果", "花", "蝴蝶", "蘑菇"]), ("海底", ["鱼", "海星", "贝壳", "螃蟹"]),
             ("太空", ["星星", "月亮", "火箭", "星球"]))
    paths = []
    for (theme, items), bg in zip(names, backgrounds):
        record = {"type": "OpenGiftBoxThemeSO", "backgroundSprite": bg,
                  "giftElements": [{"sprite": gifts[g], "finalPosition": [x, y, 0]}
                                   for g, (x, y) in zip(items, PLACES)]}
        if theme == "海底":
            record["bgFX"] = bubbles
            record["bgFXPosition"] = [0, -6.2, 0]
        path = THEMES + "/主题-" + theme
        write(path + ".json", record)
        paths.append(path)
    write(THEMES + ".json", {"type": "OpenGiftBoxThemeManagerSO", "availableThemes": paths})


def _anim(path, data):
    write(path + ".anim.json", data)
    return path


def write_box_animation():
    folder = ART + "动作/"
    clip = _anim(folder + "盒子-打开", {
        "name": "打开", "loop": False, "length": 1.3,
        "tracks": [
            {"path": "盒盖", "component": "Transform", "field": "localPosition.y",
             "keys": [[0, 70], [0.3, 150], [0.6, 200]]},
            {"path": "盒盖", "component": "Transform", "field": "localEulerAngles.z",
             "keys": [[0, 0], [0.6, 28]]},
            {"path": "盒盖", "component": "Image", "field": "color.a",
             "keys": [[0, 1], [0.4, 1], [0.7, 0]]},
            {"path": "Gift", "component": "Transform", "field": "localPosition.y",
             "keys": [[0, 0], [0.25, 0], [0.9, 100]]},
            {"path": "Gift", "component": "Transform", "field": "localScale.x",
             "keys": [[0, 0.3], [0.25, 0.3], [0.9, 1.3]]},
            {"path": "Gift", "component": "Transform", "field": "localScale.y",
             "keys": [[0, 0.3], [0.25, 0.3], [0.9, 1.3]]},
            {"path": "盒身", "component": "Image", "field": "color.a",
             "keys": [[0, 1], [0.9, 1], [1.3, 0]]},
            {"path": "盒身", "component": "Transform", "field": "localScale.x",
             "keys": [[0, 1], [0.12, 1.12], [0.24, 1]]},
            {"path": "盒身", "component": "Transform", "field": "localScale.y",
             "keys": [[0, 1], [0.12, 0.86], [0.24, 1]]}]})
    write(folder + "盒子.controller.json", {
        "defaultState": "打开", "states": [{"name": "打开", "clip": clip}], "transitions": []})
    return folder + "盒子"


def _world_fx(fx, oid=None, active=True, order=6):
    for c in fx["components"]:
        if c["type"] == "ParticleSystem":
            c["sortingLayerName"] = "Word"
            c["sortingOrder"] = order
    fx.update({"layer": UI, "scale": [100, 100, 1]})
    if oid is not None:
        fx["id"] = oid
    if not active:
        fx["active"] = False
    return fx


def write_bubbles():
    fx = effect("气泡", duration=4, loop=True, lifetime=(4, 6), speed=(0.8, 1.4), size=(0.15, 0.4),
                colors=("#E1F5FE", "#FFFFFF"), rate=5, max_particles=40, shrink=False,
                shape={"shapeType": "box", "boxSize": [16, 0.2, 0]})
    for c in fx["components"]:
        if c["type"] == "ParticleSystem":
            c["main"]["startColor"] = {"min": "#E1F5FF66", "max": "#FFFFFF88"}
            c["sortingLayerName"] = "Word"
            c["sortingOrder"] = 6
    # Made under the game's canvas: scaled to world units like the game's other effects.
    fx.update({"layer": UI, "scale": [100, 100, 1]})
    write(ART + "气泡.prefab.json", fx)
    return ART + "气泡"


# ---- the templates ---------------------------------------------------------------------------

def build(name, component, daily, art):
    ids = Ids()
    host = ids()
    bg_id, frame_id, pieces_id = ids(), ids(), ids()

    background = obj("背景", [rect(ids, stretch=True), image(ids, "#FFFFFF", sprite=art["bg"])],
                     oid=bg_id)
    pinyin = text(ids, "", 100, "#3E2723", font=PINYIN)
    plate = obj("拼音牌", [rect(ids, (0, PLATE_Y), (560, 140)),
                        rounded(image(ids, "#FFFFFFE6"))],
                [obj("拼音", [rect(ids, stretch=True), pinyin])])

    bricks, brick_buttons = [], []
    for i, x in enumerate(ROW_X):
        img = image(ids, "#FFFFFF", raycast=True, sprite=art["brick"])
        btn = {"type": "Button", "id": ids(), "targetGraphic": {"ref": img["id"]}}
        brick_buttons.append({"ref": btn["id"]})
        label = obj("字", [rect(ids, (0, 3), (150, 100)), text(ids, "", 86, "#3E2723", font=KAITI)])
        bricks.append(obj("砖%d" % i, [rect(ids, (x, BRICK_Y), (240, 130)), img, btn,
                                       {"type": "Note", "mySiblings": []}], [label]))
    row = obj("砖块", [rect(ids, stretch=True)], bricks)

    boxes, box_refs = [], []
    for i, x in enumerate(ROW_X):
        bid = ids()
        spark = _world_fx(effect("火花", duration=0.8, loop=False, lifetime=(0.4, 0.8),
                                 speed=(1.5, 3.0), size=(0.1, 0.25), colors=("#FFEB3B", "#FFFFFF"),
                                 bursts=[(0.1, 24)], max_particles=30), oid=ids(), active=False)
        spark["components"][0]["shape"] = {"shapeType": "circle", "radius": 0.3, "radiusThickness": 1}
        gift = obj("Gift", [rect(ids, (0, 0), (GIFT, GIFT)), image(ids, "#FFFFFF")])
        gift["scale"] = [0.3, 0.3, 0.3]
        body = obj("盒身", [rect(ids, (0, 0), (160, 120)), image(ids, "#FFFFFF", sprite=art["body"])])
        lid = obj("盒盖", [rect(ids, (0, 70), (180, 50)), image(ids, "#FFFFFF", sprite=art["lid"])])
        boxes.append(obj("盒%d" % i, [rect(ids, (x, BOX_Y), (180, 160)),
                                      {"type": "Animator", "controller": art["controller"],
                                       "enabled": False},
                                      {"type": "Note", "mySiblings": [{"ref": spark["id"]}]}],
                         [gift, body, lid, spark], active=False, oid=bid))
        box_refs.append({"ref": bid})
    box_row = obj("盒子", [rect(ids, stretch=True)], boxes)

    frame = obj("剪影", [rect(ids, (0, 0), (GIFT, GIFT)), image(ids, "#00000080")],
                active=False, oid=frame_id)
    pieces = _world_fx(effect("碎片", duration=0.8, loop=False, lifetime=(0.5, 0.9),
                              speed=(2.0, 4.0), size=(0.12, 0.3), colors=("#FF7043", "#BF360C"),
                              bursts=[(0, 16)], gravity=1.2, max_particles=20),
                       oid=pieces_id, active=False)

    game = {"type": component, "id": host, "themeManager": THEMES,
            "answerBtns": brick_buttons, "questionText": {"ref": pinyin["id"]},
            "opennedAnimBoxes": box_refs, "themeBG": {"ref": bg_id},
            "brickFragments": {"ref": pieces_id}, "blackFramePrefab": {"ref": frame_id}}
    children = [background, plate, row, box_row]
    if daily:
        left = text(ids, "", 56, "#FFFFFF")
        error = text(ids, "", 48, "#FFFFFF")
        children.append(obj("还剩框", [rect(ids, (640, PLATE_Y), (300, 120)),
                                      rounded(image(ids, "#43A047"))],
                            [obj("还剩", [rect(ids, (-40, 0), (160, 100)),
                                         text(ids, "还剩", 48, "#FFFFFF")]),
                             obj("数量", [rect(ids, (80, 0), (100, 100)), left])]))
        children.append(obj("易错字框", [rect(ids, (-640, PLATE_Y), (300, 120)),
                                       rounded(image(ids, "#E53935"))],
                            [obj("易错字", [rect(ids, stretch=True), error])], active=False))
        game["leftCountText"] = {"ref": left["id"]}
        game["errorTimesText"] = {"ref": error["id"]}
    children += [frame, pieces]
    root = obj(name, [rect(ids, stretch=True),
                      {"type": "Canvas", "overrideSorting": True, "sortingLayerName": "Word",
                       "sortingOrder": 5}, game], children)
    return root


def write_templates(templates):
    backgrounds = [draw_garden(), draw_sea(), draw_space()]
    gifts = draw_gifts()
    bubbles = write_bubbles()
    write_themes(gifts, backgrounds, bubbles)
    body, lid = draw_box_parts()
    art = {"bg": backgrounds[0], "brick": draw_brick(), "body": body, "lid": lid,
           "controller": write_box_animation()}
    draw_plate()
    write(templates + NAME + ".prefab.json",
          build(NAME, "FlowLineOpenGiftBoxMono", False, art))
    write(templates + DAILY + ".prefab.json",
          build(DAILY, "FlowLineOpenGiftBoxMonoOnOpenningReview", True, art))
    return {"openningGiftBox": templates + NAME, "dailyReview_OpenGift": templates + DAILY}
