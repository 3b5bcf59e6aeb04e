// The road's bow and arrows on the study scene's own character and HUD: the quiver from the
// stored count, pickups, shots, the arrow's ground and door contacts, the stick's line and hits,
// the element ball and the bullet. The clock is stepped by hand.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/HZuvoExtension.h"
#include "data/AllConst.h"
#include "data/UserType.h"
#include "core/Note.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/PositionConstraint.h"
#include "engine/core/Prototype.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/TweenAnimation.h"
#include "study/ArrowEffectBall.h"
#include "study/ArrowFly.h"
#include "study/BrickRegistration.h"
#include "study/CharacterAttack.h"
#include "study/EnemyRegistration.h"
#include "study/FeiHuaLingOnRoad.h"
#include "study/GiveArrow.h"
#include "study/Health.h"
#include "study/ObjectPool.h"
#include "study/OnBullet.h"
#include "study/RoadPoemRegistration.h"
#include "study/WeaponRegistration.h"
#include "study/WeaponSwitcher.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;
using Hud = FlowLineStudySceneMono;

namespace {

// Drives the road's bow, arrows, stick, element ball and bullet through a loaded study scene. Most
// tests start with Road(), which stores an arrow count, loads the scene and runs one frame, then
// take the character's attack from it and act on that. Quiver changes are collected in heard_,
// sounds are counted by finding and removing their players, and arrows come from the shared object
// pool. Time moves only when a test steps it, so the waits and frame limits are part of what is
// checked.
constexpr char16_t kCountKey[] = u"箭矢数量";

class BowArrowsTest : public zuvotest::StudyTest {
 protected:
  // The base fixture comes first, then the road's game code, so that both are in place before a
  // test loads the scene or builds a component itself.
  void SetUp() override {
    StudyTest::SetUp();
    RegisterRoadGame();
    engine::Physics2D::For(engine);
  }

  // The study screen with `stored` as the stored arrow count, its first frame run.
  Hud* Road(std::u16string_view stored) {
    // The count has to be stored before the scene loads: the character starts with the weapon that
    // this number gives.
    SetPref(kCountKey, stored);
    Hud* scene = Load(u"03识字模块");
    // EXPECT rather than ASSERT, because a gtest ASSERT needs a function returning void. A failed
    // load therefore goes on and returns null, which Attack() turns into a null attack for the
    // test's own ASSERT to stop at.
    EXPECT_TRUE(scene);
    Step();
    return scene;
  }
  // Gives null when the scene, its player or the attack component is missing, so one ASSERT_TRUE
  // on the result covers all three.
  CharacterAttack* Attack(Hud* scene) {
    Player* p = scene ? scene->player.Get() : nullptr;
    return p ? p->GetComponent<CharacterAttack>() : nullptr;
  }
  // What the attack raised, in order.
  std::vector<std::pair<int, int>> Listen(CharacterAttack* attack) {
    heard_.clear();
    // The listener stays on the attack and writes to the fixture's heard_, so call this once per
    // attack; a second call would record each change twice. Called after Road(), it leaves out
    // whatever was raised during start-up.
    attack->ArrowCountChanged.Add([this](int change, int total) { heard_.push_back({change, total}); });
    return {};
  }
  // The scene must not be null here. A missing switcher fails the expectation but is still
  // returned as null.
  static WeaponSwitcher* Switcher(Hud* scene) {
    engine::GameObject* g = scene->weaponController.Get();
    auto* w = g ? g->GetComponent<WeaponSwitcher>() : nullptr;
    EXPECT_TRUE(w);
    return w;
  }
  static std::u16string ButtonCount(Hud* scene) {
    engine::GameObject* b = scene->btnPlayerAttack.Get();
    engine::GameObject* n = b ? b->Find(u"数量") : nullptr;
    auto* t = n ? n->GetComponent<engine::Text>() : nullptr;
    // "?" marks a missing button, child or text, so it can't be mistaken for an empty label or a
    // count of 0.
    return t ? t->text : u"?";
  }
  static bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->ActiveSelf(); }
  static std::vector<engine::GameObject*> Live(std::u16string_view tag) {
    ObjectPool* pool = ObjectPool::Instance().Get();
    std::vector<engine::GameObject*> out;
    if (!pool) return out;
    // The pool also lists objects that are switched off and waiting for reuse; the active flag
    // separates the arrows in use from those.
    for (engine::GameObject* g : pool->PooledObjects(tag))
      if (g->ActiveSelf()) out.push_back(g);
    return out;
  }
  // Clips played since the last call that are (group 12, index).
  int Played(int index) {
    // If this clip were missing, a player without a clip would compare equal to it, so a test that
    // relies on a count should also check that the clip exists.
    auto clip = HZuvo::Me().GetAudioBySO(12, index);
    int n = 0;
    for (engine::GameObject* g : engine::GameObject::FindGameObjectsWithTag(AllConst::Tag_AudioPlayer)) {
      auto* a = g->GetComponent<engine::AudioSource>();
      // A player destroyed here can still be found until the frame ends. Skipping pending ones
      // keeps a second call in the same frame from counting the same sound again.
      if (a && a->Clip() == clip && !g->IsDestroyPending()) {
        ++n;
        engine::Destroy(g);
      }
    }
    return n;
  }
  // Steps `seconds`, counting the (12, index) clips started meanwhile (their players go soon).
  int PlayedWhile(double seconds, int index) {
    int n = 0;
    // The tiny subtraction absorbs rounding in the summed clock. With frames of 1/60 s, 4 seconds
    // are 240 steps; without it a sum just under 4 would add one more.
    const double end = engine.Time().UnscaledTimeSeconds() + seconds - 1e-9;
    while (engine.Time().UnscaledTimeSeconds() < end) {
      Step();
      // Counted after each step, because a player that starts and ends between two checks would be
      // missed if the count were taken once at the end.
      n += Played(index);
    }
    return n;
  }
  // A solid box at `at` with `size`, tagged, on layer 0 (static: no body).
  engine::GameObject* Box(std::u16string tag, engine::Vec3 at, engine::Vec2 size, bool trigger,
                          int layer = 0) {
    auto* g = engine::GameObject::Create(tag + u"-盒");
    g->SetTag(tag);
    g->SetLayer(layer);
    g->SetPosition(at);
    auto* box = g->AddComponent<engine::BoxCollider2D>();
    box->size = size;
    box->isTrigger = trigger;
    return g;
  }
  engine::GameObject* PullArrow(CharacterAttack* attack, engine::Vec3 at) {
    // Goes straight to the pool and past ShootArrow(), so the quiver doesn't change and no
    // animation is needed. The flight starts from the given point.
    engine::GameObject* g = ObjectPool::Instance()->PullFromPool(attack->ArrowTag(), at);
    EXPECT_TRUE(g);
    return g;
  }

  // Pairs of (change, total) in the order raised: a pickup that makes the quiver 2 is {1, 2}, the
  // last shot is {-1, 0}.
  std::vector<std::pair<int, int>> heard_;
};

TEST_F(BowArrowsTest, TheStoredCountStartsTheWeaponsAsZeroToThree) {
  struct Row {
    const char16_t* stored;
    int count;
    bool stick;
  };
  // "-2" used to stay negative (three pickups for one arrow).
  const Row rows[] = {{u"7", 3, false}, {u"abc", 0, true}, {u"-2", 0, true}, {u"2", 2, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.stored));
    // Each row loads the scene afresh, since the stored count takes effect at start.
    Hud* scene = Road(row.stored);
    CharacterAttack* attack = Attack(scene);
    ASSERT_TRUE(attack);
    EXPECT_EQ(attack->_arrowCount, row.count);
    EXPECT_EQ(attack->GetTotalArrowCount(), row.count);
    EXPECT_EQ(Shown(attack->meleeWeapon), row.stick);
    EXPECT_EQ(Shown(attack->bowWeapon), !row.stick);
    EXPECT_EQ(scene->btnPlayerAttack->Name(), row.stick ? u"棍子" : u"箭");
    EXPECT_EQ(scene->IsHoldingStick(), row.stick);
    // Disabled (the character leaves), the count is stored back.
    attack->SetEnabled(false);
    // What goes back is the corrected count, not the text read at the start: "7" is stored as 3
    // and "-2" as 0.
    EXPECT_EQ(HPrefs::Me().ArrowCount(), row.count);
  }
}

TEST_F(BowArrowsTest, PickupsFlyToTheButtonFillTheQuiverAndATouchInFlightGivesNoSecond) {
  Hud* scene = Road(u"0");
  CharacterAttack* attack = Attack(scene);
  ASSERT_TRUE(attack);
  Listen(attack);
  engine::GameObject* character = attack->gameObject();
  // Four pickups for a quiver that holds three, so the last one meets a full quiver.
  for (int i = 0; i < 4; ++i) {
    // Pulled inside the character's box: its flight starts on activation, the touch is ignored.
    const engine::Vec3 c = character->Position();
    engine::GameObject* pickup = ObjectPool::Instance()->PullFromPool(u"砖块里的箭", {c.x, c.y + 0.9f, c.z});
    ASSERT_TRUE(pickup);
    EXPECT_TRUE(pickup->GetComponent<GiveArrow>()->Flying());
    StepSeconds(0.5);
    // Half a second into flight i, just the i earlier pickups have been counted. If the touch with
    // the character counted as well, an extra entry would show up here.
    EXPECT_EQ(heard_.size(), static_cast<size_t>(i)) << "not before it lands";
    StepSeconds(0.7);
    EXPECT_FALSE(pickup->ActiveSelf());
    // The first arrow after none plays the weapon change.
    if (i == 0) EXPECT_TRUE(Shown(Switcher(scene)->weaponGrid));
  }
  // Gives the weapon change time to finish, as its grid has to be hidden again.
  StepSeconds(2);
  EXPECT_FALSE(Shown(Switcher(scene)->weaponGrid));
  // The fourth pickup is still raised as a change of 1 although the total stays at 3. Listeners
  // must take the quiver from the total, not by adding up the changes.
  const std::vector<std::pair<int, int>> want = {{1, 1}, {1, 2}, {1, 3}, {1, 3}};
  EXPECT_EQ(heard_, want);
  EXPECT_EQ(attack->_arrowCount, 3);
  EXPECT_EQ(ButtonCount(scene), u"3");
  EXPECT_FALSE(scene->IsHoldingStick());
  EXPECT_TRUE(Shown(attack->bowWeapon));
  EXPECT_FALSE(Shown(attack->meleeWeapon));
}

TEST_F(BowArrowsTest, TheLastShotFliesAndTheStickComesAtOnceThenTheTipShows) {
  Hud* scene = Road(u"1");
  CharacterAttack* attack = Attack(scene);
  ASSERT_TRUE(attack);
  Listen(attack);
  // Shoot() begins the animation and the arrow is spent later, so the test waits for the event
  // instead of expecting it at once. The limit of 30 frames keeps a shot that never comes from
  // hanging the test.
  scene->player->Shoot();
  // The arrow leaves on the frame the animator reaches "Bow Release".
  for (int i = 0; i < 30 && heard_.empty(); ++i) Step();
  ASSERT_EQ(heard_.size(), 1u);
  EXPECT_EQ(heard_[0], std::make_pair(-1, 0));
  // Checked in the same frame as the event, with no step between: the weapon has to change
  // together with the count reaching 0, not after the arrow has landed.
  EXPECT_TRUE(scene->IsHoldingStick());
  EXPECT_TRUE(Shown(attack->meleeWeapon));
  EXPECT_FALSE(Shown(attack->bowWeapon));

  // Exactly one active arrow under this tag shows that the shot took a single object from the
  // pool.
  std::vector<engine::GameObject*> flying = Live(attack->ArrowTag());
  ASSERT_EQ(flying.size(), 1u);
  engine::GameObject* arrow = flying[0];
  EXPECT_EQ(arrow->Name(), u"[tag=" + attack->ArrowTag() + u"]");
  EXPECT_TRUE(arrow->CompareTag(u"Arrow"));
  auto* fly = arrow->GetComponent<ArrowFly>();
  ASSERT_TRUE(fly && fly->Enabled());
  EXPECT_TRUE(fly->isFlying);
  EXPECT_NEAR(fly->LaunchSpin(), -5.25f, 1e-4);
  // Taken after the launch, so the distance is measured from wherever the arrow was released. More
  // than 2 units in 0.3 s is asked for, which a merely falling arrow would not cover.
  const float x0 = arrow->Position().x;
  StepSeconds(0.3);
  EXPECT_GT(arrow->Position().x, x0 + 2) << "it flies forward";
  // It left outside the character's box: it still has its collider.
  EXPECT_TRUE(arrow->GetComponent<engine::Collider2D>()->Enabled());

  // Empty: the tip, nothing spent.
  attack->ShootArrow();
  // Still the one entry from the real shot: an empty quiver raises no change and doesn't go below
  // 0.
  EXPECT_EQ(heard_.size(), 1u);
  ASSERT_TRUE(attack->noArrowTip);
  EXPECT_TRUE(attack->noArrowTip->ActiveSelf());
  auto* tipText = attack->noArrowTip->GetComponentInChildren<engine::Text>(true);
  ASSERT_TRUE(tipText);
  EXPECT_EQ(tipText->text, CharacterAttack::kNoArrowText);
  StepSeconds(2);
  EXPECT_FALSE(attack->noArrowTip->ActiveSelf()) << "slid out and hidden";
}

TEST_F(BowArrowsTest, AShotWithoutTemplateSpendsNothing) {
  Hud* scene = Road(u"2");
  CharacterAttack* attack = Attack(scene);
  ASSERT_TRUE(attack);
  Listen(attack);
  // Used to spend before pulling: one arrow gone and no arrow shot.
  attack->arrowSpawnPoint.Reset();
  auto* label = scene->player->arrowTypeText->GetComponent<engine::TextMesh>();
  // The arrow's tag is built from this label, so 铁 asks the pool for 角色射的箭-铁, for which there is
  // no template.
  label->SetText(u"铁");
  // Cleared just before the shot, so the message found below was logged by it and not during
  // loading.
  messages.clear();
  attack->ShootArrow();
  // The arrow is pulled first and paid for after that. With the pull failing, both the count of 2
  // and the listeners are left alone.
  EXPECT_EQ(attack->_arrowCount, 2);
  EXPECT_TRUE(heard_.empty());
  EXPECT_TRUE(Logged("no arrow \"角色射的箭-铁\" to shoot"));
}

TEST_F(BowArrowsTest, TheLandingSoundPlaysOnlyAtAnArrowObjectsFirstGroundContact) {
  Hud* scene = Road(u"3");
  CharacterAttack* attack = Attack(scene);
  ASSERT_TRUE(attack);
  // A ring of one: the second pull reuses the same object.
  ObjectPool* pool = ObjectPool::Instance().Get();
  auto t = Facade().MyLoad<engine::Template>(u"跨场景的资源/资源池内的/" + attack->ArrowTag(),
                                             UserType::CurrentScene);
  ASSERT_TRUE(t && t->Root());
  // With room for a single object, the next pull must hand out the same arrow again, even though
  // it is still lying on the ground.
  pool->AddPool(attack->ArrowTag(), t->Root(), 1);
  // Centred at y -1 and 2 high, so its top is at y 0; it covers x 480 to 560. The arrow starts at
  // x 500, 0.6 above it, and has room to fly before it lands.
  Box(u"Ground", {520, -1, 0}, {80, 2}, false);
  // Throws away landing sounds from before, so the counts below belong to these two flights.
  Played(5);
  engine::GameObject* first = PullArrow(attack, {500, 0.6f, 0});
  ASSERT_TRUE(HZuvo::Me().GetAudioBySO(12, 5));
  EXPECT_EQ(PlayedWhile(4, 5), 1);
  auto* fly = first->GetComponent<ArrowFly>();
  // This flag outlives the landing and isn't cleared by reuse, which is why the second landing is
  // silent. The flight and damage flags, in contrast, are set again on each pull.
  EXPECT_TRUE(fly->_hasGround);
  EXPECT_EQ(fly->Body()->Constraints(), engine::RigidbodyConstraints2D::FreezeAll);
  // A landed arrow must no longer hurt what walks into it.
  EXPECT_FALSE(first->GetComponent<ArrowDamage>()->isCanDamege);

  engine::GameObject* again = PullArrow(attack, {500, 0.6f, 0});
  EXPECT_EQ(again, first);
  EXPECT_TRUE(fly->isFlying) << "reset for the new flight";
  EXPECT_TRUE(again->GetComponent<ArrowDamage>()->isCanDamege);
  EXPECT_EQ(PlayedWhile(4, 5), 0) << "a reused arrow lands silently";
  EXPECT_EQ(fly->Body()->Constraints(), engine::RigidbodyConstraints2D::FreezeAll) << "it landed";
}

TEST_F(BowArrowsTest, InADoorTheArrowFloatsAndTurnsToMinus93ThenMinus65) {
  Hud* scene = Road(u"3");
  CharacterAttack* attack = Attack(scene);
  ASSERT_TRUE(attack);
  // A trigger, so the arrow can enter it rather than bounce off. Being 1.5 wide around x 703, it
  // begins at 702.25, a little over 2 units ahead of the arrow.
  engine::GameObject* door = Box(u"Token", {703, -2.5f, 0}, {1.5f, 3}, true);
  engine::GameObject* arrow = PullArrow(attack, {700, -2.5f, 0});
  auto* fly = arrow->GetComponent<ArrowFly>();
  // The fix collider switching on is the sign that the arrow met the door. Waiting for it, for at
  // most 60 frames, gives the timings below a common starting point.
  for (int i = 0; i < 60 && !arrow->Find(ArrowFly::kFixColliderName)->ActiveSelf(); ++i) Step();
  ASSERT_TRUE(arrow->Find(ArrowFly::kFixColliderName)->ActiveSelf()) << "it met the door";
  EXPECT_FALSE(arrow->GetComponent<ArrowDamage>()->isCanDamege);
  StepSeconds(0.3);
  EXPECT_TRUE(fly->isInWind);
  EXPECT_FALSE(fly->isFlying);
  StepSeconds(0.4);
  EXPECT_NEAR(arrow->Position().x, door->Position().x, 0.05f) << "moved to the door's x";
  // Brings the angle into -180..180, so a rotation reported as 300 reads as -60 and can be
  // compared with the negative limits.
  const float turning = std::remainder(arrow->RotationZ(), 360.f);
  EXPECT_LT(turning, -5.f);
  EXPECT_GT(turning, -93.f);
  StepSeconds(1.2);
  // Compares the distance from -65 around the full circle: -65 and 295 both give 0.
  EXPECT_NEAR(std::remainder(arrow->RotationZ() + 65.f, 360.f), 0.f, 0.5f);
}

TEST_F(BowArrowsTest, TheStickLinesFromTheCharactersXWhenItsPointsMeetAndHitsEnemiesAndPoems) {
  Hud* scene = Road(u"0");
  CharacterAttack* attack = Attack(scene);
  ASSERT_TRUE(attack);
  engine::GameObject* character = attack->gameObject();
  engine::GameObject* start = attack->attackPointStart.Get();
  engine::GameObject* end = attack->attackPointEnd.Get();
  ASSERT_TRUE(start && end);
  struct Row {
    float endX;
    bool fromCharacter;
  };
  // When the two points share an x, or nearly so (0.005 apart), the line would have almost no
  // length, so it runs from the character's x to the start point. At 1.2 apart it runs between the
  // points themselves.
  const Row rows[] = {{start->LocalPosition().x, true},
                      {start->LocalPosition().x + 0.005f, true},
                      {start->LocalPosition().x + 1.2f, false}};
  for (const Row& row : rows) {
    end->SetLocalPosition({row.endX, start->LocalPosition().y, 0});
    const auto [from, to] = attack->StickLine();
    const engine::Vec3 s = start->Position();
    EXPECT_FLOAT_EQ(from.x, row.fromCharacter ? character->Position().x : s.x);
    EXPECT_FLOAT_EQ(from.y, s.y);
    EXPECT_FLOAT_EQ(to.x, row.fromCharacter ? s.x : end->Position().x);
  }

  // An enemy and a poem on the line (their layers): the enemy takes the damage, the poem is met
  // by the character, renamed "拳头".
  end->SetLocalPosition(start->LocalPosition());
  const engine::Vec3 s = start->Position();
  // Past the character's own box (its half width is 0.35), before the start point.
  const float midX = character->Position().x + 0.5f;
  engine::GameObject* enemy = Box(u"Enemy", {midX, s.y, 0}, {0.1f, 1}, true, 10);
  auto* health = enemy->AddComponent<Health>();
  health->maxHealth = 3;
  engine::GameObject* poem = Box(u"Untagged", {midX, s.y, 0}, {0.1f, 1}, true, 10);
  // Switched off while the component is added, and on again once the object is complete.
  poem->SetActive(false);
  auto* stone = poem->AddComponent<FeiHuaLingOnRoad>();
  poem->SetActive(true);
  Step();
  // Read after the step, when the health has started, and compared as a difference, so the test
  // doesn't depend on how the starting health is set.
  const float before = health->currentHealth;
  attack->ApplyDamage(CharacterAttack::DAMAGE_SWORD);
  EXPECT_FLOAT_EQ(health->currentHealth, before - 1);
  EXPECT_TRUE(stone->_isHit);
  // The character's new name is a side effect of hitting the poem, and it stays after the blow.
  EXPECT_EQ(character->Name(), u"拳头");
  // The stab moved on to the reach's end.
  EXPECT_NEAR(start->Position().x, end->Position().x, 1e-4);
}

TEST_F(BowArrowsTest, TheElementBallShowsItsColouredNameAndGoesAtTheCharacter) {
  struct Row {
    const char16_t* name;
    const char16_t* color;
  };
  // The five elements have a colour each; a name outside them, such as 风, is shown plain.
  const Row rows[] = {{u"金", u"FFFF45"}, {u"木", u"039608"}, {u"水", u"494949"},
                      {u"火", u"FF7078"}, {u"土", u"BF7300"}, {u"风", nullptr}};
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.name));
    const std::u16string want =
        row.color ? u"五行属性：" + HZuvoExtension::Zuvo_AddColor(std::u16string(row.name), row.color, true)
                  : u"五行属性：" + std::u16string(row.name);
    EXPECT_EQ(ArrowEffectBall::Caption(row.name), want);
  }
  // The object's own name is what selects the caption and the effect, so it must be set before the
  // ball is activated.
  auto* ball = engine::GameObject::Create(u"水");
  ball->SetActive(false);
  auto* label = engine::GameObject::Create(u"字", ball);
  auto* mesh = label->AddComponent<engine::TextMesh>();
  auto* effect = ball->AddComponent<ArrowEffectBall>();
  for (const char16_t* e : {u"金", u"水"}) {
    auto* g = engine::GameObject::Create(e, ball);
    g->SetActive(false);
    // The list holds 金 then 水 and both start hidden. A ball named 水 has to light index 1 and leave
    // index 0 dark, which shows that the choice goes by name and not by position.
    effect->_ballEffectList.emplace_back(g);
  }
  ball->SetActive(true);
  Step();
  EXPECT_EQ(mesh->text, ArrowEffectBall::Caption(u"水"));
  EXPECT_FALSE(effect->_ballEffectList[0]->ActiveSelf());
  EXPECT_TRUE(effect->_ballEffectList[1]->ActiveSelf());

  // The reference turns false once the object is destroyed, so the ball's end can be checked
  // without touching a dangling pointer.
  engine::Ref<engine::GameObject> held(ball);
  ball->SetPosition({900, 0, 0});
  ball->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
  // A control run without contact: if the ball vanished here by itself, its later disappearance
  // would prove nothing.
  StepSeconds(0.1);
  EXPECT_TRUE(held) << "nothing touched it";
  Box(u"Player", {900.2f, 0, 0}, {0.7f, 1.7f}, true, 8);
  StepSeconds(0.1);
  EXPECT_FALSE(held) << "the character took it";
}

TEST_F(BowArrowsTest, ARedBeanBulletFliesSixSecondsAndLeavesItsEffect) {
  auto bitmap = engine::Bitmap::Create(4, 4);
  auto plain = engine::Sprite::Create(bitmap, {}, {0.5f, 0.5f}, {}, 100, "子弹");
  auto bean = engine::Sprite::Create(bitmap, {}, {0.5f, 0.5f}, {}, 100, "红豆");
  struct Row {
    const char16_t* name;
    bool bean;
  };
  const Row rows[] = {{u"[tag=子弹]_id4", false}, {u"[tag=子弹]_id7", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.name));
    auto* effect = engine::GameObject::Create(u"豆子碎");
    effect->SetActive(false);
    auto* g = engine::GameObject::Create(row.name);
    g->SetActive(false);
    g->AddComponent<engine::SpriteRenderer>();
    auto* bullet = g->AddComponent<OnBullet>();
    // Sprites and effect are assigned while the object is off, because the bullet picks its sprite
    // and name on activation; the checks right after it run without a step.
    bullet->bulletSprites = {plain, bean};
    bullet->DestroyEffect.Reset(effect);
    g->SetActive(true);
    EXPECT_EQ(g->GetComponent<engine::SpriteRenderer>()->sprite, row.bean ? bean : plain);
    EXPECT_EQ(bullet->IsRedBean(), row.bean);
    EXPECT_EQ(g->Name(), std::u16string(row.name) + (row.bean ? u"红豆" : u""));
    StepSeconds(1);
    EXPECT_NEAR(g->Position().x, 6, 0.2f) << "6 units a second along its x";
    // 6.2 seconds in all, just past the six that the bullet lives.
    StepSeconds(5.2);
    EXPECT_FALSE(g->ActiveSelf());
    int copies = 0;
    // Copies are found by the start of their name, and the hidden template, which shares it, is
    // left out by its pointer.
    for (engine::GameObject* r : engine.World().ActiveScene().RootObjects())
      copies += r->Name().starts_with(u"豆子碎") && r != effect && !r->IsDestroyPending();
    EXPECT_EQ(copies, row.bean ? 1 : 0);
    engine::Destroy(g);
    engine::Destroy(effect);
    // Carries out the two destructions before the next row. A template left from the first row
    // would be counted as a copy in the second.
    Step();
  }
}

}  // namespace
