// The blackboards' drawn content: the glyph forms of the white-character boards (01古变今图集),
// the prop animations, word animations, scene-animation frame sets and backgrounds, and the
// record fields that name them. Called by make-content.mjs: blackboardFields() for each
// character record, writeBlackboardArt() once at the end. Pictures of things come from the
// pictures pack (content/图片) where it has one; the rest is drawn here.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

import { PNG } from 'pngjs';

import { Coverage, Image, parsePath, roundPen } from './lib/raster.mjs';

// ---------------------------------------------------------------------------------------------
// what each character gets

// The white-character boards: the pack picture of the thing (null: drawn here), how its prop
// moves, and its parts (stroke indices) for the word animations.
export const WHITE = {
  天: { picture: '天空', move: 'bob', parts: [['一', [0]], ['大', [1, 2, 3]]] },
  人: { picture: '人', move: 'sway', parts: [['撇', [0]], ['捺', [1]]] },
  口: { picture: '嘴', move: 'pulse', parts: [['口', [0, 1, 2]]] },
  耳: { picture: '耳朵', move: 'sway', parts: [['耳', [0, 1, 2, 3, 4, 5]]] },
  目: { picture: '眼睛', move: 'pulse', parts: [['框', [0, 1, 4]], ['二', [2, 3]]] },
  手: { picture: '手', move: 'sway', parts: [['手', [0, 1, 2, 3]]] },
  足: { picture: '脚', move: 'bob', parts: [['口', [0, 1, 2]], ['止', [3, 4, 5, 6]]] },
  日: { picture: '太阳', move: 'spin', parts: [['框', [0, 1, 3]], ['一', [2]]] },
  月: { picture: '月亮', move: 'bob', parts: [['月', [0, 1, 2, 3]]] },
  水: { picture: '水', move: 'bob', parts: [['中', [0]], ['水花', [1, 2, 3]]] },
  火: { picture: '火', move: 'pulse', parts: [['火星', [0, 1]], ['人', [2, 3]]] },
  山: { picture: '高山', move: 'pulse', parts: [['中', [0]], ['凵', [1, 2]]] },
  石: { picture: '石头', move: 'sway', parts: [['厂', [0, 1]], ['口', [2, 3, 4]]] },
  田: { picture: '稻田', move: 'pulse', parts: [['口', [0, 1, 4]], ['十', [2, 3]]] },
  禾: { picture: '禾苗', move: 'sway', parts: [['丿', [0]], ['木', [1, 2, 3, 4]]] },
  云: { picture: '白云', move: 'drift', parts: [['二', [0, 1]], ['厶', [2, 3]]] },
  雨: { picture: '下雨', move: 'bob', parts: [['一', [0]], ['冂', [1, 2, 3]], ['雨点', [4, 5, 6, 7]]] },
  鸟: { picture: '小鸟', move: 'bob', parts: [['鸟', [0, 1, 2, 3, 4]]] },
  虫: { picture: '毛毛虫', move: 'drift', parts: [['口', [0, 1, 2]], ['虫身', [3, 4]], ['点', [5]]] },
  马: { picture: '小马', move: 'bob', parts: [['马', [0, 1, 2]]] },
  土: { picture: null, move: 'pulse', parts: [['十', [0, 1]], ['一', [2]]] },
  子: { picture: '孩子', move: 'sway', parts: [['了', [0, 1]], ['一', [2]]] },
};

// Red-character boards with a prop: the first word drawn (pack picture, or null: drawn here).
export const RED_PROPS = {
  地: { picture: '地球', move: 'spin' },
  你: { picture: '孩子', move: 'sway' },
  风: { picture: null, move: 'spin' }, // a pinwheel
  花: { picture: '花朵', move: 'sway' },
  坐: { picture: '椅子', move: 'bob' },
  站: { picture: '车站', move: 'bob' },
  爸: { picture: '爸爸', move: 'sway' },
  妈: { picture: '妈妈', move: 'sway' },
  画: { picture: '图画', move: 'pulse' },
  打: { picture: '球', move: 'bob' },
  棋: { picture: '棋', move: 'pulse' },
  鸡: { picture: '小鸡', move: 'bob' },
  字: { picture: '铅笔', move: 'sway' },
  纸: { picture: '纸', move: 'sway' },
  书: { picture: '书', move: 'pulse' },
  学: { picture: '学校', move: 'bob' },
  音: { picture: '音乐', move: 'sway' },
  上: { picture: '学校', move: 'bob' }, // 上学
  下: { picture: '下雨', move: 'bob' },
  五: { picture: '星星', move: 'spin' }, // 五星
  桌: { picture: null, drawn: 'table', move: 'bob' }, // 桌子: the pictures pack has no table
  // First words no picture shows: the word itself on a card.
  一: { word: '一起', move: 'pulse' },
  二: { word: '二月', move: 'pulse' },
  三: { word: '三月', move: 'pulse' },
  不: { word: '不是', move: 'sway' },
  对: { word: '对面', move: 'sway' },
  他: { word: '他们', move: 'sway' },
  我: { word: '我们', move: 'sway' },
  文: { word: '文字', move: 'pulse' },
  词: { word: '生词', move: 'pulse' },
  语: { word: '语文', move: 'pulse' },
  句: { word: '句子', move: 'pulse' },
  // The developer record, which has no word: the character on its card.
  卬: { word: '卬', move: 'pulse' },
};

// Scene animations (frame sets) and backgrounds. `scenes`: [thing, begin, end] placements, kept
// clear of the title (top centre), the subtitle panel (centre, y -1 to -3.8) and the road's buttons;
// `bg`: the background's look; `night` the night sky.
export const SCENES = {
  // 天's scene animations are made but never moved by the white board: they start in view.
  天: { scenes: [['云', [-6.5, 4], [-6.5, 4]], ['鸟', [6.5, 3.8], [6.5, 3.8]]] },
  日: { bg: 'day', deco: 'sun', scenes: [['光', [-5.8, 4.2], [-5.8, 4.2]]] },
  月: { bg: 'night', deco: 'moon', night: true, scenes: [['星', [-7, 4.6], [-8.8, 2.8]], ['星', [8, 5], [6.5, 4.3]]] },
  水: { bg: 'river', deco: 'sun', scenes: [['浪', [-9, -4.7], [-5, -4.7]], ['浪', [9, -4.9], [1.5, -4.9]]] },
  火: { bg: 'dusk', deco: 'moon', scenes: [['火苗', [9, -2.6], [9, -2.6]]] },
  石: { bg: 'hill', deco: 'sun', scenes: [['闪', [-4.2, 2.2], [-4.6, 2.4]]] },
  田: { bg: 'field', deco: 'sun', scenes: [['苗', [-11, -2.7], [-9.3, -2.7]], ['苗', [11, -2.7], [9.3, -2.7]]] },
  鸟: { bg: 'day', deco: 'tree', scenes: [['鸟', [-11, 4], [-8.5, 2.6]]] },
  地: { bg: 'field', deco: 'sun', scenes: [['草', [-11, -2.7], [-9.3, -2.7]], ['草', [11, -2.7], [9.3, -2.7]]] },
  你: { bg: 'day', deco: 'tree', scenes: [['手', [7, 3.6], [6, 3.6]]] },
  风: { bg: 'hill', deco: 'cloud', scenes: [['叶', [-11, 3], [-7.5, 3.4]], ['叶', [-11, 1.4], [7, 2.4]]] },
  不: { bg: 'day', deco: 'cloud', scenes: [['鸟', [3, 0], [6.5, 4.2]]] },
  句: { bg: 'room', deco: 'window', scenes: [['气泡', [7, 3.6], [6.5, 3.6]]] },
  书: { bg: 'room', deco: 'window', scenes: [['页', [7, 3.4], [6.5, 3.4]]] },
  学: { bg: 'day', deco: 'sun', scenes: [['笔', [7, 4.2], [6, 3.8]]] },
  音: { bg: 'stage', deco: 'moon', scenes: [['音符', [-9, 2], [-8.8, 2.8]], ['音符', [9, 3.4], [7, 4]]] },
  五: { bg: 'day', deco: 'sun', scenes: [['星', [-7, 4.6], [-8.8, 2.8]], ['星', [8, 5], [6.5, 4.2]]] },
};

// Placements on the board (board-local world units; the board sits at the camera).
const GLYPH_PLACE = { LocalPosition: [0, 0.8, 0], LocalScale: [1, 1, 1] };
const WHITE_PROP_PLACE = { LocalPosition: [-5.5, 0.6, 0], LocalScale: [1, 1, 1] };
const RED_TEXT_PLACE = { LocalPosition: [3, 0.6, 0], LocalScale: [1, 1, 1] };
const RED_PROP_PLACE = { LocalPosition: [-4.5, 0.6, 0], LocalScale: [1, 1, 1] };
const DECO_PLACE = { LocalPosition: [-5.8, 4.2, 0], LocalScale: [1, 1, 1] }; // between 重播 and the title

const GLYPH = 320; // glyph form pixels (3.2 units)
const GLYPH_PPU = 100;
const BG_W = 1104, BG_H = 621, BG_PPU = 50; // the whole screen, 22.08 x 12.42 units
const FRAME = 160; // scene-animation frame pixels (1.6 units)

const r3 = (v) => Math.round(v * 1000) / 1000;
const zRotation = (deg) => {
  const h = (deg * Math.PI) / 360;
  return [0, 0, r3(Math.sin(h)), r3(Math.cos(h))];
};

// ---------------------------------------------------------------------------------------------
// drawing helpers


function ellipse(cx, cy, rx, ry, rot = 0, n = 40) {
  const pts = [];
  const c = Math.cos(rot), s = Math.sin(rot);
  for (let k = 0; k < n; k++) {
    const t = (k / n) * Math.PI * 2;
    const x = rx * Math.cos(t), y = ry * Math.sin(t);
    pts.push([cx + x * c - y * s, cy + x * s + y * c]);
  }
  return pts;
}
function star(cx, cy, R, r, rot = -Math.PI / 2) {
  const pts = [];
  for (let k = 0; k < 10; k++) {
    const t = rot + (k * Math.PI) / 5;
    const d = k % 2 ? r : R;
    pts.push([cx + d * Math.cos(t), cy + d * Math.sin(t)]);
  }
  return pts;
}
const shape = (w, h, polys, opacity = 1) => {
  const cov = new Coverage(w, h);
  cov.fill(polys, opacity);
  return cov;
};

// The pictures pack: premultiplied box filter of a picture into `img` at (dx, dy), `size` pixels;
// `grey` maps it to a light grey scale (the board tints the glyph).
const packCache = new Map();
function packPicture(root, name) {
  const table = JSON.parse(fs.readFileSync(path.join(root, 'content/图片/图片表.json'), 'utf8'));
  const key = table.pictures[name];
  if (!key) throw new Error(`the pictures pack has no ${name}`);
  const [group, sprite] = key.split('#');
  const big = Math.max(...table.sizes);
  const file = path.join(root, `content/图片/${big}/${group}`);
  if (!packCache.has(file)) {
    packCache.set(file, {
      sheet: JSON.parse(fs.readFileSync(file + '.sheet.json', 'utf8')),
      png: PNG.sync.read(fs.readFileSync(file + '.png')),
    });
  }
  const { sheet, png } = packCache.get(file);
  return { src: png, rect: sheet.sprites.find((e) => e.name === sprite).rect, key: `图片/${name}` };
}
function pastePicture(img, pic, size, dx, dy, grey = false) {
  const { src, rect: [sx, sy, sw, sh] } = pic;
  for (let y = 0; y < size; y++) {
    for (let x = 0; x < size; x++) {
      const x0 = Math.floor((x * sw) / size), x1 = Math.max(x0 + 1, Math.floor(((x + 1) * sw) / size));
      const y0 = Math.floor((y * sh) / size), y1 = Math.max(y0 + 1, Math.floor(((y + 1) * sh) / size));
      const sum = [0, 0, 0, 0];
      for (let v = y0; v < y1; v++) {
        for (let u = x0; u < x1; u++) {
          const o = ((sy + v) * src.width + sx + u) * 4, a = src.data[o + 3];
          for (let k = 0; k < 3; k++) sum[k] += src.data[o + k] * a;
          sum[3] += a;
        }
      }
      const o = ((dy + y) * img.width + dx + x) * 4;
      const n = (x1 - x0) * (y1 - y0);
      let rgb = [0, 1, 2].map((k) => (sum[3] ? sum[k] / sum[3] : 0));
      if (grey) {
        const l = (0.3 * rgb[0] + 0.59 * rgb[1] + 0.11 * rgb[2]) / 255;
        rgb = [0, 0, 0].map(() => 255 * (0.35 + 0.65 * l));
      }
      for (let k = 0; k < 3; k++) img.data[o + k] = Math.round(rgb[k]);
      img.data[o + 3] = Math.round(sum[3] / n);
    }
  }
}

// hanzi-writer-data: 1024 units, y up with the baseline 900 below the top.
const toPx = (S) => ([x, y]) => [(x * S) / 1024, ((900 - y) * S) / 1024];

// ---------------------------------------------------------------------------------------------
// drawn pictures for things the pack lacks (full colour, size x size)

function drawnSoil(img, size, dx, dy, grey) {
  const s = size / 256;
  const brown = grey ? [170, 170, 170, 255] : [150, 100, 60, 255];
  const dark = grey ? [120, 120, 120, 255] : [110, 70, 40, 255];
  const green = grey ? [235, 235, 235, 255] : [90, 180, 70, 255];
  // A mound of earth with a sprout on top.
  const mound = [];
  for (let k = 0; k <= 40; k++) {
    const t = k / 40;
    mound.push([20 * s + t * 216 * s, 230 * s - Math.sin(t * Math.PI) * 120 * s]);
  }
  img.paint(shape(size, size, [mound]), brown, dx, dy);
  for (const [x, y] of [[90, 190], [140, 170], [175, 205], [115, 215], [60, 215], [200, 220]])
    img.paint(shape(size, size, [ellipse(x * s, y * s, 9 * s, 6 * s)]), dark, dx, dy);
  const stem = new Coverage(size, size);
  roundPen(stem, [[128 * s, 115 * s], [128 * s, 60 * s]], 9 * s);
  img.paint(stem, green, dx, dy);
  img.paint(shape(size, size, [ellipse(102 * s, 58 * s, 26 * s, 12 * s, -0.5)]), green, dx, dy);
  img.paint(shape(size, size, [ellipse(154 * s, 48 * s, 26 * s, 12 * s, 0.5)]), green, dx, dy);
}
function drawnPinwheel(img, size, dx, dy) {
  const s = size / 256, cx = 128 * s, cy = 100 * s;
  const stick = new Coverage(size, size);
  roundPen(stick, [[cx, cy], [cx, 250 * s]], 10 * s);
  img.paint(stick, [140, 90, 50, 255], dx, dy);
  const colours = [[240, 80, 80, 255], [250, 200, 60, 255], [80, 160, 240, 255], [90, 200, 110, 255]];
  for (let k = 0; k < 4; k++) {
    const a = (k * Math.PI) / 2;
    const p = (d, t) => [cx + d * Math.cos(a + t), cy + d * Math.sin(a + t)];
    img.paint(shape(size, size, [[[cx, cy], p(90 * s, 0), p(70 * s, 0.9)]]), colours[k], dx, dy);
  }
  img.paint(shape(size, size, [ellipse(cx, cy, 10 * s, 10 * s)]), [250, 250, 250, 255], dx, dy);
}

// A small table: a wooden top on two legs.
function drawnTable(img, size, dx, dy) {
  const s = size / 256;
  const wood = [170, 115, 65, 255], dark = [125, 80, 45, 255];
  img.paint(shape(size, size, [[[40 * s, 130 * s], [216 * s, 130 * s], [216 * s, 236 * s], [200 * s, 236 * s],
    [200 * s, 150 * s], [56 * s, 150 * s], [56 * s, 236 * s], [40 * s, 236 * s]]]), dark, dx, dy);
  img.paint(shape(size, size, [[[16 * s, 100 * s], [240 * s, 100 * s], [226 * s, 132 * s], [30 * s, 132 * s]]]), wood, dx, dy);
}
// A word written in AR PL UKai on a paper card; the card alone without the font.
function drawnWordCard(img, size, dx, dy, word) {
  const s = size / 256;
  const card = [[[28 * s, 48 * s], [228 * s, 48 * s], [228 * s, 208 * s], [28 * s, 208 * s]]];
  img.paint(shape(size, size, card), [205, 170, 110, 255], dx, dy);
  img.paint(shape(size, size, [[[36 * s, 56 * s], [220 * s, 56 * s], [220 * s, 200 * s], [36 * s, 200 * s]]]),
    [255, 246, 222, 255], dx, dy);
  const ink = kaiText(word, size, Math.round((word.length > 1 ? 84 : 120) * s));
  if (ink) img.paint(ink, [70, 45, 30, 255], dx, dy);
}
// `text` in AR PL UKai, centred on a size × size coverage; null without the font.
function kaiText(text, size, fontSize) {
  if (!fs.existsSync(KAI_FILE)) return null;
  const run = spawnSync('ffmpeg', [
    '-v', 'error', '-f', 'lavfi', '-i', `color=c=black@0.0:s=${size}x${size},format=rgba`,
    '-vf', `drawtext=fontfile=${KAI_FILE}:text='${text}':fontsize=${fontSize}:fontcolor=white:x=(w-tw)/2:y=(h-th)/2`,
    '-frames:v', '1', '-f', 'rawvideo', '-pix_fmt', 'rgba', '-'], { maxBuffer: size * size * 8 });
  if (run.status !== 0 || run.stdout.length !== size * size * 4) return null;
  const out = new Coverage(size, size);
  for (let k = 0; k < size * size; k++) out.alpha[k] = run.stdout[k * 4 + 3] / 255;
  return out;
}

// ---------------------------------------------------------------------------------------------
// glyph forms: the picture, the line form, the modern form

// The character in AR PL UKai (rasterised by ffmpeg's drawtext, FreeType), laid over the box of
// its hanzi-writer outline so the word animations' strokes land on it; null without the font.
const KAI_FILE = '/usr/share/fonts/truetype/arphic/ukai.ttc';
function kaiShape(c, outline) {
  if (!fs.existsSync(KAI_FILE)) return null;
  const N = 2 * outline.width;
  const run = spawnSync('ffmpeg', [
    '-v', 'error', '-f', 'lavfi', '-i', `color=c=black@0.0:s=${N}x${N},format=rgba`,
    '-vf', `drawtext=fontfile=${KAI_FILE}:text='${c}':fontsize=${Math.round(N * 0.7)}:fontcolor=white:x=(w-tw)/2:y=(h-th)/2`,
    '-frames:v', '1', '-f', 'rawvideo', '-pix_fmt', 'rgba', '-'], { maxBuffer: N * N * 8 });
  if (run.status !== 0 || run.stdout.length !== N * N * 4) return null;
  const A = (x, y) => (x < 0 || y < 0 || x >= N || y >= N ? 0 : run.stdout[(y * N + x) * 4 + 3] / 255);
  const box = (w, h, at) => {
    let x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (let y = 0; y < h; y++) for (let x = 0; x < w; x++) if (at(x, y) > 0.3) {
      x0 = Math.min(x0, x); x1 = Math.max(x1, x); y0 = Math.min(y0, y); y1 = Math.max(y1, y);
    }
    return x1 < 0 ? null : { cx: (x0 + x1 + 1) / 2, cy: (y0 + y1 + 1) / 2, w: x1 - x0 + 1, h: y1 - y0 + 1 };
  };
  const kb = box(N, N, A);
  const ob = box(outline.width, outline.height, (x, y) => outline.alpha[y * outline.width + x]);
  if (!kb || !ob) return null;
  const scale = (ob.w + ob.h) / (kb.w + kb.h); // output pixels per source pixel
  const bilinear = (u, v) => {
    const x = Math.floor(u - 0.5), y = Math.floor(v - 0.5), fx = u - 0.5 - x, fy = v - 0.5 - y;
    return (A(x, y) * (1 - fx) + A(x + 1, y) * fx) * (1 - fy) + (A(x, y + 1) * (1 - fx) + A(x + 1, y + 1) * fx) * fy;
  };
  const out = new Coverage(outline.width, outline.height);
  for (let y = 0; y < out.height; y++) {
    for (let x = 0; x < out.width; x++) {
      let sum = 0;
      for (const [dx, dy] of [[0.25, 0.25], [0.75, 0.25], [0.25, 0.75], [0.75, 0.75]])
        sum += bilinear(kb.cx + (x + dx - ob.cx) / scale, kb.cy + (y + dy - ob.cy) / scale);
      out.alpha[y * out.width + x] = sum / 4;
    }
  }
  return out;
}

function glyphSheet(io, c) {
  const S = GLYPH;
  const img = new Image(S * 3 + 2, S, [0, 0, 0, 0]);
  const w = WHITE[c];
  const pad = Math.round(S * 0.06);
  if (w.picture) pastePicture(img, packPicture(io.root, w.picture), S - 2 * pad, pad, pad, true);
  else drawnSoil(img, S, 0, 0, true);
  const data = io.charData(c);
  const lines = new Coverage(S, S);
  for (const median of data.medians) roundPen(lines, median.map(toPx(S)), S * 0.065);
  img.paint(lines, [255, 255, 255, 255], S + 1, 0);
  const outline = new Coverage(S, S);
  for (const d of data.strokes) outline.fill(parsePath(d).map((sub) => sub.map(toPx(S))));
  img.paint(kaiShape(c, outline) || outline, [255, 255, 255, 255], 2 * (S + 1), 0);
  io.write(`01古变今图集/${c}.png`, img.png());
  io.writeJson(`01古变今图集/${c}.sheet`, {
    image: `${c}.png`,
    pixelsPerUnit: GLYPH_PPU,
    sprites: [0, 1, 2].map((k) => ({ name: `${c}_${k + 1}`, rect: [k * (S + 1), 0, S, S] })),
  });
}

// ---------------------------------------------------------------------------------------------
// prop animations: the picture on the child "画", an Animator looping one motion

const drawnProps = []; // [character, prop] for the sheet 黑板画/道具/画
function motion(kind) {
  const y = (keys) => ({ path: '画', component: 'Transform', field: 'localPosition.y', keys });
  const x = (keys) => ({ path: '画', component: 'Transform', field: 'localPosition.x', keys });
  const z = (keys) => ({ path: '画', component: 'Transform', field: 'localEulerAngles.z', keys });
  const sx = (keys) => ({ path: '画', component: 'Transform', field: 'localScale.x', keys });
  const sy = (keys) => ({ path: '画', component: 'Transform', field: 'localScale.y', keys });
  switch (kind) {
    case 'bob': return { length: 1.2, tracks: [y([[0, 0], [0.6, 0.25], [1.2, 0]])] };
    case 'sway': return { length: 1.6, tracks: [z([[0, 0], [0.4, 8], [1.2, -8], [1.6, 0]])] };
    case 'pulse': return { length: 1.0, tracks: [sx([[0, 1], [0.5, 1.1], [1, 1]]), sy([[0, 1], [0.5, 1.1], [1, 1]])] };
    case 'spin': return { length: 4, tracks: [z([[0, 0], [4, -360]])] };
    case 'drift': return { length: 2, tracks: [x([[0, 0], [1, 0.35], [2, 0]]), y([[0, 0], [1, 0.08], [2, 0]])] };
    default: throw new Error(`no motion ${kind}`);
  }
}
function propTemplate(io, c, prop) {
  const dir = '黑板画/道具';
  let sprite;
  if (prop.picture) sprite = `图片/${prop.picture}`;
  else {
    drawnProps.push([c, prop]);
    sprite = `${dir}/画#${c}`;
  }
  const m = motion(prop.move);
  io.writeJson(`${dir}/${c}-动.anim`, { name: '动', loop: true, length: m.length, tracks: m.tracks });
  io.writeJson(`${dir}/${c}.controller`, { defaultState: '动', states: [{ name: '动', clip: `${dir}/${c}-动` }] });
  io.write(`${dir}/${c}.prefab.json`, JSON.stringify({
    name: `道具-${c}`,
    components: [{ type: 'Animator', controller: `${dir}/${c}` }],
    children: [{
      name: '画',
      components: [{ type: 'SpriteRenderer', sprite, sortingLayerName: 'Daoju', sortingOrder: 1 }],
    }],
  }, null, 1) + '\n');
  return `${dir}/${c}`;
}
function writeDrawnProps(io) {
  const S = 256;
  const img = new Image(drawnProps.length * (S + 1), S, [0, 0, 0, 0]);
  drawnProps.forEach(([c, prop], k) => {
    const x = k * (S + 1);
    if (c === '土') drawnSoil(img, S, x, 0, false);
    else if (prop.word) drawnWordCard(img, S, x, 0, prop.word);
    else if (prop.drawn === 'table') drawnTable(img, S, x, 0);
    else drawnPinwheel(img, S, x, 0);
  });
  io.write('黑板画/道具/画.png', img.png());
  io.writeJson('黑板画/道具/画.sheet', {
    image: '画.png',
    pixelsPerUnit: 100,
    sprites: drawnProps.map(([c], k) => ({ name: c, rect: [k * (S + 1), 0, S, S] })),
  });
}

// ---------------------------------------------------------------------------------------------
// word animations: the white strokes grouped by part under one root with a pulse

function wordAnimation(io, c, folder, sheet) {
  const w = WHITE[c];
  const used = w.parts.flatMap(([, s]) => s).sort((a, b) => a - b);
  if (used.join() !== sheet.strokeTrans.map((_, k) => k).join())
    throw new Error(`${c}: the parts ${JSON.stringify(w.parts)} do not cover its ${sheet.strokeTrans.length} strokes once each`);
  // The stroke sheet's box is 2 units, the glyph's 3.2: the parts are scaled to match it.
  const parts = w.parts.map(([name, strokes]) => ({
    name,
    scale: [1.6, 1.6, 1],
    children: strokes.map((k) => ({
      name: `笔${k + 1}`,
      position: sheet.strokeTrans[k].LocalPosition,
      components: [{ type: 'SpriteRenderer', sprite: `${folder}/${c}白笔画#${c}_${k + 1}`, sortingLayerName: 'Word', sortingOrder: 2 }],
    })),
  }));
  const dir = '黑板画/字动画';
  io.write(`${dir}/${c}.prefab.json`, JSON.stringify({
    name: `字动画-${c}`,
    components: [{
      type: 'TweenAnimation', animationType: 'scale', endValueV3: [1.08, 1.08, 1], relative: false,
      duration: 0.6, ease: 'InOutSine', loops: -1, loopType: 'yoyo', autoPlay: false, autoKill: false,
    }],
    children: parts,
  }, null, 1) + '\n');
  const n = w.parts.length;
  const WordAnim = w.parts.map(([name], i) => ({
    Name: [name],
    wordAniBeginPos: n === 1
      ? { LocalPosition: [0, 1.3, 0], LocalScale: [1.2, 1.2, 1] }
      : {
        LocalPosition: [r3((i - (n - 1) / 2) * 2.2), 1.2, 0],
        LocalRotation: zRotation((i - (n - 1) / 2) * -10),
        LocalScale: [1, 1, 1],
      },
  }));
  return { WordAni: `${dir}/${c}`, WordAnim };
}

// ---------------------------------------------------------------------------------------------
// scene animations: frame sets under 图集/黑板-<字>, one template per thing

const FRAMES = 4;
function drawFrame(thing, f) {
  const S = FRAME, img = new Image(S, S, [0, 0, 0, 0]);
  const t = (f / FRAMES) * Math.PI * 2;
  const P = (polys, colour, o = 1) => img.paint(shape(S, S, polys, o), colour);
  const pen = (pts, w, colour) => {
    const cov = new Coverage(S, S);
    roundPen(cov, pts, w);
    img.paint(cov, colour);
  };
  switch (thing) {
    case '云': {
      const k = 1 + 0.05 * Math.sin(t);
      P([ellipse(80, 95, 60 * k, 28 * k), ellipse(58, 78, 28 * k, 26 * k), ellipse(98, 68, 34 * k, 32 * k)], [255, 255, 255, 240]);
      break;
    }
    case '鸟': {
      const up = [-40, -14, 22, -14][f];
      P([ellipse(80, 90, 30, 16)], [70, 120, 200, 255]);
      P([ellipse(110, 80, 13, 12)], [70, 120, 200, 255]);
      P([[[121, 78], [136, 82], [121, 86]]], [250, 180, 40, 255]);
      P([ellipse(113, 76, 3, 3)], [20, 20, 20, 255]);
      P([[[58, 88], [100, 88], [72, 88 + up]]], [40, 80, 160, 255]);
      break;
    }
    case '光': {
      P([ellipse(80, 80, 34, 34)], [255, 210, 60, 255]);
      for (let k = 0; k < 8; k++) {
        const a = (k * Math.PI) / 4 + (f * Math.PI) / 16, r0 = 44, r1 = 66 + 6 * ((k + f) % 2);
        pen([[80 + r0 * Math.cos(a), 80 + r0 * Math.sin(a)], [80 + r1 * Math.cos(a), 80 + r1 * Math.sin(a)]], 8, [255, 200, 40, 255]);
      }
      break;
    }
    case '星': {
      const k = [1, 0.8, 0.6, 0.8][f];
      P([star(80, 80, 60 * k, 25 * k)], [255, 230, 90, 255]);
      P([star(30, 30, 14 * (1.6 - k), 6 * (1.6 - k))], [255, 250, 200, 255]);
      break;
    }
    case '浪': {
      for (let row = 0; row < 2; row++) {
        const pts = [];
        for (let x = 4; x <= 156; x += 4) pts.push([x, 70 + row * 34 + 10 * Math.sin(x / 20 + t + row)]);
        pen(pts, 12, row ? [60, 140, 220, 255] : [130, 200, 250, 255]);
      }
      break;
    }
    case '火苗': {
      const k = [1, 1.08, 0.94, 1.04][f], sway = [0, 6, -4, 3][f];
      pen([[40, 150], [120, 130]], 12, [120, 75, 40, 255]);
      pen([[40, 130], [120, 150]], 12, [140, 90, 50, 255]);
      const flame = (h, w, colour) => P([[[80 - w, 135], [80 + w, 135], [80 + w * 0.6, 135 - h * 0.5], [80 + sway, 135 - h], [80 - w * 0.6, 135 - h * 0.5]]], colour);
      flame(100 * k, 40, [240, 90, 30, 255]);
      flame(64 * k, 24, [255, 200, 50, 255]);
      break;
    }
    case '闪': {
      const k = [1, 0.6, 0.3, 0.6][f];
      P([[[80, 80 - 60 * k], [88, 72], [80 + 60 * k, 80], [88, 88], [80, 80 + 60 * k], [72, 88], [80 - 60 * k, 80], [72, 72]]], [255, 255, 220, 255]);
      break;
    }
    case '苗': case '草': {
      const lean = [0, 6, 0, -6][f];
      const green = thing === '苗' ? [90, 190, 70, 255] : [70, 170, 60, 255];
      for (const bx of thing === '苗' ? [80] : [40, 80, 120]) {
        pen([[bx, 155], [bx + lean, 90]], 7, green);
        P([ellipse(bx + lean - 18, 95, 20, 8, -0.5)], green);
        P([ellipse(bx + lean + 18, 80, 20, 8, 0.5)], green);
      }
      break;
    }
    case '手': {
      const a = [-0.25, 0, 0.25, 0][f];
      const c = Math.cos(a), s = Math.sin(a);
      const rot = (pts) => pts.map(([x, y]) => [80 + (x - 80) * c - (y - 140) * s, 140 + (x - 80) * s + (y - 140) * c]);
      const skin = [250, 200, 150, 255];
      P([rot(ellipse(80, 100, 30, 34))], skin);
      for (const [x, h] of [[56, 50], [70, 62], [84, 66], [98, 58]]) {
        const cov = new Coverage(S, S);
        roundPen(cov, rot([[x, 90], [x, 90 - h]]), 14);
        img.paint(cov, skin);
      }
      const thumb = new Coverage(S, S);
      roundPen(thumb, rot([[106, 110], [126, 86]]), 14);
      img.paint(thumb, skin);
      break;
    }
    case '叶': {
      const a = t;
      P([ellipse(80, 80, 40, 18, a)], [120, 190, 60, 255]);
      pen([[80 - 36 * Math.cos(a), 80 - 36 * Math.sin(a)], [80 + 36 * Math.cos(a), 80 + 36 * Math.sin(a)]], 3, [70, 130, 40, 255]);
      break;
    }
    case '气泡': {
      P([ellipse(80, 72, 66, 46)], [255, 255, 255, 250]);
      P([[[50, 105], [70, 112], [36, 140]]], [255, 255, 255, 250]);
      for (let k = 0; k < f; k++) P([ellipse(52 + k * 28, 72, 8, 8)], [80, 80, 80, 255]);
      break;
    }
    case '页': {
      P([[[20, 40], [80, 50], [80, 140], [20, 130]]], [250, 250, 240, 255]);
      P([[[140, 40], [80, 50], [80, 140], [140, 130]]], [250, 250, 240, 255]);
      const fx = 140 - f * 20;
      P([[[fx, 40 + f * 3], [80, 50], [80, 140], [fx, 130 + f * 3]]], [230, 230, 215, 255]);
      pen([[80, 50], [80, 140]], 3, [160, 130, 100, 255]);
      break;
    }
    case '笔': {
      const dx = [0, 10, 20, 10][f];
      pen([[30, 140], [30 + dx * 4, 140 + (f % 2) * 4]], 5, [250, 250, 250, 255]);
      P([[[40 + dx, 128], [110 + dx, 58], [124 + dx, 72], [54 + dx, 142]]], [250, 200, 50, 255]);
      P([[[40 + dx, 128], [54 + dx, 142], [32 + dx, 150]]], [240, 210, 170, 255]);
      P([[[110 + dx, 58], [124 + dx, 72], [132 + dx, 64], [118 + dx, 50]]], [240, 120, 140, 255]);
      break;
    }
    case '音符': {
      const y = [0, -10, 0, 10][f];
      P([ellipse(60, 120 + y, 18, 13, -0.4)], [250, 250, 250, 255]);
      P([ellipse(118, 108 + y, 18, 13, -0.4)], [250, 250, 250, 255]);
      pen([[75, 118 + y], [75, 44 + y], [133, 32 + y], [133, 106 + y]], 7, [250, 250, 250, 255]);
      break;
    }
    default: throw new Error(`no frames for ${thing}`);
  }
  return img;
}
function sceneSheet(io, c) {
  const things = [...new Set(SCENES[c].scenes.map(([thing]) => thing))];
  const S = FRAME;
  const img = new Image(FRAMES * (S + 1), things.length * (S + 1), [0, 0, 0, 0]);
  const sprites = [];
  things.forEach((thing, row) => {
    for (let f = 0; f < FRAMES; f++) {
      const frame = drawFrame(thing, f);
      for (let y = 0; y < S; y++) frame.data.copy(img.data, ((row * (S + 1) + y) * img.width + f * (S + 1)) * 4, y * S * 4, (y + 1) * S * 4);
      sprites.push({ name: `${thing}-${f}`, rect: [f * (S + 1), row * (S + 1), S, S] });
    }
  });
  io.write(`图集/黑板-${c}.png`, img.png());
  io.writeJson(`图集/黑板-${c}.sheet`, { image: `黑板-${c}.png`, pixelsPerUnit: 100, sprites });
  return things;
}
function sceneFields(io, c) {
  const things = sceneSheet(io, c);
  const dir = '黑板画/场景';
  for (const thing of things) {
    io.write(`${dir}/${c}-${thing}.prefab.json`, JSON.stringify({
      name: `场景-${thing}`,
      components: [
        { type: 'SpriteRenderer', sprite: `图集/黑板-${c}#${thing}-0`, sortingLayerName: '场景动画', sortingOrder: 1 },
        { type: 'PlaySenceAni', speed: 0.15 },
      ],
    }, null, 1) + '\n');
  }
  return SCENES[c].scenes.map(([thing, from, to]) => ({
    anim: `${dir}/${c}-${thing}`,
    sceneAniBeginPos: { LocalPosition: [...from, 0], LocalScale: [1, 1, 1] },
    sceneAniEndPos: { LocalPosition: [...to, 0], LocalScale: [1.2, 1.2, 1] },
  }));
}

// ---------------------------------------------------------------------------------------------
// backgrounds: the whole board, and one decoration placed by blackBoardBGPos

const LOOKS = {
  day: { top: [120, 190, 245], bottom: [200, 232, 250], ground: [110, 185, 90] },
  night: { top: [15, 25, 70], bottom: [40, 60, 120], ground: [30, 70, 60] },
  river: { top: [130, 200, 245], bottom: [205, 235, 250], ground: [110, 185, 90], water: true },
  dusk: { top: [150, 130, 200], bottom: [240, 150, 110], ground: [80, 110, 70] },
  hill: { top: [140, 200, 240], bottom: [215, 235, 245], ground: [130, 175, 100], hills: true },
  field: { top: [130, 195, 245], bottom: [220, 240, 250], ground: [150, 200, 80], rows: true },
  room: { top: [245, 225, 190], bottom: [235, 205, 160], ground: [170, 120, 80] },
  stage: { top: [70, 30, 60], bottom: [140, 50, 80], ground: [120, 70, 40], curtains: true },
};
function background(look) {
  const L = LOOKS[look];
  const img = new Image(BG_W, BG_H, [0, 0, 0, 255]);
  const horizon = Math.round(BG_H * 0.78);
  for (let y = 0; y < BG_H; y++) {
    const t = Math.min(1, y / horizon);
    const c = y < horizon ? L.top.map((v, k) => Math.round(v + (L.bottom[k] - v) * t)) : L.ground;
    for (let x = 0; x < BG_W; x++) img.data.set([...c, 255], (y * BG_W + x) * 4);
  }
  const P = (polys, colour) => img.paint(shape(BG_W, BG_H, polys), colour);
  if (L.hills) {
    P([ellipse(250, horizon + 40, 330, 150)], [110, 160, 95, 255]);
    P([ellipse(850, horizon + 60, 380, 170)], [95, 150, 85, 255]);
  }
  if (L.water) P([[[0, horizon + 30], [BG_W, horizon + 10], [BG_W, horizon + 90], [0, horizon + 110]]], [80, 150, 220, 255]);
  if (L.rows) for (let k = 0; k < 5; k++) P([[[0, horizon + 14 + k * 28], [BG_W, horizon + 14 + k * 28], [BG_W, horizon + 20 + k * 28], [0, horizon + 20 + k * 28]]], [110, 160, 60, 255]);
  if (look === 'night') {
    let seed = 7;
    const rnd = () => ((seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648);
    for (let k = 0; k < 40; k++) {
      const x = rnd() * BG_W, y = rnd() * horizon * 0.8;
      P([ellipse(x, y, 2.5, 2.5, 0, 12)], [255, 255, 230, 255]);
    }
  }
  if (look === 'room') {
    P([[[0, horizon - 8], [BG_W, horizon - 8], [BG_W, horizon], [0, horizon]]], [140, 95, 60, 255]);
    for (let k = 0; k < 3; k++) P([[[760 + k * 100, 90], [840 + k * 100, 90], [840 + k * 100, 300], [760 + k * 100, 300]]], [[200, 90, 80, 255], [80, 140, 200, 255], [100, 170, 90, 255]][k]);
  }
  if (L.curtains) {
    P([[[0, 0], [160, 0], [90, BG_H], [0, BG_H]]], [170, 30, 50, 255]);
    P([[[BG_W, 0], [BG_W - 160, 0], [BG_W - 90, BG_H], [BG_W, BG_H]]], [170, 30, 50, 255]);
  }
  return img;
}
function decoration(kind) {
  const S = 200, img = new Image(S, S, [0, 0, 0, 0]);
  const P = (polys, colour) => img.paint(shape(S, S, polys), colour);
  switch (kind) {
    case 'sun':
      for (let k = 0; k < 12; k++) {
        const a = (k * Math.PI) / 6;
        const cov = new Coverage(S, S);
        roundPen(cov, [[100 + 62 * Math.cos(a), 100 + 62 * Math.sin(a)], [100 + 88 * Math.cos(a), 100 + 88 * Math.sin(a)]], 10);
        img.paint(cov, [255, 200, 50, 255]);
      }
      P([ellipse(100, 100, 52, 52)], [255, 215, 70, 255]);
      break;
    case 'moon': {
      // A crescent: inside the moon's disc, outside a disc shifted to the right, 4 x 4 samples.
      for (let y = 0; y < S; y++) {
        for (let x = 0; x < S; x++) {
          let n = 0;
          for (let v = 0; v < 4; v++) {
            for (let u = 0; u < 4; u++) {
              const px = x + (u + 0.5) / 4, py = y + (v + 0.5) / 4;
              if (Math.hypot(px - 100, py - 100) < 75 && Math.hypot(px - 135, py - 85) >= 62) n++;
            }
          }
          if (n) img.data.set([255, 235, 150, Math.round((n / 16) * 255)], (y * S + x) * 4);
        }
      }
      break;
    }
    case 'cloud':
      P([ellipse(100, 120, 85, 40), ellipse(70, 100, 40, 38), ellipse(125, 90, 48, 46)], [255, 255, 255, 245]);
      break;
    case 'tree':
      P([[[90, 200], [110, 200], [108, 110], [92, 110]]], [130, 85, 50, 255]);
      P([ellipse(100, 80, 70, 62), ellipse(60, 110, 40, 34), ellipse(140, 110, 40, 34)], [80, 170, 70, 255]);
      break;
    case 'window':
      P([[[20, 20], [180, 20], [180, 180], [20, 180]]], [245, 245, 245, 255]);
      P([[[32, 32], [168, 32], [168, 168], [32, 168]]], [150, 210, 250, 255]);
      P([[[96, 32], [104, 32], [104, 168], [96, 168]], [[32, 96], [168, 96], [168, 104], [32, 104]]], [245, 245, 245, 255]);
      break;
    default: throw new Error(`no decoration ${kind}`);
  }
  return img;
}
function backgroundFields(io, c) {
  const s = SCENES[c];
  if (!s.bg) return {};
  const dir = '黑板画/背景';
  io.write(`${dir}/${c}.png`, background(s.bg).png());
  io.writeJson(`${dir}/${c}.sprite`, { pixelsPerUnit: BG_PPU });
  io.write(`${dir}/${c}-2.png`, decoration(s.deco).png());
  return { BlackboardBG: [`${dir}/${c}`, `${dir}/${c}-2`], blackBoardBGPos: DECO_PLACE };
}

// ---------------------------------------------------------------------------------------------
// the record fields of one character (and its art, written as a side effect)

// `type`: the record's word type; only white (0) and red (1) records take these fields.
export function blackboardFields(io, c, type, folder, sheet) {
  const out = {};
  if (type === 0 && WHITE[c]) {
    glyphSheet(io, c);
    out.PropAnim = propTemplate(io, c, WHITE[c]);
    out.popAniEndPos = WHITE_PROP_PLACE;
    Object.assign(out, wordAnimation(io, c, folder, sheet));
    out.wordAniEndPos = GLYPH_PLACE;
  } else if (type === 1) {
    out.wordAniEndPos = RED_TEXT_PLACE;
    if (RED_PROPS[c]) {
      out.PropAnim = propTemplate(io, c, RED_PROPS[c]);
      out.popAniEndPos = RED_PROP_PLACE;
    }
  } else {
    return out;
  }
  if (SCENES[c]) {
    out.SceneAin = sceneFields(io, c);
    Object.assign(out, backgroundFields(io, c));
    if (SCENES[c].night) out.isNight = true;
  }
  return out;
}

// After every record: the sheet of the drawn props.
export function writeBlackboardArt(io) {
  writeDrawnProps(io);
}
