/*
 * Builds the toast's objects in code and removes them when their time runs out. Show destroys the
 * toast on display, builds a canvas root with a box and a label inside it, sizes the box from the
 * text and records the new overlay in Current. Update then counts the seconds down and destroys
 * the root.
 */
#include "engine/render/ToastOverlay.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CanvasScaler.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"

namespace engine {

namespace {
// The one shared link to the latest toast; Showing tests it before use, since the toast may have
// been destroyed since.
Ref<ToastOverlay>& Current() {
  static Ref<ToastOverlay> current;
  return current;
}
constexpr float kFontSize = 56;
constexpr float kPadding = 48;
}  // namespace

ToastOverlay* ToastOverlay::Showing() {
  ToastOverlay* t = Current().Get();
  return t && !t->IsDestroyPending() && !t->gameObject()->IsDestroyPending() ? t : nullptr;
}

ToastOverlay* ToastOverlay::Show(std::u16string_view text, float seconds) {
  if (ToastOverlay* old = Showing()) DestroyImmediate(old->gameObject());
  GameObject* root = GameObject::Create(std::u16string(kObjectName));
  root->AddComponent<RectTransform>();
  root->AddComponent<CanvasScaler>();
  auto* canvas = root->AddComponent<Canvas>();
  canvas->sortingOrder = kSortingOrder;

  GameObject* box = GameObject::Create(u"背景", root);
  auto* boxRect = box->AddComponent<RectTransform>();
  // Anchors and pivot at the bottom centre make the box grow upwards and to both sides from its
  // position.
  boxRect->SetAnchorMin({0.5f, 0});
  boxRect->SetAnchorMax({0.5f, 0});
  boxRect->SetPivot({0.5f, 0});
  auto* image = box->AddComponent<Image>();
  image->color = Color(0.1f, 0.1f, 0.1f, 0.8f);
  image->raycastTarget = false;

  GameObject* label = GameObject::Create(u"文字", box);
  auto* labelRect = label->AddComponent<RectTransform>();
  // The label stretches over the whole box, so it follows the size set further down.
  labelRect->SetAnchorMin({0, 0});
  labelRect->SetAnchorMax({1, 1});
  labelRect->SetSizeDelta({0, 0});
  auto* t = label->AddComponent<Text>();
  // Text, size and overflow have to be set before PreferredWidth is asked, since the box is sized
  // from the answer.
  t->text.assign(text);
  t->fontSize = kFontSize;
  t->alignment = TextAnchor::MiddleCenter;
  t->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
  t->color = Color::White();
  t->raycastTarget = false;
  // The box fits the text: one line, at most the reference width less margins.
  float width = std::min(t->PreferredWidth() + 2 * kPadding, 2000.f);
  // A text 500 wide gives a box of 596 by 137.6; one 3000 wide stops at 2000.
  boxRect->SetSizeDelta({std::max(width, 2 * kPadding), kFontSize * 1.6f + kPadding});
  boxRect->SetAnchoredPosition({0, 160});

  auto* overlay = root->AddComponent<ToastOverlay>();
  overlay->message_.assign(text);
  overlay->secondsLeft_ = seconds;
  DontDestroyOnLoad(root);
  Current().Reset(overlay);
  return overlay;
}

void ToastOverlay::Update() {
  secondsLeft_ -= Engine::Current().Time().UnscaledDeltaTime();
  if (secondsLeft_ <= 0 && !gameObject()->IsDestroyPending()) Destroy(gameObject());
}

}  // namespace engine
