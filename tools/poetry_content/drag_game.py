"""The pick-and-drag poem game's link template 02二级菜单之诗/摆一摆.

Called by make_poetry_content.py (`write()`, from the repository root). It writes
    02二级菜单之诗/摆一摆.prefab.json        the root (FlowLinePlaygroundOnPoetryElement) stretched
                                           over the link holder on a sky backdrop, with the
                                           modern-character text "今字", the logo "标志" and one
                                           inactive page a poem (OnPlayingPageMono, named by the
                                           title, 2208 x 1242 like the pictures): the picture
                                           "诗画" ("诗句浮现背景/<title>"), the title plate "标题"
                                           above the top edge (the code slides it down 160), the
                                           poem lines "诗行" (each text named by its first clip's
                                           number, rich text for the red character), under "位"
                                           three spots (DetectingTriggerArea, named by the
                                           character they expect, a trigger circle), the exchange
                                           spot "置换" (OnExchangeArea, its particles as first
                                           child) and under "图" four pictures of characters in
                                           their ancient form (OnPoetryBgElement, tag
                                           "OracleWord", each on a tile); a spot and its picture
                                           share a name, so the holders tell them apart in paths
    02二级菜单之诗/摆一摆-摇.anim.json        the animated picture's sway, and
    02二级菜单之诗/摆一摆-摇.controller.json   its one-state controller
A picture shows 01古变今图集's first stage where its character has one, a pack picture, or its
ancient form drawn (一 and 三 are bars); one picture a page sways with a sound and carries the
play/pause icon; 咏鹅's 白 is written on its tile (the one picture carrying a text). The screen's
canvas is 1242 high; the page is scaled down to show whole, so nothing is placed past its edges,
and the corners stay clear for the screen's back (top left) and next (bottom right) buttons.
"""
import make_app_content as m

NAME = "摆一摆"
FOLDER = "02二级菜单之诗/"
PATH = FOLDER + NAME
SWAY = FOLDER + NAME + "-摇"

SKY = "#BBDDF5"
PAPER = "#FFF8E1"
TILE = "#F3E5C8"
BROWN = "#6D4C41"
SEAL = "#C62828"
PAGE_W, PAGE_H = 2208, 1242
TOP = PAGE_H // 2
PLATE_W, PLATE_H = 700, 120
LINE_W, LINE_H = 520, 100
TILE_SIZE = 170
SPOT_R = 75
PLAY_ICON = "首页面/甲骨文/播放"
PAUSE_ICON = "首页面/甲骨文/暂停"

# Lines: (clip number, text); spots: (character, position, clip number of its line);
# pictures: (character, start position, clip number of its line or None, kind, source).
# kind: "sheet" (01古变今图集 first stage), "pack" (pictures pack), "bars" (n bars drawn),
# "text" (the character written on the tile).
PAGES = [
    {"title": "咏鹅",
     "lines": [("1", "鹅，鹅，鹅，"), ("4", "曲项向天歌。"), ("5", "白毛浮绿水，"), ("6", "红掌拨清波。")],
     "spots": [("天", (-130, 260), "4"), ("水", (-660, -330), "5"), ("鹅", (140, -400), "1")],
     "pictures": [("天", (900, 330), "4", "sheet", "01古变今图集/天#天_1"),
                  ("水", (900, 120), "5", "sheet", "01古变今图集/水#水_1"),
                  ("鹅", (900, -90), "1", "pack", "图片/鹅"),
                  ("白", (900, -300), "5", "text", "白")],
     "animated": "鹅", "sound": "音频/咏鹅/01"},
    {"title": "山村咏怀",
     "lines": [("1", "一去二三里，"), ("2", "烟村四五家。"), ("3", "亭台六七座，"), ("4", "八九十枝花。")],
     "spots": [("一", (-130, 260), "1"), ("家", (20, -330), "2"), ("花", (-660, -330), "4")],
     "pictures": [("一", (900, 330), "1", "bars", 1),
                  ("三", (900, 120), "1", "bars", 3),
                  ("家", (900, -90), "2", "pack", "图片/房子"),
                  ("花", (900, -300), "4", "pack", "图片/花")],
     "animated": "花", "sound": "音频/山村咏怀/04"},
]
LINES_X, LINES_TOP = -760, 380
EXCHANGE = (-330, -60)


def sway_animation():
    m.write(SWAY + ".anim.json", {"name": NAME + "-摇", "loop": True, "length": 1.2, "tracks": [
        {"path": "", "component": "Transform", "field": "localEulerAngles.z",
         "keys": [[0, 0], [0.3, 8], [0.9, -8], [1.2, 0]]}]})
    m.write(SWAY + ".controller.json", {"defaultState": "摇",
                                        "states": [{"name": "摇", "clip": SWAY}]})


def lines(ids, page):
    texts, by_clip = [], {}
    for i, (clip, words) in enumerate(page["lines"]):
        oid = ids()
        text_id = ids()
        line = m.obj(clip, [m.rect(ids, (0, -i * (LINE_H + 10)), (LINE_W, LINE_H)),
                            dict(m.text(ids, words, 64, m.INK), id=text_id)], oid=oid)
        by_clip[clip] = (oid, text_id)
        texts.append(line)
    panel = m.obj("诗行", [m.rect(ids, (LINES_X, LINES_TOP - 1.5 * (LINE_H + 10)),
                                 (LINE_W + 60, 4 * (LINE_H + 10) + 30)),
                          m.rounded(m.image(ids, "#FFF8E1CC"), m.ROUNDED_PANEL)],
                  [m.obj("行", [m.rect(ids, (0, 1.5 * (LINE_H + 10)), (LINE_W, LINE_H))], texts)])
    return panel, by_clip


def spot(ids, word, pos, text_id):
    ring = m.obj("圈", [m.rect(ids, (0, 0), (2 * SPOT_R, 2 * SPOT_R)),
                       m.image(ids, "#FFFFFF99", sprite="FX/圆点")])
    return m.obj(word, [m.rect(ids, pos, (2 * SPOT_R, 2 * SPOT_R)),
                        {"type": "CircleCollider2D", "radius": SPOT_R * 0.6, "isTrigger": True},
                        {"type": "DetectingTriggerArea", "currentPoetryLine": {"ref": text_id}}],
                 [ring])


def exchange(ids):
    glow = m.effect("光", duration=2, loop=True, lifetime=(0.6, 1.0), speed=(0.3, 0.8),
                    size=(0.15, 0.3), colors=("#FFD54F", "#FFFFFF"), rate=5,
                    sprite="FX/星星", max_particles=300,
                    shape={"shapeType": "circle", "radius": 0.6, "radiusThickness": 1})
    glow["components"][0]["sortingOrder"] = 20
    glow.update({"layer": m.UI, "scale": [100, 100, 1]})
    ring = m.obj("圈", [m.rect(ids, (0, 0), (200, 200)),
                       m.image(ids, "#FFE08299", sprite="FX/圆点")],
                 [m.obj("换", [m.rect(ids, stretch=True), m.text(ids, "换", 70, BROWN)])])
    return m.obj("置换", [m.rect(ids, EXCHANGE, (200, 200)),
                        {"type": "OnExchangeArea", "minEmission": 100, "maxEmission": 200,
                         "detectRange": 2, "exchangeReach": 0.8}],
                 [glow, ring])


def face(ids, kind, source):
    inner = TILE_SIZE - 30
    if kind in ("sheet", "pack"):
        tint = BROWN if kind == "sheet" else "#FFFFFF"
        return [m.obj("画", [m.rect(ids, (0, 0), (inner, inner)),
                            dict(m.image(ids, tint, sprite=source), preserveAspect=True)])]
    if kind == "bars":
        gap = 34
        top = (source - 1) * gap / 2
        return [m.obj("画", [m.rect(ids, (0, 0), (inner, inner))],
                      [m.obj("横%d" % (k + 1), [m.rect(ids, (0, top - k * gap), (110, 16)),
                                                m.rounded(m.image(ids, BROWN))])
                       for k in range(source)])]
    return [m.obj("画", [m.rect(ids, (0, 0), (inner, inner)), m.text(ids, source, 110, BROWN)])]


def picture(ids, page, entry, line_ids):
    word, pos, clip, kind, source = entry
    children = face(ids, kind, source)
    component = {"type": "OnPoetryBgElement"}
    if clip:
        component["currentLine"] = {"ref": line_ids[clip][0]}
    if word == page["animated"]:
        drawing = children[0]
        drawing["components"].append({"type": "Animator", "controller": SWAY})
        drawing["children"] = drawing.get("children", []) + [
            m.obj("声音", [{"type": "AudioSource", "clip": page["sound"], "loop": True,
                          "playOnAwake": True, "volume": 0.6}])]
        icon_id = ids()
        children.append(m.obj("播放", [m.rect(ids, (TILE_SIZE / 2 - 10, TILE_SIZE / 2 - 10), (56, 56)),
                                     dict(m.image(ids, "#FFFFFF", sprite=PLAY_ICON), id=icon_id)]))
        component["pointImg"] = {"ref": icon_id}
    o = m.obj(word, [m.rect(ids, pos, (TILE_SIZE, TILE_SIZE)),
                     m.rounded(m.image(ids, TILE), m.ROUNDED_PANEL),
                     {"type": "BoxCollider2D", "size": [TILE_SIZE, TILE_SIZE]}, component],
              children)
    o["tag"] = "OracleWord"
    return o


def page_object(ids, page):
    page_id, component_id = ids(), ids()
    title = page["title"]
    picture_image = m.obj("诗画", [m.rect(ids, stretch=True),
                                 dict(m.image(ids, "#FFFFFF", sprite="诗句浮现背景/" + title),
                                      preserveAspect=True)])
    plate_id = ids()
    plate = m.obj("标题", [m.rect(ids, (0, TOP + PLATE_H / 2 + 10), (PLATE_W, PLATE_H)),
                         m.rounded(m.image(ids, PAPER), m.ROUNDED_PANEL)],
                  [m.obj("标题字", [m.rect(ids, stretch=True),
                                 m.text(ids, "", 56, m.INK, rich=False, best_fit=True)])],
                  oid=plate_id)
    panel, line_ids = lines(ids, page)
    spots = [spot(ids, w, p, line_ids[c][1]) for w, p, c in page["spots"]]
    pictures = [picture(ids, page, e, line_ids) for e in page["pictures"]]
    return component_id, m.obj(title, [m.rect(ids, (0, 0), (PAGE_W, PAGE_H)),
                                       {"type": "OnPlayingPageMono", "id": component_id,
                                        "titleGO": {"ref": plate_id}}],
                               [picture_image, plate, panel,
                                m.obj("位", [m.rect(ids, stretch=True)], spots), exchange(ids),
                                m.obj("图", [m.rect(ids, stretch=True)], pictures)],
                               active=False, oid=page_id)


def write():
    sway_animation()
    ids = m.Ids()
    pages = [page_object(ids, p) for p in PAGES]
    modern_id, modern = m.label_obj(ids, "今字", "", (0, 0), (150, 150), font_size=110,
                                    color=SEAL, rich=False)
    modern_text = next(c for c in modern["components"] if c["type"] == "Text")
    logo_id = ids()
    logo = m.obj("标志", [m.rect(ids, (-PLATE_W / 2 - 95, TOP - 90), (130, 130)),
                        m.rounded(m.image(ids, SEAL))],
                 [m.obj("印", [m.rect(ids, stretch=True),
                              m.text(ids, "摆", 84, "#FFFFFF", rich=False)])],
                 active=False, oid=logo_id)
    root = {"type": "FlowLinePlaygroundOnPoetryElement",
            "viewBg": [{"ref": c} for c, _ in pages],
            "changeToJin": {"ref": modern_text["id"]},
            "playSprite": PLAY_ICON, "pauseSprite": PAUSE_ICON, "zuvoLogo": {"ref": logo_id}}
    m.write(PATH + ".prefab.json",
            m.obj(NAME, [m.rect(ids, stretch=True), m.image(ids, SKY, raycast=True), root],
                  [p for _, p in pages] + [logo, modern]))


if __name__ == "__main__":
    write()
