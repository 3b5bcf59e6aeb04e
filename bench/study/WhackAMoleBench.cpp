// Engine CPU a frame of the whack-a-mole review on 03小猫场景, in the same run: its nine moles up
// and still, each with a character on its sign, against the same nine moles rising (each rise
// started again as soon as it ends: position and collider moved by hand every frame). The game's
// own groups and clock are stopped so both frames hold exactly the nine. The goal is the rising
// frame within 1.3 times the still one.
#include <benchmark/benchmark.h>

#include "bench/study/StudyWorld.h"
#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "data/EnumGeneral.h"
#include "engine/core/GameObject.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/WhackAMole/MoleController.h"
#include "study/WhackAMole/OnEveryMole.h"
#include "study/WhackAMole/WhackAMoleRegistration.h"

namespace {

using zuvobench::StudyWorld;

struct MoleField {
  MoleField() {
    zuvo::RegisterWhackAMole();
    zuvo::HZuvo::Me().SetStartingLinkForStudyScene(zuvo::EnumGeneral::MainLine_WhackAMole);
    w.Load(u"03小猫场景");
    w.Step(2);
    zuvo::FlowLineStudySceneMono* scene = zuvo::FlowLineGeneral::Instance().studySceneMono.Get();
    engine::GameObject* canvas = scene ? scene->studyCanvas.Get() : nullptr;
    for (size_t i = 0; canvas && i < canvas->ChildCount(); ++i)
      if (auto* g = canvas->Child(i)->GetComponent<zuvo::MoleController>()) game.Reset(g);
    zuvo::MoleController* g = game.Get();
    if (!g) return;
    // Only the bench moves the moles now.
    g->playing = false;
    g->StopCoroutine(g->moleGroupCoroutine);
    RaiseAll();
    w.Step(40);
  }
  // Every mole that is not rising starts its rise again, with a character.
  void RaiseAll() {
    static const char16_t* kCharacters[] = {u"你", u"我", u"他"};
    int k = 0;
    for (const auto& m : game->moles) {
      zuvo::OnEveryMole* mole = m.Get();
      if (mole && !mole->Moving()) mole->ActivateSpecial(kCharacters[k % 3], k % 3 == 0);
      ++k;
    }
    ++rises;
  }
  StudyWorld w;
  engine::Ref<zuvo::MoleController> game;
  int rises = 0;
};

void BM_MolesStill(benchmark::State& state) {
  MoleField f;
  if (!f.game) {
    state.SkipWithError("no whack-a-mole review");
    return;
  }
  for (auto _ : state) f.w.Step();
}
BENCHMARK(BM_MolesStill)->Unit(benchmark::kMicrosecond);

void BM_MolesRising(benchmark::State& state) {
  MoleField f;
  if (!f.game) {
    state.SkipWithError("no whack-a-mole review");
    return;
  }
  // The restarts are timed too (a look at nine moles a frame and a new rise every 30 frames a
  // mole), as the game's own group loop would start them.
  int moving = 0, frames = 0;
  for (auto _ : state) {
    f.RaiseAll();
    f.w.Step();
    for (const auto& m : f.game->moles) moving += m && m->Moving();
    ++frames;
  }
  state.counters["moving"] = frames ? static_cast<double>(moving) / frames : 0;
}
BENCHMARK(BM_MolesRising)->Unit(benchmark::kMicrosecond);

}  // namespace
