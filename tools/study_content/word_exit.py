"""The word exit's link template "字退场" (FlowLineWordExitMono).

Called by make_study_content.py; writes 预制体-识字/字退场.prefab.json. The root is a plain
object (no canvas): the link is made at the camera and its strokes are world sprites the
component makes. Its text label `noStrokesWord` (Kaiti, the colour of the strokes, clear and empty
until used) stands for a character without stroke pictures; it sits under "文字", a holder at the
link canvas's scale (0.01), so its units are canvas pixels as on the study canvas it moves to.
"""
from make_app_content import Ids, obj, rect, text, write

NAME = "字退场"
KAITI = "FangZheng_Kaiti_SDF"
STROKE = "#EFFB7C"
# About the size of a character drawn in its strokes (some 4 world units across).
FONT = 400


def template():
    ids = Ids()
    label = ids()
    # A dark shadow keeps the pale letter readable on the light sky (it fades with the text).
    word = obj("noStrokesWord", [rect(ids, (0, 0), (520, 520)),
                                 text(ids, "", FONT, STROKE + "00", font=KAITI, rich=False),
                                 {"type": "Shadow", "effectColor": "#4F332E99",
                                  "effectDistance": [6, -6], "useGraphicAlpha": True}],
               oid=label)
    holder = {"name": "文字", "scale": [0.01, 0.01, 1], "components": [rect(ids, (0, 0), (2208, 1242))],
              "children": [word]}
    return {"name": NAME, "components": [{"type": "FlowLineWordExitMono",
                                          "noStrokesWord": {"ref": label}}],
            "children": [holder]}


def write_content(templates):
    """Writes the template under `templates` (the study templates' folder)."""
    write(templates + NAME + ".prefab.json", template())
