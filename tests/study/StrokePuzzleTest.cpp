// The stroke puzzle on its developer scene: 13 long-press events a stroke and one more that names
// the last, the names heard at the first event after a stroke fills, the fill kept over a
// release, the lightning made once and moved only when still, the ending (1.2 times in 1 s, then
// removed with its lightning), the driver's sweep mid-fill, the dormant arrangement's angles, and
// the mends: no lightning template, no stroke data.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Utf.h"
#include "engine/render/Camera.h"
#include "engine/render/input/Input.h"
#include "engine/tween/TweenManager.h"
#include "services/MyButton.h"
#include "study/03WriteWord/FlowLineGameWriting.h"
#include "study/03WriteWord/GameWritingPinBiHuaMono.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;

namespace {

class StrokePuzzleTest : public zuvotest::StudyTest {
 protected:
  void TearDown() override {
    FlowLineGameWriting::Uninstall();
    StudyTest::TearDown();
  }
  FlowLineGameWriting& Writing() { return FlowLineGameWriting::Instance(); }
  // The developer scene for `word`, its first frame run: the puzzle is up.
  GameWritingPinBiHuaMono* Open(std::u16string_view word) {
    SetPref(u"当前字", word);
    HPrefs::Me().EmptyCurrentWordAvailable();
    Facade().Dashboard().SetCurrentScene(u"Z-拼笔画");
    EXPECT_TRUE(engine.Scenes().LoadNow(u"Z-拼笔画"));
    Step(2);
    return Writing().pinBiHua.Get();
  }
  void Event() { Writing().OnCall(EnumGamePBH::PBH_ButtonDown); }
  std::vector<std::u16string> Heard() const { return LoggedAfter("[FlowLineGameWriting] 笔画："); }
  float Fill(size_t i) {
    const auto& list = Writing().DragableStrokeGOList;
    return i < list.size() && list[i] ? list[i]->fillAmount : -1.f;
  }
  engine::Vec3 ButtonOnScreen(GameWritingPinBiHuaMono* game) {
    return engine::Camera::Main()->WorldToScreenPoint(game->button->gameObject()->Position());
  }
};

TEST_F(StrokePuzzleTest, RenTakesTwentySevenEventsItsNamesAtFourteenAndTwentySeven) {
  GameWritingPinBiHuaMono* game = Open(u"人");
  ASSERT_TRUE(game);
  EXPECT_TRUE(Logged("[GameWritingPinBiHuaMono] 题目[人]"));
  engine::Ref<GameWritingPinBiHuaMono> held(game);
  ASSERT_EQ(Writing().DragableStrokeGOList.size(), 2u);
  struct Row {
    int event;
    std::vector<std::u16string> heard;
    float fill0, fill1;
  } rows[] = {
      {1, {}, 0.08f, 0},       {12, {}, 0.96f, 0},  {13, {}, 1, 0},
      {14, {u"撇"}, 1, 0.08f}, {26, {u"撇"}, 1, 1}, {27, {u"撇", u"捺"}, 1, 1},
  };
  int done = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.event);
    for (; done < row.event; ++done) Event();
    EXPECT_EQ(Heard(), row.heard);
    EXPECT_NEAR(Fill(0), row.fill0, 1e-4);
    EXPECT_NEAR(Fill(1), row.fill1, 1e-4);
    EXPECT_EQ(Logged("PBH_AfterTheLastStroke"), row.event == 27);
  }
  EXPECT_EQ(Writing().DragableStrokeGOList[0]->gameObject()->Name(), u"撇√");
  EXPECT_FALSE(Writing()._efc) << "the lightning goes with the last stroke";
  EXPECT_FALSE(game->button->gameObject()->ActiveSelf()) << "the button is hidden";
  Event();
  EXPECT_EQ(CountLogged("PBH_AfterTheLastStroke"), 1) << "the ending runs once";
  const float before = game->gameObject()->LocalScale().x;
  StepSeconds(0.5);
  ASSERT_TRUE(held);
  EXPECT_GT(held->gameObject()->LocalScale().x, before * 1.15f) << "out-quart: most of it early";
  StepSeconds(0.5);
  Step();
  EXPECT_TRUE(Logged("PBH_EndOfGame"));
  Step();
  EXPECT_FALSE(held) << "the puzzle removed itself";
  EXPECT_FALSE(Writing().pinBiHua);
}

TEST_F(StrokePuzzleTest, HoldingTheButtonFillsAReleaseKeepsTheFillAPressBesideDoesNothing) {
  GameWritingPinBiHuaMono* game = Open(u"人");
  ASSERT_TRUE(game);
  const engine::Vec3 at = ButtonOnScreen(game);
  engine::Input::Inject(engine::InputEvent::Down({at.x, at.y}));
  StepSeconds(1.0);
  engine::Input::Inject(engine::InputEvent::Up({at.x, at.y}));
  Step();
  // Slow long presses, every 0.12 s: eight in a second.
  const float kept = Fill(0);
  EXPECT_NEAR(kept, 8 * GameWritingPinBiHuaMono::kFillStep, 1e-4);
  StepSeconds(2);
  EXPECT_FLOAT_EQ(Fill(0), kept) << "the fill stays after the release";
  EXPECT_TRUE(Heard().empty());
  // A press beside the button (the screen's top left) fills nothing.
  engine::Input::Inject(engine::InputEvent::Down({40, 40}));
  StepSeconds(1);
  engine::Input::Inject(engine::InputEvent::Up({40, 40}));
  Step();
  EXPECT_FLOAT_EQ(Fill(0), kept);
}

TEST_F(StrokePuzzleTest, TheLightningIsMadeOnceAndMovesOnlyWhenStill) {
  GameWritingPinBiHuaMono* game = Open(u"人");
  ASSERT_TRUE(game);
  Event();
  engine::GameObject* efc = Writing()._efc.Get();
  ASSERT_TRUE(efc);
  EXPECT_EQ(efc->Parent(), nullptr) << "at the top level";
  const engine::Vec3 button = game->button->gameObject()->Position();
  EXPECT_NEAR(efc->Position().x, button.x, 1e-3) << "made at the button";
  StepSeconds(0.25);
  const engine::Vec3 halfway = efc->Position();
  Event();
  StepSeconds(0.3);
  const engine::Vec3 stroke0 = Writing().DragableStrokeGOList[0]->gameObject()->Position();
  EXPECT_NEAR(efc->Position().x, stroke0.x, 1e-3) << "the first move ran on to its end";
  EXPECT_NE(halfway.x, stroke0.x);
  // Events in one frame: the first starts a move (to the first stroke, where it is), the
  // others, the one that reaches the second stroke too, find it moving.
  for (int k = 2; k < 14; ++k) Event();
  StepSeconds(0.6);
  EXPECT_NEAR(efc->Position().x, stroke0.x, 1e-3);
  Event();
  StepSeconds(0.6);
  const engine::Vec3 stroke1 = Writing().DragableStrokeGOList[1]->gameObject()->Position();
  EXPECT_NEAR(efc->Position().x, stroke1.x, 1e-3) << "on to the second stroke";
  EXPECT_EQ(Writing()._efc.Get(), efc);
  EXPECT_EQ(CountLogged("[GameWritingPinBiHuaMono] 闪电"), 1);
}

TEST_F(StrokePuzzleTest, TheSweepMidFillRemovesPuzzleAndLightning) {
  GameWritingPinBiHuaMono* game = Open(u"人");
  ASSERT_TRUE(game);
  engine::Ref<GameWritingPinBiHuaMono> held(game);
  for (int k = 0; k < 5; ++k) Event();
  engine::Ref<engine::GameObject> efc(Writing()._efc.Get());
  ASSERT_TRUE(efc);
  FlowLineGameWriting::Uninstall();
  Step();
  EXPECT_FALSE(held);
  EXPECT_FALSE(efc);
  Event();  // a late event of a removed puzzle reaches a fresh controller: nothing
  EXPECT_FALSE(Writing().pinBiHua);
  EXPECT_FALSE(Logged("PBH_AfterTheLastStroke"));
}

TEST_F(StrokePuzzleTest, TheDormantArrangementTurnsAndPlacesTheStrokesOnAnArc) {
  struct Proportion {
    float in, out;
  } proportions[] = {{0.5f, 0.5f}, {1, 1}, {1.5f, 0.5f}, {2, 1}, {2.5f, 0}};
  for (const Proportion& p : proportions)
    EXPECT_FLOAT_EQ(GameWritingPinBiHuaMono::ArrangeProportion(p.in), p.out) << p.in;
  // n 4, proportion 1.5: b 37.5, c 18.75; angle (0 or 90) - (37.5 + 37.5 i), a 43.125 + 37.5 i.
  const engine::Vec3 centre{1, 2, 0};
  struct Row {
    int i;
    bool wide;
    float angle, a;
  } rows[] = {{0, true, -37.5f, 43.125f}, {1, false, 15, 80.625f}, {3, true, -150, 155.625f}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.i);
    auto got = GameWritingPinBiHuaMono::ArrangedStroke(r.i, 4, r.wide, 1.5f, centre, 6);
    EXPECT_FLOAT_EQ(got.angle, r.angle);
    const float a = r.a * engine::kDeg2Rad;
    EXPECT_NEAR(got.position.x, 1 - 6 * std::cos(a), 1e-4);
    EXPECT_NEAR(got.position.y, 2 + 6 * std::sin(a), 1e-4);
    EXPECT_EQ(got.position.z, 0);
  }
}

TEST_F(StrokePuzzleTest, WithoutALightningTemplateTheFillingGoesOn) {
  GameWritingPinBiHuaMono* game = Open(u"人");
  ASSERT_TRUE(game);
  game->effects.Reset();
  for (int k = 0; k < 3; ++k) Event();
  EXPECT_FALSE(Writing()._efc);
  EXPECT_EQ(CountLogged("没有闪电模板"), 1) << "said once";
  EXPECT_NEAR(Fill(0), 3 * GameWritingPinBiHuaMono::kFillStep, 1e-4);
}

TEST_F(StrokePuzzleTest, ACharacterWithoutStrokeDataEndsAtOnce) {
  // 大 has a pinyin record only (a confusion-pool top-up): no asset, no stroke sheet.
  GameWritingPinBiHuaMono* game = Open(u"大");
  EXPECT_FALSE(game);
  EXPECT_TRUE(Logged("Missing sprite or stroke data for character: 大"));
  EXPECT_TRUE(Logged("PBH_EndOfGame"));
  Step();
  ASSERT_TRUE(Driver().studySceneMono);
  EXPECT_FALSE(Driver().studySceneMono->CurrentLink())
      << "removed: a puzzle that never ends is none";
}

}  // namespace
