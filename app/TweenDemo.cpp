/*
 * Loads the template at `demo` and instantiates its root under this object, logging an error and
 * creating nothing when the template or its root is missing.
 */
#include "app/TweenDemo.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/core/Utf.h"

namespace zuvo {

void TweenDemo::Start() {
  auto source = engine::Engine::Current().Assets().Load<engine::Template>(demo);
  if (!source || !source->Root()) {
    engine::Log::Error("[TweenDemo] no template " + demo);
    return;
  }
  engine::GameObject* copy = engine::Instantiate(source->Root(), gameObject(), false);
  if (!copy) return;
  // Gives the copy exactly the template root's name, which the log line prints.
  copy->SetName(source->Root()->Name());
  engine::Log::Info("[TweenDemo] " + engine::ToUtf8(copy->Name()) + " made");
}

}  // namespace zuvo
