/*
 * Drives a slider through injected pointer events and then through its setters, checking the
 * value, the fill rectangle and the change listener. Events are injected first and take effect in
 * the engine step that follows. The steps build on each other, because the listener's list keeps
 * growing through the whole test.
 */
#include "engine/render/ui/Slider.h"

#include "engine/render/ui/Image.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

class SliderTest : public rendertest::RenderFixture {};

TEST_F(SliderTest, PressAndDragSetTheValue) {
  DisplayOptions o;
  o.mode = DisplayMode::Null;
  o.width = 2208;
  o.height = 1242;
  Display::Install(engine, o);
  GameObject* canvas = MakeCanvas();
  auto* rt = MakeRect(u"slider", canvas, {0, 0}, {1000, 50});
  rt->gameObject()->AddComponent<Image>();
  auto* fill = MakeRect(u"fill", rt->gameObject(), {0, 0}, {0, 0});
  auto* slider = rt->gameObject()->AddComponent<Slider>();
  slider->fillRect.Reset(fill);
  slider->minValue = 0;
  slider->maxValue = 10;
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  // The screen's centre is (1104, 621), so the slider runs from x = 604 to 1604; 1354 is 750 of
  // 1000 along, giving 7.5.
  Input::Inject(InputEvent::Down({1104 + 250, 621}));  // three quarters along
  engine.Step(1.0 / 60);
  EXPECT_NEAR(slider->Value(), 7.5f, 0.01);
  EXPECT_NEAR(fill->AnchorMax().x, 0.75f, 0.01);
  Input::Inject(InputEvent::Move({1104 - 1000, 621}));  // past the left end
  Input::Inject(InputEvent::Up({1104 - 1000, 621}));
  engine.Step(1.0 / 60);
  EXPECT_EQ(slider->Value(), 0);
  slider->wholeNumbers = true;
  slider->SetValueWithoutNotify(3.4f);
  EXPECT_EQ(slider->Value(), 3);
  // The press and the drag made one call each.
  EXPECT_EQ(seen.size(), 2u);
  slider->SetValue(99);
  EXPECT_EQ(slider->Value(), 10);
  EXPECT_EQ(seen.back(), 10);
}

}  // namespace
