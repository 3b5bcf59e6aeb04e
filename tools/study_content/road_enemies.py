"""The study road's enemy "古精" (a small ancient spirit) and its death effect, with pictures drawn
by the rasteriser of scripts/make-sprites.py. The road places no enemy (the monster setting
reads off); the template is for scenes and tests that carry one.

Called by make_study_content.py (main); writes, under content/:
    路面/敌人/古精-身体.png, 古精-眼睛.png, 古精-脚.png, 血圈.png, 跟随旗.png, 古精-碎光.png
    路面/敌人/古精.mat.json            the parts' material ("Strength" 1; the death fades it)
    路面/敌人/古精.controller.json     Idle, Walk (SpeedX), Jump (trigger), Fall (VelocityY),
                                      Death (trigger); the bool Grounded
    路面/敌人/古精-*.anim.json         one clip per state (bone and foot tracks)
    跨场景的资源/敌人/古精.prefab.json  the enemy
    FX/FX-敌人-古精.prefab.json        its death burst (listed in SO/预制体：粒子特效)

The enemy's body is a sprite mesh bent by two bones ("骨-下" at its feet, "骨-上" at its top);
its feet are sprite meshes of their own. Over it: a health ring (a radial fill with a pulse
tween) beside the label "古精" (the label's object name is the kind), under its feet its
reading "脚底的字", and a flag shown while it follows a master. Its Health raises the death
event into EnemyAIMono.DeathAnimationTrigger and Health.Die.
"""
import json
import math
import os

import road_art

sp = road_art.sp
FOLDER = "路面/敌人"
PPU = 100
KIND = "古精"
READING = "gǔ jīng"
# A layer of its own: the stick and the arrows find enemies on it.
ENEMY_LAYER = 10
SORT = "Default"
BODY = 1.2             # the body's side in units; the enemy's origin is its middle
HALF = BODY / 2
MAX_HEALTH = 3
KAITI = "FangZheng_Kaiti_SDF"
MATERIAL = FOLDER + "/" + KIND

BODY_FACE = "#6FB7A8"   # jade
BODY_EDGE = "#2F6E66"
BELLY = "#CDE9DF"
CLOUD = "#3F8C80"
FOOT = "#2F4F5A"
RING = "#E53935"


def _json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---- pictures ----------------------------------------------------------------------------------

def _body():
    n = int(BODY * PPU)
    c = sp.Canvas(n, n, sp.hexc(BODY_FACE))
    cx, cy = n / 2, n / 2 - 4
    # Two little horns, then the egg-shaped body with its outline and a pale belly.
    for side in (-1, 1):
        c.fill(*sp.polygon([(cx + side * 22, n - 22), (cx + side * 34, n - 2),
                            (cx + side * 40, n - 26)]), sp.hexc("#C9A227"))
    c.fill(*sp.ellipse(cx, cy, n / 2 - 4, n / 2 - 10), sp.hexc(BODY_EDGE))
    c.fill(*sp.ellipse(cx, cy, n / 2 - 9, n / 2 - 15), sp.hexc(BODY_FACE))
    c.fill(*sp.ellipse(cx, cy - 18, 30, 24), sp.hexc(BELLY))
    # An old bronze square-spiral mark on the belly.
    mark = sp.hexc(CLOUD)
    for hw in (13, 6):
        outer = sp.rbox(cx, cy - 18, hw + 2, hw + 2, 2)
        inner = sp.rbox(cx, cy - 18, hw - 1.5, hw - 1.5, 1)
        ring = (lambda f, g: lambda x, y: max(f(x, y), -g(x, y)))(outer[0], inner[0])
        c.fill(ring, outer[1], mark)
    # Cheeks.
    for side in (-1, 1):
        c.fill(*sp.ellipse(cx + side * 34, cy + 4, 7, 4.5), sp.hexc("#F48FB1"), 0.8)
    return c


def _eyes():
    c = sp.Canvas(80, 40, (1, 1, 1))
    for x in (20, 60):
        c.fill(*sp.circle(x, 20, 14), sp.hexc("#263238"))
        c.fill(*sp.circle(x, 20, 12), sp.hexc("#FFFFFF"))
        c.fill(*sp.circle(x + 3, 18, 6.5), sp.hexc("#263238"))
        c.fill(*sp.circle(x + 5, 22, 2.2), sp.hexc("#FFFFFF"))
    # Cross little brows: it is a monster after all.
    c.fill(*sp.capsule(8, 37, 28, 32, 2.2), sp.hexc("#263238"))
    c.fill(*sp.capsule(52, 32, 72, 37, 2.2), sp.hexc("#263238"))
    return c


def _foot():
    c = sp.Canvas(36, 22, sp.hexc(FOOT))
    c.fill(*sp.ellipse(18, 11, 16, 9), sp.hexc(FOOT))
    c.fill(*sp.ellipse(14, 14, 6, 3), sp.hexc("#5C7C88"), 0.8)
    return c


def _ring():
    c = sp.Canvas(64, 64, (1, 1, 1))
    ring = (lambda x, y: abs(math.hypot(x - 32, y - 32) - 26) - 5), (0, 0, 64, 64)
    c.fill(*ring, (1, 1, 1))
    return c


def _flag():
    c = sp.Canvas(40, 48, sp.hexc("#FFB300"))
    c.fill(*sp.capsule(8, 4, 8, 44, 2.2), sp.hexc("#5D4037"))
    c.fill(*sp.polygon([(10, 44), (36, 36), (10, 26)]), sp.hexc("#FFB300"))
    return c


def _spark():
    c = sp.Canvas(32, 32, sp.hexc("#B2F5EA"))
    c.fill(*sp.polygon(sp.star_points(16, 16, 15, 6, 4, 90)), sp.hexc("#B2F5EA"))
    c.fill(*sp.circle(16, 16, 4), sp.hexc("#FFFFFF"))
    return c


PICTURES = {
    KIND + "-身体": (_body, None),
    KIND + "-眼睛": (_eyes, None),
    KIND + "-脚": (_foot, None),
    "血圈": (_ring, None),
    "跟随旗": (_flag, [0.2, 0.08]),
    KIND + "-碎光": (_spark, None),
}


def draw(content_root):
    base = os.path.join(content_root, FOLDER)
    for name, (make, pivot) in PICTURES.items():
        make().png(os.path.join(base, name + ".png"))
        meta = {"pixelsPerUnit": PPU}
        if pivot:
            meta["pivot"] = pivot
        _json(os.path.join(base, name + ".sprite.json"), meta)


def _pic(name):
    return "%s/%s" % (FOLDER, name)


# ---- animation ---------------------------------------------------------------------------------

TOP_Y = HALF           # the top bone's rest height in the pictures' holder
FOOT_Y = -HALF + 0.06
FEET_X = 0.26


def _k(*pairs):
    return [[t, v] for t, v in pairs]


def _clip(name, length, loop, top_x, top_y, left_y, right_y, holder_scale=None):
    tracks = [
        {"path": "图像/骨-上", "component": "Transform", "field": "localPosition.x", "keys": top_x},
        {"path": "图像/骨-上", "component": "Transform", "field": "localPosition.y", "keys": top_y},
        {"path": "图像/左脚", "component": "Transform", "field": "localPosition.y", "keys": left_y},
        {"path": "图像/右脚", "component": "Transform", "field": "localPosition.y", "keys": right_y},
    ]
    scale = holder_scale or _k((0, 1))
    for axis in ("x", "y"):
        tracks.append({"path": "图像", "component": "Transform", "field": "localScale." + axis,
                       "keys": scale})
    return {"name": name, "loop": loop, "length": length, "tracks": tracks}


def clips():
    still = _k((0, 0))
    feet = _k((0, FOOT_Y))
    return {
        "Idle": _clip("Idle", 1.6, True, still, _k((0, TOP_Y), (0.8, TOP_Y + 0.05), (1.6, TOP_Y)),
                      feet, feet),
        "Walk": _clip("Walk", 0.6, True,
                      _k((0, 0), (0.15, 0.07), (0.3, 0), (0.45, -0.07), (0.6, 0)),
                      _k((0, TOP_Y), (0.15, TOP_Y - 0.05), (0.3, TOP_Y), (0.45, TOP_Y - 0.05),
                         (0.6, TOP_Y)),
                      _k((0, FOOT_Y), (0.15, FOOT_Y + 0.12), (0.3, FOOT_Y), (0.6, FOOT_Y)),
                      _k((0, FOOT_Y), (0.3, FOOT_Y), (0.45, FOOT_Y + 0.12), (0.6, FOOT_Y))),
        "Jump": _clip("Jump", 0.5, False, still,
                      _k((0, TOP_Y - 0.12), (0.15, TOP_Y + 0.14), (0.5, TOP_Y)),
                      _k((0, FOOT_Y), (0.15, FOOT_Y - 0.04), (0.5, FOOT_Y)),
                      _k((0, FOOT_Y), (0.15, FOOT_Y - 0.04), (0.5, FOOT_Y))),
        "Fall": _clip("Fall", 0.4, True, still, _k((0, TOP_Y + 0.06)), feet, feet),
        # Squashed flat and shrinking while its material fades.
        "Death": _clip("Death", 0.6, False, _k((0, 0), (0.1, 0.1), (0.2, -0.1), (0.3, 0)),
                       _k((0, TOP_Y), (0.3, TOP_Y - 0.35)), feet, feet,
                       _k((0, 1), (0.3, 1.1), (0.6, 0.8))),
    }


def controller():
    return {
        "parameters": [{"name": "Grounded", "type": "bool", "default": True},
                       {"name": "SpeedX", "type": "float", "default": 0},
                       {"name": "VelocityY", "type": "float", "default": 0},
                       {"name": "Jump", "type": "trigger"},
                       {"name": "Death", "type": "trigger"}],
        "defaultState": "Idle",
        "states": [{"name": s, "clip": _pic(KIND + "-" + s)}
                   for s in ("Idle", "Walk", "Jump", "Fall", "Death")],
        "transitions": [
            {"from": "*", "to": "Death", "conditions": [{"parameter": "Death"}]},
            {"from": "Idle", "to": "Jump", "conditions": [{"parameter": "Jump"}]},
            {"from": "Walk", "to": "Jump", "conditions": [{"parameter": "Jump"}]},
            {"from": "Fall", "to": "Jump", "conditions": [{"parameter": "Jump"}]},
            {"from": "Jump", "to": "Fall", "exitTime": 1,
             "conditions": [{"parameter": "VelocityY", "mode": "less", "threshold": -0.5}]},
            {"from": "Jump", "to": "Idle", "exitTime": 1},
            {"from": "Fall", "to": "Idle",
             "conditions": [{"parameter": "VelocityY", "mode": "greater", "threshold": -0.1}]},
            {"from": "Idle", "to": "Walk",
             "conditions": [{"parameter": "SpeedX", "mode": "greater", "threshold": 0.1}]},
            {"from": "Walk", "to": "Idle",
             "conditions": [{"parameter": "SpeedX", "mode": "less", "threshold": 0.1}]},
        ],
    }


# ---- the template ------------------------------------------------------------------------------

class Ids:
    def __init__(self):
        self.n = 0

    def __call__(self):
        self.n += 1
        return self.n


def _sprite(ids, picture, order, **extra):
    c = {"type": "SpriteRenderer", "id": ids(), "sprite": _pic(picture), "sortingLayerName": SORT,
         "sortingOrder": order, "material": MATERIAL}
    c.update(extra)
    return c


def _quad_skin(w, h, bones):
    """A sprite mesh over a w x h picture centred on its object: one row of vertices per bone,
    bottom to top, each row on its own bone (one bone: the four corners on it)."""
    rows = max(2, len(bones))
    vertices, weights = [], []
    for r in range(rows):
        y = -h / 2 + h * r / (rows - 1)
        bone = min(r, len(bones) - 1)
        for x in (-w / 2, w / 2):
            vertices.append([round(x, 4), round(y, 4)])
            weights.append({"bones": [bone], "weights": [1]})
    triangles = []
    for r in range(rows - 1):
        a = 2 * r
        triangles += [a, a + 1, a + 3, a, a + 3, a + 2]
    return {"type": "SpriteSkin", "bones": [{"ref": b} for b in bones], "vertices": vertices,
            "triangles": triangles, "weights": weights}


def _node(name, components=(), children=(), pos=(0, 0, 0), scale=None, active=True, oid=None,
          layer=ENEMY_LAYER):
    o = {"name": name, "layer": layer, "position": list(pos), "components": list(components)}
    if scale is not None:
        o["scale"] = list(scale)
    if oid is not None:
        o["id"] = oid
    if not active:
        o["active"] = False
    if children:
        o["children"] = list(children)
    return o


def _text(ids, value, size, color, order, oid=None):
    c = {"type": "TextMesh", "text": value, "font": KAITI, "fontSize": size,
         "characterSize": 0.06, "anchor": 4, "alignment": 1, "color": color,
         "sortingLayerName": SORT, "sortingOrder": order}
    if oid is not None:
        c["id"] = oid
    return c


def _ring(ids, ring_id):
    """The health ring: a world canvas 0.4 units wide holding the ring's track and its radial
    fill, which pulses gently until the enemy stops."""
    def rect():
        return {"type": "RectTransform", "id": ids(), "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5], "sizeDelta": [40, 40], "pivot": [0.5, 0.5],
                "anchoredPosition": [0, 0]}
    pulse = {"type": "TweenAnimation", "animationType": "scale", "endValueV3": [1.12, 1.12, 1],
             "duration": 0.8, "ease": "InOutSine", "loops": -1, "loopType": "yoyo", "id": "血圈"}
    track = {"name": "血圈底", "layer": 5, "components": [
        rect(), {"type": "Image", "id": ids(), "sprite": _pic("血圈"), "color": "#00000055",
                 "raycastTarget": False}]}
    fill = {"name": "血圈", "layer": 5, "components": [
        rect(), {"type": "Image", "id": ring_id, "sprite": _pic("血圈"), "color": RING,
                 "raycastTarget": False, "imageType": 3, "fillMethod": 4, "fillOrigin": 2,
                 "fillAmount": 1}, pulse]}
    return {"name": "血条", "layer": 5, "position": [-0.76, HALF + 0.42, 0],
            "scale": [0.01, 0.01, 1],
            "components": [rect(), {"type": "Canvas", "renderMode": 2, "sortingLayerName": SORT,
                                    "sortingOrder": 30}],
            "children": [track, fill]}


def enemy():
    ids = Ids()
    root, ai, health, body, bone_low, bone_top = (ids() for _ in range(6))
    images, label, mark, ring, left, right, anim = (ids() for _ in range(7))
    low = _node("骨-下", pos=(0, -HALF, 0), oid=bone_low)
    eyes = _node("眼睛", [_sprite(ids, KIND + "-眼睛", 23)], pos=(0, -0.34, 0))
    top = _node("骨-上", pos=(0, TOP_Y, 0), oid=bone_top, children=[eyes])
    body_part = _node("身体", [_sprite(ids, KIND + "-身体", 21),
                               _quad_skin(BODY, BODY, [bone_low, bone_top])], oid=body)
    feet = [_node(n, [_sprite(ids, KIND + "-脚", 20), _quad_skin(0.36, 0.22, [oid])],
                  pos=(x, FOOT_Y, 0), oid=oid)
            for n, x, oid in (("左脚", -FEET_X, left), ("右脚", FEET_X, right))]
    picture = _node("图像", children=[low, top] + feet + [body_part], oid=images)
    words = _node("文字", pos=(0, 0, 0), children=[
        # The plate is the label's child: it goes with the label when the enemy dies.
        _node(KIND, [_text(ids, KIND, 66, "#FFFFFFFF", 31, label)], pos=(0.12, HALF + 0.42, 0),
              children=[_node("字底", [{"type": "SpriteRenderer", "sprite": "图集/圆角#面板",
                                        "drawMode": 1, "size": [2.4, 1.05],
                                        "color": "#2F4F5A99", "sortingLayerName": SORT,
                                        "sortingOrder": 29}], scale=(0.55, 0.55, 1))]),
        _node("脚底的字", [_text(ids, READING, 40, "#FFF8E1FF", 31)], pos=(0, -HALF - 0.24, 0))])
    flag = _node("跟随标记", [{"type": "SpriteRenderer", "sprite": _pic("跟随旗"),
                              "sortingLayerName": SORT, "sortingOrder": 32}],
                 pos=(0.0, HALF + 0.72, 0), active=False, oid=mark)
    dies = [{"target": {"ref": ai}, "method": "DeathAnimationTrigger"},
            {"target": {"ref": health}, "method": "Die"}]
    components = [
        {"type": "Rigidbody2D", "bodyType": 0, "gravityScale": 1, "constraints": 4, "mass": 1},
        {"type": "BoxCollider2D", "size": [BODY * 0.8, BODY], "offset": [0, 0]},
        {"type": "Animator", "id": anim, "controller": _pic(KIND)},
        {"type": "Health", "id": health, "maxHealth": MAX_HEALTH, "currentHealth": MAX_HEALTH,
         "deathEvent": dies},
        {"type": "EnemyAIMono", "id": ai, "animator": {"ref": anim}, "walkSpeed": 1,
         "minRange": 3, "circleAnim": {"ref": ring}, "infoName": {"ref": label},
         "belongingMark": {"ref": mark}},
        {"type": "EnemyDie", "theMaterial": MATERIAL, "enemyImages": {"ref": images}},
    ]
    return {"name": KIND, "id": root, "tag": "Enemy", "layer": ENEMY_LAYER,
            "components": components,
            "children": [picture, words, flag, _ring(ids, ring)]}


def death_effect():
    """A burst of jade sparks and a slow puff: the enemy gone back to an old spirit's light."""
    spark = {"type": "ParticleSystem", "sortingLayerName": SORT, "sortingOrder": 40,
             "main": {"duration": 1.5, "loop": False, "playOnAwake": True,
                      "startLifetime": [0.7, 1.3], "startSpeed": [1.5, 3.5],
                      "startSize": [0.18, 0.4], "startColor": {"min": "#B2F5EA", "max": "#FFF59D"},
                      "gravityModifier": 0.15, "maxParticles": 60, "simulationSpace": "world"},
             "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 36}]},
             "shape": {"shapeType": "circle", "radius": 0.4, "radiusThickness": 1},
             "renderer": {"sprite": _pic(KIND + "-碎光")},
             "colorOverLifetime": {"enabled": True, "color": [[0, "#FFFFFFFF"], [0.6, "#FFFFFFFF"],
                                                              [1, "#FFFFFF00"]]},
             "sizeOverLifetime": {"enabled": True, "size": [[0, 1], [1, 0.2]]},
             "rotationOverLifetime": {"enabled": True, "angularVelocity": [-180, 180]}}
    puff = {"type": "ParticleSystem", "sortingLayerName": SORT, "sortingOrder": 39,
            "main": {"duration": 1.0, "loop": False, "playOnAwake": True,
                     "startLifetime": [1.2, 2.0], "startSpeed": [0.2, 0.6],
                     "startSize": [0.6, 1.0], "startColor": {"min": "#6FB7A8", "max": "#CDE9DF"},
                     "gravityModifier": -0.05, "maxParticles": 24, "simulationSpace": "world"},
            "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 14}]},
            "shape": {"shapeType": "circle", "radius": 0.5, "radiusThickness": 1},
            "renderer": {"sprite": "FX/圆点"},
            "colorOverLifetime": {"enabled": True, "color": [[0, "#FFFFFFCC"], [1, "#FFFFFF00"]]},
            "sizeOverLifetime": {"enabled": True, "size": [[0, 0.6], [1, 1.4]]}}
    return {"name": "FX-敌人-" + KIND, "components": [spark],
            "children": [{"name": "烟", "components": [puff]}]}


def write_all(content_root):
    draw(content_root)
    base = os.path.join(content_root, FOLDER)
    _json(os.path.join(base, KIND + ".mat.json"),
          {"shader": "Sprites/Default", "color": "#FFFFFFFF", "floats": {"Strength": 1}})
    _json(os.path.join(base, KIND + ".controller.json"), controller())
    for name, clip in clips().items():
        _json(os.path.join(base, "%s-%s.anim.json" % (KIND, name)), clip)
    _json(os.path.join(content_root, "跨场景的资源", "敌人", KIND + ".prefab.json"), enemy())
    _json(os.path.join(content_root, "FX", "FX-敌人-" + KIND + ".prefab.json"), death_effect())
