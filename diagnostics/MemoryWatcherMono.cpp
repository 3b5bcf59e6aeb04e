/*
 * Ties the engine's events to the static handlers of MemoryWatcher. Awake subscribes, Start
 * launches the delayed dirty-exit report, and OnDestroy unsubscribes from the notifiers that still
 * exist.
 */
#include "diagnostics/MemoryWatcherMono.h"

#include "diagnostics/MemoryWatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/MemoryMonitor.h"
#include "engine/core/Scene.h"

namespace zuvo {

void MemoryWatcherMono::Awake() {
  engine::Engine& engine = engine::Engine::Current();
  // The local pointer ends with Awake, which leaves the listener's copy as the owner; that is what
  // lets the weak pointer show whether the listener is still registered.
  auto monitorToken = std::make_shared<char>();
  monitorAlive_ = monitorToken;
  lowMemoryListener_ = engine::MemoryMonitor::For(engine).AddLowMemoryListener(
      [monitorToken] { MemoryWatcher::OnLowMemory(); });
  // One token serves both scene listeners, so it expires only when both are dropped.
  auto scenesToken = std::make_shared<char>();
  scenesAlive_ = scenesToken;
  loadedListener_ =
      engine.Scenes().AddLoadedListener([scenesToken](engine::Scene& scene, engine::LoadSceneMode) {
        MemoryWatcher::OnSceneLoaded(scene.Name());
      });
  unloadedListener_ = engine.Scenes().AddUnloadedListener(
      [scenesToken](std::u16string_view name) { MemoryWatcher::OnSceneUnloaded(name); });
}

void MemoryWatcherMono::Start() {
  StartCoroutine(ReportDirtyExitLater(), "MemoryWatcher.DirtyExit");
}

engine::Task MemoryWatcherMono::ReportDirtyExitLater() {
  co_await engine::SecondsRealtime(MemoryWatcher::DirtyExitReportDelaySec);
  // Looked up after the wait, so a Reset in the meantime is seen here.
  auto& pending = MemoryWatcher::S().pendingDirtyExit;
  if (!pending || pending->empty()) co_return;
  // Taken out and cleared before reporting, so the text is sent at most once.
  std::string detail = std::move(*pending);
  pending.reset();
  MemoryWatcher::ReportToBackend("[MEM][DIRTY_EXIT]", detail);
}

void MemoryWatcherMono::OnDestroy() {
  if (!engine::Engine::HasCurrent()) return;
  engine::Engine& engine = engine::Engine::Current();
  if (!monitorAlive_.expired())
    engine::MemoryMonitor::For(engine).RemoveLowMemoryListener(lowMemoryListener_);
  if (!scenesAlive_.expired()) {
    engine.Scenes().RemoveLoadedListener(loadedListener_);
    engine.Scenes().RemoveUnloadedListener(unloadedListener_);
  }
}

void MemoryWatcherMono::OnApplicationPause(bool paused) {
  MemoryWatcher::OnApplicationPauseChange(paused);
}

void MemoryWatcherMono::OnApplicationQuit() {
  MemoryWatcher::OnApplicationQuitting();
}

}  // namespace zuvo
