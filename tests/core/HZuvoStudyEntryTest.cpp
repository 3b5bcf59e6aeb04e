// The study entry: the checkpoint written before a link and read back when the study scene opens
// (tested as a pair), the road into a lesson, the start link, the clean-up when the study scene
// goes (the lasting tasks kept), the lesson plan's switches and the entry hooks.
#include <filesystem>

#include "core/StudyCheckpoint.h"
#include "data/HPrefs.h"
#include "data/MyFlags.h"
#include "data/MyLastingFlags.h"
#include "engine/audio/AudioSource.h"
#include "core/DashboardMono.h"
#include "tests/core/DialogFixture.h"

using namespace zuvo;

namespace {

// Adds one per frame and has no end of its own. The counter is a reference to the test's own
// variable, so a count that stands still after further steps means the task was stopped.
engine::Task Forever(int& ticks) {
  for (;;) {
    co_await engine::NextFrame();
    ++ticks;
  }
}

class HZuvoStudyEntryTest : public zuvotest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    namespace fs = std::filesystem;
    // Just 天 and 地 get their content folders. The checkpoint table depends on that: 人 is its
    // character without a data asset, so adding 人 here would turn that row around.
    for (const char* word : {"00字典/t/天", "00字典/d/地"}) {
      fs::create_directories(root / word);
      fs::copy(fs::path(ZUVO_CONTENT_DIR) / word, root / word, fs::copy_options::recursive);
    }
    // Scenes are loaded by name, so the ones that the tests travel to must exist before a test
    // body starts.
    for (const char* scene : {"03识字模块", "03小猫场景", "02特色功能"}) WriteScene(scene);
  }
  // Sets the scene name in the state object and loads nothing, which is enough for hooks that ask
  // the state object where they are.
  void InStudyScene(const char16_t* scene = u"03识字模块") { Dashboard().SetCurrentScene(scene); }
  std::u16string Checkpoint() { return Pref(u"识字断点"); }
};

// Several conditions must hold together: a link from the resumable list, a playing link that is
// neither a review nor a menu entry, no-trace mode off, and a character with its data asset. The
// review is recognised both as the whole name and as a bracketed prefix, as in [记忆曲线复习]组词.
TEST_F(HZuvoStudyEntryTest, TheCheckpointIsWrittenOnlyForAResumableLinkOfALessonProper) {
  struct Row {
    const char* name;
    EnumGeneral link;
    const char16_t* word;
    const char16_t* playing;
    bool noTrace;
    bool written;
  } rows[] = {
      {"a resumable link", EnumGeneral::GameZuCi, u"天", u"组词", false, true},
      {"the word exit", EnumGeneral::CurrentWordExit, u"地", u"", false, true},
      {"a _Finish value", EnumGeneral::GameZuCi_Finish, u"天", u"组词", false, false},
      {"a review game", EnumGeneral::GameCat, u"天", u"小猫", false, false},
      {"the daily review", EnumGeneral::GameZuCi, u"天", u"记忆曲线复习", false, false},
      {"inside the daily review", EnumGeneral::GameZuCi, u"天", u"[记忆曲线复习]组词", false,
       false},
      {"a menu entry", EnumGeneral::GameZuCi, u"天", u"点击进入的字卡", false, false},
      {"no-trace mode", EnumGeneral::GameZuCi, u"天", u"组词", true, false},
      {"a character without its data asset", EnumGeneral::GameZuCi, u"人", u"组词", false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetPref(u"识字断点", u"");
    // The blank checkpoint is flushed before the call, so a pending count of zero after a save
    // shows that the save did its own flush and left nothing for later.
    store.Flush();
    SetCurrentWord(row.word);
    Dashboard().currentPlayingLink = row.playing;
    // Set in every row, also to false, because the flag lives in the state object and would
    // otherwise carry over from the no-trace row.
    Facade().SetFlagIntoDict(MyFlags::NoTraceMode, row.noTrace);
    EXPECT_EQ(StudyCheckpoint::SaveStudyCheckpointIfMain_zandor_20260527(row.link), row.written);
    if (row.written) {
      // The expected text comes from the same helper that defines the format, character, bar, link
      // name, for example 天|GameZuCi. The next test feeds such literal texts to the reader, so a
      // change of format shows up there.
      EXPECT_EQ(Checkpoint(), HPrefs::StudyCheckpointText(row.word, row.link));
      EXPECT_EQ(store.PendingChanges(), 0u) << "flushed at once";
    } else {
      EXPECT_EQ(Checkpoint(), u"");
    }
  }
}

// The reader takes exactly two parts. The link may be a name, compared with regard to case, or its
// decimal number: 17 and GameZuCi lead to the same link. Anything else, such as 99 or a third
// part, falls back to the beginning of the word.
TEST_F(HZuvoStudyEntryTest, TheCheckpointIsReadBackForTheSameCharacterInTheStudySceneOnly) {
  struct Row {
    const char* name;
    const char16_t* checkpoint;
    const char16_t* word;
    const char16_t* scene;
    EnumGeneral start;
  } rows[] = {
      {"its character and a resumable link", u"天|GameZuCi", u"天", u"03识字模块",
       EnumGeneral::GameZuCi},
      {"the decimal number", u"天|17", u"天", u"03识字模块", EnumGeneral::GameZuCi},
      {"a _Finish value", u"天|GameZuCi_Finish", u"天", u"03识字模块",
       EnumGeneral::WhichLinkShouldBe_CurrentWordBegin},
      {"a review game", u"天|GameCat", u"天", u"03识字模块",
       EnumGeneral::WhichLinkShouldBe_CurrentWordBegin},
      {"another character", u"天|GameZuCi", u"地", u"03识字模块",
       EnumGeneral::WhichLinkShouldBe_CurrentWordBegin},
      {"another scene", u"天|GameZuCi", u"天", u"03小猫场景",
       EnumGeneral::WhichLinkShouldBe_CurrentWordBegin},
      {"an extra bar", u"天|GameZuCi|1", u"天", u"03识字模块",
       EnumGeneral::WhichLinkShouldBe_CurrentWordBegin},
      {"an unknown name", u"天|gamezuci", u"天", u"03识字模块",
       EnumGeneral::WhichLinkShouldBe_CurrentWordBegin},
      {"a number outside", u"天|99", u"天", u"03识字模块",
       EnumGeneral::WhichLinkShouldBe_CurrentWordBegin},
      {"empty", u"", u"天", u"03识字模块", EnumGeneral::WhichLinkShouldBe_CurrentWordBegin},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetPref(u"识字断点", row.checkpoint);
    SetCurrentWord(row.word);
    InStudyScene(row.scene);
    // The hook looks at the checkpoint only while the start link has this default value, so it is
    // set again for each row.
    Dashboard().startingLinkInStudyScene = EnumGeneral::WhichLinkShouldBe_CurrentWordBegin;
    // Emptied so that the check below can ask whether the cloud list begins with the resume entry;
    // find gives npos on an empty list, which makes the comparison false for rows that do not
    // resume.
    HPrefs::Me().SetOpListForCloud(u"");
    EXPECT_EQ(Facade().DoWhenEnterStudyScene(), row.start);
    const bool resumed = row.start != EnumGeneral::WhichLinkShouldBe_CurrentWordBegin;
    // The literal can name 天 and GameZuCi because the two rows that resume both lead there.
    EXPECT_EQ(HPrefs::Me().OpListForCloud().find(u"断点续传:天 → GameZuCi") == 0, resumed);
    EXPECT_EQ(Dashboard().startingLinkInStudyScene, EnumGeneral::WhichLinkShouldBe_CurrentWordBegin)
        << "the start link is not reset here";
  }
}

TEST_F(HZuvoStudyEntryTest, WhatIsWrittenIsWhatResumes) {
  SetCurrentWord(u"天");
  InStudyScene();
  // Walks the shipped list itself, so a link added to it is covered without a change here: it must
  // be written, be read back as the same value and be reported as resumable.
  for (EnumGeneral link : StudyCheckpoint::resumableLinks_zandor_20260527) {
    SCOPED_TRACE(std::string(engine::ToUtf8(EnumGeneralName(link))));
    ASSERT_TRUE(StudyCheckpoint::SaveStudyCheckpointIfMain_zandor_20260527(link));
    EXPECT_EQ(Facade().TryResumeCheckpoint_zandor_20260527(), link);
    EXPECT_TRUE(Facade().IsResumableLink_zandor_20260527(link));
  }
  // Two values that must stay outside the list: the default start value, which would make a resume
  // look like a normal beginning, and a _Finish value.
  EXPECT_FALSE(
      Facade().IsResumableLink_zandor_20260527(EnumGeneral::WhichLinkShouldBe_CurrentWordBegin));
  EXPECT_FALSE(Facade().IsResumableLink_zandor_20260527(EnumGeneral::CurrentWordExit_Finish));
}

TEST_F(HZuvoStudyEntryTest, AChosenStartLinkIsReturnedWithoutTheCheckpoint) {
  // This checkpoint would resume in this scene with this character, so getting GameXiaoFuXi back
  // proves that the chosen link goes first.
  SetPref(u"识字断点", u"天|GameZuCi");
  SetCurrentWord(u"天");
  InStudyScene();
  Facade().SetStartingLinkForStudyScene(EnumGeneral::GameXiaoFuXi);
  // Put to false beforehand; otherwise the check for true below could pass without the hook doing
  // anything.
  Dashboard().showTipOverEnemyHead = false;
  HPrefs::Me().SetShowBtnMove(false);
  EXPECT_EQ(Facade().DoWhenEnterStudyScene(), EnumGeneral::GameXiaoFuXi);
  EXPECT_TRUE(Dashboard().showTipOverEnemyHead);
  EXPECT_TRUE(Facade().GetFlagFromDict(MyLastingFlags::NeedWaitingForUserClickInWordEnter))
      << "the character walks by itself: the word entry waits for a tap";
  // No resume entry was logged, so the checkpoint was not followed even in passing.
  EXPECT_EQ(HPrefs::Me().OpListForCloud(), u"");
}

// Two trips with the same flag: the first finds learned words and goes to the review scene, the
// second finds none and goes on to the lesson. Step follows each trip because the scene changes at
// the end of the frame.
TEST_F(HZuvoStudyEntryTest, GoingToStudyPlaysAPendingDailyReviewFirst) {
  Facade().SetFlagIntoDict(MyFlags::NeedEnterDailyReview, true);
  HPrefs::Me().SetLearnedWordsInThisRound(u"你我他");
  Facade().GoToStudyNow();
  Step();
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), u"03小猫场景");
  EXPECT_EQ(Dashboard().startingLinkInStudyScene, EnumGeneral::DailyReview);
  EXPECT_EQ(Dashboard().reviewWords(), u"你我他");
  EXPECT_TRUE(Facade().GetFlagFromDict(MyFlags::NeedEnterDailyReview)) << "the driver clears it";
  EXPECT_TRUE(Logged("reviewWords: 你我他"));

  // The flag is still up from the first trip, so emptying the learned words is the one change that
  // sends the second call down the other road. There the flag is cleared and the start link goes
  // back from DailyReview to the default.
  HPrefs::Me().SetLearnedWordsInThisRound(u"");
  Facade().GoToStudyNow();
  Step();
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), u"03识字模块");
  EXPECT_FALSE(Facade().GetFlagFromDict(MyFlags::NeedEnterDailyReview)) << "nothing to review";
  EXPECT_EQ(Dashboard().startingLinkInStudyScene, EnumGeneral::WhichLinkShouldBe_CurrentWordBegin);
  EXPECT_TRUE(Facade().GetFlagFromDict(MyLastingFlags::IsLinkValid));
}

TEST_F(HZuvoStudyEntryTest, LeavingTheStudySceneStopsTheScreensTasksButNotTheLastingOnes) {
  int screenTicks = 0, lastingTicks = 0, invoked = 0;
  Facade().StartCoroutine(Forever(screenTicks));
  // Launched through the lasting variant, which is what keeps it out of the clean-up; the name is
  // a label for the task.
  Facade().StartLastingCoroutine(Forever(lastingTicks), "测试.发送中的请求");
  // Due after one second, while the test waits 1.5 seconds after leaving, so a call that was not
  // cancelled would show.
  Facade().MyInvoke([&] { ++invoked; }, 1);
  Facade().SetCustomToLearnWords(u"山水");
  // Both lasting flags are raised first, so that finding them false at the end means the exit hook
  // lowered them.
  Facade().SetFlagIntoDict(MyLastingFlags::IsLinkValid, true);
  Facade().SetFlagIntoDict(MyLastingFlags::NeedWaitingForUserClickInWordEnter, true);
  engine::AudioSource* timer = Facade().GetPlayerTimer();
  Step(2);
  Facade().DoWhenExitStudyScene();
  // Both counts are read straight after the exit and before another frame, so the tick of a task
  // that survived by mistake cannot hide in the starting value.
  const int screenAt = screenTicks, lastingAt = lastingTicks;
  StepSeconds(1.5);
  EXPECT_EQ(screenTicks, screenAt);
  EXPECT_GT(lastingTicks, lastingAt) << "a request in flight goes on";
  EXPECT_EQ(invoked, 0) << "pending delayed calls are cancelled";
  EXPECT_FALSE(timer->IsPlaying());
  EXPECT_FALSE(Facade().HasCustomNextWord());
  EXPECT_FALSE(Facade().GetFlagFromDict(MyLastingFlags::IsLinkValid));
  EXPECT_FALSE(Facade().GetFlagFromDict(MyLastingFlags::NeedWaitingForUserClickInWordEnter));
}

TEST_F(HZuvoStudyEntryTest, TheConfigurationLoopOutlivesTheStudyScene) {
  SetPref(u"手机号", u"13800000000");
  int requests = 0;
  // Counts the requests of the state object's own loop; the hook has to be in place before the
  // Step that starts the loop.
  DashboardMono::seams().GetBasicConfig = [&] { ++requests; };
  Step();  // the state object starts its loop
  Facade().DoWhenExitStudyScene();
  // Five minutes and a second pass in quarter-second steps, 1204 frames, and exactly one request
  // may fall into them. The loop is thus neither stopped by the exit nor started twice.
  engine.StepSeconds(301, 0.25);
  EXPECT_EQ(requests, 1);
}

TEST_F(HZuvoStudyEntryTest, TheLessonPlanSwitchesLinks) {
  // Entries are name=value pairs split at the full-width comma, and the trailing comma does no
  // harm. A link left out here takes its value from the default plan, while a name that neither
  // knows may not play.
  HPrefs::Me().SetLinkConfig(u"拼音=False，组词=True，");
  EXPECT_FALSE(Facade().CanThisLinkPlay(u"拼音"));
  EXPECT_TRUE(Facade().CanThisLinkPlay(u"组词"));
  EXPECT_FALSE(Facade().CanThisLinkPlay(u"不存在的环节"));
  EXPECT_TRUE(Facade().CanThisLinkPlay(u"飞花令")) << "the default plan fills the rest";
}

TEST_F(HZuvoStudyEntryTest, TheFeaturesAndParentsEntryHooks) {
  Facade().SetFlagIntoDict(MyLastingFlags::NeedClickWholeViewBtn, true);
  Facade().DoWhenEnterFeaturesScene();
  EXPECT_FALSE(Facade().GetFlagFromDict(MyLastingFlags::NeedClickWholeViewBtn));
  EXPECT_EQ(Facade().GetPlayingLinkName(), u"预制体-字库字表");

  struct Row {
    const char16_t* tab;
    int index;
  } rows[] = {{u"", 1}, {u"tab1", 0}, {u"tab2", 1}, {u"tab", -1}, {u"  ", 1}};
  // The index is the tab's number less one: tab1 gives 0, tab2 gives 1. An empty or blank text
  // means the default tab, index 1, and a "tab" without a number gives -1, which a caller must be
  // ready for.
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.tab));
    Facade().SetOpeningTabInParentInterface(row.tab);
    EXPECT_EQ(Facade().DoWhenEnterParentInterfaceScene(), row.index);
    // The request is used up by the hook, so a later visit opens the default tab; a text of blanks
    // may stay, since it leads to the default anyway.
    EXPECT_TRUE(Dashboard().toOpenWhichTabAtParentInterface.empty() ||
                Dashboard().toOpenWhichTabAtParentInterface == u"  ");
  }
}

}  // namespace
