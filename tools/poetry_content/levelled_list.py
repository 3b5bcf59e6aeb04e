"""The levelled-reading template 跨场景的资源/预制体-分级阅读-列表.

Called by make_poetry_content.py (`write()`, from the repository root); runs on its own too:
    python3 tools/poetry_content/levelled_list.py

It writes content/跨场景的资源/预制体-分级阅读-列表.json, the list and its player
(PlaygroundLevelledReadingMono), made by the features screen (the list of rhymes) and at the end
of a lesson (one rhyme played at once):
    the list panel "列表": its title, the rows' column "行" (a vertical layout; the code sets the
        rows per page and their spacing for the screen) holding the row template "行模板"
        (inactive; a button calling PlayKidSongByName with itself, its `Note` parts 0 title,
        1 preview, 2 category, 3 book page, each on a pale background the code tints, and 4 an
        empty object the code names by the rhyme's key);
    the bottom band "底部" (the badge's parent while the list shows): the previous and next page
        buttons, the page label "1 / 2" and the badge "页码" (a button calling OnClickPageInfo,
        with its text "点击：页码？");
    the read-along page "点读页" (reading_page.page_object), inactive (shown once its rhyme is
        set).
The layout is in canvas units of a canvas 1242 high (the scalers match the height; the width runs
from 1656 at 4:3 to 2690 on the widest phones): the screen's back button keeps the top left, the
rows run between a top band of 200 and a bottom band of 170 (eight rows of 80 with 35 between
them fit on a tablet), stretched across the screen less 130 each side.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "app_content"))
sys.path.insert(0, HERE)

import make_app_content as m  # noqa: E402
import reading_page  # noqa: E402

NAME = "预制体-分级阅读-列表"
PATH = "跨场景的资源/" + NAME + ".json"

BACKGROUND = "#FFF6E2"
INK = "#3E2723"
BROWN = "#8A6D3B"
PART_BACKGROUND = "#F0EDEDC8"  # the code's colour for a row that is not the stored rhyme
TOP, BOTTOM = 200, 170
ROW_H = 80
SPACING = 60  # the template's (phones); tablets and wide phones get the code's
SIDE = 130
TITLE_W, CATEGORY_W, PAGE_W, GAP = 380, 170, 150, 16


def call(target, method, argument=None):
    c = {"target": {"ref": target}, "method": method}
    if isinstance(argument, bool):
        c["argument"] = argument
    elif argument is not None:
        c["argument"] = {"ref": argument}
    return c


def part(ids, name, rect, value, size, align=m.CENTER, best_fit=False):
    """A row part: a pale rounded background with its text."""
    oid = ids()
    inset = m.rect(ids, stretch=True)
    inset["sizeDelta"] = [-24, 0]  # the text clear of the rounded ends
    label = m.obj("字", [inset,
                         m.text(ids, value, size, INK, align, rich=False, best_fit=best_fit)])
    return oid, m.obj(name, [rect, m.rounded(m.image(ids, PART_BACKGROUND))], [label], oid=oid)


def side_rect(ids, left, width, anchor_x):
    """A part of `width` at `left` from its anchor (0 the row's left, 1 its right)."""
    r = m.rect(ids, (left, 0), (width, ROW_H - 8), anchor=(anchor_x, 0.5), pivot=(anchor_x, 0.5))
    return r


def row_template(ids, list_id):
    row_id = ids()
    button_id = ids()
    hit = m.image(ids, "#FFFFFF00", raycast=True)
    title_id, title = part(ids, "标题", side_rect(ids, 0, TITLE_W, 0), "儿歌", 46,
                           best_fit=True)
    left = TITLE_W + GAP
    right = PAGE_W + GAP + CATEGORY_W + GAP
    preview_rect = {"type": "RectTransform", "id": ids(), "anchorMin": [0, 0.5],
                    "anchorMax": [1, 0.5], "pivot": [0.5, 0.5],
                    "sizeDelta": [-(left + right), ROW_H - 8],
                    "anchoredPosition": [(left - right) / 2, 0]}
    preview_id, preview = part(ids, "预览", preview_rect, "", 34, align=3, best_fit=True)
    sort_id, sort = part(ids, "分类", side_rect(ids, -(PAGE_W + GAP), CATEGORY_W, 1), "", 40)
    page_id, page = part(ids, "页码", side_rect(ids, 0, PAGE_W, 1), "", 40)
    key_id = ids()
    key = m.obj("儿歌", [m.rect(ids, size=(0, 0))], oid=key_id)
    note = {"type": "Note", "id": ids(),
            "mySiblings": [{"ref": i} for i in (title_id, preview_id, sort_id, page_id, key_id)]}
    button = {"type": "Button", "id": button_id, "targetGraphic": {"ref": hit["id"]},
              "onClick": [call(list_id, "PlayKidSongByName", button_id)]}
    layout = {"type": "LayoutElement", "id": ids(), "preferredHeight": ROW_H, "minHeight": ROW_H}
    return row_id, m.obj("行模板", [m.rect(ids, size=(0, ROW_H)), hit, button, note, layout],
                         [title, preview, sort, page, key], active=False, oid=row_id)


def list_panel(ids, list_id):
    row_id, row = row_template(ids, list_id)
    column_id = ids()
    column = m.obj("行", [{"type": "RectTransform", "id": ids(), "anchorMin": [0, 0],
                           "anchorMax": [1, 1], "pivot": [0.5, 1],
                           "sizeDelta": [-2 * SIDE, -(TOP + BOTTOM)],
                           "anchoredPosition": [0, -TOP]},
                          {"type": "VerticalLayoutGroup", "id": ids(), "spacing": SPACING,
                           "childAlignment": 1, "childControlWidth": True,
                           "childForceExpandWidth": True, "childControlHeight": False,
                           "childForceExpandHeight": False}],
                   [row], oid=column_id)
    title = m.obj("标题", [m.rect(ids, (0, -100), (900, 120), anchor=(0.5, 1)),
                           m.text(ids, "分级阅读·儿歌", 72, "#E65100", rich=False)])
    return row_id, column_id, m.obj("列表", [m.rect(ids, stretch=True)], [title, column])


def bottom_band(ids, list_id):
    band_id = ids()
    prev_btn = ids()
    next_btn = ids()

    def page_button(name, caption, x, comp, forward):
        img = m.rounded(m.image(ids, m.ORANGE, raycast=True))
        label = m.obj("Label", [m.rect(ids, stretch=True), m.text(ids, caption, 52, "#FFFFFF")])
        # The code binds the click (next: true, previous: false).
        return m.obj(name, [m.rect(ids, (x, 0), (240, 110)), img,
                            {"type": "Button", "id": comp, "targetGraphic": {"ref": img["id"]},
                             "pressedSprite": m.ROUNDED_PRESSED}], [label])

    prev = page_button("上一页", "上一页", -300, prev_btn, False)
    nxt = page_button("下一页", "下一页", 300, next_btn, True)
    info_text = m.text(ids, "1 / 1", 56, BROWN, rich=False)
    info = m.obj("页数", [m.rect(ids, (0, 0), (300, 100)), info_text])
    badge_rect = ids()
    badge_button = ids()
    badge_img = m.rounded(m.image(ids, "#FFE0B2", raycast=True))
    badge = m.obj("页码", [{"type": "RectTransform", "id": badge_rect, "anchorMin": [0, 0.5],
                           "anchorMax": [0, 0.5], "pivot": [0.5, 0.5], "sizeDelta": [300, 76],
                           "anchoredPosition": [40 + 150, 0]},
                          badge_img,
                          {"type": "Button", "id": badge_button,
                           "targetGraphic": {"ref": badge_img["id"]},
                           "onClick": [call(list_id, "OnClickPageInfo")]}],
                  [m.obj("字", [m.rect(ids, stretch=True),
                                m.text(ids, "点击：页码？", 40, INK, rich=False)])])
    band = m.obj("底部", [{"type": "RectTransform", "id": ids(), "anchorMin": [0, 0],
                           "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, BOTTOM],
                           "anchoredPosition": [0, 0]}],
                 [prev, info, nxt, badge], oid=band_id)
    return band_id, prev_btn, next_btn, info_text["id"], badge_rect, band


def template():
    ids = m.Ids()
    root_id = ids()
    list_id = ids()
    row_id, column_id, panel = list_panel(ids, list_id)
    band_id, prev_btn, next_btn, info_id, badge_rect, band = bottom_band(ids, list_id)
    panel["children"].append(band)
    page = reading_page.page_object(ids, name="点读页", active=False)
    page_id = page["id"]
    component = {"type": "PlaygroundLevelledReadingMono", "id": list_id,
                 "playingSongGO": {"ref": page_id},
                 "pageNum": {"ref": badge_rect}, "bottom": {"ref": band_id},
                 "content": {"ref": column_id}, "template": {"ref": row_id},
                 "btnPrev": {"ref": prev_btn}, "btnNext": {"ref": next_btn},
                 "pageInfo": {"ref": info_id}, "everyPageMaxLine": 6}
    return m.obj(NAME, [m.rect(ids, stretch=True), m.image(ids, BACKGROUND, raycast=True),
                        component], [panel, page], oid=root_id)


def write():
    m.write(PATH, template())


if __name__ == "__main__":
    write()
