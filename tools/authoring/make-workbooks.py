#!/usr/bin/env python3
"""Writes the authoring workbooks from the committed pack, and the importers' bad fixtures.

  tools/authoring/workbooks/字表.xlsx      the all-words table: header, then one row per
                                           character (60), every cell a shared string
  tools/authoring/workbooks/分级阅读.xlsx  the levelled readings: header, then one row per reading
                                           (six); timed lines "[0:00.00=0:02.46]太[tài]…" joined
                                           by line feeds, `sort` as text ("001"), `page` a number
  tests/fixtures/tools/*.xlsx             workbooks the importers must refuse; the word table
                                           with 天's pinyin edited; the readings with 天地人's
                                           page and second line edited

Importing the two workbooks gives the pack's files byte for byte. Only Python's zipfile and XML
escaping are used; the archives are byte-stable (fixed times and order).

Usage: make-workbooks.py [--check]   (--check: compare with the committed files, write nothing)
"""
import io
import json
import os
import re
import struct
import sys
import zipfile
import zlib
from xml.sax.saxutils import escape

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
CONTENT = os.path.join(ROOT, 'content')
WORKBOOKS = os.path.join(ROOT, 'tools', 'authoring', 'workbooks')
FIXTURES = os.path.join(ROOT, 'tests', 'fixtures', 'tools')

WORD_HEADER = ['字', 'pinYin', 'subtitle', 'zuCi', 'yellowCofig', 'strokes', 'fiveElements',
               'wiki', 'translation']
READING_HEADER = ['key', 'contents', 'sort', 'page']

NS = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'
REL_NS = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'
PKG_REL_NS = 'http://schemas.openxmlformats.org/package/2006/relationships'
XML_HEAD = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'


class Cell:
    """A cell: kind 's' shared text, 'n' number, 'b' boolean, 'e' error value."""

    def __init__(self, kind, value):
        self.kind, self.value = kind, value


def text(value):
    return Cell('s', value)


def number(value):
    return Cell('n', value)


def escape_cell_text(value):
    """Text as a spreadsheet stores it: "_xHHHH_" for characters XML cannot hold (a carriage
    return is "_x000D_"), an underscore that would read as such an escape as "_x005F_"."""
    value = re.sub(r'_(x[0-9A-Fa-f]{4}_)', r'_x005F_\1', value)
    value = ''.join(c if c in '\t\n' or ord(c) >= 0x20 else '_x%04X_' % ord(c) for c in value)
    return escape(value)


def column_letters(index):
    letters = ''
    index += 1
    while index:
        index, rest = divmod(index - 1, 26)
        letters = chr(ord('A') + rest) + letters
    return letters


def sheet_xml(rows, shared):
    out = [XML_HEAD, f'<worksheet xmlns="{NS}"><sheetData>']
    for r, row in enumerate(rows):
        cells = []
        for c, cell in enumerate(row):
            if cell is None or (cell.kind == 's' and cell.value == ''):
                continue
            ref = f'{column_letters(c)}{r + 1}'
            if cell.kind == 's':
                if cell.value not in shared:
                    shared[cell.value] = len(shared)
                cells.append(f'<c r="{ref}" t="s"><v>{shared[cell.value]}</v></c>')
            elif cell.kind == 'n':
                cells.append(f'<c r="{ref}"><v>{cell.value}</v></c>')
            elif cell.kind == 'b':
                cells.append(f'<c r="{ref}" t="b"><v>{1 if cell.value else 0}</v></c>')
            else:
                cells.append(f'<c r="{ref}" t="e"><v>{escape(cell.value)}</v></c>')
        out.append(f'<row r="{r + 1}">' + ''.join(cells) + '</row>')
    out.append('</sheetData></worksheet>')
    return ''.join(out)


def shared_xml(shared):
    items = ''.join(f'<si><t xml:space="preserve">{escape_cell_text(s)}</t></si>' for s in shared)
    return (XML_HEAD + f'<sst xmlns="{NS}" count="{len(shared)}" uniqueCount="{len(shared)}">'
            + items + '</sst>')


def workbook_bytes(sheet_name, rows, sheet_override=None):
    shared = {}
    sheet = sheet_override if sheet_override is not None else sheet_xml(rows, shared)
    parts = [
        ('[Content_Types].xml', XML_HEAD +
         '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
         '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
         '<Default Extension="xml" ContentType="application/xml"/>'
         '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
         '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
         '<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>'
         '<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>'
         '</Types>'),
        ('_rels/.rels', XML_HEAD + f'<Relationships xmlns="{PKG_REL_NS}">'
         f'<Relationship Id="rId1" Type="{REL_NS}/officeDocument" Target="xl/workbook.xml"/>'
         '</Relationships>'),
        ('xl/workbook.xml', XML_HEAD + f'<workbook xmlns="{NS}" xmlns:r="{REL_NS}"><sheets>'
         f'<sheet name="{escape(sheet_name)}" sheetId="1" r:id="rId1"/></sheets></workbook>'),
        ('xl/_rels/workbook.xml.rels', XML_HEAD + f'<Relationships xmlns="{PKG_REL_NS}">'
         f'<Relationship Id="rId1" Type="{REL_NS}/worksheet" Target="worksheets/sheet1.xml"/>'
         f'<Relationship Id="rId2" Type="{REL_NS}/sharedStrings" Target="sharedStrings.xml"/>'
         f'<Relationship Id="rId3" Type="{REL_NS}/styles" Target="styles.xml"/>'
         '</Relationships>'),
        ('xl/styles.xml', XML_HEAD + f'<styleSheet xmlns="{NS}">'
         '<fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>'
         '<fills count="1"><fill><patternFill patternType="none"/></fill></fills>'
         '<borders count="1"><border/></borders>'
         '<cellStyleXfs count="1"><xf/></cellStyleXfs><cellXfs count="1"><xf/></cellXfs>'
         '</styleSheet>'),
        ('xl/worksheets/sheet1.xml', sheet),
        ('xl/sharedStrings.xml', shared_xml(list(shared))),
    ]
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, 'w') as archive:
        for name, data in parts:
            info = zipfile.ZipInfo(name, date_time=(1980, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            archive.writestr(info, data.encode('utf-8'), compresslevel=9)
    return buffer.getvalue()


def load(relative):
    with open(os.path.join(CONTENT, relative), encoding='utf-8') as f:
        return json.load(f)


def word_rows():
    table = load('跨场景的资源/Table文件多合一.json')
    rows = [[text(h) for h in WORD_HEADER]]
    for key, word in table['allWordsDict']:
        rows.append([text(key)] + [text(word.get(field, '')) for field in WORD_HEADER[1:]])
    return rows


def cell_lines(contents):
    """The workbook cell of a reading's lines: timed lines back in the workbook's form
    ("0:0:00.00=0:0:02.46]x" is "[0:00.00=0:02.46]x"), joined by line feeds."""
    if all(line.startswith('0:0:') for line in contents):
        return '\n'.join('[' + line[2:].replace('=0:', '=') for line in contents)
    joined = '\n'.join(contents)
    assert '0:0' not in joined, 'a plain reading would read as timed'
    return joined


def reading_rows():
    table = load('SO/分级阅读.json')
    rows = [[text(h) for h in READING_HEADER]]
    for k, (key, reading) in enumerate(table['leveledReadingDict']):
        assert reading['index'] == '%03d' % (k + 1), f'{key}: index is not its row'
        rows.append([text(key), text(cell_lines(reading['contents'])), text(reading['sort']),
                     number(int(reading['page']))])
    return rows


def tiny_png():
    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data +
                struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF))
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 1, 1, 8, 2, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(b'\x00\xff\xff\xff')) + chunk(b'IEND', b''))


def outputs():
    words = word_rows()
    readings = reading_rows()
    files = {
        os.path.join(WORKBOOKS, '字表.xlsx'): workbook_bytes('字表', words),
        os.path.join(WORKBOOKS, '分级阅读.xlsx'): workbook_bytes('分级阅读', readings),
    }

    def bad(name, rows, **kw):
        files[os.path.join(FIXTURES, name)] = workbook_bytes('字表', rows, **kw)

    body = words[1:14]
    bad('无表头.xlsx', body)  # 天 in row 0
    bad('键为数字.xlsx', [words[0]] + body[:2] + [[number(12)] + body[2][1:]] + body[3:])
    bad('键为逻辑值.xlsx', [words[0]] + body[:2] + [[Cell('b', True)] + body[2][1:]] + body[3:])
    bad('键为两个字.xlsx', [words[0]] + body[:2] + [[text('天地')] + body[2][1:]] + body[3:])
    with_error = [list(r) for r in [words[0]] + body]
    with_error[3][2] = Cell('e', '#N/A')  # C4
    bad('错误值.xlsx', with_error)
    # 天 in rows 2 and 12: 地 first, then 天, and 天 again in row 12.
    repeated = [list(r) for r in [words[0], body[1], body[0]] + body[2:]]
    repeated[12][0] = text('天')
    bad('重复键.xlsx', repeated)
    bad('无数据.xlsx', [], sheet_override=sheet_xml([], {}))
    bad('八列.xlsx', [r[:8] for r in [words[0]] + body])
    files[os.path.join(FIXTURES, '图片.xlsx')] = tiny_png()
    # One part of 65 MB once inflated: past the reader's 64 MB bound, a few dozen kilobytes here.
    big = (XML_HEAD + f'<worksheet xmlns="{NS}"><sheetData>' + ' ' * (65 << 20) +
           '</sheetData></worksheet>')
    bad('超大部件.xlsx', [], sheet_override=big)
    # The word table with 天's pinyin edited (a one-line change).
    pinyin = [list(r) for r in words]
    assert pinyin[1][0].value == '天'
    pinyin[1][1] = text('tiàn')
    files[os.path.join(FIXTURES, '字表-天的拼音已改.xlsx')] = workbook_bytes('字表', pinyin)
    # The readings with 天地人's page 4 and its second line edited.
    edited = [list(r) for r in readings]
    for row in edited[1:]:
        if row[0].value == '天地人':
            lines = row[1].value.split('\n')
            lines[1] = lines[1].replace('天上有[yǒu]白[bái]云，', '天上有[yǒu]彩[cǎi]虹[hóng]，')
            assert '彩' in lines[1]
            row[1] = text('\n'.join(lines))
            row[3] = number(4)
    files[os.path.join(FIXTURES, '分级阅读-天地人已改.xlsx')] = workbook_bytes('分级阅读', edited)
    return files


def main():
    check = '--check' in sys.argv[1:]
    stale = []
    for path, data in outputs().items():
        old = open(path, 'rb').read() if os.path.exists(path) else None
        if old == data:
            continue
        if check:
            stale.append(os.path.relpath(path, ROOT))
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'wb') as f:
            f.write(data)
        print('wrote', os.path.relpath(path, ROOT))
    if stale:
        print('differs from the pack:', ', '.join(stale))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
