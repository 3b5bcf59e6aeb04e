#!/usr/bin/env python3
"""Writes the scenes and scripts of tests/fixtures/shared, one scene per family of shared
components. The camera shows 12.42 units over the 1242 reference pixels: one unit is 100 pixels,
world (x, y) is reference pixel (1104 + 100 x, 621 - 100 y). Run from the repository root."""
import json
import math
import os

ROOT = os.path.join("tests", "fixtures", "shared")
_id = [0]


def nid():
    _id[0] += 1
    return _id[0]


def camera():
    return {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
            "components": [{"type": "Camera", "orthographicSize": 6.21, "backgroundColor": "#FDF6E3"}]}


def canvas(children):
    return {"name": "Canvas", "tag": "Canvas", "layer": 5,
            "components": [{"type": "RectTransform"}, {"type": "Canvas"},
                           {"type": "CanvasScaler", "referenceResolution": [2208, 1242], "matchWidthOrHeight": 0}],
            "children": children}


def rect(pos=(0, 0), size=(100, 100), **kw):
    r = {"type": "RectTransform", "anchoredPosition": list(pos), "sizeDelta": list(size)}
    r.update(kw)
    return r


def text(t, size=80, color="#323232", **kw):
    c = {"type": "Text", "text": t, "fontSize": size, "alignment": 4, "color": color, "raycastTarget": False}
    c.update(kw)
    return c


def label(name, pos, size, t, font=80, color="#323232", extra=(), **kw):
    i = nid()
    return {"name": name, "components": [rect(pos, size), dict(text(t, font, color, **kw), id=i)] + list(extra)}, i


def sprite_obj(name, sprite, pos, scale=1, comps=(), children=(), color=None, **kw):
    o = {"name": name, "position": [pos[0], pos[1], 0], "scale": [scale, scale, 1],
         "components": [dict({"type": "SpriteRenderer", "sprite": sprite}, **({"color": color} if color else {}))] + list(comps)}
    if children:
        o["children"] = list(children)
    o.update(kw)
    return o


def button(name, pos, size, caption, calls, color="#FFB020"):
    img = nid()
    return {"name": name, "components": [rect(pos, size), {"type": "Image", "id": img, "color": color},
                                         {"type": "Button", "transition": 0, "targetGraphic": {"ref": img},
                                          "onClick": calls}],
            "children": [{"name": "文字", "components": [rect((0, 0), (0, 0), anchorMin=[0, 0], anchorMax=[1, 1]),
                                                        text(caption, 70)]}]}


def px(x, y):
    return round(1104 + 100 * x), round(621 - 100 * y)


def write(name, objects, script):
    os.makedirs(os.path.join(ROOT, "scenes"), exist_ok=True)
    with open(os.path.join(ROOT, "scenes", name + ".json"), "w", encoding="utf-8") as f:
        json.dump({"objects": objects}, f, ensure_ascii=False, indent=1)
    with open(os.path.join(ROOT, name + ".script"), "w", encoding="utf-8") as f:
        f.write(script)


HEAD = ("# zuvo --headless --seed 1 --content tests/fixtures/shared --scene {0} \\\n"
        "#      --script tests/fixtures/shared/{0}.script --screenshot DIR{1}\n")

# ---- 拖拽: 甲 is dragged over the exclusive 乙 onto the slot; 丙 is inclusive.
slot = nid()
objs = [camera(), canvas([]),
        sprite_obj("槽", "槽", (5, 0), 1.5, id=slot),
        sprite_obj("甲", "块", (-5, 0), 1, [{"type": "HitShape2D", "shape": 1, "radius": 0.32},
                                          {"type": "DragPieceDemo", "slot": {"ref": slot}}]),
        sprite_obj("乙", "块", (0, 0), 1, [{"type": "HitShape2D", "shape": 1, "radius": 0.32},
                                          {"type": "DragPieceDemo", "slot": {"ref": slot}}], color="#EF5350"),
        sprite_obj("丙", "块", (0, -3), 1, [{"type": "HitShape2D", "shape": 1, "radius": 0.32},
                                           {"type": "DragPieceDemo", "slot": {"ref": slot}, "inclusive": True}],
                   color="#42A5F5")]
lines = [HEAD.format("拖拽", " --frames 120"),
         "# 甲 is taken, slid over the exclusive 乙 (which keeps the pick with 甲) and dropped on the slot.\n"]
f = 10
lines.append("%d down %d %d\n" % ((f,) + px(-5, 0)))
for i in range(1, 21):
    f += 1
    lines.append("%d move %d %d\n" % ((f,) + px(-5 + 0.5 * i, 0)))
f += 1
lines.append("%d screenshot 拖拽-01-over\n" % f)
lines.append("%d up %d %d\n" % ((f + 1,) + px(5, 0)))
lines.append("%d screenshot 拖拽-02-snapped\n" % (f + 10))
lines.append("119 quit\n")
write("拖拽", objs, "".join(lines))

# ---- 船舵: one turn round the wheel, 5 degrees a move; the ring drains, the wheel goes home.
ring, ringImage, wheelId = nid(), nid(), nid()
objs = [camera(),
        canvas([{"name": "圆环", "components": [rect((0, -420), (260, 260)),
                                               {"type": "Image", "id": ringImage, "color": "#FF7043",
                                                "type_": "Filled"},
                                               {"type": "CircleHealthBar", "id": ring, "bar": {"ref": ringImage}}]}]),
        {"name": "舵架", "position": [0, 1, 0], "scale": [2, 2, 1], "children": [
            sprite_obj("船舵", "舵", (0, 0), 1.25, [{"type": "HitShape2D", "shape": 1, "radius": 0.64},
                                                   {"type": "OnRudderOnce", "id": wheelId, "sliderBar": {"ref": ring}}])]},
        {"name": "演示", "components": [{"type": "SharedComponentsDemo", "mode": "船舵", "wheel": {"ref": wheelId}}]}]
for o in objs[1]["children"]:
    for c in o["components"]:
        if c.get("type_"):
            c.pop("type_")
            c["type"] = "Image"
            c["fillMethod"] = 4
            c["imageType"] = 3
lines = [HEAD.format("船舵", " --frames 300"),
         "# Down on the wheel, once round it 5 degrees a move, up: fifteen clockwise steps; the ring\n"
         "# drains for 1.5 s, then the wheel turns home and slides off.\n"]
f = 10
r = 1.2
lines.append("%d down %d %d\n" % ((f,) + px(0, 1.0 + r)))
for deg in range(5, 361, 5):
    f += 1
    a = math.radians(deg)
    lines.append("%d move %d %d\n" % ((f,) + px(r * math.sin(a), 1.0 + r * math.cos(a))))
lines.append("%d up %d %d\n" % ((f + 1,) + px(0, 1.0 + r)))
lines.append("%d screenshot 船舵-01-draining\n" % (f + 45))
lines.append("%d screenshot 船舵-02-gone\n" % 290)
lines.append("299 quit\n")
write("船舵", objs, "".join(lines))

# ---- 歌词: the colour mode over four lines, the row mode over one row, the malformed copy.
def lyric_scene(name, path, playing, frames, shots):
    lyr = nid()
    texts, ids = [], []
    if playing == 1:
        for i in range(4):
            o, i_ = label("第%d行" % (i + 1), (0, 330 - 200 * i), (1600, 160), "", 100)
            texts.append(o)
            ids.append(i_)
    else:
        for i in range(7):
            o, i_ = label("字%d" % (i + 1), (-540 + 180 * i, 0), (160, 160), "", 110)
            texts.append(o)
            ids.append(i_)
    objs = [camera(), canvas(texts),
            {"name": "朗读", "components": [{"type": "AudioSource"}, {"type": "AudioFollowLyrics", "id": lyr}]},
            {"name": "演示", "components": [{"type": "SharedComponentsDemo", "mode": "歌词", "lyrics": {"ref": lyr},
                                              "lyricPath": path, "clip": "音频/静夜思", "playingType": playing,
                                              "texts": [{"ref": i} for i in ids]}]}]
    lines = [HEAD.format(name, " --frames %d" % frames)]
    for frame, shot in shots:
        lines.append("%d screenshot %s\n" % (frame, shot))
    lines.append("%d quit\n" % (frames - 1))
    write(name, objs, "".join(lines))


# Line starts at 0, 2.86, 5.51 and 7.92 s (60 frames a second).
lyric_scene("歌词", "静夜思", 1, 660, [(60, "歌词-01-first"), (200, "歌词-02-second")])
lyric_scene("歌词-单行", "静夜思", 0, 660, [(60, "歌词-单行-01-first"), (200, "歌词-单行-02-second")])
lyric_scene("歌词-坏", "静夜思-坏", 1, 660, [(200, "歌词-坏-01")])

# ---- 录音: the first tap asks, the second records 3 s, the third plays it back.
rec, marker = nid(), nid()
calls = lambda m: [{"target": {"ref": demo_id}, "method": m}]
demo_id = nid()
objs = [camera(),
        canvas([button("录音按钮", (-400, -420), (420, 180), "录音", calls("OnClickRecord")),
                button("播放按钮", (400, -420), (420, 180), "播放", calls("OnClickPlay"), "#66BB6A")]),
        {"name": "声波", "components": [{"type": "EnhancedVoiceRecorder", "id": rec}]},
        sprite_obj("话筒", "块", (0, 0), 1.5, [{"type": "RealtimeMicrophoneInput", "voiceRecorder": {"ref": rec}}]),
        {"name": "演示", "components": [{"type": "SharedComponentsDemo", "id": demo_id, "mode": "录音",
                                          "recorder": {"ref": rec}}]}]
lines = [HEAD.format("录音", " --frames 500 --mic tests/fixtures/shared/跟读.wav"),
         "# also with --mic none (the start fails) and --mic-permission denied (the settings page)\n",
         "30 tap @Canvas/录音按钮\n", "60 tap @Canvas/录音按钮\n", "90 screenshot 录音-01-raised\n",
         "300 tap @Canvas/播放按钮\n", "499 quit\n"]
write("录音", objs, "".join(lines))

# ---- 翻牌: a tap flips the card; edge-on at 0.2 s, the back at 0.4 s.
card = nid()
front = {"name": "正面", "id": nid(), "components": [rect((0, 0), (420, 560)), {"type": "Image", "color": "#66BB6A"}],
         "children": [{"name": "字", "components": [rect((0, 0), (0, 0), anchorMin=[0, 0], anchorMax=[1, 1]), text("明", 240, "#FFFFFF")]}]}
back = {"name": "背面", "id": nid(), "components": [rect((0, 0), (420, 560)), {"type": "Image", "color": "#FF7043"}],
        "children": [{"name": "字", "components": [rect((0, 0), (0, 0), anchorMin=[0, 0], anchorMax=[1, 1]), text("月", 240, "#FFFFFF")]}]}
objs = [camera(),
        canvas([{"name": "卡片", "components": [rect((0, 0), (420, 560)), {"type": "Image", "color": [1, 1, 1, 0]},
                                              {"type": "Button", "onClick": [{"target": {"ref": card}, "method": "TurnOver"}]},
                                              {"type": "CardTurnOver", "id": card, "cardFront": {"ref": front["id"]},
                                               "cardBack": {"ref": back["id"]}}],
                 "children": [front, back]}]),
        {"name": "演示", "components": [{"type": "SharedComponentsDemo", "mode": "翻牌", "card": {"ref": card}}]}]
write("翻牌", objs, HEAD.format("翻牌", " --frames 90") +
      "10 tap @Canvas/卡片\n11 screenshot 翻牌-00-front\n23 screenshot 翻牌-01-edge\n40 screenshot 翻牌-02-back\n89 quit\n")

# ---- 提示: a long toast at 0.4 s: shown at 1 s, gone by 4 s.
objs = [camera(), canvas([]), {"name": "演示", "components": [{"type": "SharedComponentsDemo", "mode": "提示"}]}]
write("提示", objs, HEAD.format("提示", " --frames 250") +
      "60 screenshot 提示-01-shown\n240 screenshot 提示-02-gone\n249 quit\n")

# ---- 文字: vertical text, both marquees and a character train.
train = {"name": "句子", "position": [0, -3.5, 0], "components": [{"type": "GameZuCiOnEverySentenceParent"}],
         "children": [sprite_obj("头", "块", (-3 + 0.8 * i, 0), 0.8, color=["#FF7043", "#FFCA28", "#66BB6A", "#42A5F5"][i])
                      for i in range(4)]}
train["children"][0]["components"].append({"type": "BackgroundLooper", "distance": -0.03, "limitX": -99,
                                           "initPos": [-3, 0, 0]})
vert = {"name": "竖排", "components": [rect((-700, 100), (400, 600)),
                                      {"type": "TextVertical", "text": "床前明月光\n疑是地上霜", "fontSize": 90,
                                       "alignment": 0, "color": "#5D4037", "raycastTarget": False}]}
strip = {"name": "跑马灯", "components": [rect((300, 300), (1000, 140)), {"type": "Image", "color": "#FFE0B2"},
                                        {"type": "RectMask2D"}],
         "children": [{"name": "字", "components": [rect((0, 0), (900, 120)), dict(text("举头望明月，低头思故乡", 80), horizontalOverflow=1),
                                                   {"type": "MarqueeEffect", "speed": [6, 0, 0]}]}]}
objs = [camera(), canvas([vert, strip]), train]
write("文字", objs, HEAD.format("文字", " --frames 120") +
      "1 screenshot 文字-01\n119 screenshot 文字-02\n119 quit\n")

# ---- 动效: drifters, a scrolling strip, an arc flight and a conveyor.
target = nid()
objs = [camera(),
        sprite_obj("目标", "槽", (6, 3), 1.2, id=target),
        sprite_obj("纸飞机", "块", (-6, -3), 0.8, [{"type": "TweenPositionArc", "to": {"ref": target}, "isYes": True}],
                   color="#42A5F5"),
        sprite_obj("云", "块", (0, 4), 1.5, [{"type": "ObjectMover", "speed": 3}], color="#B0BEC5"),
        sprite_obj("背景条", "槽", (0, -4.5), 3, [{"type": "BackgroundLooper", "distance": 0.05, "limitX": -4,
                                                 "initPos": [4, -4.5, 0]}]),
        {"name": "传送带", "position": [0, 1, 0], "components": [{"type": "AudiogramMoveEffect", "_moveSpeed": 0.05}],
         "children": [sprite_obj("图%d" % i, "块", (-4 + 1.2 * i, 0), 1.5,
                                 color=["#FF7043", "#FFCA28", "#66BB6A", "#42A5F5", "#AB47BC", "#8D6E63", "#26A69A", "#EC407A", "#7E57C2"][i])
                      for i in range(9)]}]
write("动效", objs, HEAD.format("动效", " --frames 180") +
      "1 screenshot 动效-01\n90 screenshot 动效-02\n179 screenshot 动效-03\n179 quit\n")

# ---- 特效: stars lit for "3", a frame animation, twinkles and sound bars.
stars = []
for i in range(3):
    stars.append({"name": "星%d" % (i + 1), "id": nid(), "active": False,
                  "components": [rect((-300 + 300 * i, 250), (220, 220)), {"type": "Image", "color": "#FFFFFF"}]})
star_ctrl = {"name": "3", "components": [rect((0, 0), (1000, 400)),
                                         {"type": "StarLightupController", "stars": [{"ref": s["id"]} for s in stars],
                                          "StarSprites": ["星-1", "星-2", "星-3"]}],
             "children": stars}
bars = []
for i in range(12):
    bars.append({"name": "条%d" % i, "components": [rect((-550 + 100 * i, -350), (60, 40), pivot=[0.5, 0]),
                                                  {"type": "Image", "color": "#26A69A"},
                                                  {"type": "AudioVisualEffectOnEveryChild", "startScale": 40,
                                                   "scaleMultiplier": 40 + 10 * i, "animTime": 0.3}]})
twinkle = nid()
objs = [camera(), canvas([star_ctrl] + bars),
        sprite_obj("序列帧", "帧-闪", (-6, -1), 2, [{"type": "PlaySequenceFrame", "isOpen": True, "speed": 0.2}]),
        {"name": "闪光模板", "id": twinkle, "active": False,
         "components": [{"type": "SpriteRenderer", "sprite": "闪"}, {"type": "ShootingStar"}]},
        {"name": "闪光", "position": [4, -1, 0], "components": [{"type": "CreateBGEffect", "prefeb": {"ref": twinkle},
                                                              "minX": -2, "maxX": 3, "minY": -2, "maxY": 3,
                                                              "_createCount": [5]}]},
        {"name": "音乐", "components": [{"type": "AudioSource", "clip": "音频/静夜思", "playOnAwake": True},
                                       {"type": "AudioVisualEffect"}]}]
write("特效", objs, HEAD.format("特效", " --frames 120") +
      "30 screenshot 特效-01\n119 screenshot 特效-02\n119 quit\n")
