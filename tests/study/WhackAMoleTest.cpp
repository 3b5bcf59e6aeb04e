// The whack-a-mole review in the cat scene, started at its lesson step on 你我他 (the review
// characters of fresh data): the template's field, the groups and their timing, taps through the
// moles' colliders (a sunk mole has nothing to tap), three right hits ending it, the time running
// out, a miss, the hard hat, the plain moles' kinds, the skip, and the mended fault: a field of
// under two moles ends the game (logged) instead of forming a group.
#include <string>
#include <vector>

#include "core/HZuvo.h"
#include "data/AllConst.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/input/HitShape2D.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "study/WhackAMole/MoleController.h"
#include "study/WhackAMole/OnEveryMole.h"
#include "study/WhackAMole/WhackAMoleRegistration.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;
using MoleType = OnEveryMole::MoleType;

namespace {

// The physics colliders in the pointer's path, as the app's collider hits put them.
void MolePickColliders(engine::Vec2 world, std::vector<engine::GameObject*>& out) {
  // A point may lie in several colliders, and each one's object is passed on; a mole whose box has
  // no height adds nothing here.
  for (engine::Collider2D* c : engine::Physics2D::Current().OverlapPointAll(world))
    out.push_back(c->gameObject());
}

// Position within the parent, where a mole down in its hole has y -256; z plays no part in the
// checks.
engine::Vec2 MoleLocal(const OnEveryMole* m) {
  const engine::Vec3 p = m->gameObject()->LocalPosition();
  return {p.x, p.y};
}

}  // namespace

// Made opens the scene, Started steps it until the game runs, Tap touches a mole, and NextGroupUp
// waits for the following question. The log is the record of what happened: questions, hits and
// reports are counted from it.
class WhackAMoleTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    StudyTest::SetUp();
    RegisterWhackAMole();
    // A fixed seed makes the drawn groups and mole kinds repeat from run to run, which the hat
    // share measured over 800 draws relies on to stay within its tolerance.
    engine::Random::Seed(1);
    // The handle is kept so that TearDown can take out this provider; left in, it would still
    // answer picks in later tests.
    pick = engine::HitShape2D::AddProvider(&MolePickColliders);
  }
  void TearDown() override {
    engine::HitShape2D::RemoveProvider(pick);
    StudyTest::TearDown();
  }

  // The cat scene opened at the game's step, the game made but not yet updated.
  MoleController* Made() {
    // Set before Load, because the scene picks its first step as it opens.
    Facade().SetStartingLinkForStudyScene(EnumGeneral::MainLine_WhackAMole);
    EXPECT_TRUE(Load(u"03小猫场景"));
    engine::GameObject* link = LinkOnCanvas(u"打地鼠");
    EXPECT_TRUE(link) << "the template was made";
    // EXPECT is used in this helper because gtest's ASSERT cannot return from a function with a
    // result. Callers therefore have to check for null themselves.
    return link ? link->GetComponent<MoleController>() : nullptr;
  }
  // The game started, its first group on the way up.
  engine::Ref<MoleController> Started() {
    // A Ref instead of a raw pointer: it turns false when the game is destroyed, and the tests
    // read the end of the game from that.
    engine::Ref<MoleController> g(Made());
    for (int i = 0; i < 5 && g && !g->Started(); ++i) Step();
    EXPECT_TRUE(g && g->Started());
    return g;
  }
  // The mole of the current group showing `character`, or (empty) the one without a character.
  static OnEveryMole* InGroup(MoleController* g, std::u16string_view character) {
    // A group holds two Special moles, the right one and a distractor, and one plain mole. With an
    // empty `character` the test is on the type, so it finds the plain one; otherwise the
    // characters are compared. Empty slots are passed over.
    for (const auto& m : g->currentMoleGroup)
      if (m && (character.empty() ? m->moleType != MoleType::Special : m->Character() == character))
        return m.Get();
    return nullptr;
  }
  // A touch on the middle of the mole's label, through the screen and the colliders.
  void Tap(OnEveryMole* m) {
    // ASSERT leaves only this helper, not the calling test, so a test that uses the mole
    // afterwards needs its own null check.
    ASSERT_TRUE(m);
    engine::Vec3 c[4];
    m->Label()->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
    // Corners 0 and 2 are diagonal, so half their sum is the label's centre.
    const engine::Vec3 s = engine::Camera::Main()->WorldToScreenPoint((c[0] + c[2]) * 0.5f);
    engine::Input::InjectTap({s.x, s.y});
    // The tap is handled during this frame, so whatever is checked after Tap is already one frame
    // on.
    Step();
  }
  // Steps until the next group is up (its question logged and its rise over).
  void NextGroupUp(engine::Ref<MoleController> g) {
    // The count is taken first and the loop waits for it to change, so call this before the next
    // question is logged. The wait also ends after 600 frames or when the game is gone.
    const int asked = CountLogged("[MoleController] 题目[");
    for (int i = 0; i < 600 && g && CountLogged("[MoleController] 题目[") == asked; ++i) Step();
    // The rise takes 0.5 s; the rest is margin.
    StepSeconds(0.55);
  }
  engine::AudioSource* Bonk(OnEveryMole* m) {
    const auto clip = Facade().GetAudioBySO(OnEveryMole::kBonkGroup, OnEveryMole::kBonkIndex);
    // Without a clip the loop does not run and the result is null; otherwise a player holding no
    // clip would match the missing one.
    for (size_t i = 0; clip && i < m->gameObject()->ChildCount(); ++i) {
      engine::GameObject* c = m->gameObject()->Child(i);
      auto* s =
          c->Name() == AllConst::Tag_AudioPlayer ? c->GetComponent<engine::AudioSource>() : nullptr;
      if (s && s->Clip() == clip) return s;
    }
    return nullptr;
  }
  // Counts over the whole log, so a test that plays several games must compare with the count from
  // before each one.
  int Finishes() const { return CountLogged("Flow: MainLine_WhackAMole_Finish"); }
  double Now() { return engine.Time().TimeSeconds(); }

  int pick = 0;
};

TEST_F(WhackAMoleTest, TheFieldIsNineMolesDownInTheirHolesWithTheirPictures) {
  MoleController* g = Made();
  ASSERT_TRUE(g);
  EXPECT_EQ(Driver().studySceneMono->whackAMole, u"预制体-识字/打地鼠");
  ASSERT_EQ(g->moles.size(), 9u);
  EXPECT_TRUE(g->specialMole && g->gameUI && g->timeText && g->scoreText);
  ASSERT_TRUE(g->outOfTimeText && g->bombText);
  EXPECT_FALSE(g->outOfTimeText->ActiveSelf());
  EXPECT_FALSE(g->bombText->ActiveSelf());
  EXPECT_EQ(g->outOfTimeText->GetComponentInChildren<engine::Text>(true)->text, u"时间到！");
  EXPECT_EQ(g->bombText->GetComponentInChildren<engine::Text>(true)->text, u"全部答对！");
  for (const auto& m : g->moles) {
    ASSERT_TRUE(m);
    EXPECT_EQ(m->gameManager.Get(), g);
    EXPECT_TRUE(m->mole && m->moleHardHat && m->moleHatBroken && m->moleHit && m->moleHatHit);
    EXPECT_EQ(m->bombRate, 0);
    EXPECT_TRUE(m->Label());
    ASSERT_TRUE(m->boxCollider2D && m->animator && m->spriteRenderer);
    EXPECT_TRUE(m->animator->controller) << "the fuse animation loads";
    EXPECT_FALSE(m->animator->Enabled()) << "no fuse burning";
    EXPECT_NEAR(MoleLocal(m.Get()).y, -256, 0.01) << "down";
    EXPECT_GT(m->boxSize.y, 0) << "the template's up shape";
    EXPECT_EQ(m->boxOffsetHidden.y, 128);
    // The up shape waits in boxSize and is put back on the collider when the mole rises.
    EXPECT_EQ(m->boxCollider2D->size.y, 0) << "nothing to tap while down";
  }
}

TEST_F(WhackAMoleTest, ThreeRightHitsEndItWithTheMolesFrozenAndReportAfterTheNotice) {
  engine::Ref<MoleController> g = Started();
  ASSERT_TRUE(g);
  EXPECT_EQ(g->reviewString, u"你我他");
  EXPECT_EQ(g->timeRemaining, 30);
  EXPECT_EQ(g->timeText->text, u"30");
  EXPECT_TRUE(g->gameUI->ActiveSelf());
  StepSeconds(0.55);
  // The questions follow the order of reviewString, and each right hit moves on to the next
  // character.
  for (const char16_t* c : {u"你", u"我", u"他"}) {
    SCOPED_TRACE(engine::ToUtf8(c));
    ASSERT_TRUE(g);
    ASSERT_EQ(g->GetContent(), c);
    OnEveryMole* right = InGroup(g.Get(), c);
    ASSERT_TRUE(right);
    EXPECT_TRUE(right->isCorrectAnswer);
    EXPECT_EQ(right->spriteRenderer->sprite, g->specialMole);
    EXPECT_NEAR(MoleLocal(right).y, right->endPosition.y, 0.01) << "up";
    EXPECT_EQ(right->boxCollider2D->size, right->boxSize);
    Tap(right);
    EXPECT_EQ(right->spriteRenderer->sprite, right->moleHit);
    // A hit mole loses its character, so InGroup no longer finds it by that character.
    EXPECT_TRUE(right->Character().empty());
    // No question follows the last hit. Waiting for one would run through the end notice until the
    // game was destroyed, and the checks below need it alive.
    if (std::u16string_view(c) != u"他") NextGroupUp(g);
  }
  EXPECT_EQ(g->score, 3);
  EXPECT_EQ(g->scoreText->text, u"3");
  EXPECT_TRUE(g->bombText->ActiveSelf());
  EXPECT_FALSE(g->outOfTimeText->ActiveSelf());
  EXPECT_FALSE(g->playing);
  EXPECT_EQ(LoggedAfter("[MoleController] 答对["),
            (std::vector<std::u16string>{u"你", u"我", u"他"}));
  // Taken right after the last hit, while some moles may be part of the way up or down, so any
  // later movement shows.
  std::vector<engine::Vec2> frozen;
  for (const auto& m : g->moles) frozen.push_back(MoleLocal(m.Get()));
  const std::u16string timeLeft = g->timeText->text;
  EXPECT_NE(timeLeft, u"0") << "time was left";
  // Stops three frames short of the report; the five frames stepped further down then end two
  // frames past the delay.
  StepSeconds(MoleController::kEndDelay - 3 * kFrame);
  ASSERT_TRUE(g);
  EXPECT_EQ(Finishes(), 0);
  for (size_t i = 0; i < g->moles.size(); ++i)
    EXPECT_EQ(MoleLocal(g->moles[i].Get()), frozen[i]) << "mole " << i << " stays where it is";
  EXPECT_EQ(g->timeText->text, timeLeft) << "the clock stops";
  StepSeconds(5 * kFrame);
  EXPECT_FALSE(g) << "destroyed";
  EXPECT_EQ(Finishes(), 1);
  EXPECT_TRUE(Logged("Flow: Mainline_DrivingTrain"));
  StepSeconds(3);
  EXPECT_EQ(Finishes(), 1) << "once";
}

// One round lasts 5.5 s: 3 s from the start of the rise, 0.5 s to sink and a 2 s pause. Questions
// fall at 0, 5.5, 11, 16.5, 22 and 27.5 s, which makes six before the clock ends at 30 s, with the
// last group still up.
TEST_F(WhackAMoleTest, WithoutHitsEachGroupKeepsItsTimesUntilTheClockRunsOut) {
  engine::Ref<MoleController> g = Started();
  ASSERT_TRUE(g);
  const double start = Now();
  // Steps to `at` seconds after the start.
  auto to = [&](double at) {
    while (Now() < start + at - 1e-6) Step();
  };
  // The clock shows the seconds left rounded up: 28.95 reads 29 here, and 0.05 still reads 1 just
  // before the end.
  to(1.05);
  EXPECT_EQ(g->timeText->text, u"29");
  to(2.95);
  EXPECT_EQ(g->currentMoleGroup.size(), 3u) << "up for 3 s";
  for (const auto& m : g->currentMoleGroup) EXPECT_TRUE(m->isVisible);
  to(3.6);
  EXPECT_TRUE(g->currentMoleGroup.empty()) << "sunk in 0.5 s";
  for (const auto& m : g->moles) EXPECT_NEAR(MoleLocal(m.Get()).y, -256, 0.01);
  Tap(g->moles[4].Get());
  EXPECT_FALSE(Logged("[MoleController] 打中")) << "a mole down in its hole has nothing to tap";
  to(5.45);
  EXPECT_EQ(CountLogged("[MoleController] 题目["), 1) << "the pause of 2 s";
  to(5.7);
  EXPECT_EQ(CountLogged("[MoleController] 题目["), 2);
  to(29.95);
  ASSERT_TRUE(g);
  EXPECT_FALSE(g->outOfTimeText->ActiveSelf());
  EXPECT_EQ(g->timeText->text, u"1");
  to(30.05);
  EXPECT_TRUE(g->outOfTimeText->ActiveSelf());
  EXPECT_FALSE(g->bombText->ActiveSelf());
  EXPECT_EQ(g->timeText->text, u"0");
  const std::vector<std::u16string> asked = LoggedAfter("[MoleController] 题目[");
  EXPECT_EQ(asked, std::vector<std::u16string>(6, u"你")) << "always the first character";
  OnEveryMole* up = InGroup(g.Get(), u"你");
  ASSERT_TRUE(up) << "the last group is up when the time runs out";
  const engine::Vec2 at = MoleLocal(up);
  Tap(up);
  EXPECT_FALSE(Logged("[MoleController] 答对")) << "frozen moles take no taps";
  EXPECT_EQ(MoleLocal(up), at);
  // The notice stays for about 1.5 s after the time runs out at 30 s, so the report is bracketed
  // between 31.45 and 31.6.
  to(31.45);
  EXPECT_TRUE(g);
  EXPECT_EQ(Finishes(), 0);
  to(31.6);
  EXPECT_FALSE(g);
  EXPECT_EQ(Finishes(), 1);
}

TEST_F(WhackAMoleTest, AMissSinksTheWholeGroupAtOnceAndTheSameCharacterComesBack) {
  struct Case {
    const char* what;
    bool distractor;
  };
  for (const Case c : {Case{"the distractor", true}, Case{"the third mole", false}}) {
    SCOPED_TRACE(c.what);
    engine::Ref<MoleController> g = Started();
    ASSERT_TRUE(g);
    StepSeconds(0.55);
    OnEveryMole* wrong = nullptr;
    // Of the two wrong moles, the distractor is Special and carries a character, while the third
    // is plain.
    for (const auto& m : g->currentMoleGroup)
      if (!m->isCorrectAnswer && (m->moleType == MoleType::Special) == c.distractor)
        wrong = m.Get();
    ASSERT_TRUE(wrong);
    Tap(wrong);
    EXPECT_EQ(g->score, 0);
    EXPECT_EQ(g->reviewString, u"你我他");
    EXPECT_EQ(Bonk(wrong) != nullptr, !c.distractor) << "the bonk for a mole without a character";
    // The moles stay listed in the group while they sink; the list empties once they are down, 0.5
    // s later.
    for (const auto& m : g->currentMoleGroup) {
      EXPECT_FALSE(m->isVisible) << "the whole group sinks";
      EXPECT_FALSE(m->hittable);
    }
    StepSeconds(0.5 + 2 * kFrame);
    EXPECT_TRUE(g->currentMoleGroup.empty());
    NextGroupUp(g);
    EXPECT_EQ(LoggedAfter("[MoleController] 题目[").back(), u"你");
    // Clears this game away before the next case loads the scene again. The log carries on, which
    // is why the last question is read with back().
    Driver().UninstallAllGame();
    Step();
  }
}

TEST_F(WhackAMoleTest, AHardHatBreaksOnTheFirstHitAndGoesDownWithItsGroup) {
  engine::Ref<MoleController> g(Made());
  ASSERT_TRUE(g);
  EXPECT_FALSE(g->Started()) << "set before the first update";
  // The first update forms the first group and draws its kinds, so the rate has to be in place
  // before that Step. At rate 1 the plain mole is certain to wear a hat.
  for (const auto& m : g->moles) m->hardRate = 1;
  Step();
  StepSeconds(0.55);
  OnEveryMole* hat = InGroup(g.Get(), u"");
  ASSERT_TRUE(hat);
  EXPECT_EQ(hat->moleType, MoleType::HardHat);
  EXPECT_EQ(hat->lives, 2);
  EXPECT_EQ(hat->spriteRenderer->sprite, hat->moleHardHat);
  engine::Ref<OnEveryMole> held(hat);
  Tap(hat);
  EXPECT_EQ(held->spriteRenderer->sprite, held->moleHatBroken);
  EXPECT_EQ(held->lives, 1);
  EXPECT_FALSE(held->hittable) << "its group's sinking";
  StepSeconds(0.2);
  // Calling the handler directly goes past the collider, so this checks that the mole itself
  // refuses a hit once hittable is false.
  held->OnMouseDown();  // a second hit while it sinks
  EXPECT_EQ(held->lives, 1) << "the second life is never used";
  EXPECT_EQ(held->spriteRenderer->sprite, held->moleHatBroken);
  // With the 0.2 s before, 0.6 s have passed since the hit, enough for the 0.5 s sinking.
  StepSeconds(0.4);
  EXPECT_NEAR(MoleLocal(held.Get()).y, -256, 0.01);
}

TEST_F(WhackAMoleTest, PlainMolesAreNeverBombsAtRateZeroAndAQuarterWearAHat) {
  MoleController* g = Made();
  ASSERT_TRUE(g);
  OnEveryMole* m = g->moles[0].Get();
  int hats = 0, bombs = 0;
  const int draws = 800;
  for (int i = 0; i < draws; ++i) {
    // Draws a new kind for the same mole without running a game, so 800 draws need no time to
    // pass.
    m->CreateNext();
    hats += m->moleType == MoleType::HardHat;
    bombs += m->moleType == MoleType::Bomb;
    EXPECT_EQ(m->lives, m->moleType == MoleType::HardHat ? 2 : 1);
  }
  EXPECT_EQ(bombs, 0);
  // About 200 hats are expected; from 168 to 232 pass.
  EXPECT_NEAR(hats / double(draws), 0.25, 0.04);
  EXPECT_FALSE(m->animator->Enabled());
  // A template that sets a bomb rate gets bombs: the fuse burns and a hit sets off the fireworks.
  m->bombRate = 1;
  m->CreateNext();
  EXPECT_EQ(m->moleType, MoleType::Bomb);
  EXPECT_TRUE(m->animator->Enabled());
  m->OnMouseDown();
  EXPECT_TRUE(Logged("烟花效果触发！"));
}

TEST_F(WhackAMoleTest, TheSkipReportsOnceAndNothingAfter) {
  struct Case {
    const char* what;
    bool afterTheEnd;  // skipped while the end notice shows
  };
  for (const Case c : {Case{"mid-game", false}, Case{"during the end notice", true}}) {
    SCOPED_TRACE(c.what);
    const int before = Finishes();
    engine::Ref<MoleController> g = Started();
    ASSERT_TRUE(g);
    StepSeconds(1);
    if (c.afterTheEnd) {
      // Ends the game by hand, and the skip then comes 0.5 s into the notice, while the game's own
      // delayed report is still pending.
      g->GameOver(MoleController::kAllHit);
      StepSeconds(0.5);
    }
    ASSERT_TRUE(g);
    Call(EnumGeneral::BtnSkip_OnClick);
    Step();
    EXPECT_FALSE(g);
    EXPECT_EQ(Finishes(), before + 1);
    // Longer than the end delay, so a delayed report that survived the skip would have been
    // counted by now.
    StepSeconds(MoleController::kEndDelay + 1);
    EXPECT_EQ(Finishes(), before + 1) << "no later report";
    Driver().UninstallAllGame();
    Step();
  }
}

TEST_F(WhackAMoleTest, AFieldOfUnderTwoMolesEndsTheGameInsteadOfFormingAGroup) {
  // One mole and none are both too few, since a group needs at least the right mole and a
  // distractor.
  for (size_t kept : {size_t{1}, size_t{0}}) {
    SCOPED_TRACE(kept);
    const int before = Finishes();
    engine::Ref<MoleController> g(Made());
    ASSERT_TRUE(g);
    // Cut down before the first update, which is when the field is checked and the game would form
    // its group.
    g->moles.resize(kept);
    Step();
    EXPECT_TRUE(Logged("只，凑不成一组：结束"));
    EXPECT_FALSE(Logged("[MoleController] 题目["));
    // The first step logs the end; by this second one the game has reported and is destroyed,
    // without the usual notice delay.
    Step();
    EXPECT_FALSE(g);
    EXPECT_EQ(Finishes(), before + 1);
    StepSeconds(2);
    EXPECT_EQ(Finishes(), before + 1);
    Driver().UninstallAllGame();
    Step();
  }
}
