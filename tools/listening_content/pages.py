"""Listening content: the two playlist pages (written by write()).

It writes, under content/:
    跨场景的资源/预制体-成语一览图.prefab.json   the grid page (OnListeningPageMonoCommon): the
                                                idiom or history titles in a grid of 5 columns
    跨场景的资源/预制体-听古诗列表.prefab.json   the poem list page (OnListeningPoetryListPage):
                                                a poem a row (title, author, text, play button)
                                                under grade rows

The pages are created on the home screens' canvas, whose scaler expands from 2208 x 1242: a
phone is 1242 high (2208 to 2690 wide), a tablet up to 1656 high (2208 wide). Each page is a
panel 2000 wide stretched over the height less 30 above and below: the top band holds the
title and the close button, the bottom band (150) the page counter between ‹ and ›. The code
sets the rows a page holds and the top inset by the screen; the cells and rows are sized so
the tallest case (a tablet: 7 grid rows under 240, 8 poem rows under 80) fits.

Grid cell (template "格子模板", inactive): a rounded button tinted by the code (the stored entry
FACFEF, others FFD772) with a Kaiti text child; it calls PlayIdiom with itself.
Poem row (template "行模板", inactive): a horizontal layout with a Note whose parts are, in
order, the title, the author, the text (each a tinted rounded image with a text child), the
play button "听" (calls PlayPoetry with itself) and the grade cell (text only).
"""
import make_app_content as m

PANEL_W = 2000
MARGIN = 30
TOP_BAND = 150
BOTTOM_BAND = 150
# Grid: 5 columns.
CELL_W, CELL_H = 340, 150
CELL_GAP_X, CELL_GAP_Y = 30, 24
GRID_TOP = 150
# Poem rows.
ROW_W, ROW_H = 1880, 130
TERM = "#E65100"


def call(target, method, argument=None):
    c = {"target": {"ref": target}, "method": method}
    if argument is not None:
        c["argument"] = argument
    return c


def panel_rect(ids):
    """Centred, PANEL_W wide, the canvas height less MARGIN above and below."""
    return {"type": "RectTransform", "id": ids(), "anchorMin": [0.5, 0], "anchorMax": [0.5, 1],
            "sizeDelta": [PANEL_W, -2 * MARGIN], "anchoredPosition": [0, 0], "pivot": [0.5, 0.5]}


def band_rect(ids, width, top, bottom):
    """Stretched over the panel's height less `top` and `bottom`."""
    return {"type": "RectTransform", "id": ids(), "anchorMin": [0.5, 0], "anchorMax": [0.5, 1],
            "sizeDelta": [width, -(top + bottom)], "anchoredPosition": [0, (bottom - top) / 2],
            "pivot": [0.5, 0.5]}


def button_component(made):
    b = next(c for c in made["components"] if c["type"] == "Button")
    return b


def page_frame(ids, title, close_caption):
    """Title, close button (top right), ‹ page ›; returns the parts and the ids the page needs."""
    heading = m.obj("标题", [m.rect(ids, (0, -TOP_BAND / 2), (1200, 110), anchor=(0.5, 1)),
                           m.text(ids, title, 72, m.ORANGE, rich=False)])
    _, close = m.button(ids, "关闭", close_caption, (-140, -TOP_BAND / 2), (200, 100), m.GREY,
                        font_size=52)
    close["components"][0].update({"anchorMin": [1, 1], "anchorMax": [1, 1]})
    bottom = BOTTOM_BAND / 2
    _, prev = m.button(ids, "上一页", "‹", (-240, bottom), (120, 110), m.BLUE, font_size=80)
    _, nxt = m.button(ids, "下一页", "›", (240, bottom), (120, 110), m.BLUE, font_size=80)
    _, info = m.label_obj(ids, "页码", "1 / 1", (0, bottom), (300, 110), 60, m.INK, rich=False)
    for part in (prev, nxt, info):
        part["components"][0].update({"anchorMin": [0.5, 0], "anchorMax": [0.5, 0]})
    refs = {}
    for key, made in (("quit", close), ("prev", prev), ("next", nxt)):
        b = button_component(made)
        b["id"] = ids()
        refs[key] = b["id"]
    info_text = next(c for c in info["components"] if c["type"] == "Text")
    refs["info"] = info_text["id"]
    return [heading, close, prev, info, nxt], refs


def grid_cell(ids, host):
    oid = ids()
    img = m.rounded(m.image(ids, "#FFD772", raycast=True))
    b = {"type": "Button", "targetGraphic": {"ref": img["id"]},
         "pressedSprite": m.ROUNDED_PRESSED, "onClick": [call(host, "PlayIdiom", {"ref": oid})]}
    # One line high, so that a long title shrinks rather than breaks.
    label = m.obj("文字", [{"type": "RectTransform", "id": ids(), "anchorMin": [0, 0.5],
                           "anchorMax": [1, 0.5], "sizeDelta": [-24, 84],
                           "anchoredPosition": [0, 0], "pivot": [0.5, 0.5]},
                          m.text(ids, "", 60, m.INK, rich=False, best_fit=True)])
    label["components"][1]["resizeTextMinSize"] = 36
    return oid, m.obj("格子模板", [m.rect(ids, (0, 0), (CELL_W, CELL_H)), img, b], [label],
                      active=False, oid=oid)


def grid_page():
    ids = m.Ids()
    root_id = ids()
    host = ids()
    frame, refs = page_frame(ids, "点一点，听故事", "关闭")
    content_id = ids()
    content = m.obj("格子", [band_rect(ids, PANEL_W - 80, 0, BOTTOM_BAND),
                           {"type": "GridLayoutGroup", "cellSize": [CELL_W, CELL_H],
                            "spacing": [CELL_GAP_X, CELL_GAP_Y], "constraint": 1,
                            "constraintCount": 5, "childAlignment": 1,
                            "padding": [0, 0, GRID_TOP, 0]}], oid=content_id)
    cell_id, cell = grid_cell(ids, host)
    component = {"type": "OnListeningPageMonoCommon", "id": host,
                 "btnQuit": {"ref": refs["quit"]}, "btnPrev": {"ref": refs["prev"]},
                 "btnNext": {"ref": refs["next"]}, "pageInfo": {"ref": refs["info"]},
                 "content": {"ref": content_id}, "template": {"ref": cell_id}}
    return m.obj("预制体-成语一览图",
                 [panel_rect(ids), m.rounded(m.image(ids, m.PAPER, raycast=True),
                                             m.ROUNDED_PANEL), component],
                 [content, cell] + frame, oid=root_id)


def row_part(ids, name, width, size, color=m.INK):
    """A poem row part: a rounded background tinted by the page, with its text."""
    oid = ids()
    label = m.obj("文字", [{"type": "RectTransform", "id": ids(), "anchorMin": [0, 0],
                           "anchorMax": [1, 1], "sizeDelta": [-20, -8],
                           "anchoredPosition": [0, 0], "pivot": [0.5, 0.5]},
                          m.text(ids, "", size, color, rich=False, best_fit=True)])
    label["components"][1]["resizeTextMinSize"] = 28
    return oid, m.obj(name, [m.rect(ids, (0, 0), (width, ROW_H - 10)),
                             m.rounded(m.image(ids, "#F0EDED"))], [label], oid=oid)


def poem_row(ids, host):
    oid = ids()
    title_id, title = row_part(ids, "诗名", 380, 56)
    author_id, author = row_part(ids, "作者", 240, 46, "#5D4037")
    lines_id, lines = row_part(ids, "诗句", 1030, 40, "#5D4037")
    play_id, play = m.button(ids, "听", "听", (0, 0), (150, ROW_H - 20), m.GREEN, font_size=64)
    button_component(play)["onClick"] = [call(host, "PlayPoetry", {"ref": play_id})]
    grade_id = ids()
    grade = m.obj("年级", [m.rect(ids, (0, 0), (600, ROW_H)),
                         m.text(ids, "", 64, TERM, rich=False)], oid=grade_id)
    note = {"type": "Note", "mySiblings": [{"ref": s} for s in
                                           (title_id, author_id, lines_id, play_id, grade_id)]}
    layout = {"type": "HorizontalLayoutGroup", "spacing": 16, "childAlignment": 3,
              "childControlWidth": False, "childControlHeight": False,
              "childForceExpandWidth": False, "childForceExpandHeight": False}
    return oid, m.obj("行模板", [m.rect(ids, (0, 0), (ROW_W, ROW_H)), layout, note],
                      [title, author, lines, play, grade], active=False, oid=oid)


def poem_page():
    ids = m.Ids()
    root_id = ids()
    host = ids()
    frame, refs = page_frame(ids, "点一点，听古诗", "返回")
    content_id = ids()
    content = m.obj("行", [band_rect(ids, ROW_W, TOP_BAND, BOTTOM_BAND),
                          {"type": "VerticalLayoutGroup", "spacing": 12, "childAlignment": 1,
                           "padding": [0, 0, 20, 0],
                           "childControlWidth": False, "childControlHeight": False,
                           "childForceExpandWidth": False, "childForceExpandHeight": False}],
                    oid=content_id)
    row_id, row = poem_row(ids, host)
    component = {"type": "OnListeningPoetryListPage", "id": host,
                 "btnBack": {"ref": refs["quit"]}, "btnPrev": {"ref": refs["prev"]},
                 "btnNext": {"ref": refs["next"]}, "screenInfo": {"ref": refs["info"]},
                 "content": {"ref": content_id}, "template": {"ref": row_id}}
    return m.obj("预制体-听古诗列表",
                 [panel_rect(ids), m.rounded(m.image(ids, m.PAPER, raycast=True),
                                             m.ROUNDED_PANEL), component],
                 [content, row] + frame, oid=root_id)


def write():
    m.write("跨场景的资源/预制体-成语一览图.prefab.json", grid_page())
    m.write("跨场景的资源/预制体-听古诗列表.prefab.json", poem_page())
