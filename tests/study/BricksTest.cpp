// The road's bricks from their content templates: kinds and counts, a head hit's pieces, sounds,
// arrows and link, visibility with the jump button and the links, the character's contact, and
// the broken pieces' flight. The clock is stepped by hand.
#include <string>
#include <vector>

#include "data/UserType.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prototype.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/PropertyTweens.h"
#include "study/Block.h"
#include "study/BlockDestroyEffect.h"
#include "study/BrickRegistration.h"
#include "study/ObjectPool.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;

namespace {

// Hits bricks made from the content templates and checks what each hit leaves behind. Group() or
// Make() places the bricks, Hitter() supplies a character that need not run, and the hit goes
// through TopHit(), through the contact handler or through a real jump. The results are then read
// from the world: clip players and the glow at the scene root, pieces under the brick's group,
// arrows in the pool. Destruction takes effect at a later frame, so the helpers skip objects that
// are already marked for it. A test that expects arrows has to create the pool before the hit.
class BricksTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    StudyTest::SetUp();
    RegisterBricks();
    ObjectPool::Register();
    engine::Physics2D::For(engine);
  }

  // A copy of a content template at `at`.
  engine::GameObject* Make(std::u16string_view path, engine::Vec3 at) {
    auto t = Facade().MyLoad<engine::Template>(path, UserType::CurrentScene);
    EXPECT_TRUE(t && t->Root()) << engine::ToUtf8(path);
    // The failed expectation above doesn't leave the function, so a missing template has to be
    // caught here before it is copied.
    if (!t || !t->Root()) return nullptr;
    engine::GameObject* g = engine::Instantiate(t->Root(), at);
    made_.emplace_back(g);
    return g;
  }
  // The copy's name follows from the number, as in 砖块组-1(Clone); the tests that look for the *残缺
  // ending compare that whole name.
  engine::GameObject* Group(int n = 1, engine::Vec3 at = {0, 5, 100}) {
    return Make(u"跨场景的资源/砖块组-" + engine::ToUtf16(std::to_string(n)), at);
  }
  static std::vector<Block*> Bricks(engine::GameObject* group) {
    // true includes bricks that are switched off. Without it the checks on hidden bricks would
    // loop over an empty list and pass without testing anything.
    return group->GetComponentsInChildren<Block>(true);
  }
  // Gives null when no brick has exactly this name, which the tests also use to see that a broken
  // brick has gone.
  static Block* Named(engine::GameObject* group, std::u16string_view name) {
    for (Block* b : Bricks(group))
      if (b->gameObject()->Name() == name) return b;
    return nullptr;
  }
  // A character the hits come from, at x `x` (not started: only its position counts).
  Player* Hitter(float x = 0) {
    auto* g = engine::GameObject::Create(u"角色");
    // Switched off before the component is added, so the player isn't started and needs none of
    // the scene around it.
    g->SetActive(false);
    auto* p = g->AddComponent<Player>();
    g->SetPosition({x, 0, 0});
    made_.emplace_back(g);
    return p;
  }
  // Arrows() and the bricks reach the pool through ObjectPool::Instance(), so the returned pointer
  // can be ignored.
  ObjectPool* Pool() {
    auto* g = engine::GameObject::Create(u"资源池");
    made_.emplace_back(g);
    return g->AddComponent<ObjectPool>();
  }
  // The clips played at the scene root since the last call (and their players removed).
  std::vector<std::shared_ptr<engine::AudioClip>> Played() {
    // Returning the clips rather than a number lets a test compare with a list of one, which
    // checks which sound it was and that it played once.
    std::vector<std::shared_ptr<engine::AudioClip>> out;
    for (engine::GameObject* g : Roots())
      if (g->Name() == u"Zuvo音频播放器" && !g->IsDestroyPending()) {
        if (auto* a = g->GetComponent<engine::AudioSource>()) out.push_back(a->Clip());
        engine::Destroy(g);
      }
    return out;
  }
  std::vector<engine::GameObject*> Roots() { return engine.World().ActiveScene().RootObjects(); }
  static std::shared_ptr<engine::AudioClip> Sound(int index) {
    return HZuvo::Me().GetAudioBySO(12, index);
  }
  static int Pieces(engine::GameObject* group) {
    int n = 0;
    // Pieces live under the group and not under the brick, so they can still be counted while the
    // brick is going. Those already marked for destruction are left out.
    for (auto* e : group->GetComponentsInChildren<BlockDestroyEffect>(false))
      n += !e->gameObject()->IsDestroyPending();
    return n;
  }
  static std::vector<engine::GameObject*> Arrows() {
    ObjectPool* pool = ObjectPool::Instance().Get();
    // Lists the pool's objects whether in flight or not. Tests on a used pool therefore compare
    // the size before and after the hit.
    return pool ? pool->PooledObjects(Block::kArrowTag) : std::vector<engine::GameObject*>{};
  }

  std::vector<engine::Ref<engine::GameObject>> made_;
};

TEST_F(BricksTest, KindsComeFromTheCountTextAndTheNameAndCountsFromTheDrawTable) {
  engine::GameObject* group = Group(1);
  ASSERT_TRUE(group);
  struct Row {
    const char16_t* name;
    Block::BlockType kind;
  };
  // A brick with a count text is a question brick, and a regular one has no such text. "-3,8" is
  // included to show that a minus sign in the name doesn't change the kind.
  const Row rows[] = {{u"3,8", Block::BlockType::Question},
                      {u"砖", Block::BlockType::Regular},
                      {u"-3,8", Block::BlockType::Question}};
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.name));
    Block* b = Named(group, row.name);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->_blockType, row.kind);
    EXPECT_EQ(b->CountText() != nullptr, row.kind == Block::BlockType::Question);
  }
  engine::GameObject* radical = Make(u"跨场景的资源/预制体-偏旁砖块", {4, 5, 0});
  ASSERT_TRUE(radical);
  Block* link = Named(radical, u"00");
  ASSERT_TRUE(link);
  EXPECT_EQ(link->_blockType, Block::BlockType::Link);

  // Draws follow {0, 1, 1, 2, 2, 2}; the text follows each draw; a regular brick keeps 0.
  Block* q = Named(group, u"3,8");
  int seen[3] = {0, 0, 0};
  for (int i = 0; i < 600; ++i) {
    q->ShuffleArrowCount();
    // The range is asserted before the value is used as an index into seen, so a bad draw stops
    // the test instead of writing outside the array.
    ASSERT_GE(q->_randomCount, 0);
    ASSERT_LE(q->_randomCount, 2);
    ++seen[q->_randomCount];
    ASSERT_EQ(q->CountText()->text, u"箭x" + engine::ToUtf16(std::to_string(q->_randomCount)));
  }
  // 600 draws from six equally likely entries give about 100 zeros, 200 ones and 300 twos. The
  // margins are around four standard deviations, so a fair draw very rarely fails.
  EXPECT_NEAR(seen[0], 100, 40);
  EXPECT_NEAR(seen[1], 200, 50);
  EXPECT_NEAR(seen[2], 300, 50);
  Block* plain = Named(group, u"砖");
  // A regular brick takes no part in the draw, so calling this on it is harmless and its count
  // remains 0.
  plain->ShuffleArrowCount();
  EXPECT_EQ(plain->_randomCount, 0);
}

TEST_F(BricksTest, TheNameGivesTheArrowsVelocity) {
  struct Row {
    const char16_t* name;
    float vx, vy;
  };
  // The two parts are read separately: spaces around them and a plus sign are accepted, and a part
  // that isn't a whole number becomes 0 without spoiling the other. So "3.5,8" gives (0, 8), "5"
  // gives (5, 0), and the third part of "3,8,1" is ignored.
  const Row rows[] = {{u"3,8", 3, 8}, {u"-3,8", -3, 8}, {u" 4 , 7 ", 4, 7}, {u"砖", 0, 0},
                      {u"a,9", 0, 9}, {u"2,b", 2, 0},   {u"3.5,8", 0, 8},   {u"", 0, 0},
                      {u"5", 5, 0},   {u"00", 0, 0},    {u"3,8,1", 3, 8},   {u"+2,-9", 2, -9}};
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.name));
    const engine::Vec2 v = Block::VelocityFromName(row.name);
    EXPECT_EQ(v.x, row.vx);
    EXPECT_EQ(v.y, row.vy);
  }
}

TEST_F(BricksTest, AHitBreaksTheBrickOnceWithItsPiecesSoundAndArrows) {
  Pool();
  // Off centre on purpose, so the glow's place can be told apart from the brick's: it belongs at
  // -0.5 + 0.8 = 0.3, while the group stands at x 10.
  Player* hitter = Hitter(-0.5f);
  struct Row {
    const char16_t* brick;
    int arrows;
    int sound;
    float vx, vy;
  };
  // A question brick's arrows leave with its name's velocity; one that drew 0 still breaks.
  const Row rows[] = {{u"3,8", 2, 9, 3, 8}, {u"-3,8", 0, 9, 0, 0}, {u"砖", 0, 8, 0, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.brick));
    engine::GameObject* group = Group(1, {10, 5, 100});
    Block* b = Named(group, row.brick);
    ASSERT_TRUE(b);
    // Replaces the random draw with the row's number. The regular brick has no text and keeps the
    // 0 it has.
    if (b->CountText()) b->_randomCount = row.arrows;
    // Position and pool size are noted before the hit, because the brick is on its way out
    // afterwards and earlier rows have left arrows in the pool.
    const engine::Vec3 at = b->gameObject()->Position();
    const size_t before = Arrows().size();
    Played();
    b->TopHit(*hitter);
    // The brick still exists until the frame ends, so a second contact in the same frame is
    // possible. It must add no sound, pieces or arrows.
    b->TopHit(*hitter);
    EXPECT_TRUE(b->gameObject()->IsDestroyPending());
    EXPECT_EQ(Played(), std::vector{Sound(row.sound)}) << "one sound for two hits";
    EXPECT_EQ(Pieces(group), 4);
    const std::vector<engine::GameObject*> arrows = Arrows();
    ASSERT_EQ(arrows.size(), before + row.arrows);
    // Starts at the old size to look at just this row's arrows; for a count of 0 the loop doesn't
    // run and the row's velocity isn't used.
    for (size_t i = before; i < arrows.size(); ++i) {
      const engine::Vec3 p = arrows[i]->Position();
      EXPECT_NEAR(p.x, at.x, 1e-4);
      // Arrows start one unit above the brick's centre, clear of the brick they came from.
      EXPECT_NEAR(p.y, at.y + 1, 1e-4);
      EXPECT_EQ(p.z, 100);
      const engine::Vec2 v = arrows[i]->GetComponent<engine::Rigidbody2D>()->Velocity();
      EXPECT_NEAR(v.x, row.vx, 1e-4);
      EXPECT_NEAR(v.y, row.vy, 1e-4);
    }
    // The glow has left for the road at the character and pulses, then goes.
    engine::GameObject* glow = nullptr;
    // The glow began as a child of the brick and would be destroyed with it. Finding it at the
    // scene root shows that it was detached in time.
    for (engine::GameObject* g : Roots())
      if (g->Name() == Block::kGlowName && !g->IsDestroyPending()) glow = g;
    ASSERT_TRUE(glow);
    EXPECT_NEAR(glow->Position().x, hitter->gameObject()->Position().x + 0.8f, 1e-4);
    EXPECT_NEAR(glow->Position().y, b->roadSurfaceY, 1e-4);
    engine::Ref<engine::GameObject> lit(glow);
    StepSeconds(0.2);
    // Looked at 0.2 s after the hit, while it is bright; at 0.5 s it must have removed itself.
    EXPECT_GT(lit->GetComponent<engine::SpriteRenderer>()->color.a, 0.5f);
    StepSeconds(0.3);
    EXPECT_FALSE(lit) << "gone once it pulsed";
    EXPECT_FALSE(Named(group, row.brick));
  }
}

TEST_F(BricksTest, AHitWhileTheGlowStillFadesBreaksTheBrickAsAnyHit) {
  Pool();
  engine::GameObject* group = Group(1);
  Block* b = Named(group, u"3,8");
  b->_randomCount = 1;
  engine::GameObject* glow = b->gameObject()->Find(Block::kGlowName);
  ASSERT_TRUE(glow);
  // Sets up a fade on the glow from full to none over one second, so the hit arrives with a tween
  // still running on the object that the hit wants to animate.
  engine::Ref<engine::SpriteRenderer> sr(glow->GetComponent<engine::SpriteRenderer>());
  engine::TweenFade(
      sr, [](engine::SpriteRenderer& r) { return r.color; },
      [](engine::SpriteRenderer& r, engine::Color c) { r.color = c; }, 0.f, 1.f)
      .From(1.f);
  // One frame lets the fade get under way before the hit.
  Step();
  Played();
  b->TopHit(*Hitter());
  EXPECT_TRUE(b->gameObject()->IsDestroyPending());
  EXPECT_EQ(Played(), std::vector{Sound(9)});
  EXPECT_EQ(Pieces(group), 4);
  EXPECT_EQ(Arrows().size(), 1u);
}

TEST_F(BricksTest, WithoutAPoolTheBrickStillBreaksAndReleasesNothing) {
  engine::GameObject* group = Group(1);
  Block* b = Named(group, u"3,8");
  // No Pool() in this test. The count of 2 has to appear in the logged message, and the missing
  // pool must not keep the brick from breaking.
  b->_randomCount = 2;
  b->TopHit(*Hitter());
  EXPECT_TRUE(Logged("[Block] no effect pool: 2 arrows not released"));
  EXPECT_TRUE(b->gameObject()->IsDestroyPending());
  EXPECT_EQ(Pieces(group), 4);
}

TEST_F(BricksTest, TheJumpButtonAndTheLinksShowAndHideTheBricks) {
  FlowLineStudySceneMono* scene = Host();
  engine::GameObject* group = Group(2);
  ASSERT_TRUE(group);
  // Collected once while the bricks exist. They are hidden and not destroyed by these events, so
  // the pointers stay good until the group is destroyed at the end.
  const std::vector<Block*> bricks = Bricks(group);
  ASSERT_EQ(bricks.size(), 4u);
  auto shown = [&] {
    int n = 0;
    for (Block* b : bricks) n += b->gameObject()->ActiveSelf();
    return n;
  };
  struct Row {
    const char* step;
    bool jumpOn;
    int shown;
  };
  // The rows are one continuous story, so their order matters. A brick shows when the jump button
  // is on and no link is playing: the end of a link brings the bricks back in the third row, but
  // not in the fifth, where the button is off.
  const Row rows[] = {
      {"start", true, 4}, {"link", true, 0},  {"end", true, 4},  {"toggle", false, 0},
      {"end", false, 0},  {"link", false, 0}, {"end", false, 0}, {"toggle", true, 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.step);
    // The stored setting is brought in line before the event, as it would be in play; the end of a
    // link has to respect it.
    HPrefs::Me().SetShowBtnJump(row.jumpOn);
    const std::string step = row.step;
    if (step == "link") scene->RaiseStartLink();
    if (step == "end") scene->RaiseEndLink();
    if (step == "toggle") scene->OnToggleShowBtnJump(row.jumpOn);
    EXPECT_EQ(shown(), row.shown);
  }
  // Placed with the jump button off, or while a link plays: hidden until the button or the end.
  HPrefs::Me().SetShowBtnJump(false);
  engine::GameObject* off = Group(1);
  // Checked without a step: a brick placed while the button is off must be hidden as soon as it is
  // copied.
  for (Block* b : Bricks(off)) EXPECT_FALSE(b->gameObject()->ActiveSelf());
  HPrefs::Me().SetShowBtnJump(true);
  scene->OnToggleShowBtnJump(true);
  for (Block* b : Bricks(off)) EXPECT_TRUE(b->gameObject()->ActiveSelf());
  scene->RaiseStartLink();
  engine::GameObject* during = Group(3);
  // The button is on here, so the running link alone is what hides these bricks.
  for (Block* b : Bricks(during)) EXPECT_FALSE(b->gameObject()->ActiveSelf());
  scene->RaiseEndLink();
  for (Block* b : Bricks(during)) EXPECT_TRUE(b->gameObject()->ActiveSelf());
  // A destroyed brick is no more called.
  engine::DestroyImmediate(group);
  scene->OnToggleShowBtnJump(false);
  scene->RaiseEndLink();
}

TEST_F(BricksTest, TheLinkBrickStartsTheCaterpillarThereEvenWithACount) {
  FlowLineStudySceneMono* scene = Load(u"03识字模块");
  ASSERT_TRUE(scene);
  engine::GameObject* radical = Make(u"跨场景的资源/预制体-偏旁砖块", {4, 5, 0});
  Block* link = Named(radical, u"00");
  ASSERT_TRUE(link);
  // A count text on it changes nothing: "00" is the link.
  engine::GameObject* count = engine::GameObject::Create(u"箭x", link->gameObject());
  count->AddComponent<engine::TextMesh>();
  link->randomCountPrint.Reset(count);
  // Arrows that a question brick would release. The empty pool list below shows that the link kind
  // wins over the count.
  link->_randomCount = 2;
  Pool();
  // Copied now, since the brick may be gone by the time the caterpillar's place is compared with
  // it.
  const engine::Vec3 at = link->gameObject()->Position();
  engine::Ref<engine::GameObject> linkObject(link->gameObject());
  Played();
  link->TopHit(*Hitter());
  link = nullptr;  // the hit may free it by the next frame
  Step();
  EXPECT_EQ(LivePlaceholder(), u"04毛毛虫");
  ASSERT_TRUE(scene->CurrentLink());
  // The link starts 2 to the right of the brick and 1 above it, on z 0 whatever the brick's own
  // depth.
  EXPECT_NEAR(scene->CurrentLink()->Position().x, at.x + 2, 1e-4);
  EXPECT_NEAR(scene->CurrentLink()->Position().y, at.y + 1, 1e-4);
  EXPECT_EQ(scene->CurrentLink()->Position().z, 0);
  EXPECT_EQ(Played(), std::vector{Sound(8)});
  EXPECT_TRUE(Arrows().empty());
  // The link brick doesn't shatter, unlike the other two kinds; it is just removed.
  EXPECT_EQ(Pieces(radical), 0);
  EXPECT_TRUE(!linkObject || linkObject->IsDestroyPending()) << "the link brick goes";
}

TEST_F(BricksTest, TheCharacterJumpingIntoABrickBreaksItAndMarksItsGroup) {
  // A floor whose top is y 0, the character on it and a group above its head.
  auto* floor = engine::GameObject::Create(u"地面");
  floor->SetTag(u"Ground");
  // Centre at -0.5 with a height of 1 puts the top at y 0, just under the character's start at
  // 0.02.
  floor->SetPosition({0, -0.5f, 0});
  floor->AddComponent<engine::BoxCollider2D>()->size = {200, 1};
  made_.emplace_back(floor);
  auto model = Facade().MyLoad<engine::Template>(u"角色-路面/角色", UserType::CurrentScene);
  ASSERT_TRUE(model && model->Root());
  engine::GameObject* g = engine::Instantiate(model->Root());
  g->SetPosition({-1.1f, 0.02f, 0});
  made_.emplace_back(g);
  Player* p = g->GetComponent<Player>();
  Pool();
  engine::GameObject* group = Group(1, {0, 5, 100});
  Block* above = Named(group, u"3,8");
  ASSERT_TRUE(above);
  above->_randomCount = 1;
  engine::Ref<Block> held(above);
  // Time to drop the last bit and settle. The jump needs ground under the character, which is
  // asserted next so that a failure there isn't mistaken for one of the brick.
  StepSeconds(0.5);
  ASSERT_TRUE(p->LastMoveBelow());
  p->Jump();
  // Ends as soon as the brick is destroyed. The limit of 60 frames, one second, covers the rise to
  // the brick.
  for (int i = 0; i < 60 && held; ++i) Step();
  EXPECT_FALSE(held) << "broken by the head";
  // The group keeps this ending as the mark that one of its bricks was broken.
  EXPECT_EQ(group->Name(), u"砖块组-1(Clone)*残缺");
  EXPECT_EQ(Arrows().size(), 1u);
  EXPECT_TRUE(Named(group, u"砖")) << "its neighbours stay";
  // This test hits the brick through the character's own movement, so it also covers the hook
  // between the two; this message would mean that the contact was dropped.
  EXPECT_FALSE(Logged("hook not wired: Player.BrickContact"));
}

TEST_F(BricksTest, TheContactPushesTheCharacterDownAndSkipsCollidersWithoutABrick) {
  FlowLineStudySceneMono* scene = Host();
  Player* p = Hitter();
  // The contact handler is given nothing but a collider, so it has to find the character through
  // the scene.
  scene->player.Reset(p);
  engine::GameObject* group = Group(1);
  Block* b = Named(group, u"砖");
  // Placed in the same group as the bricks, so that a handler which marked the group before
  // looking for a Block would be caught by the name check.
  auto* stranger = engine::GameObject::Create(u"石头", group);
  auto* box = stranger->AddComponent<engine::BoxCollider2D>();
  // An upward speed, as in a jump. It must still be 2 after the stranger and turn to -3 after the
  // brick, which sends the character down instead of letting it push on.
  p->velocity.y = 2;
  Block::CharacterContact(*box);
  EXPECT_EQ(p->velocity.y, 2) << "no Block: nothing";
  EXPECT_EQ(group->Name(), u"砖块组-1(Clone)");
  Block::CharacterContact(*b->GetComponent<engine::BoxCollider2D>());
  EXPECT_EQ(p->velocity.y, -3);
  EXPECT_EQ(group->Name(), u"砖块组-1(Clone)*残缺");
  EXPECT_TRUE(b->_isHit);
}

TEST_F(BricksTest, PiecesPassThroughFirstThenCollideAndFadeAfterTwoSeconds) {
  engine::GameObject* group = Group(1);
  Block* b = Named(group, u"砖");
  b->TopHit(*Hitter());
  const std::vector<BlockDestroyEffect*> pieces =
      group->GetComponentsInChildren<BlockDestroyEffect>(false);
  ASSERT_EQ(pieces.size(), 4u);
  Step();
  // References instead of bare pointers, since the pieces destroy themselves during the test.
  std::vector<engine::Ref<BlockDestroyEffect>> held(pieces.begin(), pieces.end());
  for (BlockDestroyEffect* e : pieces) {
    const engine::Vec2 v = e->GetComponent<engine::Rigidbody2D>()->Velocity();
    // One unit of slack on either side, because a frame of physics has already acted on the launch
    // speed.
    EXPECT_GE(v.x, e->forceMin.x - 1);
    EXPECT_LE(v.x, e->forceMax.x + 1);
    EXPECT_FALSE(e->GetComponent<engine::BoxCollider2D>()->Enabled());
  }
  // Frames of 1/60 s since the pieces started (the frame above was the first).
  struct Row {
    int frame;
    bool collides;
    bool fading;
  };
  // Frames just before and after each change: 17 and 19 lie around 0.3 s, when the collider comes
  // on, 119 and 121 around 2 s, when the fade begins. The frames exactly on the limits are left
  // out because rounding could decide them either way.
  const Row rows[] = {{17, false, false}, {19, true, false}, {119, true, false}, {121, true, true}};
  int frame = 1;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.frame);
    // The rows hold absolute frames, so the difference is stepped: 16, then 2, 100 and 2.
    Step(row.frame - frame);
    frame = row.frame;
    for (auto& e : held) {
      ASSERT_TRUE(e);
      EXPECT_EQ(e->GetComponent<engine::BoxCollider2D>()->Enabled(), row.collides);
      EXPECT_EQ(e->alpha < 1, row.fading);
      // The fade is kept in alpha and has to reach the sprite's colour in the same frame.
      EXPECT_NEAR(e->GetComponent<engine::SpriteRenderer>()->color.a, e->alpha, 1e-5);
    }
  }
  StepSeconds(2);
  for (auto& e : held) EXPECT_FALSE(e) << "destroyed under alpha 0.05";
  // The pieces share a holder copied from the template 碎块. The copy must not stay behind empty,
  // while the template remains for the group's other bricks.
  EXPECT_EQ(group->Find(u"碎块(Clone)"), nullptr) << "their holder went with them";
  EXPECT_TRUE(group->Find(u"碎块")) << "the template stays";
}

}  // namespace
