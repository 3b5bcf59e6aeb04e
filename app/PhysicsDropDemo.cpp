/*
 * Start makes all the copies at once and keeps a reference to each one's body; Update only counts
 * over that list at its interval. The list is not refilled later, so the total reported stays what
 * Start dropped.
 */
#include "app/PhysicsDropDemo.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Utf.h"

namespace zuvo {

void PhysicsDropDemo::Describe(engine::FieldList<PhysicsDropDemo>& f) {
  f.Field("prefab", &PhysicsDropDemo::prefab);
  f.Field("count", &PhysicsDropDemo::count);
  f.Field("minX", &PhysicsDropDemo::minX);
  f.Field("maxX", &PhysicsDropDemo::maxX);
  f.Field("startY", &PhysicsDropDemo::startY);
  f.Field("spacing", &PhysicsDropDemo::spacing);
  f.Field("reportEvery", &PhysicsDropDemo::reportEvery);
}

void PhysicsDropDemo::Start() {
  engine::GameObject* original = prefab.Get();
  if (!original) {
    engine::Log::Error("[PhysicsDropDemo] no prefab to drop");
    return;
  }
  for (int i = 0; i < count; ++i) {
    // Each copy draws its place, then its turn. Adding, removing or reordering draws would change
    // the layout a given seed produces.
    float x = engine::Random::Range(minX, maxX);
    float turn = engine::Random::Range(0.f, 90.f);
    engine::GameObject* copy = engine::Instantiate(original, gameObject());
    char name[32];
    std::snprintf(name, sizeof name, "箱子%02d", i + 1);
    copy->SetName(engine::ToUtf16(name));
    // With the defaults the first copy starts at y = 3, the second at 3.7 and the twentieth at
    // 16.3.
    copy->SetPosition({x, startY + spacing * static_cast<float>(i), 0});
    copy->SetLocalEulerAngles({0, 0, turn});
    // Activated last, so the copy wakes already named, placed and turned.
    copy->SetActive(true);
    // A copy without a body still appears in the scene but is left out of the counts.
    if (auto* rb = copy->GetComponent<engine::Rigidbody2D>()) bodies_.emplace_back(rb);
  }
  engine::Log::Info("[PhysicsDropDemo] dropped " + std::to_string(bodies_.size()) + " bodies");
}

int PhysicsDropDemo::Asleep() const {
  int n = 0;
  // A body that no longer exists adds nothing here, though Dropped() still includes it.
  for (auto& rb : bodies_) n += rb && rb->IsSleeping();
  return n;
}

void PhysicsDropDemo::Update() {
  int64_t frame = engine::Engine::Current().Time().FrameCount();
  // Zero or less turns reports off, and testing it first keeps the modulo from dividing by zero.
  if (reportEvery <= 0 || frame % reportEvery != 0) return;
  engine::Log::Info("[PhysicsDropDemo] frame " + std::to_string(frame) + ": " +
                    std::to_string(Dropped()) + " bodies, " + std::to_string(Asleep()) + " asleep");
}

}  // namespace zuvo
