/*
 * Presses a button through injected pointer input and counts the events it raises: clicks, double
 * clicks, downs, ups and long-press repeats. Make wires one counter to each event, and Down, Up
 * and Hold deliver input at one fixed point, so a test can compare counts with the time that has
 * passed. The counters belong to the fixture and add up over all buttons a test makes.
 */
#include "services/MyButton.h"

#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CanvasScaler.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "tests/services/DeviceFixture.h"

using namespace engine;
using zuvo::LongPress;
using zuvo::MyButton;

namespace {

class MyButtonTest : public zuvotest::DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    canvas = GameObject::Create(u"Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<Canvas>();
  }
  MyButton* Make(bool withLongPress) {
    GameObject* g = GameObject::Create(u"键", canvas);
    g->AddComponent<RectTransform>()->SetSizeDelta({200, 200});
    g->AddComponent<Image>();
    auto* b = g->AddComponent<MyButton>();
    b->onClick.AddListener([this] { ++clicks; });
    b->onDoubleClick.AddListener([this] { ++doubles; });
    b->onPointDown.AddListener([this] { ++downs; });
    b->onPointUp.AddListener([this] { ++ups; });
    // Attached only on request, because a button without a long-press listener must not start a
    // repeat at all.
    if (withLongPress) b->onLongPress.AddListener([this] { ++longPresses; });
    return b;
  }
  void Down() {
    Input::Inject(InputEvent::Down({1104, 621}));
    // Injected input takes effect when a frame runs, so each helper steps one.
    Step();
  }
  void Up() {
    Input::Inject(InputEvent::Up({1104, 621}));
    Step();
  }
  void Hold(double seconds) {
    Down();
    // Down has already used one frame, which is taken off here so that the release comes at the
    // requested time.
    StepSeconds(seconds - kFrame);
    Up();
  }
  GameObject* canvas = nullptr;
  int clicks = 0, doubles = 0, downs = 0, ups = 0, longPresses = 0;
};

TEST_F(MyButtonTest, HoldingRepeatsAtTheIntervalOfItsType) {
  struct Row {
    const char* name;
    LongPress type;
    float custom;
    double hold;
    // The whole intervals that fit into the hold: 1.0 / 0.12 gives 8, 1.0 / 0.08 gives 12, and 1.1
    // / 0.25 gives 4.
    int expected;
  } rows[] = {
      {"Slow for 1 s: 0.12, 0.24 ... 0.96", LongPress::Slow, 0, 1.0, 8},
      {"Fast for 1 s: every 0.08", LongPress::Fast, 0, 1.0, 12},
      {"Custom 0.25 for 1.1 s", LongPress::Custom, 0.25f, 1.1, 4},
      {"released before the first interval", LongPress::Slow, 0, 0.1, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MyButton* b = Make(true);
    b->pressType = row.type;
    b->customDuration = row.custom;
    longPresses = 0;
    Hold(row.hold);
    EXPECT_EQ(longPresses, row.expected);
    EXPECT_FALSE(b->IsPress());
    StepSeconds(0.5);
    EXPECT_EQ(longPresses, row.expected) << "the repeat stops at the release";
    // The next row's button takes the same place, so this one must be gone before the next press.
    DestroyImmediate(b->gameObject());
  }
}

TEST_F(MyButtonTest, SlowMotionDoesNotSlowTheRepeat) {
  Make(true);
  engine.Time().SetTimeScale(0.1f);
  Hold(0.5);
  // Half a second of real time holds four intervals of 0.12, the last at 0.48. Counted in slowed
  // time only 0.05 s would have passed, and nothing would fire.
  EXPECT_EQ(longPresses, 4);
}

TEST_F(MyButtonTest, OnceOnlyFiresOneIntervalAfterThePress) {
  MyButton* b = Make(true);
  b->onlyInvokeOnceForLongPress = true;
  Down();
  // Stops short of the interval of 0.12 s; the further 0.05 s then passes it. Holding on for
  // another second must not fire again.
  StepSeconds(0.1);
  EXPECT_EQ(longPresses, 0);
  StepSeconds(0.05);
  EXPECT_EQ(longPresses, 1);
  StepSeconds(1);
  EXPECT_EQ(longPresses, 1);
  Up();
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
}

TEST_F(MyButtonTest, NoRepeatWithoutALongPressEventOrOnAnInactiveObject) {
  MyButton* b = Make(false);
  Down();
  // No listener means no repeat task is started, but the press still ends as an ordinary click.
  EXPECT_EQ(b->RunningTaskCount(), 0u);
  Up();
  EXPECT_EQ(clicks, 1);

  MyButton* hidden = Make(true);
  hidden->gameObject()->SetActive(false);
  PointerEventData e;
  // Calls the handler directly, since the object is inactive and the press is to reach it all the
  // same.
  hidden->OnPointerDown(e);
  EXPECT_EQ(hidden->RunningTaskCount(), 0u);
  StepSeconds(0.5);
  EXPECT_EQ(longPresses, 0);
}

TEST_F(MyButtonTest, ThreeQuickClicksMakeTwoDoubleClicks) {
  Make(false);
  StepSeconds(0.05);  // the first click comes right after start-up: not a double click
  // The clicks come 0.2 s apart. The second pairs with the first and the third with the second, so
  // three clicks make two double clicks rather than one.
  for (int i = 0; i < 3; ++i) {
    Input::InjectTap({1104, 621});
    Step();
    StepSeconds(0.2 - kFrame);
  }
  EXPECT_EQ(clicks, 3) << "every click runs the click event";
  EXPECT_EQ(doubles, 2);
  // Together with the wait after the third click this is well past 0.3 s, so the next tap stands
  // alone.
  StepSeconds(0.5);
  Input::InjectTap({1104, 621});
  Step();
  EXPECT_EQ(doubles, 2) << "0.3 s or more apart is no double click";
}

TEST_F(MyButtonTest, ANotInteractableButtonNeitherClicksNorDoubleClicks) {
  MyButton* b = Make(false);
  // Two taps in successive frames would be a double click on an enabled button; here neither
  // counter may move.
  b->interactable = false;
  for (int i = 0; i < 2; ++i) {
    Input::InjectTap({1104, 621});
    Step();
  }
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(doubles, 0);
}

}  // namespace
