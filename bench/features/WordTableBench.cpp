// The character table's page show at 7 lines (a tablet screen, the pack's first seven
// characters, 天 current), beside the same lines given their names, texts, box images and tints,
// and the same page number, title and countdown fills, written directly (every value and object
// the show would look up worked out before the run), in the same run. The goal is the show within
// 1.5 times the bare writes. The frame after each pass is not timed.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/DashboardMono.h"
#include "core/DialogueBox.h"
#include "core/HZuvo.h"
#include "core/Note.h"
#include "data/MyWord.h"
#include "diagnostics/DiagnosticsHooks.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/render/DesktopDeviceServices.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CanvasScaler.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "bench/features/FeaturesBenchWorld.h"
#include "features/FeaturesComponents.h"
#include "features/WordTable/WholeViewOfAllWordsInPinyinMeaningAndRecording.h"
#include "features/WordTable/WordTableRules.h"
#include "services/EnhancedVoiceRecorder.h"
#include "services/MobileAudioOutputRestarter.h"
#include "services/ServicesHooks.h"
#include "sync/SyncHooks.h"

namespace {

using TableBench = zuvo::WholeViewOfAllWordsInPinyinMeaningAndRecording;

// Both benches build one of these, so they start from the same stored values, screen size and
// page. The destructor body runs while the members are still alive, so the world is stopped before
// table, store and engine go. Members then die in reverse order, which keeps engine alive until
// after the table reference.
struct WordTableWorld {
  WordTableWorld() {
    zuvobench::StartFeaturesWorld(engine, store, 2048, 1536, [] {
      // These three types are registered on top of what StartFeaturesWorld sets up. Note is the
      // one the bare writes fetch from each line to reach its parts.
      engine::ComponentType::Register<zuvo::Note>("Note");
      engine::ComponentType::Register<zuvo::EnhancedVoiceRecorder>("EnhancedVoiceRecorder");
      engine::ComponentType::Register<zuvo::MobileAudioOutputRestarter>(
          "MobileAudioOutputRestarter");
    });
    // Stored before the facade is first used, so what is built afterwards can already find the
    // current character.
    store.SetString("当前字", "天");
    zuvo::HZuvo::Me().Dashboard();
    engine::GameObject* canvas = engine::GameObject::Create(u"Canvas");
    canvas->SetTag(u"Canvas");
    canvas->SetLayer(5);
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 1;
    // Takes the first seven UTF-16 units. With fewer in the pack substr returns what there is, and
    // position 0 is valid even for an empty string.
    words = zuvo::HZuvo::Me().pureNewWordsInOrder().substr(0, 7);
    engine::GameObject* copy = zuvo::HZuvo::Me().CreateAndShowAllWordsInThreeParts(words, canvas);
    Step(2);
    // A null copy leaves table empty, which Ready() reports as false. The 30 frames that follow
    // give the page half a second of engine time (30 / 60) to settle before anything is measured.
    if (copy) table.Reset(copy->GetComponent<TableBench>());
    Step(30);
  }
  ~WordTableWorld() { zuvobench::StopFeaturesWorld(); }
  // The step is a fixed 1/60 s of engine time, whatever the real time spent.
  void Step(int frames = 1) { engine.StepFrames(frames, 1.0 / 60); }
  // Must hold before a bench touches the table. It covers a table that was not made as well as a
  // wrong number of lines, and with exactly 7 pooled lines the index of each of the at most 7
  // words is in range.
  bool Ready() const { return table && table->_linePool.size() == 7; }

  engine::Engine engine;
  engine::Preferences store;
  std::u16string words;
  engine::Ref<TableBench> table;
};

void BM_WordTablePage7(benchmark::State& state) {
  WordTableWorld w;
  if (!w.Ready()) {
    state.SkipWithError("no table of 7 lines");
    // SkipWithError only marks the run and does not leave the function, so without this return the
    // code below would go through an empty table reference.
    return;
  }
  for (auto _ : state) {
    // Only this call is on the clock. The frame after it still runs, so each pass starts from a
    // page that has been through a frame, as in the bare writes.
    w.table->UpdatePage();
    state.PauseTiming();
    w.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WordTablePage7)->Unit(benchmark::kMicrosecond);

// The same lines' names, texts, box images and tints written from values and objects worked
// out before the run (no list, dictionary or component looked up).
void BM_WordTableBareWrites7(benchmark::State& state) {
  WordTableWorld w;
  if (!w.Ready()) {
    state.SkipWithError("no table of 7 lines");
    return;
  }
  // What one line needs in the timed loop. The strings are owned copies, while the pointers are
  // borrowed from the world's objects and hold only as long as the line keeps those objects. The
  // vector of these is declared after the world and so is destroyed before it.
  struct LineValues {
    std::u16string c, pinyin, words;
    std::array<std::u16string, 3> boxes;
    engine::Color tint;
    engine::GameObject* line = nullptr;
    std::array<engine::GameObject*, 3> boxObjects{};
    std::array<engine::Text*, 3> boxTexts{};
    std::array<engine::Image*, 3> boxImages{};
    std::vector<engine::Image*> images;
    std::vector<engine::GameObject*> named;
    engine::GameObject *pinyinObject = nullptr, *characterObject = nullptr;
    engine::GameObject* playback = nullptr;
    engine::Text *pinyinText = nullptr, *characterText = nullptr, *wordsText = nullptr;
  };
  zuvo::HZuvo& z = zuvo::HZuvo::Me();
  std::vector<LineValues> values;
  for (size_t i = 0; i < w.words.size(); ++i) {
    LineValues v;
    // One UTF-16 unit per line, which is a whole character for those in the basic plane, such as
    // 天.
    v.c = w.words.substr(i, 1);
    v.pinyin = z.GetPinYinByWord(v.c);
    // There are three boxes whatever the number of syllables. Unused ones are recognised in the
    // loop by comparing with kBlankBox.
    v.boxes = zuvo::WordTableRules::SyllableBoxes(z.SplitPinyinToYinJie(v.pinyin));
    v.words = zuvo::WordTableRules::WordsOf(z.GetConfigByWord(v.c).zuCi, v.c);
    v.tint = i == 0 ? TableBench::kCurrentTint : engine::Color::White();
    v.line = w.table->_linePool[i].Get();
    auto* note = v.line->GetComponent<zuvo::Note>();
    for (int k = 0; k < 3; ++k) {
      v.boxObjects[size_t(k)] = note->Sibling(k);
      v.boxTexts[size_t(k)] = note->Sibling(k)->GetComponentInChildren<engine::Text>(true);
      v.boxImages[size_t(k)] = note->Sibling(k)->GetComponent<engine::Image>();
    }
    // Runs up to and including kCharacterText. Siblings without an Image are left out, so images
    // may be shorter than the range and needs no null check in the loop.
    for (int k = 0; k <= TableBench::kCharacterText; ++k)
      if (auto* img = note->Sibling(k)->GetComponent<engine::Image>()) v.images.push_back(img);
    for (int k : {3, 4, 7, 8}) v.named.push_back(note->Sibling(k));
    v.pinyinObject = note->Sibling(TableBench::kPinyinText);
    v.pinyinText = v.pinyinObject->GetComponent<engine::Text>();
    v.characterObject = note->Sibling(TableBench::kCharacterText);
    v.characterText = v.characterObject->GetComponent<engine::Text>();
    v.wordsText = note->Sibling(TableBench::kWordsBox)->GetComponentInChildren<engine::Text>(true);
    v.playback = note->Sibling(TableBench::kPlaybackButton);
    values.push_back(v);
  }
  // Copies of what the page shows now. The loop writes the same page number and title back on each
  // pass, so the page looks the same after it.
  const std::u16string pageLabel = w.table->txtPage->text, title = w.table->titleOnTop->text;
  engine::Text* page = w.table->txtPage.Get();
  engine::Text* titleText = w.table->titleOnTop.Get();
  std::vector<engine::Image*> fills;
  for (const auto& f : w.table->_allFillImgs) fills.push_back(f.Get());
  for (auto _ : state) {
    for (engine::Image* f : fills) f->fillAmount = 0;
    page->SetText(pageLabel);
    titleText->SetText(title);
    for (const LineValues& v : values) {
      v.line->SetActive(true);
      v.line->SetName(v.c);
      for (size_t k = 0; k < 3; ++k) {
        // Decides three writes: a blank box keeps the marker as its object name, but gets an empty
        // text and has its image switched off. Seven lines make 21 of these decisions per pass.
        const bool blank = v.boxes[k] == zuvo::WordTableRules::kBlankBox;
        v.boxObjects[k]->SetName(v.boxes[k]);
        v.boxTexts[k]->SetText(blank ? u"" : v.boxes[k]);
        v.boxImages[k]->SetEnabled(!blank);
      }
      v.pinyinObject->SetName(v.pinyin);
      v.pinyinText->SetText(v.pinyin);
      v.characterObject->SetName(v.c);
      v.characterText->SetText(v.c);
      for (engine::GameObject* el : v.named) el->SetName(v.c);
      v.wordsText->SetText(v.words);
      v.playback->SetActive(false);
      for (engine::Image* img : v.images) img->color = v.tint;
    }
    state.PauseTiming();
    w.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WordTableBareWrites7)->Unit(benchmark::kMicrosecond);

}  // namespace
