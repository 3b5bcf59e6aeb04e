#!/usr/bin/env python3
"""Writes the features screen's content: the scene 02特色功能 and the character-card library.

Run from the repository root (standard library only; it reuses the helpers of
tools/app_content/make_app_content.py):
    python3 tools/features_content/make_features_content.py

It writes, under content/:
    scenes/02特色功能.json   the features screen: a camera, the canvas "Canvas" with its
                             background, the page holder "页面" and the back button "返回", and
                             the screen component (FlowLineFeaturesSceneMono) whose
                             `featurePrefabs` lists the page templates it can show
and calls the library's writer (word_cards.py, its template 跨场景的资源/预制体-字库字表) when
that writer is present, the parents' notes booklet's writer (parents_notes.py, its template
跨场景的资源/预制体-家长必读-引导页), the feature showcase's (showcase.py, the dialog
02弹框/弹框-功能展示区), the word map's (word_map.py, the scene 02二级菜单之字) and the character
table's (word_table.py, its template 跨场景的资源/预制体-词条), the idiom story cards'
(idiom_cards.py: the card list, thumbnails, stamp and the template 跨场景的资源/成语列表) and the
idiom chapters page's (idiom_chapters.py, its template 跨场景的资源/成语列表-全部), the
oracle-bone cards' (oracle_cards.py, its template 02特色功能/甲骨文卡片), the pinyin page's
(pinyin_page.py, its template 02特色功能/学拼音) and the playground's
(playground_cards.py: the scene 02游乐场, its games' asset and the template 游乐场/游乐场-古变今卡片).
The output is committed; run it again after changing a layout here.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "app_content"))
sys.path.insert(0, HERE)

import make_app_content as m  # noqa: E402

try:
    import word_cards  # noqa: E402
except ImportError:
    word_cards = None
import oracle_cards  # noqa: E402
import playground_cards  # noqa: E402
import parents_notes  # noqa: E402
import showcase  # noqa: E402
import word_map  # noqa: E402
import word_table  # noqa: E402
import idiom_cards  # noqa: E402
import idiom_chapters  # noqa: E402
import pinyin_page  # noqa: E402

SCENE = "02特色功能"
SHARED = "跨场景的资源/"
# The page templates, each named (file name = root object name) after the playing link that
# shows it.
PAGES = [SHARED + "预制体-字库字表", SHARED + "预制体-分级阅读-列表", SHARED + "预制体-词条",
         SHARED + "成语列表", SHARED + "成语列表-全部", oracle_cards.PATH, pinyin_page.PATH]

BACKGROUND = "#E8F4FD"


def scene():
    ids = m.Ids()
    canvas_id = ids()
    host = ids()
    pages_id = ids()
    # No background picture: the camera clears to the same colour, and a story read over the idiom
    # list draws its field and animals in the world, which a screen-wide picture would cover.
    pages = m.obj("页面", [m.rect(ids, stretch=True)], oid=pages_id)
    # Top left, over every page; the code binds it to the back action.
    back_id, back = m.button(ids, "返回", "返回", (190, -110), (300, 140), m.ORANGE,
                             font_size=64)
    back["components"][0].update({"anchorMin": [0, 1], "anchorMax": [0, 1]})
    component = {"type": "FlowLineFeaturesSceneMono", "id": host, "featurePrefabs": PAGES,
                 "canvas": {"ref": pages_id}, "btnBack": {"ref": back_id}}
    canvas = {"name": "Canvas", "id": canvas_id, "tag": "Canvas", "layer": m.UI,
              "components": [m.rect(ids), {"type": "Canvas"},
                             {"type": "CanvasScaler", "referenceResolution": [2208, 1242],
                              "matchWidthOrHeight": 1}, component],
              "children": [pages, back]}
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
              "components": [{"type": "Camera", "orthographicSize": 6.21,
                              "backgroundColor": BACKGROUND}]}
    m.write("scenes/%s.json" % SCENE, {"objects": [camera, canvas]})


def main():
    scene()
    if word_cards is not None:
        word_cards.write()
    parents_notes.write()
    showcase.write()
    word_map.write()
    word_table.write()
    idiom_cards.write()
    idiom_chapters.write()
    oracle_cards.write()
    pinyin_page.write()
    playground_cards.write()


if __name__ == "__main__":
    main()
