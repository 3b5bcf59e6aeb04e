#pragma once
// Sizes its own rectangle to what its content asks for (its layout group's or graphic's minimum
// or preferred size) along each axis that is not Unconstrained.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/render/ui/LayoutRebuilder.h"

namespace engine {

class ContentSizeFitter : public Component, public LayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  static void Describe(FieldList<ContentSizeFitter>& f);
  void SetLayout(int axis) override;
  bool IsSelfController() const override { return true; }

 protected:
  void OnEnable() override { LayoutRebuilder::Register(this, this); }
  void OnDisable() override { LayoutRebuilder::Unregister(this); }
};

}  // namespace engine
