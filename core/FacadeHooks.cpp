#include "core/FacadeHooks.h"

#include "engine/core/Engine.h"

namespace zuvo {

FacadeHooks& FacadeHooks::Current() {
  return engine::Engine::Current().Local<FacadeHooks>();
}

}  // namespace zuvo
