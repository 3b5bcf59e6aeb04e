// The character-card library's page refresh at 54 cards (a tablet screen, the pack's first page)
// with 3,000 learned and 999 hard characters, beside the same 54 cards given their label, colours
// and badge directly (no list looked up, no frame copies), in the same run. The goal is the
// refresh within 1.5 times the bare writes. The frame after each pass (which destroys the
// milestone copies of the refresh) is not timed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/DashboardMono.h"
#include "core/DialogueBox.h"
#include "core/HZuvo.h"
#include "data/HPrefs.h"
#include "diagnostics/DiagnosticsHooks.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/render/DesktopDeviceServices.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CanvasScaler.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "bench/features/FeaturesBenchWorld.h"
#include "features/FeaturesComponents.h"
#include "features/WordCards/WholeViewOfAllWords.h"
#include "services/MyToggle.h"
#include "services/ServicesHooks.h"
#include "sync/SyncHooks.h"

namespace {

struct WordCardsWorld {
  WordCardsWorld() {
    zuvobench::StartFeaturesWorld(engine, store, 2048, 1536, [] {
      engine::ComponentType::Register<zuvo::MyToggle>("MyToggle");
    });
    store.SetString("当前字", "天");
    // 999 hard characters, the pack's first ones among them.
    std::u16string hard = u"天地人你我";
    for (char16_t c = 0x6000; hard.size() < 999; ++c) hard += c;
    store.SetString("字表_未掌握的字", engine::ToUtf8(hard));
    zuvo::HZuvo::Me().Dashboard();
    engine::GameObject* canvas = engine::GameObject::Create(u"Canvas");
    canvas->SetTag(u"Canvas");
    canvas->SetLayer(5);
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 1;
    zuvo::HZuvo::Me().CreateWholeViewOfWords();
    Step(2);
    lib.Reset(canvas->GetComponentInChildren<zuvo::WholeViewOfAllWords>());
    if (!lib) return;
    // 3,000 learned characters: the whole pack, then others of the common range.
    std::u16string learned(zuvo::HZuvo::Me().pureNewWordsInOrder());
    for (char16_t c = 0x4E00; learned.size() < 3000; ++c) learned += c;
    lib->_learnedWords = learned;
    lib->RefreshPageForAllWords();
    Step(30);
  }
  ~WordCardsWorld() { zuvobench::StopFeaturesWorld(); }
  void Step(int frames = 1) { engine.StepFrames(frames, 1.0 / 60); }

  engine::Engine engine;
  engine::Preferences store;
  engine::Ref<zuvo::WholeViewOfAllWords> lib;
};

void BM_WordCardsRefresh54(benchmark::State& state) {
  WordCardsWorld w;
  if (!w.lib || w.lib->_totalCount != 54) {
    state.SkipWithError("no library of 54 cards");
    return;
  }
  for (auto _ : state) {
    w.lib->RefreshPageForAllWords();
    state.PauseTiming();
    w.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WordCardsRefresh54)->Unit(benchmark::kMicrosecond);

// The same cards' label, colours, badge and mark written with what the refresh would find.
void BM_WordCardsBareWrites54(benchmark::State& state) {
  WordCardsWorld w;
  if (!w.lib || w.lib->_totalCount != 54) {
    state.SkipWithError("no library of 54 cards");
    return;
  }
  const std::u16string page = w.lib->contentsForAllWords.front();
  const engine::Color learnedBack = engine::Color::FromBytes(5, 88, 130, 20);
  const engine::Color hardBadge = engine::Color::FromBytes(0xFD, 0xDB, 0x9F);
  engine::GameObject* grid = w.lib->gridForWords->gameObject();
  for (auto _ : state) {
    size_t i = 0;
    for (size_t k = 0; k < grid->ChildCount(); ++k) {
      auto* card = grid->Child(k)->GetComponent<zuvo::MyToggle>();
      if (!card || i >= page.size()) continue;
      const std::u16string c(1, page[i++]);
      engine::GameObject* go = card->gameObject();
      go->SetActive(true);
      go->SetName(c);
      card->SetIsOnWithoutNotify(false);
      card->alias = c + u"*+";
      auto* back = static_cast<engine::Image*>(card->targetGraphic.Get());
      auto* label = go->GetComponentInChildren<engine::Text>(true);
      back->color = learnedBack;
      label->SetText(c);
      label->color = engine::Color::White();
      engine::GameObject* badge = card->myContent.Get();
      badge->SetActive(true);
      auto* img = badge->GetComponent<engine::Image>();
      img->sprite = w.lib->focusSpr;
      img->color = hardBadge;
    }
    state.PauseTiming();
    w.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WordCardsBareWrites54)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
