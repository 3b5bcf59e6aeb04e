/*
 * Draws the text as one cached label bitmap on a quad. Paint works out the on-screen pixel scale,
 * fetches a label from the shared LabelCache when its inputs have changed, and places the quad
 * about the origin by anchor. The scale is part of the cache key, so zooming fetches a label
 * rasterised at the new size.
 */
#include "engine/render/TextMesh.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Utf.h"
#include "engine/render/Bitmap.h"
#include "engine/render/ui/UiPainter.h"

namespace engine {

void TextMesh::Describe(FieldList<TextMesh>& f) {
  DescribeRenderer(f);
  f.Field("text", &TextMesh::text);
  f.Field("font", &TextMesh::font);
  f.Field("fontSize", &TextMesh::fontSize);
  f.Field("characterSize", &TextMesh::characterSize);
  f.Field("bold", &TextMesh::bold);
  f.Field("richText", &TextMesh::richText);
  f.Field("anchor", &TextMesh::anchor);
  f.Field("alignment", &TextMesh::alignment);
  f.Field("lineSpacing", &TextMesh::lineSpacing);
  f.Field("color", &TextMesh::color);
}

void TextMesh::Paint(UiPainter& painter, const Affine2& worldToScreen) {
  if (text.empty() || fontSize <= 0 || characterSize <= 0) return;
  Affine2 toScreen = worldToScreen * WorldAffine();
  // Local units are label pixels scaled by characterSize / 10.
  float unit = characterSize / 10;
  Affine2 local = toScreen * Affine2::Scale(unit, unit);
  // The square root of the area factor gives one scale even under uneven stretching. At 108 screen
  // pixels per world unit and characterSize 0.1, unit is 0.01 and scale 1.08.
  float scale = std::sqrt(std::fabs(local.Determinant()));
  if (scale <= 0) return;
  TextSettings s;
  s.font = font;
  s.size = fontSize;
  s.bold = bold;
  s.richText = richText;
  s.scale = scale;
  s.wrap = false;
  s.truncate = false;
  s.alignment = TextAnchor(int(alignment) % 3);
  s.lineSpacing = lineSpacing;
  // Alpha stays out of the label and its key and is applied at the quad, so a fade reuses the same
  // bitmap.
  s.color = {color.r, color.g, color.b, 1};
  KeyInputs inputs{text,      font,      fontSize,  scale,    lineSpacing, s.color.r,
                   s.color.g, s.color.b, bold,      richText, int(alignment) % 3};
  if (!label_ || !(inputs == keyInputs_)) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "\x1emesh|%s|%g|%d%d|%g|%d|%g|%g,%g,%g", font.c_str(),
                  fontSize, bold, richText, scale, int(alignment) % 3, lineSpacing, s.color.r,
                  s.color.g, s.color.b);
    std::string key = ToUtf8(text) + buf;
    // %g keeps six digits, so inputs that differ by less still format to the held key and keep the
    // label.
    if (!label_ || key != key_) {
      label_ = LabelCache::Shared().Get(key, text, s);
      key_ = std::move(key);
    } else {
      LabelCache::Shared().CountHit();
    }
    keyInputs_ = std::move(inputs);
  } else {
    LabelCache::Shared().CountHit();
  }
  if (!label_ || !label_->bitmap) return;
  const Bitmap& b = *label_->bitmap;
  // The block of lines (label pixels, y up) placed about the origin by the anchor. Layout put
  // aligned lines about x = 0: left-aligned ones start there, centred ones centre there.
  float w = label_->layout.width / scale, h = label_->layout.height / scale;
  // The remainder by 3 is the column: 0 left, 1 centre, 2 right. With w = 200, a centred block
  // starts at -100.
  float blockLeft = -w * 0.5f * float(int(alignment) % 3);
  float wantLeft = -w * 0.5f * float(int(anchor) % 3);
  // Row 0 puts the block's top at the origin, row 1 half its height above, and row 2 its whole
  // height above.
  float top = h * 0.5f * float(int(anchor) / 3);
  Rect dst{wantLeft - blockLeft + label_->x / scale, top - (label_->y + b.Height()) / scale,
           b.Width() / scale, b.Height() / scale};
  painter.SetToScreen(local, 1);
  painter.Quad(&b, {0, 0, float(b.Width()), float(b.Height())}, dst,
               Color{1, 1, 1, color.a} * MaterialTint());
}

}  // namespace engine
