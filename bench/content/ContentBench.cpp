// The content layer's costs beside plain baselines, in one run:
//   a MyLoad hit (key built from the path, one hash lookup, the entry re-stamped) vs a lookup of
//   the same key in a plain hash map;
//   loading the 61 character records of content pack v1 (the course's 60 and the developer's
//   卬) cold (fresh asset cache: files read, parsed, records made and checked field by field) vs
//   parsing the same files with nlohmann-json.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/content/PlainContent.h"
#include "core/HZuvo.h"
#include "util/LocalClock.h"
#include "data/DataWordBase.h"
#include "data/HPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "core/DashboardMono.h"

namespace {

namespace fs = std::filesystem;

struct World {
  World() {
    engine::Log::SetEchoToStdout(false);
    engine::Preferences::SetApp(&store);
    zuvo::LocalClock::Set([] { return std::tm{}; });
    engine.Assets().SetRoot(ZUVO_CONTENT_DIR);
  }
  ~World() {
    zuvo::LocalClock::Set({});
    engine::Preferences::SetApp(nullptr);
  }
  engine::Engine engine;
  engine::Preferences store;
};

// Content paths of the 61 character records ("00字典/t/天/天"), in file order.
std::vector<std::u16string> RecordPaths() {
  std::vector<std::u16string> paths;
  for (const auto& e : fs::recursive_directory_iterator(fs::path(ZUVO_CONTENT_DIR) / "00字典")) {
    if (!e.is_regular_file()) continue;
    const std::string name = e.path().filename().string();
    if (name.ends_with(".sheet.json") || !name.ends_with(".json")) continue;
    std::string rel = fs::relative(e.path(), ZUVO_CONTENT_DIR).generic_string();
    paths.push_back(engine::ToUtf16(rel.substr(0, rel.size() - 5)));
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

void BM_MyLoadHit(benchmark::State& state) {
  World w;
  zuvo::HZuvo& facade = zuvo::HZuvo::Me();
  // A cache as full as a study scene's: every character record.
  for (const auto& p : RecordPaths())
    facade.MyLoad<zuvo::DataWordBase>(p, zuvo::UserType::CurrentGame);
  const std::u16string path = u"00字典/t/天/天";
  for (auto _ : state)
    benchmark::DoNotOptimize(facade.MyLoad<zuvo::DataWordBase>(path, zuvo::UserType::CurrentGame));
}
BENCHMARK(BM_MyLoadHit);

void BM_PlainHashMapLookup(benchmark::State& state) {
  World w;
  zuvobench::PlainCache cache;
  for (const auto& p : RecordPaths())
    cache[p + u".DataWordBase"] = w.engine.Assets().Load<zuvo::DataWordBase>(p);
  const std::u16string key = u"00字典/t/天/天.DataWordBase";
  for (auto _ : state) benchmark::DoNotOptimize(zuvobench::PlainLookup(cache, key));
}
BENCHMARK(BM_PlainHashMapLookup);

void BM_LoadCharacterRecordsCold(benchmark::State& state) {
  World w;
  const auto paths = RecordPaths();
  if (paths.size() != 61) state.SkipWithError("content pack v1 has 61 character records");
  for (auto _ : state) {
    engine::Assets assets;  // a fresh cache: every record read and made again
    assets.SetRoot(ZUVO_CONTENT_DIR);
    for (const auto& p : paths) benchmark::DoNotOptimize(assets.Load<zuvo::DataWordBase>(p));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(paths.size()));
}
BENCHMARK(BM_LoadCharacterRecordsCold)->Unit(benchmark::kMicrosecond);

void BM_ParseCharacterJsonOnly(benchmark::State& state) {
  std::vector<fs::path> files;
  for (const auto& p : RecordPaths())
    files.push_back(fs::path(ZUVO_CONTENT_DIR) / (engine::ToUtf8(p) + ".json"));
  for (auto _ : state) benchmark::DoNotOptimize(zuvobench::ParseAll(files));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(files.size()));
}
BENCHMARK(BM_ParseCharacterJsonOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
