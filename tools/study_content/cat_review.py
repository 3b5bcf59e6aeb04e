"""The cat review link "小猫复习" (FlowLineGameCatMono) and its drawn pictures.

Called by make_study_content.py; `write_template(m, templates)` writes the pictures and the cat's
animations under content/预制体-识字/小猫复习/ and the template 预制体-识字/小猫复习.prefab.json,
and returns the template's path (the scene component's field catPrefab).

The template stretches over the link canvas (canvas units, a world unit is 100): the review
scene's ground (its surface at world y -5.01, the bottom 1.2 units) carries the cat, which
stands at the left and falls to the ground when the game starts. A card floats 1.5 units over
the surface: a standing cat (0.76 high) passes under it, a jump (2 units) catches it, and so does
a cat hanging there with the button held (the card's trigger reaches above it). A wall is a
vine hung from the top of the screen (the game raises it by its picture's height, 1.4 units, on
phones): only a jump made again in the air reaches it. Top of the link area: the progress row
(basket, bar, caught / total), the poem row; the middle: where a caught card is shown. Bottom
right, above the cards' lane: the jump button "跳" with its hint and the tip "按住跳跃". The
moving world (spawned objects, the cat) is drawn first, the rows and the button over it.
"""
import math

import make_app_content as m
from make_app_content import Ids, obj, rect, image, text, rounded, write, effect, INK, ORANGE, UI

s = m.sprites()

NAME = "小猫复习"
ART = "预制体-识字/小猫复习/"
KAITI = "FangZheng_Kaiti_SDF"
PINYIN = "Mulish_Pinyin_Fixed_SDF"
OBSTACLE_LAYER = 9
CAT_SIZE = (120, 90)
CAT_COLLIDER = (100, 76)
CARD = 100
VINE = (120, 820)
# The height the game raises a wall by: the vine picture's own height in world units.
VINE_RAISE = 1.4
CLIPS = ["音频/系统音效/爆开", "音频/系统音效/击中"]


def _save(canvas, name, ppu=100):
    return m.save_sprite(canvas, ART + name, ppu)


def _cat(c, jumping):
    """An orange cat side on, facing right; jumping: legs stretched, tail up."""
    fur, dark, white = s.hexc("#FFA726"), s.hexc("#E65100"), s.hexc("#FFF3E0")
    ink = s.hexc("#3E2723")
    body_y = 40 if not jumping else 46
    # Tail.
    if jumping:
        c.fill(*s.capsule(18, body_y + 4, 8, body_y + 36, 6), fur)
    else:
        c.fill(*s.capsule(20, body_y, 6, body_y + 26, 6), fur)
    # Legs.
    legs = ((34, 12), (50, 12), (70, 12), (84, 12)) if not jumping else \
        ((26, 22), (40, 20), (82, 24), (96, 26))
    for lx, ly in legs:
        c.fill(*s.capsule(lx if not jumping else lx + 6, body_y - 8, lx, ly, 6), fur)
        c.fill(*s.circle(lx, ly, 6), white)
    # Body and stripes.
    c.fill(*s.ellipse(58, body_y, 40, 20), fur)
    for sx in (44, 58, 72):
        c.fill(*s.capsule(sx, body_y + 18, sx - 3, body_y + 8, 2.5), dark)
    c.fill(*s.ellipse(62, body_y - 8, 24, 9), white)
    # Head with ears.
    hx, hy = 94, body_y + 22
    c.fill(*s.polygon([(hx - 18, hy + 10), (hx - 12, hy + 30), (hx - 3, hy + 14)]), fur)
    c.fill(*s.polygon([(hx + 4, hy + 14), (hx + 14, hy + 30), (hx + 18, hy + 8)]), fur)
    c.fill(*s.circle(hx, hy, 20), fur)
    c.fill(*s.ellipse(hx + 6, hy - 7, 11, 7), white)
    c.fill(*s.circle(hx + 2, hy + 5, 3.2), ink)
    c.fill(*s.circle(hx + 13, hy + 5, 3.2), ink)
    c.fill(*s.circle(hx + 9, hy - 4, 2.2), s.hexc("#EC407A"))
    if jumping:
        c.fill(*s.arc(hx + 8, hy - 6, 5, 200, 340, 1.5), ink)


def draw_cats():
    w, h = CAT_SIZE
    stand = s.Canvas(w, h, clear=s.hexc("#FFA726"))
    _cat(stand, False)
    jump = s.Canvas(w, h, clear=s.hexc("#FFA726"))
    _cat(jump, True)
    return _save(stand, "小猫-站"), _save(jump, "小猫-跳")


def draw_card():
    """The card: a paper square with an orange frame, 100 x 100."""
    c = s.Canvas(CARD, CARD, clear=s.hexc("#FFFDF5"))
    c.fill(*s.rbox(50, 50, 48, 48, 14), s.hexc("#FF8F00"))
    c.fill(*s.rbox(50, 50, 42, 42, 10), s.hexc("#FFFDF5"))
    return _save(c, "卡片")


def draw_vine():
    """A vine hanging from above, 120 x 820 px: the stem winds down, leaves on both sides, a
    flower at its foot. Its pixels per unit make the picture's own height 1.4 units (the raise
    the game gives it on phones); it is drawn at its rectangle's size."""
    w, h = VINE
    c = s.Canvas(w, h, clear=s.hexc("#388E3C"))
    stem, leaf, light = s.hexc("#2E7D32"), s.hexc("#43A047"), s.hexc("#81C784")
    pts = [(60 + 16 * math.sin(y / 60.0), y) for y in range(30, h + 1, 10)]
    c.fill(*s.polyline(pts, 7), stem)
    for k, y in enumerate(range(70, h - 20, 56)):
        x = 60 + 16 * math.sin(y / 60.0)
        side = 1 if k % 2 else -1
        c.fill(*s.ellipse(x + side * 24, y, 22, 11), leaf)
        c.fill(*s.capsule(x + side * 8, y, x + side * 36, y, 1.5), light)
    for a in range(5):
        ang = 2 * math.pi * a / 5
        c.fill(*s.circle(60 + 14 * math.cos(ang), 26 + 14 * math.sin(ang), 10), s.hexc("#F06292"))
    c.fill(*s.circle(60, 26, 8), s.hexc("#FFEB3B"))
    return _save(c, "藤蔓", ppu=h / VINE_RAISE)


def draw_stone():
    c = s.Canvas(80, 60, clear=s.hexc("#90A4AE"))
    c.fill(*s.ellipse(40, 28, 38, 26), s.hexc("#78909C"))
    c.fill(*s.ellipse(32, 36, 18, 10), s.hexc("#B0BEC5"))
    return _save(c, "石头")


def draw_stump():
    c = s.Canvas(60, 90, clear=s.hexc("#8D6E63"))
    c.fill(*s.rbox(30, 42, 26, 40, 6), s.hexc("#8D6E63"))
    c.fill(*s.ellipse(30, 82, 26, 7), s.hexc("#D7CCC8"))
    c.fill(*s.ellipse(30, 82, 12, 3), s.hexc("#A1887F"))
    for x in (18, 30, 42):
        c.fill(*s.capsule(x, 10, x, 70, 1.5), s.hexc("#6D4C41"))
    return _save(c, "木桩")


def draw_heart():
    c = s.Canvas(90, 80, clear=s.hexc("#EF5350"))
    red = s.hexc("#EF5350")
    c.fill(*s.circle(27, 52, 22), red)
    c.fill(*s.circle(63, 52, 22), red)
    c.fill(*s.polygon([(7, 46), (83, 46), (45, 6)]), red)
    c.fill(*s.circle(24, 58, 6), s.hexc("#FFCDD2"))
    return _save(c, "爱心")


def draw_basket():
    c = s.Canvas(90, 80, clear=s.hexc("#A1887F"))
    brown, dark = s.hexc("#A1887F"), s.hexc("#6D4C41")
    c.fill(*s.arc(45, 40, 30, 10, 170, 4), dark)
    c.fill(*s.polygon([(6, 44), (84, 44), (72, 6), (18, 6)]), brown)
    for x in (26, 45, 64):
        c.fill(*s.capsule(x, 10, x, 40, 2), dark)
    c.fill(*s.capsule(8, 44, 82, 44, 3), dark)
    return _save(c, "篮子")


def cat_motion():
    """The cat's animator: "跑" (a bob) while running, "跳" while "Jump", "撞" while "Defeat"."""
    folder = ART + "动作/"

    def track(field, keys):
        return {"path": "猫", "component": "Transform", "field": field, "keys": keys}
    clips = {
        "跑": [track("localPosition.y", [[0, 0], [0.15, 4], [0.3, 0]]),
              track("localEulerAngles.z", [[0, 0], [0.3, 0]])],
        "跳": [track("localPosition.y", [[0, 0], [0.3, 0]]),
              track("localEulerAngles.z", [[0, 0], [0.1, 12], [0.3, 12]])],
        "撞": [track("localPosition.y", [[0, 0], [0.4, 0]]),
              track("localEulerAngles.z", [[0, 0], [0.1, -25], [0.2, 25], [0.3, -25], [0.4, 0]])],
    }
    states = []
    for name, tracks in clips.items():
        length = tracks[-1]["keys"][-1][0]
        write(folder + name + ".anim.json",
              {"name": name, "loop": True, "length": length, "tracks": tracks})
        states.append({"name": name, "clip": folder + name})
    write(folder + "小猫.controller.json", {
        "parameters": [{"name": "Jump", "type": "bool", "default": False},
                       {"name": "Defeat", "type": "bool", "default": False}],
        "defaultState": "跑", "states": states,
        "transitions": [
            {"from": "*", "to": "撞", "conditions": [{"parameter": "Defeat"}]},
            {"from": "*", "to": "跳", "conditions": [{"parameter": "Jump"},
                                                    {"parameter": "Defeat", "mode": "ifNot"}]},
            {"from": "跳", "to": "跑", "conditions": [{"parameter": "Jump", "mode": "ifNot"}]},
            {"from": "撞", "to": "跑", "conditions": [{"parameter": "Defeat", "mode": "ifNot"}]},
        ]})
    return folder + "小猫"


def world_fx(fx, play=False, layer="Word"):
    """A particle system under the canvas, scaled so that its own units are world units."""
    fx["scale"] = [100, 100, 1]
    fx["layer"] = UI
    for c in fx["components"]:
        if c["type"] == "ParticleSystem":
            c["sortingLayerName"] = layer
            c["main"]["playOnAwake"] = play
    return fx


def collider(size, trigger=False, offset=(0, 0)):
    c = {"type": "BoxCollider2D", "size": list(size), "isTrigger": trigger}
    if offset != (0, 0):
        c["offset"] = list(offset)
    return c


def mover():
    return {"type": "FlowLineGamoCatOnObstacleAndCard"}


def card_template(ids, card_sprite):
    ghost = obj("残影", [rect(ids, (0, 0), (CARD, CARD)), text(ids, "", 70, "#FFFFFF", font=KAITI),
                       {"type": "TweenAnimation", "animationType": "fade", "endValueFloat": 0,
                        "duration": 1, "ease": "Linear", "autoPlay": False}], active=False)
    ghost_id = ids()
    ghost["id"] = ghost_id
    word = obj("文本", [rect(ids, (0, 0), (CARD, CARD)), text(ids, "", 70, INK, font=KAITI),
                      {"type": "GhostEffectMono", "ghost": {"ref": ghost_id}}])
    # Right of the character once it is shown (at twice its size): the date line, and the
    # pinyin copy the game makes of it (moved up to (230, -10), at 0.8).
    label = text(ids, "", 56, "#FFFFFF", align=3, font=KAITI)
    label["horizontalOverflow"] = 1
    date = obj("日期", [rect(ids, (230, -90), (380, 64)), label])
    content = obj("内容", [rect(ids, (0, 0), (CARD, CARD))], [word, date, ghost])
    sparkle = world_fx(effect("星光", duration=0.6, loop=False, lifetime=(0.3, 0.6),
                              speed=(0.8, 1.8), size=(0.12, 0.25), colors=("#FFD54F", "#FFFFFF"),
                              bursts=[(0, 16)], sprite="FX/星星", max_particles=20))
    # The trigger reaches 0.35 units above the picture: a cat hanging in the air after a jump
    # (held button) meets it, a standing one passes under it.
    card = obj("卡片", [rect(ids, (0, 0), (CARD, CARD)), image(ids, "#FFFFFF", sprite=card_sprite),
                      collider((CARD, CARD + 50), trigger=True, offset=(0, 10)), mover()],
               [content, sparkle],
               active=False)
    card["tag"] = "Card"
    return card


def wall_template(ids, vine_sprite):
    w, h = VINE
    # The picture hangs from the wall's point down by its length; the trigger covers it.
    picture = obj("藤蔓", [rect(ids, (0, 0), VINE, pivot=(0.5, 1)),
                         image(ids, "#FFFFFF", sprite=vine_sprite)])
    wall = obj("藤蔓墙", [rect(ids, (1000, 0), (w, 10)),
                       collider((80, h - 40), trigger=True, offset=(0, -(h - 40) / 2 - 20)),
                       mover()], [picture], active=False)
    wall["tag"] = "wall"
    return wall


def obstacle(ids, name, sprite, size, pos):
    o = obj(name, [rect(ids, pos, size), image(ids, "#FFFFFF", sprite=sprite),
                   {"type": "Rigidbody2D", "bodyType": 0, "gravityScale": 1},
                   collider(size), mover()], active=False)
    o["layer"] = OBSTACLE_LAYER
    return o


def write_template(m, templates):
    stand, jump = draw_cats()
    card_sprite = draw_card()
    vine = draw_vine()
    stone, stump = draw_stone(), draw_stump()
    heart, basket = draw_heart(), draw_basket()
    controller = cat_motion()
    ids = Ids()
    game_id, gen_id, cat_obj, cat_id = ids(), ids(), ids(), ids()
    smoke_id, slot_id, row_id, btn_id, score_id, total_id, slider_id, center_id = (
        ids() for _ in range(8))
    heart_id, trail_id, height_id, card_id, wall_id, stone_id, stump_id = (ids() for _ in range(7))

    # ---- templates (kept inactive) ----
    card = card_template(ids, card_sprite)
    card["id"] = card_id
    wall = wall_template(ids, vine)
    wall["id"] = wall_id
    # Obstacles start 2 units below the spawner's height and fall to the ground.
    rock = obstacle(ids, "障碍物-石头", stone, (80, 60), (0, -200))
    rock["id"] = stone_id
    log = obstacle(ids, "障碍物-木桩", stump, (60, 90), (0, -200))
    log["id"] = stump_id
    happy = obj("爱心", [rect(ids, (0, 0), (90, 80)), image(ids, "#FFFFFF", sprite=heart)],
                active=False, oid=heart_id)
    puff = world_fx(effect("烟雾", duration=0.6, loop=False, lifetime=(0.4, 0.8),
                           speed=(0.4, 1.0), size=(0.3, 0.6), colors=("#ECEFF1", "#B0BEC5"),
                           bursts=[(0, 12)], max_particles=16), play=True)
    puff["id"] = smoke_id
    puff["active"] = False
    slot = obj("诗字", [rect(ids, (0, 0), (100, 100)), rounded(image(ids, "#FFFDF5")),
                      {"type": "LayoutElement", "preferredWidth": 100, "preferredHeight": 100}],
               [obj("字", [rect(ids, stretch=True), text(ids, "", 70, INK, font=KAITI)])],
               active=False, oid=slot_id)
    models = obj("模板", [rect(ids, (0, 0), (10, 10))], [card, wall, rock, log, happy, puff, slot],
                 active=False)

    # ---- the spawner, just right of the screen ----
    generator = obj("生成器", [rect(ids, (300, 0), (10, 10), anchor=(1, 0.5)),
                            {"type": "FlowLineGameCatObstacleGenerator",
                             "pipes": [{"ref": stone_id}, {"ref": stump_id}],
                             "wordCard": {"ref": card_id}, "wallPrefab": {"ref": wall_id}}],
                    oid=gen_id)

    # ---- the cat, at the left; it falls to the ground at the start ----
    trail = world_fx(effect("拖尾", duration=0.6, loop=False, lifetime=(0.3, 0.5),
                            speed=(0.2, 0.6), size=(0.15, 0.3), colors=("#FFF59D", "#FFFFFF"),
                            rate=40, sprite="FX/星星", max_particles=30))
    trail["id"] = trail_id
    height = obj("高度", [rect(ids, (-105, -10), (90, 40)),
                        text(ids, "0m", 30, INK, font=PINYIN)], oid=height_id)
    picture = obj("猫", [rect(ids, (0, (CAT_SIZE[1] - CAT_COLLIDER[1]) / 2), CAT_SIZE),
                        image(ids, "#FFFFFF", sprite=stand)])
    cat = obj("小猫", [rect(ids, (420, 0), CAT_COLLIDER, anchor=(0, 0.5)),
                     {"type": "Rigidbody2D", "bodyType": 0, "gravityScale": 1,
                      "constraints": 5},
                     collider(CAT_COLLIDER),
                     {"type": "Animator", "controller": controller},
                     {"type": "FlowLineGameCatOnCat", "id": cat_id,
                      "_layer": 1 << OBSTACLE_LAYER, "clips": CLIPS,
                      "trail": {"ref": trail_id}, "happyHeart": {"ref": heart_id},
                      "imgs": [stand, jump], "_height": {"ref": height_id},
                      "btnJump": {"ref": btn_id}}],
              [picture, height], oid=cat_obj)

    # ---- the progress row and the poem row, top of the link area ----
    fill = obj("Fill", [{"type": "RectTransform", "id": ids(), "anchorMin": [0, 0],
                         "anchorMax": [0, 1], "sizeDelta": [0, 0], "pivot": [0, 0.5],
                         "anchoredPosition": [0, 0]}, rounded(image(ids, "#66BB6A"))])
    fill_rect = fill["components"][0]["id"]
    bar = obj("进度条", [rect(ids, (0, 0), (560, 36)), rounded(image(ids, "#FFFFFFAA")),
                       {"type": "Slider", "id": slider_id, "fillRect": {"ref": fill_rect},
                        "interactable": False, "value": 0}], [fill])
    basket_obj = obj("篮子", [rect(ids, (-340, 0), (90, 80)), image(ids, "#FFFFFF", sprite=basket)])
    numbers = obj("数量", [rect(ids, (380, 0), (200, 70))], [
        obj("得分", [rect(ids, (-50, 0), (80, 70)), text(ids, "0", 56, INK, font=PINYIN)],
            oid=score_id),
        obj("斜线", [rect(ids, (0, 0), (30, 70)), text(ids, "/", 56, INK, font=PINYIN)]),
        obj("总数", [rect(ids, (50, 0), (80, 70)), text(ids, "0", 56, INK, font=PINYIN)],
            oid=total_id)])
    progress = obj("进度", [rect(ids, (0, 300), (900, 90))], [basket_obj, bar, numbers])
    row = obj("诗句", [rect(ids, (0, 170), (1500, 110)),
                     {"type": "HorizontalLayoutGroup", "spacing": 12, "childAlignment": 4,
                      "childControlWidth": False, "childControlHeight": False,
                      "childForceExpandWidth": False, "childForceExpandHeight": False}],
              oid=row_id)
    # The shown card: the character at the point, its pinyin and date to the right, on a panel
    # centred on the screen below the poem row.
    center = obj("展示", [rect(ids, (-195, -30), (10, 10))],
                 [obj("底板", [rect(ids, (195, -20), (660, 270)),
                              rounded(image(ids, "#5D4037CC"))])],
                 active=False, oid=center_id)

    # ---- the jump button, its hint and the tip, bottom right ----
    hint = world_fx(effect("提示", duration=1, loop=True, lifetime=(0.5, 0.9), speed=(0.3, 0.7),
                           size=(0.12, 0.22), colors=("#FFF59D", "#FFFFFF"), rate=14,
                           shape={"shapeType": "circle", "radius": 1.1, "radiusThickness": 0.1},
                           sprite="FX/星星", max_particles=20), play=True)
    bg = rounded(image(ids, ORANGE, raycast=True))
    button = obj("Jump", [rect(ids, (-200, 470), (200, 200), anchor=(1, 0)), bg,
                          {"type": "MyButton", "targetGraphic": {"ref": bg["id"]},
                           "onPointDown": [{"target": {"ref": cat_id}, "method": "OnButtonDown",
                                            "argument": {"ref": btn_id}}],
                           "onPointUp": [{"target": {"ref": cat_id}, "method": "OnButtonRelease"}]}],
                 [obj("字", [rect(ids, stretch=True), text(ids, "跳", 120, "#FFFFFF", font=KAITI)]),
                  hint], oid=btn_id)
    tip = obj("按住跳跃", [rect(ids, (-200, 630), (320, 80), anchor=(1, 0)),
                       rounded(image(ids, "#FFFFFFDD"))],
              [obj("字", [rect(ids, stretch=True), text(ids, "按住跳跃", 52, INK, font=KAITI)])])
    tip["tag"] = "大语文体系"

    game = {"type": "FlowLineGameCatMono", "id": game_id,
            "generator": {"ref": gen_id}, "cat": {"ref": cat_id}, "smoke": {"ref": smoke_id},
            "poetryWordPrefab": {"ref": slot_id}, "poetryLine": {"ref": row_id},
            "btnJump": {"ref": btn_id}, "score": {"ref": score_id},
            "totalLength": {"ref": total_id}, "slider": {"ref": slider_id},
            "pinYinFont": PINYIN, "centerPoint": {"ref": center_id}}
    root = obj(NAME, [rect(ids, stretch=True),
                      {"type": "Canvas", "overrideSorting": True, "sortingOrder": 20}, game],
               [models, generator, cat, trail, progress, row, center, tip, button])
    write(templates + NAME + ".prefab.json", root)
    return templates + NAME
