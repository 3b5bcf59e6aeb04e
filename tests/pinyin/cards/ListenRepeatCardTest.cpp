// The read-aloud card on its real template over the virtual microphone: a spoken "a" passes and
// completes on the second continue, silence fails and is recorded, no device or a refused
// permission fails without a record or a stale judgement, a second press cancels, a stop ends
// the device unjudged, and the bars follow the voice.
#include "pinyin/cards/ListenRepeatCard.h"

#include <gtest/gtest.h>

#include "ExerciseCardTest.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Permissions.h"
#include "engine/audio/VirtualMicrophone.h"
#include "engine/render/ui/Image.h"
#include "pinyin/cards/ListenRepeatView.h"

namespace zuvo::pinyin {
namespace {

const char* kSpokenA = ZUVO_SOURCE_DIR "/tests/fixtures/audio/a1.wav";

// Fixture that replaces the sound hardware with the virtual backend, so a test decides what the
// microphone hears, which devices exist and how the permission is answered. Recording runs on the
// stepped clock, and its outcome is read from the view, the log, the mistake book and completions.
class ListenRepeatCardTest : public testing::ExerciseCardTest {
 protected:
  // The virtual audio system is installed before a card is created, so that the view finds this
  // microphone. Both pointers are borrowed; the fixture does not delete them.
  ListenRepeatCardTest() {
    audio = &engine::AudioSystem::Install(engine, engine::AudioBackend::Virtual);
    mic = audio->VirtualMic();
  }
  // The definition goes straight to Create, with no separate Initialize call. Its title is the
  // letter to be read aloud.
  ListenRepeatCard* Start(std::u16string title = u"a") {
    auto def = std::make_shared<CardDef>();
    def->type = CardType::ListenRepeat;
    def->title = std::move(title);
    card = Create<ListenRepeatCard>(u"Prefabs/卡片：跟读", def);
    view = card->listenRepeatView.Get();
    card->OnCardCompleted.Add(
        [this](bool success, const CardCompletionData&) { completions.push_back(success); });
    card->StartCard();
    Step();
    return card;
  }
  // One press of record, then `seconds` of the clock.
  void Record(double seconds = 5.2) {
    // The default of 5.2 seconds outlasts a recording of the template's length, so the reading has
    // been judged when Record returns. Shorter times leave it running.
    view->OnRecordButton();
    StepSeconds(seconds);
  }
  float BarHeight(size_t i) const {
    return view->WaveBars()[i]->GetComponent<engine::RectTransform>()->Size().y;
  }

  engine::AudioSystem* audio = nullptr;
  engine::VirtualMicrophone* mic = nullptr;
  ListenRepeatCard* card = nullptr;
  ListenRepeatView* view = nullptr;
  std::vector<bool> completions;
};

TEST_F(ListenRepeatCardTest, ASpokenAPassesAndCompletesOnTheSecondContinue) {
  ASSERT_TRUE(mic);
  Start();
  // The voice is fed before the press, so the samples are already waiting when the recording opens
  // the device.
  ASSERT_TRUE(mic->FeedFile(kSpokenA));
  Record();
  EXPECT_TRUE(view->HasCorrectPronunciation());
  EXPECT_TRUE(log.Contains("🎉 发音正确！"));
  ASSERT_TRUE(Showing(ButtonState::Correct));
  Press(ButtonState::Correct);  // the view's continue hands the pass to the card
  EXPECT_TRUE(completions.empty());
  Press(ButtonState::Correct);
  EXPECT_EQ(completions, std::vector<bool>{true});
  EXPECT_EQ(MistakeCount(), 0u);
}

TEST_F(ListenRepeatCardTest, ReadingsThatFail) {
  struct Row {
    const char* name;
    bool noDevice, refused;
    const char* line;
    bool recorded;
  };
  // The refusal first: a permission once granted stays granted.
  const Row rows[] = {
      {"permission refused", false, true, "[ListenRepeatView] 麦克风权限被拒绝", false},
      {"silence", false, false, "🔄 发音需要改进", true},
      {"no device", true, false, "[ListenRepeatView] 未找到麦克风设备", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The rows share one save and one fixture, so records and completions are emptied to let each
    // row count from zero. The log is not emptied here, which is why each row looks for a line of
    // its own.
    AppSave::Data()->mistakeRecords_zandor_20260604.clear();
    completions.clear();
    // An empty device list stands for a machine without a microphone. The permission is granted in
    // that row, so the missing device is the reason for the failure.
    mic->SetDevices(row.noDevice ? std::vector<std::string>{}
                                 : std::vector<std::string>{"Virtual Microphone"});
    audio->Permissions().SetAnswer(
        engine::Permissions::kMicrophone,
        row.refused ? engine::PermissionState::Denied : engine::PermissionState::Granted);
    Start();
    Record();
    EXPECT_TRUE(log.Contains(row.line));
    EXPECT_FALSE(mic->IsOpen());
    const auto* r = Mistake(u"a");
    // A record must exist exactly when a recording was judged. Silence is a judged reading; a
    // refusal or a missing device gives nothing to judge.
    EXPECT_EQ(r != nullptr, row.recorded);
    if (r) EXPECT_EQ(r->lastCardType, u"ListenRepeat");
    ASSERT_TRUE(Showing(ButtonState::Incorrect));
    // A second press judges nothing old: at most one entry per reading.
    if (!row.recorded) {
      // Only the rows without a record press again. After silence the book already holds its one
      // entry, so a count of zero could not be asked for.
      Record(0.1);
      EXPECT_EQ(MistakeCount(), 0u);
    }
    Press(ButtonState::Incorrect);
    EXPECT_EQ(completions, std::vector<bool>{false});
    // The old card goes before the next row starts, so two cards never share the microphone or the
    // frame's buttons.
    engine::Destroy(card->gameObject());
    Step();
  }
}

TEST_F(ListenRepeatCardTest, ASecondPressCancelsAndAStopEndsTheDeviceUnjudged) {
  Start();
  view->OnRecordButton();
  StepSeconds(1);
  ASSERT_TRUE(mic->IsOpen());
  view->OnRecordButton();
  EXPECT_FALSE(view->IsRecording());
  // There is no step between the press and this check: cancelling has to close the device within
  // the call itself.
  EXPECT_FALSE(mic->IsOpen());
  EXPECT_TRUE(log.Contains("[ListenRepeatView] 录音已取消"));
  // Six seconds run past the moment the cancelled recording would have ended. A timer left alive
  // would log the start of detection in that time.
  StepSeconds(6);
  EXPECT_FALSE(log.Contains("开始检测发音"));

  view->OnRecordButton();
  StepSeconds(1);
  // Stopping must also close the device at once and leave no judgement pending, so the same six
  // seconds are waited out again.
  card->StopCard();
  EXPECT_FALSE(mic->IsOpen());
  StepSeconds(6);
  EXPECT_FALSE(log.Contains("开始检测发音"));
  EXPECT_EQ(MistakeCount(), 0u);
}

TEST_F(ListenRepeatCardTest, AViewDestroyedMidRecordingEndsTheDevice) {
  Start();
  view->OnRecordButton();
  StepSeconds(1);
  ASSERT_TRUE(mic->IsOpen());
  engine::Destroy(card->gameObject());
  // Destruction is given one step before the device is checked, whereas a cancel or a stop is
  // checked immediately.
  Step();
  EXPECT_FALSE(mic->IsOpen());
}

TEST_F(ListenRepeatCardTest, ARecordingOfFivePointSevenSecondsHoldsFiveAndIsJudgedAtTheEnd) {
  Start();
  // The duration is changed after the card has started but before the press, so it must be read
  // when recording begins. At 5.6 seconds nothing is judged, at 5.8 it is, yet the clip holds only
  // 5.0: the wait follows the duration while the clip has its own length.
  view->recordingDuration = 5.7f;
  view->OnRecordButton();
  StepSeconds(5.6);
  EXPECT_FALSE(log.Contains("开始检测发音"));
  StepSeconds(0.2);
  EXPECT_TRUE(log.Contains("开始检测发音"));
  ASSERT_TRUE(view->RecordedClip());
  EXPECT_NEAR(view->RecordedClip()->LengthSeconds(), 5.0, 1e-6);
}

TEST_F(ListenRepeatCardTest, BarsRestAtFiveInSilenceAndRiseWithTheVoice) {
  Start();
  view->OnRecordButton();
  StepSeconds(1);
  // Without this check an empty list of bars would let the loops below pass without testing
  // anything.
  ASSERT_FALSE(view->WaveBars().empty());
  for (size_t i = 0; i < view->WaveBars().size(); ++i) EXPECT_NEAR(BarHeight(i), 5, 0.01) << i;
  view->OnRecordButton();  // cancel

  // Three seconds of a square wave, longer than the 1.5 seconds listened to. i / 50 changes every
  // 50 samples: 0 to 49 give -0.3, 50 to 99 give 0.3, so a full wave takes 100 samples, or 441 Hz
  // at 44100 samples a second.
  std::vector<float> loud(44100 * 3);
  for (size_t i = 0; i < loud.size(); ++i) loud[i] = (i / 50) % 2 ? 0.3f : -0.3f;
  mic->Feed(loud, 44100);
  view->OnRecordButton();
  StepSeconds(1.5);
  for (size_t i = 0; i < view->WaveBars().size(); ++i) {
    // With a voice the bars stay between 20 and 120, so even the lowest stands clear of the
    // resting height of 5. The 0.01 absorbs rounding.
    EXPECT_GE(BarHeight(i), 20 - 0.01) << i;
    EXPECT_LE(BarHeight(i), 120 + 0.01) << i;
  }
}

TEST_F(ListenRepeatCardTest, AnEmptyTitleReadsA) {
  Start(u"");
  EXPECT_EQ(view->TargetLetter(), u"a");
}

}  // namespace
}  // namespace zuvo::pinyin
