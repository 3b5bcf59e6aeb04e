"""The idiom chapters page's template 跨场景的资源/成语列表-全部 (FlowLinePlaygroundIdiomMono).

Called by make_features_content.py (`write()`, from the repository root); runs on its own too:
    python3 tools/features_content/idiom_chapters.py

It writes, under content/:
    跨场景的资源/成语列表-全部.prefab.json   the page, which the features screen shows for the
                                            playing link "成语列表-全部"
The layout is in canvas units of a canvas 1242 high (the features screen's scaler matches the
height; the width runs from 1656 at 4:3 to 2690 on the widest phones, so everything keeps
within x +-828). The top band holds the title (clear of the screen's back button top left); the
bottom band (130) the page counter between the arrows of the view that shows. Two views fill
the middle, one shown at a time:
    图片页   the picture cards' row "图片卡片" (a horizontal layout; the code sets its bottom
             inset by the screen's ratio), two cards of 640 x 760 a page, and ‹ › "上一组"
             "下一组";
    名字页   the grid "名字格" of the twenty name buttons (5 x 4 cells of 280 x 110; the code
             sets its top inset), and ‹ › "上一页" "下一页".
A picture card (template "成语卡片模版", inactive) holds, by name: "标题" (the title, Kaiti),
"缩略图" (the thumbnail), "副标题", "监听板" (the press area over them, an EventTrigger the code
listens on), "续集" (the part buttons' container, hidden) and "续集的按钮模版" (the part button
copied into "续集", a pale panel over the thumbnail, 150 lower each). A name button (template "名字按钮模版", inactive) calls
OnClickBtnName with its own Button. The reader is the idiom story reader's template
(预制体-识字/成语故事), the same one the card carousel plays.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "app_content"))

import make_app_content as m  # noqa: E402

NAME = "成语列表-全部"
PATH = "跨场景的资源/" + NAME
READER = "预制体-识字/成语故事"
PINYIN_FONT = "Andika"
BACKGROUND = "#FFF3E0"
CARD_BACK = "#FFFFFF"
INK = "#4E342E"
SUBTITLE_INK = "#8D6E63"
NAME_BUTTON = "#FFD772"
ARROW = "#FB8C00"
PART = "#C9FF7E"

TOP, BOTTOM = 200, 130
CARD_W, CARD_H = 640, 760
CARD_GAP = 120
CELL_W, CELL_H, COLUMNS = 340, 110, 5
CELL_GAP = 30
GRID_W = COLUMNS * CELL_W + (COLUMNS - 1) * CELL_GAP
# The part buttons' column lies on a pale panel over the thumbnail; the first button's place is
# the template's, in the card's frame, and the copies go into the panel, which is centred on the
# thumbnail, so they fall 150 apart from 170 down in the card.
THUMB_AT, THUMB_SIZE = (0, 30), (CARD_W - 80, 420)
PANEL_SIZE = (CARD_W - 40, 440)
PART_AT, PART_SIZE = (0, 140), (320, 120)


def call(target, method, argument=None):
    c = {"target": {"ref": target}, "method": method}
    if argument is not None:
        c["argument"] = {"ref": argument}
    return c


def card(ids):
    """The picture card template (inactive)."""
    oid = ids()
    back = m.rounded(m.image(ids, CARD_BACK), m.ROUNDED_PANEL)
    title = m.obj("标题", [m.rect(ids, (0, 310), (CARD_W - 40, 110)),
                         m.text(ids, "", 80, INK, rich=False, best_fit=True)])
    thumbnail = m.obj("缩略图", [m.rect(ids, THUMB_AT, THUMB_SIZE),
                              dict(m.image(ids, "#FFFFFF"), preserveAspect=True)])
    subtitle = m.obj("副标题", [m.rect(ids, (0, -250), (CARD_W - 60, 90)),
                              m.text(ids, "", 52, SUBTITLE_INK, rich=False, best_fit=True)])
    press = m.obj("监听板", [m.rect(ids, stretch=True), m.image(ids, "#FFFFFF00", raycast=True),
                           {"type": "EventTrigger"}])
    parts = m.obj("续集", [m.rect(ids, THUMB_AT, PANEL_SIZE),
                         m.rounded(m.image(ids, "#FFFFFFE0", raycast=True), m.ROUNDED_PANEL)],
                  active=False)
    face = m.rounded(m.image(ids, PART, raycast=True))
    label = m.obj("Label", [m.rect(ids, stretch=True), m.text(ids, "第1集", 60, INK, rich=False)])
    part = m.obj("续集的按钮模版",
                 [m.rect(ids, PART_AT, PART_SIZE), face,
                  {"type": "Button", "targetGraphic": {"ref": face["id"]},
                   "pressedSprite": m.ROUNDED_PRESSED}],
                 [label], active=False)
    return oid, m.obj("成语卡片模版", [m.rect(ids, (0, 0), (CARD_W, CARD_H)), back],
                      [title, thumbnail, subtitle, press, parts, part], active=False, oid=oid)


def name_button(ids, host):
    """The name button template (inactive): its press calls OnClickBtnName with its Button."""
    oid = ids()
    face = m.rounded(m.image(ids, NAME_BUTTON, raycast=True))
    comp = ids()
    inset = dict(m.rect(ids, stretch=True), sizeDelta=[-48, -16])
    label = m.obj("Label", [inset, m.text(ids, "", 52, INK, rich=False, best_fit=True)])
    return oid, m.obj("名字按钮模版",
                      [m.rect(ids, (0, 0), (CELL_W, CELL_H)), face,
                       {"type": "Button", "id": comp, "targetGraphic": {"ref": face["id"]},
                        "pressedSprite": m.ROUNDED_PRESSED,
                        "onClick": [call(host, "OnClickBtnName", comp)]}],
                      [label], active=False, oid=oid)


def arrow(ids, name, caption, x):
    oid, b = m.button(ids, name, caption, (x, BOTTOM / 2), (110, 110), ARROW, font_size=80)
    b["components"][0].update({"anchorMin": [0.5, 0], "anchorMax": [0.5, 0]})
    return oid, b


def page():
    ids = m.Ids()
    root_id = ids()
    host = ids()

    # The picture view: the row of cards between the bands.
    row_id = ids()
    row = m.obj("图片卡片", [{"type": "RectTransform", "id": ids(), "anchorMin": [0, 0],
                            "anchorMax": [1, 1], "sizeDelta": [0, -TOP],
                            "anchoredPosition": [0, -TOP / 2], "pivot": [0.5, 0.5]},
                           {"type": "HorizontalLayoutGroup", "spacing": CARD_GAP,
                            "childAlignment": 4, "padding": [0, 0, 0, 150],
                            "childControlWidth": False, "childControlHeight": False,
                            "childForceExpandWidth": False, "childForceExpandHeight": False}],
                 oid=row_id)
    prev_group_id, prev_group = arrow(ids, "上一组", "‹", -260)
    next_group_id, next_group = arrow(ids, "下一组", "›", 260)
    pictures = m.obj("图片页", [m.rect(ids, stretch=True)], [row, prev_group, next_group])

    # The name-button view: the grid, its top inset set by the code.
    grid_id = ids()
    grid = m.obj("名字格", [{"type": "RectTransform", "id": ids(), "anchorMin": [0.5, 0],
                          "anchorMax": [0.5, 1], "sizeDelta": [GRID_W, 0],
                          "anchoredPosition": [0, 0], "pivot": [0.5, 0.5]},
                         {"type": "GridLayoutGroup", "cellSize": [CELL_W, CELL_H],
                          "spacing": [CELL_GAP, CELL_GAP], "constraint": 1,
                          "constraintCount": COLUMNS, "childAlignment": 1,
                          "padding": [0, 0, 300, 0]}], oid=grid_id)
    prev_page_id, prev_page = arrow(ids, "上一页", "‹", -260)
    next_page_id, next_page = arrow(ids, "下一页", "›", 260)
    names = m.obj("名字页", [m.rect(ids, stretch=True)], [grid, prev_page, next_page],
                  active=False)

    card_id, card_model = card(ids)
    button_id, button_model = name_button(ids, host)
    title = m.obj("标题", [m.rect(ids, (0, -110), (700, 120), anchor=(0.5, 1)),
                         m.text(ids, "成语故事", 84, INK, rich=False)])
    counter_id = ids()
    counter = m.obj("页码", [m.rect(ids, (0, BOTTOM / 2), (300, 110), anchor=(0.5, 0)),
                           m.text(ids, "1 / 1", 56, INK, font=PINYIN_FONT, rich=False)],
                    oid=counter_id)

    component = {"type": "FlowLinePlaygroundIdiomMono", "id": host,
                 "cardModel": {"ref": card_id}, "btnModel": {"ref": button_id},
                 "bgParent": {"ref": row_id}, "noBgParent": {"ref": grid_id},
                 "previousBtn": {"ref": prev_group_id}, "nextBtn": {"ref": next_group_id},
                 "previousPageBtn": {"ref": prev_page_id}, "nextPageBtn": {"ref": next_page_id},
                 "pageText": {"ref": counter_id}, "readingPage": READER}
    children = [title, pictures, names, counter, card_model, button_model]
    return m.obj(NAME, [m.rect(ids, stretch=True), m.image(ids, BACKGROUND, raycast=True),
                        component], children, oid=root_id)


def write():
    m.write(PATH + ".prefab.json", page())
    return PATH


if __name__ == "__main__":
    write()
