#!/usr/bin/env python3
"""Writes the child's character for the study road, content/角色-路面/角色.prefab.json, from the
list of its drawn parts content/角色-路面/parts.json (scripts/make-sprites.py writes both the
sheet and that list).

Run from the repository root (standard library only):
    python3 tools/road_character/make_character.py

The character's root stands on its feet (local y 0 is the bottom of its box) and holds the
four components of the road's character (Player, Controller2D, MakeupBoyAndGirl,
CharacterFootCollider) with its trigger box (the mover's too: it meets the ground when it stands
on it), kinematic body, audio source, animator and sorting group. Under it: the dressed tree (the list's bones, then its parts, each a sprite renderer
whose boy and girl looks go into `makeups`), the rank title under its feet (a text with a
sliced background), the hit flash, the floating text, the arrow kind's label, the charged
jump's number, and the stick's attack point and reach. The pet's holder is the scene's own
object, which follows the root.
The output is committed; run it again after changing the parts list.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app_content"))
from make_app_content import Ids  # noqa: E402
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import clip_events  # noqa: E402
import character_weapons  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
CONTENT = os.path.join(ROOT, "content")
FOLDER = "角色-路面"
KAITI = "FangZheng_Kaiti_SDF"
PLAYER_LAYER = 8           # outside the mover's mask: its rays start inside its own box
COLLISION_MASK = 1         # the road's solid colliders (layer Default)
BOX = (0.7, 1.7)           # the mover's box and the character's trigger, standing on local y 0
FOOT_TIP_SCALE = 0.3       # the title's background is 1.6 wide per character, 1.53 high
LAYER = "古变今"           # the road's sorting layer (the scene component moves it to "Default"
                           # during a link)


def node(name, components=(), children=(), pos=(0, 0, 0), scale=None, active=True, oid=None,
         tag=None, layer=PLAYER_LAYER):
    o = {"name": name, "layer": layer, "position": list(pos), "components": list(components)}
    if scale is not None:
        o["scale"] = list(scale)
    if oid is not None:
        o["id"] = oid
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if children:
        o["children"] = list(children)
    return o


def sprite(ids, key, order, color="#FFFFFFFF", **extra):
    c = {"type": "SpriteRenderer", "id": ids(), "sprite": key, "color": color,
         "sortingLayerName": LAYER, "sortingOrder": order}
    c.update(extra)
    return c


def text_mesh(ids, value, size, color, order, oid=None):
    c = {"type": "TextMesh", "text": value, "font": KAITI, "fontSize": size,
         "characterSize": 0.1, "anchor": 4, "alignment": 1, "color": color,
         "sortingLayerName": LAYER, "sortingOrder": order}
    if oid is not None:
        c["id"] = oid
    return c


def dressed_tree(ids, parts):
    """The bones and parts as a tree; returns the root bones and the makeups list."""
    made = {}
    order = []
    for bone in parts["bones"]:
        made[bone["name"]] = node(bone["name"], pos=bone["localPosition"])
        order.append((bone["name"], bone["parent"]))
    makeups = []
    for part in parts["parts"]:
        renderer = sprite(ids, part["boySprite"], 10 + part["sortingOrder"], part["boyColor"])
        made[part["name"]] = node(part["name"], [renderer], pos=part["localPosition"],
                                  active=part.get("active", True))
        order.append((part["name"], part["parent"]))
        makeups.append({"renderer": {"ref": renderer["id"]},
                        "forBoy": part["boySprite"], "forBoyColor": part["boyColor"],
                        "forGirl": part["girlSprite"], "forGirlColor": part["girlColor"]})
    roots = []
    for name, parent in order:
        if parent and parent in made:
            made[parent].setdefault("children", []).append(made[name])
        else:
            roots.append(made[name])
    return roots, makeups


def character(parts):
    ids = Ids()
    tip, tip_text, flash, floating, arrow, jump, point, reach, player = (ids() for _ in range(9))
    roots, makeups = dressed_tree(ids, parts)
    height = parts.get("height", 1.8)
    foot_tip = node("头名秀才", [text_mesh(ids, "头名秀才", 100, "#FFFFFFFF", 31, tip_text)],
                    [node("背景", [sprite(ids, "图集/圆角#面板", 30, "#5D4037CC", drawMode=1,
                                          size=[6.4, 1.53])])],
                    pos=(0, -0.32, 0), scale=(FOOT_TIP_SCALE, FOOT_TIP_SCALE, 1), oid=tip)
    extras = [
        foot_tip,
        node("闪光", [sprite(ids, "图片/星星@128", 40)], pos=(0.9, 0.9, 0), scale=(1.2, 1.2, 1),
             active=False, oid=flash),
        node("飘字", [text_mesh(ids, "", 60, "#FFB300FF", 41)], pos=(0, height + 0.4, 0),
             oid=floating),
        node("箭矢类型", [text_mesh(ids, "木", 60, "#FFFFFF00", 42)],
             pos=(0.55, height + 0.1, 0), oid=arrow),
        node("跳跃高度", [text_mesh(ids, "", 50, "#FFFFFF00", 42)], pos=(0, height + 0.7, 0),
             oid=jump),
        node("攻击点", pos=(0.6, 0.9, 0), oid=point),
        node("攻击范围", [sprite(ids, "图集/圆角#面板", 9, "#FFE08266", drawMode=1,
                                  size=[2.4, 0.5])],
             pos=(1.4, 0.9, 0), active=False, oid=reach),
    ]
    components = [
        {"type": "BoxCollider2D", "size": list(BOX), "offset": [0, BOX[1] / 2], "isTrigger": True},
        {"type": "Rigidbody2D", "bodyType": 1, "gravityScale": 0},
        {"type": "AudioSource", "playOnAwake": False},
        {"type": "SortingGroup", "sortingLayerName": LAYER, "sortingOrder": 0},
        {"type": "Controller2D", "collisionMask": COLLISION_MASK},
        {"type": "Player", "id": player,
         "showingLevel": {"ref": tip}, "shiningCircle": {"ref": flash},
         "textAnimPlayer": {"ref": floating}, "arrowTypeText": {"ref": arrow},
         "jumpNumberText": {"ref": jump}, "transAttackPoint": {"ref": point},
         "rangeEffect": {"ref": reach}},
        {"type": "MakeupBoyAndGirl", "makeups": makeups},
        {"type": "CharacterFootCollider"},
    ]
    controller = parts.get("controller")
    if controller and os.path.exists(os.path.join(CONTENT, controller + ".controller.json")):
        components.insert(4, {"type": "Animator", "controller": controller})
    character_weapons.add(ids, node, sprite, components, extras, BOX, point, height)
    clip_events.receiver(components, ids)
    return node("角色", components, roots + extras, tag="Player")


def main():
    with open(os.path.join(CONTENT, FOLDER, "parts.json"), encoding="utf-8") as f:
        parts = json.load(f)
    clip_events.add_events(os.path.join(CONTENT, FOLDER))
    out = os.path.join(CONTENT, FOLDER, "角色.prefab.json")
    with open(out, "w", encoding="utf-8") as f:
        json.dump(character(parts), f, ensure_ascii=False, indent=1)
        f.write("\n")
    print("wrote", os.path.relpath(out, ROOT))


if __name__ == "__main__":
    main()
