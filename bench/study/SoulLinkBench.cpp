// Engine CPU a frame of the radical ring on its carrier scene with a 60-character family of its
// own (a fixture radical table): the picked radical standing still (at home, none of its
// characters out; and at cut 30, half of them on the rings, the drag's average), against the same
// radical dragged over every cut, one cut a frame, out to the last and back home (a character
// leaving for or coming back from a ring every frame, its ring laid out again). Run them in the
// same run; the goal is the drag within 2 times the still radical at the drag's average cut.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/study/StudyWorld.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Utf.h"
#include "study/05SoulLink/FlowLineSoulLink.h"
#include "study/05SoulLink/FlowLineSoulLinkMono.h"
#include "study/05SoulLink/GameSoulLinkParts.h"
#include "study/05SoulLink/SoulLinkRegistration.h"

namespace {

using zuvobench::StudyWorld;

constexpr size_t kSoulFamily = 60;

struct RingScreen {
  RingScreen() {
    w.store.SetString("本节课已学字", "天你");
    std::u16string family = u"你";
    for (char16_t c = 0x4E00; family.size() < kSoulFamily; ++c)
      if (c != u'你') family.push_back(c);
    auto table = std::make_shared<engine::TextAsset>();
    table->SetBytes("1-1：单人旁：" + engine::ToUtf8(family) +
                    "\n1-2：双人旁：很往\n1-3：人字头：会个全\n");
    w.engine.Assets().Adopt<engine::TextAsset>("Table/偏旁：汉字集合", table, {});
    zuvo::RegisterSoulLink();
    w.Load(u"测试场景-偏旁魂环");
    w.Step(5);
    zuvo::FlowLineSoulLinkMono* g = zuvo::FlowLineSoulLink::Instance().myMono.Get();
    if (!g) return;
    game.Reset(g);
    for (zuvo::GameSoulLinkOnEveryPianPang* p : g->PianPangs())
      if (p->gameObject()->Name() == u"单人旁") piece.Reset(p);
    if (zuvo::GameSoulLinkOnEveryPianPang* p = piece.Get()) p->OnPickMe();
    w.Step(5);
  }
  // The radical at cut k of the family (k / 60 of the way to the terminal point), cut as a drag.
  void At(int k) {
    zuvo::GameSoulLinkOnEveryPianPang* p = piece.Get();
    engine::GameObject* g = p->gameObject();
    const engine::Vec3 home = g->Parent()->TransformPoint(p->_startLocalPos);
    const engine::Vec3 end = game->terminalPos->Position();
    const float f = static_cast<float>(k) / static_cast<float>(kSoulFamily);
    g->SetPosition({home.x + (end.x - home.x) * f, home.y + (end.y - home.y) * f, 0});
    p->ReCut();
  }
  StudyWorld w;
  engine::Ref<zuvo::FlowLineSoulLinkMono> game;
  engine::Ref<zuvo::GameSoulLinkOnEveryPianPang> piece;
};

void BM_SoulLinkStillRadical(benchmark::State& state) {
  RingScreen s;
  if (!s.piece) {
    state.SkipWithError("no radical ring");
    return;
  }
  const int cut = static_cast<int>(state.range(0));
  if (cut > 0) {
    for (int k = 0; k <= cut; ++k) {
      s.At(k);
      s.w.Step();
    }
    s.w.Step(30);
  }
  for (auto _ : state) s.w.Step();
  state.counters["out"] = static_cast<double>(kSoulFamily - s.piece->rightSideWords.size());
}
BENCHMARK(BM_SoulLinkStillRadical)->Arg(0)->Arg(30)->Unit(benchmark::kMicrosecond);

void BM_SoulLinkDragOverEveryCut(benchmark::State& state) {
  RingScreen s;
  if (!s.piece) {
    state.SkipWithError("no radical ring");
    return;
  }
  // 0 .. 59 and back: each frame one cut further, a character out or back.
  int k = 0, step = 1, cuts = 0;
  for (auto _ : state) {
    s.At(k);
    s.w.Step();
    ++cuts;
    if (k + step < 0 || k + step >= static_cast<int>(kSoulFamily)) step = -step;
    k += step;
  }
  state.counters["cuts"] = cuts;
  state.counters["out"] = static_cast<double>(kSoulFamily - s.piece->rightSideWords.size());
}
BENCHMARK(BM_SoulLinkDragOverEveryCut)->Unit(benchmark::kMicrosecond);

}  // namespace
