// The facade's per-call costs beside plain baselines, in one run:
//   tracked launch (launch ring, guard, facade task list) vs an untracked launch on a component;
//   an operation-log entry on a full local log (stamp, prepend, trim, store) vs a plain prepend.
#include <benchmark/benchmark.h>

#include "bench/facade/PlainBaseline.h"
#include "core/HZuvo.h"
#include "util/LocalClock.h"
#include "data/HPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "core/DashboardMono.h"
#include "diagnostics/DiagnosticsHooks.h"
#include "services/ServicesHooks.h"
#include "sync/SyncHooks.h"

namespace {

engine::Task Nothing() {
  co_return;
}

struct World {
  World() {
    engine::Log::SetEchoToStdout(false);
    engine::Preferences::SetApp(&store);
    zuvo::LocalClock::Set([] { return std::tm{}; });
    zuvo::InstallSyncHooks();
    zuvo::InstallServicesHooks();
    zuvo::InstallDiagnosticsHooks();
  }
  ~World() {
    zuvo::LocalClock::Set({});
    engine::Preferences::SetApp(nullptr);
  }
  engine::Engine engine;
  engine::Preferences store;
};

void BM_TrackedLaunch(benchmark::State& state) {
  World w;
  zuvo::HZuvo& facade = zuvo::HZuvo::Me();
  facade.Dashboard();
  for (auto _ : state) benchmark::DoNotOptimize(facade.StartCoroutine(Nothing()));
}
BENCHMARK(BM_TrackedLaunch);

void BM_PlainLaunch(benchmark::State& state) {
  World w;
  engine::Component* host = &zuvo::HZuvo::Me().Dashboard();
  for (auto _ : state) benchmark::DoNotOptimize(zuvobench::PlainLaunch(*host, Nothing()));
}
BENCHMARK(BM_PlainLaunch);

const std::u16string kEntry = u"LoadScene: 03识字模块 and a few more words of the entry";

void BM_AddOpListOnAFullLog(benchmark::State& state) {
  World w;
  zuvo::HZuvo& facade = zuvo::HZuvo::Me();
  for (int i = 0; i < 300; ++i) facade.AddOpList(kEntry);  // past 10,000 units
  for (auto _ : state) facade.AddOpList(kEntry);
}
BENCHMARK(BM_AddOpListOnAFullLog);

void BM_PlainPrependOnAFullLog(benchmark::State& state) {
  World w;
  std::u16string log;
  for (int i = 0; i < 300; ++i) zuvobench::PlainPrependAndStore(log, kEntry, 10000, "本地OpList");
  for (auto _ : state) zuvobench::PlainPrependAndStore(log, kEntry, 10000, "本地OpList");
}
BENCHMARK(BM_PlainPrependOnAFullLog);

}  // namespace

BENCHMARK_MAIN();
