/*
 * Pairs World::Enter with World::Leave over a scope's lifetime, handing back the value Enter
 * returned so nested scopes unwind in order. With no engine, world_ stays null and both calls are
 * skipped.
 */
#include "engine/core/DispatchScope.h"

#include "engine/core/Engine.h"
#include "engine/core/World.h"

namespace engine {

DispatchScope::DispatchScope(GameObject* object, Component* running)
    : world_(Engine::HasCurrent() ? &Engine::Current().World() : nullptr), object_(object) {
  if (world_) previous_ = world_->Enter(object_, running);
}

DispatchScope::DispatchScope(World& world, GameObject* object, Component* running)
    : world_(&world), object_(object) {
  previous_ = world_->Enter(object_, running);
}

DispatchScope::~DispatchScope() {
  if (world_) world_->Leave(object_, previous_);
}

}  // namespace engine
