/*
 * Looks up, for one axis per call, the size that LayoutRebuilder reports for this rectangle and
 * applies it.
 */
#include "engine/render/ui/ContentSizeFitter.h"

#include "engine/render/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Describe(FieldList<ContentSizeFitter>& f) {
  f.Field("horizontalFit", &ContentSizeFitter::horizontalFit);
  f.Field("verticalFit", &ContentSizeFitter::verticalFit);
}

void ContentSizeFitter::SetLayout(int axis) {
  FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  auto* rt = GetComponent<RectTransform>();
  // An unconstrained axis keeps its size, so width and height can follow different rules.
  if (mode == FitMode::Unconstrained || !rt) return;
  LayoutProps p = LayoutRebuilder::PropertiesOf(rt, axis);
  float size = mode == FitMode::MinSize ? p.min : p.preferred;
  rt->SetSizeWithCurrentAnchors(
      axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine
