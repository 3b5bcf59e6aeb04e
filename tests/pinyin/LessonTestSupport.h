/*
 * Builds the scene that lesson tests act on and hands back pointers to the parts they press or
 * inspect. MakeCanvas makes the root, MakeUi adds positioned children, and MakeFrame wires them
 * into a LessonUIView and returns them as a Frame. The LessonTest fixture must exist first,
 * because it provides the engine and registers the component types these helpers add. Tests then
 * move time forward with Step or StepSeconds, since nothing here advances by itself.
 */
#pragma once
// Set-up of the lesson tests: a stepped engine with the course's component types, a recording
// host, and a lesson frame built in code (one object per bottom-button state, the hint under the
// wrong-answer button, progress slider, page label, exit panel and celebration panel).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PinyinTestSupport.h"
#include "RecordingPinYinHost.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Screen.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CanvasScaler.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Slider.h"
#include "engine/render/ui/Text.h"
#include "pinyin/LessonUIView.h"
#include "pinyin/PinyinComponents.h"
#include "pinyin/ZuvoPinYinHostBridge_zandor_20260608.h"

namespace zuvo::pinyin::testing {

// The RectTransform is added first and sized at once, so callers can add a Button or Text to an
// object that already has its layout.
inline engine::GameObject* MakeUi(std::u16string name, engine::GameObject* parent,
                                  engine::Vec2 size = {100, 100}, engine::Vec2 pos = {0, 0}) {
  auto* g = engine::GameObject::Create(std::move(name), parent);
  auto* r = g->AddComponent<engine::RectTransform>();
  r->SetSizeDelta(size);
  r->SetAnchoredPosition(pos);
  return g;
}

// A root canvas at one unit per screen pixel.
inline engine::GameObject* MakeCanvas() {
  auto* g = engine::GameObject::Create(u"Canvas");
  g->SetTag(u"Canvas");
  g->AddComponent<engine::RectTransform>();
  auto* scaler = g->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
  g->AddComponent<engine::Canvas>();
  return g;
}

// Plain pointers into the built scene; the struct frees nothing. Entries stay null for parts that
// were not asked for.
struct Frame {
  LessonUIView* view = nullptr;
  engine::GameObject* state[6] = {};
  engine::GameObject* hint = nullptr;
  engine::Text* hintText = nullptr;
  engine::Text* page = nullptr;
  engine::GameObject* exitDialog = nullptr;
  engine::Button* confirm = nullptr;
  engine::Button* cancel = nullptr;
  engine::Button* close = nullptr;
  engine::GameObject* celebration = nullptr;
  // Uses the enum value as an index, so the ButtonState values must lie in 0 to 5. The result is
  // null for a state left out of `withStates`.
  engine::GameObject* Shown(ButtonState s) const { return state[static_cast<int>(s)]; }
};

// `withStates`: the states that get an entry (all by default).
inline Frame MakeFrame(engine::GameObject* parent, bool withCelebration = true,
                       std::vector<ButtonState> withStates = {
                           ButtonState::NormalNext, ButtonState::Unselected, ButtonState::Selected,
                           ButtonState::Incorrect, ButtonState::Correct, ButtonState::Disabled}) {
  Frame f;
  auto* g = MakeUi(u"LessonFrame", parent, {1000, 600});
  // The view is added while its object is inactive, so its start-up code does not run against
  // fields that are still null. The SetActive(true) at the end must stay after the last
  // assignment.
  g->SetActive(false);  // wakes once its fields are set
  f.view = g->AddComponent<LessonUIView>();
  auto* top = MakeUi(u"TopBar", g);
  auto* close = MakeUi(u"BtnClose", top);
  f.close = close->AddComponent<engine::Button>();
  f.view->btnClose = f.close;
  auto* slider = MakeUi(u"Progress", top);
  f.view->progressBar = slider->AddComponent<engine::Slider>();
  auto* page = MakeUi(u"PageNumber", top);
  f.page = page->AddComponent<engine::Text>();
  f.view->pageNumberText = f.page;
  auto* bottom = MakeUi(u"BottomBar", g);
  for (ButtonState s : withStates) {
    auto* o = MakeUi(engine::ToUtf16(ButtonStateName(s)), bottom, {300, 100});
    auto* b = o->AddComponent<engine::Button>();
    MakeUi(u"Label", o)->AddComponent<engine::Text>()->fontSize = 40;
    // The hint exists only under the wrong-answer button. When Incorrect is not among the states,
    // `hint` and `hintText` remain null.
    if (s == ButtonState::Incorrect) {
      f.hint = MakeUi(u"提示", o);
      f.hintText = MakeUi(u"Text", f.hint)->AddComponent<engine::Text>();
    }
    f.state[static_cast<int>(s)] = o;
    // The view finds a state's object through this list. A state without an entry has no button to
    // show, which one of the view tests depends on.
    f.view->buttonConfigs.push_back({s, o, b});
  }
  f.exitDialog = MakeUi(u"ExitDialog", g, {1000, 600});
  // The two exit buttons share this parent, and its width limits how wide the view may make them.
  // They start at 100 by 50, so a later change of size is visible.
  auto* buttons = MakeUi(u"Buttons", f.exitDialog, {1000, 300});
  f.confirm = MakeUi(u"确认退出", buttons, {100, 50})->AddComponent<engine::Button>();
  f.cancel = MakeUi(u"继续学习", buttons, {100, 50})->AddComponent<engine::Button>();
  f.view->exitConfirmDialog = f.exitDialog;
  f.view->confirmExitButton = f.confirm;
  f.view->cancelExitButton = f.cancel;
  // Without the panel `celebrationDialog` stays null, and the view then has nothing to display
  // before calling back.
  if (withCelebration) {
    f.celebration = MakeUi(u"Celebration", g);
    f.view->celebrationDialog = f.celebration;
  }
  g->SetActive(true);
  return f;
}

class LessonTest : public ::testing::Test {
 protected:
  // The body runs after the members are built, so the engine already exists when the component
  // types are registered. It also runs before the members of a derived fixture, which may
  // therefore create objects in their initialisers.
  LessonTest() {
    engine::Log::SetEchoToStdout(false);
    engine::Screen::SetSize(2208, 1242);
    engine::RegisterRenderTypes();
    engine::AudioSystem::RegisterComponents();
    engine::Animator::Register();
    RegisterComponents();
  }
  // The screen size is static state that would otherwise carry over into later tests.
  ~LessonTest() override { engine::Screen::Reset(); }
  void Step(int frames = 1) { engine.StepFrames(frames); }
  void StepSeconds(double s) { engine.StepSeconds(s); }

  // Declaration order matters: the host is installed before the engine starts and, as members are
  // destroyed in reverse, outlives it.
  RecordingPinYinHost host;
  ZuvoPinYinHostBridge_zandor_20260608::ScopedHost scoped{&host};
  engine::Engine engine;
  LogCatcher log;
};

}  // namespace zuvo::pinyin::testing
