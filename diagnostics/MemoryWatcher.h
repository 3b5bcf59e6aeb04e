#pragma once
// Memory evidence for crash analysis: whether the previous run ended cleanly, the last scene it
// was in, a snapshot at every low-memory warning, and the growth of allocated memory over a
// scene's life. Started once at launch (Bootstrap); lives on the hidden companion object
// "[MemoryWatcher]" (MemoryWatcherMono), kept across scene loads. Its three reports
// ("[MEM][DIRTY_EXIT]", "[MEM][LOW_MEMORY]", "[MEM][SCENE_MEMORY_DELTA]") always go to the log;
// they reach the error reporter (HZuvo::SendErrorToMonitor) only while the setting
// "memory_reports_to_backend" is "1" (off by default).
//
// Readings (engine::MemoryMonitor): allocated = the heap in use, reserved = the resident size,
// managed 0 (there is no managed heap); system memory from the device. Tests replace the
// allocated reading (allocatedBytes) and raise the events directly (OnLowMemory, OnSceneLoaded,
// OnSceneUnloaded). Cool-downs count unscaled seconds since launch.
//
// Stored values go straight to the preference store and are flushed at each write:
// "MEM_CleanExit" (1 = ended cleanly or in the background, 0 = running in the foreground;
// missing reads 1), "MEM_LastScene" (missing: "unknown"), "MEM_LastLowMemory" (missing: "none").
// The phone number of a snapshot is masked. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace zuvo {

class MemoryWatcherMono;

class MemoryWatcher {
 public:
  MemoryWatcher() = delete;

  static constexpr double CooldownSeconds = 60.0;
  static constexpr int64_t MinSceneDeltaMb = 20;
  static constexpr double DirtyExitReportDelaySec = 3.0;
  static constexpr const char* KeyCleanExit = "MEM_CleanExit";
  static constexpr const char* KeyLastScene = "MEM_LastScene";
  static constexpr const char* KeyLastLowMemory = "MEM_LastLowMemory";
  static constexpr std::u16string_view kObjectName = u"[MemoryWatcher]";

  // Tests: the allocated bytes now; empty: the heap in use.
  static inline std::function<int64_t()> allocatedBytes;

  // Once per engine: the dirty-exit check, "MEM_CleanExit" = 0, the companion object and its
  // subscriptions, one log line. A second call while the companion lives does nothing.
  static void Bootstrap();
  static void OnApplicationPauseChange(bool pauseStatus);
  static void OnApplicationQuitting();
  // The single exit of every report.
  static void ReportToBackend(std::string_view message, std::string_view detail);
  // "scene=… alloc=…MB reserved=…MB mono=0MB sysRam=…MB os=… device=… ver=… phone=…".
  static std::string BuildMemorySnapshot(std::string_view scene);

  // The engine's notifications (the companion subscribes them).
  static void OnLowMemory();
  static void OnSceneLoaded(std::u16string_view scene);
  static void OnSceneUnloaded(std::u16string_view scene);

  static MemoryWatcherMono* Mono();
  static const std::optional<std::string>& PendingDirtyExitReport() { return S().pendingDirtyExit; }
  static bool BackendReportsOn();
  // Back to the start-of-run state (tests).
  static void Reset();

 private:
  friend class MemoryWatcherMono;
  struct State {
    double lastLowMemoryUploadTime = -999.0;
    double lastSceneDeltaUploadTime = -999.0;
    int64_t lastSceneLoadedBytes = 0;
    std::string lastSceneName;
    std::optional<std::string> pendingDirtyExit;
    engine::Ref<MemoryWatcherMono> mono;
  };
  static State& S();
  static void DetectAndCacheDirtyExit();
  static int64_t Allocated();
  static double Now();
  static void Save();
};

}  // namespace zuvo
