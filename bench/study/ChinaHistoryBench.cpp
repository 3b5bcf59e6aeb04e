// Engine CPU a frame of the history timeline on the scene 百科小游戏, in the same run: the view
// standing still halfway through the chronology (walked to its 10th event of 19 and back to the
// 9th, so half the labels and line show, as on average while walking), against a frame that
// walks one event (the wheel turned past the event's budget in one reading: the arrow, the
// line, the dynasty label, the name, the places switched, the population). The walk goes to the
// end and back again, over and over, so the places of every event are made once early and shown
// and hidden afterwards. The goal is the event frame within 1.3 times the still one.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/study/StudyWorld.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "study/06WiKi/ChinaHistory.h"
#include "study/06WiKi/ChinaHistoryRotateRudder.h"
#include "study/06WiKi/HistoryRegistration.h"
#include "study/06WiKi/WikiSideRegistration.h"

namespace {

using zuvobench::StudyWorld;

struct HistoryBenchView {
  HistoryBenchView() {
    zuvo::RegisterWikiSideGames();
    zuvo::RegisterChinaHistory();
    w.Load(u"百科小游戏");
    w.Step(200);  // the centre text's 2.5 s, then the wheel's set-up
    engine::GameObject* root = engine::GameObject::FindInScenes(u"中国历史");
    auto* view = root ? root->GetComponent<zuvo::ChinaHistory>() : nullptr;
    engine::GameObject* holder = view ? view->HistoryRotation.Get() : nullptr;
    if (holder) wheel.Reset(holder->GetComponentInChildren<zuvo::ChinaHistoryRotateRudder>());
    if (wheel && engine::Camera::Main()) {
      engine::Vec3 s = engine::Camera::Main()->WorldToScreenPoint(wheel->gameObject()->Position());
      centre = {s.x, s.y};
      Finger();
    }
  }
  void Finger() {
    const float rad = angle * 3.14159265f / 180.f;
    wheel->DragStep({centre.x + 110 * std::sin(rad), centre.y + 110 * std::cos(rad)});
  }
  // One reading that passes the current event's budget (at most 135 degrees): one event on,
  // or back once the walk has ended, until the start.
  void EventStep() {
    const int n = static_cast<int>(wheel->Events().size());
    if (wheel->EventIndex() >= n) forward = false;
    if (!forward && wheel->EventIndex() == 0 && wheel->TotalRotateAngle() < 1) forward = true;
    angle += forward ? 136.f : -136.f;
    Finger();
    ++steps;
  }
  StudyWorld w;
  engine::Ref<zuvo::ChinaHistoryRotateRudder> wheel;
  engine::Vec2 centre;
  float angle = 0;
  bool forward = true;
  int steps = 0;
};

void BM_HistoryIdle(benchmark::State& state) {
  HistoryBenchView v;
  if (!v.wheel || !v.wheel->IsSetUp()) {
    state.SkipWithError("no history view");
    return;
  }
  for (int i = 0; i < 10; ++i) {
    v.EventStep();
    v.w.Step();
  }
  v.forward = false;
  v.EventStep();
  v.w.Step(30);
  for (auto _ : state) v.w.Step();
  state.counters["event"] = v.wheel->EventIndex();
}
BENCHMARK(BM_HistoryIdle)->Unit(benchmark::kMicrosecond);

void BM_HistoryEventStep(benchmark::State& state) {
  HistoryBenchView v;
  if (!v.wheel || !v.wheel->IsSetUp()) {
    state.SkipWithError("no history view");
    return;
  }
  // The first walk there and back makes every event's further places; then only steps.
  for (int i = 0; i < 60; ++i) {
    v.EventStep();
    v.w.Step();
  }
  for (auto _ : state) {
    v.EventStep();
    v.w.Step();
  }
  state.counters["event"] = v.wheel->EventIndex();
}
BENCHMARK(BM_HistoryEventStep)->Unit(benchmark::kMicrosecond);

}  // namespace
