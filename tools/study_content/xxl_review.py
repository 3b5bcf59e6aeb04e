"""The batch writing review's scene parts (standard library only; called by make_study_content.py
for scenes/03消消乐批量查看.json):

    "总控"        gets XXLReviewControllerMono beside the study-scene component: `parent` the place
                 "消消乐位置" on the link canvas "studyCanvas" (drawn by the camera, fitted at it by
                 the study-scene component), `xxlPrefab` the review's writing-match template
                 "预制体-识字/写字消消乐复习" (written by writing_match.py)
    "下一个"      on the overlay canvas, right of the bottom middle: OnClickNext (skips the
                 character)
    "上一个"      left of it, grey: OnClickPrevious (does nothing)
    "地面"        on the link canvas, a strip of the review ground's block along its bottom, the
                 study-scene component's `ground` (the fruits' water line)

The match's figures are in canvas units of the link canvas (see writing_match.py).
"""

TEMPLATE = "预制体-识字/写字消消乐复习"
# The review ground's grass block, stretched along the link canvas's bottom edge (so it stands on
# the screen's bottom whatever its shape) in a strip 84 canvas units high; its top is the water
# line of the match's fruits.
GROUND_SPRITE = "小猫场景/地面块"
GROUND_HIGH = 84
BUTTON = (260, 120)
# The buttons' centres from the bottom middle: clear above the ground, below the countdown and the
# character's 600-pixel box, and away from the sides, where the ring's fruits go round.
BUTTON_FROM_MIDDLE = (300, GROUND_HIGH + 24 + BUTTON[1] // 2)


def _find(objects, name):
    for o in objects:
        if o.get("name") == name:
            return o
        found = _find(o.get("children", []), name)
        if found:
            return found
    return None


def add(m, ids, links, children, mono, anchored):
    """Dresses the review scene: the controller on "总控", its place and the ground on the link
    canvas `links`, its two buttons on the overlay canvas `children`."""
    place_id, host = ids(), ids()
    links.setdefault("children", []).append(
        m.obj("消消乐位置", [m.rect(ids, (0, 0), (2208, 1242))], oid=place_id))
    controller = {"type": "XXLReviewControllerMono", "id": host, "parent": {"ref": place_id},
                  "xxlPrefab": TEMPLATE}
    _find(children, "总控")["components"].append(controller)
    dx, dy = BUTTON_FROM_MIDDLE
    _, nxt = m.button(ids, "下一个", "下一个", (dx, dy), BUTTON, m.ORANGE, font_size=50,
                      calls=[{"target": {"ref": host}, "method": "OnClickNext"}])
    _, prev = m.button(ids, "上一个", "上一个", (-dx, dy), BUTTON, m.GREY, font_size=50,
                       calls=[{"target": {"ref": host}, "method": "OnClickPrevious"}])
    # Before the count-in mask: it and the dialogs stay above them.
    at = children.index(_find(children, "每日复习遮罩"))
    children[at:at] = [anchored(prev, (0.5, 0)), anchored(nxt, (0.5, 0))]
    ground = m.obj("地面", [dict(m.rect(ids, (0, GROUND_HIGH), (0, GROUND_HIGH), pivot=(0.5, 1)),
                                anchorMin=[0, 0], anchorMax=[1, 0]),
                         m.image(ids, "#FFFFFF", sprite=GROUND_SPRITE)])
    ground["id"] = ids()
    # Behind the match (the link mask "shield" stays first).
    links["children"].insert(1, ground)
    mono["ground"] = {"ref": ground["id"]}
