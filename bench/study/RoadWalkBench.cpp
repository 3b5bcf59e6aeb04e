// Engine CPU per frame of the study road with the child's character and its pet, standing and
// walking, in the same run and the same scene: "03识字模块" resumed at a placeholder link, the link
// taken off again so the road shows (the character and the pet out, as between two links). The
// walking case walks the character by itself (the automatic walk) and turns it every 2 s, so it
// stays on the ground; the pet follows and plays its walk.
#include <benchmark/benchmark.h>

#include "bench/study/StudyWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLinePlaceholder.h"
#include "study/FlowLinePlaceholderMono.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/PetAnimalController.h"
#include "study/Player.h"

namespace {

using zuvobench::StudyWorld;

struct RoadScene {
  RoadScene() {
    w.store.SetString("识字断点", "天|GameZuCi");
    w.Load(u"03识字模块");
    w.Step(5);
    zuvo::FlowLinePlaceholder::Uninstall();
    zuvo::FlowLineStudySceneMono* scene = zuvo::FlowLineGeneral::Instance().studySceneMono.Get();
    if (scene) {
      player = scene->player;
      // The pet's holder (the scene component's petParent in the scene file), hidden by the link.
      for (engine::GameObject* root : w.engine.World().ActiveScene().RootObjects())
        if (root->Name() == u"宠物位置") holderRef = root;
      if (engine::GameObject* holder = holderRef.Get()) {
        holder->SetActive(true);
        pet = holder->GetComponent<zuvo::PetAnimalController>();
      }
    }
    if (zuvo::Player* p = player.Get()) p->gameObject()->SetActive(true);
    w.Step(30);  // the character settles on the ground
  }
  bool Ready(benchmark::State& state) const {
    if (!player || !pet) {
      state.SkipWithError(!player ? "no character on the road" : "no pet on the road");
      return false;
    }
    return true;
  }

  StudyWorld w;
  engine::Ref<engine::GameObject> holderRef;
  engine::Ref<zuvo::Player> player;
  engine::Ref<zuvo::PetAnimalController> pet;
};

void BM_RoadStanding(benchmark::State& state) {
  RoadScene road;
  if (!road.Ready(state)) return;
  for (auto _ : state) road.w.Step();
}
BENCHMARK(BM_RoadStanding)->Unit(benchmark::kMicrosecond);

void BM_RoadWalkingWithPet(benchmark::State& state) {
  RoadScene road;
  if (!road.Ready(state)) return;
  road.player->AutoMove();
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 120 == 0)
      if (zuvo::Player* p = road.player.Get()) p->input.x = -p->input.x;
    road.w.Step();
  }
  // Where the walk left them: both away from where they stood.
  state.counters["x"] = road.player->gameObject()->Position().x;
  state.counters["pet x"] = road.pet->gameObject()->Position().x;
}
BENCHMARK(BM_RoadWalkingWithPet)->Unit(benchmark::kMicrosecond);

}  // namespace
