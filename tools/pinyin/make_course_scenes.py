"""The pinyin course's card templates, end popup and scenes (called by make_course_content.py).

Objects are written as the engine's scene files want them; references between objects of one
file are {"ref": id} with ids handed out here. Sprites and clips in component fields are content
paths from the content root ("ZuvoPinYin/Art/..."); course fields read by the course's loader are
course paths ("SO/字母资源").
"""
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
COURSE = os.path.join(ROOT, "content", "ZuvoPinYin")
MIDDLE = 4
UPPER = 1
KAITI = "FangZheng_Kaiti_SDF"
PINYIN = "Mulish_Pinyin_Fixed_SDF"


class Ids:
    def __init__(self):
        self.n = 0

    def __call__(self):
        self.n += 1
        return self.n


ids = Ids()


def ref(obj_or_comp):
    return {"ref": obj_or_comp["id"]}


def obj(name, comps=(), children=(), active=True, tag=None, layer=5):
    o = {"name": name, "id": ids(), "layer": layer, "components": list(comps),
         "children": list(children)}
    if not active:
        o["active"] = False
    if tag:
        o["tag"] = tag
    return o


def comp(kind, **fields):
    c = {"type": kind, "id": ids()}
    c.update(fields)
    return c


def rect(pos=(0, 0), size=(100, 100), amin=(0.5, 0.5), amax=(0.5, 0.5), pivot=(0.5, 0.5)):
    return comp("RectTransform", anchorMin=list(amin), anchorMax=list(amax), pivot=list(pivot),
                anchoredPosition=list(pos), sizeDelta=list(size))


def stretch():
    return rect((0, 0), (0, 0), (0, 0), (1, 1))


def image(color="#FFFFFF", sprite=None, raycast=False, **extra):
    c = comp("Image", color=color, raycastTarget=raycast, **extra)
    if sprite:
        c["sprite"] = sprite
    return c


def text(value, size=60, color="#323232", font=KAITI, align=MIDDLE, raycast=False):
    return comp("Text", text=value, fontSize=size, color=color, font=font, alignment=align,
                raycastTarget=raycast)


def label(name, value, pos, size, font_size=60, color="#323232", font=KAITI, align=MIDDLE):
    return obj(name, [rect(pos, size), text(value, font_size, color, font, align)])


def button_obj(name, caption, pos, size, color, text_color="#FFFFFF", font_size=64, active=True,
               extra=()):
    img = image(color, raycast=True)
    btn = comp("Button", targetGraphic=ref(img))
    o = obj(name, [rect(pos, size), img, btn], [label("Label", caption, (0, 0), size, font_size,
                                                       text_color)] + list(extra), active=active)
    return o, btn


def juicy_button(name, caption, pos, size, font_size=56, depth=12, face="#FFFFFF",
                 stroke="#C7C7C7", shadow="#C7C7C7", text_color="#7B7B7B", active=True,
                 kind="JuicyButton"):
    """The springy button: FaceGroup (outline, MainFace fill, Label) raised `depth` over Shadow."""
    w, h = size
    shadow_o = obj("Shadow", [rect((0, -depth / 2), (w, h - depth)), image(shadow)])
    main_o = obj("MainFace", [rect((0, 0), (w - 10, h - depth - 10)), image(face)])
    caption_o = label("Label", caption, (0, 0), (w - 20, h - depth - 10), font_size, text_color)
    face_o = obj("FaceGroup", [rect((0, depth / 2), (w, h - depth)), image(stroke)],
                 [main_o, caption_o])
    hit = image("#FFFFFF00", raycast=True)
    btn = comp(kind, targetGraphic=ref(hit))
    o = obj(name, [rect(pos, size), hit, btn], [shadow_o, face_o], active=active)
    return o, btn


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def card_root(name, card, children):
    return obj(name, [stretch(), card], children)


# --- Card templates ------------------------------------------------------------------------

def guide_tutorial():
    bg_img = image("#FFF8E7")
    background = obj("Background", [stretch(), bg_img])
    title = label("Title", "", (0, 390), (1800, 160), 96)
    container = obj("Container", [rect((0, -40), (1500, 700))])
    start = obj("Start", [rect((-900, -450), (10, 10))])
    card = comp("GuideTutorialCard", cardType="GuideTutorial", courseSyllabus="SO/总课程",
                letterResourceCollection="SO/字母资源", letterImagePrefab="Prefabs/字母泡泡",
                backgroundImage=ref(bg_img), startPosition=ref(start),
                destinationContainer=ref(container), titleText=ref(title["components"][1]))
    return card_root("卡片：操作引导", card, [background, title, container, start])


def display_hint():
    title = label("Title", "", (0, 390), (1800, 160), 110, "#2060C0", PINYIN)
    content = label("Content", "", (-400, -50), (800, 700), 64, "#323232", KAITI, UPPER)
    sticker_img = image("#FFFFFF", raycast=True)
    sticker = obj("Sticker", [rect((0, 0), (300, 300)), sticker_img])
    card = comp("DisplayHintCard", cardType="DisplayHint", stickerImage=ref(sticker_img),
                handHintSprites=["ZuvoPinYin/Art/小手/0", "ZuvoPinYin/Art/小手/1"])
    return card_root("卡片：知识讲解", card, [title, content, sticker])


def reward():
    animator = comp("Animator", controller="ZuvoPinYin/Anim/奖励")
    panel = obj("Panel", [rect((0, 0), (1300, 760)), image("#FFF1C1"), animator])
    card = comp("DisplayRewardCard", cardType="DisplayReward", rewardIcon="★",
                celebrationAnimator=ref(animator))
    return card_root("卡片：奖励", card, [
        panel, label("Icon", "", (0, 160), (400, 300), 240, "#FFB020", PINYIN),
        label("Title", "", (0, -60), (1200, 140), 100), label("Description", "", (0, -200), (1200, 100), 56)])


def result():
    panel = obj("Panel", [rect((0, 0), (1400, 800)), image("#E8F7E0")])
    card = comp("DisplayResultCard", cardType="DisplayResult", enableDebugLog=True)
    return card_root("卡片：学习检查点", card, [
        panel, label("Title", "", (0, 260), (1300, 140), 100),
        label("Description", "", (0, 120), (1300, 100), 56),
        label("Stats", "", (0, -140), (1300, 320), 60, "#2E7D32")])


def transition():
    fill = obj("Fill", [rect((0, 0), (0, 0), (0, 0), (0, 1)), image("#22C2FF")])
    slider = comp("Slider", fillRect=ref(fill["components"][0]), interactable=False)
    bar = obj("Progress", [rect((0, -200), (1000, 40)), image("#DDDDDD"), slider], [fill])
    title = label("Title", "", (0, 120), (1600, 160), 110)
    animator = comp("Animator", controller="ZuvoPinYin/Anim/环节过渡")
    title["components"].append(animator)
    card = comp("GuideTransitionCard", cardType="GuideTransition", transitionAnimator=ref(animator))
    return card_root("卡片：环节过渡", card, [
        title, label("Description", "", (0, -40), (1600, 100), 56), bar])


def tone_intro():
    path = obj("背景", [rect((0, 60), (1600, 420)), image("#FFFFFF", "ZuvoPinYin/Art/声调路线")])
    bears = []
    for i in range(4):
        bears.append(obj(f"Bear{i + 1}", [rect((-600 + 400 * i, 60), (300, 300)),
                                          image("#FFFFFF", f"ZuvoPinYin/Art/小熊/{i + 1}")],
                         active=False))
    title = label("Title", "拼音四声调", (0, 400), (1800, 140), 96)
    replay, replay_btn = juicy_button("Replay", "再听一遍", (0, -360), (420, 150), font_size=56,
                                      face="#9CCC65", stroke="#7CB342", shadow="#558B2F",
                                      text_color="#FFFFFF", active=False)
    source = comp("AudioSource")
    view = comp("GuideToneIntroView",
                toneAudioClips=[f"ZuvoPinYin/Audio/声调/{i}" for i in range(1, 5)],
                bearImages=[ref(b) for b in bears], audioSource=ref(source),
                titleText=ref(title["components"][1]), replayButton=ref(replay_btn),
                tonePathRoot_zandor_20260619=ref(path["components"][0]))
    holder = obj("ToneIntro", [stretch(), view, source], [path] + bears + [title, replay])
    card = comp("GuideToneIntroCard", cardType="GuideToneIntro")
    return card_root("卡片：四声调", card, [holder])


def stand_in(name, label_text, card_type):
    right, _ = button_obj("算对", "算对", (-260, -110), (380, 130), "#43A047", font_size=56)
    wrong, _ = button_obj("算错", "算错", (260, -110), (380, 130), "#E53935", font_size=56)
    card = comp("StandInCard", cardType=card_type, kindLabel=label_text)
    return card_root(name, card, [
        obj("Panel", [rect((0, 140), (1500, 640)), image("#EEF3FA")]),
        label("Kind", "", (0, 370), (1400, 120), 64, "#5C6BC0"),
        label("Content", "", (0, 160), (1400, 260), 150, "#2060C0", PINYIN), right, wrong])


def bubble():
    ring = obj("泡泡", [stretch(), image("#FFFFFF", "ZuvoPinYin/Art/泡泡")])
    return obj("字母泡泡", [rect((0, 0), (220, 220)), image("#FFFFFF", preserveAspect=True)], [ring])


def end_popup():
    back, back_btn = button_obj("回到首页", "回到首页", (0, -200), (520, 150), "#FF8F00", font_size=64)
    # The app's rounded pictures (scripts/make-panels.py), nine-sliced.
    back["components"][1].update(sprite="图集/圆角#按钮", imageType=1)
    back_btn["pressedSprite"] = "图集/圆角#按钮-按下"
    box = comp("ZuvoPinYin.DialogueBox", btnRight=ref(back_btn))
    return obj("弹窗-课后练习结束", [stretch(), image("#00000099", raycast=True), box], [
        obj("背板", [rect((0, 0), (1200, 760)), image("#FFFDF5", "图集/圆角#面板", imageType=1)]),
        label("标题", "太棒了！", (0, 200), (1100, 160), 110, "#FF8F00"),
        label("说明", "这一课学完了，回到首页看看吧", (0, 40), (1100, 100), 56), back])


TEMPLATES = {
    "卡片：操作引导": guide_tutorial, "卡片：知识讲解": display_hint, "卡片：奖励": reward,
    "卡片：学习检查点": result, "卡片：环节过渡": transition, "卡片：四声调": tone_intro,
    "字母泡泡": bubble, "控件：弹性按钮": lambda: juicy_button("控件：弹性按钮", "a", (0, 0), (360, 170))[0],
}
STAND_INS = []  # every question card has its template now


# --- Exercise cards ------------------------------------------------------------------------
# Items the views make from a hidden template child take their text as their name at run time
# only through their label: scripts reach them with "#TEXT".

SFX = "ZuvoPinYin/Audio/音效/"


def option_slot(name, pos, size=(380, 440)):
    """A listen-and-choose slot: a springy button with its sticker over its label."""
    o, btn = juicy_button(name, "", pos, size, font_size=80, text_color="#2060C0")
    face = o["children"][1]
    caption = face["children"][1]
    caption["components"][0] = rect((0, -140), (size[0] - 30, 120))
    caption["components"][1]["font"] = PINYIN
    sticker = image("#FFFFFF", preserveAspect=True)
    face["children"].insert(1, obj("Sticker", [rect((0, 50), (240, 240)), sticker]))
    return o, {"juicyButton": ref(btn), "stickerImage": ref(sticker),
               "label": ref(caption["components"][1])}


def listen_choose():
    audio, audio_btn = button_obj("AudioButton", "听一听", (0, 330), (420, 150), "#FFB300",
                                  font_size=60)
    slots, configs = [], []
    for i in range(4):
        o, c = option_slot(f"Option{i + 1}", (-690 + 460 * i, -40))
        slots.append(o)
        configs.append(c)
    feedback = label("CorrectFeedback", "答对了！", (0, 200), (800, 120), 80, "#43A047")
    feedback["active"] = False
    source = comp("AudioSource", playOnAwake=False)
    view = comp("ListenChooseView", audioButton=ref(audio_btn), optionCards=configs,
                correctFeedback=ref(feedback), audioSource=ref(source))
    holder = obj("View", [stretch(), view, source], [audio] + slots + [feedback])
    card = comp("ListenChooseCard", cardType="Question", enableDebugLog=True)
    return card_root("卡片：听音选择", card, [holder])


def wave_bars(name, pos, count, size=(300, 90), bar=12):
    """A row of `count` bars (WaveformVisualizer takes its images)."""
    step = size[0] / count
    bars = [obj(f"Bar{i + 1}", [rect((-size[0] / 2 + step * (i + 0.5), 0), (bar, 20)),
                                image("#42A5F5")]) for i in range(count)]
    viz = comp("WaveformVisualizer", waveformBars=[ref(b["components"][1]) for b in bars],
               maxHeight=1.0, minHeight=0.1)
    return obj(name, [rect(pos, size), viz], bars), viz


def listen_match():
    audio, texts, labels, vizes = [], [], [], []
    for i in range(3):
        y = 250 - 260 * i
        viz_o, viz = wave_bars("Waveform", (0, 0), 16)
        img = image("#E3F2FD", raycast=True)
        btn = comp("Button", targetGraphic=ref(img))
        audio.append((obj(f"AudioButton{i + 1}", [rect((-420, y), (460, 200)), img, btn],
                          [viz_o]), btn))
        vizes.append(viz)
        t_img = image("#FFF8E1", raycast=True)
        t_btn = comp("Button", targetGraphic=ref(t_img))
        t_label = label("Label", "", (0, 0), (420, 190), 110, "#2060C0", PINYIN)
        texts.append((obj(f"TextButton{i + 1}", [rect((420, y), (460, 200)), t_img, t_btn],
                          [t_label]), t_btn))
        labels.append(t_label["components"][1])
    source = comp("AudioSource", playOnAwake=False)
    view = comp("ListenMatchView",
                **{f"audioButton{i + 1}": ref(audio[i][1]) for i in range(3)},
                **{f"textButton{i + 1}": ref(texts[i][1]) for i in range(3)},
                **{f"text{i + 1}": ref(labels[i]) for i in range(3)},
                **{f"waveformVisualizer{i + 1}": ref(vizes[i]) for i in range(3)},
                selectionSound=SFX + "0", errorSound=SFX + "1")
    title = label("Title", "听一听，连一连", (0, 470), (1400, 120), 72)
    holder = obj("View", [stretch(), view, source],
                 [title] + [a[0] for a in audio] + [t[0] for t in texts])
    card = comp("ListenMatchCard", cardType="Question", enableDebugLog=True)
    return card_root("卡片：听音配对", card, [holder])


def drag_match():
    slot_img = image("#4DB3FF")
    hint = label("Hint", "?", (0, 0), (220, 220), 130, "#FFFFFF", PINYIN)
    slot = obj("TargetSlot", [rect((0, 160), (240, 240)), slot_img], [hint])
    tile = obj("Tile", [rect((0, 0), (120, 120)), image("#4DB3FF", raycast=True)],
               [label("Label", "", (0, 0), (120, 120), 72, "#FFFFFF", PINYIN)], active=False)
    options = obj("Options", [rect((0, -220), (1600, 160))])
    instruction = label("Instruction", "", (0, 420), (1400, 110), 68)
    progress = label("Progress", "", (760, 420), (360, 90), 52, "#757575")
    source = comp("AudioSource", playOnAwake=False)
    view = comp("DragMatchView", targetSlot=ref(slot["components"][0]),
                targetHintText=ref(hint["components"][1]), targetSlotImage=ref(slot_img),
                optionsContainer=ref(options["components"][0]), optionPrefab=ref(tile),
                optionSpacing=40, instructionText=ref(instruction["components"][1]),
                progressText=ref(progress["components"][1]), wrongSound=SFX + "1")
    holder = obj("View", [stretch(), view, source], [instruction, progress, slot, options, tile])
    card = comp("DragMatchCard", cardType="Question", useTestData=False, enableDebugLog=True)
    return card_root("卡片：拖拽配对", card, [holder])


def match_pairs():
    picture, _ = juicy_button("Picture", "", (0, 0), (240, 200), active=False)
    content = image("#FFFFFF", preserveAspect=True)
    picture["children"][1]["children"].append(obj("Content", [rect((0, 0), (160, 160)), content]))
    letter, _ = juicy_button("Letter", "", (0, 0), (240, 200), font_size=96, text_color="#2060C0",
                             active=False)
    letter["children"][1]["children"][1]["components"][1]["font"] = PINYIN

    def column(name, x):
        group = comp("VerticalLayoutGroup", spacing=30, childAlignment=4,
                     childForceExpandWidth=False, childForceExpandHeight=False)
        return obj(name, [rect((x, -20), (260, 820)), group])

    left, right = column("Left", -520), column("Right", 520)
    line = comp("LineRenderer", startWidth=0.08, endWidth=0.08, startColor="#FF8F00",
                endColor="#FF8F00", useWorldSpace=True)
    line_o = obj("Line", [line], layer=0)
    view = comp("MatchPairsView", leftContainer=ref(left["components"][0]),
                rightContainer=ref(right["components"][0]), lineRenderer=ref(line),
                imagePrefab=ref(picture), imagePrefabContentImage=ref(content),
                letterButtonPrefab=ref(letter))
    title = label("Title", "连一连", (0, 470), (1400, 120), 72)
    holder = obj("View", [stretch(), view], [title, left, right, line_o, picture, letter])
    card = comp("MatchPairsCard", cardType="Question", enableDebugLog=True)
    return card_root("卡片：连连看", card, [holder])


def runner():
    player = obj("Player", [rect((0, 0), (160, 160)), image("#FFFFFF", "图片/男孩")])
    bubble = obj("Bubble", [rect((800, 0), (150, 150)), image("#FFFFFF", "ZuvoPinYin/Art/泡泡")],
                 [label("Label", "", (0, 0), (150, 150), 72, "#1B3A5C", PINYIN)], active=False)
    spawn = obj("SpawnArea", [rect((0, 0), (1800, 500))], [bubble])
    area = obj("PlayArea", [rect((-200, -40), (1800, 600)), image("#E8F5E9")], [spawn, player])
    fill = obj("Fill", [rect((0, 0), (0, 0), (0, 0), (0, 1)), image("#43A047")])
    slider = comp("Slider", fillRect=ref(fill["components"][0]), interactable=False)
    bar = obj("Progress", [rect((500, 420), (600, 36)), image("#DDDDDD"), slider], [fill])
    progress = label("ProgressText", "", (500, 360), (600, 80), 48, "#757575")
    target = label("TargetText", "", (-400, 410), (900, 120), 80, "#2060C0")
    down, down_btn = button_obj("btnLeft", "下", (-900, -200), (180, 180), "#1E88E5", font_size=80)
    up, up_btn = button_obj("btnRight", "上", (-900, 40), (180, 180), "#1E88E5", font_size=80)
    view = comp("RunnerCollectView", playerTransform=ref(player["components"][0]),
                spawnArea=ref(spawn["components"][0]), bubblePrefab=ref(bubble),
                progressSlider=ref(slider), progressText=ref(progress["components"][1]),
                targetPinyinText=ref(target["components"][1]), btnLeft=ref(down_btn),
                btnRight=ref(up_btn), wrongSound=SFX + "1")
    holder = obj("View", [stretch(), view], [area, bar, progress, target, down, up])
    card = comp("RunnerCollectCard", cardType="Question", enableDebugLog=True)
    return card_root("卡片：跑酷收集", card, [holder])


def listen_repeat():
    letter = label("Letter", "", (0, 280), (700, 300), 240, "#2060C0", PINYIN)
    play, play_btn = button_obj("PlayButton", "听一听", (-330, -150), (380, 150), "#FFB300",
                                font_size=60)
    icon = image("#E53935", raycast=True)
    rec_btn = comp("Button", targetGraphic=ref(icon))
    record = obj("RecordButton", [rect((330, -150), (380, 150)), icon, rec_btn],
                 [label("Label", "跟我读", (0, 0), (380, 150), 60, "#FFFFFF")])
    before = label("BeforeRecording", "点红色按钮，跟着读一读", (0, 60), (1200, 100), 56, "#757575")
    bars = [obj(f"Bar{i + 1}", [rect((-380 + 40 * i, 0), (24, 5)), image("#42A5F5")])
            for i in range(20)]
    wave = obj("Waveform", [rect((0, 60), (820, 140))], bars, active=False)
    source = comp("AudioSource", playOnAwake=False)
    view = comp("ListenRepeatView", letterText=ref(letter["components"][1]),
                playButton=ref(play_btn), recordButton=ref(rec_btn), recordIcon=ref(icon),
                beforeRecordingUI=ref(before), waveformContainer=ref(wave), audioSource=ref(source))
    holder = obj("View", [stretch(), view, source], [letter, before, wave, play, record])
    card = comp("ListenRepeatCard", cardType="ListenRepeat", enableDebugLog=True)
    return card_root("卡片：跟读", card, [holder])


def listen_assemble():
    """Listen and assemble: the answer row (the locked initial, then the placed final) over the
    bank; the token and the placeholder are hidden templates the view copies."""
    token, token_btn = juicy_button("Token", "", (0, 0), (200, 200), font_size=110,
                                    text_color="#2060C0", active=False, kind="TokenWidget")
    # Its parts stretch with it: the merged token is the same template made wider.
    depth = 12
    shadow, face = token["children"]
    shadow["components"][0] = rect((0, -depth / 2), (0, -depth), (0, 0), (1, 1))
    face["components"][0] = rect((0, depth / 2), (0, -depth), (0, 0), (1, 1))
    face["children"][0]["components"][0] = rect((0, 0), (-10, -10), (0, 0), (1, 1))
    face["children"][1]["components"][0] = rect((0, 0), (-20, -10), (0, 0), (1, 1))
    caption = face["children"][1]["components"][1]
    caption["font"] = PINYIN
    token_btn["label"] = ref(caption)
    token_btn["clickSound"] = 8  # SoundType::ListenAssembleView_Click (enums are stored as numbers)
    placeholder = obj("Placeholder", [rect((0, 0), (200, 200)), image("#E6E6E6")], active=False)
    answers_rect = rect((0, 200), (1300, 260))
    layout = comp("DynamicTokenLayoutManager", tokenSpacing=24, animationDuration=0.2)
    answers = obj("Answers", [answers_rect, image("#FFF8E1"), layout])
    # The bank stays clear of the lesson frame's answer hint, which stands 430 units high over
    # the bottom edge.
    bank_rect = rect((0, -60), (1700, 240))
    bank = obj("Bank", [bank_rect])
    title = label("Title", "", (0, 420), (1400, 120), 80, "#2060C0", PINYIN)
    character, character_btn = juicy_button("Character", "听", (-820, 200), (220, 220),
                                            font_size=96, face="#FFE082", stroke="#FFB300",
                                            shadow="#FF8F00", text_color="#5D4037")
    sources = [obj(n, [comp("AudioSource", playOnAwake=False)], layer=0)
               for n in ("PromptAudio", "TokenAudio", "OptionsAudio")]
    view = comp("ListenAssembleView", questionNameText=ref(title["components"][1]),
                answersContainer=ref(answers_rect), optionsContainer=ref(bank_rect),
                answerLayoutManager=ref(layout), optionTokenSpacing=24, tokenMoveDuration=0.3,
                characterJuicyButton=ref(character_btn),
                promptAudioSource=ref(sources[0]["components"][0]),
                tokenAudioSource=ref(sources[1]["components"][0]),
                optionsAudioSource=ref(sources[2]["components"][0]),
                tokenPrefab=ref(token), tokenPlaceHolder=ref(placeholder))
    character_btn["onClick"] = [{"target": ref(view), "method": "HandlePromptButtonClicked"}]
    holder = obj("View", [stretch(), view],
                 [title, character, answers, bank, token, placeholder] + sources)
    card = comp("ListenAssembleCard", cardType="Question", enableDebugLog=True)
    return card_root("卡片：听音拼装", card, [holder])


def pinyin_flow():
    """The rhythm game: bubbles drift along the track to the line; one button per pinyin below."""
    line = obj("DetectionLine", [rect((-600, 0), (10, 520)), image("#FF7043CC")])
    bubble = obj("Bubble", [rect((0, 0), (110, 110)), image("#FFFFFF", "ZuvoPinYin/Art/听音斩/气泡")],
                 [label("Label", "", (0, 0), (110, 110), 52, "#FFFFFF", PINYIN)], active=False)
    track = obj("ScrollTrack", [rect((0, 150), (2000, 560)), image("#E3F2FD")], [line, bubble])
    panel_layout = comp("HorizontalLayoutGroup", childAlignment=MIDDLE, spacing=24,
                        childForceExpandWidth=False, childForceExpandHeight=False)
    panel = obj("BottomPanel", [rect((0, -400), (2000, 200)), panel_layout])
    button_img = image("#FFFFFF", raycast=True)
    button = obj("OptionButton", [rect((0, 0), (180, 150)), button_img,
                                  comp("Button", targetGraphic=ref(button_img))],
                 [label("Label", "", (0, 0), (180, 150), 104, "#FFFFFF", PINYIN)], active=False)
    fill_img = image("#43A047", imageType=3, fillMethod=0, fillAmount=0)
    fill = obj("Fill", [stretch(), fill_img])
    bar = obj("ProgressBar", [rect((0, 470), (900, 30)), image("#DDDDDD")], [fill])
    phase2 = obj("Phase2ProgressBar", [rect((0, 430), (900, 20)), image("#BDBDBD")], active=False)
    statuses = [label(name, "", (0, -230), (1200, 100), 64, "#6B4B3A") for name in
                ("MissCountText", "ComboText", "RewardText", "CompletionText", "StageTipText")]
    for status in statuses:
        status["active"] = False
    popup = obj("RewardPopup", [rect((0, -230), (600, 100))], active=False)
    view = comp("PinyinFlowView", scrollTrack=ref(track["components"][0]),
                detectionLine=ref(line["components"][0]), bottomPanel=ref(panel["components"][0]),
                progressBarFill=ref(fill_img), phase2ProgressBar=ref(phase2),
                stageTipText=ref(statuses[4]["components"][1]), bubblePrefab=ref(bubble),
                buttonPrefab=ref(button), scrollSpeed=200, bubbleSpacing=400,
                correctColor="#4DCC66")
    holder = obj("View", [stretch(), view], [track, panel, bar, phase2] + statuses + [popup, button])
    card = comp("PinyinFlowCard", cardType="Question", enableDebugLog=True)
    return card_root("卡片：拼音节奏", card, [holder])


EXERCISES = {
    "卡片：听音选择": listen_choose, "卡片：听音配对": listen_match, "卡片：拖拽配对": drag_match,
    "卡片：连连看": match_pairs, "卡片：跑酷收集": runner, "卡片：跟读": listen_repeat,
    "卡片：听音拼装": listen_assemble,
    "卡片：拼音节奏": pinyin_flow,
}

# The authored listen-and-assemble questions on the lesson scene's resources (written by
# make_course_content.py).
ASSEMBLE_QUESTIONS = []


# --- Scenes --------------------------------------------------------------------------------

def camera():
    return {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
            "components": [{"type": "Camera", "orthographicSize": 6.21, "backgroundColor": "#FDF6E3"}]}


def canvas(children):
    # Expand: on 16:9 and wider it matches the height as before; on a tablet's 4:3 the canvas
    # grows taller instead of cropping the sides of the 2208-wide frame (the home's root keeps
    # its authored size there).
    return obj("Canvas", [comp("RectTransform"), comp("Canvas"),
                          comp("CanvasScaler", referenceResolution=[2208, 1242], matchWidthOrHeight=1,
                               screenMatchMode=1)],
               children, tag="Canvas")


def lesson_scene():
    close, close_btn = button_obj("BtnClose", "✕", (90, -80), (120, 120), "#FF7043", font_size=64)
    close["components"][0] = rect((90, -80), (120, 120), (0, 1), (0, 1))
    fill = obj("Fill", [rect((0, 0), (0, 0), (0, 0), (0, 1)), image("#22C2FF")])
    slider = comp("Slider", fillRect=ref(fill["components"][0]))
    # The bar leaves room for the close button and the counter on the narrowest canvas, 2208
    # reference pixels wide.
    progress = obj("Progress", [rect((0, -80), (1040, 36), (0.5, 1), (0.5, 1)), image("#E0E0E0"), slider],
                   [fill])
    page_text = text("", 64, "#323232", PINYIN)
    page = obj("PageNumber", [rect((-150, -80), (240, 100), (1, 1), (1, 1)), page_text])
    top = obj("TopBar", [stretch()], [close, progress, page])

    states = [("NormalNext", "继续", "#43A047"), ("Unselected", "请先选择", "#BDBDBD"),
              ("Selected", "检查", "#1E88E5"), ("Incorrect", "再试一次", "#E53935"),
              ("Correct", "答对了！继续", "#43A047")]
    bottom_children, configs = [], []
    for state, caption, color in states:
        extra = []
        if state == "Incorrect":
            extra = [obj("提示", [rect((0, 190), (900, 220)), image("#FFFFFFEE")],
                         [label("Text", "", (0, 0), (880, 210), 52, "#C62828")], active=False)]
        o, b = button_obj(state, caption, (0, 0), (560, 150), color, font_size=60, extra=extra)
        bottom_children.append(o)
        configs.append({"state": state, "gameObject": ref(o), "button": ref(b)})
    disabled = obj("Disabled", [rect((0, 0), (10, 10))])
    bottom_children.append(disabled)
    configs.append({"state": "Disabled", "gameObject": ref(disabled)})
    bottom = obj("BottomBar", [rect((0, 130), (600, 160), (0.5, 0), (0.5, 0))], bottom_children)

    confirm, confirm_btn = button_obj("确认退出", "确认退出", (-300, 0), (400, 130), "#E53935",
                                      font_size=56)
    cancel, cancel_btn = button_obj("继续学习", "继续学习", (300, 0), (400, 130), "#43A047",
                                    font_size=56)
    buttons = obj("Buttons", [rect((0, -140), (1100, 300))], [confirm, cancel])
    exit_dialog = obj("ExitDialog", [stretch(), image("#00000088", raycast=True)], [
        obj("Box", [rect((0, 0), (1200, 700)), image("#FFFFFF")]),
        label("Question", "要退出这节课吗？", (0, 150), (1100, 140), 80), buttons], active=False)
    celebration = obj("Celebration", [rect((0, 0), (1000, 500)), image("#FFF59D")],
                      [label("Text", "太棒了！", (0, 0), (900, 300), 140, "#FF8F00")], active=False)
    view = comp("LessonUIView", btnClose=ref(close_btn), progressBar=ref(slider),
                pageNumberText=ref(page_text), exitConfirmDialog=ref(exit_dialog),
                confirmExitButton=ref(confirm_btn), cancelExitButton=ref(cancel_btn),
                celebrationDialog=ref(celebration), buttonConfigs=configs)
    frame = obj("LessonFrame", [stretch(), view], [top, bottom, exit_dialog, celebration])

    container = obj("CardContainer", [stretch()])
    # The driver sits in the canvas's tree: references between objects hold within one root.
    driver_slot = []
    cv = canvas([obj("背景", [stretch(), image("#FDF6E3")]), container, frame] + driver_slot)
    mappings = [("GuideTutorial", "卡片：操作引导"), ("DisplayHint", "卡片：知识讲解"),
                ("ListenRepeat", "卡片：跟读"), ("DisplayReward", "卡片：奖励"),
                ("DisplayResult", "卡片：学习检查点"), ("GuideTransition", "卡片：环节过渡"),
                ("GuideToneIntro", "卡片：四声调"), ("Question", "卡片：听音选择"),
                ("FinalReview", "卡片：听音选择")]
    resources = comp("LessonResourceManager", letterResourceCollection="SO/字母资源",
                     cardPrefabs=[{"cardType": t, "prefab": "Prefabs/" + p, "description": ""}
                                  for t, p in mappings],
                     listenAssembleQuestions=list(ASSEMBLE_QUESTIONS))
    controller = comp("LessonController", resourceManager=ref(resources), cardContainer=ref(container),
                      lessonUIView=ref(view), enableDebugLog=True,
                      soundSlashSpeakerIcon_zandor_20260615="ZuvoPinYin/Art/听音斩/喇叭",
                      soundSlashOptionSprite_zandor_20260618="ZuvoPinYin/Art/听音斩/气泡",
                      soundSlashOptionPinyinFont_zandor_20260618=PINYIN)
    driver = obj("LessonController", [controller, resources], layer=0)
    cv["children"].append(driver)
    return {"objects": [camera(), cv]}


HOME_ART = "ZuvoPinYin/Art/首页/"
CARD_SIZE = (600, 760)
CARD_SPACING = 160


def home_card(i, row):
    """The card template of lesson i: its background (the carousel swaps the picture), day and
    topic. The card's own image has no picture: the carousel hides it and keeps the card tappable
    through its background."""
    desc = row["contentDescription"].split("：", 1)[-1].split("（")[0]
    background = obj("Background", [stretch(), image("#FFFFFF", HOME_ART + "卡片-unlearned",
                                                     raycast=True)])
    return obj(f"第{i + 1}课", [rect((0, 0), CARD_SIZE), image("#FFFFFF")], [
        background, label("DayLabel", f"第{i + 1}课", (0, 210), (540, 160), 110, "#5D4037"),
        label("Description", desc, (0, -60), (520, 320), 60, "#424242")])


def corner(name, comps, pos, size, children=(), a=(1, 1), active=True):
    return obj(name, [rect(pos, size, a, a)] + list(comps), children, active=active)


def home_scene():
    with open(os.path.join(COURSE, "SO", "总课程.json"), encoding="utf-8") as f:
        syllabus = json.load(f)
    card_paths = []
    for i, row in enumerate(syllabus["schedule"]):
        path = f"Prefabs/首页课时卡片/{i + 1:02d}"
        write(os.path.join(COURSE, path + ".prefab.json"), home_card(i, row))
        card_paths.append(path)

    # The snapping list: the carousel scroller on the card container is its drag surface. Side
    # cards fade rather than shrink: a scaled label is rasterised again at every new size.
    surface = comp("CarouselScroller", elementWidth=CARD_SIZE[0], spacing=CARD_SPACING, loop=False,
                   snap=True, snapDuration=0.25, fadeDistance=2, minScale=1, minAlpha=0.7)
    content_rect = rect((0, 0), (0, 800), (0, 0.5), (1, 0.5))
    content = obj("Content", [content_rect, surface])
    snap_list = comp("ZuvoPinYin.SnapScrollList", dragSurface=ref(surface))
    play_img = image("#FFFFFF", HOME_ART + "开始", raycast=True)
    play = obj("PlayButton", [rect((0, -480), (170, 170)), play_img,
                              comp("Button", targetGraphic=ref(play_img))], active=False)
    lock = obj("LockTip", [rect((0, -480), (700, 110)),
                           text("这一课还没有开放", 56, "#9E9E9E")], active=False)
    scroller = obj("Scroller", [rect((0, -40), (0, 1000), (0, 0.5), (1, 0.5)), snap_list],
                   [content, play, lock])
    carousel = comp("ZuvoPinYin.FeatureShowcaseCarouselMono", advancedScroller=ref(snap_list),
                    cardContainer=ref(content_rect), syllabus="SO/总课程", featurePrefabs=card_paths,
                    playButton=ref(play), learnedSprite=HOME_ART + "卡片-learned",
                    unlearnedSprite=HOME_ART + "卡片-unlearned",
                    currentSprite=HOME_ART + "卡片-current",
                    learnedStampSprite_zandor_20260608=HOME_ART + "已学", lockTip=ref(lock),
                    enableDebugLog=True)
    carousel_o = obj("Carousel", [stretch(), carousel], [scroller])

    # The header: level, stars, progress over the 21 lessons, the avatar on its coloured disc.
    disc = image("#FFCED4", HOME_ART + "圆盘", raycast=True)
    picture = image("#FFFFFF", HOME_ART + "女孩")
    avatar_button = comp("Button", targetGraphic=ref(disc))
    avatar = corner("AvatarButton", [disc, avatar_button], (-130, -120), (190, 190),
                    [obj("Avatar", [rect((0, 0), (170, 170)), picture])])
    level = corner("LevelText", [text("Lv.0", 80, "#FF8F00", PINYIN, 3)], (-620, -90), (260, 110))
    star = corner("Star", [text("★", 80, "#FFB300", PINYIN)], (-400, -90), (100, 110))
    score = corner("ScoreText", [text("0", 80, "#5D4037", PINYIN, 3)], (-260, -90), (180, 110))
    fill = obj("Fill", [rect((0, 0), (0, 0), (0, 0), (0, 1)), image("#22C2FF")])
    bar_slider = comp("Slider", fillRect=ref(fill["components"][0]), minValue=0, maxValue=21,
                      interactable=False)
    bar = corner("LevelProgress", [image("#E0E0E0"), bar_slider], (-470, -175), (440, 30), [fill])
    header = obj("Header", [stretch()], [level, star, score, bar, avatar])
    title = obj("Title", [rect((0, -120), (900, 180), (0.5, 1), (0.5, 1)),
                          text("拼音课", 130, "#FF8F00")])
    root_rect = rect((0, 0), (2208, 1242))
    root = obj("Root", [root_rect, comp("UIRootAdapter")], [title, carousel_o, header])

    controller = comp("HomePageController", carousel=ref(carousel), avatarButton=ref(avatar_button),
                      uiRoot=ref(root_rect), avatarImage=ref(picture), avatarBgImage=ref(disc),
                      boyAvatar=HOME_ART + "男孩", girlAvatar=HOME_ART + "女孩",
                      levelText=ref(level["components"][1]), scoreText=ref(score["components"][1]),
                      levelProgressBar=ref(bar_slider), userProfilePrefabPath="02弹框/弹框-个人数据",
                      enableDebugLog=True)
    driver = obj("HomePageController", [controller], layer=0)
    return {"objects": [camera(), canvas([obj("背景", [stretch(), image("#FDF6E3")]), root, driver])]}


def stat(name, caption, x, y):
    value = label(name, "0", (x, y), (440, 110), 88, "#FF8F00", PINYIN)
    return value, label(name + "Caption", caption, (x, y - 90), (440, 70), 44, "#757575")


def weak_grid(name, caption, x):
    item_text = text("", 44, "#C62828", PINYIN)
    item = obj("Item", [rect((0, 0), (250, 76)), image("#FFEBEE")],
               [obj("Label", [stretch(), item_text])])
    grid = obj(name, [rect((x, -420), (820, 270)),
                      comp("GridLayoutGroup", cellSize=[250, 76], spacing=[18, 14],
                           childAlignment=1, constraint=1, constraintCount=3)], [item])
    return [label(name + "Caption", caption, (x, -240), (820, 80), 52, "#5D4037"), grid]


def profile_popup():
    """The learner profile (02弹框/弹框-个人数据)."""
    disc = image("#FFCED4", HOME_ART + "圆盘")
    picture = image("#FFFFFF", HOME_ART + "女孩")
    avatar = obj("AvatarDisc", [rect((-700, 430), (190, 190)), disc],
                 [obj("Avatar", [rect((0, 0), (170, 170)), picture])])
    name = label("UserName", "Zuvo学员", (-300, 480), (560, 100), 76, "#5D4037", KAITI, 3)
    uid = label("UserId", "", (-300, 400), (560, 70), 44, "#9E9E9E", PINYIN, 3)
    joined = label("JoinDate", "", (-300, 335), (560, 70), 44, "#757575", KAITI, 3)
    streak, streak_c = stat("Streak", "连续学习天数", -560, 170)
    active, active_c = stat("ActiveDays", "累计学习天数", 0, 170)
    learning, learning_c = stat("LearningTime", "学习时长", 560, 170)
    title = label("LevelName", "拼音萌新", (-560, -40), (520, 100), 68, "#FF8F00")
    main = label("LevelMain", "0", (-140, -40), (200, 110), 92, "#5D4037", PINYIN)
    secondary = label("LevelSecondary", "Lv.0", (110, -40), (240, 100), 64, "#22C2FF", PINYIN)
    fill = obj("Fill", [rect((0, 0), (0, 0), (0, 0), (0, 1)), image("#22C2FF")])
    slider = comp("Slider", fillRect=ref(fill["components"][0]), minValue=0, maxValue=21,
                  interactable=False)
    bar = obj("LevelProgress", [rect((-40, -130), (1300, 34)), image("#E0E0E0"), slider], [fill])
    progress = label("LevelProgressText", "0/21", (720, -130), (220, 80), 56, "#5D4037", PINYIN)
    close_btn = comp("Button")
    close_img = image("#FF7043", raycast=True)
    close_btn["targetGraphic"] = ref(close_img)
    close = obj("CloseButton", [rect((820, 520), (130, 130)), close_img, close_btn],
                [label("Label", "✕", (0, 0), (130, 130), 72, "#FFFFFF", PINYIN)])
    panel_rect = rect((0, 0), (1900, 1250))
    panel = obj("Panel", [panel_rect, image("#FFFDF5")],
                [avatar, name, uid, joined, streak, streak_c, active, active_c, learning,
                 learning_c, title, main, secondary, bar, progress]
                + weak_grid("声母grid", "最需要练习的声母", -460)
                + weak_grid("韵母grid", "最需要练习的韵母", 460) + [close])
    group = comp("CanvasGroup")
    background = obj("Background", [stretch(), image("#00000099", raycast=True), group])
    popup = comp("UserProfilePopup", mainPanel=ref(panel_rect), backgroundCanvasGroup=ref(group),
                 userNameText=ref(name["components"][1]), userIdText=ref(uid["components"][1]),
                 joinDateText=ref(joined["components"][1]), avatarImage=ref(picture),
                 avatarBgImage=ref(disc), boyAvatar=HOME_ART + "男孩", girlAvatar=HOME_ART + "女孩",
                 streakText=ref(streak["components"][1]),
                 activeDaysText=ref(active["components"][1]),
                 learningTimeText=ref(learning["components"][1]), totalSyllabus="SO/总课程",
                 levelNameText=ref(title["components"][1]), levelTextMain=ref(main["components"][1]),
                 levelTextSecondary=ref(secondary["components"][1]), levelProgressSlider=ref(slider),
                 levelProgressText=ref(progress["components"][1]), enableDebugLog=True)
    close_btn["onClick"] = [{"target": ref(popup), "method": "ClosePopup"}]
    return obj("弹框-个人数据", [stretch(), popup], [background, panel])


def write_all():
    for name, make in TEMPLATES.items():
        write(os.path.join(COURSE, "Prefabs", name + ".prefab.json"), make())
    for name, label_text, card_type in STAND_INS:
        write(os.path.join(COURSE, "Prefabs", name + ".prefab.json"), stand_in(name, label_text, card_type))
    write(os.path.join(COURSE, "02弹框", "弹窗-课后练习结束.prefab.json"), end_popup())
    write(os.path.join(COURSE, "02弹框", "弹框-个人数据.prefab.json"), profile_popup())
    write(os.path.join(ROOT, "content", "scenes", "01Lesson.json"), lesson_scene())
    write(os.path.join(ROOT, "content", "scenes", "00HomePage.json"), home_scene())
    # Last, so that the ids of the files above stay as they were.
    for name, make in EXERCISES.items():
        write(os.path.join(COURSE, "Prefabs", name + ".prefab.json"), make())
