#pragma once
// The countdown ring of the rudder wheel: a radial image filled to half a circle at 100 and a knob
// turned with it (100 turns the knob 180 degrees clockwise).
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/tween/Tween.h"

namespace zuvo {

class CircleHealthBar : public engine::Component {
 public:
  engine::Ref<engine::Image> bar;
  engine::Ref<engine::RectTransform> button;
  float healthValue = 100;

  static void Describe(engine::FieldList<CircleHealthBar>& f);

  // A tween of healthValue with the ring as its target (killing the ring's tweens stops it).
  engine::Tween DOValue(float endValue, float duration);
  void Show();

 protected:
  void Update() override { Show(); }
};

}  // namespace zuvo
