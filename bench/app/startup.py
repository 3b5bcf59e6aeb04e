#!/usr/bin/env python3
"""Start-up of the two home pages against the same binary and content booting a one-camera
scene, and the engine time of the splash's frames.

    python3 bench/app/startup.py [--build DIR] [--runs 5] [--renderer opengl|software]

Each case is a fresh process on a fresh data folder, headless (SDL offscreen, dummy audio),
started with --exit-after-log: the run ends after the first frame that logged the page's
set-up line and prints CLOCK_MONOTONIC then; the driver reads the same clock just before it
starts the process, so a figure is process start (fork and exec included) to the end of the
first frame after the page's set-up. The cases are run in turns (baseline, new home, classical
home, baseline, ...), `--runs` times each, and the medians compared:
    goal: each home <= 1.5 x the baseline and <= 300 ms.
The splash (--scene 00Load, until the new home it preloads has set itself up) is run with
--frame-stats; its frames' engine time (main-thread CPU around Engine::Step) is summarised:
    goal: <= 10 ms a frame.
Exit status 1 when a goal is missed.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
MARK = re.compile(r"exit-after-log: frame (\d+) monotonic_ns (\d+) main_ms ([0-9.]+)")

CASES = [
    ("one-camera scene", "B-一个相机", ""),
    ("new home 01首页面", "01首页面", "[HomePage] 首页初始化完成"),
    ("classical home 01-首页面-古典模式", "01-首页面-古典模式", "[古典模式] 首页初始化完成"),
]


def run(zuvo, scene, mark, renderer, extra=()):
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    with tempfile.TemporaryDirectory() as data:
        args = [zuvo, "--headless", "--seed", "1", "--renderer", renderer, "--data", data,
                "--scene", scene, "--frames", "3000", "--exit-after-log", mark] + list(extra)
        t0 = time.monotonic_ns()
        out = subprocess.run(args, env=env, capture_output=True, text=True, check=False).stdout
    m = MARK.search(out)
    if not m:
        sys.exit("startup: no exit-after-log line from %s:\n%s" % (scene, out[-2000:]))
    return (int(m.group(2)) - t0) / 1e6, int(m.group(1)), float(m.group(3))


def frame_stats(path):
    rows = []
    with open(path) as f:
        for line in f:
            if line[0].isdigit():
                frame, cpu, wall = line.strip().split(",")
                rows.append((int(frame), float(cpu), float(wall)))
    return rows


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--renderer", default="opengl")
    a = ap.parse_args()
    zuvo = os.path.join(a.build, "zuvo")
    ok = True

    times = {c[1]: [] for c in CASES}
    frames = {}
    for _ in range(a.runs):
        for _, scene, mark in CASES:
            ms, frame, _ = run(zuvo, scene, mark, a.renderer)
            times[scene].append(ms)
            frames[scene] = frame
    base = statistics.median(times[CASES[0][1]])
    print("start-up, process start to the first frame after set-up (median of %d runs, %s):"
          % (a.runs, a.renderer))
    for name, scene, _ in CASES:
        med = statistics.median(times[scene])
        ratio = med / base
        line = "  %-36s %7.1f ms  x%.2f  frame %d  runs %s" % (
            name, med, ratio, frames[scene], " ".join("%.0f" % t for t in times[scene]))
        if scene != CASES[0][1]:
            good = ratio <= 1.5 and med <= 300
            ok &= good
            line += "" if good else "   MISSED (goal <= 1.5x and <= 300 ms)"
        print(line)

    # The splash: every frame of 00Load until the preloaded home has set itself up.
    cpu_all, wall_all, steady = [], [], []
    for _ in range(a.runs):
        with tempfile.TemporaryDirectory() as tmp:
            csv = os.path.join(tmp, "frames.csv")
            run(zuvo, "00Load", "[HomePage] 首页初始化完成", a.renderer, ["--frame-stats", csv])
            rows = frame_stats(csv)
        # The last frame activates the home and runs its set-up: not a splash frame.
        splash = rows[:-1]
        cpu_all += [r[1] for r in splash]
        wall_all += [r[2] for r in splash]
        steady += [r[1] for r in splash[1:]]
    cpu_all.sort()
    wall_all.sort()

    def pct(v, p):
        return v[min(len(v) - 1, int(round(p * (len(v) - 1))))]
    worst = max(cpu_all)
    print("splash 00Load, %d frames over %d runs, engine time (main-thread CPU) ms: "
          "p50 %.2f p99 %.2f max %.2f (wall p50 %.2f p99 %.2f max %.2f)"
          % (len(cpu_all), a.runs, pct(cpu_all, 0.5), pct(cpu_all, 0.99), worst,
             pct(wall_all, 0.5), pct(wall_all, 0.99), max(wall_all)))
    print("  after its first frame: max %.2f ms" % max(steady))
    if worst > 10:
        ok = False
        print("  MISSED (goal <= 10 ms a frame)")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
