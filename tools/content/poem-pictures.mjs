// The picture poems' pictures and their caption places:
//   content/诗句浮现背景/TITLE.png   the picture page's background (2208 x 1242, the page's full
//                                    size): a drawn sky, land and water with pictures of the
//                                    pictures pack (content/图片/256) for the poem's things
//   POEM_PLACES                      one caption place a line, in the page's local coordinates
//                                    (origin at the centre, y up), written by make-content.mjs
//                                    into SO/诗句浮现位置
// A caption is one line of Kaiti on its button (560 x 110); the places are checked here: no two
// captions meet, none covers a main thing of its picture, all stay on the part of the picture a
// 4:3 screen shows (x within ±828), below the title plate and the back button and above the gift
// and the central-idea panel; the main things are shown on a 4:3 screen too and stay clear of
// the gift. Fails loudly when one does.
// Run by make-content.mjs (writePoemPictures), or alone: node poem-pictures.mjs; the output is
// committed.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { PNG } from 'pngjs';

import { Coverage } from './lib/raster.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const content = path.resolve(here, '../../content');
export const PICTURE_FOLDER = '诗句浮现背景';
const W = 2208, H = 1242;

// Local boxes: a caption with a margin, the part of the picture a 4:3 screen shows, the band of
// the title plate and the back button, the gift and the central-idea panel below the captions.
const CAPTION_W = 600, CAPTION_H = 120;
const SHOWN = 828;
const TOP_BAND = 420;
const CAPTION_FLOOR = -260;
const GIFT = { x0: -130, x1: 130, y0: -510, y1: -250 };

// ---------------------------------------------------------------------------------------------
// the pictures pack

const sheets = new Map();
function sheetOf(group) {
  if (!sheets.has(group)) {
    const dir = path.join(content, '图片/256');
    const meta = JSON.parse(fs.readFileSync(path.join(dir, `${group}.sheet.json`), 'utf8'));
    const png = PNG.sync.read(fs.readFileSync(path.join(dir, meta.image)));
    sheets.set(group, { png, rects: new Map(meta.sprites.map((s) => [s.name, s.rect])) });
  }
  return sheets.get(group);
}
const GROUP_OF = {
  goose: '拼音', fish: '动物', bird: '动物', deer: '动物', duck: '动物', butterfly: '动物',
  'old-man': '人物', person: '人物', child: '人物', rice: '食物',
};
const groupOf = (name) => GROUP_OF[name] || '自然';

// ---------------------------------------------------------------------------------------------
// canvas: RGB floats, painted over

class Canvas {
  constructor() {
    this.rgb = new Float32Array(W * H * 3);
  }
  // Vertical gradient through [y, colour] stops.
  gradient(stops) {
    for (let y = 0; y < H; y++) {
      let k = 0;
      while (k < stops.length - 2 && y > stops[k + 1][0]) k++;
      const [y0, c0] = stops[k], [y1, c1] = stops[k + 1];
      const t = Math.min(1, Math.max(0, (y - y0) / Math.max(1, y1 - y0)));
      for (let x = 0; x < W; x++)
        for (let c = 0; c < 3; c++) this.rgb[(y * W + x) * 3 + c] = c0[c] + (c1[c] - c0[c]) * t;
    }
  }
  // Paints the shapes `draw` covers in `color` ([r, g, b, a]).
  shape(draw, color) {
    const cov = new Coverage(W, H);
    draw(cov);
    const a0 = (color[3] ?? 255) / 255;
    for (let p = 0; p < W * H; p++) {
      const a = cov.alpha[p] * a0;
      if (a <= 0) continue;
      const m = Math.min(1, a);
      for (let c = 0; c < 3; c++) this.rgb[p * 3 + c] += (color[c] - this.rgb[p * 3 + c]) * m;
    }
  }
  // A picture of the pack, `size` px square, centred at (cx, cy); flipped, tinted towards a
  // colour (tint [r, g, b, amount]) and faded as asked.
  sprite(name, cx, cy, size, { flip = false, tint = null, alpha = 1 } = {}) {
    const { png, rects } = sheetOf(groupOf(name));
    const rect = rects.get(name);
    if (!rect) throw new Error(`the pictures pack has no ${name}`);
    const [sx, sy, sw, sh] = rect;
    const x0 = Math.round(cx - size / 2), y0 = Math.round(cy - size / 2);
    const sample = (u, v) => {
      // bilinear, premultiplied
      const fu = Math.min(sw - 1, Math.max(0, u)), fv = Math.min(sh - 1, Math.max(0, v));
      const iu = Math.floor(fu), iv = Math.floor(fv);
      const du = fu - iu, dv = fv - iv;
      const out = [0, 0, 0, 0];
      for (const [ox, oy, w] of [[0, 0, (1 - du) * (1 - dv)], [1, 0, du * (1 - dv)], [0, 1, (1 - du) * dv], [1, 1, du * dv]]) {
        const px = Math.min(sw - 1, iu + ox), py = Math.min(sh - 1, iv + oy);
        const o = ((sy + py) * png.width + sx + px) * 4;
        const a = png.data[o + 3] / 255;
        out[0] += png.data[o] * a * w;
        out[1] += png.data[o + 1] * a * w;
        out[2] += png.data[o + 2] * a * w;
        out[3] += a * w;
      }
      return out;
    };
    for (let y = 0; y < size; y++) {
      const ty = y0 + y;
      if (ty < 0 || ty >= H) continue;
      for (let x = 0; x < size; x++) {
        const tx = x0 + x;
        if (tx < 0 || tx >= W) continue;
        const u = ((flip ? size - 1 - x : x) + 0.5) * (sw / size) - 0.5;
        const v = (y + 0.5) * (sh / size) - 0.5;
        const [r, g, b, a] = sample(u, v);
        if (a <= 0.001) continue;
        let col = [r / a, g / a, b / a];
        if (tint) col = col.map((c, k) => c + (tint[k] - c) * tint[3]);
        const m = a * alpha;
        const o = (ty * W + tx) * 3;
        for (let c = 0; c < 3; c++) this.rgb[o + c] += (col[c] - this.rgb[o + c]) * m;
      }
    }
  }
  mirror() {
    for (let y = 0; y < H; y++)
      for (let x = 0; x < W / 2; x++) {
        const a = (y * W + x) * 3, b = (y * W + W - 1 - x) * 3;
        for (let c = 0; c < 3; c++) [this.rgb[a + c], this.rgb[b + c]] = [this.rgb[b + c], this.rgb[a + c]];
      }
  }
  png() {
    const png = new PNG({ width: W, height: H, colorType: 2, inputColorType: 2, inputHasAlpha: false });
    const data = Buffer.alloc(W * H * 3);
    for (let p = 0; p < W * H * 3; p++) data[p] = Math.max(0, Math.min(255, Math.round(this.rgb[p])));
    return PNG.sync.write({ width: W, height: H, data }, { colorType: 2, inputColorType: 2, inputHasAlpha: false, deflateLevel: 9 });
  }
}

// ---------------------------------------------------------------------------------------------
// drawn scenery (pixels, y down)

function ellipse(cx, cy, rx, ry, turn = 0) {
  const pts = [];
  for (let k = 0; k < 64; k++) {
    const t = (k / 64) * Math.PI * 2;
    const x = rx * Math.cos(t), y = ry * Math.sin(t);
    pts.push([cx + x * Math.cos(turn) - y * Math.sin(turn), cy + x * Math.sin(turn) + y * Math.cos(turn)]);
  }
  return pts;
}
// The land or water below a wavy edge: y = base + amp * sin(x / period + phase).
function below(base, amp = 0, period = 300, phase = 0) {
  const pts = [];
  for (let x = 0; x <= W; x += 16) pts.push([x, base + amp * Math.sin(x / period + phase)]);
  pts.push([W, H], [0, H]);
  return pts;
}
// Soft ripples on water: short light arcs in rows.
function ripples(c, top, bottom, seed) {
  const rnd = random(seed);
  c.shape((cov) => {
    for (let y = top + 30; y < bottom; y += 70)
      for (let x = (y / 7) % 160; x < W; x += 260 + rnd() * 120) {
        const w = 60 + rnd() * 60;
        cov.line(x, y + rnd() * 20, x + w, y + rnd() * 20, 6);
      }
  }, [255, 255, 255, 90]);
}
function random(seed) {
  let s = seed >>> 0;
  return () => {
    s = (s * 1664525 + 1013904223) >>> 0;
    return s / 4294967296;
  };
}
function snow(c, seed, count = 260) {
  const rnd = random(seed);
  c.shape((cov) => {
    for (let k = 0; k < count; k++) cov.circle(rnd() * W, rnd() * H, 4 + rnd() * 6);
  }, [255, 255, 255, 230]);
}
function stars(c, seed, count, top, bottom) {
  const rnd = random(seed);
  c.shape((cov) => {
    for (let k = 0; k < count; k++) cov.circle(rnd() * W, top + rnd() * (bottom - top), 2 + rnd() * 3);
  }, [255, 250, 220, 220]);
}
function boat(c, cx, cy, len) {
  c.shape((cov) => cov.fill([[[cx - len / 2, cy], [cx + len / 2, cy], [cx + len / 2 - 60, cy + 60], [cx - len / 2 + 50, cy + 60]]]),
    [140, 90, 50, 255]);
  c.shape((cov) => cov.line(cx - len / 2, cy, cx + len / 2, cy, 10), [100, 60, 30, 255]);
}

const SKY_DAY = [[0, [120, 185, 240]], [700, [205, 232, 250]]];

// ---------------------------------------------------------------------------------------------
// the poems' pictures: scenery (draw), the pack's pictures, scenery in front of them (after),
// the pictures marked `front`, the last touches (last); `main` marks the things the captions
// must leave free. Captions stand on one side (`side`), zigzag, one a line.

const PICTURES = [
  {
    title: '咏鹅', side: 'left',
    draw(c) {
      c.gradient(SKY_DAY);
      c.shape((cov) => cov.fill([below(600, 25, 260, 1)]), [150, 200, 130, 255]);
      c.shape((cov) => cov.fill([below(680, 8, 200)]), [80, 170, 150, 255]);
      ripples(c, 700, H, 1);
    },
    things: [
      ['cloud', 1300, 170, 240], ['cloud', 1900, 240, 200], ['sun', 2040, 120, 180],
      ['goose', 1560, 800, 520, { main: true, flip: true }], ['goose', 760, 1040, 280, { main: true }],
      ['seedling', 2060, 700, 200],
    ],
  },
  {
    title: '江南', side: 'left',
    // two columns: the lotus pond between them and below
    places: [[-500, 360], [-500, 220], [-500, 80], [-500, -60], [500, 360], [500, 220], [500, 80]],
    draw(c) {
      c.gradient(SKY_DAY);
      c.shape((cov) => cov.fill([below(430, 30, 240, 2)]), [140, 195, 120, 255]);
      c.shape((cov) => cov.fill([below(500, 6, 180)]), [70, 160, 170, 255]);
      ripples(c, 520, H, 2);
      const leaves = [[1104, 600], [960, 830], [1260, 820], [520, 1060], [820, 1160], [1450, 1090], [1750, 1000], [1900, 1180]];
      c.shape((cov) => cov.fill(leaves.map(([x, y]) => ellipse(x, y, 140, 60))), [60, 140, 60, 255]);
      c.shape((cov) => cov.fill(leaves.map(([x, y]) => ellipse(x, y - 10, 110, 42))), [90, 170, 80, 255]);
    },
    things: [
      ['flower', 1104, 520, 160, { tint: [255, 150, 190, 0.45] }], ['flower', 1750, 920, 160, { tint: [255, 150, 190, 0.45] }],
      ['flower', 520, 980, 150, { tint: [255, 150, 190, 0.45] }],
      ['fish', 1104, 720, 200, { main: true }], ['fish', 700, 960, 200, { main: true, flip: true }],
      ['fish', 1500, 960, 220, { main: true, flip: true }], ['fish', 400, 1140, 170, { main: true }],
    ],
  },
  {
    title: '春晓', side: 'right',
    draw(c) {
      c.gradient([[0, [250, 215, 190]], [500, [215, 235, 250]], [800, [230, 245, 250]]]);
      c.shape((cov) => cov.fill([below(820, 30, 300)]), [130, 195, 110, 255]);
      const rnd = random(3);
      c.shape((cov) => {
        for (let k = 0; k < 40; k++) cov.fill([ellipse(1000 + rnd() * 1150, 1000 + rnd() * 220, 14, 7, rnd() * 3)]);
      }, [255, 170, 200, 255]);
    },
    things: [
      ['rain', 1200, 190, 260, { alpha: 0.8 }], ['tree', 1720, 660, 440, { main: true }],
      ['house', 1330, 700, 400, { main: true }], ['bird', 1680, 410, 160, { main: true }],
      ['bird', 1850, 350, 140, { main: true, flip: true }],
      ['flower', 1140, 1050, 150], ['flower', 1700, 1100, 150], ['flower', 2080, 1060, 140],
    ],
  },
  {
    title: '静夜思', side: 'left',
    draw(c) {
      c.gradient([[0, [20, 30, 80]], [900, [60, 80, 140]]]);
      stars(c, 4, 90, 0, 800);
      c.shape((cov) => cov.fill([below(900, 12, 300)]), [70, 80, 120, 255]);
      c.shape((cov) => {
        const rnd = random(5);
        for (let k = 0; k < 60; k++) {
          const x = 900 + rnd() * 1300, y = 960 + rnd() * 260;
          cov.line(x, y, x + 30 + rnd() * 40, y, 5);
        }
      }, [225, 235, 255, 200]);
    },
    things: [
      ['moon', 1700, 300, 380, { main: true }], ['star', 1300, 180, 70], ['star', 2100, 600, 60],
      ['house', 1450, 760, 420, { main: true }], ['person', 1800, 900, 300, { main: true }],
    ],
  },
  {
    title: '登鹳雀楼', side: 'left',
    draw(c) {
      c.gradient([[0, [250, 170, 90]], [650, [255, 225, 150]]]);
    },
    after(c) {
      // the river winding to the sea on the horizon
      c.shape((cov) => cov.fill([[[1780, 772], [2208, 752], [2208, 812], [1900, 800]]]), [90, 150, 210, 255]);
      c.shape((cov) => cov.fill([[[1000, H], [1250, 1000], [1600, 880], [1900, 790], [2000, 790], [1700, 960], [1420, 1090], [1320, H]]]),
        [100, 160, 210, 255]);
      c.shape((cov) => {
        for (const [x, y] of [[1300, 1120], [1450, 1010], [1620, 930], [1800, 850]]) {
          cov.line(x, y, x + 40, y - 14, 6);
          cov.line(x + 40, y - 14, x + 80, y - 6, 6);
        }
      }, [210, 235, 250, 255]);
    },
    things: [
      ['sun', 1500, 470, 300, { main: true }],
      ['mountain', 1300, 620, 460, { main: true }], ['mountain', 1720, 580, 520, { main: true }],
      ['house', 1750, 900, 340, { main: true, front: true }],
    ],
    ground: [[0, 760, 20, 280, 0, [160, 190, 100]]],
  },
  {
    title: '山村咏怀', side: 'left',
    draw(c) {
      c.gradient(SKY_DAY);
      c.shape((cov) => cov.fill([below(620, 40, 250, 3)]), [150, 200, 130, 255]);
      c.shape((cov) => cov.fill([below(760, 20, 320, 1)]), [120, 185, 100, 255]);
      // the path to the village
      c.shape((cov) => cov.fill([[[900, H], [1100, 1080], [1300, 930], [1450, 860], [1520, 880], [1360, 960], [1230, 1100], [1120, H]]]),
        [225, 200, 150, 255]);
    },
    things: [
      ['mountain', 1950, 520, 360], ['mountain', 1600, 560, 280],
      ['tree', 1130, 760, 240], ['tree', 1960, 760, 260],
      ['house', 1280, 770, 230, { main: true }], ['house', 1500, 760, 240, { main: true }],
      ['house', 1750, 800, 240, { main: true }], ['house', 1420, 990, 230, { main: true }],
      ['cloud', 1280, 610, 120, { alpha: 0.7 }], ['cloud', 1500, 600, 110, { alpha: 0.7 }],
      ...[480, 600, 720, 840, 1300, 1560, 1680, 1800, 1700, 1860].map((x, k) => ['flower', x, k < 8 ? 1140 : 1010, 110]),
    ],
  },
  {
    title: '江雪', side: 'left',
    draw(c) {
      c.gradient([[0, [190, 200, 210]], [700, [230, 235, 240]]]);
    },
    after(c) {
      c.shape((cov) => cov.fill([below(820, 10, 240)]), [150, 175, 195, 255]);
      ripples(c, 840, H, 7);
      boat(c, 1620, 960, 360);
      c.shape((cov) => cov.line(1700, 900, 1900, 760, 6), [90, 60, 30, 255]);
      c.shape((cov) => cov.line(1900, 760, 1900, 1000, 2), [60, 60, 60, 255]);
    },
    things: [
      ['mountain', 1250, 560, 420, { tint: [240, 245, 250, 0.55] }], ['mountain', 1650, 520, 500, { tint: [240, 245, 250, 0.55] }],
      ['mountain', 2050, 580, 400, { tint: [240, 245, 250, 0.55] }],
      ['old-man', 1600, 880, 170, { main: true, front: true }],
    ],
    last(c) {
      // the straw hat
      c.shape((cov) => cov.fill([[[1480, 830], [1600, 760], [1720, 830]]]), [190, 160, 90, 255]);
      snow(c, 8);
    },
  },
  {
    title: '望庐山瀑布', side: 'left',
    draw(c) {
      c.gradient(SKY_DAY);
      c.shape((cov) => cov.fill([below(800, 20, 260)]), [120, 175, 110, 255]);
    },
    after(c) {
      // the waterfall from the peak into its pool
      c.shape((cov) => cov.fill([[[1600, 380], [1680, 380], [1720, 1010], [1560, 1010]]]), [225, 240, 255, 235]);
      c.shape((cov) => cov.fill([ellipse(1640, 1060, 300, 80)]), [110, 180, 230, 255]);
      c.shape((cov) => {
        for (let y = 420; y < 1000; y += 60) cov.line(1610 + (y % 120 ? 10 : 30), y, 1620 + (y % 120 ? 10 : 30), y + 40, 6);
      }, [150, 200, 240, 255]);
    },
    things: [
      ['sun', 2050, 170, 220], ['mountain', 1640, 600, 640, { main: true }],
      ['cloud', 1300, 330, 280, { tint: [190, 150, 230, 0.55], alpha: 0.85 }],
      ['cloud', 1980, 470, 240, { tint: [190, 150, 230, 0.55], alpha: 0.85 }],
    ],
  },
  {
    title: '悯农', side: 'left',
    draw(c) {
      c.gradient([[0, [110, 175, 240]], [700, [235, 240, 220]]]);
      c.shape((cov) => cov.fill([below(700, 0)]), [190, 150, 90, 255]);
      c.shape((cov) => {
        for (let y = 760; y < H; y += 90) cov.line(0, y, W, y + 20, 10);
      }, [160, 120, 70, 255]);
    },
    after(c) {
      c.shape((cov) => cov.line(1560, 760, 1700, 1050, 14), [120, 80, 40, 255]);
      c.shape((cov) => cov.fill([[[1660, 1040], [1760, 1030], [1740, 1070], [1680, 1080]]]), [110, 110, 120, 255]);
    },
    things: [
      ['sun', 1750, 200, 320, { main: true }],
      ['seedling', 1150, 820, 170], ['seedling', 1320, 960, 190], ['seedling', 2000, 820, 170],
      ['seedling', 1980, 1040, 200], ['seedling', 1180, 1120, 190],
      ['person', 1520, 800, 420, { main: true }], ['rice', 1350, 1120, 150],
    ],
  },
  {
    title: '鹿柴', side: 'right',
    draw(c) {
      c.gradient([[0, [240, 200, 140]], [600, [225, 235, 220]]]);
      c.shape((cov) => cov.fill([below(760, 25, 280, 2)]), [90, 150, 90, 255]);
    },
    after(c) {
      // the evening light into the deep wood, on the moss
      c.shape((cov) => cov.fill([[[2208, 0], [2208, 140], [2000, 1130], [1800, 1130]]]), [255, 240, 170, 70]);
      c.shape((cov) => cov.fill([[1900, 1140], [2060, 1175], [1760, 1190]].map(([x, y]) => ellipse(x, y, 110, 28))),
        [110, 190, 90, 255]);
    },
    things: [
      ['mountain', 1350, 520, 460], ['mountain', 1800, 480, 560],
      ['tree', 1100, 760, 320], ['tree', 1650, 800, 340], ['tree', 2050, 760, 320], ['tree', 1850, 940, 300],
      ['deer', 1420, 960, 280, { main: true }],
    ],
  },
];

// ---------------------------------------------------------------------------------------------
// caption places

// Zigzag down one side, or the places a picture gives (`places`, for the left side).
function captionPlaces(p, lines) {
  const mirror = p.side === 'right' ? -1 : 1;
  return lines.map((line, i) => {
    const [x, y] = p.places ? p.places[i] : [i % 2 === 0 ? -500 : -300, 330 - i * 160];
    return [x * mirror, y, 0];
  });
}
const captionBox = (line, [x, y]) =>
  ({ x0: x - CAPTION_W / 2, x1: x + CAPTION_W / 2, y0: y - CAPTION_H / 2, y1: y + CAPTION_H / 2 });
const meets = (a, b) => a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;

function check(p, lines, places, mains) {
  const boxes = lines.map((l, i) => captionBox(l, places[i]));
  const fail = (why) => { throw new Error(`${p.title}: ${why}`); };
  if (places.length !== lines.length) fail('not a place a line');
  boxes.forEach((b, i) => {
    if (b.y1 > TOP_BAND) fail(`caption ${i} under the title plate`);
    if (b.x0 < -SHOWN || b.x1 > SHOWN) fail(`caption ${i} off a 4:3 screen`);
    if (b.y0 < CAPTION_FLOOR) fail(`caption ${i} on the gift or the central idea`);
    for (let k = 0; k < i; k++) if (meets(b, boxes[k])) fail(`captions ${k} and ${i} meet`);
    for (const [name, m] of mains) if (meets(b, m)) fail(`caption ${i} covers the ${name}`);
  });
  for (const [name, m] of mains) {
    if (m.x0 < -SHOWN || m.x1 > SHOWN) fail(`the ${name} is off a 4:3 screen`);
    if (meets(m, GIFT)) fail(`the gift covers the ${name}`);
  }
}

// ---------------------------------------------------------------------------------------------

function render(p) {
  const c = new Canvas();
  p.draw(c);
  for (const [x0, base, amp, period, phase, color] of p.ground || [])
    c.shape((cov) => cov.fill([below(base, amp, period, phase).map(([x, y]) => [x + x0, y])]), [...color, 255]);
  for (const [name, x, y, size, opts = {}] of p.things) if (!opts.front) c.sprite(name, x, y, size, opts);
  if (p.after) p.after(c);
  for (const [name, x, y, size, opts = {}] of p.things) if (opts.front) c.sprite(name, x, y, size, opts);
  if (p.last) p.last(c);
  if (p.side === 'right') c.mirror();
  return c;
}
// A main thing's box in local coordinates (the picture's visible part, about 80% of its square).
function mainBoxes(p) {
  return p.things.filter((t) => t[4]?.main).map(([name, x, y, size]) => {
    const lx = (p.side === 'right' ? W - x : x) - W / 2, ly = H / 2 - y, r = size * 0.4;
    return [name, { x0: lx - r, x1: lx + r, y0: ly - r, y1: ly + r }];
  });
}

// The caption places of every pictured poem, given each poem's lines (title -> lines).
export function poemPlaces(linesOf) {
  return PICTURES.map((p) => {
    const lines = linesOf(p.title);
    if (!lines) throw new Error(`no poem ${p.title} for its picture`);
    const places = captionPlaces(p, lines);
    check(p, lines, places, mainBoxes(p));
    return [p.title, places];
  });
}

export function writePoemPictures(write, only = null) {
  for (const p of PICTURES) {
    if (only && !only.includes(p.title)) continue;
    write(`${PICTURE_FOLDER}/${p.title}.png`, render(p).png());
  }
}

// A look at the captions over a picture (never committed): the caption boxes drawn in.
export function previewPng(title, lines) {
  const p = PICTURES.find((x) => x.title === title);
  const c = render(p);
  const places = captionPlaces(p, lines);
  for (let i = 0; i < lines.length; i++) {
    const b = captionBox(lines[i], places[i]);
    c.shape((cov) => cov.fill([[[b.x0 + W / 2, H / 2 - b.y1], [b.x1 + W / 2, H / 2 - b.y1], [b.x1 + W / 2, H / 2 - b.y0],
      [b.x0 + W / 2, H / 2 - b.y0]]]), [255, 250, 235, 200]);
  }
  return { png: c.png(), places };
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const only = process.argv.slice(2);
  writePoemPictures((rel, data) => {
    const file = path.join(content, rel);
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, data);
    console.log(`wrote content/${rel} (${data.length} bytes)`);
  }, only.length ? only : null);
}
