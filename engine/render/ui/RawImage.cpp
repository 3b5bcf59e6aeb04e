/*
 * Draws a chosen part of a picture into the node's rectangle, or a plain quad in the final colour
 * when there is no picture to show.
 */
#include "engine/render/ui/RawImage.h"

#include "engine/render/RenderFields.h"
#include "engine/render/ui/UiFrame.h"
#include "engine/render/ui/UiPainter.h"

namespace engine {

void RawImage::Describe(FieldList<RawImage>& f) {
  DescribeGraphic(f);
  f.Field("texture", &RawImage::texture);
  f.Field("uvRect", &RawImage::uvRect);
}

void RawImage::Populate(UiPainter& painter, const UiNode& node) {
  if (!texture || !texture->Pixels()) {
    painter.Quad(nullptr, {}, node.local, FinalColor());
    return;
  }
  float w = float(texture->Width()), h = float(texture->Height());
  // A negative size mirrors the picture: uvRect (1, 0, -1, 1) gives u0 = 0, uw = 1 and flipX, the
  // whole picture reversed.
  bool flipX = uvRect.width < 0, flipY = uvRect.height < 0;
  float u0 = std::min(uvRect.x, uvRect.x + uvRect.width);
  float v0 = std::min(uvRect.y, uvRect.y + uvRect.height);
  float uw = std::fabs(uvRect.width), vh = std::fabs(uvRect.height);
  // Clamped to the picture: repeating is not supported.
  u0 = Clamp01(u0), v0 = Clamp01(v0);
  uw = std::min(uw, 1 - u0), vh = std::min(vh, 1 - v0);
  // Fractions count from the bottom, source rows from the top. For a 200-high picture, y 0.5 and
  // height 0.5 give rows 0 to 100, the upper half.
  Rect src{u0 * w, (1 - v0 - vh) * h, uw * w, vh * h};
  const Bitmap* tex = texture->Pixels();
  if (HasEffects()) tex = ApplyEffects(tex, src);
  painter.Quad(tex, src, node.local, FinalColor(), flipX, flipY);
}

}  // namespace engine
