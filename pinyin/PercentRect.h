#pragma once
// Places a rectangle by fractions of its parent (anchors from the smaller to the larger of each
// pair of fractions) with offsets in units, and keeps an aspect-ratio fitter on the object in line
// with `aspectMode` (None removes it). Applies when enabled and every frame while applyOnPlay.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/render/ui/AspectRatioFitter.h"

namespace engine {
class RectTransform;
}

namespace zuvo::pinyin {

class PercentRect : public engine::Component {
 public:
  using AspectMode = engine::AspectRatioFitter::AspectMode;

  float anchorXMin = 0.3f, anchorXMax = 0.7f, anchorYMin = 0.5f, anchorYMax = 0.5f;
  float left = 0, right = 0, top = 0, bottom = 0;
  AspectMode aspectMode = AspectMode::WidthControlsHeight;
  float aspectRatio = 1.7778f;
  bool applyInEditMode = true;
  bool applyOnPlay = true;

  static void Describe(engine::FieldList<PercentRect>& f);
  void ApplyNow();
  engine::AspectRatioFitter* Fitter() const { return arf.Get(); }

 protected:
  void OnEnable() override;
  void Update() override {
    if (applyOnPlay) ApplyNow();
  }

 private:
  void SyncFitter();
  engine::Ref<engine::RectTransform> rt;
  engine::Ref<engine::AspectRatioFitter> arf;
};

}  // namespace zuvo::pinyin
