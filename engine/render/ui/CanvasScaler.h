#pragma once
// How a root canvas maps its units to screen pixels. ScaleWithScreenSize (the app's setting) makes
// the reference resolution (2208 by 1242) fill the screen: with MatchWidthOrHeight the scale is
// interpolated in log space between width ratio (match 0) and height ratio (match 1); Expand takes
// the smaller ratio, Shrink the larger. ConstantPixelSize uses `scaleFactor` as it stands.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{2208, 1242};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;
  float scaleFactor = 1;
  float referencePixelsPerUnit = 100;

  static void Describe(FieldList<CanvasScaler>& f);
  // Screen pixels per canvas unit for a screen of the given size.
  float ScaleFor(int screenWidth, int screenHeight) const;
};

}  // namespace engine
