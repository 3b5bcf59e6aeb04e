"""The study road's generation in 03识字模块: the ground laid as equal pieces by a GroundSpawner,
the recycler (BrickResourcePool) beyond the camera's left edge, the road spawner (SpawnManager)
on the scene component's object and the scene's effect pool (ObjectPool).

Called by make_study_content.py; writes, under content/:
    路面/地面块.png                     400 x 560 at 100 pixels a unit: one ground piece, grass on
                                       top of earth reaching below the lowest screen's edge
    跨场景的资源/预制体-地面块.prefab.json the piece: its picture, a box tagged "Ground" whose top
                                       is the piece's point, a trigger child "桥" tagged "Bridge"
"""
import json
import os

import road_art
from road_art import sp

PIECE = "跨场景的资源/预制体-地面块"
PIECE_W, PIECE_H, PIECE_PPU = 400, 560, 100
# The grass line, in pixels above the picture's bottom edge: the piece's point.
PIECE_TOP = 540
# The first piece's x: one piece stands under the character (x -6), two reach back past the
# widest screen's left edge.
FIRST_PIECE_X = -14.0
# Template paths the road spawner places (the doors and bricks come with their own content).
DOOR = "跨场景的资源/预制体-路面的门"
BRICK_GROUPS = ["跨场景的资源/砖块组-1", "跨场景的资源/砖块组-2", "跨场景的资源/砖块组-3"]
RADICAL_BRICK = "跨场景的资源/预制体-偏旁砖块"
# The recycler's half width beyond the camera's edge plus a piece's width: a piece is out of
# sight before it moves.
RECYCLER_MARGIN = PIECE_W / PIECE_PPU + 1.5


def draw_piece():
    c = sp.Canvas(PIECE_W, PIECE_H)
    earth, dark = sp.hexc(road_art.EARTH), sp.hexc("#8C6040")
    grass, light, edge = sp.hexc("#6DBE45"), sp.hexc("#8FD65E"), sp.hexc("#4E9A34")
    for y in range(PIECE_H):
        row = (PIECE_H - 1 - y) * PIECE_W
        for x in range(PIECE_W):
            if y < PIECE_TOP - 22:
                col = earth
            elif y < PIECE_TOP:
                col = grass
            else:
                continue
            c.px[row + x] = [col[0], col[1], col[2], 1.0]
    c.fill(*sp.rbox(PIECE_W / 2, PIECE_TOP - 20, PIECE_W, 3, 1), edge)
    c.fill(*sp.rbox(PIECE_W / 2, PIECE_TOP - 3, PIECE_W, 2, 1), light)
    # Stones in the earth keep off the sides, so that pieces meet without a seam.
    for cx, cy, rx, ry in ((40, 480, 10, 6), (130, 430, 7, 4), (220, 490, 12, 6),
                           (310, 440, 8, 5), (360, 500, 6, 4), (80, 360, 9, 5), (260, 330, 7, 4),
                           (170, 250, 11, 6), (330, 200, 8, 5), (60, 140, 7, 4), (240, 90, 10, 5)):
        c.fill(*sp.ellipse(cx, cy, rx, ry), dark)
        c.fill(*sp.ellipse(cx - 1, cy + 1, rx * 0.6, ry * 0.5), sp.hexc("#B98B60"))
    for i, x in enumerate(range(12, PIECE_W - 8, 14)):
        h = 6 + (i * 5) % 5
        lean = 2 if i % 2 else -2
        c.fill(*sp.polyline([(x, PIECE_TOP - 2), (x + lean, PIECE_TOP + h)], 1.6), grass)
    return c


def piece_template():
    w, h = PIECE_W / PIECE_PPU, PIECE_TOP / PIECE_PPU
    return {"name": "地面块", "tag": "Ground",
            "components": [{"type": "SpriteRenderer", "sprite": "%s/地面块" % road_art.FOLDER,
                            "sortingLayerName": "Default", "sortingOrder": -10},
                           {"type": "BoxCollider2D", "size": [w, h], "offset": [0, -h / 2]}],
            "children": [{"name": "桥", "tag": "Bridge", "position": [0, -0.5, 0],
                          "components": [{"type": "BoxCollider2D", "isTrigger": True,
                                          "size": [w, 1.0]}]}]}


def write_content(root):
    base = os.path.join(root, road_art.FOLDER)
    os.makedirs(base, exist_ok=True)
    draw_piece().png(os.path.join(base, "地面块.png"))
    _json(os.path.join(base, "地面块.sprite.json"),
          {"pixelsPerUnit": PIECE_PPU, "pivot": [0.5, PIECE_TOP / PIECE_H]})
    _json(os.path.join(root, PIECE + ".prefab.json"), piece_template())


def ground_spawner(ids, oid, road_top):
    """The road's ground: the spawner lays its pieces from here; `oid` is the scene component's
    `ground` (its y is the road surface)."""
    return {"name": "地面", "id": oid, "position": [FIRST_PIECE_X, road_top, 0],
            "components": [{"type": "GroundSpawner", "groundPiece": PIECE}]}


def add_road(ids, objects, hud_children, character, ground_id):
    """The recycler and the effect pool as scene roots, the road spawner on "总控"."""
    character.setdefault("id", ids())
    recycler = ids()
    objects.append({"name": "砖块回收", "position": [-17, 0, 0],
                    "components": [{"type": "Rigidbody2D", "bodyType": 1, "gravityScale": 0},
                                   {"type": "BoxCollider2D", "isTrigger": True, "size": [1, 40]},
                                   {"type": "BrickResourcePool", "id": recycler,
                                    "edgeMargin": RECYCLER_MARGIN}]})
    objects.append({"name": "资源池", "components": [{"type": "ObjectPool"}]})
    host = next(o for o in hud_children if o.get("name") == "总控")
    host["components"].append({"type": "SpawnManager", "player": {"ref": character["id"]},
                               "ground": {"ref": ground_id}, "brickGroups": BRICK_GROUPS,
                               "token": DOOR, "pianPangBrick": RADICAL_BRICK,
                               "brickResourcePool": {"ref": recycler}})


def _json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=1)
        f.write("\n")
