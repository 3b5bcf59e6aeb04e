#pragma once
// A sprite in world space: its pixel size divided by the sprite's pixels per unit, placed about
// the sprite's pivot, tinted by `color` and its material's tint, optionally mirrored. In Sliced
// mode it is drawn 9-slice at `size` (world units) instead of its natural size.
//   Material: a texture offset of "_MainTex" scrolls the picture inside its rectangle, repeating.
//   Masks: with a mask interaction the picture is cut by the enabled SpriteMasks (Simple mode;
//     see SpriteMask), texel by texel into a copy made again only when the sprite, a mask or
//     their placement changes.
//   Skin: a SpriteSkin on the object draws the picture over its bent mesh instead.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteSkin;

class SpriteRenderer : public Renderer2D {
 public:
  enum class DrawMode { Simple, Sliced };
  enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  DrawMode drawMode = DrawMode::Simple;
  Vec2 size{1, 1};
  MaskInteraction maskInteraction = MaskInteraction::None;

  static void Describe(FieldList<SpriteRenderer>& f);
  // The drawn rectangle in local units (empty without a sprite).
  Rect LocalBounds() const;
  // The drawn rectangle's world box; the object's point without a sprite.
  Rect WorldBounds() const override;
  void Paint(UiPainter& painter, const Affine2& worldToScreen) override;
  // The skin that bends this renderer (SpriteSkin sets itself while enabled).
  void SetSkin(SpriteSkin* skin);

 private:
  void PaintSliced(UiPainter& painter, Rect r, Color c) const;
  void PaintScrolled(UiPainter& painter, const Bitmap* tex, Rect src, Rect r, Color c,
                     Vec2 offset) const;
  void PaintSkinned(UiPainter& painter, SpriteSkin& skin, Color c) const;
  // The picture cut by the masks; false when nothing of it shows.
  bool MaskedPicture(const Affine2& toWorld, const Bitmap*& tex, Rect& src);

  Ref<SpriteSkin> skin_;
  std::shared_ptr<Bitmap> masked_;
  std::vector<float> maskKey_;
  bool slicedMaskWarned_ = false;
};

}  // namespace engine
