"""The whack-a-mole review "打地鼠" (MoleController, OnEveryMole) and its drawn pictures.

Called by make_study_content.py; `write_template(templates)` draws the moles (plain, hard hat,
broken hat, hit, hat hit, the mole with a sign that carries a character), the holes, the bomb,
the clock and the star under content/预制体-识字/打地鼠/, writes the bomb's fuse animation and
the template, and returns the template's path (the scene component's field `whackAMole`).

The template stretches over the link canvas of 03小猫场景 (canvas units, 100 to a world unit;
everything fits the narrowest screen, 1656 wide, between the link title (from y 350 up) and the
ground, whose top is at y -377 on a 4:3 screen and -509 on a wide one; the lawn reaches a little
past the first). A 3 x 3 field of holes "洞1".."洞9", the back row first so each row draws over
the one behind it. Each hole: its dark opening, the window "窗" (a rectangular mask whose bottom
edge is the hole's rim: what is below it is under the ground) holding the mole, then the front
lip. A mole's pivot is its bottom middle: up it stands on the rim (local (0, 0)), down it is 256
units lower, wholly under the rim. Its box collider is the up shape (the game flattens it while
the mole is down), on a kinematic body of its own; its child "字" is the character on its sign,
its child "炸弹" the bomb its fuse animator shows (the animator is off: `bombRate` stays 0). The
time and the score "计时计分" sit in the upper right (where the hidden logo was); the two end
notices "时间到" and "全部答对" dim the whole screen under a card.
"""

import make_app_content as m
from make_app_content import Ids, obj, rect, image, text, rounded, write

s = m.sprites()

NAME = "打地鼠"
ART = "预制体-识字/打地鼠/"
KAITI = m.KAITI
INK = "#3E2723"

COLUMNS = (-400, 0, 400)
RIMS = (100, -122, -344)       # each row's rim, back row first
MOLE = (180, 230)              # the pictures' pixels
K = 215 / 230                  # canvas units a picture pixel
MOLE_RECT = (168, 215)         # the mole in canvas units; pivot at the bottom middle
DOWN = -256                    # the mole's local y when down
COLLIDER = (140, 186)          # the up shape, over the body (canvas units)
COLLIDER_Y = 93
HOLE = (256, 68)               # the opening, centred on the rim
LIP = (276, 48)                # the front lip, hanging from the rim
WINDOW = (300, 260)            # the mask above the rim
SIGN_Y = 66                    # the sign's middle above the mole's bottom (pixels)
GLYPH = 90
BOMB = 130
UI_AT = (620, 425)
BODY = "#8D6E63"
BELLY = "#D7CCC8"
HAT = "#FFC107"


def _save(canvas, name):
    return m.save_sprite(canvas, ART + name)


def _c(color):
    return s.hexc(color)


# ---- pictures (y up from the bottom row) ----------------------------------------------------

def _body(c):
    w = MOLE[0]
    c.fill(*s.circle(28, 168, 16), _c(BODY))
    c.fill(*s.circle(w - 28, 168, 16), _c(BODY))
    c.fill(*s.circle(28, 168, 8), _c("#F8BBD0"))
    c.fill(*s.circle(w - 28, 168, 8), _c("#F8BBD0"))
    c.fill(*s.rbox(w / 2, 98, 76, 98, 70), _c(BODY))
    c.fill(*s.ellipse(w / 2, 62, 52, 58), _c(BELLY))
    for dx in (-1, 1):
        c.fill(*s.ellipse(w / 2 + dx * 50, 18, 24, 14), _c("#BCAAA4"))


def _face(c, dizzy=False):
    w = MOLE[0]
    for dx in (-26, 26):
        x = w / 2 + dx
        if dizzy:
            c.fill(*s.capsule(x - 8, 150, x + 8, 166, 3), _c("#212121"))
            c.fill(*s.capsule(x - 8, 166, x + 8, 150, 3), _c("#212121"))
        else:
            c.fill(*s.circle(x, 158, 10), _c("#212121"))
            c.fill(*s.circle(x + 3, 162, 3.5), _c("#FFFFFF"))
    for dx in (-46, 46):
        c.fill(*s.circle(w / 2 + dx, 134, 9), _c("#F48FB1"), 0.6)
    c.fill(*s.ellipse(w / 2, 138, 15, 11), _c("#EC407A"))
    c.fill(*s.rbox(w / 2 - 6, 118, 5, 8, 2), _c("#FFFFFF"))
    c.fill(*s.rbox(w / 2 + 6, 118, 5, 8, 2), _c("#FFFFFF"))
    for dy in (-6, 4):
        c.fill(*s.capsule(w / 2 - 62, 132 + dy, w / 2 - 26, 134 + dy / 2, 1.2), _c("#4E342E"))
        c.fill(*s.capsule(w / 2 + 26, 134 + dy / 2, w / 2 + 62, 132 + dy, 1.2), _c("#4E342E"))


def _hat(c, broken=False):
    w = MOLE[0]
    c.fill(*s.clip_above(s.circle(w / 2, 170, 56), 170), _c(HAT))
    c.fill(*s.rbox(w / 2, 172, 78, 8, 4), _c("#FFA000"))
    c.fill(*s.rbox(w / 2, 204, 8, 18, 4), _c("#FFD54F"))
    if broken:
        c.fill(*s.polyline([(w / 2 - 12, 224), (w / 2 + 2, 206), (w / 2 - 8, 192),
                            (w / 2 + 10, 178)], 2.5), _c("#5D4037"))
        c.fill(*s.polygon([(w / 2 + 30, 218), (w / 2 + 54, 196), (w / 2 + 36, 186)]), _c(BODY))


def _stars(c):
    for x, y in ((34, 210), (MOLE[0] - 30, 214)):
        c.fill(*s.polygon(s.star_points(x, y, 14, 6)), _c("#FFEB3B"))


def draw_mole(name, hat=None, dizzy=False, sign=False):
    w, h = MOLE
    c = s.Canvas(w, h, clear=_c(BODY))
    _body(c)
    _face(c, dizzy)
    if hat == "tilted":
        c.fill(*s.polygon([(14, 192), (54, 226), (68, 212), (28, 178)]), _c(HAT))
    elif hat:
        _hat(c, broken=hat == "broken")
    if dizzy:
        _stars(c)
    if sign:
        c.fill(*s.rbox(w / 2, SIGN_Y, 72, 58, 10), _c("#A1887F"))
        c.fill(*s.rbox(w / 2, SIGN_Y, 66, 52, 8), _c("#FFF8E1"))
        for dx in (-1, 1):
            c.fill(*s.ellipse(w / 2 + dx * 70, SIGN_Y - 22, 14, 12), _c(BODY))
    return _save(c, name)


def draw_hole():
    w, h = HOLE
    c = s.Canvas(w, h, clear=_c("#3E2723"))
    c.fill(*s.ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2), _c("#5D4037"))
    c.fill(*s.ellipse(w / 2, h / 2 - 4, w / 2 - 18, h / 2 - 14), _c("#2B1B17"))
    return _save(c, "洞口")


def draw_lip():
    w, h = LIP
    c = s.Canvas(w, h, clear=_c("#795548"))
    c.fill(*s.clip_below(s.ellipse(w / 2, h, w / 2 - 2, h - 4), h), _c("#795548"))
    c.fill(*s.clip_below(s.ellipse(w / 2, h, w / 2 - 16, h - 20), h), _c("#8D6E63"))
    for x, y in ((60, 30), (140, 14), (220, 28)):
        c.fill(*s.circle(x, y, 5), _c("#6D4C41"))
    return _save(c, "洞沿")


def draw_bomb():
    n = BOMB
    c = s.Canvas(n, n, clear=_c("#263238"))
    c.fill(*s.circle(n / 2, n / 2 - 10, 50), _c("#263238"))
    c.fill(*s.circle(n / 2 - 18, n / 2 + 6, 12), _c("#607D8B"), 0.8)
    c.fill(*s.rbox(n / 2 + 26, n / 2 + 38, 12, 10, 3), _c("#455A64"))
    c.fill(*s.polyline([(n / 2 + 30, n / 2 + 46), (n / 2 + 38, n / 2 + 56),
                        (n / 2 + 50, n / 2 + 58)], 3), _c("#8D6E63"))
    return _save(c, "炸弹")


def draw_spark():
    c = s.Canvas(40, 40, clear=_c("#FF6F00"))
    c.fill(*s.polygon(s.star_points(20, 20, 19, 8, n=6)), _c("#FF6F00"))
    c.fill(*s.circle(20, 20, 7), _c("#FFEB3B"))
    return _save(c, "火花")


def draw_clock():
    c = s.Canvas(90, 90, clear=_c("#1E88E5"))
    c.fill(*s.circle(45, 45, 43), _c("#1E88E5"))
    c.fill(*s.circle(45, 45, 35), _c("#FFFFFF"))
    c.fill(*s.capsule(45, 45, 45, 70, 4), _c("#263238"))
    c.fill(*s.capsule(45, 45, 62, 45, 4), _c("#263238"))
    c.fill(*s.circle(45, 45, 5), _c("#E53935"))
    return _save(c, "时钟")


def draw_star():
    c = s.Canvas(90, 90, clear=_c("#FFC107"))
    c.fill(*s.polygon(s.star_points(45, 45, 43, 18)), _c("#FFC107"))
    return _save(c, "星")


def write_fuse_animation():
    """The bomb shows and its spark flickers while the mole's animator is on."""
    folder = ART + "动作/"
    clip = folder + "炸弹-点燃"
    write(clip + ".anim.json", {"name": "点燃", "loop": True, "length": 0.4, "tracks": [
        {"path": "炸弹", "component": "Transform", "field": "localScale.x", "keys": [[0, 1], [0.4, 1]]},
        {"path": "炸弹", "component": "Transform", "field": "localScale.y", "keys": [[0, 1], [0.4, 1]]},
        {"path": "炸弹/火花", "component": "Transform", "field": "localScale.x",
         "keys": [[0, 0.7], [0.2, 1.3], [0.4, 0.7]]},
        {"path": "炸弹/火花", "component": "Transform", "field": "localScale.y",
         "keys": [[0, 0.7], [0.2, 1.3], [0.4, 0.7]]}]})
    write(folder + "炸弹.controller.json", {
        "parameters": [], "defaultState": "点燃", "states": [{"name": "点燃", "clip": clip}],
        "transitions": []})
    return folder + "炸弹"


# ---- the template -----------------------------------------------------------------------------

def mole_object(ids, k, art, host, fuse):
    h = MOLE_RECT[1]
    word = obj("字", [rect(ids, (0, SIGN_Y * K - h / 2), (124, 124)), text(ids, "", GLYPH, INK)])
    b = BOMB * K
    spark = obj("火花", [rect(ids, (b / 2 - 15, b / 2 - 7), (37, 37)),
                       image(ids, "#FFFFFF", sprite=art["spark"])])
    bomb = obj("炸弹", [rect(ids, (0, b / 2 - h / 2 + 4), (b, b)),
                      image(ids, "#FFFFFF", sprite=art["bomb"])], [spark])
    bomb["scale"] = [0, 0, 1]
    mole_id = ids()
    mole = obj("地鼠%d" % k, [
        rect(ids, (0, DOWN), MOLE_RECT, anchor=(0.5, 0), pivot=(0.5, 0)),
        image(ids, "#FFFFFF", sprite=art["mole"]),
        # A body of its own: the collider changes every frame of a rise or a sink, and it is
        # rebuilt on its own body rather than among the field's other shapes.
        {"type": "Rigidbody2D", "bodyType": 1},
        {"type": "BoxCollider2D", "size": list(COLLIDER), "offset": [0, COLLIDER_Y]},
        {"type": "Animator", "controller": fuse, "enabled": False},
        {"type": "OnEveryMole", "id": mole_id, "gameManager": {"ref": host},
         "mole": art["mole"], "moleHardHat": art["hat"], "moleHatBroken": art["broken"],
         "moleHit": art["hit"], "moleHatHit": art["hatHit"],
         "startPosition": [0, DOWN], "endPosition": [0, 0],
         "showDuration": 0.5, "hideDuration": 0.5, "hardRate": 0.25, "bombRate": 0}],
        [bomb, word])
    return mole_id, mole


def hole_object(ids, k, x, y, art, host, fuse):
    mole_id, mole = mole_object(ids, k, art, host, fuse)
    opening = obj("洞口", [rect(ids, (0, 0), HOLE), image(ids, "#FFFFFF", sprite=art["hole"])])
    window = obj("窗", [rect(ids, (0, 0), WINDOW, pivot=(0.5, 0)), {"type": "RectMask2D"}],
                 [mole])
    lip = obj("洞沿", [rect(ids, (0, -LIP[1] / 2 - 2), LIP), image(ids, "#FFFFFF", sprite=art["lip"])])
    return mole_id, obj("洞%d" % k, [rect(ids, (x, y), (10, 10))], [opening, window, lip])


def notice(ids, name, caption, color):
    card = obj("卡片", [rect(ids, (0, 0), (900, 300)), rounded(image(ids, "#FFFDF5"))],
               [obj("字", [rect(ids, stretch=True), text(ids, caption, 140, color)])])
    # The dimmer reaches past the widest screen: the notice lies over the whole frozen field.
    return obj(name, [rect(ids, (0, 0), (4000, 1600)), image(ids, "#00000088", raycast=True)],
               [card], active=False)


def game_ui(ids, art):
    """The time and score row; returns it with the ids of its object and its two labels."""
    time_label, score_label = text(ids, "0", 64, INK), text(ids, "0", 64, INK)
    rows = [obj("时钟", [rect(ids, (-125, 0), (80, 80)), image(ids, "#FFFFFF", sprite=art["clock"])]),
            obj("时间", [rect(ids, (-45, 0), (100, 90)), time_label]),
            obj("星", [rect(ids, (50, 0), (80, 80)), image(ids, "#FFFFFF", sprite=art["star"])]),
            obj("得分", [rect(ids, (130, 0), (100, 90)), score_label])]
    ui_id = ids()
    ui = obj("计时计分", [rect(ids, UI_AT, (340, 120)), rounded(image(ids, "#FFFDF5E6"))], rows,
             active=False, oid=ui_id)
    return ui, ui_id, time_label["id"], score_label["id"]


def build(art, fuse):
    ids = Ids()
    host = ids()
    lawn = obj("草地", [rect(ids, (0, -125), (1360, 600)),
                      rounded(image(ids, "#AED581"), m.ROUNDED_PANEL)])
    holes, moles = [], []
    k = 0
    for y in RIMS:
        for x in COLUMNS:
            k += 1
            mole_id, hole = hole_object(ids, k, x, y, art, host, fuse)
            holes.append(hole)
            moles.append({"ref": mole_id})
    ui, ui_id, time_id, score_id = game_ui(ids, art)
    out_of_time_id, all_hit_id = ids(), ids()
    out_of_time = notice(ids, "时间到", "时间到！", "#E65100")
    out_of_time["id"] = out_of_time_id
    all_hit = notice(ids, "全部答对", "全部答对！", "#2E7D32")
    all_hit["id"] = all_hit_id
    game = {"type": "MoleController", "id": host, "moles": moles, "gameUI": {"ref": ui_id},
            "outOfTimeText": {"ref": out_of_time_id}, "bombText": {"ref": all_hit_id},
            "timeText": {"ref": time_id}, "scoreText": {"ref": score_id},
            "specialMole": art["sign"], "groupDuration": 3, "groupWaitDuration": 2}
    return obj(NAME, [rect(ids, stretch=True),
                      {"type": "Canvas", "overrideSorting": True, "sortingLayerName": "Word",
                       "sortingOrder": 5}, game],
               [lawn] + holes + [ui, out_of_time, all_hit])


def write_template(templates):
    art = {"mole": draw_mole("地鼠"), "hat": draw_mole("地鼠-安全帽", hat="whole"),
           "broken": draw_mole("地鼠-安全帽破了", hat="broken"),
           "hit": draw_mole("地鼠-被打中", dizzy=True),
           "hatHit": draw_mole("地鼠-安全帽被打中", hat="tilted", dizzy=True),
           "sign": draw_mole("地鼠-举牌", sign=True), "hole": draw_hole(), "lip": draw_lip(),
           "bomb": draw_bomb(), "spark": draw_spark(),
           "clock": draw_clock(), "star": draw_star()}
    fuse = write_fuse_animation()
    write(templates + NAME + ".prefab.json", build(art, fuse))
    return templates + NAME
