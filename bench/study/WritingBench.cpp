// Engine CPU a frame while a stroke is drawn along its median (the writing games' path fill),
// against the same stroke image filled horizontally, in the same run: 地's 横折钩 (its stroke
// picture from the pack, at the copy writing board's size, on a canvas of its own) filled from
// 0 to 1 over 78 frames (1.3 s, the demonstration's stroke), a frame each iteration. The path's
// pixel places are found when the path is given (the board's build), timed on their own.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/study/StudyWorld.h"
#include "core/HZuvo.h"
#include "data/DataWordBase.h"
#include "data/UserType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Utf.h"
#include "engine/render/Camera.h"
#include "engine/render/input/Input.h"
#include "engine/render/input/InputEvent.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "study/03WriteWord/FlowLineGameWriting.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"

namespace {

using zuvobench::StudyWorld;

constexpr int kFrames = 78;

struct StrokeFill {
  explicit StrokeFill(engine::Image::FillMethod method) {
    zuvo::HZuvo& facade = zuvo::HZuvo::Me();
    auto asset = facade.GetSOByWord(u"地");
    auto sprites =
        facade.GetAllSpritesByName_MaybeNull(asset ? asset->PathOfWhiteStrokeAtlas : u"", u"地");
    if (!asset || !sprites || sprites->size() < 4 || asset->StrokeMedians.size() < 4) return;
    auto* canvas = engine::GameObject::Create(u"Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* g = engine::GameObject::Create(u"横折钩", canvas);
    g->AddComponent<engine::RectTransform>();
    g->SetLocalScale({2.77f, 2.77f, 1});
    image.Reset(g->AddComponent<engine::Image>());
    image->sprite = (*sprites)[3];
    image->SetNativeSize();
    image->type = engine::Image::Type::Filled;
    image->fillMethod = method;
    image->fillOrigin = 0;
    image->SetFillAmount(0);
    if (method == engine::Image::FillMethod::Path)
      image->SetFillPath(zuvo::FlowLineGameWriting::MedianInStrokeSpace(
          asset->StrokeMedians[3], asset->ConfigStrokeTran[3], image->sprite->PixelSize()));
    w.Step(2);
  }
  void Run(benchmark::State& state) {
    if (!image) {
      state.SkipWithError("no stroke picture or median for 地");
      return;
    }
    int frame = 0;
    for (auto _ : state) {
      if (engine::Image* stroke = image.Get()) stroke->SetFillAmount(float(++frame) / kFrames);
      w.Step();
    }
  }
  StudyWorld w;
  engine::Ref<engine::Image> image;
};

void BM_StrokeFillHorizontal(benchmark::State& state) {
  StrokeFill fill(engine::Image::FillMethod::Horizontal);
  fill.Run(state);
}
BENCHMARK(BM_StrokeFillHorizontal)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void BM_StrokeFillAlongMedian(benchmark::State& state) {
  StrokeFill fill(engine::Image::FillMethod::Path);
  fill.Run(state);
}
BENCHMARK(BM_StrokeFillAlongMedian)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// Finding the places of the stroke's pixels along its median, once per stroke when its board is
// built.
void BM_StrokePlacesFound(benchmark::State& state) {
  StrokeFill fill(engine::Image::FillMethod::Path);
  engine::Image* image = fill.image.Get();
  if (!image) {
    state.SkipWithError("no stroke picture or median for 地");
    return;
  }
  std::vector<engine::Vec2> path = image->fillPath;
  for (auto _ : state) {
    path[0].x += 1e-4f;  // another path: measured again
    image->SetFillPath(path);
  }
}
BENCHMARK(BM_StrokePlacesFound)->Unit(benchmark::kMicrosecond);

// Engine CPU a frame over 棋's first writing-match screen: standing, and with a finger held on
// its first stroke moving from fruit to fruit and back every frame (the fruits' enter, eyes and
// notes; the judge waits for the release), in the same run.
constexpr int kMatchFrames = 240;

struct MatchScreen {
  MatchScreen() {
    w.store.SetString("当前字", "棋");
    w.Load(u"03识字模块");
    w.Step(10);
    zuvo::FlowLineGeneral::Instance().CallBackToGeneral(zuvo::EnumGeneral::GameWritingXiaoXiaoLe);
    w.Step(30);
    for (int k = 0;; ++k) {
      std::u16string name = u"0-" + engine::ToUtf16(std::to_string(k));
      engine::GameObject* g = engine::GameObject::FindInScenes(name);
      if (!g) g = engine::GameObject::FindInScenes(name + u"_start");
      if (!g) g = engine::GameObject::FindInScenes(name + u"_end");
      if (!g) break;
      fruits.emplace_back(g);
    }
  }
  bool Ready(benchmark::State& state) {
    if (fruits.size() < 2) {
      state.SkipWithError("no writing match with fruits on the first stroke of 棋");
      return false;
    }
    return true;
  }
  engine::Vec2 Screen(size_t k) {
    engine::Camera* cam = engine::Camera::Main();
    engine::GameObject* g = fruits[k].Get();
    if (!cam || !g) return {};
    engine::Vec3 p = cam->WorldToScreenPoint(g->Position());
    return {p.x, p.y};
  }
  StudyWorld w;
  std::vector<engine::Ref<engine::GameObject>> fruits;
};

void BM_MatchScreenIdle(benchmark::State& state) {
  MatchScreen m;
  if (!m.Ready(state)) return;
  for (auto _ : state) m.w.Step();
}
BENCHMARK(BM_MatchScreenIdle)->Iterations(kMatchFrames)->Unit(benchmark::kMicrosecond);

void BM_MatchScreenTrace(benchmark::State& state) {
  MatchScreen m;
  if (!m.Ready(state)) return;
  using K = engine::InputEventKind;
  engine::Input::Inject(engine::InputEvent::Pointer(K::PointerDown, m.Screen(0), 0));
  m.w.Step();
  size_t at = 0;
  int dir = 1;
  for (auto _ : state) {
    if (at + dir >= m.fruits.size() - 1 || (dir < 0 && at == 0)) dir = -dir;
    at += dir;
    engine::Input::Inject(engine::InputEvent::Pointer(K::PointerMove, m.Screen(at), 0));
    m.w.Step();
  }
}
BENCHMARK(BM_MatchScreenTrace)->Iterations(kMatchFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
