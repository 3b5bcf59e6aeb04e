#include "services/TimeManager.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace zuvo {

void TimeManager::BulletTimeEffect() {
  engine::Time& time = engine::Engine::Current().Time();
  time.SetTimeScale(_slowdownFactor);
  time.SetFixedDeltaTime(time.TimeScale() * kFixedStep);
}

void TimeManager::Update() {
  engine::Time& time = engine::Engine::Current().Time();
  float length = slowdownLength > 0 ? slowdownLength : 1e-6f;
  float scale = std::clamp(time.TimeScale() + time.UnscaledDeltaTime() / length, 0.f, 1.f);
  time.SetTimeScale(scale);
  // The fixed step follows the time scale back, so physics steps normally once it is 1 again.
  time.SetFixedDeltaTime(scale * kFixedStep);
}

void TimeManager::OnDisable() {
  engine::Time& time = engine::Engine::Current().Time();
  time.SetTimeScale(1);
  time.SetFixedDeltaTime(kFixedStep);
}

}  // namespace zuvo
