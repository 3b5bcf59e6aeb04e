#pragma once
// A sprite drawn over the element's rectangle, tinted by `color`.
//   Simple: stretched over the rectangle (or fitted inside it with preserveAspect).
//   Sliced: 9-slice by the sprite's border; the corners keep their size (shrunk evenly when the
//     rectangle is smaller than two borders), edges and centre stretch.
//   Filled: only the `fillAmount` part (0..1): Horizontal from the left (origin 0) or right (1);
//     Vertical from the bottom (0) or top (1); Radial90 about a corner (0 bottom-left, 1 top-left,
//     2 top-right, 3 bottom-right); Radial180 about an edge's middle (0 bottom, 1 left, 2 top,
//     3 right); Radial360 about the centre starting at the bottom (0), right (1), top (2) or left
//     (3); radial fills turn clockwise unless fillClockwise is false. Angles are measured on the
//     sprite as if it were square, so half a radial fill covers half of it.
// Without a sprite it is a plain rectangle of `color`. Tiled draws as Sliced. Effects on the
// object (UIDissolve, UIShiny) rework the picture before it is drawn.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  bool preserveAspect = false;
  bool fillCenter = true;
  FillMethod fillMethod = FillMethod::Radial360;
  float fillAmount = 1;
  bool fillClockwise = true;
  int fillOrigin = 0;
  float pixelsPerUnitMultiplier = 1;

  static void Describe(FieldList<Image>& f);

  void SetSprite(std::shared_ptr<Sprite> s) { sprite = std::move(s); }
  void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }
  // Sizes the rectangle to the sprite's pixel size.
  void SetNativeSize();

  void Populate(UiPainter& painter, const UiNode& node) override;
  float PreferredWidth() const override;
  float PreferredHeight() const override;

 private:
  Rect AspectFitted(Rect r) const;
  // `tex` and `src`: the picture to draw (the sprite's, or what the effects made of it).
  void PaintSliced(UiPainter& painter, const Bitmap* tex, Rect src, Rect r, Color c) const;
  void PaintFilled(UiPainter& painter, const Bitmap* tex, Rect src, Rect r, Color c) const;
  void PaintRadial(UiPainter& painter, const Bitmap* tex, Rect src, Rect r, Color c) const;
};

}  // namespace engine
