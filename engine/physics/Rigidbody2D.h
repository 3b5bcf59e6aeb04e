#pragma once
// A body of the 2D physics world, carrying the colliders on its object and below it. Dynamic
// bodies move under gravity, forces and contacts; kinematic bodies move only by their velocity
// (or their transform) and push dynamic ones; static bodies never move. The kind may change at
// any time, and a body may be added to an object at run time: its colliders move onto it.
//
// The body follows its transform: a transform moved by code or a tween teleports it before the
// next physics step (keeping its velocity; a sleeping body stays asleep). After each step the
// world writes the new position and z rotation of every awake body back into its object.
//
// Values are in world units (the world's unit scale is applied inside), angles in degrees. Every
// setter may be called at any time, also from contact hooks; changes of kind, simulation and
// mass reach Box2D after the current contact dispatch. The default mass is 1 whatever the shape
// (useAutoMass takes it from the colliders' density and area).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

struct BodyProxy;

class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;
  static void Describe(FieldList<Rigidbody2D>& f);

  // ---- kind and simulation ----
  RigidbodyType2D BodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);
  bool IsKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  void SetIsKinematic(bool kinematic);
  // Off: the body and its colliders leave the world until it is on again (velocity kept).
  bool Simulated() const { return simulated_; }
  void SetSimulated(bool simulated);

  // ---- mass and damping ----
  float Mass() const;
  void SetMass(float mass);
  bool UseAutoMass() const { return useAutoMass_; }
  void SetUseAutoMass(bool automatic);
  float Inertia() const;      // about the centre of mass
  Vec2 CenterOfMass() const;  // local to the object
  Vec2 WorldCenterOfMass() const;
  float Drag() const { return linearDrag_; }  // linear damping per second
  void SetDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);  // negative: the body rises
  RigidbodyConstraints2D Constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints2D constraints);
  bool FreezeRotation() const {
    return HasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation);
  }
  void SetFreezeRotation(bool freeze);
  CollisionDetectionMode2D CollisionDetection() const { return collisionDetection_; }
  void SetCollisionDetection(CollisionDetectionMode2D mode);
  RigidbodySleepMode2D SleepMode() const { return sleepMode_; }
  void SetSleepMode(RigidbodySleepMode2D mode);
  // Surface of every collider on the body that has none of its own.
  const std::shared_ptr<PhysicsMaterial2D>& SharedMaterial() const { return sharedMaterial_; }
  void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);

  // ---- motion ----
  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  float AngularVelocity() const;  // degrees per second, counter-clockwise
  void SetAngularVelocity(float degreesPerSecond);
  // The body's own position and rotation (the object's after the last step or teleport).
  Vec2 Position() const;
  void SetPosition(Vec2 position);
  float Rotation() const;
  void SetRotation(float degrees);
  // Moves to the target during the next step, with the velocity that takes it there (a kinematic
  // body pushes what is in the way); the velocity is back to its old value afterwards.
  void MovePosition(Vec2 position);
  void MoveRotation(float degrees);
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddRelativeForce(Vec2 localForce, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  Vec2 GetPointVelocity(Vec2 worldPoint) const;

  // ---- sleep ----
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;
  bool IsAwake() const { return !IsSleeping(); }

  // ---- contacts ----
  bool IsTouching(const Collider2D& collider) const;
  bool IsTouchingLayers(int layerMask = kAllLayers) const;
  int AttachedColliderCount() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Physics2D;
  void Gone();
  void Changed();  // queue the body for reconcile

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  bool simulated_ = true;
  bool useAutoMass_ = false;
  float mass_ = 1;
  float linearDrag_ = 0;
  float angularDrag_ = 0.05f;
  float gravityScale_ = 1;
  RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
  CollisionDetectionMode2D collisionDetection_ = CollisionDetectionMode2D::Discrete;
  RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;
  std::shared_ptr<PhysicsMaterial2D> sharedMaterial_;
  // Motion asked for before the body exists in the world (applied when it is made).
  Vec2 velocity_;
  float angularVelocity_ = 0;
  Vec2 pendingForce_;
  float pendingTorque_ = 0;
  bool pendingSleep_ = false;
  std::shared_ptr<BodyProxy> proxy_;
};

}  // namespace engine
