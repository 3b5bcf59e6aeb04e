// Engine CPU a frame of the bridge review on 03小猫场景: the idle bridge (a question open, the
// truck driving, the rain falling) against the same bridge with 12 drums falling (each put back
// at the top once it nears the deck) and 20 burst pieces in the air (a burst of four made again
// whenever fewer are alive). Run both in the same run; the goal is the busy frame within 1.5 times
// the idle one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/study/StudyWorld.h"
#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "data/EnumGeneral.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "services/TimeManager.h"
#include "study/07RecogWord/FlowLineRecogWordMono.h"
#include "study/07RecogWord/GameRecogWordParts.h"
#include "study/07RecogWord/RecogWordRegistration.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"

namespace {

using zuvobench::StudyWorld;

struct BridgeScreen {
  BridgeScreen() {
    w.store.SetString("本节课已学字", "天地人");
    engine::ComponentType::Register<zuvo::TimeManager>("TimeManager");
    zuvo::RegisterRecogWord();
    w.Load(u"03小猫场景");
    zuvo::HZuvo::Me().Dashboard().SetReviewWords(u"天地人");
    zuvo::FlowLineGeneral::Instance().CallBackToGeneral(
        zuvo::EnumGeneral::Mainline_GameRecogInReview);
    w.Step(60);
    zuvo::FlowLineStudySceneMono* scene = zuvo::FlowLineGeneral::Instance().studySceneMono.Get();
    engine::GameObject* canvas = scene ? scene->studyCanvas.Get() : nullptr;
    for (size_t i = 0; canvas && i < canvas->ChildCount(); ++i)
      if (auto* g = canvas->Child(i)->GetComponent<zuvo::FlowLineRecogWordMono>()) game.Reset(g);
  }
  // Keeps 12 drums falling over the right deck and 20 pieces in the air.
  void KeepBusy(int drumsWanted = 12, size_t piecesWanted = 20) {
    zuvo::FlowLineRecogWordMono* g = game.Get();
    int drums = 0;
    for (auto& d : g->_allDrums) {
      engine::GameObject* drum = d.Get();
      if (!drum || !drum->ActiveSelf()) continue;
      ++drums;
      if (drum->Position().y < -3.5f) Drop(drum);
    }
    for (; drums < drumsWanted; ++drums) {
      engine::GameObject* drum = g->CloneRigidbody();
      if (!drum) break;
      drum->SetActive(true);
      // Named after the character asked: drums of the right name never burst.
      drum->SetName(g->_currentWord);
      Drop(drum);
    }
    g->_allDrumFragments.erase(
        std::remove_if(g->_allDrumFragments.begin(), g->_allDrumFragments.end(),
                       [](const auto& r) { return !r; }),
        g->_allDrumFragments.end());
    auto* drumPart = g->drumModel->GetComponent<zuvo::GameRecogWordOnEveryDrum>();
    engine::GameObject* model = drumPart ? drumPart->destructableRef.Get() : nullptr;
    for (size_t n = g->_allDrumFragments.size(); model && n < piecesWanted; n += 4) {
      engine::GameObject* burst = engine::Instantiate(model, g->drumParent.Get());
      burst->SetPosition({engine::Random::Range(2.f, 9.f), engine::Random::Range(0.f, 3.f), 0});
      burst->SetActive(true);
      engine::Destroy(burst, 2);
      ++made;
    }
  }
  static void Drop(engine::GameObject* drum) {
    drum->SetPosition({engine::Random::Range(2.f, 9.f), engine::Random::Range(2.f, 5.f), 0});
    if (auto* body = drum->GetComponent<engine::Rigidbody2D>()) {
      body->SetGravityScale(3);
      body->SetVelocity({0, 0});
    }
  }
  StudyWorld w;
  engine::Ref<zuvo::FlowLineRecogWordMono> game;
  int made = 0;
};

void BM_BridgeIdle(benchmark::State& state) {
  BridgeScreen s;
  if (!s.game) {
    state.SkipWithError("no bridge review");
    return;
  }
  for (auto _ : state) s.w.Step();
}
BENCHMARK(BM_BridgeIdle)->Unit(benchmark::kMicrosecond);

void BM_BridgeDrumsAndPiecesFalling(benchmark::State& state) {
  BridgeScreen s;
  if (!s.game) {
    state.SkipWithError("no bridge review");
    return;
  }
  const int drums = static_cast<int>(state.range(0));
  const size_t pieces = static_cast<size_t>(state.range(1));
  s.KeepBusy(drums, pieces);
  s.w.Step(10);
  for (auto _ : state) {
    state.PauseTiming();
    s.KeepBusy(drums, pieces);
    state.ResumeTiming();
    s.w.Step();
  }
  state.counters["drums"] = static_cast<double>(s.game->_allDrums.size());
  state.counters["pieces"] = static_cast<double>(s.game->_allDrumFragments.size());
  state.counters["bursts"] = s.made;
}
BENCHMARK(BM_BridgeDrumsAndPiecesFalling)->Args({12, 20})->Args({12, 0})->Args({0, 20})->Args({0, 0})->Unit(benchmark::kMicrosecond);

}  // namespace
