"""Writes the idiom story cards' content (called by make_features_content.py):

    Table/成语卡片分组.txt       the card list: group lines 【NAME】 (each a tab of the page, named
                                 alike) and the stories under them, parts in order
    成语缩略图/, 成语图/已学戳    the thumbnails and the stamp (idiom_pictures.py)
    跨场景的资源/成语列表         the page template the features screen shows for the link
                                 成语列表: the group tabs across the top with the marker under the
                                 current one, the card carousel, the play button at the bottom
                                 and the card template (thumbnail, title, subtitle, five part
                                 buttons); the story plays in the idiom story reader's template
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "app_content"))
sys.path.insert(0, HERE)

import idiom_pictures  # noqa: E402
import make_app_content as m  # noqa: E402

LIST = "Table/成语卡片分组"
NAME = "成语列表"
TEMPLATE = "跨场景的资源/" + NAME
READER = "预制体-识字/成语故事"
STAMP = "成语图/已学戳"
PARTS = 5  # part buttons on a card (the longest story has three)

CARD_W, CARD_H = 620, 520  # the card's own rectangle: thumbnail and title
BELOW = 335                # the card's face reaches this far below it (subtitle, parts, stamp)
# The tabs sit a little right of the middle, clear of the screen's back button on 4:3.
TAB_W, TAB_H, TAB_Y, TAB_GAP, TAB_X = 300, 120, -110, 340, 40
MARKER_Y = -182
STRIP_Y = 165
PART = 80
# The tabs in order, each with its stories (the idiom story reader's, parts in order).
GROUPS = [
    ("寓言故事", ["守株待兔", "亡羊补牢-1", "亡羊补牢-完"]),
    ("成长故事", ["伯乐相马-1", "伯乐相马-2", "伯乐相马-完"]),
    ("童话故事", ["乌鸦喝水"]),
]


def write_list():
    lines = []
    for group, stories in GROUPS:
        lines.append("【%s】" % group)
        lines.extend(stories)
    full = os.path.join(m.ROOT, LIST + ".txt")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def call(target, method, argument=None):
    c = {"target": {"ref": target}, "method": method}
    if argument is not None:
        c["argument"] = {"ref": argument}
    return c


def top(ids, pos, size):
    r = m.rect(ids, pos, size, anchor=(0.5, 1))
    return r


def card(ids, host):
    """The card template (inactive, outside the carousel's content)."""
    oid = ids()
    face = m.rounded(m.image(ids, "#FFFFFF", raycast=True), m.ROUNDED_PANEL)
    button_id = ids()
    button = {"type": "Button", "id": button_id, "targetGraphic": {"ref": face["id"]},
              "onClick": [call(host, "OnClickCenterBtnPlay", button_id)]}
    face_obj = m.obj("卡面", [{"type": "RectTransform", "id": ids(), "anchorMin": [0, 0],
                               "anchorMax": [1, 1], "sizeDelta": [0, BELOW],
                               "anchoredPosition": [0, -BELOW / 2], "pivot": [0.5, 0.5]}, face])
    thumb = m.image(ids, "#FFFFFF")
    thumb_obj = m.obj("缩略图", [m.rect(ids, (0, -20), (580, 400), anchor=(0.5, 1),
                                      pivot=(0.5, 1)), thumb])
    title = m.text(ids, "", 60, m.INK, rich=False)
    title_obj = m.obj("标题", [m.rect(ids, (0, 50), (600, 80), anchor=(0.5, 0)), title])
    subtitle = m.text(ids, "", 44, "#6D4C41", rich=False)
    subtitle_obj = m.obj("副标题", [m.rect(ids, (0, -70), (580, 64), anchor=(0.5, 0)), subtitle])
    parts, part_ids = [], []
    for i in range(PARTS):
        bid = ids()
        img = m.rounded(m.image(ids, m.BLUE, raycast=True))
        b = {"type": "Button", "id": bid, "targetGraphic": {"ref": img["id"]},
             "pressedSprite": m.ROUNDED_PRESSED,
             "onClick": [call(host, "OnClickSequelButton", bid)]}
        label = m.obj("Label", [m.rect(ids, stretch=True), m.text(ids, str(i + 1), 52, "#FFFFFF")])
        parts.append(m.obj("分集%d" % (i + 1), [m.rect(ids, (64 + i * 84, -250), (PART, PART),
                                                     anchor=(0, 0)), img, b], [label],
                           active=False))
        part_ids.append(bid)
    item = {"type": "FlowLineIdiomCardOnEveryItem", "_image": {"ref": thumb["id"]},
            "_titleTxt": {"ref": title["id"]}, "_subtitleTxt": {"ref": subtitle["id"]},
            "_sequelButtons": [{"ref": b} for b in part_ids],
            "_learnedStampSprite_zandor_20260610": STAMP}
    return oid, m.obj("成语卡片模板", [m.rect(ids, (0, 0), (CARD_W, CARD_H)), button,
                                   {"type": "CanvasGroup"}, item],
                      [face_obj, thumb_obj, title_obj, subtitle_obj] + parts, active=False,
                      oid=oid)


def page():
    ids = m.Ids()
    host = ids()
    data = ids()
    scroller = ids()
    container_id = ids()
    container_obj_id = ids()
    marker_id = ids()
    tabs, tab_ids = [], []
    for i, (group, _) in enumerate(GROUPS):
        bid = ids()
        img = m.rounded(m.image(ids, "#FFF3E0", raycast=True))
        b = {"type": "Button", "id": bid, "targetGraphic": {"ref": img["id"]},
             "pressedSprite": m.ROUNDED_PRESSED, "onClick": [call(host, "OnClickTab", bid)]}
        label = m.obj("Label", [m.rect(ids, stretch=True), m.text(ids, group, 54, m.ORANGE)])
        oid = ids()
        tabs.append(m.obj(group, [top(ids, ((i - 1) * TAB_GAP + TAB_X, TAB_Y), (TAB_W, TAB_H)), img, b],
                          [label], oid=oid))
        tab_ids.append(oid)
    marker = m.obj("标记", [top(ids, (-TAB_GAP + TAB_X, MARKER_Y), (260, 14)),
                          m.rounded(m.image(ids, m.ORANGE))], oid=marker_id)
    card_id, card_obj = card(ids, host)
    container = m.obj("卡片", [{"type": "RectTransform", "id": container_id,
                              "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0],
                              "anchoredPosition": [0, 0], "pivot": [0.5, 0.5]}],
                      oid=container_obj_id)
    carousel = {"type": "CarouselScroller", "id": scroller, "content": {"ref": container_id},
                "elementWidth": CARD_W, "spacing": 70, "loop": True, "snap": True,
                "snapDuration": 0.25, "fadeDistance": 1.2, "minAlpha": 0.45, "minScale": 0.8}
    strip = m.obj("卡片轮播", [{"type": "RectTransform", "id": ids(), "anchorMin": [0, 0.5],
                               "anchorMax": [1, 0.5], "sizeDelta": [0, CARD_H],
                               "anchoredPosition": [0, STRIP_Y], "pivot": [0.5, 0.5]},
                              carousel], [container, card_obj])
    play_id, play = m.button(ids, "播放", "播放", (0, 100), (360, 130), m.GREEN,
                             calls=[call(host, "OnClickBtnPlayOnBottom")], font_size=60)
    play["components"][0].update({"anchorMin": [0.5, 0], "anchorMax": [0.5, 0]})
    host_comp = {"type": "FlowLineIdiomCardCarouselMono", "id": host,
                 "advancedScroller": {"ref": scroller}, "contentData": {"ref": data},
                 "cardPrefab": {"ref": card_id}, "threeTabs": [{"ref": t} for t in tab_ids],
                 "tabHighlight": {"ref": marker_id}, "playingPage": READER,
                 "controllerParent": {"ref": container_obj_id}}
    data_comp = {"type": "IdiomDataManager", "id": data, "idiomTextAsset": LIST}
    return m.obj(NAME, [m.rect(ids, stretch=True), data_comp, host_comp],
                 tabs + [marker, strip, play])


def write():
    write_list()
    idiom_pictures.write_pictures()
    m.write(TEMPLATE + ".prefab.json", page())


if __name__ == "__main__":
    write()
