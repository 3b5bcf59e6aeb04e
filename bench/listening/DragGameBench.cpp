// The pick-and-drag game over the pack's 摆一摆 link template on the poetry screen's kind of canvas
// (咏鹅's page, its four pictures and sixteen more copies of 白 on a grid: twenty pictures, each
// polling the pointer every frame):
//  - a frame with one picture dragged (held and moved back and forth, away from the spots and
//    the exchange spot) beside
//  - an idle frame of the same page (no pointer); the goal is within 0.1 ms of it.
// Everything in the loop is timed, the frame and the injected pointer included.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BaseBenchWorld.h"
#include "core/HZuvo.h"
#include "data/HPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/Prototype.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/input/Input.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CanvasScaler.h"
#include "engine/render/ui/RectTransform.h"
#include "poetry/FlowLinePlaygroundOnDragAndDrop.h"
#include "poetry/PoetryComponents.h"
#include "services/MyImage.h"

namespace {

using zuvo::FlowLinePlaygroundOnPoetryElement;
using zuvo::OnPoetryBgElement;

constexpr int kDragBenchPictures = 20;

struct DragGameBenchWorld {
  DragGameBenchWorld() {
    zuvobench::StartBaseWorld(engine, store, 2208, 1242, [] {
      engine::Physics2D::RegisterComponents();
      engine::Animator::Register();
      engine::ParticleSystem::Register();
      engine::ComponentType::Register<zuvo::MyImage>("MyImage");
      zuvo::PoetryComponents::Register();
    });
    zuvo::HZuvo& facade = zuvo::HZuvo::Me();
    facade.Dashboard();
    zuvo::HPrefs::Me().SetCurrentPoetryTitle_Click(u"咏鹅");
    auto* cameraObject = engine::GameObject::Create(u"Main Camera");
    cameraObject->SetTag(u"MainCamera");
    cameraObject->SetLocalPosition({0, 0, -10});
    camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(6.21f);
    auto* canvasObject = engine::GameObject::Create(u"Canvas");
    canvasObject->SetTag(u"Canvas");
    canvasObject->SetLayer(5);
    canvasObject->AddComponent<engine::RectTransform>();
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera.Reset(camera);
    canvas->planeDistance = 10;
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {2208, 1242};
    scaler->matchWidthOrHeight = 1;
    Step(3);
    auto made = facade.MyLoad<engine::Template>(u"02二级菜单之诗/摆一摆", zuvo::UserType::CurrentScene);
    if (!made || !made->Root()) return;
    engine::GameObject* link = engine::Instantiate(made->Root(), canvasObject);
    game.Reset(link->GetComponent<FlowLinePlaygroundOnPoetryElement>());
    Step(3);
    engine::GameObject* page = game ? game->currentPlayingPage->gameObject() : nullptr;
    engine::GameObject* pictures = nullptr;
    for (size_t i = 0; page && i < page->ChildCount(); ++i)
      if (page->Child(i)->Name() == u"图") pictures = page->Child(i);
    if (!pictures) return;
    engine::GameObject* model = nullptr;
    for (size_t i = 0; i < pictures->ChildCount(); ++i) {
      if (pictures->Child(i)->Name() == u"白") model = pictures->Child(i);
      if (pictures->Child(i)->Name() == u"水") dragged.Reset(pictures->Child(i));
    }
    // Sixteen more on a grid right of the middle, clear of the spots and the exchange spot.
    for (int k = 0; model && static_cast<int>(pictures->ChildCount()) < kDragBenchPictures; ++k) {
      engine::GameObject* copy = engine::Instantiate(model, pictures);
      copy->SetName(u"白");
      copy->SetLocalPosition({280.f + 150.f * (k % 4), 300.f - 150.f * (k / 4), 0});
    }
    Step(30);
  }
  ~DragGameBenchWorld() { zuvobench::StopBaseWorld(); }
  void Step(int frames = 1) { engine.StepFrames(frames, 1.0 / 60); }
  bool Ready() const {
    engine::GameObject* page = game ? game->currentPlayingPage->gameObject() : nullptr;
    engine::GameObject* pictures = nullptr;
    for (size_t i = 0; page && i < page->ChildCount(); ++i)
      if (page->Child(i)->Name() == u"图") pictures = page->Child(i);
    return pictures && static_cast<int>(pictures->ChildCount()) == kDragBenchPictures && dragged;
  }
  engine::Vec2 ScreenOf(engine::Vec3 world) const {
    engine::Vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }

  engine::Engine engine;
  engine::Preferences store;
  engine::Camera* camera = nullptr;
  engine::Ref<FlowLinePlaygroundOnPoetryElement> game;
  engine::Ref<engine::GameObject> dragged;
};

void BM_DragGameOneDragged(benchmark::State& state) {
  DragGameBenchWorld w;
  if (!w.Ready()) {
    state.SkipWithError("no 摆一摆 page with twenty pictures");
    return;
  }
  const engine::Vec3 start = w.dragged->Position();
  engine::Input::Inject(engine::InputEvent::Down(w.ScreenOf(start)));
  w.Step();
  int i = 0;
  for (auto _ : state) {
    const float dx = (i++ % 2) ? 0.3f : -0.3f;
    engine::Input::Inject(engine::InputEvent::Move(w.ScreenOf({start.x + dx, start.y, 0})));
    w.Step();
  }
  auto* picture = w.dragged->GetComponent<OnPoetryBgElement>();
  if (!picture || !picture->IsPressed()) state.SkipWithError("the picture was not dragged");
  engine::Input::Inject(engine::InputEvent::Up(w.ScreenOf(start)));
  w.Step();
}
BENCHMARK(BM_DragGameOneDragged)->Unit(benchmark::kMicrosecond);

void BM_DragGameIdle(benchmark::State& state) {
  DragGameBenchWorld w;
  if (!w.Ready()) {
    state.SkipWithError("no 摆一摆 page with twenty pictures");
    return;
  }
  for (auto _ : state) w.Step();
}
BENCHMARK(BM_DragGameIdle)->Unit(benchmark::kMicrosecond);

}  // namespace
