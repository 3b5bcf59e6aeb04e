/*
 * Starts a coroutine that waits for a named button, taps a different button and then the right
 * one, and checks that it goes on after the second tap alone.
 */
#include "services/WaitForUserClick.h"

#include "engine/render/ui/Button.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CanvasScaler.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "tests/services/DeviceFixture.h"

using namespace engine;
using zuvo::WaitForUserClick;

namespace {

class WaitForUserClickTest : public zuvotest::DeviceTest {};

// Writes through the pointer when resumed, so the flag must outlive the coroutine.
engine::Task WaitThenMark(bool* done) {
  co_await WaitForUserClick(u"开始按钮");
  *done = true;
}

TEST_F(WaitForUserClickTest, GoesOnOnceTheNamedObjectIsSelected) {
  GameObject* canvas = GameObject::Create(u"Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<CanvasScaler>();
  canvas->AddComponent<Canvas>();
  auto make = [&](const char16_t* name, Vec2 pos) {
    GameObject* g = GameObject::Create(name, canvas);
    auto* rt = g->AddComponent<RectTransform>();
    rt->SetSizeDelta({200, 200});
    rt->SetAnchoredPosition(pos);
    g->AddComponent<Image>();
    g->AddComponent<Button>();
  };
  make(u"开始按钮", {-400, 0});
  make(u"别的按钮", {400, 0});
  bool done = false;
  // Any component would do here; it just has to run the coroutine.
  auto* host = GameObject::Create(u"流程")->AddComponent<Image>();
  host->StartCoroutine(WaitThenMark(&done));
  // No frame has run yet, so the wait is announced during StartCoroutine itself.
  EXPECT_TRUE(Logged("等待点击开始按钮..."));
  Step(5);
  EXPECT_FALSE(done) << "nothing selected yet";
  // The offsets of 400 from x 1104 match the anchored positions of the two buttons.
  Input::InjectTap({1104 + 400, 621});
  Step(3);
  EXPECT_FALSE(done) << "another object selected";
  Input::InjectTap({1104 - 400, 621});
  Step(2);
  EXPECT_TRUE(done);
}

}  // namespace
