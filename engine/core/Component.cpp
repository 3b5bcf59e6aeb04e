#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

// A component with two floats of its own fits a 128-byte block, its flags beside them; the
// frame walks thousands.
static_assert(sizeof(void*) != 8 || sizeof(Component) <= 120);

Component::~Component() {
  // Normally the destroy sweep took it out of the hook lists; a component freed another way
  // (with a template, or a tree released while dispatching) must not stay there.
  if (world_) world_->Unregister(*this);
  Sever();
}

// The base contact hooks do nothing but tell the physics step that the type does not override them.
void Component::OnTriggerEnter2D(Collider2D&) {
  contactHookDefault_ = true;
}
void Component::OnTriggerStay2D(Collider2D&) {
  contactHookDefault_ = true;
}
void Component::OnTriggerExit2D(Collider2D*) {
  contactHookDefault_ = true;
}
void Component::OnCollisionEnter2D(Collision2D&) {
  contactHookDefault_ = true;
}
void Component::OnCollisionStay2D(Collision2D&) {
  contactHookDefault_ = true;
}
void Component::OnCollisionExit2D(Collision2D&) {
  contactHookDefault_ = true;
}

const std::string& Component::TypeName() const {
  static const std::string unknown = "Component";
  return type_ ? type_->Name() : unknown;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (owner_ && !destroyed_) Engine::Current().World().OnEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroyed_ && owner_ && owner_->ActiveInHierarchy();
}

TaskHandle Component::StartCoroutine(Task task, std::string name, std::source_location where) {
  if (!owner_ || destroyed_ || !owner_->ActiveInHierarchy()) {
    Log::Error("[" + TypeName() + "] Coroutine couldn't be started because the game object '" +
               (owner_ ? ToUtf8(owner_->Name()) : std::string("?")) + "' is inactive!");
    return {};
  }
  return Engine::Current().Tasks().Start(this, std::move(task), std::move(name), where);
}

void Component::StopCoroutine(const TaskHandle& handle) {
  if (!handle.Valid()) return;
  if (handle.State()->owner.Get() != this) return;
  Engine::Current().Tasks().Stop(handle.State());
}

void Component::StopAllCoroutines() {
  Engine::Current().Tasks().StopAllOf(this);
}

size_t Component::RunningTaskCount() const {
  size_t n = 0;
  if (tasks_)
    for (auto& w : *tasks_)
      if (auto s = w.lock(); s && !s->done) ++n;
  return n;
}

}  // namespace engine
