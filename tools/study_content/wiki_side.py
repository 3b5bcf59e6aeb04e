"""The wiki side games: the box that switches 中国历史, 世界地理 and 中国地理
(HanZiWikiOtherGameControl), the two maps (MapWiKiParent, MapWiKiChild) and the hit target on
the China map (JerryHit); the template 预制体-识字/预制体-百科小游戏 and the scene 百科小游戏 that
carries a copy of it (no code makes them).

Called by make_study_content.py: `write_all()` draws the pictures under
content/预制体-识字/百科小游戏/, writes the template and the scene and returns the template's path.

Everything is in world units under the main camera (orthographic size 6.21: 12.42 units high,
16.56 to 27 wide from 4:3 to 19.5:9). The maps' regions are drawn sprites and their polygon
colliders use the same projected paths (tools/study_content/maps/maps.json, degrees); a region's
object stands on a point inside it (where the hit target sits), its sprite's pivot on that point.

For the history view (tools/study_content/china_history.py, when it exists) the module offers:
  project(map_name, lon, lat) -> (x, y)   map-local world units of a point in degrees
  china_map(ctx, name, ...) -> node       the China map again (see its docstring)
  Ctx                                     ids, picture saving and object helpers
and the container "小百科-中国历史" is filled with `china_history.history_view(ctx)`.
"""
import json
import math
import os

import make_app_content as m
from make_app_content import Ids, write

s = m.sprites()

NAME = "预制体-百科小游戏"
SCENE = "百科小游戏"
ART = "预制体-识字/百科小游戏/"
KAITI = m.KAITI
HERE = os.path.dirname(os.path.abspath(__file__))
MAPS = os.path.join(HERE, "maps", "maps.json")
GAMES = ("中国历史", "世界地理", "中国地理")
CONTAINER = "小百科-"
PPU = 60
SEA = "#CFE8F6"
SEA_RIM = "#7FB3D5"
LAND_RIM = "#5D6D7E"
INK = "#3E2723"
LABEL_LAYER = "古变今"
TOP_LAYER = "Daoju"

# Map placement (world) and projection (world units per degree).
WORLD = {"centre": (-0.4, -0.9), "kx": 13.5 / 360, "ky": 13.5 / 360, "lon0": 0.0, "lat0": 0.0}
CHINA = {"centre": (-0.5, -0.6), "kx": 0.18, "ky": 0.22, "lon0": 104.0, "lat0": 36.0}
# The inset of the South China Sea islands: its real box is drawn in this map-local frame.
INSET_FRAME = (3.7, -3.95, 5.3, -1.75)


def load_maps():
    with open(MAPS, encoding="utf-8") as f:
        return json.load(f)


def project(map_name, lon, lat):
    """Map-local world units (x right, y up) of a point in degrees on the map `map_name`
    ("世界地理" or "中国地理"): an equirectangular projection about the map's middle. Add the map
    object's position for world coordinates (the map stands at WORLD/CHINA["centre"])."""
    p = WORLD if map_name == "世界地理" else CHINA
    return ((lon - p["lon0"]) * p["kx"], (lat - p["lat0"]) * p["ky"])


def project_inset(box, lon, lat):
    x0, y0, x1, y1 = INSET_FRAME
    return (x0 + (lon - box[0]) / (box[2] - box[0]) * (x1 - x0),
            y0 + (lat - box[1]) / (box[3] - box[1]) * (y1 - y0))


# ---- geometry --------------------------------------------------------------------------------

def inside(pt, ring):
    x, y = pt
    c = False
    j = len(ring) - 1
    for i in range(len(ring)):
        xi, yi = ring[i]
        xj, yj = ring[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            c = not c
        j = i
    return c


def _seg_dist(p, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = ((p[0] - ax) * dx + (p[1] - ay) * dy) / (dx * dx + dy * dy or 1)
    t = max(0.0, min(1.0, t))
    return math.hypot(p[0] - ax - t * dx, p[1] - ay - t * dy)


def inner_point(ring):
    """A point well inside a ring: of a grid over its box, the inside one farthest from its edge."""
    xs, ys = [p[0] for p in ring], [p[1] for p in ring]
    best, best_d = None, -1
    n = 24
    for i in range(1, n):
        for j in range(1, n):
            pt = (min(xs) + (max(xs) - min(xs)) * i / n, min(ys) + (max(ys) - min(ys)) * j / n)
            if not inside(pt, ring):
                continue
            d = min(_seg_dist(pt, ring[k], ring[(k + 1) % len(ring)]) for k in range(len(ring)))
            if d > best_d:
                best, best_d = pt, d
    return best or (sum(xs) / len(xs), sum(ys) / len(ys))


def area(ring):
    return abs(sum(ring[i][0] * ring[(i + 1) % len(ring)][1] - ring[(i + 1) % len(ring)][0] *
                   ring[i][1] for i in range(len(ring)))) / 2


# ---- pictures --------------------------------------------------------------------------------

def _c(color):
    return s.hexc(color)


def save(canvas, name, ppu=100, pivot=None, border=None):
    """Writes content/ART+name.png with its sprite record (pivot normalised from bottom-left,
    border left, bottom, right, top in pixels); returns the picture's path."""
    path = ART + name
    full = os.path.join(HERE, "..", "..", "content", path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    canvas.png(full + ".png")
    record = {"pixelsPerUnit": ppu}
    if pivot:
        record["pivot"] = [round(pivot[0], 5), round(pivot[1], 5)]
    if border:
        record["border"] = list(border)
    with open(full + ".sprite.json", "w", encoding="utf-8") as f:
        json.dump(record, f, ensure_ascii=False, indent=1)
        f.write("\n")
    return path


def fill_rings(canvas, rings, color):
    """Even-odd scanline fill of pixel-space rings (4 sub-rows a row for soft edges)."""
    r, g, b = _c(color)
    w, h = canvas.w, canvas.h
    cover = [0.0] * (w * h)
    sub = 4
    for y in range(h):
        for k in range(sub):
            yy = y + (k + 0.5) / sub
            xs = []
            for ring in rings:
                n = len(ring)
                for i in range(n):
                    (x0, y0), (x1, y1) = ring[i], ring[(i + 1) % n]
                    if (y0 > yy) != (y1 > yy):
                        xs.append(x0 + (yy - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b2 in zip(xs[0::2], xs[1::2]):
                xa, xb = max(0.0, a), min(float(w), b2)
                if xb <= xa:
                    continue
                ia, ib = int(xa), min(w - 1, int(xb))
                for x in range(ia, ib + 1):
                    c = min(xb, x + 1) - max(xa, x)
                    if c > 0:
                        cover[y * w + x] += c / sub
    for y in range(h):
        row = (h - 1 - y) * w
        for x in range(w):
            a = min(1.0, cover[y * w + x])
            if a <= 0:
                continue
            p = canvas.px[row + x]
            out = a + p[3] * (1 - a)
            kk = p[3] * (1 - a)
            p[0] = (r * a + p[0] * kk) / out
            p[1] = (g * a + p[1] * kk) / out
            p[2] = (b * a + p[2] * kk) / out
            p[3] = out


def outline_rings(canvas, rings, color, width):
    col = _c(color)
    for ring in rings:
        n = len(ring)
        for i in range(n):
            (x0, y0), (x1, y1) = ring[i], ring[(i + 1) % n]
            canvas.fill(*s.capsule(x0, y0, x1, y1, width / 2), col)


def draw_region(map_name, region, paths, origin):
    """A region's picture: white land with a grey rim (tinted by the game), pivot on `origin`."""
    pad = 3
    xs = [p[0] for ring in paths for p in ring]
    ys = [p[1] for ring in paths for p in ring]
    x0, y0 = min(xs), min(ys)
    w = int(math.ceil((max(xs) - x0) * PPU)) + 2 * pad
    h = int(math.ceil((max(ys) - y0) * PPU)) + 2 * pad
    px = [[((x - x0) * PPU + pad, (y - y0) * PPU + pad) for x, y in ring] for ring in paths]
    c = s.Canvas(w, h, clear=_c("#FFFFFF"))
    fill_rings(c, px, "#FFFFFF")
    outline_rings(c, px, LAND_RIM, 2.0)
    pivot = (((origin[0] - x0) * PPU + pad) / w, ((origin[1] - y0) * PPU + pad) / h)
    return save(c, "%s/%s" % (map_name, region), PPU, pivot=pivot)


def draw_panel(name, w, h, fill, rim, radius, rim_width=4, ppu=100, border=None):
    c = s.Canvas(w, h, clear=_c(fill))
    c.fill(*s.rbox(w / 2, h / 2, w / 2 - 1, h / 2 - 1, radius), _c(rim))
    c.fill(*s.rbox(w / 2, h / 2, w / 2 - 1 - rim_width, h / 2 - 1 - rim_width,
                   max(1, radius - rim_width)), _c(fill))
    return save(c, name, ppu, border=border)


def draw_box(name, lid):
    """The box: a wooden chest with a gold clasp; `lid` opened a little (the tapped picture)."""
    n = 160
    c = s.Canvas(n, n, clear=_c("#8D5524"))
    c.fill(*s.rbox(80, 56, 66, 46, 10), _c("#5D3A1A"))
    c.fill(*s.rbox(80, 56, 60, 40, 8), _c("#A0632B"))
    lid_y = 118 if not lid else 128
    c.fill(*s.rbox(80, lid_y, 70, 22, 12), _c("#5D3A1A"))
    c.fill(*s.rbox(80, lid_y, 64, 16, 10), _c("#C27C3A"))
    if lid:
        c.fill(*s.rbox(80, 104, 56, 6, 3), _c("#FFF3B0"))
    c.fill(*s.rbox(80, 86, 12, 16, 4), _c("#FFD54F"))
    c.fill(*s.circle(80, 82, 4), _c("#8D5524"))
    return save(c, name, 110)


def draw_halo():
    n = 220
    c = s.Canvas(n, n, clear=_c("#FFF59D"))
    for k in range(10, 0, -1):
        c.fill(*s.circle(n / 2, n / 2, 50 + k * 6), _c("#FFF59D"), 0.06)
    for k in range(12):
        a = 2 * math.pi * k / 12
        c.fill(*s.capsule(n / 2 + 70 * math.cos(a), n / 2 + 70 * math.sin(a),
                          n / 2 + 104 * math.cos(a), n / 2 + 104 * math.sin(a), 6),
               _c("#FFEE58"), 0.8)
    return save(c, "光环", 110)


def draw_close():
    n = 120
    c = s.Canvas(n, n, clear=_c("#E53935"))
    c.fill(*s.circle(60, 60, 58), _c("#FFFFFF"))
    c.fill(*s.circle(60, 60, 52), _c("#E53935"))
    for a, b in (((38, 38), (82, 82)), ((38, 82), (82, 38))):
        c.fill(*s.capsule(a[0], a[1], b[0], b[1], 7), _c("#FFFFFF"))
    return save(c, "关闭")


def draw_mouse():
    """The hit target's face: a round grey mouse (filled radially as it is hit)."""
    n = 120
    c = s.Canvas(n, n, clear=_c("#9E9E9E"))
    for x in (28, 92):
        c.fill(*s.circle(x, 92, 22), _c("#757575"))
        c.fill(*s.circle(x, 92, 13), _c("#F8BBD0"))
    c.fill(*s.circle(60, 54, 44), _c("#9E9E9E"))
    for x in (44, 76):
        c.fill(*s.circle(x, 62, 7), _c("#212121"))
        c.fill(*s.circle(x + 2, 64, 2.5), _c("#FFFFFF"))
    c.fill(*s.circle(60, 44, 7), _c("#EC407A"))
    return save(c, "小老鼠")


def draw_target_ring():
    n = 130
    c = s.Canvas(n, n, clear=_c("#FFFFFF"))
    c.fill(*s.circle(65, 65, 62), _c("#FFFFFF"), 0.9)
    c.fill(*s.circle(65, 65, 56), _c("#FFCA28"))
    c.fill(*s.circle(65, 65, 50), _c("#FFFFFF"), 0.9)
    return save(c, "靶圈", 100)


def draw_badge():
    n = 64
    c = s.Canvas(n, n, clear=_c("#D32F2F"))
    c.fill(*s.circle(32, 32, 30), _c("#FFFFFF"))
    c.fill(*s.circle(32, 32, 26), _c("#D32F2F"))
    return save(c, "次数底", 100)


def draw_dot():
    n = 24
    c = s.Canvas(n, n, clear=_c("#C62828"))
    c.fill(*s.circle(12, 12, 10), _c("#C62828"))
    return save(c, "城市点", 100)


# ---- objects ---------------------------------------------------------------------------------

class Ctx:
    """What the writers of the side games share: `ids` (file-local ids for references), `art`
    (the picture folder), `save(canvas, name, ppu)` and the object helpers below."""

    def __init__(self):
        self.ids = Ids()
        self.art = ART
        self.save = save
        self.kaiti = KAITI

    def sprite(self, name, picture, order, position=(0, 0, 0), layer="Default", scale=None,
               color="#FFFFFF", extra=(), children=(), active=True):
        return sprite(name, picture, order, position, layer, scale, color, extra, children,
                      active)

    def text(self, name, value, size, color, order, position=(0, 0, 0), layer="Default",
             active=True):
        return world_text(name, value, size, color, order, position, layer, active)


def sprite(name, picture, order, position=(0, 0, 0), layer="Default", scale=None,
           color="#FFFFFF", extra=(), children=(), active=True):
    r = {"type": "SpriteRenderer", "color": color, "sortingLayerName": layer,
         "sortingOrder": order}
    if picture:
        r["sprite"] = picture
    o = {"name": name, "position": list(position), "components": [r, *extra]}
    if scale is not None:
        o["scale"] = [scale, scale, 1] if not isinstance(scale, tuple) else [scale[0], scale[1], 1]
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


def world_text(name, value, size, color, order, position=(0, 0, 0), layer="Default",
               active=True):
    o = {"name": name, "position": list(position), "components": [
        {"type": "TextMesh", "text": value, "font": KAITI, "fontSize": 100,
         "characterSize": size, "anchor": 4, "alignment": 1, "color": color,
         "sortingLayerName": layer, "sortingOrder": order}]}
    if not active:
        o["active"] = False
    return o


def world_canvas(ids, name, position, layer, order, children):
    return {"name": name, "position": list(position), "scale": [0.01, 0.01, 1], "layer": m.UI,
            "components": [m.rect(ids, (0, 0), (200, 200)),
                           {"type": "Canvas", "renderMode": 2, "sortingLayerName": layer,
                            "sortingOrder": order}],
            "children": list(children)}


def print_name(backing):
    """The region label: a world text on a sliced backing (hidden until a region is touched)."""
    label = world_text("printName", "", 0.05, INK, 2, layer=LABEL_LAYER, active=False)
    label["children"] = [
        {"name": "背景", "position": [0, 0, 0], "components": [
            {"type": "SpriteRenderer", "sprite": backing, "drawMode": 1, "size": [2.1, 0.8],
             "sortingLayerName": LABEL_LAYER, "sortingOrder": 1, "color": "#FFFFFF"}]}]
    return label


def close_button(ids, position, picture):
    bid = ids()
    img = m.image(ids, "#FFFFFF", raycast=True, sprite=picture)
    button = {"name": "btn关闭", "layer": m.UI, "id": bid,
              "components": [m.rect(ids, (0, 0), (110, 110)), img,
                             {"type": "Button", "targetGraphic": {"ref": img["id"]}}]}
    return world_canvas(ids, "关闭画布", position, TOP_LAYER, 5, [button])


def region_node(map_name, name, local_paths, cities=()):
    """A region: its picture and polygon collider from the same paths, standing on a point
    inside its largest piece; `cities` (name, x, y map-local) become hidden points under it."""
    main = max(local_paths, key=area)
    origin = inner_point(main)
    picture = draw_region(map_name, name, local_paths, origin)
    rel = [[[round(x - origin[0], 4), round(y - origin[1], 4)] for x, y in ring]
           for ring in local_paths]
    node = sprite(name, picture, 1, (round(origin[0], 4), round(origin[1], 4), 0),
                  extra=[{"type": "PolygonCollider2D", "paths": rel}])
    if cities:
        node["children"] = [
            sprite(c, DOT, 3, (round(x - origin[0], 4), round(y - origin[1], 4), 0),
                   layer=LABEL_LAYER) for c, x, y in cities]
    return node


DOT = None
BACKING = None
CLOSE = None


def _art():
    global DOT, BACKING, CLOSE
    if DOT is None:
        DOT = draw_dot()
        BACKING = draw_panel("名字底", 120, 80, "#FFF8E1", "#8D6E63", 24, 4,
                             border=(30, 30, 30, 30))
        CLOSE = draw_close()


def sea(name, w, h):
    return draw_panel(name, int(w * 40), int(h * 40), SEA, SEA_RIM, 30, 5, ppu=40)


def map_node(ctx, map_name, regions, extra_children=(), cities=None, close=True,
             sea_size=None):
    """A map object: [0] the sea, [1] printName, the regions, then `extra_children`."""
    _art()
    xs = [x for r in regions for ring in r[1] for x, _ in ring]
    ys = [y for r in regions for ring in r[1] for _, y in ring]
    w, h = sea_size or (max(xs) - min(xs) + 0.8, max(ys) - min(ys) + 0.8)
    cx, cy = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
    children = [sprite("海洋", sea("海洋-" + map_name, w, h), -2, (round(cx, 3), round(cy, 3), 0),
                       layer="Default"),
                print_name(BACKING)]
    for name, paths in regions:
        inside_cities = []
        if cities:
            for city, (x, y) in cities.items():
                if any(inside((x, y), ring) for ring in paths):
                    inside_cities.append((city, x, y))
        children.append(region_node(map_name, name, paths, inside_cities))
    children.extend(extra_children)
    if close:
        children.append(close_button(ctx.ids, (round(min(xs) - 0.2, 3), round(max(ys) + 0.1, 3), 0),
                                     CLOSE))
    return {"name": map_name, "position": [0, 0, 0],
            "components": [{"type": "MapWiKiParent"}], "children": children}


def china_map(ctx, name="中国地理", cities=True, close=True, target=False, data=None):
    """The map of China as a node (a MapWiKiParent object at the map-local origin; place it by
    setting its "position"): [0] the sea, [1] the label "printName", the seven regions "1-东北" …
    "7-西南" (drawn sprites, polygon colliders from the same projected paths, each standing on
    a point inside it), the framed inset 南海诸岛, then, with `target`, the hit target "Jerry"
    and, with `close`, the button "btn关闭" on a small world canvas. With `cities` every city of
    maps.json is a hidden point (a child named after it) under the region that holds it, placed
    by `project("中国地理", lon, lat)` relative to the region. `ctx` is a Ctx; `data` the loaded
    maps.json (read when None). The object's name is `name`."""
    data = data or load_maps()
    china = data["中国地理"]
    regions = [(r["name"], [[project("中国地理", lon, lat) for lon, lat in ring]
                            for ring in r["paths"]]) for r in china["regions"]]
    city_points = ({c: project("中国地理", lon, lat) for c, (lon, lat) in data["cities"].items()}
                   if cities else None)
    extra = [inset_node(china.get("inset"))]
    if target:
        extra.append(jerry(ctx, regions))
    node = map_node(ctx, "中国地理", regions, extra, city_points, close)
    node["name"] = name
    return node


def inset_node(inset):
    """The South China Sea islands in a framed box at the map's lower right."""
    x0, y0, x1, y1 = INSET_FRAME
    w, h = x1 - x0, y1 - y0
    frame = draw_panel("南海诸岛框", int(w * 60), int(h * 60), SEA, LAND_RIM, 6, 3, ppu=60)
    dots = []
    if inset:
        c = s.Canvas(int(w * 60), int(h * 60), clear=_c("#FFFFFF"))
        rings = [[((project_inset(inset["box"], lon, lat)[0] - x0) * 60,
                   (project_inset(inset["box"], lon, lat)[1] - y0) * 60) for lon, lat in ring]
                 for ring in inset["paths"]]
        for ring in rings:
            cx = sum(p[0] for p in ring) / len(ring)
            cy = sum(p[1] for p in ring) / len(ring)
            c.fill(*s.circle(cx, cy, 2.5), _c(LAND_RIM))
        dots = [sprite("岛", save(c, "南海诸岛"), 1),
                world_text("名字", "南海诸岛", 0.028, LAND_RIM, 2, (0, -h / 2 + 0.25, 0))]
    return sprite("南海诸岛", frame, -1, (round(x0 + w / 2, 3), round(y0 + h / 2, 3), 0),
                  children=dots)


def jerry(ctx, regions):
    """The hit target: a ring sprite with its collider, [0] the count on a badge, [1] the face
    (an Image filled radially) on a small world canvas."""
    ring, face, badge = draw_target_ring(), draw_mouse(), draw_badge()
    ids = ctx.ids
    img = m.image(ids, "#FFFFFF", sprite=face)
    img.update({"imageType": 3, "fillMethod": 4, "fillOrigin": 2, "fillAmount": 1})
    face_obj = {"name": "图", "layer": m.UI, "components": [m.rect(ids, (0, 0), (96, 96)), img]}
    count = world_text("次数", "3", 0.035, "#FFFFFF", 4, (0.42, 0.42, 0), TOP_LAYER)
    count["children"] = [sprite("底", badge, 3, layer=TOP_LAYER)]
    return sprite("Jerry", ring, 1, (0, 0, -0.5), layer=TOP_LAYER,
                  extra=[{"type": "CircleCollider2D", "radius": 0.6},
                         {"type": "JerryHit", "defTime": 5, "timesToHitJerry": 3}],
                  children=[count, world_canvas(ids, "图画布", (0, 0, 0), TOP_LAYER, 2,
                                                [face_obj])])


def world_map(ctx, data):
    regions = [(r["name"], [[project("世界地理", lon, lat) for lon, lat in ring]
                            for ring in r["paths"]]) for r in data["世界地理"]["regions"]]
    return map_node(ctx, "世界地理", regions)


def history_container(ctx):
    node = {"name": CONTAINER + "中国历史", "position": [0, 0, 0]}
    try:
        import china_history
    except ImportError:
        return node
    view = china_history.history_view(ctx)
    if view:
        node["children"] = [view]
    return node


def tbox():
    rest, tapped, halo = draw_box("宝箱", False), draw_box("宝箱-打开", True), draw_halo()
    box = sprite("TBox", rest, 2, layer="Popup",
                 extra=[{"type": "BoxCollider2D", "size": [1.4, 1.4]}],
                 children=[sprite("Aperture", halo, 1, layer="Popup"),
                           world_text("百科知识标签", "", 0.042, INK, 3, (-0.3, -1.05, 0), "Popup")])
    # The label stands a little left of the box, inside the narrowest (4:3) screen.
    box["children"].append(sprite("标签底", BACKING, 2, (-0.3, -1.05, 0), "Popup"))
    box["children"][-1]["components"][0].update({"drawMode": 1, "size": [2.1, 0.72]})
    return box, rest, tapped


def template(ctx, data):
    _art()
    box, rest, tapped = tbox()
    world = world_map(ctx, data)
    world["position"] = [WORLD["centre"][0], WORLD["centre"][1], 0]
    china = china_map(ctx, "中国地理", cities=True, close=True, target=True, data=data)
    china["position"] = [CHINA["centre"][0], CHINA["centre"][1], 0]
    return {"name": NAME, "position": [0, 0, 0],
            "components": [{"type": "HanZiWikiOtherGameControl",
                            "TBoxSprites": [rest, tapped]}],
            "children": [box, history_container(ctx),
                         {"name": CONTAINER + "世界地理", "position": [0, 0, 0],
                          "children": [world]},
                         {"name": CONTAINER + "中国地理", "position": [0, 0, 0],
                          "children": [china]}]}


def scene(ctx, root):
    """The scene: the camera, a camera-drawn canvas (the touch catcher's and the effects' home) and
    the template's tree."""
    ids = ctx.ids
    scaler = {"type": "CanvasScaler", "referenceResolution": [2208, 1242], "matchWidthOrHeight": 1}
    # Drawn by the camera (a hundredth of a world unit a canvas unit), so an effect made on it
    # at the finger with its authored scale is about a world unit across.
    canvas = {"name": "Canvas", "layer": m.UI, "tag": "Canvas",
              "components": [m.rect(ids), {"type": "Canvas", "renderMode": 1, "planeDistance": 5,
                                           "sortingLayerName": "Popup", "sortingOrder": 5},
                             scaler]}
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
              "components": [{"type": "Camera", "orthographicSize": 6.21,
                              "backgroundColor": "#F3EAD7"}]}
    return {"objects": [camera, canvas, root]}


def write_all(templates):
    ctx = Ctx()
    data = load_maps()
    root = template(ctx, data)
    write(templates + NAME + ".prefab.json", root)
    write("scenes/%s.json" % SCENE, scene(ctx, root))
    return templates + NAME


if __name__ == "__main__":
    write_all("预制体-识字/")
