// The physics world's step and contact dispatch: which hooks run, in which step and order, what
// changes made inside hooks do, the layer matrix, the fixed step and the unit scale.
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using physicstest::Events;
using physicstest::HookRecorder;

namespace {

// Steps the world and compares the contact hooks that HookRecorder components note in the shared
// Events() list. Step clears that list, runs one fixed step and returns its notes, so a test can
// demand the exact calls and their order; tests that use Steps instead count notes over many
// steps. A recorder's react callback runs inside the dispatch and is used to disable, destroy or
// alter objects there. Objects are created in a deliberate order, because the older collider of a
// pair is told first.
class Physics2DTest : public physicstest::PhysicsFixture {
 protected:
  // Steps once and returns the events of that step.
  std::vector<std::string> Step() {
    // Notes left from before this step are dropped, and the return is a copy, so a later clear
    // does not touch the lists a test has kept.
    Events().clear();
    Steps(1);
    return Events();
  }
};

// Steps until `event` appears (at most `limit` steps); returns the step count or -1.
int StepsUntil(Physics2DTest* t, const std::function<std::vector<std::string>()>& step,
               const std::string& event, int limit = 400) {
  // Counting starts at 1, so a caller can test for success with a result above 0.
  for (int i = 1; i <= limit; ++i) {
    auto events = step();
    for (auto& e : events)
      if (e == event) return i;
  }
  return -1;
}

TEST_F(Physics2DTest, ABoxFallsThroughATriggerOntoTheFloor) {
  // Creation order matters: floor, then sensor, then box, which makes the box the second side in
  // both of its pairs. The sensor spans y 2.5 to 3.5, so the box, whose centre rests at 0.5, has
  // left it before it lands.
  GameObject* floor = Floor();
  GameObject* sensor = Trigger(u"Sensor", {0, 3, 0}, {4, 1});
  GameObject* box = Box(u"Box", {0, 6, 0});
  auto* boxRec = Record(box);
  Record(sensor);
  Record(floor);

  // The notes are kept step by step, so that the steps between enter and exit can be checked once
  // both are known.
  std::vector<std::vector<std::string>> steps;
  for (int i = 0; i < 150; ++i) steps.push_back(Step());
  // Gives the index of the first step that holds the event, or -1 if none does.
  auto stepOf = [&](const std::string& e) {
    for (size_t i = 0; i < steps.size(); ++i)
      for (auto& x : steps[i])
        if (x == e) return static_cast<int>(i);
    return -1;
  };
  int enter = stepOf("Sensor TriggerEnter Box");
  int exit = stepOf("Sensor TriggerExit Box");
  int land = stepOf("Box CollisionEnter Floor");
  // These asserts must come before the lookups below, as an index of -1 would read outside the
  // list.
  ASSERT_GE(enter, 0);
  ASSERT_GT(exit, enter);
  ASSERT_GT(land, exit);
  // Both sides, the older collider (the sensor) first, in the same step.
  EXPECT_EQ(steps[enter],
            (std::vector<std::string>{"Sensor TriggerEnter Box", "Box TriggerEnter Sensor"}));
  // Stay in every step between, never in the step of the enter or the exit.
  for (int s = enter + 1; s < exit; ++s)
    EXPECT_EQ(steps[s],
              (std::vector<std::string>{"Sensor TriggerStay Box", "Box TriggerStay Sensor"}))
        << "step " << s;
  EXPECT_EQ(steps[exit],
            (std::vector<std::string>{"Sensor TriggerExit Box", "Box TriggerExit Sensor"}));
  // Landing: the floor's side comes first (older), the box's normal points up from the floor.
  EXPECT_EQ(steps[land],
            (std::vector<std::string>{"Floor CollisionEnter Box", "Box CollisionEnter Floor"}));
  EXPECT_NEAR(boxRec->lastNormal.x, 0, 1e-4);
  EXPECT_NEAR(boxRec->lastNormal.y, 1, 1e-4);
  EXPECT_GT(boxRec->lastContactCount, 0);
  // The stays still reach both sides in the last step, long after the landing.
  EXPECT_EQ(steps.back(),
            (std::vector<std::string>{"Floor CollisionStay Box", "Box CollisionStay Floor"}));
  EXPECT_NEAR(box->Position().y, 0.5f, 0.02f) << "rests on the floor";
}

TEST_F(Physics2DTest, EachStepDeliversExitsThenEntersThenStaysInPairOrder) {
  // Bodiless solids under a bodiless trigger: the engine's own overlap pass finds these pairs.
  GameObject* sensor = Trigger(u"S", {0, 0, 0}, {2, 2});
  // Only the sensor records, so the lists show one side of each pair.
  Record(sensor);
  auto solid = [&](const char16_t* name, Vec3 at) {
    auto* g = GameObject::Create(name);
    g->SetPosition(at);
    g->AddComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
    return g;
  };
  GameObject* x = solid(u"X", {0, 0, 0});
  GameObject* y = solid(u"Y", {0.5f, 0, 0});
  GameObject* z = solid(u"Z", {5, 0, 0});
  // X covers x -0.25 to 0.25 and Y 0.25 to 0.75, both within the sensor's -1 to 1; Z at 5 is
  // outside.
  EXPECT_EQ(Step(), (std::vector<std::string>{"S TriggerEnter X", "S TriggerEnter Y"}));
  x->SetPosition({5, 5, 0});      // leaves
  z->SetPosition({-0.5f, 0, 0});  // arrives
  // The kind of event outranks the age of the pair: Z's enter comes before Y's stay, although Y is
  // older and was there first.
  EXPECT_EQ(Step(),
            (std::vector<std::string>{"S TriggerExit X", "S TriggerEnter Z", "S TriggerStay Y"}));
  // With stays alone left, creation order decides again, and Y precedes Z.
  EXPECT_EQ(Step(), (std::vector<std::string>{"S TriggerStay Y", "S TriggerStay Z"}));
  (void)y;
}

// The act is called from within an enter hook, while the dispatch is still running.
struct OffRow {
  const char* name;
  std::function<void(GameObject* sensor)> act;
};

TEST_F(Physics2DTest, AColliderSwitchedOffOrDeactivatedInEnterGetsNoStayAndExitsBothNextStep) {
  const OffRow rows[] = {
      {"collider off", [](GameObject* s) { s->GetComponent<BoxCollider2D>()->SetEnabled(false); }},
      {"deactivated", [](GameObject* s) { s->SetActive(false); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Events().clear();
    GameObject* sensor = Trigger(u"Sensor", {0, 0, 0}, {4, 4});
    Record(sensor);
    GameObject* box = Box(u"Box", {0, 0, 0});
    World().SetGravity({0, 0});
    auto* rec = Record(box);
    // The lambda refers to the row and the sensor of this pass, which is fine as both objects are
    // destroyed before the pass ends.
    rec->react = [&](HookRecorder&, const std::string& what, Collider2D*) {
      if (what == "TriggerEnter") row.act(sensor);
    };
    EXPECT_EQ(Step(),
              (std::vector<std::string>{"Sensor TriggerEnter Box", "Box TriggerEnter Sensor"}))
        << "the enter reaches both sides even though the first call switched one off";
    // The exit takes the place of the stay, and the side that was switched off hears it as well.
    EXPECT_EQ(Step(),
              (std::vector<std::string>{"Sensor TriggerExit Box", "Box TriggerExit Sensor"}));
    EXPECT_TRUE(Step().empty());
    DestroyImmediate(sensor);
    DestroyImmediate(box);
  }
}

// The act also gets the test, so that the rows with a deferred Destroy can run an engine frame to
// carry it out.
struct DestroyRow {
  const char* name;
  std::function<void(GameObject* box, Physics2DTest* t)> act;
};

TEST_F(Physics2DTest, DestroyingASideOrItsColliderExitsOnlyToTheLiveSide) {
  const DestroyRow rows[] = {
      {"DestroyImmediate object", [](GameObject* b, Physics2DTest*) { DestroyImmediate(b); }},
      {"Destroy object, frame ends",
       [](GameObject* b, Physics2DTest* t) {
         Destroy(b);
         t->engine.Step(0);  // a frame with no fixed step: the destroy queue runs
       }},
      {"DestroyImmediate collider",
       [](GameObject* b, Physics2DTest*) { DestroyImmediate(b->GetComponent<BoxCollider2D>()); }},
      {"Destroy collider, frame ends",
       [](GameObject* b, Physics2DTest* t) {
         Destroy(b->GetComponent<BoxCollider2D>());
         t->engine.Step(0);
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    World().SetGravity({0, 0});
    GameObject* sensor = Trigger(u"Sensor", {0, 0, 0}, {4, 4});
    Record(sensor);
    GameObject* box = Box(u"Box", {0, 0, 0});
    Record(box);
    // The first step brings the enter and the next one the stay, so the pair is well established
    // before a side is destroyed.
    Step();
    EXPECT_EQ(Step(),
              (std::vector<std::string>{"Sensor TriggerStay Box", "Box TriggerStay Sensor"}));
    // Cleared here so that the check after the act sees only what the destroy itself may have
    // sent.
    Events().clear();
    row.act(box, this);
    EXPECT_TRUE(Events().empty()) << "nothing inside the destroy itself";
    // The recorder writes "(gone)" when it is given no collider or one without an object. In the
    // collider rows the box and its recorder still exist, yet the box hears nothing, since its
    // side of the pair was the collider.
    EXPECT_EQ(Step(), (std::vector<std::string>{"Sensor TriggerExit (gone)"}));
    EXPECT_TRUE(Step().empty());
    DestroyImmediate(sensor);
    // The object rows have already destroyed the box and left the pointer stale, so the box is
    // looked up by name; the collider rows still have one to remove.
    if (GameObject* left = GameObject::FindInScenes(u"Box")) DestroyImmediate(left);
  }
}

TEST_F(Physics2DTest, DestroyingAnObjectInsideAHookIsSafeAndExitsToTheLiveSide) {
  World().SetGravity({0, 0});
  GameObject* sensor = Trigger(u"Sensor", {0, 0, 0}, {4, 4});
  auto* srec = Record(sensor);
  GameObject* a = Box(u"A", {0, 0, 0});
  GameObject* b = Box(u"B", {5, 0, 0});
  Record(a);
  Record(b);
  srec->react = [&](HookRecorder&, const std::string& what, Collider2D* other) {
    // The event name is tested first, because an exit can arrive with a null collider, and the
    // dereference must not be reached then.
    if (what == "TriggerEnter" && other->gameObject() == a) DestroyImmediate(a);
  };
  auto events = Step();
  EXPECT_EQ(events, (std::vector<std::string>{"Sensor TriggerEnter A"}))
      << "A's own enter never comes: A is gone";
  // The dead object's pair is not dropped silently: the sensor gets its exit one step later, like
  // a pair that parted normally.
  EXPECT_EQ(Step(), (std::vector<std::string>{"Sensor TriggerExit (gone)"}));
  (void)b;
}

TEST_F(Physics2DTest, BodyKindAndTriggerChangedInAHookTakeEffectAfterTheDispatch) {
  // The cat game's obstacle: on its first collision it turns into a static trigger.
  GameObject* floor = Floor();
  Record(floor);
  GameObject* box = Box(u"Obstacle", {0, 0.6f, 0});
  auto* rb = box->GetComponent<Rigidbody2D>();
  auto* rec = Record(box);
  // Starts as static, so the check for dynamic at the end also fails if the hook did not run.
  b2BodyType typeSeenInHook = b2_staticBody;
  rec->react = [&](HookRecorder&, const std::string& what, Collider2D*) {
    if (what != "CollisionEnter") return;
    rb->SetBodyType(RigidbodyType2D::Static);
    box->GetComponent<BoxCollider2D>()->isTrigger = true;
    box->SetLocalEulerAngles({0, 0, 0});
    EXPECT_EQ(rb->BodyType(), RigidbodyType2D::Static) << "the component has it at once";
    // Read from Box2D itself and not from the component, which already reports the new kind at
    // this point.
    typeSeenInHook = World().Box2D().GetBodyList()->GetType();
  };
  int landed = StepsUntil(
      this, [&] { return Step(); }, "Obstacle CollisionEnter Floor", 100);
  // StepsUntil gives -1 if the landing did not happen within 100 steps, and the rest would then
  // prove nothing.
  ASSERT_GT(landed, 0);
  EXPECT_EQ(rb->BodyType(), RigidbodyType2D::Static);
  // Box2D's body changed kind after the dispatch: nothing moves it any more.
  float y = box->Position().y;
  Steps(30);
  EXPECT_FLOAT_EQ(box->Position().y, y);
  EXPECT_TRUE(box->GetComponent<BoxCollider2D>()->isTrigger);
  EXPECT_EQ(typeSeenInHook, b2_dynamicBody) << "Box2D's body kept its kind during the dispatch";
}

TEST_F(Physics2DTest, AColliderSwitchedOffInACollisionHookLetsTheBodyFallThrough) {
  // The hole of the bridge game disables whatever collides with it.
  GameObject* floor = Floor();
  auto* frec = Record(floor);
  frec->react = [](HookRecorder&, const std::string& what, Collider2D* other) {
    // Switches off the other side's collider from the floor's hook, so the recorder that acts is
    // not on the object that changes.
    if (what == "CollisionEnter") other->SetEnabled(false);
  };
  GameObject* box = Box(u"Drum", {0, 2, 0});
  Record(box);
  Steps(120);
  EXPECT_EQ(Count("Floor CollisionEnter Drum"), 1);
  // The drum still gets its exit although its collider is already off.
  EXPECT_EQ(Count("Drum CollisionExit Floor"), 1);
  // The floor spans y -1 to 0, so -3 is well below it; a box held up would rest at 0.5.
  EXPECT_LT(box->Position().y, -3) << "falls through once its collider is off";
}

// A row describes the mover; the fixed side has no body, and its trigger flag is worked out from
// the row.
struct KindRow {
  const char* name;
  bool moverTrigger;
  bool moverKinematic;  // false: bodiless, moved by its transform
  bool expectEvents;
};

TEST_F(Physics2DTest, NonDynamicPairsMeetOnlyThroughATrigger) {
  const KindRow rows[] = {
      {"kinematic body into a static trigger", false, true, true},
      {"kinematic solid into a static solid", false, true, false},
      {"bodiless trigger moved over a bodiless collider", true, false, true},
      {"bodiless solid moved over a bodiless solid", false, false, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Events().clear();
    GameObject* fixed = GameObject::Create(u"Fixed");
    auto* fc = fixed->AddComponent<BoxCollider2D>();
    fc->size = {1, 1};
    // The static side is the trigger unless the mover is.
    fc->isTrigger = row.expectEvents && !row.moverTrigger;
    Record(fixed);
    GameObject* mover = GameObject::Create(u"Mover");
    Record(mover);
    mover->SetPosition({-3, 0, 0});
    auto* mc = mover->AddComponent<BoxCollider2D>();
    mc->size = {0.5f, 0.5f};
    mc->isTrigger = row.moverTrigger;
    Rigidbody2D* rb = nullptr;
    if (row.moverKinematic) {
      rb = mover->AddComponent<Rigidbody2D>();
      rb->SetBodyType(RigidbodyType2D::Kinematic);
      // Three units a second over 120 steps, 2.4 s, carry it 7.2 units, from -3 to about 4.2.
      rb->SetVelocity({3, 0});
    }
    for (int i = 0; i < 120; ++i) {
      // The last pass sets x = -3 + 0.05 * 119 = 2.95. Either kind of mover thus passes right over
      // the fixed box, which ends at 0.5, and both an enter and an exit are due.
      if (!rb) mover->SetPosition({-3 + 0.05f * i, 0, 0});  // a tween moving the transform
      Steps(1);
    }
    EXPECT_GT(mover->Position().x, 2);
    int enters = Count("Fixed TriggerEnter Mover") + Count("Mover TriggerEnter Fixed");
    int exits = Count("Fixed TriggerExit Mover") + Count("Mover TriggerExit Fixed");
    if (row.expectEvents) {
      // Two, as the enter is counted once from the fixed side and once from the mover.
      EXPECT_EQ(enters, 2);
      EXPECT_EQ(exits, 2);
    } else {
      // The message is evaluated only when the check fails, so front() is not called on an empty
      // list.
      EXPECT_TRUE(Events().empty()) << Events().front();
    }
    DestroyImmediate(fixed);
    DestroyImmediate(mover);
  }
}

TEST_F(Physics2DTest, ATriggerSeesASleepingBody) {
  // A body resting asleep on the floor still meets a trigger moved onto it.
  Floor();
  GameObject* box = Box(u"Box", {0, 0.5f, 0});
  Steps(100);
  // Without this the test could pass with a body that is still awake, which is not the case it is
  // about.
  ASSERT_TRUE(box->GetComponent<Rigidbody2D>()->IsSleeping());
  GameObject* card = Trigger(u"Card", {5, 0.5f, 0}, {1, 1});
  Record(card);
  // The card goes from x = 5 to 5 - 6.9 = -1.9. It overlaps the box while its centre is between 1
  // and -1, so it enters and leaves once.
  for (int i = 0; i < 70; ++i) {
    card->SetPosition({5 - 0.1f * i, 0.5f, 0});
    Steps(1);
  }
  EXPECT_EQ(Count("Card TriggerEnter Box"), 1);
  EXPECT_EQ(Count("Card TriggerExit Box"), 1);
}

TEST_F(Physics2DTest, TheLayerMatrixKeepsLayersApartUntilTurnedBackOn) {
  World().IgnoreLayerCollision(1, 5);
  // Asked with the layers swapped, to show that the setting holds for the pair in either order.
  EXPECT_TRUE(World().GetIgnoreLayerCollision(5, 1));
  GameObject* floor = Floor();
  floor->SetLayer(5);
  Record(floor);
  GameObject* box = Box(u"Box", {0, 1, 0});
  box->SetLayer(1);
  Record(box);
  Steps(22);
  EXPECT_TRUE(Events().empty()) << "layers 1 and 5 do not meet";
  EXPECT_LT(box->Position().y, 0.2f) << "the box sinks into the floor";
  // Between -0.5 and 0.2 the box still overlaps the floor, which spans -1 to 0. The pair can
  // therefore touch as soon as the layers meet again.
  EXPECT_GT(box->Position().y, -0.5f);
  World().IgnoreLayerCollision(1, 5, false);
  Steps(2);  // Box2D finds the new pair at the end of one step and touches it in the next
  EXPECT_EQ(Count("Floor CollisionEnter Box"), 1);
  // A layer change of the object is noticed as well.
  box->SetLayer(0);
  World().IgnoreLayerCollision(0, 5);
  Events().clear();
  Steps(1);
  // Ignoring the layers of two colliders already in touch ends their contact, and the exit comes
  // with the next step.
  EXPECT_EQ(Count("Box CollisionExit Floor"), 1);
}

TEST_F(Physics2DTest, ItStepsOnTheScaledFixedStep) {
  // Slow motion: time scale 0.01 with the fixed step at 0.01 x 0.02 s.
  GameObject* box = Box(u"Box", {0, 0, 0});
  World().SetGravity({0, 0});
  auto* rb = box->GetComponent<Rigidbody2D>();
  rb->SetVelocity({10, 0});
  engine.Time().SetTimeScale(0.01f);
  engine.Time().SetFixedDeltaTime(0.0002f);
  int64_t before = World().StepCount();
  // One real second is 0.01 s of scaled time, and 0.01 / 0.0002 gives 50 steps. At 10 units a
  // second the box moves 10 * 0.01 = 0.1.
  engine.StepSeconds(1.0);
  EXPECT_EQ(World().StepCount() - before, 50);
  EXPECT_NEAR(box->Position().x, 0.1f, 0.001f);
  // Time scale 0 stops it.
  engine.Time().SetTimeScale(0);
  // Frames go on, but no scaled time passes, so no fixed step falls due.
  Frames(30);
  EXPECT_EQ(World().StepCount() - before, 50);
}

// The expected x serves as the expected speed too, since the run lasts one second from x = 0.
struct ScaleRow {
  const char* name;
  float unitScale;
  float expectX;
};

TEST_F(Physics2DTest, TheUnitScaleLetsPixelWorldsMoveFast) {
  // Box2D moves a body at most 2 of its units a step: 100 units a second at 50 steps.
  const ScaleRow rows[] = {
      {"pixels at scale 0.01", 0.01f, 1000},
      {"unscaled", 1, 100},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // A separate engine for each row, so that the scale is set on a world with nothing in it.
    Engine local;
    Physics2D& world = Physics2D::For(local);
    // At 0.01 a speed of 1000 is 10 Box2D units a second, or 0.2 a step, well under the limit of
    // 2. Unscaled it would be 20 a step and is cut to 2.
    world.SetUnitScale(row.unitScale);
    world.SetGravity({0, 0});
    GameObject* card = GameObject::Create(u"Card");
    card->AddComponent<Rigidbody2D>()->SetVelocity({1000, 0});
    card->AddComponent<BoxCollider2D>()->size = {120, 120};
    local.StepSeconds(1.0);
    EXPECT_NEAR(card->Position().x, row.expectX, row.expectX * 0.03f);
    // The limit shows in the body's speed as well as in the distance covered.
    EXPECT_NEAR(card->GetComponent<Rigidbody2D>()->Velocity().x, row.expectX, row.expectX * 0.03f);
  }
}

TEST_F(Physics2DTest, ChangingTheScaleKeepsPlacesAndSpeeds) {
  World().SetGravity({0, 0});
  GameObject* box = Box(u"Box", {3, 4, 0});
  auto* rb = box->GetComponent<Rigidbody2D>();
  rb->SetVelocity({10, 0});
  Steps(5);
  auto* rec = Record(box);
  rec->react = [&](HookRecorder&, const std::string& what, Collider2D*) {
    if (what != "TriggerEnter") return;
    World().SetUnitScale(0.5f);  // from a hook: applied once the dispatch is over
    EXPECT_FLOAT_EQ(World().UnitScale(), 1);
  };
  // By now the box has moved from 3 to 4 and lies over this zone, so the next step brings the
  // enter that changes the scale.
  Trigger(u"Zone", {4, 4, 0}, {0.5f, 4});
  Steps(1);
  EXPECT_FLOAT_EQ(World().UnitScale(), 0.5f);
  EXPECT_NEAR(rb->Velocity().x, 10, 1e-3);
  float x = box->Position().x;
  Steps(5);
  // Five steps at 10 units a second are 5 * 0.2 = 1 unit, as before the change.
  EXPECT_NEAR(box->Position().x, x + 1, 1e-3);
  EXPECT_NEAR(box->Position().y, 4, 1e-4);
  // The point is 0.05 inside the box's right edge, so this also checks that the shape kept its
  // size in world units.
  EXPECT_EQ(World().OverlapPoint({box->Position().x + 0.45f, 4}),
            box->GetComponent<BoxCollider2D>());
}

TEST_F(Physics2DTest, AScaledWorldKeepsWorldUnitsForGravityAndContacts) {
  World().SetUnitScale(0.01f);
  World().SetGravity({0, -981});  // pixels per second squared
  GameObject* floor = GameObject::Create(u"Floor");
  // Centred at -50 and 100 high, the floor has its top at y = 0, so the card of 120 comes to rest
  // with its centre at 60.
  floor->SetPosition({0, -50, 0});
  floor->AddComponent<BoxCollider2D>()->size = {2000, 100};
  GameObject* card = Box(u"Card", {0, 200, 0}, 120);
  auto* rec = Record(card);
  Steps(150);
  EXPECT_NEAR(card->Position().y, 60, 1.5f);
  EXPECT_NEAR(rec->lastNormal.y, 1, 1e-4);
  // Time to fall 140 px at 981 px/s^2 is about 0.53 s.
  EXPECT_EQ(Count("Card CollisionEnter Floor"), 1);
}

TEST_F(Physics2DTest, AnExceptionInAHookStopsOnlyThatCall) {
  World().SetGravity({0, 0});
  GameObject* sensor = Trigger(u"Sensor", {0, 0, 0}, {4, 4});
  auto* srec = Record(sensor);
  srec->react = [](HookRecorder&, const std::string&, Collider2D*) {
    // The recorder writes its note before it calls react, so the sensor's event is listed even
    // though its hook throws.
    throw std::runtime_error("boom");
  };
  GameObject* box = Box(u"Box", {0, 0, 0});
  Record(box);
  EXPECT_EQ(Step(),
            (std::vector<std::string>{"Sensor TriggerEnter Box", "Box TriggerEnter Sensor"}));
  // The throw must not leave the world marked as dispatching, as changes made in hooks wait for
  // the dispatch to end.
  EXPECT_FALSE(World().Dispatching());
  // The sensor throws again on its stay, and both sides are still called.
  EXPECT_EQ(Step().size(), 2u);
}

TEST_F(Physics2DTest, AColliderAddedUnderABodyAtRunTimeMovesOntoIt) {
  GameObject* key = GameObject::Create(u"Key");
  key->AddComponent<BoxCollider2D>();
  Steps(10);
  EXPECT_EQ(key->Position().y, 0) << "bodiless: static";
  auto* rb = key->AddComponent<Rigidbody2D>();
  rb->SetGravityScale(6);
  // Checked before any step: the existing collider is attached as soon as the body is added.
  EXPECT_EQ(rb->AttachedColliderCount(), 1);
  Steps(10);
  EXPECT_LT(key->Position().y, -0.5f) << "falls once it has a body";
  DestroyImmediate(rb);
  float y = key->Position().y;
  Steps(10);
  EXPECT_FLOAT_EQ(key->Position().y, y) << "static again without its body";
  // One shape, so the moves onto the body and back neither lost the shape nor left a second one
  // behind.
  EXPECT_EQ(key->GetComponent<BoxCollider2D>()->ShapeCount(), 1);
}

}  // namespace
