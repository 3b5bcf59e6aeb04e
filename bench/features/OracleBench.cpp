// The oracle-bone card page's screen: a screen shown (8 cards reset, given their picture,
// character, name and partner, the modern ones shuffled, each asked to turn to its face) and a
// pair tapped (every card paused, both turned, the line drawn), beside the same 8 cards given
// their picture, native size, character, name and shown state and the line its 4 points directly
// (every value worked out before the loop), in the same run. The goal is the screen within 1.5
// times the bare writes. The frames after each pass (where the flips and the line's growth run)
// are not timed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/features/FeaturesBenchWorld.h"
#include "core/HZuvo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/UIDissolve.h"
#include "features/02Features/FlowLineFeaturesScene.h"
#include "features/02Features/FlowLineFeaturesSceneMono.h"
#include "features/02Features/FlowLineOracleCardsMono.h"

namespace {

struct OracleBenchWorld {
  OracleBenchWorld() {
    zuvobench::StartFeaturesWorld(engine, store, 1104, 621, [] {
      engine::ComponentType::Register<engine::UIDissolve>("UIDissolve");
    });
    zuvo::HZuvo& facade = zuvo::HZuvo::Me();
    facade.Dashboard();
    facade.SetPlayingLink(u"甲骨文卡片");
    facade.MyLoadScene(u"02特色功能");
    Step(3);
    if (zuvo::FlowLineFeaturesSceneMono* screen =
            zuvo::FlowLineFeaturesScene::Instance().myMono.Get())
      page.Reset(dynamic_cast<zuvo::FlowLineOracleCardsMono*>(screen->oracleController.Get()));
    Step(30);
  }
  ~OracleBenchWorld() { zuvobench::StopFeaturesWorld(); }
  void Step(int frames = 1) { engine.StepFrames(frames, 1.0 / 60); }
  bool Ready() const { return page && page->_allCards.size() == 8 && page->lineDrawer; }

  engine::Engine engine;
  engine::Preferences store;
  engine::Ref<zuvo::FlowLineOracleCardsMono> page;
};

void BM_OracleScreenAndTap(benchmark::State& state) {
  OracleBenchWorld w;
  if (!w.Ready()) {
    state.SkipWithError("no oracle page of 8 cards");
    return;
  }
  for (auto _ : state) {
    w.page->ShowScreen(0);
    w.page->chosenCard = w.page->_allCards[0];
    w.page->OnClickCard();
    state.PauseTiming();
    w.Step(2);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OracleScreenAndTap)->Unit(benchmark::kMicrosecond);

struct OracleCardLook {
  std::shared_ptr<engine::Sprite> picture;
  std::u16string character, name;
};

// The same 8 cards' picture, native size, character, name and shown state, and the line's
// points, written with what a screen found.
void BM_OracleBareWrites(benchmark::State& state) {
  OracleBenchWorld w;
  if (!w.Ready()) {
    state.SkipWithError("no oracle page of 8 cards");
    return;
  }
  w.page->ShowScreen(0);
  w.Step(2);
  std::vector<OracleCardLook> looks;
  for (const auto& card : w.page->_allCards) {
    OracleCardLook l;
    l.picture = card->cardFront->Child(0)->GetComponent<engine::Image>()->sprite;
    l.character = card->cardBack->GetComponentInChildren<engine::Text>(true)->text;
    l.name = card->gameObject()->Name();
    looks.push_back(l);
  }
  engine::LineRenderer* line = w.page->lineDrawer->lineRenderer.Get();
  const engine::Vec3 a = w.page->_allCards[0]->gameObject()->Position();
  const engine::Vec3 b = w.page->_allCards[4]->gameObject()->Position();
  for (auto _ : state) {
    for (size_t i = 0; i < looks.size(); ++i) {
      zuvo::OnEveryOracleCardMono* card = w.page->_allCards[i].Get();
      const OracleCardLook& l = looks[i];
      auto* image = card->cardFront->Child(0)->GetComponent<engine::Image>();
      image->SetSprite(l.picture);
      image->SetNativeSize();
      card->cardBack->GetComponentInChildren<engine::Text>(true)->SetText(l.character);
      card->gameObject()->SetName(l.name);
      card->gameObject()->SetActive(true);
    }
    line->SetPositionCount(4);
    line->SetPosition(0, a);
    line->SetPosition(1, {a.x, a.y - 1, -1});
    line->SetPosition(2, {b.x, a.y - 1, -1});
    line->SetPosition(3, b);
    state.PauseTiming();
    w.Step(2);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OracleBareWrites)->Unit(benchmark::kMicrosecond);

}  // namespace
