#pragma once
// A band of light sweeping across a UI graphic's picture. The band crosses the picture along the
// direction `rotation` (degrees, counter-clockwise from the x axis): effectFactor 0 puts it just
// before one side, 1 just past the other, so only factors in between show it. Within the band,
// `width` wide as a fraction of the crossing and smoothed by `softness`, visible texels brighten
// by `brightness`, `gloss` moving the added light from the texel's own colour towards white;
// alpha is left alone. Play sweeps it once, or again after loopDelay (see UiEffect).
#include "engine/render/ui/UiEffect.h"

namespace engine {

class UIShiny : public UiEffect {
 public:
  float width = 0.25f;
  float rotation = 135;
  float softness = 1;
  float brightness = 1;
  float gloss = 1;

  static void Describe(FieldList<UIShiny>& f);

 protected:
  bool Changes() const override { return effectFactor > 0 && effectFactor < 1 && width > 0; }
  void AddSettings(std::vector<float>& key) const override;
  void Make(const Bitmap& source, Rect rect, Bitmap& out) const override;
};

}  // namespace engine
