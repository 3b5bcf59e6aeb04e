// The idiom stories: the list "Table/成语故事列表.txt" (group lines "【…】" at index 0 and before
// each group) with its table "SO/成语故事列表" (each story or chapter with its subtitle and
// value) and every story "成语SO/" + name with its clips under "成语SO/" + name + "音频/" and its
// pictures under "成语图/"; the history list "Table/上下五千年列表.txt" with its narrated stories
// stored the same way (not in the table).
//   - A main-line or narrator node is voiced line by line (scripts/make-audio.sh: espeak-ng), the
//     lines joined with a short pause into the node's clip (sox, oggenc), and every line written
//     "[mm:ss.hh=mm:ss.hh]text": where it starts in the clip and how long it is spoken. Clips are
//     remade only when what they read changes (story-timing.json keeps the lengths).
//   - The title, the choices and the thump are single clips, listed for make-audio.sh.
//   - 凿壁借光, 画蛇添足, 拔苗助长, 刻舟求剑, 井底之蛙, 狐假虎威 and the history stories have no
//     picture (the reader shows its sound picture); 乌鸦喝水 has a picture for its background; 守株待兔 a template drawn under the main camera
//     (a field, a tree stump, a farmer) and a hare template that hops in as an effect; the
//     chapters of 亡羊补牢 have none (the reader shows its sound picture instead); the chapters of
//     伯乐相马 share a picture of the pictures pack's horses and old man on a meadow, drawn by
//     tools/features_content/idiom_pictures.py.
// Called by make-content.mjs (writeStories); the output is committed.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';

import { Coverage, Image } from './lib/raster.mjs';

// Each story or chapter of the table, in list order: the name, the subtitle and the value.
export const IDIOMS = [
  { name: '凿壁借光', subtitle: '借着邻居的灯光读书', value: '匡衡家里穷，在墙上凿了个小洞，借邻居的灯光读书。' },
  { name: '乌鸦喝水', subtitle: '遇到困难要动脑筋', value: '一只口渴的乌鸦把石子投进瓶子，喝到了水。' },
  { name: '守株待兔', subtitle: '不能只靠运气', value: '一个农夫等着兔子再撞到树上，田地却荒了。' },
  { name: '画蛇添足', subtitle: '做事不要多此一举', value: '给蛇画上脚的人，反倒没有喝到酒。' },
  { name: '拔苗助长', subtitle: '做事不能太着急', value: '农夫把禾苗往上拔，禾苗全都枯了。' },
  { name: '刻舟求剑', subtitle: '事情变了，办法也要变', value: '船走了，剑没有动，在船上刻记号找不到剑。' },
  { name: '井底之蛙', subtitle: '要多看看外面的世界', value: '井底的青蛙以为天只有井口那么大。' },
  { name: '狐假虎威', subtitle: '借着别人的威风吓人', value: '狐狸走在老虎前面，动物们怕的其实是老虎。' },
  { name: '亡羊补牢-1', subtitle: '羊圈破了一个洞', value: '狼从羊圈的洞里钻进来，把羊叼走了。' },
  { name: '亡羊补牢-完', subtitle: '做错了事快改正', value: '丢了羊赶快补好羊圈，还不算晚。' },
  { name: '伯乐相马-1', subtitle: '伯乐会看马', value: '伯乐很会看马，人们都请他挑好马。' },
  { name: '伯乐相马-2', subtitle: '瘦马拉盐车', value: '伯乐看见一匹瘦马拉着盐车，走得很累。' },
  { name: '伯乐相马-完', subtitle: '好马遇到了伯乐', value: '伯乐认出这是一匹千里马，它终于跑得飞快。' },
];

// The idiom list: each group's line ("【…】", the first at index 0), then its stories in table
// order. 凿壁借光 (index 1) is the listening playlist's first story.
export const IDIOM_GROUPS = [
  { line: '【成语故事】', count: 8 },
  { line: '【连载故事】', count: 5 },
];

// The history list "Table/上下五千年列表": narrated stories under "成语SO/" + name, read by the
// history playlist (not in the idiom table).
export const HISTORY = ['盘古开天地-1', '盘古开天地-完', '女娲补天', '大禹治水'];

// Polyphones read in context (marked pinyin of a pair of characters).
const STORY_READINGS = {
  干活: ['gàn', 'huó'], 长满: ['zhǎng', 'mǎn'], 得太: ['de', 'tài'], 得对: ['de', 'duì'],
  还是: ['hái', 'shì'], 只靠: ['zhǐ', 'kào'], 一个: ['yí', 'gè'], 了事: ['le', 'shì'],
  伯乐: ['bó', 'lè'], 长壮: ['zhǎng', 'zhuàng'], 得很: ['de', 'hěn'], 得快: ['de', 'kuài'],
  得又: ['de', 'yòu'], 一匹: ['yì', 'pǐ'], 一眼: ['yì', 'yǎn'], 一车: ['yì', 'chē'],
  一样: ['yí', 'yàng'], 一摸: ['yi', 'mō'],
  得最: ['de', 'zuì'], 还能: ['hái', 'néng'], 还没: ['hái', 'méi'], 长得: ['zhǎng', 'de'],
  长高: ['zhǎng', 'gāo'], 觉得: ['jué', 'de'], 着急: ['zháo', 'jí'], 种了: ['zhòng', 'le'],
  只能: ['zhǐ', 'néng'], 吓得: ['xià', 'de'], 地往: ['de', 'wǎng'], 重的: ['zhòng', 'de'],
  顶着: ['dǐng', 'zhe'], 踩着: ['cǎi', 'zhe'], 带着: ['dài', 'zhe'], 借着: ['jiè', 'zhe'],
  了个: ['le', 'gè'], 都发: ['dōu', 'fā'], 都没: ['dōu', 'méi'], 都很: ['dōu', 'hěn'],
  都吓: ['dōu', 'xià'], 都枯: ['dōu', 'kū'], 下落: ['xià', 'luò'], 大禹: ['dà', 'yǔ'],
};
// A node's clip stays under the pack's 12 s.
const LONGEST = 11.5;

const CONDITION = (n) => `条件：选择${n}`;

// A node: its type, its lines (one clip for all of them), a condition, an effect. A choice node
// lists its choices with their readings (numbered pinyin, checked by ear).
export const STORIES = [
  {
    title: '凿壁借光',
    nodes: [
      { type: 'MainLine', lines: ['从前有个孩子叫匡衡，', '他很爱读书。'] },
      { type: 'Narrator', lines: ['匡衡家里很穷，', '晚上点不起灯。'] },
      { type: 'Narrator', lines: ['邻居家的灯很亮，', '匡衡在墙上凿了个小洞，', '灯光照了过来。'] },
      { type: 'MainLine', lines: ['匡衡借着这点光，', '天天认真读书，', '后来成了有学问的人。'] },
    ],
  },
  {
    title: '乌鸦喝水', bg: 'picture',
    nodes: [
      { type: 'MainLine', lines: ['一只乌鸦口渴了，', '它飞呀飞，到处找水喝。'] },
      { type: 'Narrator', lines: ['乌鸦看见一个瓶子，', '瓶子里有水，可是水太少了，', '乌鸦该怎么办呢？'] },
      { type: 'Choices',
        choices: [
          { text: '把石子放进瓶子里', say: 'ba3 shi2 zi3 fang4 jin4 ping2 zi5 li3' },
          { text: '飞走不喝了', say: 'fei1 zou3 bu4 he1 le5' },
        ] },
      { type: 'Narrator', when: 1, lines: ['乌鸦想了一个好办法，', '它把小石子一个一个放进瓶子里，', '瓶子里的水慢慢升高了。'] },
      { type: 'Narrator', when: 2, lines: ['乌鸦飞走了，可是还是很渴。', '它又飞回来，把石子放进瓶子里，', '水慢慢升高了。'] },
      { type: 'MainLine', lines: ['乌鸦喝到了水，真开心！', '遇到困难，要动脑筋。'] },
    ],
  },
  {
    title: '守株待兔', bg: 'field',
    nodes: [
      { type: 'MainLine', lines: ['从前有一个农夫，', '每天在田里干活。'] },
      { type: 'MainLine', lines: ['一天，一只兔子跑过来，', '它跑得太快了。'], effect: { hare: true, start: 1.5, lasting: 3 } },
      { type: 'MainLine', lines: ['咚！兔子撞到树桩上，', '撞晕了。'], effect: { thump: true } },
      { type: 'Narrator', lines: ['农夫想：我不干活了，', '就在这里等兔子吧。', '他等呀等，一天又一天，', '兔子再也没有来。'] },
      { type: 'MainLine', lines: ['田里长满了草。', '做事不能只靠运气。'] },
    ],
  },
  {
    title: '画蛇添足',
    nodes: [
      { type: 'MainLine', lines: ['几个人分一壶酒，', '谁先画好蛇，谁就喝。'] },
      { type: 'Narrator', lines: ['有个人画得最快，', '他拿着酒壶说：', '我还能给蛇画上脚！'] },
      { type: 'Narrator', lines: ['他还没画完，', '另一个人画好了蛇，', '把酒拿走了。'] },
      { type: 'MainLine', lines: ['蛇本来没有脚，', '做事不要多此一举。'] },
    ],
  },
  {
    title: '拔苗助长',
    nodes: [
      { type: 'MainLine', lines: ['有个农夫种了禾苗，', '他天天去田里看。'] },
      { type: 'Narrator', lines: ['他觉得禾苗长得太慢，', '就把禾苗往上拔。'] },
      { type: 'Narrator', lines: ['他回家说：今天累坏了，', '我帮禾苗长高了！'] },
      { type: 'MainLine', lines: ['儿子跑去一看，', '禾苗全都枯了。', '做事不能太着急。'] },
    ],
  },
  {
    title: '刻舟求剑',
    nodes: [
      { type: 'MainLine', lines: ['有个人坐船过江，', '他的剑掉进了水里。'] },
      { type: 'Narrator', lines: ['他在船边刻了个记号，', '说：剑是从这里掉下去的。'] },
      { type: 'Narrator', lines: ['船停了，他从记号那里', '跳进水里找剑。'] },
      { type: 'MainLine', lines: ['船一直在走，剑没有动，', '他当然找不到剑。'] },
    ],
  },
  {
    title: '井底之蛙',
    nodes: [
      { type: 'MainLine', lines: ['一只青蛙住在井底，', '它只能看见井口大的天。'] },
      { type: 'Narrator', lines: ['一只小鸟飞来说：', '天很大很大，没有边。'] },
      { type: 'Narrator', lines: ['青蛙不信，说：', '天就井口那么大！'] },
      { type: 'MainLine', lines: ['青蛙跳出井口一看，', '天真的好大呀！', '要多看看外面的世界。'] },
    ],
  },
  {
    title: '狐假虎威',
    nodes: [
      { type: 'MainLine', lines: ['老虎抓住了一只狐狸，', '要吃掉它。'] },
      { type: 'Narrator', lines: ['狐狸说：我是百兽之王，', '你跟在我后面走。'] },
      { type: 'Narrator', lines: ['森林里的动物看见老虎，', '都吓得跑走了。'] },
      { type: 'MainLine', lines: ['老虎以为大家怕狐狸，', '其实大家怕的是老虎。'] },
    ],
  },
  {
    title: '亡羊补牢-1', say: '亡羊补牢',
    nodes: [
      { type: 'MainLine', lines: ['从前有一个人，', '他养了很多羊。'] },
      { type: 'Narrator', lines: ['一天早上，羊少了一只。', '原来羊圈破了一个洞，', '狼钻进来，把羊叼走了。'] },
      { type: 'MainLine', lines: ['邻居说：快把洞补上吧。', '他说：羊都丢了，补有什么用？'] },
    ],
  },
  {
    title: '亡羊补牢-完', say: '亡羊补牢',
    nodes: [
      { type: 'MainLine', lines: ['第二天早上，', '他发现又少了一只羊。'] },
      { type: 'Narrator', lines: ['他想：邻居说得对，', '我要快点把洞补好。', '他找来木头，把羊圈补好了。'] },
      { type: 'Narrator', lines: ['从那以后，狼再也进不来了，', '羊一只也没有少。'] },
      { type: 'MainLine', lines: ['做错了事，快点改，', '还不算晚。'] },
    ],
  },
  {
    title: '伯乐相马-1', say: '伯乐相马', bg: 'meadow',
    nodes: [
      { type: 'MainLine', lines: ['从前有一个人，', '名字叫伯乐。'] },
      { type: 'Narrator', lines: ['伯乐很会看马，', '哪匹马跑得快，', '他看一眼就知道。'] },
      { type: 'Choices',
        choices: [
          { text: '请伯乐挑马', say: 'qing3 bo2 le4 tiao1 ma3' },
          { text: '自己随便挑', say: 'zi4 ji3 sui2 bian4 tiao1' },
        ] },
      { type: 'Narrator', when: 1, lines: ['人们都来请伯乐，', '帮自己挑一匹好马。'] },
      { type: 'Narrator', when: 2, lines: ['随便挑的马跑不快，', '人们又去请伯乐。'] },
      { type: 'MainLine', lines: ['伯乐挑的马，', '匹匹都是好马。'] },
    ],
  },
  {
    title: '伯乐相马-2', say: '伯乐相马', bg: 'meadow',
    nodes: [
      { type: 'MainLine', lines: ['有一天，伯乐走在路上，', '看见一匹瘦马。'] },
      { type: 'Narrator', lines: ['瘦马拉着一车盐，', '走得很慢很累。'] },
      { type: 'Choices',
        choices: [
          { text: '走过去看一看', say: 'zou3 guo4 qu4 kan4 yi2 kan4' },
          { text: '不看它', say: 'bu2 kan4 ta1' },
        ] },
      { type: 'Narrator', when: 1, lines: ['伯乐走过去，', '摸一摸瘦马的头。'] },
      { type: 'Narrator', when: 2, lines: ['瘦马对着伯乐叫，', '伯乐回头走了过去。'] },
      { type: 'MainLine', lines: ['瘦马看着伯乐，', '眼里有光。'] },
    ],
  },
  {
    title: '伯乐相马-完', say: '伯乐相马', bg: 'meadow',
    nodes: [
      { type: 'MainLine', lines: ['伯乐说：这是一匹', '千里马呀！'] },
      { type: 'Narrator', lines: ['伯乐把瘦马买了下来，', '给它吃好草，喝清水。'] },
      { type: 'Choices',
        choices: [
          { text: '让马跑一跑', say: 'rang4 ma3 pao3 yi4 pao3' },
          { text: '让马歇一歇', say: 'rang4 ma3 xie1 yi4 xie1' },
        ] },
      { type: 'Narrator', when: 1, lines: ['瘦马长壮了，', '跑起来像风一样快。'] },
      { type: 'Narrator', when: 2, lines: ['马歇好了，长壮了，', '跑起来像风一样快。'] },
      { type: 'MainLine', lines: ['好马遇到了伯乐，', '才能跑得又快又远。'] },
    ],
  },
];

// The history stories, narrated the same way, in HISTORY's order.
export const HISTORY_STORIES = [
  {
    title: '盘古开天地-1', say: '盘古开天地',
    nodes: [
      { type: 'MainLine', lines: ['很久很久以前，', '天和地连在一起。'] },
      { type: 'Narrator', lines: ['有个巨人叫盘古，', '他在里面睡了很久。'] },
      { type: 'MainLine', lines: ['有一天盘古醒了，', '他拿起大斧子，', '用力一劈。'] },
    ],
  },
  {
    title: '盘古开天地-完', say: '盘古开天地',
    nodes: [
      { type: 'MainLine', lines: ['轻的东西往上升，', '变成了天。'] },
      { type: 'Narrator', lines: ['重的东西往下沉，', '变成了地。'] },
      { type: 'MainLine', lines: ['盘古怕天地又合上，', '就用头顶着天，', '用脚踩着地。'] },
    ],
  },
  {
    title: '女娲补天',
    nodes: [
      { type: 'MainLine', lines: ['有一天，天破了个大洞，', '大雨哗哗地往下落。'] },
      { type: 'Narrator', lines: ['女娲找来五彩的石头，', '把石头炼化了。'] },
      { type: 'MainLine', lines: ['女娲用炼好的石头', '把天上的洞补好了，', '大家又过上了好日子。'] },
    ],
  },
  {
    title: '大禹治水',
    nodes: [
      { type: 'MainLine', lines: ['很久以前，', '到处都发大水。'] },
      { type: 'Narrator', lines: ['大禹带着大家挖河道，', '让水流到大海里去。'] },
      { type: 'Narrator', lines: ['他三次路过家门口，', '都没有进去。'] },
      { type: 'MainLine', lines: ['大水终于退了，', '大家都很感谢大禹。'] },
    ],
  },
];

const here = path.dirname(new URL(import.meta.url).pathname);
const root = path.resolve(here, '../..');
const timingFile = path.join(here, 'story-timing.json');
const GAP = 0.3; // seconds of silence between two lines
const RATE = 11025;
const THUMP = 'sox:synth 0.35 sine 120:40 fade q 0.005 0.35 0.3';
const FIELD = '成语图/守株待兔';
const HARE = '成语图/守株待兔-兔子';
const PICTURES = '成语图/守株待兔图';
const MEADOW = '成语图/伯乐相马';

const seconds = (file) => Number(execFileSync('soxi', ['-D', file]).toString().trim());
// Seconds as "mm:ss.hh".
function stamp(t) {
  const hundredths = Math.round(t * 100);
  const m = Math.floor(hundredths / 6000);
  const s = (hundredths % 6000) / 100;
  return `${String(m).padStart(2, '0')}:${s.toFixed(2).padStart(5, '0')}`;
}

// Voices the lines into `rel`.ogg and gives each line's start and length in it.
function narrate(kept, rel, says) {
  const out = path.join(root, 'content', `${rel}.ogg`);
  const key = says.join(' | ');
  if (kept[rel] && kept[rel].say === key && fs.existsSync(out)) return kept[rel].lines;
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'zuvo-story-'));
  const parts = [];
  const lines = [];
  let at = 0;
  says.forEach((say, k) => {
    const wav = path.join(tmp, `${k}.wav`);
    execFileSync(path.join(root, 'scripts/make-audio.sh'), [wav, say], { stdio: 'ignore' });
    const length = seconds(wav);
    lines.push([Number(at.toFixed(2)), Number(length.toFixed(2))]);
    parts.push(wav);
    at += length;
    if (k + 1 < says.length) {
      const gap = path.join(tmp, `gap-${k}.wav`);
      execFileSync('sox', ['-R', '-n', '-r', '16000', '-c', '1', '-b', '16', gap, 'trim', '0', String(GAP)]);
      parts.push(gap);
      at += GAP;
    }
  });
  const joined = path.join(tmp, 'joined.wav');
  execFileSync('sox', ['-R', ...parts, '-r', String(RATE), joined]);
  fs.mkdirSync(path.dirname(out), { recursive: true });
  execFileSync('oggenc', ['-Q', '-q', '-1', '--serial', '1', '-o', out, joined]);
  fs.chmodSync(out, 0o644);
  fs.rmSync(tmp, { recursive: true, force: true });
  kept[rel] = { say: key, lines };
  return lines;
}

// Writes the list, the table, the stories, their clips and pictures. `io` holds write,
// writeJson, clip (a clip for make-audio.sh) and sayText (hanzi to numbered pinyin).
export function writeStories(io) {
  const names = STORIES.map((s) => s.title);
  if (IDIOMS.map((i) => i.name).join() !== names.join()) throw new Error('every story is listed, in order');
  if (IDIOM_GROUPS.reduce((n, g) => n + g.count, 0) !== names.length) throw new Error('every story in a group');
  if (HISTORY_STORIES.map((s) => s.title).join() !== HISTORY.join()) throw new Error('every history story, in order');
  const lines = [];
  let next = 0;
  for (const g of IDIOM_GROUPS) {
    lines.push(g.line);
    lines.push(...names.slice(next, next + g.count));
    next += g.count;
  }
  io.write('Table/成语故事列表.txt', lines.join('\n') + '\n');
  io.write('Table/上下五千年列表.txt', HISTORY.join('\n') + '\n');
  io.writeJson('SO/成语故事列表', {
    type: 'DataIdiomTable',
    siblings: IDIOMS.map((i) => [i.name, { subtitle: i.subtitle, value: i.value }]),
  });
  const kept = fs.existsSync(timingFile) ? JSON.parse(fs.readFileSync(timingFile, 'utf8')) : {};
  const made = {};
  for (const s of [...STORIES, ...HISTORY_STORIES]) {
    const dir = `成语SO/${s.title}音频`;
    io.clip(`${dir}/标题`, io.sayText(s.say || s.title));
    if (s.nodes.length < 3 || s.nodes.length > 6 || s.nodes.at(-1).type === 'Choices')
      throw new Error(`${s.title}: 3 to 6 nodes, the last no choice`);
    const allData = s.nodes.map((node, k) => {
      if (node.type === 'Choices') {
        node.choices.forEach((ch, n) => io.clip(`${dir}/选项${n + 1}`, ch.say));
        return {
          currentType: 'Choices',
          strAndAudio: node.choices.map((ch, n) => [ch.text, `${dir}/选项${n + 1}`]),
        };
      }
      const rel = `${dir}/${k + 1}`;
      for (const l of node.lines) if ([...l].length > 16) throw new Error(`${s.title}: a line over 16: ${l}`);
      const timing = narrate(kept, rel, node.lines.map((l) => io.sayText(l, STORY_READINGS)));
      made[rel] = kept[rel];
      const [at, length] = timing.at(-1);
      if (at + length > LONGEST) throw new Error(`${rel}: ${at + length} s, over ${LONGEST}`);
      const out = {
        content: node.lines.map((l, n) => `[${stamp(timing[n][0])}=${stamp(timing[n][1])}]${l}`).join('\n'),
        currentType: node.type,
        audioClip: rel,
      };
      if (node.when) out.enterCondition = CONDITION(node.when);
      if (node.effect) {
        out.hasEffects = true;
        if (node.effect.hare) {
          out.effects = HARE;
          out.effectsStartTime = node.effect.start;
          out.effectsLastingTime = node.effect.lasting;
        } else {
          io.clip(`${dir}/咚`, THUMP);
          out.effects = `${dir}/咚`;
        }
      }
      return out;
    });
    const story = { type: 'DataIdiom' };
    if (s.bg === 'picture') story.bg = `成语图/${s.title}`;
    if (s.bg === 'field') story.bg = FIELD;
    if (s.bg === 'meadow') story.bg = MEADOW;
    story.idiomTitle = `${dir}/标题`;
    story.allData = allData;
    io.writeJson(`成语SO/${s.title}`, story);
  }
  const sorted = Object.fromEntries(Object.keys(made).sort().map((k) => [k, made[k]]));
  fs.writeFileSync(timingFile, JSON.stringify(sorted, null, 1) + '\n');
  io.write('成语图/乌鸦喝水.png', crowPicture());
  writeField(io);
}

// ---------------------------------------------------------------------------------------------
// pictures

// A crow by a pitcher under a blue sky, drawn from a few shapes at the page's full size
// (2208 x 1242, a 320 x 180 drawing scaled).
function crowPicture() {
  const K = 6.9;
  const W = 320 * K, H = 180 * K;
  const P = (pts) => pts.map(([x, y]) => [x * K, y * K]);
  const img = new Image(W, H, [150, 200, 240, 255]);
  const paint = (draw, color) => {
    const c = new Coverage(W, H);
    draw(c);
    img.paint(c, color);
  };
  paint((c) => c.fill([P([[0, 140], [320, 130], [320, 180], [0, 180]])]), [120, 170, 90, 255]);
  paint((c) => c.fill([P([[190, 70], [210, 70], [205, 85], [230, 105], [228, 150], [172, 150], [170, 105], [195, 85]])]),
    [170, 100, 60, 255]);
  paint((c) => c.fill([P([[174, 130], [226, 130], [228, 150], [172, 150]])]), [60, 120, 200, 255]);
  paint((c) => {
    c.circle(120 * K, 95 * K, 22 * K);
    c.circle(145 * K, 78 * K, 11 * K);
    c.fill([P([[154, 76], [172, 80], [154, 84]])]);
    c.fill([P([[100, 100], [70, 120], [105, 110]])]);
    c.line(115 * K, 115 * K, 112 * K, 138 * K, 3 * K);
    c.line(126 * K, 115 * K, 128 * K, 138 * K, 3 * K);
  }, [30, 30, 40, 255]);
  paint((c) => c.circle(148 * K, 76 * K, 2.5 * K), [255, 255, 255, 255]);
  paint((c) => {
    c.circle(80 * K, 150 * K, 6 * K);
    c.circle(95 * K, 155 * K, 5 * K);
    c.circle(68 * K, 157 * K, 5 * K);
  }, [130, 130, 130, 255]);
  return img.png();
}

// 守株待兔's world pictures at 50 pixels a unit (y down in pixels) and its two templates: the
// field under the main camera (its view is 12.42 units high, up to 26.9 wide) with the stump and
// the farmer, and the hare that runs in from the left and stops by the stump.
const PPU = 50;
function picture(w, h, shapes, background = [0, 0, 0, 0]) {
  const img = new Image(w, h, background);
  for (const [draw, color] of shapes) {
    const c = new Coverage(w, h);
    draw(c);
    img.paint(c, color);
  }
  return img.png();
}

function fieldPicture() {
  const W = 28 * PPU, H = 621;
  const horizon = 300;
  const rows = (c) => {
    for (let k = 0; k < 7; k++) {
      const y = horizon + 40 + k * 42;
      c.fill([[[0, y], [W, y - 6], [W, y + 4], [0, y + 10]]]);
    }
  };
  return picture(W, H, [
    [(c) => c.fill([[[0, horizon], [W * 0.3, horizon - 40], [W * 0.65, horizon - 10], [W, horizon - 50], [W, H], [0, H]]]),
      [150, 200, 110, 255]],
    [(c) => c.fill([[[0, horizon + 20], [W, horizon + 10], [W, H], [0, H]]]), [196, 160, 100, 255]],
    [rows, [160, 120, 70, 255]],
    [(c) => { c.circle(1180, 90, 55); }, [255, 220, 90, 255]],
    [(c) => { c.circle(260, 110, 38); c.circle(310, 95, 48); c.circle(360, 112, 36); }, [255, 255, 255, 235]],
  ], [170, 215, 245, 255]);
}

function stumpPicture() {
  return picture(90, 70, [
    [(c) => c.fill([[[12, 18], [78, 18], [84, 66], [6, 66]]]), [140, 95, 55, 255]],
    [(c) => c.fill([[[0, 70], [18, 58], [30, 70]], [[60, 70], [74, 58], [90, 70]]]), [120, 80, 45, 255]],
    [(c) => { c.fill(ellipse(45, 18, 34, 10)); }, [220, 185, 130, 255]],
    [(c) => { c.fill(ellipse(45, 18, 20, 6)); }, [200, 160, 110, 255]],
    [(c) => { c.fill(ellipse(45, 18, 8, 2.5)); }, [220, 185, 130, 255]],
  ]);
}

function ellipse(cx, cy, rx, ry) {
  const pts = [];
  for (let k = 0; k < 48; k++) {
    const t = (k / 48) * Math.PI * 2;
    pts.push([cx + rx * Math.cos(t), cy + ry * Math.sin(t)]);
  }
  return [pts];
}

function farmerPicture() {
  return picture(100, 170, [
    // hat, face, shirt, trousers, a hoe
    [(c) => c.line(82, 30, 82, 165, 5), [130, 90, 50, 255]],
    [(c) => c.fill([[[70, 150], [95, 150], [95, 162], [70, 162]]]), [120, 120, 130, 255]],
    [(c) => c.fill([[[30, 110], [70, 110], [72, 160], [56, 160], [50, 128], [44, 160], [28, 160]]]), [70, 90, 140, 255]],
    [(c) => c.fill([[[26, 56], [74, 56], [78, 112], [22, 112]]]), [220, 90, 70, 255]],
    [(c) => c.line(72, 66, 84, 92, 9), [220, 90, 70, 255]],
    [(c) => c.circle(50, 40, 17), [250, 210, 170, 255]],
    [(c) => { c.circle(44, 40, 2.2); c.circle(56, 40, 2.2); }, [40, 30, 30, 255]],
    [(c) => c.fill([[[14, 30], [86, 30], [50, 6]]]), [230, 200, 90, 255]],
  ]);
}

function harePicture() {
  return picture(90, 70, [
    [(c) => { c.fill(ellipse(40, 44, 28, 18)); c.circle(66, 30, 14); }, [235, 230, 225, 255]],
    [(c) => { c.fill(ellipse(62, 10, 5, 14)); c.fill(ellipse(74, 10, 5, 14)); }, [235, 230, 225, 255]],
    [(c) => { c.fill(ellipse(62, 11, 2.5, 10)); c.fill(ellipse(74, 11, 2.5, 10)); }, [245, 180, 190, 255]],
    [(c) => c.circle(12, 40, 8), [255, 255, 255, 255]],
    [(c) => c.circle(71, 28, 2.5), [40, 30, 30, 255]],
    [(c) => c.circle(79, 33, 2), [230, 120, 140, 255]],
    [(c) => { c.fill(ellipse(24, 60, 10, 5)); c.fill(ellipse(56, 62, 9, 5)); }, [215, 205, 200, 255]],
  ]);
}

function sprite(rel, name, order, position) {
  return {
    name, position,
    components: [{ type: 'SpriteRenderer', sprite: rel, sortingLayerName: 'BG', sortingOrder: order }],
  };
}

function writeField(io) {
  for (const [name, png] of [['田野', fieldPicture()], ['树桩', stumpPicture()], ['农夫', farmerPicture()],
    ['兔子', harePicture()]]) {
    io.write(`${PICTURES}/${name}.png`, png);
    io.writeJson(`${PICTURES}/${name}.sprite`, { pixelsPerUnit: PPU });
  }
  // Ten units in front of the camera: on the world's plane.
  io.writeJson(FIELD + '.prefab', {
    name: '守株待兔', position: [0, 0, 10],
    children: [
      sprite(`${PICTURES}/田野`, '田野', 1, [0, 0, 0]),
      sprite(`${PICTURES}/树桩`, '树桩', 2, [1.5, -1.8, 0]),
      sprite(`${PICTURES}/农夫`, '农夫', 2, [6.5, -0.9, 0]),
    ],
  });
  // Placed under the field: it runs ten units from the left in 1.2 s and stops by the stump.
  io.writeJson(HARE + '.prefab', {
    name: '兔子', position: [-0.4, -1.9, 0],
    components: [
      { type: 'SpriteRenderer', sprite: `${PICTURES}/兔子`, sortingLayerName: 'BG', sortingOrder: 3 },
      { type: 'TweenAnimation', animationType: 'localMove', duration: 1.2, ease: 'OutQuad',
        endValueV3: [-10, 0, 0], relative: true, from: true },
    ],
  });
}

