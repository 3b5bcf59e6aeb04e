#include "engine/render/text/LabelCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <SDL2/SDL.h>

#include "engine/render/Bitmap.h"
#include "engine/render/text/FontLibrary.h"

namespace engine {

LabelCache& LabelCache::Shared() {
  // The faces outlive the cache at exit: its labels unpin their glyphs as they go.
  FontLibrary::Shared();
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
  bool shared = false;
  std::shared_ptr<const Label> label = Make(text, settings, &pictures_, shared);
  if (shared) ++stats_.sharedPictures;
  const size_t bytes =
      label->bitmap ? size_t(label->bitmap->Width()) * size_t(label->bitmap->Height()) * 4 : 0;
  labels_[key] = {label, frame_, bytes};
  bytes_ += bytes;
  return label;
}

void LabelCache::Trim(uint64_t frame, uint64_t frames) {
  frame_ = frame;
  if (bytes_ > budget_ && bytes_ > overBudgetAt_) DropOverBudget();
  if (frame % 120 != 0) return;
  for (auto it = labels_.begin(); it != labels_.end();) {
    if (it->second.label.use_count() == 1 && frame - it->second.lastUsed > frames) {
      bytes_ -= it->second.bytes;
      it = labels_.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(pictures_, [](const auto& p) { return p.second.expired(); });
  if (bytes_ <= budget_) overBudgetAt_ = 0;
}

void LabelCache::DropOverBudget() {
  std::vector<decltype(labels_)::iterator> unheld;
  for (auto it = labels_.begin(); it != labels_.end(); ++it)
    if (it->second.label.use_count() == 1) unheld.push_back(it);
  std::sort(unheld.begin(), unheld.end(),
            [](const auto& a, const auto& b) { return a->second.lastUsed < b->second.lastUsed; });
  for (auto it : unheld) {
    if (bytes_ <= budget_) break;
    bytes_ -= it->second.bytes;
    labels_.erase(it);
  }
  std::erase_if(pictures_, [](const auto& p) { return p.second.expired(); });
  overBudgetAt_ = bytes_;
}

std::shared_ptr<Label> LabelCache::Rasterize(std::u16string_view text,
                                             const TextSettings& settings) {
  bool shared = false;
  return Make(text, settings, nullptr, shared);
}

namespace {
// std::lround for the positions here, inlined (they are pixels of a label, far inside int).
inline int Round(float v) {
  return v >= 0 ? int(v + 0.5f) : -int(-v + 0.5f);
}

template <class T>
char* Put(char* out, T v) {
  std::memcpy(out, &v, sizeof v);
  return out + sizeof v;
}

// A glyph's row onto clear pixels: the same pixels as the blend in Make, without a branch per
// pixel (a glyph's edges made those mispredict). Filling these rows is the largest part of making
// a new label, and nearly every label is one opaque colour.
void OntoClear(uint32_t* row, const uint8_t* src, int width, uint32_t ca, uint32_t rgb) {
  int x = 0;
#ifdef __SSE2__
  if (ca == 255) {
    // Sixteen at a time: each coverage byte becomes a pixel's alpha (unpacked under zeros, it
    // lands in the top byte), the colour is or-ed in, and clear coverage stays all zero.
    const __m128i zero = _mm_setzero_si128();
    const __m128i colour = _mm_set1_epi32(int(rgb));
    for (; x + 16 <= width; x += 16) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
      const __m128i lo = _mm_unpacklo_epi8(zero, a), hi = _mm_unpackhi_epi8(zero, a);
      const __m128i q0 = _mm_unpacklo_epi16(zero, lo), q1 = _mm_unpackhi_epi16(zero, lo);
      const __m128i q2 = _mm_unpacklo_epi16(zero, hi), q3 = _mm_unpackhi_epi16(zero, hi);
      __m128i* out = reinterpret_cast<__m128i*>(row + x);
      _mm_storeu_si128(out, _mm_andnot_si128(_mm_cmpeq_epi32(q0, zero), _mm_or_si128(q0, colour)));
      _mm_storeu_si128(out + 1,
                       _mm_andnot_si128(_mm_cmpeq_epi32(q1, zero), _mm_or_si128(q1, colour)));
      _mm_storeu_si128(out + 2,
                       _mm_andnot_si128(_mm_cmpeq_epi32(q2, zero), _mm_or_si128(q2, colour)));
      _mm_storeu_si128(out + 3,
                       _mm_andnot_si128(_mm_cmpeq_epi32(q3, zero), _mm_or_si128(q3, colour)));
    }
    for (; x + 4 <= width; x += 4) {
      int32_t four;
      std::memcpy(&four, src + x, sizeof four);
      const __m128i a = _mm_unpacklo_epi16(zero, _mm_unpacklo_epi8(zero, _mm_cvtsi32_si128(four)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x),
                       _mm_andnot_si128(_mm_cmpeq_epi32(a, zero), _mm_or_si128(a, colour)));
    }
  }
#endif
  for (; x < width; ++x) {
    const uint32_t a = src[x];
    const uint32_t sa = ca == 255 ? a : (a * ca + 127) / 255;
    row[x] = (0u - uint32_t(a != 0)) & ((sa << 24) | rgb);
  }
}
}  // namespace

std::shared_ptr<Label> LabelCache::Make(std::u16string_view text, const TextSettings& settings,
                                        Pictures* pictures, bool& shared) {
  auto label = std::make_shared<Label>();
  TextLayout::Run(text, settings, label->layout);
  // Pinned before the hook runs: a layout it makes may trim the font caches.
  for (const auto& g : label->layout.glyphs)
    if (g.face && g.glyph) label->pins.Add(g.face, g.glyph);
  if (settings.afterLayout) settings.afterLayout(label->layout);
  const auto& glyphs = label->layout.glyphs;
  // Each drawn glyph once: its place (rounded once), its colour (most labels have one).
  struct Drawn {
    const PlacedGlyph* placed;
    int x, y;  // the bitmap's top-left, from the label's origin until the box is known
    uint32_t argb;
  };
  thread_local std::vector<Drawn> drawn;
  drawn.clear();
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -(1 << 30), y1 = -(1 << 30);
  Color lastColor{-1, -1, -1, -1};
  uint32_t lastArgb = 0;
  bool named = true;  // every drawn glyph has a face, so the picture can be named
  for (const auto& g : glyphs) {
    if (!g.glyph || g.glyph->width == 0) continue;
    const int gx = Round(g.x) + g.glyph->left;
    const int gy = Round(g.baseline) - g.glyph->top;
    x0 = std::min(x0, gx), y0 = std::min(y0, gy);
    x1 = std::max(x1, gx + g.glyph->width), y1 = std::max(y1, gy + g.glyph->height);
    if (!(g.color.r == lastColor.r && g.color.g == lastColor.g && g.color.b == lastColor.b &&
          g.color.a == lastColor.a)) {
      lastColor = g.color;
      const uint32_t cr = uint32_t(std::lround(Clamp01(g.color.r) * 255));
      const uint32_t cg = uint32_t(std::lround(Clamp01(g.color.g) * 255));
      const uint32_t cb = uint32_t(std::lround(Clamp01(g.color.b) * 255));
      const uint32_t ca = uint32_t(std::lround(Clamp01(g.color.a) * 255));
      lastArgb = (ca << 24) | (cr << 16) | (cg << 8) | cb;
    }
    if (!g.face) named = false;
    drawn.push_back({&g, gx, gy, lastArgb});
  }
  if (x1 <= x0 || y1 <= y0) return label;
  label->x = float(x0);
  label->y = float(y0);
  for (auto& d : drawn) d.x -= x0, d.y -= y0;
  // What the picture shows: each drawn glyph (its face and character), its colour and its place
  // in the picture, in drawing order (overlaps blend in that order). A glyph of no known face
  // cannot be named: no sharing then.
  if (!named) pictures = nullptr;
  std::string picture;
  std::weak_ptr<Bitmap>* slot = nullptr;
  if (pictures) {
    constexpr size_t kPerGlyph = sizeof(uint64_t) + sizeof(char32_t) + 3 * sizeof(int);
    picture.resize(2 * sizeof(int) + drawn.size() * kPerGlyph);
    char* out = Put(Put(picture.data(), x1 - x0), y1 - y0);
    for (const auto& d : drawn) {
      out = Put(out, d.placed->face->Serial());
      out = Put(out, d.placed->ch);
      out = Put(out, d.x);
      out = Put(out, d.y);
      out = Put(out, d.argb);
    }
    slot = &(*pictures)[picture];
    if (auto same = slot->lock()) {
      label->bitmap = std::move(same);
      shared = true;
      return label;
    }
  }
  auto bitmap = Bitmap::Create(x1 - x0, y1 - y0);
  if (!bitmap) return label;
  // The box of what is drawn so far: a glyph outside it lands on clear pixels only.
  int dx0 = 0, dy0 = 0, dx1 = 0, dy1 = 0;
  uint8_t* const pixels = static_cast<uint8_t*>(bitmap->Surface()->pixels);
  const size_t pitch = size_t(bitmap->Surface()->pitch);
  for (const auto& one : drawn) {
    const int gx = one.x, gy = one.y;
    const uint32_t argb = one.argb;
    const uint32_t cr = (argb >> 16) & 255, cg = (argb >> 8) & 255, cb = argb & 255;
    const uint32_t ca = argb >> 24;
    const uint32_t rgb = argb & 0xFFFFFF;
    const FontFace::Glyph& gl = *one.placed->glyph;
    const bool overDrawn = gx < dx1 && dx0 < gx + gl.width && gy < dy1 && dy0 < gy + gl.height;
    for (int y = 0; y < gl.height; ++y) {
      uint32_t* row = reinterpret_cast<uint32_t*>(pixels + size_t(gy + y) * pitch) + gx;
      const uint8_t* src = gl.alpha.data() + size_t(y) * gl.width;
      uint32_t under = 0;
      if (overDrawn)
        for (int x = 0; x < gl.width; ++x) under |= row[x];
      if (under == 0) {
        OntoClear(row, src, gl.width, ca, rgb);
        continue;
      }
      for (int x = 0; x < gl.width; ++x) {
        if (!src[x]) continue;
        uint32_t sa = (src[x] * ca + 127) / 255;
        uint32_t d = row[x];
        uint32_t da = d >> 24;
        if (da == 0) {  // the usual case: glyphs seldom overlap
          row[x] = (sa << 24) | rgb;
          continue;
        }
        // Straight-alpha "over", so soft edges keep the text's own colour.
        float fsa = sa / 255.f, fda = da / 255.f * (1 - fsa), oa = fsa + fda;
        auto mix = [&](uint32_t c, uint32_t dc) {
          return std::min(255u, uint32_t(std::lround((c * fsa + dc * fda) / oa)));
        };
        row[x] = (uint32_t(std::lround(oa * 255)) << 24) | (mix(cr, (d >> 16) & 255) << 16) |
                 (mix(cg, (d >> 8) & 255) << 8) | mix(cb, d & 255);
      }
    }
    if (dx1 <= dx0) {
      dx0 = gx, dy0 = gy, dx1 = gx + gl.width, dy1 = gy + gl.height;
    } else {
      dx0 = std::min(dx0, gx), dy0 = std::min(dy0, gy);
      dx1 = std::max(dx1, gx + gl.width), dy1 = std::max(dy1, gy + gl.height);
    }
  }
  if (slot) *slot = bitmap;
  label->bitmap = std::move(bitmap);
  return label;
}

}  // namespace engine
