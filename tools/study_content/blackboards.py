"""The blackboard link's shared pieces: the countdown canvas "黑板倒计时" (replay, exit, the
subtitle panel and the glyph frame the white board's glyph flies into), the red board
"黑板-红字黑板" and the plain board picture both boards fall back on; the red word on its own,
"WordRed", for the blackboard workbench.

Called by make_study_content.py (`write_templates`, `board_items`); the white and yellow boards'
templates come from their own modules. Positions of the red board are board-local world units
(the board sits at the camera, z 0); the countdown's are canvas units of the link canvas.
"""
import random

from make_app_content import (Ids, obj, rect, image, text, label_obj, button, write, png,  # noqa
                              rounded, KAITI, INK, GREY, BLUE, ORANGE)

TEMPLATES = "预制体-识字/"
BOARD_PICTURE = "黑板画/背景/黑板"
# The board picture covers the widest screen (2340 x 1080: 26.9 x 12.42 units) at the camera.
BOARD_PX = (700, 312)
BOARD_PPU = 25
# Reads on the plain dark board and on the light pictures of the drawn ones.
RED_INK = "#E53935FF"
# The white, red and yellow boards, then the countdown: the data holder's item "01黑板".
BOARD_NAMES = ("黑板-白字黑板", "黑板-红字黑板", "黑板-黄字黑板")


def board_picture():
    """A slate-green board with a wooden frame and faint chalk dust."""
    w, h = BOARD_PX
    rng = random.Random(43)
    dust = {(rng.randrange(w), rng.randrange(h)) for _ in range(900)}
    frame = 14

    def pixel(x, y):
        edge = min(x, y, w - 1 - x, h - 1 - y)
        if edge < frame:
            shade = 150 + (edge * 5) % 40 - (8 if (x + 2 * y) % 11 == 0 else 0)
            return (shade, int(shade * 0.62), int(shade * 0.33), 255)
        base = (40, 74, 58)
        if (x, y) in dust:
            return (74, 104, 90, 255)
        # A soft darkening towards the frame.
        d = min(edge - frame, 40) / 40
        k = 0.86 + 0.14 * d
        return (int(base[0] * k), int(base[1] * k), int(base[2] * k), 255)

    png(BOARD_PICTURE + ".png", w, h, pixel)
    write(BOARD_PICTURE + ".sprite.json", {"pixelsPerUnit": BOARD_PPU})


def red_board():
    """The red board: its board picture "BG" and the character as a large Kai 3D text."""
    return {
        "name": "黑板-红字黑板",
        "components": [{"type": "GameRedBlackboardMono"}],
        "children": [
            {"name": "BG", "components": [{"type": "SpriteRenderer", "sprite": BOARD_PICTURE,
                                           "sortingLayerName": "场景动画", "sortingOrder": -50}]},
            word_red(),
        ]}


def word_red():
    """The character as a large Kai 3D text: the red board's child, and on its own the template
    "WordRed" the blackboard workbench shows a red character with."""
    # fontSize 100 at characterSize c: a line c x 10 units high.
    # Clear of the subtitle panel, whose top is about 0.9 below the middle.
    return {"name": "WordRed", "position": [0, 1.3, 0],
            "components": [{"type": "TextMesh", "text": "", "font": KAITI, "fontSize": 100,
                            "characterSize": 0.34, "anchor": 4, "alignment": 1,
                            "color": RED_INK, "sortingLayerName": "Word", "sortingOrder": 5}]}


def countdown(canvas_root, anchored):
    """The shared canvas: replay and exit (hidden until the first pass ends), the subtitle panel
    with its pinyin, and the glyph frame (the Note's first sibling) on a canvas of its own."""
    ids = Ids()
    note, frame = ids(), ids()
    # Under the screen's back button and logo, clear of the top row's bar and link title.
    _, replay = button(ids, "重播", "重播", (150, -225), (240, 110), BLUE, font_size=50)
    _, leave = button(ids, "退出", "退出", (-150, -225), (240, 110), GREY, font_size=50)
    replay["active"] = False
    leave["active"] = False
    _, timer = label_obj(ids, "倒计时", "", (150, -335), (240, 90), 60, ORANGE)
    # The subtitle above the ground strip: pinyin over up to four lines of text.
    # Its foot clears the road's jump and attack buttons (their tops 200 units up).
    _, pinyin = label_obj(ids, "拼音", "", (0, 110), (1500, 64), 46, "#FFF59D")
    _, said = label_obj(ids, "字幕", "", (0, -25), (1500, 220), 52, "#FFFFFF")
    base = obj("底图", [rect(ids, (0, 0), (1600, 300)), rounded(image(ids, "#1B2B22D9"))],
               [pinyin, said])
    panel = obj("讲解字幕", [rect(ids, (0, 230), (1600, 300), anchor=(0.5, 0), pivot=(0.5, 0))],
                [base], active=False)
    # The glyph frame, right of the board's middle, 300 units square. Scale 2.4 so a glyph form
    # (3.2 units), scaled 31 in it, shows about 240 units tall; it takes taps (its image is a
    # raycast target).
    glyph_frame = obj("古变今框", [rect(ids, (-250, 60), (125, 125), anchor=(1, 0.5)),
                                {"type": "Canvas", "overrideSorting": True, "sortingOrder": 31},
                                rounded(image(ids, "#FFF8E1E6", raycast=True))],
                      active=False, oid=frame)
    glyph_frame["scale"] = [2.4, 2.4, 1]
    root = canvas_root(ids, "黑板倒计时",
                       [glyph_frame, anchored(replay, (0, 1)), anchored(leave, (1, 1)),
                        anchored(timer, (0, 1)), panel],
                       [{"type": "Note", "id": note, "mySiblings": [{"ref": frame}]}], 30)
    return root


def write_templates(canvas_root, anchored):
    """Writes the board picture, the red board and the countdown canvas."""
    board_picture()
    write(TEMPLATES + "黑板-红字黑板.prefab.json", red_board())
    write("WordRed.prefab.json", word_red())
    write(TEMPLATES + "黑板倒计时.prefab.json", countdown(canvas_root, anchored))


def board_items():
    """The item "01黑板": the three boards, then the countdown (its fourth template)."""
    return [TEMPLATES + n for n in BOARD_NAMES] + [TEMPLATES + "黑板倒计时"]
