"""The review scene's moving world in 03小猫场景: the ground "猫的地面" (a GroundLoopOnParent
that makes ten blocks from its model and lays them side by side), a hill and a cloud backdrop
(each a ParallaxBackgroundOnEveryChild with its copy one picture width to the right), and the
scene's looped music. World objects, drawn by the main camera (a world unit is 100 reference
pixels at the camera size 6.21).

Called by make_study_content.py; writes, under content/:
    小猫场景/地面块.png   300 x 120 at 100 pixels a unit: one block, grass on earth, its top the
                          block's origin (the road surface)
    小猫场景/远山.png     1400 x 180 at 50 a unit: 28 units of hills, seamless end to end
    小猫场景/云朵.png     1400 x 120 at 50 a unit: 28 units of clouds, seamless end to end
and tools/study_content/review-ground-clips.txt, the music's sox line:
    scripts/make-audio.sh --list tools/study_content/review-ground-clips.txt
"""
import json
import os

from road_art import sp

FOLDER = "小猫场景"
BLOCK_W, BLOCK_H, BLOCK_PPU = 300, 120, 100
HILLS_W, HILLS_H, CLOUDS_W, CLOUDS_H, FAR_PPU = 1400, 180, 1400, 120, 50
# The backdrops are drawn in 25-pixel units, scaled by K to their pixels.
K = FAR_PPU / 25
# The camera's lower edge is at -6.21: the blocks fill the bottom 1.2 units.
SURFACE_Y = -6.21 + BLOCK_H / BLOCK_PPU
# Block "0" stands under the widest screen's left edge (x -13.455) and is seen on a 16:9 one;
# ten blocks reach past the widest screen's right edge.
GROUND_X = -12.5
MUSIC = "音频/小猫场景/背景音乐"
# Eight bars of a pentatonic tune over a soft drone, 4.8 s: it loops without a seam.
_TUNE = [523, 587, 659, 784, 659, 587, 523, 440, 392, 440, 523, 587, 659, 587, 523, 523]
MUSIC_SOX = "sox:" + " : ".join(
    "synth 0.3 pluck %d pluck %d fade 0 0.3 0.12 vol 0.5" % (f, f // 2) for f in _TUNE)


def _solid(c, y0, y1, colour):
    for y in range(max(0, y0), min(c.h, y1)):
        row = (c.h - 1 - y) * c.w
        for x in range(c.w):
            c.px[row + x] = [colour[0], colour[1], colour[2], 1.0]


def draw_block():
    c = sp.Canvas(BLOCK_W, BLOCK_H)
    earth, dark = sp.hexc("#A9794F"), sp.hexc("#8C6040")
    _solid(c, 0, BLOCK_H - 18, earth)
    _solid(c, BLOCK_H - 18, BLOCK_H, sp.hexc("#6DBE45"))
    c.fill(*sp.rbox(BLOCK_W / 2, BLOCK_H - 18, BLOCK_W, 2, 1), sp.hexc("#4E9A34"))
    c.fill(*sp.rbox(BLOCK_W / 2, BLOCK_H - 3, BLOCK_W, 2, 1), sp.hexc("#8FD65E"))
    # Stones keep off the sides, so that blocks meet without a seam.
    for cx, cy, rx, ry in ((40, 70, 10, 6), (120, 40, 8, 5), (200, 78, 12, 6), (260, 30, 7, 4),
                           (160, 20, 6, 4)):
        c.fill(*sp.ellipse(cx, cy, rx, ry), dark)
    return c


def _wrapped(c, shape_at, xs, colour, alpha=1.0):
    """Each shape drawn at x and one picture width either side: the picture wraps seamlessly."""
    for x in xs:
        for shift in (-c.w, 0, c.w):
            c.fill(*shape_at(x + shift), colour, alpha)


def draw_hills():
    c = sp.Canvas(HILLS_W, HILLS_H)
    far = [(40, 70, 150), (250, 60, 130), (460, 80, 170), (640, 55, 110)]
    near = [(130, 45, 140), (360, 40, 150), (560, 50, 130)]
    for cx, ry, rx in far:
        _wrapped(c, lambda x, rx=rx, ry=ry: sp.ellipse(x, 0, rx * K, ry * K), [cx * K],
                 sp.hexc("#A8D8A0"))
    for cx, ry, rx in near:
        _wrapped(c, lambda x, rx=rx, ry=ry: sp.ellipse(x, 0, rx * K, ry * K), [cx * K],
                 sp.hexc("#7CC47A"))
    return c


def draw_clouds():
    c = sp.Canvas(CLOUDS_W, CLOUDS_H, clear=(1.0, 1.0, 1.0))
    white = (1.0, 1.0, 1.0)
    for cx, cy, s in ((80, 32, 1.0), (330, 24, 0.8), (520, 36, 1.1)):
        for dx, dy, r in ((-22, 0, 14), (0, 6, 19), (22, 0, 14), (0, -6, 15)):
            _wrapped(c, lambda x, dx=dx, dy=dy, r=r, s=s, cy=cy:
                     sp.circle(x + dx * s * K, (cy + dy * s) * K, r * s * K), [cx * K], white, 0.95)
    return c


def write_content(root):
    base = os.path.join(root, FOLDER)
    os.makedirs(base, exist_ok=True)
    draw_block().png(os.path.join(base, "地面块.png"))
    _json(os.path.join(base, "地面块.sprite.json"), {"pixelsPerUnit": BLOCK_PPU, "pivot": [0.5, 1.0]})
    draw_hills().png(os.path.join(base, "远山.png"))
    _json(os.path.join(base, "远山.sprite.json"), {"pixelsPerUnit": FAR_PPU, "pivot": [0.5, 0.0]})
    draw_clouds().png(os.path.join(base, "云朵.png"))
    _json(os.path.join(base, "云朵.sprite.json"), {"pixelsPerUnit": FAR_PPU, "pivot": [0.5, 0.5]})
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "review-ground-clips.txt"), "w", encoding="utf-8") as f:
        f.write("# The review scene's looped music (review_ground.py):\n"
                "#   scripts/make-audio.sh --list tools/study_content/review-ground-clips.txt\n")
        f.write("content/%s.ogg\t%s\n" % (MUSIC, MUSIC_SOX))


def _backdrop(ids, name, picture, y, order, speed):
    def layer(n):
        return {"type": "SpriteRenderer", "sprite": "%s/%s" % (FOLDER, picture),
                "sortingLayerName": "BG", "sortingOrder": order}
    return {"name": name, "id": ids(), "position": [0, y, 0],
            "components": [layer(0), {"type": "ParallaxBackgroundOnEveryChild", "canMoveNow": True,
                                      "movingSpeed": speed}],
            "children": [{"name": name + "-接", "id": ids(), "components": [layer(1)]}]}


def add(ids, objects, mono):
    """Puts the backdrops, the block model and the ground into the scene and gives the scene
    component its ground and music. They come after the canvases: the scene component starts
    first, so a daily review's label is set when the ground starts (and picks its speed)."""
    model_id, ground_id, loop_id = ids(), ids(), ids()
    w, h = BLOCK_W / BLOCK_PPU, BLOCK_H / BLOCK_PPU
    model = {"name": "地面块模板", "id": model_id, "tag": "Ground", "active": False,
             "components": [{"type": "SpriteRenderer", "sprite": "%s/地面块" % FOLDER,
                             "sortingLayerName": "Default", "sortingOrder": -10},
                            {"type": "BoxCollider2D", "size": [w, h], "offset": [0, -h / 2]}]}
    ground = {"name": "猫的地面", "id": ground_id, "position": [GROUND_X, SURFACE_Y, 0],
              "components": [{"type": "GroundLoopOnParent", "id": loop_id,
                              "blockModel": {"ref": model_id}}]}
    # Hills at half the ground's speed (0.05 a unit a frame), clouds slower still.
    world = [_backdrop(ids, "远山", "远山", SURFACE_Y - 0.3, 1, 0.5),
             _backdrop(ids, "云朵", "云朵", 3.6, 2, 0.2), model, ground]
    objects.extend(world)
    mono["catGround"] = {"ref": loop_id}
    mono["gameMusic"] = MUSIC


def _json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=1)
        f.write("\n")
