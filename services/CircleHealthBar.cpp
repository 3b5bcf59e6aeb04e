/*
 * Shows healthValue as a ring and a knob. DOValue() only changes the number; Update() calls Show()
 * each frame, which makes the change visible.
 */
#include "services/CircleHealthBar.h"

#include "engine/core/GameObject.h"
#include "engine/tween/PropertyTweens.h"

namespace zuvo {

void CircleHealthBar::Describe(engine::FieldList<CircleHealthBar>& f) {
  f.Field("bar", &CircleHealthBar::bar)
      .Field("button", &CircleHealthBar::button)
      .Field("healthValue", &CircleHealthBar::healthValue);
}

void CircleHealthBar::Show() {
  // 100 gives a fill of 0.5. For 50 the fill is 0.25 and the knob stands at -0.25 * 360 = -90
  // degrees.
  float fill = healthValue / 100.f * 180.f / 360.f;
  if (engine::Image* image = bar.Get()) image->SetFillAmount(fill);
  if (engine::RectTransform* knob = button.Get())
    knob->gameObject()->SetLocalEulerAngles({0, 0, -fill * 360.f});
}

engine::Tween CircleHealthBar::DOValue(float endValue, float duration) {
  engine::Ref<CircleHealthBar> me(this);
  return engine::TweenProperty(
             me, [](CircleHealthBar& c) { return c.healthValue; },
             [](CircleHealthBar& c, float v) { c.healthValue = v; }, endValue, duration)
      .SetTarget(gameObject());
}

}  // namespace zuvo
