// The oracle-bone card page's screen with its animation: a screen shown (8 cards reset, given
// their picture, character, name and partner, the modern ones shuffled, each asked to turn to its
// face), a pair tapped (the chime, every card paused, both turned, the line drawn) and the 36
// frames in which the pair flips and the line grows, beside the same 8 cards given their picture,
// native size, character, name and shown state and the same 36 frames with the pair's faces
// turned and the line's 4 points moved by hand (every value worked out before the loop), in the
// same run. The goal is the animated screen within 1.5 times the hand-written one. Everything in
// the loop is timed, the frames included.
#include <benchmark/benchmark.h>

#include <algorithm>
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

constexpr int kOracleFrames = 36;  // 0.6 s at 60 frames a second: the flip and the line's growth

void BM_OracleScreenFlipAndLine(benchmark::State& state) {
  OracleBenchWorld w;
  if (!w.Ready()) {
    state.SkipWithError("no oracle page of 8 cards");
    return;
  }
  for (auto _ : state) {
    w.page->ShowScreen(0);
    w.page->chosenCard = w.page->_allCards[0];
    w.page->OnClickCard();
    w.Step(kOracleFrames);
  }
}
BENCHMARK(BM_OracleScreenFlipAndLine)->Unit(benchmark::kMicrosecond);

struct OracleCardLook {
  std::shared_ptr<engine::Sprite> picture;
  std::u16string character, name;
};

// The same 8 cards' picture, native size, character, name and shown state written with what a
// screen found, then the pair's faces turned and the line's points moved frame by frame.
void BM_OracleHandWrites(benchmark::State& state) {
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
  zuvo::OnEveryOracleCardMono* first = w.page->_allCards[0].Get();
  zuvo::OnEveryOracleCardMono* partner = first->linkCard.Get();
  engine::LineRenderer* line = w.page->lineDrawer->lineRenderer.Get();
  const engine::Vec3 a = first->gameObject()->Position();
  const engine::Vec3 b = partner->gameObject()->Position();
  const engine::Vec3 path[4] = {{a.x, a.y, -1}, {a.x, a.y - 1, -1}, {b.x, a.y - 1, -1}, {b.x, b.y, -1}};
  engine::GameObject* faces[4] = {first->cardFront.Get(), first->cardBack.Get(),
                                  partner->cardBack.Get(), partner->cardFront.Get()};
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
    for (int f = 0; f < kOracleFrames; ++f) {
      // The template's flip: 0.12 s a half (15 frames in all), the shown faces edge-on first,
      // then the hidden ones in; the line grows over 0.5 s (30 frames).
      if (f < 15) {
        const float turn = float(f + 1) / 15;
        const float half = std::min(1.0f, turn * 2);
        const float second = std::max(0.0f, turn * 2 - 1);
        faces[0]->SetLocalEulerAngles({0, 90 * half, 0});
        faces[1]->SetLocalEulerAngles({0, 90 - 90 * second, 0});
        faces[2]->SetLocalEulerAngles({0, 90 * half, 0});
        faces[3]->SetLocalEulerAngles({0, 90 - 90 * second, 0});
      }
      const float t = std::min(1.0f, float(f + 1) / 30);
      line->SetPosition(0, path[0]);
      for (int k = 1; k < 4; ++k) {
        const engine::Vec3 p = path[k - 1], q = path[k];
        line->SetPosition(k, {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, -1});
      }
      w.Step();
    }
  }
}
BENCHMARK(BM_OracleHandWrites)->Unit(benchmark::kMicrosecond);

}  // namespace
