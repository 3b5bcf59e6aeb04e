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
  auto* rect = GetComponent<engine::RectTransform>();
  if (!_isInitialized || !rect) return;
  const float width = static_cast<float>(engine::Screen::Width());
  const float height = static_cast<float>(engine::Screen::Height());
  if (height <= 0 || width <= 0) return;  // not sized yet: no scale to compute
  const float aspect = width / height;
  if (aspect < phoneAspectRatioThreshold) {
    gameObject()->SetLocalScale(_initialScale);
    rect->SetSizeDelta(_initialSizeDelta);
    return;
  }
  float factor = 1;
  if (engine::GameObject* parent = gameObject()->Parent()) {
    if (auto* canvas = parent->GetComponentInParent<engine::Canvas>(true)) factor = canvas->ScaleFactor();
  }
  if (factor <= 0) factor = 1;
  const bool legacy =
      scaleMode_zandor_20260619 == ScaleMode_zandor_20260619::LegacyPhysicalHeight &&
      aspect >= legacyBackgroundAspectRatioThreshold_zandor_20260619;
  float s = height / referenceHeight;
  if (!legacy) s /= factor;
  gameObject()->SetLocalScale({s, s, 1});
  rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                  aspect * referenceHeight);
  rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, referenceHeight);
  rect->SetAnchoredPosition({0, 0});
}

}  // namespace zuvo::pinyin
