#pragma once
// Dissolves a UI graphic's picture: over a fixed noise pattern laid on the picture, texels whose
// noise lies below the threshold vanish, and a band `width` wide (in noise units, 0..1) in front
// of the threshold takes `color` (its alpha says how much), fading out over `softness` of the
// band on the vanishing side. effectFactor 0 shows the whole picture, 1 none of it; Play runs
// it from 0 to 1 (see UiEffect). The same factor gives the same picture on every run.
#include "engine/render/ui/UiEffect.h"

namespace engine {

class UIDissolve : public UiEffect {
 public:
  float width = 0.5f;
  float softness = 0.5f;
  Color color{0, 0.25f, 1, 1};

  static void Describe(FieldList<UIDissolve>& f);
  // The pattern at (u, v) of the picture, both 0..1 from the top-left; values fill 0..1.
  static float Noise(float u, float v);

 protected:
  bool Changes() const override { return effectFactor > 0; }
  void AddSettings(std::vector<float>& key) const override;
  void Make(const Bitmap& source, Rect rect, Bitmap& out) const override;
};

}  // namespace engine
