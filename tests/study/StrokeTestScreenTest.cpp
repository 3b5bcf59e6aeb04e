// The stroke test screen: the groups of a WordGroup (empty parts skipped), the strokes shown group
// by group with their colliders on, "下一组" (FillAll) moving the copy writing on (and doing
// nothing between groups), a pass ending when the copy writing is gone ("Do it again.", a new
// copy, never a report), FillCoroutine's two seconds a stroke, and leaving the screen putting
// back the current character and no-trace mode.
#include <string>
#include <vector>

#include "data/DataWordBase.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ui/Text.h"
#include "study/03WriteWord/FlowLineGameWriting.h"
#include "study/03WriteWord/GameWritingZhaoZheXieMono.h"
#include "study/03WriteWord/TestSceneForWriting.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;

namespace {

class StrokeTestScreenTest : public zuvotest::StudyTest {
 protected:
  void TearDown() override {
    FlowLineGameWriting::Uninstall();
    StudyTest::TearDown();
  }
  FlowLineGameWriting& Writing() { return FlowLineGameWriting::Instance(); }
  // The screen loaded, awake, its loop not yet started.
  TestSceneForWriting* Open() {
    Facade().Dashboard().SetCurrentScene(u"Z-笔画测试");
    EXPECT_TRUE(engine.Scenes().LoadNow(u"Z-笔画测试"));
    FlowLineStudySceneMono* host = Driver().studySceneMono.Get();
    return host ? host->gameObject()->GetComponent<TestSceneForWriting>() : nullptr;
  }
  // The indices of the strokes on show, with their colliders on.
  std::vector<int> Shown() {
    std::vector<int> out;
    const auto& list = Writing().DragableStrokeGOList;
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i] && list[i]->gameObject()->ActiveSelf()) {
        auto* box = list[i]->GetComponent<engine::BoxCollider2D>();
        EXPECT_TRUE(box && box->Enabled()) << i;
        out.push_back(int(i));
      }
    return out;
  }
};

TEST_F(StrokeTestScreenTest, GroupsSplitAtTheCommaSkippingEmptyParts) {
  struct Row {
    const char16_t* group;
    int strokes;
    std::vector<int> ends;
  } rows[] = {{u"3、6", 9, {3, 6, 9}},
              {u"", 4, {4}},
              {u"5", 9, {5, 9}},
              {u"、3", 6, {3, 6}},
              {u"x、3", 6, {3, 6}}};
  for (const Row& r : rows)
    EXPECT_EQ(TestSceneForWriting::Groups(r.group, r.strokes), r.ends) << engine::ToUtf8(r.group);
  EXPECT_TRUE(Logged("笔画分组不是数字：x"));
}

TEST_F(StrokeTestScreenTest, ThreeSixOnNineStrokesShowsThemGroupByGroup) {
  TestSceneForWriting* screen = Open();
  ASSERT_TRUE(screen);
  // A nine-stroke character in 卬's place, its groups 3、6.
  SetPref(u"当前字", u"音");
  HPrefs::Me().EmptyCurrentWordAvailable();
  screen->_so = Facade().GetSOByWord(u"音");
  ASSERT_TRUE(screen->_so);
  ASSERT_EQ(screen->_so->ConfigStrokeTran.size(), 9u);
  screen->_so->WordGroup = u"3、6";
  Step(3);
  ASSERT_TRUE(screen->CurrentCopyWriting());
  const std::vector<std::vector<int>> groups = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}};
  for (const auto& group : groups) {
    SCOPED_TRACE(group.front());
    EXPECT_EQ(Shown(), group);
    EXPECT_EQ(screen->_currentStrokes.size(), 3u);
    EXPECT_FALSE(screen->printStrokesTypes->text.empty());
    screen->FillAll();
    Step(2);
  }
  EXPECT_TRUE(Logged("Do it again."));
}

TEST_F(StrokeTestScreenTest, AngShowsAllFourStrokesAtOnceAndNamesThem) {
  TestSceneForWriting* screen = Open();
  ASSERT_TRUE(screen);
  EXPECT_EQ(HPrefs::Me().CurrentWord(), u"卬");
  Step(3);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(screen->printStrokesTypes->text, u"撇、竖提、横折钩、竖");
}

TEST_F(StrokeTestScreenTest, FillAllReadsTheFirstShownSpriteNumber) {
  TestSceneForWriting* screen = Open();
  ASSERT_TRUE(screen);
  Step(3);
  GameWritingZhaoZheXieMono* game = screen->CurrentCopyWriting();
  ASSERT_TRUE(game);
  game->StopAllCoroutines();  // the demonstration keeps still
  const auto all = screen->_currentStrokes;
  ASSERT_EQ(all.size(), 4u);
  struct Row {
    size_t from, count;
    int progress;
  } rows[] = {{2, 2, 4}, {0, 1, 1}, {1, 3, 4}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.from);
    screen->_currentStrokes.assign(all.begin() + long(r.from),
                                   all.begin() + long(r.from + r.count));
    game->currentProgress = 0;
    screen->FillAll();
    EXPECT_EQ(game->currentProgress, r.progress);
  }
  // Between groups no stroke is on show: nothing happens.
  screen->_currentStrokes.clear();
  game->currentProgress = 1;
  screen->FillAll();
  EXPECT_EQ(game->currentProgress, 1);
}

TEST_F(StrokeTestScreenTest, APassEndsWhenTheCopyWritingIsGoneAndANewOneStartsNeverReporting) {
  TestSceneForWriting* screen = Open();
  ASSERT_TRUE(screen);
  Step(3);
  engine::Ref<GameWritingZhaoZheXieMono> first(screen->CurrentCopyWriting());
  ASSERT_TRUE(first);
  // The demonstration writes the four strokes, the character flies away and is removed.
  for (int k = 0; k < 30 * 60 && !Logged("Do it again."); ++k) Step();
  EXPECT_EQ(CountLogged("Do it again."), 1);
  EXPECT_FALSE(first);
  Step(2);
  ASSERT_TRUE(screen->CurrentCopyWriting());
  EXPECT_NE(screen->CurrentCopyWriting(), first.Get());
  for (const std::string& f : Flows()) EXPECT_NE(f, "GameWritingZhaoZheXie_Finish");
}

TEST_F(StrokeTestScreenTest, FillCoroutineFillsEachStrokeInTwoSecondsInTurn) {
  TestSceneForWriting* screen = Open();
  ASSERT_TRUE(screen);
  Step(3);
  ASSERT_TRUE(screen->CurrentCopyWriting());
  screen->CurrentCopyWriting()->StopAllCoroutines();
  const auto strokes = screen->_currentStrokes;
  ASSERT_EQ(strokes.size(), 4u);
  for (const auto& s : strokes) s->SetFillAmount(0.7f);
  screen->FillCoroutine();
  // Each stroke in turn: begun (between 0 and 1) while the one before it is full.
  auto state = [&](size_t i) {
    const float f = strokes[i]->fillAmount;
    return f <= 0 ? 0 : f >= 1 ? 2 : 1;
  };
  struct Row {
    double at;
    int s0, s1, s2;
  } rows[] = {{0.0, 0, 0, 0}, {1.0, 1, 0, 0}, {2.1, 2, 1, 0}, {4.1, 2, 2, 1}};
  double now = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.at);
    StepSeconds(r.at - now);
    now = r.at;
    EXPECT_EQ(state(0), r.s0);
    EXPECT_EQ(state(1), r.s1);
    EXPECT_EQ(state(2), r.s2);
  }
}

TEST_F(StrokeTestScreenTest, LeavingPutsBackTheCharacterAndNoTraceMode) {
  for (bool noTraceBefore : {false, true}) {
    SCOPED_TRACE(noTraceBefore);
    SetPref(u"当前字", u"人");
    HPrefs::Me().EmptyCurrentWordAvailable();
    if (noTraceBefore)
      Facade().EnterNoTraceMode();
    else
      Facade().DoWhenExitNoTraceMode();
    ASSERT_TRUE(Open());
    EXPECT_EQ(HPrefs::Me().CurrentWord(), u"卬");
    EXPECT_TRUE(Facade().IsInNoTraceMode());
    Step(3);
    Facade().Dashboard().SetCurrentScene(u"02特色功能");
    ASSERT_TRUE(engine.Scenes().LoadNow(u"02特色功能"));
    Step();
    EXPECT_EQ(HPrefs::Me().CurrentWord(), u"人");
    EXPECT_EQ(Facade().IsInNoTraceMode(), noTraceBefore);
  }
}

}  // namespace
