// Engine CPU a frame of the caterpillar on its carrier scene (a fixture radical table gives 你 a
// family of 20, so six target cards stand on the field and the nearest-card hint runs every
// frame): the head moving on a small circle (clear of the field) with 12 eaten cards following it,
// against the same road with the character standing and no game, and the game open with its head
// still and nothing eaten. Run them in the same run; the goal is the caterpillar within 1.1 times
// the standing road.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "bench/study/StudyWorld.h"
#include "data/HPrefs.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Utf.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ui/UIDissolve.h"
#include "study/05Worm/FlowLineGameWorm.h"
#include "study/05Worm/FlowLineGameWormMono.h"
#include "study/05Worm/GameWormParts.h"
#include "study/05Worm/WormRegistration.h"
#include "study/FlowLineGeneral.h"
#include "study/Player.h"

namespace {

using zuvobench::StudyWorld;

constexpr int kWormParts = 12;

struct WormRoad {
  explicit WormRoad(bool withGame, int parts = kWormParts) {
    std::u16string family = u"你";
    for (char16_t c = 0x4E00; family.size() < 20; ++c)
      if (c != u'你') family.push_back(c);
    auto table = std::make_shared<engine::TextAsset>();
    table->SetBytes("1-1：单人旁：" + engine::ToUtf8(family) +
                    "\n1-2：双人旁：很往\n1-3：人字头：会个全\n");
    w.engine.Assets().Adopt<engine::TextAsset>("Table/偏旁：汉字集合", table, {});
    engine::ComponentType::Register<engine::UIDissolve>("UIDissolve");
    zuvo::RegisterWorm();
    w.Load(u"测试场景-毛毛虫");
    zuvo::HPrefs::Me().SetCurrentWord(u"你");
    w.Step(5);
    if (zuvo::Player* p = zuvo::Player::Current()) p->StopMove();
    w.Step(60);
    if (!withGame) return;
    zuvo::FlowLineGeneral::Instance().LoadGameWorm({3, 1, 0});
    w.Step(120);
    zuvo::FlowLineGameWormMono* g = zuvo::FlowLineGameWorm::Instance().myMono.Get();
    if (!g || !g->bodyPrefab || !g->headBodyFollowingParent) return;
    game.Reset(g);
    // Twelve cards eaten outside the field list, so the six on the field keep the hint running.
    for (int i = 0; i < parts; ++i) {
      engine::GameObject* card =
          engine::Instantiate(g->bodyPrefab.Get(), g->headBodyFollowingParent.Get(), false);
      card->SetActive(true);
      card->SetName(std::u16string(1, static_cast<char16_t>(0x4E00 + i)));
      g->EatCard(card);
    }
    w.Step(30);
  }
  StudyWorld w;
  engine::Ref<zuvo::FlowLineGameWormMono> game;
};

void BM_WormStandingRoad(benchmark::State& state) {
  WormRoad s(false);
  for (auto _ : state) s.w.Step();
}
BENCHMARK(BM_WormStandingRoad)->Unit(benchmark::kMicrosecond);

// The game open beside the standing character, its head still and nothing eaten.
void BM_WormStillGame(benchmark::State& state) {
  WormRoad s(true, 0);
  if (!s.game) {
    state.SkipWithError("no caterpillar");
    return;
  }
  for (auto _ : state) s.w.Step();
}
BENCHMARK(BM_WormStillGame)->Unit(benchmark::kMicrosecond);

void BM_WormTwelvePartsFollowingWithTheHint(benchmark::State& state) {
  WormRoad s(true);
  if (!s.game || !s.game->head) {
    state.SkipWithError("no caterpillar");
    return;
  }
  engine::GameObject* head = s.game->head->gameObject();
  const engine::Vec3 centre = head->Position();
  int frame = 0;
  for (auto _ : state) {
    const float a = 0.05f * static_cast<float>(frame++);
    head->SetPosition({centre.x + 0.5f * std::cos(a), centre.y + 0.5f * std::sin(a), 0});
    s.w.Step();
  }
  state.counters["parts"] = static_cast<double>(s.game->head->bodyParts.size());
  state.counters["field"] = static_cast<double>(s.game->_allCards.size());
}
BENCHMARK(BM_WormTwelvePartsFollowingWithTheHint)->Unit(benchmark::kMicrosecond);

}  // namespace
