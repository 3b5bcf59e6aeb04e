"""The score bar of "03识字模块" and the rank-up show "跨场景的资源/预制体-积分升官动画", with the
show's star animations (make_study_content.py calls these; the pictures come from
make_promotion_art.py)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "app_content"))
from make_app_content import Ids, obj, rect, image, text, write, effect  # noqa: E402

ART = "跨场景的资源/积分升官/"
SHOW = "跨场景的资源/预制体-积分升官动画"
STARS = ART + "星星"
# The show draws above the road and the links.
LAYER = "Popup"
# Title colours: the rank held on the left badge, the rank to come on the right one.
HELD, NEXT = "#8B1A1A", "#6D4C41"


def badge(ids, name, pos, color):
    """A bar badge: its holder (hidden while the show stands in), the plaque, the title."""
    title = obj("文字", [rect(ids, stretch=True), text(ids, "", 30, color)])
    plaque = obj(name, [rect(ids, stretch=True), image(ids, "#FFFFFF", sprite=ART + "牌匾")],
                 [title])
    return obj(name + "位", [rect(ids, pos, (170, 60))], [plaque]), title


def score_bar(ids, oid):
    """积分栏: the rank held, a slider with the score and its handle, the next rank."""
    left, left_title = badge(ids, "左徽章", (-215, 0), HELD)
    right, right_title = badge(ids, "右徽章", (215, 0), NEXT)
    fill_rect, handle_rect = ids(), ids()
    fill = obj("填充", [{"type": "RectTransform", "id": fill_rect, "anchorMin": [0, 0],
                        "anchorMax": [0, 1], "sizeDelta": [0, 0], "pivot": [0, 0.5],
                        "anchoredPosition": [0, 0]}, image(ids, "#FFB300")])
    handle = obj("滑块", [{"type": "RectTransform", "id": handle_rect, "anchorMin": [0, 0.5],
                          "anchorMax": [0, 0.5], "sizeDelta": [52, 52], "pivot": [0.5, 0.5],
                          "anchoredPosition": [0, 0]},
                         image(ids, "#FFFFFF", sprite="图片/星星@128")])
    score_id = ids()
    score = obj("0", [rect(ids, (0, 0), (200, 40)), dict(text(ids, "0", 30, "#FFFFFF"),
                                                          id=score_id)])
    slider = {"type": "Slider", "id": ids(), "fillRect": {"ref": fill_rect},
              "handleRect": {"ref": handle_rect}, "interactable": False}
    track = obj("滑条", [rect(ids, (0, 0), (220, 34)), image(ids, "#6D4C41CC"), slider],
                [obj("填充区", [rect(ids, stretch=True)], [fill]),
                 obj("滑块区", [rect(ids, stretch=True)], [handle]), score])
    bar = obj("积分条", [rect(ids, stretch=True),
                        {"type": "LevelScoreBar", "leftText": {"ref": left_title["components"][1]["id"]},
                         "rightText": {"ref": right_title["components"][1]["id"]},
                         "scoreText": {"ref": score_id}}],
              [left, track, right])
    return obj("积分栏", [rect(ids, (320, -205), (600, 100))], [bar], oid=oid)


# ---- the show --------------------------------------------------------------------------------

def sprite(name, picture, pos=(0, 0), scale=1.0, order=0, color=None, active=True, rotation=0,
           children=(), oid=None, extra=()):
    sr = {"type": "SpriteRenderer", "sprite": picture, "sortingLayerName": LAYER,
          "sortingOrder": order}
    if color:
        sr["color"] = color
    sc = list(scale) if isinstance(scale, (list, tuple)) else [scale, scale, 1]
    o = {"name": name, "position": [pos[0], pos[1], 0], "scale": sc,
         "components": [sr, *extra]}
    if rotation:
        o["rotation"] = [0, 0, rotation]
    if oid is not None:
        o["id"] = oid
    if not active:
        o["active"] = False
    if children:
        o["children"] = list(children)
    return o


def empty(name, pos=(0, 0), scale=1.0, children=(), oid=None, active=True, comps=()):
    sc = list(scale) if isinstance(scale, (list, tuple)) else [scale, scale, 1]
    o = {"name": name, "position": [pos[0], pos[1], 0], "scale": sc, "components": list(comps)}
    if oid is not None:
        o["id"] = oid
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


def mesh(name, value, size, color, order, pos=(0, 0), scale=1.0, oid=None):
    sc = list(scale) if isinstance(scale, (list, tuple)) else [scale, scale, 1]
    o = {"name": name, "position": [pos[0], pos[1], 0], "scale": sc,
         "components": [{"type": "TextMesh", "text": value, "font": "FangZheng_Kaiti_SDF",
                         "fontSize": 100, "characterSize": size, "anchor": 4, "alignment": 1,
                         "color": color, "sortingLayerName": LAYER, "sortingOrder": order}]}
    if oid is not None:
        o["components"][0]["id"] = oid
    return o


def layered(fx, order):
    for c in fx["components"]:
        if c["type"] == "ParticleSystem":
            c["sortingLayerName"] = LAYER
            c["sortingOrder"] = order
    return fx


def star_animations():
    """Each star rests hidden ("StarTestAnim2") until "OnLongStar" sends it flying outwards
    along its holder's turn, growing, spinning and fading."""
    write(ART + "星星-静止.anim.json", {"name": "星星-静止", "length": 0.1, "tracks": [
        {"path": "星", "component": "Transform", "field": "localScale.x", "keys": [[0, 0], [0.1, 0]]},
        {"path": "星", "component": "Transform", "field": "localScale.y", "keys": [[0, 0], [0.1, 0]]},
        {"path": "星", "component": "Transform", "field": "localPosition.x",
         "keys": [[0, 0], [0.1, 0]]}]})
    write(ART + "星星-飞.anim.json", {"name": "星星-飞", "length": 1.6, "tracks": [
        {"path": "星", "component": "Transform", "field": "localPosition.x",
         "keys": [[0, 0.3], [0.5, 3.2], [1.6, 5.5]]},
        {"path": "星", "component": "Transform", "field": "localScale.x",
         "keys": [[0, 0.2], [0.3, 1.3], [1.0, 0.9], [1.6, 0]]},
        {"path": "星", "component": "Transform", "field": "localScale.y",
         "keys": [[0, 0.2], [0.3, 1.3], [1.0, 0.9], [1.6, 0]]},
        {"path": "星", "component": "Transform", "field": "localEulerAngles.z",
         "keys": [[0, 0], [1.6, 300]]},
        {"path": "星", "component": "SpriteRenderer", "field": "color.a",
         "keys": [[0, 1], [1.1, 1], [1.6, 0]]}]})
    write(STARS + ".controller.json", {
        "parameters": [{"name": "OnLongStar", "type": "trigger"}],
        "defaultState": "StarTestAnim2",
        "states": [{"name": "StarTestAnim2", "clip": ART + "星星-静止"},
                   {"name": "StarFly", "clip": ART + "星星-飞"}],
        "transitions": [
            {"from": "*", "to": "StarFly", "conditions": [{"parameter": "OnLongStar"}]},
            {"from": "StarFly", "to": "StarTestAnim2", "exitTime": 1}]})
    write(ART + "螺旋.anim.json", {"name": "螺旋", "loop": True, "length": 2, "tracks": [
        {"path": "", "component": "Transform", "field": "localEulerAngles.z",
         "keys": [[0, 0], [2, -360]]}]})
    write(ART + "螺旋.controller.json", {"defaultState": "转",
                                       "states": [{"name": "转", "clip": ART + "螺旋"}]})


def promotion_show():
    """The rank-up show in world units about the camera (a world unit is 100 reference pixels):
    the big badge in the middle above the scroll, the held and the following rank at the sides,
    the magnets at the edges of the narrowest screen."""
    star_animations()
    ids = Ids()
    r = {k: ids() for k in ("bigL", "bigR", "bigM", "smallL", "smallR", "stars", "spiral",
                            "cloud", "windL", "windR", "scroll", "badge", "mask", "magA", "magB")}
    glow = ART + "光晕"
    mask = sprite("遮罩", ART + "遮罩", scale=(40, 20, 1), order=0, color="#00000099",
                  active=False, oid=r["mask"], children=[
                      sprite("手指", ART + "手指", pos=(0, 0.9), scale=1.0, order=60,
                             extra=[{"type": "Animator", "controller": ART + "手指"}]),
                      mesh("提示", "点一下，升官啦！", 0.6, "#FFFFFF", 61, pos=(0, -0.3))])
    # The tap hint pulses.
    write(ART + "手指.anim.json", {"name": "手指", "loop": True, "length": 1, "tracks": [
        {"path": "", "component": "Transform", "field": "localScale.x",
         "keys": [[0, 1], [0.5, 1.15], [1, 1]]},
        {"path": "", "component": "Transform", "field": "localScale.y",
         "keys": [[0, 1], [0.5, 1.15], [1, 1]]}]})
    write(ART + "手指.controller.json", {"defaultState": "点",
                                       "states": [{"name": "点", "clip": ART + "手指"}]})
    stars = empty("星星", (0, 3), oid=r["stars"], children=[
        empty("星%d" % i, comps=[{"type": "Animator", "controller": STARS}], children=[
            sprite("星", "FX/星星", scale=0, order=45, color=("#FFE082" if i % 2 else "#FFFFFF"))])
        for i in range(8)])
    for i, holder in enumerate(stars["children"]):
        holder["rotation"] = [0, 0, 22.5 + 45 * i]
    spiral = empty("螺旋", (0, 3), oid=r["spiral"], active=False,
                   comps=[{"type": "Animator", "controller": ART + "螺旋"}],
                   children=[layered(effect("螺旋粒子", duration=1, loop=True, lifetime=(0.8, 1.2),
                                            speed=(0.4, 0.9), size=(0.15, 0.35),
                                            colors=("#FFD54F", "#FFFFFF"), rate=40,
                                            shape={"shapeType": "circle", "radius": 2.2,
                                                   "radiusThickness": 0},
                                            sprite="FX/星星", max_particles=80), 35)])
    cloud = layered(effect("云", duration=1, loop=True, lifetime=(1.2, 1.8), speed=(0.2, 0.5),
                           size=(1.2, 2.2), colors=("#FFFFFF", "#E3F2FD"), rate=18,
                           shape={"shapeType": "circle", "radius": 2.4, "radiusThickness": 1},
                           max_particles=60), 12)
    cloud.update({"id": r["cloud"], "position": [0, 1.6, 0], "scale": [1, 1, 1]})
    cloud["components"][0]["id"] = ids()
    cloud["components"][0]["main"]["playOnAwake"] = False
    winds = []
    for name, key in (("风-左", "windL"), ("风-右", "windR")):
        w = layered(effect(name, duration=1, loop=True, lifetime=(0.4, 0.7), speed=(3, 5),
                           size=(0.08, 0.18), colors=("#B3E5FC", "#FFFFFF"), rate=50,
                           max_particles=60), 36)
        w["components"][0]["id"] = ids()
        w["components"][0]["main"]["playOnAwake"] = False
        w["position"] = [0, 3, 0]
        winds.append((w, key))
    text_id = ids()
    paper = sprite("纸", ART + "卷轴纸", scale=(10, 78, 1), order=20, children=[
        mesh("官职", "", 20, "#BE6E01", 24, scale=(0.0065, 0.013, 1), oid=text_id)])
    scroll = empty("卷轴", (0, -0.9), scale=0.064, oid=r["scroll"], active=False, children=[
        sprite("左轴", ART + "卷轴轴", pos=(5, 0), scale=(16, 43, 1), order=22),
        sprite("右轴", ART + "卷轴轴", pos=(-5, 0), scale=(16, 43, 1), order=22),
        paper])
    template = sprite("徽章模板", ART + "牌匾", order=30, active=False, oid=r["badge"], children=[
        mesh("文字", "", 0.56, HELD, 31)])
    markers = [
        sprite("大-左", glow, (-5.6, 3.1), 0.8, 10, "#FFF59DCC", oid=r["bigL"]),
        sprite("大-右", glow, (5.6, 3.1), 0.8, 10, "#FFF59DCC", oid=r["bigR"]),
        sprite("大-中", glow, (0, 3), 1.3, 10, "#FFF59D", oid=r["bigM"]),
        empty("小-左", scale=0.5, oid=r["smallL"]),
        empty("小-右", scale=0.5, oid=r["smallR"]),
    ]
    magnets = [sprite("磁铁A", ART + "磁铁", (-7.6, 3.1), 1.0, 8, rotation=-90, oid=r["magA"]),
               sprite("磁铁B", ART + "磁铁", (7.6, 3.1), 1.0, 8, rotation=90, oid=r["magB"])]
    clips = ["音频/系统音效/升官-开场"] + ["音频/官职/" + t for t in TITLES]
    show = {"type": "PromotionAnimation",
            "shadowBigLeft": {"ref": r["bigL"]}, "shadowBigRight": {"ref": r["bigR"]},
            "shadowBigMiddle": {"ref": r["bigM"]}, "shadowSmallLeft": {"ref": r["smallL"]},
            "shadowSmallRight": {"ref": r["smallR"]}, "starsFly": {"ref": r["stars"]},
            "spriralPars": {"ref": r["spiral"]}, "cloudPars": {"ref": cloud["components"][0]["id"]},
            "leftWindPars": {"ref": winds[0][0]["components"][0]["id"]},
            "rightWindPars": {"ref": winds[1][0]["components"][0]["id"]},
            "scrollObject": {"ref": r["scroll"]}, "badgePrefab": {"ref": r["badge"]},
            "mask": {"ref": r["mask"]}, "magnetPointA": {"ref": r["magA"]},
            "magnetPointB": {"ref": r["magB"]}, "clips": clips}
    root = {"name": "预制体-积分升官动画", "components": [show],
            "children": [mask, *markers, *magnets, cloud, spiral, stars, winds[0][0], winds[1][0],
                         scroll, template]}
    write(SHOW + ".prefab.json", root)


TITLES = ["头名秀才", "解元举人", "一甲进士", "翰林院编修", "中书舍人", "兰台给事中", "丹笔御史",
          "工部员外郎", "国子监祭酒", "礼部侍郎", "吏部尚书", "内阁大学士"]
