#!/usr/bin/env python3
"""Writes the app's dialog templates, shared panels, particle effects and stand-in scenes.

Run from the repository root (standard library only):
    python3 tools/app_content/make_app_content.py

It writes, under content/:
    02弹框/NAME.prefab.json         the dialog templates of the facade's presets (DialogueBox),
                                    the parents' gate (keys 0-9, three slots, a countdown)
    跨场景的资源/NAME.prefab.json   stand-in panels (PanelStandIn) and the word-building hint bar
    FX/NAME.prefab.json, FX/圆点.png the particle effects, and
    SO/预制体：粒子特效.json        the particle list (DataPrefabs) that names them
    scenes/NAME.json               stand-in scenes of the screens not built yet
    settings/sorting-layers.json   the sorting layers (the study screen's, "Popup" for the web-text box)
The output is committed; run it again after changing a layout here.
"""
import importlib.util
import json
import math
import os
import struct
import zlib

ROOT = "content"

_sprites = None


def sprites():
    """scripts/make-sprites.py (its rasteriser and shapes) as a module, loaded once."""
    global _sprites
    if _sprites is None:
        path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                            "make-sprites.py")
        loader = importlib.util.spec_from_file_location("sprites", path)
        _sprites = importlib.util.module_from_spec(loader)
        loader.loader.exec_module(_sprites)
    return _sprites


def save_sprite(canvas, path, ppu=100):
    """Writes a drawn canvas as content/PATH.png with its sprite record; returns PATH."""
    full = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    canvas.png(full + ".png")
    with open(full + ".sprite.json", "w", encoding="utf-8") as f:
        json.dump({"pixelsPerUnit": ppu}, f, ensure_ascii=False, indent=1)
        f.write("\n")
    return path


UI = 5  # the UI layer

KAITI = "FangZheng_Kaiti_SDF"
HEITI = "FangZheng_Heiti_SDF"
CENTER = 4  # TextAnchor.MiddleCenter
UPPER_LEFT = 0

PAPER = "#FFFDF5"
ORANGE = "#FF8F00"
INK = "#3E2723"
GREEN = "#43A047"
GREY = "#90A4AE"
BLUE = "#1E88E5"

# Rounded pictures drawn by scripts/make-panels.py, tinted by each Image's colour.
ROUNDED = "图集/圆角#按钮"
ROUNDED_PRESSED = "图集/圆角#按钮-按下"
ROUNDED_PANEL = "图集/圆角#面板"
SLICED = 1  # Image.Type


class Ids:
    def __init__(self):
        self.n = 0

    def __call__(self):
        self.n += 1
        return self.n


def rect(ids, pos=(0, 0), size=(100, 100), stretch=False, anchor=None, pivot=(0.5, 0.5)):
    r = {"type": "RectTransform", "id": ids()}
    if stretch:
        r.update({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})
    else:
        a = anchor or (0.5, 0.5)
        r.update({"anchorMin": list(a), "anchorMax": list(a), "sizeDelta": list(size)})
    r["pivot"] = list(pivot)
    r["anchoredPosition"] = list(pos)
    return r


def obj(name, components, children=(), active=True, oid=None):
    o = {"name": name, "layer": UI, "components": components}
    if oid is not None:
        o["id"] = oid
    if not active:
        o["active"] = False
    if children:
        o["children"] = list(children)
    return o


def image(ids, color, raycast=False, sprite=None):
    c = {"type": "Image", "id": ids(), "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    return c


def text(ids, value, size=60, color=INK, align=CENTER, font=KAITI, rich=True, best_fit=False):
    c = {"type": "Text", "id": ids(), "text": value, "fontSize": size, "color": color,
         "font": font, "alignment": align, "raycastTarget": False, "richText": rich}
    if best_fit:
        c.update({"resizeTextForBestFit": True, "resizeTextMinSize": 20, "resizeTextMaxSize": size})
    return c


def label_obj(ids, name, value, pos, size, font_size=60, color=INK, align=CENTER, active=True,
              rich=True, best_fit=False):
    oid = ids()
    return oid, obj(name, [rect(ids, pos, size),
                           text(ids, value, font_size, color, align, rich=rich,
                                best_fit=best_fit)],
                    active=active, oid=oid)


def rounded(img, sprite=ROUNDED):
    """Draws the Image as a nine-sliced rounded picture (its colour tints it)."""
    img.update({"sprite": sprite, "imageType": SLICED})
    return img


def button(ids, name, caption, pos, size=(360, 140), color=GREEN, calls=None, font_size=56):
    oid = ids()
    img = rounded(image(ids, color, raycast=True))
    b = {"type": "Button", "targetGraphic": {"ref": img["id"]}, "pressedSprite": ROUNDED_PRESSED}
    if calls:
        b["onClick"] = calls
    label = obj("Label", [rect(ids, stretch=True),
                          text(ids, caption, font_size, "#FFFFFF")])
    return oid, obj(name, [rect(ids, pos, size), img, b], [label], oid=oid)


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---------------------------------------------------------------------------------------------
# Dialog templates. The root stretches over the canvas (the shield does the dimming); its first
# active text component is the message, the title starts hidden.

def box(name, message, *, buttons="one", title=None, title_active=False, size=(1300, 760),
        right_caption="确定", left_caption="取消", extra=(), box_fields=None, root_extra=()):
    ids = Ids()
    root_id = ids()
    panel = obj("背板", [rect(ids, (0, 0), size), rounded(image(ids, PAPER), ROUNDED_PANEL)])
    w, h = size
    fields = {"type": "DialogueBox"}
    children = [panel]
    if title is not None:
        tid, t = label_obj(ids, "标题", title, (0, h / 2 - 90), (w - 160, 120), 72, ORANGE,
                           active=title_active)
        children.append(t)
        fields["title"] = {"ref": tid}
    cid, c = label_obj(ids, "内容", message, (0, 40), (w - 160, h - 340), 60, best_fit=False)
    children.append(c)
    fields["content"] = {"ref": cid}
    children.extend(extra(ids) if callable(extra) else extra)
    bar = []
    if buttons == "one":
        rid, right = button(ids, "确定", right_caption, (0, 0))
        hold_id = ids()
        lid, left = button(ids, "关闭", "×", (0, 0), (110, 110), GREY, font_size=64)
        holder = obj("取消框", [rect(ids, (w / 2 - 75, h / 2 - 75), (110, 110))], [left],
                     oid=hold_id)
        bar = [right]
        children.append(holder)
        fields.update({"btnRight": {"ref": rid}, "btnLeft": {"ref": lid}})
    elif buttons == "right":
        rid, right = button(ids, "确定", right_caption, (0, 0))
        bar = [right]
        fields["btnRight"] = {"ref": rid}
    elif buttons == "two-yes-left":
        lid, left = button(ids, "确认", left_caption, (-240, 0))
        rid, right = button(ids, "取消", right_caption, (240, 0), color=GREY)
        bar = [left, right]
        fields.update({"btnRight": {"ref": rid}, "btnLeft": {"ref": lid}})
    elif buttons == "two":
        lid, left = button(ids, "左", left_caption, (-240, 0), color=GREY)
        rid, right = button(ids, "右", right_caption, (240, 0))
        bar = [left, right]
        fields.update({"btnRight": {"ref": rid}, "btnLeft": {"ref": lid}})
    if bar:
        children.append(obj("按钮栏", [rect(ids, (0, -h / 2 + 110), (w - 100, 150))], bar))
    if box_fields:
        fields.update(box_fields(ids) if callable(box_fields) else box_fields)
    comps = [rect(ids, stretch=True), fields]
    comps.extend(root_extra(ids) if callable(root_extra) else root_extra)
    return obj(name, comps, children, oid=root_id)


def gate():
    """弹窗-家长控制: the message, the question (first factor x second factor = answer, or three
    numerals to match), a keypad of 0-9, the countdown and a cancel button."""
    ids = Ids()
    root_id = ids()
    w, h = 1600, 1060
    children = [obj("背板", [rect(ids, (0, 0), (w, h)), rounded(image(ids, PAPER), ROUNDED_PANEL)])]
    cid, c = label_obj(ids, "内容", "请家长回答下面的问题", (0, 330), (1400, 300), 46,
                       best_fit=True)
    children.append(c)
    cells = []
    slots = []
    xs = [-420, 0, 420]
    for i, x in enumerate(xs):
        sid = ids()
        underline = obj("下划线", [rect(ids, (0, -62), (200, 8)), image(ids, ORANGE)])
        slot = obj("槽", [rect(ids, (0, -10), (260, 120)), text(ids, "", 96, BLUE, rich=False)],
                   [underline], oid=sid)
        slots.append(sid)
        cell_name = ["因子甲", "因子乙", "答案格"][i]
        cell = [rect(ids, (x, 0), (260, 180)), text(ids, "", 40, GREY, rich=False)]
        if i == 2:
            # The typed keys' copies are kept under the answer cell where the keys are (they
            # go with the next question); the cell shows only what lies within it.
            cell.append({"type": "RectMask2D"})
        cells.append(obj(cell_name, cell, [slot]))
    signs = [obj("乘号", [rect(ids, (-210, -10), (120, 120)), text(ids, "×", 90, INK)]),
             obj("等号", [rect(ids, (210, -10), (120, 120)), text(ids, "=", 90, INK)])]
    children.append(obj("题目", [rect(ids, (0, 60), (1100, 200))], cells + signs))
    keys = []
    kb_id = ids()
    for d in range(10):
        _, key = button(ids, str(d), str(d), (-562.5 + d * 125, 0), (110, 110), BLUE, font_size=64)
        keys.append(key)
    children.append(obj("键盘", [rect(ids, (0, -200), (1300, 120))], keys, oid=kb_id))
    tid, t = label_obj(ids, "倒计时", "", (0, -330), (800, 80), 44, GREY)
    children.append(t)
    lid, left = button(ids, "取消", "取消", (w / 2 - 130, h / 2 - 80), (200, 100), GREY,
                       font_size=48)
    children.append(left)
    comps = [rect(ids, stretch=True),
             {"type": "DialogueBox", "content": {"ref": cid}, "btnLeft": {"ref": lid}},
             {"type": "DialogueBoxOnParentControl", "keyboards": {"ref": kb_id},
              "texts": [{"ref": s} for s in slots], "timer": {"ref": tid}}]
    return obj("弹窗-家长控制", comps, children, oid=root_id)


def super_link():
    """弹框-超文本链接: its own canvas on the layer "Popup", a title, the text in a scroll area
    whose grid cell the facade fits to the text, and a close button."""
    ids = Ids()
    root_id = ids()
    w, h = 1700, 1100
    children = [obj("背板", [rect(ids, (0, 0), (w, h)), rounded(image(ids, PAPER), ROUNDED_PANEL)])]
    tid, t = label_obj(ids, "标题", "", (0, h / 2 - 80), (1400, 110), 64, ORANGE)
    children.append(t)
    content_id = ids()
    content_text = obj("内容", [rect(ids, (0, 0), (1460, 100), anchor=(0.5, 1), pivot=(0.5, 1)),
                                text(ids, "", 44, INK, UPPER_LEFT),
                                {"type": "ContentSizeFitter", "verticalFit": 2}], oid=content_id)
    grid_id = ids()
    grid = obj("Content", [rect(ids, (0, 0), (1460, 100), anchor=(0.5, 1), pivot=(0.5, 1)),
                           {"type": "GridLayoutGroup", "cellSize": [1460, 100]},
                           {"type": "ContentSizeFitter", "verticalFit": 2}],
               [content_text], oid=grid_id)
    viewport_id = ids()
    viewport = obj("Viewport", [rect(ids, stretch=True), image(ids, "#FFFFFF00", raycast=True),
                                {"type": "RectMask2D"}], [grid], oid=viewport_id)
    children.append(obj("滚动区", [rect(ids, (0, -40), (1500, 820)),
                                   {"type": "ScrollRect", "content": {"ref": grid_id},
                                    "viewport": {"ref": viewport_id}, "horizontal": False,
                                    "vertical": True}], [viewport]))
    rid, close = button(ids, "关闭", "×", (w / 2 - 70, h / 2 - 70), (110, 110), GREY, font_size=64)
    children.append(close)
    comps = [rect(ids, stretch=True),
             {"type": "Canvas", "overrideSorting": True, "sortingLayerName": "Popup",
              "sortingOrder": 10},
             {"type": "DialogueBox", "title": {"ref": tid}, "content": {"ref": content_id},
              "btnRight": {"ref": rid}}]
    return obj("弹框-超文本链接", comps, children, oid=root_id)


def search_choice():
    ids = Ids()
    root_id = ids()
    w, h = 1300, 760
    children = [obj("背板", [rect(ids, (0, 0), (w, h)), rounded(image(ids, PAPER), ROUNDED_PANEL)])]
    cid, c = label_obj(ids, "内容", "这个字还没有学，要现在开始学吗？", (0, 80), (1140, 360), 60)
    children.append(c)
    study_id, study = button(ids, "开始学习", "开始学习", (-240, 0))
    view_id, view = button(ids, "只看一看", "只看一看", (240, 0), color=BLUE)
    children.append(obj("按钮栏", [rect(ids, (0, -h / 2 + 110), (w - 100, 150))], [study, view]))
    comps = [rect(ids, stretch=True),
             {"type": "DialogueBox", "content": {"ref": cid}, "btnRight": {"ref": study_id},
              "btnLeft": {"ref": view_id}},
             {"type": "Note", "mySiblings": [{"ref": study_id}, {"ref": view_id}]}]
    return obj("弹框-小型-搜一搜的选择框", comps, children, oid=root_id)


def stars(ids):
    # Between the title and the message (moved down for them): nothing covers the words.
    return [obj("星星", [rect(ids, (0, 130), (700, 180))],
                [obj("星%d" % (i + 1), [rect(ids, (-230 + i * 230, 0), (180, 180)),
                                       image(ids, "#FFC107", sprite="FX/星星")])
                 for i in range(3)])]


def qr(ids):
    return [obj("二维码", [rect(ids, (420, 40), (260, 260)), image(ids, INK)])]


def subtitle():
    ids = Ids()
    return obj("弹框-字幕", [rect(ids, (0, 80), (1800, 160), anchor=(0.5, 0), pivot=(0.5, 0)),
                            image(ids, "#000000AA")],
               [obj("字幕", [rect(ids, stretch=True), text(ids, "", 56, "#FFFFFF")])])


def dialogs():
    plain = [
        ("弹窗-小型-单按钮", dict(message="提示", buttons="one", title="")),
        ("弹窗-小型-单文本按钮", dict(message="提示", buttons="right", right_caption="知道了")),
        ("弹窗-小型-双文本按钮", dict(message="请选择", buttons="two", right_caption="好的",
                                    left_caption="不了")),
        ("弹窗-小型-确认在左", dict(message="确定吗？", buttons="two-yes-left",
                                   left_caption="确认", right_caption="取消")),
        ("弹窗-复习开始前奏", dict(message="先来复习学过的字吧！", buttons="right",
                                  right_caption="开始")),
        ("弹窗-复习结束庆祝", dict(message="复习完成，真棒！", buttons="right",
                                  right_caption="继续", title="复习完成", title_active=True,
                                  extra=stars)),
        ("弹窗-课后练习结束", dict(message="课后练习结束啦！", buttons="right",
                                  right_caption="回到首页")),
        ("弹框-小孩-每日复习", dict(message="今天要先复习学过的字哦！", buttons="right",
                                   right_caption="好的")),
        ("弹框-学完所有字的提醒", dict(message="太棒了！所有的字都学完了！", buttons="right",
                                     right_caption="好的")),
        ("弹框-儿歌列表页码二维码", dict(message="", buttons="right", right_caption="知道了",
                                       extra=qr)),
    ]
    for name, args in plain:
        made = box(name, **args)
        if args.get("extra") is stars:
            # The message's line under the stars, above the button.
            content = next(c for c in made["children"] if c["name"] == "内容")
            content["components"][0].update({"anchoredPosition": [0, -60],
                                             "sizeDelta": [1140, 160]})
        write("02弹框/%s.prefab.json" % name, made)
    write("02弹框/弹窗-家长控制.prefab.json", gate())
    write("02弹框/弹框-超文本链接.prefab.json", super_link())
    write("02弹框/弹框-小型-搜一搜的选择框.prefab.json", search_choice())
    write("02弹框/弹框-字幕.prefab.json", subtitle())


# ---------------------------------------------------------------------------------------------
# Shared panels: stand-ins with their name and a close button; the hint bar holds a plain and a
# rich text.

# The daily study record and the login dialog are tools/home_content/make_parents_panels.py's.
# The parents' notes booklet is tools/features_content/parents_notes.py's.
# The listening pages are tools/listening_content/pages.py's.
PANELS = ["预制体-联系我们", "预制体-向我们举报"]


def panel(name):
    ids = Ids()
    root_id = ids()
    host = ids()
    _, close = button(ids, "关闭", "关闭", (760, 440), (220, 110), GREY,
                      calls=[{"target": {"ref": host}, "method": "OnClickClose"}], font_size=48)
    title = obj("标题", [rect(ids, (0, 300), (1600, 160)),
                        text(ids, name.replace("预制体-", ""), 90, ORANGE)])
    note = obj("说明", [rect(ids, (0, 0), (1600, 200)), text(ids, "（这个页面还在制作中）", 56)])
    return obj(name, [rect(ids, stretch=True), image(ids, PAPER, raycast=True),
                      {"type": "PanelStandIn", "id": host}], [title, note, close], oid=root_id)


def hint_bar():
    ids = Ids()
    plain = obj("组词", [rect(ids, stretch=True), text(ids, "", 56, INK, rich=False)])
    rich = obj("组词带拼音", [rect(ids, stretch=True), text(ids, "", 56, INK, rich=True)])
    return obj("预制体-组词内容底部提示",
               [rect(ids, (0, -520), (1800, 140)), image(ids, "#FFFFFFCC")], [plain, rich])


def panels():
    for name in PANELS:
        write("跨场景的资源/%s.prefab.json" % name, panel(name))
    write("跨场景的资源/预制体-组词内容底部提示.prefab.json", hint_bar())


# ---------------------------------------------------------------------------------------------
# Particle effects (world units, like FX-星星爆炸) and the list that names them.

def png(path, w, h, pixel):
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(w)) for y in range(h))

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(data)


def soft_dot(x, y, n=32):
    r = math.hypot(x + 0.5 - n / 2, y + 0.5 - n / 2) / (n / 2)
    a = max(0.0, min(1.0, (1 - r) * 1.6))
    return (255, 255, 255, int(round(a * 255)))


def effect(name, *, duration, loop, lifetime, speed, size, colors, bursts=(), rate=0,
           gravity=0.0, shape=None, sprite="FX/圆点", fade=True, shrink=True, space="local",
           max_particles=200, angular=None, children=()):
    main = {"duration": duration, "loop": loop, "playOnAwake": True,
            "startLifetime": list(lifetime), "startSpeed": list(speed), "startSize": list(size),
            "startColor": {"min": colors[0], "max": colors[1]}, "gravityModifier": gravity,
            "maxParticles": max_particles, "simulationSpace": space}
    ps = {"type": "ParticleSystem", "sortingLayerName": "Default", "sortingOrder": 10,
          "main": main,
          "emission": {"rateOverTime": rate,
                       "bursts": [{"time": t, "count": c} for t, c in bursts]},
          "shape": shape or {"shapeType": "circle", "radius": 0.1, "radiusThickness": 1},
          "renderer": {"sprite": sprite}}
    if fade:
        ps["colorOverLifetime"] = {"enabled": True, "color": [[0, "#FFFFFFFF"], [0.7, "#FFFFFFFF"],
                                                              [1, "#FFFFFF00"]]}
    if shrink:
        ps["sizeOverLifetime"] = {"enabled": True, "size": [[0, 1], [1, 0.3]]}
    if angular:
        ps["rotationOverLifetime"] = {"enabled": True, "angularVelocity": list(angular)}
    o = {"name": name, "components": [ps]}
    if children:
        o["children"] = list(children)
    return o


def rocket(name, x, color):
    trail = effect(name + "-尾迹", duration=0.9, loop=False, lifetime=(0.3, 0.5), speed=(0.2, 0.5),
                   size=(0.15, 0.25), colors=(color, "#FFFFFF"), rate=60, max_particles=80)
    burst = effect(name + "-绽放", duration=0.6, loop=False, lifetime=(0.8, 1.2), speed=(3, 5),
                   size=(0.2, 0.35), colors=(color, "#FFFFFF"), bursts=[(0.5, 60)], gravity=0.4,
                   sprite="FX/星星", max_particles=80)
    o = {"name": name, "position": [x, -4, 0],
         "components": [{"type": "ParticleSystem", "sortingOrder": 10,
                         "main": {"duration": 1, "loop": False, "startLifetime": [0.5, 0.5],
                                  "startSpeed": [0, 0], "startSize": [0.4, 0.4],
                                  "startColor": {"min": color, "max": color}, "maxParticles": 1},
                         "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 1}]},
                         "renderer": {"sprite": "FX/圆点"}}],
         "children": [trail, burst]}
    return o


EFFECTS = {
    "FX-彩带纷飞": lambda n: effect(
        n, duration=2, loop=False, lifetime=(2, 3), speed=(1, 2), size=(0.25, 0.45),
        colors=("#FF5252", "#40C4FF"), rate=80, gravity=0.3, sprite="FX/星星", angular=(-360, 360),
        shape={"shapeType": "edge", "radius": 9}, shrink=False),
    "FX-星星爆炸黄": lambda n: effect(
        n, duration=1, loop=False, lifetime=(0.6, 1.0), speed=(3, 6), size=(0.25, 0.5),
        colors=("#FFC107", "#FFEB3B"), bursts=[(0, 30)], gravity=0.6, sprite="FX/星星",
        angular=(-180, 180), max_particles=60),
    "欢庆爱心": lambda n: effect(
        n, duration=1.5, loop=False, lifetime=(1.2, 1.8), speed=(1.5, 3), size=(0.3, 0.6),
        colors=("#FF4081", "#FF80AB"), bursts=[(0, 20), (0.4, 15)], gravity=-0.2,
        max_particles=60),
    "FX-CloudExplosionGreen-66": lambda n: effect(
        n, duration=1, loop=False, lifetime=(0.6, 1.1), speed=(1, 2.5), size=(0.8, 1.4),
        colors=("#66BB6A", "#C8E6C9"), bursts=[(0, 24)], max_particles=40),
    "FX-DustMotesCalm-42": lambda n: effect(
        n, duration=4, loop=True, lifetime=(3, 5), speed=(0.05, 0.2), size=(0.05, 0.12),
        colors=("#FFF8E1", "#FFFFFF"), rate=10, shape={"shapeType": "box", "boxSize": [12, 7]},
        shrink=False),
    "灰飞烟灭": lambda n: effect(
        n, duration=2, loop=False, lifetime=(0.8, 1.3), speed=(0.5, 1.5), size=(0.15, 0.3),
        colors=("#EFFB7C", "#EFFB7C"), rate=60, gravity=-0.3,
        shape={"shapeType": "edge", "radius": 2}, max_particles=150),
    "两个快速同时升起的烟花": lambda n: {
        "name": n, "children": [rocket("左烟花", -3, "#FF7043"), rocket("右烟花", 3, "#42A5F5")]},
}


def particles():
    png("FX/圆点.png", 32, 32, soft_dot)
    write("FX/圆点.sprite.json", {"pixelsPerUnit": 32})
    paths = ["FX-星星爆炸"]
    for name, make in EFFECTS.items():
        write("FX/%s.prefab.json" % name, make(name))
        paths.append("FX/" + name)
    # The road enemy's death burst is drawn by tools/study_content/road_enemies.py.
    paths.insert(paths.index("FX/灰飞烟灭"), "FX/FX-敌人-古精")
    write("SO/预制体：粒子特效.json", {"type": "DataPrefabs", "prefabs": paths})


# ---------------------------------------------------------------------------------------------
# Stand-in scenes: a camera, a canvas with the screen's name, and what the screen needs to be
# walked through (the homes' buttons, the study driver, a way back).

# 00Load and the two homes are the home pages' own (tools/home_content/make_home_content.py);
# the study scenes (03*) are tools/study_content/make_study_content.py's, the parents' area
# (02家长界面) tools/parents_content/make_parents_content.py's; the stroke test screen (Z-笔画测试)
# tools/study_content/pin_bi_hua.py's; the features screen (02特色功能)
# tools/features_content/make_features_content.py's, and so are the word map (02二级菜单之字) and
# the playground (02游乐场); the poetry screen (02二级菜单之诗)
# tools/poetry_content/make_poetry_content.py's.
SCENES = []
# What a child reads at the top of each stand-in: the screen's own name, never the scene's.
TITLES = {}


def scene(name):
    ids = Ids()
    canvas_id = ids()
    host = ids()
    children = [obj("背景", [rect(ids, stretch=True), image(ids, "#E8F4FD")]),
                obj("Title", [rect(ids, (0, 360), (1800, 200)),
                              text(ids, TITLES.get(name, name), 130, ORANGE)])]
    component = {"type": "SceneStandIn", "id": host}
    back = "返回首页"
    _, b = button(ids, back, back, (0, -300), (560, 200),
                  calls=[{"target": {"ref": host}, "method": "OnClickBack"}], font_size=80)
    children.append(b)
    canvas = {"name": "Canvas", "id": canvas_id, "layer": UI,
              "components": [rect(ids), {"type": "Canvas"},
                             {"type": "CanvasScaler", "referenceResolution": [2208, 1242],
                              "matchWidthOrHeight": 1}, component],
              "children": children}
    canvas["tag"] = "Canvas"
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
              "components": [{"type": "Camera", "orthographicSize": 6.21,
                              "backgroundColor": "#E8F4FD"}]}
    write("scenes/%s.json" % name, {"objects": [camera, canvas]})


def scenes():
    for name in SCENES:
        scene(name)


def main():
    dialogs()
    panels()
    particles()
    scenes()
    # The app's layers, bottom first: backgrounds, the road, scene animations (a word's entry),
    # link titles, props, words, puzzles (a blackboard's buttons), balloons, popups.
    write("settings/sorting-layers.json", {"layers": ["BG", "Default", "场景动画", "古变今", "Daoju",
                                                      "Word", "puzzle", "Balloon", "Popup"]})


if __name__ == "__main__":
    main()
