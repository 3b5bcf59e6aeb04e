"""The stroke puzzle "拼笔画" (GameWritingPinBiHuaMono) with its drawn pictures, its developer
scene Z-拼笔画 and the stroke test screen Z-笔画测试 (TestSceneForWriting).

Called by make_study_content.py: `write_template(templates)` draws the pictures under
content/预制体-识字/拼笔画/ and writes the template 预制体-识字/拼笔画.prefab.json, returning its
path (the data holder's item "拼笔画"); `write_scenes(data, link_table)` writes the two scenes.

The template stretches over the link canvas (canvas units, 2208 x 1242 reference, a world unit is
100 of them). The board is the controller's (the stroke frame right of the middle); the button,
a round yellow button with a drawn lightning bolt and the word 按住, stands at the lower right,
clear of the board from 4:3 to wide screens, its sparkles (world units) in its children. The
lightning "闪电" is a hidden child: the game copies it to the top level, so it is drawn in world
units (scale 1) on the sorting layer "puzzle", above the link canvas. The dog "dog" waits hidden at
the left (only the dormant run shows it).

Neither scene starts a lesson: each carries the study-scene component switched off (it lends the
link canvas and the camera), beside the scene's own component. The stroke test screen holds the
road ground as a plain strip (hidden at start), the stroke names of the group on show at the top,
"下一组" and "返回" at the bottom.
"""
import math

import make_app_content as m
from make_app_content import Ids, obj, rect, image, text, write, rounded, button, UI

s = m.sprites()

NAME = "拼笔画"
PUZZLE_SCENE = "Z-拼笔画"
TEST_SCENE = "Z-笔画测试"
ART = "预制体-识字/拼笔画/"
LAYER = "puzzle"
YELLOW = "#FFC107"
BUTTON_AT = (640, -360)
BUTTON_SIZE = 300


def _save(canvas, name, ppu=100):
    return m.save_sprite(canvas, ART + name, ppu)


def _c(color):
    return s.hexc(color)


# ---- pictures ---------------------------------------------------------------------------------

def bolt_points(cx, cy, k):
    """A lightning bolt round (cx, cy), k pixels a step, y up."""
    return [(cx + 0.2 * k, cy + 3 * k), (cx - 1.3 * k, cy - 0.2 * k), (cx - 0.1 * k, cy - 0.2 * k),
            (cx - 0.6 * k, cy - 3 * k), (cx + 1.4 * k, cy + 0.6 * k), (cx + 0.1 * k, cy + 0.6 * k),
            (cx + 0.9 * k, cy + 3 * k)]


def draw_button():
    """The button: a round yellow face with a white rim and a drawn bolt."""
    n = 300
    c = s.Canvas(n, n, clear=_c("#FFFFFF"))
    c.fill(*s.circle(n / 2, n / 2 - 4, 140), _c("#E65100"), 0.35)
    c.fill(*s.circle(n / 2, n / 2, 140), _c("#FFFFFF"))
    c.fill(*s.circle(n / 2, n / 2, 128), _c(YELLOW))
    c.fill(*s.circle(n / 2, n / 2 + 10, 112), _c("#FFD54F"))
    c.fill(*s.polygon(bolt_points(n / 2, n / 2 + 34, 22)), _c("#FFFFFF"))
    return _save(c, "按钮")


def draw_bolt():
    """The lightning: a bright bolt in a soft glow (1.6 units)."""
    n = 160
    c = s.Canvas(n, n, clear=_c("#FFF59D"))
    for k in range(10, 0, -1):
        c.fill(*s.circle(n / 2, n / 2, 14 + k * 6), _c("#FFF59D"), 0.06)
    c.fill(*s.polygon(bolt_points(n / 2, n / 2, 22)), _c("#FFEB3B"))
    c.fill(*s.polygon(bolt_points(n / 2, n / 2, 14)), _c("#FFFFFF"))
    return _save(c, "闪电")


def draw_spark():
    n = 32
    c = s.Canvas(n, n, clear=_c("#FFFFFF"))
    for k in range(6, 0, -1):
        c.fill(*s.circle(n / 2, n / 2, 2 + k * 2.2), _c("#FFFFFF"), 0.16)
    c.fill(*s.circle(n / 2, n / 2, 4), _c("#FFFFFF"))
    return _save(c, "火花", 32)


def draw_dog():
    """A sitting brown dog facing right (2.4 units)."""
    w, h = 240, 240
    c = s.Canvas(w, h, clear=_c("#8D6E63"))
    brown, light, dark = _c("#8D6E63"), _c("#D7CCC8"), _c("#3E2723")
    c.fill(*s.capsule(60, 50, 40, 120, 16), brown)                    # tail
    c.fill(*s.ellipse(110, 80, 62, 52), brown)                         # body
    c.fill(*s.ellipse(124, 72, 34, 36), light)                         # chest
    c.fill(*s.capsule(90, 40, 90, 16, 14), brown)                      # legs
    c.fill(*s.capsule(140, 40, 140, 16, 14), brown)
    c.fill(*s.circle(160, 150, 48), brown)                             # head
    c.fill(*s.ellipse(196, 134, 28, 20), light)                        # muzzle
    c.fill(*s.circle(218, 140, 8), dark)                               # nose
    c.fill(*s.circle(168, 164, 7), dark)                               # eye
    c.fill(*s.ellipse(130, 170, 16, 34), _c("#5D4037"))               # ear
    c.fill(*s.capsule(196, 120, 208, 114, 3), dark)                    # mouth
    return _save(c, "小狗")


# ---- the template -----------------------------------------------------------------------------

def _sparkles(ids, spark):
    ps = {"type": "ParticleSystem", "id": ids(), "sortingLayerName": LAYER, "sortingOrder": 5,
          "main": {"duration": 1.0, "loop": True, "playOnAwake": True,
                   "startLifetime": [0.6, 1.0], "startSpeed": [0.3, 0.8],
                   "startSize": [0.08, 0.2],
                   "startColor": {"min": "#FFE082", "max": "#FFFFFF"}, "gravityModifier": 0,
                   "maxParticles": 40, "simulationSpace": "local"},
          "emission": {"rateOverTime": 20, "bursts": []},
          "shape": {"shapeType": "circle", "radius": 1.5, "radiusThickness": 0.1},
          "renderer": {"sprite": spark},
          "colorOverLifetime": {"enabled": True, "color": [[0, "#FFFFFFFF"], [0.6, "#FFFFFFFF"],
                                                           [1, "#FFFFFF00"]]},
          "sizeOverLifetime": {"enabled": True, "size": [[0, 1], [1, 0.3]]}}
    # World units: the object undoes the canvas's 0.01.
    return {"name": "按钮粒子", "layer": UI, "scale": [100, 100, 1], "components": [ps]}


def _lightning(ids, bolt, spark):
    ps = {"type": "ParticleSystem", "id": ids(), "sortingLayerName": LAYER, "sortingOrder": 31,
          "main": {"duration": 0.5, "loop": True, "playOnAwake": False,
                   "startLifetime": [0.2, 0.4], "startSpeed": [1.0, 2.5],
                   "startSize": [0.12, 0.26],
                   "startColor": {"min": "#FFEB3B", "max": "#FFFFFF"}, "gravityModifier": 0,
                   "maxParticles": 12, "simulationSpace": "world"},
          "emission": {"rateOverTime": 20, "bursts": []},
          "shape": {"shapeType": "circle", "radius": 0.3, "radiusThickness": 1},
          "renderer": {"sprite": spark},
          "colorOverLifetime": {"enabled": True, "color": [[0, "#FFFFFFFF"], [1, "#FFFFFF00"]]},
          "sizeOverLifetime": {"enabled": True, "size": [[0, 1], [1, 0.2]]}}
    picture = {"type": "SpriteRenderer", "id": ids(), "sprite": bolt, "sortingLayerName": LAYER,
               "sortingOrder": 30}
    return {"name": "闪电", "layer": UI, "active": False, "components": [picture, ps]}


def template():
    ids = Ids()
    host = ids()
    pictures = {"按钮": draw_button(), "闪电": draw_bolt(), "火花": draw_spark(), "小狗": draw_dog()}
    effect_id = ids()
    face = image(ids, "#FFFFFF", raycast=True, sprite=pictures["按钮"])
    press = {"type": "MyButton", "id": ids(), "targetGraphic": {"ref": face["id"]}, "pressType": 1}
    label = obj("字", [rect(ids, (0, -96), (200, 80)), text(ids, "按住", 60, "#5D4037")])
    the_button = obj("按钮", [rect(ids, BUTTON_AT, (BUTTON_SIZE, BUTTON_SIZE)), face, press],
                     [_sparkles(ids, pictures["火花"]), label])
    lightning = _lightning(ids, pictures["闪电"], pictures["火花"])
    lightning["id"] = effect_id
    dog = obj("dog", [rect(ids, (-1300, -420), (240, 240)),
                      image(ids, "#FFFFFF", sprite=pictures["小狗"])], active=False)
    mono = {"type": "GameWritingPinBiHuaMono", "id": host, "button": {"ref": press["id"]},
            "effects": {"ref": effect_id}, "currentProgress": 0, "arrangeAllStrokeRadius": 6}
    return obj(NAME, [rect(ids, stretch=True), mono], [the_button, lightning, dog])


def write_template(templates):
    write(templates + NAME + ".prefab.json", template())
    return templates + NAME


# ---- the scenes -------------------------------------------------------------------------------

SCALER = {"type": "CanvasScaler", "referenceResolution": [2208, 1242], "matchWidthOrHeight": 1}


def _scene(name, data, link_table, extra_children, scene_component, ground=None):
    """Camera, background canvas, link canvas, overlay canvas with the back button, and the
    object "总控" holding the study-scene component (off) and the scene's own component."""
    ids = Ids()
    study, back, cam, mono_id = ids(), ids(), ids(), ids()
    background = {"name": "背景画布", "layer": UI,
                  "components": [rect(ids), {"type": "Canvas", "renderMode": 1,
                                             "sortingLayerName": "BG"}, dict(SCALER)],
                  "children": [obj("背景", [rect(ids, stretch=True), image(ids, "#E8F4FD")])]
                  + ([ground(ids)] if ground else [])}
    links = {"name": "studyCanvas", "id": study, "layer": UI, "scale": [0.01, 0.01, 1],
             "components": [rect(ids, (0, 0), (2208, 1242)), {"type": "Canvas", "renderMode": 2}]}
    _, b = button(ids, "返回", "返回", (130, -80), (200, 110), m.GREY, font_size=50)
    b["id"] = back
    b["components"][0].update({"anchorMin": [0, 1], "anchorMax": [0, 1]})
    children = [b]
    refs = {"back": back, "study": study, "camera": cam, "mono": mono_id}
    extra = extra_children(ids, refs)
    children.extend(extra)
    mono = {"type": "FlowLineStudySceneMono", "id": mono_id, "enabled": False, "linkSO": link_table,
            "dataManager": data, "studyCanvas": {"ref": study}, "myCamera": {"ref": cam}}
    own = scene_component(refs)
    children.append(obj("总控", [rect(ids, (0, 0), (10, 10)), mono, own]))
    canvas = {"name": "Canvas", "layer": UI, "tag": "Canvas",
              "components": [rect(ids), {"type": "Canvas"}, dict(SCALER)], "children": children}
    camera = {"name": "Main Camera", "id": cam, "tag": "MainCamera", "position": [0, 0, -10],
              "components": [{"type": "Camera", "orthographicSize": 6.21,
                              "backgroundColor": "#E8F4FD"}]}
    write("scenes/%s.json" % name, {"objects": [camera, background, links, canvas]})


def write_scenes(data, link_table, copy_writing):
    _scene(PUZZLE_SCENE, data, link_table, lambda ids, refs: [],
           lambda refs: {"type": "GameWritingPinBiHuaScene", "mono": {"ref": refs["mono"]},
                         "btnBack": {"ref": refs["back"]}})

    def test_children(ids, refs):
        next_id = ids()
        label = text(ids, "", 72, m.INK)
        names_id = label["id"]
        names = obj("笔画名称", [rect(ids, (0, -90), (1000, 120)), label])
        names["components"][0].update({"anchorMin": [0.5, 1], "anchorMax": [0.5, 1]})
        _, nxt = button(ids, "下一组", "下一组", (-200, 110), (300, 130), m.GREEN, font_size=60)
        nxt["id"] = next_id
        nxt["components"][0].update({"anchorMin": [1, 0], "anchorMax": [1, 0]})
        refs.update({"names": names_id, "next": next_id})
        return [names, nxt]

    def test_component(refs):
        return {"type": "TestSceneForWriting", "ground": {"ref": refs["ground"]},
                "mono": {"ref": refs["mono"]}, "zhaoZheXiePrefab": copy_writing,
                "printStrokesTypes": {"ref": refs["names"]}, "btnNext": {"ref": refs["next"]},
                "btnBack": {"ref": refs["back"]}, "fillM": 0.14}

    ground_ref = {}

    def ground(ids):
        gid = ids()
        ground_ref["id"] = gid
        strip = obj("ground", [rect(ids, (0, 60), (0, 120)), image(ids, "#8BC34A")], oid=gid)
        strip["components"][0].update({"anchorMin": [0, 0], "anchorMax": [1, 0]})
        return strip

    def test_component_with_ground(refs):
        refs["ground"] = ground_ref["id"]
        return test_component(refs)

    _scene(TEST_SCENE, data, link_table, test_children, test_component_with_ground, ground)
