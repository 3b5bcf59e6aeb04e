"""The mascot drama popup 跨场景的资源/预制体-小剧场.

Called by make_listening_content.py (`write()`, from the repository root). It writes
    跨场景的资源/预制体-小剧场.prefab.json   the popup (PlaygroundZuvoDramaMono, its own audio
                                            source): a paper panel centred on the canvas (the
                                            code puts the dimming shield behind it) with the
                                            title "小剧场", the close button "关闭" (top right),
                                            the story's mascot "小狗" (the pictures pack's dog, as
                                            in the lesson story), the menu "菜单" (a column with
                                            the inactive button template "按钮模板": its bound
                                            OnClickButton gets its own button; the code makes one
                                            copy an episode) and the inactive text area "文字区"
                                            (the lines "行容器" stacked top down, each new line
                                            placed first: the column is reversed; the inactive
                                            line template "行模板", a row whose first child "首字"
                                            takes no width, and the inactive character template
                                            "字模板", Kaiti)
The canvas is 1242 units high and at least 1656 wide (4:3): the panel (1600 x 1120) fits it, and
a line of 16 characters (64 units each) fits the text area.
"""
import make_app_content as m

PATH = "跨场景的资源/预制体-小剧场"

PANEL_W, PANEL_H = 1600, 1120
AREA_POS, AREA_SIZE = (200, -60), (1120, 920)
AREA_PAD = 40
CELL_W, ROW_H, ROW_GAP = 64, 84, 12
WORD_SIZE = 58
MENU_POS, MENU_SIZE = (-590, -150), (320, 620)
BUTTON_SIZE, BUTTON_GAP = (300, 104), 16
MASCOT_POS, MASCOT_SIZE = (-590, 320), (260, 260)
AREA_COLOUR = "#FFF3D6"


def call(target, method, argument=None):
    c = {"target": {"ref": target}, "method": method}
    if argument is not None:
        c["argument"] = {"ref": argument}
    return c


def menu(ids, host):
    """The menu column with its inactive button template; returns (menu id, model id, object)."""
    model_id, button_id = ids(), ids()
    img = m.rounded(m.image(ids, m.GREEN, raycast=True))
    button = {"type": "Button", "id": button_id, "targetGraphic": {"ref": img["id"]},
              "pressedSprite": m.ROUNDED_PRESSED,
              "onClick": [call(host, "OnClickButton", button_id)]}
    label = m.obj("字", [m.rect(ids, stretch=True),
                        m.text(ids, "", 52, "#FFFFFF", rich=False)])
    model = m.obj("按钮模板", [m.rect(ids, (0, 0), BUTTON_SIZE), img, button], [label],
                  active=False, oid=model_id)
    menu_id = ids()
    column = m.obj("菜单", [m.rect(ids, MENU_POS, MENU_SIZE),
                          {"type": "VerticalLayoutGroup", "id": ids(), "childAlignment": 1,
                           "spacing": BUTTON_GAP, "childForceExpandWidth": False,
                           "childForceExpandHeight": False}],
                   [model], oid=menu_id)
    return menu_id, model_id, column


def text_area(ids):
    """The inactive text area; returns (area id, line template id, word template id, object)."""
    first = m.obj("首字", [m.rect(ids, (0, 0), (0, ROW_H)),
                          m.text(ids, "", WORD_SIZE, m.INK, rich=False)])
    line_id = ids()
    line = m.obj("行模板", [m.rect(ids, (0, 0), (CELL_W * 16, ROW_H)),
                          {"type": "HorizontalLayoutGroup", "id": ids(), "childAlignment": 3,
                           "spacing": 0, "childForceExpandWidth": False,
                           "childForceExpandHeight": False}],
                 [first], active=False, oid=line_id)
    pad = {"type": "RectTransform", "id": ids(), "anchorMin": [0, 0], "anchorMax": [1, 1],
           "pivot": [0.5, 0.5], "sizeDelta": [-2 * AREA_PAD, -2 * AREA_PAD],
           "anchoredPosition": [0, 0]}
    lines = m.obj("行容器", [pad,
                          {"type": "VerticalLayoutGroup", "id": ids(), "childAlignment": 0,
                           "spacing": ROW_GAP, "reverseArrangement": True,
                           "childForceExpandWidth": False, "childForceExpandHeight": False}],
                  [line])
    word_id = ids()
    word = m.obj("字模板", [m.rect(ids, (0, 0), (CELL_W, ROW_H)),
                          m.text(ids, "", WORD_SIZE, m.INK, rich=False)],
                 active=False, oid=word_id)
    area_id = ids()
    area = m.obj("文字区", [m.rect(ids, AREA_POS, AREA_SIZE),
                          m.rounded(m.image(ids, AREA_COLOUR), m.ROUNDED_PANEL)],
                 [lines, word], active=False, oid=area_id)
    return area_id, line_id, word_id, area


def popup():
    ids = m.Ids()
    root_id, host = ids(), ids()
    menu_id, model_id, column = menu(ids, host)
    area_id, line_id, word_id, area = text_area(ids)
    title_id, title = m.label_obj(ids, "标题", "小剧场", (0, PANEL_H / 2 - 80), (600, 90), 66,
                                  m.ORANGE, rich=False)
    close_id, close = m.button(ids, "关闭", "×", (PANEL_W / 2 - 70, PANEL_H / 2 - 70),
                               (110, 110), m.GREY, font_size=64)
    close_button = next(c for c in close["components"] if c["type"] == "Button")
    close_button["id"] = ids()
    mascot = m.obj("小狗", [m.rect(ids, MASCOT_POS, MASCOT_SIZE),
                          m.image(ids, "#FFFFFF", sprite="图片/狗")])
    component = {"type": "PlaygroundZuvoDramaMono", "id": host,
                 "model": {"ref": model_id}, "contentParent": {"ref": area_id},
                 "lineModel": {"ref": line_id}, "wordModel": {"ref": word_id},
                 "btnClose": {"ref": close_button["id"]}, "menuParent": {"ref": menu_id}}
    return m.obj("预制体-小剧场",
                 [m.rect(ids, (0, 0), (PANEL_W, PANEL_H)),
                  m.rounded(m.image(ids, m.PAPER, raycast=True), m.ROUNDED_PANEL),
                  {"type": "AudioSource", "id": ids(), "playOnAwake": False},
                  component],
                 [title, close, mascot, column, area], oid=root_id)


def write():
    m.write(PATH + ".prefab.json", popup())


if __name__ == "__main__":
    write()
