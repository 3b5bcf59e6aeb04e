#!/usr/bin/env python3
"""Writes the listening screens' content: the mini player template, the playlist pages, the
mascot drama popup, the search box and the fold-out menu's pieces.

Run from the repository root (standard library only; it reuses the helpers of
tools/app_content/make_app_content.py):
    python3 tools/listening_content/make_listening_content.py

Each module below writes its own files and says which in its docstring.
The output is committed; run it again after changing a layout here.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "app_content"))
sys.path.insert(0, HERE)

# One import and one call a module; keep the order (later writers may read earlier output).
import player  # noqa: E402
import pages  # noqa: E402
import drama  # noqa: E402
import menu  # noqa: E402


def main():
    player.write()
    pages.write()
    drama.write()
    menu.write()


if __name__ == "__main__":
    main()
