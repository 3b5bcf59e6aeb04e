// The road's link doors on the study screen, made from their template in front of the character:
// one report however the door is entered, stuck arrows that fall, the marquee's pictures and
// letters taking turns, taps that send the character walking, the driver's wait in the air,
// hiding during a link; and the section marker. The clock is stepped by hand.
#include <cmath>
#include <string>
#include <vector>

#include "data/AllConst.h"
#include "data/UserType.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prototype.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/input/HitShape2D.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/render/ui/EventTrigger.h"
#include "services/HEvent.h"
#include "study/LinkDoorRegistration.h"
#include "study/LinkTriggerDetector.h"
#include "study/ObjectPool.h"
#include "study/Player.h"
#include "study/SectionTrigger.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;

namespace {

constexpr std::u16string_view kDoor = u"跨场景的资源/预制体-路面的门";

class LinkDoorsTest : public zuvotest::StudyTest {
 protected:
  // The component types and the pool are registered here, before a test loads the screen or
  // instantiates the door template.
  void SetUp() override {
    StudyTest::SetUp();
    engine::Physics2D::For(engine);
    engine::ComponentType::Register<engine::HitShape2D>("HitShape2D");
    engine::ComponentType::Register<engine::EventTrigger>("EventTrigger");
    engine::ComponentType::Register<engine::SpriteMask>("SpriteMask");
    engine::TweenAnimation::Register();
    RegisterLinkDoors();
    ObjectPool::Register();
  }

  // The study screen between two links (the first one taken away), its character standing.
  FlowLineStudySceneMono* Between() {
    FlowLineStudySceneMono* scene = Load(u"03识字模块");
    EXPECT_TRUE(scene);
    if (!scene) return nullptr;
    StepSeconds(1.5);
    Driver().UninstallAllGame();
    if (scene->LinkStarted()) scene->RaiseEndLink();
    return scene;
  }
  Player* Road() {
    FlowLineStudySceneMono* scene = Between();
    EXPECT_TRUE(scene && scene->player);
    if (!scene || !scene->player) return nullptr;
    Player* p = scene->player.Get();
    // Waits at most 120 steps for the character to stand on the ground. The position read
    // afterwards is where the doors are placed, so it must not be taken in mid-air.
    for (int i = 0; i < 120 && (p->IsJumping() || !p->LastMoveBelow()); ++i) Step();
    return p;
  }
  // A door from the template with its feet at (x, y).
  LinkTriggerDetector* Door(float x, float y = 0) {
    auto t = Facade().MyLoad<engine::Template>(kDoor, UserType::CurrentScene);
    EXPECT_TRUE(t && t->Root());
    if (!t || !t->Root()) return nullptr;
    engine::GameObject* g = engine::Instantiate(t->Root());
    g->SetPosition({x, y, 0});
    return g->GetComponent<LinkTriggerDetector>();
  }
  // A bodiless-collider piece tagged `tag` at (x, y), with a kinematic body when asked.
  engine::GameObject* Piece(std::u16string_view name, std::u16string_view tag, float x, float y,
                            bool body) {
    auto* g = engine::GameObject::Create(std::u16string(name));
    g->SetTag(std::u16string(tag));
    g->SetPosition({x, y, 0});
    if (body)
      g->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* box = g->AddComponent<engine::BoxCollider2D>();
    // The box reaches 0.3 to each side and 0.1 up and down. The splash test counts on these
    // numbers for the arrow's nearest point.
    box->size = {0.6f, 0.2f};
    box->isTrigger = true;
    return g;
  }
  int Reports() const { return CountLogged("Flow: OnLinkStart"); }
  // Children of the door's floating parent that rose less than `below` (new this moment).
  static std::vector<engine::GameObject*> Low(LinkTriggerDetector* door, float below = 1.2f) {
    std::vector<engine::GameObject*> out;
    for (const auto& c : door->maskParent->Children())
      if (c->ActiveSelf() && c->LocalPosition().y < below) out.push_back(c.get());
    return out;
  }
  // What rises over the door for `seconds`: each new item's name and time, in order.
  struct Spawn {
    std::u16string name;
    double at;
    engine::GameObject* object;
  };
  // Each step's low items are compared with those of the step before, so a reused object counts as
  // a new spawn once it has been out of the list for a step. Times are engine time, which only
  // Step moves on. The watch ends early when `stopAt` items have been seen.
  std::vector<Spawn> Watch(LinkTriggerDetector* door, double seconds, size_t stopAt = 1000) {
    std::vector<Spawn> out;
    std::vector<engine::GameObject*> before;
    const double end = engine.Time().TimeSeconds() + seconds;
    while (engine.Time().TimeSeconds() < end && out.size() < stopAt) {
      Step();
      std::vector<engine::GameObject*> now = Low(door);
      for (engine::GameObject* g : now)
        if (std::find(before.begin(), before.end(), g) == before.end())
          out.push_back({g->Name(), engine.Time().TimeSeconds(), g});
      before = now;
    }
    return out;
  }
};

// Entering can raise several trigger events in one step, and the door must turn them into a single
// report. A piece that only has the tag marks the door as occupied but must not use up the report,
// or the character coming after it would be ignored.
TEST_F(LinkDoorsTest, ADoorReportsOnceHoweverItIsEntered) {
  struct Row {
    const char* what;
    bool secondBox;  // the character enters with two boxes in one step
    bool arrow;      // an arrow enters with the character
    bool tagOnly;    // first a piece tagged "Player" without the character's component
  };
  const Row rows[] = {
      {"entered twice", true, false, false},
      {"arrow and character together", false, true, false},
      {"a tag without the character first", false, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Player* p = Road();
    ASSERT_TRUE(p);
    const engine::Vec3 at = p->gameObject()->Position();
    // Six units away the door is not touched yet. The character is later moved straight onto it,
    // so the entry happens at a known step.
    LinkTriggerDetector* door = Door(at.x + 6, at.y);
    ASSERT_TRUE(door);
    engine::Ref<engine::GameObject> doorObject(door->gameObject());
    Step();
    messages.clear();
    if (row.tagOnly) {
      engine::GameObject* fake = Piece(u"假角色", u"Player", at.x + 6, at.y + 1, true);
      Step(2);
      EXPECT_TRUE(door->_isPlayerInside);
      EXPECT_FALSE(door->_hasTriggered);
      EXPECT_EQ(CountLogged("碰到了"), 1);
      EXPECT_EQ(Reports(), 0) << "no report without the character";
      EXPECT_TRUE(doorObject);
      // Destroyed at once, so the false character is gone before the real one enters.
      engine::DestroyImmediate(fake);
    }
    if (row.secondBox) {
      // The second trigger box sits on the character itself, so one move brings two boxes into the
      // door in the same step.
      auto* extra = p->gameObject()->AddComponent<engine::BoxCollider2D>();
      extra->size = {0.5f, 0.5f};
      extra->isTrigger = true;
    }
    if (row.arrow) Piece(u"箭", u"Arrow", at.x + 6, at.y + 1.5f, true);
    p->gameObject()->SetPosition({at.x + 6, at.y, at.z});
    Step(3);
    EXPECT_EQ(Reports(), 1);
    EXPECT_FALSE(doorObject) << "the door removed itself";
    // The extra half second would show a second report that came late, after the door had removed
    // itself.
    StepSeconds(0.5);
    EXPECT_EQ(Reports(), 1);
  }
}

TEST_F(LinkDoorsTest, StuckArrowsSplashAndFallWhenTheCharacterEnters) {
  Player* p = Road();
  ASSERT_TRUE(p);
  if (!ObjectPool::Instance())  // the screen's own pool, or one of the test's
    engine::GameObject::Create(u"对象池")->AddComponent<ObjectPool>();
  const engine::Vec3 at = p->gameObject()->Position();
  LinkTriggerDetector* door = Door(at.x + 6, at.y);
  ASSERT_TRUE(door);
  Step();
  // The screen may already have audio players of its own, so the arrow's sound is counted as one
  // more than before.
  const int sounds = static_cast<int>(
      engine::GameObject::FindGameObjectsWithTag(AllConst::Tag_AudioPlayer).size());
  engine::Ref<engine::GameObject> arrow(Piece(u"箭", u"Arrow", at.x + 5, at.y + 2, true));
  Step();
  EXPECT_EQ(arrow->Parent(), door->_arrowParent.Get()) << "stuck under 回收箭";
  EXPECT_EQ(static_cast<int>(
                engine::GameObject::FindGameObjectsWithTag(AllConst::Tag_AudioPlayer).size()),
            sounds + 1);
  const std::vector<engine::GameObject*> splashes =
      ObjectPool::Instance()->PooledObjects(u"水花四溅");
  ASSERT_EQ(splashes.size(), 1u);
  EXPECT_EQ(splashes[0]->Name(), u"[tag=水花四溅]");
  EXPECT_FLOAT_EQ(splashes[0]->LocalEulerAngles().z, 90);
  EXPECT_FLOAT_EQ(splashes[0]->LocalScale().y, 4);
  // The arrow's centre is at x + 5 and y + 2, and the door is to its right and lower down. The
  // nearest corner of the 0.6 by 0.2 box is therefore 0.3 to the right and 0.1 down, at x + 5.3
  // and y + 1.9.
  EXPECT_NEAR(splashes[0]->Position().x, at.x + 5.3f, 0.01f)
      << "at the arrow's point nearest to the door";
  EXPECT_NEAR(splashes[0]->Position().y, at.y + 1.9f, 0.01f);
  EXPECT_GT(splashes[0]->GetComponent<engine::ParticleSystem>()->ParticleCount(), 0) << "it bursts";
  EXPECT_EQ(Reports(), 0);

  const float stuckY = arrow->Position().y;
  // The character's entry lets the stuck arrow go: its body turns from kinematic to dynamic, so
  // gravity takes it. The height is stored beforehand because the fall is measured against it.
  p->gameObject()->SetPosition({at.x + 6, at.y, at.z});
  Step(2);
  EXPECT_EQ(Reports(), 1);
  ASSERT_TRUE(arrow) << "the arrow outlives the door";
  EXPECT_EQ(arrow->GetComponent<engine::Rigidbody2D>()->BodyType(),
            engine::RigidbodyType2D::Dynamic);
  StepSeconds(0.5);
  EXPECT_LT(arrow->Position().y, stuckY - 0.5f) << "it falls";
}

TEST_F(LinkDoorsTest, WithoutAPoolAnArrowStillSticksWithoutASplash) {
  Player* p = Road();
  ASSERT_TRUE(p);
  // Removing the pool at once leaves ObjectPool::Instance() empty before the arrow arrives.
  // Sticking must not depend on it; only the splash is left out.
  if (ObjectPool* pool = ObjectPool::Instance().Get()) engine::DestroyImmediate(pool->gameObject());
  const engine::Vec3 at = p->gameObject()->Position();
  LinkTriggerDetector* door = Door(at.x + 6, at.y);
  Step();
  engine::Ref<engine::GameObject> arrow(Piece(u"箭", u"Arrow", at.x + 5, at.y + 2, true));
  Step();
  EXPECT_EQ(arrow->Parent(), door->_arrowParent.Get());
  EXPECT_FALSE(engine::GameObject::FindInScenes(u"[tag=水花四溅]"));
}

TEST_F(LinkDoorsTest, DoorsTakeTurnsFromPicturesToTheLettersInTheirOrder) {
  FlowLineStudySceneMono* scene = Between();
  ASSERT_TRUE(scene);
  // Each door takes one turn from the scene's counter: turn 0 shows pictures, turn 1 letters, and
  // the counter ends at 2. Starting from 0 makes it known which door gets which.
  scene->tokenIdx = 0;
  LinkTriggerDetector* first = Door(40);
  LinkTriggerDetector* second = Door(58.5f);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(scene->tokenIdx, 2);
  EXPECT_EQ(first->gameObject()->Name(), u"天") << "named after the current character";

  // There are 63 letters, and the 64th item shows the wrap to the start. With gaps of at most 1.4
  // s, 63 gaps take up to 88.2 s, so 90 s are enough.
  const std::vector<Spawn> letters = Watch(second, 90, 64);
  std::u16string seen;
  for (size_t i = 0; i < letters.size() && i < 63; ++i) seen += (i ? u" " : u"") + letters[i].name;
  EXPECT_EQ(engine::ToUtf8(seen),
            "b p m f d t n l g k h j q x zh ch sh r z c s y w a o e i u ü ai ei ui ao ou iu ie üe "
            "er an en in un ün ang eng ing ong zhi chi shi ri zi ci si yi wu yu ye yue yuan yin "
            "yun ying");
  ASSERT_EQ(letters.size(), 64u);
  EXPECT_EQ(letters[63].name, u"b") << "and round again";
  for (size_t i = 1; i < 63; ++i) {
    const double gap = letters[i].at - letters[i - 1].at;
    // The allowance of 0.02 s covers the step, since a spawn is noticed only at the end of the
    // step it falls in.
    EXPECT_GE(gap, 1.0 - 0.02) << i;
    EXPECT_LE(gap, 1.4 + 0.02) << i;
  }
  // 64 letters have risen by now, so fewer than 16 children means that the objects are used again
  // instead of piling up.
  EXPECT_LT(second->maskParent->Children().size(), 16u) << "letters that rose are reused";

  // The first door's pictures: thumbnails, each named after its picture, rising and turning.
  int pictures = 0;
  for (const auto& c : first->maskParent->Children()) {
    auto* r = c->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->maskInteraction, engine::SpriteRenderer::MaskInteraction::VisibleOutsideMask);
    // An object may rise without a picture, so it is passed over here. At least five must have
    // one.
    if (!r->sprite) continue;
    ++pictures;
    EXPECT_EQ(engine::ToUtf8(c->Name()), r->sprite->SpriteName());
  }
  EXPECT_GE(pictures, 5);
  // Each letter object brings one renderer and one text, so the two counts match. A picture rising
  // at this door would add a renderer without a text.
  EXPECT_EQ(second->maskParent->GetComponentsInChildren<engine::SpriteRenderer>().size(),
            second->maskParent->GetComponentsInChildren<engine::TextMesh>().size())
      << "the letters' door shows no pictures (each letter has its badge)";
}

TEST_F(LinkDoorsTest, WithoutPicturesEmptyObjectsStillRiseEveryOneToTwoSeconds) {
  // No study screen: no thumbnails, and the door counts its own turns from 0.
  LinkTriggerDetector* door = Door(0);
  ASSERT_TRUE(door);
  EXPECT_TRUE(door->sprites.empty());
  // With gaps of at most 1.9 s, 11 s hold at least five spawns: 11 / 1.9 is about 5.8.
  const std::vector<Spawn> rising = Watch(door, 11);
  ASSERT_GE(rising.size(), 5u);
  for (size_t i = 1; i < rising.size(); ++i) {
    const double gap = rising[i].at - rising[i - 1].at;
    EXPECT_GE(gap, 1.1 - 0.02) << i;
    EXPECT_LE(gap, 1.9 + 0.02) << i;
  }
  for (const Spawn& s : rising) {
    EXPECT_FALSE(s.object->GetComponent<engine::SpriteRenderer>()->sprite);
    // The newest object has only just appeared and may still be low. The ones before it have had
    // at least a gap of about 1.1 s to rise past 1.5.
    if (s.at < rising.back().at) EXPECT_GT(s.object->LocalPosition().y, 1.5f) << "moving up";
  }
  // A pooled object that went is replaced by a new one, with a line.
  for (int i = 0; i < 600 && door->objectPool.empty(); ++i) Step();
  ASSERT_FALSE(door->objectPool.empty()) << "risen objects wait for reuse";
  // Destroying the front object leaves an empty reference in the pool. The next take must notice
  // it, log the line and make a new object, not hand out nothing.
  engine::DestroyImmediate(door->objectPool.front().Get());
  StepSeconds(2);
  EXPECT_TRUE(Logged("newObj从对象池中取出为空"));
}

TEST_F(LinkDoorsTest, TapsOnTheDoorAndItsHintSendTheCharacterWalking) {
  struct Row {
    const char* what;
    bool hint;
  };
  for (const Row row : {Row{"the door", false}, Row{"its hint", true}}) {
    SCOPED_TRACE(row.what);
    Player* p = Road();
    ASSERT_TRUE(p);
    // The character is stopped first, so a speed other than 0 at the end can only come from the
    // tap.
    p->StopMove();
    Step();
    const engine::Vec3 at = p->gameObject()->Position();
    LinkTriggerDetector* door = Door(at.x + 8, at.y);
    ASSERT_TRUE(door);
    Step();
    const int clicks = Facade().GetPlayerSound()->OneShotCount();
    ASSERT_EQ(p->_animSpeed, 0);
    if (row.hint) {
      // The hint is tapped through the input system, so its world position is turned into a screen
      // point first. The door itself is entered through its handler OnMouseDown, which makes no
      // click sound.
      engine::Vec3 s = engine::Camera::Main()->WorldToScreenPoint(door->bottomTip->Position());
      engine::Input::InjectTap({s.x, s.y});
    } else {
      door->OnMouseDown();
    }
    Step();
    EXPECT_EQ(Facade().GetPlayerSound()->OneShotCount(), clicks + (row.hint ? 1 : 0))
        << "the hint clicks";
    StepSeconds(0.1);
    if (!row.hint) {
      // The glow is a pulse, so its strength 0.1 s after the tap is only roughly known. The wide
      // tolerance asks just that it is clearly visible.
      EXPECT_NEAR(door->triggerLight->color.a, 0.8f, 0.25f) << "the glow shows";
      door->ShowLight();  // ignored while it shows: the pulse still ends 0.4 s after the tap
      // Together with the 0.1 s before, this reaches 0.4 s, the end of the first pulse. If
      // ShowLight had started the pulse again, the glow would still be visible here.
      StepSeconds(0.3);
      EXPECT_NEAR(door->triggerLight->color.a, 0, 0.02f);
    }
    StepSeconds(0.5);
    EXPECT_NE(p->_animSpeed, 0) << "walking by itself";
    EXPECT_GT(p->gameObject()->Position().x, at.x + 0.2f);
  }
}

TEST_F(LinkDoorsTest, TheDriverWaitsASecondForACharacterInTheAir) {
  struct Row {
    bool jumping;
    const char* line;
    double before, after;  // the next link is not started at `before`, is at `after`
  };
  // Each row brackets the wait from both sides. In the air the next link starts between 0.9 and
  // 1.1 s after the report, and on the ground between 0.1 and 0.3 s.
  const Row rows[] = {{true, "还在空中", 0.9, 1.1}, {false, "落地了", 0.1, 0.3}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    Player* p = Road();
    ASSERT_TRUE(p);
    const engine::Vec3 at = p->gameObject()->Position();
    LinkTriggerDetector* door = Door(at.x + 3, at.y);
    ASSERT_TRUE(door);
    Step();
    if (row.jumping) {
      p->Jump();
      // A few steps let the character leave the ground before it is moved to the door.
      Step(4);
      ASSERT_TRUE(p->IsJumping());
    }
    int starts = 0;
    FlowLineStudySceneMono* scene = Driver().studySceneMono.Get();
    scene->StartLink.Add([&] { ++starts; });
    messages.clear();
    // Only x changes. The current height is kept, so a jumping character is still in the air when
    // it enters the door.
    p->gameObject()->SetPosition({at.x + 3, p->gameObject()->Position().y, at.z});
    Step(2);
    ASSERT_EQ(Reports(), 1);
    EXPECT_TRUE(Logged(row.line));
    StepSeconds(row.before);
    EXPECT_EQ(starts, 0);
    StepSeconds(row.after - row.before);
    EXPECT_EQ(starts, 1) << "the next link starts";
  }
}

TEST_F(LinkDoorsTest, DoorsHideDuringALinkAndComeBackWithAFreshMarquee) {
  FlowLineStudySceneMono* scene = Between();
  ASSERT_TRUE(scene);
  // The search by tag finds active objects only, so this counts the doors that are shown,
  // including those the screen made itself.
  auto shown = [] { return engine::GameObject::FindGameObjectsWithTag(u"Token").size(); };
  LinkTriggerDetector* door = Door(30);
  ASSERT_TRUE(door);
  engine::GameObject* g = door->gameObject();
  const int turns = scene->tokenIdx;
  scene->RaiseStartLink();
  EXPECT_EQ(shown(), 0u) << "every door hides";
  // The event makes the shown doors start their marquee again, and each start takes a turn from
  // the scene's counter. A counter that stands still proves that the hidden doors ignored it.
  HEvent::Me().Trigger(u"FinishCurrentWord", std::u16string(u"地"));
  EXPECT_EQ(scene->tokenIdx, turns) << "a hidden door starts no marquee";
  // This door is created after StartLink was raised, so it cannot learn of the link from that
  // event. It has to check for a running link itself, and it takes no turn until it is shown.
  LinkTriggerDetector* late = Door(48.5f);
  EXPECT_FALSE(late->gameObject()->ActiveSelf()) << "a door made during a link hides at once";
  scene->RaiseEndLink();
  EXPECT_TRUE(g->ActiveSelf());
  EXPECT_TRUE(late->gameObject()->ActiveSelf());
  // The number is taken from the scene and not fixed at the two doors of the test, because the
  // screen may have doors of its own.
  const int doors = static_cast<int>(shown());
  EXPECT_GE(doors, 2);
  EXPECT_EQ(scene->tokenIdx, turns + doors) << "each door shown starts its marquee again";
  HEvent::Me().Trigger(u"FinishCurrentWord", std::u16string(u"地"));
  // One turn per door for being shown and one for the event make two per door since the link
  // started.
  EXPECT_EQ(scene->tokenIdx, turns + 2 * doors);
  EXPECT_EQ(g->Name(), u"天") << "the next character leaves the name";
  const int handlers = scene->StartLink.Count();
  const size_t listeners = HEvent::Me().ListenerCount(u"FinishCurrentWord");
  // A destroyed door must remove its handlers from both the scene and the event service, or they
  // would later be called for an object that is gone. One fewer in each count shows that they
  // went.
  engine::DestroyImmediate(g);
  EXPECT_EQ(scene->StartLink.Count(), handlers - 1);
  EXPECT_EQ(HEvent::Me().ListenerCount(u"FinishCurrentWord"), listeners - 1);
}

TEST_F(LinkDoorsTest, TheSectionMarkerLogsTheSideTheCharacterCameFrom) {
  struct Row {
    float x;
    const char16_t* tag;
    const char* line;  // nullptr: nothing
  };
  // The marker stands at x = 0, so a piece at -0.2 comes from the left, which is point A, and one
  // at 0.2 from the right, point B. Both lie well inside the 2 by 2 box. The arrow shows that only
  // the tag "Player" is logged.
  const Row rows[] = {{-0.2f, u"Player", "Triggered at point A"},
                      {0.2f, u"Player", "Triggered at point B"},
                      {-0.2f, u"Arrow", nullptr}};
  auto* marker = engine::GameObject::Create(u"分段");
  auto* box = marker->AddComponent<engine::BoxCollider2D>();
  box->size = {2, 2};
  box->isTrigger = true;
  marker->AddComponent<SectionTrigger>();
  for (const Row& row : rows) {
    messages.clear();
    engine::GameObject* piece = Piece(u"来者", row.tag, row.x, 0, true);
    Step(2);
    EXPECT_EQ(CountLogged("Triggered at point"), row.line ? 1 : 0);
    if (row.line) EXPECT_TRUE(Logged(row.line));
    // The piece is removed and a step is run before the next row, so the next piece enters an
    // empty marker.
    engine::DestroyImmediate(piece);
    Step();
  }
}

}  // namespace
