/*
 * Ties a hinge component to a shared JointProxy record, from which the physics world builds a
 * Box2D revolute joint. The first enable creates the record; disabling clears its wanted mark but
 * keeps the record for the next enable. These changes go through MarkDirty, while angle and speed
 * are read straight from the Box2D joint when there is one.
 */
#include "engine/physics/HingeJoint2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

HingeJoint2D::~HingeJoint2D() {
  Gone();
}

// The component is gone from the moment it is destroyed, not when its memory is released (which
// waits while a hook runs): the physics must not hear from it or report it in between.
void HingeJoint2D::OnDestroy() {
  Gone();
}

// Reached from both OnDestroy and the destructor; clearing alive turns the second call into a
// no-op. Passing false queues the record without reconciling on the spot.
void HingeJoint2D::Gone() {
  if (proxy_ && proxy_->world && proxy_->alive) {
    proxy_->alive = false;
    proxy_->wanted = false;
    proxy_->world->MarkDirty(proxy_, false);
  }
}

void HingeJoint2D::Describe(FieldList<HingeJoint2D>& f) {
  f.Field("connectedBody", &HingeJoint2D::connectedBody);
  f.Field("anchor", &HingeJoint2D::anchor);
  f.Field("connectedAnchor", &HingeJoint2D::connectedAnchor);
  f.Field("autoConfigureConnectedAnchor", &HingeJoint2D::autoConfigureConnectedAnchor);
  f.Field("enableCollision", &HingeJoint2D::enableCollision);
  f.Field("useMotor", &HingeJoint2D::useMotor);
  f.Field("motorSpeed", &HingeJoint2D::motorSpeed);
  f.Field("maxMotorTorque", &HingeJoint2D::maxMotorTorque);
  f.Field("useLimits", &HingeJoint2D::useLimits);
  f.Field("lowerAngle", &HingeJoint2D::lowerAngle);
  f.Field("upperAngle", &HingeJoint2D::upperAngle);
}

void HingeJoint2D::OnEnable() {
  if (!proxy_) proxy_ = Physics2D::Current().NewJoint(*this);
  proxy_->wanted = true;
  if (proxy_->world) proxy_->world->MarkDirty(proxy_);
}

void HingeJoint2D::OnDisable() {
  if (!proxy_) return;
  proxy_->wanted = false;
  if (proxy_->world) proxy_->world->MarkDirty(proxy_);
}

void HingeJoint2D::SetMotor(JointMotor2D motor) {
  motorSpeed = motor.motorSpeed;
  maxMotorTorque = motor.maxMotorTorque;
}

Rigidbody2D* HingeJoint2D::AttachedRigidbody() const {
  return GetComponent<Rigidbody2D>();
}

bool HingeJoint2D::IsJoined() const {
  // The world clears both pointers when it goes, so a component that outlives it reads as not
  // joined.
  return proxy_ && proxy_->world && proxy_->joint;
}

float HingeJoint2D::JointAngle() const {
  if (!IsJoined()) return 0;
  // Box2D works in radians: a joint angle of 0.5 is returned as about 28.65 degrees.
  return static_cast<b2RevoluteJoint*>(proxy_->joint)->GetJointAngle() * kRad2Deg;
}

float HingeJoint2D::JointSpeed() const {
  if (!IsJoined()) return 0;
  return static_cast<b2RevoluteJoint*>(proxy_->joint)->GetJointSpeed() * kRad2Deg;
}

}  // namespace engine
