// The road's camera and scenery: the camera's offset by screen shape and its follow, the smoothed
// follow (and its idle proxy without a source), the bottom-edge snap, swaying children, the
// roadside row, texture scrolling and the weather cycle with its stored value.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PositionConstraint.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/input/Input.h"
#include "study/CameraFollow.h"
#include "study/Controller2D.h"
#include "study/PadFit.h"
#include "study/RoadsideLoop.h"
#include "study/SmoothFollowMono.h"
#include "study/SwingObject.h"
#include "study/UVscroll.h"
#include "study/WeatherController.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;

namespace {

// Checks camera and scenery components by stepping the fixture's engine and reading positions,
// angles, active children, stored values and log lines. Most tests build a small set of objects by
// hand, add the component, step at least once so that it starts, and then compare; one loads the
// whole study road and checks the parts together. Table-driven tests run their rows in one engine,
// so the clock, the stored values and the log carry over from row to row, and the rows destroy the
// objects they made before the next begins. Expected numbers are worked out from the inputs or the
// component's own constants.
class CameraSceneryTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    StudyTest::SetUp();
    engine::ComponentType::Register<engine::PositionConstraint>("PositionConstraint");
  }
  // Replaces the display with a windowless one of the given pixel size. The old display is
  // uninstalled first, and callers do this before they create a camera or load a scene, so that
  // everything after it sees the new shape.
  void UseScreen(int w, int h) {
    engine::Display::Uninstall();
    engine::DisplayOptions o;
    o.mode = engine::DisplayMode::Null;
    o.width = w;
    o.height = h;
    engine::Display::Install(engine, o);
  }
  // The tag marks the object as the main camera. An orthographic size of 5 is half the view's
  // height, so a camera at y = 1 sees from -4 to 6; the edge tests count on this.
  engine::GameObject* MakeCamera(engine::Vec3 at = {0, 0, -10}) {
    auto* g = engine::GameObject::Create(u"Main Camera");
    g->SetTag(u"MainCamera");
    g->SetPosition(at);
    g->AddComponent<engine::Camera>()->SetOrthographicSize(5);
    return g;
  }
  // Compares axis by axis, not by distance: each of x, y and z may be off by the tolerance, the
  // limit itself included.
  static bool Near(engine::Vec3 a, engine::Vec3 b, float tolerance = 1e-4f) {
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance &&
           std::abs(a.z - b.z) <= tolerance;
  }
  // The smallest and largest local turn of each object over `seconds`, frame by frame.
  std::vector<std::pair<float, float>> Sweep(const std::vector<engine::GameObject*>& objects,
                                             double seconds) {
    // The start values are reversed extremes, so the first frame's angle replaces both. A time
    // shorter than one frame would return them unchanged.
    std::vector<std::pair<float, float>> out(objects.size(), {1e9f, -1e9f});
    // Counts frames at 60 a second and drops a fraction: 5 seconds are 300 steps, 3.0875 seconds
    // are 185.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      Step();
      for (size_t i = 0; i < objects.size(); ++i) {
        // The local angle leaves out the parent's turn, so a swaying child is measured by its own
        // swing alone.
        const float z = objects[i]->LocalEulerAngles().z;
        out[i] = {std::min(out[i].first, z), std::max(out[i].second, z)};
      }
    }
    return out;
  }
  // Indices come in ascending order, so a result can be compared with a whole vector, which also
  // proves that no other child shows. ActiveSelf reads the child's own switch, whatever its
  // parents' state.
  std::vector<int> ActiveChildren(engine::GameObject* g) {
    std::vector<int> out;
    for (size_t i = 0; i < g->ChildCount(); ++i)
      if (g->Child(i)->ActiveSelf()) out.push_back(static_cast<int>(i));
    return out;
  }
};

// Each row gives the screen size and the y offset expected after ChangeOffset. The limits belong
// to the outer groups: 1550/1000 is still a tablet and 1950/1000 already a wide phone, while
// 2208/1242, about 1.78, lies between them and keeps the 4 set by hand.
TEST_F(CameraSceneryTest, TheOffsetFollowsTheScreenShapeAndTheCameraFollowsOnlyAfterIt) {
  struct Row {
    int width, height;
    float offsetY;
  };
  const Row rows[] = {
      {1550, 1000, CameraFollow::kPadOffsetY},        // exactly 1.55: a tablet
      {2048, 1536, CameraFollow::kPadOffsetY},        // 4:3
      {1950, 1000, CameraFollow::kWidePhoneOffsetY},  // exactly 1.95: a wide phone
      {2340, 1080, CameraFollow::kWidePhoneOffsetY},  //
      {1700, 1000, 4.0f},                             // 1.7: the scene's offset stays
      {2208, 1242, 4.0f},                             //
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.width) + "x" + std::to_string(row.height));
    UseScreen(row.width, row.height);
    engine::GameObject* camera = MakeCamera({0, 0, -10});
    auto* character = engine::GameObject::Create(u"角色");
    character->SetPosition({2, -3.8f, 0});
    auto* follow = camera->AddComponent<CameraFollow>();
    follow->player.Reset(character);
    // Only y depends on the screen. With the character at (2, -3.8), x = 6 puts the camera at 8,
    // and z = -10 keeps it in front of the scene.
    follow->offset = {6, 4.0f, -10};
    Step(2);
    EXPECT_TRUE(Near(camera->Position(), {0, 0, -10})) << "no follow before ChangeOffset";
    follow->ChangeOffset();
    EXPECT_FLOAT_EQ(follow->offset.y, row.offsetY);
    EXPECT_TRUE(Near(camera->Position(), {8, -3.8f + row.offsetY, -10})) << "placed at once";
    character->Translate({3, 1, 0});
    Step();
    EXPECT_TRUE(Near(camera->Position(), {11, -2.8f + row.offsetY, -10}));
    // The component still holds its reference to the destroyed character. The next step must leave
    // the camera at its last place and not read through that reference.
    engine::DestroyImmediate(character);
    Step();
    EXPECT_TRUE(Near(camera->Position(), {11, -2.8f + row.offsetY, -10})) << "a gone character";
    // Removes this row's camera, so the next row's is the only one tagged as main.
    engine::DestroyImmediate(camera);
  }
}

// In the air the camera keeps its height (a flip would drop the road behind the bottom
// buttons); it follows a fall at once and rises again once the character stands.
TEST_F(CameraSceneryTest, InTheAirTheCameraDoesNotRiseWithTheCharacter) {
  // The rows build on each other: each dy is added to where the last row left the character, while
  // cameraDy is measured from the start. The character's height runs +2.5, +1, -0.5, -0.5, +0.5,
  // and the camera's 0, 0, -0.5, -0.5, +0.5.
  engine::GameObject* camera = MakeCamera({0, 0, -10});
  auto* character = engine::GameObject::Create(u"角色");
  character->SetPosition({0, -3.8f, 0});
  auto* mover = character->AddComponent<Controller2D>();
  auto* follow = camera->AddComponent<CameraFollow>();
  follow->player.Reset(character);
  follow->offset = {6, 4.0f, -10};
  follow->ChangeOffset();
  // Read after ChangeOffset, so the test holds whichever y offset the default screen gives.
  const float y0 = camera->Position().y;
  struct Row {
    const char* what;
    float dy;
    bool grounded;
    float cameraDy;  // from y0
  } rows[] = {
      {"rises in the air: the camera stays", 2.5f, false, 0},
      {"comes down in the air: still", -1.5f, false, 0},
      {"falls below its start in the air: followed", -1.5f, false, -0.5f},
      {"stands: followed", 0, true, -0.5f},
      {"rises on the ground (a step up): followed", 1, true, 0.5f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    character->Translate({1, row.dy, 0});
    // There is no ground in this scene, so the contact flag is set by hand. It must be set before
    // the step in which the camera reads it.
    mover->collisions.below = row.grounded;
    Step();
    EXPECT_NEAR(camera->Position().y, y0 + row.cameraDy, 1e-4);
    EXPECT_NEAR(camera->Position().x, character->Position().x + 6, 1e-4) << "x always follows";
  }
  engine::DestroyImmediate(camera);
  engine::DestroyImmediate(character);
}

// The only test here on a loaded scene: it checks that the scene's own objects are wired to the
// components the other tests try singly. 2048x1536 is a tablet shape, hence kPadOffsetY below.
TEST_F(CameraSceneryTest, TheStudyRoadFramesTheCharacterAndItsLinkCanvasGoesWithTheCamera) {
  UseScreen(2048, 1536);
  FlowLineStudySceneMono* scene = Load(u"03识字模块");
  ASSERT_TRUE(scene);
  // The character starts just above its ground piece: it lands first.
  StepSeconds(1);
  engine::GameObject* character = scene->player->gameObject();
  engine::Camera* camera = engine::Camera::Main();
  ASSERT_TRUE(camera && camera->gameObject()->GetComponent<CameraFollow>());
  // Reads the position anew at each call, so the same check serves before and after the character
  // moves.
  auto cameraAt = [&] { return camera->gameObject()->Position(); };
  const engine::Vec3 feet = character->Position();
  EXPECT_TRUE(Near(cameraAt(), {feet.x + 6, feet.y + CameraFollow::kPadOffsetY, -10}, 0.01f));
  auto canvasOnCamera = [&] {
    const engine::Vec3 c = scene->studyCanvas->Position(), at = cameraAt();
    return std::abs(c.x - at.x) < 0.01f && std::abs(c.y - at.y) < 0.01f;
  };
  EXPECT_TRUE(canvasOnCamera());
  character->Translate({5, 0, 0});
  Step(2);
  EXPECT_NEAR(cameraAt().x, character->Position().x + 6, 0.01f);
  EXPECT_TRUE(canvasOnCamera()) << "the link canvas went with the camera";
  // The scenery: six weather scenes with the camera, one showing; every roadside plant sways.
  engine::GameObject* weather = camera->gameObject()->Find(u"天气");
  ASSERT_TRUE(weather && weather->GetComponent<WeatherController>());
  EXPECT_EQ(weather->ChildCount(), 6u);
  EXPECT_EQ(ActiveChildren(weather), std::vector<int>{0});
  engine::GameObject* plants = engine::GameObject::FindInScenes(u"路边植物");
  ASSERT_TRUE(plants && plants->ChildCount() > 0);
  for (const auto& plant : plants->Children())
    EXPECT_TRUE(plant->GetComponent<SwingObject>()) << engine::ToUtf8(plant->Name());
  // The pet holder follows the character through the smoothed proxy.
  auto* holder = scene->petParent->GetComponent<engine::PositionConstraint>();
  // Exactly one source: the proxy has replaced the character in the constraint and was not added
  // beside it.
  ASSERT_TRUE(holder && holder->SourceCount() == 1);
  ASSERT_TRUE(holder->GetSource(0).sourceTransform.Get());
  EXPECT_EQ(holder->GetSource(0).sourceTransform->Name(), SmoothFollowMono::kProxyName);
}

// With a source, the proxy takes its slot in the constraint and its weight, and the leader moves
// to targetTransform, so the object follows the proxy and the proxy follows the leader. Without
// one, the proxy exists but stays where the object is and the constraint is left empty.
TEST_F(CameraSceneryTest, ASmoothFollowTakesTheFirstSourcesPlaceOrGetsAnIdleSmoothTarget) {
  struct Row {
    const char* what;
    bool constraint, source;
  };
  const Row rows[] = {{"a source", true, true},
                      {"a constraint without sources", true, false},
                      {"no constraint", false, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto* leader = engine::GameObject::Create(u"leader");
    leader->SetPosition({3, 1, 0});
    auto* g = engine::GameObject::Create(u"follower");
    g->SetPosition({-5, 0, 0});
    engine::PositionConstraint* c = nullptr;
    if (row.constraint) {
      c = g->AddComponent<engine::PositionConstraint>();
      c->constraintActive = true;
      // The weight of 0.5 differs from the 1 used further down, so the check after the start shows
      // that the proxy inherits the weight of the source it replaces.
      if (row.source) c->AddSource({engine::Ref<engine::GameObject>(leader), 0.5f});
    }
    auto* smooth = g->AddComponent<SmoothFollowMono>();
    Step();
    engine::GameObject* proxy = smooth->targetObject.Get();
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->Name(), SmoothFollowMono::kProxyName);
    ASSERT_TRUE(smooth->follower.Get());
    if (row.source) {
      ASSERT_EQ(c->SourceCount(), 1);
      EXPECT_EQ(c->GetSource(0).sourceTransform.Get(), proxy);
      EXPECT_FLOAT_EQ(c->GetSource(0).weight, 0.5f);
      EXPECT_EQ(smooth->targetTransform.Get(), leader);
      // The proxy starts at the leader's place, not at the object's own (-5, 0, 0), so there is no
      // glide in from afar at the start.
      EXPECT_TRUE(Near(proxy->Position(), {3, 1, 0}));
      // A jump of the leader is followed smoothly: part of the way in a frame, there in a second.
      leader->SetPosition({9, 1, 0});
      Step();
      EXPECT_GT(proxy->Position().x, 3.f);
      EXPECT_LT(proxy->Position().x, 9.f);
      Step(60);
      EXPECT_TRUE(Near(proxy->Position(), {9, 1, 0}, 0.01f));
    } else {
      // An idle follower has no target at all, which keeps the proxy, and with it the object, from
      // drifting to the origin.
      EXPECT_FALSE(smooth->follower->targetToFollow.IsSet()) << "it reads no source";
      EXPECT_TRUE(Near(proxy->Position(), {-5, 0, 0}));
      if (c) {
        EXPECT_EQ(c->SourceCount(), 0);
      }
      Step(5);
      EXPECT_TRUE(Near(g->Position(), {-5, 0, 0}));
      EXPECT_TRUE(Logged("SmoothTarget idle"));
      if (c) {
        // A master set later is followed directly.
        c->AddSource({engine::Ref<engine::GameObject>(leader), 1});
        Step();
        EXPECT_TRUE(Near(g->Position(), {3, 1, 0}));
      }
    }
    // Taken before the destroy, since the reference can tell afterwards that the proxy is gone,
    // which the raw pointer cannot. Destroy takes effect with the step that follows.
    engine::Ref<engine::GameObject> proxyRef(proxy);
    engine::Destroy(g);
    Step();
    EXPECT_FALSE(proxyRef.Get()) << "the proxy goes with its owner";
    engine::DestroyImmediate(leader);
  }
}

// The bottom edge is the camera's y minus its orthographic size: 1 - 5 = -4. The object's x and z
// stay, even with the camera at x = 3.
TEST_F(CameraSceneryTest, PadFitPutsItsObjectOnTheBottomEdge) {
  MakeCamera({3, 1, -10});
  auto* g = engine::GameObject::Create(u"地脚");
  g->SetPosition({4, 2, 0});
  g->AddComponent<PadFit>();
  Step();
  EXPECT_TRUE(Near(g->Position(), {4, 1 - 5, 0}, 1e-3f));
}

// The drawn angle lies within 5 degrees of 0.65 times the parent's, and the time within 0.2 s of
// the parent's. For a parent at 10 degrees and 1 s that is 1.5 to 11.5 degrees and 0.8 to 1.2 s;
// the delay is the same for each row.
TEST_F(CameraSceneryTest, StartSwingingDrawsFromTheParentsAngleAndTime) {
  struct Row {
    float angle, time;
  };
  const Row rows[] = {{10, 1}, {0, 2}, {-6, 0.5f}};
  auto* host = engine::GameObject::Create(u"host");
  host->SetActive(false);  // StartSwinging only; the component's own start stays away
  auto* swing = host->AddComponent<SwingObject>();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.angle);
    auto* t = engine::GameObject::Create(u"叶");
    swing->StartSwinging(t, row.angle, row.time);
    EXPECT_NEAR(swing->_swingAngle, 0.65f * row.angle, 5.0001f);
    EXPECT_NEAR(swing->_swingTime, row.time, 0.2001f);
    EXPECT_FLOAT_EQ(swing->_timeDelay, 0.0875f);
    // Two and a half swing times after the delay are enough to reach both ends. At the longest
    // time of the first row, 1.2 s, this is 0.0875 + 3 = 3.0875 s.
    const auto [low, high] = Sweep({t}, swing->_timeDelay + 2.5 * swing->_swingTime)[0];
    // The drawn angle may be negative, as -6 gives -3.9 give or take 5. The sign only decides
    // which side comes first, so the ends are compared by size. The low end is expected as a
    // negative angle, not as one near 360.
    const float a = std::abs(swing->_swingAngle);
    EXPECT_NEAR(low, -a, 0.05f);
    EXPECT_NEAR(high, a, 0.05f);
    engine::DestroyImmediate(t);
  }
}

// Parts are listed parent first, then children in order, because each one's range depends on the
// one before. Fixed seeds make the draws repeatable while still trying three different sets.
TEST_F(CameraSceneryTest, SwayingChildrenEachSwingAbout065TimesThePreviousOne) {
  for (uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    engine::Random::Seed(seed);
    auto* plant = engine::GameObject::Create(u"植物");
    std::vector<engine::GameObject*> parts{plant};
    for (const char16_t* name : {u"茎", u"叶", u"花"})
      parts.push_back(engine::GameObject::Create(name, plant));
    auto* hidden = engine::GameObject::Create(u"藏", plant);
    hidden->SetActive(false);
    auto* swing = plant->AddComponent<SwingObject>();
    // Values that differ from the ones expected later: the component overwrites all four limits
    // when it starts, so what is set here has no effect.
    swing->minSwingAngle = 3;
    swing->maxSwingTime = 7;
    const auto sweeps = Sweep(parts, 5);
    EXPECT_EQ(swing->minSwingAngle, 10);
    EXPECT_EQ(swing->maxSwingAngle, 10);
    EXPECT_EQ(swing->minSwingTime, 1);
    EXPECT_EQ(swing->maxSwingTime, 2);
    EXPECT_EQ(parts[1]->Name(), u"茎[Swing]");
    EXPECT_EQ(parts[3]->Name(), u"花[Swing]");
    EXPECT_EQ(hidden->Name(), u"藏") << "an inactive child does not sway";
    EXPECT_EQ(hidden->LocalEulerAngles().z, 0);
    float previous = 10;  // the object itself starts from 10 degrees
    for (size_t i = 0; i < parts.size(); ++i) {
      const float amplitude = (sweeps[i].second - sweeps[i].first) / 2;
      // The range is chained through the measured swing, not the ideal one: the object itself may
      // reach 1.5 to 11.5 degrees, and if it reaches 8, the first child is expected around 5.2.
      // The extra 0.05 covers peaks that fall between two frames.
      EXPECT_NEAR(amplitude, 0.65f * previous, 5.05f) << "part " << i;
      previous = amplitude;
    }
    engine::DestroyImmediate(plant);
  }
}

// A child is behind once its x is less than the camera's left edge minus the margin, and then
// moves ahead by the span. Of the first two children, one is half a unit past that limit and one
// half a unit short of it.
TEST_F(CameraSceneryTest, TheRoadsideRowBringsWhatFellBehindTheCameraRoundToTheFront) {
  engine::GameObject* camera = MakeCamera({0, 0, -10});
  // Half the view's width, taken from the camera so that the positions fit whatever screen shape
  // the fixture uses.
  const float half = camera->GetComponent<engine::Camera>()->OrthographicSize() *
                     camera->GetComponent<engine::Camera>()->Aspect();
  auto* row = engine::GameObject::Create(u"路边植物");
  auto* loop = row->AddComponent<RoadsideLoop>();
  loop->span = 40;
  loop->margin = 2;
  for (float x : {-half - 2.5f, -half - 1.5f, 5.f})
    engine::GameObject::Create(u"植物", row)->SetPosition({x, -3.8f, 0});
  Step();
  EXPECT_FLOAT_EQ(row->Child(0)->Position().x, -half - 2.5f + 40) << "behind the margin";
  EXPECT_FLOAT_EQ(row->Child(1)->Position().x, -half - 1.5f) << "within the margin";
  EXPECT_FLOAT_EQ(row->Child(2)->Position().x, 5);
  EXPECT_FLOAT_EQ(row->Child(0)->Position().y, -3.8f);
  camera->SetPosition({200, 0, -10});  // far ahead at once: each child in one go, ahead of it
  Step();
  for (size_t i = 0; i < 3; ++i) {
    const float x = row->Child(i)->Position().x;
    EXPECT_GE(x, 200 - half - 2);
    // The allowed range is exactly one span wide, so a child must move by the smallest number of
    // whole spans that suffices. With a half width of 9 the limit is 189, and the child at 5 needs
    // five spans: 205, below 229.
    EXPECT_LT(x, 200 - half - 2 + 40);
  }
}

// The offset is the engine's total time multiplied by the speed, not the time since the object
// appeared. The clock runs on through the rows, so the expected value uses its reading and not the
// row's seconds.
TEST_F(CameraSceneryTest, TheCloudsScrollByTheClockOnTheirOwnMaterialOnly) {
  struct Row {
    float speedX, speedY;
    double seconds;
  };
  const Row rows[] = {{0.5f, 0.5f, 1.0}, {0.012f, 0, 10.0}, {-0.25f, 0.1f, 4.0}};
  auto shared = engine::Material::Create();
  for (const Row& row : rows) {
    auto* g = engine::GameObject::Create(u"云带");
    auto* sprite = g->AddComponent<engine::SpriteRenderer>();
    sprite->SetSharedMaterial(shared);
    auto* scroll = g->AddComponent<UVscroll>();
    scroll->scrollSpeedX = row.speedX;
    scroll->scrollSpeedY = row.speedY;
    StepSeconds(row.seconds);
    const float t = static_cast<float>(engine.Time().TimeSeconds());
    // The offset is not wrapped into 0 to 1: at a clock of 15 s a speed of -0.25 is expected to
    // give -3.75.
    const engine::Vec2 offset = sprite->GetMaterial()->GetTextureOffset("_MainTex");
    EXPECT_NEAR(offset.x, t * row.speedX, 1e-3f);
    EXPECT_NEAR(offset.y, t * row.speedY, 1e-3f);
    EXPECT_EQ(shared->GetTextureOffset("_MainTex"), engine::Vec2{}) << "the shared one stays";
    engine::DestroyImmediate(g);
  }
  auto* bare = engine::GameObject::Create(u"无图");
  bare->AddComponent<UVscroll>();
  // Three frames but one log line: the missing renderer is reported once, not in each update.
  Step(3);
  EXPECT_EQ(CountLogged("[UVscroll] 无图: no renderer"), 1);
}

// The stored text is read when the controller starts, so each row writes or deletes it before
// adding the component. Moving on from a stray value counts from the weather shown: 7 shows 0, and
// the change then stores 1 over it.
TEST_F(CameraSceneryTest, TheWeatherStartsFromTheStoredOneAndAStrayValueReadsAsSunny) {
  struct Row {
    const char16_t* stored;  // nullptr: none stored
    int shown;
    const char16_t* next;
    bool logged;
  };
  const Row rows[] = {
      {u"5", 5, u"0", false},     // HeavyRain, then Sunny again
      {u"0", 0, u"1", false},     //
      {u"3", 3, u"4", false},     //
      {nullptr, 0, u"1", false},  // the default
      {u"7", 0, u"1", true},      // outside 0..5: Sunny
      {u"-2", 0, u"1", true},     //
      {u"晴", 0, u"1", false},    // not a number: read as 0
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.stored ? engine::ToUtf8(row.stored) : "none");
    // Empties the log, or the message from an earlier row would satisfy the check for this one.
    messages.clear();
    if (row.stored)
      SetPref(u"天气_int", row.stored);
    else
      store.Delete("天气_int");
    auto* weather = engine::GameObject::Create(u"天气");
    // The weather's number is the index of the child to show, so the object needs one child for
    // each of the values 0 to 5.
    for (int i = 0; i < 6; ++i) engine::GameObject::Create(u"scene", weather);
    auto* controller = weather->AddComponent<WeatherController>();
    Step();
    EXPECT_EQ(static_cast<int>(controller->_currentWeather), row.shown);
    EXPECT_EQ(ActiveChildren(weather), std::vector<int>{row.shown});
    EXPECT_EQ(Logged("[WeatherController] stored weather"), row.logged);
    controller->ChangeWeather();
    EXPECT_EQ(Pref(u"天气_int"), row.next);
    EXPECT_EQ(ActiveChildren(weather), std::vector<int>{(row.shown + 1) % 6});
    engine::DestroyImmediate(weather);
  }
}

// The two waits bracket the change: still 4 after 29.9 s, 5 after 30.1 s. Another 30 s wraps from
// 5 to 0, which shows that the timer starts again after each change.
TEST_F(CameraSceneryTest, TheWeatherMovesOnEvery30SecondsAndOnTheKeyW) {
  SetPref(u"天气_int", u"4");
  auto* weather = engine::GameObject::Create(u"天气");
  for (int i = 0; i < 6; ++i) engine::GameObject::Create(u"scene", weather);
  auto* controller = weather->AddComponent<WeatherController>();
  Step();
  StepSeconds(29.9);
  EXPECT_EQ(ActiveChildren(weather), std::vector<int>{4});
  StepSeconds(0.2);
  EXPECT_EQ(ActiveChildren(weather), std::vector<int>{5});
  EXPECT_EQ(Pref(u"天气_int"), u"5");
  StepSeconds(30);
  EXPECT_EQ(ActiveChildren(weather), std::vector<int>{0});
  engine::Input::Inject(engine::InputEvent::KeyPress(engine::Key::W));
  Step();
  // The release gets a step of its own; the weather must have moved by one only, so neither
  // holding nor releasing the key counts as another press.
  engine::Input::Inject(engine::InputEvent::KeyRelease(engine::Key::W));
  Step();
  EXPECT_EQ(ActiveChildren(weather), std::vector<int>{1});
  EXPECT_EQ(Pref(u"天气_int"), u"1");
  controller->DisplayWeatherPrefab(9);
  EXPECT_TRUE(ActiveChildren(weather).empty()) << "an index beyond the scenes shows none";
}

}  // namespace
