#pragma once
// A sprite in world space: its pixel size divided by the sprite's pixels per unit, placed about
// the sprite's pivot, tinted by `color`, optionally mirrored. In Sliced mode it is drawn 9-slice
// at `size` (world units) instead of its natural size.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer2D {
 public:
  enum class DrawMode { Simple, Sliced };

  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  DrawMode drawMode = DrawMode::Simple;
  Vec2 size{1, 1};

  static void Describe(FieldList<SpriteRenderer>& f);
  // The drawn rectangle in local units (empty without a sprite).
  Rect LocalBounds() const;
  void Paint(UiPainter& painter, const Affine2& worldToScreen) override;
};

}  // namespace engine
