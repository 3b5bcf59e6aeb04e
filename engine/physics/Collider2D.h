#pragma once
// Base of the 2D colliders (box, circle, polygon). A collider is part of the physics world while
// it is enabled in an active object. Its shape follows its object's transform: offset, scale
// (mirrored too: a negative scale flips the shape) and rotation. It is carried by the nearest
// Rigidbody2D on its object or above it; without one it is static and stands on its own
// transform, moving where the transform moves it.
//
// `isTrigger`, `offset`, `density`, `sharedMaterial` and the shape fields of the subclasses may be
// changed at any time; the world notices the change at its next sync (before each physics step
// and each query) and rebuilds the shape. Triggers report overlaps (OnTriggerEnter2D ...) and
// push nothing; solid colliders collide and report OnCollisionEnter2D ... when at least one
// side's body is dynamic.
//
// Bounds and ClosestPoint work on the shape where the transform has it now, in world units, also
// while the collider is off; OverlapPoint is false while it is off.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

struct ColliderProxy;

// A convex piece of a collider in its object's local space: a circle, or a counter-clockwise
// polygon of 3 to 8 points.
struct ColliderShape {
  enum class Kind { Circle, Polygon };
  Kind kind = Kind::Polygon;
  Vec2 center;
  float radius = 0;
  std::vector<Vec2> points;
};

class Collider2D : public Component {
 public:
  bool isTrigger = false;
  // A plain switch kept for the scenes and games that set it; no effector reads it, so it
  // changes nothing in the simulation.
  bool usedByEffector = false;
  Vec2 offset;
  float density = 1;  // mass per square world unit, used when the body's mass is automatic
  // Null: the carrying body's material, else friction 0.4 and bounciness 0.
  std::shared_ptr<PhysicsMaterial2D> sharedMaterial;

  ~Collider2D() override;

  // The surface in effect (own material, the body's, or the default).
  PhysicsMaterial2D EffectiveMaterial() const;
  float Friction() const { return EffectiveMaterial().friction; }
  float Bounciness() const { return EffectiveMaterial().bounciness; }

  // The Rigidbody2D that carries it (null when static on its own).
  Rigidbody2D* AttachedRigidbody() const;
  // World-space bounding rectangle of the shape.
  Bounds2D Bounds() const;
  // The point of the shape nearest to `position`; `position` itself when inside.
  Vec2 ClosestPoint(Vec2 position) const;
  bool OverlapPoint(Vec2 point) const;
  // Whether the physics world has the two in contact (after the last step).
  bool IsTouching(const Collider2D& other) const;
  bool IsTouchingLayers(int layerMask = kAllLayers) const;
  // Box2D shapes it has in the world now (0 while off or degenerate).
  int ShapeCount() const;

  // The shape as convex pieces in the object's local space, offset applied. Degenerate pieces
  // (no area, zero radius) are left out.
  virtual void LocalShapes(std::vector<ColliderShape>& out) const = 0;
  // Changes whenever something the Box2D shape is made of changes.
  uint64_t ShapeSignature() const;

 protected:
  template <class T>
  static void DescribeCollider(FieldList<T>& f) {
    f.Field("isTrigger", static_cast<bool T::*>(&Collider2D::isTrigger));
    f.Field("usedByEffector", static_cast<bool T::*>(&Collider2D::usedByEffector));
    f.Field("offset", static_cast<Vec2 T::*>(&Collider2D::offset));
    f.Field("density", static_cast<float T::*>(&Collider2D::density));
    f.Field("sharedMaterial",
            static_cast<std::shared_ptr<PhysicsMaterial2D> T::*>(&Collider2D::sharedMaterial));
  }
  // The subclass's own shape fields, folded into ShapeSignature.
  virtual uint64_t ShapeParams() const = 0;
  // A setter changed the shape: rebuild it now rather than at the next sync.
  void ShapeChanged();
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Physics2D;
  void Gone();
  std::shared_ptr<ColliderProxy> proxy_;
};

// Mixes float bits into a signature (for ShapeParams).
uint64_t MixShapeSignature(uint64_t seed, float value);

}  // namespace engine
