#include "engine/render/text/LabelCache.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Bitmap.h"

namespace engine {

LabelCache& LabelCache::Shared() {
  static LabelCache cache;
  return cache;
}

std::shared_ptr<const Label> LabelCache::Get(const std::string& key, std::u16string_view text,
                                             const TextSettings& settings) {
  auto it = labels_.find(key);
  if (it != labels_.end()) {
    ++stats_.hits;
    it->second.lastUsed = frame_;
    return it->second.label;
  }
  ++stats_.misses;
  std::shared_ptr<const Label> label = Rasterize(text, settings);
  labels_[key] = {label, frame_};
  return label;
}

void LabelCache::Trim(uint64_t frame, uint64_t frames) {
  frame_ = frame;
  if (frame % 120 != 0) return;
  for (auto it = labels_.begin(); it != labels_.end();) {
    if (it->second.label.use_count() == 1 && frame - it->second.lastUsed > frames)
      it = labels_.erase(it);
    else
      ++it;
  }
}

std::shared_ptr<Label> LabelCache::Rasterize(std::u16string_view text,
                                             const TextSettings& settings) {
  auto label = std::make_shared<Label>();
  TextLayout::Run(text, settings, label->layout);
  const auto& glyphs = label->layout.glyphs;
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -(1 << 30), y1 = -(1 << 30);
  for (const auto& g : glyphs) {
    if (!g.glyph || g.glyph->width == 0) continue;
    int gx = int(std::lround(g.x)) + g.glyph->left;
    int gy = int(std::lround(g.baseline)) - g.glyph->top;
    x0 = std::min(x0, gx), y0 = std::min(y0, gy);
    x1 = std::max(x1, gx + g.glyph->width), y1 = std::max(y1, gy + g.glyph->height);
  }
  if (x1 <= x0 || y1 <= y0) return label;
  auto bitmap = Bitmap::Create(x1 - x0, y1 - y0);
  if (!bitmap) return label;
  for (const auto& g : glyphs) {
    if (!g.glyph || g.glyph->width == 0) continue;
    int gx = int(std::lround(g.x)) + g.glyph->left - x0;
    int gy = int(std::lround(g.baseline)) - g.glyph->top - y0;
    float cr = Clamp01(g.color.r) * 255, cg = Clamp01(g.color.g) * 255,
          cb = Clamp01(g.color.b) * 255, ca = Clamp01(g.color.a);
    const FontFace::Glyph& gl = *g.glyph;
    for (int y = 0; y < gl.height; ++y) {
      uint32_t* row = bitmap->Row(gy + y);
      const uint8_t* src = gl.alpha.data() + size_t(y) * gl.width;
      for (int x = 0; x < gl.width; ++x) {
        if (!src[x]) continue;
        float sa = src[x] / 255.f * ca;
        uint32_t d = row[gx + x];
        float da = (d >> 24) / 255.f;
        // Straight-alpha "over": the label keeps the text's own colour at its soft edges.
        float oa = sa + da * (1 - sa);
        float k = oa > 0 ? 1 / oa : 0;
        float dr = float((d >> 16) & 255), dg = float((d >> 8) & 255), db = float(d & 255);
        uint32_t r = uint32_t(std::lround((cr * sa + dr * da * (1 - sa)) * k));
        uint32_t gg = uint32_t(std::lround((cg * sa + dg * da * (1 - sa)) * k));
        uint32_t b = uint32_t(std::lround((cb * sa + db * da * (1 - sa)) * k));
        uint32_t a = uint32_t(std::lround(oa * 255));
        row[gx + x] =
            (a << 24) | (std::min(r, 255u) << 16) | (std::min(gg, 255u) << 8) | std::min(b, 255u);
      }
    }
  }
  label->bitmap = std::move(bitmap);
  label->x = float(x0);
  label->y = float(y0);
  return label;
}

}  // namespace engine
