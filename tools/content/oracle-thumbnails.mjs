// The folder 跨场景的资源/图片-古变今的缩略图 (one writer: this module, called by make-content.mjs).
// Its two sheets hold
//   - 门卡, the study road's door cards: one round card per character of the pack (its glyph in AR PL
//     UKai, rasterised by ffmpeg's drawtext) and the stages of 天 and 日 from 01古变今图集, named
//     by the character ("天") and the stage ("天_1"), 160 pixels;
//   - 古文字, the oracle-bone cards' ancient faces, c + "0001" for the 285 characters of the oracle
//     table: the first stage of 01古变今图集 for the pictographs it draws, the line form (the
//     stroke medians of hanzi-writer-data with an even round pen) for the others, in a brown ink
//     on a clear ground, 128 pixels.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { PNG } from 'pngjs';

import { Coverage, Image, roundPen } from './lib/raster.mjs';

const KAI_FILE = '/usr/share/fonts/truetype/arphic/ukai.ttc';
const CARD = 160;
const THUMB = 128;
const STAGES = ['天', '日'];
const PPU = 100;
const INK = [0x3e, 0x27, 0x23];
const BONE_INK = [0x6d, 0x3b, 0x1f];

// The oracle table's characters, theme by theme (285).
export const ORACLE_CHARACTERS =
  '天日月星木水火土山岳泉原石田川州沙春冬气云风雨雷光早明夕暮昏昔青白黄乌寒香细荣新异平直' +
  '东西南北中上下左前里内此间大多少两五千寸尺丈条' +
  '牛马羊犬鹿角龟鱼鸟雀燕羽毛孚' +
  '树叶禾麦竹瓜芒柳林桑' +
  '人从众比化非我自身心目口齿手足力男女儿子夫名友相面色美重丰壮老高好' +
  '皇帝君王主元御侯卿宗官德奴工周秦汉吴楚蜀羌氐古野年却鬼孟军' +
  '家宅门户所衣丝罗巾甲聿文音乐戏曲琴图辛玉弓舟仓酒醉壶刀刃车亭京宫尚片' +
  '永斜干之事步处付可采连向知皆疑解开入来欲及送乘举望去回有立垂坐登似盖吹见居长离生出同希朝至' +
  '亡闭宿妆成已饮先如插看限使教卧笑走厌示定祭告安舞休熏即鉴共穿舍了分失折若改食焚喜没印齐降' +
  '并负养固延畏令行须建';

function packCharacters(root) {
  const base = path.join(root, 'content/00字典');
  const out = [];
  for (const letter of fs.readdirSync(base).sort()) {
    const folder = path.join(base, letter);
    if (!fs.statSync(folder).isDirectory()) continue;
    out.push(...fs.readdirSync(folder).filter((c) => fs.statSync(path.join(folder, c)).isDirectory()).sort());
  }
  return out;
}

function glyphAlpha(c, size) {
  const run = spawnSync('ffmpeg', [
    '-hide_banner', '-loglevel', 'error', '-f', 'lavfi', '-i', `color=c=black@0.0:s=${size}x${size},format=rgba`,
    '-vf', `drawtext=fontfile=${KAI_FILE}:text='${c}':fontsize=${Math.floor(size * 0.72)}:fontcolor=white:x=(w-tw)/2:y=(h-th)/2`,
    '-frames:v', '1', '-f', 'rawvideo', '-pix_fmt', 'rgba', '-'], { maxBuffer: size * size * 8 });
  if (run.status !== 0 || run.stdout.length !== size * size * 4) throw new Error(`ffmpeg could not draw ${c}`);
  const cov = new Coverage(size, size);
  for (let i = 0; i < size * size; i++) cov.alpha[i] = run.stdout[i * 4 + 3] / 255;
  return cov;
}

// The road's round card: cream, a red ring.
function blankCard() {
  const img = new Image(CARD, CARD, [255, 247, 224, 255]);
  const ring = new Coverage(CARD, CARD);
  ring.circle(CARD / 2, CARD / 2, 78);
  img.paint(ring, [0xc6, 0x28, 0x28, 255]);
  const face = new Coverage(CARD, CARD);
  face.circle(CARD / 2, CARD / 2, 72);
  img.paint(face, [0xff, 0xf8, 0xe1, 255]);
  return img;
}

function readSheet(root, c) {
  const folder = path.join(root, 'content/01古变今图集');
  const sheet = JSON.parse(fs.readFileSync(path.join(folder, `${c}.sheet.json`), 'utf8'));
  return { sheet, png: PNG.sync.read(fs.readFileSync(path.join(folder, sheet.image))) };
}

// A stage of 01古变今图集 shrunk into `inner` pixels centred in a size x size coverage (its alpha)
// by a box filter; the stages are drawn light, so only their shape is kept.
function stageCoverage(png, rect, size, inner) {
  const [sx, sy, sw, sh] = rect;
  const scale = Math.max(sw, sh) / inner;
  const off = (size - inner) / 2;
  const cov = new Coverage(size, size);
  for (let y = 0; y < size; y++) {
    for (let x = 0; x < size; x++) {
      const u = (x + 0.5 - off) * scale, v = (y + 0.5 - off) * scale;
      if (!(u >= 0 && u < sw && v >= 0 && v < sh)) continue;
      let acc = 0, n = 0;
      for (let j = Math.floor(v - scale / 2); j <= Math.floor(v + scale / 2); j++) {
        for (let i = Math.floor(u - scale / 2); i <= Math.floor(u + scale / 2); i++) {
          if (i < 0 || j < 0 || i >= sw || j >= sh) continue;
          acc += png.data[((sy + j) * png.width + sx + i) * 4 + 3] / 255;
          n++;
        }
      }
      if (n) cov.alpha[y * size + x] = acc / n;
    }
  }
  return cov;
}

// The line form: every stroke's median with an even round pen, the character's box (1024 units,
// y up, baseline 900 below the top) fitted into the thumbnail with a margin.
function lineForm(data, size) {
  const margin = size * 0.1;
  const s = (size - 2 * margin) / 1024;
  const cov = new Coverage(size, size);
  for (const median of data.medians)
    roundPen(cov, median.map(([x, y]) => [margin + x * s, margin + (900 - y) * s]), size * 0.075);
  return cov;
}

export function writeOracleThumbnails({ root, write, writeJson, charData }) {
  const cards = packCharacters(root).map((c) => {
    const img = blankCard();
    img.paint(glyphAlpha(c, CARD), [...INK, 255]);
    return [c, img, CARD];
  });
  for (const c of STAGES) {
    const { sheet, png } = readSheet(root, c);
    for (const s of sheet.sprites) {
      const img = blankCard();
      img.paint(stageCoverage(png, s.rect, CARD, 118), [...INK, 255]);
      cards.push([s.name, img, CARD]);
    }
  }
  const pictographs = new Set(fs.readdirSync(path.join(root, 'content/01古变今图集'))
    .filter((f) => f.endsWith('.sheet.json')).map((f) => f.slice(0, -'.sheet.json'.length)));
  for (const c of ORACLE_CHARACTERS) {
    const img = new Image(THUMB, THUMB, [0, 0, 0, 0]);
    let cov;
    if (pictographs.has(c)) {
      const { sheet, png } = readSheet(root, c);
      const first = sheet.sprites.find((s) => s.name === `${c}_1`);
      cov = stageCoverage(png, first.rect, THUMB, THUMB - 12);
    } else {
      cov = lineForm(charData(c), THUMB);
    }
    img.paint(cov, [...BONE_INK, 255]);
    cards.push([`${c}0001`, img, THUMB]);
  }
  // Two sheets in the folder: the road draws only its doors' cards, so they are a picture of
  // their own (7 MB decoded) and the 285 faces (which only the oracle screens draw) another.
  const folder = '跨场景的资源/图片-古变今的缩略图';
  writeSheet(write, writeJson, `${folder}/门卡`, cards.filter(([, , n]) => n === CARD), CARD + 2, 11);
  writeSheet(write, writeJson, `${folder}/古文字`, cards.filter(([, , n]) => n === THUMB), THUMB + 2, 12);
}

// `cards` ([name, image, size]) in rows of `cols`, `step` pixels apart.
function writeSheet(write, writeJson, base, cards, step, cols) {
  const width = cols * step;
  const height = Math.ceil(cards.length / cols) * step;
  const sheet = new Image(width, height, [0, 0, 0, 0]);
  const sprites = [];
  cards.forEach(([name, img, n], i) => {
    const x = (i % cols) * step;
    const y = Math.floor(i / cols) * step;
    for (let row = 0; row < n; row++)
      img.data.copy(sheet.data, ((y + row) * width + x) * 4, row * n * 4, (row + 1) * n * 4);
    sprites.push({ name, rect: [x, y, n, n] });
  });
  const file = path.basename(base);
  write(`${base}.png`, sheet.png());
  writeJson(`${base}.sheet`, { image: `${file}.png`, pixelsPerUnit: PPU, sprites });
}
