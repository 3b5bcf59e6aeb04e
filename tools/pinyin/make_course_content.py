#!/usr/bin/env python3
"""Writes the pinyin course's authored content from the tables below.

    python3 tools/pinyin/make_course_content.py

Writes, under content/ZuvoPinYin/: the flows and contents of lessons 02-12 and 14-20, the letter
resources (SO/字母资源), the sound table (Audio/MainAudioConfig), the card templates (Prefabs/),
the end popup (02弹框/), the listen-and-assemble questions (SO/听音拼装/) and, under content/scenes/, the course home and the lesson scene. It also
writes the lists the sound and picture makers read: the course block of scripts/audio-clips.txt
and tools/pinyin/art-list.txt. Lessons 01, 13 and 21 are hand-written and only read here.
Run scripts/make-audio.sh and build/make_pinyin_art afterwards for new letters.
"""
import json
import math
import os
import re

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
COURSE = os.path.join(ROOT, "content", "ZuvoPinYin")
SO = os.path.join(COURSE, "SO")
NUMBERS = ["一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二", "十三",
           "十四", "十五", "十六", "十七", "十八", "十九", "二十", "二十一"]

# lesson id -> (title, kind, letters, toned examples (distractors), mixed question type)
LESSONS = {
    "02": ("单韵母 i u ü", "单韵母", ["i", "u", "ü"], ["yī", "wǔ", "nǚ", "lǜ"], "ListenMatch"),
    "03": ("四个声调", "声调", ["ā", "á", "ǎ", "à"], [], "DragMatch"),
    "04": ("声母 b p m f", "声母", ["b", "p", "m", "f"], ["bā", "pó", "mǎ", "fó"], "ListenMatch"),
    "05": ("声母 d t n l", "声母", ["d", "t", "n", "l"], ["dà", "tè", "nǐ", "lè"], "DragMatch"),
    "06": ("声母 g k h", "声母", ["g", "k", "h"], ["gē", "kě", "hé"], "MatchPairs"),
    "07": ("声母 j q x", "声母", ["j", "q", "x"], ["jú", "qù", "xū"], "ListenMatch"),
    "08": ("声母 z c s", "声母", ["z", "c", "s"], ["zì", "cí", "sì"], "DragMatch"),
    "09": ("声母 zh ch sh r", "声母", ["zh", "ch", "sh", "r"], ["zhī", "chī", "shī", "rì"],
           "MatchPairs"),
    "10": ("声母 y w", "声母", ["y", "w"], ["yā", "wǒ"], "ListenMatch"),
    "11": ("整体认读音节", "整体认读",
           ["zhi", "chi", "shi", "ri", "zi", "ci", "si", "yi", "wu", "yu"], [], "PinyinFlow"),
    "12": ("声母韵母拼一拼", "拼读", ["bā", "pà", "mā", "fā"], [], "DragMatch"),
    "14": ("复韵母 ai ei ui", "复韵母", ["ai", "ei", "ui"], ["mǎi", "fēi", "duì"], "ListenMatch"),
    "15": ("复韵母 ao ou iu", "复韵母", ["ao", "ou", "iu"], ["hǎo", "dōu", "liú"], "MatchPairs"),
    "16": ("复韵母 ie üe er", "复韵母", ["ie", "üe", "er"], ["jiě", "xué", "èr"], "DragMatch"),
    "17": ("前鼻韵母 an en in", "前鼻韵母", ["an", "en", "in"], ["sān", "mén", "xīn"],
           "ListenMatch"),
    "18": ("前鼻韵母 un ün", "前鼻韵母", ["un", "ün"], ["chūn", "qún"], "RunnerCollect"),
    "19": ("后鼻韵母 ang eng ing ong", "后鼻韵母", ["ang", "eng", "ing", "ong"],
           ["fāng", "děng", "tīng", "hóng"], "MatchPairs"),
    "20": ("整体认读音节 ye yue yuan yin yun ying", "整体认读",
           ["ye", "yue", "yuan", "yin", "yun", "ying"], ["yuán", "yǐn"], "PinyinFlow"),
}

# What a hint says (shown) and its guide line (spoken, toned pinyin).
HINTS = {
    "a": ("张大嘴巴 a a a", "zhang1 da4 zui3 ba, a1 a1 a1"),
    "o": ("嘴巴圆圆 o o o", "zui3 ba yuan2 yuan2, o1 o1 o1"),
    "e": ("嘴巴扁扁 e e e", "zui3 ba bian3 bian3, e1 e1 e1"),
    "i": ("牙齿对齐 i i i", "ya2 chi3 dui4 qi2, yi1 yi1 yi1"),
    "u": ("嘴巴像个小圆圈 u u u", "zui3 ba xiang4 ge xiao3 yuan2 quan1, wu1 wu1 wu1"),
    "ü": ("嘴巴吹个小口哨 ü ü ü", "chui1 ge xiao3 kou3 shao4, yu1 yu1 yu1"),
    "ā": ("第一声 平平的 ā", "di4 yi1 sheng1, ping2 ping2 de, a1"),
    "á": ("第二声 往上扬 á", "di4 er4 sheng1, wang3 shang4 yang2, a2"),
    "ǎ": ("第三声 拐个弯 ǎ", "di4 san1 sheng1, guai3 ge wan1, a3"),
    "à": ("第四声 往下降 à", "di4 si4 sheng1, wang3 xia4 jiang4, a4"),
}

# Items and hint titles that are not letters show a picture of the app's pictures pack (its name
# in content/图片/图片表.json): the characters of lesson 01 and lesson 13's overview hint.
PICTURES = {"啊": "啊", "哦": "哦", "鹅": "鹅", "23 个声母": "字母"}

INITIAL_VOWEL = {"b": "o", "p": "o", "m": "o", "f": "o", "d": "e", "t": "e", "n": "e", "l": "e",
                 "g": "e", "k": "e", "h": "e", "j": "i", "q": "i", "x": "i", "zh": "i",
                 "ch": "i", "sh": "i", "r": "i", "z": "i", "c": "i", "s": "i", "y": "i",
                 "w": "u"}
SPOKEN_FINAL = {"i": "yi", "u": "wu", "v": "yu", "ie": "ye", "ve": "yue", "iu": "you",
                "ui": "wei", "un": "wen", "vn": "yun", "in": "yin", "ing": "ying"}
TONED = {}
for plain, marks in (("a", "āáǎà"), ("o", "ōóǒò"), ("e", "ēéěè"), ("i", "īíǐì"),
                     ("u", "ūúǔù"), ("v", "ǖǘǚǜ")):
    for tone, mark in enumerate(marks, 1):
        TONED[mark] = (plain, tone)
INITIALS = set(INITIAL_VOWEL)
FINALS = {"a", "o", "e", "i", "u", "ü", "ai", "ei", "ui", "ao", "ou", "iu", "ie", "üe", "er",
          "an", "en", "in", "un", "ün", "ang", "eng", "ing", "ong"}


def audio_name(text):
    """PinyinUtils::GetAudioFileName without ".mp3"."""
    out, tone = "", 0
    for ch in text:
        if ch in TONED:
            plain, tone = TONED[ch]
            out += plain
        elif ch == "ü":
            out += "v"
        else:
            out += ch
    return out + str(tone)


def spoken(text):
    """What espeak-ng reads for a letter or syllable: initials with their vowel, toned."""
    name = audio_name(text)
    letters, tone = name[:-1], int(name[-1]) or 1
    if letters in INITIAL_VOWEL:
        return letters + INITIAL_VOWEL[letters] + "1"
    letters = SPOKEN_FINAL.get(letters, letters)
    if letters.startswith(("jv", "qv", "xv", "yv")):
        letters = letters[0] + "u" + letters[2:]
    return letters + str(tone)


def kind_of(text):
    plain = audio_name(text)[:-1].replace("v", "ü")
    if any(c in TONED for c in text) and plain in FINALS:
        return "tone"
    if plain in INITIALS:
        return "initial"
    if plain in FINALS:
        return "final"
    return "syllable"


def estimated_minutes(cards):
    q = {"ListenChoose": 30, "ListenMatch": 45, "ListenAssemble": 50, "MatchPairs": 45,
         "FillInBlank": 35, "DragAndDrop": 40, "RunnerCollect": 30, "DragMatch": 30,
         "PinyinFlow": 60}
    other = {"DisplayHint": 15, "ListenRepeat": 20, "GuideTutorial": 12, "DisplayReward": 5,
             "DisplayResult": 10, "GuideTransition": 3, "GuideToneIntro": 30, "FinalReview": 15}
    total = sum(q.get(c.get("questionType", "ListenChoose"), 30) if c["type"] == "Question"
                else other[c["type"]] for c in cards)
    return math.ceil(total / 60)


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=2)
        f.write("\n")


def lesson_files(lid):
    n = NUMBERS[int(lid) - 1]
    return f"流程：第{n}课时", f"内容：第{n}课时", f"第{n}课时"


def make_lesson(lid, row):
    title, kind, letters, examples, mixed = row
    flow_name, content_name, day = lesson_files(lid)
    tag = f"day{lid}"
    guide = ", ".join(letters) if any(len(l) > 1 for l in letters) else " ".join(letters)
    cards = [{"type": "GuideTutorial", "dataId": f"{tag}_guide", "title": f"今天认识 {' '.join(letters)}",
              "content": guide}]
    if lid == "03":
        cards.append({"type": "GuideToneIntro", "dataId": f"{tag}_tones", "title": "四个声调"})
    for i, letter in enumerate(letters):
        key = audio_name(letter)
        shown = HINTS.get(letter, (f"听一听，读一读 {letter}", ""))[0]
        cards.append({"type": "DisplayHint", "dataId": f"{tag}_hint_{key}", "title": letter,
                      "content": shown, "autoGenerateFromContent": True, "contentIndex": i})
        cards.append({"type": "ListenRepeat", "dataId": f"{tag}_repeat_{key}", "title": f"跟读 {letter}",
                      "autoGenerateFromContent": True, "contentIndex": i})
        cards.append({"type": "Question", "questionType": "ListenChoose",
                      "dataId": f"{tag}_choose_{key}", "autoGenerateFromContent": True,
                      "contentIndex": i, "requireSuccessToAdvance": True})
    cards.append({"type": "GuideTransition", "dataId": f"{tag}_transition", "title": "练一练"})
    cards.append({"type": "Question", "questionType": mixed, "dataId": f"{tag}_mixed",
                  "autoGenerateFromContent": True})
    cards.append({"type": "DisplayResult", "dataId": f"{tag}_result", "title": f"{day}完成"})
    flow = {
        "lessonId": lid, "displayName": f"{day} {title}", "tags": [kind],
        "estimatedMinutes": estimated_minutes(cards), "questionBank": "SO/题库：拼音课题型",
        "lessonContent": f"SO/{content_name}", "cards": cards,
        "triggers": [{"name": "连对三题奖励", "kind": "StreakTrigger", "enabled": True,
                      "threshold": 3, "placement": "AfterCurrent", "repeatPolicy": "Once",
                      "targetCard": {"type": "DisplayReward", "dataId": f"{tag}_reward_streak",
                                     "title": "真棒！连对三题"}}],
        "createdAt": "2026-06-20 09:00:00", "lastModified": "2026-06-20 09:00:00", "version": 1,
    }
    content = {
        "lessonId": lid, "lessonName": title,
        "description": f"{day}：{title}。",
        "minQuestionsPerItem": 2,
        "primaryContent": [{"type": "Pinyin", "content": l} for l in letters] +
                          [{"type": "Pinyin", "content": e, "isPrimary": False} for e in examples],
        "reviewContent": [],
    }
    write_json(os.path.join(SO, flow_name + ".json"), flow)
    write_json(os.path.join(SO, content_name + ".json"), content)


def pictures_used():
    """The items and hint titles that are not letters, each with its picture's key."""
    with open(os.path.join(ROOT, "content", "图片", "图片表.json"), encoding="utf-8") as f:
        table = json.load(f)["pictures"]
    found = []
    for lid in [f"{i:02d}" for i in range(1, 22)]:
        flow_name, content_name, _ = lesson_files(lid)
        with open(os.path.join(SO, flow_name + ".json"), encoding="utf-8") as f:
            flow = json.load(f)
        with open(os.path.join(SO, content_name + ".json"), encoding="utf-8") as f:
            content = json.load(f)
        texts = [i["content"] for i in content["primaryContent"] + content.get("reviewContent", [])
                 if i.get("type", "Pinyin") != "Pinyin"]
        texts += [c.get("title", "") for c in flow["cards"] if c["type"] == "DisplayHint" and
                  not re.fullmatch(r"[a-zü" + "".join(TONED) + "]+", c.get("title", ""))]
        for text in texts:
            if text in found:
                continue
            if PICTURES.get(text) not in table:
                raise SystemExit(f"lesson {lid}: {text} has no picture in the pack (PICTURES)")
            found.append(text)
    return [(text, "图片/" + PICTURES[text]) for text in found]


def letters_used():
    """Every letter and syllable the course shows or sounds, and the hint letters."""
    used, hints = [], set()

    def add(text):
        if text and text not in used:
            used.append(text)

    for lid in [f"{i:02d}" for i in range(1, 22)]:
        flow_name, content_name, _ = lesson_files(lid)
        with open(os.path.join(SO, flow_name + ".json"), encoding="utf-8") as f:
            flow = json.load(f)
        with open(os.path.join(SO, content_name + ".json"), encoding="utf-8") as f:
            content = json.load(f)
        for item in content["primaryContent"] + content.get("reviewContent", []):
            if item.get("type", "Pinyin") == "Pinyin":
                add(item["content"])
        for card in flow["cards"] + [t["targetCard"] for t in flow.get("triggers", [])]:
            title = card.get("title", "")
            if card["type"] == "DisplayHint" and re.fullmatch(r"[a-zü" + "".join(TONED) + "]+", title):
                add(title)
                hints.add(title)
                if len(title) > 1:
                    for ch in title:
                        add(ch)
            if card["type"] == "GuideTutorial":
                text = card.get("content", "")
                parts = [p.strip() for p in text.split(",")] if "," in text else list(text.replace(" ", ""))
                for p in parts:
                    if p:
                        add(p)
                        for ch in p if len(p) > 1 else []:
                            add(ch)
            options = card.get("listenAssembleOptions", {})
            for o in options.get("optionTexts", []):
                add(o)
            if options.get("shengmu"):
                add(options["shengmu"])
    for syllable, initial, final, wrong in ASSEMBLE_QUESTIONS:
        for text in [syllable, initial, final] + wrong:
            add(text)
    return used, hints


def write_letters(used, hints):
    resources = []
    for letter in used:
        name = audio_name(letter)
        entry = {"letter": letter, "sticker": f"Art/贴纸/{name}", "imageSprite": f"Art/字母/{name}",
                 "audioClip": f"Audio/拼音表/{name}"}
        if letter in hints:
            entry["guideAudioClip"] = f"Audio/引导/{name}"
        resources.append(entry)
    for text, key in pictures_used():
        resources.append({"letter": text, "sticker": key, "imageSprite": key})
    # Anything else gets the pack's neutral frame rather than a blank disc.
    write_json(os.path.join(SO, "字母资源.json"), {
        "letterResources": resources, "defaultSticker": "图片/框", "defaultAudio": ""})


def write_lists(used, hints):
    clips = ["# The pinyin course (tools/pinyin/make_course_content.py writes this block)."]
    art = ["# kind\ttext\tpath (content/ZuvoPinYin/...), written by make_course_content.py"]
    base = "content/ZuvoPinYin/Audio"
    for letter in used:
        name = audio_name(letter)
        clips.append(f"{base}/拼音表/{name}.ogg\t{spoken(letter)}")
        art.append(f"sticker-{kind_of(letter)}\t{letter}\tArt/贴纸/{name}.png")
        art.append(f"glyph\t{letter}\tArt/字母/{name}.png")
    for letter in used:
        if letter in hints:
            line = HINTS.get(letter, ("", ""))[1] or f"ting1 yi4 ting1, du2 yi4 du2, {spoken(letter)}"
            clips.append(f"{base}/引导/{audio_name(letter)}.ogg\t{line}")
    for tone in range(1, 5):
        clips.append(f"{base}/声调/{tone}.ogg\ta{tone}")
    for i, word in enumerate(["ding1", "bo1", "hao3"]):
        clips.append(f"{base}/音效/{i}.ogg\t{word}")
    for tone, mark in enumerate("āáǎà", 1):
        art.append(f"bear\t{mark}\tArt/小熊/{tone}.png")
    art.append("tonepath\t-\tArt/声调路线.png")
    art.append("hand\t0\tArt/小手/0.png")
    art.append("hand\t1\tArt/小手/1.png")
    art.append("bubble\t-\tArt/泡泡.png")
    art.append("speaker\t-\tArt/听音斩/喇叭.png")
    art.append("slashbubble\t-\tArt/听音斩/气泡.png")
    for look in ("learned", "unlearned", "current"):
        art.append(f"card\t{look}\tArt/首页/卡片-{look}.png")
    art.append("stamp\t已学\tArt/首页/已学.png")
    art.append("avatar\tboy\tArt/首页/男孩.png")
    art.append("avatar\tgirl\tArt/首页/女孩.png")
    art.append("disc\t-\tArt/首页/圆盘.png")
    art.append("play\t-\tArt/首页/开始.png")
    path = os.path.join(ROOT, "scripts", "audio-clips.txt")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    marker = "# The pinyin course"
    text = text.split(marker)[0].rstrip("\n") + "\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text + "\n".join(clips) + "\n")
    with open(os.path.join(ROOT, "tools", "pinyin", "art-list.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(art) + "\n")


def write_demo_flow():
    """SO/流程：卡片演示甲: every exercise card once over lesson 01's content, outside the
    syllabus; the first right answer inserts a read-aloud card of "a"."""
    q = lambda kind, **extra: dict({"type": "Question", "questionType": kind,
                                    "dataId": f"demo_a_{kind}", "autoGenerateFromContent": True},
                                   **extra)
    cards = [q("ListenChoose", contentIndex=0, requireSuccessToAdvance=True), q("ListenMatch"),
             q("MatchPairs"), q("DragMatch"), q("RunnerCollect"),
             {"type": "FinalReview", "dataId": "demo_a_final", "title": "总复习"}]
    write_json(os.path.join(SO, "流程：卡片演示甲.json"), {
        "lessonId": "demo_a", "displayName": "卡片演示甲", "tags": ["演示"],
        "estimatedMinutes": estimated_minutes(cards), "questionBank": "SO/题库：拼音课题型",
        "lessonContent": "SO/内容：第一课时", "cards": cards,
        "triggers": [{"name": "答对一题跟读", "kind": "StreakTrigger", "enabled": True,
                      "threshold": 1, "placement": "AfterCurrent", "repeatPolicy": "Once",
                      "targetCard": {"type": "ListenRepeat", "dataId": "demo_a_repeat_a",
                                     "title": "a", "autoGenerateFromContent": True,
                                     "contentIndex": 0}}],
        "createdAt": "2026-12-28 09:00:00", "lastModified": "2026-12-28 09:00:00", "version": 1})


# Listen-and-assemble questions found by id (a card's dataId "listenassemble_recipe_..."):
# (toned syllable, initial, correct final, distractors).
ASSEMBLE_QUESTIONS = [("mā", "m", "a", ["o", "e"]), ("wǔ", "", "wǔ", ["wǒ", "yī"])]


def assemble_path(syllable):
    return f"SO/听音拼装/listenassemble_recipe_{audio_name(syllable)}"


def write_assemble_questions():
    for syllable, initial, final, wrong in ASSEMBLE_QUESTIONS:
        name = audio_name(syllable)
        token = lambda kind, text: {"instanceId": f"{kind}_{audio_name(text)}", "tokenId": text,
                                    "displayText": text}
        write_json(os.path.join(COURSE, assemble_path(syllable) + ".json"), {
            "questionId": f"listenassemble_recipe_{name}", "displayName": syllable,
            "tonedPinyin_zandor_20260615": syllable, "transcript": final,
            "autoPlayPromptOnEnter": True, "allowEarlyCheck": True, "shengmu": initial,
            "correctSequence": [token("correct", final)],
            "distractors": [token("distractor", w) for w in wrong]})


# The listen-and-assemble questions of demo B: b + ā written inline (a right answer required),
# then the authored mā found by its id.
DEMO_B_ASSEMBLE = [
    {"type": "Question", "questionType": "ListenAssemble", "dataId": "demo_b_ba",
     "requireSuccessToAdvance": True,
     "listenAssembleOptions": {"shengmu": "b", "correctAudio": "Audio/拼音表/ba1",
                               "optionTexts": ["ā", "ō", "ē"], "correctSequence": [0]}},
    {"type": "Question", "questionType": "ListenAssemble", "dataId": "listenassemble_recipe_ma1"},
]


def write_demo_flow_b():
    """SO/流程：卡片演示乙 over b, p, m: the listen-and-assemble questions, the pinyin flow and a
    final review. Its lessonId is "21", so the review plays as the sound-slash review while the
    switch is on; the pinyin flow stays (only lesson 13 swaps those)."""
    cards = DEMO_B_ASSEMBLE + [
        {"type": "Question", "questionType": "PinyinFlow", "dataId": "demo_b_flow",
         "autoGenerateFromContent": True},
        {"type": "FinalReview", "dataId": "demo_b_final", "title": "总复习",
         "requireSuccessToAdvance": False}]
    write_json(os.path.join(SO, "内容：卡片演示乙.json"), {
        "lessonId": "demo_b", "lessonName": "卡片演示乙", "description": "卡片演示乙：声母 b p m。",
        "minQuestionsPerItem": 1,
        "primaryContent": [{"type": "Pinyin", "content": c} for c in ("b", "p", "m")],
        "reviewContent": []})
    write_json(os.path.join(SO, "流程：卡片演示乙.json"), {
        "lessonId": "21", "displayName": "卡片演示乙", "tags": ["演示"],
        "estimatedMinutes": estimated_minutes(cards), "questionBank": "SO/题库：拼音课题型",
        "lessonContent": "SO/内容：卡片演示乙", "cards": cards, "triggers": [],
        "createdAt": "2026-12-29 09:00:00", "lastModified": "2026-12-29 09:00:00", "version": 1})


def write_audio_config():
    write_json(os.path.join(COURSE, "Audio", "MainAudioConfig.json"), {
        "Sounds": [],
        "SoundGroups": [{"GroupName": "通用音效",
                         "Clips": ["Audio/音效/0", "Audio/音效/1", "Audio/音效/2"]}]})


if __name__ == "__main__":
    for lid, row in LESSONS.items():
        make_lesson(lid, row)
    used, hints = letters_used()
    write_letters(used, hints)
    write_lists(used, hints)
    write_audio_config()
    write_demo_flow()
    write_demo_flow_b()
    write_assemble_questions()
    import make_course_scenes  # noqa: E402  (templates and scenes)
    make_course_scenes.ASSEMBLE_QUESTIONS[:] = [assemble_path(s[0]) for s in ASSEMBLE_QUESTIONS]
    make_course_scenes.write_all()
    print(f"{len(LESSONS)} lessons, {len(used)} letters ({len(hints)} with a guide)")
