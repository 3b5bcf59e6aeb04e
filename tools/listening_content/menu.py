"""Listening content: the classical home's fold-out menu and its search box.

write() writes, under content/:
    跨场景的资源/预制体-搜索框.prefab.json   the search box (a one-line text field and a close
                                           button; tagged so that it and a player replace
                                           each other)
    首页面/折叠菜单/箭头.png                  the menu button's arrow
menu_object(ids) gives the menu itself (fold toggle, arrow, card strip, highlight) for
tools/home_content/make_home_content.py, which places it on scenes/01-首页面-古典模式.
"""
import make_app_content as mac
from make_app_content import obj, rect, image, text, label_obj, png
from make_app_content import write as write_json

# The cards, right to left as the strip widens: the object's name is what it does.
CARDS = [("听古诗", "图片/音乐@128"), ("听成语", "图片/书@128"), ("上下五千年", "图片/卷轴@128"),
         ("搜一搜", "图片/眼睛@128"), ("甲骨文", "图片/骨头@128"), ("小剧场", "图片/狗@128"),
         ("古变今", "图片/卡片@128")]
CARD_W, CARD_H = 120, 370
CARD_ABOVE = 75  # the card's pivot stands this far above its top edge
OFF_COLOR = "#B3EED8"  # a card turned off (the code recolours it 27B097 when on)
MENU_POS = (990, -480)  # the fold button, bottom right of the reference frame
MENU_SIZE = 160
ARROW = "首页面/折叠菜单/箭头"
TAG = "系统迷你播放器"


def arrow_png():
    """A white left-pointing arrow head on transparent ground."""
    n = 96

    def px(x, y):
        # The triangle (24, 48), (68, 16), (68, 80), edges softened by a pixel.
        cx, cy = x + 0.5, y + 0.5
        if cx < 24 or cx > 68:
            return (0, 0, 0, 0)
        half = (cx - 24) * 32.0 / 44.0
        d = half - abs(cy - 48)
        if d <= 0:
            return (0, 0, 0, 0)
        return (255, 255, 255, int(255 * min(1.0, d)))
    png(ARROW + ".png", n, n, px)


def card(ids, name, picture):
    """A card: its pivot, CARD_ABOVE above its top edge, is where the highlight is measured from
    (305 below for a three-character name, 430 otherwise), so the card itself stays short and
    clear of the road's lighthouses and titles above the strip."""
    bg = mac.rounded(image(ids, OFF_COLOR, raycast=True), mac.ROUNDED_PANEL)
    back = obj("背景", [rect(ids, stretch=True), bg])
    pic = obj("图片", [rect(ids, (0, -46), (60, 60), anchor=(0.5, 1)),
                       image(ids, "#FFFFFF", sprite=picture)])
    label = obj("名字", [rect(ids, (0, -82), (CARD_W, 240), anchor=(0.5, 1), pivot=(0.5, 1)),
                         dict(text(ids, "\n".join(name), 42, mac.INK, align=1), lineSpacing=0.9)])
    oid = ids()
    return oid, obj(name, [rect(ids, (0, 0), (CARD_W, CARD_H),
                                pivot=(0.5, 1 + CARD_ABOVE / CARD_H)),
                           {"type": "Toggle", "targetGraphic": {"ref": bg["id"]}, "isOn": False}],
                    [back, pic, label], oid=oid)


def menu_object(ids):
    """The menu: the fold toggle (first child the arrow with its turn), the strip of cards that
    widens leftwards from the button and the highlight that marks the chosen card."""
    menu_id = ids()
    arrow = obj("箭头", [rect(ids, (0, 0), (96, 96)), image(ids, "#FFFFFF", sprite=ARROW),
                         {"type": "TweenAnimation", "animationType": "localRotate",
                          "endValueV3": [0, 0, 180], "duration": 0.5, "ease": "OutQuad",
                          "autoPlay": False, "autoKill": False}])
    cards, card_refs = [], []
    for name, picture in CARDS:
        cid, c = card(ids, name, picture)
        cards.append(c)
        card_refs.append({"ref": cid})
    # The strip clips; its row stands on the strip's right edge at its full width (the fitter
    # follows the spacing the code writes into the row), so widening reveals 听古诗 first.
    row = obj("卡片行", [rect(ids, (0, 0), (0, CARD_H), anchor=(1, 0), pivot=(1, 0)),
                        {"type": "HorizontalLayoutGroup", "spacing": 15,
                         "childAlignment": 2, "childForceExpandWidth": False,
                         "childForceExpandHeight": False, "reverseArrangement": True},
                        {"type": "ContentSizeFitter", "horizontalFit": 2}],
              cards)
    # Lower than the button, so the cards show below the road's lighthouses and titles.
    strip_rect = rect(ids, (-12, -55), (0, CARD_H), anchor=(0, 0), pivot=(1, 0))
    strip = obj("卡片栏", [strip_rect, {"type": "RectMask2D"}], [row])
    strip_rect_id = strip_rect["id"]
    mark_id = ids()
    mark = obj("高亮", [rect(ids, (0, 0), (70, 16)),
                        mac.rounded(image(ids, "#FF7043"))], active=False, oid=mark_id)
    face = mac.rounded(image(ids, "#27B097", raycast=True))
    return obj("折叠菜单", [rect(ids, MENU_POS, (MENU_SIZE, MENU_SIZE)), face,
                            {"type": "Toggle", "targetGraphic": {"ref": face["id"]}, "isOn": False},
                            {"type": "FoldoutWideningEffectMono",
                             "container": {"ref": strip_rect_id}, "childNodes": card_refs},
                            {"type": "PlaygroundFoldoutMono", "highlightedImg": {"ref": mark_id}}],
               [arrow, strip, mark], oid=menu_id)


def search_box():
    """Top right, under the mode and parents buttons and above the road: a title, the one-line
    field and its close button."""
    ids = mac.Ids()
    back = mac.rounded(image(ids, "#FFFFFF", raycast=True))
    hint_id, hint = label_obj(ids, "提示", "输入一个汉字", (0, 0), (300, 100), 48, mac.GREY)
    hint["components"][1]["richText"] = False
    typed_id = ids()
    typed = obj("文字", [rect(ids, (0, 0), (300, 110)),
                         dict(text(ids, "", 80, mac.INK, rich=False), id=typed_id)])
    field = obj("输入框", [rect(ids, (-50, -30), (340, 120)), back,
                           {"type": "InputField", "targetGraphic": {"ref": back["id"]},
                            "textComponent": {"ref": typed_id},
                            "placeholder": {"ref": hint["components"][1]["id"]},
                            "characterLimit": 8}],
                [hint, typed])
    close_img = mac.rounded(image(ids, mac.GREY, raycast=True))
    close = obj("关闭", [rect(ids, (180, -30), (100, 100)), close_img,
                         {"type": "Button", "targetGraphic": {"ref": close_img["id"]}}],
                [label_obj(ids, "Label", "×", (0, 0), (100, 100), 72, "#FFFFFF")[1]])
    title = label_obj(ids, "标题", "搜一搜：找一个字来学", (0, 72), (460, 60), 40, mac.INK)[1]
    root = obj("预制体-搜索框", [rect(ids, (830, 290), (480, 250)),
                                 mac.rounded(image(ids, "#FFF3E0", raycast=True),
                                             mac.ROUNDED_PANEL)],
               [title, field, close])
    root["tag"] = TAG
    write_json("跨场景的资源/预制体-搜索框.prefab.json", root)


def write():
    arrow_png()
    search_box()
