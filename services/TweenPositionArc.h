#pragma once
// An arc flight to `to`: every frame while isYes the object closes in along a bending path around
// a centre beside the midpoint; on arrival it hides after 0.2 s and goes back to its start. A
// target gone mid-flight sends it back at once.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace zuvo {

class TweenPositionArc : public engine::Component {
 public:
  engine::Ref<engine::GameObject> to;
  float speed = 2, amplitude = 0.5f, Offect = 0.12f;
  bool isYes = false;
  float mF1 = -5, mF2 = -5;
  engine::Vec3 initPos;
  float mFloat = 0;

  static void Describe(engine::FieldList<TweenPositionArc>& f);
  virtual void Action();
  // Spherical interpolation of two vectors: direction by angle, length linearly.
  static engine::Vec3 Slerp(engine::Vec3 a, engine::Vec3 b, float t);

 protected:
  void Start() override;
  void Update() override;

 private:
  void BackHome();
  bool _arrived = false;
};

}  // namespace zuvo
