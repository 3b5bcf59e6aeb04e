/*
 * Covers the screen, runs the load action, holds the cover for a while and then uncovers, all in a
 * coroutine on an object of its own. PlayFade and PlayInk both go through Begin, which claims the
 * single _instance slot. Cleanup frees the slot and destroys the object at the end; OnDestroy
 * frees it when the object goes any other way. Phase lengths are shares of the requested duration.
 */
#include "home/SceneTransition.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"

namespace zuvo {

namespace {

double RealNow() {
  return engine::Engine::Current().Time().UnscaledTimeSeconds();
}

// Waits while the tween runs: a killed tween ends the wait as surely as a completed one.
engine::WaitAwaiter WhileRuns(engine::Tween tween) {
  return engine::Until([tween] { return !tween.IsActive(); });
}

engine::Tween ImageColor(engine::Image* image, engine::Color to, float duration) {
  return engine::TweenProperty(
             engine::Ref<engine::Image>(image), [](engine::Image& i) { return i.color; },
             [](engine::Image& i, engine::Color c) { i.color = c; }, to, duration)
      .SetClock(engine::TweenClock::Unscaled);
}

engine::Tween ImageAlpha(engine::Image* image, float to, float duration) {
  return engine::TweenFade(
             engine::Ref<engine::Image>(image), [](engine::Image& i) { return i.color; },
             [](engine::Image& i, engine::Color c) { i.color = c; }, to, duration)
      .SetClock(engine::TweenClock::Unscaled);
}

}  // namespace

// Layer 0 is the faintest and layer 4 the darkest. Stacked, they let through about 0.9 * 0.82 *
// 0.7 * 0.5 * 0.15 = 0.04 of the picture behind, so the cover depends on all five together.
const engine::Color SceneTransition::InkColors[LayerCount] = {
    {0.18f, 0.12f, 0.08f, 0.1f}, {0.14f, 0.10f, 0.07f, 0.18f}, {0.11f, 0.08f, 0.06f, 0.3f},
    {0.08f, 0.06f, 0.04f, 0.5f}, {0.05f, 0.04f, 0.03f, 0.85f},
};

void SceneTransition::Register() {
  engine::ComponentType::Register<SceneTransition>("SceneTransition");
}

bool SceneTransition::IsRunning() {
  return static_cast<bool>(_instance);
}

SceneTransition* SceneTransition::Begin() {
  // Refused before anything is created; the callers then return false and drop their load action.
  if (_instance) return nullptr;
  engine::GameObject* go = engine::GameObject::Create(u"[SceneTransition]");
  engine::DontDestroyOnLoad(go);
  go->AddComponent<engine::RectTransform>();
  auto* canvas = go->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = 32000;
  auto* self = go->AddComponent<SceneTransition>();
  // Claimed before the coroutine starts, so a transition requested from inside the load action is
  // refused too.
  _instance = self;
  return self;
}

bool SceneTransition::PlayFade(std::function<void()> loadAction, float duration) {
  SceneTransition* t = Begin();
  if (!t) return false;
  // The action is moved into a by-value parameter, which lives in the coroutine's frame and so
  // outlasts this call.
  t->StartCoroutine(t->Fade(std::move(loadAction), duration), "SceneTransition.Fade");
  return true;
}

bool SceneTransition::PlayInk(std::function<void()> loadAction, float duration) {
  SceneTransition* t = Begin();
  if (!t) return false;
  t->StartCoroutine(t->Ink(std::move(loadAction), duration), "SceneTransition.Ink");
  return true;
}

engine::Image* SceneTransition::FullScreenImage(const char16_t* name, engine::Color color,
                                                bool receivesTouches) {
  engine::GameObject* go = engine::GameObject::Create(name, gameObject());
  auto* rt = go->AddComponent<engine::RectTransform>();
  // Anchors in opposite corners with zero offsets stretch the image over its parent at any screen
  // size.
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetOffsetMin({0, 0});
  rt->SetOffsetMax({0, 0});
  auto* image = go->AddComponent<engine::Image>();
  image->color = color;
  image->raycastTarget = receivesTouches;
  return image;
}

engine::Task SceneTransition::Fade(std::function<void()> loadAction, float duration) {
  const FadeTimes times = FadeTimings(duration);
  // The load in between may destroy anything: the overlay is held by a Ref and tested.
  engine::Ref<engine::Image> overlay(FullScreenImage(u"FadeOverlay", {0, 0, 0, 0}, true));
  co_await WhileRuns(ImageColor(overlay.Get(), {0.05f, 0.04f, 0.03f, 0.85f}, times.in)
                         .SetEase(engine::Ease::InQuad));
  // Read before the load action, so time spent inside it counts towards the hold. With a 2 s fade
  // the hold is 0.6 s; an action that blocks for 1 s has used it up already.
  const double loadedAt = RealNow();
  if (loadAction) loadAction();
  auto held = [loadedAt, times] { return RealNow() - loadedAt >= times.hold; };
  co_await engine::Until(held);
  // Without the overlay only the fade-out is skipped; Cleanup must still run to free the slot.
  if (overlay)
    co_await WhileRuns(ImageAlpha(overlay.Get(), 0, times.out).SetEase(engine::Ease::OutQuad));
  Cleanup();
}

engine::Task SceneTransition::Ink(std::function<void()> loadAction, float duration) {
  const InkTimes times = InkTimings(duration);
  // Transparent, but it takes the touches from the start, so the ink layers need not receive any.
  FullScreenImage(u"Blocker", {0, 0, 0, 0}, true);
  engine::Ref<engine::Image> layers[LayerCount];
  for (int i = 0; i < LayerCount; ++i) {
    const std::u16string name = u"Ink_" + engine::ToUtf16(std::to_string(i));
    layers[i] = engine::Ref<engine::Image>(FullScreenImage(name.c_str(), {0, 0, 0, 0}, false));
    // Start scales run from 1.5 for layer 0 to 2.1 for layer 4; all shrink to 1 while spreading.
    const float s = 1.5f + 0.15f * i;
    layers[i]->gameObject()->SetLocalScale({s, s, 1});
  }
  for (int i = 0; i < LayerCount; ++i) {
    const float delay = times.stagger * i;
    // Delay and time add up to the spread, so the layers start one after another but end together.
    // For a 2 s total the spread is 0.6 and the stagger 0.072: layer 4 waits 0.288 and runs 0.312.
    const float time = times.spread - delay;
    engine::GameObject* go = layers[i]->gameObject();
    engine::TweenScale(go, 1.0f, time)
        .SetEase(engine::Ease::OutSine)
        .SetDelay(delay)
        .SetClock(engine::TweenClock::Unscaled);
    ImageColor(layers[i].Get(), InkColors[i], time).SetEase(engine::Ease::InQuad).SetDelay(delay);
    // Neighbouring layers turn opposite ways and later ones further: 3, -6, 9, -12, 15 degrees.
    const float angle = (i % 2 == 0 ? 3.0f : -3.0f) * (i + 1);
    // The callback holds a Ref because the object may be gone by the time it runs.
    engine::Ref<engine::GameObject> ref(go);
    engine::TweenLocalRotate(go, {0, 0, angle}, time / 2)
        .SetEase(engine::Ease::OutSine)
        .SetDelay(delay)
        .SetClock(engine::TweenClock::Unscaled)
        .OnComplete([ref] {
          if (ref) ref->SetLocalEulerAngles({0, 0, 0});
        });
  }
  // Waits by the clock and not on the tweens, so killed tweens cannot hold up the load.
  co_await engine::SecondsRealtime(times.spread);
  const double loadedAt = RealNow();
  if (loadAction) loadAction();
  auto held = [loadedAt, times] { return RealNow() - loadedAt >= times.hold; };
  co_await engine::Until(held);
  for (int a = 0; a < LayerCount; ++a) {
    // Layers leave in reverse order: layer 4 goes at once and layer 0 last, which is why the delay
    // counts by a and not by i.
    const int i = LayerCount - 1 - a;
    const float delay = times.stagger * a;
    const float time = times.disperse - delay;
    if (!layers[i]) continue;  // gone with the load
    engine::GameObject* go = layers[i]->gameObject();
    engine::TweenScale(go, 0.6f, time)
        .SetEase(engine::Ease::InSine)
        .SetDelay(delay)
        .SetClock(engine::TweenClock::Unscaled);
    ImageAlpha(layers[i].Get(), 0, time).SetEase(engine::Ease::OutQuad).SetDelay(delay);
    engine::TweenLocalRotate(go, {0, 0, i % 2 == 0 ? -5.0f : 5.0f}, time)
        .SetEase(engine::Ease::InSine)
        .SetDelay(delay)
        .SetClock(engine::TweenClock::Unscaled);
  }
  co_await engine::SecondsRealtime(times.disperse);
  Cleanup();
}

void SceneTransition::Cleanup() {
  if (_instance.Get() == this) _instance = nullptr;
  engine::Destroy(gameObject());
}

void SceneTransition::OnDestroy() {
  // If a newer transition holds the slot by the time this one is destroyed, the comparison leaves
  // that claim alone.
  if (_instance.Get() == this) _instance = nullptr;
}

}  // namespace zuvo
