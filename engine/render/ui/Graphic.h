#pragma once
// Base of every drawable UI element (image, raw image, text): a colour, whether the pointer can
// hit it, and how it paints itself into the frame. Its colour is multiplied by the transition tint
// of a selectable that targets it and by the alpha of the canvas groups above it. Drawn in
// hierarchy order within its canvas: later siblings above earlier ones, children above parents.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"

namespace engine {

class Bitmap;
class Shadow;
class UiEffect;
class UiPainter;
struct UiNode;

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  void SetAlpha(float alpha) { color.a = alpha; }
  // Transition colour of a selectable (multiplies `color`); eases towards `target` over
  // `duration` seconds of the engine's unscaled time (0: at once).
  void CrossFadeColor(Color target, float duration);
  Color Tint() const;
  Color FinalColor() const { return color * Tint(); }

  // Draws the element; `node` says where it is on screen and under which groups and clips.
  virtual void Populate(UiPainter& painter, const UiNode& node) {}
  // Whether a point (in local space) hits it; the rectangle by default.
  virtual bool HitTest(Vec2 local, const Rect& rect) const { return rect.Contains(local); }
  // Sizes a layout group asks for (0: no preference).
  virtual float PreferredWidth() const { return 0; }
  virtual float PreferredHeight() const { return 0; }

  // Effects that rework the picture (see UiEffect) add themselves while they are enabled.
  void AddEffect(UiEffect* effect);
  void RemoveEffect(UiEffect* effect);
  bool HasEffects() const { return !effects_.empty(); }
  // The picture after the effects, in the order they were added; `rect` (bitmap pixels) becomes
  // the result's. A null source (an image without a sprite) is a plain white picture.
  const Bitmap* ApplyEffects(const Bitmap* source, Rect& rect);
  // Drop shadows (see Shadow) add themselves while they are enabled; the frame draws a copy of
  // the graphic for each, before the graphic itself.
  void AddShadow(Shadow* shadow);
  void RemoveShadow(Shadow* shadow);
  const std::vector<Ref<Shadow>>& Shadows() const { return shadows_; }

 protected:
  template <class T>
  static void DescribeGraphic(FieldList<T>& f) {
    f.Field("color", static_cast<Color T::*>(&Graphic::color));
    f.Field("raycastTarget", static_cast<bool T::*>(&Graphic::raycastTarget));
  }

 private:
  Color tintFrom_ = Color::White();
  Color tintTo_ = Color::White();
  double tintStart_ = 0;
  float tintDuration_ = 0;
  std::vector<Ref<UiEffect>> effects_;
  std::vector<Ref<Shadow>> shadows_;
};

}  // namespace engine
