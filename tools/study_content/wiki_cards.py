"""The culture wiki's template "05百科" and its drawn card sets.

Called by make_study_content.py (main); writes, under content/:
    预制体-识字/百科/*.png + .sprite.json   4 perforated stamps and their postmark, 5 opera faces
        (生旦净末丑) and their headdress, 6 landscape panels and their seal, 12 zodiac discs with
        the animal's glyph (AR PL UKai) in the wiki colours and their gold ring, the wheel
    预制体-识字/05百科.prefab.json           the link (FlowLineCultureWikiMono) and its holder
        item SO/识字环节/05百科.json
The link is a canvas of its own fitted at the camera (0.01 world unit a canvas unit). Each set and
the title sit in a holder of scale 100, so their local figures are world units (a card's closing
run to x 33 leaves the screen) and every card is scaled back by 0.01 to canvas units. The rows
keep right of the child's character on the road and left of the wheel; the title sits below the
screen's link label.
"""
import json
import math
import os

import road_art
import road_doors

sp = road_art.sp
FOLDER = "预制体-识字/百科"
PPU = 100
# The wiki colours of the zodiac discs (AllConst::ALL_MAP_WIKI_COLORS).
WIKI_COLOURS = [(255, 133, 82), (190, 238, 98), (84, 242, 242), (249, 137, 72), (249, 98, 125),
                (249, 118, 115), (245, 230, 99), (96, 211, 148), (92, 200, 255), (180, 220, 127),
                (155, 148, 247), (14, 177, 210)]
ANIMALS = "鼠牛虎兔龙蛇马羊猴鸡狗猪"
ROLES = "生旦净末丑"
STAMP_COLOURS = ["#4FC3F7", "#81C784", "#FFB74D", "#BA68C8"]
INK = sp.hexc("#3E2723")
CARD_INK = "#3E2723"


def _json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=1)
        f.write("\n")


def stamp(colour):
    w, h = 150, 180
    c = sp.Canvas(w, h, clear=(1, 1, 1))
    c.fill(*sp.rbox(w / 2, h / 2, w / 2 - 2, h / 2 - 2, 2), sp.hexc("#FFFDF5"))
    # Perforations: bites out of the edge, drawn in the clear colour.
    for x in range(9, w, 18):
        for y in (0, h):
            _bite(c, x, y)
    for y in range(9, h, 18):
        for x in (0, w):
            _bite(c, x, y)
    c.fill(*sp.rbox(w / 2, h / 2 + 8, w / 2 - 20, h / 2 - 34, 4), sp.hexc(colour))
    c.fill(*sp.circle(w / 2, h / 2 + 8, 26), sp.hexc("#FFFFFF"), 0.85)
    return c


def _bite(c, cx, cy, r=6):
    for y in range(max(0, cy - r), min(c.h, cy + r + 1)):
        for x in range(max(0, cx - r), min(c.w, cx + r + 1)):
            if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                c.px[(c.h - 1 - y) * c.w + x] = [1, 1, 1, 0]


def postmark():
    c = sp.Canvas(120, 120, clear=(0.6, 0.1, 0.1))
    c.fill(*sp.arc(60, 60, 48, 0, 360, 3.5, steps=40), sp.hexc("#B71C1C"), 0.8)
    for y in (44, 60, 76):
        c.fill(*sp.capsule(14, y, 106, y, 2.5), sp.hexc("#B71C1C"), 0.7)
    return c


def face(role):
    w, h = 160, 190
    skin = {"生": "#F6C9A8", "旦": "#FFF3F0", "净": "#D32F2F", "末": "#F1C6A0", "丑": "#F6C9A8"}
    c = sp.Canvas(w, h, clear=(1, 1, 1))
    c.fill(*sp.ellipse(w / 2, h / 2, 70, 88), sp.hexc("#5D4037"))
    c.fill(*sp.ellipse(w / 2, h / 2, 64, 82), sp.hexc(skin[role]))
    if role == "旦":
        for x in (48, 112):
            c.fill(*sp.ellipse(x, 78, 16, 12), sp.hexc("#F48FB1"), 0.8)
    if role == "净":
        for x in (55, 105):
            c.fill(*sp.ellipse(x, 112, 24, 16), sp.hexc("#212121"))
            c.fill(*sp.ellipse(x, 112, 9, 6), sp.hexc("#FFFFFF"))
    if role == "丑":
        c.fill(*sp.rbox(80, 95, 22, 18, 6), sp.hexc("#FFFFFF"))
    for x in (55, 105):
        c.fill(*sp.ellipse(x, 110, 12, 7), sp.hexc("#212121"))
        c.fill(*sp.capsule(x - 16, 128, x + 16, 126 if x < 80 else 130, 3), sp.hexc("#212121"))
    c.fill(*sp.ellipse(80, 55, 16, 7), sp.hexc("#C62828"))
    if role == "末":
        c.fill(*sp.rbox(80, 22, 40, 24, 10), sp.hexc("#9E9E9E"))
    return c


def headdress(k):
    colour = ["#1565C0", "#AD1457", "#2E7D32", "#6D4C41", "#F9A825"][k]
    c = sp.Canvas(160, 70, clear=(1, 1, 1))
    c.fill(*sp.rbox(80, 28, 70, 22, 10), sp.hexc(colour))
    for x in (30, 80, 130):
        c.fill(*sp.circle(x, 52, 12), sp.hexc("#FFD54F"))
    return c


def panel(k):
    w, h = 120, 240
    skies = ["#E3F2FD", "#FFF8E1", "#E8F5E9", "#FCE4EC", "#EDE7F6", "#E0F7FA"]
    c = sp.Canvas(w, h, clear=(1, 1, 1))
    c.fill(*sp.rbox(w / 2, h / 2, w / 2 - 1, h / 2 - 1, 4), sp.hexc("#6D4C41"))
    c.fill(*sp.rbox(w / 2, h / 2, w / 2 - 9, h / 2 - 9, 2), sp.hexc(skies[k]))
    # Hills and water, different on every panel.
    c.fill(*sp.clip_above(sp.ellipse(42 + 4 * (k % 3), 34, 32, 60 + 8 * k), 10),
           sp.hexc("#81C784"))
    c.fill(*sp.clip_above(sp.ellipse(80 - 4 * (k % 2), 34, 30, 40 + 6 * k), 10),
           sp.hexc("#4CAF50"))
    c.fill(*sp.rbox(w / 2, 22, w / 2 - 10, 12, 0), sp.hexc("#64B5F6"))
    c.fill(*sp.circle(85 - 8 * (k % 3), 200 - 10 * (k % 2), 11), sp.hexc("#FF8A65"))
    return c


def seal():
    c = sp.Canvas(40, 40, clear=(0.8, 0.1, 0.1))
    c.fill(*sp.rbox(20, 20, 18, 18, 3), sp.hexc("#C62828"))
    c.fill(*sp.rbox(20, 20, 10, 10, 2), sp.hexc("#FFCDD2"), 0.9)
    return c


def disc(k):
    size = 180
    r, g, b = (v / 255 for v in WIKI_COLOURS[k])
    c = sp.Canvas(size, size, clear=(r, g, b))
    c.fill(*sp.circle(size / 2, size / 2, size / 2 - 2), (r, g, b))
    c.fill(*sp.circle(size / 2, size / 2, size / 2 - 14), sp.hexc("#FFFDF5"), 0.9)
    alpha = road_doors.glyph_alpha(ANIMALS[k], size)
    for y in range(size):
        for x in range(size):
            a = alpha[y * size + x]
            if a <= 0:
                continue
            p = c.px[y * size + x]
            out = a + p[3] * (1 - a)
            m = p[3] * (1 - a)
            c.px[y * size + x] = [(INK[i] * a + p[i] * m) / out for i in range(3)] + [out]
    return c


def ring():
    c = sp.Canvas(200, 200, clear=(1, 0.8, 0.2))
    c.fill(*sp.arc(100, 100, 94, 0, 360, 5, steps=48), sp.hexc("#FFC107"))
    return c


def wheel():
    s = 260
    c = sp.Canvas(s, s, clear=(0.5, 0.3, 0.1))
    wood, dark = sp.hexc("#A1887F"), sp.hexc("#5D4037")
    for i in range(8):
        a = math.radians(i * 45)
        c.fill(*sp.capsule(130, 130, 130 + 124 * math.cos(a), 130 + 124 * math.sin(a), 9), dark)
    c.fill(*sp.arc(130, 130, 92, 0, 360, 13, steps=48), wood)
    c.fill(*sp.arc(130, 130, 92, 0, 360, 5, steps=48), dark)
    c.fill(*sp.circle(130, 130, 30), wood)
    c.fill(*sp.circle(130, 130, 14), dark)
    return c


def pictures(root):
    base = os.path.join(root, FOLDER)
    made = {}

    def put(name, canvas):
        canvas.png(os.path.join(base, name + ".png"))
        _json(os.path.join(base, name + ".sprite.json"), {"pixelsPerUnit": PPU})
        made[name] = FOLDER + "/" + name
    for k, colour in enumerate(STAMP_COLOURS):
        put("邮票%d" % k, stamp(colour))
    put("邮戳", postmark())
    for k, role in enumerate(ROLES):
        put("脸谱%d" % k, face(role))
        put("头饰%d" % k, headdress(k))
    for k in range(6):
        put("屏风%d" % k, panel(k))
    put("印章", seal())
    for k in range(12):
        put("生肖%d" % k, disc(k))
    put("金环", ring())
    put("船舵", wheel())
    return made


# ---- the template ---------------------------------------------------------------------------

def template(m, pics):
    """m: make_app_content (the template helpers)."""
    ids = m.Ids()
    host = ids()
    back = 0.01

    def card(name, picture, size, at, caption_at, caption_size, second, second_at, second_size,
             vertical=False):
        cap_box = (60, 420) if vertical else (min(size[0] + 120, 330), 80)
        caption = m.obj("字", [m.rect(ids, caption_at, cap_box),
                              m.text(ids, "", caption_size, CARD_INK, best_fit=not vertical)])
        extra = m.obj("图", [m.rect(ids, second_at, second_size),
                            dict(m.image(ids, "#FFFFFF00", sprite=second))])
        o = m.obj(name, [m.rect(ids, at, size), m.image(ids, "#FFFFFF", sprite=picture)],
                  [caption, extra])
        o["scale"] = [back, back, 1]
        return o

    def holder(name, cards, label, label_at, low=False):
        note = m.obj("说明", [m.rect(ids, label_at, (900, 80)),
                             m.text(ids, label, 64, "#5D4037")])
        note["scale"] = [back, back, 1]
        # A plain transform (no rectangle): its children's figures are world units.
        o = m.obj(name, [], cards + [note])
        o["scale"] = [100, 100, 1]
        if low:  # shown at 0.4 of the screen's height (the game puts it there for its content too)
            o["position"] = [0, -124, 0]
        return o

    stamps = [card("邮票%d" % k, pics["邮票%d" % k], (280, 330), (-4.6 + 3.6 * k, 0.0),
                   (0, -215), 64, pics["邮戳"], (70, 90), (150, 150)) for k in range(4)]
    faces = [card("脸谱%d" % k, pics["脸谱%d" % k], (240, 290), (-5.2 + 3.0 * k, 1.1),
                  (0, -200), 64, pics["头饰%d" % k], (0, 130), (220, 80)) for k in range(5)]
    screens = [card("屏风%d" % k, pics["屏风%d" % k], (200, 440), (-7.0 + 2.8 * k, 0.8),
                    (140, 0), 48, pics["印章"], (60, -185), (44, 44), vertical=True)
               for k in range(6)]
    discs = [card("生肖%d" % k, pics["生肖%d" % k], (180, 180),
                  (-5.0 + 2.3 * (k % 6), 0.55 if k < 6 else -1.95), (0, -118), 46, pics["金环"],
                  (0, 0), (202, 202)) for k in range(12)]
    sets = [holder("4-邮票", stamps, "邮票", (0.8, -2.9)),
            holder("5-生旦净末丑", faces, "戏曲脸谱", (0.8, -2.1), low=True),
            holder("6-屏风", screens, "屏风", (0, -2.0), low=True),
            holder("12-十二生肖", discs, "十二生肖", (0.75, -0.72))]
    title = m.obj("标题", [m.rect(ids, (0, 0), (760, 140)), m.text(ids, "", 80, "#FFFFFF")],
                  [m.obj("底", [m.rect(ids, (0, 0), (760, 140)),
                               m.rounded(m.image(ids, "#EF6C00"))])])
    title["scale"] = [back, back, 1]
    # The backing draws behind the text: the text is a child drawn after it.
    title["components"][1]["text"] = ""
    title_text = title["components"].pop(1)
    title["children"].append(m.obj("字", [m.rect(ids, (0, 0), (760, 140)), title_text]))
    title_holder = m.obj("标题位", [], [title])
    title_holder["scale"] = [100, 100, 1]
    title["components"][0]["anchoredPosition"] = [0, 7.5]
    # The stand stands on the ground (its y is set by the game): the wheel just above it, right
    # of the largest set.
    wheel_obj = m.obj("船舵", [m.rect(ids, (0, 1.35), (260, 260)),
                             m.image(ids, "#FFFFFF", raycast=False, sprite=pics["船舵"]),
                             {"type": "HitShape2D", "shape": 1, "radius": 130},
                             {"type": "GameCultureWikiOnRudder"}])
    wheel_obj["scale"] = [back, back, 1]
    stand = m.obj("舵架", [], [wheel_obj])
    stand["position"] = [900, -340, 0]
    stand["scale"] = [100, 100, 1]
    root = m.obj("05百科", [m.rect(ids, stretch=True),
                           {"type": "Canvas", "overrideSorting": True, "sortingOrder": 20},
                           {"type": "FlowLineCultureWikiMono", "id": host}],
                 sets + [title_holder, stand])
    return root


def write_all(root, m, templates):
    pics = pictures(root)
    m.write(templates + "05百科.prefab.json", template(m, pics))
    return templates + "05百科"
