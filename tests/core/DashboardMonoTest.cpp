/*
 * Checks the long-lived state object: its starting values, the data it caches, its timed requests
 * and reports, and how it lasts through scene loads. Dashboard() creates the object at the first
 * call and returns the same one afterwards, so seams, hooks and stored preferences that its waking
 * reads have to be set before that call. What its start does comes with the first step. The seams
 * are replaced by lambdas that record calls into locals or fixture fields, and time moves forward
 * when a test steps the engine.
 */
#include "core/DashboardMono.h"

#include <string>
#include <vector>

#include "data/MyFlags.h"
#include "core/GCMono.h"
#include "services/SceneLoadTimer.h"
#include "tests/core/FacadeFixture.h"

using namespace zuvo;

namespace {

class DashboardMonoTest : public zuvotest::FacadeTest {
 protected:
  // Recording stand-ins for the server requests.
  void RecordRequests() {
    DashboardMono::seams().GetBasicConfig = [this] {
      basicConfigAt.push_back(engine.Time().TimeSeconds());
    };
    DashboardMono::seams().GetMyDataCurrentOnFocus = [this] { ++myDataRequests; };
  }
  std::vector<double> basicConfigAt;
  int myDataRequests = 0;
};

TEST_F(DashboardMonoTest, StartsWithTheInitialValues) {
  DashboardMono& d = Dashboard();
  EXPECT_EQ(d.gameObject()->Name(), u"仪表盘");
  EXPECT_EQ(d.previousScene, u"00Load");
  EXPECT_EQ(d.startingLinkInStudyScene, EnumGeneral::WhichLinkShouldBe_CurrentWordBegin);
  EXPECT_EQ(d.lastLearningLink, EnumGeneral::NPC_OnClick);
  EXPECT_EQ(d.playingLink, EnumGeneral::DailyReview);
  EXPECT_TRUE(d.showTipOverEnemyHead);
  EXPECT_TRUE(d.showMedalsAtParentInterface);
  EXPECT_EQ(d.startIdxAtShowcaseCardsBox, 3);
  EXPECT_EQ(d.MAX_OFFLINE_DAYS, 30);
  EXPECT_EQ(d.currentLRBtnName, u"全");
  EXPECT_FALSE(d.isDebugPhone);
  EXPECT_TRUE(d.dictAllFlags.empty() && d.dictMyLoad.empty() && d.dictMyLoadAll.empty());
  EXPECT_NE(d.gameObject()->GetComponent<GCMono>(), nullptr);
  EXPECT_NE(d.gameObject()->GetComponent<SceneLoadTimer>(), nullptr);
}

TEST_F(DashboardMonoTest, WakingRunsTheServiceSeamAndTheGradeQuery) {
  std::vector<DashboardMono*> attached;
  DashboardMono::seams().AttachServices = [&](DashboardMono& d) { attached.push_back(&d); };
  std::vector<int> indexes;
  HPrefs::Me().hooks.GetProgressIdxByWord = [](std::u16string_view word) {
    // 月 answers 2 and everything else 0, so a 2 in currentClickTower shows that the stored
    // character was looked up; the same index must also be handed back through
    // SetCurrentProgressIdx.
    return word == u"月" ? 2 : 0;
  };
  HPrefs::Me().hooks.SetCurrentProgressIdx = [&](int i) { indexes.push_back(i); };
  SetPref(u"当前字", u"月");
  DashboardMono& d = Dashboard();
  EXPECT_EQ(attached, (std::vector<DashboardMono*>{&d}));
  EXPECT_EQ(d.currentClickTower, 2);
  EXPECT_EQ(indexes, (std::vector<int>{2}));
}

TEST_F(DashboardMonoTest, StartCopiesTheStoredCharacterAndPoem) {
  SetPref(u"当前字", u"山");
  SetPref(u"当前点击的诗标题", u"春晓");
  DashboardMono& d = Dashboard();
  // Still empty after creation: the copy is made at start, which the next step runs.
  EXPECT_EQ(d.currentWord, u"");
  Step();
  EXPECT_EQ(d.currentWord, u"山");
  EXPECT_EQ(d.currentPoetry, u"春晓");
}

TEST_F(DashboardMonoTest, BlankPropertiesFillThemselves) {
  ASSERT_TRUE(engine.Scenes().LoadNow(u"门厅"));
  DashboardMono& d = Dashboard();
  EXPECT_EQ(d.reviewWords(), u"你我他");
  d.SetReviewWords(u"天地");
  EXPECT_EQ(d.reviewWords(), u"天地");
  d.SetReviewWords(u"  ");
  EXPECT_EQ(d.reviewWords(), u"你我他") << "blank reads as the default";
  EXPECT_EQ(d.currentScene(), u"门厅") << "the active scene while blank";
  ASSERT_TRUE(engine.Scenes().LoadNow(u"书房"));
  EXPECT_EQ(d.currentScene(), u"门厅") << "stored at the first read";
}

TEST_F(DashboardMonoTest, TheConfigurationRequestRepeatsEvery300SecondsWhileAPhoneIsStored) {
  RecordRequests();
  Dashboard();
  Step();
  engine.StepSeconds(610, 0.25);
  EXPECT_TRUE(basicConfigAt.empty()) << "no phone number: the routine runs and sends nothing";
  SetPref(u"手机号", u"13800000000");
  // The beats at 300 and 600 s have passed without a phone number. From 610 to 1210 s come those
  // at 900 and 1200, hence two requests.
  engine.StepSeconds(600, 0.25);
  ASSERT_EQ(basicConfigAt.size(), 2u);
  EXPECT_NEAR(basicConfigAt[1] - basicConfigAt[0], 300, 0.3);
  // fmod gives the time past the last beat, so 900.25 leaves 0.25; a request just before a beat
  // would leave nearly 300 and fail.
  EXPECT_NEAR(std::fmod(basicConfigAt[0], 300), 0, 0.6) << "on the 300-second beat";
}

TEST_F(DashboardMonoTest, FocusAsksForTheUserRecordAfterTheFirstGain) {
  RecordRequests();
  Dashboard();
  Step();  // focus reaches started components
  engine.SetFocus(true);
  EXPECT_EQ(myDataRequests, 0) << "the launch's own focus";
  EXPECT_TRUE(Logged("App first loading，数据已经从getBasicConfig获取了"));
  engine.SetFocus(false);
  EXPECT_EQ(myDataRequests, 0);
  engine.SetFocus(true);
  EXPECT_EQ(myDataRequests, 1);
  Facade().SetFlagIntoDict(MyFlags::NoTraceMode, true);
  // Focus given again without a loss in between still reaches the handler, as the log line shows;
  // the flag is what stops the request.
  engine.SetFocus(true);
  EXPECT_EQ(myDataRequests, 1);
  EXPECT_TRUE(Logged("无痕模式不同步"));
}

TEST_F(DashboardMonoTest, OneQuitDialogAtATime) {
  std::vector<std::u16string> shown;
  engine::GameObject* box = nullptr;
  // The box handed back stands for the open dialog: while it exists a second request shows
  // nothing.
  DashboardMono::seams().CreateQuitDialogueBox = [&](std::u16string_view text) {
    shown.emplace_back(text);
    box = engine::GameObject::Create(u"弹框");
    return box;
  };
  Dashboard().CreateQuitDialogueBox();
  Dashboard().CreateQuitDialogueBox();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].starts_with(u"确认要退出"));
  EXPECT_NE(shown[0].find(u"波莫识字"), std::u16string::npos);
  EXPECT_NE(shown[0].find(u"<size=100>"), std::u16string::npos);
  EXPECT_TRUE(shown[0].ends_with(u"吗？"));
  engine::Destroy(box);  // closed
  Step();
  Dashboard().CreateQuitDialogueBox();
  EXPECT_EQ(shown.size(), 2u);
}

TEST_F(DashboardMonoTest, EachDeviceReportRequestGivesAReportOneSecondLater) {
  MakeErrorCollector();
  SetPref(u"手机号", u"13800000000");
  Dashboard().ReportDeviceDetails();
  EXPECT_TRUE(Logged("📱 开始主动上报设备详情，原因: 主动上报设备详情"));
  StepSeconds(0.5);
  Dashboard().ReportDeviceDetails();
  // Held by reference, so the later checks see reports as they arrive. Requests at 0 and 0.5 s
  // fall due at 1.0 and 1.5 s: none yet at 0.5, one at 1.1, two at 1.6.
  auto& kept = ZuvoBacktraceReporter::Instance()->Kept();
  EXPECT_TRUE(kept.empty());
  StepSeconds(0.6);
  ASSERT_EQ(kept.size(), 1u);
  StepSeconds(0.5);
  ASSERT_EQ(kept.size(), 2u) << "a repeat within the minute is still reported";
  for (const auto& r : kept) {
    EXPECT_EQ(r.kind, ZuvoBacktraceReporter::ReportKind::DeviceDetails);
    EXPECT_EQ(r.classifier, "DeviceReportException");
  }
}

TEST_F(DashboardMonoTest, StoppingTheFacadesTasksKeepsAPendingDeviceReport) {
  MakeErrorCollector();  // as the app makes it: the task failure comes through the crash capture
  SetPref(u"手机号", u"13800000000");
  Dashboard().ReportDeviceDetails();
  StepSeconds(0.5);
  Facade().StopAllCoroutines();
  // Reaches 1.2 s, past the report's due time of 1.0 s, which came after the facade's tasks were
  // stopped at 0.5 s.
  StepSeconds(0.7);
  auto& kept = ZuvoBacktraceReporter::Instance()->Kept();
  ASSERT_EQ(kept.size(), 1u) << "the report is the state object's own delayed call";
  EXPECT_EQ(kept[0].kind, ZuvoBacktraceReporter::ReportKind::DeviceDetails);
}

TEST_F(DashboardMonoTest, LearnedCharactersOfCloudAndDeviceWithoutRepeats) {
  SetPref(u"云端旧的学习记录", u"天地a天");
  HPrefs::Me().hooks.LocalNow = zuvotest::FixedNow;
  HPrefs::Me().SetLearnedWordsInLocal(u"地人");
  DashboardMono& d = Dashboard();
  // The cloud text 天地a天 loses the letter and the second 天, then the device's 地人 adds just 人.
  EXPECT_EQ(d.GetLearnedWordsInLocalAndCloudNoRepeat(), u"天地人");
  EXPECT_EQ(CountLogged("组装云端记录"), 1);
  SetPref(u"云端旧的学习记录", u"日");
  EXPECT_EQ(d.GetLearnedWordsInLocalAndCloudNoRepeat(), u"天地人") << "cached";
  // Writing a blank empties the cache, so the next read joins anew: 日 from the cloud, 地人 from the
  // device.
  d.SetLearnedWordsInLocalAndCloud(u"");
  EXPECT_EQ(d.GetLearnedWordsInLocalAndCloudNoRepeat(), u"日地人");
}

TEST_F(DashboardMonoTest, LastPagesPerGradeUnitAndOutOfRangeIndexes) {
  DashboardMono& d = Dashboard();
  d.currentClickTower = 4;
  d.SetLastPage(7);
  EXPECT_EQ(d.GetLastPage(), 7);
  d.currentClickTower = 0;
  EXPECT_EQ(d.GetLastPage(), 0);
  // Valid indexes are 0 to 5, so these lie one step outside each end. Setting is then ignored and
  // getting falls back to 0; both log it.
  for (int bad : {-1, 6}) {
    SCOPED_TRACE(bad);
    d.currentClickTower = bad;
    d.SetLastPage(3);
    EXPECT_EQ(d.GetLastPage(), 0);
  }
  EXPECT_TRUE(
      Logged("GetLastPage: currentClickTower (6) is out of bounds for "
             "_lastStayingPageArray (Length: 6). Returning 0 as a fallback."));
  EXPECT_TRUE(
      Logged("SetLastPage: currentClickTower (-1) is out of bounds for "
             "_lastStayingPageArray (Length: 6). Cannot set page."));
}

TEST_F(DashboardMonoTest, ElapsedTimeShowsMinutesAndSecondsOfThePeriod) {
  EXPECT_EQ(Dashboard().ElapsedTime(), u"00:00") << "no lock: nothing elapsed";
  double elapsed = 3725;  // 1 h 2 min 5 s: the hour counts (a dropped hour would read 02:05)
  DashboardMono::seams().EyeProtectionElapsedSeconds = [&] { return elapsed; };
  EXPECT_EQ(Dashboard().ElapsedTime(), u"62:05");
  // Fractions of a second are dropped, not rounded: 59.9 stays 00:59. The seam captured elapsed by
  // reference, so assigning it is enough.
  elapsed = 59.9;
  EXPECT_EQ(Dashboard().ElapsedTime(), u"00:59");
  int updates = 0;
  DashboardMono::seams().UpdateLockTime = [&] { ++updates; };
  Dashboard().UpdateLockScreenTime();
  EXPECT_EQ(updates, 1);
}

TEST_F(DashboardMonoTest, AStuckAudioOutputIsRestartedAfterOneSecond) {
  struct Row {
    const char* name;
    int bufferSize;
    int restarts;
    const char* line;
  };
  // A buffer size above 0 counts as a working output and 0 as a stuck one. The two lines have to
  // differ, since the log is kept across the rows and the check at 0.9 s must not find the other
  // row's line.
  const Row rows[] = {{"recovered", 1024, 0, "DSP buffer size: 1024). 无需硬重置."},
                      {"stuck", 0, 1, "原因: 来电. 执行硬重置."}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::u16string> restarts;
    DashboardMono::seams().AudioBufferSize = [&] { return row.bufferSize; };
    DashboardMono::seams().RestartAudioOutput = [&](std::u16string_view r) {
      restarts.emplace_back(r);
    };
    Dashboard().StartCoroutine(Dashboard().CheckAndRestoreAudioFocus(u"来电"));
    StepSeconds(0.9);
    EXPECT_FALSE(Logged(row.line));
    StepSeconds(0.2);
    EXPECT_TRUE(Logged(row.line));
    EXPECT_EQ(static_cast<int>(restarts.size()), row.restarts);
    if (row.restarts) EXPECT_EQ(restarts[0], u"来电");
  }
  EXPECT_EQ(CountLogged("[AudioFocus] 音频焦点检查和恢复流程完成."), 2);
}

TEST_F(DashboardMonoTest, SmallOperations) {
  SetPref(u"本节课已学字", u"天地");
  Dashboard().ClearLearnedWords();
  EXPECT_EQ(Pref(u"本节课已学字"), u"");
  Dashboard().StartRecording();
  EXPECT_EQ(Dashboard().StopRecording(), std::make_pair(0, 0));
}

TEST_F(DashboardMonoTest, SurvivesSceneLoadsWithItsState) {
  DashboardMono& d = Dashboard();
  d.customToLearnWords = u"天";
  ASSERT_TRUE(engine.Scenes().LoadScene(u"门厅"));
  Step();
  ASSERT_TRUE(engine.Scenes().LoadScene(u"书房"));
  Step();
  // d was taken before the loads; comparing addresses shows that the same object lived through
  // them, not a new one with equal contents.
  EXPECT_EQ(&Dashboard(), &d);
  EXPECT_EQ(d.customToLearnWords, u"天");
  EXPECT_EQ(CountRoots(u"仪表盘"), 1);
}

}  // namespace
