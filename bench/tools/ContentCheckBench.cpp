// The pre-release check over the pack (its character assets listed and loaded, the field checks,
// the clips looked for) beside loading the same assets alone by their known paths, each pass on a
// fresh engine (a cold asset cache), in the same run. The goal is the check within 1.3 times the
// loading alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/DataWordBase.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/anim/Animator.h"
#include "engine/tween/TweenAnimation.h"
#include "tools/authoring/ContentCheck.h"

namespace {

void ContentCheckBenchRegister() {
  engine::Log::SetEchoToStdout(false);
  engine::RegisterRenderTypes();
  engine::Animator::Register();
  engine::TweenAnimation::Register();
}

// The content paths of the pack's character assets, found once before the run.
std::vector<std::string> ContentCheckBenchPaths() {
  engine::Engine engine;
  engine.Assets().SetRoot(ZUVO_CONTENT_DIR);
  zuvo::tools::CheckBeforeReleaseVersion check;
  check.LoadAllSo(engine.Assets());
  std::vector<std::string> paths;
  for (const auto& [path, entry] : check._allWordSODict) paths.push_back(path);
  return paths;
}

void BM_LoadCharacterAssetsAlone(benchmark::State& state) {
  ContentCheckBenchRegister();
  const std::vector<std::string> paths = ContentCheckBenchPaths();
  size_t loaded = 0;
  for (auto _ : state) {
    engine::Engine engine;
    engine.Assets().SetRoot(ZUVO_CONTENT_DIR);
    for (const std::string& path : paths)
      if (engine.Assets().Load<zuvo::DataWordBase>(std::string_view(path))) ++loaded;
    benchmark::DoNotOptimize(loaded);
  }
  if (loaded != paths.size() * state.iterations()) state.SkipWithError("an asset did not load");
  state.counters["assets"] = static_cast<double>(paths.size());
}
BENCHMARK(BM_LoadCharacterAssetsAlone)->Unit(benchmark::kMillisecond);

void BM_ContentCheckOverThePack(benchmark::State& state) {
  ContentCheckBenchRegister();
  size_t findings = 0, assets = 0;
  for (auto _ : state) {
    engine::Engine engine;
    engine.Assets().SetRoot(ZUVO_CONTENT_DIR);
    zuvo::tools::CheckBeforeReleaseVersion check;
    check.LoadAllSo(engine.Assets());
    check.CheckFieldByWordType();
    check.CheckWordAudioClip(engine.Assets());
    findings += check.Findings().size();
    assets = check._allWordSODict.size();
    benchmark::DoNotOptimize(findings);
  }
  if (findings != 0) state.SkipWithError("the pack has findings");
  state.counters["assets"] = static_cast<double>(assets);
}
BENCHMARK(BM_ContentCheckOverThePack)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
