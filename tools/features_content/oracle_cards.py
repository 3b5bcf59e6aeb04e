"""The oracle-bone card page's template 02特色功能/甲骨文卡片 and the playground variant's test
template.

Called by make_features_content.py (`write()`, from the repository root); runs on its own too:
    python3 tools/features_content/oracle_cards.py

It writes:
    content/02特色功能/甲骨文卡片.prefab.json     the page (FlowLineOracleCardsMono): title, the
        2 x 4 card grid (the card: picture front, Kaiti back, frame, dissolve effects), the
        joining line (LineDrawer), ‹ counter ›, the reading types 字 词 句 with their marker and
        the tip strip that slides in from the left edge
    tests/fixtures/features/游乐场-甲骨文卡片.prefab.json   the playground variant
        (FlowLinePlaygroundOracleMono) with its cards (FlowLinePlaygroundGBJOnEveryCard, the
        press bound to OnCardClick), ‹ counter › and one toggle, for the tests
The layout is in canvas units of a canvas 1242 high (the features screen's scaler matches the
height; the width runs from 1656 at 4:3 to 2690 on the widest phones): a top band of 190 (the
screen's back button, the title, the reading types), the grid in the middle, a bottom band of
170 (the tip strip on the left, page turns and counter on the right).
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "app_content"))

import make_app_content as m  # noqa: E402

NAME = "甲骨文卡片"
PATH = "02特色功能/" + NAME
PLAYGROUND = "游乐场-甲骨文卡片"
PLAYGROUND_FILE = os.path.join("tests", "fixtures", "features", PLAYGROUND + ".prefab.json")

BACKGROUND = "#F6EEDC"
CARD_FRONT = "#FFF8E1"
CARD_BACK = "#FFFFFF"
CARD_INK = "#4E342E"
FRAME = "字卡/边框"
FRAME_COLOUR = "#FF8F00"
MARKER = "#FFB300"
CELL_W, CELL_H = 280, 340
GAP_X, GAP_Y = 60, 50
COLUMNS = 4
GRID_W = COLUMNS * CELL_W + (COLUMNS - 1) * GAP_X
GRID_H = 2 * CELL_H + GAP_Y
PICTURE_SCALE = 1.5  # the thumbnails are 128 pixels; a card shows them at 192


def call(target, method, argument=None):
    c = {"target": {"ref": target}, "method": method}
    if argument is not None:
        c["argument"] = {"ref": argument}
    return c


def dissolve(ids):
    return {"type": "UIDissolve", "id": ids(), "duration": 0.8, "width": 0.4, "softness": 0.6,
            "color": "#FFB300"}


def oracle_card(ids):
    """The card template: front (a picture on paper), back (the character), frame."""
    oid = ids()
    host = ids()
    front_id, back_id, frame_id = ids(), ids(), ids()
    picture = m.obj("图", [m.rect(ids, (0, 10), (128, 128)),
                          m.image(ids, "#FFFFFF") | {"preserveAspect": True}, dissolve(ids)])
    picture["scale"] = [PICTURE_SCALE, PICTURE_SCALE, 1]
    front = m.obj("正面", [m.rect(ids, stretch=True), m.rounded(m.image(ids, CARD_FRONT)),
                         dissolve(ids)], [picture], oid=front_id)
    back = m.obj("反面", [m.rect(ids, stretch=True), m.rounded(m.image(ids, CARD_BACK)),
                        dissolve(ids)],
                 [m.obj("字", [m.rect(ids, stretch=True),
                              m.text(ids, "字", 190, CARD_INK, rich=False)])], oid=back_id)
    frame = m.obj("框", [m.rect(ids, (0, 0), (CELL_W + 24, CELL_H + 24)),
                        m.image(ids, FRAME_COLOUR, sprite=FRAME) | {"imageType": m.SLICED}],
                  active=False, oid=frame_id)
    card = {"type": "OnEveryOracleCardMono", "id": host, "cardFront": {"ref": front_id},
            "cardBack": {"ref": back_id}, "highlightFrame": {"ref": frame_id},
            "cardState": 0, "flipingTime": 0.12}
    return host, m.obj("卡片模板", [m.rect(ids, (0, 0), (CELL_W, CELL_H)), card],
                       [front, back, frame], active=False, oid=oid)


def grid(ids, cell=(CELL_W, CELL_H), gap=(GAP_X, GAP_Y), size=(GRID_W, GRID_H),
         columns=COLUMNS):
    """The card grid, its cells placed by a grid layout `columns` to a row."""
    grid_id = ids()
    return grid_id, m.obj("卡片区", [m.rect(ids, (0, -10), (size[0], size[1] + 30)),
                                   {"type": "GridLayoutGroup", "id": grid_id,
                                    "cellSize": list(cell), "spacing": list(gap),
                                    "constraint": 1, "constraintCount": columns,
                                    "childAlignment": 1}])


def page_turns(ids, y=95, names=("上一屏", "下一屏", "屏数"), counter_text="1 / 75"):
    """‹ counter › in the bottom right corner, clear of the tip strip on the left."""
    prev_id, prev = m.button(ids, names[0], "‹", (-500, y), (120, 110), m.BLUE, font_size=80)
    next_id, nxt = m.button(ids, names[1], "›", (-110, y), (120, 110), m.BLUE, font_size=80)
    counter_id, counter = m.label_obj(ids, names[2], counter_text, (-305, y), (250, 100), 64,
                                      m.INK, rich=False)
    for b in (prev, nxt, counter):
        b["components"][0].update({"anchorMin": [1, 0], "anchorMax": [1, 0]})
    return prev_id, next_id, counter_id, [prev, counter, nxt]


def reading_types(ids, host):
    """The toggles 字 词 句 side by side with the marker under the chosen one."""
    group_id = ids()
    marker_id = ids()
    marker = m.obj("选中标记", [m.rect(ids, (-120, -62), (96, 14)),
                              m.rounded(m.image(ids, MARKER))], oid=marker_id)
    toggles = []
    for i, name in enumerate(("字", "词", "句")):
        comp_id = ids()
        back = m.rounded(m.image(ids, "#FFFFFF", raycast=True))
        toggle = {"type": "Toggle", "id": comp_id, "isOn": name == "句",
                  "targetGraphic": {"ref": back["id"]}, "group": {"ref": group_id},
                  "onValueChanged": [call(host, "OnClickReadingTypeToggle", comp_id)]}
        label = m.obj("文字", [m.rect(ids, stretch=True),
                             m.text(ids, name, 60, CARD_INK, rich=False)])
        toggles.append(m.obj(name, [m.rect(ids, (-120 + 120 * i, 0), (96, 96)), back, toggle],
                             [label]))
    holder = m.obj("读音", [m.rect(ids, (-230, -95), (360, 140), anchor=(1, 1)),
                          {"type": "ToggleGroup", "id": group_id}], toggles + [marker])
    return marker_id, holder


def tip(ids):
    tip_rect = ids()
    strip = m.obj("提示条", [{"type": "RectTransform", "id": tip_rect, "anchorMin": [0, 0],
                           "anchorMax": [0, 0], "pivot": [0, 0.5], "sizeDelta": [725, 100],
                           "anchoredPosition": [-725, 140]},
                          m.rounded(m.image(ids, "#FFB74D"))],
                  [m.obj("文字", [m.rect(ids, stretch=True),
                                  m.text(ids, "", 56, m.INK, rich=False)])])
    return tip_rect, strip


def page():
    ids = m.Ids()
    root_id = ids()
    host = ids()
    grid_id, grid_obj = grid(ids)
    card_id, card_obj = oracle_card(ids)
    line_host = ids()
    line = m.obj("连线", [{"type": "LineRenderer", "sortingOrder": 9},
                         {"type": "LineDrawer", "id": line_host}])
    line["layer"] = 0
    title_id, title = m.label_obj(ids, "标题", "天与地|日月星辰", (0, -95), (900, 120), 76,
                                  CARD_INK, rich=False)
    title["components"][0].update({"anchorMin": [0.5, 1], "anchorMax": [0.5, 1]})
    prev_id, next_id, counter_id, bottom = page_turns(ids)
    marker_id, readings = reading_types(ids, host)
    tip_rect, strip = tip(ids)
    component = {"type": "FlowLineOracleCardsMono", "id": host, "panel": {"ref": grid_id},
                 "model": {"ref": card_id}, "btnFront": {"ref": prev_id},
                 "btnBack": {"ref": next_id}, "showTitle": {"ref": title_id},
                 "screenInfo": {"ref": counter_id}, "lineDrawer": {"ref": line_host},
                 "highlightToggle": {"ref": marker_id}, "showTip": {"ref": tip_rect}}
    children = [grid_obj, card_obj, title] + bottom + [readings, strip, line]
    return m.obj(NAME, [m.rect(ids, stretch=True), m.image(ids, BACKGROUND), component],
                 children, oid=root_id)


def playground_card(ids, host):
    oid = ids()
    card_id = ids()
    front_id, back_id = ids(), ids()
    picture = m.obj("图", [m.rect(ids, (0, 10), (128, 128)), m.image(ids, "#FFFFFF")])
    front = m.obj("正面", [m.rect(ids, stretch=True), m.rounded(m.image(ids, CARD_FRONT))],
                  [picture], oid=front_id)
    back = m.obj("反面", [m.rect(ids, stretch=True), m.rounded(m.image(ids, CARD_BACK))],
                 [m.obj("字", [m.rect(ids, stretch=True),
                              m.text(ids, "字", 190, CARD_INK, rich=False)])], oid=back_id)
    card = {"type": "FlowLinePlaygroundGBJOnEveryCard", "id": card_id,
            "cardFront": {"ref": front_id}, "cardBack": {"ref": back_id}, "cardState": 0,
            "flipingTime": 0.2, "onPress": [call(host, "OnCardClick", card_id)]}
    return card_id, m.obj("卡片模板", [m.rect(ids, (0, 0), (CELL_W, CELL_H)), card],
                          [front, back], active=False, oid=oid)


def playground():
    ids = m.Ids()
    root_id = ids()
    host = ids()
    grid_id, grid_obj = grid(ids)
    card_id, card_obj = playground_card(ids, host)
    title_id, title = m.label_obj(ids, "标题", "", (0, -95), (900, 120), 76, CARD_INK,
                                  rich=False)
    title["components"][0].update({"anchorMin": [0.5, 1], "anchorMax": [0.5, 1]})
    prev_id, next_id, counter_id, bottom = page_turns(ids)
    toggle_id = ids()
    back = m.rounded(m.image(ids, "#FFFFFF", raycast=True))
    check = m.rounded(m.image(ids, "#FFB300"))
    switch = m.obj("动画开关", [m.rect(ids, (-150, -95), (120, 80), anchor=(1, 1)), back,
                              {"type": "Toggle", "id": toggle_id, "isOn": False,
                               "targetGraphic": {"ref": back["id"]},
                               "graphic": {"ref": check["id"]},
                               "onValueChanged": [call(host, "OnClickToggle", toggle_id)]}],
                   [m.obj("勾", [m.rect(ids, (0, 15), (50, 50)), check]),
                    m.obj("icon", [m.rect(ids, (0, -60), (40, 40)), m.image(ids, "#7F8E36")],
                          active=False)])
    component = {"type": "FlowLinePlaygroundOracleMono", "id": host, "panel": {"ref": grid_id},
                 "model": {"ref": card_id}, "btnFront": {"ref": prev_id},
                 "btnBack": {"ref": next_id}, "showTitle": {"ref": title_id},
                 "screenInfo": {"ref": counter_id}}
    return m.obj(PLAYGROUND, [m.rect(ids, stretch=True), m.image(ids, BACKGROUND), component],
                 [grid_obj, card_obj, title] + bottom + [switch], oid=root_id)


def write():
    m.write(PATH + ".prefab.json", page())
    with open(PLAYGROUND_FILE, "w", encoding="utf-8") as f:
        json.dump(playground(), f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write()
