/*
 * Times a scene load from the facade's start event to the engine's loaded notification and logs
 * both ends. The two handlers share _loadStartTime, so the start must be heard first for the
 * duration to fit that load. OnEnable registers both listeners and OnDisable drops them.
 */
#include "services/SceneLoadTimer.h"

#include <cstdio>

#include "core/HZuvo.h"
#include "util/IDebug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Utf.h"

namespace zuvo {

void SceneLoadTimer::OnEnable() {
  // The listeners capture a Ref and test it, so a late event cannot reach a destroyed timer.
  engine::Ref<SceneLoadTimer> self(this);
  loadStartListener_ = HZuvo::AddOnSceneLoadStart([self](std::u16string_view name) {
    if (self) self->OnLoadStart(name);
  });
  loaded_.Subscribe([self](engine::Scene& scene, engine::LoadSceneMode) {
    if (self) self->OnLoaded(scene.Name());
  });
}

void SceneLoadTimer::OnDisable() {
  HZuvo::RemoveOnSceneLoadStart(loadStartListener_);
  loadStartListener_ = 0;
  loaded_.Reset();
}

void SceneLoadTimer::OnLoadStart(std::u16string_view sceneName) {
  // Unscaled time keeps a paused or slowed game clock from distorting the result.
  _loadStartTime = engine::Engine::Current().Time().UnscaledTimeSeconds();
  IDebug::Debug::Log(u"开始加载场景 " + std::u16string(sceneName));
}

void SceneLoadTimer::OnLoaded(std::u16string_view sceneName) {
  double seconds = engine::Engine::Current().Time().UnscaledTimeSeconds() - _loadStartTime;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", seconds);
  IDebug::Debug::Log(std::u16string(sceneName) + u" 加载完成，用时 " + engine::ToUtf16(buf) +
                     u" 秒。");
}

}  // namespace zuvo
