"""The writing match's content (standard library only; called by make_study_content.py):

    content/写字消消乐/水果.png + .sheet.json   six colour groups of seven fruits ("水果-橙色-0" ..
                                              "水果-黄色-6": 0-3 plain faces, 4 resting, 5 eyes
                                              open, 6 touched on another stroke), the start and
                                              end markers and the small writing grid
    content/写字消消乐/爆炸-<colour>.prefab.json  the six bursts, content/写字消消乐/水花 the splash
    content/写字消消乐/轻音乐.ogg               the match's quiet loop
    content/SO/Data/消消乐游戏.json             DataGameXXL over them
    预制体-识字/写字-消消乐 and 写字消消乐复习     the lesson's and the review's templates

Sizes: the template's root is 3 canvas units a unit of the pack's 200-pixel character box, so a
character shows 600 px high, as the copy writing's grid. A fruit is made at 3.3 times its stroke
(0.033 world units a sprite unit before the root's 3): its picture, 96 px at 9.4 px a unit, is
then about 34 px of the pack across, the fruits' spacing, and its circle collider of 5.15 units
is half that spacing (17 px of the pack, 51 on screen).
"""
import math
import os
import struct
import subprocess
import wave
import make_app_content

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
s = make_app_content.sprites()

FOLDER = "写字消消乐"
SHEET = FOLDER + "/水果"
CELL = 96
FRUIT_PPU = 9.4
ROOT_SCALE = 3
FRUIT_RADIUS = 5.15
# Colour groups in the game's order: (colour word, fruit, body colour, dark colour).
GROUPS = [("橙色", "orange", "#FF9800", "#E65100"), ("紫色", "grape", "#8E44AD", "#4A235A"),
          ("红色", "apple", "#E53935", "#8E0000"), ("绿色", "melon", "#43A047", "#1B5E20"),
          ("蓝色", "blueberry", "#3F51B5", "#1A237E"), ("黄色", "lemon", "#FDD835", "#F57F17")]
SPRITE_KEYS = ["orange", "purple", "red", "green", "blue", "yellow"]
PARTICLE_KEYS = ["orange", "purple", "red", "Green", "blue", "yellow"]
SORT = "Word"


def _body(c, kind, color, dark):
    col, dk = s.hexc(color), s.hexc(dark)
    leaf = s.hexc("#2E7D32")
    cx, cy = 48, 44
    if kind == "orange":
        c.fill(*s.circle(cx, cy, 36), dk)
        c.fill(*s.circle(cx, cy, 34), col)
        c.fill(*s.ellipse(cx + 8, 84, 10, 5), leaf)
    elif kind == "grape":
        for x, y in ((34, 62), (48, 64), (62, 62), (28, 46), (42, 48), (56, 48), (68, 46),
                     (36, 32), (50, 32), (62, 32), (44, 18), (56, 18)):
            c.fill(*s.circle(x, y, 12), dk)
            c.fill(*s.circle(x, y, 10.5), col)
        c.fill(*s.capsule(48, 74, 52, 88, 3), s.hexc("#6D4C41"))
        c.fill(*s.ellipse(62, 82, 10, 5), leaf)
    elif kind == "apple":
        c.fill(*s.circle(36, 44, 30), dk)
        c.fill(*s.circle(60, 44, 30), dk)
        c.fill(*s.circle(36, 44, 28), col)
        c.fill(*s.circle(60, 44, 28), col)
        c.fill(*s.capsule(48, 66, 50, 86, 3), s.hexc("#6D4C41"))
        c.fill(*s.ellipse(62, 80, 11, 5), leaf)
    elif kind == "melon":
        c.fill(*s.ellipse(cx, cy, 40, 32), dk)
        c.fill(*s.ellipse(cx, cy, 38, 30), col)
        for dx in (-24, -8, 8, 24):
            c.fill(*s.capsule(cx + dx, 18, cx + dx * 1.2, 70, 2.2), dk, 0.7)
    elif kind == "blueberry":
        c.fill(*s.circle(cx, cy, 34), dk)
        c.fill(*s.circle(cx, cy, 32), col)
        c.fill(*s.polygon(s.star_points(cx, 74, 11, 5, 5)), dk)
    else:  # lemon
        c.fill(*s.ellipse(cx, cy, 40, 30), dk)
        c.fill(*s.ellipse(cx, cy, 38, 28), col)
        c.fill(*s.circle(8, cy, 6), col)
        c.fill(*s.circle(88, cy, 6), col)
    # A soft shine.
    c.fill(*s.ellipse(34, 58, 8, 5), (1, 1, 1), 0.45)


def _face(c, entry):
    ink = s.hexc("#3E2723")
    ey = 46
    if entry == 4:  # resting: eyes closed, a small smile
        c.fill(*s.arc(38, ey + 2, 6, 200, 340, 1.8), ink)
        c.fill(*s.arc(58, ey + 2, 6, 200, 340, 1.8), ink)
        c.fill(*s.arc(48, 34, 7, 210, 330, 1.8), ink)
    elif entry == 5:  # eyes open, a wide smile
        for x in (38, 58):
            c.fill(*s.circle(x, ey, 6.5), (1, 1, 1))
            c.fill(*s.circle(x, ey, 4), ink)
            c.fill(*s.circle(x + 1.5, ey + 1.5, 1.3), (1, 1, 1))
        c.fill(*s.arc(48, 32, 9, 200, 340, 2.4), ink)
        c.fill(*s.circle(30, 36, 4), s.hexc("#FF8A80"), 0.7)
        c.fill(*s.circle(66, 36, 4), s.hexc("#FF8A80"), 0.7)
    elif entry == 6:  # touched on another stroke: greyed, flat eyes
        c.fill(*s.circle(48, 44, 42), (0.92, 0.92, 0.92), 0.55)
        c.fill(*s.capsule(33, ey, 43, ey, 1.8), ink)
        c.fill(*s.capsule(53, ey, 63, ey, 1.8), ink)
        c.fill(*s.capsule(42, 32, 54, 32, 1.8), ink)
    elif entry == 1:
        c.fill(*s.circle(38, ey, 3), ink)
        c.fill(*s.circle(58, ey, 3), ink)
    elif entry == 2:
        c.fill(*s.circle(38, ey, 3), ink)
        c.fill(*s.arc(58, ey, 5, 200, 340, 1.8), ink)
        c.fill(*s.arc(48, 34, 7, 210, 330, 1.8), ink)
    elif entry == 3:
        c.fill(*s.circle(38, ey, 3), ink)
        c.fill(*s.circle(58, ey, 3), ink)
        c.fill(*s.circle(48, 32, 4), ink)


def _fruit(kind, color, dark, entry):
    c = s.Canvas(CELL, CELL, clear=s.hexc(color))
    _body(c, kind, color, dark)
    _face(c, entry)
    return c


def _marker(start):
    c = s.Canvas(CELL, CELL, clear=(1, 1, 1))
    color = s.hexc("#00C853") if start else s.hexc("#FF1744")
    c.fill(*s.arc(48, 48, 42, 0, 360, 3.5, steps=48), color)
    if start:  # a small arrow at the top: begin here
        c.fill(*s.polygon([(40, 86), (56, 86), (48, 95)]), color)
    else:  # a small flag
        c.fill(*s.capsule(80, 70, 80, 94, 1.8), color)
        c.fill(*s.polygon([(80, 94), (93, 88), (80, 82)]), color)
    return c


def _grid():
    c = s.Canvas(CELL, CELL, clear=(1, 1, 1))
    red = s.hexc("#E57373")
    # A mid blue-grey ground: the frame's black strokes and its pale yellow current stroke both
    # show on it (on the light sky the yellow was lost).
    c.fill(*s.rbox(48, 48, 46, 46, 2), s.hexc("#7E9AA6"), 0.9)
    for shape in (s.capsule(2, 2, 94, 2, 1.2), s.capsule(2, 94, 94, 94, 1.2),
                  s.capsule(2, 2, 2, 94, 1.2), s.capsule(94, 2, 94, 94, 1.2)):
        c.fill(*shape, red)
    for i in range(4, 92, 8):
        c.fill(*s.capsule(i, 48, i + 4, 48, 0.8), red, 0.8)
        c.fill(*s.capsule(48, i, 48, i + 4, 0.8), red, 0.8)
    return c


def _ring():
    c = s.Canvas(CELL, CELL, clear=s.hexc("#FF9800"))
    c.fill(*s.arc(48, 48, 40, 0, 360, 6, steps=64), s.hexc("#FF9800"))
    return c


def fruit_names(g):
    return ["水果-%s-%d" % (GROUPS[g][0], e) for e in range(7)]


def draw_sheet():
    cols = 7
    rows = len(GROUPS) + 1
    sheet = s.Canvas(cols * CELL, rows * CELL, clear=(1, 1, 1))
    sprites = []
    for g, (word, kind, color, dark) in enumerate(GROUPS):
        for e in range(7):
            sheet.blit(_fruit(kind, color, dark, e), e * CELL, g * CELL)
            sprites.append({"name": fruit_names(g)[e], "rect": [e * CELL, g * CELL, CELL, CELL]})
    extras = [("标记-起点", _marker(True)), ("标记-终点", _marker(False)), ("标记-田字格", _grid()), ("标记-圆圈", _ring())]
    for k, (name, pic) in enumerate(extras):
        sheet.blit(pic, k * CELL, len(GROUPS) * CELL)
        sprites.append({"name": name, "rect": [k * CELL, len(GROUPS) * CELL, CELL, CELL]})
    sheet.png(os.path.join(ROOT, "content", FOLDER, "水果.png"))
    return {"image": "水果.png", "pixelsPerUnit": FRUIT_PPU, "sprites": sprites}


def quiet_loop():
    """Four seconds of soft pentatonic notes that join end to start."""
    rate, seconds = 11025, 4
    notes = [523.25, 587.33, 659.25, 783.99, 659.25, 587.33, 523.25, 440.0]
    frames = bytearray()
    per = rate * seconds // len(notes)
    for n, f in enumerate(notes):
        for i in range(per):
            t = i / rate
            env = min(1.0, t * 40) * math.exp(-3.0 * t)
            v = 0.12 * env * (math.sin(2 * math.pi * f * t) + 0.3 * math.sin(4 * math.pi * f * t))
            frames += struct.pack("<h", int(max(-1, min(1, v)) * 32767))
    # Written as a WAV, then encoded as the pack's clips are (Vorbis, a fixed stream serial, so
    # a run again makes the same file).
    path = os.path.join(ROOT, "content", FOLDER, "轻音乐.wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))
    subprocess.run(["oggenc", "-Q", "-q", "-1", "--serial", "1", "-o", path[:-4] + ".ogg", path],
                   check=True)
    os.remove(path)


def _sprite(name):
    return SHEET + "#" + name


def bursts(m):
    for g, (word, _, color, dark) in enumerate(GROUPS):
        fx = m.effect("爆炸-" + word, duration=0.6, loop=False, lifetime=(0.4, 0.8),
                      speed=(2, 4), size=(0.12, 0.3), colors=(color, dark), bursts=[(0, 24)],
                      max_particles=30)
        fx["components"][0]["sortingLayerName"] = SORT
        m.write(FOLDER + "/爆炸-" + word + ".prefab.json", fx)
    splash = m.effect("水花", duration=0.5, loop=False, lifetime=(0.3, 0.6), speed=(1, 2.5),
                      size=(0.08, 0.18), colors=("#81D4FA", "#FFFFFF"), bursts=[(0, 16)],
                      gravity=0.6, max_particles=20)
    splash["components"][0]["sortingLayerName"] = SORT
    m.write(FOLDER + "/水花.prefab.json", splash)


def fruit_data(m):
    data = {"type": "DataGameXXL"}
    for g in range(len(GROUPS)):
        data[SPRITE_KEYS[g] + "FruitSprite"] = [_sprite(n) for n in fruit_names(g)]
        data[PARTICLE_KEYS[g] + "Particles"] = FOLDER + "/爆炸-" + GROUPS[g][0]
    m.write("SO/Data/消消乐游戏.json", data)


def _renderer(sprite, order):
    return {"type": "SpriteRenderer", "sprite": _sprite(sprite), "sortingLayerName": SORT,
            "sortingOrder": order}


def _text_mesh(oid, size_px, color):
    # fontSize 100 at characterSize c: a line c x 10 local units high (canvas units here).
    return {"type": "TextMesh", "id": oid, "text": "", "font": "FangZheng_Kaiti_SDF",
            "fontSize": 100, "characterSize": size_px / 10, "anchor": 4, "alignment": 1,
            "color": color, "sortingLayerName": SORT, "sortingOrder": 8}


def match_template(m, name, review):
    """The match's root on the link canvas: the component, its quiet loop and its parts. Parts
    that live in canvas units (box, countdown, remaining text) undo the root's scale."""
    ids = m.Ids()
    host, box_id, model_id, splash_id, grid_id, start_id, end_id, count_id, rest_id = (
        ids() for _ in range(9))
    undo = [1 / ROOT_SCALE, 1 / ROOT_SCALE, 1]
    fruit = {"name": "水果", "id": model_id, "active": False,
             "components": [_renderer(fruit_names(0)[4], 5),
                            {"type": "CircleCollider2D", "radius": FRUIT_RADIUS, "isTrigger": True},
                            {"type": "GameWritingXXLOnEveryFruitNew"}]}
    start = {"name": "起点", "id": start_id, "active": False, "scale": [1.25, 1.25, 1],
             "components": [_renderer("标记-起点", 6)]}
    end = {"name": "终点", "id": end_id, "active": False, "scale": [1.25, 1.25, 1],
           "components": [_renderer("标记-终点", 6)]}
    splash = dict(m.effect("水花", duration=0.5, loop=False, lifetime=(0.3, 0.6), speed=(1, 2.5),
                           size=(0.08, 0.18), colors=("#81D4FA", "#FFFFFF"), bursts=[(0, 16)],
                           gravity=0.6, max_particles=20), id=splash_id, active=False)
    # The small frame's writing grid: the 150-pixel character box (the sprite is 96 px at
    # FRUIT_PPU, 30.6 canvas units under the root), drawn behind the link canvas's strokes.
    grid_scale = round(150 / (CELL / FRUIT_PPU * ROOT_SCALE), 2)
    grid = {"name": "田字格", "id": grid_id, "scale": [grid_scale, grid_scale, 1],
            "components": [dict(_renderer("标记-田字格", -1), sortingLayerName="Default")]}
    box = m.obj("boxArea", [m.rect(ids, (0, 0), (0, 0)),
                            {"type": "CheckIfInBoxArea", "id": box_id},
                            {"type": "BoxCollider2D", "isTrigger": True}],
                active=False)
    box["scale"] = undo
    ring_id = ids()
    ring = {"type": "Image", "id": ring_id, "color": "#FF9800", "raycastTarget": False,
            "sprite": _sprite("标记-圆圈"), "imageType": 3, "fillMethod": 4, "fillOrigin": 2,
            "fillClockwise": False, "fillAmount": 1}
    _, replay = m.button(ids, "重写按钮", "重写", (0, 0), (260, 260), m.GREEN, font_size=70)
    mesh_id = ids()
    count = m.obj("countDown", [m.rect(ids, (0, -60), (400, 400))],
                  [m.obj("倒计时圈", [m.rect(ids, (0, 0), (330, 330)), ring]), replay,
                   {"name": "问", "layer": m.UI, "position": [0, 230, 0],
                    "components": [_text_mesh(mesh_id, 90, "#E65100FF")]}],
                  active=False, oid=count_id)
    count["scale"] = undo
    rest = m.obj("剩余的字", [m.rect(ids, (0, 0), (600, 90), pivot=(0, 0.5)),
                             dict(m.text(ids, "", 60, m.INK, align=3), id=rest_id)],
                 active=review)
    rest["scale"] = undo
    mono = {"type": "GameWritingXiaoXiaoLeMonoNew", "id": host,
            "countDown": {"ref": count_id}, "boxArea": {"ref": box_id},
            "fruitModel": {"ref": model_id}, "waterSplash": {"ref": splash_id},
            "grid": {"ref": grid_id}, "fruitStartPar": {"ref": start_id},
            "fruitEndPar": {"ref": end_id}, "remainingText": {"ref": rest_id}}
    music = {"type": "AudioSource", "clip": FOLDER + "/轻音乐", "loop": True, "volume": 0.25,
             "playOnAwake": False}
    root = m.obj(name, [m.rect(ids, (0, 0), (10, 10)), mono, music],
                 [box, fruit, start, end, splash, grid, count, rest])
    root["scale"] = [ROOT_SCALE, ROOT_SCALE, 1]
    return root


def write_all(m, templates, items, fields):
    """Draws and writes everything; puts the lesson's template into the holder "02写字" and the
    review's into the scene component's field `xxlPrefab`."""
    m.write(SHEET + ".sheet.json", draw_sheet())
    quiet_loop()
    bursts(m)
    fruit_data(m)
    lesson, review = templates + "写字-消消乐", templates + "写字消消乐复习"
    m.write(lesson + ".prefab.json", match_template(m, "写字-消消乐", False))
    m.write(review + ".prefab.json", match_template(m, "写字消消乐复习", True))
    group = items.setdefault("02写字", [])
    if lesson not in group:
        group.append(lesson)
    fields["xxlPrefab"] = review
