#pragma once
// Fits a user-interface root to a fixed reference height on wide screens: on a screen of aspect
// (width / height) 1.6 or more the root becomes 1668 units high and as wide as the screen's
// shape, scaled so that it fills the screen's height; below 1.6 (tablets) it keeps its authored
// scale and size. In CanvasScalerAware mode the scale is divided by the canvas's scale factor;
// LegacyPhysicalHeight skips that division on screens of aspect 1.78 or more.
//
// Applies when it wakes and starts, and when Apply is called (the lesson frame calls it for the
// adapters of its exit panel). A screen without a height yet is left alone until it has one.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"

namespace zuvo::pinyin {

class UIRootAdapter : public engine::Component {
 public:
  enum class ScaleMode_zandor_20260619 { CanvasScalerAware = 0, LegacyPhysicalHeight = 1 };
  static constexpr float referenceHeight = 1668;
  static constexpr float phoneAspectRatioThreshold = 1.6f;
  static constexpr float legacyBackgroundAspectRatioThreshold_zandor_20260619 = 1.78f;

  ScaleMode_zandor_20260619 scaleMode_zandor_20260619 =
      ScaleMode_zandor_20260619::CanvasScalerAware;

  static void Describe(engine::FieldList<UIRootAdapter>& f);
  void Apply();
  // Apply for a screen of that size (a height of 0 or less: not sized yet, nothing changes).
  void ApplyFor(float screenWidth, float screenHeight);

 protected:
  void Awake() override;
  void Start() override { Apply(); }

 private:
  engine::Vec3 _initialScale;
  engine::Vec2 _initialSizeDelta;
  bool _isInitialized = false;
};

}  // namespace zuvo::pinyin
