// The pinyin page's blending practice redraw: 天's equation drawn again (the 72 keys blanked, the
// initials laid from key 0 with the first part's hint, the 8 cells of row 5 with their blanks,
// signs, replay cells, circle and kind label) and one frame, beside the same 72 keys given the
// same names, labels, plain syllables, image colours, tappable flags and circle and label shown
// states (every value taken from a drawn page before the loop) and one frame, in the same run.
// The goal is the redraw within 1.5 times the hand-written one. Everything in the loop is timed,
// the frame included.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/features/FeaturesBenchWorld.h"
#include "core/HZuvo.h"
#include "data/HPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/Toggle.h"
#include "features/02Features/FlowLineFeaturesScene.h"
#include "features/02Features/FlowLineFeaturesSceneMono.h"
#include "features/02PlayGround/06PinYin/FlowLinePlaygroundPinyinMono.h"

namespace {

using zuvo::FlowLinePlaygroundPinyinMono;

struct PinyinBenchWorld {
  PinyinBenchWorld() {
    zuvobench::StartFeaturesWorld(engine, store, 1104, 621);
    zuvo::HZuvo& facade = zuvo::HZuvo::Me();
    facade.Dashboard();
    zuvo::HPrefs::Me().SetCurrentWord(u"天");
    facade.SetPlayingLink(u"学拼音");
    facade.MyLoadScene(u"02特色功能");
    Step(3);
    if (zuvo::FlowLineFeaturesSceneMono* screen =
            zuvo::FlowLineFeaturesScene::Instance().myMono.Get())
      if (engine::GameObject* g = screen->currentGame.Get())
        page.Reset(g->GetComponentInChildren<FlowLinePlaygroundPinyinMono>(true));
    Step(30);
  }
  ~PinyinBenchWorld() { zuvobench::StopFeaturesWorld(); }
  void Step(int frames = 1) { engine.StepFrames(frames, 1.0 / 60); }
  bool Ready() const {
    return page && page->_grids.size() == 72 && page->_currentPracticeWord == u"天" &&
           page->_pinyinEquationParts.size() == 7;
  }

  engine::Engine engine;
  engine::Preferences store;
  engine::Ref<FlowLinePlaygroundPinyinMono> page;
};

void BM_PinyinPracticeRedraw(benchmark::State& state) {
  PinyinBenchWorld w;
  if (!w.Ready()) {
    state.SkipWithError("no pinyin page on 天");
    return;
  }
  for (auto _ : state) {
    w.page->UpdatePinyinPracticeUI();
    w.Step();
  }
}
BENCHMARK(BM_PinyinPracticeRedraw)->Unit(benchmark::kMicrosecond);

struct PinyinKeyLook {
  std::u16string name, label, plain;
  engine::Color colour;
  bool tappable = false, circle = false, tag = false;
};

void BM_PinyinPracticeHandWrites(benchmark::State& state) {
  PinyinBenchWorld w;
  if (!w.Ready()) {
    state.SkipWithError("no pinyin page on 天");
    return;
  }
  std::vector<PinyinKeyLook> looks;
  for (const auto& ref : w.page->_grids) {
    engine::Toggle* key = ref.Get();
    PinyinKeyLook l;
    l.name = key->gameObject()->Name();
    l.label = FlowLinePlaygroundPinyinMono::KeyLabel(key)->text;
    l.plain = FlowLinePlaygroundPinyinMono::PlainSyllable(key);
    l.colour = FlowLinePlaygroundPinyinMono::KeyImage(key)->color;
    l.tappable = key->interactable;
    l.circle = FlowLinePlaygroundPinyinMono::KeyCircle(key)->ActiveSelf();
    l.tag = FlowLinePlaygroundPinyinMono::KeyTag(key)->ActiveSelf();
    looks.push_back(l);
  }
  for (auto _ : state) {
    for (size_t i = 0; i < looks.size(); ++i) {
      engine::Toggle* key = w.page->_grids[i].Get();
      const PinyinKeyLook& l = looks[i];
      key->gameObject()->SetName(l.name);
      FlowLinePlaygroundPinyinMono::KeyLabel(key)->SetText(l.label);
      FlowLinePlaygroundPinyinMono::SetPlainSyllable(key, l.plain);
      engine::Image* image = FlowLinePlaygroundPinyinMono::KeyImage(key);
      image->color = l.colour;
      image->raycastTarget = l.tappable;
      key->SetInteractable(l.tappable);
      engine::GameObject* circle = FlowLinePlaygroundPinyinMono::KeyCircle(key);
      if (circle->ActiveSelf() != l.circle) circle->SetActive(l.circle);
      engine::GameObject* tag = FlowLinePlaygroundPinyinMono::KeyTag(key);
      if (tag->ActiveSelf() != l.tag) tag->SetActive(l.tag);
    }
    w.Step();
  }
}
BENCHMARK(BM_PinyinPracticeHandWrites)->Unit(benchmark::kMicrosecond);

}  // namespace
