// The ancient-to-modern card game's page: a page filled (18 cards asked to turn to their front,
// the title, each card given its thumbnail at native size, its character, its name and its shown
// state, the page logged), pages 1 and 2 in turn, beside the same 18 cards given the same
// thumbnail, native size, character, name and shown state directly (every value worked out
// before the loop), in the same run. The goal is the page within 1.5 times the bare writes. The
// frame after each pass is not timed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/features/FeaturesBenchWorld.h"
#include "core/HZuvo.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/input/HitShape2D.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "features/02PlayGround/02GuBianJin/FlowLinePlaygroundGBJMono.h"
#include "features/02PlayGround/FlowLinePlayground.h"
#include "services/BigToucher.h"
#include "services/CircleHealthBar.h"
#include "services/CommWithBigToucher.h"

namespace {

struct PlaygroundBenchWorld {
  PlaygroundBenchWorld() {
    zuvobench::StartFeaturesWorld(engine, store, 1104, 621, [] {
      engine::Physics2D::RegisterComponents();
      engine::ComponentType::Register<engine::HitShape2D>("HitShape2D");
      engine::ComponentType::Register<zuvo::BigToucher>("BigToucher");
      engine::ComponentType::Register<zuvo::CommWithBigToucher>("CommWithBigToucher");
      engine::ComponentType::Register<zuvo::CircleHealthBar>("CircleHealthBar");
    });
    zuvo::HZuvo& facade = zuvo::HZuvo::Me();
    facade.Dashboard();
    facade.MyLoadScene(u"02游乐场");
    Step(3);
    game.Reset(zuvo::FlowLinePlayground::Instance().gBJ.Get());
    Step(30);
  }
  ~PlaygroundBenchWorld() { zuvobench::StopFeaturesWorld(); }
  void Step(int frames = 1) { engine.StepFrames(frames, 1.0 / 60); }
  bool Ready() const { return game && game->_allCards.size() == 18; }

  engine::Engine engine;
  engine::Preferences store;
  engine::Ref<zuvo::FlowLinePlaygroundGBJMono> game;
};

void BM_PlaygroundCardPage(benchmark::State& state) {
  PlaygroundBenchWorld w;
  if (!w.Ready()) {
    state.SkipWithError("no card game of 18 cards");
    return;
  }
  int page = 0;
  for (auto _ : state) {
    page = 1 - page;
    w.game->SetContentByScreenIdx(3 * page);
    state.PauseTiming();
    w.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PlaygroundCardPage)->Unit(benchmark::kMicrosecond);

struct PlaygroundCardLook {
  std::shared_ptr<engine::Sprite> picture;
  std::u16string character;
  bool shown = false;
};

// What filling a page leaves on each card, read off the cards after filling it.
std::vector<PlaygroundCardLook> LooksOfPage(PlaygroundBenchWorld& w, int page) {
  w.game->SetContentByScreenIdx(3 * page);
  std::vector<PlaygroundCardLook> looks;
  for (const auto& card : w.game->_allCards) {
    PlaygroundCardLook l;
    l.picture = card->cardFront->Child(0)->GetComponent<engine::Image>()->sprite;
    l.character = card->gameObject()->Name();
    l.shown = card->gameObject()->ActiveSelf();
    looks.push_back(l);
  }
  return looks;
}

// The same 18 cards' thumbnail, native size, character, name and shown state written directly.
void BM_PlaygroundBareWrites(benchmark::State& state) {
  PlaygroundBenchWorld w;
  if (!w.Ready()) {
    state.SkipWithError("no card game of 18 cards");
    return;
  }
  const std::vector<PlaygroundCardLook> pages[2] = {LooksOfPage(w, 0), LooksOfPage(w, 1)};
  int page = 0;
  for (auto _ : state) {
    page = 1 - page;
    const std::vector<PlaygroundCardLook>& looks = pages[page];
    for (size_t i = 0; i < looks.size(); ++i) {
      zuvo::FlowLinePlaygroundGBJOnEveryCard* card = w.game->_allCards[i].Get();
      const PlaygroundCardLook& l = looks[i];
      auto* image = card->cardFront->Child(0)->GetComponent<engine::Image>();
      image->SetSprite(l.picture);
      image->SetNativeSize();
      card->cardBack->GetComponentInChildren<engine::Text>(true)->SetText(l.character);
      card->gameObject()->SetName(l.character);
      card->gameObject()->SetActive(l.shown);
    }
    state.PauseTiming();
    w.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PlaygroundBareWrites)->Unit(benchmark::kMicrosecond);

}  // namespace
