"""The idiom story page "成语故事" (GameIdiomIdiomMono) and the stand-in story list of 03成语场景.

Called by make_study_content.py: `write_template(templates)` draws the page's pictures under
content/预制体-识字/成语故事/ and writes the template, returning its path (the scene component's
field `idiomPrefab`); `stand_in_list(ids)` gives the list object that study_scene puts on the
link canvas of 03成语场景 (GameIdiomStandInList: a button per story of "SO/成语故事列表").

The page lies on the link canvas (canvas units, 1242 high; 2208 wide on the reference screen,
1656 on a 4:3 one: everything fits x within +-828). Top to bottom, clear of the screen's top
row (the back button and the logo in the corners, y > 486): the story title (its authored tween
pops it in), the choice cards (x +-552 for two) and the narrator panel in the middle, the sound
bars (shown while a story without picture plays, over their backdrop), the row of 自动播放, 重播
and 继续, and the main-line panel at the bottom, whose 40 cells (one character each, as wide as
their glyph) light up yellow as the narration reads them. The narrator panel's lines light up
the same yellow; the chapter notice "欲知后事如何，请听下回分解。" is read on it.
"""

import make_app_content as m
from make_app_content import obj, rect, image, text, rounded, write

s = m.sprites()

NAME = "成语故事"
ART = "预制体-识字/成语故事/"
KAITI = m.KAITI  # AR PL UKai
INK = "#3E2723"
WHITE = "#FFFFFF"
NIGHT = "#1A237E"

TITLE_AT, TITLE = (0, 440), (1000, 130)
NARRATOR_AT, NARRATOR = (0, 90), (1500, 420)
NARRATOR_LINE = (1400, 84)
CHOICE_AT, CHOICE = (0, 60), (500, 210)
BARS_AT = (0, -250)
BAR_W, BAR_GAP, BARS = 46, 26, 16
ROW_Y = -300
MAIN_AT, MAIN = (0, -440), (1600, 160)
CELL = (0, 120)  # a cell's height; its width is its glyph's


def _c(color):
    return s.hexc(color)


def draw_backdrop():
    """The sound visualisation's backdrop: a sky fading to a pale horizon, soft hills, a few stars
    of light."""
    w, h = 440, 248
    c = s.Canvas(w, h, clear=_c("#FFF3E0"))
    for i in range(h):
        t = i / (h - 1)
        top, low = _c("#90CAF9"), _c("#FFF3E0")
        col = tuple(low[k] + (top[k] - low[k]) * t for k in range(3))
        c.fill(*s.rbox(w / 2, i + 0.5, w / 2 + 1, 0.6, 0), col)
    for x, y, r in ((90, -40, 120), (300, -70, 160), (430, -30, 110)):
        c.fill(*s.circle(x, y, r), _c("#A5D6A7"))
    for x, y in ((60, 210), (150, 226), (260, 200), (380, 220), (330, 236)):
        c.fill(*s.circle(x, y, 2.2), _c("#FFFFFF"), 0.9)
    return m.save_sprite(c, ART + "背景")


def _cell(ids, name, size, font, color=WHITE, active=False):
    """A label object; returns the id of its Text and the object."""
    t = text(ids, "", font, color)
    return t["id"], obj(name, [rect(ids, (0, 0), size), t], active=active)


def _toggle(ids, name, caption, pos, size, color, check=False, active=True):
    """A toggle: a rounded button face; with `check` a tick box that shows its state."""
    tid = ids()
    face = rounded(image(ids, color, raycast=True))
    t = {"type": "Toggle", "id": tid, "targetGraphic": {"ref": face["id"]}}
    children = []
    if check:
        mark = image(ids, "#43A047")
        t["graphic"] = {"ref": mark["id"]}
        box = obj("框", [rect(ids, (-size[0] / 2 + 50, 0), (56, 56)), image(ids, WHITE)],
                  [obj("勾", [rect(ids, (0, 0), (38, 38)), mark])])
        children.append(box)
        cap = obj("Label", [rect(ids, (36, 0), (size[0] - 90, size[1])),
                            text(ids, caption, 50, WHITE)])
    else:
        cap = obj("Label", [rect(ids, stretch=True), text(ids, caption, 52, WHITE)])
    children.append(cap)
    return tid, obj(name, [rect(ids, pos, size), face, t], children, active=active)


def build(art):
    ids = m.Ids()
    mono_id = ids()
    # The title with its pop (played when the story starts).
    title_id, title_text = _cell(ids, "文字", (TITLE[0] - 40, TITLE[1]), 80, INK, active=True)
    title = obj("标题", [rect(ids, TITLE_AT, TITLE), rounded(image(ids, "#FFF8E1")),
                       {"type": "TweenAnimation", "animationType": "scale", "from": True,
                        "endValueV3": [0.6, 0.6, 1], "duration": 0.6, "ease": "OutBack",
                        "autoPlay": False, "autoKill": False}],
                [title_text])
    # The narrator panel: its lines in a column.
    narrator_id, narrator_line = _cell(ids, "旁白字", NARRATOR_LINE, 62)
    narrator = obj("旁白", [rect(ids, NARRATOR_AT, NARRATOR),
                          rounded(image(ids, "#4E342E" + "E6"))],
                   [obj("行", [rect(ids, (0, 0), (NARRATOR[0] - 80, NARRATOR[1] - 60)),
                              {"type": "VerticalLayoutGroup", "childAlignment": 4, "spacing": 12,
                               "childForceExpandWidth": False, "childForceExpandHeight": False}],
                        [narrator_line])],
                   active=False)
    # The main-line panel: the cells side by side, each as wide as its glyph.
    cell_id, cell = _cell(ids, "字", CELL, 84)
    main = obj("主线", [rect(ids, MAIN_AT, MAIN), rounded(image(ids, NIGHT + "E6"))],
               [obj("字格", [rect(ids, (0, 0), (MAIN[0] - 60, CELL[1])),
                            {"type": "HorizontalLayoutGroup", "childAlignment": 4,
                             "childControlWidth": True, "childForceExpandWidth": False,
                             "childForceExpandHeight": False}],
                    [cell])],
               active=False)
    # A choice card: its label and its button.
    choice_id = ids()
    face = rounded(image(ids, "#FFFFFF", raycast=True))
    choice = obj("选项", [rect(ids, CHOICE_AT, CHOICE)],
                 [obj("按钮", [rect(ids, stretch=True), face,
                              {"type": "Button", "targetGraphic": {"ref": face["id"]},
                               "pressedSprite": m.ROUNDED_PRESSED}],
                      [obj("文字", [rect(ids, (0, 0), (CHOICE[0] - 50, CHOICE[1] - 40)),
                                   text(ids, "", 54, INK, best_fit=True)])])],
                 active=False, oid=choice_id)
    # The sound bars and their backdrop.
    bars = []
    x0 = -(BARS - 1) * (BAR_W + BAR_GAP) / 2
    colors = ["#FFCA28", "#FFA726", "#66BB6A", "#42A5F5"]
    for i in range(BARS):
        bars.append(obj("条%d" % i, [rect(ids, (x0 + i * (BAR_W + BAR_GAP), 0), (BAR_W, 30),
                                        pivot=(0.5, 0)),
                                   rounded(image(ids, colors[i % 4])),
                                   {"type": "AudioVisualEffectOnEveryChild", "startScale": 30,
                                    "scaleMultiplier": 60 + 12 * (i % 5), "animTime": 0.3}]))
    visual_id = ids()
    visual = obj("声波", [rect(ids, BARS_AT, (BARS * (BAR_W + BAR_GAP), 10))], bars,
                 active=False, oid=visual_id)
    back_id = ids()
    backdrop = obj("声波背景", [rect(ids, stretch=True), image(ids, WHITE, sprite=art["backdrop"])],
                   active=False, oid=back_id)
    auto_id, auto = _toggle(ids, "自动播放", "自动播放", (-560, ROW_Y), (380, 110), "#8D6E63",
                            check=True)
    replay_id, replay = _toggle(ids, "重播", "重播", (380, ROW_Y), (220, 110), "#FB8C00",
                                active=False)
    next_id, nxt = _toggle(ids, "继续", "继续", (630, ROW_Y), (220, 110), "#43A047", active=False)
    fields = {"type": "GameIdiomIdiomMono", "id": mono_id,
              "mainlineText": {"ref": cell_id}, "narratorText": {"ref": narrator_id},
              "idiomNameText": {"ref": title_id}, "choiceModel": {"ref": choice_id},
              "audioVisual": {"ref": visual_id}, "audioBg": {"ref": back_id},
              "togBySentence": {"ref": auto_id}, "togNext": {"ref": next_id},
              "togReplay": {"ref": replay_id}}
    root = obj(NAME, [rect(ids, stretch=True),
                      {"type": "Canvas", "overrideSorting": True, "sortingLayerName": "Word",
                       "sortingOrder": 5}, fields],
               [backdrop, title, visual, narrator, choice, auto, replay, nxt, main])
    return root


def write_template(templates):
    art = {"backdrop": draw_backdrop()}
    write(templates + NAME + ".prefab.json", build(art))
    return templates + NAME


def stand_in_list(ids):
    """The stand-in list: a panel on the link canvas with its title and a grid of story buttons
    (the first one the model the list copies)."""
    grid_id, model_id, panel_id = ids(), ids(), ids()
    face = rounded(image(ids, "#FF8F00", raycast=True))
    model = obj("故事", [rect(ids, (0, 0), (340, 80)), face,
                       {"type": "Button", "targetGraphic": {"ref": face["id"]},
                        "pressedSprite": m.ROUNDED_PRESSED}],
                [obj("Label", [rect(ids, stretch=True), text(ids, "", 60, WHITE, best_fit=True)])],
                oid=model_id)
    # Three columns of five rows: the table's thirteen stories.
    grid = obj("故事格", [rect(ids, (0, -50), (1060, 460)),
                        {"type": "GridLayoutGroup", "cellSize": [340, 80], "spacing": [20, 14],
                         "childAlignment": 1, "constraint": 1, "constraintCount": 3}],
               [model], oid=grid_id)
    caption = obj("标题", [rect(ids, (0, 235), (800, 90)), text(ids, "成语故事", 80, INK)])
    host = {"type": "GameIdiomStandInList", "listPanel": {"ref": panel_id},
            "listParent": {"ref": grid_id}, "buttonModel": {"ref": model_id}}
    return obj("成语列表", [rect(ids, (0, -20), (1200, 620)),
                          rounded(image(ids, "#FFFDF5" + "F0")), host],
               [caption, grid], oid=panel_id)
