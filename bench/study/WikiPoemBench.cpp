// Engine CPU per frame of two links on the study screen, beside the placeholder idle with the HUD
// (StudyBench.cpp) in the same run.
// The culture wiki's closing: "03识字模块" resumed at 马's wiki (its text has the zodiac's twelve
// captions), the wheel released unturned so the content runs, its narration to the end; then
// the frames of the closing, the twelve cards chained behind the first as it leaves and the
// title going up, to just before the title arrives and the link ends.
// The poem-line puzzle's cards: 天's puzzle with its rows made again from two seven-tile lines
// holding 天 four times each, so eight loose cards gather in the basket; then, again and again,
// the eight put on one another in the basket (as they land there) and woken, and the frames of
// their pushing apart.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/study/StudyWorld.h"
#include "data/HPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/PositionConstraint.h"
#include "engine/physics/Rigidbody2D.h"
#include "study/06WiKi/FlowLineCultureWiki.h"
#include "study/06WiKi/FlowLineCultureWikiMono.h"
#include "study/06WiKi/GameCultureWikiOnRudder.h"
#include "study/06WiKi/WikiRegistration.h"
#include "study/07FeiHuaLing/FeiHuaLingRegistration.h"
#include "study/07FeiHuaLing/FlowLineGameFeiHuaLing.h"
#include "study/07FeiHuaLing/FlowLineGameFeiHuaLingMono.h"

namespace {

using zuvobench::StudyWorld;

// The title's move takes 1 s; its end finishes the link.
constexpr int kClosingFrames = 55;

zuvo::FlowLineCultureWikiMono* Wiki() {
  return zuvo::FlowLineCultureWiki::HasInstance() ? zuvo::FlowLineCultureWiki::Instance().myMono.Get()
                                                  : nullptr;
}

engine::GameObject* ZodiacSet() {
  zuvo::FlowLineCultureWikiMono* m = Wiki();
  return m && m->_cardParents.size() == 4 ? m->_cardParents[3].Get() : nullptr;
}

// Cards of the set whose position follows the card before them.
int Chained(const engine::GameObject* set) {
  int n = 0;
  for (engine::GameObject* card : zuvo::FlowLineCultureWikiMono::Cards(set))
    if (auto* c = card->GetComponent<engine::PositionConstraint>(); c && c->constraintActive) ++n;
  return n;
}

void BM_WikiZodiacClosing(benchmark::State& state) {
  StudyWorld w;
  zuvo::RegisterCultureWiki();
  w.store.SetString("当前字", "马");
  zuvo::HPrefs::Me().EmptyCurrentWordAvailable();
  w.store.SetString("识字断点", "马|GameWiKiCulture");
  w.Load(u"03识字模块");
  w.Step(60);  // the title has come in, the wheel stands
  zuvo::FlowLineCultureWikiMono* m = Wiki();
  auto* wheel = m && m->rudder ? m->rudder->GetComponent<zuvo::GameCultureWikiOnRudder>() : nullptr;
  if (!wheel || !ZodiacSet()) {
    state.SkipWithError("no wiki with its wheel and zodiac set");
    return;
  }
  wheel->OnPickMe();
  wheel->OnDropMe();
  // The cards come in, the narration runs; the closing starts when it ends.
  for (int i = 0; i < 60 * 30 && ZodiacSet() && Chained(ZodiacSet()) == 0; ++i) w.Step();
  engine::Ref<engine::GameObject> set(ZodiacSet());
  if (!set || !set->ActiveInHierarchy() || Chained(set.Get()) != 11) {
    state.SkipWithError("the zodiac set did not close");
    return;
  }
  for (auto _ : state) w.Step();
  state.counters["chained"] = set ? Chained(set.Get()) : 0;
  state.counters["still_closing"] = Wiki() ? 1 : 0;
}
BENCHMARK(BM_WikiZodiacClosing)->Iterations(kClosingFrames)->Unit(benchmark::kMicrosecond);

zuvo::FlowLineGameFeiHuaLingMono* Puzzle() {
  return zuvo::FlowLineGameFeiHuaLing::HasInstance()
             ? zuvo::FlowLineGameFeiHuaLing::Instance().myMono.Get()
             : nullptr;
}

// Two seven-tile lines, each with 天 four times: eight frames, eight loose cards.
constexpr std::u16string_view kLines =
    u"天{tiān}上{shàng}天{tiān}下{xià}天{tiān}外{wài}天{tiān}。@"
    u"天{tiān}高{gāo}天{tiān}远{yuǎn}天{tiān}蓝{lán}天{tiān}。@";
constexpr std::u16string_view kRefs = u"咏鹅=1@望庐山瀑布=3";
constexpr int kCards = 8;
// Frames from one stack to the next: the push apart lasts about this long (0.4 s); after it the
// cards creep by less than a ten-thousandth of a unit a frame.
constexpr int kPushFrames = 24;

void BM_PoemEightCardsPushing(benchmark::State& state) {
  StudyWorld w;
  zuvo::RegisterFeiHuaLing();
  w.store.SetString("识字断点", "天|GameFeiHuaLing");
  w.Load(u"03识字模块");
  for (int i = 0; i < 120 && !Puzzle(); ++i) w.Step();
  zuvo::FlowLineGameFeiHuaLingMono* mono = Puzzle();
  if (!mono || !mono->grid) {
    state.SkipWithError("no poem-line puzzle");
    return;
  }
  // Within its first half second, before the gathering: 天's two rows give way to the two lines.
  for (const auto& card : mono->allWords)
    if (card) engine::DestroyImmediate(card->gameObject());
  while (mono->grid->ChildCount() > 0) engine::DestroyImmediate(mono->grid->Child(0));
  mono->allWords.clear();
  mono->_allFrames.clear();
  mono->BuildRows(u"天", kLines, kRefs);
  w.Step(60 * 3);  // gathered: eight jumps 0.2 s apart after 0.5 s
  mono = Puzzle();
  if (!mono || mono->allWords.size() != kCards || !mono->toDragArea) {
    state.SkipWithError("the eight cards did not gather");
    return;
  }
  std::vector<engine::Ref<engine::Rigidbody2D>> cards = mono->allWords;
  engine::Ref<engine::GameObject> area = mono->toDragArea;
  auto stack = [&] {
    if (!area) return;
    const engine::Vec3 at = area->Position();
    for (int k = 0; k < kCards; ++k) {
      engine::Rigidbody2D* body = cards[k].Get();
      if (!body) continue;
      const float a = 6.2831853f * k / kCards;
      body->gameObject()->SetPosition({at.x + 0.05f * std::cos(a), at.y + 0.05f * std::sin(a), at.z});
      body->SetVelocity({0, 0});
      body->WakeUp();
    }
  };
  stack();
  std::vector<engine::Vec3> last;
  for (const auto& card : cards) last.push_back(card->gameObject()->Position());
  int frame = 0;
  double moved = 0;
  for (auto _ : state) {
    if (frame == kPushFrames) {
      state.PauseTiming();
      stack();
      for (int k = 0; k < kCards; ++k)
        if (cards[k]) last[k] = cards[k]->gameObject()->Position();
      frame = 0;
      state.ResumeTiming();
    }
    w.Step();
    ++frame;
    for (int k = 0; k < kCards; ++k)
      if (engine::Rigidbody2D* b = cards[k].Get()) {
        const engine::Vec3 p = b->gameObject()->Position();
        moved += std::hypot(p.x - last[k].x, p.y - last[k].y) > 1e-4f ? 1 : 0;
        last[k] = p;
      }
  }
  // Cards that moved in a frame, on average (no physics step falls in every sixth frame).
  state.counters["moving"] = moved / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PoemEightCardsPushing)->Iterations(kPushFrames * 10)->Unit(benchmark::kMicrosecond);

}  // namespace
