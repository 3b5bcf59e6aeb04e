// The idiom story cards' carousel of 28 cards scrolling with fading (the page on the features
// screen, its cards made up to 28 from the template and the thumbnails; the carousel places,
// scales and fades them itself each frame) beside the same 28 rectangles given their positions,
// scales and alphas by hand with the carousel switched off (every value worked out before the
// loop), in the same run. Each pass moves the row a tenth of a card and steps one frame. The
// goal is the carousel within 1.3 times the hand-made moves.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/features/FeaturesBenchWorld.h"
#include "core/HZuvo.h"
#include "engine/core/Engine.h"
#include "engine/core/Preferences.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/CarouselScroller.h"
#include "features/02Features/FlowLineFeaturesScene.h"
#include "features/02Features/FlowLineFeaturesSceneMono.h"
#include "features/02Features/FlowLineIdiomCardCarouselMono.h"
#include "features/02Features/FlowLineIdiomCardOnEveryItem.h"

namespace {

constexpr int kIdiomBenchCards = 28;
constexpr int kIdiomBenchSteps = 40;  // a pass of positions, a tenth of a card apart

struct IdiomCardsWorld {
  IdiomCardsWorld() {
    zuvobench::StartFeaturesWorld(engine, store, 1104, 621, [] {
      engine::ComponentType::Register<engine::CarouselScroller>("CarouselScroller");
    });
    store.SetString("是否首次安装_bool", "False");
    zuvo::HZuvo& facade = zuvo::HZuvo::Me();
    facade.Dashboard();
    facade.SetPlayingLink(u"成语列表");
    facade.MyLoadScene(u"02特色功能");
    Step(3);
    zuvo::FlowLineFeaturesSceneMono* screen = zuvo::FlowLineFeaturesScene::Instance().myMono.Get();
    if (!screen || !screen->currentGame) return;
    page.Reset(screen->currentGame->GetComponent<zuvo::FlowLineIdiomCardCarouselMono>());
    if (!page) return;
    // Up to 28 cards: copies of the template with the other thumbnails in turn.
    const auto thumbnails =
        facade.MyLoadAll<engine::Sprite>(u"成语缩略图", zuvo::UserType::CurrentLink);
    engine::CarouselScroller* carousel = page->advancedScroller.Get();
    for (size_t k = 0; page->CardCount() < kIdiomBenchCards && !thumbnails.empty(); ++k) {
      engine::GameObject* card =
          engine::Instantiate(page->cardPrefab.Get(), page->controllerParent.Get(), false);
      zuvo::IdiomCardData data;
      data.sprite = thumbnails[k % thumbnails.size()];
      data.originalIdiomName = engine::ToUtf16(data.sprite->SpriteName());
      card->GetComponent<zuvo::FlowLineIdiomCardOnEveryItem>()->Fill(data);
      card->SetActive(true);
      carousel->elementGroups.emplace_back(card->GetComponent<engine::CanvasGroup>());
      page->_allCards.emplace_back(card);
    }
    Step(3);
  }
  ~IdiomCardsWorld() { zuvobench::StopFeaturesWorld(); }
  void Step(int frames = 1) { engine.StepFrames(frames, 1.0 / 60); }
  bool Ready() const {
    return page && page->advancedScroller &&
           page->advancedScroller->ElementCount() == kIdiomBenchCards;
  }

  engine::Engine engine;
  engine::Preferences store;
  engine::Ref<zuvo::FlowLineIdiomCardCarouselMono> page;
};

float IdiomBenchPosition(int i) {
  return 0.1f * float(i % kIdiomBenchSteps);
}

void BM_IdiomCarouselScroll28(benchmark::State& state) {
  IdiomCardsWorld w;
  if (!w.Ready()) {
    state.SkipWithError("no carousel of 28 cards");
    return;
  }
  engine::CarouselScroller* carousel = w.page->advancedScroller.Get();
  int i = 0;
  for (auto _ : state) {
    carousel->SetPosition(IdiomBenchPosition(i++));
    w.Step();
  }
}
BENCHMARK(BM_IdiomCarouselScroll28)->Unit(benchmark::kMicrosecond);

// What the carousel leaves on each card at each position, recorded once, then written by hand.
struct IdiomCardLook {
  engine::Vec2 position;
  engine::Vec3 scale;
  float alpha = 1;
};

void BM_IdiomCarouselHandMoves28(benchmark::State& state) {
  IdiomCardsWorld w;
  if (!w.Ready()) {
    state.SkipWithError("no carousel of 28 cards");
    return;
  }
  engine::CarouselScroller* carousel = w.page->advancedScroller.Get();
  std::vector<engine::RectTransform*> rects;
  std::vector<engine::CanvasGroup*> groups;
  for (int k = 0; k < kIdiomBenchCards; ++k) {
    rects.push_back(carousel->ElementAt(k));
    groups.push_back(carousel->elementGroups[size_t(k)].Get());
  }
  std::vector<std::vector<IdiomCardLook>> looks(kIdiomBenchSteps);
  for (int s = 0; s < kIdiomBenchSteps; ++s) {
    carousel->SetPosition(IdiomBenchPosition(s));
    w.Step();
    for (int k = 0; k < kIdiomBenchCards; ++k)
      looks[size_t(s)].push_back({rects[size_t(k)]->AnchoredPosition(),
                                  rects[size_t(k)]->gameObject()->LocalScale(),
                                  groups[size_t(k)]->Alpha()});
  }
  carousel->SetEnabled(false);
  int i = 0;
  for (auto _ : state) {
    const std::vector<IdiomCardLook>& pass = looks[size_t(i++ % kIdiomBenchSteps)];
    for (int k = 0; k < kIdiomBenchCards; ++k) {
      rects[size_t(k)]->SetAnchoredPosition(pass[size_t(k)].position);
      rects[size_t(k)]->gameObject()->SetLocalScale(pass[size_t(k)].scale);
      groups[size_t(k)]->SetAlpha(pass[size_t(k)].alpha);
    }
    w.Step();
  }
}
BENCHMARK(BM_IdiomCarouselHandMoves28)->Unit(benchmark::kMicrosecond);

}  // namespace
