"""The road character's weapons, added to the character by make_character.py: CharacterAttack on
the root, the stick and the bow in its hand (one shown at a time), the point arrows leave the bow
(outside the character's box, so a new arrow never touches it), the stick's line start beside the
attack point the stick's reach moves, and the stab's flash.

The pictures 路面/武器-棍 and 路面/武器-弓 are drawn by tools/study_content/road_weapons.py. The
no-arrow tip is on the HUD: the scene generator links it.
"""

WEAPON_ORDER = 44
# Layers the stick strikes: enemies and roadside poems (they share one).
ENEMY_LAYER = 10
POEM_LAYER = 10


def add(ids, node, sprite, components, extras, box, point_id, height):
    """Adds the weapon children to `extras` and CharacterAttack to `components`."""
    stick, bow, spawn, start, stab = (ids() for _ in range(5))
    hand_y = height * 0.5
    extras += [
        node("棍子", [sprite(ids, "路面/武器-棍", WEAPON_ORDER)], pos=(0.32, hand_y, 0),
             active=False, oid=stick),
        node("弓", [sprite(ids, "路面/武器-弓", WEAPON_ORDER)], pos=(0.3, hand_y + 0.05, 0),
             active=False, oid=bow),
        # Half the box plus the arrow's own half length in front of the character.
        node("射箭点", pos=(box[0] / 2 + 0.55, hand_y + 0.05, 0), oid=spawn),
        node("攻击起点", pos=(0.6, 0.9, 0), oid=start),
        node("刺击特效", [sprite(ids, "图片/星星@128", 43, "#FFF59DFF")], pos=(1.2, 0.9, 0),
             scale=(0.5, 0.5, 1), active=False, oid=stab),
    ]
    components.append({
        "type": "CharacterAttack", "id": ids(),
        "arrowSpawnPoint": {"ref": spawn},
        "enemyLayers": 1 << ENEMY_LAYER, "feiHuaLingLayer": 1 << POEM_LAYER,
        "meleeWeapon": {"ref": stick}, "bowWeapon": {"ref": bow},
        "attackPointStart": {"ref": start}, "attackPointEnd": {"ref": point_id},
        "transStabEffect": {"ref": stab}})
