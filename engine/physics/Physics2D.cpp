/*
 * Mirrors engine bodies, colliders and hinges into a Box2D world and reports contacts back to
 * components. Components share proxy records with it; changed records wait on dirty lists until
 * Reconcile turns them into Box2D objects. Simulate syncs moved transforms in, steps Box2D, writes
 * awake poses back, adds trigger overlaps through its own pass, and then dispatches the hooks.
 * While stepping_ or dispatching_ is set, changes to the world are queued and applied after the
 * dispatch. Lengths inside Box2D are engine lengths times scale_, so values are multiplied on the
 * way in and divided on the way out.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "engine/core/DispatchScope.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactLog.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// Two colliders that touch or touched: the contacts Box2D has between them and whether the
// engine's overlap pass found them overlapping this step.
struct ContactPair {
  std::shared_ptr<ColliderProxy> a, b;  // a is the older collider
  // The smaller id sits in the high 32 bits and the larger in the low ones: ids 3 and 7 give
  // 0x0000000300000007.
  uint64_t key = 0;
  // Two colliders can have several fixtures each, so one pair may hold several contacts. The count
  // changes together with the contacts list.
  int touching = 0;           // Box2D contacts of the pair that touch
  uint32_t overlapStamp = 0;  // the overlap pass's stamp when it last found them
  bool reported = false;      // Enter delivered, Exit not yet
  // Which family of hooks the Enter used. The Exit has to use the same one, even if isTrigger was
  // switched in between.
  bool reportedTrigger = false;
  std::vector<b2Contact*> contacts;
};

// Box2D's callbacks: contacts are only recorded here, never handed to game code, so no hook ever
// runs while Box2D is locked.
class ContactRecorder : public b2ContactListener,
                        public b2ContactFilter,
                        public b2DestructionListener {
 public:
  explicit ContactRecorder(Physics2D& world) : world_(world) {}
  void BeginContact(b2Contact* contact) override { world_.BeginBox2DContact(contact); }
  void EndContact(b2Contact* contact) override { world_.EndBox2DContact(contact); }
  // Takes the place of Box2D's category and mask bits: the layer matrix gives the answer here. A
  // fixture without a collider record collides with nothing.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    auto* pa = reinterpret_cast<ColliderProxy*>(a->GetUserData().pointer);
    auto* pb = reinterpret_cast<ColliderProxy*>(b->GetUserData().pointer);
    if (!pa || !pb) return false;
    return world_.LayersCollide(pa->layer, pb->layer);
  }
  // Box2D calls this for a joint that dies along with one of its bodies, not for one removed
  // through DestroyJoint. Clearing the pointer keeps DestroyJoint and IsJoined from touching a
  // freed joint later.
  void SayGoodbye(b2Joint* joint) override {
    auto* p = reinterpret_cast<JointProxy*>(joint->GetUserData().pointer);
    if (p) p->joint = nullptr;
  }
  // The same for fixtures that go with their body. A direct DestroyFixture does not come through
  // here, which is why DestroyFixtures can loop over the list without it changing underneath.
  void SayGoodbye(b2Fixture* fixture) override {
    auto* p = reinterpret_cast<ColliderProxy*>(fixture->GetUserData().pointer);
    if (p) std::erase(p->fixtures, fixture);
  }

 private:
  Physics2D& world_;
};

namespace {

constexpr float kMaxQueryDistance = 1e6f;  // world units; a ray "to infinity" stops here
constexpr float kTolerance = 1e-5f;

ColliderProxy* ProxyOf(b2Fixture* f) {
  return reinterpret_cast<ColliderProxy*>(f->GetUserData().pointer);
}

bool Finite(float v) {
  return std::isfinite(v);
}
bool Finite(Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}
// The allowance is an absolute 1e-5 for values up to 1 and grows with the larger value beyond
// that: 1000 and 1000.005 count as near, since 0.005 is below 0.01.
bool Near(float x, float y) {
  return std::fabs(x - y) <= kTolerance * std::max({1.f, std::fabs(x), std::fabs(y)});
}

Pose2D ReadPose(const GameObject& g) {
  // A root's local values are its world values, so they are read directly and skip the rounding
  // that going through parents can add.
  if (!g.Parent()) {
    Vec3 p = g.LocalPosition();
    return {p.x, p.y, g.LocalEulerAngles().z};
  }
  Vec3 p = g.Position();
  return {p.x, p.y, g.RotationZ()};
}

// Writes a body's pose and returns what reading it gives (a child's may round differently).
Pose2D WritePose(GameObject& g, float x, float y, float angle) {
  if (!g.Parent()) {
    Vec3 p = g.LocalPosition();
    // The current z position and the x and y Euler angles are put back unchanged: the physics
    // decides x, y and the turn about z, nothing else.
    Vec3 e = g.LocalEulerAngles();
    g.SetLocalPosition({x, y, p.z});
    g.SetLocalEulerAngles({e.x, e.y, angle});
    return {x, y, angle};
  }
  g.SetPosition({x, y, g.Position().z});
  g.SetRotationZ(angle);
  // SyncBodies compares poses exactly. Storing the requested values instead of those read back
  // would make a child's rounding difference look like a move by game code.
  return ReadPose(g);
}

// From a collider's object space to its body's frame (the body object's position and z
// rotation), in world units: (a b; c d) and (tx, ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
  // Negative when the frame mirrors, as with a scale of (-1, 1), and zero when it flattens the
  // shape to a line.
  float Det() const { return a * d - b * c; }
};

// The body already carries its position and z rotation, so the frame holds what remains: scale,
// tilt and the offset from the body. A root object that is its own body and has no tilt about x or
// y needs its scale alone, which avoids the matrix work and its rounding.
Affine ShapeFrame(const GameObject& collider, const GameObject& bodyObject) {
  if (&collider == &bodyObject && !collider.Parent()) {
    Vec3 e = collider.LocalEulerAngles();
    if (e.x == 0 && e.y == 0) {
      Vec3 s = collider.LocalScale();
      return {s.x, 0, 0, s.y, 0, 0};
    }
  }
  Mat4 m = collider.LocalToWorld();
  float th = -bodyObject.RotationZ() * kDeg2Rad;
  float cs = std::cos(th), sn = std::sin(th);
  Affine r;
  r.a = cs * m.At(0, 0) - sn * m.At(1, 0);
  r.b = cs * m.At(0, 1) - sn * m.At(1, 1);
  r.c = sn * m.At(0, 0) + cs * m.At(1, 0);
  r.d = sn * m.At(0, 1) + cs * m.At(1, 1);
  // The offset is turned into the body's frame: with the body at 90 degrees and the collider 2
  // units above it in the world, cs is 0 and sn is -1, giving (2, 0). On the body's own object the
  // offset stays exactly zero.
  if (&collider != &bodyObject) {
    Vec3 bp = bodyObject.Position();
    float dx = m.At(0, 3) - bp.x, dy = m.At(1, 3) - bp.y;
    r.tx = cs * dx - sn * dy;
    r.ty = sn * dx + cs * dy;
  }
  return r;
}

// A convex counter-clockwise polygon Box2D can take without tripping its asserts: repeated and
// straight points dropped, 3 to 8 left, some area. False when nothing usable is left.
bool MakePolygon(std::vector<b2Vec2> pts, b2PolygonShape& out) {
  // Points closer together than this count as one. The list is closed, so the last point is also
  // compared with the first.
  const float weld = 0.5f * b2_linearSlop;
  std::vector<b2Vec2> v;
  for (b2Vec2 p : pts) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    if (v.empty() || b2DistanceSquared(v.back(), p) > weld * weld) v.push_back(p);
  }
  while (v.size() > 1 && b2DistanceSquared(v.front(), v.back()) <= weld * weld) v.pop_back();
  // Drops each corner that does not turn left. The search restarts after a removal because the
  // neighbours now form different corners. A square with an extra point midway along one edge
  // loses just that point, while a clockwise outline keeps losing points until fewer than three
  // are left and is refused.
  for (bool again = true; again && v.size() >= 3;) {
    again = false;
    for (size_t i = 0; i < v.size(); ++i) {
      b2Vec2 a = v[(i + v.size() - 1) % v.size()], b = v[i], c = v[(i + 1) % v.size()];
      if (b2Cross(b - a, c - b) <= b2_epsilon * std::max(1.f, (c - a).LengthSquared())) {
        v.erase(v.begin() + static_cast<long>(i));
        again = true;
        break;
      }
    }
  }
  // An outline with too many corners is refused whole, not cut down to the limit.
  if (v.size() < 3 || v.size() > b2_maxPolygonVertices) return false;
  int n = static_cast<int>(v.size());
  out.m_count = n;
  for (int i = 0; i < n; ++i) {
    out.m_vertices[i] = v[i];
    b2Vec2 edge = v[(i + 1) % n] - v[i];
    if (edge.LengthSquared() <= b2_epsilon * b2_epsilon) return false;
    // For counter-clockwise points this gives the outward normal: the edge (1, 0) along the bottom
    // yields (0, -1).
    b2Vec2 normal = b2Cross(edge, 1.0f);
    normal.Normalize();
    out.m_normals[i] = normal;
  }
  // The centroid is the area-weighted mean of a fan of triangles that share the first point. In a
  // unit square two triangles of area 0.5 add (1/3, 1/6) and (1/6, 1/3), which gives (0.5, 0.5).
  // Measuring from the first point instead of the origin keeps precision for shapes far from it.
  b2Vec2 c(0, 0);
  float area = 0;
  b2Vec2 s = v[0];
  for (int i = 0; i < n; ++i) {
    b2Vec2 e1 = v[i] - s, e2 = v[(i + 1) % n] - s;
    float triangle = 0.5f * b2Cross(e1, e2);
    area += triangle;
    c += triangle * (1.0f / 3.0f) * (e1 + e2);
  }
  // Written as a negated comparison so that a NaN area is refused too.
  if (!(area > 10 * b2_epsilon)) return false;
  out.m_centroid = (1.0f / area) * c + s;
  out.m_radius = b2_polygonRadius;
  return true;
}

b2BodyType ToBox2D(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}

// Tells which side finds a trigger pair: Box2D for awake dynamic bodies, OverlapPass for the rest.
// A collider without a body counts as the latter.
bool AwakeDynamic(const ColliderProxy& p) {
  const b2Body* b = p.body ? p.body->body : nullptr;
  return b && b->GetType() == b2_dynamicBody && b->IsAwake() && b->IsEnabled();
}

float ZOf(const ColliderProxy& p) {
  Collider2D* c = p.collider.Get();
  return c && c->gameObject() ? c->gameObject()->Position().z : 0.f;
}

// The entries are weak, so the table does not keep a world alive after its engine has dropped the
// hook.
std::map<Engine*, std::weak_ptr<Physics2D>>& Worlds() {
  static std::map<Engine*, std::weak_ptr<Physics2D>> worlds;
  return worlds;
}

// The names have to stand in the order of the Hook values, because Deliver passes the hook itself
// as the index.
const char* HookName(int hook) {
  static const char* names[] = {"OnTriggerEnter2D",   "OnTriggerStay2D",   "OnTriggerExit2D",
                                "OnCollisionEnter2D", "OnCollisionStay2D", "OnCollisionExit2D"};
  return names[hook];
}

}  // namespace

struct Physics2D::QueryFilter {
  int mask = kDefaultRaycastLayers;
  bool triggers = true;
};

// ---------------------------------------------------------------------------------------------
// The world

void Physics2D::RegisterComponents() {
  ComponentType::Register<Rigidbody2D>("Rigidbody2D");
  ComponentType::Register<BoxCollider2D>("BoxCollider2D");
  ComponentType::Register<CircleCollider2D>("CircleCollider2D");
  ComponentType::Register<PolygonCollider2D>("PolygonCollider2D");
  ComponentType::Register<HingeJoint2D>("HingeJoint2D");
  ComponentType::Register<ContactLog>("ContactLog");
}

Physics2D& Physics2D::For(Engine& engine) {
  auto& worlds = Worlds();
  // An expired entry counts as no world: a new Engine may sit at the address of an earlier one.
  if (auto it = worlds.find(&engine); it != worlds.end())
    if (auto world = it->second.lock()) return *world;
  std::erase_if(worlds, [](auto& entry) { return entry.second.expired(); });
  // The engine owns its world through the frame hook (the hook's closure holds the only strong
  // reference), so the world goes with the engine's hooks, after the scene contents.
  auto world = std::make_shared<Physics2D>(engine);
  Engine* e = &engine;
  world->hookId_ = engine.AddHook(Phase::FixedUpdate,
                                  [world, e] { world->Simulate(e->Time().FixedDeltaTime()); });
  worlds[&engine] = world;
  return *world;
}

Physics2D& Physics2D::Current() {
  return For(Engine::Current());
}

Physics2D::Physics2D(Engine& engine) : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
  scene_ = &engine.World();
  recorder_ = std::make_unique<ContactRecorder>(*this);
  world_->SetContactListener(recorder_.get());
  world_->SetContactFilter(recorder_.get());
  world_->SetDestructionListener(recorder_.get());
  // All bits set: at the start every layer collides with every other and with itself.
  std::fill(std::begin(matrix_), std::end(matrix_), 0xFFFFFFFFu);
  b2BodyDef ground;
  // A static body at the origin without any shape. Hinges with no connected body are attached to
  // it, which pins them to the world.
  ground_ = world_->CreateBody(&ground);
}

Physics2D::~Physics2D() {
  // Components that outlive the world (templates, a late destructor) must not reach into it.
  for (BodyProxy* p : bodies_) {
    p->world = nullptr;
    p->body = nullptr;
  }
  for (ColliderProxy* p : colliders_) {
    p->world = nullptr;
    p->fixtures.clear();
    if (p->own) {
      p->own->world = nullptr;
      p->own->body = nullptr;
    }
  }
  for (JointProxy* p : joints_) {
    p->world = nullptr;
    p->joint = nullptr;
  }
  // A record may be queued without being listed yet, for example one made since the last
  // reconcile, so the dirty lists need the same clearing as the lists above.
  for (auto& p : dirtyBodies_) p->world = nullptr, p->body = nullptr;
  for (auto& p : dirtyColliders_) p->world = nullptr, p->fixtures.clear();
  for (auto& p : dirtyJoints_) p->world = nullptr, p->joint = nullptr;
  pairs_.clear();
  pairIndex_.clear();
  pairPool_.clear();
  // The listeners come off before the world is released, so nothing during its teardown can call
  // back into the pair tables that were just emptied.
  world_->SetContactListener(nullptr);
  world_->SetDestructionListener(nullptr);
  world_.reset();
}

void Physics2D::SetGravity(Vec2 gravity) {
  if (!Finite(gravity)) return;
  // The unscaled value is kept so that ApplyUnitScale can derive the Box2D gravity again for a new
  // scale.
  gravity_ = gravity;
  world_->SetGravity({gravity.x * scale_, gravity.y * scale_});
  // Sleeping bodies are not integrated and would hang in place under the old gravity, so they are
  // woken.
  for (BodyProxy* p : bodies_)
    if (p->body) p->body->SetAwake(true);
}

void Physics2D::SetUnitScale(float scale) {
  // The negated comparison also refuses NaN. Zero stays free to mean that no change is pending.
  if (!(scale > 0) || !Finite(scale)) return;
  pendingScale_ = scale;
  if (!stepping_ && !dispatching_) ApplyUnitScale();  // else once the dispatch is over
}

void Physics2D::ApplyUnitScale() {
  float scale = pendingScale_;
  pendingScale_ = 0;
  if (!(scale > 0) || scale == scale_) return;
  // Velocities are multiplied by the ratio, while positions are computed afresh from the engine
  // pose, so repeated changes add no drift. Going from scale 1 to 100, a Box2D velocity of 3
  // becomes 300 and a body at engine x 2 moves to 200.
  float ratio = scale / scale_;
  scale_ = scale;
  world_->SetGravity({gravity_.x * scale_, gravity_.y * scale_});
  for (BodyProxy* p : bodies_) {
    if (!p->body) continue;
    p->body->SetLinearVelocity(ratio * p->body->GetLinearVelocity());
    p->body->SetTransform({p->pose.x * scale_, p->pose.y * scale_}, p->pose.angle * kDeg2Rad);
  }
  for (JointProxy* j : joints_) DestroyJoint(*j);  // remade with scaled anchors at the next sync
  SyncColliders();                                 // every shape is rebuilt at the new scale
}

void Physics2D::SetIterations(int velocity, int position) {
  // At least one pass of each kind is kept, whatever is asked for.
  velocityIterations_ = std::max(1, velocity);
  positionIterations_ = std::max(1, position);
}

// ---------------------------------------------------------------------------------------------
// Layer matrix

bool Physics2D::LayersCollide(int a, int b) const {
  // Layers outside 0 to 31 have no row in the matrix and collide with everything. For the others,
  // row a holds one bit per layer b.
  if (a < 0 || a > 31 || b < 0 || b > 31) return true;
  return (matrix_[a] >> b) & 1u;
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Log::Warning("[Physics2D] layer out of range in IgnoreLayerCollision: " + std::to_string(a) +
                 ", " + std::to_string(b));
    return;
  }
  // Leaving early when nothing changes saves a refilter of every fixture in the world.
  if (GetIgnoreLayerCollision(a, b) == ignore) return;
  if (ignore) {
    // Both rows are changed so that the matrix stays symmetric and the order of the arguments does
    // not matter: ignoring 8 and 9 clears bit 9 in row 8 and bit 8 in row 9.
    matrix_[a] &= ~(1u << b);
    matrix_[b] &= ~(1u << a);
  } else {
    matrix_[a] |= 1u << b;
    matrix_[b] |= 1u << a;
  }
  // During a step or dispatch the flag is all that is set; Simulate refilters once the hooks have
  // run.
  matrixChanged_ = true;
  if (!stepping_ && !dispatching_) Refilter();
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) const {
  return !LayersCollide(a, b);
}

int Physics2D::GetLayerCollisionMask(int layer) const {
  if (layer < 0 || layer > 31) return 0;
  return static_cast<int>(matrix_[layer]);
}

// A set bit in the mask means that the layers collide, so it is inverted for the ignore call.
// Since each call writes both rows, this also changes the rows of the other layers.
void Physics2D::SetLayerCollisionMask(int layer, int mask) {
  if (layer < 0 || layer > 31) return;
  for (int other = 0; other < 32; ++other)
    IgnoreLayerCollision(layer, other, !((mask >> other) & 1));
}

void Physics2D::Refilter() {
  matrixChanged_ = false;
  // Box2D re-asks the filter for existing contacts and finds new pairs at the next step.
  for (ColliderProxy* p : colliders_)
    for (b2Fixture* f : p->fixtures) f->Refilter();
}

// ---------------------------------------------------------------------------------------------
// Records

std::shared_ptr<BodyProxy> Physics2D::NewBody(Rigidbody2D& rb) {
  auto p = std::make_shared<BodyProxy>();
  p->world = this;
  p->rigidbody.Reset(&rb);
  p->object.Reset(rb.gameObject());
  return p;
}

std::shared_ptr<ColliderProxy> Physics2D::NewCollider(Collider2D& collider) {
  auto p = std::make_shared<ColliderProxy>();
  p->world = this;
  // Ids grow with creation, so the older collider has the smaller one. Pair keys, the order of new
  // contacts and ties between query results all depend on this.
  p->id = nextColliderId_++;
  p->collider.Reset(&collider);
  // A plain pointer for the paths that run in each step. It may be followed only while alive is
  // true, as Live and Deliver check first.
  p->component = &collider;
  return p;
}

std::shared_ptr<JointProxy> Physics2D::NewJoint(HingeJoint2D& hinge) {
  auto p = std::make_shared<JointProxy>();
  p->world = this;
  p->hinge.Reset(&hinge);
  return p;
}

// Queues a record and, when now is true and no step or dispatch is running, applies it at once.
// The change count rises even for a record that is already queued, because Dispatch compares it to
// notice that a hook changed something. The dirty flag keeps a record from being listed twice.
void Physics2D::MarkDirty(const std::shared_ptr<BodyProxy>& p, bool now) {
  ++changeCount_;
  if (!p->dirty) {
    p->dirty = true;
    dirtyBodies_.push_back(p);
  }
  if (now && !stepping_ && !dispatching_) Reconcile();
}

void Physics2D::MarkDirty(const std::shared_ptr<ColliderProxy>& p, bool now) {
  ++changeCount_;
  if (!p->dirty) {
    p->dirty = true;
    dirtyColliders_.push_back(p);
  }
  if (now && !stepping_ && !dispatching_) Reconcile();
}

void Physics2D::MarkDirty(const std::shared_ptr<JointProxy>& p, bool now) {
  ++changeCount_;
  if (!p->dirty) {
    p->dirty = true;
    dirtyJoints_.push_back(p);
  }
  if (now && !stepping_ && !dispatching_) Reconcile();
}

// Queues the colliders on and under the object so that they look for their body again. When
// ReconcileBody calls this, the running round has not taken the collider list yet, so they move
// over in that same round.
void Physics2D::ReattachUnder(GameObject& object) {
  object.Walk([this](GameObject& g) {
    for (auto& c : g.Components())
      if (auto* collider = dynamic_cast<Collider2D*>(c.get()); collider && collider->proxy_)
        if (!collider->proxy_->dirty) {
          collider->proxy_->dirty = true;
          dirtyColliders_.push_back(collider->proxy_);
        }
    return true;
  });
}

// Bodies go first because colliders attach to them, and joints last because they need the bodies
// on both sides. Handling one record may queue others, so rounds repeat until the lists are empty.
// After 64 rounds it gives up, and what is left stays queued for the next call.
void Physics2D::Reconcile() {
  if (reconciling_) return;  // reached from inside a reconcile: the loop below picks it up
  reconciling_ = true;
  for (int guard = 0; guard < 64; ++guard) {
    if (dirtyBodies_.empty() && dirtyColliders_.empty() && dirtyJoints_.empty()) break;
    // The list is moved out before the loop, so records queued meanwhile land in a fresh list
    // instead of growing the one being walked. The shared pointers in it keep each record alive
    // while it is handled.
    auto bodies = std::move(dirtyBodies_);
    dirtyBodies_.clear();
    for (auto& p : bodies) {
      // Cleared before the work, so that the record can be queued again by what happens during it.
      p->dirty = false;
      if (p->world) ReconcileBody(*p);
    }
    auto colliders = std::move(dirtyColliders_);
    dirtyColliders_.clear();
    for (auto& p : colliders) {
      p->dirty = false;
      if (p->world) ReconcileCollider(*p);
    }
    auto joints = std::move(dirtyJoints_);
    dirtyJoints_.clear();
    for (auto& p : joints) {
      p->dirty = false;
      if (p->world) ReconcileJoint(*p);
    }
  }
  reconciling_ = false;
}

void Physics2D::ListBody(BodyProxy& p) {
  if (p.index >= 0) return;
  p.index = static_cast<int>(bodies_.size());
  bodies_.push_back(&p);
}

// Fills the gap with the last entry, so removal takes constant time but the order is not kept:
// taking B out of A, B, C leaves A, C, with C at index 1. The index is set to -1 last, which makes
// this work when the record is itself the final entry.
void Physics2D::UnlistBody(BodyProxy& p) {
  if (p.index < 0) return;
  BodyProxy* last = bodies_.back();
  bodies_[p.index] = last;
  last->index = p.index;
  bodies_.pop_back();
  p.index = -1;
  std::erase(moving_, &p);
}

void Physics2D::Detach(BodyProxy& p) {
  // A copy, because DestroyFixtures takes each collider out of the very list being walked.
  auto carried = p.colliders;
  for (ColliderProxy* c : carried) {
    DestroyFixtures(*c);
    // Each collider is queued to find another carrier or get a body of its own. Detach must run
    // before the body is destroyed, as the fixtures are removed through it.
    if (!c->dirty) {
      c->dirty = true;
      dirtyColliders_.push_back(c->shared_from_this());
    }
  }
  p.colliders.clear();
}

void Physics2D::CreateBody(BodyProxy& p) {
  GameObject* g = p.object.Get();
  if (!g) return;
  p.pose = ReadPose(*g);
  // A body cannot be created at a non-finite position, so it starts at the default pose instead.
  if (!Finite(p.pose.x) || !Finite(p.pose.y) || !Finite(p.pose.angle)) p.pose = {};
  b2BodyDef def;
  def.position = {p.pose.x * scale_, p.pose.y * scale_};
  def.angle = p.pose.angle * kDeg2Rad;
  // Box2D objects carry a plain pointer back to their record, so the record has to outlive them.
  def.userData.pointer = reinterpret_cast<uintptr_t>(&p);
  if (Rigidbody2D* rb = p.rigidbody.Get()) {
    def.type = ToBox2D(rb->bodyType_);
    def.linearVelocity = {rb->velocity_.x * scale_, rb->velocity_.y * scale_};
    def.angularVelocity = rb->angularVelocity_ * kDeg2Rad;
    def.awake = rb->sleepMode_ != RigidbodySleepMode2D::StartAsleep && !rb->pendingSleep_;
    def.allowSleep = rb->sleepMode_ != RigidbodySleepMode2D::NeverSleep;
    def.enabled = rb->simulated_;
  } else {
    // A record without a Rigidbody2D is one that a collider made for itself, and it stands still.
    def.type = b2_staticBody;
  }
  p.body = world_->CreateBody(&def);
  ListBody(p);
  if (Rigidbody2D* rb = p.rigidbody.Get()) {
    // Type and mass are settled before the stored forces are applied, since the mass decides how
    // much they do.
    ApplyBodySettings(p);
    if (rb->pendingForce_.x != 0 || rb->pendingForce_.y != 0)
      p.body->ApplyForceToCenter({rb->pendingForce_.x * scale_, rb->pendingForce_.y * scale_},
                                 true);
    // Force and torque requested before the body existed are handed over once and then cleared.
    // Mass is independent of the scale, so force grows with scale_, and torque, being force times
    // a length, with its square: at scale 10, a torque of 2 becomes 200.
    if (rb->pendingTorque_ != 0) p.body->ApplyTorque(rb->pendingTorque_ * scale_ * scale_, true);
    rb->pendingForce_ = {};
    rb->pendingTorque_ = 0;
    rb->pendingSleep_ = false;
  }
}

void Physics2D::ApplyBodySettings(BodyProxy& p) {
  Rigidbody2D* rb = p.rigidbody.Get();
  b2Body* b = p.body;
  if (!rb || !b) return;
  // Both the simulated setting and an enabled component are needed. Turning off happens first and
  // turning on last, so type, mass and transform change while the body is out of the world.
  bool enabled = rb->simulated_ && p.wanted;
  if (!enabled && b->IsEnabled()) b->SetEnabled(false);
  b2BodyType type = ToBox2D(rb->bodyType_);
  if (b->GetType() != type) b->SetType(type);
  b->SetLinearDamping(rb->linearDrag_);
  b->SetAngularDamping(rb->angularDrag_);
  b->SetGravityScale(rb->gravityScale_);
  b->SetBullet(rb->collisionDetection_ == CollisionDetectionMode2D::Continuous);
  b->SetSleepingAllowed(rb->sleepMode_ != RigidbodySleepMode2D::NeverSleep);
  bool fixedRotation = HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezeRotation);
  if (b->IsFixedRotation() != fixedRotation) b->SetFixedRotation(fixedRotation);
  bool holdsAxis = HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionX) ||
                   HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionY);
  // Bodies with a pending move or a frozen axis need work around each step and are listed for
  // BeforeStep and AfterStep. The search prevents a second entry, which would handle the body
  // twice.
  if ((holdsAxis || p.moveX || p.moveAngle) &&
      std::find(moving_.begin(), moving_.end(), &p) == moving_.end())
    moving_.push_back(&p);
  ApplyMass(p);  // also after a new mass, kind or rotation freeze
  if (enabled && !b->IsEnabled()) {
    // Back in the world where its transform is now.
    if (GameObject* g = p.object.Get()) {
      Pose2D now = ReadPose(*g);
      if (Finite(now.x) && Finite(now.y) && Finite(now.angle)) {
        p.pose = now;
        b->SetTransform({now.x * scale_, now.y * scale_}, now.angle * kDeg2Rad);
      }
    }
    b->SetEnabled(true);
  }
}

// Lets Box2D compute the mass from the fixtures and then, unless automatic mass is on, replaces it
// with the set one. It has to run again after fixtures come or go, because Box2D then recomputes
// the mass from density and the set value is lost.
void Physics2D::ApplyMass(BodyProxy& p) {
  Rigidbody2D* rb = p.rigidbody.Get();
  b2Body* b = p.body;
  if (!rb || !b || b->GetType() != b2_dynamicBody) return;
  b->ResetMassData();
  if (rb->useAutoMass_) return;
  b2MassData md;
  b->GetMassData(&md);
  // The small floor keeps a dynamic body's mass above zero.
  float target = std::max(rb->mass_, 0.0001f);
  float c2 = b2Dot(md.center, md.center);
  float autoMass = md.mass;
  // Box2D gives the inertia about the body origin. The part due to the offset centre is taken off,
  // the rest is scaled by the mass ratio, and the offset part is added for the new mass. With mass
  // 2, inertia 3 and the centre 1 away, the central part is 1; for a target of 4 it becomes 2, and
  // the total is 6.
  float centralI = md.I - autoMass * c2;
  if (b->GetFixtureList() && autoMass > 0 && centralI > 0) {
    centralI *= target / autoMass;
    md.I = centralI + target * c2;
  } else {
    md.I = 0;  // no shape to turn about
  }
  md.mass = target;
  b->SetMassData(&md);
}

// Three cases: a record whose component is gone loses its body, one without a body gets it once it
// is wanted, and an existing body has its settings applied. Disabling the component falls under
// the last case, so the body is switched off and kept, not destroyed.
void Physics2D::ReconcileBody(BodyProxy& p) {
  if (!p.alive || !p.rigidbody) {
    if (p.body) {
      // Must come before DestroyBody, so that the colliders' fixtures are taken off properly and
      // their pairs see the contacts end.
      Detach(p);
      world_->DestroyBody(p.body);  // its joints go too (the recorder forgets them)
      p.body = nullptr;
    }
    UnlistBody(p);
    return;
  }
  if (!p.body) {
    if (!p.wanted) return;
    CreateBody(p);
    // Colliders on and under its object move onto it (joints find it at the next sync).
    if (GameObject* g = p.object.Get()) ReattachUnder(*g);
    return;
  }
  ApplyBodySettings(p);
}

// Gives the Rigidbody2D record that a collider should hang on, or null if that component has no
// body yet. With null the collider gets a static body of its own; ReconcileBody queues it again
// once the Rigidbody2D has a body.
BodyProxy* Physics2D::CarrierOf(ColliderProxy& p) {
  Collider2D* c = p.collider.Get();
  if (!c || !c->gameObject()) return nullptr;
  Rigidbody2D* rb = c->gameObject()->GetComponentInParent<Rigidbody2D>(true);
  if (!rb || !rb->proxy_ || !rb->proxy_->alive || !rb->proxy_->body) return nullptr;
  return rb->proxy_.get();
}

// Box2D ends the touching contacts of a fixture as it is destroyed, which reaches EndBox2DContact
// and drops their pointers from the pair. Afterwards p.body is null, so a caller that wants to
// rebuild has to set it again before BuildFixtures.
void Physics2D::DestroyFixtures(ColliderProxy& p) {
  BodyProxy* carrier = p.body;
  if (carrier && carrier->body)
    for (b2Fixture* f : p.fixtures) carrier->body->DestroyFixture(f);
  p.fixtures.clear();
  if (carrier) {
    std::erase(carrier->colliders, &p);
    if (carrier->rigidbody) ApplyMass(*carrier);
  }
  p.body = nullptr;
}

// Creates the fixtures on the body that p.body already names. What they are built from (frame,
// shape signature, scale, trigger, layer, parent) is recorded first, and ShapeCurrent and
// SyncColliders later compare against it to decide whether anything must be redone.
void Physics2D::BuildFixtures(ColliderProxy& p) {
  Collider2D* c = p.collider.Get();
  BodyProxy* carrier = p.body;
  if (!c || !carrier || !carrier->body) return;
  GameObject* bodyObject = carrier->object.Get();
  if (!bodyObject) return;
  Affine frame = ShapeFrame(*c->gameObject(), *bodyObject);
  p.shape[0] = frame.a, p.shape[1] = frame.b, p.shape[2] = frame.c, p.shape[3] = frame.d;
  p.shape[4] = frame.tx, p.shape[5] = frame.ty;
  p.paramsVersion = c->ShapeSignature();
  p.scale = scale_;
  p.trigger = c->isTrigger;
  p.layer = c->gameObject()->Layer();
  p.parent = c->gameObject()->Parent();
  std::vector<ColliderShape> shapes;
  c->LocalShapes(shapes);
  PhysicsMaterial2D material = c->EffectiveMaterial();
  b2FixtureDef def;
  // Dividing by the squared scale keeps the mass the same at any scale: at scale 2 a 1 by 1 box
  // covers 4 square units in Box2D, and a quarter of the density makes up for it.
  def.density = std::max(0.f, c->density) / (scale_ * scale_);
  def.friction = std::max(0.f, material.friction);
  def.restitution = std::max(0.f, material.bounciness);
  // The threshold is a speed, so it has to follow the scale like other velocities.
  def.restitutionThreshold = 1.0f * scale_;
  def.isSensor = c->isTrigger;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&p);
  bool mirrored = frame.Det() < 0;
  // The columns of the frame give the stretch along each axis. A circle cannot become an ellipse,
  // so it takes the larger: radius 0.5 under a scale of (2, 3) becomes 1.5.
  float radiusScale = std::max(std::sqrt(frame.a * frame.a + frame.c * frame.c),
                               std::sqrt(frame.b * frame.b + frame.d * frame.d));
  for (const ColliderShape& s : shapes) {
    if (s.kind == ColliderShape::Kind::Circle) {
      b2CircleShape circle;
      Vec2 center = frame.Apply(s.center);
      circle.m_p = {center.x * scale_, center.y * scale_};
      circle.m_radius = s.radius * radiusScale * scale_;
      // Circles that have shrunk to almost nothing, or whose centre is not finite, are left out;
      // the collider's other shapes are still built.
      if (!(circle.m_radius > b2_linearSlop * 0.1f) || !Finite(center)) continue;
      def.shape = &circle;
      p.fixtures.push_back(carrier->body->CreateFixture(&def));
    } else {
      std::vector<b2Vec2> pts;
      pts.reserve(s.points.size());
      for (Vec2 v : s.points) {
        Vec2 w = frame.Apply(v);
        pts.push_back({w.x * scale_, w.y * scale_});
      }
      // Mirroring turns a counter-clockwise outline clockwise, and MakePolygon would refuse it, so
      // the order is turned back.
      if (mirrored) std::reverse(pts.begin(), pts.end());
      b2PolygonShape polygon;
      if (!MakePolygon(std::move(pts), polygon)) continue;
      def.shape = &polygon;
      p.fixtures.push_back(carrier->body->CreateFixture(&def));
    }
  }
  // The collider is listed even when no shape was usable, so that Detach still finds it. Live
  // treats it as absent while it has no fixtures.
  if (std::find(carrier->colliders.begin(), carrier->colliders.end(), &p) ==
      carrier->colliders.end())
    carrier->colliders.push_back(&p);
  if (carrier->rigidbody) ApplyMass(*carrier);
}

// Brings one collider in line with its component: it leaves the world when not wanted, otherwise
// it is placed on the nearest suitable body and its fixtures are rebuilt if something about them
// changed. Exactly one of two bodies carries it, a Rigidbody2D's or a static one that it owns.
void Physics2D::ReconcileCollider(ColliderProxy& p) {
  Collider2D* c = p.collider.Get();
  bool want = p.alive && c && p.wanted;
  auto dropOwn = [&] {
    if (!p.own) return;
    if (p.own->body) world_->DestroyBody(p.own->body);
    p.own->body = nullptr;
    UnlistBody(*p.own);
    p.own.reset();
  };
  if (!want) {
    DestroyFixtures(p);
    dropOwn();
    // The record is about to leave colliders_, so Simulate will no longer refresh these values. A
    // pair may still point to it, and Dispatch must see it as not live to send the Exit.
    p.stepLive = false;
    p.stepHooks = 0;
    if (p.index >= 0) {
      ColliderProxy* last = colliders_.back();
      colliders_[p.index] = last;
      last->index = p.index;
      colliders_.pop_back();
      p.index = -1;
    }
    return;
  }
  if (p.index < 0) {
    p.index = static_cast<int>(colliders_.size());
    colliders_.push_back(&p);
  }
  BodyProxy* carrier = CarrierOf(p);
  if (carrier) {
    // The fixtures go before the collider's own body does, since they are removed through the body
    // they sit on.
    if (p.body != carrier) {
      DestroyFixtures(p);
      dropOwn();
    }
    GameObject* bo = carrier->object.Get();
    // Set only when the body is on another object. Otherwise ReceiverHooks and Deliver would visit
    // the same object twice and components would hear each contact twice.
    p.bodyObject.Reset(bo != c->gameObject() ? bo : nullptr);
  } else {
    if (!p.own) {
      // A collider without a Rigidbody2D gets a static body on its own object, and keeps it
      // through later reconciles until a carrier appears or it is switched off.
      p.own = std::make_unique<BodyProxy>();
      p.own->world = this;
      p.own->object.Reset(c->gameObject());
      p.own->wanted = true;
      CreateBody(*p.own);
    }
    carrier = p.own.get();
    p.bodyObject.Reset();
  }
  // Enabled again or looked at again with nothing changed: the fixtures stay as they are.
  if (p.body == carrier && !p.fixtures.empty() && !p.rebuild && p.trigger == c->isTrigger &&
      p.layer == c->gameObject()->Layer() && ShapeCurrent(p))
    return;
  p.rebuild = false;
  DestroyFixtures(p);
  p.body = carrier;
  BuildFixtures(p);
}

// The comparison allows for rounding. A child's frame is computed from world matrices, so an exact
// test could rebuild its fixtures, and end its contacts, merely because the body had turned.
bool Physics2D::ShapeCurrent(const ColliderProxy& p) const {
  Collider2D* c = p.collider.Get();
  GameObject* bodyObject = p.body ? p.body->object.Get() : nullptr;
  if (!c || !bodyObject) return false;
  Affine frame = ShapeFrame(*c->gameObject(), *bodyObject);
  return c->ShapeSignature() == p.paramsVersion && p.scale == scale_ && Near(frame.a, p.shape[0]) &&
         Near(frame.b, p.shape[1]) && Near(frame.c, p.shape[2]) && Near(frame.d, p.shape[3]) &&
         Near(frame.tx, p.shape[4]) && Near(frame.ty, p.shape[5]);
}

void Physics2D::DestroyJoint(JointProxy& p) {
  if (p.joint) world_->DestroyJoint(p.joint);
  p.joint = nullptr;
  // The bodies are forgotten together with the joint. The call has no effect on the world when
  // there is no joint, so callers need not check.
  p.bodyA = p.bodyB = nullptr;
}

// Runs for queued records and, through SyncJoints, for every listed joint before each step. A
// joint is remade only when its bodies, anchors or enableCollision differ from those it was made
// with; motor and limits are set on the existing joint.
void Physics2D::ReconcileJoint(JointProxy& p) {
  HingeJoint2D* h = p.hinge.Get();
  if (!p.alive || !h) {
    DestroyJoint(p);
    if (p.index >= 0) {
      JointProxy* last = joints_.back();
      joints_[p.index] = last;
      last->index = p.index;
      joints_.pop_back();
      p.index = -1;
    }
    return;
  }
  if (p.index < 0) {  // listed while it exists, so the sync makes the joint once it can
    p.index = static_cast<int>(joints_.size());
    joints_.push_back(&p);
  }
  bool want = p.wanted;
  Rigidbody2D* rb = h->GetComponent<Rigidbody2D>();
  BodyProxy* own = rb && rb->proxy_ && rb->proxy_->body ? rb->proxy_.get() : nullptr;
  BodyProxy* connected = nullptr;
  if (Rigidbody2D* other = h->connectedBody.Get()) {
    connected = other->proxy_ && other->proxy_->body ? other->proxy_.get() : nullptr;
    // A connected body that is set but not in the world means no joint for now. Going on with null
    // would pin the hinge to the world instead.
    if (!connected) want = false;
    if (other == rb) {
      // This is reached again before each step while the setting lasts, so the warning is given
      // once per record.
      if (!p.warned)
        Log::Warning("[HingeJoint2D] \"" + ToUtf8(h->gameObject()->Name()) +
                     "\" is connected to its own body; no joint");
      p.warned = true;
      want = false;
    }
  }
  if (!own || !want) {
    DestroyJoint(p);
    return;
  }
  float anchorNow[4] = {h->anchor.x, h->anchor.y, h->connectedAnchor.x, h->connectedAnchor.y};
  // The anchors are compared with those recorded when the joint was made, after an automatic
  // connected anchor was filled in. The value written back to the component therefore does not
  // count as a change on the next pass.
  bool same = p.joint && p.bodyA == connected && p.bodyB == own && p.collide == h->enableCollision;
  for (int i = 0; i < 4 && same; ++i) same = Near(anchorNow[i], p.anchor[i]);
  if (!same) {
    DestroyJoint(p);
    GameObject* g = h->gameObject();
    Vec3 anchorWorld = g->TransformPoint({h->anchor.x, h->anchor.y, 0});
    if (h->autoConfigureConnectedAnchor) {
      Vec3 local = connected ? connected->object->InverseTransformPoint(anchorWorld) : anchorWorld;
      h->connectedAnchor = {local.x, local.y};
    }
    Vec3 connectedWorld =
        connected
            ? connected->object->TransformPoint({h->connectedAnchor.x, h->connectedAnchor.y, 0})
            : Vec3{h->connectedAnchor.x, h->connectedAnchor.y, 0};
    // Local anchors from the objects' poses now (a body may not have been synced yet).
    Pose2D poseA = connected ? ReadPose(*connected->object) : Pose2D{};
    Pose2D poseB = ReadPose(*g);
    // Turns a world point into a body's frame, in Box2D units. For a body at (1, 0) turned by 90
    // degrees, the world point (1, 2) is 2 above it and becomes (2, 0) at scale 1.
    auto local = [this](const Pose2D& pose, Vec3 world) {
      float th = -pose.angle * kDeg2Rad, cs = std::cos(th), sn = std::sin(th);
      float dx = world.x - pose.x, dy = world.y - pose.y;
      return b2Vec2((cs * dx - sn * dy) * scale_, (sn * dx + cs * dy) * scale_);
    };
    b2RevoluteJointDef def;
    // The ground body sits at the origin without rotation, which matches the default pose used for
    // poseA in that case.
    def.bodyA = connected ? connected->body : ground_;
    def.bodyB = own->body;
    def.localAnchorA = local(poseA, connectedWorld);
    def.localAnchorB = local(poseB, anchorWorld);
    // Makes the joint angle zero at creation: with the connected body at 30 degrees and this one
    // at 75, the reference is 45 and limits count from there.
    def.referenceAngle = (poseB.angle - poseA.angle) * kDeg2Rad;
    def.collideConnected = h->enableCollision;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&p);
    p.joint = world_->CreateJoint(&def);
    p.bodyA = connected;
    p.bodyB = own;
    p.collide = h->enableCollision;
    p.anchor[0] = h->anchor.x, p.anchor[1] = h->anchor.y;
    p.anchor[2] = h->connectedAnchor.x, p.anchor[3] = h->connectedAnchor.y;
  }
  auto* j = static_cast<b2RevoluteJoint*>(p.joint);
  j->EnableMotor(h->useMotor);
  j->SetMotorSpeed(h->motorSpeed * kDeg2Rad);
  j->SetMaxMotorTorque(std::max(0.f, h->maxMotorTorque) * scale_ * scale_);
  j->EnableLimit(h->useLimits);
  float lo = h->lowerAngle * kDeg2Rad, hi = h->upperAngle * kDeg2Rad;
  // Box2D requires the lower limit not to exceed the upper, so angles given in reverse, such as 45
  // and -45, are put in order.
  j->SetLimits(std::min(lo, hi), std::max(lo, hi));
}

// ---------------------------------------------------------------------------------------------
// Sync

void Physics2D::SyncTransforms() {
  // Brings the world up to date with the scene without stepping. From inside a step or a hook it
  // does nothing, as the world must not be restructured then.
  if (stepping_ || dispatching_) return;
  if (pendingScale_ > 0) ApplyUnitScale();
  Reconcile();
  if (matrixChanged_) Refilter();
  SyncBodies();
  SyncColliders();
  // SyncColliders queues the colliders that need another body instead of moving them, so this
  // second round attaches them.
  Reconcile();
}

void Physics2D::SyncBodies() {
  for (BodyProxy* p : bodies_) {
    if (!p->body) continue;
    GameObject* g = p->object.Get();
    if (!g) continue;
    Pose2D now = ReadPose(*g);
    // AfterStep stores the pose it wrote, so a difference here means that something else moved the
    // object. Unmoved bodies are left alone and keep their contacts and sleep undisturbed.
    if (now == p->pose) continue;
    if (!Finite(now.x) || !Finite(now.y) || !Finite(now.angle)) {
      Log::Warning("[Physics2D] \"" + ToUtf8(g->Name()) +
                   "\" has a non-finite position or rotation; its body stays where it was");
      // The last good pose is written back, so the same bad value does not come up and warn again
      // at each sync.
      WritePose(*g, p->pose.x, p->pose.y, p->pose.angle);
      continue;
    }
    p->pose = now;
    p->body->SetTransform({now.x * scale_, now.y * scale_}, now.angle * kDeg2Rad);
  }
}

void Physics2D::SyncColliders() {
  for (size_t i = 0; i < colliders_.size(); ++i) {
    ColliderProxy* p = colliders_[i];
    Collider2D* c = p->collider.Get();
    if (!c || !p->body) continue;
    GameObject* g = c->gameObject();
    BodyProxy* carrier = p->body;
    GameObject* bodyObject = carrier->object.Get();
    // Moved out from under its body, or a bodiless one moved under another object.
    bool reattach;
    // IsSet tells a Rigidbody2D's record from a body the collider made for itself, and is still
    // true after the component is gone. In the first case the collider must remain on or under the
    // body's object; in the second, a new parent is enough to look again.
    if (!bodyObject)
      reattach = true;
    else if (carrier->rigidbody.IsSet())
      reattach = !carrier->rigidbody || (g != bodyObject && !g->IsChildOf(bodyObject));
    else
      reattach = g->Parent() != p->parent;
    if (reattach) {
      if (!p->dirty) {
        p->dirty = true;
        dirtyColliders_.push_back(p->shared_from_this());
      }
      continue;
    }
    int layer = g->Layer();
    // Layer and trigger changes are applied to the existing fixtures, which is cheaper than a
    // rebuild. Refilter makes Box2D ask about the existing contacts again.
    if (layer != p->layer) {
      p->layer = layer;
      for (b2Fixture* f : p->fixtures) f->Refilter();
    }
    if (c->isTrigger != p->trigger) {
      p->trigger = c->isTrigger;
      for (b2Fixture* f : p->fixtures) f->SetSensor(p->trigger);
    }
    if (ShapeCurrent(*p)) continue;
    // Destroying clears p->body, so the carrier saved above is put back before the new fixtures
    // are built.
    DestroyFixtures(*p);
    p->body = carrier;
    BuildFixtures(*p);
  }
}

void Physics2D::SyncJoints() {
  for (size_t i = 0; i < joints_.size(); ++i) {
    JointProxy* p = joints_[i];
    // The hinge's fields are public and can change without any notice, so every listed joint is
    // checked here before a step.
    if (p->hinge && p->hinge->proxy_) ReconcileJoint(*p);
  }
}

// ---------------------------------------------------------------------------------------------
// The step

void Physics2D::BeforeStep(float dt) {
  for (size_t i = 0; i < moving_.size();) {
    BodyProxy* p = moving_[i];
    Rigidbody2D* rb = p->rigidbody.Get();
    b2Body* b = p->body;
    if (!rb || !b) {
      moving_.erase(moving_.begin() + static_cast<long>(i));
      continue;
    }
    b2Vec2 v = b->GetLinearVelocity();
    // A requested position is reached by giving the body the velocity that covers the gap in a
    // single step: from x 1 to x 3 at a dt of 0.02 that is 100 units per second. Contacts can
    // still stop it on the way. Despite its name, moveX stands for both axes.
    if (p->moveX) {
      b2Vec2 to{p->moveToX * scale_, p->moveToY * scale_};
      b->SetLinearVelocity((1.0f / dt) * (to - b->GetPosition()));
      p->heldVelocity[0] = v.x, p->heldVelocity[1] = v.y;  // restored after the step
    }
    // The difference is not wrapped, so going from 10 to 350 degrees turns by 340, not by -20.
    if (p->moveAngle) b->SetAngularVelocity((p->moveToAngle * kDeg2Rad - b->GetAngle()) / dt);
    b2Vec2 nv = b->GetLinearVelocity();
    // Done after the move, so a frozen axis wins over a requested position.
    if (HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionX)) nv.x = 0;
    if (HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionY)) nv.y = 0;
    b->SetLinearVelocity(nv);
    ++i;
  }
}

void Physics2D::AfterStep() {
  for (size_t i = 0; i < moving_.size();) {
    BodyProxy* p = moving_[i];
    Rigidbody2D* rb = p->rigidbody.Get();
    b2Body* b = p->body;
    if (!rb || !b) {
      moving_.erase(moving_.begin() + static_cast<long>(i));
      continue;
    }
    b2Vec2 pos = b->GetPosition();
    // The pose still holds the values from before the step, as it is updated further down. That
    // makes it the place where a frozen axis belongs.
    b2Vec2 held{p->pose.x * scale_, p->pose.y * scale_};
    bool fx = HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionX);
    bool fy = HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionY);
    if (p->moveX) {
      // The move was made with a borrowed velocity. Without putting the old one back, the body
      // would fly on at that speed.
      b->SetLinearVelocity({p->heldVelocity[0], p->heldVelocity[1]});
      p->moveX = false;
    }
    if (p->moveAngle) {
      b->SetAngularVelocity(0);
      p->moveAngle = false;
    }
    // Contacts can push a body along a frozen axis in spite of the zeroed velocity, so the
    // position is put back and the speed gained there removed.
    if ((fx && pos.x != held.x) || (fy && pos.y != held.y)) {
      b->SetTransform({fx ? held.x : pos.x, fy ? held.y : pos.y}, b->GetAngle());
      b2Vec2 v = b->GetLinearVelocity();
      b->SetLinearVelocity({fx ? 0 : v.x, fy ? 0 : v.y});
    }
    // Moves last for one step, while a frozen axis keeps the body on the list. The index stays put
    // after an erase because the next entry has slid into its place.
    if (!fx && !fy)
      moving_.erase(moving_.begin() + static_cast<long>(i));
    else
      ++i;
  }
  // Awake bodies write their pose back into their objects.
  const float inv = 1.0f / scale_;
  for (BodyProxy* p : bodies_) {
    b2Body* b = p->body;
    if (!b || b->GetType() == b2_staticBody || !b->IsAwake() || !b->IsEnabled()) continue;
    GameObject* g = p->object.Get();
    if (!g) continue;
    b2Vec2 pos = b->GetPosition();
    // Storing the pose as read back is what lets the next SyncBodies see the object as unmoved.
    p->pose = WritePose(*g, pos.x * inv, pos.y * inv, b->GetAngle() * kRad2Deg);
  }
}

// Runs one fixed step. Everything queued or moved since the last one is applied first, in the
// order scale, records, layers, poses, shapes, joints, because each relies on those before it.
// Hooks run after Box2D is unlocked, and what they change is applied at the end.
void Physics2D::Simulate(float dt) {
  if (stepping_ || dispatching_) return;  // never from inside a step
  if (!(dt > 0) || !Finite(dt)) return;
  ++steps_;
  if (bodies_.empty() && pairs_.empty() && dirtyBodies_.empty() && dirtyColliders_.empty() &&
      dirtyJoints_.empty())
    return;
  if (pendingScale_ > 0) ApplyUnitScale();
  Reconcile();
  if (matrixChanged_) Refilter();
  SyncBodies();
  SyncColliders();
  SyncJoints();
  Reconcile();
  BeforeStep(dt);
  // Box2D is locked inside Step and may not be restructured, so MarkDirty and the setters only
  // queue while this is set.
  stepping_ = true;
  world_->Step(dt, velocityIterations_, positionIterations_);
  stepping_ = false;
  AfterStep();
  // Takes one picture of every collider's state after the step. OverlapPass and the collecting
  // part of Dispatch judge all pairs by it, so the order in which hooks run does not change which
  // events are found.
  for (ColliderProxy* p : colliders_) {
    p->stepLive = Live(*p);
    p->stepAwakeDynamic = AwakeDynamic(*p);
    p->stepHooks = p->stepLive ? ReceiverHooks(*p) : 0;
  }
  OverlapPass();
  dispatching_ = true;
  try {
    Dispatch();
  } catch (...) {
    // Without this reset an exception would leave the flag set, and no later step would ever run.
    dispatching_ = false;
    throw;
  }
  dispatching_ = false;
  RemoveEndedPairs();
  if (pendingScale_ > 0) ApplyUnitScale();
  Reconcile();
  if (matrixChanged_) Refilter();
}

// ---------------------------------------------------------------------------------------------
// Contacts

ContactPair* Physics2D::PairOf(ColliderProxy* a, ColliderProxy* b, bool create) {
  // The older collider becomes side a whichever way the arguments came, so both orders find the
  // same pair.
  if (a->id > b->id) std::swap(a, b);
  uint64_t key = (uint64_t(a->id) << 32) | b->id;
  if (auto it = pairIndex_.find(key); it != pairIndex_.end()) return it->second;
  if (!create) return nullptr;
  ContactPair* pair;
  // Finished pairs are used again. Each field is therefore set anew below, as it may still hold
  // values from the previous use.
  if (!freePairs_.empty()) {
    pair = freePairs_.back();
    freePairs_.pop_back();
  } else {
    pairPool_.push_back(std::make_unique<ContactPair>());
    pair = pairPool_.back().get();
  }
  // The shared pointers keep both records valid until the pair is removed, so an Exit can still be
  // sent after one of the colliders was destroyed.
  pair->a = a->shared_from_this();
  pair->b = b->shared_from_this();
  pair->key = key;
  pair->touching = 0;
  pair->overlapStamp = 0;
  pair->reported = false;
  pair->reportedTrigger = false;
  pair->contacts.clear();
  pairIndex_[key] = pair;
  // New pairs go to the end, behind firstNewPair_, and that tail is the part Dispatch sorts.
  pairs_.push_back(pair);
  return pair;
}

void Physics2D::BeginBox2DContact(b2Contact* contact) {
  ColliderProxy* a = ProxyOf(contact->GetFixtureA());
  ColliderProxy* b = ProxyOf(contact->GetFixtureB());
  if (!a || !b || a == b) return;
  ContactPair* pair = PairOf(a, b, true);
  ++pair->touching;
  pair->contacts.push_back(contact);
}

// The pair itself stays: Dispatch still has to send its Exit, and RemoveEndedPairs clears it away
// afterwards. A contact that was not recorded is passed over, so the count cannot go below the
// number of contacts held.
void Physics2D::EndBox2DContact(b2Contact* contact) {
  ColliderProxy* a = ProxyOf(contact->GetFixtureA());
  ColliderProxy* b = ProxyOf(contact->GetFixtureB());
  if (!a || !b || a == b) return;
  ContactPair* pair = PairOf(a, b, false);
  if (!pair) return;
  auto it = std::find(pair->contacts.begin(), pair->contacts.end(), contact);
  if (it == pair->contacts.end()) return;
  pair->contacts.erase(it);
  --pair->touching;
}

size_t Physics2D::ContactPairCount() const {
  size_t n = 0;
  // Counts the pairs that components have been told about, not those that merely touch in Box2D.
  for (ContactPair* p : pairs_) n += p->reported ? 1 : 0;
  return n;
}

bool Physics2D::Live(const ColliderProxy& p) const {
  // `wanted` follows OnEnable/OnDisable, so enabled and active are in it; `alive` goes false in
  // the collider's destructor, before its memory does.
  if (!p.alive || !p.wanted || p.fixtures.empty()) return false;
  const Collider2D* c = p.component;
  return !c->IsDestroyPending() && !c->gameObject()->IsDestroyPending();
}

void Physics2D::OverlapPass() {
  ++overlapStamp_;
  // Zero is the stamp of a pair that this pass never found, so it is skipped when the counter
  // wraps around.
  if (overlapStamp_ == 0) overlapStamp_ = 1;
  // Box2D touches every pair with an awake dynamic body; what is left are the colliders on
  // static, kinematic and bodiless bodies and on sleeping ones. A sweep along x over just those
  // finds their overlaps without asking the whole world's tree once per trigger.
  struct Entry {
    float minX, maxX, minY, maxY;
    b2Fixture* fixture;
    ColliderProxy* proxy;
  };
  // Kept between calls so that its memory is reused instead of allocated in each step.
  thread_local std::vector<Entry> entries;
  entries.clear();
  bool anyTrigger = false;
  for (ColliderProxy* p : colliders_) {
    if (p->stepAwakeDynamic || !p->stepLive) continue;
    // The fixtures of a disabled body have no entry in Box2D's broad phase, so there would be no
    // bounding box to read.
    if (!p->body || !p->body->body || !p->body->body->IsEnabled()) continue;
    for (b2Fixture* f : p->fixtures) {
      const b2AABB& box = f->GetAABB(0);
      entries.push_back(
          {box.lowerBound.x, box.upperBound.x, box.lowerBound.y, box.upperBound.y, f, p});
    }
    anyTrigger |= p->trigger;
  }
  if (!anyTrigger) return;
  // Sorted by left edge, an entry needs comparing only with those that start before it ends. For
  // spans 0 to 2, 1 to 3 and 5 to 6, the first is tested against the second alone and the second
  // against none.
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.minX < b.minX; });
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& a = entries[i];
    for (size_t j = i + 1; j < entries.size() && entries[j].minX <= a.maxX; ++j) {
      const Entry& b = entries[j];
      ColliderProxy* pa = a.proxy;
      ColliderProxy* pb = b.proxy;
      if (!pa->trigger && !pb->trigger) continue;
      if (b.minY > a.maxY || a.minY > b.maxY) continue;
      // Colliders that move together on one body, or sit on one object, do not report each other.
      if (pa == pb || pa->body == pb->body) continue;
      if (pa->component->gameObject() == pb->component->gameObject()) continue;
      if (!LayersCollide(pa->layer, pb->layer)) continue;
      // The bounding boxes are only a rough check; this tests the real shapes where they stand
      // after the step.
      if (!b2TestOverlap(a.fixture->GetShape(), 0, b.fixture->GetShape(), 0,
                         a.fixture->GetBody()->GetTransform(),
                         b.fixture->GetBody()->GetTransform()))
        continue;
      PairOf(pa, pb, true)->overlapStamp = overlapStamp_;
    }
  }
}

// Returns the byte in which a set bit means that this type is known not to override that hook. A
// new type starts with its entry's initial bits and learns from Deliver. The reference points into
// the table and holds until the table grows.
uint8_t& Physics2D::DefaultHooksOf(const Component& c) {
  // A small open-addressed table by type: this runs for every component of both sides of every
  // pair in every step.
  const void* key =
      c.Type() ? static_cast<const void*>(c.Type()) : static_cast<const void*>(&typeid(c));
  size_t mask = hookCache_.size() - 1;
  // The multiplication spreads neighbouring addresses over the table. Masking works as a remainder
  // only while the table size is a power of two, which doubling preserves.
  size_t i = (reinterpret_cast<uintptr_t>(key) >> 4) * 0x9E3779B97F4A7C15ull >> 40 & mask;
  for (;; i = (i + 1) & mask) {
    HookCacheEntry& e = hookCache_[i];
    if (e.type == key) return e.defaults;
    if (!e.type) {
      // Growing at half full guarantees that the probing always meets an empty slot and ends. The
      // lookup then starts over, since every slot may have moved.
      if (++hookCacheUsed_ * 2 > hookCache_.size()) {
        GrowHookCache();
        return DefaultHooksOf(c);
      }
      e.type = key;
      return e.defaults;
    }
  }
}

// Collects, one bit per hook, what the components on the collider's object and on its body's
// object may listen to. A hook not yet known to be a default counts as listened to, so a known
// byte of 000010 yields 111101.
uint8_t Physics2D::ReceiverHooks(ColliderProxy& p) {
  uint8_t all = 0;
  GameObject* objects[2] = {p.component->gameObject(), p.bodyObject.Get()};
  for (int k = 0; k < 2; ++k) {
    GameObject* g = objects[k];
    ColliderProxy::Receivers& r = p.receivers[k];
    if (!g) continue;
    const auto& comps = g->Components();
    uint64_t newest = comps.empty() ? 0 : comps.back()->InstanceId();
    // The summary is reused while the object, the number of components, the newest component's id
    // and the epoch all match. A new component changes the count or the id, and a newly learned
    // default raises the epoch.
    if (r.object != g || r.count != comps.size() || r.newest != newest || r.epoch != hookEpoch_) {
      r = {g, comps.size(), newest, hookEpoch_, 0};
      for (const auto& c : comps) r.hooks |= static_cast<uint8_t>(~DefaultHooksOf(*c) & 0x3F);
    }
    all |= r.hooks;
  }
  return all;
}

void Physics2D::GrowHookCache() {
  std::vector<HookCacheEntry> old(hookCache_.size() * 2);
  old.swap(hookCache_);
  size_t mask = hookCache_.size() - 1;
  // Counted afresh while the entries move over, which also drops the increment that set off the
  // growth.
  hookCacheUsed_ = 0;
  for (const HookCacheEntry& e : old) {
    if (!e.type) continue;
    size_t i = (reinterpret_cast<uintptr_t>(e.type) >> 4) * 0x9E3779B97F4A7C15ull >> 40 & mask;
    while (hookCache_[i].type) i = (i + 1) & mask;
    hookCache_[i] = e;
    ++hookCacheUsed_;
  }
}

namespace {
// The Collision2D of one side of a pair, made on the first call that needs it.
struct CollisionFill {
  const ContactPair* pair;
  const ColliderProxy* self;
  const ColliderProxy* other;
  float scale;
  bool exit;
  std::optional<Collision2D> collision;

  Collision2D& Get() {
    if (collision) return *collision;
    collision.emplace();
    Collision2D& out = *collision;
    Collider2D* me = self->collider.Get();
    Collider2D* them = other->collider.Get();
    // Seen from the receiver: collider is the one it hit, otherCollider is its own.
    out.collider.Reset(them);
    out.otherCollider.Reset(me);
    out.rigidbody.Reset(them ? them->AttachedRigidbody() : nullptr);
    out.otherRigidbody.Reset(me ? me->AttachedRigidbody() : nullptr);
    out.gameObject.Reset(them ? them->gameObject() : nullptr);
    b2Vec2 vm =
        self->body && self->body->body ? self->body->body->GetLinearVelocity() : b2Vec2(0, 0);
    b2Vec2 vo =
        other->body && other->body->body ? other->body->body->GetLinearVelocity() : b2Vec2(0, 0);
    // The other side's velocity minus the receiver's: with the receiver at 2 and the other at -1
    // along x, the result is -3.
    out.relativeVelocity = {(vo.x - vm.x) / scale, (vo.y - vm.y) / scale};
    // The contacts are over by the time of an Exit, so it carries velocities and colliders but no
    // contact points.
    if (exit) return out;
    for (b2Contact* c : pair->contacts) {
      if (!c->IsTouching()) continue;
      b2WorldManifold wm;
      c->GetWorldManifold(&wm);
      const b2Manifold* m = c->GetManifold();
      // Box2D's normal points from fixture A to B; the receiver's points from the other to it.
      float sign = ProxyOf(c->GetFixtureA()) == self ? -1.f : 1.f;
      for (int i = 0; i < m->pointCount && out.contactCount < Collision2D::kMaxContacts; ++i) {
        ContactPoint2D& cp = out.contacts[out.contactCount++];
        cp.point = {wm.points[i].x / scale, wm.points[i].y / scale};
        cp.normal = {sign * wm.normal.x, sign * wm.normal.y};
        cp.separation = wm.separations[i] / scale;
        // Mass does not change with the scale and speed does, so an impulse is divided by the
        // scale once.
        cp.normalImpulse = m->points[i].normalImpulse / scale;
        cp.tangentImpulse = m->points[i].tangentImpulse / scale;
      }
    }
    return out;
  }
};
}  // namespace

// Calls one hook on the components of one side, first on the collider's object and then on its
// body's object if that is a different one. An Exit is sent even when the other collider is gone
// or the object is inactive, so that every Enter can be matched; Enter and Stay need both sides
// alive.
void Physics2D::Deliver(ContactPair& pair, bool sideA, Hook hook) {
  ColliderProxy& self = sideA ? *pair.a : *pair.b;
  ColliderProxy& other = sideA ? *pair.b : *pair.a;
  if (!self.alive) return;  // a destroyed side hears nothing
  bool exit = hook == kTriggerExit || hook == kCollisionExit;
  if (!exit && !other.alive) return;
  CollisionFill fill{&pair, &self, &other, scale_, exit, std::nullopt};
  GameObject* objects[2] = {self.component->gameObject(), self.bodyObject.Get()};
  const uint8_t bit = static_cast<uint8_t>(1u << hook);
  for (GameObject* start : objects) {
    if (!start) continue;
    Ref<GameObject> keep;  // taken before the first call: a call may destroy the object
    GameObject* g = start;
    // Index and size are read again on each turn because a hook may add or remove components,
    // which would invalidate an iterator.
    for (size_t i = 0; i < g->Components().size(); ++i) {
      Component* c = g->Components()[i].get();
      uint8_t& defaults = DefaultHooksOf(*c);
      if (defaults & bit) continue;
      if (c->IsDestroyPending() || g->IsDestroyPending() || !c->Enabled()) continue;
      if (!exit && !c->IsActiveAndEnabled()) continue;
      if (!exit && !other.alive) return;  // the other side went during an earlier call
      // The Exit of a trigger passes null when the other collider has been destroyed, so receivers
      // must be ready for that.
      Collider2D* them = other.alive ? other.component : nullptr;
      if (!keep.IsSet()) keep.Reset(g);
      // Cleared before the call and read after it: if it is set by then, the type has no hook of
      // its own and is skipped from now on.
      Component::contactHookDefault_ = false;
      // A hook that destroys its own object at once finishes first (see DispatchScope).
      DispatchScope scope(*scene_, g, c);
      try {
        switch (hook) {
          case kTriggerEnter:
            c->OnTriggerEnter2D(*them);
            break;
          case kTriggerStay:
            c->OnTriggerStay2D(*them);
            break;
          case kTriggerExit:
            c->OnTriggerExit2D(them);
            break;
          case kCollisionEnter:
            // The first component that needs the collision data has it built; the others on this
            // side share it.
            c->OnCollisionEnter2D(fill.Get());
            break;
          case kCollisionStay:
            c->OnCollisionStay2D(fill.Get());
            break;
          case kCollisionExit:
            c->OnCollisionExit2D(fill.Get());
            break;
        }
      } catch (...) {
        // The exception is reported and the loop goes on, so one failing hook does not keep the
        // others from hearing of the contact.
        World::ReportHookException(*c, HookName(hook));
      }
      if (Component::contactHookDefault_ && !(defaults & bit)) {
        defaults |= bit;
        ++hookEpoch_;  // receiver summaries are out of date
      }
      if (!keep) break;  // the object is gone
      if (!self.alive) return;
    }
    // Once the collider's own object has been destroyed by a hook, the body's object is not called
    // either.
    if (keep.IsSet() && !keep) break;
  }
}

// First gathers all events from the picture taken after the step, then sends the Exits, the Enters
// and the Stays, in that order. Gathering before calling keeps hooks from affecting the list while
// it is being built.
void Physics2D::Dispatch() {
  if (pairs_.empty()) return;
  // Pairs that began in this step go in the order of their colliders' creation, whatever order
  // Box2D and the overlap pass found them in.
  if (firstNewPair_ < pairs_.size())
    std::stable_sort(pairs_.begin() + static_cast<long>(firstNewPair_), pairs_.end(),
                     [](const ContactPair* x, const ContactPair* y) { return x->key < y->key; });
  struct Event {
    ContactPair* pair;
    bool trigger;
  };
  thread_local std::vector<Event> exits, enters, stays;
  exits.clear();
  enters.clear();
  stays.clear();
  stays.reserve(pairs_.size());
  for (ContactPair* p : pairs_) {
    const ColliderProxy& a = *p->a;
    const ColliderProxy& b = *p->b;
    bool trigger = a.trigger || b.trigger;
    // A trigger pair without an awake dynamic body is judged by the overlap pass, every other pair
    // by Box2D's contacts. Two resting solid bodies thus go on touching through the contacts Box2D
    // keeps.
    bool touching = trigger && !a.stepAwakeDynamic && !b.stepAwakeDynamic
                        ? p->overlapStamp == overlapStamp_
                        : p->touching > 0;
    bool want = touching && a.stepLive && b.stepLive;
    // When isTrigger changes during a contact, the pair gets an Exit of the old kind and an Enter
    // of the new kind in the same step, so both families of hooks stay balanced.
    if (p->reported && (!want || p->reportedTrigger != trigger))
      exits.push_back({p, p->reportedTrigger});
    if (want) {
      if (!p->reported || p->reportedTrigger != trigger) {
        enters.push_back({p, trigger});
      } else {
        // Most pairs have nobody listening for stays: they go no further.
        uint8_t bit = static_cast<uint8_t>(1u << (trigger ? kTriggerStay : kCollisionStay));
        if ((a.stepHooks | b.stepHooks) & bit) stays.push_back({p, trigger});
      }
    }
  }
  for (const Event& e : exits) {
    // Cleared before the calls, so a hook that asks Touching is already told that the contact is
    // over.
    e.pair->reported = false;
    Hook h = e.trigger ? kTriggerExit : kCollisionExit;
    Deliver(*e.pair, true, h);
    Deliver(*e.pair, false, h);
  }
  // A call that switches a collider off, deactivates or destroys something goes through
  // MarkDirty: only then can a side have stopped being live.
  const uint64_t changes = changeCount_;
  auto live = [&](const ContactPair& p) {
    return changes == changeCount_ || (Live(*p.a) && Live(*p.b));
  };
  for (const Event& e : enters) {
    // An earlier call in this dispatch may have switched a side off or destroyed it.
    if (!live(*e.pair)) continue;
    // Set before the calls: if a hook then switches a side off, the pair counts as reported and
    // gets its Exit in the next step.
    e.pair->reported = true;
    e.pair->reportedTrigger = e.trigger;
    Hook h = e.trigger ? kTriggerEnter : kCollisionEnter;
    Deliver(*e.pair, true, h);
    Deliver(*e.pair, false, h);
  }
  for (const Event& e : stays) {
    if (!live(*e.pair)) continue;
    Hook h = e.trigger ? kTriggerStay : kCollisionStay;
    const uint8_t bit = static_cast<uint8_t>(1u << h);
    if (e.pair->a->stepHooks & bit) Deliver(*e.pair, true, h);
    // Checked again because the call on the first side may have switched off or destroyed either
    // collider.
    if (!live(*e.pair)) continue;
    if (e.pair->b->stepHooks & bit) Deliver(*e.pair, false, h);
  }
}

// Closes the gaps in place, so the remaining pairs keep their order. A reported pair stays even
// when nothing touches any more, because its Exit is still to come.
void Physics2D::RemoveEndedPairs() {
  size_t out = 0;
  for (size_t i = 0; i < pairs_.size(); ++i) {
    ContactPair* p = pairs_[i];
    bool keep = p->reported || p->touching > 0 || p->overlapStamp == overlapStamp_;
    if (keep) {
      pairs_[out++] = p;
      continue;
    }
    pairIndex_.erase(p->key);
    // Lets go of the records, which a destroyed collider may have kept alive only for its Exit.
    p->a.reset();
    p->b.reset();
    p->contacts.clear();
    freePairs_.push_back(p);
  }
  pairs_.resize(out);
  // What is added beyond this point belongs to the next step.
  firstNewPair_ = pairs_.size();
}

bool Physics2D::Touching(const ColliderProxy& a, const ColliderProxy& b) const {
  // Accepts the colliders in either order. The answer follows what was last dispatched, so a
  // contact found by Box2D counts only after its Enter has been sent.
  uint64_t key = a.id < b.id ? (uint64_t(a.id) << 32) | b.id : (uint64_t(b.id) << 32) | a.id;
  auto it = pairIndex_.find(key);
  return it != pairIndex_.end() && it->second->reported;
}

// Looks through all pairs for one that has this collider on either side and a partner on a layer
// in the mask; the cost grows with the number of pairs.
bool Physics2D::TouchingLayers(const ColliderProxy& a, int mask) const {
  for (ContactPair* p : pairs_) {
    if (!p->reported) continue;
    const ColliderProxy* other = p->a.get() == &a   ? p->b.get()
                                 : p->b.get() == &a ? p->a.get()
                                                    : nullptr;
    if (other && ((mask >> other->layer) & 1)) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Queries

bool Physics2D::Passes(const ColliderProxy& p, const QueryFilter& f) const {
  if (!Live(p)) return false;
  // Each layer has one bit in the mask: a mask of 5 lets layers 0 and 2 through.
  if (!((f.mask >> p.layer) & 1)) return false;
  return !p.trigger || f.triggers;
}

namespace {
RaycastHit2D MakeHit(ColliderProxy& p, Vec2 point, Vec2 normal, Vec2 centroid, float distance,
                     float length) {
  RaycastHit2D hit;
  hit.collider = p.collider;
  hit.rigidbody.Reset(p.body ? p.body->rigidbody.Get() : nullptr);
  hit.point = point;
  hit.normal = normal;
  hit.centroid = centroid;
  hit.distance = distance;
  // The share of the cast that was covered, such as 0.25 for 2 out of 8. A cast of no length gives
  // 0 instead of dividing by zero.
  hit.fraction = length > 0 ? distance / length : 0;
  return hit;
}

void SortHits(std::vector<RaycastHit2D>& hits) {
  // A stable sort: hits at equal distance keep the order in which the caller added them.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    return a.distance < b.distance;
  });
}
}  // namespace

// Returns at most one hit per collider, the nearest over all its fixtures, sorted by distance.
// Invalid input gives an empty list; an infinite distance is cut to the maximum and a negative one
// counts as zero.
std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                int layerMask) {
  std::vector<RaycastHit2D> hits;
  float len = direction.Length();
  if (!Finite(origin) || !(len > 1e-12f) || !Finite(len) || std::isnan(distance)) return hits;
  SyncForQuery();
  Vec2 d = direction / len;
  float L = std::clamp(distance, 0.f, kMaxQueryDistance);
  QueryFilter filter{layerMask, queriesHitTriggers_};
  std::vector<ColliderProxy*> inside;
  b2Vec2 p1{origin.x * scale_, origin.y * scale_};
  // Box2D's ray does not report a polygon or circle that it starts inside. Those are found by a
  // point query and reported at distance 0, with a normal pointing back along the ray.
  if (queriesStartInColliders_) {
    struct PointQuery : b2QueryCallback {
      const Physics2D* self;
      const QueryFilter* filter;
      b2Vec2 point;
      std::vector<ColliderProxy*>* out;
      bool ReportFixture(b2Fixture* f) override {
        ColliderProxy* p = ProxyOf(f);
        if (!p || !self->Passes(*p, *filter)) return true;
        if (!f->TestPoint(point)) return true;
        if (std::find(out->begin(), out->end(), p) == out->end()) out->push_back(p);
        return true;
      }
    } q;
    q.self = this;
    q.filter = &filter;
    q.point = p1;
    q.out = &inside;
    // The tree search takes a box, so the point gets a tiny one; TestPoint then decides exactly.
    b2AABB box;
    box.lowerBound = p1 - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = p1 + b2Vec2(b2_epsilon, b2_epsilon);
    world_->QueryAABB(&q, box);
    std::sort(inside.begin(), inside.end(),
              [](ColliderProxy* a, ColliderProxy* b) { return a->id < b->id; });
    for (ColliderProxy* p : inside) hits.push_back(MakeHit(*p, origin, -d, origin, 0, L));
  }
  b2Vec2 p2{(origin.x + d.x * L) * scale_, (origin.y + d.y * L) * scale_};
  // Box2D asserts that a ray has some length, so a cast of zero distance ends with the hits found
  // above.
  if (L * scale_ > b2_epsilon && (p2 - p1).LengthSquared() > 0) {
    struct Ray : b2RayCastCallback {
      const Physics2D* self;
      const QueryFilter* filter;
      const std::vector<ColliderProxy*>* inside;
      std::vector<std::pair<ColliderProxy*, std::pair<float, b2Vec2>>> found;  // per collider
      std::vector<b2Vec2> points;
      float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                          float fraction) override {
        ColliderProxy* p = ProxyOf(f);
        // Returning -1 makes Box2D go on as if the fixture were not there. Returning 1 goes on
        // with the full ray, which is needed to find every collider, not just the closest.
        if (!p || !self->Passes(*p, *filter)) return -1;
        if (std::find(inside->begin(), inside->end(), p) != inside->end()) return -1;
        for (auto& e : found)
          if (e.first == p) {
            if (fraction < e.second.first) {
              e.second = {fraction, normal};
              // found and points run in parallel, so the entry's position in one is its index in
              // the other.
              points[&e - &found[0]] = point;
            }
            return 1;
          }
        found.push_back({p, {fraction, normal}});
        points.push_back(point);
        return 1;
      }
    } ray;
    ray.self = this;
    ray.filter = &filter;
    ray.inside = &inside;
    world_->RayCast(&ray, p1, p2);
    for (size_t i = 0; i < ray.found.size(); ++i) {
      auto& [p, hit] = ray.found[i];
      Vec2 point{ray.points[i].x / scale_, ray.points[i].y / scale_};
      hits.push_back(MakeHit(*p, point, {hit.second.x, hit.second.y}, point, hit.first * L, L));
    }
  }
  SortHits(hits);
  return hits;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  auto hits = RaycastAll(origin, direction, distance, layerMask);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vec2 start, Vec2 end, int layerMask) {
  Vec2 d = end - start;
  float len = d.Length();
  // RaycastAll refuses a direction without length, so this case is answered by a point query, if
  // queries may start inside colliders at all. Its hits have no normal.
  if (len <= 1e-12f) {
    // A line of no length: what contains its point.
    std::vector<RaycastHit2D> hits;
    if (!queriesStartInColliders_) return hits;
    for (Collider2D* c : OverlapPointAll(start, layerMask))
      if (c->proxy_) hits.push_back(MakeHit(*c->proxy_, start, {}, start, 0, 0));
    return hits;
  }
  return RaycastAll(start, d, len, layerMask);
}

RaycastHit2D Physics2D::Linecast(Vec2 start, Vec2 end, int layerMask) {
  auto hits = LinecastAll(start, end, layerMask);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::BoxCastAll(Vec2 origin, Vec2 size, float angle, Vec2 direction,
                                                float distance, int layerMask) {
  std::vector<RaycastHit2D> hits;
  float len = direction.Length();
  if (!Finite(origin) || !Finite(size) || !Finite(angle) || !(len > 1e-12f) || !Finite(len) ||
      std::isnan(distance))
    return hits;
  SyncForQuery();
  Vec2 d = direction / len;
  float L = std::clamp(distance, 0.f, kMaxQueryDistance);
  QueryFilter filter{layerMask, queriesHitTriggers_};
  // A size of zero or a negative one still gives a valid box: the sign is dropped and the half
  // extent is at least Box2D's slop.
  float hx = std::max(std::fabs(size.x) * 0.5f * scale_, b2_linearSlop);
  float hy = std::max(std::fabs(size.y) * 0.5f * scale_, b2_linearSlop);
  b2PolygonShape box;
  box.SetAsBox(hx, hy);
  b2Transform start({origin.x * scale_, origin.y * scale_}, b2Rot(angle * kDeg2Rad));
  b2Vec2 travel{d.x * L * scale_, d.y * L * scale_};
  b2AABB a0, a1, sweep;
  box.ComputeAABB(&a0, start, 0);
  b2Transform end(start.p + travel, start.q);
  box.ComputeAABB(&a1, end, 0);
  // One box around the start and end positions covers the whole path. It selects candidates, which
  // are then tested one by one.
  sweep.Combine(a0, a1);
  struct Candidates : b2QueryCallback {
    const Physics2D* self;
    const QueryFilter* filter;
    std::vector<b2Fixture*> fixtures;
    bool ReportFixture(b2Fixture* f) override {
      ColliderProxy* p = ProxyOf(f);
      if (p && self->Passes(*p, *filter)) fixtures.push_back(f);
      return true;
    }
  } cands;
  cands.self = this;
  cands.filter = &filter;
  world_->QueryAABB(&cands, sweep);
  std::vector<std::pair<ColliderProxy*, RaycastHit2D>> best;
  auto keep = [&](ColliderProxy* p, RaycastHit2D hit) {
    for (auto& e : best)
      if (e.first == p) {
        if (hit.distance < e.second.distance) e.second = hit;
        return;
      }
    best.emplace_back(p, hit);
  };
  for (b2Fixture* f : cands.fixtures) {
    ColliderProxy* p = ProxyOf(f);
    const b2Transform& xf = f->GetBody()->GetTransform();
    // A shape that the box already overlaps is reported at distance 0 or, if queries may not start
    // inside colliders, left out. It is not swept against in either case.
    if (b2TestOverlap(&box, 0, f->GetShape(), 0, start, xf)) {
      if (queriesStartInColliders_) keep(p, MakeHit(*p, origin, -d, origin, 0, L));
      continue;
    }
    if (L <= 0) continue;
    b2ShapeCastInput in;
    // The fixture is the still shape A and the box the moving shape B. The result's lambda is the
    // share of the travel at first contact, so 0.25 of a distance of 8 is a hit at 2.
    in.proxyA.Set(f->GetShape(), 0);
    in.proxyB.Set(&box, 0);
    in.transformA = xf;
    in.transformB = start;
    in.translationB = travel;
    b2ShapeCastOutput out;
    if (!b2ShapeCast(&out, &in) || out.lambda > 1) continue;
    Vec2 n{out.normal.x, out.normal.y};
    // Turned, if needed, so that the normal always faces the incoming box.
    if (n.x * d.x + n.y * d.y > 0) n = -n;  // against the sweep
    float dist = out.lambda * L;
    Vec2 point{out.point.x / scale_, out.point.y / scale_};
    keep(p, MakeHit(*p, point, n, origin + d * dist, dist, L));
  }
  // Candidates come in the order of Box2D's tree. Sorting by id first lets the stable sort by
  // distance settle ties by creation.
  std::sort(best.begin(), best.end(), [](auto& x, auto& y) { return x.first->id < y.first->id; });
  for (auto& e : best) hits.push_back(e.second);
  SortHits(hits);
  return hits;
}

RaycastHit2D Physics2D::BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance,
                                int layerMask) {
  auto hits = BoxCastAll(origin, size, angle, direction, distance, layerMask);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 point, float radius, int layerMask) {
  std::vector<Collider2D*> out;
  if (!Finite(point) || !Finite(radius)) return out;
  SyncForQuery();
  QueryFilter filter{layerMask, queriesHitTriggers_};
  b2CircleShape circle;
  circle.m_p = {point.x * scale_, point.y * scale_};
  // The sign of the radius is dropped, and a radius of zero becomes the smallest circle that can
  // still be tested.
  circle.m_radius = std::max(std::fabs(radius) * scale_, b2_epsilon);
  b2Transform identity;
  identity.SetIdentity();
  b2AABB box;
  circle.ComputeAABB(&box, identity, 0);
  struct Candidates : b2QueryCallback {
    const Physics2D* self;
    const QueryFilter* filter;
    std::vector<b2Fixture*> fixtures;
    bool ReportFixture(b2Fixture* f) override {
      ColliderProxy* p = ProxyOf(f);
      if (p && self->Passes(*p, *filter)) fixtures.push_back(f);
      return true;
    }
  } cands;
  cands.self = this;
  cands.filter = &filter;
  world_->QueryAABB(&cands, box);
  struct Found {
    ColliderProxy* p;
    float distance;
    float z;
  };
  std::vector<Found> found;
  // A point at the centre for measuring how far away each shape is. The full circle would give
  // zero for everything it touches.
  b2CircleShape centre;
  centre.m_p = circle.m_p;
  centre.m_radius = 0;
  for (b2Fixture* f : cands.fixtures) {
    if (!b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
      continue;
    ColliderProxy* p = ProxyOf(f);
    float dist = 0;
    // A centre inside the shape counts as distance 0. Otherwise the gap to the surface is
    // measured, with the shape's own radius included.
    if (!f->TestPoint(circle.m_p)) {
      b2DistanceInput in;
      in.proxyA.Set(&centre, 0);
      in.proxyB.Set(f->GetShape(), 0);
      in.transformA = identity;
      in.transformB = f->GetBody()->GetTransform();
      in.useRadii = true;
      b2SimplexCache cache;
      cache.count = 0;
      b2DistanceOutput o;
      b2Distance(&o, &cache, &in);
      dist = o.distance / scale_;
    }
    // A collider with several fixtures is listed once, with its smallest distance.
    auto it = std::find_if(found.begin(), found.end(), [p](const Found& x) { return x.p == p; });
    if (it == found.end())
      found.push_back({p, dist, ZOf(*p)});
    else
      it->distance = std::min(it->distance, dist);
  }
  // Nearest first, then the smaller z, then the older collider, so the result does not depend on
  // the order in which Box2D's tree gives the fixtures.
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    if (a.z != b.z) return a.z < b.z;
    return a.p->id < b.p->id;
  });
  for (const Found& f : found) out.push_back(f.p->collider.Get());
  return out;
}

Collider2D* Physics2D::OverlapCircle(Vec2 point, float radius, int layerMask) {
  auto all = OverlapCircleAll(point, radius, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
  std::vector<Collider2D*> out;
  if (!Finite(point)) return out;
  SyncForQuery();
  QueryFilter filter{layerMask, queriesHitTriggers_};
  b2Vec2 p{point.x * scale_, point.y * scale_};
  struct PointQuery : b2QueryCallback {
    const Physics2D* self;
    const QueryFilter* filter;
    b2Vec2 point;
    std::vector<ColliderProxy*> found;
    bool ReportFixture(b2Fixture* f) override {
      ColliderProxy* p = ProxyOf(f);
      if (!p || !self->Passes(*p, *filter) || !f->TestPoint(point)) return true;
      // Overlapping fixtures of one collider add it once.
      if (std::find(found.begin(), found.end(), p) == found.end()) found.push_back(p);
      return true;
    }
  } q;
  q.self = this;
  q.filter = &filter;
  q.point = p;
  b2AABB box;
  box.lowerBound = p - b2Vec2(b2_epsilon, b2_epsilon);
  box.upperBound = p + b2Vec2(b2_epsilon, b2_epsilon);
  world_->QueryAABB(&q, box);
  std::vector<std::pair<float, ColliderProxy*>> byZ;
  for (ColliderProxy* c : q.found) byZ.emplace_back(ZOf(*c), c);
  // There is no distance to go by for a point, so the smaller z comes first and the older collider
  // breaks a tie. OverlapPoint returns the first of these.
  std::sort(byZ.begin(), byZ.end(), [](auto& a, auto& b) {
    return a.first != b.first ? a.first < b.first : a.second->id < b.second->id;
  });
  for (auto& [z, c] : byZ) out.push_back(c->collider.Get());
  return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
  auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
