"""The bubble-shooter quiz "泡泡龙" and its daily twin "泡泡龙-开场复习"
(FlowLineBubbleShooterMono, FlowLineBubbleShooterOnOpenningReviewMono, OnBubbleMono).

Called by make_study_content.py; `write_templates(templates, fields)` draws the pictures under
content/预制体-识字/泡泡龙/, writes both templates and puts their paths into the scene
component's fields (`bubbleShooter`, `dailyReview_Bubbles`).

The root lies on the link canvas (canvas units, 100 to a world unit). The bubbles are world
sprites on the sorting layer "puzzle" (above the canvas) with a bodiless trigger circle; a row
bubble is at scale 377.391, so its picture (200 pixels at 384 a unit) is about 196 units wide
and the row's 198 apart just touch. The question row sits above the middle, the fox and its
launch point bottom left, the three options bottom right, out of the shot's way.
"""
import os

import make_app_content as m
from make_app_content import Ids, rect, write, effect

HERE = os.path.dirname(os.path.abspath(__file__))
s = m.sprites()

NAME = "泡泡龙"
DAILY = "泡泡龙-开场复习"
ART = "预制体-识字/泡泡龙/"
KAITI = "FangZheng_Kaiti_SDF"
PINYIN = "Mulish_Pinyin_Fixed_SDF"
LAYER = "puzzle"
ROW_SCALE = 377.391
BUBBLE_PPU = 384
SKINS = (("蓝", "#42A5F5", "#BBDEFB"), ("粉", "#EC407A", "#F8BBD0"),
         ("绿", "#66BB6A", "#C8E6C9"), ("黄", "#FFCA28", "#FFF9C4"))
POP = "音频/泡泡龙/泡泡爆开"


def _save(canvas, name, ppu=100):
    return m.save_sprite(canvas, ART + name, ppu)


def draw_bubble(name, rim, inner):
    """A bubble: a coloured rim round a light face where the character stands, a shine."""
    c = s.Canvas(200, 200, clear=s.hexc(rim))
    c.fill(*s.circle(100, 100, 96), s.hexc(rim))
    c.fill(*s.circle(100, 100, 80), s.hexc(inner))
    c.fill(*s.ellipse(66, 140, 20, 12), s.hexc("#FFFFFF"), 0.8)
    return _save(c, name, BUBBLE_PPU)


def draw_target():
    """The character's place: a white bubble with an orange ring, the pinyin on it."""
    c = s.Canvas(200, 200, clear=s.hexc("#FF9800"))
    c.fill(*s.circle(100, 100, 96), s.hexc("#FF9800"))
    c.fill(*s.circle(100, 100, 84), s.hexc("#FFFFFF"))
    c.fill(*s.arc(100, 100, 70, 0, 360, 3, steps=40), s.hexc("#FFE0B2"))
    return _save(c, "目标泡泡", BUBBLE_PPU)


def draw_fox():
    """The shooter: a fox's head, 240 x 240."""
    c = s.Canvas(240, 240, clear=s.hexc("#FB8C00"))
    orange, white, dark = s.hexc("#FB8C00"), s.hexc("#FFFFFF"), s.hexc("#3E2723")
    c.fill(*s.polygon([(40, 140), (70, 230), (110, 160)]), orange)
    c.fill(*s.polygon([(200, 140), (170, 230), (130, 160)]), orange)
    c.fill(*s.ellipse(120, 110, 92, 84), orange)
    c.fill(*s.polygon([(40, 100), (120, 20), (200, 100), (120, 70)]), white)
    c.fill(*s.circle(88, 124, 11), dark)
    c.fill(*s.circle(152, 124, 11), dark)
    c.fill(*s.ellipse(120, 40, 16, 11), dark)
    return _save(c, "狐狸")


def draw_panel():
    """The win popup's card, 600 x 360."""
    c = s.Canvas(600, 360, clear=s.hexc("#FFF3E0"))
    c.fill(*s.rbox(300, 180, 290, 170, 40), s.hexc("#FF7043"))
    c.fill(*s.rbox(300, 180, 270, 150, 32), s.hexc("#FFF3E0"))
    for x in (150, 300, 450):
        c.fill(*s.polygon(s.star_points(x, 250, 44, 19)), s.hexc("#FFC107"))
    return _save(c, "胜利面板")


def draw_tag():
    """The daily labels' card, 360 x 120."""
    c = s.Canvas(360, 120, clear=s.hexc("#E53935"))
    c.fill(*s.rbox(180, 60, 176, 56, 28), s.hexc("#E53935"))
    return _save(c, "标签")


def sprite_obj(name, picture, order=1, position=(0, 0, 0), scale=None, oid=None, active=True):
    o = {"name": name, "position": list(position),
         "components": [{"type": "SpriteRenderer", "sprite": picture,
                         "sortingLayerName": LAYER, "sortingOrder": order}]}
    if scale is not None:
        o["scale"] = [scale, scale, 1]
    if oid is not None:
        o["id"] = oid
    if not active:
        o["active"] = False
    return o


def label(name, value, size, color, font=KAITI, oid=None, position=(0, 0, 0), order=3):
    o = {"name": name, "position": list(position), "components": [
        {"type": "TextMesh", "text": value, "font": font, "fontSize": 100,
         "characterSize": size, "anchor": 4, "alignment": 1, "color": color,
         "sortingLayerName": LAYER, "sortingOrder": order}]}
    if oid is not None:
        o["id"] = oid
    return o


def bubble(name, picture, *, oid, text_id, font=KAITI, size=0.022, tag=None, option=False,
           position=(0, 0, 0), active=False):
    """A bubble object: picture and label in its children, a trigger circle."""
    comps = [{"type": "CircleCollider2D", "radius": 0.25, "isTrigger": True}]
    if option:
        comps.append({"type": "OnBubbleMono", "showingText": {"ref": text_id}})
    o = {"name": name, "id": oid, "position": list(position), "scale": [ROW_SCALE, ROW_SCALE, 1],
         "components": comps,
         "children": [sprite_obj("图", picture, order=1),
                      label("字", "", size, "#263238", font=font, oid=text_id)]}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    return o


def burst(name, colors, scale):
    fx = effect(name, duration=0.5, loop=False, lifetime=(0.3, 0.6), speed=(2, 4),
                size=(0.15, 0.35), colors=colors, bursts=[(0, 16)], max_particles=20)
    for c in fx["components"]:
        if c["type"] == "ParticleSystem":
            c["sortingLayerName"] = LAYER
            c["sortingOrder"] = 6
    fx.update({"scale": [scale, scale, 1], "active": False})
    return fx


def template(name, component, pictures, daily):
    ids = Ids()
    host = ids()
    area_id, fox_id, launch_id, fix_id, target_id, done_id, popup_id = (ids() for _ in range(7))
    fix_text, target_text = ids(), ids()
    fx_ids = [ids() for _ in SKINS]
    option_ids = [(ids(), ids()) for _ in range(3)]
    err_id, left_id = ids(), ids()

    skins, fox, target, panel, tag = pictures
    fix = bubble("泡泡模板", skins[0], oid=fix_id, text_id=fix_text)
    target_model = bubble("目标泡泡模板", target, oid=target_id, text_id=target_text,
                          font=PINYIN, size=0.016, tag="Jerry")
    # Scaled so that under a row bubble a particle's unit is a world unit.
    fx = []
    for (skin, rim, inner), fid in zip(SKINS, fx_ids):
        f = burst("爆开-" + skin, (rim, inner), 1 / (ROW_SCALE * 0.01))
        f["id"] = fid
        fx.append(f)
    done = burst("完成特效", ("#FFC107", "#FFFFFF"), 100)
    done["id"] = done_id
    done["components"][0]["main"]["maxParticles"] = 60
    done["components"][0]["emission"]["bursts"] = [{"time": 0, "count": 50}]

    area = {"name": "题目区", "id": area_id, "position": [0, 50, 0]}
    shoot = {"type": "TweenAnimation", "animationType": "punchScale", "endValueV3": [0.2, 0.2, 0],
             "duration": 0.3, "vibrato": 6, "elasticity": 1, "autoPlay": False, "autoKill": False}
    fox_obj = sprite_obj("狐狸", fox, order=1, position=(-660, -250, 0), scale=100, oid=fox_id)
    fox_obj["components"].append(shoot)
    launch = {"name": "发射点", "id": launch_id, "position": [-540, -120, 0]}
    options = {"name": "选项", "position": [0, 0, 0], "children": [
        bubble("选项%d" % (i + 1), skins[0], oid=oid, text_id=tid, option=True,
               position=(220 + 240 * i, -290, 0), active=True)
        for i, (oid, tid) in enumerate(option_ids)]}
    popup = {"name": "胜利弹窗", "id": popup_id, "position": [0, 0, 0], "active": False,
             "children": [sprite_obj("面板", panel, order=8, scale=100),
                          label("文字", "太棒了！", 10, "#E65100", position=(0, -40, 0),
                                order=9)]}
    children = [area, fix, target_model, *fx, done, fox_obj, launch, options, popup]

    game = {"type": component, "id": host,
            "options": [{"ref": oid} for oid, _ in option_ids],
            "questionArea": {"ref": area_id}, "fox": {"ref": fox_id},
            "newBubblePos": {"ref": launch_id}, "targetBubblePrefab": {"ref": target_id},
            "fixBubblePrefab": {"ref": fix_id}, "levelCompletePrefab": {"ref": done_id},
            "winPopup": {"ref": popup_id}, "exploreSound": POP,
            "bubbleSprites": list(skins), "exploreFxPrefabs": [{"ref": f} for f in fx_ids]}
    if daily:
        # The repeat label is moved under the character's place; the count sits low, off the shots' way.
        err = {"name": "易错字", "position": [0, 0, 0], "scale": [100, 100, 1], "active": False,
               "children": [sprite_obj("底", tag, order=4),
                            label("文字", "易错字第2次", 0.05, "#FFFFFF", oid=err_id, order=5)]}
        left = {"name": "剩余", "position": [-180, -320, 0], "scale": [100, 100, 1], "children": [
            sprite_obj("底", tag, order=4),
            label("说明", "还剩", 0.05, "#FFFFFF", position=(-0.7, 0, 0), order=5),
            label("文字", "0", 0.07, "#FFFFFF", oid=left_id, position=(0.8, 0, 0), order=5)]}
        children += [err, left]
        game["errorTimesText"] = {"ref": err_id}
        game["leftCountText"] = {"ref": left_id}
    root = {"name": name, "components": [rect(ids, stretch=True),
                                         {"type": "AudioSource", "playOnAwake": False}, game],
            "children": children}
    return root


def write_clips():
    with open(os.path.join(HERE, "bubble-clips.txt"), "w", encoding="utf-8") as f:
        f.write("# The bubble shooter's burst (bubble_shooter.py):\n"
                "#   scripts/make-audio.sh --list tools/study_content/bubble-clips.txt\n")
        f.write("content/" + POP + ".ogg\tsox:synth 0.12 sine 900-300 fade 0 0.12 0.08 vol 0.6\n")


def write_templates(templates, fields):
    skins = [draw_bubble("泡泡-" + n, rim, inner) for n, rim, inner in SKINS]
    pictures = (skins, draw_fox(), draw_target(), draw_panel(), draw_tag())
    write_clips()
    write(templates + NAME + ".prefab.json",
          template(NAME, "FlowLineBubbleShooterMono", pictures, False))
    write(templates + DAILY + ".prefab.json",
          template(DAILY, "FlowLineBubbleShooterOnOpenningReviewMono", pictures, True))
    fields["bubbleShooter"] = templates + NAME
    fields["dailyReview_Bubbles"] = templates + DAILY
