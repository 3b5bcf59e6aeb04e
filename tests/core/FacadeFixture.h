#pragma once
// The common ground of the facade, service and diagnostics tests: a fresh engine stepped by hand
// (so a fresh facade, state object and empty hooks, which live per engine), the facade's hooks
// filled as the app fills them, an in-memory preference store, a pinned local clock, reset
// probes, and the log lines of the test.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "core/HZuvo.h"
#include "util/IDebug.h"
#include "util/LocalClock.h"
#include "data/AllConst.h"
#include "data/HPrefs.h"
#include "diagnostics/PrintMyLogOnScreen.h"
#include "diagnostics/ZuvoBacktraceInitializer.h"
#include "diagnostics/ZuvoBacktraceReporter.h"
#include "core/ZuvoCoroutineTracker_zandor_20260818.h"
#include "diagnostics/ZuvoFinishCallbackProbe_zandor_20260818.h"
#include "diagnostics/ZuvoFlowProbe_zandor_20260818.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Scene.h"
#include "engine/core/Utf.h"
#include "engine/crash/CrashCapture.h"
#include "core/DashboardMono.h"
#include "tests/support/FacadeWiring.h"

namespace zuvotest {

// 2026-03-07 09:05:07 local time.
inline std::tm FixedNow() {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 7;
  t.tm_hour = 9;
  t.tm_min = 5;
  t.tm_sec = 7;
  return t;
}

class FacadeTest : public ::testing::Test {
 public:
  static constexpr double kFrame = 1.0 / 60;

 protected:
  void SetUp() override {
    engine::Log::SetEchoToStdout(false);
    engine::Preferences::SetApp(&store);
    engine.Assets().SetRoot(ZUVO_SOURCE_DIR "/tests/fixtures/facade");
    engine.Scenes().RegisterScenesInContent();
    ResetGlobals();
    WireFacadeHooks();
    zuvo::LocalClock::Set(FixedNow);
    listener_ =
        engine::Log::AddListener([this](const engine::LogMessage& m) { messages.push_back(m); });
  }
  void TearDown() override {
    engine::crash::CrashCapture::Uninstall();
    engine::Log::RemoveListener(listener_);
    ResetGlobals();
    zuvo::LocalClock::Set({});
    engine::Preferences::SetApp(nullptr);
  }
  static void ResetGlobals() {
    zuvo::IDebug::Debug::isEnabled = true;
    zuvo::ZuvoBacktraceReporter::SetDataFolder({});
    zuvo::ZuvoBacktraceReporter::_snapShield_zandor_20260818 = -1;
    zuvo::ZuvoBacktraceReporter::_snapBox_zandor_20260818 = -1;
    zuvo::ZuvoBacktraceReporter::_snapSecSinceLinkChange_zandor_20260818 = -1;
    zuvo::ZuvoBacktraceReporter::_snapClicks_zandor_20260818 = 0;
    zuvo::ZuvoBacktraceReporter::_snapLastLink_zandor_20260818 = "-";
    zuvo::ZuvoBacktraceReporter::ClearLogBuffer();
    zuvo::AllConst::SEND_NOW_IF_CONTAINS.clear();
  }

  // The error collector as the app makes it: crash capture (no data folder), then the object
  // "收集报错信息" with the initializer, which routes captured reports to the reporter.
  zuvo::ZuvoBacktraceReporter* MakeErrorCollector() {
    if (!engine::crash::CrashCapture::Current()) engine::crash::CrashCapture::Install(engine, {});
    engine::GameObject* g =
        engine::GameObject::Create(std::u16string(zuvo::ZuvoBacktraceReporter::kObjectName));
    g->AddComponent<zuvo::ZuvoBacktraceInitializer>();
    return g->AddComponent<zuvo::ZuvoBacktraceReporter>();
  }

  // A restart over the same store: the engine goes with all the app state it holds (facade,
  // state object, hooks, drivers, scenes) and a new one takes its place, prepared as SetUp does.
  void Relaunch() {
    EngineGoes();
    std::destroy_at(&engine);
    std::construct_at(&engine);
    EngineCame();
  }
  // What a fixture undoes before its engine goes, and redoes on the new one.
  virtual void EngineGoes() {}
  virtual void EngineCame() {
    engine.Assets().SetRoot(ZUVO_SOURCE_DIR "/tests/fixtures/facade");
    engine.Scenes().RegisterScenesInContent();
    WireFacadeHooks();
  }

  void Step(int frames = 1) { engine.StepFrames(frames, kFrame); }
  void StepSeconds(double seconds) { engine.StepSeconds(seconds, kFrame); }

  zuvo::HZuvo& Facade() { return zuvo::HZuvo::Me(); }
  zuvo::DashboardMono& Dashboard() { return zuvo::HZuvo::Me().Dashboard(); }

  // Lines logged since SetUp whose text contains `part`.
  int CountLogged(std::string_view part) const {
    int n = 0;
    for (const auto& m : messages)
      if (m.text.find(part) != std::string::npos) ++n;
    return n;
  }
  bool Logged(std::string_view part) const { return CountLogged(part) > 0; }

  // Root objects named `name` in every loaded scene.
  static int CountRoots(std::u16string_view name) {
    int n = 0;
    for (engine::Scene* s : engine::Engine::Current().World().LoadedScenes())
      for (engine::GameObject* g : s->RootObjects())
        if (g->Name() == name && !g->IsDestroyPending()) ++n;
    return n;
  }

  std::u16string Pref(std::u16string_view key) const {
    return engine::ToUtf16(store.GetString(engine::ToUtf8(key)));
  }
  void SetPref(std::u16string_view key, std::u16string_view value) {
    store.SetString(engine::ToUtf8(key), engine::ToUtf8(value));
  }

  engine::Engine engine;
  engine::Preferences store;
  std::vector<engine::LogMessage> messages;

 private:
  int listener_ = 0;
};

}  // namespace zuvotest
