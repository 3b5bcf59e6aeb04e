#include "engine/render/SpriteRenderer.h"

#include "engine/render/ui/UiPainter.h"

namespace engine {

void SpriteRenderer::Describe(FieldList<SpriteRenderer>& f) {
  DescribeRenderer(f);
  f.Field("sprite", &SpriteRenderer::sprite);
  f.Field("color", &SpriteRenderer::color);
  f.Field("flipX", &SpriteRenderer::flipX);
  f.Field("flipY", &SpriteRenderer::flipY);
  f.Field("drawMode", &SpriteRenderer::drawMode);
  f.Field("size", &SpriteRenderer::size);
}

Rect SpriteRenderer::LocalBounds() const {
  if (!sprite) return {};
  Vec2 px = sprite->PixelSize();
  float w = drawMode == DrawMode::Sliced ? size.x : px.x / sprite->PixelsPerUnit();
  float h = drawMode == DrawMode::Sliced ? size.y : px.y / sprite->PixelsPerUnit();
  Vec2 p = sprite->Pivot();
  return {-p.x * w, -p.y * h, w, h};
}

void SpriteRenderer::Paint(UiPainter& painter, const Affine2& worldToScreen) {
  if (!sprite) return;
  painter.SetToScreen(worldToScreen * WorldAffine(), 1);
  Rect r = LocalBounds();
  if (drawMode == DrawMode::Sliced && sprite->Border() != Vec4{}) {
    // World units to sprite pixels for the border.
    float ppu = sprite->PixelsPerUnit();
    Vec4 b = sprite->Border();
    Rect src = sprite->TextureRect();
    float l = b.x / ppu, bo = b.y / ppu, ri = b.z / ppu, t = b.w / ppu;
    float sx[4] = {src.x, src.x + b.x, src.x + src.width - b.z, src.x + src.width};
    float sy[4] = {src.y + src.height, src.y + src.height - b.y, src.y + b.w, src.y};
    float dx[4] = {r.x, r.x + l, r.x + r.width - ri, r.x + r.width};
    float dy[4] = {r.y, r.y + bo, r.y + r.height - t, r.y + r.height};
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) {
        Rect s{sx[col], sy[row + 1], sx[col + 1] - sx[col], sy[row] - sy[row + 1]};
        Rect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
        if (s.width > 0 && s.height > 0 && d.width > 0 && d.height > 0)
          painter.Quad(sprite->Texture(), s, d, color);
      }
    return;
  }
  painter.Quad(sprite->Texture(), sprite->TextureRect(), r, color, flipX, flipY);
}

}  // namespace engine
