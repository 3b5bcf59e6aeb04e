"""The challenge-together review "挑战赛复习" (FlowLineChallengeTogetherMono) and its pictures.

Called by make_study_content.py; `write_template(templates)` draws the table, the portraits
(boy, girl, grown-up), the crowns, the tick and the cross under content/预制体-识字/挑战赛复习/
and writes the template, returning its path (the scene component's field `challengePrefab`).

The template lies on the link canvas (canvas units; 1242 high, 2208 wide on the reference
screen, 1656 on a 4:3 one: everything but the table fits the 4:3 width). The tablet lies flat
between two players: the child sits at the bottom edge and plays the left half, the grown-up
sits across the table and plays the right half, whose panel "右" is the twin of "左" turned half
a turn about its middle. Each panel holds, as its player reads it: the pinyin plate (a tap says
the character) at the top, the three option buttons in a row, each with its label and the marks
"right" (tick) and "wrong" (cross), and at the bottom the player's portrait (its first child a
crown, hidden) and the score; the child's panel also shows the progress "k / N". The panels keep
clear of the screen's top row: the back button (over the left panel's upper left on a 4:3
screen) and the link title (top middle, over the left panel's upper right and so over the
turned panel's lower right).
"""

import make_app_content as m
from make_app_content import Ids, obj, rect, image, text, rounded, write

s = m.sprites()

NAME = "挑战赛复习"
ART = "预制体-识字/挑战赛复习/"
KAITI = m.KAITI
PINYIN = "Mulish_Pinyin_Fixed_SDF"
INK = "#3E2723"

# Every part stays inside the width a 4:3 screen shows (x within +-828); the table reaches past
# the widest screens' edges.
TABLE = (3200, 1242)
PANEL_X = 420                 # each panel's middle, left of or right of the table's middle
PANEL = (760, 1160)
# As the panel's player reads it (panel units, y up): the pinyin plate at the top left, clear of
# the back button (a 4:3 screen's upper left, x < -178 and y > 486) and of the link title (x > 70
# and y > 340, and so the turned panel's lower right); the options across the middle; the
# portrait, the score and (the child's panel only) the progress at the bottom, nearest the player.
PLATE_AT = (-140, 380)
PLATE = (400, 170)
BUTTON = 230
BUTTON_XS = (-245, 0, 245)
BUTTON_Y = 20
GLYPH = 150
MARK = 84                     # shown size (drawn at 120 pixels)
MARK_AT = (BUTTON / 2 - 34, BUTTON / 2 - 34)   # in the button's upper right corner
PORTRAIT = 200                # pixels and canvas units (shown at its native size)
PORTRAIT_AT = (-250, -340)
CROWN = (150, 96)
CROWN_AT = (0, PORTRAIT / 2 + 18)
SCORE_AT = (-40, -340)
PROGRESS_AT = (230, -340)
PROGRESS = (150, 100)
SIDES = (("左", "#E3F2FD", "#1E88E5"), ("右", "#FFF3E0", "#FB8C00"))


def _save(canvas, name):
    return m.save_sprite(canvas, ART + name)


def _c(color):
    return s.hexc(color)


# ---- pictures (y up from the bottom row) ----------------------------------------------------

def draw_table():
    """The table top, stretched past the screen's edges: planks and a line down the middle."""
    w, h = 800, 310
    c = s.Canvas(w, h, clear=_c("#C8915A"))
    c.fill(*s.rbox(w / 2, h / 2, w / 2 + 2, h / 2 + 2, 0), _c("#C8915A"))
    for i, y in enumerate(range(0, h, 52)):
        c.fill(*s.rbox(w / 2, y + 26, w / 2 + 2, 24, 0), _c("#CF9A64" if i % 2 else "#C48C55"))
        c.fill(*s.capsule(0, y + 1, w, y + 1, 1.2), _c("#A87443"), 0.8)
    for x, y in ((80, 60), (300, 210), (470, 120), (190, 270)):
        c.fill(*s.ellipse(x, y, 18, 5), _c("#B07A47"), 0.7)
    c.fill(*s.rbox(w / 2, h / 2, 2, h / 2 + 2, 0), _c("#FFFFFF"), 0.85)
    return _save(c, "桌面")


def _portrait_base(c, shirt):
    n = PORTRAIT
    c.fill(*s.circle(n / 2, n / 2, n / 2 - 2), _c("#FFFFFF"))
    c.fill(*s.clip_below(s.ellipse(n / 2, 0, 78, 58), 56), _c(shirt))


def _face(c, cy=104):
    n = PORTRAIT
    c.fill(*s.circle(n / 2, cy, 52), _c("#FFD8B0"))
    for dx in (-20, 20):
        c.fill(*s.circle(n / 2 + dx, cy + 6, 6), _c("#3A2A24"))
    c.fill(*s.arc(n / 2, cy - 8, 16, 200, 340, 3), _c("#C2185B"))
    for dx in (-34, 34):
        c.fill(*s.circle(n / 2 + dx, cy - 10, 8), _c("#FF9AA2"), 0.7)


def draw_boy():
    c = s.Canvas(PORTRAIT, PORTRAIT, clear=_c("#FFFFFF"))
    _portrait_base(c, "#42A5F5")
    n = PORTRAIT
    c.fill(*s.clip_above(s.circle(n / 2, 108, 56), 122), _c("#3B2A20"))
    _face(c)
    c.fill(*s.clip_above(s.circle(n / 2, 104, 54), 134), _c("#3B2A20"))
    return _save(c, "男孩")


def draw_girl():
    c = s.Canvas(PORTRAIT, PORTRAIT, clear=_c("#FFFFFF"))
    _portrait_base(c, "#EC407A")
    n = PORTRAIT
    for dx in (-58, 58):
        c.fill(*s.circle(n / 2 + dx, 96, 20), _c("#3B2A20"))
    c.fill(*s.circle(n / 2, 110, 58), _c("#3B2A20"))
    _face(c)
    c.fill(*s.clip_above(s.circle(n / 2, 104, 54), 132), _c("#3B2A20"))
    for dx in (-18, 18):
        c.fill(*s.polygon([(n / 2 + 60, 150), (n / 2 + 60 + dx, 168), (n / 2 + 60 + dx, 132)]),
               _c("#FF4081"))
    c.fill(*s.circle(n / 2 + 60, 150, 7), _c("#F50057"))
    return _save(c, "女孩")


def draw_grown_up():
    c = s.Canvas(PORTRAIT, PORTRAIT, clear=_c("#FFFFFF"))
    _portrait_base(c, "#66BB6A")
    n = PORTRAIT
    c.fill(*s.clip_above(s.circle(n / 2, 108, 57), 118), _c("#5D4037"))
    _face(c)
    c.fill(*s.clip_above(s.circle(n / 2, 104, 54), 136), _c("#5D4037"))
    for dx in (-20, 20):
        c.fill(*s.arc(n / 2 + dx, 110, 13, 0, 360, 2.2, steps=24), _c("#37474F"))
    c.fill(*s.capsule(n / 2 - 7, 112, n / 2 + 7, 112, 2), _c("#37474F"))
    # A collar and a tie.
    for dx in (-1, 1):
        c.fill(*s.polygon([(n / 2, 50), (n / 2 + dx * 26, 58), (n / 2 + dx * 14, 40)]), _c("#FFFFFF"))
    c.fill(*s.polygon([(n / 2 - 7, 48), (n / 2 + 7, 48), (n / 2 + 10, 8), (n / 2, 0),
                       (n / 2 - 10, 8)]), _c("#1565C0"))
    return _save(c, "大人")


def draw_crown(name, gold, jewel):
    """A crown of three points, each with a ball, over a band with a jewel."""
    w, h = CROWN
    c = s.Canvas(w, h, clear=_c(gold))
    c.fill(*s.polygon([(14, 12), (136, 12), (140, 76), (106, 42), (75, 80), (44, 42), (10, 76)]),
           _c(gold))
    for x, y in ((12, 80), (75, 84), (138, 80)):
        c.fill(*s.circle(x, y, 9), _c(gold))
    c.fill(*s.rbox(75, 18, 62, 10, 4), _c(gold))
    c.fill(*s.rbox(75, 20, 56, 3, 1.5), _c("#FFFFFF"), 0.5)
    c.fill(*s.circle(75, 44, 9), _c(jewel))
    return _save(c, name)


def draw_tick():
    c = s.Canvas(120, 120, clear=_c("#43A047"))
    c.fill(*s.circle(60, 60, 57), _c("#43A047"))
    c.fill(*s.polyline([(30, 62), (52, 38), (92, 84)], 9), _c("#FFFFFF"))
    return _save(c, "对")


def draw_cross():
    c = s.Canvas(120, 120, clear=_c("#E53935"))
    c.fill(*s.circle(60, 60, 57), _c("#E53935"))
    c.fill(*s.capsule(36, 36, 84, 84, 9), _c("#FFFFFF"))
    c.fill(*s.capsule(36, 84, 84, 36, 9), _c("#FFFFFF"))
    return _save(c, "错")


def draw_star():
    c = s.Canvas(80, 80, clear=_c("#FFC107"))
    c.fill(*s.polygon(s.star_points(40, 40, 38, 16)), _c("#FFC107"))
    return _save(c, "星")


# ---- the template -----------------------------------------------------------------------------

def _panel(ids, host, side, art, refs):
    """One side's panel; `refs` collects the ids the game's fields name."""
    name, fill, edge = side
    left = name == "左"
    children = []
    # The player's portrait: the child's is set by the game (boy or girl); its first child is the
    # crown.
    crown = obj("皇冠", [rect(ids, CROWN_AT, CROWN),
                       image(ids, "#FFFFFF", sprite=art["crown"] if left else art["silver"])],
                active=False)
    picture = image(ids, "#FFFFFF", sprite=art["girl"] if left else art["grown"])
    refs["thumbnailChild" if left else "thumbnailParent"] = picture["id"]
    children.append(obj("头像", [rect(ids, PORTRAIT_AT, (PORTRAIT, PORTRAIT)), picture], [crown]))
    # The score: a star and the number.
    score = text(ids, "0", 80, INK)
    refs["scoreLeft" if left else "scoreRight"] = score["id"]
    children.append(obj("得分牌", [rect(ids, SCORE_AT, (200, 100)), rounded(image(ids, "#FFFFFF"))],
                        [obj("星", [rect(ids, (-50, 0), (72, 72)),
                                    image(ids, "#FFFFFF", sprite=art["star"])]),
                         obj("0", [rect(ids, (40, 0), (100, 90)), score])]))
    if left:
        progress = text(ids, "", 46, INK)
        refs["progressText"] = progress["id"]
        children.append(obj("进度牌", [rect(ids, PROGRESS_AT, PROGRESS),
                                     rounded(image(ids, "#FFFFFF"))],
                            [obj("进度", [rect(ids, stretch=True), progress])]))
    # The pinyin plate: a tap says the character.
    qid = ids()
    question = text(ids, "", 104, INK, font=PINYIN)
    refs["questionText" if left else "questionTextTwin"] = question["id"]
    plate_img = rounded(image(ids, "#FFFFFF", raycast=True))
    children.append(obj("拼音牌", [rect(ids, PLATE_AT, PLATE), plate_img,
                                 {"type": "Button", "targetGraphic": {"ref": plate_img["id"]},
                                  "onClick": [{"target": {"ref": host},
                                               "method": "OnClickQuestion",
                                               "argument": {"ref": qid}}]}],
                        [obj("题目", [rect(ids, stretch=True), question], oid=qid)]))
    # The three options: the button's parent is the panel (its name tells the side).
    labels = []
    for i, x in enumerate(BUTTON_XS):
        lid = ids()
        label = text(ids, "", GLYPH, INK)
        labels.append({"ref": label["id"]})
        img = rounded(image(ids, "#FFFFFF", raycast=True))
        marks = [obj(mark, [rect(ids, MARK_AT, (MARK, MARK)),
                            image(ids, "#FFFFFF", sprite=art[mark])], active=False)
                 for mark in ("right", "wrong")]
        children.append(obj("选项%d" % (i + 1), [
            rect(ids, (x, BUTTON_Y), (BUTTON, BUTTON)), img,
            {"type": "Button", "targetGraphic": {"ref": img["id"]},
             "colors": {"disabledColor": "#E0E0E0"},
             "onClick": [{"target": {"ref": host}, "method": "OnClickOption",
                          "argument": {"ref": label["id"]}}]}],
            [obj("字", [rect(ids, (0, 0), (BUTTON, BUTTON)), label], oid=lid)] + marks))
    refs["optionsInLeft" if left else "optionsInRight"] = labels
    back = rounded(image(ids, fill))
    edge_img = rounded(image(ids, edge))
    panel = obj(name, [rect(ids, (-PANEL_X if left else PANEL_X, 0), PANEL), edge_img],
                [obj("底", [rect(ids, (0, 0), (PANEL[0] - 24, PANEL[1] - 24)), back])] + children)
    if not left:
        panel["rotation"] = [0, 0, 180]
    return panel


def build(art):
    ids = Ids()
    host = ids()
    refs = {}
    table = obj("桌面", [rect(ids, (0, 0), TABLE), image(ids, "#FFFFFF", sprite=art["table"])])
    panels = [_panel(ids, host, side, art, refs) for side in SIDES]
    game = {"type": "FlowLineChallengeTogetherMono", "id": host,
            "boy": art["boy"], "girl": art["girl"]}
    for field, ref in refs.items():
        game[field] = ref if isinstance(ref, list) else {"ref": ref}
    return obj(NAME, [rect(ids, stretch=True),
                      {"type": "Canvas", "overrideSorting": True, "sortingLayerName": "Word",
                       "sortingOrder": 5}, game], [table] + panels)


def write_template(templates):
    art = {"table": draw_table(), "boy": draw_boy(), "girl": draw_girl(),
           "grown": draw_grown_up(), "crown": draw_crown("皇冠", "#FFC107", "#E53935"),
           "silver": draw_crown("银冠", "#B0BEC5", "#42A5F5"),
           "right": draw_tick(), "wrong": draw_cross(), "star": draw_star()}
    write(templates + NAME + ".prefab.json", build(art))
    return templates + NAME
