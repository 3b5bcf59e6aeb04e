#include "core/FacadeHooks.h"

#include "engine/core/Engine.h"
#include "util/IDebug.h"

namespace zuvo {

FacadeHooks& FacadeHooks::Current() {
  return engine::Engine::Current().Local<FacadeHooks>();
}

void FacadeHooks::ReportEmpty(std::string_view name) {
  if (reported_.count(name)) return;
  reported_.emplace(name);
  IDebug::Debug::LogWarning("[HZuvo] hook " + std::string(name) + " is not wired; skipped");
}

}  // namespace zuvo
