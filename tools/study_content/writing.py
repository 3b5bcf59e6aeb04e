"""The writing link's content: copy writing's template, the stroke templates and their voices.

Called by make_study_content.py (holders); writes, under content/:
    预制体-识字/写字-照着写.prefab.json     copy writing (GameWritingZhaoZheXieMono): the grid
        picture, the spotlight with its ring "外圈", the ink drop and the compound words "组词"
    写字/图片-田字格.png, 图片-光圈.png, 图片-外圈.png, 图片-墨滴.png, 图片-水花.png
    00水果笔画库/<stroke>.prefab.json        one per stroke name the records use: a filled image
        drawn along the stroke's median (fill method Path) from its start
and tools/study_content/writing-clips.txt, the stroke names' voices 音频/笔画配音/<stroke>.ogg
(OGG_RATE=11025 OGG_QUALITY=-1 scripts/make-audio.sh --list tools/study_content/writing-clips.txt).
"""
import json
import math
import os
import re

import road_art
from make_app_content import Ids, obj, rect, image, text, rounded, INK

sp = road_art.sp

TEMPLATE = "写字-照着写"
PICTURES = "写字"
STROKES = "00水果笔画库"
VOICES = "音频/笔画配音"
GRID = 600
# Image.Type and Image.FillMethod as stored.
FILLED, PATH = 3, 5
# The pinyin of each character of a stroke name, for the voices.
SYLLABLES = {"横": "heng2", "竖": "shu4", "撇": "pie3", "捺": "na4", "点": "dian3", "提": "ti2",
             "折": "zhe2", "钩": "gou1", "弯": "wan1", "斜": "xie2"}

RED = sp.hexc("#E57373")
PAPER = sp.hexc("#FFFDF5")


def stroke_names(root):
    """The stroke names the character records use, in the order they first appear."""
    table = os.path.join(root, "跨场景的资源", "Table文件多合一.json")
    with open(table, encoding="utf-8") as f:
        data = json.load(f)
    names = []
    for _, record in data["allWordsDict"]:
        for n in record.get("strokes", "").split("-"):
            if n and n not in names:
                names.append(n)
    return names


def draw_grid():
    """The writing grid 田字格: paper, a red frame, dashed middle lines and diagonals."""
    c = sp.Canvas(GRID, GRID, clear=PAPER)
    c.fill(*sp.rbox(GRID / 2, GRID / 2, GRID / 2, GRID / 2, 0), PAPER)
    w = 5
    for shape in (sp.rbox(GRID / 2, w, GRID / 2, w, 0), sp.rbox(GRID / 2, GRID - w, GRID / 2, w, 0),
                  sp.rbox(w, GRID / 2, w, GRID / 2, 0), sp.rbox(GRID - w, GRID / 2, w, GRID / 2, 0)):
        c.fill(*shape, RED)

    def dashed(ax, ay, bx, by):
        length = math.hypot(bx - ax, by - ay)
        n = int(length // 24)
        for i in range(n):
            t0, t1 = i / n, (i + 0.55) / n
            c.fill(*sp.capsule(ax + (bx - ax) * t0, ay + (by - ay) * t0,
                               ax + (bx - ax) * t1, ay + (by - ay) * t1, 1.6), RED, 0.8)

    dashed(GRID / 2, 10, GRID / 2, GRID - 10)
    dashed(10, GRID / 2, GRID - 10, GRID / 2)
    dashed(12, 12, GRID - 12, GRID - 12)
    dashed(12, GRID - 12, GRID - 12, 12)
    return c


def soft_disc(n, colour, power=1.6):
    c = sp.Canvas(n, n, clear=colour)
    for y in range(n):
        for x in range(n):
            r = math.hypot(x + 0.5 - n / 2, y + 0.5 - n / 2) / (n / 2)
            c.px[y * n + x] = [*colour, max(0.0, 1 - r) ** power if r < 1 else 0.0]
    return c


def ring(n, colour, width):
    c = sp.Canvas(n, n, clear=colour)
    c.fill(*sp.circle(n / 2, n / 2, n / 2 - 2), colour)
    inner = sp.circle(n / 2, n / 2, n / 2 - 2 - width)
    for y in range(n):
        for x in range(n):
            d = inner[0](x + 0.5, y + 0.5)
            if d < 0.5:
                p = c.px[(n - 1 - y) * n + x]
                p[3] *= max(0.0, min(1.0, d + 0.5))
    return c


def draw_drop():
    c = sp.Canvas(16, 16, clear=sp.hexc("#263238"))
    c.fill(*sp.circle(8, 7, 6), sp.hexc("#263238"))
    c.fill(*sp.polygon([(3, 9), (13, 9), (8, 15.5)]), sp.hexc("#263238"))
    return c


def draw_splash():
    c = sp.Canvas(64, 64, clear=sp.hexc("#37474F"))
    for i in range(8):
        a = math.radians(i * 45 + 10)
        c.fill(*sp.circle(32 + 22 * math.cos(a), 32 + 22 * math.sin(a), 4), sp.hexc("#37474F"))
    c.fill(*sp.circle(32, 32, 12), sp.hexc("#37474F"))
    return c


def sprite(root, name, canvas):
    path = os.path.join(root, PICTURES, name)
    canvas.png(path + ".png")
    with open(path + ".sprite.json", "w", encoding="utf-8") as f:
        json.dump({"pixelsPerUnit": 100}, f)
        f.write("\n")
    return PICTURES + "/" + name


def copy_writing(pictures):
    """The template: the board is built by the controller in front of these pieces."""
    ids = Ids()
    host = ids()
    light_id, drop_id = ids(), ids()
    # The ring grows with the light when the board flies away.
    ring_rect = rect(ids, stretch=True)
    ring_rect["sizeDelta"] = [40, 40]
    light = obj("光圈", [rect(ids, (0, 0), (700, 700)),
                       image(ids, "#FFFFFFFF", sprite=pictures["光圈"])],
                [obj("外圈", [ring_rect, image(ids, "#FFE08200", sprite=pictures["外圈"])])],
                active=False, oid=light_id)
    words = obj("组词", [rect(ids, (560, 0), (280, 520)), rounded(image(ids, "#FFF8E1"))],
                [obj("词", [rect(ids, stretch=True), text(ids, "", 64, INK)])])
    # The hand-traced stroke's drop grows to 15 times its size under a stroke of the board (which
    # stands at about 2.8 times the pack's character box): a few pixels here, a finger's width
    # on the board.
    drop = obj("墨滴", [rect(ids, (0, 0), (4, 4)), image(ids, "#FFFFFF", sprite=pictures["墨滴"])],
               [obj("墨心", [rect(ids, (0, 0), (2, 2))]),
                obj("水花", [rect(ids, (0, 0), (16, 16)),
                            image(ids, "#FFFFFF", sprite=pictures["水花"])], active=False)],
               active=False, oid=drop_id)
    mono = {"type": "GameWritingZhaoZheXieMono", "id": host, "framebox": pictures["田字格"],
            "spotlight": {"ref": light_id}, "drop": {"ref": drop_id},
            "curRightStrokeFillMethod": PATH, "curRightStrokeFillOrigin": 0}
    return obj(TEMPLATE, [rect(ids, stretch=True),
                          {"type": "Canvas", "overrideSorting": True, "sortingOrder": 20}, mono],
               [light, words, drop])


def stroke_template(name):
    ids = Ids()
    return obj(name, [rect(ids, (0, 0), (100, 100)),
                      {"type": "Image", "id": ids(), "color": "#FFFFFF", "raycastTarget": False,
                       "imageType": FILLED, "fillMethod": PATH, "fillOrigin": 0,
                       "fillClockwise": True, "fillAmount": 1}])


def voice(name):
    return " ".join(SYLLABLES[ch] for ch in name) + "."


def write_all(root, write, templates):
    """Writes everything; returns the copy writing's template path."""
    pictures = {"田字格": sprite(root, "图片-田字格", draw_grid()),
                "光圈": sprite(root, "图片-光圈", soft_disc(128, sp.hexc("#FFF6D5"))),
                "外圈": sprite(root, "图片-外圈", ring(128, sp.hexc("#FFE082"), 5)),
                "墨滴": sprite(root, "图片-墨滴", draw_drop()),
                "水花": sprite(root, "图片-水花", draw_splash())}
    write(templates + TEMPLATE + ".prefab.json", copy_writing(pictures))
    names = stroke_names(root)
    for name in names:
        if not re.fullmatch("[%s]+" % "".join(SYLLABLES), name):
            raise SystemExit("writing.py: no reading for the stroke name " + name)
        write(STROKES + "/" + name + ".prefab.json", stroke_template(name))
    clips = os.path.join(os.path.dirname(os.path.abspath(__file__)), "writing-clips.txt")
    with open(clips, "w", encoding="utf-8") as f:
        f.write("# The stroke names' voices (tools/study_content/writing.py):\n"
                "#   OGG_RATE=11025 OGG_QUALITY=-1 scripts/make-audio.sh --list "
                "tools/study_content/writing-clips.txt\n")
        for name in names:
            f.write("content/%s/%s.ogg\t%s\n" % (VOICES, name, voice(name)))
    return templates + TEMPLATE
