#pragma once
// The 2D physics world of an engine, over Box2D 2.4: bodies (Rigidbody2D), colliders (box,
// circle, polygon), hinge joints, the layer collision matrix, queries and contact hooks. One per
// engine, made on first use; it steps in the engine's FixedUpdate hook, so once per fixed step of
// Time::FixedDeltaTime on scaled time (slow motion slows it, time scale 0 stops it).
//
// One step, in order:
//   1. pending changes reach Box2D (bodies, colliders, joints made, changed or removed)
//   2. sync: every transform moved since the last step teleports its body; changed collider
//      shapes, layers and trigger flags are rebuilt; joint settings applied
//   3. Box2D steps (8 velocity, 3 position iterations)
//   4. awake bodies write their position and z rotation back into their objects
//   5. the engine's own overlap pass finds trigger contacts Box2D makes none for (both bodies
//      kinematic, static, bodiless or asleep)
//   6. contact dispatch: first every pair that stopped touching gets Exit, then every new pair
//      Enter, then every pair still touching Stay (not in the step of its Enter), each list in
//      pair order (the order pairs began), and within a pair the older collider's side first.
//      A side's calls go to the enabled components of its collider's object, then of its body's
//      object when that is another one (OnTriggerEnter2D/Stay2D/Exit2D when either collider is
//      a trigger, else OnCollision...). Structural changes made in hooks (kind, simulation,
//      colliders on or off, new or destroyed objects) are held until the dispatch ends.
//   7. the held changes reach Box2D.
//
// Contact rules: a collider switched off, deactivated or destroyed gets no more Enter or Stay;
// its pairs end with Exit in the next step, to both sides (components that still exist and are
// enabled, also on a deactivated object), and to nobody on a destroyed side (the live side's
// `other` is then null). Pairs are filtered by the layer collision matrix of the colliders'
// objects' layers; two colliders of one body never touch. Solid pairs need a dynamic body; a
// trigger meets anything.
//
// Units: Box2D moves a body at most 2 of its units a step. SetUnitScale gives physics units per
// world unit, so a world kept in canvas pixels (scale 0.01) lets a body at 1,000 pixels a second
// travel 1,000 pixels in a second. Positions, speeds, forces and queries stay in world units.
//
// Queries sync first (step 2), see triggers unless SetQueriesHitTriggers(false), and report a
// shape that contains the query's start at distance 0 (normal against the direction). A query
// from a contact hook sees the world as of the step.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsProxy.h"
#include "engine/physics/PhysicsTypes.h"

class b2World;
class b2Contact;

namespace engine {

class World;

class Engine;
class Component;
class Collider2D;
struct ContactPair;
class ContactRecorder;

class Physics2D {
 public:
  // `engine`'s world, made (and its FixedUpdate hook added) on first use.
  static Physics2D& For(Engine& engine);
  static Physics2D& Current();
  // Registers the physics component types under their scene-file names.
  static void RegisterComponents();

  explicit Physics2D(Engine& engine);
  ~Physics2D();
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  // ---- settings ----
  Vec2 Gravity() const { return gravity_; }
  void SetGravity(Vec2 gravity);
  // Physics units per world unit (default 1). Changing it moves every body and remakes every
  // shape (from a contact hook: once the dispatch is over).
  float UnitScale() const { return scale_; }
  void SetUnitScale(float physicsUnitsPerWorldUnit);
  bool QueriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
  bool QueriesStartInColliders() const { return queriesStartInColliders_; }
  void SetQueriesStartInColliders(bool start) { queriesStartInColliders_ = start; }
  int VelocityIterations() const { return velocityIterations_; }
  int PositionIterations() const { return positionIterations_; }
  void SetIterations(int velocity, int position);

  // ---- layer collision matrix (layers 0..31, all collide by default) ----
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;
  // Bit n: `layer` collides with layer n.
  int GetLayerCollisionMask(int layer) const;
  void SetLayerCollisionMask(int layer, int mask);

  // ---- queries (world units, degrees) ----
  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                       int layerMask = kDefaultRaycastLayers);
  // One hit per collider, nearest first.
  std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                       int layerMask = kDefaultRaycastLayers);
  RaycastHit2D Linecast(Vec2 start, Vec2 end, int layerMask = kDefaultRaycastLayers);
  std::vector<RaycastHit2D> LinecastAll(Vec2 start, Vec2 end,
                                        int layerMask = kDefaultRaycastLayers);
  // A box of `size` turned by `angle` swept from `origin` along `direction`.
  RaycastHit2D BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction,
                       float distance = kInfinity, int layerMask = kDefaultRaycastLayers);
  std::vector<RaycastHit2D> BoxCastAll(Vec2 origin, Vec2 size, float angle, Vec2 direction,
                                       float distance = kInfinity,
                                       int layerMask = kDefaultRaycastLayers);
  // Colliders overlapping the circle, nearest to `point` first (then nearer the camera).
  Collider2D* OverlapCircle(Vec2 point, float radius, int layerMask = kDefaultRaycastLayers);
  std::vector<Collider2D*> OverlapCircleAll(Vec2 point, float radius,
                                            int layerMask = kDefaultRaycastLayers);
  // Colliders containing the point, nearest the camera (smallest z) first.
  Collider2D* OverlapPoint(Vec2 point, int layerMask = kDefaultRaycastLayers);
  std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = kDefaultRaycastLayers);

  // Brings every body and shape in line with the transforms now (queries do it themselves).
  void SyncTransforms();
  // While one lives, queries skip their own sync and see the world as synced when it began: for
  // a run of queries with nothing moved between them (a mover's rays before it moves). Nests.
  class QueryBatch {
   public:
    explicit QueryBatch(Physics2D& world) : world_(world) {
      if (world_.queryBatch_++ == 0) world_.SyncTransforms();
    }
    ~QueryBatch() { --world_.queryBatch_; }
    QueryBatch(const QueryBatch&) = delete;
    QueryBatch& operator=(const QueryBatch&) = delete;

   private:
    Physics2D& world_;
  };
  // One physics step of `dt` seconds (the hook calls it with the fixed step; benchmarks too).
  void Simulate(float dt);
  int64_t StepCount() const { return steps_; }
  size_t BodyCount() const { return bodies_.size(); }
  size_t ContactPairCount() const;
  // True during the contact dispatch of a step.
  bool Dispatching() const { return dispatching_; }

  static constexpr float kInfinity = 1e30f;

  // ---- for the component classes ----
  std::shared_ptr<BodyProxy> NewBody(Rigidbody2D& rb);
  std::shared_ptr<ColliderProxy> NewCollider(Collider2D& collider);
  std::shared_ptr<JointProxy> NewJoint(HingeJoint2D& hinge);
  // Queues a record for reconcile, applied at once when `now` and no step or dispatch is running
  // (destructors pass false: their object may be in the middle of removing its components).
  void MarkDirty(const std::shared_ptr<BodyProxy>& proxy, bool now = true);
  void MarkDirty(const std::shared_ptr<ColliderProxy>& proxy, bool now = true);
  void MarkDirty(const std::shared_ptr<JointProxy>& proxy, bool now = true);
  // Colliders on and under `object` look again for the body that carries them.
  void ReattachUnder(GameObject& object);
  bool Touching(const ColliderProxy& a, const ColliderProxy& b) const;
  bool TouchingLayers(const ColliderProxy& a, int layerMask) const;
  b2World& Box2D() { return *world_; }

 private:
  World* scene_ = nullptr;  // the engine's scene graph, for the dispatch of contact hooks
  friend class ContactRecorder;
  struct QueryFilter;
  void Reconcile();
  void ReconcileBody(BodyProxy& p);
  void ReconcileCollider(ColliderProxy& p);
  void ReconcileJoint(JointProxy& p);
  void CreateBody(BodyProxy& p);
  void ApplyBodySettings(BodyProxy& p);
  void ApplyMass(BodyProxy& p);
  void DestroyFixtures(ColliderProxy& p);
  void BuildFixtures(ColliderProxy& p);
  // The fixtures were built from the shape, transform and scale there are now.
  bool ShapeCurrent(const ColliderProxy& p) const;
  void DestroyJoint(JointProxy& p);
  BodyProxy* CarrierOf(ColliderProxy& p);
  void SyncBodies();
  void SyncColliders();
  void SyncJoints();
  void BeforeStep(float dt);
  void AfterStep();
  void OverlapPass();
  void Dispatch();
  void RemoveEndedPairs();
  bool Live(const ColliderProxy& p) const;
  bool LayersCollide(int a, int b) const;
  void Refilter();
  void Detach(BodyProxy& p);
  void ListBody(BodyProxy& p);
  void UnlistBody(BodyProxy& p);
  // Contact bookkeeping (from Box2D's listener and the overlap pass).
  ContactPair* PairOf(ColliderProxy* a, ColliderProxy* b, bool create);
  void BeginBox2DContact(b2Contact* contact);
  void EndBox2DContact(b2Contact* contact);
  // Delivery of one event to one side.
  enum Hook {
    kTriggerEnter,
    kTriggerStay,
    kTriggerExit,
    kCollisionEnter,
    kCollisionStay,
    kCollisionExit
  };
  void Deliver(ContactPair& pair, bool sideA, Hook hook);
  uint8_t& DefaultHooksOf(const Component& c);
  // The contact hooks some component of the collider's object or body's object may override.
  uint8_t ReceiverHooks(ColliderProxy& p);
  bool Passes(const ColliderProxy& p, const QueryFilter& f) const;

  void ApplyUnitScale();

  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactRecorder> recorder_;
  b2Body* ground_ = nullptr;  // anchor of joints without a connected body
  Vec2 gravity_{0, -9.81f};
  float scale_ = 1;
  float pendingScale_ = 0;  // set during a step or dispatch, applied after it
  bool queriesHitTriggers_ = true;
  bool queriesStartInColliders_ = true;
  int queryBatch_ = 0;  // QueryBatch scopes alive
  void SyncForQuery() {
    if (queryBatch_ == 0) SyncTransforms();
  }
  int velocityIterations_ = 8;
  int positionIterations_ = 3;
  uint32_t matrix_[32];
  bool matrixChanged_ = false;
  bool stepping_ = false;
  bool reconciling_ = false;
  bool dispatching_ = false;
  int64_t steps_ = 0;
  uint32_t nextColliderId_ = 1;
  uint32_t overlapStamp_ = 0;
  int hookId_ = 0;
  // Every body with a Box2D body (Rigidbody2Ds and bodiless colliders' own), every collider and
  // joint in the world; records waiting for reconcile.
  std::vector<BodyProxy*> bodies_;
  std::vector<ColliderProxy*> colliders_;
  std::vector<JointProxy*> joints_;
  std::vector<std::shared_ptr<BodyProxy>> dirtyBodies_;
  std::vector<std::shared_ptr<ColliderProxy>> dirtyColliders_;
  std::vector<std::shared_ptr<JointProxy>> dirtyJoints_;
  std::vector<BodyProxy*> moving_;  // bodies with a pending MovePosition or a frozen axis
  // Contact pairs in the order they began, and by key (ids of both sides).
  std::vector<ContactPair*> pairs_;
  size_t firstNewPair_ = 0;  // pairs from here on began since the last dispatch
  std::unordered_map<uint64_t, ContactPair*> pairIndex_;
  std::vector<std::unique_ptr<ContactPair>> pairPool_;
  std::vector<ContactPair*> freePairs_;
  // Which contact hooks each component type leaves to the base (learnt on first call).
  struct HookCacheEntry {
    const void* type = nullptr;
    uint8_t defaults = 0;
  };
  std::vector<HookCacheEntry> hookCache_ = std::vector<HookCacheEntry>(64);
  size_t hookCacheUsed_ = 0;
  uint32_t hookEpoch_ = 1;    // bumped whenever a type turns out to leave a hook alone
  uint64_t changeCount_ = 0;  // bumped by every MarkDirty
  void GrowHookCache();
};

}  // namespace engine
