"""The feature showcase dialog 02弹框/弹框-功能展示区.

Called by make_features_content.py (`write()`, from the repository root); runs on its own too:
    python3 tools/features_content/showcase.py

It writes, under content/:
    02弹框/弹框-功能展示区.prefab.json   the dialog (DialogueBox): the title, the close button,
                                        the looping carousel (CarouselScroller and
                                        FeatureShowcaseCarouselMono) with its card template and
                                        the eight pictures, and the swipe hint
The pictures (content/功能展示/NAME.png: a miniature of the feature's screen from the README's
runs, its name and one line for parents) are drawn by tools/features_content/showcase_pictures.py,
which needs a built zuvo; this writer only names them, in card order (FEATURES).
Layout in canvas units of a canvas 1242 high (the scenes' scalers match the height; the width runs
from 1656 at 4:3 to 2690 on the widest phones): the title band (180), the cards (CARD_W x CARD_H,
the centred one whole, its neighbours smaller and fainter beside it), the hint band (120).
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "app_content"))

import make_app_content as m  # noqa: E402

NAME = "弹框-功能展示区"
FOLDER = "功能展示"

# Card order: (picture name, one line for parents). Index 4 carries the server's user comment;
# the parents' area opens the medals wall at 0 and the contact page at 6.
FEATURES = [
    ("勋章与证书", "每学完一课就有勋章，攒够了还能领证书"),
    ("字库字表", "学过的字都在这里，挑出来再学一遍"),
    ("拼音课", "二十一节拼音课，跟着小动物读准每个音"),
    ("写字练习", "一笔一画跟着写，写错了马上提醒"),
    ("家长评价", "看看别的家长怎么说"),
    ("小猫复习", "跳一跳，接住学过的字，边玩边复习"),
    ("联系我们", "有问题和建议，随时告诉我们"),
    ("成语故事", "听故事，做选择，认识一个个成语"),
]

CARD_W, CARD_H = 880, 792  # the pictures are 800 x 720, about one pixel a unit on a phone
COMMENT_INK = "#3E2723"


def picture(i):
    return "%s/%s" % (FOLDER, FEATURES[i][0])


def card(ids, host):
    """The card template: the picture (its Image, the Button's graphic), the comment strip as its
    first child (off; card 4 shows the user comment on it) and the card component."""
    oid = ids()
    img = m.image(ids, "#FFFFFF", raycast=True)
    button_id = ids()
    button = {"type": "Button", "id": button_id, "targetGraphic": {"ref": img["id"]},
              "onClick": [{"target": {"ref": host}, "method": "OnClickCenterBtnPlay",
                           "argument": {"ref": button_id}}]}
    label = m.obj("文字", [m.rect(ids, stretch=True),
                         m.text(ids, "", 50, COMMENT_INK, rich=True, best_fit=True)])
    comment = m.obj("评论", [m.rect(ids, (0, 175), (CARD_W - 110, 170)),
                           m.rounded(m.image(ids, "#FFF8E1F0"))], [label], active=False)
    item = {"type": "FeatureShowcaseCardItemMono", "cardImage": {"ref": img["id"]}}
    return oid, m.obj("功能卡片模板", [m.rect(ids, (0, 0), (CARD_W, CARD_H)), img, button,
                                   {"type": "CanvasGroup"}, item], [comment], active=False,
                      oid=oid)


def dialog():
    ids = m.Ids()
    root_id = ids()
    host = ids()
    scroller = ids()
    container_id = ids()
    panel = m.obj("背板", [{"type": "RectTransform", "id": ids(), "anchorMin": [0, 0],
                          "anchorMax": [1, 1], "sizeDelta": [-80, -60],
                          "anchoredPosition": [0, 0], "pivot": [0.5, 0.5]},
                         m.rounded(m.image(ids, m.PAPER), m.ROUNDED_PANEL)])
    title_id, title = m.label_obj(ids, "标题", "更多好玩的功能", (0, -110), (1200, 120), 76,
                                  m.ORANGE)
    title["components"][0].update({"anchorMin": [0.5, 1], "anchorMax": [0.5, 1]})
    hint = m.obj("提示", [m.rect(ids, (0, 90), (1200, 90), anchor=(0.5, 0)),
                        m.text(ids, "左右滑动，看看更多功能", 48, m.GREY, rich=False)])
    close_id, close = m.button(ids, "关闭", "×", (-110, -110), (120, 120), m.GREY, font_size=72)
    close["components"][0].update({"anchorMin": [1, 1], "anchorMax": [1, 1]})

    card_id, card_obj = card(ids, host)
    container = m.obj("卡片", [{"type": "RectTransform", "id": container_id,
                              "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0],
                              "anchoredPosition": [0, 0], "pivot": [0.5, 0.5]}])
    drag = m.image(ids, "#FFFFFF00", raycast=True)  # catches drags between the cards
    carousel = {"type": "CarouselScroller", "id": scroller, "content": {"ref": container_id},
                "elementWidth": CARD_W, "spacing": 70, "loop": True, "snap": True,
                "snapDuration": 0.25, "fadeDistance": 1.2, "minAlpha": 0.45, "minScale": 0.8}
    host_comp = {"type": "FeatureShowcaseCarouselMono", "id": host,
                 "advancedScroller": {"ref": scroller}, "cardPrefab": {"ref": card_id},
                 "cardContainer": {"ref": container_id},
                 "featureCardSprites": [picture(i) for i in range(len(FEATURES))]}
    strip = m.obj("卡片轮播", [{"type": "RectTransform", "id": ids(), "anchorMin": [0, 0.5],
                               "anchorMax": [1, 0.5], "sizeDelta": [0, CARD_H + 20],
                               "anchoredPosition": [0, -10], "pivot": [0.5, 0.5]},
                              drag, carousel, host_comp], [container, card_obj])

    box = {"type": "DialogueBox", "btnLeft": {"ref": close_id}, "content": {"ref": title_id}}
    return m.obj(NAME, [m.rect(ids, stretch=True), box], [panel, title, strip, hint, close],
                 oid=root_id)


def write():
    m.write("02弹框/%s.prefab.json" % NAME, dialog())


if __name__ == "__main__":
    write()
