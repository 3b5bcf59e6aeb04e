/*
 * Resizes a user-interface root to suit the screen's shape, starting from the scale and size the
 * object had when it woke. Awake must record those first, as ApplyFor does nothing until then.
 * Results come from recorded or fixed values, not from the previous fit, so applying again doesn't
 * add up.
 */
#include "pinyin/UIRootAdapter.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/RectTransform.h"

namespace zuvo::pinyin {

void UIRootAdapter::Describe(engine::FieldList<UIRootAdapter>& f) {
  f.Field("scaleMode_zandor_20260619", &UIRootAdapter::scaleMode_zandor_20260619);
}

void UIRootAdapter::Awake() {
  auto* rect = GetComponent<engine::RectTransform>();
  if (!rect) return;
  _initialScale = gameObject()->LocalScale();
  _initialSizeDelta = rect->SizeDelta();
  _isInitialized = true;
  Apply();
}

void UIRootAdapter::Apply() {
  ApplyFor(static_cast<float>(engine::Screen::Width()),
           static_cast<float>(engine::Screen::Height()));
}

void UIRootAdapter::ApplyFor(float width, float height) {
  auto* rect = GetComponent<engine::RectTransform>();
  if (!_isInitialized || !rect) return;
  if (!(height > 0) || !(width > 0)) return;  // not sized yet: no scale to compute
  const float aspect = width / height;
  if (aspect < phoneAspectRatioThreshold) {
    gameObject()->SetLocalScale(_initialScale);
    rect->SetSizeDelta(_initialSizeDelta);
    return;
  }
  float factor = 1;
  if (engine::GameObject* parent = gameObject()->Parent()) {
    if (auto* canvas = parent->GetComponentInParent<engine::Canvas>(true))
      factor = canvas->ScaleFactor();
  }
  // A factor of 1 makes the division below change nothing, as when no canvas is found.
  if (factor <= 0) factor = 1;
  const bool legacy =
      scaleMode_zandor_20260619 == ScaleMode_zandor_20260619::LegacyPhysicalHeight &&
      aspect >= legacyBackgroundAspectRatioThreshold_zandor_20260619;
  // With height 834 and factor 0.5, 834 / 1668 gives 0.5, and dividing by the factor gives 1; the
  // legacy case keeps 0.5.
  float s = height / referenceHeight;
  if (!legacy) s /= factor;
  gameObject()->SetLocalScale({s, s, 1});
  rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                  aspect * referenceHeight);
  rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, referenceHeight);
  rect->SetAnchoredPosition({0, 0});
}

}  // namespace zuvo::pinyin
