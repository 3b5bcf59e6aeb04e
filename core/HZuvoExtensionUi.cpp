// The extension library's presses, pointer-event hooks, tween presets, fades, audio fades and
// tasks on a component.
#include <algorithm>
#include <cctype>
#include <exception>
#include <memory>
#include <vector>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/ZuvoCoroutineTracker_zandor_20260818.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/FunctionName.h"
#include "engine/render/DeviceServices.h"
#include "engine/render/input/Input.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Graphic.h"
#include "engine/render/ui/Toggle.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "util/IDebug.h"

namespace zuvo {

using engine::GameObject;

namespace {

// Adds behaviour to engine controls: press animations, pointer hooks, tweens, audio fades, tasks
// and particle settings. A button or toggle event goes from its listener to ButtonAnim, which
// handles the click sound and starts the scale tween; BeginPress then keeps the screen's action in
// a shared press list until the tween's completion runs it. RunningPress prunes that list and
// finds a control's unfinished press, so that events arriving in later frames can be dropped or
// queued. Routines launched through Zuvo_StartCoroutine are recorded in StartTrackedOn before the
// engine receives them.
int64_t Frame() {
  return engine::Engine::Current().Time().FrameCount();
}

// A press whose animation runs: the control it animates, the frame it began in and what runs,
// in order, when the animation ends. Kept while the animation is active; a scene change kills
// the tween without completing it, and the press ends with nothing run.
struct Press {
  std::weak_ptr<engine::Lifeline> control;
  int64_t frame = 0;
  engine::Tween tween;
  std::vector<std::function<void()>> after;
  bool done = false;
};

// One list shared by all controls, built on first use. A finished press stays in it until the next
// RunningPress call sweeps it out.
std::vector<std::shared_ptr<Press>>& Presses() {
  static std::vector<std::shared_ptr<Press>> presses;
  return presses;
}

// Two checks, because a lifeline may still be held after its object pointer has become null; a
// successful lock() alone is not enough.
bool Alive(const std::weak_ptr<engine::Lifeline>& control) {
  auto life = control.lock();
  return life && life->object;
}

// Sweeps the whole list before searching, whichever control is asked about. Without the sweep, a
// press whose tween was killed would stay here unfinished, and its button would ignore every later
// tap.
std::shared_ptr<Press> RunningPress(const GameObject* g) {
  auto& list = Presses();
  std::erase_if(list, [](const std::shared_ptr<Press>& p) {
    return p->done || !Alive(p->control) || !p->tween.IsActive();
  });
  for (auto& p : list)
    if (p->control.lock() == g->Life()) return p;
  return nullptr;
}

// Reports an action's exception instead of passing it on, so one failing action does not stop
// those queued behind it or unwind into the tween's completion callback.
void RunGuarded(const std::function<void()>& action) {
  if (!action) return;
  try {
    action();
  } catch (const std::exception& e) {
    engine::ReportListenerException(e.what());
  } catch (...) {
    engine::ReportListenerException("unknown exception");
  }
}

// Callers add their action to the returned press. The completion hook reads the list only when it
// fires, so more actions can join while the animation runs.
std::shared_ptr<Press> BeginPress(GameObject* g, engine::Tween tween) {
  auto press = std::make_shared<Press>();
  press->control = g->Life();
  press->frame = Frame();
  press->tween = tween;
  std::weak_ptr<Press> weak = press;
  tween.OnComplete([weak] {
    // The local shared_ptr keeps the press alive while its actions run: an action that presses
    // again causes a sweep, which erases this press from the list.
    auto p = weak.lock();
    if (!p || p->done) return;
    p->done = true;
    // Actions may press again or load a scene: run a copy, the press is over already.
    auto actions = std::move(p->after);
    for (auto& a : actions) RunGuarded(a);
  });
  Presses().push_back(press);
  return press;
}

// One click per control and frame: two listeners answering one release make one sound.
void ClickOnRelease(const GameObject* g) {
  // A value changed by code in a frame without a mouse release stays silent.
  if (!engine::Input::GetMouseButtonUp(0)) return;
  static std::weak_ptr<engine::Lifeline> lastControl;
  static int64_t lastFrame = -1;
  if (lastControl.lock() == g->Life() && lastFrame == Frame()) return;
  lastControl = g->Life();
  lastFrame = Frame();
  HZuvo::Me().PlayClick(true);
}

// "zuvo::Demo::Run(int)" -> "Run".
std::string MemberName(std::string_view f) {
  std::string head = engine::QualifiedFunctionName(f);
  if (size_t colons = head.rfind("::"); colons != std::string::npos) head = head.substr(colons + 2);
  return head.empty() ? std::string(f) : head;
}

// The generated name, for instance "Task#7" for launch number 7, goes to the record, the guard and
// the engine alike, so one launch can be matched across all three.
engine::TaskHandle StartTrackedOn(engine::Component* me, engine::Task routine,
                                  std::string_view callerFile, int callerLine,
                                  std::string_view callerMember,
                                  const std::source_location& where) {
  using Tracker = ZuvoCoroutineTracker_zandor_20260818;
  std::string file(callerFile), member(callerMember);
  std::string body = "Task#" + std::to_string(Tracker::NextLaunchNumber_zandor_20260818());
  // Recorded first: a launch the engine then refuses still shows in the ring.
  int seq = Tracker::RecordLaunch_zandor_20260818(file, callerLine, member, routine, body);
  if (HZuvoExtension::Zuvo_IsNull(me)) {
    IDebug::Debug::LogWarning("[HZuvoExtension] Zuvo_StartCoroutine: no component to run " + body +
                              " from " + file + ":" + std::to_string(callerLine));
    return {};
  }
  // The routine is moved away here, so RecordLaunch, which reads the same object, has to come
  // earlier.
  engine::Task guarded =
      Tracker::Guard_zandor_20260818(std::move(routine), seq, file, callerLine, member, body);
  return me->StartCoroutine(std::move(guarded), body, where);
}

engine::Tween FadeVolume(engine::AudioSource* source, float to, float duration) {
  engine::Ref<engine::AudioSource> ref(source);
  return engine::TweenFade(ref, &engine::AudioSource::Volume, &engine::AudioSource::SetVolume, to,
                           duration);
}

bool NoSource(engine::AudioSource* source, const char* operation) {
  if (!HZuvoExtension::Zuvo_IsNull(source)) return false;
  IDebug::Debug::LogError(std::string("[HZuvoExtension] ") + operation + ": no audio source");
  return true;
}

}  // namespace

// ---- buttons and toggles ----

int HZuvoExtension::Zuvo_AddListener(engine::Button* button, std::function<void()> call) {
  if (Zuvo_IsNull(button)) {
    IDebug::Debug::LogError("[HZuvoExtension] Zuvo_AddListener: no button");
    return 0;
  }
  engine::Ref<engine::Button> ref(button);
  // The button is looked up through the Ref at each click, and a click that finds none is dropped.
  // The callback is passed on as a copy, so it is still there for the next click.
  return button->onClick.AddListener([ref, call = std::move(call)] {
    if (engine::Button* b = ref.Get()) OnClickNormalButton(b, call);
  });
}

int HZuvoExtension::Zuvo_AddListener(engine::Toggle* toggle, std::function<void(bool)> call) {
  if (Zuvo_IsNull(toggle)) {
    IDebug::Debug::LogError("[HZuvoExtension] Zuvo_AddListener: no toggle");
    return 0;
  }
  engine::Ref<engine::Toggle> ref(toggle);
  return toggle->onValueChanged.AddListener([ref, call = std::move(call)](bool on) {
    engine::Toggle* t = ref.Get();
    if (!t) return;
    GameObject* g = t->gameObject();
    // Holds the value of this change, not the toggle's later state: on, then off during the
    // animation, delivers call(true) and then call(false).
    auto report = [call, on] {
      if (call) call(on);
    };
    // Switched again while its press animation runs: the new value follows the first one when
    // the animation ends, so the screen hears the changes in the order they happened.
    if (auto press = RunningPress(g); press && press->frame != Frame()) {
      // This path bypasses ButtonAnim, so the click sound has to be requested here.
      ClickOnRelease(g);
      press->after.push_back(report);
      return;
    }
    // No tween comes back if the object is already tweening, for example for a second listener in
    // the same frame. The value is then reported at once rather than lost.
    std::optional<engine::Tween> tween = ButtonAnim(t);
    if (!tween) {
      report();
      return;
    }
    BeginPress(g, *tween)->after.push_back(report);
  });
}

void HZuvoExtension::OnClickNormalButton(engine::Button* button, std::function<void()> action) {
  if (Zuvo_IsNull(button) || Zuvo_IsNull(button->gameObject())) return;
  GameObject* g = button->gameObject();
  // A tap inside the press animation of an earlier frame belongs to that press, whose action is
  // still to come: running it again would do the screen's work twice.
  if (auto press = RunningPress(g); press && press->frame != Frame()) return;
  // With a press begun in frame 100, a tap in frame 105 has already returned above. A second
  // listener in frame 100 gets this far, receives no tween because the object is animating, and
  // runs its action immediately.
  std::optional<engine::Tween> tween = ButtonAnim(button);
  if (!tween) {
    if (action) action();
    return;
  }
  BeginPress(g, *tween)->after.push_back(std::move(action));
}

// The click precedes the tween check, so a release is heard even when no animation starts. An
// object in mid-tween is refused because its momentary scale would be taken as the resting one,
// and the control would end at the wrong size.
std::optional<engine::Tween> HZuvoExtension::ButtonAnim(engine::Selectable* control) {
  if (Zuvo_IsNull(control) || Zuvo_IsNull(control->gameObject())) return std::nullopt;
  GameObject* g = control->gameObject();
  ClickOnRelease(g);
  if (Zuvo_IsPlayingTween(g)) return std::nullopt;
  // The target is relative to the present scale. With a factor of 0.9, a control at scale 2 would
  // go to 1.8 and, through the yoyo, back to 2.
  engine::Tween t = engine::TweenScale(g, g->LocalScale() * kPressScale, kPressLegSeconds);
  return Zuvo_DoYoyo(t);
}

bool HZuvoExtension::Zuvo_IsPlayingTween(const GameObject* trans) {
  if (Zuvo_IsNull(trans) || !engine::Engine::HasCurrent()) return false;
  return engine::TweenManager::Current().IsTweening(trans);
}

void HZuvoExtension::Zuvo_WithHighlightedColor(engine::Toggle* toggle,
                                               engine::Color highlightedColor,
                                               engine::Color pressedColor) {
  if (Zuvo_IsNull(toggle)) return;
  engine::ColorBlock colors = toggle->colors;
  // A toggle with a mark graphic takes the colour on the mark, leaving the block's
  // highlightedColor as it was; pressedColor is set in both cases.
  if (engine::Graphic* mark = toggle->graphic.Get())
    mark->color = highlightedColor;
  else
    colors.highlightedColor = highlightedColor;
  colors.pressedColor = pressedColor;
  toggle->colors = colors;
}

// ---- pointer-event hooks ----

GameObject* HZuvoExtension::Zuvo_AddEventTrigger(GameObject* obj, std::function<void()> action,
                                                 engine::EventTrigger::EventType triggerType) {
  if (Zuvo_IsNull(obj)) {
    IDebug::Debug::LogError("[HZuvoExtension] Zuvo_AddEventTrigger: no object");
    return obj;
  }
  auto* trigger = Zuvo_TryGetComponent<engine::EventTrigger>(obj);
  trigger->AddListener(triggerType, [action = std::move(action)](engine::PointerEventData&) {
    if (action) action();
  });
  return obj;
}

// ---- tweens ----

engine::Tween HZuvoExtension::Zuvo_DoSmoothly(engine::Tween t) {
  t.SetEase(engine::Ease::InOutQuad);
  return t;
}

engine::Tween HZuvoExtension::Zuvo_DoLoop(engine::Tween target) {
  target.SetEase(engine::Ease::InOutQuad).SetLoops(-1, engine::LoopType::Yoyo);
  return target;
}

engine::Tween HZuvoExtension::Zuvo_DoYoyo(engine::Tween target) {
  // Two yoyo loops are one leg out and one back, so the value ends where it began. ButtonAnim
  // depends on this to restore the control's scale.
  target.SetEase(engine::Ease::InOutQuart).SetLoops(2, engine::LoopType::Yoyo);
  return target;
}

engine::Tween HZuvoExtension::Zuvo_Rotate360(GameObject* target, float duration) {
  if (Zuvo_IsNull(target)) return {};
  // Each turn continues from the previous one, and the linear ease keeps the speed constant, so no
  // slowing shows where two turns meet.
  engine::Tween t =
      engine::TweenRotate(target, {0, 0, -360}, duration, engine::RotateMode::Beyond360);
  t.SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Incremental);
  return t;
}

engine::Tween HZuvoExtension::Zuvo_DoFade(engine::Graphic* graphic, float endValue,
                                          float duration) {
  if (Zuvo_IsNull(graphic)) return {};
  engine::Ref<engine::Graphic> ref(graphic);
  return Zuvo_DoSmoothly(engine::TweenFade(
      ref, [](engine::Graphic& g) { return g.color; },
      [](engine::Graphic& g, engine::Color c) { g.color = c; }, endValue, duration));
}

void HZuvoExtension::Zuvo_WithAlpha(engine::Graphic* graphic, float value) {
  if (Zuvo_IsNull(graphic)) return;
  graphic->color.a = value;
}

// ---- audio fades ----

engine::Tween HZuvoExtension::Zuvo_FadeIn(engine::AudioSource* clip, float duration, float volumn) {
  if (NoSource(clip, "Zuvo_FadeIn")) return {};
  // Only a source at exactly full volume is silenced first. One at 0.4 keeps that level and fades
  // from there; playback restarts from 0 either way.
  if (clip->Volume() == 1) clip->SetVolume(0);
  clip->PlayFrom(0);
  return FadeVolume(clip, volumn, duration);
}

engine::Tween HZuvoExtension::Zuvo_FadeIn_Continue(engine::AudioSource* clip, float endValue,
                                                   float duration) {
  if (NoSource(clip, "Zuvo_FadeIn_Continue")) return {};
  // Counterpart of Zuvo_FadeOut_Pause: the volume is not reset, so after a completed fade-out the
  // sound rises from 0.
  clip->UnPause();
  return FadeVolume(clip, endValue, duration);
}

engine::Tween HZuvoExtension::Zuvo_FadeOut_Pause(engine::AudioSource* clip, float duration) {
  if (NoSource(clip, "Zuvo_FadeOut_Pause")) return {};
  engine::Ref<engine::AudioSource> ref(clip);
  engine::Tween t = FadeVolume(clip, 0, duration);
  // Pausing waits for the fade to complete; a tween killed earlier leaves the source unpaused.
  t.OnComplete([ref] {
    if (engine::AudioSource* s = ref.Get()) s->Pause();
  });
  return t;
}

engine::Tween HZuvoExtension::Zuvo_FadeOut_Stop(engine::AudioSource* clip, float duration) {
  if (NoSource(clip, "Zuvo_FadeOut_Stop")) return {};
  engine::Ref<engine::AudioSource> ref(clip);
  engine::Tween t = FadeVolume(clip, 0, duration);
  t.OnComplete([ref] {
    if (engine::AudioSource* s = ref.Get()) s->Stop();
  });
  return t;
}

// ---- delayed calls and tasks ----

engine::TaskHandle HZuvoExtension::MyInvoke(engine::Component* me, std::function<void()> call,
                                            float delay, std::source_location where) {
  if (Zuvo_IsNull(me)) {
    IDebug::Debug::LogWarning("[HZuvoExtension] MyInvoke: no component to wait on");
    return {};
  }
  return me->StartCoroutine(_MyInvoke_Imp(std::move(call), delay), "HZuvoExtension.MyInvoke",
                            where);
}

// Parameters are taken by value so that the coroutine frame owns them; a reference to the caller's
// function could dangle before the wait ends.
engine::Task HZuvoExtension::_MyInvoke_Imp(std::function<void()> call, float delay) {
  // A negative or NaN delay fails the comparison and becomes 0.
  co_await engine::Seconds(delay > 0 ? delay : 0);
  if (call) call();
}

engine::TaskHandle HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(engine::Component* me,
                                                                       engine::Task routine,
                                                                       std::source_location where) {
  return StartTrackedOn(me, std::move(routine), where.file_name(), static_cast<int>(where.line()),
                        MemberName(where.function_name()), where);
}

engine::TaskHandle HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(
    engine::Component* me, engine::Task routine, std::string_view callerFile, int callerLine,
    std::string_view callerMember) {
  // The engine receives this line as its source location, while the tracker records the place the
  // caller passed in.
  return StartTrackedOn(me, std::move(routine), callerFile, callerLine, callerMember,
                        std::source_location::current());
}

// ---- other ----

void HZuvoExtension::Zuvo_Save(const std::shared_ptr<engine::Asset>& asset) {
  if (asset && engine::Engine::HasCurrent()) HZuvo::seams().SaveAsset(asset);
}

// Either field must equal the name in full, in any letter case; a longer value that merely
// contains it does not match. An exception from the device services counts as no match.
bool HZuvoExtension::Zuvo_DeviceIsVivo() {
  try {
    auto lower = [](std::string s) {
      std::transform(s.begin(), s.end(), s.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      return s;
    };
    engine::DeviceServices& device = engine::DeviceServices::Current();
    return lower(device.Manufacturer()) == "vivo" || lower(device.Brand()) == "vivo";
  } catch (...) {
    return false;
  }
}

// ---- particle settings ----

void HZuvoExtension::Zuvo_FXLoop(engine::ParticleSystem* particle) {
  if (particle) particle->main.loop = true;
}

void HZuvoExtension::Zuvo_WithStartColor(engine::ParticleSystem* particle, engine::Color color) {
  if (particle) particle->main.startColor = engine::MinMaxColor::Constant(color);
}

void HZuvoExtension::Zuvo_ChangeDuration(engine::ParticleSystem* particle, float duration) {
  if (!particle) return;
  // The system is stopped around the change and then started, so one that was idle before the call
  // is playing after it.
  particle->Stop();
  particle->main.duration = duration;
  particle->Play();
}

}  // namespace zuvo
