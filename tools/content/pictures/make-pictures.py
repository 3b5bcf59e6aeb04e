#!/usr/bin/env python3
"""Rasterises the pictures pack from Twemoji's SVG graphics.

Run from the repository root (needs node/npm once and Debian's rsvg-convert, librsvg2-bin):
    python3 tools/content/pictures/make-pictures.py           # writes content/图片/
    python3 tools/content/pictures/make-pictures.py --check   # rasterises into a temp folder and
                                                              # compares with the committed files
                                                              # (the hashes only, without the tools)
The graphics come from the npm package @twemoji/svg pinned in package-lock.json beside this
script (installed into its node_modules, which is never committed). pictures.txt lists the
pictures: each is rasterised at every size into the sheet of its group,
    content/图片/SIZE/GROUP.sheet.json + GROUP.png
and content/图片/图片表.json maps every name (Chinese and English) to "GROUP#sprite".
The sheets are laid out in list order with a 2 px gap around each sprite, so a re-run gives the
same bytes; hashes.txt records them.
"""
import hashlib
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
SVG_DIR = os.path.join(HERE, "node_modules", "@twemoji", "svg")
SIZES = (128, 256)
PAD = 2
# The neutral frame a missing name gets: a pale rounded square with a soft border (ours).
FRAME_GROUP, FRAME_NAME, FRAME_NAMES = "通用", "frame", ("框", "frame")
FRAME_SVG = ('<rect x="3" y="3" width="30" height="30" rx="7" fill="#F4F1EA" stroke="#D9D2C3" '
             'stroke-width="1.6"/>')


def read_list():
    rows, seen_names, seen_sprites = [], {}, set()
    with open(os.path.join(HERE, "pictures.txt"), encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            group, sprite, code, names = line.split("\t")
            names = names.split()
            if (group, sprite) in seen_sprites:
                sys.exit(f"pictures.txt:{n}: sprite {group}#{sprite} twice")
            seen_sprites.add((group, sprite))
            for name in names:
                if name in seen_names:
                    sys.exit(f"pictures.txt:{n}: name {name} already on line {seen_names[name]}")
                seen_names[name] = n
            rows.append((group, sprite, code, names))
    return rows


def svg_body(code):
    with open(os.path.join(SVG_DIR, code + ".svg"), encoding="utf-8") as f:
        text = f.read()
    m = re.match(r'\s*<svg[^>]*viewBox="0 0 36 36"[^>]*>(.*)</svg>\s*$', text, re.S)
    if not m:
        sys.exit(f"{code}.svg: expected a 36 x 36 view box")
    body = m.group(1)
    # Ids are prefixed so that two pictures on one sheet never share one.
    body = re.sub(r'id="([^"]+)"', lambda k: f'id="p{code}-{k.group(1)}"', body)
    body = re.sub(r'url\(#([^)]+)\)', lambda k: f'url(#p{code}-{k.group(1)})', body)
    body = re.sub(r'href="#([^"]+)"', lambda k: f'href="#p{code}-{k.group(1)}"', body)
    return body


def write_json(path, value):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=1)
        f.write("\n")


def make_sheet(out_dir, group, items, size):
    """items: [(sprite, svg body)]. Writes GROUP.png and GROUP.sheet.json under out_dir."""
    cell = size + 2 * PAD
    cols = math.ceil(math.sqrt(len(items)))
    rows = math.ceil(len(items) / cols)
    w, h = cols * cell, rows * cell
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">']
    sprites = []
    for i, (name, body) in enumerate(items):
        x, y = (i % cols) * cell + PAD, (i // cols) * cell + PAD
        parts.append(f'<svg x="{x}" y="{y}" width="{size}" height="{size}" viewBox="0 0 36 36">'
                     f'{body}</svg>')
        sprites.append({"name": name, "rect": [x, y, size, size]})
    parts.append("</svg>")
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "sheet.svg")
        with open(src, "w", encoding="utf-8") as f:
            f.write("\n".join(parts))
        subprocess.run(["rsvg-convert", "--format=png", "-o", os.path.join(out_dir, group + ".png"),
                        src], check=True)
    write_json(os.path.join(out_dir, group + ".sheet.json"),
               {"image": group + ".png", "pixelsPerUnit": 100, "sprites": sprites})


def build(out):
    rows = read_list()
    if not os.path.isdir(SVG_DIR):
        subprocess.run(["npm", "ci", "--no-audit", "--no-fund"], cwd=HERE, check=True)
    groups = {}
    for group, sprite, code, _ in rows:
        groups.setdefault(group, []).append((sprite, svg_body(code)))
    groups[FRAME_GROUP] = [(FRAME_NAME, FRAME_SVG)]
    for size in SIZES:
        d = os.path.join(out, str(size))
        os.makedirs(d, exist_ok=True)
        for group, items in groups.items():
            make_sheet(d, group, items, size)
    table = {"sizes": list(SIZES), "fallback": f"{FRAME_GROUP}#{FRAME_NAME}", "pictures": {}}
    for group, sprite, _, names in rows:
        for name in names:
            table["pictures"][name] = f"{group}#{sprite}"
    for name in FRAME_NAMES:
        table["pictures"][name] = table["fallback"]
    write_json(os.path.join(out, "图片表.json"), table)
    lines = []
    for dirpath, _, files in sorted(os.walk(out)):
        for name in sorted(files):
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(path, out)
            if rel == "hashes.txt":
                continue
            with open(path, "rb") as f:
                lines.append(f"{hashlib.sha256(f.read()).hexdigest()}  {rel}")
    with open(os.path.join(out, "hashes.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    target = os.path.join(ROOT, "content", "图片")
    if "--check" in sys.argv[1:]:
        with open(os.path.join(target, "hashes.txt"), encoding="utf-8") as f:
            committed = f.read()
        # Without the graphics or the rasteriser (a build machine) only the hashes are checked.
        can_run = shutil.which("rsvg-convert") and os.path.isdir(SVG_DIR)
        if can_run:
            with tempfile.TemporaryDirectory() as tmp:
                build(tmp)
                with open(os.path.join(tmp, "hashes.txt"), encoding="utf-8") as f:
                    fresh = f.read()
            if fresh != committed:
                sys.exit("make-pictures: a fresh run differs from content/图片 (see hashes.txt)")
        # The committed files match the hashes they were written with.
        for line in committed.splitlines():
            digest, rel = line.split("  ", 1)
            with open(os.path.join(target, rel), "rb") as f:
                if hashlib.sha256(f.read()).hexdigest() != digest:
                    sys.exit(f"make-pictures: content/图片/{rel} was changed by hand")
        print("make-pictures: " + ("a fresh run is byte-identical" if can_run else
                                   "no rsvg-convert or node_modules; committed files match hashes.txt"))
        return
    if os.path.isdir(target):
        shutil.rmtree(target)
    os.makedirs(target)
    build(target)
    print(f"make-pictures: wrote {target}")


if __name__ == "__main__":
    main()
