// The word map's screen refresh at 68 cells (four lines of 17 on a phone screen: the pack's 60
// course characters and 8 more) with 3,000 learned characters, both cell tasks, the frame and
// the pulse, beside the same 68 cells given their name, text, colours, block and pinyin directly
// (every text and colour worked out before the loop), in the same run. The goal is the refresh
// within 1.5 times the bare writes. The frame after each pass is not timed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DialogueBox.h"
#include "core/HZuvo.h"
#include "diagnostics/DiagnosticsHooks.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/render/DesktopDeviceServices.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/UIShiny.h"
#include "bench/features/FeaturesBenchWorld.h"
#include "features/FeaturesComponents.h"
#include "features/WordMap/FlowLineShowingWords.h"
#include "features/WordMap/FlowLineShowingWordsMonoInSecondScene.h"
#include "features/WordMap/ShowingWordsOnEveryWord.h"
#include "features/WordMap/WordMapRules.h"
#include "services/ServicesHooks.h"
#include "sync/SyncHooks.h"

namespace {

struct WordMapWorld {
  WordMapWorld() {
    zuvobench::StartFeaturesWorld(engine, store, 1104, 621, [] {
      engine::ComponentType::Register<engine::UIShiny>("UIShiny");
    });
    store.SetString("当前字", "你");
    store.SetString("字表_未掌握的字", "我");
    store.SetString("字表_设置的跳字", "三");
    zuvo::HZuvo& facade = zuvo::HZuvo::Me();
    facade.Dashboard();
    facade.MyLoadScene(u"02二级菜单之字");
    Step(3);
    map.Reset(zuvo::FlowLineShowingWords::Instance().MyMonoInSecondScene.Get());
    if (!map || map->_allLines.size() != 4) return;
    // Four lines of 17: the course, then 8 characters outside it.
    std::u16string all(facade.pureNewWordsInOrder());
    for (char16_t c = 0x7000; all.size() < 68; ++c) all += c;
    all.resize(68);
    std::vector<std::u16string> lines;
    for (int i = 0; i < 4; ++i) lines.push_back(all.substr(i * 17, 17));
    // 3,000 learned characters: the first line's, then others of the common range.
    std::u16string learned = lines[0];
    for (char16_t c = 0x5000; learned.size() < 3000; ++c) learned += c;
    map->_allWordsForNonPoetry = lines;
    map->learnedWords = learned;
    map->_learnedSet.Assign(learned);
    map->_gradeList = zuvo::WordMapRules::GradeList(lines, u"三", u"你");
    map->RefreshScreenByIndex_zandor_20260623(0, 1);
    Step(30);
  }
  ~WordMapWorld() { zuvobench::StopFeaturesWorld(); }
  void Step(int frames = 1) { engine.StepFrames(frames, 1.0 / 60); }

  engine::Engine engine;
  engine::Preferences store;
  engine::Ref<zuvo::FlowLineShowingWordsMonoInSecondScene> map;
};

void BM_WordMapRefresh68(benchmark::State& state) {
  WordMapWorld w;
  if (!w.map || w.map->_allWordsGO.size() != 68) {
    state.SkipWithError("no map of 68 cells");
    return;
  }
  for (auto _ : state) {
    w.map->RefreshScreenByIndex_zandor_20260623(0, 1);
    state.PauseTiming();
    w.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WordMapRefresh68)->Unit(benchmark::kMicrosecond);

// What a refresh leaves on each cell, worked out once.
struct WordMapCellLook {
  std::u16string name, text, pinyin;
  bool block = false, pinyinOn = false;
  engine::Color blockColour, textColour;
};

// The same 68 cells' name, text, colours, block and pinyin written with what the refresh found.
void BM_WordMapBareWrites68(benchmark::State& state) {
  WordMapWorld w;
  if (!w.map || w.map->_allWordsGO.size() != 68) {
    state.SkipWithError("no map of 68 cells");
    return;
  }
  std::vector<WordMapCellLook> looks;
  for (const auto& cell : w.map->_allWordsGO) {
    auto* word = cell->GetComponent<zuvo::ShowingWordsOnEveryWord>();
    WordMapCellLook l;
    l.name = cell->Name();
    l.text = word->Label()->text;
    l.textColour = word->Label()->color;
    l.pinyin = word->Pinyin()->text;
    l.pinyinOn = word->Pinyin()->gameObject()->ActiveSelf();
    l.block = cell->Child(0)->ActiveSelf();
    l.blockColour = cell->Child(0)->GetComponent<engine::Image>()->color;
    looks.push_back(l);
  }
  for (auto _ : state) {
    for (size_t i = 0; i < looks.size(); ++i) {
      engine::GameObject* cell = w.map->_allWordsGO[i].Get();
      auto* word = cell->GetComponent<zuvo::ShowingWordsOnEveryWord>();
      const WordMapCellLook& l = looks[i];
      cell->SetName(l.name);
      engine::Text* label = word->Label();
      label->SetText(l.text);
      label->color = l.textColour;
      cell->Child(0)->SetActive(l.block);
      cell->Child(0)->GetComponent<engine::Image>()->color = l.blockColour;
      engine::Text* pinyin = word->Pinyin();
      pinyin->SetText(l.pinyin);
      pinyin->gameObject()->SetActive(l.pinyinOn);
    }
    state.PauseTiming();
    w.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WordMapBareWrites68)->Unit(benchmark::kMicrosecond);

}  // namespace
