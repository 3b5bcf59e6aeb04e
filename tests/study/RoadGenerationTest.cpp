// Road generation: the road spawner's groups on a hand-built road (character at x 0, ground at
// y 0, small stub templates), the ground pieces and the recycler, the effect pool, and the study
// scene's own road.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Prototype.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "services/HEvent.h"
#include "study/Block.h"
#include "study/BrickResourcePool.h"
#include "study/CameraFollow.h"
#include "study/GroundSpawner.h"
#include "study/ObjectPool.h"
#include "study/SpawnManager.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;

namespace {

// Exercises the spawner, the brick recycler, the ground row and the effect pool through their
// public calls, then compares world positions, object identity and fill counts. Road() builds a
// fresh spawner around stub templates, SpawnThem() places the first groups, and later frames or
// events move the road on. The poem hook set in SetUp diverts stack filling into `fills`, so the
// tests can count fills without a real poem object. Expected values build on each other, so frames
// are stepped between a change and its check. The last test loads the real scene instead of the
// stubs.
struct Fill {
  std::u16string stack, line, key;
};

class RoadGenerationTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first; the scene name, the preference and the hook below are laid
    // over it.
    StudyTest::SetUp();
    Block::Register();
    Facade().Dashboard().SetCurrentScene(u"03识字模块");
    // With this preference at False the spawner places no poem stack, so it is the starting state
    // the poem tests rely on.
    SetPref(u"路面上显示前进按钮_bool", u"True");
    // Stands in for the code that fills a stack: it records the stack's name, the line and the
    // key, and leaves the stack itself untouched.
    SpawnManager::hooks().FillPoemStack = [this](engine::GameObject* stack, std::u16string line,
                                                 std::u16string key) {
      fills.push_back({stack->Name(), std::move(line), std::move(key)});
    };
  }

  // A template (outside every scene) from a small object description.
  engine::GameObject* Stub(const nlohmann::json& object) {
    std::string error;
    // Parse reports a problem through `error`, which the expectation prints, so a mistyped
    // description shows its reason.
    auto p = engine::Prototype::Parse(object, "stub", error);
    EXPECT_TRUE(p) << error;
    // The caller gets a raw root pointer, so the fixture holds the prototype for as long as
    // templates may still be cloned from it.
    prototypes.push_back(p);
    return p->Root();
  }
  engine::GameObject* Named(const std::string& name) { return Stub({{"name", name}}); }

  // The road from x 0 on ground y 0; `poems` gives the spawner a poem stack template.
  SpawnManager* Road(bool poems = true) {
    // Each call points `character` at a new object, so tests that move the character must do so
    // after Road().
    character = engine::GameObject::Create(u"角色");
    auto* ground = engine::GameObject::Create(u"地面");
    auto* host = engine::GameObject::Create(u"路");
    // The host stays inactive while the spawner is wired, so player, ground, recycler and
    // templates are all set before it becomes active.
    host->SetActive(false);
    auto* road = host->AddComponent<SpawnManager>();
    road->player.Reset(character.Get());
    road->ground.Reset(ground);
    auto* recyclerObject = engine::GameObject::Create(u"回收");
    auto* recycler = recyclerObject->AddComponent<BrickResourcePool>();
    // Road() creates no camera, so the recycler is told not to follow one and stays where it is.
    recycler->followCamera = false;
    road->brickResourcePool.Reset(recycler);
    // The arguments are the list of brick groups, the door, the poem stack and the radical brick,
    // in that order. A null stack template means that no stack is ever placed.
    road->SetTemplates({Named("砖块组-1")}, Named("门"), poems ? Named("诗堆") : nullptr,
                       Named("偏旁砖块"));
    host->SetActive(true);
    Step();  // Start: the current character's poem lines
    return road;
  }
  // Keeps the order in which the spawner lists a group. The ElementsAre checks depend on that
  // order, oldest object first.
  static std::vector<engine::Vec3> At(SpawnManager& road, std::u16string_view group) {
    std::vector<engine::Vec3> out;
    for (engine::GameObject* g : road.GetAllCurrentObjects(group)) out.push_back(g->Position());
    return out;
  }
  static std::vector<float> Xs(SpawnManager& road, std::u16string_view group) {
    std::vector<float> out;
    for (const engine::Vec3& p : At(road, group)) out.push_back(p.x);
    return out;
  }

  // Owns the parsed templates; the pointers returned by Stub() and Named() lead into these.
  std::vector<std::shared_ptr<engine::Prototype>> prototypes;
  // One entry per hook call, in call order, so its size tells how often a stack was filled.
  std::vector<Fill> fills;
  engine::Ref<engine::GameObject> character;
};

// Positions are float sums such as 18.6 + 18.5, so they are compared within 0.001 and not exactly.
MATCHER_P(Near, v, "") { return std::abs(arg - v) < 1e-3f; }
// Compares z as well, which matters for brick groups: they stand at z 100.
MATCHER_P3(NearV, x, y, z, "") {
  return std::abs(arg.x - x) < 1e-3f && std::abs(arg.y - y) < 1e-3f && std::abs(arg.z - z) < 1e-3f;
}

// Follows one road from its first objects to their replacements. Doors and bricks are both spaced
// 18.5 apart: doors at 18.6 and 37.1, bricks at 25 and 43.5.
TEST_F(RoadGenerationTest, TheRoadFromZero) {
  SpawnManager* road = Road();
  ASSERT_FALSE(road->Lines().empty()) << "天 has poem lines";
  EXPECT_TRUE(road->GetAllCurrentObjects(SpawnManager::kFeihualing).empty())
      << "the first poem request waits for the road";
  road->SpawnThem();
  EXPECT_THAT(Xs(*road, SpawnManager::kToken), testing::ElementsAre(Near(18.6f), Near(37.1f)));
  EXPECT_THAT(At(*road, SpawnManager::kBrick),
              testing::ElementsAre(NearV(25, 5, 100), NearV(43.5f, 5, 100)));
  EXPECT_THAT(Xs(*road, SpawnManager::kFeihualing), testing::ElementsAre(Near(13.2f)));
  // Placing the stack fills it exactly once, with the first of the current character's lines.
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].line, road->Lines()[0]);
  EXPECT_FALSE(fills[0].key.empty());
  EXPECT_TRUE(road->GetAllCurrentObjects(SpawnManager::kEnemy).empty());
  // Road() passes no enemy template, and neither way of asking for an enemy puts one on the road.
  road->SpawnNextGroup(SpawnManager::kEnemy);
  road->SpawnSingleEnemy();
  EXPECT_TRUE(road->GetAllCurrentObjects(SpawnManager::kEnemy).empty());
  // An unknown group name gives an empty list.
  EXPECT_TRUE(road->GetAllCurrentObjects(u"没有的组").empty());

  // The first door entered (it destroys itself) is replaced behind the last.
  engine::Destroy(road->GetAllCurrentObjects(SpawnManager::kToken)[0]);
  // The destruction and the spawner's answer to it happen in frames, so the list is read only
  // after stepping.
  Step(2);
  // The new door is measured from the last door and not from the character, who is still at 0:
  // 37.1 + 18.5 = 55.6.
  EXPECT_THAT(Xs(*road, SpawnManager::kToken), testing::ElementsAre(Near(37.1f), Near(55.6f)));
  // The development key takes the oldest door away for good.
  road->DeleteCurrentLink();
  Step(2);
  // Unlike the destroyed door above, this one gets no successor: nothing appears at 55.6 + 18.5 =
  // 74.1.
  EXPECT_THAT(Xs(*road, SpawnManager::kToken), testing::ElementsAre(Near(55.6f)));

  // Bricks passed: the next pair 18.5 on from the last one.
  character->SetPosition({50, 0, 0});
  Step();
  // At x 50 the character is beyond both 25 and 43.5, so both groups are replaced: 43.5 + 18.5 =
  // 62, then 62 + 18.5 = 80.5.
  EXPECT_THAT(Xs(*road, SpawnManager::kBrick), testing::ElementsAre(Near(62), Near(80.5f)));
}

// The method is called by its registered name, so this covers the registration and the argument
// conversion as well as the brick.
TEST_F(RoadGenerationTest, TheRadicalBrickByName) {
  SpawnManager* road = Road();
  // Replaces the templates Road() set. This brick needs a child "00" with a renderer, because that
  // is where the radical's picture goes.
  road->SetTemplates({}, nullptr, nullptr,
                     Stub({{"name", "偏旁砖块"},
                           {"children", {{{"name", "00"},
                                          {"components", {{{"type", "SpriteRenderer"}}}}}}}}));
  character->SetPosition({2, 0, 0});
  // The call takes a pointer to the argument, so the value needs a variable that lives through the
  // call.
  const nlohmann::json radical = "双人旁";
  ASSERT_TRUE(engine::Methods::Invoke(road, "CreateFirstBrickForPianPang", {&radical}));
  engine::GameObject* brick = engine::GameObject::FindInScenes(u"偏旁砖块(Clone)");
  ASSERT_TRUE(brick);
  // The brick stands 4 ahead of the character, 2 + 4 = 6, at height 5 but at z 0, unlike the brick
  // groups at z 100.
  EXPECT_THAT(brick->Position(), NearV(6, 5, 0));
  auto* picture = brick->Find(u"00")->GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(picture->sprite);
  // The radical's name selects the picture; 双人旁 leads to the sprite "1-2".
  EXPECT_EQ(picture->sprite->SpriteName(), "1-2");
}

// Each case removes one condition and keeps the other: 天 has lines but the move button is off, 丂
// has no lines but the button is on.
TEST_F(RoadGenerationTest, NoPoemStackInAutomaticModeOrWithoutALine) {
  struct Case {
    const char16_t* word;
    bool moveButton;
  } cases[] = {{u"天", false}, {u"丂", true}};
  for (const Case& c : cases) {
    SetPref(u"路面上显示前进按钮_bool", c.moveButton ? u"True" : u"False");
    SpawnManager* road = Road();
    // Sets the word directly, so the spawner works from this case's lines and not from those of
    // the current character read at start.
    road->UpdateFeiHuaLing(c.word);
    road->SpawnThem();
    Step();
    EXPECT_TRUE(road->GetAllCurrentObjects(SpawnManager::kFeihualing).empty()) << c.moveButton;
    // The event is the second way a stack can appear, so it must respect the same two conditions
    // as SpawnThem().
    HEvent::Me().Trigger(u"FinishCurrentWord", std::u16string(c.word));
    EXPECT_TRUE(road->GetAllCurrentObjects(SpawnManager::kFeihualing).empty()) << c.moveButton;
    EXPECT_TRUE(fills.empty());
    // FinishCurrentWord is broadcast, so the old spawner is removed before the next case triggers
    // it again.
    engine::Destroy(road->gameObject());
    Step();
  }
  // No stack template: never a stack, whatever the lines.
  SetPref(u"路面上显示前进按钮_bool", u"True");
  SpawnManager* road = Road(false);
  road->SpawnThem();
  EXPECT_TRUE(road->GetAllCurrentObjects(SpawnManager::kFeihualing).empty());
}

TEST_F(RoadGenerationTest, FinishCurrentWordFillsTheStackOrPlacesOne) {
  // A stack on the road: filled again in place.
  SpawnManager* road = Road();
  road->SpawnThem();
  engine::GameObject* stack = road->GetAllCurrentObjects(SpawnManager::kFeihualing).at(0);
  HEvent::Me().Trigger(u"FinishCurrentWord", std::u16string(u"日"));
  ASSERT_FALSE(road->Lines().empty());
  // The first fill came from SpawnThem(), the second from the event.
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[1].line, road->Lines()[0]);
  // Comparing pointers shows that the same stack was refilled; a new one at the same place would
  // fail here.
  EXPECT_EQ(road->GetAllCurrentObjects(SpawnManager::kFeihualing),
            std::vector<engine::GameObject*>{stack});
  // A character without lines takes the stack away.
  HEvent::Me().Trigger(u"FinishCurrentWord", std::u16string(u"丂"));
  // The stack goes through a destroy, so the list is read a frame later.
  Step();
  EXPECT_TRUE(road->GetAllCurrentObjects(SpawnManager::kFeihualing).empty());
  // None on the road: a new one 8 ahead of the character.
  character->SetPosition({3, 0, 0});
  Step();
  HEvent::Me().Trigger(u"FinishCurrentWord", std::u16string(u"天"));
  // With the character at 3 the stack lands at 3 + 8 = 11, not at the 13.2 used when the road
  // begins.
  EXPECT_THAT(Xs(*road, SpawnManager::kFeihualing), testing::ElementsAre(Near(11)));
  // The three fills are the first placement, 日 and 天; 丂 removed the stack without filling it.
  EXPECT_EQ(fills.size(), 3u);
}

TEST_F(RoadGenerationTest, RecycledBrickGroupsComeBackWithFreshCounts) {
  SpawnManager* road = Road();
  BrickResourcePool* recycler = road->brickResourcePool.Get();
  // A passed group with a question brick: kept inactive, then served with a new count.
  auto* group = engine::GameObject::Create(u"砖块组-1(Clone)");
  auto* brick = engine::GameObject::Create(u"3,8", group);
  brick->SetTag(u"Brick");
  // Inactive until the Block has its count text, so it does not wake half wired.
  brick->SetActive(false);
  auto* collider = brick->AddComponent<engine::BoxCollider2D>();
  auto* count = engine::GameObject::Create(u"数", brick);
  count->AddComponent<engine::TextMesh>();
  auto* block = brick->AddComponent<Block>();
  block->randomCountPrint.Reset(count);
  brick->SetActive(true);
  // Take() receives the brick's collider and works on the whole group above it, so the group goes
  // inactive and not just the brick.
  recycler->Take(*collider);
  EXPECT_FALSE(group->ActiveSelf());
  ASSERT_EQ(recycler->bricksPool.size(), 1u);
  // With a single entry to draw from, the new count can only be 7, which makes the reset visible.
  block->_randomArray = {7};
  road->SpawnThem();
  const auto bricks = road->GetAllCurrentObjects(SpawnManager::kBrick);
  ASSERT_EQ(bricks.size(), 2u);
  EXPECT_EQ(bricks[0], group) << "the first group comes from the recycler";
  EXPECT_TRUE(group->ActiveSelf());
  // A recycled group gets the same position as a fresh one, whatever place it had before.
  EXPECT_THAT(group->Position(), NearV(25, 5, 100));
  EXPECT_EQ(block->_randomCount, 7);
  // The pool held one group, so the second has to be built from the template.
  EXPECT_NE(bricks[1], group);
  EXPECT_TRUE(recycler->bricksPool.empty());
}

// The group's name decides: the 残缺 mark and the two 偏旁 names lead to destruction, a plain brick
// group is kept for reuse.
TEST_F(RoadGenerationTest, TheRecyclerDestroysBrokenAndLinkGroupsAndPoolsTheOthers) {
  struct Case {
    const char16_t* group;
    const char16_t* brick;
    bool pooled;
  } cases[] = {{u"砖块组-2(Clone)", u"3,8", true},
               {u"砖块组-2(Clone)*残缺", u"3,8", false},
               {u"偏旁00", u"块", false},
               {u"预制体-偏旁砖块(Clone)", u"00", false}};
  auto* host = engine::GameObject::Create(u"回收");
  auto* recycler = host->AddComponent<BrickResourcePool>();
  for (const Case& c : cases) {
    // The recycler is shared by the cases and keeps its pool, so each case checks the growth and
    // not the size.
    const size_t before = recycler->bricksPool.size();
    // A Ref can still be asked whether its object was destroyed, which a raw pointer could not
    // tell.
    engine::Ref<engine::GameObject> group(engine::GameObject::Create(c.group));
    auto* brick = engine::GameObject::Create(c.brick, group.Get());
    brick->SetTag(u"Brick");
    auto* collider = brick->AddComponent<engine::BoxCollider2D>();
    recycler->Take(*collider);
    // Several bricks of one group can reach the recycler, and the group must still enter the pool
    // once.
    recycler->Take(*collider);  // a second brick of the same group
    Step();
    EXPECT_EQ(!group.IsDestroyed(), c.pooled) << engine::ToUtf8(c.group);
    EXPECT_EQ(recycler->bricksPool.size() - before, c.pooled ? 1u : 0u) << engine::ToUtf8(c.group);
  }
  EXPECT_EQ(recycler->GetOne()->Name(), u"砖块组-2(Clone)");
  // Only the first case was pooled, so a single GetOne() empties the pool; the next call returns
  // null and logs a message.
  EXPECT_FALSE(recycler->HasOne());
  EXPECT_EQ(recycler->GetOne(), nullptr);
  EXPECT_TRUE(Logged("GetOne with no group waiting"));
}

TEST_F(RoadGenerationTest, GroundPiecesAndTheCharactersStart) {
  // Pieces 2 wide (a 200-pixel sprite at 100 a unit), each with its "Bridge" trigger.
  engine::GameObject* piece = Stub({{"name", "块"}, {"tag", "Ground"}, {"components",
      {{{"type", "SpriteRenderer"}, {"sprite", "跨场景的资源/图片-金币"}}}},
      {"children", {{{"name", "桥"}, {"tag", "Bridge"},
                     {"components", {{{"type", "BoxCollider2D"}, {"isTrigger", true}}}}}}}});
  // Read from the sprite and not written as 2, so the expected positions follow the picture's real
  // width.
  const float w = piece->GetComponent<engine::SpriteRenderer>()->LocalBounds().width;
  ASSERT_GT(w, 0);
  auto* g = engine::GameObject::Create(u"地面");
  g->SetPosition({-10, -2, 0});
  auto* spawner = g->AddComponent<GroundSpawner>();
  spawner->SetPieceTemplate(piece);
  auto* walker = engine::GameObject::Create(u"角色");
  auto* body = engine::GameObject::Create(u"身体", walker);
  body->AddComponent<engine::SpriteRenderer>()->sprite =
      engine::Sprite::Find(engine.Assets(), "跨场景的资源/图片-金币");
  // The walker has no renderer of its own; its height comes from the sprite on its child.
  const float h = GroundSpawner::CharacterHeight(*walker);
  ASSERT_GT(h, 0);

  // Without pieces: half a height below where it stands.
  walker->SetPosition({1, 1, 0});
  EXPECT_THAT(spawner->GetCharacterSpawnPosition(walker), NearV(1, 1 - h / 2, 0));

  spawner->Init_zandor_20260527();
  spawner->Init_zandor_20260527();
  // The second Init call adds nothing, otherwise there would be 44 pieces.
  ASSERT_EQ(g->ChildCount(), 22u);
  for (int i : {0, 1, 21})
    EXPECT_THAT(g->Child(i)->Position(), NearV(-10 + w * i, -2, 0)) << i;
  // The place is computed from the index alone: start plus index times width.
  EXPECT_THAT(spawner->GetNewGroundPiecePosition(3), NearV(-10 + 3 * w, -2, 0));
  // On the nearest piece, the first of a tie.
  struct Case {
    float x;
    // With w = 2, x -5 lies 1 away from both piece 2 at -6 and piece 3 at -4, and piece 2 wins.
    // Values beyond either end take the end piece.
    int piece;
  } cases[] = {{-100, 0}, {-10 + w * 2.4f, 2}, {-10 + w * 2.5f, 2}, {1000, 21}};
  for (const Case& c : cases) {
    walker->SetPosition({c.x, 7, 0});
    // The result takes the piece's x and the ground's height plus half the character, so the
    // walker's own y of 7 has no effect.
    EXPECT_THAT(spawner->GetCharacterSpawnPosition(walker),
                NearV(-10 + w * c.piece, -2 + h / 2, 0)) << c.x;
  }

  // A "Bridge" reaching the recycler moves the first piece behind the last.
  engine::GameObject* first = g->Child(0);
  auto* recycler = engine::GameObject::Create(u"回收")->AddComponent<BrickResourcePool>();
  recycler->Take(*first->Child(0)->GetComponent<engine::Collider2D>());
  // The child order changes along with the position, so the children still run from left to right.
  EXPECT_EQ(g->Child(21), first);
  EXPECT_THAT(first->Position(), NearV(-10 + 22 * w, -2, 0));

  // A link hides the pictures; the boxes stay.
  spawner->ShowPieces(false);
  EXPECT_FALSE(first->GetComponent<engine::SpriteRenderer>()->Enabled());
  EXPECT_TRUE(first->Child(0)->GetComponent<engine::Collider2D>()->Enabled());
  spawner->ShowPieces(true);
  EXPECT_TRUE(first->GetComponent<engine::SpriteRenderer>()->Enabled());
}

// ---- Effect pool ----------------------------------------------------------------------------

class ObjectPoolTest : public RoadGenerationTest {
 protected:
  // The object is active, so the component wakes as it is added and Instance() finds it at once.
  ObjectPool* Pool() {
    auto* g = engine::GameObject::Create(u"资源池");
    return g->AddComponent<ObjectPool>();
  }
};

// A poolable component that counts its resets; it has no fields to describe, hence the empty
// Describe().
struct CountsResets : engine::Component, IPoolable {
  int resets = 0;
  void ResetInObjectPool() override { ++resets; }
  static void Describe(engine::FieldList<CountsResets>&) {}
};

TEST_F(ObjectPoolTest, ARingOfTenPerTag) {
  // The template below names this type as a string, so the type must be registered before the
  // template is parsed.
  engine::ComponentType::Register<CountsResets>("CountsResets");
  ObjectPool* pool = Pool();
  EXPECT_EQ(ObjectPool::Instance().Get(), pool);
  ASSERT_TRUE(pool->RecycleBin());
  EXPECT_EQ(pool->RecycleBin()->Name(), u"--- Recycle Bin ---");
  pool->AddPool(u"火花", Stub({{"name", "火花"}, {"components", {{{"type", "CountsResets"}}}}}));
  // Refs keep the pull order and stay usable after some of the objects are destroyed.
  std::vector<engine::Ref<engine::GameObject>> pulled;
  for (int i = 0; i < 10; ++i) {
    engine::GameObject* g = pool->PullFromPool(u"火花", {float(i), 1, 0});
    ASSERT_TRUE(g);
    pulled.emplace_back(g);
  }
  EXPECT_EQ(pool->PooledObjects(u"火花").size(), 10u);
  // The 11th takes the oldest back, moved, reset and active.
  pulled[0]->SetActive(false);
  engine::GameObject* eleventh = pool->PullFromPool(u"火花", {50, 2, 0});
  // A full ring hands out its oldest entry. That entry was switched off just before, so being
  // active again is the pool's doing.
  EXPECT_EQ(eleventh, pulled[0].Get());
  EXPECT_TRUE(eleventh->ActiveSelf());
  EXPECT_THAT(eleventh->Position(), NearV(50, 2, 0));
  // One reset came with the first pull and one with the reuse.
  EXPECT_EQ(eleventh->GetComponent<CountsResets>()->resets, 2);
  EXPECT_EQ(eleventh->Name(), u"[tag=火花]");
  EXPECT_EQ(eleventh->Parent(), pool->RecycleBin());
  // Destroyed entries are dropped on the way to the next live one.
  engine::Destroy(pulled[1].Get());
  engine::Destroy(pulled[2].Get());
  Step();
  // After the reuse of entry 0, entry 1 is next. Entries 1 and 2 are gone, so the pull returns
  // entry 3 and the ring shrinks from 10 to 8.
  EXPECT_EQ(pool->PullFromPool(u"火花", {}), pulled[3].Get());
  EXPECT_EQ(pool->PooledObjects(u"火花").size(), 8u);
}

TEST_F(ObjectPoolTest, NamesAndMissingTemplates) {
  ObjectPool* pool = Pool();
  pool->AddPool(u"子弹", Named("弹"));
  // Objects of this tag get a running number in their names, unlike those of 火花 above.
  EXPECT_EQ(pool->PullFromPool(u"子弹", {})->Name(), u"[tag=子弹]_id1");
  EXPECT_EQ(pool->PullFromPool(u"子弹", {})->Name(), u"[tag=子弹]_id2");
  // A tag without a template: a warning naming it, nothing returned (asked again: still none).
  EXPECT_EQ(pool->PullFromPool(u"没有的特效", {}), nullptr);
  EXPECT_EQ(pool->PullFromPool(u"没有的特效", {}), nullptr);
  // Two requests give one warning, so a missing effect does not fill the log.
  EXPECT_EQ(CountLogged("no template for tag \"没有的特效\""), 1);
  // No pool in the scene: nothing to pull from.
  engine::Destroy(pool->gameObject());
  Step();
  EXPECT_FALSE(ObjectPool::Instance());
}

// ---- The study scene's road -----------------------------------------------------------------

TEST_F(RoadGenerationTest, TheStudySceneLaysItsGroundAndStartsTheRoad) {
  FlowLineStudySceneMono* scene = Load(u"03识字模块");
  ASSERT_TRUE(scene && scene->player.Get());
  auto* spawner = scene->ground->GetComponent<GroundSpawner>();
  ASSERT_TRUE(spawner && spawner->Initialized());
  EXPECT_EQ(scene->ground->ChildCount(), 22u);
  engine::GameObject* walker = scene->player->gameObject();
  const float h = GroundSpawner::CharacterHeight(*walker);
  EXPECT_NEAR(walker->Position().x, -6, 1e-3) << "on the piece under it";
  // The start height is checked as a range, from the ground row up to half a height above it,
  // because the fall may already have begun.
  EXPECT_GE(walker->Position().y, -3.8f - 1e-3);
  EXPECT_LE(walker->Position().y, -3.8f + h / 2 + 1e-3);
  SpawnManager* road = SpawnManager::Road();
  ASSERT_TRUE(road);
  EXPECT_TRUE(road->IsBeginning()) << "the first run starts the road";
  EXPECT_TRUE(ObjectPool::Instance());
  // The character falls onto the road and stays on it.
  StepSeconds(1);
  EXPECT_NEAR(walker->Position().y, -3.8f, 0.05f);

  // The camera goes right: pieces behind it move to the right end, the row stays unbroken.
  auto* camera = engine::Camera::Main()->gameObject();
  // Moved by hand here, not after the standing character.
  if (auto* follow = camera->GetComponent<CameraFollow>()) follow->SetEnabled(false);
  const float w = spawner->PieceWidth();
  // The camera advances one unit per frame, so pieces fall behind gradually and can be moved one
  // after another.
  for (int i = 1; i <= 40; ++i) {
    camera->SetPosition({i * 1.0f, 0, -10});
    Step();
  }
  // Orthographic size is half the view's height; times the aspect it gives half the width, which
  // is taken from the camera's x of 40.
  const float left = 40 - camera->GetComponent<engine::Camera>()->OrthographicSize() *
                              camera->GetComponent<engine::Camera>()->Aspect();
  engine::GameObject* first = scene->ground->Child(0);
  EXPECT_GT(first->Position().x, 10) << "the pieces moved along";
  // A piece's position is its centre, so half a width is taken off to reach its left edge.
  EXPECT_LT(first->Position().x - w / 2, left) << "the screen's left edge stays on the ground";
  // Neighbours in child order must be exactly one width apart; a gap, an overlap or a wrong order
  // would fail here.
  for (size_t i = 1; i < scene->ground->ChildCount(); ++i)
    EXPECT_NEAR(scene->ground->Child(i)->Position().x - scene->ground->Child(i - 1)->Position().x,
                w, 1e-3);
}

}  // namespace
