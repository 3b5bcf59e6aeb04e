#!/usr/bin/env python3
"""Checks that product code names scenes by data/AllConst.h's Scene_* constants, never by text.

Usage: check-names.py [ROOT]   (default: this checkout)
       check-names.py --self-test
Prints one line per scene name typed as a string literal outside data/AllConst.h (file:line, the
name, the constant to use) and exits 1 on any. Comments may name scenes. engine/ knows no app
scene, and pinyin/ keeps its own course scene names: it may not include data/.
"""
import os
import re
import sys
import tempfile

FOLDERS = ('util', 'data', 'core', 'sync', 'services', 'diagnostics', 'home', 'study', 'poetry',
           'features', 'tools', 'boot', 'app')
SOURCE_ENDINGS = ('.h', '.hpp', '.cpp', '.inl')
CONSTANT = re.compile(r'\b(Scene_\w+)\s*=\s*u"([^"]+)"')
LITERAL = re.compile(r'(?:u8|u|U|L)?"((?:[^"\\]|\\.)*)"')


def scene_constants(root):
    with open(os.path.join(root, 'data', 'AllConst.h'), encoding='utf-8') as f:
        return {name: constant for constant, name in CONSTANT.findall(f.read())}


def code_of(line, in_block):
    """The line without its comments; whether a block comment is still open after it."""
    out, i = '', 0
    while i < len(line):
        if in_block:
            end = line.find('*/', i)
            if end < 0:
                return out, True
            i, in_block = end + 2, False
            continue
        m = re.compile(r'"(?:[^"\\]|\\.)*"|//|/\*').search(line, i)
        if not m:
            out += line[i:]
            break
        out += line[i:m.start()]
        if m.group(0) == '//':
            break
        if m.group(0) == '/*':
            in_block, i = True, m.end()
            continue
        out += m.group(0)
        i = m.end()
    return out, in_block


def check(root):
    names = scene_constants(root)
    found = []
    for folder in FOLDERS:
        top = os.path.join(root, folder)
        for base, _, files in os.walk(top):
            for file in sorted(files):
                if not file.endswith(SOURCE_ENDINGS):
                    continue
                path = os.path.join(base, file)
                rel = os.path.relpath(path, root)
                if rel == os.path.join('data', 'AllConst.h'):
                    continue
                in_block = False
                with open(path, encoding='utf-8', errors='replace') as f:
                    for number, line in enumerate(f, 1):
                        code, in_block = code_of(line, in_block)
                        for text in LITERAL.findall(code):
                            if text in names:
                                found.append(f'{rel}:{number}: scene "{text}" typed; use '
                                             f'AllConst::{names[text]}')
    return found


def self_test():
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, 'data'))
        os.makedirs(os.path.join(root, 'core'))
        os.makedirs(os.path.join(root, 'pinyin'))
        with open(os.path.join(root, 'data', 'AllConst.h'), 'w', encoding='utf-8') as f:
            f.write('static constexpr std::u16string_view Scene_Study_03 = u"03识字模块";\n')
        with open(os.path.join(root, 'core', 'A.cpp'), 'w', encoding='utf-8') as f:
            f.write('// "03识字模块" in a comment is fine\n'
                    'Load(AllConst::Scene_Study_03);\n'
                    'Load(u"03识字模块");  // typed\n'
                    '/* "03识字模块"\n   still a comment "03识字模块" */ auto x = "03识字模块";\n'
                    'Tag(u"03识字模块-屏障");\n')
        with open(os.path.join(root, 'pinyin', 'B.cpp'), 'w', encoding='utf-8') as f:
            f.write('Load(u"03识字模块");\n')
        found = check(root)
        want = [os.path.join('core', 'A.cpp') + ':3: scene "03识字模块" typed; use '
                'AllConst::Scene_Study_03',
                os.path.join('core', 'A.cpp') + ':5: scene "03识字模块" typed; use '
                'AllConst::Scene_Study_03']
        if found != want:
            print('self-test failed:\n  got  ' + '\n  got  '.join(found) +
                  '\n  want ' + '\n  want '.join(want))
            return 1
    print('self-test passed')
    return 0


def main():
    if len(sys.argv) > 1 and sys.argv[1] == '--self-test':
        return self_test()
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
    found = check(root)
    for line in found:
        print(line)
    if found:
        print(f'{len(found)} scene names typed; name them by data/AllConst.h')
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
