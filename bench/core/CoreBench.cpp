// Engine core costs beside their plain baselines, run together so the ratio is what counts.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/core/Baseline.h"
#include "bench/core/BenchComponents.h"
#include "bench/core/ObjectTree.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"

namespace {

constexpr int kObjects = 2000;
constexpr int kTasks = 500;
constexpr double kFrame = 1.0 / 60;
constexpr double kPeriod = 10 * kFrame;  // each task is due every 10th frame: ~50 a frame

void BM_Frame_Engine(benchmark::State& state) {
  engine::Log::SetEchoToStdout(false);
  engine::Engine e;
  std::vector<engine::GameObject*> objects;
  for (int i = 0; i < kObjects; ++i) {
    auto* g = engine::GameObject::Create(u"obj");
    g->AddComponent<bench::Spinner>();
    objects.push_back(g);
  }
  auto* host = engine::GameObject::Create(u"host")->AddComponent<bench::Spinner>();
  int ticks = 0;
  // Stagger the starts over 10 frames.
  for (int f = 0; f < 10; ++f) {
    for (int i = 0; i < kTasks / 10; ++i) host->StartCoroutine(bench::Ticker(kPeriod, &ticks));
    e.Step(kFrame);
  }
  ticks = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    e.Step(kFrame);
    ++frames;
  }
  state.counters["tasks_due_per_frame"] = static_cast<double>(ticks) / frames;
}
BENCHMARK(BM_Frame_Engine);

void BM_Frame_Baseline(benchmark::State& state) {
  std::vector<std::unique_ptr<baseline::Behaviour>> objects;
  for (int i = 0; i < kObjects; ++i) objects.push_back(baseline::MakeSpinner());
  double now = 0;
  int ticks = 0;
  std::vector<baseline::Co> tasks;
  for (int f = 0; f < 10; ++f) {
    for (int i = 0; i < kTasks / 10; ++i) {
      tasks.push_back(baseline::Ticker(&now, kPeriod, &ticks));
      tasks.back().h.resume();
    }
    now += kFrame;
  }
  ticks = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    now += kFrame;
    for (auto& o : objects) o->Update();
    for (auto& t : tasks)
      if (now + 1e-6 >= t.h.promise().due) t.h.resume();
    ++frames;
  }
  state.counters["tasks_due_per_frame"] = static_cast<double>(ticks) / frames;
  for (auto& t : tasks) t.h.destroy();
}
BENCHMARK(BM_Frame_Baseline);

// Templates of 45, 199 and 793 objects: a root with 2, 9 or 36 groups of 21 children, each child
// with two components, one of which references its group.
int GroupsFor(int64_t objects) {
  return static_cast<int>((objects - 1) / 22);
}

nlohmann::json MakeTemplate(int groups) {
  nlohmann::json root = {{"name", "模板"}, {"id", 1}, {"children", nlohmann::json::array()}};
  int id = 2;
  for (int g = 0; g < groups; ++g) {
    int groupId = id++;
    nlohmann::json group = {{"name", "组"}, {"id", groupId}, {"children", nlohmann::json::array()}};
    for (int c = 0; c < 21; ++c) {
      group["children"].push_back({{"name", "子物体"},
                                   {"id", id++},
                                   {"position", {c, g, 0}},
                                   {"components",
                                    {{{"type", "Spinner"}, {"speed", 2}},
                                     {{"type", "Linker"}, {"target", {{"ref", groupId}}}}}}});
    }
    root["children"].push_back(group);
  }
  return root;  // 1 + 22 * groups objects
}

void CountObjects(benchmark::State& state) {
  state.counters["per_object"] =
      benchmark::Counter(static_cast<double>(state.range(0)),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void InstantiateSizes(benchmark::internal::Benchmark* b) {
  b->Arg(45)->Arg(199)->Arg(793);
}

// Every side copies and destroys in the timed loop (a pause inside a sub-microsecond loop costs
// more than the flat baseline itself).
void BM_Instantiate_Engine(benchmark::State& state) {
  engine::Log::SetEchoToStdout(false);
  engine::Engine e;
  engine::ComponentType::Register<bench::Spinner>("Spinner");
  engine::ComponentType::Register<bench::Linker>("Linker");
  std::string error;
  auto proto = engine::Prototype::Parse(MakeTemplate(GroupsFor(state.range(0))), "bench", error);
  for (auto _ : state) {
    engine::GameObject* copy = engine::Instantiate(proto->Root());
    benchmark::DoNotOptimize(copy);
    engine::DestroyImmediate(copy);
    e.Step(0);  // a real frame would start (and so forget) the new components
  }
  CountObjects(state);
}
BENCHMARK(BM_Instantiate_Engine)->Apply(InstantiateSizes);

// The honest peer: the same tree as plain heap objects with virtual parts (bench/core/ObjectTree.h).
void BM_Instantiate_ObjectTree(benchmark::State& state) {
  objecttree::Node* original = objecttree::MakeTemplate(GroupsFor(state.range(0)));
  objecttree::UpdateList list;
  for (auto _ : state) {
    objecttree::Node* copy = objecttree::Instantiate(*original, list);
    benchmark::DoNotOptimize(copy);
    objecttree::Destroy(copy, list);
  }
  delete original;
  CountObjects(state);
}
BENCHMARK(BM_Instantiate_ObjectTree)->Apply(InstantiateSizes);

// The floor: the tree as one flat array of plain records, copied and freed.
void BM_Instantiate_Baseline(benchmark::State& state) {
  std::vector<baseline::FlatNode> tree(static_cast<size_t>(state.range(0)));
  for (size_t i = 0; i < tree.size(); ++i) {
    std::strcpy(tree[i].name, "子物体");
    tree[i].parent = static_cast<int>(i) / 22;
    tree[i].ref = tree[i].parent;
  }
  for (auto _ : state) {
    std::vector<baseline::FlatNode> copy;
    baseline::CopyTree(tree, copy);
    benchmark::DoNotOptimize(copy.data());
  }  // the copy is freed in the loop too
  CountObjects(state);
}
BENCHMARK(BM_Instantiate_Baseline)->Apply(InstantiateSizes);

// The scheduler's cost follows the tasks due: 2,000 tasks waiting far ahead beside 50 due every
// frame, against the same 50 alone.
void TaskFrames(benchmark::State& state, int idle) {
  engine::Log::SetEchoToStdout(false);
  engine::Engine e;
  auto* host = engine::GameObject::Create(u"host")->AddComponent<bench::Spinner>();
  int ticks = 0;
  for (int i = 0; i < idle; ++i) host->StartCoroutine(bench::Ticker(1e9, &ticks));
  for (int i = 0; i < 50; ++i) host->StartCoroutine(bench::Ticker(0, &ticks));
  e.Step(kFrame);
  ticks = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    e.Step(kFrame);
    ++frames;
  }
  state.counters["tasks_due_per_frame"] = static_cast<double>(ticks) / frames;
}
void BM_Tasks_2000IdleAnd50Due(benchmark::State& state) {
  TaskFrames(state, 2000);
}
void BM_Tasks_50Due(benchmark::State& state) {
  TaskFrames(state, 0);
}
BENCHMARK(BM_Tasks_2000IdleAnd50Due);
BENCHMARK(BM_Tasks_50Due);

}  // namespace

BENCHMARK_MAIN();
