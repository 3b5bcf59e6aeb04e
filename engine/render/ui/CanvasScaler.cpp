/*
 * Turns a screen size into one uniform scale, either the fixed factor or a blend of the width and
 * height ratios to the reference resolution.
 */
#include "engine/render/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

void CanvasScaler::Describe(FieldList<CanvasScaler>& f) {
  f.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
  f.Field("referenceResolution", &CanvasScaler::referenceResolution);
  f.Field("screenMatchMode", &CanvasScaler::screenMatchMode);
  f.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
  f.Field("scaleFactor", &CanvasScaler::scaleFactor);
  f.Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

float CanvasScaler::ScaleFor(int w, int h) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  // A reference side of zero or less falls back to the default size, so the divisions below stay
  // finite.
  float rw = referenceResolution.x > 0 ? referenceResolution.x : 2208;
  float rh = referenceResolution.y > 0 ? referenceResolution.y : 1242;
  float sx = w / rw, sy = h / rh;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(sx, sy);
    case ScreenMatchMode::Shrink:
      return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
      float m = Clamp01(matchWidthOrHeight);
      // Ratios 0.5 and 1 with match 0.5 give log2 values -1 and 0, mean -0.5, hence a scale of
      // about 0.707.
      return std::exp2(Lerp(std::log2(sx), std::log2(sy), m));
    }
  }
}

}  // namespace engine
