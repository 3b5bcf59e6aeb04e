// Lesson frames with the exercise cards, each beside its baseline in the same run:
//   (a) the idle lesson frame: "01Lesson" (content folder) on the Null display at 2208x1242 with
//       the card demo lesson's first card (listen-and-choose) waiting for an answer;
//   (b) the same scene with the runner card mid-game instead: bubbles spawning and drifting,
//       the player parked out of their lane so that the game never ends;
//   (c) the idle frame in which a wrong answer is recorded (mistake book, save document written
//       and flushed to a SQLite store), against (a) run the same way;
//   (d) the sound-slash review (a final review of a lesson with id 21, over the 47 fallback
//       items) during right answers: each round answered right as soon as its bubbles are up,
//       so the frames carry the star and particle bursts, the jump and the fade-out;
//   (e) the same review during wrong answers: each round answered wrong at once, so the frames
//       carry the shatter (shards, dust, the root's shake) and the retry's entrance;
//   (f) a pinyin flow over 23 pinyins (two rows of buttons), kept flowing: each target is hit
//       when it comes within 100 units of the line, so nothing is missed.
// Counters: nodes, the UI objects drawn in the last frame; rasterised, labels laid out a frame
// (label cache misses); shared, those of them whose picture another label already had.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Prototype.h"
#include "engine/core/Random.h"
#include "engine/core/Utf.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Screen.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/input/EventSystem.h"
#include "engine/render/input/Input.h"
#include "engine/render/text/LabelCache.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/UiFrame.h"
#include "pinyin/LessonContent.h"
#include "pinyin/LessonController.h"
#include "pinyin/LessonFlow.h"
#include "pinyin/MistakeBook_zandor_20260604.h"
#include "pinyin/PinyinComponents.h"
#include "pinyin/Resource.h"
#include "pinyin/SceneQuery.h"
#include "pinyin/ZuvoPinYinHostBridge_zandor_20260608.h"
#include "pinyin/cards/PinyinFlowView.h"
#include "pinyin/cards/RunnerCollectCard.h"
#include "pinyin/cards/RunnerCollectView.h"
#include "pinyin/cards/SoundSlashReviewCard_zandor_20260611.h"
#include "tests/pinyin/RecordingPinYinHost.h"

namespace {

namespace fs = std::filesystem;
using namespace zuvo::pinyin;

constexpr double kDt = 1.0 / 60;

// The course's save document in a real store, flushed as the app's host does.
class StoreHost : public testing::RecordingPinYinHost {
 public:
  explicit StoreHost(const fs::path& file) { store.Open(file.string()); }
  std::u16string PinYinUserDataJson() override {
    return engine::ToUtf16(store.GetString("拼音课用户数据JSON"));
  }
  void SetPinYinUserDataJson(std::u16string_view text) override {
    store.SetString("拼音课用户数据JSON", engine::ToUtf8(text));
  }
  bool FlushPreferences(SaveFlush after) override {
    return store.Flush(after == SaveFlush::Save ? engine::Preferences::Sync::Background
                                                : engine::Preferences::Sync::Wait);
  }
  engine::Preferences store;
};

class Stage {
 public:
  Stage()
      : dir_(fs::temp_directory_path() / ("zuvo-bench-cards-" + std::to_string(getpid()))),
        host_((fs::create_directories(dir_), dir_ / "prefs.db")),
        scoped_(&host_) {
    engine::Log::SetEchoToStdout(false);
    engine::Screen::Reset();
    engine::RegisterRenderTypes();
    engine::AudioSystem::RegisterComponents();
    engine::Animator::Register();
    RegisterComponents();
    engine::Input::Reset();
    engine_ = std::make_unique<engine::Engine>();
    engine::EventSystem::Shared().Reset();  // the engine's own: made with it
    engine::Random::Seed(1);
    engine_->Assets().SetRoot(ZUVO_CONTENT_DIR);
    engine_->Scenes().RegisterScenesInContent();
    auto assets = std::make_shared<engine::Assets>();
    assets->SetRoot(ZUVO_CONTENT_DIR);
    Resource::Instance().SetAssets(assets);
    engine::DisplayOptions o;
    o.mode = engine::DisplayMode::Null;
    o.width = 2208;
    o.height = 1242;
    engine::Display::Install(*engine_, o);
  }
  ~Stage() {
    engine::Display::Uninstall();
    engine::EventSystem::Shared().Reset();
    engine_.reset();
    Resource::Instance().SetAssets(nullptr);
    engine::Input::Reset();
    fs::remove_all(dir_);
  }
  // The demo lesson with `cards` of its own (none: as authored), its first card started.
  // `lessonId` and `content` (null: none, so the review falls back) replace the authored ones.
  bool Enter(std::vector<std::shared_ptr<CardDef>> cards = {}, const char16_t* lessonId = nullptr,
             std::shared_ptr<const LessonContent> content = nullptr, bool replaceContent = false) {
    auto authored = Resource::LoadSO<LessonFlow>(u"SO/流程：卡片演示甲");
    if (!authored) return false;
    auto flow = std::make_shared<LessonFlow>(*authored);
    if (!cards.empty()) flow->cards = std::move(cards);
    if (lessonId) flow->lessonId = lessonId;
    if (replaceContent) flow->lessonContent = std::move(content);
    flow->triggers.clear();
    LessonController::PreparePendingLesson_zandor_20260619(-1, flow);
    engine_->Scenes().LoadNow(u"01Lesson");
    Step(30);
    return FindFirstInScenes<LessonController>() != nullptr;
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->Step(kDt);
  }

 private:
  fs::path dir_;
  StoreHost host_;
  ZuvoPinYinHostBridge_zandor_20260608::ScopedHost scoped_;
  std::unique_ptr<engine::Engine> engine_;
};

void BM_IdleLessonFrame(benchmark::State& state) {
  Stage stage;
  if (!stage.Enter()) return state.SkipWithError("no lesson scene");
  for (auto _ : state) stage.Step();
  state.counters["nodes"] = engine::UiFrame::Shared().Nodes().size();
}
BENCHMARK(BM_IdleLessonFrame)->Unit(benchmark::kMicrosecond);

void BM_RunnerMidGameFrame(benchmark::State& state) {
  Stage stage;
  auto def = std::make_shared<CardDef>();
  def->type = CardType::Question;
  def->questionType = QuestionType::RunnerCollect;
  def->dataId = u"bench_runner";
  def->autoGenerateFromContent = true;
  if (!stage.Enter({def})) return state.SkipWithError("no lesson scene");
  auto* view = FindFirstInScenes<RunnerCollectView>();
  if (!view || !view->IsPlaying()) return state.SkipWithError("no runner playing");
  // Out of the bubbles' lane: nothing is ever touched, the game never ends.
  view->playerTransform->SetAnchoredPosition({0, 1000});
  stage.Step(600);  // the lane fills: bubbles enter and leave
  for (auto _ : state) stage.Step();
  state.counters["bubbles"] = static_cast<double>(view->ActiveBubbles().size());
  state.counters["playing"] = view->IsPlaying() ? 1 : 0;
}
BENCHMARK(BM_RunnerMidGameFrame)->Unit(benchmark::kMicrosecond);

void BM_WrongAnswerFrame(benchmark::State& state) {
  Stage stage;
  if (!stage.Enter()) return state.SkipWithError("no lesson scene");
  for (auto _ : state) {
    MistakeBook_zandor_20260604::RecordWrong_zandor_20260610(
        u"a", u"e", u"ListenChoose", PinyinMistakeScope_zandor_20260610::AutoByAnswerDiff);
    stage.Step();
  }
}
BENCHMARK(BM_WrongAnswerFrame)->Unit(benchmark::kMicrosecond);

constexpr int kReviewFrames = 1500;

// The review of a lesson with id 21 and no content (the 47 fallback items), its first round up.
SoundSlashReviewCard_zandor_20260611* EnterReview(Stage& stage) {
  auto def = std::make_shared<CardDef>();
  def->type = CardType::FinalReview;
  def->dataId = u"bench_review";
  if (!stage.Enter({def}, u"21", nullptr, true)) return nullptr;
  stage.Step(30);
  return FindFirstInScenes<SoundSlashReviewCard_zandor_20260611>();
}

// Taps the option `right` or a wrong one once the round's bubbles are up and unlocked.
void Answer(SoundSlashReviewCard_zandor_20260611* card, bool right) {
  if (card->RoundLocked() || card->ActiveBubbles().empty()) return;
  if (right) {
    card->TapOption(card->CurrentTarget());
    return;
  }
  for (const auto& b : card->ActiveBubbles())
    if (engine::GameObject* g = b.Get()) {
      const std::u16string name = g->Name();  // Bubble_<option>_zandor_20260611
      const std::u16string option = name.substr(7, name.size() - 7 - 16);
      if (option != card->CurrentTarget()) {
        card->TapOption(option);
        return;
      }
    }
}

void ReviewFrames(benchmark::State& state, bool right) {
  Stage stage;
  auto* card = EnterReview(stage);
  if (!card) return state.SkipWithError("no sound-slash review");
  size_t effects = 0, frames = 0;
  engine::LabelCache::Shared().ResetStats();
  for (auto _ : state) {
    Answer(card, right);
    stage.Step();
    effects += card->TransientEffectCount();
    ++frames;
  }
  state.counters["effects"] = static_cast<double>(effects) / static_cast<double>(frames);
  state.counters["nodes"] = engine::UiFrame::Shared().Nodes().size();
  state.counters["answered"] = card->CompletedCount() + card->WrongCount();
  state.counters["rasterised"] =
      static_cast<double>(engine::LabelCache::Shared().GetStats().misses) /
      static_cast<double>(frames);
  state.counters["shared"] =
      static_cast<double>(engine::LabelCache::Shared().GetStats().sharedPictures) /
      static_cast<double>(frames);
}

void BM_SoundSlashRightBurstFrame(benchmark::State& state) {
  ReviewFrames(state, true);
}
BENCHMARK(BM_SoundSlashRightBurstFrame)->Unit(benchmark::kMicrosecond)->Iterations(kReviewFrames);

void BM_SoundSlashShatterFrame(benchmark::State& state) {
  ReviewFrames(state, false);
}
BENCHMARK(BM_SoundSlashShatterFrame)->Unit(benchmark::kMicrosecond)->Iterations(kReviewFrames);

void BM_PinyinFlow23Frame(benchmark::State& state) {
  Stage stage;
  auto content = std::make_shared<LessonContent>();
  content->lessonName = u"bench";
  for (const auto& text : SoundSlashReviewCard_zandor_20260611::FALLBACK_LESSON_13_20260611()) {
    LearningItem item;
    item.content = text;
    content->primaryContent.push_back(item);
  }
  auto def = std::make_shared<CardDef>();
  def->type = CardType::Question;
  def->questionType = QuestionType::PinyinFlow;
  def->dataId = u"bench_flow";
  def->autoGenerateFromContent = true;
  if (!stage.Enter({def}, u"demo_bench", content, true)) return state.SkipWithError("no lesson");
  auto* view = FindFirstInScenes<PinyinFlowView>();
  if (!view || !view->IsGameActive()) return state.SkipWithError("no flow playing");
  const bool twoRows = view->bottomPanel->gameObject()->Find(u"TopRow") != nullptr;
  size_t live = 0, frames = 0;
  engine::LabelCache::Shared().ResetStats();
  for (auto _ : state) {
    if (FlowBubble* t = view->CurrentTarget())
      if (t->rectTransform()->AnchoredPosition().x - view->LineX() < 100)
        view->ButtonFor(t->pinyin)->onClick.Invoke();
    stage.Step();
    live += view->ActiveBubbles().size();
    ++frames;
  }
  state.counters["rows"] = twoRows ? 2 : 1;
  state.counters["nodes"] = engine::UiFrame::Shared().Nodes().size();
  state.counters["bubbles"] = static_cast<double>(live) / static_cast<double>(frames);
  state.counters["hits"] = view->Phase2CompletedNotes();
  state.counters["flowing"] = view->IsGameActive() ? 1 : 0;
  state.counters["rasterised"] =
      static_cast<double>(engine::LabelCache::Shared().GetStats().misses) /
      static_cast<double>(frames);
}
BENCHMARK(BM_PinyinFlow23Frame)->Unit(benchmark::kMicrosecond)->Iterations(kReviewFrames);

}  // namespace

BENCHMARK_MAIN();
