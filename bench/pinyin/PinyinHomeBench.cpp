// The course home's frame cost while dragging, beside its baseline in the same run:
//   (a) one frame of the real "00HomePage" (content folder) on the Null display at 2208x1242 while
//       a finger drags the 21 lesson cards back and forth: input routing, the carousel scroller
//       placing and scaling the cards, the snapping list and the lesson carousel, the header,
//       layout and the frame's draw list;
//   (b) the same home with the carousel, its snapping list and the carousel scroller taken out
//       after they laid the cards out: the 21 cards in a plain ScrollRect, dragged the same way.
// The run also counts the carousel's card refreshes over one drag across three cards: they run
// when the centre changes after a release, never per frame of the drag.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/input/Input.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CanvasScaler.h"
#include "engine/render/ui/CarouselScroller.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/ScrollRect.h"
#include "pinyin/FeatureShowcaseCarouselMono.h"
#include "pinyin/PinyinComponents.h"
#include "pinyin/Resource.h"
#include "pinyin/SceneQuery.h"
#include "pinyin/SnapScrollList.h"

namespace {

using zuvo::pinyin::FeatureShowcaseCarouselMono;

constexpr double kDt = 1.0 / 60;
constexpr float kPitch = 760;  // card width + spacing in 00HomePage, canvas units of its root

// An engine on the Null display with the course's types and content.
class Stage {
 public:
  Stage() {
    engine::Log::SetEchoToStdout(false);
    engine::Screen::Reset();
    engine::RegisterRenderTypes();
    engine::AudioSystem::RegisterComponents();
    engine::Animator::Register();
    zuvo::pinyin::RegisterComponents();
    engine::ComponentType::Register<engine::CarouselScroller>("CarouselScroller");
    engine::Input::Reset();
    // The event system belongs to the engine: each stage's engine starts with a fresh one.
    engine_ = std::make_unique<engine::Engine>();
    engine_->Assets().SetRoot(ZUVO_CONTENT_DIR);
    engine_->Scenes().RegisterScenesInContent();
    auto assets = std::make_shared<engine::Assets>();
    assets->SetRoot(ZUVO_CONTENT_DIR);
    zuvo::pinyin::Resource::Instance().SetAssets(assets);
    engine::DisplayOptions o;
    o.mode = engine::DisplayMode::Null;
    o.width = 2208;
    o.height = 1242;
    engine::Display::Install(*engine_, o);
  }
  ~Stage() {
    engine::Display::Uninstall();
    engine_.reset();
    zuvo::pinyin::Resource::Instance().SetAssets(nullptr);
    engine::Input::Reset();
  }
  engine::Engine& Engine() { return *engine_; }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->Step(kDt);
  }

  // A finger down in the middle of the cards' row; then DragFrame moves it back and forth over
  // about two cards, one move a frame.
  void Press() {
    x_ = 1500;
    t_ = 0;
    engine::Input::Inject(engine::InputEvent::Down({x_, 591}));
    Step();
  }
  void DragFrame() {
    t_ += kDt;
    x_ = 1500 - 560 * float(std::sin(t_ * 2.0));
    engine::Input::Inject(engine::InputEvent::Move({x_, 591}));
    engine_->Step(kDt);
  }

 private:
  std::unique_ptr<engine::Engine> engine_;
  float x_ = 0;
  double t_ = 0;
};

void BM_CourseHomeFrameWhileDragging(benchmark::State& state) {
  Stage stage;
  FeatureShowcaseCarouselMono::ClearRuntimeHomeCarouselFocusLessonIndex_zandor_20260609();
  stage.Engine().Scenes().LoadNow(u"00HomePage");
  stage.Step(10);
  auto* carousel = zuvo::pinyin::FindFirstInScenes<FeatureShowcaseCarouselMono>();
  if (!carousel || carousel->GetCardCount() != 21) {
    state.SkipWithError("00HomePage has no carousel of 21 cards");
    return;
  }
  // Refreshes over one drag across three cards (0 to 3), released and settled.
  const int before = carousel->RefreshCount();
  engine::Input::Inject(engine::InputEvent::Down({1500, 591}));
  stage.Step();
  const float pixels = 3 * kPitch * 1242.f / 1668;
  for (int i = 1; i <= 30; ++i) {
    engine::Input::Inject(engine::InputEvent::Move({1500 - pixels * i / 30, 591}));
    stage.Step();
  }
  engine::Input::Inject(engine::InputEvent::Up({1500 - pixels, 591}));
  stage.Step(40);
  state.counters["refreshes_over_3_cards"] = carousel->RefreshCount() - before;
  state.counters["centre_after"] = carousel->GetCurrentCardIndex();

  stage.Press();
  for (auto _ : state) stage.DragFrame();
  state.counters["dragging"] = carousel->IsDragging() ? 1 : 0;
}
BENCHMARK(BM_CourseHomeFrameWhileDragging)->Unit(benchmark::kMicrosecond);

// The same home with its carousel machinery taken out once it has laid the cards out: the 21
// cards side by side in a plain ScrollRect on the list's object, everything else as it was.
void BM_PlainScrollRectFrameWhileDragging(benchmark::State& state) {
  Stage stage;
  FeatureShowcaseCarouselMono::ClearRuntimeHomeCarouselFocusLessonIndex_zandor_20260609();
  stage.Engine().Scenes().LoadNow(u"00HomePage");
  stage.Step(10);
  auto* carousel = zuvo::pinyin::FindFirstInScenes<FeatureShowcaseCarouselMono>();
  auto* list = zuvo::pinyin::FindFirstInScenes<zuvo::pinyin::SnapScrollList>();
  auto* surface = zuvo::pinyin::FindFirstInScenes<engine::CarouselScroller>();
  if (!carousel || !list || !surface) {
    state.SkipWithError("00HomePage has no carousel");
    return;
  }
  engine::GameObject* content = surface->gameObject();
  engine::GameObject* listObject = list->gameObject();
  engine::DestroyImmediate(carousel);
  engine::DestroyImmediate(list);
  engine::DestroyImmediate(surface);
  auto* contentRect = content->GetComponent<engine::RectTransform>();
  contentRect->SetAnchorMin({0.5f, 0.5f});
  contentRect->SetAnchorMax({0.5f, 0.5f});
  contentRect->SetSizeDelta({21 * kPitch, 800});
  for (size_t i = 0; i < content->ChildCount(); ++i) {
    engine::GameObject* card = content->Child(i);
    card->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
        {kPitch * float(i) - kPitch * 10, 0});
    card->SetLocalScale({1, 1, 1});
  }
  auto* scroll = listObject->AddComponent<engine::ScrollRect>();
  scroll->vertical = false;
  scroll->content = contentRect;
  stage.Step(10);
  stage.Press();
  for (auto _ : state) stage.DragFrame();
  state.counters["dragging"] = scroll->Dragging() ? 1 : 0;
}
BENCHMARK(BM_PlainScrollRectFrameWhileDragging)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
