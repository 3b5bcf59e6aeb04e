// Small vector rasteriser for the content pictures: SVG-like paths (M, L, Q, C, Z) and simple
// shapes filled with the non-zero rule into an alpha coverage buffer, anti-aliased by 4 x 4
// supersampling. Output is written by pngjs; no native code.
import { PNG } from 'pngjs';

const SUB = 4;

// Parses "M x y Q x y x y L x y C ... Z" into subpaths of points (curves flattened).
export function parsePath(d) {
  const tokens = d.trim().split(/[\s,]+/);
  const subpaths = [];
  let current = null;
  let x = 0;
  let y = 0;
  let i = 0;
  const num = () => parseFloat(tokens[i++]);
  while (i < tokens.length) {
    const cmd = tokens[i++];
    if (cmd === 'M') {
      x = num();
      y = num();
      current = [[x, y]];
      subpaths.push(current);
    } else if (cmd === 'L') {
      x = num();
      y = num();
      current.push([x, y]);
    } else if (cmd === 'Q') {
      const cx = num(), cy = num(), ex = num(), ey = num();
      for (let t = 1; t <= 8; t++) {
        const s = t / 8, u = 1 - s;
        current.push([u * u * x + 2 * u * s * cx + s * s * ex, u * u * y + 2 * u * s * cy + s * s * ey]);
      }
      x = ex;
      y = ey;
    } else if (cmd === 'C') {
      const c1x = num(), c1y = num(), c2x = num(), c2y = num(), ex = num(), ey = num();
      for (let t = 1; t <= 12; t++) {
        const s = t / 12, u = 1 - s;
        current.push([
          u * u * u * x + 3 * u * u * s * c1x + 3 * u * s * s * c2x + s * s * s * ex,
          u * u * u * y + 3 * u * u * s * c1y + 3 * u * s * s * c2y + s * s * s * ey,
        ]);
      }
      x = ex;
      y = ey;
    } else if (cmd === 'Z' || cmd === 'z') {
      // closed implicitly by the fill
    } else {
      throw new Error(`unknown path command ${cmd} in ${d.slice(0, 40)}`);
    }
  }
  return subpaths;
}

// A canvas of alpha coverage (0..1) in pixels; y grows downwards.
export class Coverage {
  constructor(width, height) {
    this.width = width;
    this.height = height;
    this.alpha = new Float32Array(width * height);
  }

  // Fills polygons (arrays of [x, y] in pixels) with the non-zero rule, adding coverage.
  fill(polygons, opacity = 1) {
    const W = this.width * SUB, H = this.height * SUB;
    const edges = [];
    for (const poly of polygons) {
      for (let k = 0; k < poly.length; k++) {
        const a = poly[k], b = poly[(k + 1) % poly.length];
        if (a[1] === b[1]) continue;
        edges.push([a[0] * SUB, a[1] * SUB, b[0] * SUB, b[1] * SUB]);
      }
    }
    const hits = new Float32Array(W);
    for (let sy = 0; sy < H; sy++) {
      const y = sy + 0.5;
      const xs = [];
      for (const [x0, y0, x1, y1] of edges) {
        if ((y0 <= y && y1 > y) || (y1 <= y && y0 > y)) {
          xs.push([x0 + ((y - y0) / (y1 - y0)) * (x1 - x0), y1 > y0 ? 1 : -1]);
        }
      }
      if (!xs.length) continue;
      xs.sort((p, q) => p[0] - q[0]);
      hits.fill(0);
      let winding = 0;
      for (let k = 0; k < xs.length - 1; k++) {
        winding += xs[k][1];
        if (winding === 0) continue;
        const from = Math.max(0, Math.ceil(xs[k][0] - 0.5));
        const to = Math.min(W - 1, Math.floor(xs[k + 1][0] - 0.5));
        for (let sx = from; sx <= to; sx++) hits[sx] = 1;
      }
      const row = Math.floor(sy / SUB) * this.width;
      for (let sx = 0; sx < W; sx++) {
        if (hits[sx]) {
          const p = row + Math.floor(sx / SUB);
          this.alpha[p] = Math.min(1, this.alpha[p] + opacity / (SUB * SUB));
        }
      }
    }
  }

  circle(cx, cy, r, opacity = 1) {
    const pts = [];
    for (let k = 0; k < 48; k++) {
      const t = (k / 48) * Math.PI * 2;
      pts.push([cx + r * Math.cos(t), cy + r * Math.sin(t)]);
    }
    this.fill([pts], opacity);
  }

  ring(cx, cy, r, width) {
    const outer = [], inner = [];
    for (let k = 0; k < 48; k++) {
      const t = (k / 48) * Math.PI * 2;
      outer.push([cx + r * Math.cos(t), cy + r * Math.sin(t)]);
      inner.unshift([cx + (r - width) * Math.cos(t), cy + (r - width) * Math.sin(t)]);
    }
    this.fill([outer, inner]);
  }

  // A thick line with square ends.
  line(x0, y0, x1, y1, width) {
    const dx = x1 - x0, dy = y1 - y0;
    const len = Math.hypot(dx, dy) || 1;
    const nx = (-dy / len) * (width / 2), ny = (dx / len) * (width / 2);
    this.fill([[[x0 + nx, y0 + ny], [x1 + nx, y1 + ny], [x1 - nx, y1 - ny], [x0 - nx, y0 - ny]]]);
  }

  // Bounding box of the covered pixels, or null.
  bounds() {
    let x0 = this.width, y0 = this.height, x1 = -1, y1 = -1;
    for (let y = 0; y < this.height; y++) {
      for (let x = 0; x < this.width; x++) {
        if (this.alpha[y * this.width + x] > 0.02) {
          if (x < x0) x0 = x;
          if (x > x1) x1 = x;
          if (y < y0) y0 = y;
          if (y > y1) y1 = y;
        }
      }
    }
    return x1 < 0 ? null : { x: x0, y: y0, w: x1 - x0 + 1, h: y1 - y0 + 1 };
  }
}

// An RGBA image that coverage is painted into.
export class Image {
  constructor(width, height, background = [0, 0, 0, 0]) {
    this.width = width;
    this.height = height;
    this.data = Buffer.alloc(width * height * 4);
    for (let p = 0; p < width * height; p++) this.data.set(background, p * 4);
  }

  // Paints `cov` (or its rectangle `from`) at (dx, dy) in `color` over what is there.
  paint(cov, color, dx = 0, dy = 0, from = null) {
    const r = from || { x: 0, y: 0, w: cov.width, h: cov.height };
    for (let y = 0; y < r.h; y++) {
      for (let x = 0; x < r.w; x++) {
        const a = cov.alpha[(r.y + y) * cov.width + r.x + x] * (color[3] / 255);
        if (a <= 0) continue;
        const tx = dx + x, ty = dy + y;
        if (tx < 0 || ty < 0 || tx >= this.width || ty >= this.height) continue;
        const o = (ty * this.width + tx) * 4;
        const da = this.data[o + 3] / 255;
        const outA = a + da * (1 - a);
        for (let c = 0; c < 3; c++) {
          const src = color[c], dst = this.data[o + c];
          this.data[o + c] = Math.round(outA > 0 ? (src * a + dst * da * (1 - a)) / outA : 0);
        }
        this.data[o + 3] = Math.round(outA * 255);
      }
    }
  }

  // PNG bytes; grey + alpha when every pixel is grey (smaller files for the white strokes).
  png() {
    let grey = true;
    for (let p = 0; p < this.width * this.height && grey; p++) {
      const o = p * 4;
      grey = this.data[o] === this.data[o + 1] && this.data[o] === this.data[o + 2];
    }
    const png = new PNG({ width: this.width, height: this.height });
    this.data.copy(png.data);
    return PNG.sync.write(png, { colorType: grey ? 4 : 6, inputColorType: 6, deflateLevel: 9 });
  }
}

// A polyline with an even round pen: circles at the points and quads between, one orientation,
// so the non-zero fill is their union.
export function roundPen(cov, pts, width) {
  const r = width / 2;
  const polys = [];
  const circle = (cx, cy) => {
    const out = [];
    for (let k = 0; k < 32; k++) {
      const t = (k / 32) * Math.PI * 2;
      out.push([cx + r * Math.cos(t), cy + r * Math.sin(t)]);
    }
    return out;
  };
  const area = (p) => p.reduce((s, [x, y], k) => s + x * p[(k + 1) % p.length][1] - p[(k + 1) % p.length][0] * y, 0);
  const sign = Math.sign(area(circle(0, 0)));
  for (let k = 0; k < pts.length; k++) {
    polys.push(circle(...pts[k]));
    if (k === 0) continue;
    const [x0, y0] = pts[k - 1], [x1, y1] = pts[k];
    const len = Math.hypot(x1 - x0, y1 - y0) || 1;
    const nx = (-(y1 - y0) / len) * r, ny = ((x1 - x0) / len) * r;
    let q = [[x0 + nx, y0 + ny], [x1 + nx, y1 + ny], [x1 - nx, y1 - ny], [x0 - nx, y0 - ny]];
    if (Math.sign(area(q)) !== sign) q = q.reverse();
    polys.push(q);
  }
  cov.fill(polys);
}
