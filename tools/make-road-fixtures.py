#!/usr/bin/env python3
"""Writes tests/fixtures/road: the scene 背包 with the bag (tabs 立德, 立功, 立言, their entries,
a filled dictionary, the pictures of 立功 in a DataImages), an OK button that turns into a gear,
and a pop-up box with the animator states "Open" and "Close"; its pictures are flat-coloured PNG
shapes (no image library needed). Run from the repository root."""
import json
import math
import os
import struct
import zlib

ROOT = os.path.join("tests", "fixtures", "road")
_id = [0]


def nid():
    _id[0] += 1
    return _id[0]


# ---- pictures ----

def png(path, w, h, pixel):
    rows = b""
    for y in range(h):
        rows += b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(w))

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def polar(size, inside, rgb):
    c = size / 2

    def p(x, y):
        dx, dy = x + 0.5 - c, c - (y + 0.5)
        return (*rgb, 255) if inside(math.hypot(dx, dy) / c, math.atan2(dy, dx)) else (0, 0, 0, 0)
    return p


def flower(rad, a):
    return rad <= 0.3 or rad <= 0.55 + 0.4 * abs(math.cos(3 * a))


def gear(rad, a):
    teeth = 0.78 if math.cos(8 * a) < 0 else 0.95
    return 0.22 <= rad <= teeth


def glow(rad, a):
    return rad <= 0.95


def cup(size, rgb):
    def p(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        bowl = 0.12 <= v <= 0.55 and abs(u - 0.5) <= 0.36 - 0.3 * max(0, v - 0.3)
        handles = 0.18 <= v <= 0.4 and 0.36 <= abs(u - 0.5) <= 0.45
        stem = 0.55 < v <= 0.78 and abs(u - 0.5) <= 0.06
        base = 0.78 < v <= 0.9 and abs(u - 0.5) <= 0.26
        return (*rgb, 255) if bowl or handles or stem or base else (0, 0, 0, 0)
    return p


PICTURES = {
    "奖杯": (128, cup(128, (255, 193, 7))),
    "红花": (128, polar(128, flower, (229, 57, 53))),
}


def write_pictures():
    for name, (size, pixel) in PICTURES.items():
        png(os.path.join(ROOT, "背包", name + ".png"), size, size, pixel)
    png(os.path.join(ROOT, "背包", "齿轮.png"), 160, 160, polar(160, gear, (96, 125, 139)))
    png(os.path.join(ROOT, "背包", "光.png"), 200, 200, polar(200, glow, (255, 236, 179)))
    # A tab's frame: tinted white, or blue while its tab is on.
    png(os.path.join(ROOT, "背包", "栏框.png"), 260, 90,
        lambda x, y: (255, 255, 255, 255) if min(x, y, 259 - x, 89 - y) < 6 else (0, 0, 0, 0))


# ---- scene pieces ----

def rect(pos=(0, 0), size=(100, 100), **kw):
    r = {"type": "RectTransform", "anchoredPosition": list(pos), "sizeDelta": list(size)}
    r.update(kw)
    return r


def fill():
    return rect((0, 0), (0, 0), anchorMin=[0, 0], anchorMax=[1, 1])


def text(t, size=60, color="#3E2723", **kw):
    c = {"type": "Text", "text": t, "fontSize": size, "alignment": 4, "color": color,
         "raycastTarget": False}
    c.update(kw)
    return c


def image(color, **kw):
    c = {"type": "Image", "color": color, "raycastTarget": False}
    c.update(kw)
    return c


def obj(name, comps, children=(), **kw):
    o = {"name": name, "components": comps}
    if children:
        o["children"] = list(children)
    o.update(kw)
    return o


def button(name, pos, size, caption, calls, color, font=56, oid=None, comps=()):
    img = nid()
    o = obj(name, [rect(pos, size), {"type": "Image", "id": img, "color": color},
                   {"type": "Button", "transition": 0, "targetGraphic": {"ref": img},
                    "onClick": calls}] + list(comps),
            [obj("文字", [fill(), text(caption, font, "#FFFFFF")])])
    if oid:
        o["id"] = oid
    return o


def call(target, method, argument=None):
    c = {"target": {"ref": target}, "method": method}
    if argument is not None:
        c["argument"] = argument
    return c


# The bag: tabs 立德, 立功, 立言 at the top of the panel; each toggle's first child is its page
# of entries (shown while the tab is on), its second the title "文本".
TABS = [
    ("立德", "#FCE4B6", ["诚实", "勇敢", "礼貌"]),
    ("立功", "#E3F2FD", ["第一关", "第二关", "第三关"]),
    ("立言", "#E8F5E9", ["日", "月", "水"]),
]
DICT = [
    ["立德-诚实", "3"],
    ["立德-勇敢", ""],  # empty: the entry shows nothing
    ["立德-礼貌", "1"],
    ["立功-第一关", "奖杯"],
    ["立功-第二关", "红花"],
    ["立言-日", "1"],
    ["立言-月", "2"],
]
TAB_X = [-300, 0, 300]
TABS_AT = (110, 300)   # the tab row's place on the panel
PAGE_AT = (110, -50)   # the entries' place on the panel


def entry(tab, name, calls_of):
    card = nid()
    if tab == "立功":
        pic = obj("图", [rect((0, 30), (128, 128)), image("#FFFFFF00")])
        caption = obj("名字", [rect((0, -100), (220, 60)), text("？", 44)])
        btn = nid()
        comps = [rect(pos_of(tab, name), (240, 280)), {"type": "Image", "id": card, "color": "#FFFFFF"},
                 {"type": "Button", "id": btn, "transition": 0, "targetGraphic": {"ref": card},
                  "onClick": calls_of(btn)}]
        return obj(name, comps, [pic, caption])
    count = obj("数量", [rect((70, 100), (100, 70)), text("0", 56, "#E65100")], active=False)
    title = obj("名字", [rect((0, -20), (220, 140)), text(name, 96 if len(name) == 1 else 64)])
    return obj(name, [rect(pos_of(tab, name), (240, 280)), image("#FFFFFF")], [count, title])


def pos_of(tab, name):
    names = next(n for t, _, n in TABS if t == tab)
    return (TAB_X[names.index(name)], 0)


def bag_scene():
    ids = {k: nid() for k in ["btnStatic", "bag", "line", "pullUp", "group", "okScript", "gear",
                              "okLabel", "glow", "popup"]}
    bag_id = ids["bag"]
    records = []
    toggles = []
    for i, (tab, color, names) in enumerate(TABS):
        toggle_id, title_id = nid(), nid()
        entry_objs, entry_ids = [], []
        for n in names:
            eid = nid()
            e = entry(tab, n, lambda b: [call(bag_id, "OnClickItem", {"ref": b})])
            e["id"] = eid
            entry_objs.append(e)
            entry_ids.append(eid)
        page_pos = (PAGE_AT[0] - TABS_AT[0] - TAB_X[i], PAGE_AT[1] - TABS_AT[1])
        page = obj("页", [rect(page_pos, (1000, 540)), image(color)], entry_objs, active=False)
        toggles.append(obj(tab, [rect((TAB_X[i], 0), (260, 90)),
                                 {"type": "Image", "id": nid(), "color": "#FFFFFF",
                                  "sprite": "背包/栏框"},
                                 {"type": "Toggle", "id": toggle_id, "group": {"ref": ids["group"]},
                                  "toggleTransition": 0,
                                  "onValueChanged": [call(bag_id, "OnClickTab", {"ref": toggle_id})]}],
                           [page, obj("文本", [fill(), text(tab, 52, "#FFFFFF")], id=title_id)]))
        records.append({"nodeName": tab, "title": {"ref": title_id},
                        "contents": [{"ref": e} for e in entry_ids]})
    line = obj("高亮线", [rect((TAB_X[0], -64), (220, 10)), image("#6EADF5")], id=ids["line"],
               active=False)
    tabs = obj("栏", [rect(TABS_AT, (900, 100)),
                     {"type": "ToggleGroup", "id": ids["group"], "allowSwitchOff": True}],
               [obj("栏底", [rect((0, 0), (960, 110)), image("#4E342E")])] + toggles + [line])
    side = obj("边栏", [rect((-520, 0), (200, 720)), image("#F3E5C8")],
               [obj("头像", [rect((0, 150), (160, 160)), image("#FFFFFF00")]),
                obj("提示", [rect((0, -40), (180, 120)), text("点奖品\n放这里", 36, "#8D6E63")])])
    pull_up = obj("收起", [rect((110, -355), (240, 60)), {"type": "Image", "color": "#8D6E63"}],
                  [obj("文字", [fill(), text("收起", 40, "#FFFFFF")])], id=ids["pullUp"],
                  active=False)
    bag = obj("背包", [rect((0, 0), (1300, 800)), {"type": "Image", "color": "#8D6E63"},
                     {"type": "BagSystem", "id": bag_id, "btnStatic": {"ref": ids["btnStatic"]},
                      "highlightLine": {"ref": ids["line"]}, "btnPullUp": {"ref": ids["pullUp"]},
                      "imageSO": "SO/背包图片", "dictSaveIntoPrefs": DICT,
                      "titleAndContents": records}],
              [obj("面板", [rect((0, 0), (1270, 770)), {"type": "Image", "color": "#FFF8E7"}]),
               side, tabs, pull_up],
              active=False)
    # Folded onto the bag's button until it opens: the holder is at (-300, 50), the button at
    # (-900, -470).
    bag["position"] = [-600, -520, 0]
    bag["scale"] = [0.1, 0.1, 1]
    holder = obj("背包位置", [rect((-300, 50), (1300, 800))], [bag])

    bag_button = obj("背包按钮", [rect((-900, -470), (220, 120)),
                                {"type": "Image", "id": nid(), "color": "#8D6E63"},
                                {"type": "Toggle", "id": ids["btnStatic"], "toggleTransition": 0,
                                 "onValueChanged": [call(bag_id, "OnClickBtnStatic")]}],
                     [obj("文字", [fill(), text("背包", 56, "#FFFFFF")])])
    plus_one = button("识字加一", (900, -470), (280, 120), "识字+1",
                      [call(bag_id, "PlusOneIntoBag", "识字-日")], "#43A047")
    ok_glow = obj("光", [rect((620, -470), (200, 200)),
                        image("#FFFFFF", sprite="背包/光")], id=ids["glow"], active=False)
    gear = obj("齿轮", [rect((620, -470), (160, 160)), image("#FFFFFF", sprite="背包/齿轮")],
               id=ids["gear"], active=False)
    # The gear keeps its own scale (0.77) as the one it settles at.
    gear["scale"] = [0.77, 0.77, 1]
    ok = button("确定", (300, -470), (300, 120), "确定",
                [call(ids["okScript"], "PlayButtonOKAnimation")], "#FFB020",
                comps=[{"type": "ButtonOKChangeScript", "id": ids["okScript"],
                        "transTarget": {"ref": ids["gear"]},
                        "buttonOKText": {"ref": ids["okLabel"]},
                        "effectObject": {"ref": ids["glow"]}}])
    ok["children"][0]["id"] = ids["okLabel"]
    popup = obj("弹框", [rect((680, 250), (560, 380)), {"type": "Image", "color": "#5D4037"},
                       {"type": "Animator", "controller": "弹框/弹框"},
                       {"type": "GUIBoxPopup", "id": ids["popup"]}],
                [obj("底", [rect((0, 0), (540, 360)), image("#FFFDE7")]),
                 obj("标题", [rect((0, 80), (500, 120)), text("得到奖励啦！", 60)]),
                 button("关闭", (0, -90), (220, 100), "关闭", [call(ids["popup"], "Close")],
                        "#EF5350")])
    canvas = {"name": "Canvas", "tag": "Canvas", "layer": 5,
              "components": [{"type": "RectTransform"}, {"type": "Canvas"},
                             {"type": "CanvasScaler", "referenceResolution": [2208, 1242],
                              "matchWidthOrHeight": 0}],
              "children": [obj("背景", [fill(), image("#FDF6E3")]), popup, bag_button, plus_one,
                           ok_glow, gear, ok, holder]}
    cam = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
           "components": [{"type": "Camera", "orthographicSize": 6.21,
                           "backgroundColor": "#FDF6E3"}]}
    return {"objects": [cam, canvas]}


def popup_controller():
    def scale_clip(name, keys):
        return {"name": name, "loop": False, "length": keys[-1][0],
                "tracks": [{"path": "", "component": "Transform", "field": "localScale." + axis,
                            "keys": keys} for axis in "xy"]}
    return {"defaultState": "Open",
            "states": [{"name": "Open", "clip": scale_clip("Open", [[0, 0.6], [0.25, 1]])},
                       {"name": "Close", "clip": scale_clip("Close", [[0, 1], [0.3, 0]])}]}


def dump(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


write_pictures()
dump(os.path.join(ROOT, "scenes", "背包.json"), bag_scene())
dump(os.path.join(ROOT, "SO", "背包图片.json"),
     {"type": "DataImages", "sprites": ["背包/" + n for n in PICTURES]})
dump(os.path.join(ROOT, "弹框", "弹框.controller.json"), popup_controller())
