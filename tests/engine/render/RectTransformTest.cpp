/*
 * Checks how RectTransform turns anchors, pivot, size delta and anchored position into a size and
 * a local position, and how a moved transform reads back as an anchored position. The hand-worked
 * numbers rest on a 400 by 200 panel built anew in SetUp. The last two tests compare with a second
 * computation instead: twin rectangles driven by two routes, and FreshRect, which works from the
 * fields alone. In both, something around the rectangle changes before it is read, because a query
 * can itself place the object and hide a difference.
 */
#include "engine/render/ui/RectTransform.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "engine/core/Prototype.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

class RectTransformTest : public rendertest::RenderFixture {
 protected:
  // A 400 by 200 panel in the middle of the reference canvas.
  void SetUp() override {
    RenderFixture::SetUp();
    canvas = MakeCanvas();
    panel = MakeRect(u"panel", canvas, {0, 0}, {400, 200});
  }
  GameObject* canvas = nullptr;
  RectTransform* panel = nullptr;
};

void ExpectNear(Vec2 got, Vec2 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-3) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

// The size is the parent's size times the anchor span, plus sizeDelta. The local position is the
// point at the pivot's share between the two anchors, plus the anchored position. For the top-left
// row the anchor is (-200, 100), and adding (5, -5) gives (-195, 95). For the bottom strip the
// height is 200 * 0.5 = 100, and pivot y 0 puts it at -100.
TEST_F(RectTransformTest, AnchorsPlaceAndSizeTheRectangle) {
  struct Row {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Vec2 wantSize, wantLocal;
  };
  // Parent: 400 x 200 about its centre, so its rect runs from (-200, -100) to (200, 100).
  const Row rows[] = {
      {"centre point",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {10, 20},
       {50, 60},
       {50, 60},
       {10, 20}},
      {"top-left corner, pivot top-left",
       {0, 1},
       {0, 1},
       {0, 1},
       {5, -5},
       {40, 30},
       {40, 30},
       {-195, 95}},
      {"stretch all", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {400, 200}, {0, 0}},
      {"stretch, 20 larger", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {20, 20}, {420, 220}, {0, 0}},
      {"bottom strip half height",
       {0, 0},
       {1, 0.5f},
       {0.5f, 0},
       {0, 0},
       {0, 0},
       {400, 100},
       {0, -100}},
      {"right edge", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {80, 80}, {80, 80}, {200, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto* rt = MakeRect(u"child", panel->gameObject(), {0, 0}, {100, 100});
    rt->SetAnchorMin(row.anchorMin);
    rt->SetAnchorMax(row.anchorMax);
    rt->SetPivot(row.pivot);
    rt->SetSizeDelta(row.sizeDelta);
    rt->SetAnchoredPosition(row.anchored);
    ExpectNear(rt->Size(), row.wantSize, "size");
    ExpectNear(rt->gameObject()->LocalPosition().xy(), row.wantLocal, "local position");
    // Each row starts from a new child, so no field carries over from the row before.
    DestroyImmediate(rt->gameObject());
  }
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
  auto* rt = MakeRect(u"child", panel->gameObject(), {10, 10}, {50, 50}, {0, 0});
  // Anchor point is the panel's bottom-left (-200, -100).
  ExpectNear(rt->gameObject()->LocalPosition().xy(), {-190, -90}, "placed from anchors");
  // The anchor lies at (-200, -100), so a local position of (0, 0) must read back as (200, 100).
  rt->gameObject()->SetLocalPosition({0, 0, 0});
  ExpectNear(rt->AnchoredPosition(), {200, 100}, "follows the transform");
  // Growing the parent keeps the anchored position, so the child moves with its anchor.
  panel->SetSizeDelta({600, 200});
  // At 600 wide the panel's left edge is at -300, so the anchor is (-300, -100), and adding the
  // kept (200, 100) gives (-100, 0).
  ExpectNear(rt->gameObject()->LocalPosition().xy(), {-100, 0}, "after the parent grew");
}

TEST_F(RectTransformTest, ReanchoringKeepsTheWorldPosition) {
  auto* rt = MakeRect(u"child", panel->gameObject(), {30, -20}, {50, 50});
  // Taken before the anchors change, since moving them under a kept anchored position moves the
  // object.
  Vec3 before = rt->gameObject()->Position();
  // Set anchors to the top-right corner, then put the world position back.
  rt->SetAnchorMax({1, 1});
  rt->SetAnchorMin({1, 1});
  rt->gameObject()->SetPosition(before);
  EXPECT_EQ(rt->AnchorMin(), (Vec2{1, 1}));
  EXPECT_EQ(rt->AnchorMax(), (Vec2{1, 1}));
  // The top-right anchor is at (200, 100), so the same place is now (-170, -120) from it.
  ExpectNear(rt->AnchoredPosition(), {30 - 200, -20 - 100}, "relative to the new anchor");
  ExpectNear(rt->gameObject()->Position().xy(), before.xy(), "same place on screen");
  // With both anchors on one point again the parent adds nothing to the size, so sizeDelta still
  // is the size.
  ExpectNear(rt->SizeDelta(), {50, 50}, "size untouched");
}

TEST_F(RectTransformTest, OffsetsAndEdgeInsets) {
  auto* rt = MakeRect(u"child", panel->gameObject(), {0, 0}, {0, 0});
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 0.5f});
  rt->SetOffsetMin({0, 0});
  rt->SetOffsetMax({0, 40});
  // The anchors span the full width and half the height: 400 + 0 by 200 * 0.5 + 40 = 140.
  ExpectNear(rt->Size(), {400, 140}, "stretched and 40 taller");
  ExpectNear(rt->OffsetMax(), {0, 40}, "offset max reads back");
  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 30);
  EXPECT_NEAR(rt->Size().y, 30, 1e-3);
  Vec3 c[4];
  rt->GetLocalCorners(c);
  // Corners are relative to the pivot, so adding the local position gives the panel's space; this
  // holds because the child is neither rotated nor scaled. Index 1 is the top-left corner.
  Vec3 topInParent = rt->gameObject()->LocalPosition() + c[1];
  EXPECT_NEAR(topInParent.y, 100 - 10, 1e-3) << "top edge 10 below the panel's top";
}

TEST_F(RectTransformTest, WorldCornersOnTheReferenceScreen) {
  // The overlay canvas puts world space in screen pixels: the panel is centred on 1104, 621.
  Vec3 c[4];
  panel->GetWorldCorners(c);
  // Half the panel is 200 by 100, so the corners start at 1104 - 200 = 904 and 621 - 100 = 521,
  // and run clockwise from the bottom-left.
  ExpectNear(c[0].xy(), {904, 521}, "bottom-left");
  ExpectNear(c[1].xy(), {904, 721}, "top-left");
  ExpectNear(c[2].xy(), {1304, 721}, "top-right");
  ExpectNear(c[3].xy(), {1304, 521}, "bottom-right");
  EXPECT_TRUE(panel->ContainsScreenPoint({1000, 600}));
  // 1400 is past the right edge at 1304, while 600 is within the height.
  EXPECT_FALSE(panel->ContainsScreenPoint({1400, 600}));
}

TEST_F(RectTransformTest, ReparentingWithoutKeepingWorldPositionKeepsLocal) {
  auto* other = MakeRect(u"other", canvas, {300, 0}, {100, 100});
  auto* rt = MakeRect(u"child", panel->gameObject(), {0, 0}, {10, 10}, {0, 0});
  rt->gameObject()->SetParent(other->gameObject(), false);
  // Read after the move, so the last check tells whether asking for the anchored position shifted
  // the object.
  Vec3 local = rt->gameObject()->LocalPosition();
  // Anchor (0, 0) of the 100 by 100 parent lies at (-50, -50), hence the subtraction.
  ExpectNear(rt->AnchoredPosition(), Vec2{local.x, local.y} - Vec2{-50, -50},
             "from the new anchor");
  ExpectNear(rt->gameObject()->LocalPosition().xy(), local.xy(), "local kept");
}

TEST_F(RectTransformTest, MeasuringATemplateDoesNotMoveItsCopies) {
  nlohmann::json j = nlohmann::json::parse(R"({"name": "card", "components": [
      {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
       "anchoredPosition": [50, -40], "sizeDelta": [100, 80]}]})");
  std::string error;
  auto proto = Prototype::Parse(j, "card", error);
  ASSERT_TRUE(proto) << error;
  // The template is measured before it is copied, because that order is what the test is about:
  // measuring must not leave a changed position in the fields that the copy takes over. Without a
  // parent and with both anchors on one point, the size is sizeDelta alone.
  EXPECT_EQ(proto->Root()->GetComponent<RectTransform>()->Size(), (Vec2{100, 80}));
  GameObject* copy = Instantiate(proto->Root(), panel->gameObject());
  auto* rt = copy->GetComponent<RectTransform>();
  ExpectNear(rt->AnchoredPosition(), {50, -40}, "as authored");
  // The panel's top-left is (-200, 100), and adding (50, -40) gives (-150, 60).
  ExpectNear(copy->LocalPosition().xy(), {-150, 60}, "from the panel's top-left");
}

// Two equal rectangles go through the same disturbance. One then takes the one-step setter with no
// query first, the other reads its anchored position and sets the wanted one. The results are
// compared exactly, not within a tolerance, so both routes have to do the same arithmetic.
TEST_F(RectTransformTest, OneStepSettersAreAQueryThenASet) {
  struct Row {
    const char* name;
    void (*before)(RectTransform& parent, RectTransform& rt);
  };
  const Row rows[] = {
      {"nothing in between", [](RectTransform&, RectTransform&) {}},
      {"the transform moved by someone else",
       [](RectTransform&, RectTransform& rt) {
         rt.gameObject()->SetLocalPosition({33.3f, -7.1f, 2});
       }},
      {"the parent resized", [](RectTransform& p, RectTransform&) { p.SetSizeDelta({301, 97}); }},
      {"the parent re-anchored",
       [](RectTransform& p, RectTransform&) { p.SetAnchorMax({0.9f, 0.6f}); }},
      {"a fresh rectangle on a moved object",
       [](RectTransform&, RectTransform& rt) {
         // Fetched first, because rt refers to a destroyed component after the next line.
         GameObject* g = rt.gameObject();
         DestroyImmediate(&rt);
         g->SetLocalPosition({-12.5f, 40.25f, 0});
         auto* fresh = g->AddComponent<RectTransform>();
         fresh->SetAnchorMin({0, 0});
       }},
  };
  // Each setter in one step (and what it answers), and the anchored position it should give
  // from the queried one.
  struct Op {
    const char* name;
    // Empty when the setter returns nothing; the answer is then not compared.
    std::optional<Vec2> (*oneStep)(RectTransform& rt, float v);
    Vec2 (*wanted)(Vec2 queried, float v);
  };
  const Op ops[] = {
      {"MoveAnchoredX",
       [](RectTransform& rt, float v) { return std::optional<Vec2>(rt.MoveAnchoredX(v)); },
       [](Vec2 p, float v) {
         return Vec2{p.x + v, p.y};
       }},
      {"SetAnchoredX",
       [](RectTransform& rt, float v) {
         rt.SetAnchoredX(v);
         return std::optional<Vec2>();
       },
       [](Vec2 p, float v) {
         return Vec2{v, p.y};
       }},
      {"SetAnchoredY",
       [](RectTransform& rt, float v) {
         rt.SetAnchoredY(v);
         return std::optional<Vec2>();
       },
       [](Vec2 p, float v) {
         return Vec2{p.x, v};
       }},
      {"SetAnchoredPosition",
       [](RectTransform& rt, float v) {
         rt.SetAnchoredPosition({v, -v});
         return std::optional<Vec2>();
       },
       [](Vec2, float v) {
         return Vec2{v, -v};
       }},
  };
  for (const Row& row : rows)
    for (const Op& op : ops) {
      SCOPED_TRACE(std::string(row.name) + ", " + op.name);
      RectTransform* twins[2];
      for (RectTransform*& rt : twins) {
        // Each twin has a parent of its own, so a row that resizes or re-anchors the parent
        // disturbs its own twin once.
        RectTransform* parent = MakeRect(u"parent", canvas, {10, 20}, {400, 200});
        rt = MakeRect(u"moved", parent->gameObject(), {120.7f, -3.3f}, {50, 30}, {0.25f, 1});
        row.before(*parent, *rt);
        // Looked up again through the parent, since a row may have replaced the component and left
        // rt dangling.
        rt = parent->gameObject()->Children().front()->GetComponent<RectTransform>();
      }
      // Only the first value meets the disturbance unqueried; the checks at the end of each round
      // query both twins, and the later values build on that result.
      for (float v : {-1.6333f, -0.01f, 250.0f}) {
        const std::optional<Vec2> answer = op.oneStep(*twins[0], v);
        twins[1]->SetAnchoredPosition(op.wanted(twins[1]->AnchoredPosition(), v));
        // The placed transforms first: a query places again.
        EXPECT_EQ(twins[0]->gameObject()->LocalPosition(), twins[1]->gameObject()->LocalPosition());
        if (answer) EXPECT_EQ(*answer, twins[1]->AnchoredPosition());
        EXPECT_EQ(twins[0]->AnchoredPosition(), twins[1]->AnchoredPosition());
      }
      // Destroying the parent takes the moved child with it.
      for (RectTransform* rt : twins) DestroyImmediate(rt->gameObject()->Parent());
    }
}

// The rectangle and anchor point of `g` computed from the fields alone, through every parent.
Rect FreshRect(const GameObject* g, Vec2* reference = nullptr) {
  const auto* rt = g ? g->GetComponent<RectTransform>() : nullptr;
  // Ends the recursion at a missing parent or one without a rectangle. The empty result makes the
  // anchors add nothing, so the child's size is its sizeDelta and its anchor point is (0, 0).
  if (!rt) return {};
  const Rect p = FreshRect(g->Parent());
  const Vec2 amin{p.x + p.width * rt->AnchorMin().x, p.y + p.height * rt->AnchorMin().y};
  const Vec2 amax{p.x + p.width * rt->AnchorMax().x, p.y + p.height * rt->AnchorMax().y};
  const Vec2 size = amax - amin + rt->SizeDelta();
  // The point that the anchored position is measured from. For c below, before any change: b is
  // 400 - 20 by 200 - 20 about its centre, so its top-right corner, where c is anchored, is (190,
  // 90), and c sits at (185, 85).
  if (reference)
    *reference = {amin.x + (amax.x - amin.x) * rt->Pivot().x,
                  amin.y + (amax.y - amin.y) * rt->Pivot().y};
  // The corner is relative to the object's own pivot: pivot (1, 1) and size 50 by 30 give (-50,
  // -30, 50, 30).
  return {-rt->Pivot().x * size.x, -rt->Pivot().y * size.y, size.x, size.y};
}

// Each row changes something above c after c has been measured once. The rectangle that c then
// reports must equal FreshRect's, which keeps nothing between calls.
TEST_F(RectTransformTest, KeptParentRectanglesFollowEveryChangeAbove) {
  struct Scene {
    RectTransform *a, *b, *c, *other;
    GameObject* plain;  // no rectangle
  };
  struct Row {
    const char* name;
    void (*change)(Scene&);
  };
  const Row rows[] = {
      {"grandparent resized",
       [](Scene& s) {
         s.a->SetSizeDelta({300, 500});
       }},
      {"parent re-anchored",
       [](Scene& s) {
         s.b->SetAnchorMin({0.5f, 0});
       }},
      {"parent pivot moved",
       [](Scene& s) {
         s.b->SetPivot({0, 0});
       }},
      {"parent offsets",
       [](Scene& s) {
         s.b->SetOffsetMax({-40, -5});
       }},
      {"parent moved to another parent",
       [](Scene& s) { s.b->gameObject()->SetParent(s.other->gameObject(), false); }},
      {"grandparent moved to another parent",
       [](Scene& s) { s.a->gameObject()->SetParent(s.other->gameObject(), false); }},
      {"grandparent under an object without a rectangle",
       [](Scene& s) { s.a->gameObject()->SetParent(s.plain, false); }},
      {"parent's rectangle destroyed at once", [](Scene& s) { DestroyImmediate(s.b); }},
      {"parent's rectangle being destroyed", [](Scene& s) { Destroy(s.b); }},
      {"root canvas resized",
       [](Scene& s) {
         s.a->gameObject()->Parent()->GetComponent<RectTransform>()->DriveAsRoot({1000, 800},
                                                                                 {0, 0});
       }},
      {"field written directly, as an animation clip does",
       [](Scene& s) {
         for (const auto& f : s.a->Type()->Fields())
           if (f.name == "sizeDelta") {
             // Reads the value into the field by way of the type's field table, so no setter of
             // the rectangle is called.
             RefContext ctx;
             f.read(*s.a, nlohmann::json::array({250, 90}), ctx);
           }
         // Reports the direct write; the call is static and names no rectangle.
         RectTransform::FieldsWritten();
       }},
      {"parent switched off and on",
       [](Scene& s) {
         s.b->gameObject()->SetActive(false);
         s.b->gameObject()->SetActive(true);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scene s;
    s.a = MakeRect(u"a", canvas, {10, 20}, {400, 200});
    s.b = MakeRect(u"b", s.a->gameObject(), {0, 0}, {-20, -20});
    s.b->SetAnchorMin({0, 0});
    s.b->SetAnchorMax({1, 1});
    s.c = MakeRect(u"c", s.b->gameObject(), {-5, -5}, {50, 30}, {1, 1});
    s.c->SetPivot({1, 1});
    s.other = MakeRect(u"other", canvas, {-300, 0}, {600, 300});
    s.plain = GameObject::Create(u"plain", canvas);
    // The results are dropped: these calls make c work out its rectangle before the change, so
    // that an outdated one would show afterwards.
    s.c->LocalRect();  // kept from here on
    s.c->AnchoredPosition();
    // Two rows destroy this component, so it is reached through a Ref from here on and not through
    // s.b.
    Ref<RectTransform> b(s.b);
    row.change(s);
    for (RectTransform* rt : {b.Get(), s.c}) {
      // Skips b where the row destroyed it or marked it for destruction; c is still checked, now
      // under a parent that lost its rectangle.
      if (!rt || rt->IsDestroyPending()) continue;
      Vec2 reference;
      const Rect fresh = FreshRect(rt->gameObject(), &reference);
      const Rect kept = rt->LocalRect();
      ExpectNear({kept.x, kept.y}, {fresh.x, fresh.y}, "corner");
      ExpectNear({kept.width, kept.height}, {fresh.width, fresh.height}, "size");
      ExpectNear(rt->gameObject()->LocalPosition().xy(), reference + rt->AnchoredPosition(),
                 "placed at its anchor");
    }
    // The list is filled before anything is destroyed, and a goes first because some rows put it
    // under other or plain, which would take it along.
    for (GameObject* g : {s.a->gameObject(), s.other->gameObject(), s.plain}) DestroyImmediate(g);
  }
}

}  // namespace
