#!/usr/bin/env python3
"""Writes the start-up and home pages' content: the scenes 00Agree, 00Load, 01首页面 and
01-首页面-古典模式, the classical home's data asset and templates and the pictures they use
(drawn from shapes).

Run from the repository root (standard library only):
    python3 tools/home_content/make_home_content.py

It writes, under content/:
    scenes/00Agree.json, 00Load.json, 01首页面.json, 01-首页面-古典模式.json
    scenes/B-一个相机.json                      the start-up benchmark's one-camera baseline
    首页面/...                                  the classical home's templates, data asset
                                               ("首页面/SO/首页数据"), update boxes, pictures
The glyph pictures are drawn from AR PL UKai with the ffmpeg CLI (repeatable). The read-along
clips of the horizontal titles are listed in tools/home_content/read-along-clips.txt (written
here) and made by scripts/make-audio.sh --list tools/home_content/read-along-clips.txt. The
opening clip 视频/开机视频.mp4 comes from scripts/make-video.sh --splash. The output is
committed; run it again after changing a layout here.
"""
import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "app_content"))
import make_app_content as mac  # noqa: E402  (shared writers and widgets)
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "listening_content"))
import menu as listening_menu  # noqa: E402  (the classical home's fold-out menu)
from make_app_content import Ids, obj, rect, image, text, button, label_obj, write, png  # noqa

UI = mac.UI
KAITI, HEITI = mac.KAITI, mac.HEITI
INK, ORANGE, GREEN, GREY, BLUE, PAPER = mac.INK, mac.ORANGE, mac.GREEN, mac.GREY, mac.BLUE, mac.PAPER
LIGHTHOUSES = 36
ROAD_STEP = 420
KAI_FILE = "/usr/share/fonts/truetype/arphic/ukai.ttc"

# Glyphs on the road: the modern character, the object's name ("_enable": the child starts and
# stops it) and the lighthouse after which it stands.
GLYPHS = [("日", "日_enable", 1), ("人", "人", 6)]
# Animation spots met by the radar, after lighthouse k (fish lose their trigger once made).
SPOTS = [("鱼", 2), ("风车", 8)]
# Horizontal titles: name, x on the road, content (heading lines 0-1, empty line 2, one line a
# clip from line 3 on) and the clips' pinyin (clip 0 reads the heading; none: text only).
TITLES = [
    ("日", 700, "日\n太阳的样子\n\n圆圆的太阳挂天上，\n中间一点闪金光。",
     ["ri4", "yuan2 yuan2 de tai4 yang2 gua4 tian1 shang4",
      "zhong1 jian1 yi4 dian3 shan3 jin1 guang1"]),
    ("人", 2400, "人\n站着的人\n\n一撇一捺是个人，\n站得直来走得稳。",
     ["ren2", "yi4 pie3 yi4 na4 shi4 ge4 ren2", "zhan4 de zhi2 lai2 zou3 de wen3"]),
    ("甲骨文", 4600, "甲骨文\n刻在龟甲和兽骨上的字\n\n三千多年前，人们用它记事。", []),
]
CLIP_LIST = "tools/home_content/read-along-clips.txt"


def flat(b):
    """A button whose picture the code swaps keeps its own picture, unsliced and unswapped."""
    img, button_comp = b["components"][1], b["components"][2]
    if img.get("sprite") == mac.ROUNDED:
        del img["sprite"]
    img.pop("imageType", None)
    button_comp.pop("pressedSprite", None)
    return b


def camera(color):
    return {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
            "components": [{"type": "Camera", "orthographicSize": 6.21, "backgroundColor": color}]}


def canvas(ids, children, extra=(), cid=None):
    return {"name": "Canvas", "id": cid or ids(), "layer": UI, "tag": "Canvas",
            "components": [rect(ids), {"type": "Canvas"},
                           # Expand: the whole reference frame stays on screen, also on a
                           # tablet's 4:3 (there the height grows instead of the sides going).
                           {"type": "CanvasScaler", "referenceResolution": [2208, 1242],
                            "matchWidthOrHeight": 1, "screenMatchMode": 1}] + list(extra),
            "children": children}


def call(target, method):
    return [{"target": {"ref": target}, "method": method}]


# ---------------------------------------------------------------------------------------------
# Consent: our summary with the two links; refusing quits, accepting stores the consent.

CONSENT = ("欢迎使用波莫识字！\n\n为了给孩子提供识字、拼音和古诗的学习服务，本机会保存学习进度和设置；"
           "登录后，学习记录会同步到我们的服务器，只用于在您的设备之间保存进度。我们不向第三方提供任何信息，"
           "您可以随时在家长界面删除账号和全部记录。\n\n请您阅读并同意")


def agree_scene():
    ids = Ids()
    host = ids()
    box_id = ids()
    cid, content = label_obj(ids, "内容", CONSENT, (0, 80), (1500, 520), 48, align=mac.UPPER_LEFT)
    _, agreement = button(ids, "用户协议", "《用户协议》", (-260, -230), (440, 110), BLUE,
                          calls=call(host, "OnClickAgreement"), font_size=48)
    _, privacy = button(ids, "隐私政策", "《隐私政策》", (260, -230), (440, 110), BLUE,
                        calls=call(host, "OnClickPrivacy"), font_size=48)
    lid, left = button(ids, "不同意", "不同意", (-300, 0), color=GREY)
    rid, right = button(ids, "同意", "同意并继续", (300, 0), (460, 140))
    box = obj("同意框", [rect(ids, stretch=True),
                         {"type": "DialogueBox", "content": {"ref": cid}, "btnLeft": {"ref": lid},
                          "btnRight": {"ref": rid}}],
              [obj("背板", [rect(ids, (0, 0), (1700, 1000)),
                           mac.rounded(image(ids, PAPER), mac.ROUNDED_PANEL)]),
               label_obj(ids, "标题", "用户协议与隐私政策", (0, 400), (1500, 120), 72, ORANGE)[1],
               content, agreement, privacy,
               obj("按钮栏", [rect(ids, (0, -400), (1500, 150))], [left, right])],
              active=False, oid=box_id)
    children = [obj("背景", [rect(ids, stretch=True), image(ids, "#FDF6E3")]),
                label_obj(ids, "标题", "波莫识字", (0, 380), (1800, 200), 160, ORANGE)[1], box]
    c = canvas(ids, children, [{"type": "OnlyAskUserAgreeMono", "id": host,
                                "agreementBox": {"ref": box_id}}])
    write("scenes/00Agree.json", {"objects": [camera("#FDF6E3"), c]})


# ---------------------------------------------------------------------------------------------
# Splash: the clip on the camera's far plane, a cover until its first frame, the slogan panel.

def load_scene():
    ids = Ids()
    host = ids()
    cover = ids()
    sub = ids()
    subtitle = obj("口号", [rect(ids, (0, 0), (1900, 110)),
                           dict(text(ids, "", 64, "#3E2723"), id=sub)], oid=sub)
    subtitle["components"][1]["id"] = sub
    subtitle.pop("id")
    sid = sub
    panel = obj("口号面板", [rect(ids, (0, -460), (2000, 160)), image(ids, "#FFFFFFB0")],
                [obj("口号框", [rect(ids, (0, 0), (1950, 130))], [subtitle])], active=False)
    children = [obj("封面", [rect(ids, stretch=True), image(ids, "#FDF6E3")], oid=cover), panel]
    c = canvas(ids, children, [{"type": "LoadingSplashSceneMono", "id": host,
                                "subtitle": {"ref": sid}, "splashVideo": "视频/开机视频",
                                "splashCoverImage": {"ref": cover}}])
    write("scenes/00Load.json", {"objects": [camera("#FDF6E3"), c]})


# ---------------------------------------------------------------------------------------------
# The pull cord: a hit area with the cord and its handle; pulled 120 units it switches. The hit
# area ends just below the handle, clear of what passes under it (the road's titles).

def pull_cord(ids, pos):
    cord = ids()
    handle = ids()
    return obj("拉绳", [rect(ids, pos, (160, 280), pivot=(0.5, 1)),
                        image(ids, "#00000001", raycast=True),
                        {"type": "PullCordSwitch", "cordRT": {"ref": cord},
                         "handleRT": {"ref": handle}}],
               [obj("绳", [dict(rect(ids, (0, 0), (10, 200), anchor=(0.5, 1), pivot=(0.5, 1)),
                                id=cord), image(ids, "#8D6E63")]),
                obj("拉手", [dict(rect(ids, (0, -220), (90, 90), anchor=(0.5, 1)), id=handle),
                             image(ids, "#FF8F00"),
                             ], [label_obj(ids, "字", "拉", (0, 0), (90, 90), 54, "#FFFFFF")[1]])])


# ---------------------------------------------------------------------------------------------
# The new home page.

FEATURES = [("btnCiTiao", "词条"), ("btnZiKa", "字卡"), ("btnJiaGuWen", "甲骨文"),
            ("btnPinDu_zandor_20260603", "拼读"), ("btnErge", "儿歌"), ("btnChengYu", "成语")]
GRADES = ["幼儿园/一年级", "二年级", "三年级", "四年级", "五年级", "六年级"]


# The pictures pack's picture each tile of the new home carries (content/图片/图片表.json); the
# home reads the 128-pixel sheet only, which keeps its memory and start-up small.
TILE_PICTURES = {"识字": "书", "古诗": "卷轴", "拼音课": "字母", "词条": "卡片", "字卡": "纸牌",
                 "甲骨文": "骨头", "拼读": "说话", "儿歌": "音乐", "成语": "书本"}


def with_picture(ids, tile, caption, size, side):
    """Adds the caption's picture to a tile: beside its label (side "left") or above it ("top");
    the label keeps the rest of the tile."""
    w, h = tile["components"][0]["sizeDelta"]
    label = tile["children"][0]["components"][0]
    gap = 12
    if side == "left":
        pos = (-w / 2 + gap + size / 2, 0)
        label["sizeDelta"] = [-(size + gap), 0]
        label["anchoredPosition"] = [(size + gap) / 2, 0]
    else:
        pos = (0, h / 2 - gap - size / 2)
        label["sizeDelta"] = [0, -(size + gap)]
        label["anchoredPosition"] = [0, -(size + gap) / 2]
    tile["children"].append(obj("图片", [rect(ids, pos, (size, size)),
                                        image(ids, "#FFFFFF",
                                              sprite="图片/" + TILE_PICTURES[caption] + "@128")]))
    return tile


def home_scene():
    ids = Ids()
    host = ids()
    canvas_id = ids()
    f = {"type": "HomeController", "id": host, "canvas": {"ref": canvas_id}}
    children = [obj("背景", [rect(ids, stretch=True), image(ids, "#E8F4FD")]),
                label_obj(ids, "标题", "波莫识字", (0, 500), (470, 160), 110, ORANGE)[1]]
    # Avatar and the child's name, top left; the grade selector between them and the title.
    aid, avatar = button(ids, "头像", "", (-940, 470), (170, 170), "#90CAF9")
    avatar["components"][1]["sprite"] = "首页面/头像-未登录"
    flat(avatar)
    avatar["components"][1]["color"] = "#FFFFFF"  # the child's picture shows in its own colours
    avatar_label_id, avatar_label = label_obj(ids, "头像说明", "点击登录", (-940, 350), (300, 70), 40)
    name_id, name = label_obj(ids, "昵称", "小朋友", (-690, 505), (300, 80), 52, align=3)
    grade_id, grade = label_obj(ids, "年级", "", (-690, 425), (300, 70), 34, align=3)
    children += [avatar, avatar_label, name, grade]
    f.update({"btnAvatar": {"ref": aid}, "imgAvatar": {"ref": aid},
              "spriteNotLoggedIn": "首页面/头像-未登录", "spriteLoggedIn": "首页面/头像-已登录",
              "spriteBoy": "图片/男孩@128", "spriteGirl": "图片/女孩@128",
              "txtAvatarLabel": {"ref": avatar_label_id}, "txtChildName": {"ref": name_id},
              "txtGradeLabel": {"ref": grade_id}})
    # Grade selector: a toggle with its arrow and a panel of six buttons.
    arrow = ids()
    gid = ids()
    gimg = mac.rounded(image(ids, "#FFFFFF", raycast=True))
    selector = obj("年级选择", [rect(ids, (-385, 470), (270, 100)), gimg,
                                {"type": "Toggle", "targetGraphic": {"ref": gimg["id"]}}],
                   [label_obj(ids, "Label", "选年级", (-30, 0), (190, 90), 48)[1],
                    obj("箭头", [rect(ids, (100, 0), (46, 46)), image(ids, ORANGE)], oid=arrow)],
                   oid=gid)
    buttons = []
    refs = []
    for i, g in enumerate(GRADES):
        bid, b = button(ids, "年级%d" % (i + 1), g, (0, 250 - i * 100), (380, 86), "#FFFFFF",
                        font_size=40)
        b["children"][0]["components"][1]["color"] = "#007057"
        flat(b)
        buttons.append(b)
        refs.append({"ref": bid})
    panel_id = ids()
    panel = obj("年级面板", [rect(ids, (-385, 60), (420, 640)), mac.rounded(image(ids, "#FFF8E1", raycast=True), mac.ROUNDED_PANEL)],
                buttons, oid=panel_id)
    f.update({"toggleGradeSelector": {"ref": gid}, "imgGradeArrow": {"ref": arrow},
              "gradeSelectPanel": {"ref": panel_id}, "gradeButtons": refs,
              "spriteGradeNormal": "首页面/年级-普通", "spriteGradeHighlight": "首页面/年级-高亮"})
    # The main group: characters and poems.
    lit, literacy = button(ids, "识字", "识字", (-430, 40), (620, 420), "#FFB74D", font_size=150)
    poe, poetry = button(ids, "古诗", "古诗", (430, 40), (620, 420), "#81C784", font_size=150)
    with_picture(ids, literacy, "识字", 190, "top")
    with_picture(ids, poetry, "古诗", 190, "top")
    children.append(obj("主按钮", [rect(ids, (0, 0), (1800, 600))], [literacy, poetry]))
    f.update({"btnLiteracy": {"ref": lit}, "btnPoetry": {"ref": poe}})
    # Quick start with the character and the grade number.
    qword = ids()
    qgrade = ids()
    qid = ids()
    qimg = mac.rounded(image(ids, "#E53935", raycast=True))
    quick = obj("一键开始", [rect(ids, (0, -300), (520, 150)), qimg,
                             {"type": "Button", "targetGraphic": {"ref": qimg["id"]},
                              "pressedSprite": mac.ROUNDED_PRESSED}],
                [label_obj(ids, "Label", "一键开始", (-90, 0), (300, 120), 60, "#FFFFFF")[1],
                 obj("字", [rect(ids, (150, 0), (120, 120)),
                            dict(text(ids, "", 90, "#FFFFFF"), id=qword)]),
                 obj("年级数", [rect(ids, (235, 45), (50, 50)),
                                dict(text(ids, "", 36, "#FFF59D"), id=qgrade)])], oid=qid)
    children.append(quick)
    f.update({"btnQuickStart": {"ref": qid}, "txtQuickStartWord": {"ref": qword},
              "txtQuickStartGrade": {"ref": qgrade}})
    # Six features along the bottom.
    row = []
    for i, (field, caption) in enumerate(FEATURES):
        bid, b = button(ids, caption, caption, (-825 + i * 330, 0), (300, 120), "#4DB6AC",
                        font_size=52)
        row.append(with_picture(ids, b, caption, 96, "left"))
        f[field] = {"ref": bid}
    children.append(obj("特色功能", [rect(ids, (0, -500), (2100, 140))], row))
    # Listening toggles in one group (one player at a time), and the oracle-card toggle, in a
    # fold-out panel: its own toggle unfolds it downward; folded only its header shows.
    group_id = ids()
    panel_rect = ids()
    toggles = []
    refs = []
    for i, (field, caption) in enumerate([("toggleGuShi", "听古诗"), ("toggleChengYu", "听成语"),
                                          ("toggleWuQianNian", "上下五千年")]):
        tid = ids()
        timg = image(ids, "#FFFFFF", raycast=True, sprite="首页面/听-普通")
        toggles.append(obj(caption, [rect(ids, (0, -180 - i * 115), (300, 100), anchor=(0.5, 1)),
                                     timg,
                                     {"type": "Toggle", "targetGraphic": {"ref": timg["id"]},
                                      "group": {"ref": group_id}}],
                           [label_obj(ids, "Label", caption, (0, 0), (300, 100), 44)[1]],
                           oid=tid))
        f[field] = {"ref": tid}
        refs.append({"ref": tid})
    jid = ids()
    jimg = image(ids, "#FFFFFF", raycast=True)
    toggles.append(obj("甲骨文卡片", [rect(ids, (0, -525), (300, 100), anchor=(0.5, 1)), jimg,
                                      {"type": "Toggle", "targetGraphic": {"ref": jimg["id"]}}],
                       [label_obj(ids, "Label", "甲骨文卡片", (0, 0), (300, 100), 44)[1]],
                       oid=jid))
    f["toggleJiaGuWen_zandor_20260603"] = {"ref": jid}
    refs.append({"ref": jid})
    himg = mac.rounded(image(ids, "#FFE0B2", raycast=True))
    header = label_obj(ids, "标题", "听一听", (0, -60), (340, 110), 48, ORANGE)[1]
    header["components"][0]["anchorMin"] = header["components"][0]["anchorMax"] = [0.5, 1]
    children.append(obj("听一听", [dict(rect(ids, (925, 390), (340, 120), pivot=(0.5, 1)),
                                        id=panel_rect), himg,
                                   {"type": "Toggle", "targetGraphic": {"ref": himg["id"]}},
                                   {"type": "RectMask2D"},
                                   dict({"type": "ToggleGroup", "allowSwitchOff": True},
                                        id=group_id),
                                   {"type": "FoldoutEffectMono", "container": {"ref": panel_rect},
                                    "childNodes": refs, "_endHeight": 600,
                                    "_elasticSpeed": 0.5}],
                        [header] + toggles))
    f.update({"spriteNormal": "首页面/听-普通", "spriteSelected": "首页面/听-选中"})
    # Exit, pinyin course, pull cord.
    eid, exit_button = button(ids, "退出", "退出", (960, 500), (200, 100), GREY, font_size=48)
    pid, pinyin = button(ids, "拼音课", "拼音课", (-900, -300), (300, 130), BLUE, font_size=56)
    with_picture(ids, pinyin, "拼音课", 100, "left")
    cord_obj = pull_cord(ids, (700, 621))
    cord_id = ids()
    cord_obj["components"][2]["id"] = cord_id
    children += [exit_button, pinyin, cord_obj]
    # The grade menu opens over the tiles below it: drawn after them, it takes the taps.
    children += [selector, panel]
    f.update({"btnExit": {"ref": eid}, "btnPinYinCourse_zandor_20260529": {"ref": pid},
              "pullCordSwitch": {"ref": cord_id}})
    # The audio lock screen is placed as in the app: present, never started. Its overlay template
    # waits inactive in the scene; the first button unlocks.
    overlay_id = ids()
    _, unlock = button(ids, "解锁", "解锁", (0, -300), (300, 120), GREY, font_size=52)
    overlay = obj("锁屏遮罩", [rect(ids, stretch=True), image(ids, "#000000E6", raycast=True)],
                  [label_obj(ids, "说明", "正在听故事，长按屏幕解锁", (0, 60), (1400, 120), 64,
                             "#FFFFFF")[1], unlock], active=False, oid=overlay_id)
    source_id = ids()
    lock = obj("音频锁屏", [rect(ids, (0, 0), (10, 10)),
                           dict({"type": "AudioSource", "playOnAwake": False}, id=source_id),
                           {"type": "CrossPlatformAudioLockScreen",
                            "audioSource": {"ref": source_id},
                            "lockScreenOverlayPrefab": {"ref": overlay_id}}])
    children += [overlay, lock]
    # The title draws from the font whose glyphs are made on demand (a marker only).
    children[1]["components"].append({"type": "DynamicFontAtlas"})
    c = canvas(ids, children, [f], cid=canvas_id)
    write("scenes/01首页面.json", {"objects": [camera("#E8F4FD"), c]})


# ---------------------------------------------------------------------------------------------
# The classical home page: a road of lighthouses in a horizontal scroll view.

def glyph_png(path, char, size, color):
    """The character drawn in AR PL UKai, centred on a transparent square."""
    full = os.path.join(mac.ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    draw = ("drawtext=fontfile=%s:text='%s':fontsize=%d:fontcolor=0x%s:x=(w-tw)/2:y=(h-th)/2"
            % (KAI_FILE, char, int(size * 0.85), color))
    subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                    "color=c=black@0.0:s=%dx%d,format=rgba" % (size, size), "-vf", draw,
                    "-frames:v", "1", "-pix_fmt", "rgba", "-bitexact", full], check=True)


def pictures():
    def lighthouse(lit):
        def px(x, y):
            cx = 60
            body = abs(x - cx) < 18 + (y - 40) * 0.12 and 40 <= y < 200
            lamp = (x - cx) ** 2 + (y - 28) ** 2 < 26 ** 2
            if lamp:
                return (255, 214, 0, 255) if lit else (120, 120, 120, 255)
            if body:
                stripe = (y // 30) % 2 == 0
                return (229, 57, 53, 255) if stripe else (250, 250, 250, 255)
            return (0, 0, 0, 0)
        return px
    png("首页面/灯塔-暗.png", 120, 200, lighthouse(False))
    png("首页面/灯塔-亮.png", 120, 200, lighthouse(True))
    for i in range(10):
        hue = i / 10.0
        r, g, b = [int(200 + 55 * math.sin(2 * math.pi * (hue + k / 3))) for k in range(3)]

        def px(x, y, r=r, g=g, b=b):
            hill = y > 60 + 20 * math.sin((x + i * 16) / 16.0)
            return (r - 40, g - 20, b - 60, 255) if hill else (r, g, b, 255)
        png("首页面/背景/%d.png" % i, 64, 96, px)
    png("首页面/光圈.png", 64, 64,
        lambda x, y: (255, 235, 59, 200) if 22 < math.hypot(x - 32, y - 32) < 30 else (0, 0, 0, 0))
    for name, color in [("头像-未登录", (144, 164, 174)), ("头像-已登录", (255, 143, 0))]:
        png("首页面/%s.png" % name, 64, 64,
            lambda x, y, c=color: c + (255,) if math.hypot(x - 32, y - 32) < 30 else (0, 0, 0, 0))
    # Glyphs, their play and pause icons, the fish and windmill, the floating light.
    for char, _, _ in GLYPHS:
        glyph_png("首页面/甲骨文/%s.png" % char, char, 200, "8D5524")
    png("首页面/甲骨文/播放.png", 32, 32,
        lambda x, y: (255, 255, 255, 230) if 8 <= x < 26 and abs(y - 16) < (26 - x) * 0.6
        else (0, 0, 0, 0))
    png("首页面/甲骨文/暂停.png", 32, 32,
        lambda x, y: (255, 255, 255, 230) if 6 <= y < 26 and (8 <= x < 13 or 19 <= x < 24)
        else (0, 0, 0, 0))

    def fish(x, y):
        body = ((x - 26) / 20.0) ** 2 + ((y - 16) / 10.0) ** 2 < 1
        tail = 44 <= x < 60 and abs(y - 16) < (x - 42) * 0.7
        eye = math.hypot(x - 14, y - 13) < 2.5
        if eye:
            return (30, 30, 30, 255)
        return (255, 112, 67, 255) if body or tail else (0, 0, 0, 0)
    png("首页面/动画/鱼.png", 64, 32, fish)

    def windmill(x, y):
        dx, dy = x - 32, y - 32
        r = math.hypot(dx, dy)
        a = math.atan2(dy, dx) % (math.pi / 2)
        blade = r < 30 and a < 0.5
        return (255, 255, 255, 255) if r < 4 else (121, 85, 72, 255) if blade else (0, 0, 0, 0)
    png("首页面/动画/风车.png", 64, 64, windmill)
    png("首页面/光点.png", 32, 32,
        lambda x, y: (255, 241, 118, mac.soft_dot(x, y)[3]))
    for name, color in [("听-普通", (255, 255, 255)), ("听-选中", (255, 204, 128)),
                        ("年级-普通", (255, 255, 255)), ("年级-高亮", (255, 224, 178))]:
        png("首页面/%s.png" % name, 16, 16, lambda x, y, c=color: c + (255,))


def classical_templates():
    ids = Ids()
    write("首页面/灯塔.prefab.json",
          {"name": "灯塔", "tag": "首页面-灯塔", "layer": UI,
           "components": [rect(ids, (0, 0), (180, 300)),
                          image(ids, "#FFFFFF", raycast=True, sprite="首页面/灯塔-暗"),
                          {"type": "BoxCollider2D", "size": [180, 300], "isTrigger": True}],
           "children": [obj("编号", [rect(ids, (0, 110), (120, 60)),
                                     text(ids, "", 40, "#FFFFFF")])]})
    ids = Ids()
    shine_img = image(ids, "#FFF59D60", raycast=True)
    write("首页面/横向标题.prefab.json",
          obj("横向标题", [rect(ids, (0, 0), (400, 90)), text(ids, "", 48, INK)],
              [obj("光", [rect(ids, stretch=True), shine_img,
                          {"type": "UIShiny", "width": 0.25, "brightness": 0.6},
                          {"type": "Toggle", "targetGraphic": {"ref": shine_img["id"]}}])]))
    glyph_animations()
    road_animations()
    ids = Ids()
    # Beside the lighthouse: clear of the ring around the current one (radius 100), of 开始识字
    # below it and of the glyph above and to the right.
    oid, tb = button(ids, "模板-竖版标题", "", (150, -10), (80, 250), "#FFFDE7", font_size=40)
    tb["children"][0]["components"][1]["color"] = INK
    write("首页面/模板-竖版标题.prefab.json", tb)
    ids = Ids()
    _, tag = button(ids, "模版-年级标签", "", (0, -250), (400, 150), "#7E57C2", font_size=70)
    write("首页面/模版-年级标签.prefab.json", tag)
    ids = Ids()
    _, plate = button(ids, "模版-诗标题", "", (0, -200), (360, 110), "#FFD54F", font_size=60)
    plate["children"][0]["components"][1]["color"] = INK
    write("首页面/模版-诗标题.prefab.json", plate)
    ids = Ids()
    write("首页面/特效-灯塔光圈粒子.prefab.json",
          obj("特效-灯塔光圈粒子", [rect(ids, (0, 0), (800, 800)),
                                  image(ids, "#FFFFFF", sprite="首页面/光圈")]))
    # The two start-up boxes and the queue.
    for name, title, body, caption in [
            ("更新弹框-强制", "版本更新", "", "去更新"),
            ("更新弹框-提示", "去应用商店更新吧！", "", "去更新")]:
        write("首页面/%s.prefab.json" % name,
              mac.box(name, body, buttons="right", title=title, title_active=True,
                      right_caption=caption))
    write("首页面/SO/更新弹框.json", {"type": "DataPrefabs",
                                     "prefabs": ["首页面/更新弹框-强制", "首页面/更新弹框-提示"]})
    ids = Ids()
    write("首页面/弹框队列.prefab.json",
          obj("弹框队列", [rect(ids, stretch=True),
                           {"type": "DialogueBoxQueueOnParent", "prefabSO": "首页面/SO/更新弹框"}]))
    write("首页面/SO/背景图.json", {"type": "DataImages",
                                   "sprites": ["首页面/背景/%d" % i for i in range(10)]})
    trans = [{"name": str(k + 1), "posOrLocalPos": [300 + k * ROAD_STEP, 80 * math.sin(k * 0.9), 0],
              "rotation": [0, 0, 0], "scale": [1, 1, 1], "note": ""} for k in range(LIGHTHOUSES)]
    write("首页面/SO/首页数据.json", {
        "type": "DataManager",
        "Note": "0 灯塔布局；1 横向标题；other: 灯塔、横向标题、弹框队列",
        "dataTransGroup": [{"title": "灯塔", "dataTrans": trans},
                           {"title": "横向标题", "dataTrans": title_records()}],
        "dataSO": ["首页面/SO/甲骨文动画", "首页面/SO/背景图"],
        "dataGameObject": ["首页面/模板-竖版标题", "首页面/模版-年级标签", "首页面/模版-诗标题",
                           "首页面/特效-灯塔光圈粒子", "首页面/甲骨文粒子", "首页面/甲骨文出现粒子"] +
                          ["首页面/动画/" + name for name, _ in SPOTS],
        "dataSprite": ["首页面/灯塔-暗", "首页面/灯塔-亮"],
        "dataOther": ["首页面/灯塔", "首页面/横向标题", "首页面/弹框队列"]})


def loop_clip(path, length, tracks):
    write(path + ".anim.json", {"name": os.path.basename(path), "loop": True, "length": length,
                                "tracks": tracks})


def looping_controller(path, clip):
    write(path + ".controller.json", {"defaultState": "播放",
                                      "states": [{"name": "播放", "clip": clip}]})


def glyph_animations():
    """The glyphs' animations (character + "2"): the picture swaying or stepping, looping."""
    loop_clip("首页面/动画/甲骨文-摆动", 4, [
        {"path": "", "component": "Transform", "field": "localEulerAngles.z",
         "keys": [[0, 0], [1, -6], [2, 0], [3, 6], [4, 0]]}])
    loop_clip("首页面/动画/甲骨文-走动", 2, [
        {"path": "", "component": "Transform", "field": "localPosition.y",
         "keys": [[0, 0], [0.5, 14], [1, 0], [1.5, 14], [2, 0]]},
        {"path": "", "component": "Transform", "field": "localScale.x",
         "keys": [[0, 1], [1, 1.06], [2, 1]]}])
    looping_controller("首页面/动画/甲骨文-摆动", "首页面/动画/甲骨文-摆动")
    looping_controller("首页面/动画/甲骨文-走动", "首页面/动画/甲骨文-走动")
    paths = []
    for (char, _, _), motion in zip(GLYPHS, ["摆动", "走动"]):
        ids = Ids()
        write("首页面/甲骨文/%s2.prefab.json" % char,
              obj(char + "2", [rect(ids, (0, 0), (200, 200)),
                               image(ids, "#FFFFFFE6", sprite="首页面/甲骨文/" + char),
                               {"type": "Animator", "controller": "首页面/动画/甲骨文-" + motion}]))
        paths.append("首页面/甲骨文/%s2" % char)
    write("首页面/SO/甲骨文动画.json", {"type": "DataPrefabs", "prefabs": paths})
    # Dust under a plain glyph as the lighthouse detector passes it; sparkles for a clickable one.
    for name, colors, burst in [("甲骨文粒子", ("#D7CCC8", "#A1887F"), 14),
                                ("甲骨文出现粒子", ("#FFF59D", "#FFD54F"), 24)]:
        fx = mac.effect(name, duration=1, loop=False, lifetime=(0.6, 1.0), speed=(0.6, 1.6),
                        size=(0.15, 0.3), colors=colors, bursts=[(0, burst)], gravity=-0.1,
                        max_particles=40)
        fx["layer"] = UI
        fx["scale"] = [100, 100, 1]
        fx["components"][0]["main"]["playOnAwake"] = False
        write("首页面/%s.prefab.json" % name, fx)


def road_animations():
    """The animation spots' templates, named like their spots: a fish swims, a windmill turns."""
    loop_clip("首页面/动画/鱼游", 6, [
        {"path": "", "component": "Transform", "field": "localPosition.x",
         "keys": [[0, 0], [3, -260], [6, 0]]},
        {"path": "", "component": "Transform", "field": "localPosition.y",
         "keys": [[0, 0], [1.5, 20], [3, 0], [4.5, 20], [6, 0]]}])
    loop_clip("首页面/动画/风车转", 4, [
        {"path": "", "component": "Transform", "field": "localEulerAngles.z",
         "keys": [[0, 0], [4, -360]]}])
    for name, clip, size in [("鱼", "鱼游", (128, 64)), ("风车", "风车转", (160, 160))]:
        looping_controller("首页面/动画/" + clip, "首页面/动画/" + clip)
        ids = Ids()
        write("首页面/动画/%s.prefab.json" % name,
              obj(name, [rect(ids, (0, 0), size), image(ids, "#FFFFFF", sprite="首页面/动画/" + name),
                         {"type": "Animator", "controller": "首页面/动画/" + clip}]))


def title_records():
    records = []
    lines = ["# The read-along clips of the classical home's horizontal titles, made by",
             "#   scripts/make-audio.sh --list " + CLIP_LIST,
             "# (written by tools/home_content/make_home_content.py)."]
    for name, x, content, clips in TITLES:
        folder = "首页面/朗读/" + name if clips else ""
        records.append({"name": name, "posOrLocalPos": [x, 0, 0], "rotation": [0, 0, 0],
                        "scale": [1, 1, 1], "note": content + "\n音频路径为：" + folder})
        for i, pinyin in enumerate(clips):
            lines.append("content/%s/%02d.ogg\t%s" % (folder, i, pinyin))
    with open(CLIP_LIST, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    return records


def classical_scene():
    ids = Ids()
    host = ids()
    width = 600 + LIGHTHOUSES * ROAD_STEP
    panel_w = width / 10.0
    panels = [obj(str(i), [rect(ids, (i * panel_w, 0), (panel_w, 1242), anchor=(0, 0.5),
                                pivot=(0, 0.5)), image(ids, "#FFFFFF00")]) for i in range(10)]
    bg = obj("背景图", [rect(ids, stretch=True)], panels)
    bg["tag"] = "首页面-背景图"
    markers = []
    for i in range(1, 10):
        m = obj(str(i), [rect(ids, (i * panel_w, 0), (20, 600), anchor=(0, 0.5)),
                         {"type": "BoxCollider2D", "size": [20, 600], "isTrigger": True}])
        m["tag"] = "首页面-中轴线"
        markers.append(m)
    lights = obj("灯塔父物体", [rect(ids, (0, 580), (10, 10), anchor=(0, 0), pivot=(0, 0))])
    lights["tag"] = "首页面-灯塔父物体"
    titles = obj("横向标题", [rect(ids, (0, 900), (10, 10), anchor=(0, 0))])
    titles["tag"] = "首页面-横向标题"
    anim = obj("动画父物体", [rect(ids, (0, 0), (10, 10), anchor=(0, 0))])
    anim["tag"] = "首页面-动画父物体"
    # Glyphs between the lighthouses, where the lighthouse detector meets them, and the text
    # that shows a pressed glyph's modern character.
    glyphs = []
    for char, name, k in GLYPHS:
        g = obj(name, [rect(ids, (300 + k * ROAD_STEP + ROAD_STEP / 2, 170), (200, 200)),
                       image(ids, "#FFFFFF00", raycast=True),
                       {"type": "BoxCollider2D", "size": [200, 200], "isTrigger": True},
                       {"type": "StartSceneOnOracleWord"}],
                [obj("按钮", [rect(ids, (80, 80), (64, 64)),
                              image(ids, "#FFFFFF", sprite="首页面/甲骨文/暂停")], active=False)])
        g["tag"] = "首页面-甲骨文"
        glyphs.append(g)
    modern = obj("今字", [rect(ids, (0, 0), (200, 200)), text(ids, "", 120, "#FFFFFF00")])
    glyph_parent = obj("甲骨文", [rect(ids, (0, 580), (10, 10), anchor=(0, 0), pivot=(0, 0))],
                       glyphs + [modern])
    spots = []
    for name, k in SPOTS:
        spot = obj(name, [rect(ids, (300 + k * ROAD_STEP + ROAD_STEP / 2, 230), (40, 200),
                               anchor=(0, 0)),
                          {"type": "BoxCollider2D", "size": [40, 200], "isTrigger": True}])
        spot["tag"] = "首页面-动画"
        spots.append(spot)
    spot_parent = obj("动画点", [rect(ids, stretch=True)], spots)
    # Floating lights: a template copied next to itself, at these start positions.
    light_id = ids()
    light = obj("光点", [rect(ids, (0, 0), (60, 60), anchor=(0, 0)),
                         image(ids, "#FFFFFF", sprite="首页面/光点")], active=False, oid=light_id)
    light["scale"] = [0, 0, 1]
    light_parent = obj("光点父物体", [rect(ids, stretch=True)], [light])
    # Local positions under the road-wide parent (its pivot is the road's centre), low on the
    # screen: the lights drift up from there.
    light_starts = [[200 + i * (width - 400) / 7.0 - width / 2.0, -420 + 60 * (i % 3), 0]
                    for i in range(8)]
    content_id = ids()
    content = obj("Content", [dict(rect(ids, (0, 0), (width, 1242), anchor=(0, 0.5),
                                        pivot=(0, 0.5)), id=content_id)],
                  [bg, obj("中轴线", [rect(ids, stretch=True)], markers), light_parent, lights,
                   glyph_parent, spot_parent, titles, anim],
                  oid=ids())
    viewport_id = ids()
    viewport = obj("Viewport", [dict(rect(ids, stretch=True), id=viewport_id),
                                {"type": "RectMask2D"}], [content])
    scroll = obj("路", [rect(ids, stretch=True), image(ids, "#B3E5FC", raycast=True),
                        {"type": "ScrollRect", "content": {"ref": content_id},
                         "viewport": {"ref": viewport_id}, "horizontal": True,
                         "vertical": False, "movementType": 2, "inertia": False},
                        {"type": "StartSceneOnScrollContent"}], [viewport])
    detector = obj("灯塔探测器", [rect(ids, (0, -41), (40, 400)),
                                 {"type": "BoxCollider2D", "size": [40, 400], "isTrigger": True},
                                 {"type": "StartSceneOnDetectingLighthouse"}])
    radar = obj("雷达", [rect(ids, (0, 0), (40, 1242)),
                         {"type": "BoxCollider2D", "size": [40, 1242], "isTrigger": True},
                         {"type": "StartSceneOnDetectingRadar"}])
    # Parents, mode switch, log, counters, scroll bar, current character, poem marker.
    switch_text = ids()
    sid, parents = button(ids, "家长界面", "家长界面", (920, 500), (300, 110), ORANGE, font_size=52)
    parents["children"][0]["components"][1]["id"] = switch_text
    # The mode button is a raised key (pressed in on this page); its shadow is made at run time.
    mid, mode = button(ids, "新版首页", "新版首页", (560, 500), (300, 110), "#7AC74F",
                       font_size=52)
    mode["components"].append({"type": "ModeSwitchButton3D"})
    flat(mode)  # its raised face, shadow and highlight are plain rectangles
    log_id = ids()
    limg = mac.rounded(image(ids, "#CFD8DC", raycast=True))
    log_toggle = obj("日志", [rect(ids, (-980, -540), (150, 80)), limg,
                              {"type": "Toggle", "targetGraphic": {"ref": limg["id"]}}],
                     [label_obj(ids, "Label", "日志", (0, 0), (150, 80), 36)[1]], oid=log_id)
    counters = []
    counter_refs = []
    for i, rank in enumerate(["秀才", "举人", "大学士"]):
        tid = ids()
        counters.append(obj(rank, [rect(ids, (0, 50 - i * 50), (380, 50)),
                                   dict(text(ids, "", 34, INK, align=3), id=tid)]))
        counter_refs.append({"ref": tid})
    counter_panel = obj("在线人数", [rect(ids, (-880, 460), (400, 170)),
                                   mac.rounded(image(ids, "#FFFFFFB0"), mac.ROUNDED_PANEL)],
                        counters)
    bar_id = ids()
    bar = obj("滚动条", [rect(ids, (0, -580), (1600, 24)), image(ids, "#90A4AE"),
                         dict({"type": "Slider", "value": 0}, id=bar_id)], active=False)
    word_id = ids()
    word = obj("当前字", [rect(ids, (0, 40), (160, 160)), dict(text(ids, "", 110, "#D84315"),
                                                              id=word_id)])
    mark_id = ids()
    mark = obj("上次的诗", [rect(ids, (0, 200), (90, 90)), image(ids, "#FF7043")], active=False,
               oid=mark_id)
    cord_obj = pull_cord(ids, (300, 621))
    cord_id = ids()
    cord_obj["components"][2]["id"] = cord_id
    # The four parts: four captions, each underlined by a line that draws itself at set-up.
    parts_id = ids()
    parts = []
    for i, caption in enumerate(["识字", "古诗", "拼音", "故事"]):
        parts.append(obj("部分%d" % i, [rect(ids, (-330 + i * 220, 0), (200, 90))],
                         [label_obj(ids, "字", caption, (0, 10), (200, 70), 48, "#5D4037")[1],
                          obj("实线", [rect(ids, (0, -36), (180, 8)),
                                       dict(image(ids, "#FF8F00"), imageType=3, fillMethod=0,
                                            fillOrigin=0, fillAmount=1)])]))
    four = obj("四部分", [rect(ids, (-260, 380), (900, 100))], parts, oid=parts_id)
    children = [scroll, detector, radar, parents, mode, log_toggle, counter_panel, bar, word, mark,
                cord_obj, four,
                label_obj(ids, "标题", "波莫识字·古典", (-100, 520), (900, 130), 90, ORANGE)[1],
                listening_menu.menu_object(ids)]
    f = {"type": "FlowLineStartSceneMono", "id": host, "ContentInScrollView": {"ref": content_id},
         "BtnSwitchInterface": {"ref": sid}, "btnSwitchText": {"ref": switch_text},
         "btnModeSwitch": {"ref": mid}, "pullCordSwitch": {"ref": cord_id},
         "dataManager": "首页面/SO/首页数据", "currentWordOnLighthouse": {"ref": word_id},
         "printLogToggle": {"ref": log_id}, "bar": {"ref": bar_id},
         "currentPoetryMark": {"ref": mark_id}, "onlineUserGeneratorTexts": counter_refs,
         "pauseSprite": "首页面/甲骨文/暂停", "playSprite": "首页面/甲骨文/播放",
         "lightning": {"ref": light_id}, "targetPos": light_starts,
         "fourPartsParent": {"ref": parts_id}}
    c = canvas(ids, children, [f])
    write("scenes/01-首页面-古典模式.json", {"objects": [camera("#B3E5FC"), c]})


def bench_scene():
    """The start-up benchmark's baseline (bench/app/startup.py): a scene of one camera."""
    write("scenes/B-一个相机.json", {"objects": [camera("#000000")]})


def main():
    bench_scene()
    agree_scene()
    load_scene()
    pictures()
    home_scene()
    classical_templates()
    classical_scene()


if __name__ == "__main__":
    main()
