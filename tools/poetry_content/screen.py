"""The poetry screen: the scene 02二级菜单之诗 and its line-linking link.

Called by make_poetry_content.py: `write()` writes
    scenes/02二级菜单之诗.json              a camera, the camera canvas "Canvas" (the screen
                                           component FlowLineShowingPoetryMono, its `links`), the
                                           background, the poem list page (ReadingPoetryListPage:
                                           the row template with its five Note parts, the page
                                           buttons ‹ ›, the page label, the close button), the
                                           link holder, the back button (top left) and the next
                                           button "下一幕>>" (bottom right, hidden at start)
    02二级菜单之诗/诗句连线.prefab.json     the line-linking game of the clicked poem (GameBoss,
                                           the study's poem level without its own back button)

The canvas is a camera canvas (a world unit is 100 of its units) because the line-linking game
draws its connecting line in the world. Laid out for the narrowest screen (4:3, 1656 units wide).
"""
import copy
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "study_content"))

import make_app_content as m  # noqa: E402
import game_boss  # noqa: E402

SCENE = "02二级菜单之诗"
LINKS = [SCENE + "/赏古诗", SCENE + "/诗句连线", SCENE + "/读古诗", SCENE + "/摆一摆"]
BACKGROUND = "#FFF8E1"
ROW_W, ROW_H = 1400, 96
PAGE_W, PAGE_H = 1500, 1040
TERM = "#E65100"


def call(target, method, argument=None):
    c = {"target": {"ref": target}, "method": method}
    if argument is not None:
        c["argument"] = argument
    return c


def part(ids, name, width, size, color=m.INK, best_fit=False):
    """A row part: a rounded background (tinted by the page) with its text."""
    oid = ids()
    label = m.obj("文字", [m.rect(ids, stretch=True),
                         m.text(ids, "", size, color, rich=False, best_fit=best_fit)])
    return oid, m.obj(name, [m.rect(ids, (0, 0), (width, ROW_H - 10)),
                             m.rounded(m.image(ids, "#F0EDED"))], [label], oid=oid)


def row_template(ids, host):
    """The row (inactive): title, author, lines, the tapped cover named after the poem, the term
    label; a Note lists them by position."""
    oid = ids()
    title_id, title = part(ids, "诗名", 330, 52, best_fit=True)
    author_id, author = part(ids, "作者", 200, 44, "#5D4037", best_fit=True)
    lines_id, lines = part(ids, "诗句", 830, 32, "#5D4037", best_fit=True)
    cover_id = ids()
    cover = m.obj("点诗", [m.rect(ids, stretch=True), m.image(ids, "#FFFFFF00", raycast=True),
                         {"type": "Button", "onClick": [call(host, "PlayPoetry",
                                                              {"ref": cover_id})]},
                         {"type": "LayoutElement", "ignoreLayout": True}], oid=cover_id)
    term_id = ids()
    term = m.obj("学期", [m.rect(ids, (0, 0), (600, ROW_H)),
                        m.text(ids, "", 64, TERM, rich=False)], oid=term_id)
    note = {"type": "Note", "mySiblings": [{"ref": s} for s in
                                           (title_id, author_id, lines_id, cover_id, term_id)]}
    layout = {"type": "HorizontalLayoutGroup", "spacing": 12, "childAlignment": 3,
              "childControlWidth": False, "childControlHeight": False,
              "childForceExpandWidth": False, "childForceExpandHeight": False}
    return oid, m.obj("行模板", [m.rect(ids, (0, 0), (ROW_W, ROW_H)), layout, note],
                      [title, author, lines, cover, term], active=False, oid=oid)


def list_page(ids):
    """The page object (ReadingPoetryListPage) in its own holder, so the shield it puts behind
    itself stays under the links and the buttons."""
    page_id = ids()
    host = ids()
    content_id = ids()
    content = m.obj("行", [m.rect(ids, (0, 60), (ROW_W, PAGE_H - 160)),
                          {"type": "VerticalLayoutGroup", "spacing": 8, "childAlignment": 1,
                           "padding": [0, 0, 20, 0],
                           "childControlWidth": False, "childControlHeight": False,
                           "childForceExpandWidth": False, "childForceExpandHeight": False}],
                    oid=content_id)
    model_id, model = row_template(ids, host)
    bottom = -PAGE_H / 2 + 70
    prev_id, prev = m.button(ids, "上一页", "‹", (-220, bottom), (110, 100), m.BLUE,
                             font_size=72)
    next_id, nxt = m.button(ids, "下一页", "›", (220, bottom), (110, 100), m.BLUE, font_size=72)
    info_id, info = m.label_obj(ids, "页码", "1 / 1", (0, bottom), (280, 100), 56, m.INK,
                                rich=False)
    _, close = m.button(ids, "关闭", "关闭", (-110, -60), (170, 90), m.GREY,
                        calls=[call(host, "OnClickBtnClose")], font_size=48)
    close["components"][0].update({"anchorMin": [1, 1], "anchorMax": [1, 1]})
    prev_button = next(c for c in prev["components"] if c["type"] == "Button")
    next_button = next(c for c in nxt["components"] if c["type"] == "Button")
    prev_button["id"], next_button["id"] = ids(), ids()
    info_text = next(c for c in info["components"] if c["type"] == "Text")
    component = {"type": "ReadingPoetryListPage", "id": host, "content": {"ref": content_id},
                 "template": {"ref": model_id}, "btnPrev": {"ref": prev_button["id"]},
                 "btnNext": {"ref": next_button["id"]}, "screenInfo": {"ref": info_text["id"]},
                 "everyPageMaxLine": 5}
    page = m.obj("古诗列表", [m.rect(ids, (0, -80), (PAGE_W, PAGE_H)),
                            m.rounded(m.image(ids, "#FFFFFF", raycast=True), m.ROUNDED_PANEL),
                            component],
                 [content, model, prev, info, nxt, close], oid=page_id)
    return m.obj("列表层", [m.rect(ids, stretch=True)], [page])


def scene():
    ids = m.Ids()
    host = ids()
    links_id = ids()
    background = m.obj("背景", [m.rect(ids, stretch=True), m.image(ids, BACKGROUND)])
    holder = m.obj("环节", [m.rect(ids, stretch=True)], oid=links_id)
    back_id, back = m.button(ids, "返回", "返回", (150, -90), (220, 110), m.ORANGE, font_size=56)
    back["components"][0].update({"anchorMin": [0, 1], "anchorMax": [0, 1]})
    back_button = next(c for c in back["components"] if c["type"] == "Button")
    back_button["id"] = ids()
    _, nxt = m.button(ids, "下一幕", "下一幕>>", (-200, 80), (330, 110), m.GREEN, font_size=52)
    nxt["components"][0].update({"anchorMin": [1, 0], "anchorMax": [1, 0]})
    nxt["active"] = False
    next_button = next(c for c in nxt["components"] if c["type"] == "Button")
    next_button["id"] = ids()
    component = {"type": "FlowLineShowingPoetryMono", "id": host, "links": LINKS,
                 "canvas": {"ref": links_id}, "btnBack": {"ref": back_button["id"]},
                 "btnNext": {"ref": next_button["id"]}}
    canvas = {"name": "Canvas", "tag": "Canvas", "layer": m.UI,
              "components": [m.rect(ids), {"type": "Canvas", "renderMode": 1,
                                           "planeDistance": 10},
                             {"type": "CanvasScaler", "referenceResolution": [2208, 1242],
                              "matchWidthOrHeight": 1}, component],
              "children": [background, list_page(ids), holder, back, nxt]}
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
              "components": [{"type": "Camera", "orthographicSize": 6.21,
                              "backgroundColor": BACKGROUND}]}
    m.write("scenes/%s.json" % SCENE, {"objects": [camera, canvas]})


def find(node, name):
    if node.get("name") == name:
        return node
    for child in node.get("children", []):
        found = find(child, name)
        if found:
            return found
    return None


def connecting_lines():
    """The study's poem level as the link "诗句连线": its pictures and pointer frames as the study
    writer drew them, the poem panel a little shorter so the next button fits under it, and no
    back button of its own (the screen's goes back to the list), over a background of its own."""
    art = game_boss.ART
    pictures = tuple(art + n for n in ("盘子", "饼干", "高亮", "田字格", "卷轴", "光点"))
    root, _ = game_boss.page(m.Ids(), pictures)
    root = copy.deepcopy(root)
    root["name"] = "诗句连线"
    # Its own background over the list's shield, which stays behind the hidden list.
    ids = m.Ids()
    ids.n = 100000
    background = m.obj("背景", [m.rect(ids, stretch=True), m.image(ids, BACKGROUND)])
    root["children"] = [background] + [c for c in root["children"] if c["name"] != "返回"]
    boss = next(c for c in root["components"] if c["type"] == "GameBoss")
    boss.pop("btnBack", None)
    poetry = find(root, "Panel_Poetry")
    poetry["components"][0].update({"anchoredPosition": [game_boss.PANEL_AT[0], 60],
                                    "sizeDelta": [800, 1000]})
    title = find(poetry, "title")
    title["components"][0]["anchoredPosition"] = [0, 420]
    square = find(poetry, "Panel_Square")
    square["components"][0].update({"anchoredPosition": [0, 320], "sizeDelta": [760, 800]})
    m.write(SCENE + "/诗句连线.prefab.json", root)


def write():
    scene()
    connecting_lines()
