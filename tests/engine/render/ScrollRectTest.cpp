/*
 * Drives a horizontal ScrollRect with injected pointer events and checks inertia, the elastic and
 * clamped edges, and normalised positions. The content is 1800 wide in a 600 wide view, so its
 * anchored x runs from 0 at the left end to -1200 at the right end. Events are injected first and
 * take effect in the step that follows.
 */
#include "engine/render/ui/ScrollRect.h"

#include "engine/render/ui/Image.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

class ScrollRectTest : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    DisplayOptions o;
    o.mode = DisplayMode::Null;
    // Equal to the canvas reference, so one pixel is one unit and the view's middle is at pixel
    // 1104, 621.
    o.width = 2208;
    o.height = 1242;
    Display::Install(engine, o);
    GameObject* canvas = MakeCanvas();
    auto* view = MakeRect(u"view", canvas, {0, 0}, {600, 400});
    view->gameObject()->AddComponent<Image>();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    // 1800 wide, its left edge at the view's left edge.
    content = MakeRect(u"content", view->gameObject(), {0, 0}, {1800, 400}, {0, 0.5f});
    content->SetPivot({0, 0.5f});
    // With anchor and pivot both on the left, x 0 puts the two left edges together.
    content->SetAnchoredPosition({0, 0});
    scroll->content.Reset(content);
    scroll->vertical = false;
  }
  void Drag(float fromX, float toX, int steps) {
    Input::Inject(InputEvent::Down({1104 + fromX, 621}));
    engine.Step(1.0 / 60);
    for (int i = 1; i <= steps; ++i) {
      // One move per frame, so the drag has a speed to hand over: from 200 to -100 in 5 steps is
      // 60 pixels a frame. The last move lands on toX, where the release follows.
      Input::Inject(InputEvent::Move({1104 + fromX + (toX - fromX) * i / steps, 621}));
      engine.Step(1.0 / 60);
    }
    Input::Inject(InputEvent::Up({1104 + toX, 621}));
    engine.Step(1.0 / 60);
  }
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, InertiaCarriesOnAndSlowsDown) {
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0, 1e-3);
  Drag(200, -100, 5);
  float released = content->AnchoredPosition().x;
  EXPECT_LT(released, -250);
  EXPECT_LT(scroll->Velocity().x, 0);
  engine.StepFrames(30);
  float later = content->AnchoredPosition().x;
  EXPECT_LT(later, released) << "keeps moving after the release";
  float v = scroll->Velocity().x;
  engine.StepFrames(30);
  // The velocity is negative, so a greater value means a slower one.
  EXPECT_GT(scroll->Velocity().x, v) << "slowing down";
  EXPECT_GT(scroll->HorizontalNormalizedPosition(), 0.1f);
}

TEST_F(ScrollRectTest, ElasticEdgeSpringsBackAndClampedStops) {
  // The content already rests at its left end, so the whole 400 pixel pull goes past the edge.
  Drag(-200, 200, 4);  // pull past the left edge
  EXPECT_GT(content->AnchoredPosition().x, 0) << "pulled past the edge";
  EXPECT_LT(content->AnchoredPosition().x, 400) << "rubber-banded, less than the finger";
  engine.StepFrames(90);
  EXPECT_NEAR(content->AnchoredPosition().x, 0, 1) << "sprang back";
  scroll->movementType = ScrollRect::MovementType::Clamped;
  Drag(-200, 200, 4);
  // Read straight after the release with no frames to settle, so the content must have been held
  // at the edge, not sprung back.
  EXPECT_NEAR(content->AnchoredPosition().x, 0, 0.5f);
}

TEST_F(ScrollRectTest, NormalisedPositionMovesTheContent) {
  int changes = 0;
  scroll->onValueChanged.AddListener([&] { ++changes; });
  engine.Step(1.0 / 60);
  scroll->SetHorizontalNormalizedPosition(1);
  EXPECT_NEAR(content->AnchoredPosition().x, -1200, 0.5f);
  scroll->SetHorizontalNormalizedPosition(0.5f);
  // Half of the 1200 hidden units.
  EXPECT_NEAR(content->AnchoredPosition().x, -600, 0.5f);
  engine.Step(1.0 / 60);
  // Two sets between frames are heard as one change, and the step before them, where nothing
  // moved, adds none.
  EXPECT_EQ(changes, 1);
  EXPECT_NEAR(scroll->NormalizedPosition().x, 0.5f, 1e-3);
}

}  // namespace
