/*
 * Shows which state survives scene loads. Step 1 sets a flag and starts a counting task and a
 * timer through the facade; each step then reports what the dashboard holds and either moves on to
 * nextScene or, at the end, logs the operation list. The counts live at file level, out of reach
 * of any one component's lifetime.
 */
#include "app/FacadeDemo.h"

#include <string>

#include "core/HZuvo.h"
#include "data/HPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "core/DashboardMono.h"
#include "core/HZuvoTimer.h"

namespace zuvo {

namespace {
constexpr std::u16string_view kFlag = u"演示旗标";
// The demo's counters outlive its scenes, like the work they count.
int g_ticks = 0;
int g_firings = 0;

// Loops without end, adding about four ticks a second; it waits before counting, so the first tick
// comes after 0.25 seconds.
engine::Task CountTicks() {
  for (;;) {
    co_await engine::Seconds(0.25);
    ++g_ticks;
  }
}
}  // namespace

void FacadeDemo::Describe(engine::FieldList<FacadeDemo>& f) {
  f.Field("step", &FacadeDemo::step).Field("nextScene", &FacadeDemo::nextScene);
}

void FacadeDemo::Start() {
  HZuvo& facade = HZuvo::Me();
  if (step == 1) {
    facade.SetFlagIntoDict(kFlag, true);
    // Started on the facade, not on this component, because it has to go on counting after this
    // scene is left.
    facade.StartCoroutine(CountTicks(), "演示计数");
    DashboardMono& dashboard = facade.Dashboard();
    // The timer sits on the dashboard's object, and its callback touches only a global, so it
    // needs nothing from this scene.
    facade.CreateAndBeginTimer([] { ++g_firings; }, dashboard.gameObject(), nullptr, 0, 1, 199);
  }
  Report();
  if (!nextScene.empty()) {
    // Runs on this component, which suffices because requesting the load is its last act.
    StartCoroutine(LoadNextLater(), "FacadeDemo.LoadNextLater");
  } else {
    engine::Log::Info(u"[FacadeDemo] 本地OpList: " + HPrefs::Me().OplistForLocal());
  }
}

engine::Task FacadeDemo::LoadNextLater() {
  co_await engine::Seconds(1);
  HZuvo::Me().MyLoadScene(nextScene);
}

// An unchanged instance number from scene to scene shows that it is the same dashboard, not a new
// one with equal contents.
void FacadeDemo::Report() {
  HZuvo& facade = HZuvo::Me();
  DashboardMono& dashboard = facade.Dashboard();
  size_t timers = dashboard.gameObject()->GetComponents<HZuvoTimer>().size();
  std::string line =
      "[FacadeDemo] step " + std::to_string(step) + " in " +
      engine::ToUtf8(engine::Engine::Current().Scenes().ActiveSceneName()) + ": 仪表盘 #" +
      std::to_string(dashboard.InstanceId()) + ", " + engine::ToUtf8(kFlag) + "=" +
      (facade.GetFlagFromDict(kFlag) ? "True" : "False") + ", ticks=" + std::to_string(g_ticks) +
      ", timer firings=" + std::to_string(g_firings) + ", timers=" + std::to_string(timers) +
      ", facade tasks=" + std::to_string(dashboard.RunningFacadeTaskCount()) +
      ", previous scene=" + engine::ToUtf8(dashboard.previousScene);
  engine::Log::Info(line);
}

}  // namespace zuvo
