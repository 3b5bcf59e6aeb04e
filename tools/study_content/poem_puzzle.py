"""The poem-line puzzle's link template "06飞花令" and its pictures and wind.

Called by make_study_content.py; writes, under content/:
    飞花令/格.png, 字块.png, 合适.png, 高亮.png, 篮子.png   the pictures (canvas units, 1:1)
    音频/飞花令/风.ogg                                     the wind while a card is held (sox)
    预制体-识字/06飞花令.prefab.json                        the template

Layout (canvas units of the link canvas, the middle 1656 x 700 between title and ground): the two
rows of up to seven 130-unit slots sit left of the middle, the gathering basket at 80 % of the
screen's width (placed by the game), so cards gathered there never cover a row.
"""
import json
import math
import os
import shutil
import subprocess

import road_art

sp = road_art.sp
FOLDER = "飞花令"
WIND = "音频/飞花令/风"
KAITI = "FangZheng_Kaiti_SDF"
INK = "#3E2723"
UI = 5
SLOT = 130
TILE = 120


def _json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=1)
        f.write("\n")


def _ring(shape, width):
    sdf, box = shape
    return ((lambda x, y: abs(sdf(x, y)) - width / 2),
            (box[0] - width, box[1] - width, box[2] + width, box[3] + width))


def _pictures():
    n = SLOT
    frame = sp.Canvas(n, n)
    # An open frame: a soft well with a dashed rim, so an empty place reads as "put one here".
    frame.fill(*sp.rbox(n / 2, n / 2, n / 2 - 4, n / 2 - 4, 16), sp.hexc("#EFE6D8"), 0.9)
    for i in range(16):
        a = i * math.pi / 8
        x = n / 2 + math.cos(a) * (n / 2 - 6) / max(abs(math.cos(a)), abs(math.sin(a)))
        y = n / 2 + math.sin(a) * (n / 2 - 6) / max(abs(math.cos(a)), abs(math.sin(a)))
        x, y = min(max(x, 6), n - 6), min(max(y, 6), n - 6)
        frame.fill(*sp.circle(x, y, 3.2), sp.hexc("#A1887F"))
    t = TILE
    tile = sp.Canvas(t, t, clear=(1, 1, 1))
    tile.fill(*sp.rbox(t / 2, t / 2, t / 2 - 2, t / 2 - 2, 14), sp.hexc("#BCAAA4"))
    tile.fill(*sp.rbox(t / 2, t / 2, t / 2 - 7, t / 2 - 7, 10), sp.hexc("#FFFFFF"))
    m = 140
    fit = sp.Canvas(m, m, clear=(0.4, 0.8, 0.4))
    fit.fill(*_ring(sp.rbox(m / 2, m / 2, m / 2 - 10, m / 2 - 10, 18), 7), sp.hexc("#66BB6A"))
    fit.fill(*_ring(sp.rbox(m / 2, m / 2, m / 2 - 10, m / 2 - 10, 18), 14), sp.hexc("#A5D6A7"), 0.45)
    h = 150
    high = sp.Canvas(h, h, clear=(1, 0.6, 0))
    high.fill(*_ring(sp.rbox(h / 2, h / 2, h / 2 - 10, h / 2 - 10, 20), 9), sp.hexc("#FF8F00"))
    bw, bh = 360, 240
    basket = sp.Canvas(bw, bh)
    body = sp.polygon([(30, 150), (bw - 30, 150), (bw - 60, 12), (60, 12)])
    basket.fill(*sp.arc(bw / 2, 150, 80, 10, 170, 9), sp.hexc("#8D6E63"))
    basket.fill(*body, sp.hexc("#C8A27A"))
    for k in range(1, 6):
        y = 12 + k * 23
        basket.fill(*sp.capsule(40 + k * 4, y, bw - 40 - k * 4, y, 2.5), sp.hexc("#A47551"))
    for k in range(1, 8):
        x = 60 + k * 30
        basket.fill(*sp.capsule(x, 16, x - (x - bw / 2) * 0.2, 146, 2), sp.hexc("#A47551"), 0.7)
    basket.fill(*sp.capsule(26, 152, bw - 26, 152, 9), sp.hexc("#8D6E63"))
    return {"格": frame, "字块": tile, "合适": fit, "高亮": high, "篮子": basket}


def _wind(root):
    path = os.path.join(root, WIND + ".ogg")
    if os.path.exists(path) or not shutil.which("sox"):
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    # A soft gust: pink noise in a low band, swelling and easing; the source loops it.
    subprocess.run(["sox", "-n", "-r", "11025", "-c", "1", path, "synth", "2.4", "pinknoise",
                    "band", "-n", "500", "300", "tremolo", "0.6", "35", "fade", "q", "0.3",
                    "2.4", "0.3", "vol", "0.35"], check=True)


def _rect(ids, size, pos=(0, 0), stretch=False):
    r = {"type": "RectTransform", "id": ids()}
    if stretch:
        r.update({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})
    else:
        r.update({"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": list(size)})
    r.update({"pivot": [0.5, 0.5], "anchoredPosition": list(pos)})
    return r


def _image(ids, picture, color="#FFFFFF"):
    return {"type": "Image", "id": ids(), "sprite": "%s/%s" % (FOLDER, picture), "color": color,
            "raycastTarget": False}


def _obj(name, components, children=(), active=True, oid=None):
    o = {"name": name, "layer": UI, "components": components}
    if oid is not None:
        o["id"] = oid
    if not active:
        o["active"] = False
    if children:
        o["children"] = list(children)
    return o


class Ids:
    def __init__(self):
        self.n = 0

    def __call__(self):
        self.n += 1
        return self.n


def template():
    ids = Ids()
    host, grid, line, slot, fit, high, area, wind = (ids() for _ in range(8))
    wind_source = ids()
    # The rows: centred left of the middle, one under the other.
    rows = _obj("诗行", [_rect(ids, (1100, 460), (-250, 30)),
                        {"type": "VerticalLayoutGroup", "childAlignment": 4, "spacing": 70,
                         "childForceExpandWidth": False, "childForceExpandHeight": False}],
                oid=grid)
    row = _obj("行", [_rect(ids, (1100, SLOT)),
                     {"type": "HorizontalLayoutGroup", "childAlignment": 4, "spacing": 14,
                      "childForceExpandWidth": False, "childForceExpandHeight": False}],
               active=False, oid=line)
    tile = _obj("字块", [_rect(ids, (TILE, TILE))],
                [_obj("底", [_rect(ids, (TILE, TILE)), _image(ids, "字块")]),
                 _obj("字", [_rect(ids, (TILE, TILE)),
                            {"type": "Text", "id": ids(), "text": "", "font": KAITI,
                             "fontSize": 86, "color": INK, "alignment": 4,
                             "raycastTarget": False}])])
    slot_model = _obj("格", [_rect(ids, (SLOT, SLOT)), _image(ids, "格"),
                            {"type": "FlowLineGameFHLOnFrame"}], [tile], active=False, oid=slot)
    fit_model = _obj("合适", [_rect(ids, (140, 140)), _image(ids, "合适")], active=False, oid=fit)
    highlight = _obj("高亮", [_rect(ids, (150, 150)), _image(ids, "高亮")], active=False, oid=high)
    basket = _obj("篮子", [_rect(ids, (360, 240)), _image(ids, "篮子")], active=False, oid=area)
    wind_obj = _obj("风", [{"type": "AudioSource", "id": wind_source, "clip": WIND, "loop": True,
                           "playOnAwake": False, "volume": 0.6}], oid=wind)
    mono = {"type": "FlowLineGameFeiHuaLingMono", "id": host,
            "grid": {"ref": grid}, "linePrefab": {"ref": line}, "wordPrefab": {"ref": slot},
            "hlFrame": {"ref": fit}, "highlightFrame": {"ref": high},
            "toDragArea": {"ref": area}, "audioSourceForWind": {"ref": wind_source}}
    return _obj("06飞花令", [_rect(ids, (0, 0), stretch=True), mono,
                            {"type": "AudioSource", "playOnAwake": False}],
                [basket, rows, row, slot_model, fit_model, wind_obj, highlight])


def write_template(root, templates):
    for name, canvas in _pictures().items():
        canvas.png(os.path.join(root, FOLDER, name + ".png"))
        _json(os.path.join(root, FOLDER, name + ".sprite.json"), {"pixelsPerUnit": 100})
    _wind(root)
    _json(os.path.join(root, templates + "06飞花令.prefab.json"), template())
