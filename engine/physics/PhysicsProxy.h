#pragma once
// The physics world's records of its components (used by Physics2D and the component classes, not
// by game code). A component holds its record by shared_ptr; when the component goes, the record
// stays with the world until its Box2D objects are gone, which may be after the current step's
// contact dispatch. Box2D objects are only ever created, changed in kind and destroyed by the
// world's reconcile pass, never from inside a Box2D call.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

class b2Body;
class b2Fixture;
class b2Joint;

namespace engine {

class Physics2D;
class Rigidbody2D;
class Collider2D;
class HingeJoint2D;
class GameObject;
struct ColliderProxy;

// World pose of an object as the physics sees it (world units, degrees).
struct Pose2D {
  float x = 0, y = 0, angle = 0;
  bool operator==(const Pose2D&) const = default;
};

struct BodyProxy {
  Physics2D* world = nullptr;
  b2Body* body = nullptr;
  Ref<Rigidbody2D> rigidbody;             // unset for the static body of a bodiless collider
  Ref<GameObject> object;                 // whose transform the body follows and writes
  bool wanted = false;                    // component enabled in an active object
  bool alive = true;                      // the component still exists
  bool dirty = false;                     // queued for reconcile
  int index = -1;                         // in the world's list of bodies
  Pose2D pose;                            // what the object's pose was when last read or written
  std::vector<ColliderProxy*> colliders;  // whose fixtures are on this body
  // A pending move (MovePosition / MoveRotation) for the next step, and the velocity to restore.
  bool moveX = false, moveAngle = false;
  float moveToX = 0, moveToY = 0, moveToAngle = 0;
  float heldVelocity[2] = {0, 0};
};

struct ColliderProxy : std::enable_shared_from_this<ColliderProxy> {
  Physics2D* world = nullptr;
  uint32_t id = 0;  // creation order: orders the two sides of a pair
  Ref<Collider2D> collider;
  Collider2D* component = nullptr;  // the same, for hot paths: valid while `alive`
  bool wanted = false;
  bool alive = true;
  bool dirty = false;
  int index = -1;                  // in the world's list of colliders
  BodyProxy* body = nullptr;       // the body its fixtures are on
  std::unique_ptr<BodyProxy> own;  // its own static body while no Rigidbody2D carries it
  std::vector<b2Fixture*> fixtures;
  Ref<GameObject> bodyObject;          // the carrying Rigidbody2D's object, when it is another one
  const GameObject* parent = nullptr;  // the object's parent at the build (compared, never read)
  // What the fixtures were built from; a difference at sync rebuilds them.
  float shape[6] = {0, 0, 0, 0, 0, 0};  // collider-to-body affine (a, b, c, d, tx, ty)
  uint64_t paramsVersion = 0;
  float scale = 0;  // the world's unit scale at the build
  // Which contact hooks the components of its object and of its body's object may override,
  // kept while those objects' component lists (count, newest) stay the same.
  struct Receivers {
    const GameObject* object = nullptr;
    size_t count = 0;
    uint64_t newest = 0;
    uint32_t epoch = 0;
    uint8_t hooks = 0;
  };
  Receivers receivers[2];
  // Worked out once a step, after Box2D's step, for the overlap pass and the dispatch.
  bool stepLive = false;
  bool stepAwakeDynamic = false;
  uint8_t stepHooks = 0;
  bool trigger = false;
  int layer = 0;
  bool rebuild = false;  // remake the fixtures at the next reconcile whatever the signature says
};

struct JointProxy {
  Physics2D* world = nullptr;
  b2Joint* joint = nullptr;
  Ref<HingeJoint2D> hinge;
  bool wanted = false;
  bool alive = true;
  bool dirty = false;
  int index = -1;
  // What the joint was built between; a change rebuilds it.
  BodyProxy* bodyA = nullptr;
  BodyProxy* bodyB = nullptr;
  float anchor[4] = {0, 0, 0, 0};
  bool collide = false;
  bool warned = false;
};

}  // namespace engine
