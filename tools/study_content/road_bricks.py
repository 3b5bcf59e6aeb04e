"""The study road's bricks: three brick groups, the radical brick and the arrow the question
bricks release, with their pictures drawn by the rasteriser of scripts/make-sprites.py.

Called by make_study_content.py (main) with the road surface's height; writes, under content/:
    路面/砖块-问号.png, 砖块-普通.png, 砖块-碎块.png, 砖块-发光体.png, 砖块里的箭.png
    跨场景的资源/砖块组-1.prefab.json … 砖块组-3  the groups the road places 5 above its surface
    跨场景的资源/预制体-偏旁砖块.prefab.json     the radical brick (its brick "00" starts the link)
    跨场景的资源/资源池内的/砖块里的箭.prefab.json the pooled arrow: a dynamic body that flies,
                                                 falls and rests on the ground

A brick's name carries its arrows' launch velocity "vx,vy"; a question brick has a count text
("箭x" n), a regular one none. Each brick has a glow "发光体" and names the group's inactive
pieces template "碎块".
"""
import json
import os

import road_art

sp = road_art.sp
FOLDER = road_art.FOLDER
PPU = 100
BRICK = 1.0            # a brick's side in units
ROW_Y = -1.6           # the bricks' row below the group's origin: reachable by a plain jump
RAISED_Y = -0.5        # a brick a row up
REACH = 0.1            # how far a brick's trigger reaches below its solid box
# Pieces and arrows: a layer of their own, so they fall on the ground and bricks (Default) but
# stay out of the character's mover (which only sees Default).
LOOSE_LAYER = 9
SORT = "Default"

# (name, x, y, question?) of each group's bricks.
GROUPS = {
    "砖块组-1": [("3,8", -1.1, ROW_Y, True), ("砖", 0.0, ROW_Y, False), ("-3,8", 1.1, ROW_Y, True)],
    "砖块组-2": [("砖", -1.65, ROW_Y, False), ("2,9", -0.55, ROW_Y, True),
                ("砖", 0.55, ROW_Y, False), ("4,7", 1.65, ROW_Y, True)],
    "砖块组-3": [("砖", -1.1, ROW_Y, False), ("1,10", 0.0, RAISED_Y, True),
                ("砖", 1.1, ROW_Y, False)],
}
# The radical brick's picture until the road puts the radical's there.
RADICAL_DEFAULT = "图集/偏旁部首#1-1"


class Ids:
    def __init__(self):
        self.n = 0

    def __call__(self):
        self.n += 1
        return self.n


def _json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---- pictures ----------------------------------------------------------------------------------

def _brick(face, edge, light, question):
    n = int(BRICK * PPU)
    c = sp.Canvas(n, n)
    c.fill(*sp.rbox(n / 2, n / 2, n / 2 - 1, n / 2 - 1, 10), sp.hexc(edge))
    c.fill(*sp.rbox(n / 2, n / 2, n / 2 - 7, n / 2 - 7, 7), sp.hexc(face))
    c.fill(*sp.rbox(n / 2, n - 16, n / 2 - 14, 3, 2), sp.hexc(light), 0.8)
    if question:
        # Rivets in the corners; the count text sits in the middle.
        for x, y in ((16, 16), (n - 16, 16), (16, n - 16), (n - 16, n - 16)):
            c.fill(*sp.circle(x, y, 4.5), sp.hexc(edge))
    else:
        # Mortar lines of a brick wall.
        mortar = sp.hexc(edge)
        for y in (n / 3, 2 * n / 3):
            c.fill(*sp.rbox(n / 2, y, n / 2 - 8, 2, 1), mortar)
        for x, y0, y1 in ((n / 2, 8, n / 3), (n / 4, n / 3, 2 * n / 3), (3 * n / 4, n / 3, 2 * n / 3),
                          (n / 2, 2 * n / 3, n - 8)):
            c.fill(*sp.rbox(x, (y0 + y1) / 2, 2, (y1 - y0) / 2, 1), mortar)
    return c


def _piece():
    c = sp.Canvas(32, 32)
    c.fill(*sp.polygon([(3, 4), (28, 2), (30, 26), (6, 29)]), sp.hexc("#8D4B2A"))
    c.fill(*sp.polygon([(7, 8), (24, 6), (26, 22), (9, 24)]), sp.hexc("#C8693C"))
    return c


def _glow():
    c = sp.Canvas(200, 80, (1.0, 0.95, 0.6))
    for k in range(10, 0, -1):
        c.fill(*sp.ellipse(100, 40, 9.5 * k, 3.6 * k), sp.hexc("#FFF3A0"), 0.12)
    return c


def _arrow():
    c = sp.Canvas(96, 32)
    wood, tip, fletch = sp.hexc("#A0522D"), sp.hexc("#607D8B"), sp.hexc("#E53935")
    c.fill(*sp.capsule(14, 16, 76, 16, 2.6), wood)
    c.fill(*sp.polygon([(74, 6), (94, 16), (74, 26)]), tip)
    for dy in (1, -1):
        c.fill(*sp.polygon([(4, 16), (20, 16), (26, 16 + 10 * dy), (10, 16 + 10 * dy)]), fletch)
    return c


def draw(content_root):
    base = os.path.join(content_root, FOLDER)
    pictures = {
        "砖块-问号": _brick("#FFC107", "#B26A00", "#FFE082", True),
        "砖块-普通": _brick("#C8693C", "#7A3B1E", "#E39A6F", False),
        "砖块-碎块": _piece(),
        "砖块-发光体": _glow(),
        "砖块里的箭": _arrow(),
    }
    for name, canvas in pictures.items():
        canvas.png(os.path.join(base, name + ".png"))
        _json(os.path.join(base, name + ".sprite.json"), {"pixelsPerUnit": PPU})


def _pic(name):
    return "%s/%s" % (FOLDER, name)


# ---- templates ---------------------------------------------------------------------------------

def _sprite(picture, order, color=None):
    c = {"type": "SpriteRenderer", "sprite": picture, "sortingLayerName": SORT, "sortingOrder": order}
    if color:
        c["color"] = color
    return c


def _glow_child():
    return {"name": "发光体", "position": [0, 0, 0],
            "components": [_sprite(_pic("砖块-发光体"), 6, "#FFFFFF00")]}


def pieces(ids):
    """The broken brick: four pieces flung up and apart, passing through everything at first."""
    oid = ids()
    children = []
    for i, (x, y, lo, hi) in enumerate(((-0.25, 0.25, (-5, 7), (-1, 11)), (0.25, 0.25, (1, 7), (5, 11)),
                                        (-0.25, -0.25, (-4, 3), (-1, 7)), (0.25, -0.25, (1, 3), (4, 7)))):
        children.append({
            "name": "碎块%d" % (i + 1), "layer": LOOSE_LAYER, "position": [x, y, 0],
            "components": [
                _sprite(_pic("砖块-碎块"), 3),
                {"type": "Rigidbody2D", "bodyType": 0, "gravityScale": 2},
                {"type": "BoxCollider2D", "size": [0.3, 0.3]},
                {"type": "BlockDestroyEffect", "forceMin": list(lo), "forceMax": list(hi),
                 "timeToLive": 2.0, "delayToCollision": 0.3}]})
    return oid, {"name": "碎块", "id": oid, "active": False, "components": [], "children": children}


def _boxes(side):
    """A brick's two boxes: its trigger, a little deeper below than the solid box it holds as a
    child "砖体", so that a head stopped by the solid box (the character's mover) is inside the
    trigger (its contact)."""
    trigger = {"type": "BoxCollider2D", "isTrigger": True, "size": [side, side + REACH],
               "offset": [0, -REACH / 2]}
    solid = {"name": "砖体", "components": [{"type": "BoxCollider2D", "size": [side, side]}]}
    return trigger, solid


def brick(ids, name, x, y, question, pieces_id, surface):
    block = {"type": "Block", "DestroyEffect": {"ref": pieces_id}, "roadSurfaceY": surface}
    trigger, solid = _boxes(BRICK)
    children = [solid, _glow_child()]
    if question:
        tid = ids()
        children.append({"name": "箭x", "id": tid, "position": [0, 0, 0], "components": [
            {"type": "TextMesh", "text": "箭x1", "font": "FangZheng_Kaiti_SDF", "fontSize": 60,
             "characterSize": 0.06, "anchor": 4, "alignment": 1, "color": "#5D2E00FF",
             "sortingLayerName": SORT, "sortingOrder": 5}]})
        block["randomCountPrint"] = {"ref": tid}
    picture = "砖块-问号" if question else "砖块-普通"
    return {"name": name, "tag": "Brick", "position": [x, y, 0],
            "components": [_sprite(_pic(picture), 2), trigger, block],
            "children": children}


def group(name, bricks, surface):
    ids = Ids()
    pid, broken = pieces(ids)
    children = [brick(ids, n, x, y, q, pid, surface) for n, x, y, q in bricks]
    return {"name": name, "components": [], "children": children + [broken]}


def radical_brick(surface):
    """The radical's brick: its brick "00" shows the radical's picture (its SpriteRenderer) on a
    brick back. The root's name carries "00" as well, so the recycler never reuses it."""
    back = {"name": "砖底", "position": [0, 0, 0], "scale": [1.15, 1.15, 1],
            "components": [_sprite(_pic("砖块-问号"), 1)]}
    trigger, solid = _boxes(BRICK * 1.15)
    link = {"name": "00", "tag": "Brick", "position": [0, ROW_Y, 0], "scale": [0.8, 0.8, 1],
            "components": [_sprite(RADICAL_DEFAULT, 3), trigger,
                           {"type": "Block", "roadSurfaceY": surface}],
            "children": [back, solid, _glow_child()]}
    return {"name": "偏旁砖块-00", "components": [], "children": [link]}


def arrow():
    return {"name": "砖块里的箭", "layer": LOOSE_LAYER,
            "components": [_sprite(_pic("砖块里的箭"), 4),
                           {"type": "Rigidbody2D", "bodyType": 0, "gravityScale": 1.5,
                            "constraints": 4, "linearDrag": 0.2},
                           {"type": "BoxCollider2D", "size": [0.9, 0.25]}]}


def write_all(content_root, surface):
    draw(content_root)
    shared = os.path.join(content_root, "跨场景的资源")
    for name, bricks in GROUPS.items():
        _json(os.path.join(shared, name + ".prefab.json"), group(name, bricks, surface))
    _json(os.path.join(shared, "预制体-偏旁砖块.prefab.json"), radical_brick(surface))
    _json(os.path.join(shared, "资源池内的", "砖块里的箭.prefab.json"), arrow())
