"""The pinyin page's template 02特色功能/学拼音.

Called by make_features_content.py (`write()`, from the repository root); runs on its own too:
    python3 tools/features_content/pinyin_page.py

It writes content/02特色功能/学拼音.prefab.json, the page (FlowLinePlaygroundPinyinMono):
    the five tabs 声母 韵母 整体认读音节 拼读练习 拼读规则 (toggles in one group, each with its
        own key group and colour set: the highlight colour is the tab colour of its keys, the
        pressed colour their pressed tint; each calls OnClickTab with itself);
    the key template (a toggle: its white face, the check mark in the tab colour, the label in
        the literacy pinyin font, the ring "圈" and the small label "标签" above it) and the key
        field, a grid of nine keys a row (the code makes 72 keys, eight rows);
    the switches 四声 and 自动, the pause slider (0..1) and its text "间隔时长：0.3秒";
    the blending-rules page, the explanation "新增的整体认读说明" of the whole-recognition
        syllables, the practice's previous-character button and its tip box.
The layout is in canvas units of a canvas 1242 high (the features screen's scaler matches the
height; the width runs from 1656 at 4:3 to 2690 on the widest phones): a top band of 190 (the
screen's back button on the left, the tabs on the right), the key field (8 rows of 92) in the
middle, a bottom band (the switches, the slider and its text).
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "app_content"))

import make_app_content as m  # noqa: E402

NAME = "学拼音"
PATH = "02特色功能/" + NAME
PINYIN_FONT = "Andika"
RING = "识字地图/框"  # the word map's rounded ring (nine-sliced)

BACKGROUND = "#FFF8E7"
INK = "#3E2723"
KEY_W, KEY_H = 150, 92
GAP_X, GAP_Y = 14, 12
COLUMNS, ROWS = 9, 8
FIELD_W = COLUMNS * KEY_W + (COLUMNS - 1) * GAP_X
FIELD_H = ROWS * KEY_H + (ROWS - 1) * GAP_Y
FIELD_Y = 10

# name, width, tab colour (the keys' check mark and ring), pressed tint, the tab's own fill
TABS = [("声母", 170, "#1E88E5", "#BBDEFB", "#90CAF9"),
        ("韵母", 170, "#43A047", "#C8E6C9", "#A5D6A7"),
        ("整体认读音节", 320, "#FB8C00", "#FFE0B2", "#FFCC80"),
        ("拼读练习", 240, "#8E24AA", "#E1BEE7", "#CE93D8"),
        ("拼读规则", 240, "#00897B", "#B2DFDB", "#80CBC4")]
TAB_H = 110
TAB_GAP = 14

RULES = ("拼读规则\n"
         "两拼音节：声母在前，韵母在后，前音轻短后音重，两音相连一口读出：b + ā → bā。\n"
         "三拼音节：声母、介母（i u ü）、韵母连起来读，声轻介快韵母响：g + u + ā → guā。\n"
         "整体认读音节：zhi chi shi ri zi ci si yi wu yu ye yue yuan yin yun ying，"
         "看到就整个读出来，不用拼。\n"
         "声调标在哪：有 a 标在 a 上，没有 a 找 o 或 e，i 和 u 在一起标在后一个上。\n"
         "j q x y 碰到 ü，两点省去还读 ü：jù、qù、xū、yú。")
INTRO = "整体认读音节：这十六个音节不用拼，看到就整个读出来。"
TIP = "已经是第一个字，无法跳转到上一个"


def call(target, method, argument=None):
    c = {"target": {"ref": target}, "method": method}
    if argument is not None:
        c["argument"] = {"ref": argument}
    return c


def key_template(ids):
    """A key: face (the toggle's target), check mark, label, "圈" and "标签"."""
    oid, comp = ids(), ids()
    face = m.rounded(m.image(ids, "#FFFFFF", raycast=True))
    check = m.rounded(m.image(ids, "#1E88E5"))
    face_obj = m.obj("底", [m.rect(ids, (0, 0), (KEY_W - 6, KEY_H - 6)), face])
    check_obj = m.obj("勾", [m.rect(ids, (0, 0), (KEY_W - 6, KEY_H - 6)), check])
    label = m.obj("文字", [m.rect(ids, stretch=True),
                         m.text(ids, "", 54, INK, font=PINYIN_FONT, rich=False)])
    ring = m.obj("圈", [m.rect(ids, (0, 0), (KEY_W + 8, KEY_H + 8)),
                       m.image(ids, "#1E88E5", sprite=RING) | {"imageType": m.SLICED}],
                 active=False)
    tag = m.obj("标签", [m.rect(ids, (0, KEY_H / 2 + 28), (KEY_W + 60, 50)),
                       m.text(ids, "", 42, "#6A1B9A", rich=False)], active=False)
    toggle = {"type": "Toggle", "id": comp, "isOn": False, "toggleTransition": 0,
              "targetGraphic": {"ref": face["id"]}, "graphic": {"ref": check["id"]}}
    return comp, m.obj("按键模板", [m.rect(ids, (0, 0), (KEY_W, KEY_H)), toggle],
                       [face_obj, check_obj, label, ring, tag], active=False, oid=oid)


def key_field(ids):
    grid_id = ids()
    return grid_id, m.obj("按键区", [m.rect(ids, (0, FIELD_Y), (FIELD_W, FIELD_H)),
                                   {"type": "GridLayoutGroup", "id": grid_id,
                                    "cellSize": [KEY_W, KEY_H], "spacing": [GAP_X, GAP_Y],
                                    "constraint": 1, "constraintCount": COLUMNS,
                                    "childAlignment": 0}])


def tabs(ids, host):
    """The tabs in one group, right-aligned in the top band; 声母 is on at first."""
    group_id = ids()
    total = sum(t[1] for t in TABS) + TAB_GAP * (len(TABS) - 1)
    x = -40 - total
    objects, first = [], None
    for name, width, colour, pressed, fill in TABS:
        comp = ids()
        back = m.rounded(m.image(ids, "#FFFFFF", raycast=True))
        check = m.rounded(m.image(ids, fill))
        toggle = {"type": "Toggle", "id": comp, "isOn": name == "声母", "transition": 0,
                  "toggleTransition": 0, "targetGraphic": {"ref": back["id"]},
                  "graphic": {"ref": check["id"]}, "group": {"ref": group_id},
                  "colors": {"highlightedColor": colour, "pressedColor": pressed},
                  "onValueChanged": [call(host, "OnClickTab", comp)]}
        label = m.obj("文字", [m.rect(ids, stretch=True),
                             m.text(ids, name, 48, INK, rich=False)])
        objects.append(m.obj(name, [m.rect(ids, (x + width / 2, 0), (width, TAB_H)), back,
                                    {"type": "ToggleGroup", "id": ids(),
                                     "allowSwitchOff": True}, toggle],
                             [m.obj("选中", [m.rect(ids, stretch=True), check]), label]))
        if first is None:
            first = comp
        x += width + TAB_GAP
    holder = m.obj("标签页", [m.rect(ids, (0, -95), (0, TAB_H), anchor=(1, 1)),
                           {"type": "ToggleGroup", "id": group_id, "allowSwitchOff": False}],
                   objects)
    return first, holder


def switch(ids, name, x):
    """A check box with its name beside it."""
    comp = ids()
    back = m.rounded(m.image(ids, "#FFFFFF", raycast=True))
    check = m.rounded(m.image(ids, "#43A047"))
    box = m.obj("框", [m.rect(ids, (-60, 0), (76, 76)), back],
                [m.obj("勾", [m.rect(ids, (0, 0), (50, 50)), check])])
    label = m.obj("文字", [m.rect(ids, (45, 0), (130, 80)),
                         m.text(ids, name, 52, INK, rich=False)])
    toggle = {"type": "Toggle", "id": comp, "isOn": False, "toggleTransition": 0,
              "targetGraphic": {"ref": back["id"]}, "graphic": {"ref": check["id"]}}
    return comp, m.obj(name, [m.rect(ids, (x, 100), (230, 90), anchor=(0.5, 0)),
                              m.image(ids, "#00000000", raycast=True), toggle], [box, label])


def pause_slider(ids, x, interval):
    """The slider (0..1) with its text to the right; both shown only while reading by itself."""
    comp = ids()
    fill_rect, handle_rect = ids(), ids()
    fill = m.obj("填充", [{"type": "RectTransform", "id": fill_rect, "anchorMin": [0, 0],
                          "anchorMax": [0.1, 1], "sizeDelta": [0, 0], "pivot": [0.5, 0.5],
                          "anchoredPosition": [0, 0]},
                         m.rounded(m.image(ids, "#FB8C00"))])
    handle = m.obj("把手", [{"type": "RectTransform", "id": handle_rect, "anchorMin": [0.1, 0],
                           "anchorMax": [0.1, 1], "sizeDelta": [44, 28], "pivot": [0.5, 0.5],
                           "anchoredPosition": [0, 0]},
                          m.rounded(m.image(ids, "#E65100"))])
    back = m.rounded(m.image(ids, "#FFE0B2", raycast=True))
    slider = {"type": "Slider", "id": comp, "minValue": 0, "maxValue": 1, "value": 0.1,
              "fillRect": {"ref": fill_rect}, "handleRect": {"ref": handle_rect},
              "targetGraphic": {"ref": back["id"]}}
    return comp, m.obj("间隔", [m.rect(ids, (x, 100), (400, 36), anchor=(0.5, 0)), back, slider],
                       [fill, handle, interval], active=False)


def rules_page(ids):
    oid = ids()
    return oid, m.obj("拼读规则页", [m.rect(ids, (0, FIELD_Y), (FIELD_W, FIELD_H)),
                                  m.rounded(m.image(ids, "#FFFFFF"), m.ROUNDED_PANEL),
                                  ],
                      [m.obj("文字", [m.rect(ids, (0, 0), (FIELD_W - 100, FIELD_H - 60)),
                                      m.text(ids, RULES, 50, INK, align=m.UPPER_LEFT,
                                             rich=False)])],
                      active=False, oid=oid)


def intro(ids):
    return m.obj("新增的整体认读说明", [m.rect(ids, (0, FIELD_Y - 250), (FIELD_W, 150)),
                                 m.rounded(m.image(ids, "#FFF3E0"), m.ROUNDED_PANEL)],
                 [m.obj("文字", [m.rect(ids, (0, 0), (FIELD_W - 80, 130)),
                                 m.text(ids, INTRO, 52, INK, rich=False)])])


def previous_button(ids):
    comp = ids()
    img = m.rounded(m.image(ids, m.BLUE, raycast=True))
    label = m.obj("Label", [m.rect(ids, stretch=True), m.text(ids, "上一个", 44, "#FFFFFF")])
    return comp, m.obj("上一个", [m.rect(ids, (-FIELD_W / 2 - 130, 0), (190, KEY_H)), img,
                                {"type": "Button", "id": comp,
                                 "targetGraphic": {"ref": img["id"]},
                                 "pressedSprite": m.ROUNDED_PRESSED}], [label], active=False)


def tip_box(ids):
    tip_rect = ids()
    return tip_rect, m.obj("提示", [{"type": "RectTransform", "id": tip_rect,
                                   "anchorMin": [1, 0.5], "anchorMax": [1, 0.5],
                                   "pivot": [0, 0.5], "sizeDelta": [1145, 100],
                                   "anchoredPosition": [1145, 320]},
                                  m.rounded(m.image(ids, "#FFB74D"))],
                           [m.obj("文字", [m.rect(ids, stretch=True),
                                           m.text(ids, TIP, 60, INK, rich=False)])])


def page():
    ids = m.Ids()
    root_id = ids()
    host = ids()
    first_tab, tab_row = tabs(ids, host)
    key_id, key_obj = key_template(ids)
    grid_id, grid_obj = key_field(ids)
    four_id, four = switch(ids, "四声", -640)
    auto_id, auto = switch(ids, "自动", -360)
    interval_id, interval = m.label_obj(ids, "间隔时长", "间隔时长：0.3秒", (440, 0),
                                        (420, 90), 48, INK, rich=False)
    slider_id, slider = pause_slider(ids, 40, interval)
    rules_id, rules = rules_page(ids)
    prev_id, prev = previous_button(ids)
    tip_id, tip = tip_box(ids)
    component = {"type": "FlowLinePlaygroundPinyinMono", "id": host,
                 "model": {"ref": key_id}, "parent": {"ref": grid_id},
                 "currentTab": {"ref": first_tab}, "autoPlayToggle": {"ref": auto_id},
                 "fourTonesToggle": {"ref": four_id}, "slider": {"ref": slider_id},
                 "intervalTxt": {"ref": interval_id}, "showingRulesTxt": {"ref": rules_id},
                 "btnPrevious": {"ref": prev_id}, "tipObj": {"ref": tip_id}}
    # The background is larger than any screen, so the page scaled down still covers it.
    background = m.obj("背景", [m.rect(ids, (0, 0), (4000, 2000)), m.image(ids, BACKGROUND)])
    children = [background, tab_row, grid_obj, key_obj, four, auto, slider, rules, intro(ids),
                prev, tip]
    return m.obj(NAME, [m.rect(ids, stretch=True), component], children, oid=root_id)


def write():
    m.write(PATH + ".prefab.json", page())


if __name__ == "__main__":
    write()
