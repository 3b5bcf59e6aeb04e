#!/usr/bin/env python3
"""Writes the poetry screens' content: the scene 02二级菜单之诗 with its list page and link
templates, and the levelled-reading template 跨场景的资源/预制体-分级阅读-列表.

Run from the repository root (standard library only; it reuses the helpers of
tools/app_content/make_app_content.py):
    python3 tools/poetry_content/make_poetry_content.py

Each module below writes its own files and says which in its docstring.
The output is committed; run it again after changing a layout here.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "app_content"))
sys.path.insert(0, HERE)

# One import and one call a module; keep the order (later writers may read earlier output).
import screen  # noqa: E402
import reading_page  # noqa: E402
import picture_poem  # noqa: E402
import levelled_list  # noqa: E402
import drag_game  # noqa: E402


def main():
    screen.write()
    reading_page.write()
    picture_poem.write()
    levelled_list.write()
    drag_game.write()


if __name__ == "__main__":
    main()
