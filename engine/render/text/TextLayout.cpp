#include "engine/render/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/text/FontLibrary.h"
#include "engine/render/text/RichText.h"

namespace engine {

namespace {

bool IsBreakingSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x3000 || c == 0x200B;
}

bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF) ||
         (c >= 0x3000 && c <= 0x303F);
}

// Punctuation that must not start a line, and that must not end one.
bool NoBreakBefore(char32_t c) {
  static const char32_t k[] = U"，。、；：！？）」』”’》〉】〕…·,.;:!?)]}%";
  for (const char32_t* p = k; *p; ++p)
    if (*p == c) return true;
  return false;
}
bool NoBreakAfter(char32_t c) {
  static const char32_t k[] = U"（「『“‘《〈【〔([{";
  for (const char32_t* p = k; *p; ++p)
    if (*p == c) return true;
  return false;
}

struct Item {
  char32_t ch = 0;
  size_t source = 0;
  FontFace* face = nullptr;
  FontFace* metrics = nullptr;  // the face whose ascent and line height the line takes
  const FontFace::Glyph* glyph = nullptr;
  float advance = 0;
  Color color;
  bool newline = false;
};

// Fonts are opened at most this many pixels tall: a content file may ask for any size.
constexpr float kMaxFontPixels = 2048;

int PixelSizeOf(float units, float scale) {
  float px = units * scale;
  if (!(px >= 1)) return 1;  // also NaN
  return int(std::lround(std::min(px, kMaxFontPixels)));
}

// A size in units as a whole number in [1, the largest font], whatever the float holds.
int ClampedUnits(float units, float scale, bool up) {
  float most = std::max(1.f, std::floor(kMaxFontPixels / scale));
  if (!(units >= 1)) return 1;
  if (units >= most) return int(most);
  return int(up ? std::ceil(units) : std::floor(units));
}

void Decode(const std::u16string& s, size_t base, std::vector<std::pair<char32_t, size_t>>& out) {
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    size_t at = base + i;
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
        s[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    out.emplace_back(c, at);
  }
}

// Layouts in progress on this thread: the font caches are trimmed only between top-level ones
// (a hook running inside a layout may lay out too).
thread_local int layoutDepth = 0;

struct LayoutScope {
  LayoutScope() { ++layoutDepth; }
  ~LayoutScope() { --layoutDepth; }
  // Before each pass of a top-level layout: what an earlier pass placed is not kept.
  static void Trim() {
    if (layoutDepth == 1) FontLibrary::Shared().TrimCaches();
  }
};

void LayOnce(std::u16string_view text, const TextSettings& s, float size, TextLayoutResult& out) {
  LayoutScope::Trim();
  out.glyphs.clear();
  out.lines.clear();
  out.width = out.height = 0;
  out.fontSize = size;
  out.fits = true;
  out.missingGlyphs = false;
  FontLibrary& lib = FontLibrary::Shared();
  float scale = s.scale > 0 && std::isfinite(s.scale) ? s.scale : 1;
  int basePx = PixelSizeOf(size, scale);
  FontFace* baseFace = lib.Face(s.font, basePx, s.bold);
  // Characters with their faces.
  thread_local std::vector<Item> items;
  items.clear();
  thread_local std::vector<std::pair<char32_t, size_t>> cps;
  for (const RichRun& run : RichText::Parse(text, size, s.bold, s.font, s.richText)) {
    cps.clear();
    Decode(run.text, run.sourceIndex, cps);
    int px = PixelSizeOf(run.size, scale);
    Color color = run.color ? *run.color : Color(s.color.r, s.color.g, s.color.b, 1);
    FontFace* own = nullptr;  // the run's own font, opened when a letter comes from another
    for (auto [c, at] : cps) {
      Item it;
      it.ch = c;
      it.source = at;
      it.color = color;
      if (c == U'\r') continue;
      if (c == U'\n') {
        it.newline = true;
        it.face = lib.Face(run.font, px, run.bold);
        items.push_back(it);
        continue;
      }
      FontFace* f = lib.FaceFor(c, run.font, px, run.bold);
      if (!f) {
        out.missingGlyphs = true;
        f = lib.FaceFor(U'\u25A1', run.font, px, run.bold);  // a visible box, not nothing
        if (!f) continue;
        c = it.ch = U'\u25A1';
      }
      it.face = it.metrics = f;
      // A letter the table's preferred font draws keeps the line of the text's own font: its
      // taller line would push or cut a label laid out for that font.
      if (!lib.PreferredFor(c).empty()) {
        if (!own) own = lib.Face(run.font, px, run.bold);
        if (own) it.metrics = own;
      }
      it.glyph = &f->GetGlyph(c);
      it.advance = float(it.glyph->advance);
      items.push_back(it);
    }
  }
  if (items.empty()) return;
  float maxWidth = s.wrap && s.width > 0 ? s.width * scale : 1e30f;
  // Break into lines: [start, end) ranges of items (newlines excluded).
  struct Range {
    size_t start, end;
  };
  thread_local std::vector<Range> ranges;
  ranges.clear();
  size_t lineStart = 0;
  float x = 0;
  size_t lastBreak = std::string::npos;  // break allowed after this item
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& it = items[i];
    if (it.newline) {
      ranges.push_back({lineStart, i});
      lineStart = i + 1;
      x = 0;
      lastBreak = std::string::npos;
      continue;
    }
    bool space = IsBreakingSpace(it.ch);
    if (!space && x + it.advance > maxWidth && i > lineStart) {
      size_t cut = (lastBreak != std::string::npos && lastBreak >= lineStart) ? lastBreak + 1 : i;
      ranges.push_back({lineStart, cut});
      // Spaces at the start of the new line are dropped.
      while (cut < i && IsBreakingSpace(items[cut].ch)) ++cut;
      lineStart = cut;
      x = 0;
      for (size_t k = lineStart; k < i; ++k) x += items[k].advance;
      lastBreak = std::string::npos;
    }
    x += it.advance;
    char32_t next = i + 1 < items.size() ? items[i + 1].ch : 0;
    if (space || it.ch == U'-' ||
        ((IsCjk(it.ch) || IsCjk(next)) && !NoBreakBefore(next) && !NoBreakAfter(it.ch) &&
         next != 0xA0 && it.ch != 0xA0))
      lastBreak = i;
  }
  ranges.push_back({lineStart, items.size()});

  // Vertical metrics and placement.
  float y = 0;
  for (size_t li = 0; li < ranges.size(); ++li) {
    const Range& r = ranges[li];
    int ascent = 0, skip = 0;
    for (size_t k = r.start; k < r.end; ++k) {
      if (!items[k].metrics) continue;
      ascent = std::max(ascent, items[k].metrics->Ascent());
      skip = std::max(skip, items[k].metrics->LineSkip());
    }
    if (skip == 0) {
      FontFace* f = (r.end < items.size() && items[r.end].face) ? items[r.end].face : baseFace;
      if (f)
        ascent = f->Ascent(), skip = f->LineSkip();
      else
        skip = basePx, ascent = basePx * 4 / 5;
    }
    float height = li == 0 ? float(skip) : skip * s.lineSpacing;
    if (s.truncate && s.height > 0 && y + height > s.height * scale + 0.5f) {
      out.fits = false;
      break;
    }
    TextLine line;
    line.first = int(out.glyphs.size());
    line.top = y + height - skip;  // extra spacing goes above the line
    line.baseline = line.top + ascent;
    line.height = height;
    float pen = 0, width = 0;
    for (size_t k = r.start; k < r.end; ++k) {
      const Item& it = items[k];
      PlacedGlyph g;
      g.face = it.face;
      g.glyph = it.glyph;
      g.x = pen;
      g.baseline = line.baseline;
      g.advance = it.advance;
      g.color = it.color;
      g.ch = it.ch;
      g.source = it.source;
      g.line = int(out.lines.size());
      out.glyphs.push_back(g);
      pen += it.advance;
      if (!IsBreakingSpace(it.ch)) width = pen;
    }
    line.end = int(out.glyphs.size());
    line.width = width;
    out.lines.push_back(line);
    out.width = std::max(out.width, width);
    y += height;
  }
  out.height = y;
  if (s.width > 0 && out.width > s.width * scale + 0.5f) out.fits = false;
  if (s.height > 0 && out.height > s.height * scale + 0.5f) out.fits = false;

  // Alignment.
  float W = s.width * scale, H = s.height * scale;
  int h = int(s.alignment) % 3, v = int(s.alignment) / 3;
  float dy = v == 0 ? 0 : v == 1 ? std::round((H - out.height) / 2) : std::round(H - out.height);
  for (auto& line : out.lines) {
    float dx = h == 0 ? 0 : h == 1 ? std::round((W - line.width) / 2) : std::round(W - line.width);
    for (int k = line.first; k < line.end; ++k) {
      out.glyphs[k].x += dx;
      out.glyphs[k].baseline += dy;
    }
    line.top += dy;
    line.baseline += dy;
  }
}

}  // namespace

void TextLayout::Run(std::u16string_view text, const TextSettings& s, TextLayoutResult& out) {
  LayoutScope scope;
  if (!s.bestFit) {
    LayOnce(text, s, s.size, out);
    return;
  }
  float scale = s.scale > 0 && std::isfinite(s.scale) ? s.scale : 1;
  int lo = ClampedUnits(s.minSize, scale, true);
  int hi = std::max(lo, ClampedUnits(s.maxSize, scale, false));
  // The largest size that fits; fitting shrinks as the size grows.
  TextSettings probe = s;
  probe.truncate = false;
  int best = lo;
  while (lo <= hi) {
    int mid = lo + (hi - lo) / 2;
    LayOnce(text, probe, float(mid), out);
    if (out.fits) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  LayOnce(text, s, float(best), out);
}

Vec2 TextLayout::PreferredSize(std::u16string_view text, const TextSettings& settings) {
  TextSettings s = settings;
  s.wrap = false;
  s.truncate = false;
  s.bestFit = false;
  s.width = s.height = 0;
  s.scale = 1;
  LayoutScope scope;
  TextLayoutResult r;
  LayOnce(text, s, s.size, r);
  return {r.width, r.height};
}

std::vector<float> TextLayout::Advances(std::u16string_view text, const std::string& font,
                                        float size, bool bold) {
  TextSettings s;
  s.font = font;
  s.size = size;
  s.bold = bold;
  s.richText = false;
  s.wrap = false;
  s.truncate = false;
  LayoutScope scope;
  TextLayoutResult r;
  LayOnce(text, s, size, r);
  std::vector<float> out(text.size(), 0);
  for (const auto& g : r.glyphs)
    if (g.source < out.size()) out[g.source] = g.advance;
  return out;
}

}  // namespace engine
