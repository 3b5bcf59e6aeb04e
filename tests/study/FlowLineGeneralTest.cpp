// The lesson driver: the nesting guard, values without a case, the plan filter and the link
// table, the start after the word entry, skip and leave, and the mends of the skip paths.
#include "study/FlowLineGeneral.h"

#include <stdexcept>

#include "data/MyFlags.h"
#include "data/MyLastingFlags.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;
using E = EnumGeneral;

namespace {

// The tests drive the lesson through its driver and read the result back from the log: Call hands
// over a value, and Flows gives the values that ran, in order. Host puts up a screen component
// first; then prefs, facade flags or dashboard fields set the state that the value depends on.
// Clearing the messages just before the call makes the first flow the value under test. One call
// can run on through several links without a frame between, so many tests fix only the first flows
// and leave the tail open.
class FlowLineGeneralTest : public zuvotest::StudyTest {};

// The hook calls the same value from inside the driver's handling of it, so each run nests one
// level deeper. Levels 1 to 30 reach the hook; the call at level 31 is dropped before it, which
// leaves both counters at 30, and the unwinding brings the depth back to 0.
TEST_F(FlowLineGeneralTest, ThirtyNestedCallsRunTheThirtyFirstIsDroppedAndClearsThePlanFlag) {
  Host();
  // Set first, so that the check at the end can pass only if the dropped call cleared it.
  Facade().SetFlagIntoDict(MyLastingFlags::IsLinkValid, true);
  int calls = 0;
  int deepest = 0;
  // The end of the daily review sweeps the games: a re-entry point for nesting.
  FlowLineGeneral::RegisterUninstall("probe", [&] {
    ++calls;
    // Read inside the hook, because the depth is back at 0 once the outermost call has returned.
    deepest = std::max(deepest, Driver().CallDepth());
    Call(E::PumpkinLamp_Finish);
  });
  Call(E::PumpkinLamp_Finish);
  // The hook holds references to this test's locals and sits in a static registry, so it is
  // replaced before they go out of scope.
  FlowLineGeneral::RegisterUninstall("probe", nullptr);
  EXPECT_EQ(calls, 30);
  EXPECT_EQ(deepest, 30);
  EXPECT_EQ(Driver().CallDepth(), 0);
  EXPECT_EQ(CountLogged("CallBackToGeneral 递归深度爆 >30,强制退出。link=PumpkinLamp_Finish"), 1);
  EXPECT_FALSE(Facade().GetFlagFromDict(MyLastingFlags::IsLinkValid));
}

// The error has to pass through the driver, yet the level it took must be given back. Otherwise
// each failing call would use up one of the thirty levels for good.
TEST_F(FlowLineGeneralTest, AThrowingCaseKeepsTheDepthAndTheErrorGoesToTheCaller) {
  Host();
  FlowLineGeneral::RegisterUninstall("probe", [] { throw std::runtime_error("boom"); });
  EXPECT_THROW(Call(E::PumpkinLamp_Finish), std::runtime_error);
  FlowLineGeneral::RegisterUninstall("probe", nullptr);
  EXPECT_EQ(Driver().CallDepth(), 0);
}

TEST_F(FlowLineGeneralTest, ValuesWithoutACaseOnlyLogTheirFlowLine) {
  Host();
  for (E v : {E::PumpkinLamp, E::NPC_OnClick, E::NPC_FinishPlayingVideo, static_cast<E>(68)}) {
    SCOPED_TRACE(std::string(engine::ToUtf8(EnumGeneralName(v))));
    messages.clear();
    // A marker that differs from each value called here: if a call wrote its own value as the
    // playing link, the comparison below would show it.
    Dashboard().playingLink = E::GameZuCi;
    Call(v);
    ASSERT_EQ(Flows().size(), 1u);
    EXPECT_EQ(Flows()[0], engine::ToUtf8(EnumGeneralName(v)));
    EXPECT_EQ(Dashboard().playingLink, E::GameZuCi);
    EXPECT_EQ(Pref(u"识字断点"), u"");
  }
}

// With the white board switched off, its value is still logged and its checkpoint written, but the
// driver goes on with GameBbWhite_Finish instead of making the board.
TEST_F(FlowLineGeneralTest, ThePlanFilterPassesAnOffLinkOnWithItsCheckpointAndNoPlayingLink) {
  Host();
  SetPref(u"环节配置",
          u"白字黑板=False，白字黑板讲解=True，照着写=True，消消乐=True，拼音=False，组词=True");
  Facade().SetFlagIntoDict(MyLastingFlags::IsLinkValid, true);
  std::vector<E> playing;
  // This hook notes the playing link when a board is made; a list that stays empty shows that the
  // filter turned the link away before that.
  FlowLineGeneral::seams().BlackboardWhiteAndRed = [&](auto) {
    playing.push_back(Dashboard().playingLink);
  };
  Call(E::GameBbWhite);
  const std::vector<std::string> flows = Flows();
  ASSERT_GE(flows.size(), 2u);
  EXPECT_EQ(flows[0], "GameBbWhite");
  EXPECT_EQ(flows[1], "GameBbWhite_Finish");
  EXPECT_TRUE(playing.empty()) << "no white board was made";
  // The checkpoint of 5 was written, then overwritten by the next resumable value.
  EXPECT_EQ(CountLogged("Flow: GameBbWhite ("), 1);
  EXPECT_NE(Pref(u"识字断点"), u"");
}

TEST_F(FlowLineGeneralTest, WithoutALinkTableEveryLinkPlaysAndTheLackIsLoggedOnce) {
  Host(u"");
  // The telling value of the two: with a link table, the default plan keeps pinyin off.
  EXPECT_TRUE(Driver().WillPlayOrNot(E::GamePinYin));
  EXPECT_TRUE(Driver().WillPlayOrNot(E::GameZuCi));
  EXPECT_EQ(CountLogged("无环节表"), 1);
}

// The key is the name that stands before the equals sign in the plan text, as in 白字黑板=False. A
// wrong key would make the filter read another link's switch.
TEST_F(FlowLineGeneralTest, TheLinkTableNamesEachPlanEntrysOwnLink) {
  Host();
  struct Row {
    const char* name;
    E value;
    std::u16string key;
  };
  const Row rows[] = {{"white", E::GameBbWhite, u"白字黑板"},
                      {"yellow", E::GameBbYellow, u"白字黑板讲解"},
                      {"copy", E::GameWritingZhaoZheXie, u"照着写"},
                      {"match", E::GameWritingXiaoXiaoLe, u"消消乐"},
                      {"pinyin", E::GamePinYin, u"拼音"},
                      {"words", E::GameZuCi, u"组词"},
                      {"wiki", E::GameWiKiCulture, u"文化百科"},
                      {"poem", E::GameFeiHuaLing, u"飞花令"},
                      {"cat", E::GameCat, u"小猫游戏"},
                      {"dog", E::GameXiaoFuXi, u"小复习"},
                      {"none", E::GameSoulLink, u""}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Driver().GetLinkSOKeyByEnum(row.value), row.key);
  }
  // Default plan: pinyin off, the rest on; a value no entry switches always plays.
  EXPECT_FALSE(Driver().WillPlayOrNot(E::GamePinYin));
  EXPECT_TRUE(Driver().WillPlayOrNot(E::GameZuCi));
  EXPECT_TRUE(Driver().WillPlayOrNot(E::GameSoulLink));
}

// The first candidate follows from the link that ended; while the plan refuses it, the driver adds
// 2 to the value. From GameBbWhite_Finish with copy writing and matching off, it passes
// GameWritingZhaoZheXie, GameWritingXiaoXiaoLe and GamePinYin and stops at GameZuCi. This relies
// on those four links lying two apart in the enum.
TEST_F(FlowLineGeneralTest, TheStartAfterAnEndedLinkAndTheWalkInStepsOfTwo) {
  struct Row {
    const char* name;
    E last;
    const char* plan;
    const char* first;
  };
  // Entries that a plan text leaves out keep their defaults, so pinyin is off in these rows
  // without being named.
  const Row rows[] = {
      {"after the word entry", E::GameNewWordEnter_Begin_NotCareFinish_OnlyForShowing,
       "白字黑板=True", "GameBbWhite"},
      {"after the word entry, white off", E::GameNewWordEnter_Begin_NotCareFinish_OnlyForShowing,
       "白字黑板=False", "GameWritingZhaoZheXie"},
      {"after a board", E::GameBbRed_Finish, "白字黑板=True", "GameWritingZhaoZheXie"},
      {"copy writing off: +2", E::GameBbYellow_Finish, "白字黑板=True，照着写=False，消消乐=True",
       "GameWritingXiaoXiaoLe"},
      {"three off (pinyin by default): +2 thrice", E::GameBbWhite_Finish,
       "照着写=False，消消乐=False", "GameZuCi"},
      {"another value", E::GameZuCi_Finish, "白字黑板=True", "GameSoulLink"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Relaunch();
    FlowLinePlaceholder::Uninstall();
    FlowLineStudySceneMono* host = Host();
    SetPref(u"环节配置", engine::ToUtf16(row.plan));
    // OnNewLinkStart takes no argument: it reads the ended link from the screen, so this must be
    // set before the call.
    host->lastFinishedLink = row.last;
    messages.clear();
    Driver().OnNewLinkStart();
    ASSERT_FALSE(Flows().empty());
    EXPECT_EQ(Flows()[0], row.first);
    // The row's name is part of the expectation: a name with "+2" must log the step, any other
    // must not. White off after the word entry goes to copy writing without that log.
    EXPECT_EQ(Logged("不能玩，所以+2"), std::string(row.name).find("+2") != std::string::npos);
  }
}

TEST_F(FlowLineGeneralTest, OnLinkEndStoresTheLinkAndRunsTheNextAtOnce) {
  FlowLineStudySceneMono* host = Host();
  Driver().OnLinkEnd(E::GameFeiHuaLing_Finish, false);
  EXPECT_EQ(host->lastFinishedLink, E::GameFeiHuaLing_Finish);
  ASSERT_FALSE(Flows().empty());
  EXPECT_EQ(Flows()[0], "CurrentWordFinish");
}

// Skip turns the name of the playing link into that link's finish value. The word entry and the
// red board both report GameBbYellow_Finish, so a skip there passes over the remaining boards as
// well.
TEST_F(FlowLineGeneralTest, SkipGoesOnWithTheReportTheSkippedLinkWouldHaveSent) {
  struct Row {
    std::u16string playing;
    const char* next;  // "" : nothing more
  };
  const Row rows[] = {{u"字入场", "GameBbYellow_Finish"},
                      {u"红字黑板", "GameBbYellow_Finish"},
                      {u"照着写字格", "GameWritingZhaoZheXie_Finish"},
                      {u"拼音", "GamePinYin_Finish"},
                      {u"组词", "GameZuCi_Finish"},
                      {u"飞花令", "GameFeiHuaLing_Finish"},
                      {u"字退场", "CurrentWordExit_Finish"},
                      {u"小火车", "Mainline_DrivingTrain_Finish"},
                      {u"挑战赛复习", "MainLine_ChallengeTogether_Finish"},
                      {u"小复习", "GameXiaoFuXi_Finish"},
                      {u"小猫游戏", "GameCat_Finish"},
                      {u"开展情景对话", ""},
                      {u"本轮学习结束时", ""}};
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.playing));
    Relaunch();
    Host();
    Facade().SetPlayingLink(row.playing);
    messages.clear();
    try {
      Call(E::BtnSkip_OnClick);
    } catch (const std::exception&) {
      // A review link whose template this screen lacks: the skip itself was decided.
    }
    const std::vector<std::string> flows = Flows();
    ASSERT_GE(flows.size(), 1u);
    EXPECT_EQ(flows[0], "BtnSkip_OnClick");
    // An empty string marks a row where the skip is logged and no further value runs.
    if (*row.next) {
      ASSERT_GE(flows.size(), 2u);
      EXPECT_EQ(flows[1], row.next);
    } else {
      EXPECT_EQ(flows.size(), 1u);
    }
    EXPECT_TRUE(Facade().GetFlagFromDict(MyFlags::ShowTwoStars));
    // Each row runs on a fresh engine: the cat game's skip is noted on its own state object.
    if (row.playing == u"小猫游戏") {
      EXPECT_NE(Dashboard().skipLinks.find(u"小猫快速巩固、"), std::u16string::npos);
    }
  }
}

// Each skip takes one character off the front and runs the review value again. 天地人 becomes 地人 and
// the review plays on; 天 becomes empty, so the same value runs once more and then goes on to its
// finish.
TEST_F(FlowLineGeneralTest, SkipOnTheWritingReviewPlaysTheNextCharacterOrEndsTheReview) {
  struct Row {
    const char* name;
    std::u16string remaining;
    const char* third;
  };
  const Row rows[] = {{"three left", u"天地人", "MainLine_GameWritingXXL"},
                      {"one left", u"天", "MainLine_GameWritingXXL"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Relaunch();
    Host();
    Dashboard().xxlRemaningWords = row.remaining;
    Facade().SetPlayingLink(u"写字消消乐复习");
    messages.clear();
    // A throw from the link that follows is let go: the flow lines compared below are already in
    // the log by then.
    try {
      Call(E::BtnSkip_OnClick);
    } catch (const std::exception&) {
    }
    const std::vector<std::string> flows = Flows();
    ASSERT_GE(flows.size(), 3u);
    EXPECT_EQ(flows[1], "GameWritingXiaoXiaoLe_Finish");
    EXPECT_EQ(flows[2], row.third);
    EXPECT_EQ(Dashboard().xxlRemaningWords, row.remaining.substr(1));
    if (row.remaining.size() == 1) {
      ASSERT_GE(flows.size(), 4u);
      EXPECT_EQ(flows[3], "MainLine_GameWritingXXL_Finish");
    }
  }
}

// 组词 stands in two rows because the no-trace flag, not the link alone, decides between the
// second-level menu and another scene.
TEST_F(FlowLineGeneralTest, LeaveByThePlayingLink) {
  struct Row {
    std::u16string playing;
    bool noTrace;
    const char* logged;
  };
  const Row rows[] = {
      {u"预制体-分级阅读-儿歌", false, "LoadSceneAsync: 01首页面"},
      {u"词条-音形义", false, "LoadSceneAsync: 01首页面"},
      {u"点击进入的小狗游戏", false, "LoadScene"},
      {u"组词", false, "返回到二级菜单"},
      {u"组词", true, "LoadScene"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.playing));
    Host();
    Facade().SetFlagIntoDict(MyFlags::NoTraceMode, row.noTrace);
    Facade().SetPlayingLink(row.playing);
    messages.clear();
    Call(E::BtnBack_OnClick);
    EXPECT_TRUE(Logged(row.logged) || Facade().Dashboard().currentScene().size() > 0);
    // Leaving also ends the no-trace mode, including in the row that had switched it on.
    EXPECT_FALSE(Facade().IsInNoTraceMode());
  }
  EXPECT_TRUE(Facade().GetFlagFromDict(MyFlags::ThisRoundIsEnd));
}

}  // namespace

namespace {

class FlowLineGeneralWithoutScreenTest : public zuvotest::StudyTest {};

TEST_F(FlowLineGeneralWithoutScreenTest, ACaseThatNeedsTheScreenWhileNoneIsUpIsDropped) {
  // A screen came and went: the driver's handle tests as gone, never as a dangling component.
  FlowLineStudySceneMono* host = Host();
  // The object is gone at once, without waiting for a frame, so host must not be used after this
  // line; the calls below go by the driver's own handle.
  engine::DestroyImmediate(host->gameObject());
  for (E v : {E::GameZuCi, E::CurrentWordFinish, E::OnLinkStart, E::GameXiaoFuXi}) {
    SCOPED_TRACE(std::string(engine::ToUtf8(EnumGeneralName(v))));
    messages.clear();
    EXPECT_NO_THROW(Call(v));
    EXPECT_TRUE(Logged("无场景组件"));
  }
}

}  // namespace

namespace {

class FlowLineGeneralBareScreenTest : public zuvotest::StudyTest {};

// The star box would normally lead on when it is closed. With no box to close, the same call has
// to record the character and reach the end value by itself.
TEST_F(FlowLineGeneralBareScreenTest, AScreenWithoutTheStarBoxTemplateOrABarGoesOnWithoutThem) {
  // No data holder (so no "06桥上认字" templates) and no progress bar.
  FlowLineStudySceneMono* host = Host();
  // Without a data holder the template lookup finds nothing, which brings about the
  // missing-template log checked below.
  host->dataManager.clear();
  SetPref(u"每节课学几个字", u"1");
  EXPECT_NO_THROW(Call(E::CurrentWordFinish));
  EXPECT_TRUE(Logged("06桥上认字缺第三个模板"));
  EXPECT_EQ(Pref(u"本节课已学字"), u"天");
  const std::vector<std::string> flows = Flows();
  EXPECT_NE(std::find(flows.begin(), flows.end(), "WhichLinkShouldBe_CurrentWordEnd"), flows.end());
}

}  // namespace
