/*
 * Guards and performs resets of the audio output and plugs them into DashboardMono. InstallSeams
 * hands out RestartNow and BufferSize as callbacks and extends the AttachServices callback, so
 * that a dashboard gets this component. The time of the last reset is shared by all callers.
 */
#include "services/MobileAudioOutputRestarter.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "core/HZuvo.h"
#include "util/IDebug.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Utf.h"
#include "core/DashboardMono.h"

namespace zuvo {

namespace {
// No reset yet: the first one is never skipped, even right after start-up.
constexpr double kNever = -std::numeric_limits<double>::infinity();
double& LastRestartAt() {
  static double last = kNever;
  return last;
}
constexpr int kMixBlockFrames = 1024;
}  // namespace

void MobileAudioOutputRestarter::ResetDebounce() {
  LastRestartAt() = kNever;
}

void MobileAudioOutputRestarter::RestartNow(std::u16string_view reason) {
  double now = engine::Engine::Current().Time().UnscaledTimeSeconds();
  // A reference, so the assignment below updates the shared time. After a reset at 10.0, a call at
  // 10.15 is skipped and one at 10.25 goes through.
  double& last = LastRestartAt();
  // A clock that went back (a new engine) does not hold resets off.
  if (now >= last && now - last < MinInterval) {
    IDebug::Debug::Log(u"[Audio] Restart skipped (debounce): " + std::u16string(reason));
    return;
  }
  // Stamped before the attempt: a failed reset holds off the next one just as a successful one
  // does.
  last = now;
  IDebug::Debug::Log(u"[Audio] RestartNow(" + std::u16string(reason) +
                     u") - Resetting audio output.");
  try {
    std::string error;
    // A reported error becomes an exception, so it takes the same path as one thrown by the audio
    // system.
    if (!engine::AudioSystem::Current().ResetOutput(error)) throw std::runtime_error(error);
  } catch (const std::exception& e) {
    HZuvo::Me().RecordException(std::current_exception(), u"MobileAudioOutputRestarter");
    IDebug::Debug::LogError(std::string("[MobileAudioOutputRestarter]:") + e.what());
  }
}

void MobileAudioOutputRestarter::StartNativeAudioMonitoring() {
  IDebug::Debug::Log("[原生Audio] 非iOS平台，跳过原生监听");
}

int MobileAudioOutputRestarter::BufferSize() {
  return kMixBlockFrames;
}

void MobileAudioOutputRestarter::InstallSeams() {
  DashboardMono::seams().RestartAudioOutput = [](std::u16string_view reason) {
    RestartNow(reason);
  };
  DashboardMono::seams().AudioBufferSize = [] { return BufferSize(); };
  auto earlier =
      DashboardMono::seams().AttachServices.function();  // the chain's start may be empty
  // The earlier callback is held by value and runs first, so services already chained there are
  // still attached.
  DashboardMono::seams().AttachServices = [earlier](DashboardMono& dashboard) {
    if (earlier) earlier(dashboard);
    engine::GameObject* g = dashboard.gameObject();
    // The check keeps a second attach from adding a duplicate.
    if (!g->GetComponent<MobileAudioOutputRestarter>())
      g->AddComponent<MobileAudioOutputRestarter>();
  };
}

}  // namespace zuvo
