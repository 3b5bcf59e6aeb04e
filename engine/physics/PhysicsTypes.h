#pragma once
// Value types of the 2D physics: body kinds, constraints, force modes, the surface material,
// bounds, contact points, the collision handed to contact hooks and query hits. Positions, sizes
// and speeds are in world units and angles in degrees, as everywhere in the engine; the world's
// unit scale (Physics2D::SetUnitScale) is applied only inside the physics world.
#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;

// Layer masks: bit n stands for layer n.
constexpr int kAllLayers = ~0;
constexpr int kIgnoreRaycastLayer = 2;
// What queries look at unless told otherwise: every layer but "Ignore Raycast".
constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

// Flags; FreezePosition and FreezeAll combine the others.
enum class RigidbodyConstraints2D : int {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePosition = 3,
  FreezeRotation = 4,
  FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// Force: applied over the next step (newtons). Impulse: an instant change of momentum.
enum class ForceMode2D { Force = 0, Impulse = 1 };
enum class RigidbodySleepMode2D { NeverSleep = 0, StartAwake = 1, StartAsleep = 2 };
// Continuous: the body is swept against other moving bodies too (fast, small bodies).
enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };

// Surface of a collider (or of every collider of a body). Two surfaces in contact combine as
// friction sqrt(a * b) and bounciness max(a, b). Values are read when the material is assigned
// (Collider2D::sharedMaterial, Rigidbody2D::SetSharedMaterial) or the collider is rebuilt: to
// change a surface, assign a new material.
struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0;
};

// An axis-aligned rectangle in world units.
struct Bounds2D {
  Vec2 center;
  Vec2 size;
  Vec2 Extents() const { return size * 0.5f; }
  Vec2 Min() const { return center - Extents(); }
  Vec2 Max() const { return center + Extents(); }
  bool Contains(Vec2 p) const;
  bool Intersects(const Bounds2D& o) const;
  // Grows by `amount` in total on each axis (negative shrinks, never below zero).
  void Expand(float amount);
  void Encapsulate(Vec2 p);
  static Bounds2D FromMinMax(Vec2 min, Vec2 max);
};

// One point of a contact, as seen from the side that receives it: `normal` points from the
// other collider towards this one (a box resting on a floor gets (0, 1)).
struct ContactPoint2D {
  Vec2 point;
  Vec2 normal;
  float separation = 0;     // negative while overlapping
  float normalImpulse = 0;  // of the last step
  float tangentImpulse = 0;
};

// What OnCollisionEnter2D/Stay2D/Exit2D receive. As in the common engine convention, `collider`
// is the other side's collider and `otherCollider` the receiver's own; the Refs test absent when
// that side was destroyed. An exit carries no contact points.
class Collision2D {
 public:
  static constexpr int kMaxContacts = 8;
  Ref<Collider2D> collider;
  Ref<Collider2D> otherCollider;
  Ref<Rigidbody2D> rigidbody;
  Ref<Rigidbody2D> otherRigidbody;
  Ref<GameObject> gameObject;  // the other collider's object
  Vec2 relativeVelocity;       // the other body's velocity minus the receiver's
  int contactCount = 0;
  ContactPoint2D contacts[kMaxContacts];

  const ContactPoint2D& GetContact(int index) const { return contacts[index]; }
};

// A query hit; tests false when nothing was hit.
struct RaycastHit2D {
  Ref<Collider2D> collider;
  Ref<Rigidbody2D> rigidbody;
  Vec2 point;
  Vec2 normal;
  Vec2 centroid;       // where the cast shape's centre was at the hit (the point for rays)
  float distance = 0;  // along the query, in world units
  float fraction = 0;  // of the query's length
  explicit operator bool() const { return collider.Get() != nullptr; }
};

struct JointMotor2D {
  float motorSpeed = 0;          // degrees per second, counter-clockwise positive
  float maxMotorTorque = 10000;  // world units: newton-metres
};

// {"friction": f, "bounciness": b} in scene files; copies of an object share the material.
template <>
struct FieldTraits<std::shared_ptr<PhysicsMaterial2D>> {
  static bool Read(const nlohmann::json& j, std::shared_ptr<PhysicsMaterial2D>& out, RefContext&);
  static nlohmann::json Write(const std::shared_ptr<PhysicsMaterial2D>& v);
  static void Remap(std::shared_ptr<PhysicsMaterial2D>&, RefContext&) {}
};

}  // namespace engine
