// Lesson frames with the exercise cards, each beside its baseline in the same run:
//   (a) the idle lesson frame: "01Lesson" (content folder) on the Null display at 2208x1242 with
//       the card demo lesson's first card (listen-and-choose) waiting for an answer;
//   (b) the same scene with the runner card mid-game instead: bubbles spawning and drifting,
//       the player parked out of their lane so that the game never ends;
//   (c) the idle frame in which a wrong answer is recorded (mistake book, save document written
//       and flushed to a SQLite store), against (a) run the same way.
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
#include "engine/render/ui/RectTransform.h"
#include "pinyin/LessonController.h"
#include "pinyin/LessonFlow.h"
#include "pinyin/MistakeBook_zandor_20260604.h"
#include "pinyin/PinyinComponents.h"
#include "pinyin/Resource.h"
#include "pinyin/SceneQuery.h"
#include "pinyin/ZuvoPinYinHostBridge_zandor_20260608.h"
#include "pinyin/cards/RunnerCollectCard.h"
#include "pinyin/cards/RunnerCollectView.h"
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
  bool FlushPreferences(SaveFlush) override { return store.Flush(); }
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
    engine::EventSystem::Shared().Reset();
    engine_ = std::make_unique<engine::Engine>();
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
    engine_.reset();
    Resource::Instance().SetAssets(nullptr);
    engine::Input::Reset();
    engine::EventSystem::Shared().Reset();
    fs::remove_all(dir_);
  }
  // The demo lesson with `cards` of its own (none: as authored), its first card started.
  bool Enter(std::vector<std::shared_ptr<CardDef>> cards = {}) {
    auto authored = Resource::LoadSO<LessonFlow>(u"SO/流程：卡片演示甲");
    if (!authored) return false;
    auto flow = std::make_shared<LessonFlow>(*authored);
    if (!cards.empty()) flow->cards = std::move(cards);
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

}  // namespace

BENCHMARK_MAIN();
