/*
 * Sets the size of its RectTransform from one side or from the parent's rectangle. Enabling
 * applies it at once and registers it for layout passes; a changed mode or ratio takes effect at
 * the next Apply.
 */
#include "engine/render/ui/AspectRatioFitter.h"

#include <algorithm>

#include "engine/render/ui/RectTransform.h"

namespace engine {

void AspectRatioFitter::Describe(FieldList<AspectRatioFitter>& f) {
  f.Field("aspectMode", &AspectRatioFitter::aspectMode);
  f.Field("aspectRatio", &AspectRatioFitter::aspectRatio);
}

void AspectRatioFitter::OnEnable() {
  LayoutRebuilder::Register(this, this);
  Apply();
}

void AspectRatioFitter::SetLayout(int axis) {
  // Both axes depend on each other: the whole placement is done once, on the second axis.
  if (axis == 1) Apply();
}

void AspectRatioFitter::Apply() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt || aspectMode == AspectMode::None) return;
  const float ratio = std::max(0.0001f, aspectRatio);
  using Axis = RectTransform::Axis;
  switch (aspectMode) {
    case AspectMode::WidthControlsHeight:
      rt->SetSizeWithCurrentAnchors(Axis::Vertical, rt->Size().x / ratio);
      break;
    case AspectMode::HeightControlsWidth:
      rt->SetSizeWithCurrentAnchors(Axis::Horizontal, rt->Size().y * ratio);
      break;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      const Rect parent = rt->ParentLocalRect();
      if (parent.width <= 0 || parent.height <= 0) return;
      float w = parent.width, h = parent.width / ratio;
      const bool fit = aspectMode == AspectMode::FitInParent;
      // The first try takes the parent's width. In a 200 x 100 parent with ratio 1 that is 200 x
      // 200: fitting finds it too tall and takes 100 x 100, enveloping keeps it.
      if (fit ? h > parent.height : h < parent.height) {
        h = parent.height;
        w = parent.height * ratio;
      }
      rt->SetAnchorMin({0, 0});
      rt->SetAnchorMax({1, 1});
      rt->SetAnchoredPosition({0, 0});
      // With stretched anchors the delta is added to the parent's size: -100, 0 when fitting
      // there.
      rt->SetSizeDelta({w - parent.width, h - parent.height});
      break;
    }
    case AspectMode::None:
      break;
  }
}

}  // namespace engine
