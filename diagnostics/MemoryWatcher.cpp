/*
 * Keeps a clean-exit flag and the latest memory evidence in the preference store, so that the next
 * run can tell how this one ended. Bootstrap judges the old flag, overwrites it and creates the
 * companion component, whose callbacks lead back into the On... handlers here. The handlers share
 * one State object, which holds the cool-down times, the scene baseline and the pending dirty-exit
 * text. Reports leave through ReportToBackend.
 */
#include "diagnostics/MemoryWatcher.h"

#include "core/HZuvo.h"
#include "core/PhoneMask.h"
#include "data/HPrefs.h"
#include "diagnostics/MemoryWatcherMono.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MemoryMonitor.h"
#include "engine/core/Preferences.h"
#include "engine/core/Settings.h"
#include "engine/core/Utf.h"
#include "engine/render/DeviceServices.h"

namespace zuvo {

namespace {
constexpr int64_t kMiB = 1024 * 1024;

engine::Preferences& Store() {
  return engine::Preferences::App();
}

// An exception and an empty answer both give the fallback. The fallback is an ordinary argument,
// so it is worked out before the call is tried, even when it is not needed.
template <class F>
std::string Ask(F&& call, std::string fallback) {
  try {
    std::string value = call();
    return value.empty() ? fallback : value;
  } catch (...) {
    return fallback;
  }
}

std::string EngineDeviceModel() {
  return Ask([] { return engine::DeviceServices::Current().Model(); }, "unknown");
}

int64_t SystemMegabytes() {
  try {
    return engine::DeviceServices::Current().MemoryMegabytes();
  } catch (...) {
    return 0;
  }
}

std::string ActiveScene() {
  return engine::Engine::HasCurrent()
             ? engine::ToUtf8(engine::Engine::Current().Scenes().ActiveSceneName())
             : std::string("unknown");
}
}  // namespace

MemoryWatcher::State& MemoryWatcher::S() {
  static State state;
  return state;
}

// The companion is destroyed first, because clearing the state drops the only reference to it kept
// here. The stored preference keys are left as they are.
void MemoryWatcher::Reset() {
  if (MemoryWatcherMono* mono = Mono()) engine::DestroyImmediate(mono->gameObject());
  S() = State{};
  allocatedBytes = {};
}

// A companion already marked for destruction counts as gone, so Bootstrap can create a new one
// without waiting for the old one to disappear.
MemoryWatcherMono* MemoryWatcher::Mono() {
  MemoryWatcherMono* mono = S().mono.Get();
  return mono && !mono->IsDestroyPending() ? mono : nullptr;
}

int64_t MemoryWatcher::Allocated() {
  return allocatedBytes ? allocatedBytes() : engine::MemoryMonitor::HeapBytes();
}

double MemoryWatcher::Now() {
  return engine::Engine::HasCurrent() ? engine::Engine::Current().Time().UnscaledTimeSeconds() : 0;
}

void MemoryWatcher::Save() {
  HPrefs::Me().Flush(HPrefs::FlushPoint::MemoryWatcher);
}

bool MemoryWatcher::BackendReportsOn() {
  const std::string v = engine::Settings::Current().Get("memory_reports_to_backend");
  return v == "1" || v == "true" || v == "on";
}

void MemoryWatcher::Bootstrap() {
  if (Mono()) return;
  // The check has to come before the flag is set to "0"; in the other order each launch would look
  // like a dirty exit.
  DetectAndCacheDirtyExit();
  Store().SetString(KeyCleanExit, "0");
  Save();
  engine::GameObject* object = engine::GameObject::Create(std::u16string(kObjectName));
  engine::DontDestroyOnLoad(object);
  S().mono.Reset(object->AddComponent<MemoryWatcherMono>());
  engine::Log::Info("[MemoryWatcher] initialized · sysRam=" + std::to_string(SystemMegabytes()) +
                    "MB · device=" + EngineDeviceModel());
}

// A missing flag reads as "1", so the first launch after an install reports nothing.
void MemoryWatcher::DetectAndCacheDirtyExit() {
  if (Store().GetString(KeyCleanExit, "1") != "0") return;
  const std::string lastScene = Store().GetString(KeyLastScene, "unknown");
  const std::string lastLow = Store().GetString(KeyLastLowMemory, "none");
  S().pendingDirtyExit = "last_scene=" + lastScene +
                         " sysRam=" + std::to_string(SystemMegabytes()) +
                         "MB device=" + EngineDeviceModel() + " last_low_mem={" + lastLow + "}";
  // Removed once it has been quoted, so a later dirty exit does not repeat the same snapshot.
  Store().Delete(KeyLastLowMemory);
  Save();
}

std::string MemoryWatcher::BuildMemorySnapshot(std::string_view scene) {
  // Whole MiB, rounded down: 1.9 MiB prints as 1.
  const int64_t alloc = Allocated() / kMiB;
  const int64_t reserved = engine::MemoryMonitor::ResidentBytes() / kMiB;
  std::string device = Ask([] { return engine::ToUtf8(HZuvo::Me().GetDeviceModel_Equip_Types()); },
                           EngineDeviceModel());
  std::string version =
      Ask([] { return engine::ToUtf8(HZuvo::Me().GetLocalVersionOfZuvo()); },
          Ask([] { return engine::DeviceServices::Current().AppVersion(); }, "?"));
  std::string phone = Ask(
      [] { return PhoneMask::MaskPhone(engine::ToUtf8(HPrefs::Me().UserPhoneNumber())); }, "anon");
  std::string os = Ask([] { return engine::DeviceServices::Current().OperatingSystem(); }, "?");
  return "scene=" + std::string(scene) + " alloc=" + std::to_string(alloc) + "MB" +
         " reserved=" + std::to_string(reserved) + "MB" + " mono=0MB" +
         " sysRam=" + std::to_string(SystemMegabytes()) + "MB" + " os=" + os + " device=" + device +
         " ver=" + version + " phone=" + phone;
}

void MemoryWatcher::ReportToBackend(std::string_view message, std::string_view detail) {
  engine::Log::Info("[MemoryWatcher] backend report disabled: " + std::string(message) + " | " +
                    std::string(detail));
  if (!BackendReportsOn()) return;
  // Nothing may escape from here: the callers are engine notifications and a coroutine, and a
  // failed report must not disturb them.
  try {
    HZuvo::Me().SendErrorToMonitor(engine::ToUtf16(message), engine::ToUtf16(detail));
  } catch (const std::exception& e) {
    engine::Log::Info(std::string("[MemoryWatcher] SendErrorToMonitor failed: ") + e.what());
  } catch (...) {
    engine::Log::Info("[MemoryWatcher] SendErrorToMonitor failed: unknown exception");
  }
}

void MemoryWatcher::OnApplicationPauseChange(bool pauseStatus) {
  // Going to the background counts as a clean end, so a run that the system kills while it is
  // paused is not taken for a crash.
  Store().SetString(KeyCleanExit, pauseStatus ? "1" : "0");
  Save();
}

void MemoryWatcher::OnApplicationQuitting() {
  Store().SetString(KeyCleanExit, "1");
  Save();
}

void MemoryWatcher::OnLowMemory() {
  const std::string snapshot = BuildMemorySnapshot(ActiveScene());
  // Stored and flushed at each warning, before the cool-down test, because the process may be
  // killed right after it. Only the report is limited.
  Store().SetString(KeyLastLowMemory, snapshot);
  Save();
  State& s = S();
  const double now = Now();
  // With warnings at 100, 130 and 160 s, those at 100 and 160 are reported, since 60 is not below
  // the cool-down. The starting value of -999 lets the first one through even at time 0.
  if (now - s.lastLowMemoryUploadTime < CooldownSeconds) return;
  s.lastLowMemoryUploadTime = now;
  ReportToBackend("[MEM][LOW_MEMORY]", snapshot);
}

void MemoryWatcher::OnSceneLoaded(std::u16string_view scene) {
  State& s = S();
  // The baseline for the growth test in OnSceneUnloaded; each load replaces the previous one.
  s.lastSceneLoadedBytes = Allocated();
  s.lastSceneName = engine::ToUtf8(scene);
  Store().SetString(KeyLastScene, s.lastSceneName);
  Save();
}

void MemoryWatcher::OnSceneUnloaded(std::u16string_view scene) {
  State& s = S();
  // Zero means that no scene load has been seen yet, so there is nothing to compare with.
  if (s.lastSceneLoadedBytes < 1) return;
  const double now = Now();
  // The cool-down is tested before the growth, so a small growth does not restart it.
  if (now - s.lastSceneDeltaUploadTime < CooldownSeconds) return;
  const int64_t growth = Allocated() - s.lastSceneLoadedBytes;
  // Growth from 100 to 125 MiB passes and prints "delta=+25MB". Exactly 20 MiB passes too, while a
  // shrinking heap gives a negative value and stops here.
  if (growth < MinSceneDeltaMb * kMiB) return;
  s.lastSceneDeltaUploadTime = now;
  const std::string unloaded = engine::ToUtf8(scene);
  ReportToBackend("[MEM][SCENE_MEMORY_DELTA]", "delta=+" + std::to_string(growth / kMiB) + "MB " +
                                                   s.lastSceneName + "->" + unloaded + " " +
                                                   BuildMemorySnapshot(unloaded));
}

}  // namespace zuvo
