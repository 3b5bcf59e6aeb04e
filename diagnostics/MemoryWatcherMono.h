#pragma once
// The memory watcher's companion on "[MemoryWatcher]": subscribes the engine's low-memory,
// scene-loaded and scene-unloaded notifications for as long as it lives, reports a dirty exit of
// the previous run 3 s (unscaled) after its first frame, and writes "MEM_CleanExit" on pause (1),
// resume (0) and quit (1).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace zuvo {

class MemoryWatcherMono : public engine::Component {
 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  engine::Task ReportDirtyExitLater();

  int lowMemoryListener_ = 0;
  int loadedListener_ = 0;
  int unloadedListener_ = 0;
  // Held by the registered listeners only: each expires when its notifier drops its listeners
  // (engine teardown), so the companion never reaches a notifier that is gone.
  std::weak_ptr<char> monitorAlive_;
  std::weak_ptr<char> scenesAlive_;
};

}  // namespace zuvo
