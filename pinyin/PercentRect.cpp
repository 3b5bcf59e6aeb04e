/*
 * Places a rectangle by fractions of its parent plus insets from the four edges, and optionally
 * lets an aspect fitter hold its proportions. OnEnable finds the rectangle; until then ApplyNow
 * does nothing.
 */
#include "pinyin/PercentRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/ui/RectTransform.h"

namespace zuvo::pinyin {

void PercentRect::Describe(engine::FieldList<PercentRect>& f) {
  f.Field("anchorXMin", &PercentRect::anchorXMin)
      .Field("anchorXMax", &PercentRect::anchorXMax)
      .Field("anchorYMin", &PercentRect::anchorYMin)
      .Field("anchorYMax", &PercentRect::anchorYMax)
      .Field("left", &PercentRect::left)
      .Field("right", &PercentRect::right)
      .Field("top", &PercentRect::top)
      .Field("bottom", &PercentRect::bottom)
      .Field("aspectMode", &PercentRect::aspectMode)
      .Field("aspectRatio", &PercentRect::aspectRatio)
      .Field("applyInEditMode", &PercentRect::applyInEditMode)
      .Field("applyOnPlay", &PercentRect::applyOnPlay);
}

void PercentRect::OnEnable() {
  rt = GetComponent<engine::RectTransform>();
  if (!rt) return;
  SyncFitter();
  ApplyNow();
}

void PercentRect::SyncFitter() {
  if (aspectMode == AspectMode::None) {
    if (auto* fitter = GetComponent<engine::AspectRatioFitter>()) engine::Destroy(fitter);
    // The cached fitter is dropped as well, so ApplyNow does not use a destroyed one.
    arf.Reset();
    return;
  }
  engine::AspectRatioFitter* fitter = arf.Get();
  // An existing fitter is adopted before a new one is added.
  if (!fitter) fitter = GetComponent<engine::AspectRatioFitter>();
  if (!fitter) fitter = gameObject()->AddComponent<engine::AspectRatioFitter>();
  fitter->aspectMode = aspectMode;
  // Keeps the ratio positive when the field is zero or negative.
  fitter->aspectRatio = std::max(0.0001f, aspectRatio);
  arf = fitter;
}

void PercentRect::ApplyNow() {
  engine::RectTransform* rect = rt.Get();
  if (!rect) return;
  // Swapped anchors are put in order: 0.8 and 0.2 span 0.2 to 0.8.
  rect->SetAnchorMin({std::min(anchorXMin, anchorXMax), std::min(anchorYMin, anchorYMax)});
  rect->SetAnchorMax({std::max(anchorXMin, anchorXMax), std::max(anchorYMin, anchorYMax)});
  rect->SetOffsetMin({left, bottom});
  // Negated because offsets grow right and up: right = 20 ends 20 units inside the anchor.
  rect->SetOffsetMax({-right, -top});
  SyncFitter();
  if (auto* fitter = arf.Get()) fitter->Apply();
}

}  // namespace zuvo::pinyin
