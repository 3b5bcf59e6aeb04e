/*
 * Erases a picture texel by texel by comparing a noise value with a threshold that rises with
 * effectFactor. Table builds the noise once, Noise samples it smoothly at any picture size, and
 * Make sorts each texel into kept, vanished or coloured edge. Nothing here depends on time or
 * chance, so a cached result stays right while the key from AddSettings is the same.
 */
#include "engine/render/ui/UIDissolve.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

namespace {

constexpr int kSize = 128;

// Value noise of three octaves on a fixed lattice, stretched to fill 0..1: made once, the same
// on every machine.
const std::vector<float>& Table() {
  static const std::vector<float> table = [] {
    auto lattice = [](int x, int y, int salt) {
      uint32_t h =
          uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(salt) * 2246822519u;
      // Unsigned arithmetic wraps by definition, which the hash relies on; the low 16 bits divided
      // by 65535 give a value from 0 to 1.
      h = (h ^ (h >> 13)) * 1274126177u;
      return float((h ^ (h >> 16)) & 0xFFFF) / 65535.f;
    };
    std::vector<float> t(kSize * kSize);
    // Over 128 texels the three octaves have cells 16, 8 and 4 texels wide; the weights add up to
    // 1, the coarsest counting most.
    const int cells[3] = {8, 16, 32};
    const float weights[3] = {0.55f, 0.3f, 0.15f};
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        float v = 0;
        for (int o = 0; o < 3; ++o) {
          float fx = float(x) * cells[o] / kSize, fy = float(y) * cells[o] / kSize;
          int ix = int(fx), iy = int(fy);
          float tx = fx - ix, ty = fy - iy;
          // Eases the weight so its slope is zero at lattice points, which hides creases between
          // cells: 0.25 becomes 0.15625.
          tx = tx * tx * (3 - 2 * tx);
          ty = ty * ty * (3 - 2 * ty);
          int n = cells[o];  // wraps, so the pattern tiles
          float a = lattice(ix % n, iy % n, o), b = lattice((ix + 1) % n, iy % n, o);
          float c = lattice(ix % n, (iy + 1) % n, o), d = lattice((ix + 1) % n, (iy + 1) % n, o);
          v += weights[o] * Lerp(Lerp(a, b, tx), Lerp(c, d, tx), ty);
        }
        t[y * kSize + x] = v;
      }
    auto [lo, hi] = std::minmax_element(t.begin(), t.end());
    // The floor on the span keeps the division below defined even for a flat table.
    float min = *lo, span = std::max(1e-6f, *hi - *lo);
    for (float& v : t) v = (v - min) / span;
    return t;
  }();
  return table;
}

uint8_t Channel(uint32_t argb, int shift) {
  return uint8_t((argb >> shift) & 0xFF);
}

}  // namespace

void UIDissolve::Describe(FieldList<UIDissolve>& f) {
  DescribeEffect(f);
  f.Field("width", &UIDissolve::width);
  f.Field("softness", &UIDissolve::softness);
  f.Field("color", &UIDissolve::color);
}

float UIDissolve::Noise(float u, float v) {
  const auto& t = Table();
  float fx = Clamp01(u) * (kSize - 1), fy = Clamp01(v) * (kSize - 1);
  int x = int(fx), y = int(fy);
  // At u = 1, x is already 127, so the neighbour is clamped to stay inside the table.
  int x1 = std::min(x + 1, kSize - 1), y1 = std::min(y + 1, kSize - 1);
  float tx = fx - x, ty = fy - y;
  return Lerp(Lerp(t[y * kSize + x], t[y * kSize + x1], tx),
              Lerp(t[y1 * kSize + x], t[y1 * kSize + x1], tx), ty);
}

void UIDissolve::AddSettings(std::vector<float>& key) const {
  // Must list each setting Make reads: one left out could change without the cached picture being
  // made again.
  key.insert(key.end(), {effectFactor, width, softness, color.r, color.g, color.b, color.a});
}

void UIDissolve::Make(const Bitmap& source, Rect rect, Bitmap& out) const {
  const int w = out.Width(), h = out.Height();
  const float band = std::max(0.f, width);
  // Texels below `gone` have vanished; those up to `cutoff` are the coloured band.
  const float cutoff = Clamp01(effectFactor) * (1 + band);
  // With factor 0.5 and width 0.5, cutoff is 0.75 and gone 0.25, so noise 0.5 lies in the band.
  // The extra band in cutoff lets gone reach 1 at factor 1.
  const float gone = cutoff - band;
  // With width and softness 0.5 this is 0.25, so noise 0.1 above gone keeps 0.4 of its alpha. The
  // floor turns softness 0 into a hard edge instead of a division by zero.
  const float soft = std::max(1e-4f, Clamp01(softness) * band);
  const float mix = Clamp01(color.a);
  for (int y = 0; y < h; ++y) {
    const uint32_t* from = source.Row(int(rect.y) + y) + int(rect.x);
    uint32_t* to = out.Row(y);
    float v = (y + 0.5f) / h;
    for (int x = 0; x < w; ++x) {
      uint32_t p = from[x];
      float n = Noise((x + 0.5f) / w, v);
      if (n >= cutoff) {
        to[x] = p;
        continue;
      }
      if (n < gone || Channel(p, 24) == 0) {
        to[x] = 0;
        continue;
      }
      float keep = band > 0 ? Clamp01((n - gone) / soft) : 1;
      auto blend = [&](int shift, float edge) {
        return uint32_t(std::lround(Lerp(Channel(p, shift) / 255.f, edge, mix) * 255.f)) << shift;
      };
      // Alpha is only scaled, so the edge colour cannot fill in parts that were transparent in the
      // source.
      uint32_t a = uint32_t(std::lround(Channel(p, 24) * keep));
      to[x] = (a << 24) | blend(16, color.r) | blend(8, color.g) | blend(0, color.b);
    }
  }
}

}  // namespace engine
