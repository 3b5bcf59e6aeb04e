"""Writes tests/fixtures/study/wiki-side.script, the scripted run of the scene 百科小游戏:

    python3 tools/study_content/make_wiki_side_script.py

The history timeline first: the centre text, then the wheel turned clockwise by a finger going
round its centre (7 degrees a frame, 110 reference pixels out) event by event through the whole
chronology (content/Table/历史-年表.txt), waiting after each event for its line
"[ChinaHistoryRotateRudder] 事件[k] 年[Y] 名[N]" (or "走完[n]" one past the last), then turned back
two events; the finger is lifted. Then the box's part, tests/fixtures/study/wiki-side-maps.steps,
is appended, its frames moved on past the last step here. An event of p places takes 45 x p degrees: a batch of moves ends on the
move that crosses the event's budget (7-degree steps cross 45, 90 and 135 with a degree to
spare), so each wait sees the line its last move made.
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
TABLE = os.path.join(ROOT, "content", "Table", "历史-年表.txt")
MAPS_STEPS = os.path.join(ROOT, "tests", "fixtures", "study", "wiki-side-maps.steps")
OUT = os.path.join(ROOT, "tests", "fixtures", "study", "wiki-side.script")

WHEEL = "@预制体-百科小游戏/小百科-中国历史/中国历史/HistoryRotation/轮盘"
RADIUS = 110
STEP = 7
TAG = "[ChinaHistoryRotateRudder] "
# Pictures on entering an event (its index), and halfway through one (98 degrees in: the third
# place lit, the routes to it shown).
ENTRY_SHOTS = {1: "history-02-idioms", 6: "history-04-three-places", 12: "history-06-idiom",
               15: "history-07-year-1368", 18: "history-08-two-line-name"}
MID_SHOTS = {4: "history-03-route", 9: "history-05-canal"}
MID_STEPS = 14


def events():
    out = []
    with open(TABLE, encoding="utf-8") as f:
        for raw in f:
            if raw[:2] in ("-1", "//") or not raw.strip():
                continue
            fields = raw.strip().split("：")
            try:
                year = int(fields[0])
            except ValueError:
                continue
            if len(fields) < 3:
                continue
            name = fields[2].strip()
            parts = len(fields[1].replace(">", "=").split("="))
            out.append((year, name, 45 * parts))
    return out


class Writer:
    def __init__(self):
        self.lines = []
        self.frame = 0
        self.angle = 0.0

    def add(self, text, gap=1):
        self.frame += gap
        self.lines.append("%d %s" % (self.frame, text))

    def finger(self):
        a = math.radians(self.angle)
        return "%s %.1f %.1f" % (WHEEL, RADIUS * math.sin(a), -RADIUS * math.cos(a))

    def turn(self, degrees):
        """Moves the finger `degrees` round the centre (clockwise when positive), one step a
        frame."""
        n = int(round(abs(degrees) / STEP))
        for _ in range(n):
            self.angle += STEP if degrees > 0 else -STEP
            self.add("move " + self.finger())


def main():
    ev = events()
    w = Writer()
    w.lines += [
        "# Written by tools/study_content/make_wiki_side_script.py; do not edit by hand.",
        "# The wiki side games on W (wiki-side-prefs.sql, 当前字 天):",
        "#   zuvo --headless --seed 1 --data W --scene 百科小游戏 \\",
        "#        --script tests/fixtures/study/wiki-side.script --screenshot DIR2 --frame-stats F2",
        "# The history timeline: the centre text, the timeline, the wheel turned through every",
        "# event (its name, the arrow and dynasty labels, the places with old and modern names,",
        "# routes, idioms, the population), 1368 (the animal gone), the walk's end; turned back",
        "# two events. Then the box: 世界地理, 中国地理, back to 中国历史.",
    ]
    w.add("screenshot history-00-centre-text", 20)
    w.add("wait log [ChinaHistory] 进入中国历史", 1)
    w.add("wait log %s事件[0] 年[%d] 名[%s]" % (TAG, ev[0][0], ev[0][1]), 0)
    w.add("screenshot history-01-timeline", 30)
    w.add("down " + w.finger(), 1)
    # The finger still for two frames: the wheel's first reading has no turn.
    w.add("move " + w.finger())
    w.add("move " + w.finger())
    for k, (_, _, budget) in enumerate(ev):
        steps = int(math.ceil((budget + 1) / STEP))
        if k in MID_SHOTS:
            w.turn(MID_STEPS * STEP)
            w.add("screenshot " + MID_SHOTS[k], 1)
            w.turn((steps - MID_STEPS) * STEP)
        else:
            w.turn(steps * STEP)
        if k + 1 < len(ev):
            gone = " 动物不见了" if ev[k + 1][0] == 1368 else ""
            w.add("wait log %s事件[%d] 年[%d] 名[%s]%s" % (TAG, k + 1, ev[k + 1][0], ev[k + 1][1],
                                                       gone), 0)
        else:
            w.add("wait log %s走完[%d]" % (TAG, len(ev)), 0)
        if k + 1 in ENTRY_SHOTS:
            w.add("screenshot " + ENTRY_SHOTS[k + 1], 20)
    w.add("screenshot history-09-end", 20)
    # Back: the first step back lands at the end of the last event, the next one event before.
    last = len(ev) - 1
    w.turn(-STEP)
    w.add("wait log %s回到事件[%d] 年[%d]" % (TAG, last, ev[last][0]), 0)
    w.turn(-STEP * int(math.ceil(ev[last][2] / STEP)))
    w.add("wait log %s回到事件[%d] 年[%d]" % (TAG, last - 1, ev[last - 1][0]), 0)
    w.add("screenshot history-10-turned-back", 20)
    w.add("up " + w.finger(), 1)
    text = "\n".join(w.lines) + "\n"
    if os.path.exists(MAPS_STEPS):
        # Their frames count from their own start: moved on past the last step here (a step's
        # distance from the wait before it is kept).
        text += "# ---- the box and the maps (wiki-side-maps.steps, frames moved on by %d) ----\n" % (
            w.frame)
        with open(MAPS_STEPS, encoding="utf-8") as f:
            for line in f:
                head, _, rest = line.partition(" ")
                if head.isdigit():
                    line = "%d %s" % (int(head) + w.frame, rest)
                text += line
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
