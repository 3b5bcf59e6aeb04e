"""The word map scene 02二级菜单之字, its data holder, the cell and the hollow frame.

Called by make_features_content.py (`write()`, from the repository root); runs on its own too:
    python3 tools/features_content/word_map.py

It writes, under content/:
    scenes/02二级菜单之字.json          the scene: a camera whose clear colour is the map's
                                        background, the canvas "Canvas" (the scaler matches the
                                        width: the canvas is 2208 wide and 1019 to 1656 high)
                                        with the grid holder "格子区", the title, the back
                                        button, the second-volume button 下册, the page turns
                                        ‹ › (the page text inside ›) and the map's component
                                        (FlowLineShowingWordsMonoInSecondScene)
    识字地图/SO/识字地图数据.json      the DataManager: template 0 the cell, then 空心框
    识字地图/格子.prefab.json          the cell: a Kaiti text over its colour block (child 0, a
                                        rounded tile with a shine, drawn under the canvas by a
                                        nested canvas sorted below it), the picture form (1),
                                        the pinyin label (2, literacy pinyin font), the hard
                                        mark "focus" and a collider; every child starts off
    识字地图/空心框.prefab.json        the frame around the current (and remembered) cell;
                                        its first child is the inner glow the remembered
                                        frame hides
    识字地图/框.png, 识字地图/难.png   the frame's ring and the hard mark
The cell is 112 x 150 (17 a row with the code's spacing fill the 2208 width at scale 0.88): the
character sits in the lower 106, the pinyin above it.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "app_content"))

import make_app_content as m  # noqa: E402

SCENE = "02二级菜单之字"
FOLDER = "识字地图/"
DATA = FOLDER + "SO/识字地图数据"
CELL_PATH = FOLDER + "格子"
FRAME_PATH = FOLDER + "空心框"
RING = FOLDER + "框"
HARD_MARK = FOLDER + "难"
PINYIN = "Mulish_Pinyin_Fixed_SDF"
BOOK = "《识字课》"

BACKGROUND = "#2C5A7A"
CELL_W, CELL_H = 112, 150
BLOCK_Y, BLOCK_H = -22, 106
LOWER_CENTER = 7
FRAME_RED = "#FF4D4D"


def ring():
    sp = m.sprites()
    n = 128
    c = sp.Canvas(n, n, clear=(1.0, 1.0, 1.0))
    outer = sp.rbox(n / 2, n / 2, n / 2 - 1, n / 2 - 1, 22)[0]
    inner = sp.rbox(n / 2, n / 2, n / 2 - 11, n / 2 - 11, 14)[0]
    c.fill(lambda x, y: max(outer(x, y), -inner(x, y)), (0, 0, n, n), (1.0, 1.0, 1.0))
    return c


def hard_mark():
    sp = m.sprites()
    n = 40
    c = sp.Canvas(n, n, clear=(1.0, 1.0, 1.0))
    c.fill(*sp.circle(n / 2, n / 2, n / 2 - 1), (1.0, 1.0, 1.0))
    c.fill(*sp.circle(n / 2, n / 2, n / 2 - 5), sp.hexc("#E53935"))
    return c


def pictures():
    m.save_sprite(ring(), RING)
    m.save_sprite(hard_mark(), HARD_MARK)
    full = os.path.join(m.ROOT, RING + ".sprite.json")
    with open(full, "w", encoding="utf-8") as f:
        f.write('{\n "pixelsPerUnit": 100,\n "border": [28, 28, 28, 28]\n}\n')


def cell():
    ids = m.Ids()
    block = m.obj("色块", [m.rect(ids, (0, BLOCK_Y), (CELL_W, BLOCK_H)),
                          m.rounded(m.image(ids, "#FFFFFF")),
                          {"type": "UIShiny", "width": 0.3, "brightness": 0.5, "duration": 1.2,
                           "loop": True, "loopDelay": 1.5, "playOnEnable": True,
                           "enabled": False},
                          {"type": "Canvas", "overrideSorting": True, "sortingOrder": -1}],
                  active=False)
    picture = m.obj("图", [m.rect(ids, (0, BLOCK_Y), (CELL_W, BLOCK_H)),
                          m.image(ids, "#FFFFFF")], active=False)
    pinyin_text = m.text(ids, "", 34, "#FFFFFF", font=PINYIN, rich=False, best_fit=True)
    pinyin = m.obj("拼音", [m.rect(ids, (0, 49), (CELL_W + 12, 44)), pinyin_text], active=False)
    mark = m.obj("focus", [m.rect(ids, (42, BLOCK_Y - 38), (28, 28)),
                           m.image(ids, "#FFFFFF", sprite=HARD_MARK)], active=False)
    label = {"type": "Text", "id": ids(), "text": "\u3000", "fontSize": 86, "color": "#FFFFFF",
             "font": m.KAITI, "alignment": LOWER_CENTER, "raycastTarget": True,
             "richText": False}
    collider = {"type": "BoxCollider2D", "size": [CELL_W, CELL_H]}
    return m.obj("格子", [m.rect(ids, (0, 0), (CELL_W, CELL_H)), label, collider],
                 [block, picture, pinyin, mark])


def frame():
    ids = m.Ids()
    glow = m.obj("光", [m.rect(ids, (0, 0), (CELL_W + 2, BLOCK_H + 2)),
                       m.image(ids, "#FFE082", sprite=RING) | {"imageType": m.SLICED}])
    return m.obj("空心框", [m.rect(ids, (0, BLOCK_Y), (CELL_W + 22, BLOCK_H + 22)),
                           m.image(ids, FRAME_RED, sprite=RING) | {"imageType": m.SLICED}],
                 [glow])


def scene():
    ids = m.Ids()
    canvas_id = ids()
    host = ids()
    grid_id = ids()
    grid = m.obj("格子区", [m.rect(ids, stretch=True)], oid=grid_id)
    title_id = ids()
    title = m.obj("标题", [m.rect(ids, (0, -105), (1300, 130), anchor=(0.5, 1)),
                          m.text(ids, BOOK + "一年级（上）", 78, "#FFFFFF", rich=False,
                                 best_fit=True)], oid=title_id)
    back_id, back = m.button(ids, "返回", "返回", (190, -105), (300, 130), m.ORANGE,
                             font_size=64)
    back["components"][0].update({"anchorMin": [0, 1], "anchorMax": [0, 1]})
    second_id, second = m.button(ids, "下册", "下册", (-190, -105), (300, 130), m.BLUE,
                                 calls=[{"target": {"ref": host},
                                         "method": "OnClickBtnGoToCurrentGradeXiaCe_zandor_20260623"}],
                                 font_size=64)
    second["components"][0].update({"anchorMin": [1, 1], "anchorMax": [1, 1]})
    # The page turns start off; the code shows and binds them when the grade has more screens.
    prev_id, prev = m.button(ids, "上一页", "‹", (-260, 0), (130, 110), m.GREEN, font_size=80)
    next_id, nxt = m.button(ids, "下一页", "›", (260, 0), (130, 110), m.GREEN, font_size=80)
    prev["active"] = False
    nxt["active"] = False
    # The page text is the next button's first text; the code moves it out to the bar's middle.
    page = m.obj("页码", [m.rect(ids, (-260, 0), (260, 110)),
                         m.text(ids, "1 / 1", 64, "#FFFFFF", rich=False)])
    nxt["children"].insert(0, page)
    bar = m.obj("翻页", [m.rect(ids, (0, 90), (800, 120), anchor=(0.5, 0))], [prev, nxt])
    component = {"type": "FlowLineShowingWordsMonoInSecondScene", "id": host,
                 "dataManager": DATA, "btnBack": {"ref": back_id},
                 "btnNextPage": {"ref": next_id}, "btnPreviousPage": {"ref": prev_id},
                 "canvas": {"ref": grid_id}, "titleTip": {"ref": title_id},
                 "textbookName": BOOK}
    canvas = {"name": "Canvas", "id": canvas_id, "tag": "Canvas", "layer": m.UI,
              "components": [m.rect(ids), {"type": "Canvas"},
                             {"type": "CanvasScaler", "referenceResolution": [2208, 1242],
                              "matchWidthOrHeight": 0}, component],
              "children": [grid, title, back, second, bar]}
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
              "components": [{"type": "Camera", "orthographicSize": 6.21,
                              "backgroundColor": BACKGROUND}]}
    m.write("scenes/%s.json" % SCENE, {"objects": [camera, canvas]})


def write():
    pictures()
    m.write(CELL_PATH + ".prefab.json", cell())
    m.write(FRAME_PATH + ".prefab.json", frame())
    m.write(DATA + ".json", {"type": "DataManager", "Note": "0 格子；1 空心框",
                             "dataGameObject": [CELL_PATH, FRAME_PATH]})
    scene()


if __name__ == "__main__":
    write()
