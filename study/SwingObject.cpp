/*
 * Starts endless yoyo turns once, first on its own object and then on its active direct children.
 * Each StartSwinging call leaves the angle and time it drew in shared fields, and the child loop
 * passes those fields to the next call, so the order of the children shapes the row.
 */
#include "study/SwingObject.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace zuvo {

void SwingObject::Describe(engine::FieldList<SwingObject>& f) {
  f.Field("minSwingAngle", &SwingObject::minSwingAngle)
      .Field("maxSwingAngle", &SwingObject::maxSwingAngle)
      .Field("minSwingTime", &SwingObject::minSwingTime)
      .Field("maxSwingTime", &SwingObject::maxSwingTime)
      .Field("angleReductionRate", &SwingObject::angleReductionRate)
      .Field("timeDelayPerChild", &SwingObject::timeDelayPerChild);
}

void SwingObject::Register() {
  engine::ComponentType::Register<SwingObject>("SwingObject");
}

void SwingObject::Start() {
  minSwingAngle = 10;
  maxSwingAngle = 10;
  minSwingTime = 1;
  maxSwingTime = 2;
  StartSwinging(gameObject(), 10, 1);
  std::vector<engine::GameObject*> children;
  for (const auto& child : gameObject()->Children())
    if (child->ActiveInHierarchy()) children.push_back(child.get());
  for (engine::GameObject* child : children) {
    child->SetName(child->Name() + u"[Swing]");
    // Without the random part the object gets 0.65 x 10 = 6.5 degrees, the first child about 4.2
    // and the second about 2.7.
    StartSwinging(child, _swingAngle, _swingTime);
  }
}

void SwingObject::StartSwinging(engine::GameObject* t, float parentAngle, float parentTime) {
  const float r = engine::Random::Range(-5.f, 5.f);
  const float q = engine::Random::Range(-0.2f, 0.2f);
  _timeDelay = (1 - angleReductionRate) * timeDelayPerChild;
  // The random part can outweigh a small inherited angle: 0.65 x 4 - 5 = -2.4, which only starts
  // the swing from the other side.
  _swingAngle = r + angleReductionRate * parentAngle;
  _swingTime = q + parentTime;
  // The fields are already written here, so a null target still moves the chain of values on.
  if (!t) return;
  // A long row of children drifts in time; a swing never gets shorter than a tenth of a second.
  const float duration = std::max(0.1f, _swingTime);
  engine::TweenLocalRotate(t, {0, 0, _swingAngle}, duration, engine::RotateMode::Beyond360)
      .From(engine::Vec3{0, 0, -_swingAngle})
      .SetDelay(_timeDelay)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace zuvo
