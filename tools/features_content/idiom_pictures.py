#!/usr/bin/env python3
"""Draws the idiom story cards' pictures with ffmpeg (its lavfi colour sources, crop, scale,
overlay and drawtext in AR PL UKai):

    content/成语缩略图/NAME.png + NAME.sheet.json   one thumbnail per story base name: two
        pictures of the pictures pack (content/图片/256) on a rounded coloured card with the
        name in Kaiti; the sheet holds one sprite named NAME over the whole picture
    content/成语图/已学戳.png (+ .sprite.json)        the red seal 已学 stamped on learned cards
    content/成语图/伯乐相马.png                       the background of the story 伯乐相马 (its
        three parts, tools/content/stories.mjs): the pack's horses and old man on a meadow under
        a blue sky, at the page's full size

Called by idiom_cards.py (write_pictures); the output is committed.
"""
import json
import os
import subprocess
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
KAI_FILE = "/usr/share/fonts/truetype/arphic/ukai.ttc"
PACK = os.path.join(ROOT, "图片", "256")
THUMBNAILS = "成语缩略图"
STAMP = "成语图/已学戳"

W, H = 580, 400
RADIUS = 36
PICTURE = 190  # each pack picture is drawn this size

# Base name -> (card colour, the two pictures as "GROUP#sprite" of the pack).
STORIES = {
    "凿壁借光": ("#FFE082", ("首页#book", "自然#star")),
    "乌鸦喝水": ("#B3E5FC", ("动物#crow", "自然#water")),
    "程门立雪": ("#E1F5FE", ("人物#old-man", "自然#cloud")),
    "三顾茅庐": ("#DCEDC8", ("人物#person", "自然#house")),
    "闻鸡起舞": ("#FFCCBC", ("动物#chicken", "自然#sun")),
    "熟能生巧": ("#F0F4C3", ("人物#old-man", "自然#water")),
    "不耻下问": ("#D1C4E9", ("人物#child", "首页#book")),
    "发愤忘食，乐以忘忧": ("#FFECB3", ("首页#books", "自然#moon")),
    "曾子杀猪": ("#F8BBD0", ("动物#pig", "人物#mother")),
    "伯乐相马": ("#C8E6C9", ("动物#horse", "人物#old-man")),
    "画蛇添足": ("#FFE0B2", ("物品#picture", "物品#pencil")),
    "拔苗助长": ("#DCEDC8", ("自然#seedling", "人物#person")),
    "刻舟求剑": ("#B2EBF2", ("自然#water", "人物#person")),
    "守株待兔": ("#C5E1A5", ("动物#rabbit", "自然#tree")),
    "掩耳盗铃": ("#FFF9C4", ("物品#bell", "人物#person")),
    "狐假虎威": ("#FFCC80", ("动物#tiger", "动物#deer")),
    "对牛弹琴": ("#D7CCC8", ("动物#ox", "首页#music")),
    "滥竽充数": ("#E1BEE7", ("首页#music", "人物#person")),
    "南辕北辙": ("#CFD8DC", ("动物#horse", "物品#car")),
    "杯弓蛇影": ("#F5F5F5", ("动物#caterpillar", "物品#gift")),
    "盲人摸象": ("#E0E0E0", ("动物#elephant", "人物#old-man")),
    "坐井观天": ("#BBDEFB", ("动物#frog", "自然#sky")),
    "自相矛盾": ("#FFCDD2", ("人物#person", "物品#umbrella")),
    "买椟还珠": ("#F3E5F5", ("物品#gift", "物品#ball")),
    "丑小鸭": ("#B2DFDB", ("动物#duck", "拼音#goose")),
    "亡羊补牢": ("#FFF3E0", ("动物#sheep", "自然#house")),
}


def _sheet_rects():
    rects = {}
    for name in os.listdir(PACK):
        if not name.endswith(".sheet.json"):
            continue
        with open(os.path.join(PACK, name), encoding="utf-8") as f:
            sheet = json.load(f)
        group = name[: -len(".sheet.json")]
        for s in sheet["sprites"]:
            rects["%s#%s" % (group, s["name"])] = (os.path.join(PACK, sheet["image"]), s["rect"])
    return rects


def _rounded_alpha(w, h, r):
    dx = "max(0,max(%d-X,X-%d))" % (r, w - 1 - r)
    dy = "max(0,max(%d-Y,Y-%d))" % (r, h - 1 - r)
    return "255*clip((%d+0.5-hypot(%s,%s)),0,1)" % (r, dx, dy)


def _ffmpeg(inputs, graph, out):
    os.makedirs(os.path.dirname(out), exist_ok=True)
    subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y"] + inputs +
                   ["-filter_complex", ";".join(graph), "-map", "[out]", "-frames:v", "1",
                    "-pix_fmt", "rgba", out], check=True)


def _darker(color, k=0.55):
    c = color.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    return "0x%02X%02X%02X" % (int(r * k), int(g * k), int(b * k))


def thumbnail(name, color, pictures, rects, work):
    out = os.path.join(ROOT, THUMBNAILS, name + ".png")
    title = os.path.join(work, name + ".txt")
    with open(title, "w", encoding="utf-8") as f:
        f.write(name)
    size = 64 if len(name) <= 4 else 44
    inputs = ["-f", "lavfi", "-i", "color=c=%s:s=%dx%d" % (color.replace("#", "0x"), W, H),
              "-f", "lavfi", "-i", "color=c=0xFFFDF5:s=%dx%d" % (W - 28, 250)]
    graph = ["[0]format=rgba,geq=r='r(X,Y)':g='g(X,Y)':b='b(X,Y)':a='%s'[card]"
             % _rounded_alpha(W, H, RADIUS),
             "[1]format=rgba,geq=r='r(X,Y)':g='g(X,Y)':b='b(X,Y)':a='%s'[paper]"
             % _rounded_alpha(W - 28, 250, RADIUS - 14),
             "[card][paper]overlay=14:14[base0]"]
    xs = (W // 2 - PICTURE - 20, W // 2 + 20)
    for k, key in enumerate(pictures):
        image, (x, y, w, h) = rects[key]
        inputs += ["-i", image]
        graph.append("[%d]format=rgba,crop=%d:%d:%d:%d,scale=%d:%d:flags=lanczos[p%d]"
                     % (k + 2, w, h, x, y, PICTURE, PICTURE, k))
        graph.append("[base%d][p%d]overlay=%d:%d[base%d]" % (k, k, xs[k], 44, k + 1))
    graph.append("[base%d]drawtext=fontfile=%s:textfile='%s':fontsize=%d:fontcolor=%s:"
                 "x=(w-tw)/2:y=264+(136-%d)/2-4[out]"
                 % (len(pictures), KAI_FILE, title, size, _darker(color, 0.35), size))
    _ffmpeg(inputs, graph, out)
    with open(os.path.join(ROOT, THUMBNAILS, name + ".sheet.json"), "w", encoding="utf-8") as f:
        json.dump({"image": name + ".png", "pixelsPerUnit": 100,
                   "sprites": [{"name": name, "rect": [0, 0, W, H]}]}, f, ensure_ascii=False,
                  indent=1)
        f.write("\n")


def stamp(work):
    """A red seal: a rounded double frame with 已学 in Kaiti, on a transparent ground."""
    w, h = 234, 202
    out = os.path.join(ROOT, STAMP + ".png")
    text = os.path.join(work, "stamp.txt")
    with open(text, "w", encoding="utf-8") as f:
        f.write("已学")
    ring = ("255*clip(%s,0,1)*clip(1-(%s),0,1)"
            % ("(26.5-hypot(max(0,max(26-X,X-%d)),max(0,max(26-Y,Y-%d))))" % (w - 27, h - 27),
               "(14.5-hypot(max(0,max(26-X,X-%d)),max(0,max(26-Y,Y-%d))))+0" % (w - 27, h - 27)))
    inner = ("255*clip((18.5-hypot(max(0,max(30-X,X-%d)),max(0,max(30-Y,Y-%d)))),0,1)"
             "*clip(1-(12.5-hypot(max(0,max(30-X,X-%d)),max(0,max(30-Y,Y-%d)))),0,1)"
             % (w - 31, h - 31, w - 31, h - 31))
    inputs = ["-f", "lavfi", "-i", "color=c=0xD81E14:s=%dx%d" % (w, h)]
    graph = ["[0]format=rgba,geq=r='r(X,Y)':g='g(X,Y)':b='b(X,Y)':a='max(%s,%s)'[ring]"
             % (ring, inner),
             "[ring]drawtext=fontfile=%s:textfile='%s':fontsize=92:fontcolor=0xD81E14:"
             "x=(w-tw)/2:y=(h-th)/2-6[out]" % (KAI_FILE, text)]
    _ffmpeg(inputs, graph, out)
    with open(os.path.join(ROOT, STAMP + ".sprite.json"), "w", encoding="utf-8") as f:
        # 成语图/ is laid out as the pack's writer lays it out: a short value on one line.
        f.write('{"pixelsPerUnit":100}\n')


def meadow(rects):
    """2208 x 1242: sky, hills, a meadow; a thin horse by the old man, a horse far off, the sun."""
    w, h = 2208, 1242
    out = os.path.join(ROOT, "成语图", "伯乐相马.png")
    inputs = ["-f", "lavfi", "-i", "color=c=0xAAD7F5:s=%dx%d" % (w, h)]
    graph = ["[0]format=rgba,geq=r='if(gt(Y,700+40*sin(X/260)),150-40*(Y-700)/542,r(X,Y))':"
             "g='if(gt(Y,700+40*sin(X/260)),205-50*(Y-700)/542,g(X,Y))':"
             "b='if(gt(Y,700+40*sin(X/260)),110-40*(Y-700)/542,b(X,Y))':a=255[base0]"]
    placed = [("自然#sun", 1850, 90, 230), ("动物#horse", 1500, 520, 230),
              ("动物#horse", 420, 560, 560), ("人物#old-man", 1060, 600, 430),
              ("自然#flower", 160, 1020, 150), ("自然#flower", 1900, 1000, 170)]
    for k, (key, x, y, size) in enumerate(placed):
        image, (sx, sy, sw, sh) = rects[key]
        inputs += ["-i", image]
        graph.append("[%d]format=rgba,crop=%d:%d:%d:%d,scale=%d:%d:flags=lanczos[p%d]"
                     % (k + 1, sw, sh, sx, sy, size, size, k))
        graph.append("[base%d][p%d]overlay=%d:%d[base%d]" % (k, k, x, y, k + 1))
    graph[-1] = graph[-1].rsplit("[", 1)[0] + "[out]"
    _ffmpeg(inputs, graph, out)


def write_pictures():
    rects = _sheet_rects()
    with tempfile.TemporaryDirectory() as work:
        for name, (color, pictures) in STORIES.items():
            thumbnail(name, color, pictures, rects, work)
        stamp(work)
    meadow(rects)


if __name__ == "__main__":
    write_pictures()
