"""The poem boss level "08大关卡" (GameBoss) with its drawn pictures, its pointer frames
"SO/Data/大关卡游戏" (DataGameBoss) and the scene "大关卡" that carries it.

Called by make_study_content.py: `write_template(templates)` writes 预制体-识字/08大关卡.prefab.json
(the data holder's item "08大关卡") and returns its path; `write_scene()` writes scenes/大关卡.json.

The page is UI in canvas units (a world unit is 100 of them), laid out for the narrowest screen
(4:3, 1656 units wide): the plate at the left (cookies 280 from its centre, the finger held
within 300), the poem panel at the right (rows of cells, their spacing set by the level), the
holder of the linked characters under the plate. The connecting line is a world line renderer
drawn above the page; the closing scroll comes down over the plate's place.
"""
import math

import make_app_content as m
from make_app_content import Ids, obj, rect, image, text, label_obj, button, write

s = m.sprites()

NAME = "08大关卡"
SCENE = "大关卡"
ART = "预制体-识字/大关卡/"
DATA = "SO/Data/大关卡游戏"
PLATE_AT = (-420, -30)
PANEL_AT = (420, 0)
COOKIE = 150
CELL = 96


def _save(canvas, name, ppu=100):
    return m.save_sprite(canvas, ART + name, ppu)


def _c(color):
    return s.hexc(color)


# ---- pictures ---------------------------------------------------------------------------------

def draw_plate():
    n = 400
    c = s.Canvas(n, n, clear=_c("#FFE0B2"))
    c.fill(*s.circle(n / 2, n / 2, 198), _c("#8D6E63"))
    c.fill(*s.circle(n / 2, n / 2, 190), _c("#FFF3E0"))
    c.fill(*s.circle(n / 2, n / 2, 150), _c("#FFE0B2"))
    for k in range(24):
        a = 2 * math.pi * k / 24
        c.fill(*s.circle(n / 2 + 170 * math.cos(a), n / 2 + 170 * math.sin(a), 5), _c("#FFCC80"))
    return _save(c, "盘子")


def draw_cookie():
    n = 150
    c = s.Canvas(n, n, clear=_c("#E0A050"))
    c.fill(*s.circle(n / 2, n / 2, 72), _c("#B9772F"))
    c.fill(*s.circle(n / 2, n / 2, 66), _c("#F2C27B"))
    for x, y in ((40, 45), (108, 52), (52, 110), (104, 104), (30, 80), (120, 80)):
        c.fill(*s.circle(x, y, 4), _c("#B9772F"))
    return _save(c, "饼干")


def draw_glow():
    """The highlight: a glowing golden ring round the cookie."""
    n = 170
    c = s.Canvas(n, n, clear=_c("#FFD600"))
    for k in range(6, 0, -1):
        c.fill(*s.arc(n / 2, n / 2, 76, 0, 360, 3 + k * 1.5, steps=36), _c("#FFEB3B"), 0.15)
    c.fill(*s.arc(n / 2, n / 2, 76, 0, 360, 5, steps=36), _c("#FFD600"))
    return _save(c, "高亮")


def draw_cell():
    n = 96
    c = s.Canvas(n, n, clear=_c("#FFFFFF"))
    c.fill(*s.rbox(n / 2, n / 2, 47, 47, 6), _c("#C62828"))
    c.fill(*s.rbox(n / 2, n / 2, 44, 44, 5), _c("#FFFDF5"))
    for k in range(0, 88, 8):
        c.fill(*s.rbox(n / 2, 6 + k + 2, 0.8, 2, 0), _c("#EF9A9A"))
        c.fill(*s.rbox(6 + k + 2, n / 2, 2, 0.8, 0), _c("#EF9A9A"))
    return _save(c, "田字格")


def draw_pointer(frame):
    """A hand pointing up at the cookie, tapping (6 frames). The picture hangs from its top
    middle (the cookie's centre): its top 80 pixels are clear, so the fingertip touches the
    cookie's lower edge and the character stays readable."""
    w, h = 120, 230
    dy = [0, 4, 8, 12, 8, 4][frame]
    c = s.Canvas(w, h, clear=_c("#FFFFFF"))
    tip = h - 82 - dy
    c.fill(*s.capsule(w / 2, tip, w / 2, tip - 62, 13), _c("#5D4037"))
    c.fill(*s.capsule(w / 2, tip - 2, w / 2, tip - 60, 10), _c("#FFE0B2"))
    c.fill(*s.rbox(w / 2 + 8, tip - 90, 34, 30, 15), _c("#5D4037"))
    c.fill(*s.rbox(w / 2 + 8, tip - 90, 31, 27, 13), _c("#FFE0B2"))
    ring = [6, 10, 14, 18, 14, 10][frame]
    c.fill(*s.arc(w / 2, tip + 6, ring, 200, 340, 2.5, steps=12), _c("#FF6F00"), 0.9)
    return _save(c, "指示%d" % (frame + 1))


def draw_scroll():
    w, h = 820, 700
    c = s.Canvas(w, h, clear=_c("#6D4C41"))
    c.fill(*s.rbox(w / 2, h / 2, 380, 320, 8), _c("#F5E6C8"))
    for y in (26, h - 26):
        c.fill(*s.rbox(w / 2, y, 405, 22, 11), _c("#6D4C41"))
        c.fill(*s.rbox(w / 2, y, 398, 16, 8), _c("#8D6E63"))
    return _save(c, "卷轴")


def draw_sparkle():
    n = 128
    c = s.Canvas(n, n, clear=_c("#FFF59D"))
    for k, (x, y, r) in enumerate(((64, 64, 18), (30, 40, 8), (98, 34, 10), (100, 96, 7),
                                    (34, 98, 9), (64, 16, 6), (64, 112, 6), (14, 64, 5),
                                    (114, 64, 5))):
        c.fill(*s.polygon(s.star_points(x, y, r * 1.6, r * 0.6, 4)), _c("#FFF59D"), 0.9)
    return _save(c, "光点", 128)


# ---- objects ----------------------------------------------------------------------------------

def sprite_image(ids, picture, color="#FFFFFF", raycast=False):
    return image(ids, color, raycast=raycast, sprite=picture)


def page(ids, pictures):
    """The page's tree (ids from `ids`); returns (root, id of its GameBoss)."""
    plate_pic, cookie_pic, glow_pic, cell_pic, scroll_pic, sparkle_pic = pictures
    boss_id, back_btn, tip_id, row_id = ids(), ids(), ids(), ids()
    # The cookie: its picture, its highlight (first child), its character (takes the touches).
    cookie = obj("Word", [rect(ids, (0, 0), (COOKIE, COOKIE)), sprite_image(ids, cookie_pic),
                          {"type": "CookieWord"}],
                 [obj("高亮", [rect(ids, (0, 0), (COOKIE + 20, COOKIE + 20)),
                             sprite_image(ids, glow_pic)], active=False),
                  obj("字", [rect(ids, stretch=True),
                            dict(text(ids, "", 92, "#4E2A0E"), raycastTarget=True)])],
                 active=False)
    plate = obj("panel_plate", [rect(ids, PLATE_AT, (760, 760)),
                                dict(sprite_image(ids, plate_pic), fillMethod=4, fillOrigin=2)],
                [cookie])
    holder = obj("Panel_TemFont", [rect(ids, (PLATE_AT[0], -540), (760, 100)),
                                   {"type": "HorizontalLayoutGroup", "childAlignment": 4,
                                    "spacing": 6, "childForceExpandWidth": False,
                                    "childForceExpandHeight": False}])
    font_model = obj("大关卡饼干字的模板", [rect(ids, (0, 0), (CELL, CELL)),
                                   text(ids, "", 80, "#4E2A0E")], active=False)
    item = obj("Item", [rect(ids, (0, 0), (CELL, CELL)), sprite_image(ids, cell_pic)],
               active=False)
    row = obj("行", [rect(ids, (0, 0), (760, 0)),
                    {"type": "HorizontalLayoutGroup", "childAlignment": 4, "spacing": 6,
                     "childForceExpandWidth": False, "childForceExpandHeight": False}],
              active=False, oid=row_id)
    square = obj("Panel_Square", [rect(ids, (0, 350), (760, 900), pivot=(0.5, 1)),
                                  {"type": "VerticalLayoutGroup", "childAlignment": 1,
                                   "spacing": 170, "childControlWidth": True,
                                   "childControlHeight": False, "childForceExpandWidth": True,
                                   "childForceExpandHeight": False}],
                 [item, row])
    title_id, title = label_obj(ids, "title", "", (0, 470), (760, 110), 84, "#BF360C")
    poetry = obj("Panel_Poetry", [rect(ids, PANEL_AT, (800, 1120)),
                                  m.rounded(image(ids, "#FFF8E1E6"))], [title, square])
    # The connecting line: two points at the start (the first pinned, the second following the
    # finger), forty vertices; a point template for the ones linking adds.
    p0, p1, pos_model, lr = ids(), ids(), ids(), ids()
    line = {"name": "大关卡连线的模板", "active": False, "position": [0, 0, 0],
            "components": [{"type": "LineRenderer", "id": lr, "enabled": False,
                            "positions": [[0, 0, 0]] * 40, "startWidth": 0.14,
                            "endWidth": 0.1, "startColor": "#FF6F00E6", "endColor": "#FFA000E6",
                            "useWorldSpace": True, "sortingLayerName": "Default",
                            "sortingOrder": 5},
                           {"type": "LineControl", "PointObj": {"ref": pos_model},
                            "TargetTraList": [{"ref": p0}, {"ref": p1}],
                            "currentTra": [{"ref": p1}], "lineRenderer": {"ref": lr},
                            "SmoothSens": 20}],
            "children": [{"name": "Pos模板", "id": pos_model, "active": False,
                          "position": [0, 0, 0]},
                         {"name": "Pos", "id": p0, "position": [0, 0, 0]},
                         {"name": "Pos", "id": p1, "position": [0, 0, 0]}]}
    particle = obj("DisappearToParticle", [rect(ids, PLATE_AT, (0.6, 0.6)),
                                           sprite_image(ids, sparkle_pic)], active=False)
    mask_id = ids()
    mask = obj("Mask", [rect(ids, (0, 0), (760, 600)),
                        {"type": "Image", "id": mask_id, "color": "#F5E6C8",
                         "raycastTarget": False, "imageType": 3, "fillMethod": 1,
                         "fillOrigin": 1, "fillAmount": 0}],
               [obj("Text", [rect(ids, (0, 0), (680, 560)),
                             text(ids, "", 56, "#3E2723", align=1)])])
    scroll = obj("Scroll", [rect(ids, (PLATE_AT[0], 1000), (820, 700)),
                            sprite_image(ids, scroll_pic),
                            {"type": "GameBossScrollControl", "Mask": {"ref": mask_id}}],
                 [mask], active=False)
    _, back = button(ids, "返回", "返回", (130, -80), (200, 110), m.GREY, font_size=50)
    back_button = next(c for c in back["components"] if c["type"] == "Button")
    back_button["id"] = back_btn
    back["components"][0].update({"anchorMin": [0, 1], "anchorMax": [0, 1]})
    tip = obj("提示", [rect(ids, (PLATE_AT[0], 430), (760, 90)),
                     text(ids, "按诗句的顺序，一笔连起来", 52, "#5D4037")], oid=tip_id)
    root = {"name": NAME, "layer": m.UI, "tag": "GameEvent",
            "components": [rect(ids, stretch=True), {"type": "AudioSource"},
                           {"type": "GameBoss", "id": boss_id, "btnBack": {"ref": back_btn},
                            "btnTip": {"ref": tip_id}, "lineModel": {"ref": row_id}}],
            "children": [poetry, plate, holder, tip, font_model, line, particle, scroll, back]}
    return root, boss_id


def pictures():
    return (draw_plate(), draw_cookie(), draw_glow(), draw_cell(), draw_scroll(),
            draw_sparkle())


def write_template(templates):
    drawn = pictures()
    frames = [draw_pointer(k) for k in range(6)]
    write(DATA + ".json", {"type": "DataGameBoss", "flapLine": frames})
    root, _ = page(Ids(), drawn)
    write(templates + NAME + ".prefab.json", root)
    return templates + NAME


def write_scene():
    """The scene "大关卡": the camera, a camera canvas (a world unit is 100 of its units) with
    the page, and the carrier that takes the child home once the page is gone."""
    ids = Ids()
    drawn = pictures()
    root, boss_id = page(ids, drawn)
    scaler = {"type": "CanvasScaler", "referenceResolution": [2208, 1242], "matchWidthOrHeight": 1}
    canvas = {"name": "Canvas", "layer": m.UI, "tag": "Canvas",
              "components": [rect(ids), {"type": "Canvas", "renderMode": 1, "planeDistance": 10},
                             scaler],
              "children": [obj("背景", [rect(ids, stretch=True), image(ids, "#E3F2FD")]), root]}
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
              "components": [{"type": "Camera", "orthographicSize": 6.21,
                              "backgroundColor": "#E3F2FD"}]}
    carrier = {"name": "总控", "components": [{"type": "GameBossCarrier",
                                             "page": {"ref": boss_id}, "leaveDelay": 2.5}]}
    write("scenes/%s.json" % SCENE, {"objects": [camera, canvas, carrier]})
