/*
 * Checks how timed lyric lines are read and how the text then follows a playing clip. The
 * LyricTiming tests are plain parsing. The others give a narration object its text components,
 * lines and clip, start it with doWhenStartPlay, and step the clock to compare the current line,
 * the coloured or shown characters and the number of finishes. The clips are silent, since just
 * their length matters.
 */
#include "services/AudioFollowLyrics.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/Toggle.h"
#include "services/AudioSourceScheduleController.h"
#include "services/LyricTiming.h"
#include "tests/services/DeviceFixture.h"

using namespace engine;
using zuvo::AudioFollowLyrics;
using zuvo::EnumAudioLyricsType;
using zuvo::LyricTiming;

namespace {

TEST(LyricTimingTest, TimesLinesAndTheAuthoredForm) {
  struct Row {
    const char* name;
    std::u16string text;
    bool ok;
    float seconds;
  };
  // A time needs three fields, with an optional fraction: 0:1:05.00 is 60 + 5 = 65 s and 1:00:00
  // is 3600 s. Two fields are refused rather than read as minutes and seconds.
  const Row rows[] = {
      {"hours minutes seconds", u"0:0:01.20", true, 1.2f},
      {"minutes count", u"0:1:05.00", true, 65},
      {"no fraction", u"1:00:00", true, 3600},
      {"two fields", u"01.20", false, 0},
      {"letters", u"0:0:0x.20", false, 0},
      {"empty", u"", false, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    float s = -1;
    EXPECT_EQ(LyricTiming::ParseTime(row.text, s), row.ok);
    if (row.ok) EXPECT_NEAR(s, row.seconds, 1e-4);
  }
  // The part before "=" is the start and the part up to "]" is a length, not an end time. The
  // second argument is the length given to a line without timing, which also keeps its whole text,
  // as the next case shows with 9.
  auto timed = LyricTiming::ParseLine(u"0:0:01.20=0:0:03.50]明月", 9);
  EXPECT_TRUE(timed.timed);
  EXPECT_NEAR(timed.start, 1.2f, 1e-4);
  EXPECT_NEAR(timed.length, 3.5f, 1e-4);
  EXPECT_EQ(timed.text, u"明月");
  auto untimed = LyricTiming::ParseLine(u"0:1:05.00=0:1:10.00]光", 9);
  EXPECT_FALSE(untimed.timed) << "no \"0:0\" in it";
  EXPECT_EQ(untimed.text, u"0:1:05.00=0:1:10.00]光");
  EXPECT_EQ(untimed.length, 9);

  // The authored form has no hours, so each time gains a leading "0:", and the opening bracket
  // goes while the closing one stays. The newline at the end makes no third, empty line.
  auto lines = LyricTiming::FromAuthored(u"[00:00.50=00:00.60]床前\n[00:01.20=00:03.50]明月\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], u"0:00:00.50=0:00:00.60]床前");
  EXPECT_EQ(lines[1], u"0:00:01.20=0:00:03.50]明月");
}

TEST(LyricTimingTest, AMalformedTimingTakesThePreviousStartAndLastsToTheNext) {
  engine::Log::SetEchoToStdout(false);
  // The middle line takes start 1 from the line before it and runs to the next start: 4 - 1 = 3 s.
  auto all = LyricTiming::ParseAll(
      {u"0:0:01.00=0:0:01.00]床前", u"0:0:0x=0:0:01]明月", u"0:0:04.00=0:0:01.00]光"}, 10);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_TRUE(all[1].malformed);
  EXPECT_FLOAT_EQ(all[1].start, 1);
  EXPECT_FLOAT_EQ(all[1].length, 3);
  EXPECT_EQ(all[1].text, u"明月");
  // The last line lacks its "=", so even its readable 2.00 is dropped. It starts at 1 and, with no
  // line after it, lasts 10 - 1 = 9 s.
  auto last = LyricTiming::ParseAll({u"0:0:01.00=0:0:01.00]床前", u"0:0:02.00]坏"}, 10);
  EXPECT_FLOAT_EQ(last[1].start, 1);
  EXPECT_FLOAT_EQ(last[1].length, 9) << "to the clip's end";
}

class AudioFollowLyricsTest : public zuvotest::DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    AudioSystem::For(engine);
    Fresh();
  }
  // A new narration object (a start on a used one would run beside the earlier start).
  void Fresh() {
    // The previous host is not destroyed, only no longer pointed at; a finish it still reports
    // would add to the same counter.
    host = GameObject::Create(u"朗读");
    lyrics = host->AddComponent<AudioFollowLyrics>();
    lyrics->doWhenfinishPlay = [this] {
      ++finished;
      textsAtFinish = 0;
      // Counted inside the callback, because a destroyed object stays reachable until the frame
      // ends; the pending check keeps such objects out of the count.
      for (auto& t : texts) textsAtFinish += t && !t->gameObject()->IsDestroyPending();
    };
  }
  static std::shared_ptr<AudioClip> Silence(float seconds) {
    // At 1000 samples a second on one channel the sample count equals the milliseconds: 0.5 s
    // gives 500.
    return AudioClip::Create(u"旁白", static_cast<int>(seconds * 1000), 1, 1000);
  }
  // `n` text components, one object each.
  void MakeTexts(int n) {
    texts.clear();
    for (int i = 0; i < n; ++i) {
      auto* t = GameObject::Create(u"字", host)->AddComponent<Text>();
      texts.emplace_back(t);
    }
    lyrics->SetTextComps(texts);
  }
  Toggle* MakeToggle(const char16_t* name) {
    return GameObject::Create(name, host)->AddComponent<Toggle>();
  }

  GameObject* host = nullptr;
  AudioFollowLyrics* lyrics = nullptr;
  std::vector<Ref<Text>> texts;
  int finished = 0;
  int textsAtFinish = -1;
};

TEST_F(AudioFollowLyricsTest, TheSecondLineStartsOnTimeAndItsCharactersShareItsLength) {
  MakeTexts(2);
  // The first line's start counts as zero, so the second is due at 1.20 - 0.50 = 0.70 s. The steps
  // below look just before that, at about 0.66 s, and just after, at 0.72 s.
  lyrics->SetContents({u"0:0:00.50=0:0:00.60]床前", u"0:0:01.20=0:0:03.50]明月"});
  lyrics->SetClip(Silence(6));
  lyrics->doWhenStartPlay();
  Step();
  EXPECT_EQ(lyrics->CurrentPlayingLine(), 0);
  StepSeconds(0.66);
  EXPECT_EQ(lyrics->CurrentPlayingLine(), 0);
  StepSeconds(0.06);
  EXPECT_EQ(lyrics->CurrentPlayingLine(), 1) << "0.7 s after the clip started";
  EXPECT_TRUE(Logged("[AudioFollowLyrics] 第2行 0.7"));
  // 3.5 s shared by two characters.
  EXPECT_FLOAT_EQ(lyrics->GetUnitWeight(1).timePerUnit, 1.75f);
  // The first character is coloured from the line's start and the second 1.75 s later, at about
  // 2.45 s. The two looks at 1.72 s and 2.72 s fall on either side of that.
  StepSeconds(1.0);
  EXPECT_EQ(texts[1]->text, u"<color=#FF4639>明</color>月");
  StepSeconds(1.0);
  EXPECT_EQ(texts[1]->text, u"<color=#FF4639>明月</color>");
  // About 5.2 s in all: past the line's end at 4.2 s but short of the clip's 6 s, so the finish
  // does not wait for the clip to run out.
  StepSeconds(2.5);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(textsAtFinish, 0) << "colour mode destroys its lines before the finish";
}

TEST_F(AudioFollowLyricsTest, ColourModeWaitsByTheReadingWeights) {
  MakeTexts(1);
  lyrics->SetContents({u"0:0:00.00=0:0:02.00]你好，"});
  lyrics->SetClip(Silence(3));
  lyrics->doWhenStartPlay();
  Step();
  EXPECT_FLOAT_EQ(lyrics->GetUnitWeight(0).timePerUnit, 1) << "the final comma is not a unit";
  StepSeconds(0.95);
  EXPECT_EQ(texts[0]->text, u"<color=#FF4639>你</color>好，");
  StepSeconds(0.1);
  EXPECT_EQ(texts[0]->text, u"<color=#FF4639>你好</color>，");
  // The comma has no time of its own and is coloured only once the second character's second is
  // over, at 2 s.
  StepSeconds(1.0);
  EXPECT_EQ(texts[0]->text, u"<color=#FF4639>你好，</color>");
}

TEST_F(AudioFollowLyricsTest, RowModePreviewsTheNextLineOnlyAfterALongGap) {
  struct Row {
    const char* name;
    const char16_t* second;
    bool preview;
  };
  const Row rows[] = {
      {"gap 0.69 s", u"0:0:01.69=0:0:01.00]明月", false},
      {"gap 1.3 s", u"0:0:02.30=0:0:01.00]明月", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Fresh();
    // Row mode puts one character in each component, so the two-character lines leave two of the
    // four unused.
    MakeTexts(4);
    lyrics->SetPlayingType(EnumAudioLyricsType::OneLine_DoJump);
    lyrics->SetContents({u"0:0:00.00=0:0:01.00]床前", row.second});
    lyrics->SetClip(Silence(5));
    lyrics->doWhenStartPlay();
    Step();
    StepSeconds(0.9);
    EXPECT_EQ(texts[0]->text, u"床");
    EXPECT_EQ(texts[0]->fontStyle, Text::FontStyle::Bold);
    // The gap less 0.3 s, over the next line's two characters.
    StepSeconds(0.2);
    EXPECT_EQ(texts[0]->text, row.preview ? u"明" : u"床");
    // For the 1.3 s gap a character gets (1.3 - 0.3) / 2 = 0.5 s. The second is therefore due at
    // about 1.5 s and is read at 1.6 s, well before its line's own start at 2.3 s.
    StepSeconds(0.5);
    if (row.preview) EXPECT_EQ(texts[1]->text, u"月");
  }
}

TEST_F(AudioFollowLyricsTest, WithAutoPlayOffTheClipWaitsAtEachLineAndTheReplayRepeatsIt) {
  MakeTexts(3);
  Toggle* autoPlay = MakeToggle(u"自动");
  Toggle* next = MakeToggle(u"下一句");
  Toggle* replay = MakeToggle(u"重听");
  lyrics->togAutoPlay.Reset(autoPlay);
  lyrics->togNext.Reset(next);
  lyrics->togReplay.Reset(replay);
  lyrics->SetPlayingType(EnumAudioLyricsType::OneLine_DoJump);
  lyrics->SetContents({u"0:0:00.00=0:0:01.00]床前", u"0:0:01.50=0:0:01.00]明月"});
  lyrics->SetClip(Silence(4));
  lyrics->doWhenStartPlay();
  // Well past the second line's start at 1.5 s, so an unchanged line number means that the clip is
  // waiting and not merely early.
  StepSeconds(2);
  EXPECT_EQ(lyrics->CurrentPlayingLine(), 0) << "paused at the second line's start";
  EXPECT_TRUE(next->gameObject()->ActiveSelf());
  EXPECT_NEAR(lyrics->EndTimeForReplay(), 1.5f, 0.05f);
  replay->SetIsOn(true);
  StepSeconds(0.1);
  auto* controller = lyrics->ReplayController();
  // The replay covers the stretch just heard, from the first line's start to the point of the
  // pause.
  EXPECT_NEAR(controller->startTime, 0, 1e-4);
  EXPECT_NEAR(controller->endTime, 1.5f, 0.05f);
  next->SetIsOn(true);
  StepSeconds(0.1);
  EXPECT_EQ(lyrics->CurrentPlayingLine(), 1);
  // The toggle turns itself off again, so it can be switched on for a later line.
  EXPECT_FALSE(next->IsOn());
  lyrics->isEnd = true;
  // The second line lasts 1.0 s, so with 0.66 s more the finish is due about 1.66 s after it
  // began. The looks come at 1.5 s and 1.8 s, both before the 4 s clip would have run out.
  StepSeconds(1.4);
  EXPECT_EQ(finished, 0);
  StepSeconds(0.3);
  EXPECT_EQ(finished, 1) << "isEnd: 0.66 s after the last line, no final stop";
}

TEST_F(AudioFollowLyricsTest, ClipSequences) {
  lyrics->SetClips({Silence(1)});
  lyrics->doWhenPlayClips();
  StepSeconds(1.1);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(Logged("end"));
  finished = 0;
  MakeTexts(1);
  lyrics->SetContents({u"0:0:00.00=0:0:01.00]春"});
  lyrics->SetClips({Silence(0.5f), Silence(2)});
  lyrics->doWhenPlayClips();
  // The first clip takes 0.5 s, so this look falls in the second. The finish must then come once,
  // not once for each clip.
  StepSeconds(0.6);
  EXPECT_EQ(lyrics->CurrentPlayingLine(), 0);
  StepSeconds(1.7);
  EXPECT_EQ(finished, 1);
}

TEST_F(AudioFollowLyricsTest, BadInputStillEnds) {
  struct Row {
    const char* name;
    std::vector<std::u16string> lines;
    int comps;
    const char* logged;
  };
  // The second row holds nothing but quotation marks, which leaves no units to share the line's
  // length. An empty last field means that no message is checked for that row.
  const Row rows[] = {
      {"malformed timing", {u"0:0:00.00=0:0:01.00]床前", u"0:0:0x]明月"}, 2, "no readable timing"},
      {"no units", {u"0:0:00.00=0:0:01.00]“”"}, 1, ""},
      {"more lines than components",
       {u"0:0:00.00=0:0:00.50]床", u"0:0:00.50=0:0:00.50]前"},
       1,
       "line 2 has no text component: skipped"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    finished = 0;
    MakeTexts(row.comps);
    lyrics->SetContents(row.lines);
    lyrics->SetClip(Silence(3));
    lyrics->doWhenStartPlay();
    // Longer than the 3 s clip, so a row has ended before the next one starts on the same
    // narration object.
    StepSeconds(4);
    EXPECT_EQ(finished, 1);
    if (*row.logged) EXPECT_TRUE(Logged(row.logged));
  }
  // Row mode with auto-play off but no next-line toggle: nobody could go on, so it plays on.
  finished = 0;
  MakeTexts(2);
  Toggle* autoPlay = MakeToggle(u"自动");
  lyrics->togAutoPlay.Reset(autoPlay);
  lyrics->SetPlayingType(EnumAudioLyricsType::OneLine_DoJump);
  lyrics->SetContents({u"0:0:00.00=0:0:00.50]床", u"0:0:00.80=0:0:00.50]前"});
  lyrics->SetClip(Silence(2));
  lyrics->doWhenStartPlay();
  StepSeconds(3);
  EXPECT_EQ(finished, 1);
}

TEST_F(AudioFollowLyricsTest, TheScheduleControllerPlaysAStretch) {
  auto* c = GameObject::Create(u"片段")->AddComponent<zuvo::AudioSourceScheduleController>();
  c->PlayAudio(nullptr, 0, 1);
  EXPECT_TRUE(Logged("AudioClip is null!"));
  // A negative end stands for the clip's end, here 3 s.
  c->PlayAudio(Silence(3), 1, -1);
  EXPECT_FLOAT_EQ(c->endTime, 3);
  // An end before the start is raised to the start, giving an empty stretch at 2 s instead of a
  // negative one.
  c->PlayAudio(Silence(3), 2, 1);
  EXPECT_FLOAT_EQ(c->startTime, 2);
  EXPECT_FLOAT_EQ(c->endTime, 2);
  // The stretch lasts 1.5 - 0.5 = 1 s, so the source still plays at 0.9 s and has stopped at 1.1
  // s.
  c->PlayAudio(Silence(3), 0.5f, 1.5f);
  StepSeconds(0.9);
  EXPECT_TRUE(c->Source()->IsPlaying());
  StepSeconds(0.2);
  EXPECT_FALSE(c->Source()->IsPlaying());
}

}  // namespace
