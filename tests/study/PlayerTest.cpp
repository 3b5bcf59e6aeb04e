// The child's character on a hand-built road (a floor tagged "Ground" whose top is y 0), made
// from its prefab: jump values, the apex, landings, walking by itself and pushed, the arrow kind,
// the rank title under its feet, the dress and the link events. The clock is stepped by hand.
#include <cmath>
#include <string>
#include <vector>

#include "data/UserType.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prototype.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "services/HEvent.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;

namespace {

// The tests build a floor and a character, then call the character's methods directly and step
// frames to see what movement, animation and events follow. Land is used where a test needs the
// character at rest on the ground.
class PlayerTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    StudyTest::SetUp();
    // The physics world is asked for before a test makes colliders; its return value is not
    // needed.
    engine::Physics2D::For(engine);
  }

  // The road's floor, its top at y `top`.
  void Floor(float top = 0) {
    auto* g = engine::GameObject::Create(u"地面");
    g->SetTag(u"Ground");
    // The box is one unit high and placed by its centre, so the centre lies half a unit under the
    // top: for a top at 0 it reaches from -1 to 0. It is 200 wide, which leaves the walks plenty
    // of room.
    g->SetPosition({0, top - 0.5f, 0});
    g->AddComponent<engine::BoxCollider2D>()->size = {200, 1};
    made_.emplace_back(g);
  }
  // The character from its prefab, standing on the floor at x 0, started.
  Player* Character() {
    auto model = Facade().MyLoad<engine::Template>(u"角色-路面/角色", UserType::CurrentScene);
    // A fatal assertion cannot be used in a function that returns a value, so a missing prefab is
    // recorded here and null is returned. The callers assert the pointer.
    EXPECT_TRUE(model && model->Root());
    if (!model || !model->Root()) return nullptr;
    engine::GameObject* g = engine::Instantiate(model->Root());
    // The small gap keeps the feet from starting inside the floor. The character drops through it,
    // which is why tests that need contact call Land first.
    g->SetPosition({0, 0.02f, 0});
    made_.emplace_back(g);
    Step();
    return g->GetComponent<Player>();
  }
  // Frames until the character stands (after a jump), at most `frames`.
  void Land(Player* p, int frames = 180) {
    // Reaching the frame limit is no failure here, so a test that depends on the landing checks
    // LastMoveBelow itself afterwards.
    for (int i = 0; i < frames && (p->IsJumping() || !p->LastMoveBelow()); ++i) Step();
  }
  static engine::TextMesh* Label(engine::GameObject* g) {
    return g ? g->GetComponentInChildren<engine::TextMesh>(true) : nullptr;
  }

  std::vector<engine::Ref<engine::GameObject>> made_;
};

TEST_F(PlayerTest, JumpValuesComeFromTheJumpShape) {
  struct Row {
    float maxHeight, minHeight, apex;
    float gravity, maxVelocity, minVelocity;
  };
  // The numbers follow from free fall: height 3 in 0.4 seconds needs gravity -2*3/0.16 = -37.5 and
  // a start speed of 37.5*0.4 = 15. The smallest jump of 1 needs the root of 2*37.5*1, about 8.66.
  const Row rows[] = {{3, 1, 0.4f, -37.5f, 15, 8.66f}, {4, 1, 0.5f, -32, 16, 8}};
  Floor();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.maxHeight);
    auto* g = engine::GameObject::Create(u"角色");
    made_.emplace_back(g);
    // The object is off while the three shape fields are filled in, so the component starts with
    // these values and not with its defaults.
    g->SetActive(false);
    auto* p = g->AddComponent<Player>();
    p->maxJumpHeight = row.maxHeight;
    p->minJumpHeight = row.minHeight;
    p->timeToJumpApex = row.apex;
    g->SetActive(true);
    Step();
    EXPECT_NEAR(p->gravity, row.gravity, 1e-3);
    EXPECT_NEAR(p->maxJumpVelocity, row.maxVelocity, 1e-3);
    EXPECT_NEAR(p->_jumpVelocityDefaultValue, row.maxVelocity, 1e-3);
    // The tolerance is wider than above because 8.66 is a rounded root.
    EXPECT_NEAR(p->minJumpVelocity, row.minVelocity, 0.01);
  }
}

TEST_F(PlayerTest, AJumpSpeedsUpOnceAtItsTopAndEachLandingIsHeardOnce) {
  Floor();
  Player* p = Character();
  ASSERT_TRUE(p);
  Land(p);
  ASSERT_TRUE(p->LastMoveBelow()) << "it stands on the floor";
  int landings = 0;
  // The listener belongs to the returned connection, which is kept for one round of the loop. With
  // two listeners alive, the second landing would count twice and the comparison with the jump's
  // number would fail.
  auto listen = [&] {
    return HEvent::Me().Connect(u"CharacterLanded", [&] { ++landings; });
  };
  for (int jump = 1; jump <= 2; ++jump) {
    SCOPED_TRACE(jump);
    engine::Connection heard = listen();
    messages.clear();
    p->Jump();
    EXPECT_NEAR(p->velocity.y, 15, 1e-4);
    float before = p->velocity.y;
    float boost = 0;
    for (int i = 0; i < 120 && p->IsJumping(); ++i) {
      Step();
      // Catches the one frame in which the upward speed turns downward and keeps its change of
      // speed. An ordinary frame takes off just gravity's share, so the extra 8 shows up here.
      if (before > 0 && p->velocity.y < 0 && boost == 0) boost = before - p->velocity.y;
      before = p->velocity.y;
    }
    EXPECT_FALSE(p->IsJumping()) << "landed";
    EXPECT_EQ(CountLogged("增加下落速度"), 1);
    EXPECT_NEAR(boost, 8 + 37.5f * kFrame, 0.05) << "gravity's step and 8 more at the top";
    EXPECT_EQ(CountLogged("碰到地面了"), 1);
    EXPECT_EQ(landings, jump);
    Land(p);
  }
  // Touching the ground again without a jump raises nothing.
  engine::Connection heard = listen();
  // Lifted without Jump, the character falls and touches the ground while not jumping. The count
  // has to stay at 2.
  p->gameObject()->SetPosition({0, 0.6f, 0});
  Land(p);
  // More frames follow, so an event raised late would still be counted.
  Step(30);
  EXPECT_EQ(landings, 2);
}

TEST_F(PlayerTest, AutoModeOnlyChangesWhileStanding) {
  struct Row {
    const char* what;
    float animSpeed;
    bool showBtnMove;
    float expectSpeed, expectInput;
    const char* log;
  };
  // The speed tells the states apart: 0 is standing, 3 walking by itself, and a value such as 0.5
  // a push. The input starts at 0.8 in each row, so it shows whether the call cleared it.
  const Row rows[] = {
      {"standing, no move button: walks by itself", 0, false, 3, 0.8f, "auto控制"},
      {"standing, move button: the child steers", 0, true, 0, 0, "manual控制"},
      {"walking by itself: unchanged", 3, true, 3, 0.8f, nullptr},
      {"pushed: unchanged", 0.5f, false, 0.5f, 0.8f, nullptr},
  };
  Floor();
  Player* p = Character();
  ASSERT_TRUE(p);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    messages.clear();
    p->_animSpeed = row.animSpeed;
    p->input = {0.8f, 0};
    p->ToggleAutoMode(row.showBtnMove);
    EXPECT_EQ(p->_animSpeed, row.expectSpeed);
    EXPECT_EQ(p->input.x, row.expectInput);
    // A row without a log text expects neither line, because the null pointer makes both expected
    // values false.
    EXPECT_EQ(Logged("auto控制"), row.log && std::string(row.log) == "auto控制");
    EXPECT_EQ(Logged("manual控制"), row.log && std::string(row.log) == "manual控制");
    p->StopMove();
  }
}

TEST_F(PlayerTest, TheAutomaticWalkIsSlowerForACharacterWithARadical) {
  struct Row {
    const char16_t* word;
    float speed;
  };
  const Row rows[] = {{u"天", 5.6f}, {u"你", 3.5f}};
  Floor();
  Player* p = Character();
  ASSERT_TRUE(p);
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.word));
    SetPref(u"当前字", row.word);
    HPrefs::Me().EmptyCurrentWordAvailable();
    // ToggleAutoMode changes nothing while the character moves, so the walk of the row before must
    // be stopped first. Passing false then starts the automatic walk.
    p->StopMove();
    p->ToggleAutoMode(false);
    const float x0 = p->gameObject()->Position().x;
    StepSeconds(2);
    EXPECT_NEAR(p->velocity.x, row.speed, 0.01);
    // Two seconds at full speed would be twice this distance, 11.2 for 天. Asking for more than
    // half leaves room for getting up to speed.
    EXPECT_GT(p->gameObject()->Position().x, x0 + row.speed) << "it walked";
    EXPECT_TRUE(p->LastMoveBelow());
  }
}

TEST_F(PlayerTest, PushesDecayAndAForcedStopBlocksThemUntilTheMoveButton) {
  struct Row {
    const char* what;
    void (Player::*push)();
    float start, seconds;
  };
  // A tap starts at 8 and fades within one second; a double tap starts faster, at 9.6, and fades
  // in half the time.
  const Row rows[] = {{"one tap", &Player::MoveClick, 8, 1.0f},
                      {"double tap", &Player::MoveOnDoubleClick, 9.6f, 0.5f}};
  Floor();
  Player* p = Character();
  ASSERT_TRUE(p);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    (p->*row.push)();
    EXPECT_NEAR(p->velocity.x, row.start, 1e-4);
    Step();
    EXPECT_GT(p->velocity.x, 0);
    EXPECT_LT(p->velocity.x, row.start);
    // The extra 0.05 seconds carries the clock past the end of the fade.
    StepSeconds(row.seconds + 0.05);
    EXPECT_NEAR(p->velocity.x, 0, 1e-3) << "back to standing";
  }
  // A tap is ignored while walking by itself.
  p->AutoMove();
  // The 1 is a marker: a tap that was accepted would put 8 in its place.
  p->velocity.x = 1;
  p->MoveClick();
  EXPECT_EQ(p->velocity.x, 1);
  p->StopMove();

  p->MoveClick();
  Step();
  p->ForceStopMove();
  EXPECT_EQ(p->velocity.x, 0);
  // A fade still running would write a new speed in this frame, so the zero is checked again after
  // it.
  Step();
  EXPECT_NEAR(p->velocity.x, 0, 1e-4) << "the push's tween is gone";
  for (auto push : {&Player::MoveClick, &Player::MoveOnDoubleClick}) {
    (p->*push)();
    EXPECT_EQ(p->velocity.x, 0) << "blocked";
  }
  // MoveRight lifts the block left by the forced stop and takes effect at once, with full input
  // and a speed of 8.
  p->MoveRight();
  EXPECT_FALSE(p->_shouldStopImmediately);
  EXPECT_EQ(p->input.x, 1);
  EXPECT_EQ(p->velocity.x, 8);
  // The animation speed of steered walking stays in this range, apart from the 3 that marks
  // walking by itself.
  EXPECT_GT(p->_animSpeed, 0);
  EXPECT_LE(p->_animSpeed, 1);
  // An ordinary stop does not set the block, so the tap after it is accepted.
  p->StopMove();
  p->MoveClick();
  EXPECT_EQ(p->velocity.x, 8) << "pushes work again";
}

TEST_F(PlayerTest, TheArrowKindWrapsAndIsStored) {
  struct Row {
    int from, to;
    const char16_t* label;
  };
  // The kinds run 0 金, 1 木, 2 水, 3 火, 4 土. Each row gives the kind before and after one change,
  // and the first one steps from the end back to the start.
  const Row rows[] = {{4, 0, u"金"}, {0, 1, u"木"}, {2, 3, u"火"}, {3, 4, u"土"}};
  Floor();
  Player* p = Character();
  ASSERT_TRUE(p);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.from);
    p->arrowType = static_cast<Player::ArrowType>(row.from);
    p->ArrowTypeChangeWhenClick();
    EXPECT_EQ(static_cast<int>(p->arrowType), row.to);
    EXPECT_EQ(HPrefs::Me().ArrowType(), row.to);
    ASSERT_TRUE(Label(p->arrowTypeText.Get()));
    EXPECT_EQ(Label(p->arrowTypeText.Get())->text, row.label);
  }
  // A number outside the five shows 木, and an unknown text below is read as kind 1, so both
  // directions share the same fallback.
  EXPECT_EQ(Player::ArrowTypeStringText(static_cast<Player::ArrowType>(7)), u"木");
  for (auto [text, kind] : {std::pair{u"水", 2}, {u"火", 3}, {u"土", 4}, {u"金", 0}, {u"木", 1},
                            {u"?", 1}})
    EXPECT_EQ(static_cast<int>(Player::GetTypeByString(text)), kind);
  // A new character reads the stored kind.
  HPrefs::Me().SetArrowType(2);
  Player* q = Character();
  ASSERT_TRUE(q);
  EXPECT_EQ(q->arrowType, Player::ArrowType::shui);
  // A broken stored kind is logged and shows 木; the next change wraps it into the five.
  HPrefs::Me().SetArrowType(9);
  Player* r = Character();
  ASSERT_TRUE(r);
  EXPECT_TRUE(Logged("箭矢类型 9 is no kind"));
  EXPECT_EQ(Label(r->arrowTypeText.Get())->text, u"木");
  // From the broken 9 the next kind is 0, the same as from 4, and the stored value is valid again.
  r->ArrowTypeChangeWhenClick();
  EXPECT_EQ(HPrefs::Me().ArrowType(), 0);
}

TEST_F(PlayerTest, AChargedJumpGrowsWhileHeldAndFallsBackASecondAfterTheRelease) {
  Floor();
  Player* p = Character();
  ASSERT_TRUE(p);
  p->PushCheckButtonDown();
  // The hold lasts longer than the charge can grow, so the values checked next are the upper
  // limits: a speed of 1.27*15 = 19.05 and a shown number of 1.3.
  for (int i = 0; i < 120; ++i) {
    p->MaxJumpAdd();
    Step();
  }
  EXPECT_NEAR(p->maxJumpVelocity, 1.27f * 15, 1e-3);
  EXPECT_NEAR(p->_jumpNumber, 1.3f, 1e-4);
  ASSERT_TRUE(Label(p->jumpNumberText.Get()));
  EXPECT_EQ(Label(p->jumpNumberText.Get())->text, u"1.30m");
  EXPECT_FALSE(p->_isCanVibrate) << "one vibration at full charge";
  // The reset is asked for before the jump, as on a release, and works with a delay: the jump
  // still gets 19.05, and 1.1 seconds later the speed is 15 and the number 0.8.
  p->MaxJumpReset();
  p->Jump();
  EXPECT_NEAR(p->velocity.y, 1.27f * 15, 1e-3) << "the charge holds until the reset's second";
  StepSeconds(1.1);
  EXPECT_NEAR(p->maxJumpVelocity, 15, 1e-4);
  EXPECT_NEAR(p->_jumpNumber, 0.8f, 1e-6);
}

TEST_F(PlayerTest, TheShotAndTheHitFlashGoToTheBowAndEnemyPieces) {
  Floor();
  Player* p = Character();
  ASSERT_TRUE(p);
  int shots = 0, flashes = 0;
  // The character reaches the bow and the flash through these shared hooks, so counting functions
  // are enough and neither piece has to exist.
  Player::hooks().Shoot = [&] { ++shots; };
  Player::hooks().ShowShiningCircle = [&](engine::GameObject*) { ++flashes; };
  p->Shoot();
  p->_isStabbing = true;
  p->Shoot();
  EXPECT_EQ(shots, 1) << "no shot while stabbing";
  // The character is set walking first; otherwise the animation speed of 0 after the touch would
  // prove nothing.
  p->AutoMove();
  auto* enemy = engine::GameObject::Create(u"怪");
  made_.emplace_back(enemy);
  enemy->SetTag(u"Enemy");
  auto* box = enemy->AddComponent<engine::BoxCollider2D>();
  // The contact is handed over by a direct call, without waiting for physics. It throws the
  // character back at -5 and marks the touch until OnEnemyExit.
  p->OnEnemyStay(*box);
  EXPECT_EQ(flashes, 1);
  EXPECT_TRUE(p->_isTouchEnemy);
  EXPECT_EQ(p->velocity.x, -5);
  EXPECT_EQ(p->_animSpeed, 0) << "stopped";
  EXPECT_TRUE(Logged("碰到怪物了"));
  // A value unlike the constant is put in, so the check shows that leaving the enemy restores the
  // walking speed.
  p->moveSpeed = 2;
  p->OnEnemyExit();
  EXPECT_FALSE(p->_isTouchEnemy);
  EXPECT_EQ(p->moveSpeed, Player::MOVE_SPEED);
}

TEST_F(PlayerTest, RightAndWrongAnswersShowOnTheCharacter) {
  struct Row {
    const char* what;
    void (Player::*react)();
    const char* state;
  };
  const Row rows[] = {{"right", &Player::OnHappy, "Kaixin"},
                      {"wrong", &Player::OnSad, "Cuole"},
                      {"bored", &Player::OnBoring, "Wuliao"}};
  Floor();
  Player* p = Character();
  ASSERT_TRUE(p && p->Animator());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    (p->*row.react)();
    // The animator gets two frames to enter the state; three seconds later it must have come back
    // without another call.
    Step(2);
    EXPECT_EQ(p->Animator()->CurrentStateName(), row.state);
    StepSeconds(3);
    EXPECT_EQ(p->Animator()->CurrentStateName(), "Idle") << "back to standing";
  }
  p->AutoMove();
  Step(2);
  // The animator's parameter carries the 3 of walking by itself, and the looping step sound runs
  // until StopMove.
  EXPECT_EQ(p->Animator()->GetFloat("Speed"), 3);
  EXPECT_EQ(p->Animator()->CurrentStateName(), "Walk");
  auto* steps = p->GetComponent<engine::AudioSource>();
  ASSERT_TRUE(steps);
  EXPECT_EQ(steps->Clip(), HZuvo::Me().GetAudioBySO(12, 18)) << "the walking sound";
  EXPECT_TRUE(steps->IsPlaying() && steps->Loop());
  EXPECT_NEAR(steps->Volume(), 0.3f, 1e-6);
  p->StopMove();
  EXPECT_FALSE(steps->IsPlaying());
}

TEST_F(PlayerTest, TheFootTipIsSixTenthsWiderPerCharacter) {
  struct Row {
    const char16_t* title;
    float width;
  };
  // The widths are 1.6 per character: 4*1.6 = 6.4 and 5*1.6 = 8. The second title is shown on the
  // same character, so it must replace the first in the name, the text and the width.
  const Row rows[] = {{u"头名秀才", 6.4f}, {u"同进士出身", 8.0f}};
  Floor();
  Player* p = Character();
  ASSERT_TRUE(p);
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.title));
    p->ShowLevel(row.title);
    engine::GameObject* tip = p->showingLevel.Get();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->Name(), row.title);
    EXPECT_EQ(p->FootTipText(), row.title);
    auto* bg = tip->GetComponentInChildren<engine::SpriteRenderer>(true);
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->drawMode, engine::SpriteRenderer::DrawMode::Sliced);
    EXPECT_NEAR(bg->size.x, row.width, 1e-4);
    EXPECT_NEAR(bg->size.y, 1.53f, 1e-4);
  }
}

TEST_F(PlayerTest, SwitchingTheDressTwiceReturnsToTheFirst) {
  struct Row {
    const char16_t* stored;
    const char16_t* other;
  };
  const Row rows[] = {{u"男", u"女"}, {u"女", u"男"}};
  Floor();
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.stored));
    // The preference is stored before the character is made and is also applied by hand below, so
    // the starting dress is known in both rows.
    SetPref(u"性别", row.stored);
    Player* p = Character();
    ASSERT_TRUE(p);
    auto* dress = p->GetComponent<MakeupBoyAndGirl>();
    ASSERT_TRUE(dress);
    ASSERT_FALSE(dress->makeups.empty());
    dress->ApplyStoredGender();
    const bool boy = std::u16string_view(row.stored) == u"男";
    EXPECT_EQ(dress->IsBoy(), boy);
    // Gives one key per dress entry, with an empty text where a renderer or sprite is absent. The
    // places stay aligned, so two lists can be compared as a whole.
    auto sprites = [&] {
      std::vector<std::string> keys;
      for (const MakeupEntry& e : dress->makeups)
        keys.push_back(e.renderer && e.renderer->sprite ? e.renderer->sprite->Key() : "");
      return keys;
    };
    auto chest = [&] {
      for (const MakeupEntry& e : dress->makeups)
        if (e.renderer && e.renderer->gameObject()->Name() == MakeupBoyAndGirl::kChestSprite)
          return e.renderer->gameObject()->LocalPosition();
      // A place far from the expected ones, so a dress without the chest piece fails the position
      // checks.
      return engine::Vec3{9, 9, 9};
    };
    const std::vector<std::string> first = sprites();
    const engine::Vec3 chestFirst = chest();
    // The chest piece is moved along with the dress: x is -0.026 for the boy and -0.001 for the
    // girl.
    EXPECT_NEAR(chestFirst.x, boy ? -0.026f : -0.001f, 1e-5);
    p->OnTap();
    EXPECT_EQ(dress->IsBoy(), !boy);
    EXPECT_EQ(HPrefs::Me().PlayerGender(), row.other);
    EXPECT_NE(sprites(), first);
    // By now the dress is the other one, so a row that began as a boy expects the girl's height of
    // 0.133 and the other row 0.145.
    EXPECT_NEAR(chest().y, boy ? 0.133f : 0.145f, 1e-5);
    dress->SwitchGender();
    EXPECT_EQ(dress->IsBoy(), boy);
    EXPECT_EQ(HPrefs::Me().PlayerGender(), row.stored);
    EXPECT_EQ(sprites(), first);
    EXPECT_EQ(chest(), chestFirst);
  }
}

TEST_F(PlayerTest, ALinkHidesTheFootTipAndMovesTheCharacterToTheDefaultLayer) {
  FlowLineStudySceneMono* scene = Host();
  Floor();
  Player* p = Character();
  ASSERT_TRUE(p);
  // The character is entered in the host by hand, since it was made from the prefab and not loaded
  // with a scene.
  scene->player.Reset(p);
  auto* group = p->GetComponent<engine::SortingGroup>();
  ASSERT_TRUE(group);
  EXPECT_EQ(group->sortingLayerName, "古变今");
  scene->RaiseStartLink();
  EXPECT_EQ(group->sortingLayerName, "Default");
  EXPECT_FALSE(p->showingLevel->ActiveSelf());
  scene->RaiseEndLink();
  EXPECT_EQ(group->sortingLayerName, "古变今");
  EXPECT_TRUE(p->showingLevel->ActiveSelf());
  // A character that starts while a link plays (a resumed lesson) takes the link's state.
  scene->RaiseStartLink();
  Player* late = Character();
  ASSERT_TRUE(late);
  EXPECT_EQ(late->GetComponent<engine::SortingGroup>()->sortingLayerName, "Default");
  EXPECT_FALSE(late->showingLevel->ActiveSelf());
  scene->RaiseEndLink();
  // A character that started during a link must still know its own layer and return to it,
  // although "Default" was the first one it showed.
  EXPECT_EQ(late->GetComponent<engine::SortingGroup>()->sortingLayerName, "古变今");
  engine::DestroyImmediate(late->gameObject());
  // A character that went is skipped.
  engine::DestroyImmediate(p->gameObject());
  // Both characters are destroyed by now. Nothing is compared here: the two events only have to
  // run without touching them.
  scene->RaiseStartLink();
  scene->RaiseEndLink();
}

TEST_F(PlayerTest, TheStudySceneShowsItsDressedCharacterAndTheRoadDoorStopsItOnceLanded) {
  SetPref(u"性别", u"男");
  FlowLineStudySceneMono* scene = Load(u"03识字模块");
  ASSERT_TRUE(scene);
  Player* p = scene->player.Get();
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->gameObject()->ActiveInHierarchy()) << "shown by the first run";
  EXPECT_TRUE(p->GetComponent<MakeupBoyAndGirl>()->IsBoy());
  // The floor's top is put at the height where the scene placed the character.
  Floor(p->gameObject()->Position().y);
  Land(p);
  ASSERT_TRUE(p->LastMoveBelow());
  p->Jump();
  Step();
  // One frame after the jump the character is still in the air, so the link's start finds it there
  // and logs that.
  Call(EnumGeneral::OnLinkStart);
  EXPECT_TRUE(Logged("还在空中"));
  Land(p);
  // The log is emptied and the walk started anew, so the landing line and the stop can only come
  // from the second call.
  messages.clear();
  p->StopMove();
  p->AutoMove();
  Call(EnumGeneral::OnLinkStart);
  EXPECT_TRUE(Logged("落地了"));
  StepSeconds(0.3);
  EXPECT_EQ(p->_animSpeed, 0);
  // The stop is the forced kind, so pushes stay blocked until the move button is used.
  EXPECT_TRUE(p->_shouldStopImmediately);
}

TEST_F(PlayerTest, AReviewSceneHasNoCharacter) {
  FlowLineStudySceneMono* scene = Load(u"03小狗场景");
  ASSERT_TRUE(scene);
  // The scene itself loads, but its player reference stays empty, so code that reads it has to
  // allow for null.
  EXPECT_FALSE(scene->player.Get());
}

}  // namespace
