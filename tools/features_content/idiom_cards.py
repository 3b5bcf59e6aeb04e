"""Writes the idiom story cards' content (called by make_features_content.py):

    Table/成语卡片分组.txt       the card list: group lines 【NAME】 (each a tab of the page, named
                                 alike) and the stories under them, parts in order
    成语缩略图/, 成语图/已学戳    the thumbnails and the stamp (idiom_pictures.py)
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "app_content"))
sys.path.insert(0, HERE)

import idiom_pictures  # noqa: E402
import make_app_content as m  # noqa: E402

LIST = "Table/成语卡片分组"
# The tabs in order, each with its stories (the idiom story reader's, parts in order).
GROUPS = [
    ("寓言故事", ["守株待兔", "亡羊补牢-1", "亡羊补牢-完"]),
    ("成长故事", ["伯乐相马-1", "伯乐相马-2", "伯乐相马-完"]),
    ("童话故事", ["乌鸦喝水"]),
]


def write_list():
    lines = []
    for group, stories in GROUPS:
        lines.append("【%s】" % group)
        lines.extend(stories)
    full = os.path.join(m.ROOT, LIST + ".txt")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def write():
    write_list()
    idiom_pictures.write_pictures()


if __name__ == "__main__":
    write()
