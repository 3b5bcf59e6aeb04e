#pragma once
// Keeps its rectangle at a width-to-height ratio:
//   WidthControlsHeight  height = width / ratio
//   HeightControlsWidth  width = height * ratio
//   FitInParent          the largest rectangle of the ratio inside the parent, centred
//   EnvelopeParent       the smallest rectangle of the ratio that covers the parent, centred
// The two parent modes set the anchors to the parent's whole rectangle and size by the size
// delta. It runs with the layout pass (LateUpdate) and whenever Apply is called; a ratio of 0 or
// less is taken as 0.0001.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/render/ui/LayoutRebuilder.h"

namespace engine {

class AspectRatioFitter : public Component, public LayoutController {
 public:
  enum class AspectMode {
    None,
    WidthControlsHeight,
    HeightControlsWidth,
    FitInParent,
    EnvelopeParent
  };
  AspectMode aspectMode = AspectMode::None;
  float aspectRatio = 1;

  static void Describe(FieldList<AspectRatioFitter>& f);
  void SetAspectMode(AspectMode mode) { aspectMode = mode; }
  void SetAspectRatio(float ratio) { aspectRatio = ratio; }
  // Places the rectangle now.
  void Apply();

  void SetLayout(int axis) override;
  bool IsSelfController() const override { return true; }

 protected:
  void OnEnable() override;
  void OnDisable() override { LayoutRebuilder::Unregister(this); }
};

}  // namespace engine
