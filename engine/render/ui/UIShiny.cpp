/*
 * Brightens a slanted band of the picture whose place follows effectFactor. Make projects each
 * texel centre onto the sweep direction, measures its distance from the band's middle and adds
 * light by that distance. Texels outside the band, and transparent ones, are copied unchanged.
 */
#include "engine/render/ui/UIShiny.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Bitmap.h"

namespace engine {

void UIShiny::Describe(FieldList<UIShiny>& f) {
  DescribeEffect(f);
  f.Field("width", &UIShiny::width);
  f.Field("rotation", &UIShiny::rotation);
  f.Field("softness", &UIShiny::softness);
  f.Field("brightness", &UIShiny::brightness);
  f.Field("gloss", &UIShiny::gloss);
}

void UIShiny::AddSettings(std::vector<float>& key) const {
  key.insert(key.end(), {effectFactor, width, rotation, softness, brightness, gloss});
}

void UIShiny::Make(const Bitmap& source, Rect rect, Bitmap& out) const {
  const int w = out.Width(), h = out.Height();
  float r = rotation * kDeg2Rad, dx = std::cos(r), dy = std::sin(r);
  // Dividing by this makes the projection run from 0 to 1 between opposite corners at any angle:
  // at 45 degrees the span is about 1.414, and the top right corner lands on 1.
  float span = std::max(1e-4f, std::fabs(dx) + std::fabs(dy));
  float half = std::max(1e-4f, width * 0.5f);
  // The band's middle runs from half a band before 0 to half a band past 1.
  float middle = Clamp01(effectFactor) * (1 + width) - half;
  // Softness 0 gives 1, lighting the whole band evenly; softness 1 gives 0, leaving the smooth
  // rise and fall.
  float hard = 1 - Clamp01(softness);
  for (int y = 0; y < h; ++y) {
    const uint32_t* from = source.Row(int(rect.y) + y) + int(rect.x);
    uint32_t* to = out.Row(y);
    float v = 1 - (y + 0.5f) / h;  // from the bottom, as the direction is given
    for (int x = 0; x < w; ++x) {
      uint32_t p = from[x];
      float u = (x + 0.5f) / w;
      float t = ((u - 0.5f) * dx + (v - 0.5f) * dy) / span + 0.5f;
      float k = 1 - std::fabs(t - middle) / half;
      if (k <= 0 || (p >> 24) == 0) {
        to[x] = p;
        continue;
      }
      k = Lerp(k * k * (3 - 2 * k), 1, hard);
      float add = brightness * k;
      uint32_t rgb = 0;
      for (int shift : {16, 8, 0}) {
        float c = ((p >> shift) & 0xFF) / 255.f;
        // At full strength and brightness 1, a channel of 0.4 becomes 0.9 with gloss 1 but 0.6
        // with gloss 0, where black stays black.
        float light = Lerp(c, 1, Clamp01(gloss));
        rgb |= uint32_t(std::lround(Clamp01(c + add * light * 0.5f) * 255.f)) << shift;
      }
      to[x] = (p & 0xFF000000u) | rgb;
    }
  }
}

}  // namespace engine
