/*
 * Shifts the object sideways on each update by a step taken from the simulated tilt, and turns a
 * line that exists only while the component is enabled. Start measures the range that Update later
 * clamps to.
 */
#include "services/GravitySensor.h"

#include <algorithm>
#include <cmath>

#include "core/HZuvoExtension.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"

namespace zuvo {

void GravitySensor::Describe(engine::FieldList<GravitySensor>& f) {
  f.Field("SimulatedGravity", &GravitySensor::SimulatedGravity)
      .Field("speed", &GravitySensor::speed);
}

void GravitySensor::Start() {
  auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  float w = rect ? rect->Size().x : 0;
  // Half of the width left free: a screen of 1080 and a marker of 200 give 440 to either side of
  // local x 0.
  xMaxHalf = (static_cast<float>(engine::Screen::Width()) - w) * 0.5f;
  speed = 1;
}

void GravitySensor::OnEnable() {
  engine::GameObject* parent = gameObject()->Parent();
  engine::GameObject* g = engine::GameObject::Create(u"line", parent);
  g->SetSiblingIndex(gameObject()->SiblingIndex());
  g->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 10});
  g->AddComponent<engine::Image>()->color = {1, 0, 0, 1};
  HZuvoExtension::Zuvo_ScreenToWorldPoint(g, 0.75f * engine::Screen::Width(),
                                          0.875f * engine::Screen::Height());
  line.Reset(g);
}

void GravitySensor::OnDisable() {
  if (engine::GameObject* g = line.Get()) engine::Destroy(g);
  line.Reset();
}

void GravitySensor::Update() {
  // Cut to two decimals towards zero: 0.129 at speed 1 becomes 0.12, and a product below 0.01
  // moves nothing.
  float s = std::trunc(SimulatedGravity * speed * 100.f) / 100.f;
  // asin below is defined only for -1 to 1; a larger value would give NaN as the angle.
  s = std::clamp(s, -1.f, 1.f);
  gameObject()->Translate({s, 0, 0});
  if (engine::GameObject* g = line.Get()) {
    // Whole degrees, for example 0.6 gives 36.87, cut to 36 and applied as -36.
    float a = std::trunc(std::asin(s) * 180.f / 3.14159265f);
    g->SetLocalEulerAngles({0, 0, -a});
  }
  engine::Vec3 p = gameObject()->LocalPosition();
  gameObject()->SetLocalPosition({std::clamp(p.x, -xMaxHalf, xMaxHalf), p.y, 0});
}

}  // namespace zuvo
