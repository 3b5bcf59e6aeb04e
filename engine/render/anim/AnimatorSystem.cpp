/*
 * Keeps one stepping system per engine in a process-wide list and runs its animators from a hook
 * in the Update phase. The hook owns the system while the list holds only a weak pointer, so a
 * system ends when its hook goes. Step works from a copy of the animator list made of Refs,
 * because events fired by an update may add, remove or destroy animators.
 */
#include "engine/render/anim/AnimatorSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/anim/Animator.h"

namespace engine {

namespace {
struct Registered {
  Engine* engine;
  std::weak_ptr<AnimatorSystem> system;
};
std::vector<Registered>& Registry() {
  static std::vector<Registered> r;
  return r;
}
// The event that threw may have destroyed the animator's object.
std::string Who(const Ref<Animator>& ref) {
  return ref ? ToUtf8(ref->gameObject()->Name()) : "(destroyed)";
}
}  // namespace

std::shared_ptr<AnimatorSystem> AnimatorSystem::Of(Engine& engine) {
  auto& registry = Registry();
  // A system dies with its engine's hooks; a later engine may reuse the address.
  std::erase_if(registry, [](const Registered& r) { return r.system.expired(); });
  for (auto& r : registry)
    if (r.engine == &engine)
      if (auto s = r.system.lock()) return s;
  auto system = std::make_shared<AnimatorSystem>();
  Engine* e = &engine;
  // The captured shared pointer keeps the system alive once the caller drops its own; a weak
  // capture would let the registry entry expire.
  engine.AddHook(Phase::Update, [system, e] {
    system->Step(e->Time().DeltaTime(), e->Time().UnscaledDeltaTime());
  });
  registry.push_back({&engine, system});
  return system;
}

void AnimatorSystem::Add(Animator* animator) {
  // A second Add of the same animator is ignored, so it is not updated twice in one step.
  if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end())
    animators_.push_back(animator);
}

void AnimatorSystem::Remove(Animator* animator) {
  std::erase(animators_, animator);
}

void AnimatorSystem::Step(float deltaTime, float unscaledDeltaTime) {
  stepping_.clear();
  // An animator added during the loop below is not in this copy and gets its first update in the
  // next step.
  for (Animator* a : animators_) stepping_.emplace_back(a);
  for (auto& ref : stepping_) {
    Animator* a = ref.Get();
    // Disabled or deactivated by an earlier animator's event in this step.
    if (!a || !a->IsActiveAndEnabled()) continue;
    try {
      a->Update(a->updateMode == Animator::UpdateMode::UnscaledTime ? unscaledDeltaTime
                                                                    : deltaTime);
    } catch (const std::exception& ex) {
      Log::Error("[Animator] " + Who(ref) + ": " + ex.what());
    } catch (...) {
      Log::Error("[Animator] " + Who(ref) + ": unknown exception");
    }
  }
  stepping_.clear();
}

}  // namespace engine
