#!/usr/bin/env python3
"""The slowest frames of the README's scripted runs: each run with --frame-stats, and per run the
largest engine-CPU frame after the first (main-thread CPU around Engine::Step) with its frame
number, the second largest, the frames over 16 ms, the median and 99th percentile of the frames
after the first, and the run's peak RSS.

    python3 bench/app/frames.py [--build DIR] [--runs 3] [--renderer opengl|software]
                                [--only NAME] [--keep DIR]

Runs: study lesson-a and lesson-b (lesson-b on lesson-a's folder), the study road's road-2 and
road-2-buttons, the pinyin lesson, the parents' area against scripts/test-server.py on a free
port, and the first launch. Each run is a
fresh process on a fresh data folder (headless, SDL offscreen, dummy audio), with its script's
screenshots going to a scratch folder. Goal: no frame after the first over 16 ms; exit status 1
when a run misses it.
"""
import argparse
import os
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
LIMIT_MS = 16.0


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def seed_prefs(data, sql):
    os.makedirs(data, exist_ok=True)
    with open(os.path.join(ROOT, sql), "rb") as f:
        subprocess.run(["sqlite3", os.path.join(data, "prefs.db")], stdin=f, check=True,
                       stdout=subprocess.DEVNULL)


def frame_rows(path):
    rows = []
    with open(path) as f:
        for line in f:
            if line[:1].isdigit():
                frame, cpu, _wall = line.strip().split(",")
                rows.append((int(frame), float(cpu)))
    return rows


# Peak RSS (MB) of the last run of zuvo_run.
last_rss_mb = 0.0


def zuvo_run(zuvo, renderer, data, args, stats, shots):
    global last_rss_mb
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    cmd = [zuvo, "--headless", "--seed", "1", "--renderer", renderer, "--data", data,
           "--frame-stats", stats, "--screenshot", shots] + args
    with tempfile.TemporaryFile("w+") as out:
        proc = subprocess.Popen(cmd, env=env, cwd=ROOT, stdout=out, stderr=subprocess.STDOUT,
                                text=True)
        _pid, _status, usage = os.wait4(proc.pid, 0)
        proc.returncode = 0
        last_rss_mb = usage.ru_maxrss / 1024.0
        out.seek(0)
        return out.read()


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(p / 100.0 * len(ordered)))]


def lesson(zuvo, renderer, work, which):
    data = os.path.join(work, "D")
    seed_prefs(data, "tests/fixtures/study/lesson-data-prefs.sql")
    script = ["--scene", "01首页面", "--script", "tests/fixtures/study/lesson-a.script"]
    stats_a = os.path.join(work, "a.csv")
    zuvo_run(zuvo, renderer, data, script, stats_a, os.path.join(work, "shots-a"))
    if which == "a":
        return stats_a
    stats_b = os.path.join(work, "b.csv")
    script = ["--scene", "01首页面", "--script", "tests/fixtures/study/lesson-b.script"]
    zuvo_run(zuvo, renderer, data, script, stats_b, os.path.join(work, "shots-b"))
    return stats_b


def road(zuvo, renderer, work, script, walks_by_itself):
    data = os.path.join(work, "R")
    seed_prefs(data, "tests/fixtures/study/lesson-data-prefs.sql")
    rows = "('性别', '男')" + (", ('路面上显示前进按钮_bool', 'False')" if walks_by_itself else "")
    subprocess.run(["sqlite3", os.path.join(data, "prefs.db"),
                    "INSERT INTO prefs VALUES " + rows], check=True)
    stats = os.path.join(work, "road.csv")
    zuvo_run(zuvo, renderer, data,
             ["--scene", "01首页面", "--script", "tests/fixtures/study/" + script], stats,
             os.path.join(work, "shots"))
    return stats


def pinyin(zuvo, renderer, work):
    stats = os.path.join(work, "py.csv")
    zuvo_run(zuvo, renderer, os.path.join(work, "py"),
             ["--scene", "00HomePage", "--script", "tests/fixtures/pinyin/lesson01.script"],
             stats, os.path.join(work, "shots"))
    return stats


def parents(zuvo, renderer, work):
    port = free_port()
    server = subprocess.Popen([sys.executable, os.path.join(ROOT, "scripts/test-server.py"),
                               "--port", str(port)], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    try:
        for _ in range(100):
            try:
                socket.create_connection(("127.0.0.1", port), timeout=0.1).close()
                break
            except OSError:
                time.sleep(0.05)
        data = os.path.join(work, "s4b")
        seed_prefs(data, "tests/fixtures/s4b-data-prefs.sql")
        with open(os.path.join(data, "settings.json"), "w") as f:
            f.write('{"server": "http://127.0.0.1:%d"}' % port)
        stats = os.path.join(work, "s4b.csv")
        zuvo_run(zuvo, renderer, data, ["--script", "tests/fixtures/s4b-parents.script"], stats,
                 os.path.join(work, "shots"))
        return stats
    finally:
        server.terminate()
        server.wait()


def first_launch(zuvo, renderer, work):
    stats = os.path.join(work, "s4a.csv")
    zuvo_run(zuvo, renderer, os.path.join(work, "s4a"),
             ["--script", "tests/fixtures/s4a-boot.script"], stats, os.path.join(work, "shots"))
    return stats


RUNS = [
    ("lesson-a", lambda z, r, w: lesson(z, r, w, "a")),
    ("lesson-b", lambda z, r, w: lesson(z, r, w, "b")),
    ("road-2", lambda z, r, w: road(z, r, w, "road-2.script", True)),
    ("road-2-buttons", lambda z, r, w: road(z, r, w, "road-2-buttons.script", False)),
    ("pinyin lesson01", pinyin),
    ("parents s4b", parents),
    ("first launch s4a", first_launch),
]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--renderer", default="opengl")
    ap.add_argument("--only", default="")
    ap.add_argument("--keep", default="", help="copy each run's CSV here")
    a = ap.parse_args()
    zuvo = os.path.join(a.build, "zuvo")
    missed = False
    print("renderer %s, %d runs each; frames after the first" % (a.renderer, a.runs))
    for name, fn in RUNS:
        if a.only and a.only not in name:
            continue
        maxima = []
        for i in range(a.runs):
            with tempfile.TemporaryDirectory() as work:
                stats = fn(zuvo, a.renderer, work)
                rows = frame_rows(stats)
                if a.keep:
                    os.makedirs(a.keep, exist_ok=True)
                    shutil.copy(stats, os.path.join(a.keep, "%s-%s-%d.csv" % (
                        name.split()[0], a.renderer, i + 1)))
            later = sorted(rows[1:], key=lambda r: -r[1])
            if not later:
                print("  %-17s run %d: no frames" % (name, i + 1))
                missed = True
                continue
            over = [r for r in later if r[1] > LIMIT_MS]
            maxima.append(later[0][1])
            cpu = [r[1] for r in rows[1:]]
            print("  %-17s run %d: %5d frames, first %6.2f ms, max %6.2f ms (frame %d), "
                  "next %6.2f ms (frame %d), %d over %g ms; p50 %.2f ms, p99 %.2f ms, "
                  "peak RSS %.1f MB" % (
                      name, i + 1, len(rows), rows[0][1], later[0][1], later[0][0],
                      later[1][1] if len(later) > 1 else 0, later[1][0] if len(later) > 1 else 0,
                      len(over), LIMIT_MS, percentile(cpu, 50), percentile(cpu, 99), last_rss_mb))
            missed = missed or bool(over)
        if maxima:
            print("  %-17s median of the maxima %.2f ms" % (name, statistics.median(maxima)))
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
