// The extension library's presses, pointer-event hooks, tween presets, fades, audio fades and
// tasks on a component, on a stepped engine with a null display routing injected taps.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "core/HZuvoExtension.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/DesktopDeviceServices.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Screen.h"
#include "engine/render/input/EventSystem.h"
#include "engine/render/input/Input.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CanvasScaler.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Toggle.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "tests/core/FacadeFixture.h"

using namespace engine;
using X = zuvo::HZuvoExtension;

namespace {

// Runs presses from injected input through to the tween that delays their action. The null display
// has a fixed size of 2208 by 1242, which makes (1104, 621) the centre that Tap aims at. The
// canvas and sound pointers own nothing and refer to objects made during SetUp.
class HZuvoExtensionUiTest : public zuvotest::FacadeTest {
 protected:
  // The base fixture comes first because the facade has to exist before its player sound is
  // fetched. Input and the shared event system are cleared before the display is installed, so no
  // event from an earlier test gets routed to the new canvas.
  void SetUp() override {
    FacadeTest::SetUp();
    Screen::Reset();
    RegisterRenderTypes();
    Input::Reset();
    EventSystem::Shared().Reset();
    DisplayOptions o;
    o.mode = DisplayMode::Null;
    o.width = 2208;
    o.height = 1242;
    Display::Install(engine, o);
    canvas = GameObject::Create(u"Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<Canvas>();
    sound = Facade().GetPlayerSound();  // the channels exist before the first tap
  }
  // Undoes SetUp with the display first and the base fixture last, so the display is gone before
  // the input state and the engine objects are taken down.
  void TearDown() override {
    Display::Uninstall();
    Input::Reset();
    EventSystem::Shared().Reset();
    FacadeTest::TearDown();
  }
  // Builds a 300 by 120 widget in the middle of the canvas, under the point that Tap presses.
  // Several widgets in one test therefore overlap, and the tests that tap make only one. The
  // transition is set to None, which leaves the scaling by the library as the press effect.
  template <class W>
  W* Widget(std::u16string name) {
    GameObject* g = GameObject::Create(std::move(name), canvas);
    auto* rt = g->AddComponent<RectTransform>();
    rt->SetSizeDelta({300, 120});
    g->AddComponent<Image>();
    auto* w = g->AddComponent<W>();
    w->transition = Selectable::Transition::None;
    return w;
  }
  // A tap on the centre of the screen (where the widgets are): press and release in one frame.
  void Tap() {
    Input::InjectTap({1104, 621});
    Step();
  }
  int Clicks() const { return sound ? sound->OneShotCount() : 0; }

  GameObject* canvas = nullptr;
  AudioSource* sound = nullptr;
};

TEST_F(HZuvoExtensionUiTest, ATapClicksAnimatesThenActsOnce) {
  auto* button = Widget<Button>(u"按钮");
  int runs = 0;
  X::Zuvo_AddListener(button, [&] { ++runs; });
  Tap();
  EXPECT_EQ(Clicks(), 1) << "the click plays at the release";
  EXPECT_EQ(runs, 0) << "the action waits for the animation";
  float smallest = 1;
  // The scale goes down and comes back within a few frames, so the smallest value is collected
  // over four of them; reading a single frame could miss the turning point.
  for (int i = 0; i < 4; ++i) {
    Step();
    smallest = std::min(smallest, button->gameObject()->LocalScale().x);
  }
  EXPECT_NEAR(smallest, X::kPressScale, 0.05f) << "it shrinks to 0.8 of its scale";
  StepSeconds(0.1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(button->gameObject()->LocalScale(), Vec3::One()) << "back at its scale";
  // Waits well beyond the animation to show that the action is not run a second time.
  StepSeconds(0.5);
  EXPECT_EQ(runs, 1);
}

// The listener recognises the animation as its own press and folds the second tap into it. This
// differs from a tween that somebody else runs on the button, where a tap acts immediately.
TEST_F(HZuvoExtensionUiTest, ASecondTapInsideTheAnimationIsPartOfTheSamePress) {
  auto* button = Widget<Button>(u"按钮");
  int runs = 0;
  X::Zuvo_AddListener(button, [&] { ++runs; });
  Tap();
  Step();
  Tap();  // 0.03 s after the first
  EXPECT_EQ(runs, 0) << "not at once";
  StepSeconds(0.2);
  EXPECT_EQ(runs, 1) << "the action runs once for the double tap";
  Tap();
  StepSeconds(0.2);
  EXPECT_EQ(runs, 2) << "a tap after the animation is a new press";
}

TEST_F(HZuvoExtensionUiTest, AButtonTweeningOnItsOwnActsAtOnceWithTheClick) {
  auto* button = Widget<Button>(u"按钮");
  // The loop has to be running before the tap. The press then finds the object already tweening,
  // starts no animation of its own and has nothing to wait for.
  X::Zuvo_DoLoop(TweenScale(button->gameObject(), 1.1f, 0.5f));
  int runs = 0;
  X::Zuvo_AddListener(button, [&] { ++runs; });
  Tap();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(Clicks(), 1);
  Step(3);
  Tap();
  EXPECT_EQ(runs, 2) << "every tap, at once";
  EXPECT_TRUE(X::Zuvo_IsPlayingTween(button->gameObject())) << "its own tween goes on";
}

// Both listeners are called at the same release. The first starts the press animation and waits
// for it; the second sees that tween as a foreign one and acts immediately. Listeners on one
// button therefore do not finish in the order they were added: 2 comes before 1.
TEST_F(HZuvoExtensionUiTest, TwoListenersOnePressOneClick) {
  auto* button = Widget<Button>(u"按钮");
  std::vector<int> order;
  X::Zuvo_AddListener(button, [&] { order.push_back(1); });
  X::Zuvo_AddListener(button, [&] { order.push_back(2); });
  Tap();
  EXPECT_EQ(Clicks(), 1) << "one sound for one release";
  EXPECT_EQ(order, (std::vector<int>{2})) << "the second finds the animation and runs at once";
  StepSeconds(0.2);
  EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

TEST_F(HZuvoExtensionUiTest, ASceneChangeDropsAPressStillAnimating) {
  auto* button = Widget<Button>(u"按钮");
  int runs = 0;
  X::Zuvo_AddListener(button, [&] { ++runs; });
  Tap();
  // Killing the tween does not run the waiting action, neither now nor later. The press state must
  // not stay behind either, or the next tap would be taken for part of a press that never ends.
  TweenManager::Current().KillAll();
  StepSeconds(0.2);
  EXPECT_EQ(runs, 0);
  Tap();
  StepSeconds(0.2);
  EXPECT_EQ(runs, 1) << "the next press works";
}

// Unlike a button, a toggle does not merge changes made during its animation. Going off and on
// again within it yields two reports, false and then true, so a listener can follow each change
// even though the toggle already shows the final state.
TEST_F(HZuvoExtensionUiTest, TogglesReportAfterTheAnimationInOrder) {
  auto* toggle = Widget<Toggle>(u"开关");
  std::vector<bool> seen;
  X::Zuvo_AddListener(toggle, [&](bool on) { seen.push_back(on); });
  Tap();
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(Clicks(), 1);
  EXPECT_TRUE(seen.empty());
  StepSeconds(0.2);
  EXPECT_EQ(seen, (std::vector<bool>{true}));

  Tap();
  Step();
  Tap();  // switched back on inside the animation of switching off
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(seen.size(), 1u);
  StepSeconds(0.2);
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true}))
      << "both changes, after the animation, in order";
  EXPECT_TRUE(toggle->IsOn());

  StepSeconds(0.5);  // the click sounds have ended
  // The count is read directly before the change and compared directly after it, with no step in
  // between, so a sound that ends cannot hide one that starts.
  int clicksBefore = Clicks();
  toggle->SetIsOn(false);  // from code: animated, silent
  EXPECT_EQ(Clicks(), clicksBefore);
  EXPECT_TRUE(X::Zuvo_IsPlayingTween(toggle->gameObject()));
  StepSeconds(0.2);
  EXPECT_EQ(seen.back(), false);
}

// Where the highlight colour goes depends on the toggle's graphic. Without one it goes into the
// highlighted entry of the colour block; with one it is put on the graphic and that entry stays as
// it was. The pressed colour goes into the block in both cases.
TEST_F(HZuvoExtensionUiTest, ToggleColours) {
  auto* plain = Widget<Toggle>(u"无勾");
  // A copy, taken before the call. It serves for the second toggle as well, since both start from
  // the same default colours.
  ColorBlock before = plain->colors;
  X::Zuvo_WithHighlightedColor(plain, {1, 0, 0, 1}, {0, 1, 0, 1});
  EXPECT_EQ(plain->colors.highlightedColor, Color(1, 0, 0, 1));
  EXPECT_EQ(plain->colors.pressedColor, Color(0, 1, 0, 1));
  EXPECT_EQ(plain->colors.normalColor, before.normalColor);
  EXPECT_EQ(plain->colors.selectedColor, before.selectedColor);
  EXPECT_EQ(plain->colors.fadeDuration, before.fadeDuration);

  auto* marked = Widget<Toggle>(u"有勾");
  GameObject* mark = GameObject::Create(u"勾", marked->gameObject());
  mark->AddComponent<RectTransform>();
  // The graphic must be assigned before the colours are set, because the call decides by it.
  marked->graphic.Reset(mark->AddComponent<Image>());
  X::Zuvo_WithHighlightedColor(marked, {1, 0, 0, 1}, {0, 1, 0, 1});
  EXPECT_EQ(marked->graphic->color, Color(1, 0, 0, 1)) << "the check mark takes the colour";
  EXPECT_EQ(marked->colors.highlightedColor, before.highlightedColor);
  EXPECT_EQ(marked->colors.pressedColor, Color(0, 1, 0, 1));
}

TEST_F(HZuvoExtensionUiTest, EventTriggerEntriesRunInTheOrderAdded) {
  GameObject* g = GameObject::Create(u"触发", canvas);
  g->AddComponent<RectTransform>()->SetSizeDelta({300, 120});
  g->AddComponent<Image>();
  std::vector<int> order;
  EXPECT_EQ(X::Zuvo_AddEventTrigger(g, [&] { order.push_back(1); }), g);
  X::Zuvo_AddEventTrigger(g, [&] { order.push_back(2); });
  // Registered for another event, so a tap must not run it; a 9 in the order would mean that
  // entries ignore their event type.
  X::Zuvo_AddEventTrigger(
      g, [&] { order.push_back(9); }, EventTrigger::EventType::EndDrag);
  EXPECT_EQ(g->GetComponents<EventTrigger>().size(), 1u);
  Tap();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(HZuvoExtensionUiTest, PresetsShapeTweens) {
  GameObject* g = GameObject::Create(u"g");
  // The 0.5 s given to the tween is one leg, so the whole yoyo lasts 1.0 s and the 1.2 s stepped
  // next is enough to finish it.
  Tween yoyo = X::Zuvo_DoYoyo(TweenMoveX(g, 4, 0.5f));
  EXPECT_FLOAT_EQ(yoyo.Duration(), 1.0f) << "there and back";
  StepSeconds(1.2);
  EXPECT_NEAR(g->Position().x, 0, 1e-5) << "a yoyo ends where it began";

  Tween loop = X::Zuvo_DoLoop(TweenMoveY(g, 1, 0.25f));
  StepSeconds(3);
  EXPECT_TRUE(loop.IsActive()) << "endless";
  EXPECT_TRUE(std::isinf(loop.Duration()));
  // An endless tween does not end by itself and would go on moving the object through the rest of
  // the test.
  loop.Kill();

  GameObject* wheel = GameObject::Create(u"轮");
  // One turn takes 2 s, so 0.5 s makes a quarter turn. After 2.5 s the angle reads -450 and not
  // -90: it is not wrapped, and the turning does not start over at each full circle.
  X::Zuvo_Rotate360(wheel, 2);
  StepSeconds(0.5);
  EXPECT_NEAR(wheel->LocalEulerAngles().z, -90, 1) << "clockwise";
  StepSeconds(2);
  EXPECT_NEAR(wheel->LocalEulerAngles().z, -450, 1.5) << "still turning, past a full turn";

  auto* image = Widget<Button>(u"图")->gameObject()->GetComponent<Image>();
  image->color = Color(0.2f, 0.4f, 0.6f, 1);
  X::Zuvo_DoFade(image, 0, 0.5f);
  StepSeconds(0.6);
  EXPECT_EQ(image->color, Color(0.2f, 0.4f, 0.6f, 0)) << "alpha only";
  X::Zuvo_WithAlpha(image, 0.25f);
  EXPECT_EQ(image->color, Color(0.2f, 0.4f, 0.6f, 0.25f));
  EXPECT_EQ(X::Zuvo_IsPlayingTween(nullptr), false);
}

TEST_F(HZuvoExtensionUiTest, AudioFades) {
  GameObject* g = GameObject::Create(u"声");
  auto* source = g->AddComponent<AudioSource>();
  // 44100 * 5 samples at 44100 per second make a clip of 5 s. The steps of this test add up to
  // about 4.9 s, so when the source stops at the end it is the fade that stopped it and not the
  // end of the clip.
  source->SetClip(AudioClip::Create(u"长", 44100 * 5, 1, 44100));
  struct Row {
    const char* name;
    float startVolume;
    float halfWay;  // lower bound after 0.4 s
  } rows[] = {{"from 1: silence first", 1, 0.0f}, {"from 0.5: rises from there", 0.5f, 0.5f}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    source->SetVolume(row.startVolume);
    X::Zuvo_FadeIn(source);
    EXPECT_TRUE(source->IsPlaying());
    // One frame into the fade the two starts can be told apart: from volume 1 it has dropped below
    // 0.6 because the fade begins at silence, while from 0.5 it has not gone below 0.5.
    Step();
    EXPECT_GE(source->Volume(), row.halfWay);
    EXPECT_LT(source->Volume(), 0.6f);
    StepSeconds(0.85);
    EXPECT_FLOAT_EQ(source->Volume(), 1);
  }
  X::Zuvo_FadeOut_Pause(source);
  // Slightly longer than the fade, because the pause comes only once the volume has reached 0.
  StepSeconds(1.05);
  EXPECT_EQ(source->Volume(), 0);
  EXPECT_TRUE(source->IsPaused());
  X::Zuvo_FadeIn_Continue(source, 0.7f);
  EXPECT_TRUE(source->IsPlaying());
  StepSeconds(1.05);
  EXPECT_FLOAT_EQ(source->Volume(), 0.7f);
  X::Zuvo_FadeOut_Stop(source);
  StepSeconds(0.5);
  EXPECT_TRUE(source->IsPlaying()) << "stopped only when the fade ends";
  StepSeconds(0.55);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Volume(), 0) << "nothing restores the volume";
  // A null source yields an inactive tween instead of a failure, so a caller can keep the result
  // without checking the source first.
  Tween none = X::Zuvo_FadeIn(nullptr);
  EXPECT_FALSE(none.IsActive());
}

TEST_F(HZuvoExtensionUiTest, DelayedCallsLiveOnTheirComponent) {
  GameObject* screen = GameObject::Create(u"屏");
  auto* host = screen->AddComponent<Image>();
  int runs = 0;
  // Even a delay of 0 goes through the scheduler and runs on the next frame, so the caller can
  // finish its own work before the action runs.
  X::MyInvoke(
      host, [&] { ++runs; }, 0);
  EXPECT_EQ(runs, 0) << "never inside the call";
  Step();
  EXPECT_EQ(runs, 1);

  X::MyInvoke(
      host, [&] { ++runs; }, 2);
  StepSeconds(1);
  Destroy(screen);
  StepSeconds(2);
  EXPECT_EQ(runs, 1) << "its object was destroyed first";

  GameObject* other = GameObject::Create(u"另一屏");
  auto* host2 = other->AddComponent<Image>();
  TaskHandle h = X::MyInvoke(
      host2, [&] { ++runs; }, 0.5f);
  host2->StopCoroutine(h);
  StepSeconds(1);
  EXPECT_EQ(runs, 1) << "a stopped handle never runs";
  // At half speed a delay of 0.5 s of game time takes 1 s of stepping. After 0.6 s only 0.3 s have
  // passed in the game; after 1.1 s it is 0.55 s, and the call has run.
  engine.Time().SetTimeScale(0.5f);
  X::MyInvoke(
      host2, [&] { ++runs; }, 0.5f);
  StepSeconds(0.6);
  EXPECT_EQ(runs, 1) << "game time: slowed down";
  StepSeconds(0.5);
  EXPECT_EQ(runs, 2);
}

// Waits one frame before throwing, so the exception comes out of a later resume and not out of the
// launch itself.
engine::Task Throws() {
  co_await engine::NextFrame();
  throw std::runtime_error("坏了");
}

// Counts once before each wait. The counter belongs to the caller and must outlive the task, which
// ends only when its host stops it.
engine::Task Waits(int* steps) {
  for (;;) {
    ++*steps;
    co_await engine::NextFrame();
  }
}

TEST_F(HZuvoExtensionUiTest, TrackedLaunchesOnAComponent) {
  using Tracker = zuvo::ZuvoCoroutineTracker_zandor_20260818;
  GameObject* screen = GameObject::Create(u"屏");
  auto* host = screen->AddComponent<Image>();
  int steps = 0;
  // Reading the number does not use it up: it is the one the next launch will get, which is why
  // the task's name can be predicted from it.
  int seq = Tracker::NextLaunchNumber_zandor_20260818();
  TaskHandle h = X::Zuvo_StartCoroutine_zandor_20260818(host, Waits(&steps));
  EXPECT_TRUE(h.IsRunning());
  EXPECT_EQ(h.Name(), "Task#" + std::to_string(seq));
  // No location is passed to this launch, so the file name in the record has to come from the
  // call's default arguments.
  EXPECT_NE(Tracker::DumpRecentLaunches_zandor_20260818(1).find("HZuvoExtensionUiTest.cpp:"),
            std::string::npos)
      << Tracker::DumpRecentLaunches_zandor_20260818(1);
  Step(2);
  // One count at the launch itself and one for each of the two steps.
  EXPECT_EQ(steps, 3);
  screen->SetActive(false);
  EXPECT_FALSE(h.IsRunning()) << "it ends with its host";

  // The launch is recorded also when the inactive host refuses the task.
  int before = Tracker::NextLaunchNumber_zandor_20260818();
  TaskHandle refused =
      X::Zuvo_StartCoroutine_zandor_20260818(host, Waits(&steps), "屏.cpp", 12, "Open");
  EXPECT_FALSE(refused.IsRunning());
  EXPECT_EQ(Tracker::NextLaunchNumber_zandor_20260818(), before + 1);
  EXPECT_NE(Tracker::DumpRecentLaunches_zandor_20260818(1).find("屏.cpp:12 Open"),
            std::string::npos);

  // The host has to be active again, since it refuses tasks otherwise and the failing one would
  // never run.
  screen->SetActive(true);
  X::Zuvo_StartCoroutine_zandor_20260818(host, Throws(), "屏.cpp", 40, "Boom");
  Step(2);
  EXPECT_NE(Tracker::LastFailureContext_zandor_20260818().find("屏.cpp:40 Boom"), std::string::npos)
      << Tracker::LastFailureContext_zandor_20260818();
}

TEST_F(HZuvoExtensionUiTest, DeviceBrand) {
  auto owned = std::make_unique<DesktopDeviceServices>();
  // The raw pointer is taken before ownership moves to the installed services. It is usable only
  // until the next Install replaces them, which happens at the end of this test.
  DesktopDeviceServices* device = owned.get();
  DeviceServices::Install(std::move(owned));
  EXPECT_FALSE(X::Zuvo_DeviceIsVivo());
  DesktopDeviceServices::Info info;
  info.brand = "VIVO";
  device->SetInfo(info);
  EXPECT_TRUE(X::Zuvo_DeviceIsVivo());
  // Here the brand alone does not match, so the manufacturer must be looked at too. The earlier
  // upper-case brand shows that letter case is ignored.
  info.brand = "iqoo";
  info.manufacturer = "vivo";
  device->SetInfo(info);
  EXPECT_TRUE(X::Zuvo_DeviceIsVivo());
  // Takes the test's device out again, so later tests do not see its brand.
  DeviceServices::Install(nullptr);
}

}  // namespace
