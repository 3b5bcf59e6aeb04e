#pragma once
// Pins the Rigidbody2D on its object to `connectedBody` (or to a point of the world when unset)
// so that they turn about one shared point, optionally driven by a motor and held within angle
// limits. `anchor` is in the object's local space; `connectedAnchor` in the connected body's
// object's local space (world space without one) and, with autoConfigureConnectedAnchor, is
// taken from the anchor's position when the joint is made.
//
// The fields may change at any time; the world applies them before the next step (motor and
// limits at once, a new connected body, anchor or enableCollision by remaking the joint). The
// joint exists while it is enabled in an active object and both bodies are in the world.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

struct JointProxy;

class HingeJoint2D : public Component {
 public:
  Ref<Rigidbody2D> connectedBody;
  Vec2 anchor;
  Vec2 connectedAnchor;
  bool autoConfigureConnectedAnchor = true;
  bool enableCollision = false;  // between the two joined bodies
  bool useMotor = false;
  float motorSpeed = 0;          // degrees per second, counter-clockwise positive
  float maxMotorTorque = 10000;  // newton-metres in world units
  bool useLimits = false;
  float lowerAngle = 0;  // degrees, relative to the angle at creation
  float upperAngle = 0;

  ~HingeJoint2D() override;
  static void Describe(FieldList<HingeJoint2D>& f);

  JointMotor2D Motor() const { return {motorSpeed, maxMotorTorque}; }
  void SetMotor(JointMotor2D motor);
  Rigidbody2D* AttachedRigidbody() const;
  // True while the joint exists in the world.
  bool IsJoined() const;
  // The connected body's rotation relative to this one's since creation, and its speed.
  float JointAngle() const;
  float JointSpeed() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Physics2D;
  void Gone();
  std::shared_ptr<JointProxy> proxy_;
};

}  // namespace engine
