#!/usr/bin/env python3
"""Draws the feature showcase's eight pictures (content/功能展示/NAME.png) from the app's own
screens: it runs the README's runs headless (software renderer, 1104x621, fresh data folders
under the work folder), takes one screenshot of each feature's screen, shrinks and frames it, and
writes its name and one line for parents under it (AR PL UKai, through ffmpeg's drawtext).

    python3 tools/features_content/showcase_pictures.py [--zuvo build/zuvo] [--work DIR]
                                                        [--compose-only] [--runs a,b]

Run from the repository root after building zuvo; --compose-only reuses the screenshots of an
earlier run in the work folder. The names, lines and order are showcase.py's FEATURES; the output
is committed (the app never makes these pictures itself). A feature whose run gives no
screenshot gets its frame without a miniature, and the script says so.
"""
import argparse
import os
import shutil
import socket
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import showcase  # noqa: E402

KAI_FILE = "/usr/share/fonts/truetype/arphic/ukai.ttc"
W, H = 800, 720           # the picture
MINI_W, MINI_H = 720, 405  # the miniature (16:9 of the 1104x621 screenshots)
MINI_X, MINI_Y = 40, 40
RADIUS = 44
FIXTURES = "tests/fixtures"

# Per card: the run that shows the feature and the screenshot taken from it.
SHOTS = {
    "勋章与证书": ("s4b", "06-certificate"),
    "字库字表": ("library", "library-a-01-page-1"),
    "拼音课": ("pinyin", "02-hint-a"),
    "写字练习": ("writing", "w-02-pie-half"),
    "家长评价": ("s4b", "05-record"),
    "小猫复习": ("cat", "cat-02-caught"),
    "联系我们": ("contact", "contact-page"),
    "成语故事": ("idiom", "idiom-02-narrator"),
}
CONTACT_TEXT = "家长朋友们好！用的时候有任何问题或建议，都可以在这里找到我们，我们会尽快回复。"
# The card's colour (frame and name).
ACCENTS = ["#FF8F00", "#1E88E5", "#43A047", "#8E24AA", "#E53935", "#FB8C00", "#00897B",
           "#6D4C41"]


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def seeded(data, sql_file, *statements):
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(data)
    db = os.path.join(data, "prefs.db")
    if sql_file:
        with open(sql_file, "rb") as f:
            subprocess.run(["sqlite3", db], stdin=f, check=True)
    for s in statements:
        subprocess.run(["sqlite3", db, s], check=True)


def run_one(zuvo, work, name, args, data):
    out = os.path.join(work, "shots", name)
    shutil.rmtree(out, ignore_errors=True)
    cmd = [zuvo, "--headless", "--seed", "1", "--renderer", "software", "--size", "1104x621",
           "--data", data, "--screenshot", out] + args
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    with open(os.path.join(work, name + ".log"), "w") as log:
        code = subprocess.run(cmd, stdout=log, stderr=subprocess.STDOUT, env=env,
                              timeout=900).returncode
    print("run %-8s exit %d" % (name, code))


def shoot(zuvo, work, runs):
    def run(zuvo, work, name, args, data):
        if not runs or name in runs:
            run_one(zuvo, work, name, args, data)

    d = lambda n: os.path.join(work, "data", n)  # noqa: E731
    seeded(d("library"), FIXTURES + "/features/library-prefs.sql")
    run(zuvo, work, "library", ["--now", "2026-12-31T09:00", "--script",
                                FIXTURES + "/features/library-a.script"], d("library"))
    seeded(d("writing"), FIXTURES + "/study/lesson-data-prefs.sql",
           "UPDATE prefs SET value = replace(value, '白字黑板=True', '白字黑板=False') "
           "WHERE key = '环节配置'")
    run(zuvo, work, "writing", ["--scene", "01首页面", "--script",
                                FIXTURES + "/study/writing.script"], d("writing"))
    seeded(d("cat"), FIXTURES + "/study/lesson-data-prefs.sql",
           "INSERT INTO prefs VALUES ('本节课已学字', '天地人')")
    run(zuvo, work, "cat", ["--scene", "03小猫场景", "--script",
                            FIXTURES + "/study/review-cat.script"], d("cat"))
    shutil.rmtree(d("pinyin"), ignore_errors=True)
    run(zuvo, work, "pinyin", ["--scene", "00HomePage", "--script",
                               FIXTURES + "/pinyin/lesson01.script"], d("pinyin"))
    shutil.rmtree(d("idiom"), ignore_errors=True)
    run(zuvo, work, "idiom", ["--scene", "03成语场景", "--script",
                              FIXTURES + "/idiom/stories.script"], d("idiom"))
    # The contact page shows the text the server's configuration stored.
    seeded(d("contact"), FIXTURES + "/s4b-data-prefs.sql",
           "INSERT OR REPLACE INTO prefs VALUES ('联系我们处提示的营销内容', '%s')" % CONTACT_TEXT)
    run(zuvo, work, "contact", ["--scene", "02家长界面", "--script",
                                os.path.join(HERE, "showcase-contact.script")], d("contact"))
    # The parents' area against the stand-in server on a free port of this machine.
    port = free_port()
    server = subprocess.Popen([sys.executable, "scripts/test-server.py", "--port", str(port)],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(1)
        seeded(d("s4b"), FIXTURES + "/s4b-data-prefs.sql")
        with open(os.path.join(d("s4b"), "settings.json"), "w") as f:
            f.write('{"server": "http://127.0.0.1:%d"}\n' % port)
        run(zuvo, work, "s4b", ["--script", FIXTURES + "/s4b-parents.script"], d("s4b"))
    finally:
        server.terminate()
        server.wait()


def rounded_alpha(w, h, r):
    """A geq alpha expression: opaque inside a w x h rectangle with corners of radius r."""
    dx = "max(0,max(%d-X,X-%d))" % (r, w - 1 - r)
    dy = "max(0,max(%d-Y,Y-%d))" % (r, h - 1 - r)
    return "255*clip((%d+0.5-hypot(%s,%s)),0,1)" % (r, dx, dy)


def compose(work, i, name, line):
    out = os.path.join("content", showcase.picture(i) + ".png")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    run_name, shot = SHOTS[name]
    shot_path = os.path.join(work, "shots", run_name, shot + ".png")
    texts = os.path.join(work, "texts")
    os.makedirs(texts, exist_ok=True)
    name_file, line_file = os.path.join(texts, "%d-name.txt" % i), os.path.join(
        texts, "%d-line.txt" % i)
    with open(name_file, "w", encoding="utf-8") as f:
        f.write(name)
    with open(line_file, "w", encoding="utf-8") as f:
        f.write(line)
    accent = ACCENTS[i].replace("#", "0x")
    inputs = ["-f", "lavfi", "-i", "color=c=%s:s=%dx%d" % (accent, W, H),
              "-f", "lavfi", "-i", "color=c=0xFFFDF5:s=%dx%d" % (W - 24, H - 24)]
    graph = ["[1]format=rgba,geq=r='r(X,Y)':g='g(X,Y)':b='b(X,Y)':a='%s'[paper]"
             % rounded_alpha(W - 24, H - 24, RADIUS - 12),
             "[0]format=rgba,geq=r='r(X,Y)':g='g(X,Y)':b='b(X,Y)':a='%s'[card]"
             % rounded_alpha(W, H, RADIUS),
             "[card][paper]overlay=12:12[base]"]
    if os.path.exists(shot_path):
        inputs += ["-i", shot_path]
        graph += ["[2]scale=%d:%d:flags=area,format=rgba,geq=r='r(X,Y)':g='g(X,Y)':b='b(X,Y)':"
                  "a='%s'[mini]" % (MINI_W, MINI_H, rounded_alpha(MINI_W, MINI_H, 18)),
                  "[base]drawbox=x=%d:y=%d:w=%d:h=%d:color=0x3E2723@0.35:t=fill[framed]"
                  % (MINI_X - 4, MINI_Y - 4, MINI_W + 8, MINI_H + 8),
                  "[framed][mini]overlay=%d:%d[pic]" % (MINI_X, MINI_Y)]
    else:
        print("no screenshot for %s (%s/%s): the frame stays empty" % (name, run_name, shot))
        graph += ["[base]drawbox=x=%d:y=%d:w=%d:h=%d:color=0xE3F2FD:t=fill[pic]"
                  % (MINI_X, MINI_Y, MINI_W, MINI_H)]
    graph += ["[pic]drawtext=fontfile=%s:textfile='%s':fontsize=80:fontcolor=%s:"
              "x=(w-tw)/2:y=%d,drawtext=fontfile=%s:textfile='%s':fontsize=38:"
              "fontcolor=0x3E2723:x=(w-tw)/2:y=%d[out]"
              % (KAI_FILE, name_file, accent, MINI_Y + MINI_H + 48, KAI_FILE, line_file,
                 MINI_Y + MINI_H + 170)]
    subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y"] + inputs +
                   ["-filter_complex", ";".join(graph), "-map", "[out]", "-frames:v", "1",
                    "-pix_fmt", "rgba", out], check=True)
    with open(os.path.join("content", showcase.picture(i) + ".sprite.json"), "w",
              encoding="utf-8") as f:
        f.write('{\n "pixelsPerUnit": 100\n}\n')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--zuvo", default="build/zuvo")
    parser.add_argument("--work", default="/tmp/zuvo-showcase-pictures")
    parser.add_argument("--compose-only", action="store_true")
    parser.add_argument("--runs", default="", help="only these runs, e.g. contact,s4b")
    a = parser.parse_args()
    os.makedirs(a.work, exist_ok=True)
    if not a.compose_only:
        shoot(os.path.abspath(a.zuvo), a.work, [r for r in a.runs.split(",") if r])
    for i, (name, line) in enumerate(showcase.FEATURES):
        compose(a.work, i, name, line)


if __name__ == "__main__":
    main()
