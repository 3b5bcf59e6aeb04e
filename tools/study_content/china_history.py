"""The history timeline's view "中国历史" (ChinaHistory, ChinaHistoryRotateRudder), drawn here.

wiki_side.py fills the box's container "小百科-中国历史" with `history_view(ctx)` (ctx is a
wiki_side.Ctx). Everything is in world units under the main camera (orthographic size 6.21:
12.42 units high, 16.56 wide on a 4:3 screen, the narrowest). The view's parts:

  CenterText       the title, shown for 2.5 s before the timeline
  事件底/EventText   the event's name on a world canvas at the top (the code sizes the backing)
  HistoryRotation  the wheel's holder on the left; the wheel "轮盘" (collider, its tick sound,
                   "RotateParticle" with two particle systems) turns inside it
  TimeLine         the timeline along the bottom in its own units (0.006 world units each: the
                   code's -1020..1020 spans 12.2 units); "时间轴" the line the code grows,
                   "箭头" the arrow with "YearText", the dynasty label template "朝代" (children
                   "Flag", "ChaoDaiYear") whose copies the code places beside it, and the animal
                   "动物" (one clip, posed by the code) that the code moves beside the arrow
  ChinaMap         wiki_side's China map again, smaller, as a picture (no map component, no
                   colliders), every city of maps.json a hidden point under its region
  人口图            the population figure (the code scales it) with its number "人口"
  模板              the templates the code copies under the map points: place names, idioms,
                   the guide line, the route line with its "箭头", the blinking point
  CloseMap         the close button (the code hides it outside the study scene)
"""
import make_app_content as m

import wiki_side as w

s = m.sprites()

ART = w.ART + "中国历史/"
KAITI = w.KAITI
INK = w.INK
LABEL = w.LABEL_LAYER
TOP = w.TOP_LAYER

TIMELINE_SCALE = 0.006
TIMELINE_POS = (0.0, -1.5)
WHEEL_POS = (-5.9, 0.85)
WHEEL_RADIUS = 1.45
MAP_POS = (2.3, 0.9)
MAP_SCALE = 0.66
POPULATION_POS = (-5.9, 3.6)
# Regions in pastel colours, in the order of maps.json.
REGION_COLOURS = ("#F8BBD0", "#FFE0B2", "#FFF59D", "#C8E6C9", "#B3E5FC", "#D1C4E9", "#FFCCBC")


def _c(color):
    return s.hexc(color)


def _save(canvas, name, ppu=100, pivot=None):
    return w.save(canvas, "中国历史/" + name, ppu, pivot=pivot)


# ---- pictures ---------------------------------------------------------------------------------

def draw_wheel():
    """A ship's wheel: rim, eight spokes with handles, hub, and an arrow round the rim."""
    n = 300
    c = s.Canvas(n, n, clear=_c("#8D5524"))
    cx = cy = n / 2
    wood, dark, gold = _c("#A0632B"), _c("#5D3A1A"), _c("#FFC107")
    import math
    for k in range(8):
        a = k * math.pi / 4
        x1, y1 = cx + 140 * math.cos(a), cy + 140 * math.sin(a)
        c.fill(*s.capsule(cx, cy, x1, y1, 9), dark)
        c.fill(*s.circle(x1, y1, 11), wood)
    c.fill(*s.circle(cx, cy, 112), dark)
    c.fill(*s.circle(cx, cy, 100), _c("#F3EAD7"))
    for k in range(8):
        a = k * math.pi / 4
        c.fill(*s.capsule(cx, cy, cx + 100 * math.cos(a), cy + 100 * math.sin(a), 6), wood)
    c.fill(*s.circle(cx, cy, 28), dark)
    c.fill(*s.circle(cx, cy, 16), gold)
    # a clockwise arrow on the rim's inside: an arc from the top towards the right, its head
    c.fill(*s.arc(cx, cy, 80, math.radians(150), math.radians(30), 6, steps=16), _c("#E53935"))
    hx, hy = cx + 80 * math.cos(math.radians(30)), cy + 80 * math.sin(math.radians(30))
    c.fill(*s.polygon([(hx - 16, hy + 6), (hx + 14, hy + 10), (hx + 2, hy - 20)]), _c("#E53935"))
    return _save(c, "轮盘", 300 / (2 * WHEEL_RADIUS))


def draw_arrow():
    c = s.Canvas(32, 48, clear=_c("#E53935"))
    c.fill(*s.polygon([(3, 45), (29, 45), (16, 3)]), _c("#E53935"))
    return _save(c, "箭头", 100, pivot=(0.5, 0.0))


def draw_flag():
    c = s.Canvas(28, 28, clear=_c("#6D4C41"))
    c.fill(*s.circle(14, 14, 11), _c("#6D4C41"))
    c.fill(*s.circle(14, 14, 6), _c("#FFF8E1"))
    return _save(c, "朝代点", 100)


def draw_guide():
    """The guide line from the point (pivot at its lower left) up to the names: 190 x 110
    pixels at 1 pixel a unit (the code scales it by 0.01; the names stand 0.2 short of its
    width, one above its top and one below)."""
    c = s.Canvas(190, 110, clear=_c("#6D4C41"))
    c.fill(*s.polyline([(4, 4), (22, 100), (186, 100)], 2.5), _c("#6D4C41"))
    return _save(c, "引线", 1, pivot=(4 / 190, 4 / 110))


def draw_blink():
    c = s.Canvas(44, 44, clear=_c("#E53935"))
    c.fill(*s.circle(22, 22, 20), _c("#E53935"))
    c.fill(*s.circle(22, 22, 13), _c("#FFFFFF"))
    c.fill(*s.circle(22, 22, 8), _c("#E53935"))
    return _save(c, "闪烁点", 1)


def draw_route_head():
    c = s.Canvas(32, 32, clear=_c("#C62828"))
    c.fill(*s.polygon([(4, 4), (28, 4), (16, 30)]), _c("#C62828"))
    return _save(c, "路线箭头", 100)


def draw_people():
    """Three people, the figure the code scales (pivot at its bottom middle)."""
    c = s.Canvas(64, 48, clear=_c("#5C6BC0"))
    for x, col, r in ((16, "#7986CB", 7), (48, "#7986CB", 7), (32, "#3949AB", 8)):
        c.fill(*s.circle(x, 34 if x != 32 else 36, r), _c(col))
        c.fill(*s.rbox(x, 12, r + 3, 11, 5), _c(col))
    return _save(c, "人口", 1200, pivot=(0.5, 0.0))


def draw_animal():
    """A rhinoceros, the animal gone from the year 1368 on (its body and legs apart, for the
    clip)."""
    c = s.Canvas(120, 80, clear=_c("#78909C"))
    grey, dark = _c("#90A4AE"), _c("#546E7A")
    c.fill(*s.ellipse(58, 40, 40, 22), grey)
    c.fill(*s.ellipse(98, 44, 18, 14), grey)
    c.fill(*s.polygon([(108, 52), (116, 72), (100, 56)]), _c("#ECEFF1"))
    c.fill(*s.circle(96, 50, 3), dark)
    c.fill(*s.ellipse(88, 60, 5, 7), dark)
    for x in (32, 48, 68, 84):
        c.fill(*s.rbox(x, 14, 6, 12, 3), dark)
    c.fill(*s.capsule(20, 44, 12, 36, 3), dark)
    return _save(c, "犀牛", 100, pivot=(0.5, 0.1))


def draw_back():
    c = s.Canvas(120, 80, clear=_c("#FFFFFF"))
    c.fill(*s.rbox(60, 40, 58, 38, 24), _c("#FFFFFF"))
    return _save(c, "事件底", 100)


def write_animal_clip():
    """The animal's one clip "走" (a walk in place) and its controller."""
    folder = ART + "动作/"
    keys = [[0, 0], [0.25, 3], [0.5, 0], [0.75, -3], [1, 0]]
    m.write(folder + "犀牛-走.anim.json", {"name": "走", "loop": True, "length": 1, "tracks": [
        {"path": "身体", "component": "Transform", "field": "localEulerAngles.z", "keys": keys},
        {"path": "身体", "component": "Transform", "field": "localPosition.y",
         "keys": [[0, 0], [0.25, 0.04], [0.5, 0], [0.75, 0.04], [1, 0]]}]})
    m.write(folder + "犀牛.controller.json", {
        "parameters": [], "defaultState": "走",
        "states": [{"name": "走", "clip": folder + "犀牛-走"}], "transitions": []})
    return folder + "犀牛"


# ---- objects ----------------------------------------------------------------------------------

def _text(name, value, size, color, order, position=(0, 0, 0), layer=LABEL, active=True):
    return w.world_text(name, value, size, color, order, position, layer, active)


def _particles(name, color, radius):
    fx = m.effect(name, duration=1, loop=True, lifetime=(0.5, 0.9), speed=(0.2, 0.6),
                  size=(0.08, 0.16), colors=(color, "#FFFFFF"), rate=14,
                  shape={"shapeType": "circle", "radius": radius, "radiusThickness": 0.1},
                  space="world")
    for c in fx["components"]:
        if c["type"] == "ParticleSystem":
            c["sortingLayerName"] = LABEL
            c["sortingOrder"] = 8
            c["main"]["simulationSpeed"] = 1.5
    return fx


def wheel(ctx, art):
    ids = ctx.ids
    rudder_id, particles_id = ids(), ids()
    particles = {"name": "RotateParticle", "id": particles_id, "position": [0, 0, 0],
                 "children": [_particles("星光", "#FFD54F", WHEEL_RADIUS),
                              _particles("火花", "#FF8A65", WHEEL_RADIUS * 0.8)]}
    body = w.sprite("轮盘", art["wheel"], 4, (0, 0, 0), layer=LABEL, extra=[
        {"type": "CircleCollider2D", "radius": WHEEL_RADIUS},
        {"type": "AudioSource", "clip": "音频/系统音效/滴答", "playOnAwake": False},
        {"type": "ChinaHistoryRotateRudder", "id": rudder_id,
         "RotateParticle": {"ref": particles_id}}], children=[particles])
    hint = _text("提示", "顺着箭头转一转", 0.036, INK, 4, (0, -WHEEL_RADIUS - 0.35, 0))
    return {"name": "HistoryRotation", "position": [WHEEL_POS[0], WHEEL_POS[1], 0],
            "active": False, "children": [body, hint]}


def timeline(ctx, art, label_id, animal_id):
    k = 1 / TIMELINE_SCALE
    line = {"name": "时间轴", "position": [0, 0, 0], "components": [
        {"type": "LineRenderer", "positions": [], "startWidth": 0.07, "endWidth": 0.07,
         "startColor": "#8D6E63", "endColor": "#6D4C41", "useWorldSpace": True,
         "sortingLayerName": LABEL, "sortingOrder": 2}]}
        # The year stands 180 units above the arrow: over every dynasty label (the heights reach
    # 150, a label's top 220 above its point).
    year = _text("YearText", "", 0.034, "#C62828", 6, (0, 2.1, 0))
    arrow = w.sprite("箭头", art["arrow"], 5, (0, 0, 0), layer=LABEL, scale=86, children=[year])
    # The names and years start at the label's place and run right (the code puts an upper
    # label 15 right of its dynasty's point, a lower one 15 left), clear of the arrow's year.
    label = _text("朝代", "", 0.029 * k, INK, 5, active=False)
    label["components"][0]["anchor"] = 3
    label["id"] = label_id
    year_of = _text("ChaoDaiYear", "", 0.019 * k, "#6D4C41", 5, (0, -80, 0))
    year_of["components"][0]["anchor"] = 3
    label["children"] = [w.sprite("Flag", art["flag"], 4, (0, -45, 0), layer=LABEL, scale=86),
                         year_of]
    body = w.sprite("身体", art["animal"], 5, (0, 0, 0), layer=LABEL)
    animal = {"name": "动物", "id": animal_id, "position": [0, 0, 0], "scale": [96, 96, 1],
              "components": [{"type": "Animator", "controller": art["controller"]}],
              "children": [body]}
    return {"name": "TimeLine", "position": [TIMELINE_POS[0], TIMELINE_POS[1], 0],
            "scale": [TIMELINE_SCALE, TIMELINE_SCALE, 1], "active": False,
            "children": [line, arrow, label, animal]}


def china_map(ctx, data):
    node = w.china_map(ctx, "ChinaMap", cities=True, close=False, target=False, data=data)
    node.pop("components", None)
    colour = iter(REGION_COLOURS)
    for child in node["children"]:
        comps = child.get("components", [])
        if "-" in child["name"]:
            child["components"] = [c for c in comps if c["type"] != "PolygonCollider2D"]
            child["components"][0]["color"] = next(colour, "#FFFFFF")
    node["children"] = [c for c in node["children"] if c["name"] != "printName"]
    node["position"] = [MAP_POS[0], MAP_POS[1], 0]
    node["scale"] = [MAP_SCALE, MAP_SCALE, 1]
    node["active"] = False
    return node


def templates(ctx, art, ids_of):
    place = _text("地名", "", 0.046, INK, 8)
    idiom = _text("成语", "", 0.07, "#D84315", 7, layer=TOP)
    guide = w.sprite("引线", art["guide"], 5, layer=LABEL)
    route = {"name": "路线", "components": [
        {"type": "LineRenderer", "positions": [], "startWidth": 0.05, "endWidth": 0.05,
         "startColor": "#C62828", "endColor": "#C62828", "useWorldSpace": True,
         "sortingLayerName": LABEL, "sortingOrder": 4}],
        "children": [w.sprite("箭头", art["route_head"], 5, layer=LABEL)]}
    pulse = {"type": "TweenAnimation", "animationType": "scale", "endValueV3": [1.5, 1.5, 1],
             "duration": 0.45, "ease": "InOutSine", "loops": -1, "loopType": "yoyo"}
    blink = {"name": "闪烁点", "position": [0, 0, 0],
             "children": [w.sprite("圈", art["blink"], 5, layer=LABEL, extra=[pulse])]}
    for node, key in ((place, "place"), (idiom, "idiom"), (guide, "guide"), (route, "route"),
                      (blink, "blink")):
        node["id"] = ids_of[key]
    return {"name": "模板", "position": [0, 0, 0], "active": False,
            "children": [place, idiom, guide, route, blink]}


def history_view(ctx):
    ids = ctx.ids
    art = {"wheel": draw_wheel(), "arrow": draw_arrow(), "flag": draw_flag(),
           "guide": draw_guide(), "blink": draw_blink(), "route_head": draw_route_head(),
           "people": draw_people(), "animal": draw_animal(), "back": draw_back(),
           "controller": write_animal_clip()}
    data = w.load_maps()
    ref = {k: ids() for k in ("centre", "event", "rotation", "timeline", "map", "label", "place",
                              "idiom", "guide", "route", "blink", "animal", "people")}

    centre = _text("CenterText", "中国历史\n转动轮盘，走过两千多年", 0.09, INK, 6, (0, 0.4, 0))
    centre["id"] = ref["centre"]
    event_text = {"name": "EventText", "id": ref["event"], "layer": m.UI, "components": [
        m.rect(ids, (0, 0), (1500, 200)), m.text(ids, "", 60, INK, font=KAITI),
        {"type": "Shadow", "effectColor": "#3E2723CC", "effectDistance": [3, -3]}]}
    back_img = m.image(ids, "#FFFFFF32", sprite=art["back"])
    back = {"name": "事件底", "layer": m.UI, "active": False,
            "components": [m.rect(ids, (0, 0), (400, 100)), back_img], "children": [event_text]}
    event_canvas = w.world_canvas(ids, "事件画布", (0, 4.85, 0), LABEL, 3, [back])

    rotation = wheel(ctx, art)
    rotation["id"] = ref["rotation"]
    line = timeline(ctx, art, ref["label"], ref["animal"])
    line["id"] = ref["timeline"]
    china = china_map(ctx, data)
    china["id"] = ref["map"]
    number = _text("人口", "", 0.035 / 64, "#283593", 12, (0, -0.012, 0), layer="Default")
    people = w.sprite("人口图", art["people"], 5, (POPULATION_POS[0], POPULATION_POS[1], 0),
                      layer=LABEL, children=[number], active=False)
    people["id"] = ref["people"]
    temps = templates(ctx, art, ref)
    close_canvas = w.close_button(ids, (7.55, 5.5, 0), w.CLOSE)
    # Hidden: the view is shown outside the study scene, where the code hides it anyway.
    close_canvas["children"][0]["name"] = "CloseMap"
    close_canvas["children"][0]["active"] = False

    def r(key):
        return {"ref": ref[key]}
    component = {"type": "ChinaHistory", "CenterText": r("centre"), "EventText": r("event"),
                 "HistoryRotation": r("rotation"), "TimeLine": r("timeline"),
                 "ChinaMap": r("map"), "ChaoDaiTextTemplete": r("label"),
                 "IdiomTextTemplate": r("idiom"), "PlaceTextTemplate": r("place"),
                 "GuideLine": r("guide"), "LineByWay": r("route"), "EventPoint": r("blink"),
                 "WillDieAnimal": r("animal"), "PopulationSprite": r("people")}
    return {"name": "中国历史", "position": [0, 0, 0], "components": [component],
            "children": [centre, event_canvas, rotation, line, china, people, temps,
                         close_canvas]}
