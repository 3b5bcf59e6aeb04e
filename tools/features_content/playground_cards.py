"""The playground scene 02游乐场, its games' data asset and the ancient-to-modern card game's
template 游乐场/游乐场-古变今卡片.

Called by make_features_content.py (`write()`, from the repository root); runs on its own too:
    python3 tools/features_content/playground_cards.py

It writes, under content/:
    scenes/02游乐场.json                 the scene: a camera, the canvas "Canvas" with the game
        holder "游戏" (`linkCanvas`), the back button "返回", the screen component
        (FlowLinePlaygroundMono) and the drawn pieces' lists (ConfigElements)
    SO/预制体：各个游戏/09游乐场.json     the DataPrefabs asset naming the card game's template
    游乐场/游乐场-古变今卡片.prefab.json  the card game (FlowLinePlaygroundGBJMono): title, the 3 x 6
        grid, the card (thumbnail front, Kaiti back, press bound to OnCardPress), ‹ counter ›,
        the switches 动画 声音 (check mark, "icon"), the animation panel (the image with its audio
        source, the subtitle panel, the touch catcher "大触控板") and the rudder wheel's stand (a
        world object: circle collider, ring, circle particles, intervalAngle 23.5)
    游乐场/元素/*.png                      the drawn pieces of ConfigElements
The layout is in canvas units of a canvas 1242 high (the scaler matches the height; the width
runs from 1656 at 4:3 to 2690 on the widest phones): a top band of 190 (the back button, the
title), the grid in the middle, a bottom band of 170 (the switches on the left, page turns and
counter on the right). The wheel's stand is in world units (100 canvas units each), under the board; once let go it
slides 7 of its scaled units further right, off every screen.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "app_content"))

import make_app_content as m  # noqa: E402
import oracle_cards  # noqa: E402

SCENE = "02游乐场"
NAME = "游乐场-古变今卡片"
FOLDER = "游乐场"
PATH = FOLDER + "/" + NAME
GAMES = "SO/预制体：各个游戏/09游乐场"
ELEMENTS = FOLDER + "/元素"

BACKGROUND = "#F6EEDC"
CARD_FRONT = "#FFF8E1"
CARD_BACK = "#FFFFFF"
CARD_INK = "#4E342E"
CELL_W, CELL_H = 210, 250
GAP_X, GAP_Y = 30, 28
COLUMNS, ROWS = 6, 3
GRID_W = COLUMNS * CELL_W + (COLUMNS - 1) * GAP_X
GRID_H = ROWS * CELL_H + (ROWS - 1) * GAP_Y
BOARD = "#2F4F3E"
SUBTITLE = "#8A8A8A"
WHEEL_PICTURE = "黑板画/白字黑板/船舵"
RING_PICTURE = "黑板画/白字黑板/圆环"
# World units: under the right half of the board (canvas y -90 to 290) and above the subtitle
# (canvas y -505 to -355), so that it stands clear of both on every screen.
WHEEL_AT = (4.5, -2.2)
WHEEL_STAND_SCALE = 1.5
WHEEL_SCALE = 0.7


def call(target, method, argument=None):
    c = {"target": {"ref": target}, "method": method}
    if argument is not None:
        c["argument"] = {"ref": argument}
    return c


def card(ids, host):
    oid = ids()
    card_id = ids()
    front_id, back_id = ids(), ids()
    picture = m.obj("图", [m.rect(ids, (0, 0), (160, 160)), m.image(ids, "#FFFFFF")])
    front = m.obj("正面", [m.rect(ids, stretch=True), m.rounded(m.image(ids, CARD_FRONT))],
                  [picture], oid=front_id)
    back = m.obj("反面", [m.rect(ids, stretch=True), m.rounded(m.image(ids, CARD_BACK))],
                 [m.obj("字", [m.rect(ids, stretch=True),
                              m.text(ids, "字", 150, CARD_INK, rich=False)])], oid=back_id)
    component = {"type": "FlowLinePlaygroundGBJOnEveryCard", "id": card_id,
                 "cardFront": {"ref": front_id}, "cardBack": {"ref": back_id}, "cardState": 0,
                 "flipingTime": 0.2, "onPress": [call(host, "OnCardPress", card_id)]}
    return card_id, m.obj("卡片模板", [m.rect(ids, (0, 0), (CELL_W, CELL_H)), component],
                          [front, back], active=False, oid=oid)


def grid(ids):
    return oracle_cards.grid(ids, (CELL_W, CELL_H), (GAP_X, GAP_Y), (GRID_W, GRID_H), COLUMNS)


def page_turns(ids, y=95):
    """‹ counter › in the bottom right corner."""
    return oracle_cards.page_turns(ids, y, ("上一页", "下一页", "页数"), "1 / 19")


def switch(ids, name, x, y=95):
    """A switch: its name, a check box whose mark drops in when on, the "icon" shown when on."""
    toggle_id = ids()
    back = m.rounded(m.image(ids, "#FFFFFF", raycast=True))
    check = m.rounded(m.image(ids, "#FFB300"))
    label = m.obj("文字", [m.rect(ids, (-40, 0), (140, 90)),
                         m.text(ids, name, 60, CARD_INK, rich=False)])
    box = m.obj("框", [m.rect(ids, (75, 0), (70, 70)), m.rounded(m.image(ids, "#EFEBE9"))])
    mark = m.obj("勾", [m.rect(ids, (75, 15), (46, 46)), check])
    icon = m.obj("icon", [m.rect(ids, (75, 0), (22, 22)), m.rounded(m.image(ids, "#FFFFFF"))],
                 active=False)
    toggle = {"type": "Toggle", "id": toggle_id, "isOn": False,
              "targetGraphic": {"ref": back["id"]}, "graphic": {"ref": check["id"]},
              "transition": 0}
    return toggle_id, m.obj(name, [m.rect(ids, (x, y), (250, 110), anchor=(0, 0)), back,
                                   toggle], [label, box, mark, icon])


def subtitle_panel(ids):
    """The panel two levels above the subtitle text."""
    # Grey until the reading colours it in.
    text_id, text = m.label_obj(ids, "字幕", "", (0, 0), (1400, 120), 64, SUBTITLE, rich=True)
    holder = m.obj("字幕框", [m.rect(ids, (0, 0), (1460, 150)),
                            m.rounded(m.image(ids, "#FFFFFF"))], [text])
    panel = m.obj("字幕面板", [m.rect(ids, (0, -430), (1460, 150))], [holder], active=False)
    return text_id, panel


def toucher(ids):
    return m.obj("大触控板", [m.rect(ids, stretch=True),
                           m.image(ids, "#FFFFFF00", raycast=True),
                           {"type": "BigToucher"}], active=False)


def wheel_stand(ids):
    """The rudder wheel in world units: picture, circle collider, ring, circle particles."""
    stand_id, wheel_id, ring_id, ring_img, particles_id = ids(), ids(), ids(), ids(), ids()
    ring = {"name": "圆环", "layer": m.UI, "scale": [0.011, 0.011, 1], "active": False,
            "components": [
                {"type": "RectTransform", "id": ids(), "sizeDelta": [260, 260]},
                {"type": "Canvas", "renderMode": 2, "sortingLayerName": "Daoju", "sortingOrder": 20},
                {"type": "CircleHealthBar", "id": ring_id, "bar": {"ref": ring_img}}],
            "children": [m.obj("环", [m.rect(ids, (0, 0), (260, 260)),
                                     {"type": "Image", "id": ring_img, "sprite": RING_PICTURE,
                                      "color": "#FFB300", "raycastTarget": False,
                                      "imageType": 3, "fillMethod": 4, "fillOrigin": 2,
                                      "fillAmount": 1}])]}
    sparkle = m.effect("圆圈粒子", duration=1, loop=True, lifetime=(0.6, 1.0), speed=(0.1, 0.3),
                       size=(0.08, 0.16), colors=("#FFD54F", "#FFFFFF"), rate=18,
                       shape={"shapeType": "circle", "radius": 0.9, "radiusThickness": 0.1},
                       max_particles=40)
    sparkle["id"] = particles_id
    sparkle["components"][0]["sortingLayerName"] = "Daoju"
    sparkle["components"][0]["sortingOrder"] = 5
    wheel = {"name": "轮", "position": [0, 0, 0], "scale": [WHEEL_SCALE, WHEEL_SCALE, 1],
             "components": [
                 {"type": "SpriteRenderer", "sprite": WHEEL_PICTURE,
                  "sortingLayerName": "Daoju", "sortingOrder": 10},
                 {"type": "CircleCollider2D", "radius": 1.1},
                 {"type": "FlowLinePlaygroundGBJOnRudder", "id": wheel_id, "intervalAngle": 23.5,
                  "countDownSeconds": 0, "sliderBar": {"ref": ring_id},
                  "circleParticals": {"ref": particles_id}}]}
    stand = {"name": "船舵", "id": stand_id, "active": False,
             "position": [WHEEL_AT[0], WHEEL_AT[1], 0],
             "scale": [WHEEL_STAND_SCALE, WHEEL_STAND_SCALE, 1],
             "components": [], "children": [sparkle, wheel, ring]}
    return stand_id, stand


def animation_panel(ids):
    image_id = ids()
    picture = m.obj("古变今图", [m.rect(ids, (0, 100), (320, 320)),
                               {"type": "Image", "id": image_id, "color": "#FFFFFF",
                                "raycastTarget": False, "preserveAspect": True},
                               {"type": "AudioSource", "playOnAwake": False, "volume": 1}])
    hint = m.obj("提示", [m.rect(ids, (0, 400), (1200, 110)),
                        m.text(ids, "转动船舵，看字怎样变", 64, CARD_INK, rich=False)])
    # The stages are drawn in chalk: a board behind them, wide enough for the ancient and the
    # modern form side by side.
    board = m.obj("黑板", [m.rect(ids, (0, 100), (1200, 380)),
                         m.rounded(m.image(ids, BOARD), m.ROUNDED_PANEL)])
    text_id, subtitle = subtitle_panel(ids)
    panel = m.obj("动画面板", [m.rect(ids, stretch=True)],
                  [toucher(ids), hint, board, picture, subtitle])
    return image_id, text_id, panel


def game():
    ids = m.Ids()
    root_id = ids()
    host = ids()
    grid_id, grid_obj = grid(ids)
    card_id, card_obj = card(ids, host)
    title_id, title = m.label_obj(ids, "标题", "天与地|日月星辰", (0, -95), (900, 120), 76,
                                  CARD_INK, rich=False)
    title["components"][0].update({"anchorMin": [0.5, 1], "anchorMax": [0.5, 1]})
    prev_id, next_id, counter_id, bottom = page_turns(ids)
    # Bottom left, clear of the title on the narrowest screens and of the page turns.
    anim_id, anim = switch(ids, "动画", 175)
    sound_id, sound = switch(ids, "声音", 455)
    image_id, text_id, panel = animation_panel(ids)
    stand_id, stand = wheel_stand(ids)
    panel["children"].append(stand)
    component = {"type": "FlowLinePlaygroundGBJMono", "id": host, "panel": {"ref": grid_id},
                 "model": {"ref": card_id}, "btnFront": {"ref": prev_id},
                 "btnBack": {"ref": next_id}, "showTitle": {"ref": title_id},
                 "screenInfo": {"ref": counter_id}, "showSubtitle": {"ref": text_id},
                 "imgShowAnim": {"ref": image_id}, "toggleAnim": {"ref": anim_id},
                 "toggleAudio": {"ref": sound_id}, "wheelStand": {"ref": stand_id}}
    return m.obj(NAME, [m.rect(ids, stretch=True), m.image(ids, BACKGROUND), component],
                 [grid_obj, card_obj, title] + bottom + [anim, sound, panel], oid=root_id)


# ---- the drawn pieces (ConfigElements) ------------------------------------------------------

def pieces():
    sp = m.sprites()
    drawn = {}

    def put(kind, name, canvas):
        drawn.setdefault(kind, []).append(m.save_sprite(canvas, ELEMENTS + "/" + name))

    def flower(petal):
        c = sp.Canvas(64, 64)
        for k in range(5):
            import math
            a = math.radians(90 + 72 * k)
            c.fill(*sp.circle(32 + 14 * math.cos(a), 32 + 14 * math.sin(a), 10), sp.hexc(petal))
        c.fill(*sp.circle(32, 32, 8), sp.hexc("#FFCA28"))
        return c

    def tree(leaf):
        c = sp.Canvas(64, 96)
        c.fill(*sp.rbox(32, 20, 6, 20, 2), sp.hexc("#795548"))
        c.fill(*sp.circle(32, 60, 26), sp.hexc(leaf))
        return c

    def hill(colour):
        c = sp.Canvas(128, 64)
        c.fill(*sp.ellipse(64, 0, 62, 56), sp.hexc(colour))
        return c

    def road(colour):
        c = sp.Canvas(128, 32)
        c.fill(*sp.rbox(64, 16, 62, 12, 6), sp.hexc(colour))
        return c

    def line(colour):
        c = sp.Canvas(128, 16)
        c.fill(*sp.capsule(8, 8, 120, 8, 4), sp.hexc(colour))
        return c

    def star(colour):
        c = sp.Canvas(64, 64)
        c.fill(*sp.polygon(sp.star_points(32, 32, 30, 13)), sp.hexc(colour))
        return c

    put("flowers", "花-红", flower("#EF5350"))
    put("flowers", "花-紫", flower("#AB47BC"))
    put("trees", "树-绿", tree("#66BB6A"))
    put("trees", "树-深绿", tree("#2E7D32"))
    put("hills", "山-浅", hill("#A5D6A7"))
    put("hills", "山-深", hill("#81C784"))
    put("roads", "路-土", road("#D7CCC8"))
    put("lines", "线-蓝", line("#64B5F6"))
    put("others", "星-黄", star("#FFD54F"))
    return drawn


def scene(drawn):
    ids = m.Ids()
    canvas_id = ids()
    host = ids()
    games_id = ids()
    holder = m.obj("游戏", [m.rect(ids, stretch=True)], oid=games_id)
    back_id, back = m.button(ids, "返回", "返回", (190, -110), (300, 140), m.ORANGE,
                             font_size=64)
    back["components"][0].update({"anchorMin": [0, 1], "anchorMax": [0, 1]})
    component = {"type": "FlowLinePlaygroundMono", "id": host, "btnBack": {"ref": back_id},
                 "linkCanvas": {"ref": games_id}}
    elements = {"type": "ConfigElements"}
    for kind in ("flowers", "trees", "hills", "roads", "lines", "others"):
        elements[kind] = drawn.get(kind, [])
    canvas = {"name": "Canvas", "id": canvas_id, "tag": "Canvas", "layer": m.UI,
              "components": [m.rect(ids), {"type": "Canvas"},
                             {"type": "CanvasScaler", "referenceResolution": [2208, 1242],
                              "matchWidthOrHeight": 1}, component, elements],
              "children": [holder, back]}
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
              "components": [{"type": "Camera", "orthographicSize": 6.21,
                              "backgroundColor": BACKGROUND}]}
    m.write("scenes/%s.json" % SCENE, {"objects": [camera, canvas]})


def write():
    m.write(PATH + ".prefab.json", game())
    m.write(GAMES + ".json", {"type": "DataPrefabs", "prefabs": [PATH]})
    scene(pieces())


if __name__ == "__main__":
    write()
