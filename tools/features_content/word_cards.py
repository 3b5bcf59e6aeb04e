"""The character-card library's template 跨场景的资源/预制体-字库字表 and its pictures.

Called by make_features_content.py (`write()`, from the repository root); runs on its own too:
    python3 tools/features_content/word_cards.py

It writes, under content/:
    跨场景的资源/预制体-字库字表.prefab.json   the library (WholeViewOfAllWords)
    字卡/难.png, 字卡/跳.png                    the hard and skipped badges: a white tag with a
                                               red 难 / grey 跳 in AR PL UKai (tinted per card)
    字卡/边框.png                               the frame of the current and milestone cards
    字卡/选中.png                               the selected card's corner mark
    字卡/立体.png                               the batch buttons' raised look
The layout is in canvas units of a canvas 1242 high (the features screen's scaler matches the
height; the width runs from 1656 at 4:3 to 2690 on the widest phones). The top band (190) holds
the page turns and the grade label beside the screen's back button; the right column (400) the
count, filters, reading types, batch buttons and legend; the bottom band (150) the tip strip,
which slides in from the left edge; the card area fills the rest.
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "app_content"))

import make_app_content as m  # noqa: E402

NAME = "预制体-字库字表"
KAI_FILE = "/usr/share/fonts/truetype/arphic/ukai.ttc"

CARD_INK = "#055882"
PANEL_BLUE = "#1F6E9E"
FRAME_ORANGE = "#FF8F00"
BADGE_HARD = "字卡/难"
BADGE_SKIP = "字卡/跳"
FRAME = "字卡/边框"
SELECTED = "字卡/选中"
STEREO = "字卡/立体"

TOP, RIGHT, BOTTOM, LEFT = 190, 400, 150, 20
CELL, GAP, COLUMNS = 120, 10, 9
GRID_W = COLUMNS * CELL + (COLUMNS - 1) * GAP
GRID_H = 6 * CELL + 5 * GAP
MIDDLE_LEFT = 3
UPPER_CENTER = 1


# ---------------------------------------------------------------------------------------------
# Pictures.

def glyph_alpha(char, size, share=0.78):
    """The coverage of `char` in AR PL UKai, centred in a size x size square (top row first)."""
    draw = ("drawtext=fontfile=%s:text='%s':fontsize=%d:fontcolor=white:"
            "x=(w-tw)/2:y=(h-th)/2" % (KAI_FILE, char, int(size * share)))
    data = subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                           "color=c=black@0.0:s=%dx%d,format=rgba" % (size, size), "-vf", draw,
                           "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgba", "-"],
                          check=True, capture_output=True).stdout
    assert len(data) == size * size * 4, "ffmpeg gave %d bytes" % len(data)
    return [data[i * 4 + 3] / 255 for i in range(size * size)]


def lay_over(c, alpha, color):
    """Composites `color` with coverage `alpha` (top row first) over the canvas."""
    r, g, b = color
    for i, a in enumerate(alpha):
        if a <= 0:
            continue
        p = c.px[i]
        out = a + p[3] * (1 - a)
        k = p[3] * (1 - a)
        c.px[i] = [(r * a + p[0] * k) / out, (g * a + p[1] * k) / out, (b * a + p[2] * k) / out,
                   out]


def badge(char, ink):
    sp = m.sprites()
    n = 64
    c = sp.Canvas(n, n, clear=(1.0, 1.0, 1.0))
    c.fill(*sp.rbox(n / 2, n / 2, n / 2 - 2, n / 2 - 2, 14), (1.0, 1.0, 1.0))
    lay_over(c, glyph_alpha(char, n), sp.hexc(ink))
    return c


def frame():
    sp = m.sprites()
    n = 128
    c = sp.Canvas(n, n, clear=(1.0, 1.0, 1.0))
    outer = sp.rbox(n / 2, n / 2, n / 2 - 1, n / 2 - 1, 18)[0]
    inner = sp.rbox(n / 2, n / 2, n / 2 - 10, n / 2 - 10, 10)[0]
    c.fill(lambda x, y: max(outer(x, y), -inner(x, y)), (0, 0, n, n), (1.0, 1.0, 1.0))
    return c


def selected_mark():
    sp = m.sprites()
    n = 48
    c = sp.Canvas(n, n, clear=(1.0, 1.0, 1.0))
    c.fill(*sp.circle(n / 2, n / 2, n / 2 - 1), sp.hexc(FRAME_ORANGE))
    c.fill(*sp.polyline([(13, 25), (21, 16), (35, 33)], 3.2), (1.0, 1.0, 1.0))
    return c


def stereo():
    """A rounded button with a darker lower lip (tinted by the button's colour)."""
    sp = m.sprites()
    n = 96
    c = sp.Canvas(n, n, clear=(1.0, 1.0, 1.0))
    c.fill(*sp.rbox(n / 2, n / 2 - 3, n / 2 - 2, n / 2 - 5, 22), (0.72, 0.72, 0.72))
    c.fill(*sp.rbox(n / 2, n / 2 + 3, n / 2 - 2, n / 2 - 5, 22), (1.0, 1.0, 1.0))
    return c


def pictures():
    m.save_sprite(badge("难", "#E53935"), BADGE_HARD)
    m.save_sprite(badge("跳", "#757575"), BADGE_SKIP)
    m.save_sprite(frame(), FRAME)
    m.save_sprite(selected_mark(), SELECTED)
    m.save_sprite(stereo(), STEREO)
    # The frame and the raised button stretch with their corners kept.
    for path, border in ((FRAME, 24), (STEREO, 30)):
        full = os.path.join(m.ROOT, path + ".sprite.json")
        with open(full, "w", encoding="utf-8") as f:
            f.write('{\n "pixelsPerUnit": 100,\n "border": [%d, %d, %d, %d]\n}\n'
                    % (border, border, border, border))


# ---------------------------------------------------------------------------------------------
# Template pieces.

def margins(ids, left, right, top, bottom):
    """A rectangle stretched over its parent less the margins."""
    return {"type": "RectTransform", "id": ids(), "anchorMin": [0, 0], "anchorMax": [1, 1],
            "sizeDelta": [-(left + right), -(top + bottom)],
            "anchoredPosition": [(left - right) / 2, (bottom - top) / 2], "pivot": [0.5, 0.5]}


def call(target, method, argument=None):
    c = {"target": {"ref": target}, "method": method}
    if argument is not None:
        c["argument"] = {"ref": argument}
    return c


def card(ids):
    """The card template: a MyToggle with its label, badge (`myContent`) and selected mark."""
    oid = ids()
    label = m.obj("字", [m.rect(ids, stretch=True), m.text(ids, "字", 76, CARD_INK, rich=False)])
    # The badge (top right) and the selected mark (bottom right) are drawn before the label, so
    # neither hides it.
    badge_id = ids()
    badge_img = m.image(ids, "#FFFFFF", sprite=BADGE_HARD)
    badge_obj = m.obj("标记", [m.rect(ids, (0, 0), (38, 38), anchor=(1, 1), pivot=(0.8, 0.8)),
                             badge_img], active=False, oid=badge_id)
    mark_img = m.image(ids, "#FFFFFF", sprite=SELECTED)
    mark = m.obj("选中", [m.rect(ids, (-4, 4), (40, 40), anchor=(1, 0), pivot=(1, 0)), mark_img])
    back = m.rounded(m.image(ids, "#FFFFFF", raycast=True))
    toggle = {"type": "MyToggle", "isOn": False, "targetGraphic": {"ref": back["id"]},
              "graphic": {"ref": mark_img["id"]}, "myContent": {"ref": badge_id}}
    return oid, m.obj("字卡模板", [m.rect(ids, (0, 0), (CELL, CELL)), back, toggle],
                      [badge_obj, mark, label], active=False, oid=oid)


def filter_toggle(ids, name, caption, pos, content=None):
    """A filter toggle of the right column: white, orange when on; `myContent` is the label
    (or `content`, the search box)."""
    oid = ids()
    back = m.rounded(m.image(ids, "#FFFFFF", raycast=True))
    on_img = m.rounded(m.image(ids, "#FFB74D"))
    on = m.obj("选中", [m.rect(ids, stretch=True), on_img])
    label_id = ids()
    label = m.obj("文字", [m.rect(ids, stretch=True),
                         m.text(ids, caption, 44, m.INK, rich=False, best_fit=True)], oid=label_id)
    comp_id = ids()
    toggle = {"type": "MyToggle", "id": comp_id, "isOn": False,
              "targetGraphic": {"ref": back["id"]}, "graphic": {"ref": on_img["id"]},
              "myContent": {"ref": content[0] if content else label_id}}
    children = [on, label] + ([content[1]] if content else [])
    return comp_id, m.obj(name, [m.rect(ids, pos, (250, 84)), back, toggle], children, oid=oid)


def search_box(ids, host):
    """The search input, shown over the first cards of the grid while search is on."""
    oid = ids()
    ph_img = {"type": "Text", "id": ids(), "text": "输入要找的字", "fontSize": 48,
              "color": m.GREY, "font": m.KAITI, "alignment": MIDDLE_LEFT,
              "raycastTarget": False, "richText": False}
    placeholder = m.obj("提示", [m.rect(ids, (0, 0), (330, 100)), ph_img])
    entered_text = {"type": "Text", "id": ids(), "text": "", "fontSize": 56, "color": m.INK,
                    "font": m.KAITI, "alignment": MIDDLE_LEFT, "raycastTarget": False,
                    "richText": False}
    entered = m.obj("文字", [m.rect(ids, (0, 0), (330, 100)), entered_text])
    back = m.rounded(m.image(ids, "#FFFFFF", raycast=True))
    field = {"type": "InputField", "targetGraphic": {"ref": back["id"]},
             "textComponent": {"ref": entered_text["id"]}, "placeholder": {"ref": ph_img["id"]},
             "onEndEdit": [call(host, "OnEndEdit")]}
    return oid, m.obj("搜索框", [m.rect(ids, (0, -150), (380, CELL)), back, field],
                      [placeholder, entered], active=False, oid=oid)


def reading_types(ids, host):
    """The reading-type toggles 字 词 无 in a column, with the marker behind the chosen one."""
    group_id = ids()
    marker_id = ids()
    marker = m.obj("读音标记", [m.rect(ids, (0, -42), (104, 96), anchor=(0.5, 1)),
                            m.image(ids, FRAME_ORANGE, sprite=FRAME) | {"imageType": m.SLICED}],
                   oid=marker_id)
    toggles = [marker]
    for i, name in enumerate(("字", "词", "无")):
        comp_id = ids()
        back = m.rounded(m.image(ids, "#FFFFFF", raycast=True))
        toggle = {"type": "Toggle", "id": comp_id, "isOn": name == "字",
                  "targetGraphic": {"ref": back["id"]}, "group": {"ref": group_id},
                  "onValueChanged": [call(host, "OnClickReadingTypeToggle", comp_id)]}
        label = m.obj("文字", [m.rect(ids, stretch=True),
                             m.text(ids, name, 52, CARD_INK, rich=False)])
        toggles.append(m.obj(name, [m.rect(ids, (0, -42 - 96 * i), (84, 84), anchor=(0.5, 1)),
                                    back, toggle], [label]))
    return marker_id, m.obj("读音", [m.rect(ids, (135, -108), (110, 300), anchor=(0.5, 1),
                                         pivot=(0.5, 1)),
                                   {"type": "ToggleGroup", "id": group_id}], toggles)


def batch_buttons(ids, host):
    rows = [("重新学习", "OnClickStudyNow"), ("写字练习", "OnClickBtnWriting"),
            ("小狗测验", "OnClickDogGame"), ("小猫复习", "OnClickCatGame"),
            ("设为难字", "OnClickBtnSetFocusOn"), ("取消难字", "OnClickBtnSetFocusOff"),
            ("设为跳字", "OnClickBtnSetIgnoreOn"), ("取消跳字", "OnClickBtnSetIgnoreOff")]
    ids_out, objs = [], []
    for i, (caption, method) in enumerate(rows):
        x = -95 if i % 2 == 0 else 95
        y = -470 - 100 * (i // 2)
        bid, b = m.button(ids, caption, caption, (x, y), (180, 88), "#FFFFFF",
                          calls=[call(host, method)], font_size=42)
        b["components"][0].update({"anchorMin": [0.5, 1], "anchorMax": [0.5, 1]})
        b["components"][1]["sprite"] = m.ROUNDED
        b["children"][0]["components"][1]["color"] = m.INK
        ids_out.append(bid)
        objs.append(b)
    return ids_out, objs


def legend(ids, host):
    """The legend button: a blue swatch 已学 and a white one 未学; a tap explains them."""
    blue = m.obj("已学", [m.rect(ids, (-80, 0), (150, 70)),
                        m.rounded(m.image(ids, PANEL_BLUE))],
                 [m.obj("文字", [m.rect(ids, stretch=True),
                                 m.text(ids, "已学", 40, "#FFFFFF", rich=False)])])
    white = m.obj("未学", [m.rect(ids, (80, 0), (150, 70)),
                         m.rounded(m.image(ids, "#FFFFFF"))],
                  [m.obj("文字", [m.rect(ids, stretch=True),
                                  m.text(ids, "未学", 40, CARD_INK, rich=False)])])
    back = m.rounded(m.image(ids, "#E3F2FD", raycast=True))
    b = {"type": "Button", "targetGraphic": {"ref": back["id"]},
         "onClick": [call(host, "OnClickBtnVerticleTip")]}
    return m.obj("颜色说明", [m.rect(ids, (0, -880), (360, 90), anchor=(0.5, 1)), back, b],
                 [blue, white])


def count(ids):
    """已选 [n] 个; the "+1" template sits above the number (inactive)."""
    popup_id = ids()
    popup = m.obj("加减一", [m.rect(ids, (0, 100), (140, 80)),
                           m.text(ids, "+1", 56, m.GREEN, rich=False)], active=False,
                  oid=popup_id)
    count_id = ids()
    number = m.obj("已选数量", [m.rect(ids, (-10, -45), (110, 90), anchor=(0.5, 1)),
                              m.text(ids, "0", 64, m.ORANGE, rich=False)], [popup], oid=count_id)
    before = m.obj("已选", [m.rect(ids, (-130, -45), (130, 90), anchor=(0.5, 1)),
                          m.text(ids, "已选", 48, m.INK, rich=False)])
    after = m.obj("个字", [m.rect(ids, (110, -45), (110, 90), anchor=(0.5, 1)),
                         m.text(ids, "个字", 48, m.INK, rich=False)])
    return count_id, popup_id, [before, number, after]


def library():
    ids = m.Ids()
    root_id = ids()
    host = ids()

    # The card area: a blue panel and the grid anchored at its top (the code sets the offset).
    grid_id = ids()
    grid = m.obj("字卡网格", [m.rect(ids, (0, -60), (GRID_W, GRID_H), anchor=(0.5, 1),
                                  pivot=(0.5, 1)),
                            {"type": "GridLayoutGroup", "id": grid_id, "cellSize": [CELL, CELL],
                             "spacing": [GAP, GAP], "constraint": 1,
                             "constraintCount": COLUMNS, "childAlignment": 0}])
    area = m.obj("卡片区", [margins(ids, LEFT, RIGHT, TOP, BOTTOM),
                          m.rounded(m.image(ids, PANEL_BLUE), m.ROUNDED_PANEL)], [grid])
    card_id, card_obj = card(ids)
    frame_id = ids()
    frame_obj = m.obj("当前字框", [m.rect(ids, (0, 0), (CELL + 12, CELL + 12)),
                                m.image(ids, FRAME_ORANGE, sprite=FRAME) | {"imageType": m.SLICED}],
                      active=False, oid=frame_id)

    # The top band: page turns, page text and grade label centred over the card area.
    mid = (LEFT - RIGHT) / 2
    # The code binds the page turns (-1 and +1) and the close button.
    prev_id, prev = m.button(ids, "上一页", "‹", (mid - 200, -95), (100, 100), m.BLUE,
                             font_size=72)
    next_id, nxt = m.button(ids, "下一页", "›", (mid + 200, -95), (100, 100), m.BLUE,
                            font_size=72)
    for b in (prev, nxt):
        b["components"][0].update({"anchorMin": [0.5, 1], "anchorMax": [0.5, 1]})
    page_id = ids()
    page = m.obj("页码", [m.rect(ids, (mid, -95), (180, 100), anchor=(0.5, 1)),
                        m.text(ids, "1/1", 60, m.INK, rich=False)], oid=page_id)
    grade_id = ids()
    grade = m.obj("年级", [m.rect(ids, (mid + 430, -95), (330, 100), anchor=(0.5, 1)),
                         m.text(ids, "", 56, m.ORANGE, rich=False, best_fit=True)], oid=grade_id)
    close_id, close = m.button(ids, "关闭", "×", (-95, -95), (110, 110), m.GREY, font_size=64)
    close["components"][0].update({"anchorMin": [1, 1], "anchorMax": [1, 1]})

    # The right column.
    count_text, popup_text, count_objs = count(ids)
    box_id, box = search_box(ids, host)
    focus_id, focus = filter_toggle(ids, "只看难字", "只看难字0", (-60, -150))
    ignore_id, ignore = filter_toggle(ids, "只看跳字", "只看跳字0", (-60, -246))
    search_id, search = filter_toggle(ids, "搜一搜", "搜一搜", (-60, -342), (box_id, box))
    for t in (focus, ignore, search):
        t["components"][0].update({"anchorMin": [0.5, 1], "anchorMax": [0.5, 1]})
    marker_id, readings = reading_types(ids, host)
    button_ids, buttons = batch_buttons(ids, host)
    column = m.obj("右栏", [{"type": "RectTransform", "id": ids(), "anchorMin": [1, 0],
                           "anchorMax": [1, 1], "sizeDelta": [RIGHT - 20, -(TOP + 20)],
                           "anchoredPosition": [-RIGHT / 2, -(TOP - 20) / 2],
                           "pivot": [0.5, 0.5]}],
                   count_objs + [focus, ignore, search, readings] + buttons + [legend(ids, host)])

    # The tip strip: off the left edge until a reading type is chosen.
    tip_rect = ids()
    tip = m.obj("提示条", [{"type": "RectTransform", "id": tip_rect, "anchorMin": [0, 0],
                          "anchorMax": [0, 0], "pivot": [0, 0.5], "sizeDelta": [725, 100],
                          "anchoredPosition": [-725, 270]},
                         m.rounded(m.image(ids, "#FFB74D"))],
                [m.obj("文字", [m.rect(ids, stretch=True),
                                m.text(ids, "", 56, m.INK, rich=False)])])
    tip_holder = m.obj("提示栏", [m.rect(ids, (0, BOTTOM / 2 - 270), (0, 0), anchor=(0, 0),
                                      pivot=(0, 0))], [tip])

    component = {"type": "WholeViewOfAllWords", "id": host,
                 "gridForWords": {"ref": grid_id}, "wordModel": {"ref": card_id},
                 "highlightFrame": {"ref": frame_id},
                 "btnPrevious": {"ref": prev_id}, "btnNext": {"ref": next_id},
                 "btnClose": {"ref": close_id},
                 "pageTxt": {"ref": page_id},
                 "gradeLabel_zandor_20260526": {"ref": grade_id},
                 "onlyShowFocus": {"ref": focus_id}, "onlyShowIgnore": {"ref": ignore_id},
                 "onlyShowSearch": {"ref": search_id},
                 "popupPrefab": {"ref": popup_text}, "choosedCount": {"ref": count_text},
                 "fixButtons": [{"ref": b} for b in button_ids],
                 "flatSpr": m.ROUNDED, "stereoSpr": STEREO,
                 "focusSpr": BADGE_HARD, "ignoreSpr": BADGE_SKIP,
                 "focusCol": "#FFE0E0", "ignoreCol": "#E8E8E8",
                 "highlightToggle": {"ref": marker_id}, "showTip": {"ref": tip_rect}}
    children = [area, card_obj, frame_obj, prev, page, nxt, grade, close, column, tip_holder]
    root = m.obj(NAME, [m.rect(ids, stretch=True), m.image(ids, "#E8F4FD", raycast=True),
                        component], children, oid=root_id)
    return root


def write():
    pictures()
    m.write("跨场景的资源/%s.prefab.json" % NAME, library())


if __name__ == "__main__":
    write()
