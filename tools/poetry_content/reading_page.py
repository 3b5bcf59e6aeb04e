"""The read-along page and the poetry screen's link template 读古诗.

Called by make_poetry_content.py (`write()`, from the repository root); runs on its own too:
    python3 tools/poetry_content/reading_page.py

It writes content/02二级菜单之诗/读古诗.prefab.json: the host (OnReadingPoetryPage, the poem's
dynasty and author at the top) over the read-along page, inactive until the host enables it.

`page_object(ids)` returns the read-along page object (OnReadingPageMonoCommon) for any template
that shows a text that way (the levelled-reading list embeds it); `page_component_id(page)` is the
id of its component. The page stretches over its parent on its own paper and holds, in order:
    "内容" (scaled 0.9 on wide phones): the lines area "诗行" (a vertical layout) with the line
        template "行模板" (a row whose first child is the cell template "字模板": a Button calling
        OnClickSubtitleWord with itself, a background Image switched off until the character is
        learned, a Note whose part 0 is the pinyin text in the literacy pinyin font and part 1 the
        character in Kaiti, and a first child "标记", the marker of a segment or line button),
        and the marker "firstLinePos";
    the display-mode bar "显示模式" (hidden; a Note whose part 0 is the sliding marker, and the
        buttons 音 字 全 calling OnClickBtnPinYin / OnClickBtnWord / OnClickBtnAll with themselves);
    the reading-type switch "读音" (toggles 字 词 in a group calling OnClickReadingTypeToggle, and
        the marker "选中标记" under the chosen one);
    the tip line "提示", the replay button "重播" (hidden) and the hint strip "提示条".
Sizes are canvas units of a canvas 1242 high (the screen's scaler matches the height; the width
runs from 1656 at 4:3 to 2690 on the widest phones): a row of sixteen cells (a seven-character
poem line with its two marks) is 1564 wide; eight rows (a title and seven lines) take 992 of the
1000 of the lines area.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "app_content"))

import make_app_content as m  # noqa: E402

NAME = "读古诗"
PATH = "02二级菜单之诗/" + NAME + ".prefab.json"
PINYIN_FONT = "Andika"

PAPER = "#FFF8E7"
INK = "#3A3A3A"
PINYIN_INK = "#6D4C41"
MARKER = "#FF8F00"
SEGMENT = "#FFCC80"

CELL_W, CELL_H = 94, 120
CELL_GAP = 4
LINES_W, LINES_H = 1600, 1000
LINES_Y = -10
ROW_GAP = 4


def call(target, method, argument=None):
    c = {"target": {"ref": target}, "method": method}
    if argument is not None:
        c["argument"] = {"ref": argument}
    return c


def cell_template(ids, host):
    """A cell: background square, segment marker, pinyin above, character below."""
    oid, button_id = ids(), ids()
    back = m.rounded(m.image(ids, "#FFFFFF"))
    back["enabled"] = False
    marker = m.obj("标记", [m.rect(ids, (0, -18), (70, 70)),
                          m.rounded(m.image(ids, SEGMENT))], active=False)
    pinyin_id = ids()
    pinyin = m.obj("拼音", [m.rect(ids, (0, 44), (CELL_W + 12, 60)),
                          m.text(ids, "", 30, PINYIN_INK, font=PINYIN_FONT, rich=False)],
                   oid=pinyin_id)
    char_id = ids()
    # Pinyin and character apart enough that either may grow 1.3x (the rhyme's read-through) without
    # meeting the other or the next row's pinyin.
    char = m.obj("字", [m.rect(ids, (0, -18), (CELL_W, 80)),
                       m.text(ids, "", 66, INK, rich=False)], oid=char_id)
    button = {"type": "Button", "id": button_id, "targetGraphic": {"ref": back["id"]},
              "transition": 0, "onClick": [call(host, "OnClickSubtitleWord", button_id)]}
    note = {"type": "Note", "mySiblings": [{"ref": pinyin_id}, {"ref": char_id}]}
    return m.obj("字模板", [m.rect(ids, (0, 0), (CELL_W, CELL_H)), back, button, note],
                 [marker, pinyin, char], active=False, oid=oid)


def line_template(ids, host):
    oid = ids()
    row = {"type": "HorizontalLayoutGroup", "childAlignment": m.CENTER, "spacing": CELL_GAP,
           "childForceExpandWidth": False, "childForceExpandHeight": False}
    return oid, m.obj("行模板", [m.rect(ids, (0, 0), (LINES_W, CELL_H)), row],
                      [cell_template(ids, host)], active=False, oid=oid)


def display_bar(ids, host):
    """音 字 全 with the sliding marker behind the chosen one (全 at first)."""
    marker_id = ids()
    marker = m.obj("滑块", [m.rect(ids, (110, 0), (100, 84)),
                          m.rounded(m.image(ids, MARKER))], oid=marker_id)
    buttons = []
    for i, (name, method) in enumerate((("音", "OnClickBtnPinYin"), ("字", "OnClickBtnWord"),
                                        ("全", "OnClickBtnAll"))):
        bid = ids()
        face = m.image(ids, "#FFFFFF", raycast=True)
        face["color"] = "#FFFFFF00"
        b = {"type": "Button", "id": bid, "targetGraphic": {"ref": face["id"]},
             "onClick": [call(host, method, bid)]}
        label = m.obj("文字", [m.rect(ids, stretch=True), m.text(ids, name, 56, INK, rich=False)])
        buttons.append(m.obj(name, [m.rect(ids, (-110 + 110 * i, 0), (100, 84)), face, b],
                             [label]))
    back = m.obj("底", [m.rect(ids, (0, 0), (340, 100)), m.rounded(m.image(ids, "#FFFFFF"))])
    oid = ids()
    rect = m.rect(ids, (0, -70), (340, 100), anchor=(0.5, 1))
    return oid, m.obj("显示模式", [rect, {"type": "Note", "mySiblings": [{"ref": marker_id}]}],
                      [back, marker] + buttons, active=False, oid=oid)


def reading_types(ids, host):
    """字 and 词 side by side, the marker under the chosen one."""
    group_id = ids()
    marker_id = ids()
    marker = m.obj("选中标记", [m.rect(ids, (-55, -56), (90, 12)),
                              m.rounded(m.image(ids, MARKER))], oid=marker_id)
    toggles = []
    for i, name in enumerate(("字", "词")):
        comp_id = ids()
        back = m.rounded(m.image(ids, "#FFFFFF", raycast=True))
        toggle = {"type": "Toggle", "id": comp_id, "isOn": name == "字",
                  "targetGraphic": {"ref": back["id"]}, "group": {"ref": group_id},
                  "onValueChanged": [call(host, "OnClickReadingTypeToggle", comp_id)]}
        label = m.obj("文字", [m.rect(ids, stretch=True), m.text(ids, name, 56, INK, rich=False)])
        toggles.append(m.obj(name, [m.rect(ids, (-55 + 110 * i, 0), (90, 90)), back, toggle],
                             [label]))
    holder = m.obj("读音", [m.rect(ids, (-170, -75), (230, 130), anchor=(1, 1)),
                          {"type": "ToggleGroup", "id": group_id}], toggles + [marker])
    return marker_id, holder


def hint_strip(ids):
    """The hint that slides in from the left edge when the reading type changes."""
    rect_id = ids()
    strip = m.obj("提示条", [{"type": "RectTransform", "id": rect_id, "anchorMin": [0, 0],
                           "anchorMax": [0, 0], "pivot": [0, 0.5], "sizeDelta": [725, 100],
                           "anchoredPosition": [-725, 190]},
                          m.rounded(m.image(ids, "#FFB74D"))],
                  [m.obj("文字", [m.rect(ids, stretch=True),
                                  m.text(ids, "", 56, INK, rich=False)])])
    return rect_id, strip


def page_object(ids, name="点读页", active=False):
    """The read-along page (OnReadingPageMonoCommon) as a JSON object; `ids` allocates ids."""
    oid, host = ids(), ids()
    line_id, line = line_template(ids, host)
    lines_rect = m.rect(ids, (0, LINES_Y), (LINES_W, LINES_H))
    lines = m.obj("诗行", [lines_rect,
                         {"type": "VerticalLayoutGroup", "childAlignment": m.CENTER,
                          "spacing": ROW_GAP, "childForceExpandWidth": False,
                          "childForceExpandHeight": False}], [line])
    first_id = ids()
    first = m.obj("firstLinePos", [m.rect(ids, (0, 0), (10, 10)),
                                   {"type": "LayoutElement", "ignoreLayout": True}], oid=first_id)
    content = m.obj("内容", [m.rect(ids, stretch=True)], [lines, first])
    bar_id, bar = display_bar(ids, host)
    marker_id, readings = reading_types(ids, host)
    tip = m.obj("提示", [m.rect(ids, (0, 70), (900, 90), anchor=(0.5, 0)),
                        m.text(ids, "", 54, INK)])
    tip_text_id = tip["components"][1]["id"]
    replay_id, replay = m.button(ids, "重播", "重播", (150, 75), (200, 100), m.GREEN)
    replay["components"][0].update({"anchorMin": [0, 0], "anchorMax": [0, 0]})
    replay["active"] = False
    replay_button = replay["components"][2]
    replay_button["id"] = ids()
    strip_id, strip = hint_strip(ids)
    component = {"type": "OnReadingPageMonoCommon", "id": host,
                 "lineModel": {"ref": line_id}, "toggleParent": {"ref": bar_id},
                 "playTip": {"ref": tip_text_id}, "btnReplay": {"ref": replay_button["id"]},
                 "firstLinePos": {"ref": first_id}, "readingType": "字",
                 "highlightToggle": {"ref": marker_id}, "showTip": {"ref": strip_id}}
    return m.obj(name, [m.rect(ids, stretch=True), m.image(ids, PAPER), component],
                 [content, bar, readings, tip, replay, strip], active=active, oid=oid)


def page_component_id(page):
    """The id of the page's OnReadingPageMonoCommon."""
    return next(c["id"] for c in page["components"] if c["type"] == "OnReadingPageMonoCommon")


def host():
    ids = m.Ids()
    root_id, host_id = ids(), ids()
    page = page_object(ids)
    author = m.obj("作者", [m.rect(ids, (0, -70), (800, 80), anchor=(0.5, 1)),
                          m.text(ids, "", 50, PINYIN_INK, rich=False)])
    author_id = author["components"][1]["id"]
    component = {"type": "OnReadingPoetryPage", "id": host_id, "playingPage": {"ref": page["id"]},
                 "author": {"ref": author_id}, "readingCommon": {"ref": page_component_id(page)}}
    return m.obj(NAME, [m.rect(ids, stretch=True), m.image(ids, PAPER, raycast=True), component],
                 [page, author], oid=root_id)


def write():
    m.write(PATH, host())


if __name__ == "__main__":
    write()
