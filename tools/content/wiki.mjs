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
    prose: '天字下面是一个张开手脚站着的人，上面的一横是人头顶上的天空。古时候的人说天圆地方。天上有晴天、阴天、雨天和雪天。' },
  人: { title: '戏曲行当', captions: ['生', '旦', '净', '末', '丑'],
    prose: '人字像一个侧着身子站立的人。戏台上的人物分成五种行当。' },
  日: { title: '一天的时光', captions: ['清晨', '上午', '中午', '下午', '傍晚', '夜晚'],
    prose: '日字像天上圆圆的太阳。古人用太阳升起和落下来计算一天。' },
  月: { title: '中秋节', captions: ['赏月', '吃月饼', '团圆', '猜灯谜'],
    prose: '月字像一弯月牙。八月十五的月亮最圆，这一天是中秋节。' },
  水: { title: '水的家', captions: ['小溪', '小河', '大江', '湖泊', '大海', '瀑布'],
    prose: '水字像一条弯弯流动的小河，两边是溅起的水花。' },
  火: { title: '火的用处', captions: ['煮饭', '取暖', '照明', '烧陶'],
    prose: '火字像一堆燃烧的火苗。有了火，人们可以做很多事情。' },
  山: { title: '山里有什么', captions: ['山峰', '山谷', '山洞', '山路', '山泉', '瀑布'],
    prose: '山字像三座连在一起的山峰，中间的最高。' },
  田: { title: '田里四季', captions: ['春耕', '夏耘', '秋收', '冬藏'],
    prose: '田字像一块块整齐的田地，中间的十字是田间的小路。' },
  雨: { title: '雨有大小', captions: ['毛毛雨', '小雨', '中雨', '大雨', '暴雨', '彩虹'],
    prose: '雨字上面的一横是天，下面的点点是从天上落下来的雨滴。' },
  鸟: { title: '身边的鸟儿', captions: ['喜鹊', '燕子', '麻雀', '白鹭'],
    prose: '鸟字像一只站着的小鸟，上面是头和眼睛，下面是身子和爪子。' },
  马: { title: '十二生肖',
    captions: ['子鼠', '丑牛', '寅虎', '卯兔', '辰龙', '巳蛇', '午马', '未羊', '申猴', '酉鸡', '戌狗', '亥猪'],
    prose: '马字像一匹扬起鬃毛奔跑的马。马是十二生肖里的第七个。' },
  子: { title: '十二时辰',
    captions: ['子时', '丑时', '寅时', '卯时', '辰时', '巳时', '午时', '未时', '申时', '酉时', '戌时', '亥时'],
    prose: '子字像一个张开双臂的小娃娃。古人把一天分成十二个时辰，第一个叫子时。' },
};

const here = path.dirname(new URL(import.meta.url).pathname);
const root = path.resolve(here, '../..');
const timingFile = path.join(here, 'wiki-timing.json');
const kept = fs.existsSync(timingFile) ? JSON.parse(fs.readFileSync(timingFile, 'utf8')) : {};
const PAUSE = 0.3;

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
    execFileSync(path.join(root, 'scripts', 'make-audio.sh'), [raw, say], { stdio: 'ignore' });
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
