"""The claw machine's scene "抓娃娃机" (GameOfClawManager, ClawController, BallController) with
its drawn pictures.

Called by make_study_content.py: `write_scene()` writes scenes/抓娃娃机.json and the pictures
under content/抓娃娃机/.

Everything is in world units (the camera keeps 12.42 units of height; a 4:3 screen sees 16.56
across): the drawn machine stands in the middle, its glass pool "BallPool" (a trigger box where the
balls are dropped) with a floor and two walls below, the claw (tagged "Claw": a kinematic body, a
narrow trigger at its fingers, a hinge joint with a motor, off until it grabs) hangs from the rail
at y 2.7 (under the rail). The eight ball templates, named by pack readings, wait inactive under "小球模板"; the copies
fall into "小球". The question (tagged "QuestionText") stands on an overlay canvas at the top.
"""
import make_app_content as m
from make_app_content import Ids, obj, rect, image, text

s = m.sprites()

SCENE = "抓娃娃机"
ART = "抓娃娃机/"
READINGS = ["tiān", "dì", "rén", "nǐ", "wǒ", "tā", "shān", "shuǐ"]
COLOURS = ["#EF5350", "#42A5F5", "#66BB6A", "#FFCA28", "#AB47BC", "#FF7043", "#26C6DA", "#EC407A"]
BALL_R = 0.55
POOL = (0.0, -3.5, 8.2, 4.4)  # centre x, y, width, height of the drop area
FLOOR_TOP = -5.8
WALL_X = 4.25
CLAW_Y = 2.7
PINYIN = "Mulish_Pinyin_Fixed_SDF"


def _save(canvas, name, ppu=100):
    return m.save_sprite(canvas, ART + name, ppu)


def _c(color):
    return s.hexc(color)


def draw_ball(color):
    n = 120
    c = s.Canvas(n, n, clear=_c(color))
    c.fill(*s.circle(n / 2, n / 2, 58), _c("#FFFFFF"))
    c.fill(*s.circle(n / 2, n / 2, 54), _c(color))
    c.fill(*s.circle(n / 2 - 18, n / 2 + 20, 12), _c("#FFFFFF"), 0.45)
    return c


def draw_machine():
    """The cabinet: a frame round the glass, the rail at the top, the pool's base."""
    w, h = 1100, 1180
    c = s.Canvas(w, h, clear=_c("#E91E63"))
    c.fill(*s.rbox(w / 2, h / 2, 545, 585, 40), _c("#C2185B"))
    c.fill(*s.rbox(w / 2, h / 2, 520, 560, 30), _c("#F48FB1"))
    c.fill(*s.rbox(w / 2, h / 2 + 30, 490, 500, 16), _c("#E3F2FD"))
    for k in range(6):
        x = 120 + k * 170
        c.fill(*s.capsule(x, h - 120, x + 60, h - 320, 6), _c("#FFFFFF"), 0.35)
    c.fill(*s.rbox(w / 2, h - 95, 480, 14, 7), _c("#5D4037"))
    return _save(c, "机器")


def draw_claw():
    w, h = 140, 200
    c = s.Canvas(w, h, clear=_c("#90A4AE"))
    c.fill(*s.rbox(w / 2, h - 40, 10, 40, 4), _c("#607D8B"))
    c.fill(*s.rbox(w / 2, h - 95, 40, 22, 10), _c("#546E7A"))
    for side in (-1, 1):
        pts = [(w / 2 + side * 30, h - 110), (w / 2 + side * 58, h - 160),
               (w / 2 + side * 34, h - 196)]
        c.fill(*s.polyline(pts, 7), _c("#78909C"))
    c.fill(*s.circle(w / 2, h - 95, 8), _c("#FFCA28"))
    return _save(c, "爪子")


def draw_square():
    c = s.Canvas(8, 8, clear=_c("#FFFFFF"))
    c.fill(*s.rbox(4, 4, 4, 4, 0), _c("#FFFFFF"))
    return _save(c, "方块", 8)


def sprite(name, picture, order, position=(0, 0), scale=None, color="#FFFFFF", extra=(),
           children=(), tag=None, active=True, oid=None):
    o = {"name": name, "position": [position[0], position[1], 0],
         "components": [{"type": "SpriteRenderer", "sprite": picture, "color": color,
                         "sortingOrder": order}, *extra]}
    if scale is not None:
        o["scale"] = [scale[0], scale[1], 1]
    if children:
        o["children"] = list(children)
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if oid is not None:
        o["id"] = oid
    return o


def write_scene():
    ids = Ids()
    machine, claw_pic, square = draw_machine(), draw_claw(), draw_square()
    balls = []
    for name, color in zip(READINGS, COLOURS):
        picture = _save(draw_ball(color), "球-" + name, 120 / (2 * BALL_R))
        label = {"name": "拼音", "position": [0, 0, 0],
                 "components": [{"type": "TextMesh", "text": name, "font": PINYIN,
                                 "fontSize": 100, "characterSize": 0.038, "anchor": 4,
                                 "alignment": 1, "color": "#FFFFFF", "sortingOrder": 4}]}
        bid = ids()
        balls.append(sprite(name, picture, 3, (0, 0), tag="Ball", oid=bid, children=[label],
                            extra=[{"type": "Rigidbody2D", "bodyType": 0, "gravityScale": 1,
                                    "constraints": 4},
                                   {"type": "CircleCollider2D", "radius": BALL_R},
                                   {"type": "BallController", "bounciness": 0.5,
                                    "friction": 0.4}]))
    models = {"name": "小球模板", "active": False, "position": [0, 0, 0], "children": balls}
    container_id = ids()
    container = {"name": "小球", "id": container_id, "position": [0, 0, 0]}
    cx, cy, pw, ph = POOL
    # The floor and the walls: static boxes under the pool (its own box is the drop area, a
    # trigger the balls fall through).
    walls = [
        sprite("底", square, 2, (0, FLOOR_TOP - 0.2 - cy), (2 * WALL_X + 0.4, 0.4), "#AD1457",
               extra=[{"type": "BoxCollider2D", "size": [1, 1]}]),
        sprite("左壁", square, 2, (-WALL_X - cx, 0), (0.3, ph + 0.6), "#AD1457A0",
               extra=[{"type": "BoxCollider2D", "size": [1, 1]}]),
        sprite("右壁", square, 2, (WALL_X - cx, 0), (0.3, ph + 0.6), "#AD1457A0",
               extra=[{"type": "BoxCollider2D", "size": [1, 1]}]),
    ]
    pool = {"name": "BallPool", "tag": "BallPool", "position": [cx, cy, 0],
            "components": [{"type": "BoxCollider2D", "size": [pw, ph], "isTrigger": True}],
            "children": walls}
    body_id, joint_id = ids(), ids()
    claw = sprite("爪子", claw_pic, 5, (0, CLAW_Y), tag="Claw", extra=[
        {"type": "Rigidbody2D", "id": body_id, "bodyType": 1},
        {"type": "BoxCollider2D", "size": [0.3, 0.3], "offset": [0, -0.85], "isTrigger": True},
        {"type": "HingeJoint2D", "id": joint_id, "enabled": False, "anchor": [0, -0.85],
         "useMotor": True, "motorSpeed": 0, "maxMotorTorque": 2000},
        {"type": "ClawController", "clawJoint": {"ref": joint_id}, "clawRb": {"ref": body_id},
         "moveSpeed": 5, "descendSpeed": 3, "ascendSpeed": 4, "maxDepth": 10,
         "grabForce": 2000}])
    cabinet = sprite("机器", machine, 0, (0, -0.75), (0.9, 0.9))
    manager = {"name": "总控", "components": [
        {"type": "GameOfClawManager", "ballPrefabs": [{"ref": b["id"]} for b in balls],
         "ballContainer": {"ref": container_id}, "ballCount": 20}]}
    scaler = {"type": "CanvasScaler", "referenceResolution": [2208, 1242], "matchWidthOrHeight": 1}
    question = obj("题目", [rect(ids, (0, -70), (1400, 120), anchor=(0.5, 1)),
                          text(ids, "", 72, "#880E4F")])
    question["tag"] = "QuestionText"
    canvas = {"name": "Canvas", "layer": m.UI, "tag": "Canvas",
              "components": [rect(ids), {"type": "Canvas"}, scaler], "children": [question]}
    # The camera stands a little low so the cabinet's base stays on a 16:9 screen; its top still
    # clears the question.
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, -0.4, -10],
              "components": [{"type": "Camera", "orthographicSize": 6.21,
                              "backgroundColor": "#FCE4EC"}]}
    m.write("scenes/%s.json" % SCENE, {"objects": [camera, cabinet, pool, models,
                                                   container, claw, manager, canvas]})

