"""The parents' notes booklet's template 跨场景的资源/预制体-家长必读-引导页.

Called by make_features_content.py (`write()`, from the repository root); runs on its own too:
    python3 tools/features_content/parents_notes.py

It writes, under content/:
    跨场景的资源/预制体-家长必读-引导页.prefab.json   the booklet (PlaygroundParentsNotesMono)
The booklet opens over the consent scene and the parents' area, whose canvases keep the whole
2208 x 1242 reference frame on screen at every shape (Expand): the root stretches over the canvas
(paper, blocking what is under it), the pages sit in a card of 1960 x 930 at the centre, the
paging buttons and the page text below it. Five pages, in this order (the code gives the page at
index 3 and the last page their special captions):
    0 一节课学什么        what a lesson plays, with pictures of the pictures pack
    1 难字和跳字          the hard and skipped characters of the character library
    2 家长验证            the parents' gate before settings
    3 课表                what the settings page changes (its next button says 改课表)
    4 (settings)          school situation, characters per lesson, minutes, the study links
The study-link toggles are copied by the code from the template toggle "环节模板" (inactive) in
the list "环节"; each toggle holds the box "框" with its check mark, its label "文字" and the
mark "高亮" that only 拼音 shows.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "app_content"))

import make_app_content as m  # noqa: E402

NAME = "预制体-家长必读-引导页"
PAPER = "#FFF8E7"
CARD = "#FFFFFF"
INK = "#3E2723"
TITLE = "#E65100"
SOFT = "#FFF3E0"
BLUE = "#1E88E5"
CHECK = "字卡/选中"
MIDDLE_LEFT = 3
UPPER_LEFT = 0

CARD_W, CARD_H = 1960, 930
CARD_Y = 60

SITUATIONS = ["还没上幼儿园", "幼儿园小班、中班", "幼儿园大班", "已经上小学"]

# Pages 0-3: a title, and rows of a picture (the pictures pack) and its line.
READING = [
    ("一节课学什么", [
        ("书", "看字形：古时候的字怎样变成今天的字。"),
        ("说话", "听讲解：字的读音、字形和意思。"),
        ("铅笔", "写一写：在田字格里照着写，再玩消消乐。"),
        ("星星", "考一考：学完了，小狗来出题，答对了有星星。"),
    ]),
    ("难字和跳字", [
        ("卡片", "字库里的每个字都是一张卡片。"),
        ("小狗", "孩子总记不住的字，设为难字：复习时多练几遍。"),
        ("小兔", "孩子早就会的字，设为跳字：学习时跳过它。"),
        ("学校", "难字和跳字随时可以在字库里改。"),
    ]),
    ("家长验证", [
        ("妈妈", "设置的地方有一道算术题，家长答对了才能进去。"),
        ("爸爸", "孩子点到设置，答不出题，设置就不会被改乱。"),
        ("宝宝", "答错了或者点“取消”，刚才的改动都不算。"),
    ]),
    ("课表", [
        ("太阳", "每天学一节课，一节课十来分钟就好。"),
        ("花", "下一页可以改课表：孩子的上学情况、每节课学几个字、学哪些环节。"),
        ("礼物", "课表改好了，点“完成”。"),
    ]),
]


def call(target, method, argument=None):
    c = {"target": {"ref": target}, "method": method}
    if isinstance(argument, bool):
        c["argument"] = argument
    elif argument is not None:
        c["argument"] = {"ref": argument}
    return c


def label(ids, name, value, pos, size, font_size=52, color=INK, align=m.CENTER, oid=None):
    return m.obj(name, [m.rect(ids, pos, size), m.text(ids, value, font_size, color, align,
                                                       rich=False)], oid=oid)


def reading_page(ids, index, title, rows):
    children = [label(ids, "标题", title, (0, CARD_H / 2 - 90), (1600, 120), 80, TITLE)]
    top = CARD_H / 2 - 240
    step = 165 if len(rows) == 4 else 200
    for i, (picture, line) in enumerate(rows):
        y = top - i * step
        back = m.obj("底", [m.rect(ids, (0, 0), (1700, step - 25)),
                           m.rounded(m.image(ids, SOFT))])
        side = min(130, step - 50)  # inside its row
        # The pack's 128-pixel sheets are sharp at this size and a quarter of the 256 ones.
        pic = m.obj("图", [m.rect(ids, (-760, 0), (side, side)),
                          m.image(ids, "#FFFFFF", sprite="图片/%s@128" % picture)])
        words = label(ids, "文字", line, (80, 0), (1420, step - 30), 52, INK, MIDDLE_LEFT)
        children.append(m.obj("第%d行" % (i + 1), [m.rect(ids, (0, y), (1700, step - 25))],
                              [back, pic, words]))
    oid = ids()
    return oid, m.obj("第%d页" % (index + 1), [m.rect(ids, stretch=True)], children,
                      active=False, oid=oid)


def situation_toggles(ids, host):
    group_id = ids()
    toggles = []
    for i, name in enumerate(SITUATIONS):
        comp_id = ids()
        back = m.rounded(m.image(ids, "#FFFFFF", raycast=True))
        on_img = m.rounded(m.image(ids, "#FFB74D"))
        on = m.obj("选中", [m.rect(ids, stretch=True), on_img])
        toggle = {"type": "Toggle", "id": comp_id, "isOn": False,
                  "targetGraphic": {"ref": back["id"]}, "graphic": {"ref": on_img["id"]},
                  "group": {"ref": group_id},
                  "onValueChanged": [call(host, "SetStudyingWordsInEveryRound", comp_id)]}
        x = -205 + 410 * (i % 2)
        y = -140 - 116 * (i // 2)
        words = m.obj("文字", [m.rect(ids, stretch=True),
                             m.text(ids, name, 44, INK, rich=False, best_fit=True)])
        toggles.append(m.obj(name, [m.rect(ids, (x, y), (390, 96), anchor=(0.5, 1)), back,
                                    toggle], [on, words]))
    caption = label(ids, "说明", "孩子的上学情况", (0, -40), (800, 70), 48, TITLE)
    caption["components"][0].update({"anchorMin": [0.5, 1], "anchorMax": [0.5, 1]})
    return group_id, m.obj("孩子的上学情况",
                           [m.rect(ids, (-470, 400), (840, 330), pivot=(0.5, 1)),
                            {"type": "ToggleGroup", "id": group_id, "allowSwitchOff": False}],
                           [caption] + toggles)


def adjust_button(ids, host, name, caption, pos, plus):
    oid = ids()
    img = m.rounded(m.image(ids, BLUE, raycast=True))
    b = {"type": "MyButton", "targetGraphic": {"ref": img["id"]},
         "pressedSprite": m.ROUNDED_PRESSED, "pressType": 1,
         "onPointDown": [call(host, "OnLongPressBtnAdjust", plus)],
         "onLongPress": [call(host, "OnLongPressBtnAdjust", plus)],
         "onPointUp": [call(host, "OnPressUpBtnAdjust")]}
    words = m.obj("Label", [m.rect(ids, stretch=True), m.text(ids, caption, 56, "#FFFFFF")])
    return m.obj(name, [m.rect(ids, pos, (130, 110)), img, b], [words], oid=oid)


def count_and_minutes(ids, host):
    count_id = ids()
    minutes_id = ids()
    caption = label(ids, "说明", "每节课学几个字", (0, 95), (800, 70), 48, TITLE)
    row = [
        adjust_button(ids, host, "减", "减", (-250, 0), False),
        m.obj("字数框", [m.rect(ids, (-90, 0), (150, 110)), m.rounded(m.image(ids, SOFT))],
              [m.obj("字数", [m.rect(ids, stretch=True), m.text(ids, "3", 68, TITLE, rich=False)],
                     oid=count_id)]),
        adjust_button(ids, host, "加", "加", (70, 0), True),
        label(ids, "个字", "个字", (230, 0), (140, 110), 52),
    ]
    minutes = m.obj("时间", [m.rect(ids, (0, -140), (800, 100))], [
        label(ids, "前", "每节课大约", (-200, 0), (300, 100), 52, INK),
        m.obj("分钟数", [m.rect(ids, (0, 0), (110, 100)),
                       m.text(ids, "14", 68, TITLE, rich=False)], oid=minutes_id),
        label(ids, "后", "分钟", (120, 0), (130, 100), 52, INK),
    ])
    holder = m.obj("每节课", [m.rect(ids, (-470, -200), (840, 380))], [caption] + row + [minutes])
    return count_id, minutes_id, holder


def link_model(ids, links_host):
    """The study-link toggle the code copies for every link (inactive)."""
    oid = ids()
    comp_id = ids()
    back = m.rounded(m.image(ids, "#FFFFFF", raycast=True))
    check = m.image(ids, "#FFFFFF", sprite=CHECK)
    box_img = m.rounded(m.image(ids, "#E0E0E0"))
    box = m.obj("框", [m.rect(ids, (42, 0), (60, 60), anchor=(0, 0.5)), box_img],
                [m.obj("勾", [m.rect(ids, (0, 0), (52, 52)), check])])
    words = m.obj("文字", [m.rect(ids, (30, 0), (310, 80)),
                         m.text(ids, "", 42, INK, MIDDLE_LEFT, rich=False, best_fit=True)])
    mark = m.obj("高亮", [m.rect(ids, (-30, 0), (44, 44), anchor=(1, 0.5)),
                        m.image(ids, "#FFFFFF", sprite="图片/星星@128")], active=False)
    toggle = {"type": "Toggle", "id": comp_id, "isOn": True,
              "targetGraphic": {"ref": back["id"]}, "graphic": {"ref": check["id"]},
              "onValueChanged": [call(links_host, "OnClickLinkToggle", comp_id)]}
    return comp_id, m.obj("环节模板", [m.rect(ids, (0, 0), (440, 92)), back, toggle,
                                     {"type": "ContentSizeFitter"}],
                          [box, words, mark], active=False, oid=oid)


def settings_page(ids, host):
    links_host = ids()
    group_id, situations = situation_toggles(ids, host)
    count_id, minutes_id, counts = count_and_minutes(ids, host)
    model_id, model = link_model(ids, links_host)
    grid = m.obj("环节", [m.rect(ids, (0, -110), (900, 6 * 92 + 5 * 14), anchor=(0.5, 1),
                                pivot=(0.5, 1)),
                         {"type": "GridLayoutGroup", "cellSize": [440, 92], "spacing": [20, 14],
                          "constraint": 1, "constraintCount": 2, "childAlignment": 1}], [model])
    caption = label(ids, "说明", "每节课的环节", (0, -40), (900, 70), 48, TITLE)
    caption["components"][0].update({"anchorMin": [0.5, 1], "anchorMax": [0.5, 1]})
    links = m.obj("课表", [m.rect(ids, (480, 0), (920, 800)),
                         {"type": "PlaygroundParentsNotesOnPageLinkConfig", "id": links_host,
                          "linkModel": {"ref": model_id}}], [caption, grid])
    divider = m.obj("分隔", [m.rect(ids, (20, 0), (6, 800)), m.image(ids, "#FFE0B2")])
    oid = ids()
    page = m.obj("第5页", [m.rect(ids, stretch=True)],
                 [situations, counts, divider, links], oid=oid)
    return oid, group_id, count_id, minutes_id, page


def booklet():
    ids = m.Ids()
    root_id = ids()
    host = ids()
    page_ids, page_objs = [], []
    for i, (title, rows) in enumerate(READING):
        pid, page = reading_page(ids, i, title, rows)
        page_ids.append(pid)
        page_objs.append(page)
    sid, group_id, count_id, minutes_id, settings = settings_page(ids, host)
    page_ids.append(sid)
    page_objs.append(settings)
    card = m.obj("页面", [m.rect(ids, (0, CARD_Y), (CARD_W, CARD_H)),
                        m.rounded(m.image(ids, CARD), m.ROUNDED_PANEL)], page_objs)
    # The code wires both paging buttons and gives the next one its action.
    prev_id, prev = m.button(ids, "上一页", "上一页", (-640, -520), (560, 120), BLUE,
                             font_size=50)
    next_id, nxt = m.button(ids, "下一页", "下一页", (640, -520), (560, 120), m.GREEN,
                            font_size=50)
    page_text = ids()
    pager = m.obj("页码", [m.rect(ids, (0, -520), (300, 100)),
                         m.text(ids, "5 / 5", 56, INK, rich=False)], oid=page_text)
    component = {"type": "PlaygroundParentsNotesMono", "id": host,
                 "pages": [{"ref": p} for p in page_ids],
                 "btnPrevious": {"ref": prev_id}, "btnNext": {"ref": next_id},
                 "mustBeChosenInPage": [{"ref": group_id}],
                 "txtCountPerRound": {"ref": count_id},
                 "txtSpendingMinutes": {"ref": minutes_id},
                 "currentPageIdx": 0, "pageShow": {"ref": page_text}}
    return m.obj(NAME, [m.rect(ids, stretch=True), m.image(ids, PAPER, raycast=True), component],
                 [card, prev, pager, nxt], oid=root_id)


def write():
    m.write("跨场景的资源/%s.prefab.json" % NAME, booklet())


if __name__ == "__main__":
    write()
