// The culture-wiki texts: for each character a title, the spoken prose and the captions of one
// card set (4 stamps, 5 opera roles, 6 screen panels or the 12 zodiac discs, chosen by their
// count). The record's text is "字：title：c1，c2，…：start-stop"; the narration
// "音频/古为今用/字.ogg" reads the title, the prose and the captions, each piece voiced on its
// own and joined with sox, and start-stop (seconds) is where the captions' stretch lies in it.
// Pieces are remade only when what they read changes (wiki-timing.json keeps the lengths).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';

export const WIKI = {
  天: { title: '天气', captions: ['晴', '阴', '雨', '雪'],
    prose: '古人说天圆地方。' },
  人: { title: '戏曲行当', captions: ['生', '旦', '净', '末', '丑'],
    prose: '戏台上的人分五种行当。' },
  日: { title: '一天的时光', captions: ['清晨', '上午', '中午', '下午', '傍晚', '夜晚'],
    prose: '太阳升起又落下，就是一天。' },
  月: { title: '中秋节', captions: ['赏月', '吃月饼', '团圆', '猜灯谜'],
    prose: '八月十五月亮最圆。' },
  水: { title: '水的家', captions: ['小溪', '小河', '大江', '湖泊', '大海', '瀑布'],
    prose: '水从小溪流到大海。' },
  火: { title: '火的用处', captions: ['煮饭', '取暖', '照明', '烧陶'],
    prose: '有了火，人们能做很多事。' },
  山: { title: '山里有什么', captions: ['山峰', '山谷', '山洞', '山路', '山泉', '瀑布'],
    prose: '山里藏着很多宝贝。' },
  田: { title: '田里四季', captions: ['春耕', '夏耘', '秋收', '冬藏'],
    prose: '农民一年四季在田里忙。' },
  雨: { title: '雨有大小', captions: ['毛毛雨', '小雨', '中雨', '大雨', '暴雨', '彩虹'],
    prose: '雨有大有小。' },
  鸟: { title: '身边的鸟儿', captions: ['喜鹊', '燕子', '麻雀', '白鹭'],
    prose: '我们身边有很多鸟儿。' },
  马: { title: '十二生肖',
    captions: ['子鼠', '丑牛', '寅虎', '卯兔', '辰龙', '巳蛇', '午马', '未羊', '申猴', '酉鸡', '戌狗', '亥猪'],
    prose: '马排第七。' },
  子: { title: '子鼠排第一', captions: [...'鼠牛虎兔龙蛇马羊猴鸡狗猪'],
    prose: '十二生肖里，老鼠排第一。' },
};

const here = path.dirname(new URL(import.meta.url).pathname);
const root = path.resolve(here, '../..');
const timingFile = path.join(here, 'wiki-timing.json');
const kept = fs.existsSync(timingFile) ? JSON.parse(fs.readFileSync(timingFile, 'utf8')) : {};
const PAUSE = 0.2;
// Narrations stay short (the pack's clips are under 12 s): a brisk reading.
const SPEED = '175';

function seconds(file) {
  return Number(execFileSync('soxi', ['-D', file]).toString().trim());
}

// Voices the pieces, joins them into the clip and gives the caption stretch "start-stop".
function narrate(c, pieces) {
  const out = path.join(root, 'content', '音频', '古为今用', `${c}.ogg`);
  const key = pieces.join(' | ');
  if (kept[c] && kept[c].say === key && fs.existsSync(out)) return kept[c].timing;
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'wiki-'));
  const lengths = [];
  const wavs = pieces.map((say, i) => {
    const raw = path.join(tmp, `${i}.wav`), padded = path.join(tmp, `${i}p.wav`);
    execFileSync(path.join(root, 'scripts', 'make-audio.sh'), [raw, say],
      { stdio: 'ignore', env: { ...process.env, SPEED } });
    execFileSync('sox', ['-R', raw, '-r', '11025', '-c', '1', '-b', '16', padded, 'pad', '0', String(PAUSE)]);
    lengths.push(seconds(padded));
    return padded;
  });
  const joined = path.join(tmp, 'joined.wav');
  execFileSync('sox', ['-R', ...wavs, joined]);
  fs.mkdirSync(path.dirname(out), { recursive: true });
  execFileSync('oggenc', ['-Q', '-q', '-1', '--serial', '1', '-o', out, joined]);
  fs.chmodSync(out, 0o644);
  fs.rmSync(tmp, { recursive: true, force: true });
  const start = lengths[0] + lengths[1];
  const stop = lengths.reduce((a, b) => a + b, 0);
  const timing = `${start.toFixed(1)}-${stop.toFixed(1)}`;
  kept[c] = { say: key, timing };
  return timing;
}

// The record's wiki text for c ('' without one); `say` turns hanzi into what espeak-ng reads.
export function wikiText(c, say) {
  const w = WIKI[c];
  if (!w) return '';
  // A part ending in the character would lose "字：" when the app reads the text.
  if (![4, 5, 6, 12].includes(w.captions.length) || [...w.title].length > 6 ||
      w.title.endsWith(c) || w.captions.at(-1).endsWith(c) || w.captions.some((x) => /[：，]/.test(x)))
    throw new Error(`wiki of ${c}: a title of at most 6, 4/5/6/12 captions, no part ending in ${c}`);
  const pieces = [w.title, w.prose, w.captions.join('，')].map((t) => say(t));
  return `${c}：${w.title}：${w.captions.join('，')}：${narrate(c, pieces)}`;
}

export function saveWikiTiming() {
  const sorted = Object.fromEntries(Object.keys(kept).sort().map((k) => [k, kept[k]]));
  fs.writeFileSync(timingFile, JSON.stringify(sorted, null, 1) + '\n');
}
