// Engine CPU a frame of the world map on the scene 百科小游戏, in the same run: the map shown and
// idle, against one finger held down and sliding over its regions (a straight slide between the
// middles of the seven continents, ten frames apiece, so a new region is entered, coloured,
// named at the finger and given its note about every ten frames). The goal is the sliding frame
// within 1.1 times the idle one. A third case slides the same finger with the regions' colliders
// off: the engine's routing of a moving finger alone, nothing entered.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/study/StudyWorld.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/input/HitShape2D.h"
#include "engine/render/input/Input.h"
#include "study/06WiKi/HanZiWikiOtherGameControl.h"
#include "study/06WiKi/MapWiKi.h"
#include "study/06WiKi/WikiSideRegistration.h"

namespace {

using zuvobench::StudyWorld;

void WikiMapPick(engine::Vec2 world, std::vector<engine::GameObject*>& out) {
  for (engine::Collider2D* c : engine::Physics2D::Current().OverlapPointAll(world))
    out.push_back(c->gameObject());
}

struct WikiMapScreen {
  explicit WikiMapScreen(bool collidersOn = true) {
    zuvo::RegisterWikiSideGames();
    pick = engine::HitShape2D::AddProvider(&WikiMapPick);
    w.Load(u"百科小游戏");
    w.Step(2);
    engine::GameObject* root = engine::GameObject::FindInScenes(u"预制体-百科小游戏");
    box.Reset(root ? root->GetComponent<zuvo::HanZiWikiOtherGameControl>() : nullptr);
    if (!box) return;
    box->_gameIndex = 1;
    box->ChangeGame(1);
    w.Step(30);
    engine::GameObject* container = root->Find(u"小百科-世界地理");
    zuvo::MapWiKiParent* map =
        container ? container->GetComponentInChildren<zuvo::MapWiKiParent>() : nullptr;
    if (!map) return;
    if (!collidersOn) map->OpenOrCloaseProvincesCollider(false);
    for (engine::GameObject* r : map->Provinces()) {
      const engine::Vec3 s = engine::Camera::Main()->WorldToScreenPoint(r->Position());
      stops.push_back({s.x, s.y});
    }
  }
  ~WikiMapScreen() { engine::HitShape2D::RemoveProvider(pick); }
  // The finger's point at frame `k` of the slide (back and forth over the stops).
  engine::Vec2 At(int k) const {
    const int legs = static_cast<int>(stops.size()) - 1;
    const int leg = (k / kFramesALeg) % (2 * legs);
    const float t = static_cast<float>(k % kFramesALeg) / kFramesALeg;
    const int a = leg < legs ? leg : 2 * legs - leg;
    const int b = leg < legs ? a + 1 : a - 1;
    return engine::Vec2::Lerp(stops[static_cast<size_t>(a)], stops[static_cast<size_t>(b)], t);
  }
  static constexpr int kFramesALeg = 10;
  StudyWorld w;
  engine::Ref<zuvo::HanZiWikiOtherGameControl> box;
  std::vector<engine::Vec2> stops;
  int pick = 0;
};

void BM_WikiMapIdle(benchmark::State& state) {
  WikiMapScreen s;
  if (s.stops.size() < 2) {
    state.SkipWithError("no world map");
    return;
  }
  for (auto _ : state) s.w.Step();
}
BENCHMARK(BM_WikiMapIdle)->Unit(benchmark::kMicrosecond);

void Slide(benchmark::State& state, bool collidersOn) {
  WikiMapScreen s(collidersOn);
  if (s.stops.size() < 2) {
    state.SkipWithError("no world map");
    return;
  }
  engine::Input::Inject(engine::InputEvent::Down(s.At(0)));
  s.w.Step();
  int k = 1;
  for (auto _ : state) {
    engine::Input::Inject(engine::InputEvent::Move(s.At(k++)));
    s.w.Step();
  }
  engine::Input::Inject(engine::InputEvent::Up(s.At(k)));
  s.w.Step();
  state.counters["legs"] = static_cast<double>(k / WikiMapScreen::kFramesALeg);
}

void BM_WikiMapFingerSliding(benchmark::State& state) {
  Slide(state, true);
}
BENCHMARK(BM_WikiMapFingerSliding)->Unit(benchmark::kMicrosecond);

void BM_WikiMapFingerSlidingCollidersOff(benchmark::State& state) {
  Slide(state, false);
}
BENCHMARK(BM_WikiMapFingerSlidingCollidersOff)->Unit(benchmark::kMicrosecond);

}  // namespace
