// The mini audio player on its template over the app's content: navigation over skipped indexes,
// the group's timeline and seek mapping, the time text, playback with its gaps, the chime and its
// wait, single loop and continuous play, pausing in a gap or after the chime, one playback task
// on every road, and bad input (missing clips, empty groups, a skip list covering everything).
#include <memory>
#include <string>
#include <vector>

#include "core/HZuvo.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Prototype.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Screen.h"
#include "engine/render/input/PointerEventData.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CanvasScaler.h"
#include "engine/render/ui/EventTrigger.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/tween/TweenAnimation.h"
#include "poetry/MiniAudioPlayerMono.h"
#include "services/HEvent.h"
#include "tests/core/FacadeFixture.h"

using namespace zuvo;

namespace {

// Silent clips of exact lengths (1000 frames a second).
std::shared_ptr<engine::AudioClip> MiniPlayerTone(double seconds) {
  // Adding 0.5 before the cast rounds to the nearest frame, so a product just under a whole number
  // does not lose one: 0.05 s gives 50 frames.
  return engine::AudioClip::FromSamples(u"tone", std::vector<float>(size_t(seconds * 1000 + 0.5)),
                                        1, 1000);
}

// The arguments of one updateShowingText call, stored as they came so that tests can count the
// calls and look at the last one.
struct MiniPlayerLabels {
  int previous, next, current;
};

class MiniAudioPlayerTest : public zuvotest::FacadeTest {
 protected:
  // The component types are registered here, once for each test. Prepare holds the part that
  // EngineCame repeats.
  void SetUp() override {
    FacadeTest::SetUp();
    engine::RegisterRenderTypes();
    engine::AudioSystem::RegisterComponents();
    engine::TweenAnimation::Register();
    MiniAudioPlayerMono::Register();
    Prepare();
  }
  // Runs the same preparation as SetUp each time the base fixture calls this hook, after the base
  // has done its own part.
  void EngineCame() override {
    FacadeTest::EngineCame();
    Prepare();
  }
  void Prepare() {
    engine.Assets().SetRoot(ZUVO_CONTENT_DIR);
    HZuvo::InstallContentSeams();
    HZuvo::InstallPrefsHooks();
    Dashboard();
    engine::AudioSystem::Install(engine, engine::AudioBackend::Virtual);
  }

  // The player made from its template under a canvas, named like the idiom playlist, with a
  // loader that hands it groups[currentGroup] (a group index outside the table gives the last).
  // `beforeStart` runs where a playlist's set-up runs: after creation, before the first frame.
  MiniAudioPlayerMono* Make(std::vector<std::vector<std::shared_ptr<engine::AudioClip>>> table,
                            std::function<void(MiniAudioPlayerMono&)> beforeStart = {}) {
    // Stored before the player exists, because the loader hook below reads this field whenever the
    // player asks for clips.
    groups = std::move(table);
    auto* canvasObject = engine::GameObject::Create(u"Canvas");
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::Canvas>();
    // The home pages' canvas: the whole reference frame stays on screen.
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->matchWidthOrHeight = 1;
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    canvas = canvasObject;
    auto made =
        Facade().MyLoad<engine::Template>(u"跨场景的资源/预制体-播放器模板", UserType::CurrentLink);
    // An EXPECT does not end the function, and gtest's ASSERT cannot be used where a value is
    // returned. So a failure is recorded here and null goes back, which the callers'
    // ASSERT_TRUE(Make(...)) turns into a stop.
    EXPECT_TRUE(made && made->Root());
    if (!made || !made->Root()) return nullptr;
    engine::GameObject* object = engine::Instantiate(made->Root(), canvasObject);
    // The name becomes part of the player's log lines, and the tests search for it, as in
    // Chimes(). A different name here would make those searches find nothing.
    object->SetName(u"听成语");
    auto* mini = object->GetComponent<MiniAudioPlayerMono>();
    EXPECT_NE(mini, nullptr);
    if (!mini) return nullptr;
    player = mini;
    // maxIdx is the last valid index, not the count: three groups give 2. The table needs at least
    // one group, since size() - 1 is also the upper limit in the loader below.
    mini->maxIdx = static_cast<int>(groups.size()) - 1;
    mini->onClickBtnPlay = [this] {
      ++loads;
      // Read through the Ref at call time, so the hook finds null once the player is destroyed,
      // and the newest player after another Make.
      MiniAudioPlayerMono* p = player.Get();
      if (!p) return;
      // A negative index is raised to 0 before the cast, because -1 as size_t would be huge. With
      // three groups, index 5 gives 2 and -1 gives 0.
      const size_t g = std::min(size_t(std::max(p->currentGroup, 0)), groups.size() - 1);
      p->musicClips = groups[g];
    };
    mini->updateShowingText = [this](int previous, int next, int current) {
      labels.push_back({previous, next, current});
    };
    // Runs after the default hooks are in place, so a test can replace them or wrap them, as the
    // test of the switching loader does.
    if (beforeStart) beforeStart(*mini);
    // One frame, in which the player's own set-up runs. Tests rely on its results, such as the
    // first labels, as soon as Make returns.
    Step();
    return mini;
  }
  MiniAudioPlayerMono* Make3x10() {
    return Make(
        {{MiniPlayerTone(10), MiniPlayerTone(10), MiniPlayerTone(10)}, {MiniPlayerTone(1)}});
  }
  // Works through the toggle and its change event, the way a tap would, rather than calling the
  // player directly.
  void Play(bool on = true) { player->togglePlay->SetIsOn(on); }
  // The value has to be set first, because BeginChangeValue takes the slider's place as it stands.
  // EndChangeValue then starts playback from there if the player is on.
  void Seek(float value) {
    player->slider->SetValue(value);
    player->BeginChangeValue();
    player->EndChangeValue();
  }
  engine::AudioSource* Source() { return player->Source(); }
  float SourceTime() { return Source()->Time(); }
  // Compares clip pointers, so clips of equal length are still told apart. Gives -1 when the
  // source's clip is none of the current group's.
  int ClipIndexPlaying() {
    for (size_t i = 0; i < player->musicClips.size(); ++i)
      if (Source()->Clip() == player->musicClips[i]) return static_cast<int>(i);
    return -1;
  }
  // Falls back to the length used for a missing clip, so the waits built on this value still fit
  // when the chime cannot be loaded.
  float ChimeSeconds() {
    auto chime = Facade().GetAudioBySO(1, 2);
    return chime ? chime->Length() : HZuvo::kMissingClipSeconds;
  }
  // Counts the end-of-group line for group 0 alone; the end of another group does not raise it.
  int Chimes() { return CountLogged("[MiniAudioPlayer] 听成语 组 0 结束"); }

  std::vector<std::vector<std::shared_ptr<engine::AudioClip>>> groups;
  // Turns false once the player's object is destroyed, which the close test checks.
  engine::Ref<MiniAudioPlayerMono> player;
  engine::Ref<engine::GameObject> canvas;
  // Grows over the whole test, starting with the calls made during set-up. Tests therefore clear
  // it or remember its size before the step they measure.
  std::vector<MiniPlayerLabels> labels;
  // Number of times the loader ran. Make does not reset it, so a test with a second player does so
  // itself.
  int loads = 0;
};

// ---- the template ----

// The element's corners in world units: (left, bottom), (right, top).
std::pair<engine::Vec3, engine::Vec3> MiniPlayerBox(engine::GameObject* o) {
  engine::Vec3 c[4];
  o->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
  // Two opposite corners describe the whole box as long as the element is not rotated.
  return {c[0], c[2]};
}

TEST_F(MiniAudioPlayerTest, TheTemplateHoldsItsWidgetsApartAndOnScreenAtEverySize) {
  // Shapes from 4:3 through 16:9 (twice, at different sizes) to 19.5:9, the widest.
  const std::pair<int, int> screens[] = {{2048, 1536}, {1920, 1080}, {2208, 1242}, {2340, 1080}};
  for (const auto& [w, h] : screens) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    // Set before Make so that the canvas and the player are created at this size.
    engine::Screen::SetSize(w, h);
    ASSERT_TRUE(Make({{MiniPlayerTone(1)}}));
    engine::Canvas::UpdateRootCanvases();  // the screen's size, as a rendered frame has it
    MiniAudioPlayerMono& p = *player.Get();
    ASSERT_TRUE(p.togglePlay && p.toggleRepeat && p.btnPrevious && p.btnNext && p.btnClose &&
                p.btnPlayList && p.clipTitleText && p.clipAuthorText && p.clipPreviousText &&
                p.clipNextText && p.clipTimeText && p.slider);
    EXPECT_TRUE(p.imgPlay && p.imgStop && p.imgRepeatOne && p.imgRepeatAll);
    EXPECT_FALSE(p.toggleRepeat->isOn) << "continuous play until a playlist says otherwise";
    EXPECT_TRUE(p.btnPlayList->GetComponent<engine::TweenAnimation>());
    EXPECT_TRUE(p.btnPlayList->gameObject()->GetComponentInChildren<engine::Text>(true));
    EXPECT_TRUE(p.Source()->OutputAudioMixerGroup());
    EXPECT_FLOAT_EQ(p.intervalForEveryNode, 0.33f);
    EXPECT_TRUE(p.needSkipIdx.empty());
    std::vector<engine::GameObject*> parts;
    for (engine::Component* c : std::initializer_list<engine::Component*>{
             p.togglePlay.Get(), p.toggleRepeat.Get(), p.btnPrevious.Get(), p.btnNext.Get(),
             p.btnClose.Get(), p.btnPlayList.Get(), p.clipTitleText.Get(), p.clipAuthorText.Get(),
             p.clipPreviousText.Get(), p.clipNextText.Get(), p.clipTimeText.Get(), p.slider.Get()})
      parts.push_back(c->gameObject());
    // The repeat toggle's text sits beside its picture.
    parts.push_back(
        p.toggleRepeat->gameObject()->GetComponentInChildren<engine::Text>(true)->gameObject());
    auto [panel0, panel1] = MiniPlayerBox(p.gameObject());
    auto [screen0, screen1] = MiniPlayerBox(canvas.Get());
    // Equal edges pass: a panel may touch the border of the screen, and a widget the border of the
    // panel.
    EXPECT_GE(panel0.x, screen0.x);
    EXPECT_LE(panel1.x, screen1.x);
    EXPECT_GE(panel0.y, screen0.y);
    EXPECT_LE(panel1.y, screen1.y);
    for (size_t i = 0; i < parts.size(); ++i) {
      SCOPED_TRACE(engine::ToUtf8(parts[i]->Name()));
      auto [a0, a1] = MiniPlayerBox(parts[i]);
      EXPECT_GE(a0.x, panel0.x);
      EXPECT_LE(a1.x, panel1.x);
      EXPECT_GE(a0.y, panel0.y);
      EXPECT_LE(a1.y, panel1.y);
      for (size_t j = i + 1; j < parts.size(); ++j) {
        // A child lies within its parent on purpose, so that pair is not compared. Only a later
        // part is tested against an earlier one, so a parent must come before its child in the
        // list, as the repeat toggle does before its text.
        if (parts[j]->IsChildOf(parts[i])) continue;
        auto [b0, b1] = MiniPlayerBox(parts[j]);
        // Two boxes meet when they overlap on both axes. The comparisons are strict, so boxes from
        // 0 to 10 and from 10 to 20 merely touch and pass.
        EXPECT_FALSE(a0.x < b1.x && b0.x < a1.x && a0.y < b1.y && b0.y < a1.y)
            << "meets " << engine::ToUtf8(parts[j]->Name());
      }
    }
    // Both objects go, and a frame passes, before the next size builds its own canvas and player.
    engine::Destroy(p.gameObject());
    engine::Destroy(canvas.Get());
    Step();
  }
  // The screen size is static state, so it is put back for whatever runs next.
  engine::Screen::Reset();
}

// ---- navigation ----

struct MiniPlayerStepCase {
  const char* name;
  int maxIdx;
  std::vector<int> skips;
  int from;
  int next, previous;
};

TEST_F(MiniAudioPlayerTest, StepsWrapAndPassOverSkippedIndexes) {
  // With maxIdx 60 the range is 0 to 60 inclusive. From 18, the next index 19 is skipped, giving
  // 20. From 1, going back meets the skipped 0 and wraps to 60. From 60, going on wraps to 0,
  // which is skipped, giving 1.
  const MiniPlayerStepCase cases[] = {
      {"skips 0 19 52, inside", 60, {0, 19, 52}, 18, 20, 17},
      {"skips 0 19 52, at the ends", 60, {0, 19, 52}, 1, 2, 60},
      {"next on maxIdx: the lowest not skipped", 60, {0, 19, 52}, 60, 1, 59},
      {"no skips: previous on 0 wraps to maxIdx", 5, {}, 0, 1, 5},
      {"one group", 0, {}, 0, 0, 0},
      {"every index skipped: stays", 3, {0, 1, 2, 3}, 2, 2, 2},
  };
  ASSERT_TRUE(Make({{MiniPlayerTone(1)}}));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Stepping needs just maxIdx and the skip list, so a table of one group is enough to test a
    // range of 61 indexes.
    player->maxIdx = c.maxIdx;
    player->needSkipIdx = c.skips;
    EXPECT_EQ(player->GetNextOne(c.from), c.next);
    EXPECT_EQ(player->GetPreviousOne(c.from), c.previous);
  }
  // Logged by the last case, where no index is left to go to and both directions return the
  // starting 2.
  EXPECT_TRUE(Logged("[MiniAudioPlayer] 每个序号都被跳过，停在 2"));
}

// ---- timeline, seek and time text ----

TEST_F(MiniAudioPlayerTest, TheTimelineSpansClipsAndGaps) {
  // Gaps lie between clips, with none after the last: one clip is just its 10 s, and three make 3
  // * 10 + 2 * 0.33 = 30.66 s.
  EXPECT_FLOAT_EQ(MiniAudioPlayerMono::TimelineLength({MiniPlayerTone(10)}, 0.33f), 10);
  EXPECT_NEAR(MiniAudioPlayerMono::TimelineLength(
                  {MiniPlayerTone(10), MiniPlayerTone(10), MiniPlayerTone(10)}, 0.33f),
              30.66, 1e-4);
}

// clips holds lengths in seconds, slider is a fraction of the whole timeline with its gaps, and
// offset is in seconds from the start of the expected clip.
struct MiniPlayerSeekCase {
  const char* name;
  std::vector<double> clips;
  float slider;
  int clip;
  float offset;
};

// Where a start lands for a slider position: the clip, and the offset the source begins at.
TEST_F(MiniAudioPlayerTest, AStartBeginsAtTheSlidersPlaceInTheGroup) {
  // 0.5 of 30.66 s is 15.33 s; clip 1 begins at 10 + 0.33 = 10.33 s, which leaves 5.0 s. A place
  // of 10.2 s falls in the gap from 10 to 10.33 s and is pulled back to just before the end of
  // clip 0. In the last case 0.05 - 0.1 would be negative, so the offset is 0.
  const MiniPlayerSeekCase cases[] = {
      {"0.5 of three 10 s clips: clip 1 at 5 s", {10, 10, 10}, 0.5f, 1, 5.0f},
      {"exactly 1: the last clip, 0.1 s before its end", {10, 10, 10}, 1.0f, 2, 9.9f},
      {"exactly 0", {10, 10, 10}, 0.0f, 0, 0.0f},
      {"into the gap after clip 0: its last moment", {10, 10, 10}, 10.2f / 30.66f, 0, 9.999f},
      {"1 on a clip under 0.1 s: its start", {10, 0.05}, 1.0f, 1, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    for (double s : c.clips) clips.push_back(MiniPlayerTone(s));
    ASSERT_TRUE(Make({clips}));
    player->slider->SetValue(c.slider);
    player->BeginChangeValue();  // before the first start: the length is still unknown
    Play();
    EXPECT_EQ(player->currentEntry, c.clip);
    EXPECT_EQ(ClipIndexPlaying(), c.clip);
    // The tolerance is two frames at 1000 frames a second.
    EXPECT_NEAR(SourceTime(), c.offset, 0.002);
    EXPECT_TRUE(Source()->IsPlaying());
    // The next case needs a new player, since this one has loaded its group and knows its length.
    engine::Destroy(player->gameObject());
    Step();
  }
}

TEST_F(MiniAudioPlayerTest, TheTimeReadsMinutesAndSecondsElseAPercentage) {
  // Seconds are cut, not rounded: 65.7 reads 1:05 and 9.5 reads 0:09. 3725 s is 1 h 2 min 5 s and
  // shows as 2:05. With a total of 0 there is no time to show, so the third argument is used as a
  // percentage.
  EXPECT_EQ(MiniAudioPlayerMono::FormatProgress(65.7f, 130.2f, 0.5f), u"1:05 / 2:10");
  EXPECT_EQ(MiniAudioPlayerMono::FormatProgress(0, 9.5f, 0), u"0:00 / 0:09");
  EXPECT_EQ(MiniAudioPlayerMono::FormatProgress(3725, 3725, 1), u"2:05 / 2:05");  // hours go
  EXPECT_EQ(MiniAudioPlayerMono::FormatProgress(0, 0, 0.37f), u"37%");
}

TEST_F(MiniAudioPlayerTest, DraggingBeforeTheFirstStartShowsAPercentageThenStartsThere) {
  ASSERT_TRUE(Make3x10());
  player->slider->SetValue(0.5f);
  player->BeginChangeValue();
  EXPECT_EQ(player->clipTimeText->text, u"50%");
  player->EndChangeValue();  // paused: nothing starts
  EXPECT_FALSE(player->HasTask());
  Play();
  // The length becomes known when Play loads the clips. The place chosen earlier was kept as a
  // fraction, so it can now be turned into 15.33 s, which is in clip 1.
  EXPECT_NEAR(player->GroupLength(), 30.66f, 1e-3);
  EXPECT_EQ(player->currentEntry, 1);
  // 15.33 s plus 1 s is 16.33 s, shown as 0:16, and the total of 30.66 s is shown as 0:30.
  StepSeconds(1.0);
  EXPECT_EQ(player->clipTimeText->text, u"0:16 / 0:30");
  EXPECT_NEAR(player->slider->Value(), (15.33f + 1.0f) / 30.66f, 0.01f);
}

// Holding the slider stops the audio and the time follows it; letting go plays from there.
TEST_F(MiniAudioPlayerTest, HoldingTheSliderSeeksAndLettingGoPlaysFromThere) {
  ASSERT_TRUE(Make3x10());
  Play();
  StepSeconds(2);
  // The events go through the slider's own trigger, so this also checks that the player has
  // connected its handlers to it.
  auto* trigger = player->slider->GetComponent<engine::EventTrigger>();
  ASSERT_NE(trigger, nullptr);
  engine::PointerEventData e;
  trigger->OnPointerDown(e);
  EXPECT_FALSE(Source()->IsPlaying());
  EXPECT_FALSE(player->ClockRunning());
  player->slider->SetValue(0.5f);
  trigger->OnDrag(e);
  EXPECT_EQ(player->clipTimeText->text, u"0:15 / 0:30");
  // Time passes while the slider is held, to show that no leftover task starts the audio again.
  StepSeconds(1);
  EXPECT_FALSE(Source()->IsPlaying()) << "held";
  trigger->OnPointerUp(e);
  // Half of 30.66 s is 15.33 s, which is 5.0 s into clip 1.
  EXPECT_EQ(ClipIndexPlaying(), 1);
  EXPECT_NEAR(SourceTime(), 5.0f, 0.002);
  EXPECT_EQ(player->RunningTaskCount(), 1u);
}

// ---- playback ----

TEST_F(MiniAudioPlayerTest, AGroupPlaysItsClipsWithGapsThenTheChimeThenTheNextGroup) {
  // With gaps of 0.33 s, clip 0 plays from 0 to 1 s, clip 1 from 1.33 to 2.33 s and clip 2 from
  // 2.66 to 3.66 s. The steps below stop at 1.1, 1.43 and 3.93 s.
  ASSERT_TRUE(
      Make({{MiniPlayerTone(1), MiniPlayerTone(1), MiniPlayerTone(1)}, {MiniPlayerTone(2)}}));
  EXPECT_FALSE(Source()->IsPlaying()) << "nothing plays before the toggle";
  Play();
  EXPECT_TRUE(Logged("[MiniAudioPlayer] 听成语 组 0 段 1/3"));
  StepSeconds(1.1);  // clip 0 over, in the gap: the clock runs on
  EXPECT_EQ(player->currentEntry, 0);
  EXPECT_FALSE(Source()->IsPlaying());
  EXPECT_TRUE(player->ClockRunning());
  StepSeconds(0.33);
  EXPECT_EQ(player->currentEntry, 1);
  EXPECT_TRUE(Logged("[MiniAudioPlayer] 听成语 组 0 段 2/3"));
  StepSeconds(2.5);  // clip 1, gap, clip 2 ends
  EXPECT_EQ(Chimes(), 1);
  // An entry equal to the number of clips means the group is past its last one.
  EXPECT_EQ(player->currentEntry, 3);
  EXPECT_FALSE(player->ClockRunning());
  EXPECT_NE(player->gameObject()->Find(u"Zuvo音频播放器"), nullptr) << "the chime under the player";
  // Cleared so that the labels looked at below can come only from the automatic change of group.
  labels.clear();
  // The chime's length plus two gaps of 0.33 s, with a little to spare.
  StepSeconds(ChimeSeconds() + 0.7);
  EXPECT_EQ(player->currentGroup, 1) << "continuous play";
  ASSERT_FALSE(labels.empty());
  EXPECT_EQ(labels.back().current, 1);
  EXPECT_TRUE(Logged("[MiniAudioPlayer] 听成语 组 1 段 1/1"));
  EXPECT_TRUE(Source()->IsPlaying());
  EXPECT_EQ(player->RunningTaskCount(), 1u);
}

TEST_F(MiniAudioPlayerTest, SingleLoopPlaysTheGroupAgainAfterOneGapWithTheSameLabels) {
  ASSERT_TRUE(Make({{MiniPlayerTone(1), MiniPlayerTone(1)}, {MiniPlayerTone(1)}}));
  player->toggleRepeat->SetIsOn(true);
  EXPECT_TRUE(player->NeedRepeatOne());
  Play();
  // The two clips and their gap end at 2.33 s, so the chime has just begun.
  StepSeconds(2.4);
  ASSERT_EQ(Chimes(), 1);
  const size_t shown = labels.size();
  // 0.66 s is two gaps after the chime, and the 0.1 s more lands inside the further gap that a
  // repeat waits before clip 0.
  StepSeconds(ChimeSeconds() + 0.66 + 0.1);
  EXPECT_EQ(player->currentEntry, -1) << "waiting one gap before clip 0";
  EXPECT_TRUE(player->ClockRunning());
  StepSeconds(0.33);
  EXPECT_EQ(player->currentEntry, 0);
  EXPECT_TRUE(Source()->IsPlaying());
  EXPECT_EQ(player->currentGroup, 0);
  EXPECT_EQ(labels.size(), shown) << "the labels stay";
  // Once for the first start and once for the repeat.
  EXPECT_EQ(CountLogged("[MiniAudioPlayer] 听成语 组 0 段 1/2"), 2);
}

TEST_F(MiniAudioPlayerTest, APauseInAGapWaitsAWholeGapOnResume) {
  ASSERT_TRUE(Make({{MiniPlayerTone(1), MiniPlayerTone(1)}}));
  // A longer gap than the default makes room to tell a whole gap from the rest of one. The pause
  // comes 0.2 s into it, so 0.3 s would be left: at 0.4 s after the resume clip 1 would already
  // play if the gap merely went on.
  player->intervalForEveryNode = 0.5f;
  Play();
  StepSeconds(1.2);  // 0.2 s into the gap
  Play(false);
  EXPECT_FALSE(player->ClockRunning());
  StepSeconds(2);
  Play();
  StepSeconds(0.4);
  EXPECT_EQ(player->currentEntry, 0) << "a whole gap, not the rest of it";
  EXPECT_FALSE(player->ClockRunning()) << "the clock waits for a clip after a resume";
  StepSeconds(0.2);
  EXPECT_EQ(player->currentEntry, 1);
  EXPECT_TRUE(player->ClockRunning());
}

TEST_F(MiniAudioPlayerTest, APauseAfterTheChimeResumesWithAGapAndTheChimeAgain) {
  ASSERT_TRUE(Make({{MiniPlayerTone(1)}, {MiniPlayerTone(1)}}));
  Play();
  StepSeconds(1.1);
  ASSERT_EQ(Chimes(), 1);
  Play(false);
  StepSeconds(3);
  Play();
  // At 0.2 s the gap of 0.33 s is still running; the next 0.2 s passes its end, and the chime is
  // logged a second time.
  StepSeconds(0.2);
  EXPECT_EQ(Chimes(), 1) << "one gap first";
  StepSeconds(0.2);
  EXPECT_EQ(Chimes(), 2);
  EXPECT_EQ(player->currentGroup, 0);
  StepSeconds(ChimeSeconds() + 0.7);
  EXPECT_EQ(player->currentGroup, 1);
}

TEST_F(MiniAudioPlayerTest, PausingKeepsThePlaceAndResumingGoesOnFromIt) {
  ASSERT_TRUE(Make3x10());
  Play();
  StepSeconds(3);
  Play(false);
  // Both places are read after the pause, so the two seconds that follow must leave them
  // unchanged.
  const float at = SourceTime();
  const float clock = player->Clock();
  StepSeconds(2);
  EXPECT_FLOAT_EQ(player->Clock(), clock);
  EXPECT_FALSE(player->HasTask());
  // The picture shows what a press would do: the play picture while paused, the stop picture while
  // playing.
  EXPECT_EQ(player->togglePlay->GetComponent<engine::Image>()->sprite, player->imgPlay);
  Play();
  EXPECT_EQ(player->togglePlay->GetComponent<engine::Image>()->sprite, player->imgStop);
  EXPECT_NEAR(SourceTime(), at, 0.02);
  // A fresh start of clip 0 would log this line a second time; a resume does not.
  EXPECT_EQ(CountLogged("段 1/3"), 1) << "resumed, not started again";
}

// Every road that starts playback stops the one before: one task, whatever the order.
TEST_F(MiniAudioPlayerTest, EveryRoadLeavesOnePlaybackTask) {
  ASSERT_TRUE(Make({{MiniPlayerTone(5)}, {MiniPlayerTone(5)}, {MiniPlayerTone(5)}}));
  // The roads run in this order on one player, so each meets the state the one before left behind,
  // usually with a task already running.
  const std::pair<const char*, std::function<void()>> roads[] = {
      {"play", [this] { Play(); }},
      {"next", [this] { player->SwitchNextGroup(); }},
      {"previous", [this] { player->SwitchPreviousGroup(); }},
      {"seek", [this] { Seek(0.4f); }},
      {"list choice", [this] { player->SwitchCertainSong(2); }},
      {"list choice while paused",
       [this] {
         Play(false);
         player->SwitchCertainSong(1);
       }},
      {"list choice -1", [this] { player->SwitchCertainSong(-1); }},
      {"play again", [this] {
         Play(false);
         Play();
       }}};
  for (const auto& [name, road] : roads) {
    SCOPED_TRACE(name);
    road();
    // A frame passes before counting, so a task that was stopped or started by the road has had
    // its turn.
    Step();
    EXPECT_EQ(player->RunningTaskCount(), 1u);
    EXPECT_TRUE(Source()->IsPlaying());
  }
  // The group goes 0, 1, 0, stays at 0 for the seek, then 2 and 1. The choice of -1 and the last
  // pause and play leave it at 1.
  EXPECT_EQ(player->currentGroup, 1);
}

TEST_F(MiniAudioPlayerTest, AListChoiceWhilePausedStartsThatGroupFromItsStart) {
  ASSERT_TRUE(Make({{MiniPlayerTone(5)}, {MiniPlayerTone(5)}, {MiniPlayerTone(5)}}));
  Play();
  StepSeconds(2);
  Play(false);
  player->SwitchCertainSong(2);
  // The choice turns the toggle on by itself. That must not also resume group 0, which the log
  // counts below check.
  EXPECT_TRUE(player->togglePlay->isOn);
  EXPECT_EQ(player->currentGroup, 2);
  EXPECT_NEAR(SourceTime(), 0, 0.001);
  EXPECT_EQ(CountLogged("[MiniAudioPlayer] 听成语 组 0 段 1/1"), 1) << "group 0 not started again";
  EXPECT_EQ(CountLogged("[MiniAudioPlayer] 听成语 组 2 段 1/1"), 1);
}

// ---- set-up and widgets ----

TEST_F(MiniAudioPlayerTest, SetUpWiresTheHooksAndRaisesTheClickEvent) {
  // The handler is a plain function pointer, so its lambda cannot capture and the counter has to
  // be static. It is set to 0 on each run because a static keeps its value.
  static int raised;
  raised = 0;
  HEvent::Me().Add(
      MiniAudioPlayerMono::kClickEvent, +[] { ++raised; });
  std::vector<std::string> order;
  int schedules = 0;
  // These hooks are set before the first frame, as a playlist would set them, so the player's
  // set-up finds them in place.
  ASSERT_TRUE(Make({{MiniPlayerTone(1)}, {MiniPlayerTone(1)}}, [&](MiniAudioPlayerMono& p) {
    p.onClickBtnClose = [&order] { order.push_back("creator"); };
    p.createSchedule = [&schedules] { ++schedules; };
  }));
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(player->gameObject()->Tag(), MiniAudioPlayerMono::kTag);
  ASSERT_FALSE(labels.empty());
  EXPECT_EQ(labels.back().current, 0);
  // No clips are loaded yet, so the length is unknown and the text is a percentage.
  EXPECT_EQ(player->clipTimeText->text, u"0%");
  Play();
  // A count of 1 also shows that set-up did not load anything: the loader waits for the first
  // play.
  ASSERT_EQ(loads, 1) << "the loader runs first, then the start step";
  EXPECT_TRUE(Source()->IsPlaying());
  // The list's effect is checked straight after the press, while next and close get half a second
  // first.
  player->btnPlayList->Press();
  EXPECT_FALSE(player->togglePlay->isOn) << "the list pauses first";
  EXPECT_FALSE(Source()->IsPlaying());
  EXPECT_EQ(schedules, 1);
  player->btnNext->Press();
  StepSeconds(0.5);  // the press animation
  EXPECT_EQ(player->currentGroup, 1);
  player->btnClose->Press();
  StepSeconds(0.5);
  // The creator's close hook ran exactly once, and the player's object is gone as well.
  EXPECT_EQ(order, std::vector<std::string>{"creator"});
  EXPECT_FALSE(player) << "closed";
}

struct MiniPlayerRepeatCase {
  const char* name;
  bool startsOn;  // the toggle's state before the set-up, set without a change event
  const char16_t* text;
};

// The mode follows the toggle as the set-up finds it, not only its later changes.
TEST_F(MiniAudioPlayerTest, AfterSetUpTheRepeatModeFollowsTheToggle) {
  const MiniPlayerRepeatCase cases[] = {{"stored on, as the toggle starts", true, u"单曲循环"},
                                        {"stored off", false, u"连续播放"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Make({{MiniPlayerTone(1)}}, [&c](MiniAudioPlayerMono& p) {
      // Without a change event the player is not told of the value, so the mode, picture and text
      // must come from set-up reading the toggle.
      p.toggleRepeat->SetIsOnWithoutNotify(c.startsOn);
    }));
    EXPECT_EQ(player->NeedRepeatOne(), c.startsOn);
    auto* picture = player->toggleRepeat->GetComponent<engine::Image>();
    EXPECT_EQ(picture->sprite, c.startsOn ? player->imgRepeatOne : player->imgRepeatAll);
    EXPECT_EQ(player->toggleRepeat->gameObject()->GetComponentInChildren<engine::Text>(true)->text,
              c.text);
    engine::Destroy(player->gameObject());
    Step();
  }
}

TEST_F(MiniAudioPlayerTest, TurningRepeatOffRefreshesTheLabelsOnly) {
  ASSERT_TRUE(Make({{MiniPlayerTone(1)}, {MiniPlayerTone(1)}}));
  player->toggleRepeat->SetIsOn(true);
  // Taken after turning repeat on, so the comparison covers the turning off alone: one more label
  // call and no change of group.
  const size_t shown = labels.size();
  player->toggleRepeat->SetIsOn(false);
  EXPECT_EQ(labels.size(), shown + 1);
  EXPECT_EQ(player->currentGroup, 0);
  EXPECT_FALSE(player->NeedRepeatOne());
}

// ---- bad input ----

TEST_F(MiniAudioPlayerTest, MissingClipsAreDroppedAndLogged) {
  ASSERT_TRUE(Make({{MiniPlayerTone(1), nullptr, MiniPlayerTone(1)}}));
  Play();
  EXPECT_TRUE(Logged("[MiniAudioPlayer] 听成语 组 0 缺少音频 1 段"));
  EXPECT_EQ(player->musicClips.size(), 2u);
  // The missing clip takes its gap with it: 1 + 0.33 + 1 = 2.33 s. The numbering in the log also
  // counts just the two clips that are left.
  EXPECT_NEAR(player->GroupLength(), 2.33f, 1e-3);
  EXPECT_TRUE(Logged("段 1/2"));
}

TEST_F(MiniAudioPlayerTest, AnEmptyGroupIsPassedOverOneRoundAtMost) {
  ASSERT_TRUE(Make({{MiniPlayerTone(1)}, {}, {nullptr}, {MiniPlayerTone(1)}}));
  // Set directly, without a switch, so nothing is loaded until Play. Group 1 is empty and group 2
  // holds just a missing clip, so the player moves on to 3.
  player->currentGroup = 1;
  Play();
  EXPECT_EQ(player->currentGroup, 3);
  EXPECT_TRUE(Logged("[MiniAudioPlayer] 听成语 组 3 段 1/1"));
  EXPECT_EQ(player->RunningTaskCount(), 1u);

  engine::Destroy(player->gameObject());
  Step();
  ASSERT_TRUE(Make({{}, {nullptr}, {}}));
  // The count still holds the first player's loads.
  loads = 0;
  Play();
  EXPECT_TRUE(Logged("没有可播放的音频，停止"));
  EXPECT_FALSE(player->togglePlay->isOn);
  EXPECT_FALSE(player->HasTask());
  // Groups 0, 1 and 2 are loaded in turn, then 0 again, which makes 4. Without this limit a table
  // with nothing to play would be gone round endlessly.
  EXPECT_EQ(loads, 4) << "one round of the list and the first group again";
}

// A loader that passes over its entry by switching: only the entry switched to starts.
TEST_F(MiniAudioPlayerTest, ALoaderThatSwitchesOnStartsOnlyTheEntryItLandsOn) {
  ASSERT_TRUE(Make({{MiniPlayerTone(1)}, {MiniPlayerTone(1)}, {MiniPlayerTone(2)}},
                   [](MiniAudioPlayerMono& p) {
                     engine::Ref<MiniAudioPlayerMono> ref(&p);
                     // The capture is made before the assignment, so table holds the loader from
                     // Make and calling it does not lead back into this lambda.
                     p.onClickBtnPlay = [ref, table = p.onClickBtnPlay] {
                       if (ref && ref->currentGroup == 1) {
                         // This switch happens inside the load of group 1, so group 2 is loaded
                         // and started before the outer load returns. The outer one must then
                         // start nothing, or group 2 would begin twice.
                         ref->SwitchNextGroup();  // nothing to play for entry 1
                         return;
                       }
                       table();
                     };
                   }));
  Play();
  player->SwitchNextGroup();
  EXPECT_EQ(player->currentGroup, 2);
  // One start for group 2 and none for group 1 show that the outer load gave way to the inner
  // switch.
  EXPECT_EQ(CountLogged("[MiniAudioPlayer] 听成语 组 2 段 1/1"), 1);
  EXPECT_FALSE(Logged("[MiniAudioPlayer] 听成语 组 1 段"));
  EXPECT_EQ(player->RunningTaskCount(), 1u);
}

}  // namespace
