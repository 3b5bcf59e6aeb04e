"""Listening content: the mini player template and its pictures.

Writes, under content/:
    跨场景的资源/预制体-播放器模板.prefab.json   the mini player (MiniAudioPlayerMono)
    跨场景的资源/播放器/*.png (+ .sprite.json)   its button pictures, drawn from shapes

The panel (1440 x 460 around its centre): the title and the dynasty/author line on top with the
previous and next entries at the sides, the seek slider with the time to its right, and a row of
big buttons: previous, play/pause, next, the repeat toggle (picture and "连续播放"/"单曲循环"),
the list button (its text set by the playlist, a slow pulse) and the close button in the corner.
"""
import math

import make_app_content as m

PLAYER = "跨场景的资源/预制体-播放器模板.prefab.json"
FOLDER = "跨场景的资源/播放器/"
PLAY, PAUSE = FOLDER + "播放", FOLDER + "暂停"
REPEAT_ONE, REPEAT_ALL = FOLDER + "单曲循环", FOLDER + "连续播放"
PREVIOUS, NEXT, CLOSE = FOLDER + "上一个", FOLDER + "下一个", FOLDER + "关闭"

GREEN = "#43A047"
ORANGE = "#FB8C00"
GREY = "#78909C"
WHITE = (1.0, 1.0, 1.0)
SIZE = 128


def _disc(color):
    sp = m.sprites()
    c = sp.Canvas(SIZE, SIZE, clear=WHITE)
    c.fill(*sp.circle(SIZE / 2, SIZE / 2, SIZE / 2 - 2), sp.hexc(color))
    return sp, c


def _triangle(sp, c, cx, cy, half, direction):
    """A filled triangle pointing right (1) or left (-1), centred on (cx, cy)."""
    tip = (cx + direction * half, cy)
    back = cx - direction * half * 0.8
    shape = sp.polygon([tip, (back, cy + half), (back, cy - half)])
    c.fill(*shape, WHITE)


def play_picture():
    sp, c = _disc(GREEN)
    _triangle(sp, c, SIZE / 2 + 6, SIZE / 2, 32, 1)
    return c


def pause_picture():
    sp, c = _disc(GREEN)
    for x in (SIZE / 2 - 16, SIZE / 2 + 16):
        c.fill(*sp.rbox(x, SIZE / 2, 9, 30, 4), WHITE)
    return c


def step_picture(direction):
    sp, c = _disc(ORANGE)
    _triangle(sp, c, SIZE / 2 + direction * 10, SIZE / 2, 22, direction)
    _triangle(sp, c, SIZE / 2 - direction * 20, SIZE / 2, 22, direction)
    return c


def repeat_picture(one):
    """A round arrow; single loop has a "1" in its middle."""
    sp, c = _disc("#5C6BC0")
    r = 34
    cx = cy = SIZE / 2
    c.fill(*sp.arc(cx, cy, r, 110, 400, 6, steps=24), WHITE)
    a = math.radians(110)
    hx, hy = cx + r * math.cos(a), cy + r * math.sin(a)
    head = sp.polygon([(hx - 14, hy + 12), (hx + 12, hy + 16), (hx - 2, hy - 12)])
    c.fill(*head, WHITE)
    if one:
        c.fill(*sp.capsule(cx + 2, cy - 16, cx + 2, cy + 16, 5), WHITE)
        c.fill(*sp.capsule(cx + 2, cy + 16, cx - 8, cy + 8, 4), WHITE)
    else:
        c.fill(*sp.circle(cx, cy, 7), WHITE)
    return c


def close_picture():
    sp, c = _disc(GREY)
    d = 22
    cx = cy = SIZE / 2
    c.fill(*sp.capsule(cx - d, cy - d, cx + d, cy + d, 7), WHITE)
    c.fill(*sp.capsule(cx - d, cy + d, cx + d, cy - d, 7), WHITE)
    return c


def pictures():
    m.save_sprite(play_picture(), PLAY)
    m.save_sprite(pause_picture(), PAUSE)
    m.save_sprite(repeat_picture(True), REPEAT_ONE)
    m.save_sprite(repeat_picture(False), REPEAT_ALL)
    m.save_sprite(step_picture(-1), PREVIOUS)
    m.save_sprite(step_picture(1), NEXT)
    m.save_sprite(close_picture(), CLOSE)


def picture_button(ids, name, sprite, pos, size):
    """A button drawn by its picture; the press animation scales it."""
    oid = ids()
    img = m.image(ids, "#FFFFFF", raycast=True, sprite=sprite)
    return oid, m.obj(name, [m.rect(ids, pos, size), img,
                             {"type": "Button", "targetGraphic": {"ref": img["id"]}}], oid=oid)


def picture_toggle(ids, name, sprite, pos, size, host=None, method=None, children=()):
    oid, comp = ids(), ids()
    img = m.image(ids, "#FFFFFF", raycast=True, sprite=sprite)
    toggle = {"type": "Toggle", "id": comp, "isOn": False, "targetGraphic": {"ref": img["id"]}}
    if method:
        toggle["onValueChanged"] = [{"target": {"ref": host}, "method": method,
                                     "argument": {"ref": comp}}]
    return comp, m.obj(name, [m.rect(ids, pos, size), img, toggle], children, oid=oid)


def seek_slider(ids, pos, size):
    comp, fill_rect, handle_rect = ids(), ids(), ids()
    fill = m.obj("填充", [{"type": "RectTransform", "id": fill_rect, "anchorMin": [0, 0],
                          "anchorMax": [0, 1], "sizeDelta": [0, 0], "pivot": [0.5, 0.5],
                          "anchoredPosition": [0, 0]},
                         m.rounded(m.image(ids, ORANGE))])
    handle = m.obj("把手", [{"type": "RectTransform", "id": handle_rect, "anchorMin": [0, 0],
                           "anchorMax": [0, 1], "sizeDelta": [56, 36], "pivot": [0.5, 0.5],
                           "anchoredPosition": [0, 0]},
                          m.rounded(m.image(ids, "#E65100", raycast=True))])
    back = m.rounded(m.image(ids, "#FFE0B2", raycast=True))
    slider = {"type": "Slider", "id": comp, "minValue": 0, "maxValue": 1, "value": 0,
              "fillRect": {"ref": fill_rect}, "handleRect": {"ref": handle_rect},
              "targetGraphic": {"ref": back["id"]}}
    return comp, m.obj("进度条", [m.rect(ids, pos, size), back, slider], [fill, handle])


def label(ids, name, pos, size, font_size, value="", color=m.INK, font=m.KAITI):
    oid = ids()
    t = m.text(ids, value, font_size, color, font=font, best_fit=True)
    return oid, m.obj(name, [m.rect(ids, pos, size), t], oid=oid)


def mini_player():
    ids = m.Ids()
    host = ids()
    f = {"type": "MiniAudioPlayerMono", "id": host, "intervalForEveryNode": 0.33,
         "needSkipIdx": [], "imgPlay": PLAY, "imgStop": PAUSE, "imgRepeatOne": REPEAT_ONE,
         "imgRepeatAll": REPEAT_ALL}
    children = []

    def add(field, made):
        comp, o = made
        f[field] = {"ref": comp}
        children.append(o)

    add("clipTitleText", label(ids, "标题", (0, 165), (760, 90), 64))
    add("clipAuthorText", label(ids, "作者", (0, 90), (760, 60), 44, color="#6D4C41"))
    add("clipPreviousText", label(ids, "上一个名字", (-505, 95), (220, 100), 40, color="#5D4037"))
    add("clipNextText", label(ids, "下一个名字", (505, 95), (220, 100), 40, color="#5D4037"))
    add("slider", seek_slider(ids, (-160, 0), (920, 40)))
    add("clipTimeText", label(ids, "时间", (480, 0), (260, 60), 44, "0%", font=m.HEITI))
    add("btnPrevious", picture_button(ids, "上一个", PREVIOUS, (-540, -135), (130, 130)))
    add("togglePlay", picture_toggle(ids, "播放", PLAY, (-390, -135), (130, 130)))
    add("btnNext", picture_button(ids, "下一个", NEXT, (-240, -135), (130, 130)))
    repeat_text = m.obj("Label", [m.rect(ids, (150, 0), (170, 80)),
                                  m.text(ids, "连续播放", 40, m.INK)])
    add("toggleRepeat", picture_toggle(ids, "循环", REPEAT_ALL, (-60, -135), (110, 110), host,
                                       "OnToggleRepeat", [repeat_text]))
    lid, list_button = m.button(ids, "列表", "播放列表", (440, -135), (420, 110), m.BLUE,
                                font_size=40)
    list_button["components"].append({"type": "TweenAnimation", "animationType": "scale",
                                      "endValueV3": [1.06, 1.06, 1], "duration": 0.8,
                                      "ease": "InOutSine", "loops": -1, "loopType": "yoyo",
                                      "autoPlay": False})
    f["btnPlayList"] = {"ref": lid}
    children.append(list_button)
    add("btnClose", picture_button(ids, "关闭", CLOSE, (670, 180), (90, 90)))
    root = m.obj("预制体-播放器模板",
                 [m.rect(ids, (0, -360), (1440, 460)),
                  m.rounded(m.image(ids, "#FFF3E0", raycast=True), m.ROUNDED_PANEL),
                  {"type": "AudioSource", "playOnAwake": False,
                   "outputAudioMixerGroup": {"mixer": "音量放大器", "group": "配音"}},
                  f], children)
    root["tag"] = "系统迷你播放器"
    m.write(PLAYER, root)


def write():
    pictures()
    mini_player()
