// The extension library on scene objects, transforms, the main camera, UI rectangles, position
// constraints and sprites.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/HZuvoExtension.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PositionConstraint.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/input/Input.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CanvasScaler.h"
#include "engine/render/ui/RectTransform.h"

using namespace engine;
using zuvo::HZuvoExtension;
using X = zuvo::HZuvoExtension;

namespace engine {
// gtest finds this printer through argument-dependent lookup, so it has to sit in the namespace of
// Vec3. Moved into the anonymous namespace below, it would not be picked up and a failed
// comparison would lose its readable coordinates.
void PrintTo(const Vec3& v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace engine

namespace {

// Compares each component with an absolute tolerance. The comparison is strict, so a difference of
// exactly eps fails, and a NaN component fails too because its comparison is false.
MATCHER_P2(Near3, v, eps, "") {
  return std::fabs(arg.x - v.x) < eps && std::fabs(arg.y - v.y) < eps &&
         std::fabs(arg.z - v.z) < eps;
}

// One orthographic camera looks along z from -10. On a screen of 2208 by 1242 with a half height
// of 5, the view spans -8.889 to 8.889 in x and -5 to 5 in y at any depth. The expected positions
// for viewport and pointer calls follow from these extents.
class HZuvoExtensionTransformsTest : public ::testing::Test {
 protected:
  // Screen and Input are reset through static calls, so what one test leaves there would otherwise
  // reach the next. The library calls below are given no camera; the object tagged here is the one
  // they work with.
  void SetUp() override {
    Log::SetEchoToStdout(false);
    Screen::Reset();
    Input::Reset();
    GameObject* g = GameObject::Create(u"Main Camera");
    g->SetTag(u"MainCamera");
    g->SetPosition({0, 0, -10});
    camera = g->AddComponent<Camera>();
    camera->orthographicSize = 5;
  }
  void TearDown() override { Input::Reset(); }
  // A root object at the world point of viewport (vx, vy), z 0.
  GameObject* AtViewport(float vx, float vy) {
    GameObject* g = GameObject::Create(u"物体");
    // The third viewport component is the distance from the camera, so 10 in front of a camera at
    // z -10 lands on z 0.
    g->SetPosition(camera->ViewportToWorldPoint({vx, vy, 10}));
    return g;
  }
  // Begins an input frame directly instead of stepping the engine, so the new pointer position can
  // be read while scene objects stay exactly as the test placed them.
  void PointerAt(Vec2 screen) {
    Input::Inject(InputEvent::Move(screen));
    Input::BeginFrame(engine, false);
  }
  Engine engine;
  Camera* camera = nullptr;
};

struct Thing : Component {};
// Adds nothing to Button; it exists to have a different run-time type behind a Button pointer.
struct DerivedButton : Button {};

TEST_F(HZuvoExtensionTransformsTest, NullDestroyedAndExactTypes) {
  Ref<GameObject> never;
  EXPECT_TRUE(X::Zuvo_IsNull(never));
  EXPECT_FALSE(X::Zuvo_IsDestroyed(never)) << "a null reference is not a destroyed one";
  GameObject* g = GameObject::Create(u"g");
  Ref<GameObject> live(g);
  EXPECT_FALSE(X::Zuvo_IsNull(live));
  EXPECT_FALSE(X::Zuvo_IsDestroyed(live));
  // Immediate destruction matters here: the reference must report the object as gone on the next
  // line, without a frame in between. From then on it counts both as null and as destroyed, unlike
  // the reference that never pointed at anything.
  DestroyImmediate(g);
  EXPECT_TRUE(X::Zuvo_IsNull(live));
  EXPECT_TRUE(X::Zuvo_IsDestroyed(live));

  std::u16string empty;
  EXPECT_FALSE(X::Zuvo_IsSystemNull(&empty)) << "an empty text is not null";
  EXPECT_TRUE(X::Zuvo_IsSystemNull(nullptr));

  UiEvent<> call;
  call.AddListener([] {});
  EXPECT_TRUE(X::Zuvo_IsNull(call)) << "run-time listeners do not count";
  // A single default-constructed persistent entry is enough; what it would call is not looked at.
  call.persistent.push_back({});
  EXPECT_FALSE(X::Zuvo_IsNull(call));

  GameObject* h = GameObject::Create(u"h");
  // Held through the base type on purpose: the static type is Button in both checks that follow,
  // so only a look at the dynamic type can tell them apart.
  Button* derived = h->AddComponent<DerivedButton>();
  EXPECT_FALSE(X::_Is<Button>(derived)) << "a derived type does not match";
  EXPECT_TRUE(X::_Is<DerivedButton>(derived));
  EXPECT_TRUE(X::Zuvo_IsGameObject(h));
  EXPECT_FALSE(X::Zuvo_IsGameObject(derived));
  EXPECT_FALSE(X::Zuvo_IsGameObject(static_cast<const Object*>(nullptr)));

  X::Zuvo_SetActive(static_cast<GameObject*>(nullptr), false);  // nothing, no crash
  X::Zuvo_SetActive(h, false);
  EXPECT_FALSE(h->ActiveSelf());
}

// Visibility and pulling back treat the border differently. A centre at exactly x 1.0 is not
// visible, yet it is not moved either. Once the centre is outside, both axes are limited to 0.1 to
// 0.9: from (1.2, 0.95) the y of 0.95 also becomes 0.9, although it was still on the screen.
TEST_F(HZuvoExtensionTransformsTest, VisibleCentreAndPullingBackOnScreen) {
  struct Row {
    const char* name;
    float vx, vy;
    bool visible;
    Vec2 after;  // viewport after Zuvo_EnsureWithinCameraView
  } rows[] = {
      {"inside", 0.5f, 0.5f, true, {0.5f, 0.5f}},
      {"on the right edge", 1.0f, 0.5f, false, {1.0f, 0.5f}},
      {"right and near the top", 1.2f, 0.95f, false, {0.9f, 0.9f}},
      {"below and left", -0.5f, -3.0f, false, {0.1f, 0.1f}},
      {"above", 0.5f, 1.5f, false, {0.5f, 0.9f}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    GameObject* g = AtViewport(row.vx, row.vy);
    // The depth changes after the placement. With an orthographic camera this leaves the viewport
    // x and y as they were, and it gives the later check a z that differs from the 0 of the
    // placement.
    g->SetPosition({g->Position().x, g->Position().y, 2.5f});
    // Has to be asked before the next call, which moves the object into view.
    EXPECT_EQ(X::Zuvo_IsVisible_Center(g), row.visible);
    X::Zuvo_EnsureWithinCameraView(g);
    Vec3 v = camera->WorldToViewportPoint(g->Position());
    EXPECT_NEAR(v.x, row.after.x, 1e-4);
    EXPECT_NEAR(v.y, row.after.y, 1e-4);
    EXPECT_EQ(g->Position().z, 2.5f) << "its z stays";
  }
  GameObject* behind = AtViewport(0.5f, 0.5f);
  // In x and y it is still in the middle of the view, so only the depth can make it invisible.
  behind->SetPosition({0, 0, -20});
  EXPECT_FALSE(X::Zuvo_IsVisible_Center(behind)) << "behind the camera";
  X::Zuvo_EnsureWithinCameraView(nullptr);  // an absent target is allowed
}

// The second vector of a box is its half size. At x -9.5 with half size 1 the box reaches -8.5 and
// so crosses the left edge at -8.889; at y 6.5 it only comes down to 5.5, above the edge at 5. The
// largest box has no corner inside the view and still counts, so testing corners alone would not
// do.
TEST_F(HZuvoExtensionTransformsTest, BoxesAgainstTheViewVolume) {
  struct Row {
    const char* name;
    X::Bounds box;
    bool visible;
  } rows[] = {
      {"inside", {{0, 0, 0}, {1, 1, 1}}, true},
      {"overlapping the left edge", {{-9.5f, 0, 0}, {1, 1, 1}}, true},
      {"beyond the top", {{0, 6.5f, 0}, {1, 1, 1}}, false},
      {"behind the camera", {{0, 0, -20}, {1, 1, 1}}, false},
      {"closer than the near plane", {{0, 0, -9.9f}, {0.05f, 0.05f, 0.05f}}, false},
      {"larger than the view", {{0, 0, 0}, {100, 100, 100}}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(X::Zuvo_IsVisible(row.box), row.visible);
  }
}

// The factor is the camera's size divided by 6.23, limited to 1.1. A size of 3.115 gives 0.5,
// while 12.46 would give 2 and is cut to 1.1.
TEST_F(HZuvoExtensionTransformsTest, ScaleByCameraZoom) {
  struct Row {
    const char* name;
    float size;
    float factor;
  } rows[] = {
      {"half of 6.23", 3.115f, 0.5f}, {"capped", 12.46f, 1.1f}, {"above the cap", 40, 1.1f}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    camera->orthographicSize = row.size;
    // Each row needs a new object, since the scaling accumulates. At factor 0.5 the scale (2, 4,
    // 1) becomes (1, 2, 0.5) and then (0.5, 1, 0.25).
    GameObject* g = GameObject::Create(u"g");
    g->SetLocalScale({2, 4, 1});
    X::Zuvo_SetTransformScale(g);
    EXPECT_THAT(g->LocalScale(), Near3(Vec3(2, 4, 1) * row.factor, 1e-5f));
    X::Zuvo_SetTransformScale(g);
    EXPECT_THAT(g->LocalScale(), Near3(Vec3(2, 4, 1) * (row.factor * row.factor), 1e-5f))
        << "each call multiplies again";
  }
}

TEST_F(HZuvoExtensionTransformsTest, PointerPlacementAndTurning) {
  // 220.8 of 2208 pixels is 0.1 of the width, and the view is 17.7778 units wide, hence the
  // expected x of 1.7778.
  PointerAt({1104 + 220.8f, 621});  // a tenth of the width right of the centre
  GameObject* g = GameObject::Create(u"g");
  g->SetPosition({0, 0, 5});
  Vec3 placed = X::Zuvo_FollowMe(g);
  EXPECT_THAT(placed, Near3(Vec3(1.7777778f, 0, 0), 1e-4f));
  EXPECT_EQ(g->Position(), placed) << "z 0";

  // The offsets are fractions of the view: 0.1 of the width cancels the pointer's 1.7778, and 0.05
  // of the height of 10 gives 0.5.
  Vec2 corner = X::Zuvo_FollowMeAtLeftUpCorner(g);
  EXPECT_NEAR(corner.x, 0, 1e-4) << "a tenth of the width to the left: back at the centre";
  EXPECT_NEAR(corner.y, 0.5f, 1e-4) << "a twentieth of the height up";

  // Back at the origin the pointer lies straight along +x, so the expected angle is a plain
  // quarter turn. Positive angles run counter-clockwise, hence -90 here and 45 for the target at
  // (-1, 1).
  g->SetPosition({0, 0, 0});
  X::Zuvo_RotateAroundMe(g);  // the pointer is to the right: up turns to +x
  EXPECT_NEAR(g->RotationZ(), -90, 1e-3);
  GameObject* above = GameObject::Create(u"上");
  above->SetPosition({-1, 1, 0});
  X::Zuvo_LookAtYou(g, above);
  EXPECT_NEAR(g->RotationZ(), 45, 1e-3);
  X::Zuvo_LookAtYou(g, g);  // no direction: the rotation stays
  EXPECT_NEAR(g->RotationZ(), 45, 1e-3);

  GameObject* parent = GameObject::Create(u"父");
  parent->SetPosition({0, 0, 3});
  GameObject* child = GameObject::Create(u"子", parent);
  // Screen (0, 0) is the lower left corner of the view, (-8.889, -5). Only the local z is zeroed,
  // so the child takes its world z of 3 from the parent.
  X::Zuvo_ScreenToWorldPoint(child, 0, 0);
  EXPECT_THAT(child->Position(), Near3(Vec3(-8.888889f, -5, 3), 1e-4f)) << "then local z 0";

  // 0.2 of the view width of 17.7778 is 3.5556. The result is a distance and not a point, so the
  // camera's own position does not show up in it.
  Vec3 spacing = X::Zuvo_GetScreenSpacing(nullptr, 0.2f, 0);
  EXPECT_THAT(spacing, Near3(Vec3(3.5555556f, 0, 0), 1e-4f));
  EXPECT_EQ(X::Zuvo_GetScreenSpacing(nullptr, 0.2f, 0.7f), spacing) << "height is not used";

  GameObject* rel = GameObject::Create(u"相对");
  Vec3 offset = X::Zuvo_WithOffsetPos(rel);
  // x is 0.2 of the view width, y a seventh of the view height of 10, and z is -10 + 36.
  EXPECT_THAT(offset, Near3(Vec3(3.5555556f, 10.0f / 7, 26), 1e-3f)) << "depth 36 from the camera";
  EXPECT_EQ(rel->Position(), Vec3(0, 0, 0)) << "nothing moves";
}

TEST_F(HZuvoExtensionTransformsTest, SettersKeepTheOtherComponents) {
  GameObject* parent = GameObject::Create(u"父");
  parent->SetPosition({10, 0, 0});
  GameObject* g = GameObject::Create(u"g", parent);
  g->SetLocalPosition({1, 2, 3});
  EXPECT_EQ(X::Zuvo_WithPosX(g, 4), g);
  EXPECT_EQ(g->LocalPosition(), Vec3(-6, 2, 3)) << "world x 4 under a parent at 10";
  // Each setter returns its target, which is what lets the calls nest; the inner one, for z, runs
  // first.
  X::Zuvo_WithLocalY(X::Zuvo_WithLocalZ(g, 9), 7);
  EXPECT_EQ(g->LocalPosition(), Vec3(-6, 7, 9));
  X::Zuvo_WithAngleX(g, 10);
  X::Zuvo_WithAngleZ(g, 30);
  EXPECT_EQ(g->LocalEulerAngles(), Vec3(10, 0, 30));
  EXPECT_EQ(X::Zuvo_WithAngleZ(nullptr, 5), nullptr) << "allowed without a target";
  // Sets all three components, after which the x setter replaces only its own. The y scale of 2 is
  // what puts the top and the bottom 1 unit from the centre in the checks below.
  X::Zuvo_WithScale(g, 2);
  X::Zuvo_WithScaleX(g, 5);
  EXPECT_EQ(g->LocalScale(), Vec3(5, 2, 2));
  EXPECT_EQ(X::Zuvo_GetTopPos(g), g->Position() + Vec3(0, 1, 0));
  EXPECT_EQ(X::Zuvo_GetBottomPos(g), g->Position() - Vec3(0, 1, 0));
  // Resets the local values, so the object ends on its parent at world x 10 and not at the world
  // origin.
  X::Zuvo_ToDefault(g);
  EXPECT_EQ(g->LocalPosition(), Vec3());
  EXPECT_EQ(g->LocalEulerAngles(), Vec3());
  EXPECT_EQ(g->LocalScale(), Vec3::One());

  // The width is the number of characters times the size per character, 3 * 0.5 = 1.5. It is
  // written into the local scale, with y 1 and z 0.
  EXPECT_EQ(X::Zuvo_AdjustToContent(g, u"你好吗", 0.5f), Vec2(1.5f, 1));
  EXPECT_EQ(g->LocalScale(), Vec3(1.5f, 1, 0));
  EXPECT_EQ(X::Zuvo_AdjustToContent(g, u"", 0.5f).x, 0) << "an empty text gives 0";

  EXPECT_EQ(X::Zuvo_WithPosY(nullptr, 1), nullptr) << "logged, nothing else";
}

TEST_F(HZuvoExtensionTransformsTest, ChildrenDestroyedHiddenAndCentred) {
  GameObject* parent = GameObject::Create(u"父");
  GameObject* a = GameObject::Create(u"a", parent);
  GameObject* b = GameObject::Create(u"b", parent);
  a->SetPosition({0, 0, 0});
  b->SetPosition({4, 2, 6});
  // The parent goes to the mean of the child positions, (0 + 4) / 2 = 2 in x. The children's local
  // positions have to change by the opposite amount for their world positions to hold.
  X::Zuvo_CenterOnChildren(parent);
  EXPECT_EQ(parent->Position(), Vec3(2, 1, 3));
  EXPECT_EQ(a->Position(), Vec3(0, 0, 0)) << "the children stay where they were";
  EXPECT_EQ(b->Position(), Vec3(4, 2, 6));
  ASSERT_EQ(parent->ChildCount(), 2u);
  EXPECT_EQ(parent->Child(0), a) << "and keep their order";
  EXPECT_EQ(parent->Child(1), b);

  GameObject* lonely = GameObject::Create(u"空");
  lonely->SetPosition({1, 1, 1});
  X::Zuvo_CenterOnChildren(lonely);
  EXPECT_EQ(lonely->Position(), Vec3(1, 1, 1));

  X::Zuvo_HideAllChildren(parent);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_FALSE(b->ActiveSelf());
  X::Zuvo_DestroyAllChildren(parent);
  EXPECT_EQ(parent->ChildCount(), 2u) << "gone only at the end of the frame";
  // Destruction is deferred, so code that counts children straight after the call still sees the
  // old ones. The step completes the frame that removes them.
  engine.Step(1.0 / 60);
  EXPECT_EQ(parent->ChildCount(), 0u);
}

TEST_F(HZuvoExtensionTransformsTest, ConstraintSources) {
  GameObject* me = GameObject::Create(u"我");
  GameObject* first = GameObject::Create(u"一");
  GameObject* second = GameObject::Create(u"二");
  second->SetPosition({6, 0, 0});
  auto* c = me->AddComponent<PositionConstraint>();
  c->AddSource({Ref<GameObject>(first), 1});
  EXPECT_EQ(X::Zuvo_SetSource(c, second), c);
  EXPECT_EQ(c->SourceCount(), 1) << "the only source is replaced";
  EXPECT_EQ(c->GetSource(0).sourceTransform.Get(), second);
  EXPECT_TRUE(c->constraintActive);
  // Brings the list to two entries. The next call appends a third although the same leader is
  // already the first entry, so duplicates are not filtered.
  c->AddSource({Ref<GameObject>(first), 1});
  X::Zuvo_SetSource(c, second);
  EXPECT_EQ(c->SourceCount(), 3) << "with two sources it appends";

  PositionConstraint* added = X::Zuvo_AddPosConstraint(me, second, 0.5f);
  EXPECT_NE(added, c) << "always a new one";
  EXPECT_EQ(me->GetComponents<PositionConstraint>().size(), 2u);
  EXPECT_EQ(added->weight, 0.5f);
  // Both constraints sit on the same object. The older one is switched off so that the new one
  // alone decides the position: weight 0.5 between rest at 0 and the leader at 6 gives 3.
  c->SetConstraintActive(false);
  engine.Step(1.0 / 60);
  EXPECT_EQ(me->Position(), Vec3(3, 0, 0)) << "half way to the leader from the rest position";
}

TEST_F(HZuvoExtensionTransformsTest, AnchorsMoveButTheRectangleStays) {
  GameObject* canvasObject = GameObject::Create(u"Canvas");
  canvasObject->AddComponent<RectTransform>();
  canvasObject->AddComponent<CanvasScaler>();
  auto* canvas = canvasObject->AddComponent<Canvas>();
  // Lets the canvas and its scaler take effect before a position is read; the expected values
  // below count on a root 2208 wide.
  engine.Step(1.0 / 60);
  GameObject* g = GameObject::Create(u"框", canvasObject);
  auto* rect = g->AddComponent<RectTransform>();
  rect->SetSizeDelta({200, 100});
  rect->SetAnchoredPosition({300, -50});
  Vec3 before = g->Position();
  X::Zuvo_TopRight(rect);
  EXPECT_EQ(rect->AnchorMin(), Vec2(1, 1));
  EXPECT_EQ(rect->AnchorMax(), Vec2(1, 1));
  EXPECT_THAT(g->Position(), Near3(before, 1e-3f));
  EXPECT_EQ(rect->SizeDelta(), Vec2(200, 100)) << "the size delta is left alone";
  // The anchor moved from the parent's centre to its right edge, half of 2208 away, so the
  // anchored x drops from 300 to -804 while the rectangle stays in place.
  EXPECT_NEAR(rect->AnchoredPosition().x, 300 - 1104, 1e-3);
  EXPECT_EQ(X::Zuvo_Middle(rect), rect);
  EXPECT_THAT(g->Position(), Near3(before, 1e-3f));

  // The anchors are central again after the previous call, so the anchored y has to be back at -50
  // here.
  X::Zuvo_WithUILocalX(rect, 12);
  EXPECT_NEAR(rect->AnchoredPosition().x, 12, 1e-4);
  EXPECT_NEAR(rect->AnchoredPosition().y, -50, 1e-3);

  X::Zuvo_Infinite(rect, {800, 800});
  EXPECT_EQ(rect->AnchorMin(), Vec2(0, 0));
  EXPECT_EQ(rect->AnchorMax(), Vec2(1, 1));
  // With anchors stretched from 0 to 1 the size adds to the parent's, which makes 3008.
  EXPECT_NEAR(rect->Size().x, 2208 + 800, 1e-3) << "larger than the parent by the size";

  // The same screen distance in the canvas's units, back in pixels.
  Vec2 d = X::Zuvo_ToScreenSpace(canvas, {100, 100, 7}, {400, 20, 0});
  // The result holds absolute differences, |100 - 400| and |100 - 20|, and the z of 7 has no part
  // in it.
  EXPECT_NEAR(d.x, 300, 1e-3);
  EXPECT_NEAR(d.y, 80, 1e-3);
}

TEST_F(HZuvoExtensionTransformsTest, StartUpTimeIsLoggedWithTwoDecimals) {
  std::vector<std::string> lines;
  int id = Log::AddListener([&](const LogMessage& m) { lines.push_back(m.text); });
  // The time shown is engine time, advanced here by 25 steps of 0.05 s, so the printed 1.25 does
  // not depend on how fast the test runs.
  engine.StepSeconds(1.25, 0.05);
  X::Zuvo_PrintConsumingTime(nullptr);
  // The listener writes into a local vector by reference and therefore has to be removed before
  // the test returns.
  Log::RemoveListener(id);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("启动耗费了：\u00A0<color=#FFE08D>1.25</color>\u00A0秒"),
            std::string::npos)
      << lines[0];
}

}  // namespace
