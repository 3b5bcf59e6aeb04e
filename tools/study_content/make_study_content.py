#!/usr/bin/env python3
"""Writes the study screen's content: its five scenes, the transition scene, the link table, the
data holder with its link templates, the placeholder links, the story dialogue and the sticker
wall.

Run from the repository root (standard library only; it reuses the helpers of
tools/app_content/make_app_content.py):
    python3 tools/study_content/make_study_content.py
    SPEED=185 scripts/make-audio.sh --list tools/study_content/audio-clips.txt   # the voices

It writes, under content/:
    scenes/03识字模块.json, 03小猫场景, 03小狗场景, 03成语场景, 03消消乐批量查看, 03进度条
    scenes/测试场景-偏旁魂环.json  the radical ring's carrier (its scene component starts the link)
    scenes/百科小游戏.json          the wiki side games' scene, carrying 预制体-识字/预制体-百科小游戏
    scenes/大关卡.json             the poem boss level's carrier (game_boss.py)
    scenes/抓娃娃机.json           the claw machine (claw_machine.py)
    scenes/Z-拼笔画.json, Z-笔画测试.json  the stroke puzzle's scene and the stroke test screen
    SO/环节表.json                 the link table (DataAllLinks): lesson-plan name -> value
    SO/识字场景数据.json            the data holder (DataManager) of the five scenes
    SO/识字环节/NAME.json           its template holders (DataPrefabs), one per item name
    预制体-识字/NAME.prefab.json    the link templates; every link whose game is not built yet is
                                   a placeholder (FlowLinePlaceholderMono) made from PLACEHOLDERS
    SO/预制体：各个游戏/10进度条场景.json and its flame templates
    每轮剧情/!默认轮.json, 每轮剧情/对话框.prefab.json, 每轮剧情/NPC-狗.prefab.json
    跨场景的资源/预制体-角色贴纸墙.prefab.json (12 pets)
    跨场景的资源/预制体-积分升官动画.prefab.json (the rank-up show) and its star animations
The output is committed; run it again after changing a table here.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "app_content"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_app_content as m  # noqa: E402
import blackboard_white  # noqa: E402
import blackboard_yellow  # noqa: E402
import blackboards  # noqa: E402
import avatar_glasses  # noqa: E402
import bubble_shooter  # noqa: E402
import cat_review  # noqa: E402
import claw_machine  # noqa: E402
import cut_fruit  # noqa: E402
import challenge_together  # noqa: E402
import driving_train  # noqa: E402
import game_boss  # noqa: E402
import gift_box  # noqa: E402
import idiom_page  # noqa: E402
import pin_bi_hua  # noqa: E402
import pinyin_keyboard  # noqa: E402
import pumpkin_lamp  # noqa: E402
import recog_word  # noqa: E402
import soul_link  # noqa: E402
import worm  # noqa: E402
import review_ground  # noqa: E402
import whack_a_mole  # noqa: E402
import wiki_side  # noqa: E402
import road_art  # noqa: E402
import road_bricks  # noqa: E402
import road_controls  # noqa: E402
import road_doors  # noqa: E402
import road_enemies  # noqa: E402
import road_generation  # noqa: E402
import poem_puzzle  # noqa: E402
import road_poems  # noqa: E402
import road_scenery  # noqa: E402
import road_weapons  # noqa: E402
import writing  # noqa: E402
import writing_match  # noqa: E402
import xiao_fu_xi  # noqa: E402
import xxl_review  # noqa: E402
import word_building  # noqa: E402
import wiki_cards  # noqa: E402
import word_exit  # noqa: E402
from make_app_content import (Ids, obj, rect, image, text, label_obj, button, write,  # noqa: E402
                              box, effect, rounded, ORANGE, INK, GREEN, GREY, PAPER, BLUE, UI)
from score_content import score_bar, promotion_show  # noqa: E402

# Placeholder links: template name, the title a child sees, the value its "完成" reports (-1:
# none), the holder item (a data-holder item, or "field:NAME" for a template the scene component
# names by field).
PLACEHOLDERS = [
    ("桥上认字", "桥上认字", -1, "06桥上认字"),
]

# Lesson-plan name -> the value it switches (each name turns off its own link).
LINKS = [("记忆曲线复习", "DailyReview"), ("白字黑板", "GameBbWhite"),
         ("白字黑板讲解", "GameBbYellow"), ("照着写", "GameWritingZhaoZheXie"),
         ("消消乐", "GameWritingXiaoXiaoLe"), ("拼音", "GamePinYin"), ("组词", "GameZuCi"),
         ("文化百科", "GameWiKiCulture"), ("飞花令", "GameFeiHuaLing"), ("小猫游戏", "GameCat"),
         ("小复习", "GameXiaoFuXi")]

PETS = ["小猫", "小狗", "小兔", "小鸭", "小鹿", "熊猫", "小猪", "小羊", "小马", "老虎", "狮子", "大象"]

# The story of every lesson: (line, clip name, what espeak-ng reads).
STORY = [
    ("小朋友，我们一起来认字吧！", "默认轮", "xiao3 peng2 you3, wo3 men5 yi4 qi3 lai2 ren4 zi4 ba5."),
    ("我：今天学的字，我都记住啦。", "默认轮-我", "jin1 tian1 xue2 de5 zi4, wo3 dou1 ji4 zhu4 la5."),
    ("旁白：远处跑来了一只小狗。", "默认轮-旁白", "yuan3 chu4 pao3 lai2 le5 yi4 zhi1 xiao3 gou3."),
    ("创建NPC：狗", None, None),
    ("狗：汪汪！我们再来复习一下吧！", "默认轮-狗", "wang1 wang1! wo3 men5 zai4 lai2 fu4 xi2 yi2 xia4 ba5."),
]
NARRATION = ("进度条旁白", "wu3 qian1 nian2 de5 feng1 he2 yu3, cong2 wei4 xi1 mie4 zhe4 tuan2 huo3. "
             "bao3 wei4 huo3 zhong3 de5 ren4 wu5, jiu4 jiao1 gei3 ni3 le5 hao3 ma5? "
             "bo1 mo4 shi4 ru2 lai2 shen2 zhang3, xue2 wan2 hui4 hen3 li4 hai4 o5.")

DATA = "SO/识字场景数据"
TEMPLATES = "预制体-识字/"


def canvas_root(ids, name, children, extra=(), sort=20):
    """A link's own canvas (overlay, above the screen), its children on it."""
    return obj(name, [rect(ids, stretch=True), {"type": "Canvas", "overrideSorting": True,
                                                "sortingOrder": sort},
                      *extra], children)


def placeholder(name, title, value):
    """A stand-in for a game: its title, the character and "完成". The panel sits below the
    screen's top row (back, progress bar, link title, logo) and above the ground strip."""
    ids = Ids()
    host = ids()
    panel_children = []
    for child, caption, pos, height, size in (("环节", title, (0, 200), 120, 90),
                                              ("当前字", "", (0, 0), 220, 160)):
        _, c = label_obj(ids, child, caption, pos, (1100, height), size, INK)
        panel_children.append(c)
    _, done = button(ids, "完成", "完成", (0, -230), (420, 150),
                     calls=[{"target": {"ref": host}, "method": "OnClickFinish"}], font_size=70)
    if value == 57:
        done["tag"] = "ButtonNext"
    panel_children.append(done)
    panel = obj("面板", [rect(ids, (0, -40), (1300, 700)), image(ids, "#FFF8E1")], panel_children)
    root = canvas_root(ids, name, [panel],
                       [{"type": "FlowLinePlaceholderMono", "id": host, "linkName": name,
                         "title": title, "finishValue": value}])
    return root


def word_entry():
    ids = Ids()
    host = ids()
    wid, word = label_obj(ids, "字", "", (0, 60), (700, 700), 460, INK)
    _, prompt = button(ids, "点我", "点一点，出发！", (0, -380), (620, 150),
                       calls=[{"target": {"ref": host}, "method": "OnTap"}], font_size=60)
    prompt["active"] = False
    return canvas_root(ids, "00字入场", [prompt, word],
                       [{"type": "FlowLineNewWordEnterMono", "id": host, "word": {"ref": wid}}], 15)


def zzx_grid():
    ids = Ids()
    cell = obj("字格", [rect(ids, (0, 0), (600, 600)), image(ids, "#FFFFFF")],
               [obj("竖线", [rect(ids, (0, 0), (6, 600)), image(ids, "#E57373")]),
                obj("横线", [rect(ids, (0, 0), (600, 6)), image(ids, "#E57373")])])
    return obj("写字-照着写字格", [rect(ids, (0, 200), (600, 600))], [cell])


def star_box():
    b = box("弹框-星星榜", "", buttons="right", right_caption="好的")
    ids = Ids()
    ids.n = 500
    # The card: the content text's parent flies into the progress bar when the box closes.
    content = next(c for c in b["children"] if c["name"] == "内容")
    b["children"].remove(content)
    content["components"][0].update({"anchoredPosition": [0, 0], "sizeDelta": [300, 300]})
    content["components"][1].update({"fontSize": 220})
    card = obj("卡片", [rect(ids, (0, 60), (340, 340)), image(ids, "#FFE082")], [content])
    stars = [obj("Star%d" % i, [rect(ids, (-260 + 260 * (i - 1), 300), (120, 120)),
                                text(ids, "★", 110, "#FFC107")], active=False) for i in (1, 2, 3)]
    b["children"][1:1] = [card] + stars
    # The star sound of the system sound table (group 13 has no index 17).
    b["components"].append({"type": "ThreeStarsSoundPlayer_zandor_20260527",
                            "starSoundGroupIdx": 13, "starSoundIndices": [8, 8, 8]})
    return b


def title_label():
    ids = Ids()
    # Top middle, under the progress bar and its line of learned characters.
    return obj("打印环节名称", [rect(ids, (0, -225), (700, 90), anchor=(0.5, 1)), {"type": "Canvas"}],
               [obj("底", [rect(ids, stretch=True), image(ids, "#FFFFFF")]),
                obj("名", [rect(ids, stretch=True), text(ids, "", 60, INK)])])


def poem_title():
    ids = Ids()
    return obj("模版-诗标题", [rect(ids, (0, 0), (600, 200)), image(ids, "#000000")],
               [obj("文字", [rect(ids, stretch=True), text(ids, "", 50, "#FFFFFF")])])


def dialogue_box():
    ids = Ids()
    host = ids()
    sid, speaker = label_obj(ids, "说话人", "", (-420, 110), (500, 90), 60, ORANGE)
    did, line = label_obj(ids, "台词", "", (80, -20), (1300, 220), 56, INK)
    mid, mark = label_obj(ids, "继续标记", "▼", (700, -140), (80, 80), 50, GREY, active=False)
    _, go_on = button(ids, "继续", "继续", (560, -140), (220, 100),
                      calls=[{"target": {"ref": host}, "method": "DisplayNextSentence"}],
                      font_size=50)
    figures = []
    fids = []
    # Each speaker is the pack's picture of its name.
    for name in ("男孩", "女孩", "狗"):
        fid = ids()
        fids.append(fid)
        figures.append(obj(name, [rect(ids, (-760, 80), (300, 300)),
                                  image(ids, "#FFFFFF", sprite="图片/" + name)],
                           active=False, oid=fid))
    panel = obj("框", [rect(ids, (0, -400), (1800, 380)), image(ids, PAPER)],
                [speaker, line, mark, go_on])
    return obj("对话框", [rect(ids, stretch=True),
                       {"type": "DialogueManager", "id": host, "speakerText": {"ref": sid},
                        "dialogueText": {"ref": did}, "continueMark": {"ref": mid},
                        "speakers": [{"ref": f} for f in fids]}],
               figures + [panel])


def npc_dog():
    ids = Ids()
    return obj("NPC-狗", [rect(ids, (-800, -200), (260, 260)), image(ids, "#FFFFFF", sprite="图片/狗")])


# The pets' pictures (the pictures pack), in the wall's order; the full-body ones face left and
# are turned to walk with the character.
PET_PICTURES = {"小猫": "cat", "小狗": "dog", "小兔": "rabbit", "小鸭": "duck", "小鹿": "deer",
                "熊猫": "panda", "小猪": "pig", "小羊": "sheep", "小马": "horse", "老虎": "tiger",
                "狮子": "lion", "大象": "elephant"}
PET_FACING_LEFT = {"rabbit", "duck", "pig", "sheep", "horse", "tiger", "elephant"}
# The rank titles in rank order: the board stores the title of the pet picked, so every title
# names a pet too.
RANK_TITLES = ["头名秀才", "解元举人", "一甲进士", "翰林院编修", "中书舍人", "兰台给事中", "丹笔御史",
               "工部员外郎", "国子监祭酒", "礼部侍郎", "吏部尚书", "内阁大学士"]
PET_FOLDER = "跨场景的资源/宠物/"
PET_CONTROLLER = PET_FOLDER + "动作/宠物"


def pet_clips():
    """The pets' one controller: seven states posed by transform tracks on the picture "身体"
    (its rest pose: local y 0.5, scale 0.8 of a 128-pixel picture; the scale keys below are
    written for 0.4 of a 256-pixel one, the same size). The one-off acts (eat, eat4boar, jump)
    end in idle through the pet's PlayAnimationComplete."""
    def track(field, keys):
        k = 2 if field.startswith("localScale") else 1
        return {"path": "身体", "component": "Transform", "field": field,
                "keys": [[t, round(v * k, 4)] for t, v in keys]}
    rest = lambda t: [(0, 0.5), (t, 0.5)]  # noqa: E731
    clips = {
        "idle": (True, 1.6, [track("localScale.y", [(0, 0.4), (0.8, 0.416), (1.6, 0.4)]),
                             track("localPosition.y", rest(1.6))]),
        "idle2": (True, 2.0, [track("localEulerAngles.z", [(0, 0), (0.5, 6), (1, 0), (1.5, -6),
                                                           (2, 0)]),
                              track("localPosition.y", rest(2.0))]),
        "walk": (True, 0.4, [track("localPosition.y", [(0, 0.5), (0.1, 0.62), (0.2, 0.5),
                                                       (0.3, 0.62), (0.4, 0.5)]),
                             track("localEulerAngles.z", [(0, -5), (0.2, 5), (0.4, -5)])]),
        "jump": (False, 0.6, [track("localPosition.y", [(0, 0.5), (0.1, 0.45), (0.3, 1.3),
                                                        (0.5, 0.5), (0.6, 0.5)]),
                              track("localScale.y", [(0, 0.4), (0.1, 0.34), (0.2, 0.44),
                                                     (0.5, 0.4)])]),
        "eat": (False, 0.8, [track("localEulerAngles.z", [(0, 0), (0.15, -18), (0.3, 0),
                                                          (0.45, -18), (0.6, 0), (0.8, 0)]),
                             track("localPosition.y", [(0, 0.5), (0.15, 0.42), (0.3, 0.5),
                                                       (0.45, 0.42), (0.6, 0.5)])]),
        "eat4boar": (False, 0.9, [track("localPosition.x", [(0, 0), (0.15, 0.25), (0.3, 0),
                                                            (0.45, 0.25), (0.6, 0), (0.9, 0)]),
                                  track("localEulerAngles.z", [(0, 0), (0.15, -10), (0.3, 0),
                                                               (0.45, -10), (0.6, 0)])]),
        "sleep": (True, 2.4, [track("localScale.y", [(0, 0.36), (1.2, 0.33), (2.4, 0.36)]),
                              track("localPosition.y", [(0, 0.45), (1.2, 0.43), (2.4, 0.45)]),
                              track("localEulerAngles.z", [(0, 0), (2.4, 0)])]),
    }
    states = []
    for name, (loop, length, tracks) in clips.items():
        clip = {"name": name, "loop": loop, "length": length, "tracks": tracks}
        if not loop:
            clip["events"] = [{"time": length, "function": "PlayAnimationComplete"}]
        write(PET_FOLDER + "动作/%s.anim.json" % name, clip)
        states.append({"name": name, "clip": PET_FOLDER + "动作/" + name})
    write(PET_CONTROLLER + ".controller.json", {"defaultState": "idle", "states": states})


def pet(root_name, picture):
    """A road pet: the picture "身体" above the holder's point, posed by the pets' controller;
    a tap box for the pet's tap. The sheep's root holds "Sheep" (its bleat)."""
    body = {"name": "身体", "position": [0, 0.5, 0], "scale": [0.8, 0.8, 1],
            "components": [{"type": "SpriteRenderer", "sprite": "图片/" + picture + "@128",
                            "flipX": picture in PET_FACING_LEFT,
                            "sortingLayerName": "古变今", "sortingOrder": 5}]}
    return {"name": root_name,
            "components": [{"type": "AnimalAnimation"},
                           {"type": "Animator", "controller": PET_CONTROLLER},
                           {"type": "HitShape2D", "size": [1.0, 1.0], "offset": [0, 0.5]}],
            "children": [body]}


def pet_templates():
    """Each pet under its own name and again under its rank title, and the fallback "Duck"."""
    pet_clips()
    for i, name in enumerate(PETS):
        picture = PET_PICTURES[name]
        mark = "Sheep" if picture == "sheep" else ""
        write(PET_FOLDER + name + ".prefab.json", pet(name + mark, picture))
        write(PET_FOLDER + RANK_TITLES[i] + ".prefab.json", pet(RANK_TITLES[i] + mark, picture))
    write(PET_FOLDER + "Duck.prefab.json", pet("Duck", "duck"))


def sticker(ids, name, index):
    """A pet on the board: its picture, its name and the rank that unlocks it; a tap picks it."""
    bg = rounded(image(ids, "#FFF3E0", raycast=True))
    return obj(name, [rect(ids, (0, 0), (210, 280)), bg,
                      {"type": "Button", "targetGraphic": {"ref": bg["id"]}}],
               [obj("图", [rect(ids, (0, 40), (170, 170)),
                          image(ids, "#FFFFFF", sprite="图片/" + PET_PICTURES[name] + "@128")]),
                obj("名", [rect(ids, (0, -64), (200, 56)), text(ids, name, 42, INK)]),
                obj("官", [rect(ids, (0, -106), (200, 40)),
                          text(ids, RANK_TITLES[index], 28, ORANGE)])])


def sticker_wall():
    """The pet board "灵宠榜": a dialog box (title, close button) over the main canvas. "Grid"
    holds the twelve pets in rank order (hidden; the run's pet names are its children's names);
    the board copies them, or the locked slot, into "格子". The first locked slot's score is a
    tap target that slides the tip out of its window below the slots."""
    ids = Ids()
    root_id, title_id, close_id, grid_id, samples_id, lock_id, tip_id = (ids() for _ in range(7))
    w, h = 1500, 1000
    panel = obj("背板", [rect(ids, (0, 0), (w, h)), rounded(image(ids, PAPER, raycast=True),
                                                            m.ROUNDED_PANEL)])
    title = obj("标题", [rect(ids, (0, h / 2 - 90), (w - 300, 120)),
                        text(ids, "灵宠榜(0分)", 72, ORANGE)], oid=title_id)
    _, close = button(ids, "关闭", "×", (w / 2 - 80, h / 2 - 80), (110, 110), GREY, font_size=64)
    close["id"] = close_id
    samples = obj("Grid", [rect(ids, (0, 0), (10, 10))],
                  [sticker(ids, p, i) for i, p in enumerate(PETS)], active=False, oid=samples_id)
    lock_bg = rounded(image(ids, "#CFD8DC", raycast=True))
    score_text = text(ids, "", 56, ORANGE)
    score_text["raycastTarget"] = True
    locked = obj("lock", [rect(ids, (0, 0), (210, 280)), lock_bg,
                          {"type": "Button", "targetGraphic": {"ref": lock_bg["id"]}}],
                 [obj("锁", [rect(ids, (0, 30), (170, 170)), text(ids, "?", 120, "#90A4AE")]),
                  obj("分数", [rect(ids, (0, -95), (190, 70)), score_text,
                              {"type": "Button", "targetGraphic": {"ref": score_text["id"]}}])],
                 active=False, oid=lock_id)
    slots = obj("格子", [rect(ids, (0, -10), (6 * 210 + 5 * 24, 2 * 280 + 30)),
                        {"type": "GridLayoutGroup", "cellSize": [210, 280], "spacing": [24, 30],
                         "constraint": 1, "constraintCount": 6, "childAlignment": 4}],
                oid=grid_id)
    # The tip's window clips it: at local x 115 it is out of sight to the left, at 700 inside.
    tip = obj("提示", [rect(ids, (115, 0), (560, 80), pivot=(1, 0.5)),
                      rounded(image(ids, "#FFE0B2")), ],
              [obj("字", [rect(ids, stretch=True), text(ids, "", 40, INK)])], oid=tip_id)
    window = obj("提示窗", [rect(ids, (-300, -h / 2 + 80), (600, 120), pivot=(0, 0.5)),
                          {"type": "RectMask2D"}],
                 [obj("轨道", [rect(ids, (-120, 0), (0, 0), anchor=(0, 0.5), pivot=(0, 0.5))],
                      [tip])])
    board = {"type": "PetAnimalBoardManager", "lockedSticker": {"ref": lock_id},
             "grid": {"ref": grid_id}, "sampleGrid": {"ref": samples_id},
             "showTipText": {"ref": tip_id}}
    box_fields = {"type": "DialogueBox", "title": {"ref": title_id}, "btnRight": {"ref": close_id}}
    return obj("预制体-角色贴纸墙", [rect(ids, stretch=True), box_fields, board],
               [panel, title, samples, locked, slots, window, close], oid=root_id)


def flame_path():
    first = [{"name": "点%d" % i, "position": [-5 + 2 * i, -2 + 0.4 * i, 0]} for i in range(6)]
    second = [{"name": "点%d" % i, "position": [-5.5 + 0.95 * i, 1.5 + 0.15 * (i % 3), 0]}
              for i in range(12)]
    return {"name": "火苗路径", "children": [{"name": "第一步", "children": first},
                                          {"name": "第二步", "children": second}]}


def over_curtain(fx):
    """The transition's effects draw above its curtain."""
    for c in fx["components"]:
        if c["type"] == "ParticleSystem":
            c["sortingLayerName"] = "Popup"
    return fx


def transition_templates():
    write(TEMPLATES + "火苗路径.prefab.json", flame_path())
    write(TEMPLATES + "火苗.prefab.json", over_curtain(effect(
        "火苗", duration=1, loop=True, lifetime=(0.4, 0.7), speed=(0.3, 0.8), size=(0.1, 0.2),
        colors=("#FF6F00", "#FFCA28"), rate=25, gravity=-0.2, max_particles=40)))
    write(TEMPLATES + "火苗第二阶段.prefab.json", over_curtain(effect(
        "火苗第二阶段", duration=1, loop=False, lifetime=(0.6, 1.0), speed=(1, 2), size=(0.1, 0.25),
        colors=("#FFCA28", "#FFFFFF"), bursts=[(0, 30)], max_particles=40)))
    write("SO/预制体：各个游戏/10进度条场景.json", {
        "type": "DataPrefabs",
        "prefabs": [TEMPLATES + "火苗路径", TEMPLATES + "火苗", TEMPLATES + "火苗第二阶段"]})


def holders():
    """The link templates and the data holder's items."""
    items = {"01黑板": blackboards.board_items()}
    # The built games' fields keep the places their placeholder rows gave them.
    fields = {"cutFruitPrefab": None, "whackAMole": None}
    for name, title, value, holder in PLACEHOLDERS:
        write(TEMPLATES + name + ".prefab.json", placeholder(name, title, value))
        if holder.startswith("field:"):
            fields[holder[6:]] = TEMPLATES + name
        else:
            items.setdefault(holder, []).append(TEMPLATES + name)
    blackboards.write_templates(canvas_root, anchored)
    blackboard_white.write_template(m.ROOT, TEMPLATES)
    writing_match.write_all(m, TEMPLATES, items, fields)
    fields["catPrefab"] = cat_review.write_template(m, TEMPLATES)
    items["03组词"] = [word_building.template()]
    fields["pumpkinPrefab"] = pumpkin_lamp.write_template(TEMPLATES)
    fields["avatarWearingGlasses"], fields["dailyReview_Glasses"] = (
        avatar_glasses.write_templates(TEMPLATES))
    fields.update(driving_train.write_templates(TEMPLATES))
    fields.update(gift_box.write_templates(TEMPLATES))
    bubble_shooter.write_templates(TEMPLATES, fields)
    fields["cutFruitPrefab"] = cut_fruit.write_template(TEMPLATES)
    fields["recogPrefab"] = recog_word.write_template(TEMPLATES)
    fields["challengePrefab"] = challenge_together.write_template(TEMPLATES)
    fields["xfxPrefab"] = xiao_fu_xi.write_template(TEMPLATES)
    fields["idiomPrefab"] = idiom_page.write_template(TEMPLATES)
    items[soul_link.NAME] = [soul_link.write_template(TEMPLATES)]
    items[worm.NAME] = [worm.write_template(TEMPLATES)]
    items[pin_bi_hua.NAME] = [pin_bi_hua.write_template(TEMPLATES)]
    fields["whackAMole"] = whack_a_mole.write_template(TEMPLATES)
    wiki_side.write_all(TEMPLATES)
    items["08大关卡"] = [game_boss.write_template(TEMPLATES)]
    for name, make in (("写字-照着写字格", zzx_grid),
                       ("弹框-星星榜", star_box), ("00字入场", word_entry),
                       ("打印环节名称", title_label), ("模版-诗标题", poem_title)):
        write(TEMPLATES + name + ".prefab.json", make())
    # Fixed positions: the countdown is the fourth board item, the word exit the second and the
    # star box the third of "06桥上认字".
    items["02写字"].insert(0, writing.write_all(m.ROOT, write, TEMPLATES))
    items["02写字"].insert(1, TEMPLATES + "写字-照着写字格")
    items["06桥上认字"].append(TEMPLATES + "弹框-星星榜")
    items["00字入场"] = [TEMPLATES + "00字入场"]
    pinyin_keyboard.write_content(TEMPLATES)
    items["03拼音"] = [TEMPLATES + "03拼音"]
    word_exit.write_content(TEMPLATES)
    items["06桥上认字"].insert(1, TEMPLATES + word_exit.NAME)
    poem_puzzle.write_template(m.ROOT, TEMPLATES); items["06飞花令"] = [TEMPLATES + "06飞花令"]
    items["05百科"] = [wiki_cards.write_all(m.ROOT, m, TEMPLATES)]
    # The boss level's item keeps the place its placeholder row gave it (after 拼笔画).
    keys = [k for k in items if k != "08大关卡"]
    keys.insert(keys.index("拼笔画") + 1 if "拼笔画" in keys else len(keys), "08大关卡")
    items = {k: items[k] for k in keys}
    for item, prefabs in items.items():
        write("SO/识字环节/%s.json" % item, {"type": "DataPrefabs", "prefabs": prefabs})
    write(DATA + ".json", {
        "type": "DataManager",
        "Note": "识字场景的数据：dataOther 是各环节的模板组，dataGameObject 是环节名称和诗标题模板",
        "dataOther": ["SO/识字环节/" + i for i in items],
        "dataGameObject": [TEMPLATES + "打印环节名称", TEMPLATES + "模版-诗标题"]})
    write("SO/环节表.json", {
        "type": "DataAllLinks",
        "allLinks": [[k, {"willPlay": True, "currentLinkEnum": v, "hasItsOwnMusic": False,
                          "nickname": k}] for k, v in LINKS]})
    return fields


def progress_bar(ids):
    fill_rect = ids()
    fill = obj("填充", [{"type": "RectTransform", "id": fill_rect, "anchorMin": [0, 0],
                        "anchorMax": [0, 1], "sizeDelta": [0, 0], "pivot": [0, 0.5],
                        "anchoredPosition": [0, 0]}, image(ids, GREEN)])
    area = obj("填充区", [rect(ids, stretch=True)], [fill])
    tid, label = label_obj(ids, "已学", "", (0, -70), (700, 70), 44, INK)
    bar_id, host = ids(), ids()
    slider = {"type": "Slider", "id": ids(), "fillRect": {"ref": fill_rect}, "interactable": False}
    # A tap on the bar opens the plan-and-progress box.
    back = image(ids, "#E0E0E0", raycast=True)
    tap = {"type": "Button", "targetGraphic": {"ref": back["id"]},
           "onClick": [{"target": {"ref": host}, "method": "OnClickSlider"}]}
    return bar_id, obj("进度条", [rect(ids, (0, -70), (700, 44)), back, slider,
                                {"type": "ProgressBarOnStudyScene", "id": host,
                                 "showText": {"ref": tid}, "slider": {"ref": slider["id"]}}, tap],
                       [area, label], oid=bar_id)


def anchored(o, anchor):
    """Pins a made object's rectangle to a point of its parent (a corner or an edge's middle)."""
    o["components"][0].update({"anchorMin": list(anchor), "anchorMax": list(anchor)})
    return o


ROAD_TOGGLES = [("toggleShowMonster", "路上有怪物"), ("toggleShowBtnAttack", "显示箭棍按钮"),
                ("toggleShowBtnJump", "显示跳跃按钮"), ("toggleShowBtnMove", "显示前进按钮")]


def road_hud(ids):
    """The road HUD of 03识字模块. On the overlay canvas, in the bottom band below the links (which
    take the whole width of a 4:3 screen), clear of the score bar (top left), the progress bar
    (top middle) and the settings button (bottom right): the move button and its pulsing hint
    circle bottom left, the jump and attack buttons bottom right, left of the settings. The attack button's
    Note holds the weapon icons "箭" and "棍子"; its child "数量" shows the arrow count. Under the
    scene component: the coin templates (world sprites, a gold coin one unit wide, the silver one
    half as wide). At the scene root: the master mark. On the link canvas: the flashed character.
    Returns (canvas children, scene component children, root objects, link canvas children,
    scene component fields)."""
    def hud_button(name, caption, pos, size, color, anchor, children=(), extra=()):
        oid = ids()
        img = m.rounded(image(ids, color, raycast=True))
        btn_id = ids()
        b = {"type": "MyButton", "id": btn_id, "targetGraphic": {"ref": img["id"]},
             "pressedSprite": m.ROUNDED_PRESSED}
        kids = list(children)
        if caption:
            kids.append(obj("Label", [rect(ids, stretch=True), text(ids, caption, 64, "#FFFFFF")]))
        return oid, btn_id, anchored(obj(name, [rect(ids, pos, size), img, b, *extra], kids,
                                         oid=oid), anchor)

    bow_id, stick_id = ids(), ids()
    icons = [obj("箭", [rect(ids, (0, 10), (160, 160)), text(ids, "弓", 110, "#FFFFFF")], oid=bow_id),
             obj("棍子", [rect(ids, (0, 10), (160, 160)), text(ids, "棍", 110, "#FFFFFF")],
                 active=False, oid=stick_id)]
    count = obj("数量", [rect(ids, (60, -65), (80, 60)), text(ids, "0", 44, "#FFFFFF")])
    attack_id, _, attack = hud_button(
        "btnPlayerAttack", None, (-390, 115), (190, 190), ORANGE, (1, 0), icons + [count],
        [{"type": "Note", "mySiblings": [{"ref": bow_id}, {"ref": stick_id}]}])
    _, jump_btn, jump = hud_button("btnJump", "跳", (-610, 115), (190, 190), BLUE, (1, 0))
    _, move_btn, move = hud_button("btnMove", "前进", (150, 130), (190, 190), GREEN, (0, 0))
    tip_id = ids()
    pulse = {"type": "TweenAnimation", "animationType": "scale", "endValueV3": [1.1, 1.1, 1],
             "duration": 0.6, "ease": "InOutSine", "loops": -1, "loopType": "yoyo", "id": "loop"}
    tip = anchored(obj("tipCircleBtnMove", [rect(ids, (150, 130), (220, 220)),
                                            m.rounded(image(ids, ORANGE + "88")), pulse],
                       oid=tip_id), (0, 0))
    gold_id, silver_id = ids(), ids()

    def coin(name, oid, scale):
        return {"name": name, "id": oid, "active": False, "scale": [scale, scale, 1],
                "components": [{"type": "SpriteRenderer", "sprite": "跨场景的资源/图片-金币"
                                if name == "centerCoin" else "跨场景的资源/图片-银币"}]}
    coins = [coin("centerCoin", gold_id, 1), coin("silverCoin", silver_id, 0.5)]
    mark_id, constraint_id = ids(), ids()
    mark = {"name": "主标记", "id": mark_id, "active": False, "scale": [2, 2, 1],
            "components": [{"type": "PositionConstraint", "id": constraint_id,
                            "translationOffset": [0, 2.2, 0]},
                           {"type": "SpriteRenderer", "sprite": "图片/星星@128"}]}
    word_id = ids()
    word = obj("currentWordShow", [rect(ids, (0, 0), (500, 500)),
                                   text(ids, "", 360, ORANGE + "00")], oid=word_id)
    fields = {"btnPlayerAttack": {"ref": attack_id}, "btnJump": {"ref": jump_btn},
              "btnMove": {"ref": move_btn}, "tipCircleBtnMove": {"ref": tip_id},
              "centerCoin": {"ref": gold_id}, "silverCoin": {"ref": silver_id},
              "_masterMark": {"ref": constraint_id}, "currentWordShow": {"ref": word_id}}
    return [tip, move, jump, attack], coins, [mark], [word], fields


def component_in(o, kind, ids):
    """The first component of `kind` in the made tree `o`, given an id when it has none."""
    for c in o.get("components", []):
        if c.get("type") == kind:
            c.setdefault("id", ids())
            return c
    for child in o.get("children", []):
        found = component_in(child, kind, ids)
        if found:
            return found
    return None


def foot_tip_tap(character):
    """The character's foot label answers taps (PlayerFootTextTap, its box a trigger)."""
    player = next(c for c in character["components"] if c["type"] == "Player")
    label = player.get("showingLevel", {}).get("ref")
    for child in character.get("children", []):
        if child.get("id") == label:
            child["components"].append({"type": "PlayerFootTextTap"})
            return


def coin_pictures():
    """The gold and the silver coin, drawn: a rim, a face and a square hole, 64 pixels a unit."""
    def coin(face, rim, hole):
        def pixel(x, y, n=64):
            dx, dy = x + 0.5 - n / 2, y + 0.5 - n / 2
            r = (dx * dx + dy * dy) ** 0.5
            if r > n / 2 - 0.5:
                a = max(0.0, min(1.0, n / 2 + 0.5 - r))
                return (*rim, int(a * 255))
            if max(abs(dx), abs(dy)) < 7:
                return (*hole, 255)
            if r > n / 2 - 6:
                return (*rim, 255)
            return (*face, 255)
        return pixel
    for name, face, rim, hole in (("金币", (255, 200, 40), (214, 140, 0), (150, 95, 0)),
                                  ("银币", (222, 226, 232), (150, 158, 170), (110, 116, 128))):
        m.png("跨场景的资源/图片-%s.png" % name, 64, 64, coin(face, rim, hole))
        write("跨场景的资源/图片-%s.sprite.json" % name, {"pixelsPerUnit": 64})


def settings_box():
    """弹框-设置识字场景的游戏元素: the four road toggles, 取消 and 确定 (ConfigGameElementsBox)."""
    refs = {}

    def toggles(ids):
        out = []
        for i, (field, caption) in enumerate(ROAD_TOGGLES):
            tid = ids()
            bg = m.rounded(image(ids, "#FFFFFF", raycast=True))
            mark = image(ids, GREEN)
            t = {"type": "Toggle", "id": ids(), "targetGraphic": {"ref": bg["id"]},
                 "graphic": {"ref": mark["id"]}}
            refs[field] = t["id"]
            check = obj("勾", [rect(ids, (-300, 0), (50, 50)), mark])
            cap = label_obj(ids, "Label", caption, (40, 0), (560, 80), 52)[1]
            out.append(obj(field, [rect(ids, (0, 190 - i * 105), (720, 90)), bg, t],
                           [check, cap], oid=tid))
        for field, caption, x, color in (("btnCancel", "取消", -240, GREY),
                                         ("btnConfirm", "确定", 240, GREEN)):
            bid, b = button(ids, field, caption, (x, -275), color=color)
            btn = next(c for c in b["components"] if c["type"] == "Button")
            btn["id"] = ids()
            refs[field] = btn["id"]
            out.append(b)
        return out

    def host(ids):
        return [dict({"type": "ConfigGameElementsBox"},
                     **{k: {"ref": v} for k, v in refs.items()})]
    made = box("弹框-设置识字场景的游戏元素", "", buttons="none", title="路上的游戏元素",
               title_active=True, size=(1300, 820), extra=toggles, root_extra=host)
    write("02弹框/弹框-设置识字场景的游戏元素.prefab.json", made)


# The road character's place in 03识字模块: left of the middle, its feet on the ground's top.
ROAD_CHARACTER = "角色-路面/角色.prefab.json"
ROAD_CHARACTER_X = -6.0
ROAD_GROUND_TOP = -5.01


def road_character(ids):
    """The character's prefab inlined into the scene (its ids renumbered into the scene's);
    returns the object and the id of its Player component."""
    with open(os.path.join(os.path.dirname(__file__), "..", "..", "content", ROAD_CHARACTER),
              encoding="utf-8") as f:
        tree = json.load(f)
    new = {}

    def renumber(o):
        if isinstance(o, dict):
            if isinstance(o.get("id"), int):
                new[o["id"]] = ids()
            for v in o.values():
                renumber(v)
        elif isinstance(o, list):
            for v in o:
                renumber(v)

    def relink(o):
        if isinstance(o, dict):
            if set(o) == {"ref"} and o["ref"] in new:
                o["ref"] = new[o["ref"]]
                return
            if isinstance(o.get("id"), int):
                o["id"] = new[o["id"]]
            for v in o.values():
                relink(v)
        elif isinstance(o, list):
            for v in o:
                relink(v)

    renumber(tree)
    relink(tree)
    player = next(c["id"] for c in tree["components"] if c["type"] == "Player")
    tree["position"] = [ROAD_CHARACTER_X, globals().get("GROUND_STRIP_TOP", ROAD_GROUND_TOP), 0]
    # Shown by the scene component's first run, on the road only.
    tree["active"] = False
    return tree, player


# The road surface of 03识字模块, where its ground pieces stand their grass: the grass line's height
# in world units (the camera keeps 22.08 units across; 4:3 screens see down to -8.28, the widest
# phones to about -5.0), just above the foot of the links' middle band (about -3.9), so that a
# character standing on it is wholly behind a link's panel.
ROAD_TOP = -3.8
GROUND_STRIP_TOP = ROAD_TOP  # where the road's character is placed, its feet on the grass


def sprite(name, picture, at, scale=1.0, layer="Default", order=0, active=True, oid=None):
    """A world picture; `scale` a number or an (x, y) pair."""
    sx, sy = (scale, scale) if isinstance(scale, (int, float)) else scale
    o = {"name": name, "position": list(at), "scale": [sx, sy, 1],
         "components": [{"type": "SpriteRenderer", "sprite": picture,
                         "sortingLayerName": layer, "sortingOrder": order}]}
    if not active:
        o["active"] = False
    if oid is not None:
        o["id"] = oid
    return o


def road_backgrounds(bg0, bg1):
    """Day and evening behind the road: a drawn sky with hills, its foot behind the ground, and
    pictures of the pack in front of it, all on the sorting layer "BG"."""
    def sky(name, picture, extras, active, oid):
        o = sprite(name, "%s/%s" % (road_art.FOLDER, picture), (0, ROAD_TOP - 2 + 7.46, 0),
                   (1.05, 1.2), "BG", 0, active, oid)
        # The children undo the sky's stretch so that pictures keep their shape.
        o["children"] = [dict(e, position=[e["position"][0] / 1.05,
                                           (e["position"][1] - o["position"][1]) / 1.2, 0],
                              scale=[e["scale"][0] / 1.05, e["scale"][1] / 1.2, 1])
                         for e in extras]
        return o
    day = [sprite("太阳", "图片/太阳@128", (6.3, 4.6, 0), 1.6, "BG", 2),
           sprite("云", "图片/云@128", (-4.8, 4.6, 0), 1.2, "BG", 2),
           sprite("云2", "图片/云@128", (-8.8, 2.0, 0), 1.1, "BG", 2),
           sprite("树", "图片/树@128", (4.2, ROAD_TOP + 0.9, 0), 1.8, "BG", 3),
           sprite("树2", "图片/树@128", (9.2, ROAD_TOP + 0.7, 0), 1.4, "BG", 3)]
    evening = [sprite("月亮", "图片/月亮@128", (6.3, 4.6, 0), 1.6, "BG", 2),
               sprite("星星", "图片/星星@128", (-5.4, 4.9, 0), 0.5, "BG", 2),
               sprite("星星2", "图片/星星@128", (4.6, 5.2, 0), 0.36, "BG", 2),
               sprite("星星3", "图片/星星@128", (-9.6, 2.6, 0), 0.4, "BG", 2),
               sprite("树", "图片/树@128", (4.2, ROAD_TOP + 0.9, 0), 1.8, "BG", 3)]
    return [sky("背景-白天", "背景-白天", day, True, bg0),
            sky("背景-夜晚", "背景-夜晚", evening, False, bg1)]


# The pet walks behind the character, its feet on the road.
PET_BEHIND_X = -1.4


def pet_holder(ids, character):
    """The road pet's holder: it follows the character (a position constraint on the
    character's root) and makes the stored pet when it starts. It is on the character's layer,
    outside the mover's collision mask, so the character's rays never meet its box."""
    character.setdefault("id", ids())
    x, y, z = character["position"]
    return {"name": "宠物位置", "id": ids(), "layer": character.get("layer", 8),
            "position": [x + PET_BEHIND_X, y, z],
            "components": [{"type": "BoxCollider2D", "enabled": False, "isTrigger": True,
                            "size": [1.0, 1.0], "offset": [0, 0.5]},
                           {"type": "PositionConstraint", "constraintActive": True,
                            "translationOffset": [PET_BEHIND_X, 0, 0],
                            "sources": [{"sourceTransform": {"ref": character["id"]},
                                         "weight": 1}]},
                           {"type": "PetAnimalController"}]}


def study_scene(name, fields, road=False):
    """One study scene. Three root canvases: the backgrounds, drawn first by the camera on the
    sorting layer "BG"; the link canvas "studyCanvas", a world canvas that the scene component
    sizes and scales like the main canvas (a world unit is 100 reference pixels at the camera size
    6.21), on which links are made; and the overlay "Canvas" with the road HUD, dialogs and the
    count-in mask. The HUD keeps to the corners and the top middle so that links, sized for the
    narrowest screen (4:3, 1656 canvas units wide), show between the top row and the ground."""
    # road: the study screen's road and HUD under another name (the caterpillar's carrier).
    road = road or name == "03识字模块"
    ids = Ids()
    canvas_id = ids()
    flags = {"03小猫场景": "isOpenCat", "03小狗场景": "isOpenXiaoFX", "03成语场景": "isOpenIdiom"}
    bg0, bg1, study, shield, back, logo, settings, score, mask, ground = (ids() for _ in range(10))
    backgrounds = [
        obj("背景-白天", [rect(ids, stretch=True), image(ids, "#E8F4FD")], oid=bg0),
        obj("背景-夜晚", [rect(ids, stretch=True), image(ids, "#283593")], active=False, oid=bg1),
    ]
    children = []
    _, b = button(ids, "返回", "返回", (130, -80), (200, 110), GREY, font_size=50)
    b["id"] = back
    children.append(anchored(b, (0, 1)))
    # The logo is a button: the scene component gives it its click.
    _, lg = button(ids, "logo", "波莫识字", (-130, -80), (200, 110), ORANGE, font_size=40)
    lg["id"] = logo
    children.append(anchored(lg, (1, 1)))
    if road:
        _, st = button(ids, "设置", "设置", (-130, 60), (200, 100), BLUE, font_size=50)
        st["id"] = settings
        children.append(anchored(st, (1, 0)))
        children.append(anchored(score_bar(ids, score), (0, 1)))
    hud_roots, hud_links, hud_fields = [], [], {}
    if road:
        hud, hud_mono, hud_roots, hud_links, hud_fields = road_hud(ids)
        children.extend(hud)
        bar = component_in(children[-1 - len(hud)], "LevelScoreBar", ids)
        if bar:
            hud_fields["scoreBar"] = {"ref": bar["id"]}
    bar_id = None
    if road or name == "03小狗场景":
        bar_id, bar = progress_bar(ids)
        children.append(anchored(bar, (0.5, 1)))
    # The count-in: child 0 the ring (it spins away at the end), child 1 the text, which starts
    # clear at y -100 and rises into view.
    children.append(obj("每日复习遮罩", [rect(ids, (0, 0), (900, 500))],
                        [obj("圈", [rect(ids, (0, 0), (300, 300)), text(ids, "", 120, ORANGE)],
                             [obj("环", [rect(ids, (0, 0), (220, 220)),
                                        image(ids, ORANGE + "66")])]),
                         obj("字", [rect(ids, (0, -100), (800, 200)),
                                   text(ids, "准备好了吗？", 100, ORANGE + "00")])],
                        active=False, oid=mask))
    mono = {"type": "FlowLineStudySceneMono", "linkSO": "SO/环节表", "dataManager": DATA,
            "studyCanvas": {"ref": study}, "btnBack": {"ref": back}, "zuvoLogo": {"ref": logo},
            "shield": {"ref": shield}, "dailyMask": {"ref": mask},
            "bgs": [{"ref": bg0}, {"ref": bg1}]}
    mono.update(fields)
    if name in flags:
        mono[flags[name]] = True
    if road:
        mono.update({"btnSettingsInBottom": {"ref": settings}, "scoreBarHolder": {"ref": score}})
    if road:
        mono["ground"] = {"ref": ground}
    if bar_id:
        mono["progressBar"] = {"ref": bar_id}
    mono.update(hud_fields)
    children.append(obj("总控", [rect(ids, (0, 0), (10, 10)), mono],
                        hud_mono if road else ()))
    scaler = {"type": "CanvasScaler", "referenceResolution": [2208, 1242], "matchWidthOrHeight": 1}
    background = {"name": "背景画布", "layer": UI,
                  "components": [rect(ids), {"type": "Canvas", "renderMode": 1,
                                             "sortingLayerName": "BG"}, dict(scaler)],
                  "children": backgrounds}
    # The link mask is its first child: drawn behind the links made on it.
    links = {"name": "studyCanvas", "id": study, "layer": UI, "scale": [0.01, 0.01, 1],
             "components": [rect(ids, (0, 0), (2208, 1242)), {"type": "Canvas", "renderMode": 2}],
             "children": [obj("shield", [rect(ids, stretch=True), image(ids, "#00000066")],
                              active=False, oid=shield)] + hud_links}
    if name == "03成语场景":
        links["children"].append(idiom_page.stand_in_list(ids))
    canvas = {"name": "Canvas", "id": canvas_id, "layer": UI, "tag": "Canvas",
              "components": [rect(ids), {"type": "Canvas"}, dict(scaler)],
              "children": children}
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
              "components": [{"type": "Camera", "orthographicSize": 6.21,
                              "backgroundColor": "#E8F4FD"}]}
    objects = [camera, background, links, canvas]
    if road:
        # World pictures behind the road instead of the background canvas, and a ground to walk.
        objects = [camera, *road_backgrounds(bg0, bg1),
                   road_generation.ground_spawner(ids, ground, ROAD_TOP), links,
                   canvas] + hud_roots
        character, player = road_character(ids)
        mono["player"] = {"ref": player}
        foot_tip_tap(character)
        objects.append(character)
        holder = pet_holder(ids, character)
        mono["petParent"] = {"ref": holder["id"]}
        objects.append(holder)
        road_controls.add(objects, ids, player)
        road_generation.add_road(ids, objects, children, character, ground)
        road_poems.name_in_spawner(children)
        road_scenery.dress_road(objects, ids)
        road_weapons.add(ids, m, children, character, mono, anchored)
    else:
        objects = [camera, background, links, canvas]
    if name == "03小猫场景":
        review_ground.add(ids, objects, mono)
    if name == "03消消乐批量查看":
        xxl_review.add(m, ids, links, children, mono, anchored)
    scene = {"objects": objects}
    if road:
        # Decoded on the loader's thread: the pet wall, whose names the scene component reads
        # while the scene is built, a new character's first link, the road's pieces its spawners
        # place on the first frame, and the doors' cards.
        scene["aheadTemplates"] = ["跨场景的资源/预制体-角色贴纸墙", "预制体-识字/00字入场",
                                   "跨场景的资源/预制体-地面块", "跨场景的资源/预制体-路面的门",
                                   "跨场景的资源/砖块组-1", "跨场景的资源/砖块组-2",
                                   "跨场景的资源/砖块组-3", "跨场景的资源/预制体-路边飞花令"]
        scene["aheadPictures"] = ["跨场景的资源/图片-古变今的缩略图/门卡#天"]
    write("scenes/%s.json" % name, scene)


def transition_scene():
    """The story laid over the study screen: an opaque curtain drawn by the camera above the
    links (layer "Balloon"), the flames and dust above it (layer "Popup", set on their
    templates and by the scene component), the story text on an overlay canvas below the screen's
    top row (back, progress bar, link title), its characters side by side at their own width."""
    ids = Ids()
    area_id = ids()
    line_model = obj("行模板", [rect(ids, (0, 0), (1500, 90)),
                              {"type": "HorizontalLayoutGroup", "childAlignment": 4,
                               "childForceExpandWidth": False, "childForceExpandHeight": False}],
                     active=False)
    char_model = obj("字模板", [rect(ids, (0, 0), (64, 80)), text(ids, "", 58, "#FFFFFF")],
                     active=False)
    lid, cid = ids(), ids()
    line_model["id"] = lid
    char_model["id"] = cid
    area = obj("文字区", [rect(ids, (0, -100), (1500, 420)),
                        {"type": "VerticalLayoutGroup", "childAlignment": 1,
                         "childForceExpandHeight": False},
                        {"type": "Note", "mySiblings": [{"ref": lid}, {"ref": cid}]}],
               [line_model, char_model], oid=area_id)
    scaler = {"type": "CanvasScaler", "referenceResolution": [2208, 1242], "matchWidthOrHeight": 1}
    curtain = {"name": "进度条幕布", "layer": UI,
               "components": [rect(ids), {"type": "Canvas", "renderMode": 1, "planeDistance": 5,
                                          "sortingLayerName": "Balloon"}, dict(scaler)],
               "children": [obj("幕", [rect(ids, stretch=True), image(ids, "#101426")])]}
    canvas = {"name": "进度条画布", "layer": UI,
              "components": [rect(ids), {"type": "Canvas", "sortingOrder": 40}, dict(scaler)],
              "children": [area]}
    root = {"name": "总控-进度条",
            "components": [{"type": "AudioSource", "clip": "音频/剧情/" + NARRATION[0]},
                           {"type": "LoadingTransitionSceneMono", "showContentObj": {"ref": area_id}}],
            "children": [curtain, canvas]}
    write("scenes/03进度条.json", {"objects": [root]})


def story():
    items = []
    for line, clip, _ in STORY:
        item = {"content": line}
        if clip:
            item["clip"] = "音频/剧情/" + clip
        items.append(item)
    write("每轮剧情/!默认轮.json", {"type": "DataDayScript", "threePoints": [
        {"allItemsInCurrentPoint": items}, {"allItemsInCurrentPoint": []},
        {"allItemsInCurrentPoint": []}]})
    write("每轮剧情/对话框.prefab.json", dialogue_box())
    write("每轮剧情/NPC-狗.prefab.json", npc_dog())
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "audio-clips.txt"), "w", encoding="utf-8") as f:
        f.write("# The study story's voices and the transition's narration (make_study_content.py):\n"
                "#   SPEED=185 scripts/make-audio.sh --list tools/study_content/audio-clips.txt\n")
        for _, clip, pinyin in STORY:
            if clip:
                f.write("content/音频/剧情/%s.ogg\t%s\n" % (clip, pinyin))
        f.write("content/音频/剧情/%s.ogg\t%s\n" % NARRATION)


def main():
    road_art.write_all(m.ROOT)
    road_bricks.write_all(m.ROOT, ROAD_TOP)
    road_doors.write_all(m.ROOT)
    road_enemies.write_all(m.ROOT)
    road_generation.write_content(m.ROOT)
    road_poems.write_content(m.ROOT)
    road_scenery.write_all(m.ROOT)
    road_weapons.write_all(m.ROOT)
    blackboard_yellow.write_content(m.ROOT)
    review_ground.write_content(m.ROOT)
    fields = holders()
    transition_templates()
    for name in ("03识字模块", "03小猫场景", "03小狗场景", "03成语场景", "03消消乐批量查看"):
        study_scene(name, fields)
    study_scene(soul_link.CARRIER, dict(fields, startLink=soul_link.NAME))
    study_scene(worm.CARRIER, dict(fields, startRadicalBrick=True), road=True)
    game_boss.write_scene()
    claw_machine.write_scene()
    pin_bi_hua.write_scenes(DATA, "SO/环节表", TEMPLATES + writing.TEMPLATE)
    transition_scene()
    story()
    write(m.os.path.join("跨场景的资源", "预制体-角色贴纸墙.prefab.json"), sticker_wall())
    coin_pictures()
    settings_box()
    promotion_show()
    pet_templates()


if __name__ == "__main__":
    main()
