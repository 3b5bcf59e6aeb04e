"""The train quiz "小火车" (FlowLineDrivingTrainMono) and its daily twin "小火车-开场复习轮换"
(FlowLineDrivingTrainOnOpenningReviewMono), with their drawn pictures.

Called by make_study_content.py; `write_templates(templates)` draws the pictures under
content/预制体-识字/小火车/, writes the engine's animations and both templates, and returns
{field: path} for the scene component's fields (drivingTrainPrefab, dailyReview_Train).

The templates stretch over the link canvas (canvas units, 100 to a world unit). The train
"火车" rides its rails in the middle band; its engine "车头" leads on the left (an animator:
idle, or running with its chimney puffing), and the game copies the hidden models "连接" (a
coupling) and "车厢" (a carriage) one step (286) apart behind it. A carriage is its bear's
picture in a wagon: the frame "box" where the answer goes, the answer's text, the pinyin over
the bear, two wheels that turn by authored tweens, and a `Note` naming pinyin, box, text and,
for the daily twin, the star shown until the carriage is passed. The three answer buttons sit
low, each with its ✗ "mark"; their parent drops off the screen at the end. The daily twin adds
the count of questions left (top left) and the badge "易错字第n次" (its own canvas, so it draws
over the next carriage).
"""

import make_app_content as m
from make_app_content import Ids, obj, rect, image, text, rounded, write, INK

s = m.sprites()

NAME = "小火车"
DAILY = "小火车-开场复习轮换"
ART = "预制体-识字/小火车/"
KAITI = "FangZheng_Kaiti_SDF"
PINYIN = "Mulish_Pinyin_Fixed_SDF"
STEP = 286
# The first carriage's place in the train: at the train's stop (233) it stands mid-screen.
FIRST_X = -233
TRAIN_Y = -118          # the carriages' origin; their wheels stand on the rails 172 below
RAILS_Y = TRAIN_Y - 176
BUTTONS_Y = -400
BUTTON = 180
BEARS = [("棕熊", "#A1887F", "#6D4C41"), ("熊猫", "#FAFAFA", "#212121"),
         ("白熊", "#ECEFF1", "#90A4AE"), ("蜜熊", "#FFCC80", "#E65100")]


def _save(canvas, name, ppu=100):
    return m.save_sprite(canvas, ART + name, ppu)


def draw_bear(name, fur, dark):
    """A bear's head and shoulders, 170 x 170 (the wagon hides the lower half)."""
    c = s.Canvas(170, 170, clear=s.hexc(fur))
    ink = s.hexc("#3E2723")
    c.fill(*s.ellipse(85, 40, 70, 50), s.hexc(fur))
    for x in (40, 130):
        c.fill(*s.circle(x, 142, 22), s.hexc(dark))
        c.fill(*s.circle(x, 142, 11), s.hexc(fur))
    c.fill(*s.circle(85, 100, 58), s.hexc(fur))
    if name == "熊猫":
        for x in (62, 108):
            c.fill(*s.ellipse(x, 106, 15, 19), s.hexc(dark))
    for x in (64, 106):
        c.fill(*s.circle(x, 106, 7), ink)
        c.fill(*s.circle(x + 2, 109, 2.5), s.hexc("#FFFFFF"))
    c.fill(*s.ellipse(85, 80, 26, 19), s.hexc("#FFE0B2") if name != "白熊" else s.hexc("#FFFFFF"))
    c.fill(*s.ellipse(85, 88, 9, 6), ink)
    c.fill(*s.arc(85, 78, 10, 200, 340, 2), ink)
    c.fill(*s.ellipse(54, 80, 9, 5), s.hexc("#F48FB1"), 0.7)
    c.fill(*s.ellipse(116, 80, 9, 5), s.hexc("#F48FB1"), 0.7)
    return _save(c, "熊-" + name)


def draw_wagon():
    """The wagon, 250 x 130: a red box with a light panel for the answer."""
    c = s.Canvas(250, 130, clear=s.hexc("#E53935"))
    c.fill(*s.rbox(125, 62, 122, 60, 14), s.hexc("#C62828"))
    c.fill(*s.rbox(125, 64, 114, 52, 10), s.hexc("#E53935"))
    c.fill(*s.rbox(125, 122, 124, 8, 4), s.hexc("#FFCA28"))
    c.fill(*s.rbox(125, 64, 62, 52, 10), s.hexc("#FFF8E1"))
    for x in (30, 220):
        c.fill(*s.circle(x, 64, 7), s.hexc("#FFCA28"))
    return _save(c, "车斗")


def draw_box():
    """The question frame, 112 x 112: a dashed orange square."""
    c = s.Canvas(112, 112, clear=s.hexc("#FF6F00"))
    col = s.hexc("#FF6F00")
    for k in range(4):
        a = 10 + k * 24
        c.fill(*s.capsule(a, 6, a + 12, 6, 3.5), col)
        c.fill(*s.capsule(a, 106, a + 12, 106, 3.5), col)
        c.fill(*s.capsule(6, a, 6, a + 12, 3.5), col)
        c.fill(*s.capsule(106, a, 106, a + 12, 3.5), col)
    return _save(c, "问框")


def draw_wheel():
    """A wheel, 64 x 64, with spokes so its turn shows."""
    c = s.Canvas(64, 64, clear=s.hexc("#37474F"))
    c.fill(*s.circle(32, 32, 30), s.hexc("#37474F"))
    c.fill(*s.circle(32, 32, 22), s.hexc("#90A4AE"))
    c.fill(*s.capsule(14, 32, 50, 32, 3.5), s.hexc("#37474F"))
    c.fill(*s.capsule(32, 14, 32, 50, 3.5), s.hexc("#37474F"))
    c.fill(*s.circle(32, 32, 6), s.hexc("#FFCA28"))
    return _save(c, "轮子")


def draw_engine():
    """The engine, 300 x 292: cab on the right, boiler and chimney on the left (it leads)."""
    c = s.Canvas(300, 292, clear=s.hexc("#1E88E5"))
    blue, dark = s.hexc("#1E88E5"), s.hexc("#1565C0")
    c.fill(*s.rbox(150, 60, 146, 36, 10), dark)
    c.fill(*s.rbox(110, 118, 96, 50, 30), blue)
    c.fill(*s.rbox(236, 150, 58, 100, 10), dark)
    c.fill(*s.rbox(236, 166, 40, 40, 8), s.hexc("#B3E5FC"))
    c.fill(*s.rbox(236, 254, 64, 10, 5), s.hexc("#E53935"))
    c.fill(*s.rbox(60, 196, 18, 34, 4), s.hexc("#424242"))
    c.fill(*s.rbox(60, 232, 26, 8, 4), s.hexc("#424242"))
    c.fill(*s.circle(22, 116, 14), s.hexc("#FFEB3B"))
    c.fill(*s.polygon([(0, 30), (30, 30), (8, 4)]), s.hexc("#E53935"))
    return _save(c, "车头")


def draw_puff():
    c = s.Canvas(90, 70, clear=s.hexc("#ECEFF1"))
    for (x, y, r) in ((30, 30, 22), (56, 38, 26), (44, 50, 18)):
        c.fill(*s.circle(x, y, r), s.hexc("#ECEFF1"), 0.9)
    return _save(c, "烟")


def draw_coupling():
    c = s.Canvas(64, 18, clear=s.hexc("#455A64"))
    c.fill(*s.rbox(32, 9, 30, 5, 3), s.hexc("#455A64"))
    return _save(c, "连接")


def draw_cross():
    c = s.Canvas(90, 90, clear=s.hexc("#E53935"))
    red = s.hexc("#E53935")
    c.fill(*s.capsule(18, 18, 72, 72, 9), red)
    c.fill(*s.capsule(18, 72, 72, 18, 9), red)
    return _save(c, "错")


def draw_star():
    c = s.Canvas(56, 56, clear=s.hexc("#FFC107"))
    c.fill(*s.polygon(s.star_points(28, 28, 26, 11)), s.hexc("#FFC107"))
    return _save(c, "星")


def _anim(path, data):
    write(path + ".anim.json", data)
    return path


def write_engine_animations():
    """The engine's idle (still) and run (the chimney puffs) states, switched by "isIdle"."""
    folder = ART + "动作/"
    idle = _anim(folder + "车头-停", {"name": "停", "loop": True, "length": 1, "tracks": [
        {"path": "烟", "component": "Transform", "field": "localScale.x", "keys": [[0, 0.6], [1, 0.6]]},
        {"path": "烟", "component": "Transform", "field": "localScale.y", "keys": [[0, 0.6], [1, 0.6]]}]})
    run = _anim(folder + "车头-跑", {"name": "跑", "loop": True, "length": 0.6, "tracks": [
        {"path": "烟", "component": "Transform", "field": "localScale.x",
         "keys": [[0, 0.7], [0.3, 1.2], [0.6, 0.7]]},
        {"path": "烟", "component": "Transform", "field": "localScale.y",
         "keys": [[0, 0.7], [0.3, 1.2], [0.6, 0.7]]},
        {"path": "", "component": "Transform", "field": "localEulerAngles.z",
         "keys": [[0, 0], [0.15, 1], [0.45, -1], [0.6, 0]]}]})
    write(folder + "车头.controller.json", {
        "parameters": [{"name": "isIdle", "type": "bool", "default": True}],
        "defaultState": "停",
        "states": [{"name": "停", "clip": idle}, {"name": "跑", "clip": run}],
        "transitions": [
            {"from": "停", "to": "跑", "conditions": [{"parameter": "isIdle", "mode": "ifNot"}]},
            {"from": "跑", "to": "停", "conditions": [{"parameter": "isIdle", "mode": "if"}]}]})
    return folder + "车头"


def _spin():
    return {"type": "TweenAnimation", "animationType": "localRotate", "endValueV3": [0, 0, -360],
            "relative": True, "duration": 0.8, "loops": -1, "loopType": "incremental",
            "ease": "Linear", "autoPlay": False, "autoKill": False}


def _wheel(ids, name, pos, sprite):
    return obj(name, [rect(ids, pos, (64, 64)), image(ids, "#FFFFFF", sprite=sprite), _spin()])


def carriage_model(ids, art, daily):
    pinyin_id, box_id, text_id, mark_id = ids(), ids(), ids(), ids()
    # A light sign over the bear: the pinyin reads on the night sky too.
    pinyin = obj("拼音", [rect(ids, (0, 128), (230, 74)), rounded(image(ids, "#FFFDF5"))],
                 [obj("拼音字", [rect(ids, stretch=True),
                                text(ids, "", 56, "#1A237E", font=PINYIN, best_fit=True)])],
                 oid=pinyin_id)
    wagon = obj("车斗", [rect(ids, (0, -60), (250, 130)), image(ids, "#FFFFFF", sprite=art["wagon"])])
    box = obj("box", [rect(ids, (0, -60), (112, 112)), image(ids, "#FFFFFF", sprite=art["box"])],
              active=False, oid=box_id)
    word = obj("字", [rect(ids, (0, -60), (112, 112)), text(ids, "", 92, INK, font=KAITI)],
               oid=text_id)
    children = [pinyin, wagon, box, word,
                _wheel(ids, "轮子1", (-72, -140), art["wheel"]),
                _wheel(ids, "轮子2", (72, -140), art["wheel"])]
    siblings = [{"ref": pinyin_id}, {"ref": box_id}, {"ref": text_id}]
    if daily:
        children.append(obj("星", [rect(ids, (104, 70), (56, 56)),
                                  image(ids, "#FFFFFF", sprite=art["star"])], oid=mark_id))
        siblings.append({"ref": mark_id})
    note = {"type": "Note", "mySiblings": siblings}
    return obj("车厢", [rect(ids, (FIRST_X, 0), (170, 170)),
                      image(ids, "#FFFFFF", sprite=art["bears"][0]), note],
               children, active=False)


def engine_object(ids, art, controller):
    smoke = obj("烟", [rect(ids, (-90, 170), (90, 70)), image(ids, "#FFFFFF", sprite=art["puff"])])
    wheels = [_wheel(ids, "轮子%d" % (k + 1), (x, -140), art["wheel"])
              for k, x in enumerate((-90, 0, 90))]
    x = FIRST_X - STEP - 28
    return obj("车头", [rect(ids, (x, -26), (300, 292)), image(ids, "#FFFFFF", sprite=art["engine"]),
                      {"type": "Animator", "controller": controller}], [smoke] + wheels)


def answer_button(ids, host, name, x, cross):
    oid = ids()
    img = rounded(image(ids, "#FFF8E1", raycast=True))
    calls = [{"target": {"ref": host}, "method": "OnAnswerButtonClicked",
              "argument": {"ref": oid}}]
    btn = {"type": "Button", "targetGraphic": {"ref": img["id"]}, "onClick": calls}
    label = obj("字", [rect(ids, stretch=True), text(ids, "", 120, INK, font=KAITI)])
    mark = obj("mark", [rect(ids, (56, 56), (90, 90)), image(ids, "#FFFFFF", sprite=cross)],
               active=False)
    return oid, obj(name, [rect(ids, (x, 0), (BUTTON, BUTTON)), img, btn], [label, mark], oid=oid)


def template(name, art, controller, daily):
    ids = Ids()
    host, train_id, link_id, car_id = ids(), ids(), ids(), ids()
    rails = obj("轨道", [rect(ids, (0, RAILS_Y), (3200, 14)), image(ids, "#6D4C41")])
    sleepers = obj("枕木", [rect(ids, (0, RAILS_Y - 12), (3200, 12)), image(ids, "#A1887F")])
    link = obj("连接", [rect(ids, (FIRST_X - STEP / 2, -112), (64, 18)),
                      image(ids, "#FFFFFF", sprite=art["coupling"])], active=False, oid=link_id)
    car = carriage_model(ids, art, daily)
    car["id"] = car_id
    row = obj("车厢们", [rect(ids, (0, 0), (10, 10))], [link, car])
    train = obj("火车", [rect(ids, (1991, TRAIN_Y), (10, 10))],
                [engine_object(ids, art, controller), row], oid=train_id)
    buttons = []
    button_ids = []
    for k, x in enumerate((-330, 0, 330)):
        oid, b = answer_button(ids, host, "按钮%d" % (k + 1), x, art["cross"])
        buttons.append(b)
        button_ids.append({"ref": oid})
    holder = obj("按钮们", [rect(ids, (0, BUTTONS_Y), (10, 10))], buttons)
    children = [sleepers, rails, train, holder]
    game = {"type": "FlowLineDrivingTrainOnOpenningReviewMono" if daily else
            "FlowLineDrivingTrainMono", "id": host,
            "train": {"ref": train_id}, "answerButtons": button_ids, "bearPrefabs": art["bears"],
            "trainMoveSpeed": 5, "buttonFlyDuration": 0.5,
            "connectLinePrefab": {"ref": link_id}, "carriagePrefab": {"ref": car_id}}
    if daily:
        count = text(ids, "0", 72, "#FFFFFF")
        left = obj("还剩", [rect(ids, (-640, 240), (220, 130)), rounded(image(ids, "#43A047"))],
                   [obj("标题", [rect(ids, (0, 34), (200, 50)), text(ids, "还剩", 40, "#FFFFFF")]),
                    obj("数量", [rect(ids, (0, -22), (200, 80)), count])], active=False)
        times = text(ids, "", 40, "#FFFFFF")
        badge = obj("易错字", [rect(ids, (0, 0), (250, 76)), rounded(image(ids, "#E53935")),
                             {"type": "Canvas", "overrideSorting": True,
                              "sortingLayerName": "Word", "sortingOrder": 8}],
                    [obj("次数", [rect(ids, stretch=True), times])], active=False)
        children += [left, badge]
        game.update({"leftCount": {"ref": count["id"]}, "errorTimesText": {"ref": times["id"]}})
    root = obj(name, [rect(ids, stretch=True),
                      {"type": "Canvas", "overrideSorting": True, "sortingLayerName": "Word",
                       "sortingOrder": 5}, game], children)
    return root


def write_templates(templates):
    art = {"bears": [draw_bear(*b) for b in BEARS], "wagon": draw_wagon(), "box": draw_box(),
           "wheel": draw_wheel(), "engine": draw_engine(), "puff": draw_puff(),
           "coupling": draw_coupling(), "cross": draw_cross(), "star": draw_star()}
    controller = write_engine_animations()
    write(templates + NAME + ".prefab.json", template(NAME, art, controller, False))
    write(templates + DAILY + ".prefab.json", template(DAILY, art, controller, True))
    return {"drivingTrainPrefab": templates + NAME, "dailyReview_Train": templates + DAILY}
