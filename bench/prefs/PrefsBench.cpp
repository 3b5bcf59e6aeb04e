// Flushing 100 changed keys: engine::Preferences against raw SQLite upserts of the same keys in
// one transaction (RawSqliteUpserts.cpp, its own file so nothing is inlined across the two).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RawSqliteUpserts.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

namespace fs = std::filesystem;

namespace {

constexpr int kKeys = 100;

// A fresh folder per run, removed with it.
struct TempStore {
  TempStore(const char* name) {
    dir = fs::temp_directory_path() / ("bench_prefs-" + std::to_string(getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~TempStore() { fs::remove_all(dir); }
  std::string File() const { return (dir / "prefs.db").string(); }
  fs::path dir;
};

// Keys like the app's: Chinese text with a number, values that change every round.
std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back("偏好键_" + std::to_string(i));
  return keys;
}

void RoundValues(std::vector<std::string>& values, int64_t round) {
  for (int i = 0; i < kKeys; ++i) {
    values[i] = "值-" + std::to_string(round) + "-" + std::to_string(i);
  }
}

void BM_PreferencesFlush100(benchmark::State& state) {
  engine::Log::SetEchoToStdout(false);
  TempStore temp("engine");
  engine::Preferences prefs;
  if (!prefs.Open(temp.File())) {
    state.SkipWithError("open failed");
    return;
  }
  std::vector<std::string> keys = Keys();
  std::vector<std::string> values(kKeys);
  int64_t round = 0;
  for (auto _ : state) {
    RoundValues(values, ++round);
    for (int i = 0; i < kKeys; ++i) prefs.SetString(keys[i], values[i]);
    if (!prefs.Flush()) state.SkipWithError("flush failed");
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
}

void BM_RawSqliteUpsert100(benchmark::State& state) {
  TempStore temp("raw");
  RawSqliteUpserts raw(temp.File());
  if (!raw.Ok()) {
    state.SkipWithError("open failed");
    return;
  }
  std::vector<std::string> keys = Keys();
  std::vector<std::string> values(kKeys);
  int64_t round = 0;
  for (auto _ : state) {
    RoundValues(values, ++round);
    if (!raw.Write(keys, values)) state.SkipWithError("write failed");
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
}

}  // namespace

BENCHMARK(BM_PreferencesFlush100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawSqliteUpsert100)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
