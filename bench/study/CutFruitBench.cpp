// Engine CPU a frame of the fruit-cutting review on 03小猫场景: the idle template (the
// equation, the dial, no fruit in the air, the spawners stopped) and its busiest screen (ten
// fruits in the air, two of them prop fruits, three juices playing and the blade's trail
// following a moving pointer), in the same run. The dial is held so that the turn never ends.
// The busiest frame is expected to cost at most twice the idle one.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/study/StudyWorld.h"
#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "data/EnumGeneral.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/input/Input.h"
#include "study/04CutFruit/CutFruitRegistration.h"
#include "study/04CutFruit/FlowLineCutFruit.h"
#include "study/FlowLineGeneral.h"

namespace {

using zuvobench::StudyWorld;

struct FruitScreen {
  FruitScreen() {
    w.store.SetString("本节课已学字", "天地人");
    // The lesson plan plays the pinyin link, so the driver makes the game.
    w.store.SetString("环节配置",
                      "记忆曲线复习=True，白字黑板=True，白字黑板讲解=True，照着写=True，消消乐=True，"
                      "拼音=True，组词=True，文化百科=True，飞花令=True，小猫游戏=True，小复习=True");
    zuvo::RegisterCutFruit();
    w.Load(u"03小猫场景");
    zuvo::HZuvo::Me().Dashboard().SetReviewWords(u"天地人");
    zuvo::FlowLineGeneral::Instance().CallBackToGeneral(
        zuvo::EnumGeneral::Mainline_GameCutFruitInReview);
    w.Step(2);
    game.Reset(zuvo::FlowLineCutFruit::LiveGame());
    if (!game) return;
    game->spawn->StopAll();
    Clear();
    w.Step(2);
  }
  // Removes every fruit in the air.
  void Clear() {
    engine::GameObject* layer = game->spawn->gameObject()->Parent();
    for (size_t i = 0; i < layer->ChildCount(); ++i)
      if (layer->Child(i)->GetComponent<zuvo::FlowLineCutFruitOnEveryFruit>())
        engine::Destroy(layer->Child(i));
  }
  void HoldTheDial() { game->remaining = 1e6f; }
  StudyWorld w;
  engine::Ref<zuvo::FlowLineCutFruitMono> game;
};

void BM_CutFruitIdle(benchmark::State& state) {
  FruitScreen s;
  if (!s.game) {
    state.SkipWithError("no fruit game");
    return;
  }
  for (auto _ : state) {
    s.HoldTheDial();
    s.w.Step();
  }
}
BENCHMARK(BM_CutFruitIdle)->Unit(benchmark::kMicrosecond);

void BM_CutFruitBusiest(benchmark::State& state) {
  FruitScreen s;
  if (!s.game) {
    state.SkipWithError("no fruit game");
    return;
  }
  engine::GameObject* blade = s.game->gameObject()->Find(u"刀光");
  auto* b = blade ? blade->GetComponent<zuvo::FlowLineCutFruitOnBlade>() : nullptr;
  if (!b) {
    state.SkipWithError("no blade");
    return;
  }
  // A fresh set every 2 s (a fruit flies 5 s, a juice plays 3 s): always ten, three juices.
  int frame = 0;
  for (auto _ : state) {
    s.HoldTheDial();
    if (frame % 120 == 0) {
      state.PauseTiming();
      s.Clear();
      engine::GameObject* root = s.game->gameObject();
      for (size_t i = 0; i < root->ChildCount(); ++i)
        if (root->Child(i)->Name().rfind(u"果汁", 0) == 0) engine::Destroy(root->Child(i));
      zuvo::FlowLineCutFruitOnFruitSpawn* sp = s.game->spawn.Get();
      std::vector<engine::GameObject*> made;
      for (int i = 0; i < 8; ++i)
        made.push_back(sp->CreateOne(sp->fruitPrefab[size_t(i) % sp->fruitPrefab.size()].Get()));
      for (int i = 0; i < 2; ++i) sp->CreateSpecial();
      for (int i = 0; i < 3 && i < int(made.size()); ++i)
        if (made[size_t(i)])
          made[size_t(i)]->GetComponent<zuvo::FlowLineCutFruitOnEveryFruit>()->MakeJuice();
      if (!b->isCutting) {
        b->StartCutting();
        // The trail without cuts: the fruits stay in the air.
        if (auto* c = blade->GetComponent<engine::CircleCollider2D>()) c->SetEnabled(false);
      }
      state.ResumeTiming();
    }
    // The pointer sweeps round the middle of the screen; the blade follows it.
    const float t = float(frame) / 60.f;
    engine::Input::Inject(engine::InputEvent::Move(
        {1104 + 700 * std::cos(3 * t), 621 + 300 * std::sin(5 * t)}));
    ++frame;
    s.w.Step();
  }
}
BENCHMARK(BM_CutFruitBusiest)->Unit(benchmark::kMicrosecond);

}  // namespace
