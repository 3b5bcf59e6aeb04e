// Road enemies placed from the "古精" template on the real study screen: removal when the road
// resumes whatever the stored monster setting, coins by how an enemy was beaten, one death event,
// two enemies meeting with and without a master, the master at the character, a tap's jump, the
// death sequence's timings by kind, and the character's push inside an enemy. The clock is
// stepped by hand.
#include <string>
#include <vector>

#include "engine/core/PositionConstraint.h"
#include "engine/core/Prototype.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteSkin.h"
#include "engine/render/TextMesh.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/ui/Image.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"
#include "study/BrickRegistration.h"
#include "study/EnemyAIMono.h"
#include "study/EnemyDie.h"
#include "study/EnemyRegistration.h"
#include "study/Health.h"
#include "study/LevelScoreBar.h"
#include "study/LinkDoorRegistration.h"
#include "study/LinkTriggerDetector.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;

namespace {

constexpr float kStandY = -3.2f;  // the enemy's middle when its feet are on the road

class EnemiesTest : public zuvotest::StudyTest {
 protected:
  // The component types are registered before Load, so they are known when the scene and the enemy
  // template are built. ClearX comes after Load because it searches the colliders of the loaded
  // road.
  void SetUp() override {
    StudyTest::SetUp();
    engine::ComponentType::Register<engine::PositionConstraint>("PositionConstraint");
    engine::TweenAnimation::Register();
    engine::ComponentType::Register<engine::SpriteSkin>("SpriteSkin");
    RegisterBricks();
    RegisterLinkDoors();
    RegisterEnemies();
    scene_ = Load(u"03识字模块");
    ASSERT_TRUE(scene_);
    farX_ = ClearX();
    // The lesson's first link waits for its "完成": no link starts or ends under the tests.
    for (int i = 0; i < 600 && LivePlaceholder().empty(); ++i) Step();
    ASSERT_FALSE(LivePlaceholder().empty());
  }

  // A "古精" from its template at x; started (its health full) before it is returned.
  EnemyAIMono* Place(float x, bool facingLeft = false) {
    // The flip comes before the step, so a left-facing enemy already looks left in its first
    // frame. Tests that need it to walk set stopMoving to false afterwards. Returns null when the
    // template cannot be loaded, hence the ASSERT_TRUE after most calls.
    auto t = Facade().MyLoad<engine::Template>(u"跨场景的资源/敌人/古精", UserType::CurrentScene);
    EXPECT_TRUE(t && t->Root());
    if (!t || !t->Root()) return nullptr;
    engine::GameObject* g = engine::Instantiate(t->Root(), {x, kStandY, 0});
    auto* e = g->GetComponent<EnemyAIMono>();
    if (facingLeft) e->Flip();
    Step();
    return e;
  }
  static Health* HealthOf(EnemyAIMono* e) { return e->GetComponent<Health>(); }
  static bool MarkShown(EnemyAIMono* e) { return e->belongingMark->ActiveSelf(); }
  float Score() { return scene_->scoreBar->_scoreValue; }
  // Counts the scene object's direct children whose names start with "gold.", leaving out those
  // already due for destruction, so a coin stops counting in the frame it is destroyed.
  int GoldCoins() {
    int n = 0;
    for (const auto& c : scene_->gameObject()->Children())
      n += c->Name().starts_with(u"gold.") && !c->IsDestroyPending();
    return n;
  }
  // Matches by prefix, so a suffix added to a copy's name does not hide it. Gives the first match
  // among the root objects of the loaded scenes, or null.
  static engine::GameObject* Root(std::u16string_view prefix) {
    for (engine::Scene* s : engine::Engine::Current().World().LoadedScenes())
      for (engine::GameObject* g : s->RootObjects())
        if (g->Name().starts_with(prefix) && !g->IsDestroyPending()) return g;
    return nullptr;
  }
  double Now() { return engine.Time().TimeSeconds(); }
  // A stretch of road ahead of the character with no door within `clear` of x.
  static float ClearX(float clear = 8) {
    // Tries x = 6, 7, 8 and so on up to 199 and takes the first place where no collider tagged
    // "Token" overlaps the circle. If none qualifies, the result is 6.
    for (float x = 6; x < 200; x += 1) {
      bool door = false;
      for (engine::Collider2D* c :
           engine::Physics2D::Current().OverlapCircleAll({x, kStandY}, clear))
        door = door || c->gameObject()->CompareTag(u"Token");
      if (!door) return x;
    }
    return 6;
  }
  // The nearest road door ahead of the character, shown as the road shows it after a link.
  static LinkTriggerDetector* DoorAhead() {
    // Searches inactive doors too, since a door may be hidden until Show is called on it. Ahead
    // means x above 0, and the smallest such x wins. Null when there is no door.
    LinkTriggerDetector* best = nullptr;
    for (engine::Scene* sc : engine::Engine::Current().World().LoadedScenes())
      for (engine::GameObject* g : sc->RootObjects())
        for (LinkTriggerDetector* d : g->GetComponentsInChildren<LinkTriggerDetector>(true)) {
          const float x = d->gameObject()->Position().x;
          if (x > 0 && (!best || x < best->gameObject()->Position().x)) best = d;
        }
    if (best) best->Show();
    return best;
  }

  FlowLineStudySceneMono* scene_ = nullptr;
  float farX_ = 0;  // a clear place well away from the character
};

TEST_F(EnemiesTest, AnyStoredMonsterSettingRemovesTheEnemyWhenTheRoadResumes) {
  const char16_t* stored[] = {u"true", u"True", u"1", u"false", u"abc", nullptr};
  for (const char16_t* value : stored) {
    SCOPED_TRACE(value ? engine::ToUtf8(value) : "unset");
    if (value) SetPref(u"路面上会有怪物_bool", value);
    EnemyAIMono* e = Place(farX_);
    ASSERT_TRUE(e);
    // The Ref turns null once the object is destroyed, so it can still be asked after the road has
    // resumed, when the plain pointer would dangle.
    engine::Ref<engine::GameObject> enemy(e->gameObject());
    scene_->RaiseStartLink();
    EXPECT_FALSE(enemy->ActiveSelf()) << "a link hides it";
    // The log keeps the lines of earlier rows, so the check compares with the count taken just
    // before the road resumes.
    const int before = CountLogged("不显示怪物，所以直接删除");
    scene_->RaiseEndLink();
    Step();
    EXPECT_FALSE(enemy.Get());
    EXPECT_EQ(CountLogged("不显示怪物，所以直接删除"), before + 1);
  }
}

TEST_F(EnemiesTest, ThreeStickHitsPayThreeGoldCoinsAndTheCharactersTouchNone) {
  struct Row {
    const char* how;
    bool touch;
    float coins;
  } rows[] = {{"three stick hits", false, 3}, {"the character's touch", true, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.how);
    EnemyAIMono* e = Place(farX_);
    ASSERT_TRUE(e);
    Health* h = HealthOf(e);
    ASSERT_EQ(h->maxHealth, 3);
    EXPECT_EQ(h->currentHealth, 3);
    engine::Ref<engine::GameObject> enemy(e->gameObject());
    const float before = Score();
    if (row.touch) {
      // The touch goes through the player's own flash, which takes the health to 0 in one call and
      // adds "_trigger" to the name. That path pays no coins.
      scene_->player->ShowShiningCircle(enemy.Get());
      EXPECT_TRUE(enemy->Name().ends_with(u"_trigger"));
    } else {
      for (int i = 0; i < 3; ++i) {
        h->TakeDamage(1);
        h->ApplyEffects(farX_, kStandY);
        Step();
      }
    }
    EXPECT_LE(h->currentHealth, 0);
    // Coins come and go while the loop runs, so the highest number seen at once is kept. The loop
    // ends when both the enemy and the coins are gone, or after 360 steps.
    int most = 0;
    for (int i = 0; i < 360 && (enemy.Get() || GoldCoins() > 0); ++i) {
      Step();
      most = std::max(most, GoldCoins());
    }
    EXPECT_FALSE(enemy.Get());
    EXPECT_EQ(most, static_cast<int>(row.coins));
    EXPECT_NEAR(Score() - before, row.coins, 1e-4);
  }
}

TEST_F(EnemiesTest, TheDeathEventIsRaisedOnceAndTheRingFollowsTheLoss) {
  EnemyAIMono* e = Place(farX_);
  ASSERT_TRUE(e);
  Health* h = HealthOf(e);
  int deaths = 0;
  h->deathEvent.AddListener([&deaths] { ++deaths; });
  // One of 3 health is lost, so after the ring's animation has run its fill is 2 / 3 = 0.667.
  h->TakeDamage(1);
  StepSeconds(0.8);
  EXPECT_NEAR(e->circleAnim->fillAmount, 2.f / 3, 1e-3) << "the ring shows what is left";
  EXPECT_EQ(deaths, 0);
  // Takes more than the 2 health left. The further hit after it lands on an enemy already at zero
  // and must not raise the event a second time.
  h->TakeDamage(5);
  Step(30);
  h->TakeDamage(1);
  Step(30);
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(e->isDead) << "the death event runs the death animation's trigger";
  EXPECT_EQ(e->gameObject()->Layer(), 5);
  EXPECT_FALSE(e->infoName->gameObject()->ActiveSelf());
}

// Two enemies 2 apart, the second turned towards the first. Each looks at every collider within
// its range and skips its own (the nearest hit is always its own box).
TEST_F(EnemiesTest, TwoFacingEnemiesMeetAndWalkOnTheSameWay) {
  // Facing is 1 for right and -1 for left. The first enemy starts at 1 and the second at -1, so in
  // the first row the first one turns and both go left, while in the second row the second turns
  // and both go right. The mark appears on the one that turned.
  struct Row {
    const char* what;
    bool firstIsMaster;
    int firstFacing, secondFacing;
    bool firstMark, secondMark;
  } rows[] = {{"no master: the first to find the other turns", false, -1, -1, true, false},
              {"the first is master: the other turns", true, 1, 1, false, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EnemyAIMono* a = Place(farX_);
    EnemyAIMono* b = Place(farX_ + 2, true);
    ASSERT_TRUE(a && b);
    // The "*主" in the object's name is what makes an enemy master, so renaming it is enough to set
    // up the second row.
    if (row.firstIsMaster) a->gameObject()->SetName(u"古精*主");
    // Both are released before the same step, so neither gets a head start in finding the other.
    a->stopMoving = b->stopMoving = false;
    Step();
    EXPECT_EQ(a->_facing, row.firstFacing);
    EXPECT_EQ(b->_facing, row.secondFacing);
    EXPECT_EQ(MarkShown(a), row.firstMark);
    EXPECT_EQ(MarkShown(b), row.secondMark);
    Step(10);
    const float va = a->rigidbody2d->Velocity().x, vb = b->rigidbody2d->Velocity().x;
    EXPECT_NEAR(va, static_cast<float>(row.firstFacing), 1e-3);
    EXPECT_NEAR(vb, va, 1e-3) << "the same way";
    // The pair has to be gone before the next row places its own at the same spot, or the new
    // enemies would meet the old ones. The step carries the destruction out.
    engine::Destroy(a->gameObject());
    engine::Destroy(b->gameObject());
    Step();
  }
  // Alone, an enemy meets nobody: it never turns on its own collider.
  EnemyAIMono* alone = Place(farX_);
  alone->stopMoving = false;
  Step(10);
  EXPECT_EQ(alone->_facing, 1);
  EXPECT_FALSE(MarkShown(alone));
}

TEST_F(EnemiesTest, ALeftFacingEnemyAtTheCharacterBecomesMasterAndIsFlashed) {
  Player* player = scene_->player.Get();
  ASSERT_TRUE(player);
  const float x = player->gameObject()->Position().x;
  // Stands 2.5 to the right of the character and looks left, so the character is in front of it as
  // soon as it may move.
  EnemyAIMono* e = Place(x + 2.5f, true);
  ASSERT_TRUE(e);
  e->stopMoving = false;
  Step();
  const std::u16string name = e->gameObject()->Name();
  EXPECT_NE(name.find(u"*主"), std::u16string::npos) << engine::ToUtf8(name);
  EXPECT_NE(name.find(u"_trigger"), std::u16string::npos) << "the hit flash marks it";
  EXPECT_EQ(HealthOf(e)->currentHealth, 0) << "the flash's 3 damage";
  EXPECT_FLOAT_EQ(Player::hooks().EnemyMinRange(e->gameObject()), e->minRange);
}

TEST_F(EnemiesTest, AnEnemyWalkingIntoADoorBecomesMasterTurnsAndLightsIt) {
  LinkTriggerDetector* detector = DoorAhead();
  ASSERT_TRUE(detector && detector->triggerLight.Get());
  // Starts 1.5 to the left of the door and faces right, so it walks into the door. The loop stops
  // at the turn, or after 120 steps if there is none.
  EnemyAIMono* e = Place(detector->gameObject()->Position().x - 1.5f);
  ASSERT_TRUE(e);
  e->stopMoving = false;
  for (int i = 0; i < 120 && e->_facing == 1; ++i) Step();
  EXPECT_EQ(e->_facing, -1);
  EXPECT_NE(e->gameObject()->Name().find(u"*主"), std::u16string::npos);
  EXPECT_TRUE(engine::TweenManager::Current().IsTweening(detector->triggerLight));
}

TEST_F(EnemiesTest, ATapMakesAStandingOrWalkingEnemyJump) {
  for (bool walking : {false, true}) {
    SCOPED_TRACE(walking ? "walking" : "standing");
    EnemyAIMono* e = Place(farX_);
    ASSERT_TRUE(e);
    e->stopMoving = !walking;
    // One second lets the enemy settle on the road. The check that its vertical speed is near 0
    // then shows that the speed measured after the tap comes from the jump.
    StepSeconds(1);
    ASSERT_NEAR(e->rigidbody2d->Velocity().y, 0, 0.05) << "on the road";
    e->OnMouseDown();
    Step();
    EXPECT_GT(e->rigidbody2d->Velocity().y, 1.5f);
    EXPECT_EQ(e->animator->CurrentStateName(), "Jump");
    engine::Destroy(e->gameObject());
    Step();
  }
}

TEST_F(EnemiesTest, TheDeathSequenceKeepsItsTimingsByKind) {
  // Seconds from Die() to the first sight of the effect, the hiding, the first coin and the
  // enemy's removal. For "木精" these are 0.6, 0.5, 2.1 and 3.1, so its body disappears before its
  // effect shows.
  struct Row {
    const char16_t* kind;
    double effect, hide, coins, gone;
  } rows[] = {{u"古精", 0, 0.5, 2.0, 3.0}, {u"木精", 0.6, 0.5, 2.1, 3.1}};
  // One and a half frames at 60 per second, 0.025 s, because events are noticed only once per
  // step.
  constexpr double kTol = 1.5 / 60;
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.kind));
    EnemyAIMono* e = Place(farX_);
    ASSERT_TRUE(e);
    EnemyDie* die = e->GetComponent<EnemyDie>();
    ASSERT_EQ(die->_materials.size(), 3u) << "body and feet have their own material";
    // Both rows use the same template. The names given here, before Die(), are what makes the
    // death run as the row's kind.
    e->gameObject()->SetName(row.kind);
    e->infoName->gameObject()->SetName(row.kind);
    engine::Ref<engine::GameObject> enemy(e->gameObject());
    engine::Ref<engine::GameObject> images(die->enemyImages);
    // Shares ownership of the material, so its Strength can still be read after the enemy is
    // destroyed.
    std::shared_ptr<engine::Material> material = die->_materials[0];
    const std::u16string effectName =
        row.kind == std::u16string(u"古精") ? u"FX-敌人-古精" : u"粒子";
    // -1 means not seen yet. Each time is written once, at the first step that shows the event,
    // and a value left at -1 fails its check below.
    double effect = -1, hide = -1, coins = -1, gone = -1;
    const double t0 = Now();
    HealthOf(e)->Die();
    for (int i = 0; i < 300 && gone < 0; ++i) {
      // The time is taken before the step, so an effect created inside Die() itself is recorded at
      // 0.
      const double t = Now() - t0;
      if (effect < 0 && Root(effectName)) effect = t;
      // "古精" fades through its material, so a Strength below 1 counts as hidden. The other kind
      // has its images object switched off, which must be seen while that object still exists.
      const bool hidden = row.kind == std::u16string(u"古精")
                              ? material->GetFloat("Strength") < 1
                              : images.Get() && !images->ActiveSelf();
      if (hide < 0 && hidden) hide = t;
      if (coins < 0 && GoldCoins() > 0) coins = t;
      if (!enemy.Get()) gone = t;
      Step();
    }
    EXPECT_NEAR(effect, row.effect, kTol);
    EXPECT_NEAR(hide, row.hide, kTol);
    EXPECT_NEAR(coins, row.coins, kTol);
    EXPECT_NEAR(gone, row.gone, kTol);
    // Gives leftovers time to clear. A coin still lying there would make the next row record its
    // coins at 0.
    StepSeconds(1);
  }
}

TEST_F(EnemiesTest, AnArrowCostsOneHealthAndNamesItsHitEffectByItsKind) {
  struct Row {
    const char16_t* arrow;
    const char16_t* kind;
  } rows[] = {{u"[tag=角色射的箭-水]", u"水"},
              {u"[tag=角色射的箭-金]", u"金"},
              {u"角色射的箭-土", u"土"},
              {u"箭", u""}};
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.arrow));
    // The kind is the character after the dash, without a closing bracket: "[tag=角色射的箭-水]" gives
    // "水". A name without a dash, such as "箭", gives an empty kind, and the arrow still costs one
    // health.
    EXPECT_EQ(Health::ArrowKindOf(row.arrow), row.kind);
    EnemyAIMono* e = Place(farX_);
    ASSERT_TRUE(e);
    auto* arrow = engine::GameObject::Create(row.arrow);
    // No pooled hit effect of the kind: only the damage (the pool logs the missing template).
    HealthOf(e)->HitByArrow(*arrow);
    EXPECT_EQ(HealthOf(e)->currentHealth, 2);
    StepSeconds(0.8);
    EXPECT_NEAR(e->circleAnim->fillAmount, 2.f / 3, 1e-3);
    engine::Destroy(arrow);
    engine::Destroy(e->gameObject());
    Step();
  }
}

// Every physics step inside an enemy pushes the character back; each push replaces the last.
TEST_F(EnemiesTest, StepsInsideAnEnemyKeepOnePushOnTheCharacter) {
  Player* player = scene_->player.Get();
  ASSERT_TRUE(player);
  EnemyAIMono* e = Place(farX_);
  ASSERT_TRUE(e);
  auto* box = e->GetComponent<engine::Collider2D>();
  for (int i = 0; i < 4; ++i) {
    // The contact is reported by hand, so the enemy can stand far from the character. The push is
    // to the left, at -5.
    player->OnEnemyStay(*box);
    EXPECT_EQ(player->velocity.x, -5);
    Step();
  }
  EXPECT_TRUE(player->_isTouchEnemy);
  // Kill returns how many tweens it stopped on the player. After four contacts the answer is 1,
  // not 4, so the pushes did not pile up.
  EXPECT_EQ(engine::TweenManager::Current().Kill(engine::Ref<Player>(player)), 1);
  // Leaving has to clear the touch flag and bring back the normal walking speed, even though the
  // push was cut off just before.
  player->OnEnemyExit();
  EXPECT_FALSE(player->_isTouchEnemy);
  EXPECT_EQ(player->moveSpeed, Player::MOVE_SPEED);
}

}  // namespace
