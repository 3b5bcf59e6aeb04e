#!/usr/bin/env python3
"""Runs every scripted run of README.md in two checkouts and compares what they did.

Usage: compare-runs.py BEFORE AFTER [--only NAME ...] [--tests] [--keep DIR] [--cpus LIST]
       compare-runs.py --check-readme [ROOT]   (each run below is in ROOT's README.md)
       compare-runs.py --self-test             (the log normalising)

BEFORE and AFTER are checkouts, each with its own built build/zuvo. Each run gets fresh data and
output folders and `--renderer software` (OpenGL's pictures need not repeat); the log lines are compared with clock times, durations, memory figures,
addresses and folders normalised away, and the screenshots by name and pixels. BEFORE runs twice:
what differs between its own two runs is listed as unstable and does not count. Prints each
difference and exits 1 on any.
"""
import argparse
import difflib
import os
import re
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

# The README's runs, as written there (whitespace aside). "/tmp/NAME" and "out/NAME" become
# folders of this comparison; "./build/zuvo" the checkout's executable; 8765 a free port.
# `kill_at`: the run is killed when a line holding it is printed (as the README says to stop it).
RUNS = [
    {'name': 'by-hand', 'cmd': './build/zuvo --headless --frames 120 --data /tmp/zuvo-data'},
    {'name': 'content', 'cmd': './build/zuvo --headless --frames 780 --data /tmp/zuvo-content '
                               '--scene 测试场景-内容 --screenshot out/content'},
    {'name': 'scene-road', 'cmd': 'rm -rf /tmp/c2 && cp -r tests/fixtures/c2-data /tmp/c2 && '
                                  './build/zuvo --headless --seed 1 --scene 01首页面 --data /tmp/c2 '
                                  '--script tests/fixtures/c2-road.script --screenshot out/c2'},
    {'name': 'first-launch', 'cmd': 'rm -rf /tmp/s4a && ./build/zuvo --headless --seed 1 --data '
                                    '/tmp/s4a --script tests/fixtures/s4a-boot.script '
                                    '--screenshot out/s4a'},
    {'name': 'parents', 'server': True,
     'cmd': 'rm -rf /tmp/s4b && mkdir -p /tmp/s4b && sqlite3 /tmp/s4b/prefs.db < '
            'tests/fixtures/s4b-data-prefs.sql\n'
            'echo \'{"server": "http://127.0.0.1:8765"}\' > /tmp/s4b/settings.json\n'
            './build/zuvo --headless --seed 1 --data /tmp/s4b --script '
            'tests/fixtures/s4b-parents.script --screenshot out/s4b'},
    {'name': 'parents-direct', 'cmd': './build/zuvo --headless --data /tmp/zuvo-parents --scene '
                                      '02家长界面'},
    {'name': 'lesson-a', 'kill_at': 'Flow: GamePinYin (地)',
     'cmd': 'rm -rf /tmp/D && mkdir -p /tmp/D && sqlite3 /tmp/D/prefs.db < '
            'tests/fixtures/study/lesson-data-prefs.sql && ./build/zuvo --headless --seed 1 '
            '--data /tmp/D --scene 01首页面 --script tests/fixtures/study/lesson-a.script '
            '--screenshot out/study'},
    {'name': 'lesson-b', 'readme': 'the same with `lesson-b.script`',
     'cmd': './build/zuvo --headless --seed 1 --data /tmp/D --scene 01首页面 --script '
            'tests/fixtures/study/lesson-b.script --screenshot out/study'},
    {'name': 'road',
     'cmd': 'rm -rf /tmp/R && mkdir -p /tmp/R && sqlite3 /tmp/R/prefs.db < '
            'tests/fixtures/study/lesson-data-prefs.sql && sqlite3 /tmp/R/prefs.db "INSERT INTO prefs '
            'VALUES (\'性别\', \'男\')" && ./build/zuvo --headless --seed 1 --data /tmp/R --scene '
            '01首页面 --script tests/fixtures/study/road-1.script --screenshot out/road --frame-stats '
            'out/road.json'},
    {'name': 'road-auto', 'readme': '`road-1-auto.script` shows the road without',
     'cmd': 'rm -rf /tmp/RA && mkdir -p /tmp/RA && sqlite3 /tmp/RA/prefs.db < '
            'tests/fixtures/study/lesson-data-prefs.sql && sqlite3 /tmp/RA/prefs.db "INSERT INTO prefs '
            'VALUES (\'性别\', \'男\'), (\'路面上显示前进按钮_bool\', \'False\')" && ./build/zuvo '
            '--headless --seed 1 --data /tmp/RA --scene 01首页面 --script '
            'tests/fixtures/study/road-1-auto.script --screenshot out/road-auto'},
    {'name': 'bag', 'cmd': './build/zuvo --headless --seed 1 --data /tmp/zuvo-bag --content '
                           'tests/fixtures/road --scene 背包 --script tests/fixtures/road/背包.script '
                           '--screenshot out/bag'},
    {'name': 'road-2',
     'cmd': 'rm -rf /tmp/R2 && mkdir -p /tmp/R2 && sqlite3 /tmp/R2/prefs.db < '
            'tests/fixtures/study/lesson-data-prefs.sql && sqlite3 /tmp/R2/prefs.db "INSERT INTO prefs '
            'VALUES (\'性别\', \'男\'), (\'路面上显示前进按钮_bool\', \'False\')" && ./build/zuvo '
            '--headless --seed 1 --data /tmp/R2 --scene 01首页面 --script '
            'tests/fixtures/study/road-2.script --screenshot out/road-2 --frame-stats out/road-2.json'},
    {'name': 'bb-white',
     'cmd': 'rm -rf /tmp/B && mkdir -p /tmp/B && sqlite3 /tmp/B/prefs.db < '
            'tests/fixtures/study/lesson-data-prefs.sql && sqlite3 /tmp/B/prefs.db "UPDATE prefs SET '
            'value = replace(replace(value, \'照着写=True\', \'照着写=False\'), \'消消乐=True\', '
            '\'消消乐=False\') WHERE key = \'环节配置\'" && ./build/zuvo --headless --seed 1 --data /tmp/B '
            '--scene 01首页面 --script tests/fixtures/study/bb-white.script --screenshot out/bb-white '
            '--frame-stats out/bb-white.csv'},
    {'name': 'bb-red-yellow', 'readme': '`bb-red-yellow.script`',
     'cmd': 'rm -rf /tmp/BR && mkdir -p /tmp/BR && sqlite3 /tmp/BR/prefs.db < '
            'tests/fixtures/study/lesson-data-prefs.sql && sqlite3 /tmp/BR/prefs.db "UPDATE prefs SET '
            'value = replace(replace(value, \'照着写=True\', \'照着写=False\'), \'消消乐=True\', '
            '\'消消乐=False\') WHERE key = \'环节配置\'; UPDATE prefs SET value = \'地\' WHERE key = '
            '\'当前字\'" && ./build/zuvo --headless --seed 1 --data /tmp/BR --scene 01首页面 --script '
            'tests/fixtures/study/bb-red-yellow.script --screenshot out/bb-red-yellow'},
    {'name': 'writing',
     'cmd': 'rm -rf /tmp/W && mkdir -p /tmp/W && sqlite3 /tmp/W/prefs.db < '
            'tests/fixtures/study/lesson-data-prefs.sql && sqlite3 /tmp/W/prefs.db "UPDATE prefs SET '
            'value = replace(value, \'白字黑板=True\', \'白字黑板=False\') WHERE key = \'环节配置\'" && '
            './build/zuvo --headless --seed 1 --data /tmp/W --scene 01首页面 --script '
            'tests/fixtures/study/writing.script --screenshot out/writing --frame-stats out/writing.csv'},
    {'name': 'writing-b', 'readme': '`writing-b.script`',
     'cmd': 'rm -rf /tmp/WB && mkdir -p /tmp/WB && sqlite3 /tmp/WB/prefs.db < '
            'tests/fixtures/study/lesson-data-prefs.sql && sqlite3 /tmp/WB/prefs.db "UPDATE prefs SET '
            'value = \'我\' WHERE key = \'当前字\'; UPDATE prefs SET value = replace(value, '
            '\'照着写=True\', \'照着写=False\') WHERE key = \'环节配置\'" && ./build/zuvo --headless '
            '--seed 1 --data /tmp/WB --scene 01首页面 --script tests/fixtures/study/writing-b.script '
            '--screenshot out/writing-b'},
    {'name': 'pinyin-words',
     'cmd': 'rm -rf /tmp/PW && mkdir -p /tmp/PW && sqlite3 /tmp/PW/prefs.db < '
            'tests/fixtures/study/pinyin-words-prefs.sql && ./build/zuvo --headless --seed 1 --data '
            '/tmp/PW --scene 01首页面 --script tests/fixtures/study/pinyin-words.script --screenshot '
            'out/pinyin-words --frame-stats out/pinyin-words.csv'},
    {'name': 'wiki-poem-exit',
     'cmd': 'rm -rf /tmp/WPE && mkdir -p /tmp/WPE && sqlite3 /tmp/WPE/prefs.db < '
            'tests/fixtures/study/wiki-poem-exit-prefs.sql && ./build/zuvo --headless --seed 1 --data '
            '/tmp/WPE --scene 01首页面 --script tests/fixtures/study/wiki-poem-exit.script --screenshot '
            'out/wiki-poem-exit --frame-stats out/wiki-poem-exit.csv'},
    {'name': 'review-cat',
     'cmd': 'rm -rf /tmp/CAT && mkdir -p /tmp/CAT && sqlite3 /tmp/CAT/prefs.db < '
            'tests/fixtures/study/lesson-data-prefs.sql && sqlite3 /tmp/CAT/prefs.db "INSERT INTO prefs '
            'VALUES (\'本节课已学字\', \'天地人\')" && ./build/zuvo --headless --seed 1 --data /tmp/CAT '
            '--scene 03小猫场景 --script tests/fixtures/study/review-cat.script --screenshot '
            'out/review-cat --frame-stats out/review-cat.csv'},
    {'name': 'review-chain',
     'cmd': 'rm -rf /tmp/RC && mkdir -p /tmp/RC && sqlite3 /tmp/RC/prefs.db < '
            'tests/fixtures/study/lesson-data-prefs.sql && sqlite3 /tmp/RC/prefs.db "INSERT INTO prefs '
            'VALUES (\'本节课已学字\', \'天地人\')" && ./build/zuvo --headless --seed 1 --data /tmp/RC '
            '--scene 03小猫场景 --script tests/fixtures/study/review-chain.script --screenshot '
            'out/review-chain --frame-stats out/review-chain.csv'},
    {'name': 'wiki-side',
     'cmd': 'rm -rf /tmp/WSG && mkdir -p /tmp/WSG && sqlite3 /tmp/WSG/prefs.db < '
            'tests/fixtures/study/wiki-side-prefs.sql && ./build/zuvo --headless --seed 1 --data '
            '/tmp/WSG --scene 百科小游戏 --script tests/fixtures/study/wiki-side.script --screenshot '
            'out/wiki-side --frame-stats out/wiki-side.csv'},
    {'name': 'review-home-chain',
     'cmd': 'rm -rf /tmp/CH && mkdir -p /tmp/CH && sqlite3 /tmp/CH/prefs.db < '
            'tests/fixtures/review/chain-data-prefs.sql && echo \'{"test_device_marker": "desk"}\' > '
            '/tmp/CH/settings.json && ./build/zuvo --headless --seed 1 --data /tmp/CH --scene 01首页面 '
            '--script tests/fixtures/review/chain.script --screenshot out/review-home-chain '
            '--frame-stats out/review-home-chain.csv'},
    {'name': 'review-dog',
     'cmd': 'rm -rf /tmp/DOG && mkdir -p /tmp/DOG && sqlite3 /tmp/DOG/prefs.db < '
            'tests/fixtures/study/lesson-data-prefs.sql && sqlite3 /tmp/DOG/prefs.db "INSERT INTO prefs '
            'VALUES (\'本节课已学字\', \'天地人\')" && ./build/zuvo --headless --seed 1 --data /tmp/DOG '
            '--scene 03小狗场景 --script tests/fixtures/review/dog.script --screenshot '
            'out/review-dog --frame-stats out/review-dog.csv'},
    {'name': 'idiom-stories',
     'cmd': 'rm -rf /tmp/IDIOM && ./build/zuvo --headless --seed 1 --data /tmp/IDIOM --scene '
            '03成语场景 --script tests/fixtures/idiom/stories.script --screenshot out/idiom-stories '
            '--frame-stats out/idiom-stories.csv'},
    {'name': 'ring',
     'cmd': 'rm -rf /tmp/RING && mkdir -p /tmp/RING && sqlite3 /tmp/RING/prefs.db < '
            'tests/fixtures/ring/ring-data-prefs.sql && ./build/zuvo --headless --seed 1 --data '
            '/tmp/RING --scene 测试场景-偏旁魂环 --script tests/fixtures/ring/ring.script --screenshot '
            'out/ring --frame-stats out/ring.csv'},
    {'name': 'worm',
     'cmd': 'rm -rf /tmp/WORM && mkdir -p /tmp/WORM && sqlite3 /tmp/WORM/prefs.db < '
            'tests/fixtures/study/worm-data-prefs.sql && ./build/zuvo --headless --seed 1 --data '
            '/tmp/WORM --scene 测试场景-毛毛虫 --script tests/fixtures/study/worm.script --screenshot '
            'out/worm --frame-stats out/worm.csv'},
    {'name': 'boss',
     'cmd': 'rm -rf /tmp/BOSS && mkdir -p /tmp/BOSS && sqlite3 /tmp/BOSS/prefs.db < '
            'tests/fixtures/study/boss-data-prefs.sql && ./build/zuvo --headless --seed 1 --data '
            '/tmp/BOSS --scene 大关卡 --script tests/fixtures/study/boss.script --screenshot '
            'out/boss --frame-stats out/boss.csv'},
    {'name': 'claw',
     'cmd': 'rm -rf /tmp/CLAW && ./build/zuvo --headless --seed 1 --data /tmp/CLAW --scene 抓娃娃机 '
            '--script tests/fixtures/study/claw.script --screenshot out/claw --frame-stats '
            'out/claw.csv'},
    {'name': 'pinbihua',
     'cmd': 'rm -rf /tmp/PINBIHUA && mkdir -p /tmp/PINBIHUA && sqlite3 /tmp/PINBIHUA/prefs.db < '
            'tests/fixtures/study/strokes-data-prefs.sql && ./build/zuvo --headless --seed 1 --data '
            '/tmp/PINBIHUA --scene Z-拼笔画 --script tests/fixtures/study/pinbihua.script --screenshot '
            'out/pinbihua --frame-stats out/pinbihua.csv'},
    {'name': 'stroke-test',
     'cmd': 'rm -rf /tmp/STROKETEST && mkdir -p /tmp/STROKETEST && sqlite3 /tmp/STROKETEST/prefs.db '
            '< tests/fixtures/study/strokes-data-prefs.sql && ./build/zuvo --headless --seed 1 --data '
            '/tmp/STROKETEST --scene Z-笔画测试 --script tests/fixtures/study/stroke-test.script '
            '--screenshot out/stroke-test --frame-stats out/stroke-test.csv'},
    {'name': 'mole-hits',
     'cmd': 'rm -rf /tmp/MOLE && ./build/zuvo --headless --seed 1 --data /tmp/MOLE --scene 03小猫场景 '
            '--start-link MainLine_WhackAMole --script tests/fixtures/mole/hits.script --screenshot '
            'out/mole-hits --frame-stats out/mole-hits.csv'},
    {'name': 'mole-timeout',
     'cmd': 'rm -rf /tmp/MOLE2 && ./build/zuvo --headless --seed 1 --data /tmp/MOLE2 --scene '
            '03小猫场景 --start-link MainLine_WhackAMole --script tests/fixtures/mole/timeout.script '
            '--screenshot out/mole-timeout --frame-stats out/mole-timeout.csv'},
    {'name': 'xxl-batch',
     'cmd': 'rm -rf /tmp/XXL && ./build/zuvo --headless --seed 1 --now 2026-12-30T09:00 --data '
            '/tmp/XXL --scene 01首页面 --batch-writing 天龙人 --script tests/fixtures/xxl/batch.script '
            '--screenshot out/xxl-batch --frame-stats out/xxl-batch.csv'},
    {'name': 'library-a',
     'cmd': 'rm -rf /tmp/LIBA && mkdir -p /tmp/LIBA && sqlite3 /tmp/LIBA/prefs.db < '
            'tests/fixtures/features/library-prefs.sql && ./build/zuvo --headless --seed 1 --now '
            '2026-12-31T09:00 --data /tmp/LIBA --script tests/fixtures/features/library-a.script '
            '--screenshot out/library-a --frame-stats out/library-a.csv'},
    {'name': 'library-b',
     'cmd': 'rm -rf /tmp/LIBB && mkdir -p /tmp/LIBB && sqlite3 /tmp/LIBB/prefs.db < '
            'tests/fixtures/features/library-prefs.sql && ./build/zuvo --headless --seed 1 --now '
            '2026-12-31T09:00 --data /tmp/LIBB --script tests/fixtures/features/library-b.script '
            '--screenshot out/library-b --frame-stats out/library-b.csv'},
    {'name': 'parents-notes',
     'cmd': 'rm -rf /tmp/PN && ./build/zuvo --headless --seed 1 --data /tmp/PN --script '
            'tests/fixtures/s4a-boot.script --screenshot out/parents-notes-first && ./build/zuvo '
            '--headless --seed 1 --data /tmp/PN --script tests/fixtures/features/parents.script '
            '--screenshot out/parents-notes --frame-stats out/parents-notes.csv'},
    {'name': 'map',
     'cmd': 'rm -rf /tmp/MAP && mkdir -p /tmp/MAP && sqlite3 /tmp/MAP/prefs.db < '
            'tests/fixtures/features/map-prefs.sql && ./build/zuvo --headless --seed 1 --now '
            '2026-12-31T09:00 --data /tmp/MAP --script tests/fixtures/features/map.script '
            '--screenshot out/map --frame-stats out/map.csv'},
    {'name': 'map-wide',
     'cmd': 'rm -rf /tmp/MAPW && mkdir -p /tmp/MAPW && sqlite3 /tmp/MAPW/prefs.db < '
            'tests/fixtures/features/map-prefs.sql && sqlite3 /tmp/MAPW/prefs.db "UPDATE prefs SET '
            'value = \'口\' WHERE key = \'当前字\'" && ./build/zuvo --headless --seed 1 --now '
            '2026-12-31T09:00 --size 1248x640 --data /tmp/MAPW --script '
            'tests/fixtures/features/map-wide.script --screenshot out/map-wide --frame-stats '
            'out/map-wide.csv'},
    {'name': 'table',
     'cmd': 'rm -rf /tmp/TABLE && mkdir -p /tmp/TABLE && sqlite3 /tmp/TABLE/prefs.db < '
            'tests/fixtures/features/table-prefs.sql && ./build/zuvo --headless --seed 1 --data '
            '/tmp/TABLE --mic tests/fixtures/shared/跟读.wav --script '
            'tests/fixtures/features/table.script --screenshot out/table --frame-stats '
            'out/table.csv'},
    {'name': 'idiom',
     'cmd': 'rm -rf /tmp/IDIOMC && mkdir -p /tmp/IDIOMC && sqlite3 /tmp/IDIOMC/prefs.db < '
            'tests/fixtures/features/idiom-prefs.sql && ./build/zuvo --headless --seed 1 --data '
            '/tmp/IDIOMC --script tests/fixtures/features/idiom.script --screenshot out/idiom '
            '--frame-stats out/idiom.csv'},
    {'name': 'oracle',
     'cmd': 'rm -rf /tmp/ORACLE && mkdir -p /tmp/ORACLE && sqlite3 /tmp/ORACLE/prefs.db < '
            'tests/fixtures/features/oracle-prefs.sql && ./build/zuvo --headless --seed 1 --data '
            '/tmp/ORACLE --script tests/fixtures/features/oracle.script --screenshot out/oracle '
            '--frame-stats out/oracle.csv'},
    {'name': 'oracle-again', 'readme': 'oracle-again.script',
     'cmd': 'rm -rf /tmp/ORACLE2 && mkdir -p /tmp/ORACLE2 && sqlite3 /tmp/ORACLE2/prefs.db < '
            'tests/fixtures/features/oracle-prefs.sql && ./build/zuvo --headless --seed 1 --data '
            '/tmp/ORACLE2 --script tests/fixtures/features/oracle.script && ./build/zuvo --headless '
            '--seed 1 --data /tmp/ORACLE2 --script tests/fixtures/features/oracle-again.script '
            '--screenshot out/oracle-again'},
    {'name': 'pinyin',
     'cmd': 'rm -rf /tmp/PINYIN && mkdir -p /tmp/PINYIN && sqlite3 /tmp/PINYIN/prefs.db < '
            'tests/fixtures/features/pinyin-prefs.sql && ./build/zuvo --headless --seed 1 --data '
            '/tmp/PINYIN --script tests/fixtures/features/pinyin.script --screenshot out/pinyin '
            '--frame-stats out/pinyin.csv'},
    {'name': 'pinyin-again', 'readme': 'pinyin-again.script',
     'cmd': 'rm -rf /tmp/PINYIN2 && mkdir -p /tmp/PINYIN2 && sqlite3 /tmp/PINYIN2/prefs.db < '
            'tests/fixtures/features/pinyin-prefs.sql && ./build/zuvo --headless --seed 1 --data '
            '/tmp/PINYIN2 --script tests/fixtures/features/pinyin.script && ./build/zuvo --headless '
            '--seed 1 --data /tmp/PINYIN2 --script tests/fixtures/features/pinyin-again.script '
            '--screenshot out/pinyin-again'},
    {'name': 'playground',
     'cmd': 'rm -rf /tmp/PLAYG && mkdir -p /tmp/PLAYG && sqlite3 /tmp/PLAYG/prefs.db < '
            'tests/fixtures/features/playground-prefs.sql && ./build/zuvo --headless --seed 1 --data '
            '/tmp/PLAYG --scene 02游乐场 --script tests/fixtures/features/playground.script '
            '--screenshot out/playground --frame-stats out/playground.csv'},
    {'name': 'playlists',
     'cmd': 'rm -rf /tmp/PLAYLISTS && mkdir -p /tmp/PLAYLISTS && sqlite3 /tmp/PLAYLISTS/prefs.db < '
            'tests/fixtures/listening/listening-prefs.sql && ./build/zuvo --headless --seed 1 --data '
            '/tmp/PLAYLISTS --scene 01首页面 --script tests/fixtures/listening/playlists.script '
            '--screenshot out/playlists --frame-stats out/playlists.csv'},
    {'name': 'poem',
     'cmd': 'rm -rf /tmp/POEM && mkdir -p /tmp/POEM && sqlite3 /tmp/POEM/prefs.db < '
            'tests/fixtures/poetry/poetry-prefs.sql && ./build/zuvo --headless --seed 1 --data '
            '/tmp/POEM --scene 01首页面 --script tests/fixtures/poetry/poem.script --screenshot '
            'out/poem --frame-stats out/poem.csv'},
    {'name': 'poem-classical', 'readme': 'classical.script',
     'cmd': 'rm -rf /tmp/POEMC && mkdir -p /tmp/POEMC && sqlite3 /tmp/POEMC/prefs.db < '
            'tests/fixtures/poetry/poetry-prefs.sql && sqlite3 /tmp/POEMC/prefs.db "INSERT OR REPLACE '
            'INTO prefs VALUES (\'首页古典模式_bool\', \'True\')" && ./build/zuvo --headless --seed 1 '
            '--data /tmp/POEMC --scene 01-首页面-古典模式 --script tests/fixtures/poetry/classical.script '
            '--screenshot out/poem-classical'},
    {'name': 'menu',
     'cmd': 'rm -rf /tmp/MENU && mkdir -p /tmp/MENU && sqlite3 /tmp/MENU/prefs.db < '
            'tests/fixtures/listening/menu-prefs.sql && ./build/zuvo --headless --seed 1 --now '
            '2026-12-30T09:00 --data /tmp/MENU --scene 01-首页面-古典模式 --script tests/fixtures/listening/menu.script '
            '--screenshot out/menu --frame-stats out/menu.csv'},
    {'name': 'rhyme',
     'cmd': 'rm -rf /tmp/RHYME && mkdir -p /tmp/RHYME && sqlite3 /tmp/RHYME/prefs.db < '
            'tests/fixtures/poetry/poetry-prefs.sql && ./build/zuvo --headless --seed 1 --data '
            '/tmp/RHYME --scene 01首页面 --script tests/fixtures/poetry/rhyme.script --screenshot '
            'out/rhyme --frame-stats out/rhyme.csv'},
    {'name': 'road-2-buttons', 'readme': '`road-2-buttons.script`',
     'cmd': 'rm -rf /tmp/R2B && mkdir -p /tmp/R2B && sqlite3 /tmp/R2B/prefs.db < '
            'tests/fixtures/study/lesson-data-prefs.sql && sqlite3 /tmp/R2B/prefs.db "INSERT INTO prefs '
            'VALUES (\'性别\', \'男\')" && ./build/zuvo --headless --seed 1 --data /tmp/R2B --scene '
            '01首页面 --script tests/fixtures/study/road-2-buttons.script --screenshot out/road-2-buttons '
            '--frame-stats out/road-2-buttons.json'},
    {'name': 'road-3',
     'cmd': 'rm -rf /tmp/R3 && mkdir -p /tmp/R3 && sqlite3 /tmp/R3/prefs.db < '
            'tests/fixtures/study/lesson-data-prefs.sql && sqlite3 /tmp/R3/prefs.db "INSERT INTO prefs '
            'VALUES (\'箭矢数量\', \'2\')" && ./build/zuvo --headless --seed 1 --data /tmp/R3 --scene '
            '01首页面 --script tests/fixtures/study/road-3.script --screenshot out/road-3 '
            '--frame-stats out/road-3.json'},
    {'name': 'road-3-auto', 'readme': '`road-3-auto.script`',
     'cmd': 'rm -rf /tmp/R3A && mkdir -p /tmp/R3A && sqlite3 /tmp/R3A/prefs.db < '
            'tests/fixtures/study/lesson-data-prefs.sql && sqlite3 /tmp/R3A/prefs.db "INSERT INTO prefs '
            'VALUES (\'箭矢数量\', \'2\'), (\'路面上显示前进按钮_bool\', \'False\')" && ./build/zuvo '
            '--headless --seed 1 --data /tmp/R3A --scene 01首页面 --script '
            'tests/fixtures/study/road-3-auto.script --screenshot out/road-3-auto '
            '--frame-stats out/road-3-auto.json'},
    {'name': 'daily',
     'cmd': 'rm -rf /tmp/D2 && mkdir -p /tmp/D2 && sqlite3 /tmp/D2/prefs.db < '
            'tests/fixtures/study/daily-data-prefs.sql\n'
            'for N in 1 2 3 4 5; do\n'
            './build/zuvo --headless --seed 1 --now 2026-12-2${N}T09:00 --data /tmp/D2 --script '
            'tests/fixtures/study/daily-$N.script --screenshot out/daily --frame-stats '
            'out/daily-$N.csv\n'
            'done\n'
            'sqlite3 /tmp/D2/prefs.db "UPDATE prefs SET value = replace(value, \'拼音=True\', '
            '\'拼音=False\') WHERE key = \'环节配置\'"\n'
            './build/zuvo --headless --seed 1 --now 2026-12-26T09:00 --data /tmp/D2 --script '
            'tests/fixtures/study/daily-6.script --screenshot out/daily --frame-stats '
            'out/daily-6.csv'},
    {'name': 'transition', 'cmd': './build/zuvo --headless --data /tmp/zuvo-transition --scene '
                                  '03识字模块 --add-scene 03进度条 --frames 1100'},
    {'name': 'reading', 'cmd': './build/zuvo --headless --seed 1 --data /tmp/zuvo-reading --scene '
                               '测试场景-儿歌 --script tests/fixtures/c4/reading.script '
                               '--screenshot out/reading'},
    {'name': 'story', 'cmd': './build/zuvo --headless --seed 1 --data /tmp/zuvo-story --scene '
                             '测试场景-开场白 --script tests/fixtures/c4/story.script '
                             '--screenshot out/story'},
    {'name': 'story-skip', 'readme': 'story-skip.script',
     'cmd': './build/zuvo --headless --seed 1 --data /tmp/zuvo-story-skip --scene 测试场景-开场白 '
            '--script tests/fixtures/c4/story-skip.script --screenshot out/story-skip'},
    {'name': 'pinyin', 'cmd': 'rm -rf /tmp/py && ./build/zuvo --headless --seed 1 --data /tmp/py '
                              '--scene 00HomePage --script tests/fixtures/pinyin/lesson01.script '
                              '--screenshot out/pinyin'},
    {'name': 'pinyin-exit', 'readme': 'lesson01-exit.script',
     'cmd': './build/zuvo --headless --seed 1 --data /tmp/py --scene 00HomePage --script '
            'tests/fixtures/pinyin/lesson01-exit.script --screenshot out/pinyin-exit'},
    {'name': 'pinyin-right', 'readme': 'lesson01-right.script',
     'cmd': './build/zuvo --headless --seed 1 --data /tmp/py --scene 00HomePage --script '
            'tests/fixtures/pinyin/lesson01-right.script --screenshot out/pinyin-right'},
    {'name': 'pinyin-lesson', 'cmd': './build/zuvo --headless --data /tmp/py --lesson '
                                     'SO/流程：第一课时 --frames 300 --screenshot out/lesson'},
    {'name': 'no-lesson', 'cmd': './build/zuvo --headless --seed 1 --data /tmp/py --scene 01Lesson '
                                 '--script tests/fixtures/pinyin/no-lesson.script --screenshot '
                                 'out/no-lesson'},
    {'name': 'no-lesson-back', 'readme': 'no-lesson-back.script',
     'cmd': './build/zuvo --headless --seed 1 --data /tmp/py --scene 01Lesson --script '
            'tests/fixtures/pinyin/no-lesson-back.script --screenshot out/no-lesson-back'},
    {'name': 'bb-tian',
     'cmd': 'rm -rf /tmp/BC /tmp/BD && cp -r content /tmp/BC && ./build/zuvo-tools workbench '
            'blackboard --headless --seed 1 --data /tmp/BD --content /tmp/BC --char 天 --script '
            'tests/fixtures/tools/bb-tian.script --screenshot out/bb-tian --frame-stats '
            'out/bb-tian.csv'},
    {'name': 'bb-di', 'readme': '`--char 地 --script tests/fixtures/tools/bb-di.script`',
     'cmd': 'rm -rf /tmp/BC /tmp/BD && cp -r content /tmp/BC && ./build/zuvo-tools workbench '
            'blackboard --headless --seed 1 --data /tmp/BD --content /tmp/BC --char 地 --script '
            'tests/fixtures/tools/bb-di.script --screenshot out/bb-di --frame-stats out/bb-di.csv'},
    {'name': 'word-tian',
     'cmd': 'rm -rf /tmp/WC /tmp/WD && cp -r content /tmp/WC && ./build/zuvo-tools workbench word '
            '--headless --seed 1 --data /tmp/WD --content /tmp/WC --char 天 --script '
            'tests/fixtures/tools/word-tian.script --screenshot out/word-tian --frame-stats '
            'out/word-tian.csv --dry-run --diff out/word-tian.diff'},
    {'name': 'word-walk',
     'cmd': 'rm -rf /tmp/WC /tmp/WD && cp -r content /tmp/WC && ./build/zuvo-tools workbench word '
            '--headless --seed 1 --data /tmp/WD --content /tmp/WC --char 天 --walk 天地人 --script '
            'tests/fixtures/tools/word-walk.script --screenshot out/word-walk --dry-run --diff '
            'out/word-walk.diff'},
    {'name': 'sync', 'server': True,
     'cmd': 'rm -rf /tmp/zuvo-sync && ./build/zuvo --headless --server http://127.0.0.1:8765 '
            '--data /tmp/zuvo-sync --scene 00Load --script tests/fixtures/sync.script '
            '--screenshot out/sync'},
]

RUN_SECONDS = 600

# The app tests' own scripted runs beyond the README's (`--tests`), as tests/app runs them.
TEST_RUNS = [
    {'name': 'cards-a', 'cmd': 'rm -rf /tmp/cards-a && cp -r tests/fixtures/pinyin/cards-data '
                               '/tmp/cards-a && ./build/zuvo --headless --seed 1 --data /tmp/cards-a '
                               '--lesson SO/流程：卡片演示甲 --mic silence,tests/fixtures/audio/a1.wav '
                               '--script tests/fixtures/cards-a.script --screenshot out/cards-a'},
    {'name': 'cards-b', 'cmd': './build/zuvo --headless --seed 2 --data /tmp/cards-b --lesson '
                               'SO/流程：卡片演示乙 --script tests/fixtures/cards-b.script '
                               '--screenshot out/cards-b'},
]

# Log lines normalised before comparing: (pattern, replacement), applied in order.
NORMALISE = [
    (re.compile(r'\[\d\d:\d\d:\d\d(?:\.\d+)?\]'), '[hh:mm:ss]'),
    (re.compile(r'\d{8}-\d{6}'), 'YYYYMMDD-hhmmss'),
    (re.compile(r'\d{4}-\d\d:\d\d'), 'MMDD-hh:mm'),
    (re.compile(r'0x[0-9a-fA-F]+'), '0xADDR'),
    (re.compile(r'用时 \d+(?:\.\d+)? 秒'), '用时 N 秒'),
    (re.compile(r'[-+]?\d+(?:\.\d+)?\s*(?:ns|µs|us|ms|s|MB|KB|kB|GB|B)\b'), 'N'),
    (re.compile(r'(?:monotonic|elapsed|took|time)[ =:]+\d+(?:\.\d+)?'), 'TIME'),
    (re.compile(r'(?:sysRam|alloc|reserved|mono|delta)=[-+]?\d+'), 'MEM'),
    # Where an input script stands is its own bookkeeping: line numbers shift as steps are added.
    (re.compile(r'\[InputScript\] line \d+:'), '[InputScript] line L:'),
]
# Lines of the input script's own bookkeeping: a met wait says how long it held.
DROP = [re.compile(r'\[InputScript\] line \d+: waited \d+ frames$')]


def normalise_lines(text, folders):
    """The log's lines with what differs from run to run replaced; blank and dropped lines go."""
    out = []
    for line in text.splitlines():
        line = line.rstrip()
        if not line or any(d.search(line) for d in DROP):
            continue
        for folder, token in folders:
            line = line.replace(folder, token)
        for pattern, token in NORMALISE:
            line = pattern.sub(token, line)
        out.append(line)
    return out


# --- PNG pixels (standard library only) ---

def png_pixels(path):
    """(width, height, channels, rows as bytes) of an 8-bit non-interlaced PNG."""
    with open(path, 'rb') as f:
        data = f.read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError(f'{path}: not a PNG')
    pos, idat, head = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b'IHDR':
            head = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat.append(body)
        elif kind == b'IEND':
            break
    width, height, depth, colour, _, _, interlace = head
    channels = {0: 1, 2: 3, 4: 2, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise ValueError(f'{path}: only 8-bit non-interlaced grey/RGB/RGBA PNGs are read')
    raw = zlib.decompress(b''.join(idat))
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if kind == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 255
        elif kind == 2:
            for i in range(stride):
                line[i] = (line[i] + prev[i]) & 255
        elif kind == 3:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                a = line[i - channels] if i >= channels else 0
                b = prev[i]
                c = prev[i - channels] if i >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, channels, rows


def differing_pixels(a_path, b_path):
    """How many pixels differ (None when the sizes differ)."""
    with open(a_path, 'rb') as fa, open(b_path, 'rb') as fb:
        if fa.read() == fb.read():
            return 0
    wa, ha, ca, ra = png_pixels(a_path)
    wb, hb, cb, rb = png_pixels(b_path)
    if (wa, ha, ca) != (wb, hb, cb):
        return None
    count = 0
    for row_a, row_b in zip(ra, rb):
        if row_a == row_b:
            continue
        for x in range(wa):
            if row_a[x * ca:(x + 1) * ca] != row_b[x * cb:(x + 1) * cb]:
                count += 1
    return count


# --- running ---

def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


def wait_for_port(port, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        with socket.socket() as s:
            if s.connect_ex(('127.0.0.1', port)) == 0:
                return True
        time.sleep(0.1)
    return False


def shell_of(run, zuvo, work, cpus, port, renderer):
    cmd = run['cmd']
    cmd = re.sub(r'(?<![\w/.])/tmp/', work + '/data/', cmd)
    cmd = re.sub(r'(?<![\w/])out/', work + '/out/', cmd)
    extra = f' --renderer {renderer}' if renderer else ''
    cmd = re.sub(r'\./build/zuvo( [^\n&]*)', lambda m: f'taskset -c {cpus} {zuvo}'
                 + m.group(1).rstrip() + extra, cmd)
    cmd = cmd.replace('8765', str(port))
    return 'set -e\n' + cmd


def run_one(run, checkout, zuvo, work, cpus, renderer, log_path):
    """Runs one README run in `checkout` with its folders under `work`; returns its output."""
    server = None
    for sub in ('data', 'out'):
        os.makedirs(os.path.join(work, sub), exist_ok=True)
    port = free_port()
    env = dict(os.environ, SDL_VIDEODRIVER='offscreen', SDL_AUDIODRIVER='dummy')
    if run.get('server'):
        server = subprocess.Popen(
            ['taskset', '-c', cpus, sys.executable, 'scripts/test-server.py', '--port', str(port)],
            cwd=checkout, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for_port(port)
    try:
        proc = subprocess.Popen(['bash', '-c', shell_of(run, zuvo, work, cpus, port, renderer)],
                                cwd=checkout, env=env, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, start_new_session=True)
        # A run that never ends (a script that did not load runs on) is stopped.
        timer = threading.Timer(RUN_SECONDS, lambda: os.killpg(proc.pid, signal.SIGKILL))
        timer.start()
        chunks = []
        kill_at = run.get('kill_at', '').encode()
        while True:
            chunk = proc.stdout.read1(65536) if hasattr(proc.stdout, 'read1') else proc.stdout.read(4096)
            if not chunk:
                break
            chunks.append(chunk)
            if kill_at and kill_at in b''.join(chunks):
                os.killpg(proc.pid, signal.SIGKILL)
                # What was printed up to the line is the run's log.
                text = b''.join(chunks)
                chunks = [text[:text.index(kill_at) + len(kill_at)]]
                break
        proc.wait()
        timer.cancel()
        output = b''.join(chunks).decode('utf-8', 'replace')
        if not kill_at and proc.returncode != 0:
            output += f'\n(exit code {proc.returncode})\n'
    finally:
        if server:
            server.terminate()
            server.wait()
    with open(log_path, 'w', encoding='utf-8') as f:
        f.write(output)
    return output


def screenshots(folder):
    found = {}
    if os.path.isdir(folder):
        for root, _, files in os.walk(folder):
            for name in files:
                if name.endswith('.png'):
                    full = os.path.join(root, name)
                    found[os.path.relpath(full, folder)] = full
    return found


def out_folder_of(run):
    m = re.search(r'(?<![\w/])out/(\S+)', run['cmd'])
    return m.group(1) if m else None


def compare(before, after, only, keep, cpus, renderer, binaries, repeat, tests):
    base = keep or tempfile.mkdtemp(prefix='zuvo-compare-')
    problems = []
    zuvo = {}
    for side, checkout in (('before', before), ('after', after)):
        zuvo[side] = os.path.abspath(binaries.get(side) or os.path.join(checkout, 'build', 'zuvo'))
        if not os.path.isfile(zuvo[side]):
            raise SystemExit(f'{zuvo[side]} is not built')
    for run in RUNS + (TEST_RUNS if tests else []):
        if only and run['name'] not in only:
            continue
        texts, shots = {}, {}
        sides = [('before', before), ('after', after)]
        if repeat:
            sides.append(('before-again', before))
        for side, checkout in sides:
            work = os.path.join(base, side)
            os.makedirs(work, exist_ok=True)
            output = run_one(run, os.path.abspath(checkout), zuvo[side.split('-')[0]], work, cpus, renderer,
                             os.path.join(work, run['name'] + '.log'))
            # The content folder is the executable's checkout's, which --*-zuvo may change.
            folders = [(work, '<WORK>'), (os.path.abspath(checkout), '<CHECKOUT>'),
                       (os.path.dirname(os.path.dirname(zuvo[side.split('-')[0]])), '<CHECKOUT>')]
            texts[side] = normalise_lines(output, folders)
            sub = out_folder_of(run)
            shots[side] = screenshots(os.path.join(work, 'out', sub)) if sub else {}
        found, unstable = [], []
        if texts['before'] != texts['after']:
            diff = list(difflib.unified_diff(texts['before'], texts['after'], 'before', 'after',
                                             lineterm='', n=1))
            where = unstable if texts.get('before-again', texts['before']) != texts['before'] \
                else found
            where.append('log lines differ:\n    ' + '\n    '.join(diff[:60]))
        for name in sorted(set(shots['before']) | set(shots['after'])):
            if name not in shots['after']:
                found.append(f'screenshot {name}: only before')
            elif name not in shots['before']:
                found.append(f'screenshot {name}: only after')
            else:
                n = differing_pixels(shots['before'][name], shots['after'][name])
                if n is None:
                    found.append(f'screenshot {name}: sizes differ')
                elif n:
                    again = shots.get('before-again', {}).get(name)
                    m = differing_pixels(shots['before'][name], again) if again else 0
                    if m:
                        # The same run differs from itself here: not a difference of the change.
                        unstable.append(f'screenshot {name}: {n} pixels differ, but before '
                                        f'differs from itself by {m} (wall-clock or reply timing)')
                    else:
                        found.append(f'screenshot {name}: {n} pixels differ')
        status = 'same' if not found else 'DIFFERENT'
        print(f'{run["name"]}: {status} ({len(texts["after"])} log lines, '
              f'{len(shots["after"])} screenshots)')
        for f in found:
            print('  ' + f)
        for u in unstable:
            print('  (unstable) ' + u)
        problems += [(run['name'], f) for f in found]
        sys.stdout.flush()
    if not keep:
        shutil.rmtree(base, ignore_errors=True)
    else:
        print(f'logs and screenshots kept in {base}')
    return 1 if problems else 0


def readme_text_of(run):
    return run.get('readme', run['cmd'])


def squash(text):
    return ' '.join(text.replace('\\\n', ' ').split())


def check_readme(root):
    with open(os.path.join(root, 'README.md'), encoding='utf-8') as f:
        readme = squash(f.read())
    missing = [run['name'] for run in RUNS if squash(readme_text_of(run)) not in readme]
    for name in missing:
        print(f'README.md no longer holds the run "{name}"; update RUNS in {sys.argv[0]}')
    # Every script the README names is run here.
    named = set(re.findall(r'[\w-]+\.script', readme))
    ran = set(re.findall(r'[\w-]+\.script', ' '.join(readme_text_of(r) + r['cmd'] for r in RUNS)))
    for script in sorted(named - ran):
        print(f'README.md names {script}, which no run here plays')
    return 1 if missing or named - ran else 0


def self_test():
    folders = [('/tmp/zuvo-compare-1/after', '<WORK>'), ('/work/x', '<CHECKOUT>')]
    cases = [
        ('[00:31:08] 00Agree 加载完成，用时 2.00 秒。', '[hh:mm:ss] 00Agree 加载完成，用时 N 秒。'),
        ('[OP]： 打开App1230-00:31：DESKTOP', '[OP]： 打开AppMMDD-hh:mm：DESKTOP'),
        ('delta=+29MB a->b alloc=59MB sysRam=24099MB mono=0', 'delta=N a->b alloc=N sysRam=N MEM'),
        ('object at 0x7ffd1234abcd gone', 'object at 0xADDR gone'),
        ('[App] starting (content /work/x/content, data /tmp/zuvo-compare-1/after/data/s4a)',
         '[App] starting (content <CHECKOUT>/content, data <WORK>/data/s4a)'),
        ('[Clip] loaded in 12.5 ms', '[Clip] loaded in N'),
        ('[InputScript] line 12: no object "甲" on screen; event skipped',
         '[InputScript] line L: no object "甲" on screen; event skipped'),
        ('[CertificateGenerator] saved 证书-20261230-003551.png',
         '[CertificateGenerator] saved 证书-YYYYMMDD-hhmmss.png'),
        ('[App] stopping after 1310 frames', '[App] stopping after 1310 frames'),
        ('[Flow] 天 3 stars', '[Flow] 天 3 stars'),
    ]
    bad = 0
    for given, want in cases:
        got = normalise_lines(given, folders)
        if got != [want]:
            print(f'normalise({given!r}) = {got!r}, want {want!r}')
            bad += 1
    dropped = normalise_lines('[InputScript] line 4: waited 17 frames\n\n  \nkept', folders)
    if dropped != ['kept']:
        print(f'a met wait and blank lines are dropped: got {dropped!r}')
        bad += 1
    # A PNG written here reads back pixel for pixel, and one changed pixel is counted.
    with tempfile.TemporaryDirectory() as d:
        def write(path, pixels, filter_kind):
            raw = b''.join(bytes([filter_kind]) + bytes(row) for row in pixels)
            def chunk(kind, body):
                return (struct.pack('>I', len(body)) + kind + body +
                        struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff))
            with open(path, 'wb') as f:
                f.write(b'\x89PNG\r\n\x1a\n' +
                        chunk(b'IHDR', struct.pack('>IIBBBBB', 2, 2, 8, 2, 0, 0, 0)) +
                        chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b''))
        a, b = os.path.join(d, 'a.png'), os.path.join(d, 'b.png')
        write(a, [[1, 2, 3, 4, 5, 6], [7, 8, 9, 10, 11, 12]], 0)
        write(b, [[1, 2, 3, 4, 5, 6], [7, 8, 9, 10, 11, 99]], 0)
        if differing_pixels(a, a) != 0 or differing_pixels(a, b) != 1:
            print('pixel count wrong')
            bad += 1
        # Filter "up" on the second row: its bytes are differences from the first.
        write(b, [[1, 2, 3, 4, 5, 6], [6, 6, 6, 6, 6, 6]], 2)
        if png_pixels(b)[3] != [bytes([1, 2, 3, 4, 5, 6]), bytes([7, 8, 9, 10, 11, 12])]:
            print('filter "up" misread')
            bad += 1
    print('self-test ' + ('passed' if not bad else f'failed ({bad})'))
    return 1 if bad else 0


def main():
    p = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    p.add_argument('before', nargs='?')
    p.add_argument('after', nargs='?')
    p.add_argument('--only', nargs='*', default=None)
    p.add_argument('--keep', help='keep logs and screenshots in this folder')
    p.add_argument('--cpus', default='8-14', help='taskset core list for the runs')
    p.add_argument('--renderer', default='software',
                   help='added to each run (software: pictures that repeat exactly; "" for none)')
    p.add_argument('--before-zuvo', help='this executable instead of BEFORE/build/zuvo')
    p.add_argument('--after-zuvo', help='this executable instead of AFTER/build/zuvo (the '
                   'scripts and fixtures still come from AFTER)')
    p.add_argument('--no-repeat', action='store_true',
                   help='run BEFORE once (by default twice: pictures that differ between its '
                   'own two runs are reported as unstable, not as differences)')
    p.add_argument('--tests', action='store_true',
                   help='also the app tests\' own scripted runs (TEST_RUNS)')
    p.add_argument('--check-readme', action='store_true')
    p.add_argument('--self-test', action='store_true')
    a = p.parse_args()
    if a.self_test:
        return self_test()
    if a.check_readme:
        return check_readme(a.before or os.path.join(os.path.dirname(__file__), '..'))
    if not a.before or not a.after:
        p.error('give two checkouts')
    return compare(a.before, a.after, a.only, a.keep, a.cpus, a.renderer,
                   {'before': a.before_zuvo, 'after': a.after_zuvo}, not a.no_repeat, a.tests)


if __name__ == '__main__':
    sys.exit(main())
