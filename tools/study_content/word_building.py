"""The word-building link "03组词" (FlowLineGameZuCiMono) and its drawn pictures.

Called by make_study_content.py; `template()` writes the pictures under
content/预制体-识字/组词/ and returns the template's path for the data holder's item "03组词".

The template is a link canvas in canvas units (the link canvas rule: the middle 1656 x 700 between
the title and the ground). From top to bottom: the row of word bricks (its first child the brick
template, copied per character), the sentence marquee (hidden until the game shows it), the
three options (holder parent > holder > moving part > button with its question mark, the
character, the spinning ring "动画") and, to the right, the sunflower, whose point is its foot (the
game puts it at the child's character's height) and whose first child is the right answer's
burst. The circle mask and the sparkle are children the game takes out of the template.
"""
import math

import make_app_content as m
from make_app_content import Ids, obj, rect, image, text, rounded, write, effect, INK, ORANGE, UI

s = m.sprites()

NAME = "03组词"
ART = "预制体-识字/组词/"
PINYIN = "Mulish_Pinyin_Fixed_SDF"
KAITI = m.KAITI
BRICK = "#FFE0B2"
OPTION = "#FFF8E1"
OPTION_X = (-560, -160, 240)
OPTION_Y = -70
FLOWER_X = 640
# The sunflower's foot sits on the ground; the options fly to 1.7 units (170) above it, its face.
FLOWER_SIZE = (200, 300)


def _save(canvas, name, ppu=100):
    return m.save_sprite(canvas, ART + name, ppu)


def draw_sunflower():
    """A sunflower 200 x 300: stem, two leaves, petals round a brown face at 170 above the foot."""
    w, h = FLOWER_SIZE
    c = s.Canvas(w, h, clear=s.hexc("#FFD54F"))
    c.fill(*s.capsule(100, 8, 100, 170, 7), s.hexc("#558B2F"))
    c.fill(*s.ellipse(70, 80, 32, 13), s.hexc("#7CB342"))
    c.fill(*s.ellipse(132, 110, 32, 13), s.hexc("#7CB342"))
    for k in range(14):
        a = 2 * math.pi * k / 14
        px, py = 100 + 62 * math.cos(a), 190 + 62 * math.sin(a)
        c.fill(*s.circle(px, py, 26), s.hexc("#FFC107"))
    for k in range(14):
        a = 2 * math.pi * (k + 0.5) / 14
        px, py = 100 + 50 * math.cos(a), 190 + 50 * math.sin(a)
        c.fill(*s.circle(px, py, 22), s.hexc("#FFD54F"))
    c.fill(*s.circle(100, 190, 46), s.hexc("#6D4C41"))
    c.fill(*s.circle(100, 190, 38), s.hexc("#8D6E63"))
    # A smile: the flower waits kindly.
    c.fill(*s.circle(86, 198, 5), s.hexc("#3E2723"))
    c.fill(*s.circle(114, 198, 5), s.hexc("#3E2723"))
    c.fill(*s.arc(100, 188, 16, 200, 340, 3), s.hexc("#3E2723"))
    return _save(c, "向日葵")


def draw_frame():
    """The empty slot: a dashed rounded square 150 x 150 (its native size)."""
    c = s.Canvas(150, 150, clear=s.hexc("#FFFFFF"))
    c.fill(*s.rbox(75, 75, 72, 72, 18), s.hexc("#FFFFFF"), 0.85)
    color = s.hexc("#FF8F00")
    n = 6
    for k in range(n):
        t0, t1 = (k + 0.15) / n, (k + 0.85) / n
        for (ax, ay, bx, by) in ((12, 10, 138, 10), (140, 12, 140, 138), (138, 140, 12, 140),
                                 (10, 138, 10, 12)):
            c.fill(*s.capsule(ax + (bx - ax) * t0, ay + (by - ay) * t0,
                              ax + (bx - ax) * t1, ay + (by - ay) * t1, 3.5), color)
    return _save(c, "空格框")


def draw_question():
    """The option's question mark badge, 64 x 64."""
    c = s.Canvas(64, 64, clear=s.hexc("#42A5F5"))
    c.fill(*s.circle(32, 32, 30), s.hexc("#42A5F5"))
    white = s.hexc("#FFFFFF")
    c.fill(*s.arc(32, 40, 11, -60, 180, 4.5), white)
    c.fill(*s.capsule(37, 31, 32, 24, 4.5), white)
    c.fill(*s.capsule(32, 24, 32, 20, 4.5), white)
    c.fill(*s.circle(32, 11, 5), white)
    return _save(c, "问号")


def draw_ring():
    """The hint's ring: two arcs with stars round the option, 260 x 260; half a turn shows it."""
    c = s.Canvas(260, 260, clear=s.hexc("#FFCA28"))
    gold = s.hexc("#FFCA28")
    c.fill(*s.arc(130, 130, 118, 20, 160, 6), gold)
    c.fill(*s.arc(130, 130, 118, 200, 340, 6), gold)
    for a in (0, 180):
        x, y = 130 + 118 * math.cos(math.radians(a)), 130 + 118 * math.sin(math.radians(a))
        c.fill(*s.polygon(s.star_points(x, y, 16, 7)), gold)
    return _save(c, "旋转光圈")


def draw_disc():
    """The circle mask: a soft light disc, 20 x 20 (the game scales it up to 150 times)."""
    c = s.Canvas(20, 20, clear=s.hexc("#FFF9C4"))
    for i in range(5):
        c.fill(*s.circle(10, 10, 9.5 - i * 1.5), s.hexc("#FFF9C4"), 0.08)
    return _save(c, "光圈遮罩")


def brick_template(ids):
    bg = rounded(image(ids, BRICK, raycast=True))
    label = text(ids, "", 110, INK, font=KAITI)
    return obj("砖块", [rect(ids, (0, 0), (150, 150)), bg,
                      {"type": "MyButton", "targetGraphic": {"ref": bg["id"]}}],
               [obj("字", [rect(ids, (0, 0), (150, 150)), label])], active=False)


def option(ids, host, i, ring, question):
    """Holder parent > holder (allOptions[i]) > moving part > button, character, ring."""
    bid = ids()
    bg = rounded(image(ids, OPTION, raycast=True))
    # The character is the button's caption; its first child stays the question mark.
    word = obj("字", [rect(ids, (0, 0), (220, 220)), text(ids, "", 140, INK, font=KAITI)])
    button = obj("按钮", [rect(ids, (0, 0), (220, 220)), bg,
                        {"type": "MyButton", "targetGraphic": {"ref": bg["id"]},
                         "onPointDown": [{"target": {"ref": host}, "method": "OnKeyDown",
                                          "argument": {"ref": bid}}]}],
                 [obj("问号", [rect(ids, (82, 82), (64, 64)), image(ids, "#FFFFFF", sprite=question)]),
                  word], oid=bid)
    spin = obj("动画", [rect(ids, (0, 0), (260, 260)), image(ids, "#FFFFFF", sprite=ring)])
    moving = obj("选项", [rect(ids, (0, 0), (220, 220))], [button, spin])
    hid = ids()
    holder = obj("选项", [rect(ids, (0, 0), (220, 220))], [moving], oid=hid)
    return hid, obj("选项%d" % i, [rect(ids, (OPTION_X[i], 0), (220, 220))], [holder])


def sparkle(name, burst, loop):
    """A star burst at world size (the template's canvas scale of 0.01 undone)."""
    fx = effect(name, duration=1, loop=loop, lifetime=(0.4, 0.8), speed=(0.8, 2.0),
                size=(0.15, 0.3), colors=("#FFD54F", "#FFFFFF"), bursts=[(0, burst)],
                rate=12 if loop else 0, sprite="FX/星星", max_particles=60)
    for c in fx["components"]:
        if c["type"] == "ParticleSystem":
            c["sortingLayerName"] = "Word"
            c["main"]["playOnAwake"] = loop
    fx["layer"] = UI
    fx["scale"] = [100, 100, 1]
    return fx


def template():
    sunflower_sprite = draw_sunflower()
    frame = draw_frame()
    question = draw_question()
    ring = draw_ring()
    disc = draw_disc()
    ids = Ids()
    host = ids()
    title_id, options_id, flower_id, particles_id, marquee_id, strip_id, mask_id = (
        ids() for _ in range(7))

    title = obj("词语", [rect(ids, (0, 250), (1500, 170)),
                       {"type": "HorizontalLayoutGroup", "spacing": 14, "childAlignment": 4,
                        "childControlWidth": False, "childControlHeight": False,
                        "childForceExpandWidth": False, "childForceExpandHeight": False}],
                [brick_template(ids)], oid=title_id)

    strip_rect = rect(ids, (0, 115), (1500, 90))
    strip_rect["id"] = strip_id
    words = text(ids, "", 56, INK, font=KAITI)
    words.update({"horizontalOverflow": 1, "alignment": 4})
    marquee = obj("句子", [rect(ids, (0, 0), (1500, 90)), words,
                         {"type": "MarqueeEffectOneTime", "id": marquee_id,
                          "frame": {"ref": strip_id}, "_speed": [7, 0, 0]}])
    strip = obj("句子框", [strip_rect, rounded(image(ids, "#FFFFFF")), {"type": "RectMask2D"}],
                [marquee], active=False)

    holders, option_objs = [], []
    for i in range(3):
        hid, o = option(ids, host, i, ring, question)
        holders.append(hid)
        option_objs.append(o)
    options = obj("选项组", [rect(ids, (0, OPTION_Y), (1400, 260))], option_objs, oid=options_id)

    burst = sparkle("答对烟花", 30, False)
    flower = obj("向日葵", [rect(ids, (FLOWER_X, -380), FLOWER_SIZE, pivot=(0.5, 0)),
                         image(ids, "#FFFFFF", sprite=sunflower_sprite),
                         {"type": "Animator"}], [burst], oid=flower_id)
    hop = sparkle("闪光", 4, True)
    hop["id"] = particles_id
    hop["active"] = False
    mask = obj("圆形遮罩", [rect(ids, (FLOWER_X, -210), (20, 20)),
                         image(ids, "#FFFFFF", sprite=disc)], oid=mask_id)
    mask["scale"] = [0, 0, 0]

    game = {"type": "FlowLineGameZuCiMono", "id": host,
            "titleGroup": {"ref": title_id}, "optionGroup": {"ref": options_id},
            "pinyinFont": PINYIN, "wordFont": KAITI,
            "sunflower": {"ref": flower_id}, "frame": frame,
            "particles": {"ref": particles_id}, "sentenceMask": {"ref": marquee_id},
            "circleMask": {"ref": mask_id},
            "allOptions": [{"ref": h} for h in holders]}
    root = obj(NAME, [rect(ids, stretch=True),
                      {"type": "Canvas", "overrideSorting": True, "sortingOrder": 20}, game],
               [mask, title, strip, options, flower, hop])
    write("预制体-识字/" + NAME + ".prefab.json", root)
    return "预制体-识字/" + NAME
