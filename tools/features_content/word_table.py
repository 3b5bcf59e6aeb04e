"""The character table's template 跨场景的资源/预制体-词条 and its pictures.

Called by make_features_content.py (`write()`, from the repository root); runs on its own too:
    python3 tools/features_content/word_table.py

It writes, under content/:
    跨场景的资源/预制体-词条.prefab.json   the table (WholeViewOfAllWordsInPinyinMeaningAndRecording)
    词条/录音中.png   a red dot: the playback button while its line records
    词条/播放.png     ▶: a recording to play
    词条/暂停.png     ❚❚: a recording playing (the code looks for 暂停 in the sprite's name)
The layout is in canvas units of a canvas 1242 high (the features screen's scaler matches the
height, the study canvas is 2208 x 1242; the width runs from 1656 at 4:3 to 2690 on the widest
phones). The top band (200) holds the back button (under the features and study screens' own),
the title, the hard-only toggle and the logo; the bottom band (130) the page turns, the page
number and the lesson's exit button; between them a column of lines 1560 wide (7 lines of 120 fit). A line, left to
right: three syllable boxes, the whole pinyin, the character button, the compound words, the
record button (its first child the playback button, its second the countdown fill). The line's
background plays the whole line. Boxes and pinyin are in the literacy font (Andika), the
character and words in Kaiti.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "app_content"))

import make_app_content as m  # noqa: E402

NAME = "预制体-词条"
PINYIN_FONT = "Andika"
INK = "#055882"
LINE_BACK = "#FFFFFF"
BOX_BACK = "#E3F2FD"
WORDS_BACK = "#FFF8E1"
RED = "#E53935"
GREEN = "#43A047"
BLUE = "#1E88E5"
SPRITE_RECORDING = "词条/录音中"
SPRITE_PLAY = "词条/播放"
SPRITE_PAUSE = "词条/暂停"

TOP, BOTTOM = 200, 130
LINE_W, LINE_H, LINE_GAP = 1560, 120, 10
MIDDLE_LEFT = 3
FILLED, HORIZONTAL = 3, 0


# ---------------------------------------------------------------------------------------------
# Pictures.

def red_dot():
    sp = m.sprites()
    n = 96
    c = sp.Canvas(n, n, clear=(1.0, 1.0, 1.0))
    c.fill(*sp.circle(n / 2, n / 2, n / 2 - 4), sp.hexc("#FFFFFF"))
    c.fill(*sp.circle(n / 2, n / 2, n / 2 - 16), sp.hexc(RED))
    return c


def play():
    sp = m.sprites()
    n = 96
    c = sp.Canvas(n, n, clear=(1.0, 1.0, 1.0))
    c.fill(*sp.circle(n / 2, n / 2, n / 2 - 4), sp.hexc(GREEN))
    c.fill(*sp.polygon([(36, 26), (36, 70), (72, 48)]), (1.0, 1.0, 1.0))
    return c


def pause():
    sp = m.sprites()
    n = 96
    c = sp.Canvas(n, n, clear=(1.0, 1.0, 1.0))
    c.fill(*sp.circle(n / 2, n / 2, n / 2 - 4), sp.hexc(BLUE))
    for x in (38, 58):
        c.fill(*sp.rbox(x, 48, 6, 20, 3), (1.0, 1.0, 1.0))
    return c


def pictures():
    m.save_sprite(red_dot(), SPRITE_RECORDING)
    m.save_sprite(play(), SPRITE_PLAY)
    m.save_sprite(pause(), SPRITE_PAUSE)


# ---------------------------------------------------------------------------------------------
# Template pieces.

def call(target, method, argument=None):
    c = {"target": {"ref": target}, "method": method}
    if argument is not None:
        c["argument"] = {"ref": argument}
    return c


def tapped(ids, name, pos, size, color, host, method, label=None, arg_self="object"):
    """A button whose press calls host.method with itself (its object or its Button)."""
    oid = ids()
    img = m.rounded(m.image(ids, color, raycast=True))
    comp_id = ids()
    b = {"type": "Button", "id": comp_id, "targetGraphic": {"ref": img["id"]},
         "onClick": [call(host, method, oid if arg_self == "object" else comp_id)]}
    children = [label] if label else []
    return oid, comp_id, m.obj(name, [m.rect(ids, pos, size), img, b], children, oid=oid)


def line(ids, host):
    """The line template (inactive): a Note listing its ten elements by position."""
    oid = ids()
    siblings = []
    children = []
    for k, x in enumerate((-720, -610, -500)):
        label = m.obj("文字", [m.rect(ids, stretch=True),
                             m.text(ids, "", 60, INK, font=PINYIN_FONT, rich=False)])
        bid, _, box = tapped(ids, "*", (x, 0), (100, 100), BOX_BACK, host, "PlayYinjie", label)
        siblings.append(bid)
        children.append(box)
    pinyin_id = ids()
    pinyin = m.obj("拼音", [m.rect(ids, (-330, 0), (200, 100)),
                          m.text(ids, "", 60, "#E65100", font=PINYIN_FONT, rich=False,
                                 best_fit=True)], oid=pinyin_id)
    char_text_id = ids()
    char_text = m.obj("字", [m.rect(ids, stretch=True), m.text(ids, "", 96, INK, rich=False)],
                      oid=char_text_id)
    char_id, _, char_button = tapped(ids, "字按钮", (-150, 0), (120, 120), "#FFFFFF", host,
                                     "PlayWord", char_text)
    words_label = m.obj("文字", [m.rect(ids, stretch=True),
                               m.text(ids, "", 60, INK, rich=False, best_fit=True)])
    words_id, _, words = tapped(ids, "组词", (220, 0), (560, 100), WORDS_BACK, host, "PlayZuci",
                                words_label)
    # The record button: its first child the playback button, its second the countdown fill.
    playback_id, playback_comp, playback = (None, None, None)
    pb_oid = ids()
    pb_img = m.image(ids, "#FFFFFF", raycast=True, sprite=SPRITE_PLAY)
    pb_comp = ids()
    playback = m.obj("回放", [m.rect(ids, (135, 0), (100, 100)), pb_img,
                            {"type": "Button", "id": pb_comp, "targetGraphic": {"ref": pb_img["id"]},
                             "onClick": [call(host, "PlayBackRecordClip", pb_comp)]}],
                     active=False, oid=pb_oid)
    fill_id = ids()
    fill = m.obj("倒计时", [m.rect(ids, (0, -38), (130, 12)),
                          {"type": "Image", "id": ids(), "color": RED, "raycastTarget": False,
                           "imageType": FILLED, "fillMethod": HORIZONTAL, "fillOrigin": 0,
                           "fillAmount": 0}], oid=fill_id)
    rec_label = m.obj("文字", [m.rect(ids, (0, 6), (150, 80)),
                             m.text(ids, "录音", 48, "#FFFFFF", rich=False)])
    rec_oid = ids()
    rec_img = m.rounded(m.image(ids, "#FF7043", raycast=True))
    rec_comp = ids()
    record = m.obj("录音", [m.rect(ids, (585, 0), (150, 100)), rec_img,
                          {"type": "Button", "id": rec_comp, "targetGraphic": {"ref": rec_img["id"]},
                           "onClick": [call(host, "Record", rec_comp)]},
                          {"type": "EventTrigger"}],
                   [playback, fill, rec_label], oid=rec_oid)
    siblings += [char_id, words_id, pinyin_id, char_text_id, rec_oid, pb_oid, fill_id]
    children += [pinyin, char_button, words, record]
    back = m.rounded(m.image(ids, LINE_BACK, raycast=True), m.ROUNDED_PANEL)
    whole = {"type": "Button", "targetGraphic": {"ref": back["id"]},
             "onClick": [call(host, "Play", oid)]}
    note = {"type": "Note", "mySiblings": [{"ref": s} for s in siblings]}
    return oid, m.obj("行模板", [m.rect(ids, (0, 0), (LINE_W, LINE_H)), back, whole, note],
                      children, active=False, oid=oid)


def hard_toggle(ids):
    oid = ids()
    back = m.rounded(m.image(ids, "#FFFFFF", raycast=True))
    on_img = m.rounded(m.image(ids, "#FFB74D"))
    on = m.obj("选中", [m.rect(ids, stretch=True), on_img])
    label = m.obj("文字", [m.rect(ids, stretch=True),
                         m.text(ids, "只看难字(0)", 44, m.INK, rich=False, best_fit=True)])
    comp_id = ids()
    toggle = {"type": "Toggle", "id": comp_id, "isOn": False,
              "targetGraphic": {"ref": back["id"]}, "graphic": {"ref": on_img["id"]}}
    r = m.rect(ids, (-360, -100), (260, 90), anchor=(1, 1))
    return comp_id, m.obj("只看难字", [r, back, toggle], [on, label], active=False, oid=oid)


def table():
    ids = m.Ids()
    root_id = ids()
    host = ids()

    content_id = ids()
    content = m.obj("行", [{"type": "RectTransform", "id": ids(), "anchorMin": [0.5, 0],
                           "anchorMax": [0.5, 1], "sizeDelta": [LINE_W, -(TOP + BOTTOM)],
                           "anchoredPosition": [0, (BOTTOM - TOP) / 2], "pivot": [0.5, 0.5]},
                          {"type": "VerticalLayoutGroup", "spacing": LINE_GAP,
                           "childAlignment": 4, "childControlWidth": False,
                           "childControlHeight": False, "childForceExpandWidth": False,
                           "childForceExpandHeight": False}], oid=content_id)
    model_id, model = line(ids, host)

    # The top band.
    # Inside both the features screen's own back (300 x 140 at 190, -110) and the study screen's
    # (180 x 90 at 130, -75), which draw over it: a tap there is the screen's.
    back_id, back = m.button(ids, "返回", "返回", (130, -80), (170, 80), m.ORANGE,
                             font_size=48)
    back["components"][0].update({"anchorMin": [0, 1], "anchorMax": [0, 1]})
    title_id = ids()
    title = m.obj("标题", [m.rect(ids, (0, -100), (620, 100), anchor=(0.5, 1)),
                         m.text(ids, "", 52, INK, rich=False, best_fit=True)], oid=title_id)
    toggle_id, toggle = hard_toggle(ids)
    # The lesson's exit, bottom right: the study screen keeps its own buttons in the top corners.
    exit_id, exit_button = m.button(ids, "完成", "完成", (-170, BOTTOM / 2), (240, 110), m.GREEN,
                                    font_size=56)
    exit_button["components"][0].update({"anchorMin": [1, 0], "anchorMax": [1, 0]})
    logo_id = ids()
    logo = m.obj("标志", [m.rect(ids, (-120, -100), (170, 110), anchor=(1, 1)),
                        m.rounded(m.image(ids, "#FFB74D"))],
                 [m.obj("文字", [m.rect(ids, stretch=True),
                                 m.text(ids, "词条", 56, "#FFFFFF", rich=False)])],
                 active=False, oid=logo_id)

    # The bottom band.
    prev_id, prev = m.button(ids, "上一页", "‹", (-220, BOTTOM / 2), (100, 100), m.BLUE,
                             font_size=72)
    next_id, nxt = m.button(ids, "下一页", "›", (220, BOTTOM / 2), (100, 100), m.BLUE,
                            font_size=72)
    for b in (prev, nxt):
        b["components"][0].update({"anchorMin": [0.5, 0], "anchorMax": [0.5, 0]})
    page_id = ids()
    page = m.obj("页码", [m.rect(ids, (0, BOTTOM / 2), (260, 110), anchor=(0.5, 0)),
                        m.text(ids, "1 / 1", 52, INK, font=PINYIN_FONT, rich=False)], oid=page_id)

    # The recorder, the output restarter and the tip strip (off the left edge until shown).
    recorder_id = ids()
    recorder = m.obj("声波", [{"type": "EnhancedVoiceRecorder"}], oid=recorder_id)
    restarter = m.obj("音频恢复", [{"type": "MobileAudioOutputRestarter"}])
    tip_rect = ids()
    tip = m.obj("提示条", [{"type": "RectTransform", "id": tip_rect, "anchorMin": [0, 0],
                          "anchorMax": [0, 0], "pivot": [0, 0.5], "sizeDelta": [725, 100],
                          "anchoredPosition": [-725, 200]},
                         m.rounded(m.image(ids, "#FFB74D"))],
                [m.obj("文字", [m.rect(ids, stretch=True),
                                m.text(ids, "", 56, m.INK, rich=False)])])

    component = {"type": "WholeViewOfAllWordsInPinyinMeaningAndRecording", "id": host,
                 "modelEachLine": {"ref": model_id}, "content": {"ref": content_id},
                 "btnNextPage": {"ref": next_id}, "btnPreviousPage": {"ref": prev_id},
                 "txtPage": {"ref": page_id}, "titleOnTop": {"ref": title_id},
                 "btnExit": {"ref": exit_id}, "btnBack": {"ref": back_id},
                 "zuvoLogo": {"ref": logo_id}, "onlyShowFocusWordsToggle": {"ref": toggle_id},
                 "sprites": [SPRITE_RECORDING, SPRITE_PLAY, SPRITE_PAUSE],
                 "soundWaveAnim": {"ref": recorder_id}, "tipStrip": {"ref": tip_rect}}
    children = [content, model, back, title, toggle, exit_button, logo, prev, page, nxt,
                recorder, restarter, tip]
    return m.obj(NAME, [m.rect(ids, stretch=True), m.image(ids, "#E8F4FD", raycast=True),
                        component], children, oid=root_id)


def write():
    pictures()
    m.write("跨场景的资源/%s.prefab.json" % NAME, table())


if __name__ == "__main__":
    write()
