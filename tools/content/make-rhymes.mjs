// Builds the levelled-reading collection "SO/分级阅读" from the rhymes in characters.mjs, after
// make-content.mjs (it reads the all-words table that script writes):
//   - every character outside the table gets its reading as a note, "字[zì]" (pinyin-pro in the
//     line's context, the pairs of RHYME_READINGS fixed by hand);
//   - a timed rhyme is voiced line by line (scripts/make-audio.sh: espeak-ng), the lines joined
//     with a short pause into "音频-儿歌/<title>.ogg" (sox, oggenc), and every line written with
//     its timing "0:0:START=0:0:LENGTH]" taken from the clips' lengths.
// Run once: node make-rhymes.mjs (needs espeak-ng, sox and vorbis-tools); the output is committed.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { pinyin } from 'pinyin-pro';

import { RHYME_READINGS, RHYMES } from './characters.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const content = path.join(root, 'content');
const GAP = 0.3; // seconds of silence between two lines
const RATE = 11025;

const table = JSON.parse(fs.readFileSync(path.join(content, '跨场景的资源/Table文件多合一.json'), 'utf8'));
const known = new Set(table.allWordsDict.map(([c]) => c));
const isHan = (c) => /\p{Script=Han}/u.test(c);

// The line's reading of each character, the hand-fixed pairs first.
function readings(line) {
  const chars = [...line];
  const py = pinyin(line, { type: 'array' });
  const numbered = pinyin(line, { toneType: 'num', type: 'array' });
  const out = chars.map((c, k) => ({ c, marked: py[k], num: numbered[k] }));
  for (let k = 0; k < chars.length; k++) {
    const fix = RHYME_READINGS[chars.slice(k, k + 2).join('')];
    if (!fix) continue;
    out[k].marked = fix[0];
    out[k + 1].marked = fix[1];
    out[k].num = toNumbered(fix[0]);
    out[k + 1].num = toNumbered(fix[1]);
  }
  return out;
}
const TONES = { a: 'āáǎà', e: 'ēéěè', i: 'īíǐì', o: 'ōóǒò', u: 'ūúǔù', ü: 'ǖǘǚǜ' };
function toNumbered(marked) {
  let tone = 5;
  let plain = '';
  for (const c of marked) {
    let hit = false;
    for (const [v, forms] of Object.entries(TONES)) {
      const k = forms.indexOf(c);
      if (k >= 0) {
        tone = k + 1;
        plain += v;
        hit = true;
      }
    }
    if (!hit) plain += c;
  }
  return plain + tone;
}

const annotate = (line) =>
  readings(line).map(({ c, marked }) => (isHan(c) && !known.has(c) ? `${c}[${marked}]` : c)).join('');
const say = (line) =>
  readings(line)
    .map(({ c, num }) => (isHan(c) ? num.replace(/0$/, '5').replace(/ü/g, 'v') : /[，。？！；：、]/.test(c) ? ',' : ''))
    .filter(Boolean)
    .join(' ')
    .replace(/ ,/g, ',')
    .replace(/,+$/, '') + '.';

const seconds = (file) => Number(execFileSync('soxi', ['-D', file]).toString().trim());
const stamp = (t) => `0:0:${t.toFixed(2).padStart(5, '0')}`;

const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'zuvo-rhymes-'));
const dict = [];
for (const [row, r] of RHYMES.entries()) {
  const all = [r.title, ...r.lines];
  let contents = all.map(annotate);
  if (r.timed) {
    const parts = [];
    let at = 0;
    const timed = [];
    all.forEach((line, k) => {
      const wav = path.join(tmp, `${r.title}-${k}.wav`);
      execFileSync(path.join(root, 'scripts/make-audio.sh'), [wav, say(line)], { stdio: 'ignore' });
      const length = seconds(wav);
      timed.push(`${stamp(at)}=${stamp(length)}]${contents[k]}`);
      parts.push(wav);
      at += length;
      if (k + 1 < all.length) {
        const gap = path.join(tmp, `gap-${k}.wav`);
        execFileSync('sox', ['-R', '-n', '-r', '16000', '-c', '1', '-b', '16', gap, 'trim', '0', String(GAP)]);
        parts.push(gap);
        at += GAP;
      }
    });
    contents = timed;
    const joined = path.join(tmp, `${r.title}.wav`);
    execFileSync('sox', ['-R', ...parts, '-r', String(RATE), joined]);
    const out = path.join(content, '音频-儿歌', `${r.title}.ogg`);
    fs.mkdirSync(path.dirname(out), { recursive: true });
    execFileSync('oggenc', ['-Q', '-q', '-1', '--serial', '1', '-o', out, joined]);
    fs.chmodSync(out, 0o644);
  }
  // `index`: the reading's row in the authoring workbook (the header is row 0), three digits.
  const index = String(row + 1).padStart(3, '0');
  dict.push([r.title, { contents, sort: r.sort, index, page: r.page }]);
}
fs.rmSync(tmp, { recursive: true, force: true });

const json = { type: 'DataLeveledReading', leveledReadingDict: dict };
fs.writeFileSync(path.join(content, 'SO/分级阅读.json'), JSON.stringify(json, null, 1) + '\n');
console.log(`levelled reading: ${dict.length} readings, ${RHYMES.filter((r) => r.timed).length} voiced`);
