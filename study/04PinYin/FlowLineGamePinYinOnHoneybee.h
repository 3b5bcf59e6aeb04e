#pragma once
// The bee of the pinyin keyboard: a touch (its raycast image stands for its collider) plays the
// click, shows the hint on the right key and toggles the bee's animation; any later move of the bee
// (its world placement changed since the last frame) switches the animation back on, as does
// enabling it.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/input/EventHandlers.h"

namespace engine {
class Animator;
}

namespace zuvo {

class FlowLineGamePinYinOnHoneybee : public engine::Component, public engine::PointerDownHandler {
 public:
  static void Describe(engine::FieldList<FlowLineGamePinYinOnHoneybee>&) {}

  void OnPointerDown(engine::PointerEventData&) override { OnTouch(); }
  void OnTouch();
  bool Animating() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::Animator* AnimatorOf();
  engine::Ref<engine::Animator> _animator;
  engine::Mat4 lastPlacement_{};
  bool placed_ = false;
};

}  // namespace zuvo
