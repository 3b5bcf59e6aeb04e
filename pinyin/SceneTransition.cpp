/*
 * Runs a scene change as one coroutine: fade in a cover, load, allow activation, fade out.
 * Instance finds or makes the manager, whose Awake claims the shared _instance and builds the
 * overlay that Transition later shows and tints. LoadScene is the entry; it clears away a
 * transition still in progress before it starts the next. _isTransitioning is set from the
 * coroutine's first step until one of its two exits, or until LoadScene resets it.
 */
#include "pinyin/SceneTransition.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CanvasScaler.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "pinyin/SceneQuery.h"
#include "pinyin/ZuvoPinYinHostBridge_zandor_20260608.h"

namespace zuvo::pinyin {

using Bridge = ZuvoPinYinHostBridge_zandor_20260608;

engine::Ref<SceneTransition> SceneTransition::_instance;

void SceneTransition::Describe(engine::FieldList<SceneTransition>& f) {
  f.Field("fadeDuration", &SceneTransition::fadeDuration)
      .Field("fadeColor", &SceneTransition::fadeColor);
}

SceneTransition* SceneTransition::Instance() {
  if (SceneTransition* s = _instance.Get(); s && !s->IsDestroyPending()) return s;
  if (!engine::Engine::HasCurrent()) return nullptr;
  if (SceneTransition* found = FindFirstInScenes<SceneTransition>()) {
    _instance = found;
    return found;
  }
  // Relies on Awake running inside AddComponent: the result is read back from _instance, which on
  // this path is set there.
  engine::GameObject* object = engine::GameObject::Create(u"SceneTransition");
  SceneTransition* made = object->AddComponent<SceneTransition>();
  return _instance.Get() == made ? made : _instance.Get();
}

void SceneTransition::Awake() {
  if (SceneTransition* other = _instance.Get();
      other && other != this && !other->IsDestroyPending()) {
    engine::Destroy(gameObject());
    return;
  }
  _instance = this;
  // Only a root object is marked to outlive scene loads; under a parent, its lifetime follows that
  // parent.
  if (!gameObject()->Parent()) engine::DontDestroyOnLoad(gameObject());
  BuildOverlay();
}

void SceneTransition::OnDestroy() {
  // A duplicate that destroyed itself in Awake also ends up here and must not clear the surviving
  // manager's registration.
  if (_instance.Get() == this) _instance.Reset();
}

void SceneTransition::BuildOverlay() {
  engine::GameObject* canvasObject =
      engine::GameObject::Create(u"SceneTransitionCanvas", gameObject());
  canvasObject->AddComponent<engine::RectTransform>();
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = 9999;
  canvasObject->AddComponent<engine::CanvasScaler>();
  engine::GameObject* fade = engine::GameObject::Create(u"FadeImage", canvasObject);
  auto* rect = fade->AddComponent<engine::RectTransform>();
  // Anchors at opposite corners with no size delta stretch the image over the whole canvas at any
  // resolution.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  auto* image = fade->AddComponent<engine::Image>();
  image->color = {fadeColor.r, fadeColor.g, fadeColor.b, 0};
  image->raycastTarget = true;
  _transitionCanvas = canvasObject;
  _fadeImage = image;
  canvasObject->SetActive(false);
}

void SceneTransition::SetOverlay(bool shown) {
  if (engine::GameObject* c = _transitionCanvas.Get()) c->SetActive(shown);
}

bool SceneTransition::OverlayShown() const {
  const engine::GameObject* c = _transitionCanvas.Get();
  return c && c->ActiveSelf();
}

void SceneTransition::SetAlpha(float alpha) {
  if (engine::Image* image = _fadeImage.Get())
    image->color = {fadeColor.r, fadeColor.g, fadeColor.b, alpha};
}

float SceneTransition::CoverAlpha() const {
  const engine::Image* image = _fadeImage.Get();
  return image ? image->color.a : 0;
}

void SceneTransition::LoadScene(std::u16string_view sceneName,
                                std::function<void()> whenNoOperation) {
  if (_isTransitioning) {
    engine::Log::Warning(
        u"[SceneTransition] 上次场景过渡未正常结束（_isTransitioning=true），强制重置后重试加载: " +
        std::u16string(sceneName));
    // The old coroutine is stopped first so that it can't touch the overlay again. It then never
    // reaches its own clean-up, so the flag, overlay and alpha are reset by hand. Its fallback
    // action is dropped without being run.
    StopAllCoroutines();
    _isTransitioning = false;
    SetOverlay(false);
    SetAlpha(0);
  }
  StartCoroutine(Transition(std::u16string(sceneName), std::move(whenNoOperation)),
                 "SceneTransition");
}

// Takes its arguments by value because the coroutine goes on over many frames, after the caller's
// name and callback may be gone.
engine::Task SceneTransition::Transition(std::u16string sceneName,
                                         std::function<void()> whenNoOperation) {
  auto& time = engine::Engine::Current().Time();
  _isTransitioning = true;
  SetOverlay(true);
  float elapsed = 0;
  // With 0.5 s and frames of 0.125 s the alphas are 0, 0.25, 0.5 and 0.75; the full cover is set
  // after the loop. A duration of 0 skips the loop, and with it the division.
  while (elapsed < fadeDuration) {
    SetAlpha(std::clamp(elapsed / fadeDuration, 0.0f, 1.0f));
    co_await engine::NextFrame();
    elapsed += time.DeltaTime();
  }
  SetAlpha(1);

  engine::AsyncOperationPtr op = Bridge::LoadSceneAsyncForTransition_zandor_20260608(sceneName);
  if (!op) {
    engine::Log::Error(u"[SceneTransition] 主工程场景加载入口返回空操作: " + sceneName);
    // The state is cleared before the fallback runs, so the fallback may itself call LoadScene
    // without being taken for an interrupted transition.
    SetOverlay(false);
    _isTransitioning = false;
    if (whenNoOperation) whenNoOperation();
    co_return;
  }
  float loadTimer = 0;
  while (true) {
    if (op->IsDone()) {
      co_await engine::NextFrame();
      break;
    }
    loadTimer += time.DeltaTime();
    if (loadTimer >= kLoadTimeoutSeconds) {
      engine::Log::Error(u"[SceneTransition] 场景 '" + sceneName +
                         u"' 加载超时（10秒），强制激活！");
      // Gives up waiting for IsDone: after one more frame the cover fades out whether or not the
      // load has finished.
      op->SetAllowSceneActivation(true);
      co_await engine::NextFrame();
      break;
    }
    // Activation is allowed from progress 0.9 on, but the loop keeps the screen covered until the
    // operation reports done or times out.
    if (op->Progress() >= 0.9f) op->SetAllowSceneActivation(true);
    co_await engine::NextFrame();
  }

  elapsed = 0;
  while (elapsed < fadeDuration) {
    SetAlpha(1 - std::clamp(elapsed / fadeDuration, 0.0f, 1.0f));
    co_await engine::NextFrame();
    elapsed += time.DeltaTime();
  }
  SetAlpha(0);
  SetOverlay(false);
  _isTransitioning = false;
}

}  // namespace zuvo::pinyin
