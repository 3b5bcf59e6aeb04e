"""The road buttons' bindings in 03识字模块: a root object "控制输入" holding ControllerInput (its
`Player` the scene's character), and each HUD button's press, long-press and release bound by
name to its handlers, the button's own object passed to the press and release handlers.

Long presses (MyButton settings): the move button's slide and the jump button's held jump start
once, 0.2 s into a press; the attack button's stick loop and arrow-kind cycling repeat fast while
it is held.
"""

# button object name: (down, long press, up, pressType, customDuration, once)
BUTTONS = {
    "btnMove": ("MoveButtonDown", "MoveButtonPress", "MoveButtonUp", 2, 0.2, True),
    "btnJump": ("JumpButtonDown", "JumpButtonPress", "JumpButtonUp", 2, 0.2, True),
    "btnPlayerAttack": ("AttackButtonDown", "AttackButtonPress", "AttackButtonUp", 0, 0.2, False),
}


def _find(objects, name):
    for o in objects:
        if o.get("name") == name:
            return o
        found = _find(o.get("children", []), name)
        if found:
            return found
    return None


def add(objects, ids, player_id):
    """Adds the controller to the scene's root `objects` and binds the buttons to it."""
    controller = ids()
    objects.append({"name": "控制输入", "id": ids(),
                    "components": [{"type": "ControllerInput", "id": controller,
                                    "Player": {"ref": player_id}}]})
    for name, (down, press, up, kind, duration, once) in BUTTONS.items():
        o = _find(objects, name)
        if o is None:
            raise SystemExit("road controls: no button %s in the scene" % name)
        o.setdefault("id", ids())
        button = next(c for c in o["components"] if c["type"] == "MyButton")
        own = {"ref": o["id"]}
        button.update({
            "pressType": kind, "customDuration": duration, "onlyInvokeOnceForLongPress": once,
            "onPointDown": [{"target": {"ref": controller}, "method": down, "argument": own}],
            "onLongPress": [{"target": {"ref": controller}, "method": press}],
            "onPointUp": [{"target": {"ref": controller}, "method": up, "argument": own}],
        })
