#!/usr/bin/env python3
"""Checks every #include "..." of the product folders against cmake/include-rules.txt.

A rule "FOLDER/*" covers every subfolder of FOLDER (the study game families); a named header
list ("headers NAME = FILES") lets a rule allow single files of a folder instead of all of it.

Usage: check-includes.py [ROOT]   (default: this checkout)
       check-includes.py --self-test
Prints one line per refused include (file:line, the include, the rule) and exits 1 on any.
"""
import os
import re
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_ENDINGS = ('.h', '.hpp', '.cpp', '.inl')


def read_rules(path):
    groups, lists, rules = {}, {}, {}
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.split('#', 1)[0].strip()
            if not line:
                continue
            m = re.match(r'group\s+(\S+)\s*=\s*(.+)$', line)
            if m:
                groups[m.group(1)] = m.group(2).split()
                continue
            m = re.match(r'headers\s+(\S+)\s*=\s*(.+)$', line)
            if m:
                lists[m.group(1)] = m.group(2).split()
                continue
            if ':' not in line:
                raise SystemExit(f'{path}:{number}: not a rule: {line}')
            folder, allowed = line.split(':', 1)
            rules[folder.strip()] = allowed.split()
    for names in rules.values():
        for n in names:
            if n in lists:
                continue
            if n not in rules and n not in groups and n != 'engine':
                raise SystemExit(f'{path}: a rule names {n}, which has no rule itself')
    return groups, lists, rules


def engine_parts(rules):
    return sorted(k for k in rules if k.startswith('engine/'))


def unit_of(folder, groups):
    """The group a folder belongs to, else the folder itself."""
    for name, members in groups.items():
        if folder in members:
            return name
    return folder


def expand(names, groups, rules, lists):
    """The folders and the single files that the names stand for."""
    out, files = set(), set()
    for n in names:
        if n == 'engine':
            out.update(engine_parts(rules))
        elif n in groups:
            out.update(groups[n])
        elif n in lists:
            files.update(lists[n])
        else:
            out.add(n)
    return out, files


def allowed_map(groups, rules, lists):
    """rule key -> (folders it may include, itself and its group included; single files)."""
    allowed = {}
    for key, names in rules.items():
        folders = groups.get(key, [key])
        out, files = expand(names, groups, rules, lists)
        # A family rule ("FOLDER/*") lets each family include itself only, not its siblings.
        own = set() if key.endswith('/*') else set(folders)
        for folder in folders:
            allowed[folder] = (out | own, files)
    return allowed


def file_folder(path):
    return path.rsplit('/', 1)[0] if '/' in path else path


def find_cycle(groups, rules, lists):
    edges = {}
    for key, names in rules.items():
        src = unit_of(key, groups)
        out, files = expand(names, groups, rules, lists)
        for dst in out | {file_folder(f) for f in files}:
            d = unit_of(dst, groups)
            if d != src:
                edges.setdefault(src, set()).add(d)
    state = {}

    def visit(node, path):
        state[node] = 1
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == 1:
                return path + [node, nxt]
            if nxt not in state:
                found = visit(nxt, path + [node])
                if found:
                    return found
        state[node] = 2
        return None

    for node in sorted(edges):
        if node not in state:
            found = visit(node, [])
            if found:
                return found
    return None


def folder_of_path(parts, known):
    """The folder a path (split at '/', the file name last) belongs to: an engine part, a
    subfolder under a "FOLDER/*" rule, else its top folder when that has a rule."""
    if parts[0] == 'engine' and len(parts) > 2:
        return 'engine/' + parts[1]
    if parts[0] + '/*' in known and len(parts) > 2:
        return parts[0] + '/' + parts[1]
    return parts[0] if parts[0] in known else None


def folder_of_include(include, including_folder, known):
    if '/' not in include:
        return including_folder  # a file beside the includer
    return folder_of_path(include.split('/'), known)


def rule_key(folder, allowed):
    """The rule that applies to a folder: its own, else its parent's "FOLDER/*"."""
    if folder in allowed:
        return folder
    pattern = folder.split('/')[0] + '/*'
    return pattern if '/' in folder and pattern in allowed else None


def may_include(src, dst, include, entry):
    folders, files = entry
    if dst == src or dst in folders or include in files:
        return True
    # "FOLDER/*" in a rule allows every subfolder of FOLDER.
    return '/' in dst and dst.split('/')[0] + '/*' in folders


def check(root, rules_path):
    groups, lists, rules = read_rules(rules_path)
    problems = []
    cycle = find_cycle(groups, rules, lists)
    if cycle:
        problems.append(f'{rules_path}: the rules form a cycle: {" -> ".join(cycle)}')
    allowed = allowed_map(groups, rules, lists)
    known = set(allowed) | {'engine'}
    top = {f.split('/')[0] for f in allowed if f != 'engine'} | {'engine'}
    for base in sorted(top):
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, base)):
            dirnames[:] = sorted(d for d in dirnames if d != 'node_modules')
            for name in sorted(filenames):
                if not name.endswith(SOURCE_ENDINGS):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, root).replace(os.sep, '/')
                src = folder_of_path(rel.split('/'), known)
                key = rule_key(src, allowed) if src else None
                if key is None:
                    problems.append(f'{rel}: folder {src or rel.split("/")[0]} has no rule')
                    continue
                with open(path, encoding='utf-8', errors='replace') as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        dst = folder_of_include(m.group(1), src, known)
                        if dst is None or may_include(src, dst, m.group(1), allowed[key]):
                            continue
                        unit = unit_of(key, groups)
                        rule = ' '.join(rules.get(unit, [])) or '(nothing)'
                        own = f'its group {unit}' if unit in groups else 'itself'
                        problems.append(
                            f'{rel}:{number}: includes "{m.group(1)}" ({dst}): {src} may include '
                            f'only {own} and {rule} (rule "{unit}: {rule}" in '
                            f'{os.path.relpath(rules_path, root)})')
    return problems


def self_test():
    """The check refuses an upward include, a cycle, a game family including another family or
    the driver's internals, and passes a clean tree."""
    rules = 'engine/core:\nengine/render: engine/core\ngroup base = core data\nbase: engine\n' \
            'home: engine base\nheaders study-contract = study/Contract.h\nstudy: engine base\n' \
            'study/*: engine base study-contract\napp: engine base study study/*\n'
    files = {
        'engine/core/A.h': '#include <vector>\n#include "B.h"\n',
        'engine/render/R.h': '#include "engine/core/A.h"\n',
        'core/C.h': '#include "data/D.h"\n#include "engine/render/R.h"\n',
        'data/D.h': '#include "core/C.h"\n',
        'home/H.cpp': '#include "core/C.h"\n',
        'study/Contract.h': '#include "core/C.h"\n',
        'study/Internal.h': '#include "study/Contract.h"\n',
        'study/02Cards/G.cpp': '#include "G.h"\n#include "study/02Cards/G.h"\n'
                               '#include "study/Contract.h"\n#include "core/C.h"\n',
        'study/02Cards/G.h': '#include "engine/core/A.h"\n',
        'study/04Sounds/S.h': '#include "study/Contract.h"\n',
        'app/Main.cpp': '#include "study/02Cards/G.h"\n#include "study/Internal.h"\n',
    }
    failures = []
    with tempfile.TemporaryDirectory() as root:
        def write(rel, text):
            os.makedirs(os.path.dirname(os.path.join(root, rel)), exist_ok=True)
            with open(os.path.join(root, rel), 'w', encoding='utf-8') as f:
                f.write(text)
        rules_path = os.path.join(root, 'rules.txt')
        write('rules.txt', rules)
        for rel, text in files.items():
            write(rel, text)
        if check(root, rules_path):
            failures.append('a clean tree was refused: ' + '; '.join(check(root, rules_path)))
        write('core/Up.h', '#include "home/H.h"\n')
        found = check(root, rules_path)
        if not any(p.startswith('core/Up.h:1: includes "home/H.h"') for p in found):
            failures.append('an upward include was not refused: ' + '; '.join(found))
        os.remove(os.path.join(root, 'core/Up.h'))
        refusals = [
            ('study/02Cards/Other.cpp', '#include "study/04Sounds/S.h"\n', 'another family'),
            ('study/02Cards/Deep.cpp', '#include "study/Internal.h"\n', "the driver's internals"),
            ('study/Driver.cpp', '#include "study/02Cards/G.h"\n', 'a family, from the driver'),
        ]
        for rel, text, what in refusals:
            write(rel, text)
            found = check(root, rules_path)
            head = f'{rel}:1: includes "{text.split(chr(34))[1]}"'
            if not any(p.startswith(head) and 'rule "' in p for p in found):
                failures.append(f'an include of {what} was not refused: ' + '; '.join(found))
            os.remove(os.path.join(root, rel))
        write('rules.txt', rules + 'engine/core: home\n')
        if not any('cycle' in p for p in check(root, rules_path)):
            failures.append('a cycle in the rules was not refused')
    for f in failures:
        print('self-test: ' + f)
    print('self-test: ' + ('failed' if failures else 'passed'))
    return 1 if failures else 0


def main():
    if sys.argv[1:] == ['--self-test']:
        return self_test()
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
    root = os.path.abspath(root)
    problems = check(root, os.path.join(root, 'cmake', 'include-rules.txt'))
    for p in problems:
        print(p)
    print(f'include check: {len(problems)} refused' if problems else 'include check: passed')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
