/*
 * Gives game code one interface to a body whether or not its Box2D body exists yet. Settings live
 * in the component's own fields; some setters also write them straight to Box2D, while others
 * queue the shared BodyProxy record for the world's reconcile pass through Changed. Getters prefer
 * the live body and fall back to the stored fields or the object's transform. World units are
 * multiplied by the unit scale on the way into Box2D and divided by it on the way out, and degrees
 * become radians. Non-finite vectors and angles are logged and dropped before they reach the
 * simulation.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {

namespace {
bool Finite(Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

// Null while there is no record, no world behind it or no Box2D body. ScaleOf checks none of this,
// so call it only after BodyOf has returned a body.
b2Body* BodyOf(const std::shared_ptr<BodyProxy>& p) {
  return p && p->world ? p->body : nullptr;
}
float ScaleOf(const std::shared_ptr<BodyProxy>& p) {
  return p->world->UnitScale();
}

// Returns true in every case, so that callers can write `!Finite(v) && Refuse(...)` and log and
// leave in a single condition.
bool Refuse(const Rigidbody2D& rb, const char* what) {
  std::string name = rb.gameObject() ? ToUtf8(rb.gameObject()->Name()) : "?";
  Log::Warning(std::string("[Rigidbody2D] ignored a non-finite ") + what + " on \"" + name + "\"");
  return true;
}
}  // namespace

Rigidbody2D::~Rigidbody2D() {
  Gone();
}

// The component is gone from the moment it is destroyed, not when its memory is released (which
// waits while a hook runs): the physics must not hear from it or report it in between.
void Rigidbody2D::OnDestroy() {
  Gone();
}

void Rigidbody2D::Gone() {
  // Clearing `alive` makes a second call do nothing: the destructor runs Gone again after
  // OnDestroy.
  if (proxy_ && proxy_->world && proxy_->alive) {
    proxy_->alive = false;
    proxy_->wanted = false;
    proxy_->world->MarkDirty(proxy_, false);
  }
}

void Rigidbody2D::Describe(FieldList<Rigidbody2D>& f) {
  f.Field("bodyType", &Rigidbody2D::bodyType_);
  f.Field("simulated", &Rigidbody2D::simulated_);
  f.Field("useAutoMass", &Rigidbody2D::useAutoMass_);
  f.Field("mass", &Rigidbody2D::mass_);
  f.Field("linearDrag", &Rigidbody2D::linearDrag_);
  f.Field("angularDrag", &Rigidbody2D::angularDrag_);
  f.Field("gravityScale", &Rigidbody2D::gravityScale_);
  f.Field("constraints", &Rigidbody2D::constraints_);
  f.Field("collisionDetection", &Rigidbody2D::collisionDetection_);
  f.Field("sleepMode", &Rigidbody2D::sleepMode_);
  f.Field("sharedMaterial", &Rigidbody2D::sharedMaterial_);
}

// The record is made at the first enable and reused by later ones; OnDisable only clears `wanted`,
// so colliders and world keep pointing at the same record.
void Rigidbody2D::OnEnable() {
  if (!proxy_) proxy_ = Physics2D::Current().NewBody(*this);
  proxy_->wanted = true;
  if (proxy_->world) proxy_->world->MarkDirty(proxy_);
}

void Rigidbody2D::OnDisable() {
  if (!proxy_) return;
  proxy_->wanted = false;
  if (proxy_->world) proxy_->world->MarkDirty(proxy_);
}

// Before the first enable there is no record to queue, and the new value simply stays in its
// field.
void Rigidbody2D::Changed() {
  if (proxy_ && proxy_->world) proxy_->world->MarkDirty(proxy_);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type == bodyType_) return;
  bodyType_ = type;
  Changed();
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
  SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetSimulated(bool simulated) {
  if (simulated == simulated_) return;
  simulated_ = simulated;
  Changed();
}

float Rigidbody2D::Mass() const {
  // Box2D reports mass 0 for static and kinematic bodies, so those answer with the stored value. A
  // dynamic body gives the mass in use, which automatic mass may have made different from mass_.
  if (b2Body* b = BodyOf(proxy_); b && b->GetType() == b2_dynamicBody) return b->GetMass();
  return mass_;
}

void Rigidbody2D::SetMass(float mass) {
  // Written as !(mass > 0) so that NaN is caught along with zero and negatives; all of these, and
  // infinity, become 0.0001. Setting a mass also ends automatic mass.
  if (!(mass > 0) || !std::isfinite(mass)) mass = 0.0001f;
  mass_ = mass;
  useAutoMass_ = false;
  Changed();
}

void Rigidbody2D::SetUseAutoMass(bool automatic) {
  useAutoMass_ = automatic;
  Changed();
}

float Rigidbody2D::Inertia() const {
  b2Body* b = BodyOf(proxy_);
  if (!b) return 0;
  float s = ScaleOf(proxy_);
  b2Vec2 c = b->GetLocalCenter();
  // Box2D gives the inertia about the body's origin; taking off mass times squared centre distance
  // (parallel axis theorem) moves it to the centre of mass. Inertia holds length squared, hence
  // two divisions by the scale: at scale 0.01 the value is divided by 0.0001.
  return (b->GetInertia() - b->GetMass() * b2Dot(c, c)) / (s * s);
}

Vec2 Rigidbody2D::CenterOfMass() const {
  b2Body* b = BodyOf(proxy_);
  if (!b) return {};
  float s = ScaleOf(proxy_);
  return {b->GetLocalCenter().x / s, b->GetLocalCenter().y / s};
}

Vec2 Rigidbody2D::WorldCenterOfMass() const {
  b2Body* b = BodyOf(proxy_);
  if (!b) return gameObject() ? gameObject()->Position().xy() : Vec2{};
  float s = ScaleOf(proxy_);
  return {b->GetWorldCenter().x / s, b->GetWorldCenter().y / s};
}

void Rigidbody2D::SetDrag(float drag) {
  // With 0 as the first argument, std::max yields 0 for NaN as well as for negative drag.
  linearDrag_ = std::max(0.f, drag);
  if (b2Body* b = BodyOf(proxy_)) b->SetLinearDamping(linearDrag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  angularDrag_ = std::max(0.f, drag);
  if (b2Body* b = BodyOf(proxy_)) b->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetGravityScale(float scale) {
  // An unchanged value returns here, so setting the same scale every frame does not keep waking
  // the body.
  if (!std::isfinite(scale) || scale == gravityScale_) return;
  gravityScale_ = scale;
  // A body resting asleep under no gravity must fall once it has some.
  if (b2Body* b = BodyOf(proxy_)) {
    b->SetGravityScale(scale);
    b->SetAwake(true);
  }
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
  constraints_ = constraints;
  Changed();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  int c = static_cast<int>(constraints_);
  int bit = static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
  // Only the rotation bit changes: FreezePosition (3) becomes 3 | 4 = 7, FreezeAll, and clearing
  // it gives 7 & ~4 = 3 again.
  SetConstraints(static_cast<RigidbodyConstraints2D>(freeze ? c | bit : c & ~bit));
}

void Rigidbody2D::SetCollisionDetection(CollisionDetectionMode2D mode) {
  collisionDetection_ = mode;
  if (b2Body* b = BodyOf(proxy_)) b->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D mode) {
  sleepMode_ = mode;
  // Forbidding sleep also wakes the body in Box2D. The two start modes differ only for a body yet
  // to start; on a live one both just allow sleep.
  if (b2Body* b = BodyOf(proxy_)) b->SetSleepingAllowed(mode != RigidbodySleepMode2D::NeverSleep);
}

void Rigidbody2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
  sharedMaterial_ = std::move(material);
  if (!proxy_ || !proxy_->world) return;
  // Its colliders without a material of their own take the new surface.
  for (ColliderProxy* c : proxy_->colliders) {
    c->rebuild = true;
    // Queued without applying, so no reconcile runs while this loop walks the body's collider
    // list; the single sync after the loop follows once all are marked.
    proxy_->world->MarkDirty(c->shared_from_this(), false);
  }
  proxy_->world->SyncTransforms();
}

Vec2 Rigidbody2D::Velocity() const {
  b2Body* b = BodyOf(proxy_);
  if (!b) return velocity_;
  float s = ScaleOf(proxy_);
  return {b->GetLinearVelocity().x / s, b->GetLinearVelocity().y / s};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  if (!Finite(velocity) && Refuse(*this, "velocity")) return;
  // Stored even when a body exists, since Velocity answers from this field whenever there is none.
  velocity_ = velocity;
  if (b2Body* b = BodyOf(proxy_)) {
    float s = ScaleOf(proxy_);
    b->SetLinearVelocity({velocity.x * s, velocity.y * s});
  }
}

float Rigidbody2D::AngularVelocity() const {
  b2Body* b = BodyOf(proxy_);
  return b ? b->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!std::isfinite(degreesPerSecond) && Refuse(*this, "angular velocity")) return;
  if (FreezeRotation()) degreesPerSecond = 0;  // Box2D would turn a fixed-rotation body anyway
  angularVelocity_ = degreesPerSecond;
  if (b2Body* b = BodyOf(proxy_)) b->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

// Reads the body, not the transform, so an object moved through its transform shows its new place
// here only after the next sync.
Vec2 Rigidbody2D::Position() const {
  b2Body* b = BodyOf(proxy_);
  if (!b) return gameObject() ? gameObject()->Position().xy() : Vec2{};
  float s = ScaleOf(proxy_);
  return {b->GetPosition().x / s, b->GetPosition().y / s};
}

void Rigidbody2D::SetPosition(Vec2 position) {
  if (!Finite(position) && Refuse(*this, "position")) return;
  // The transform is the truth the world syncs from; the body follows at once when it may.
  if (GameObject* g = gameObject()) g->SetPosition({position.x, position.y, g->Position().z});
  if (proxy_ && proxy_->world) proxy_->world->SyncTransforms();
}

float Rigidbody2D::Rotation() const {
  b2Body* b = BodyOf(proxy_);
  if (!b) return gameObject() ? gameObject()->RotationZ() : 0.f;
  return b->GetAngle() * kRad2Deg;
}

void Rigidbody2D::SetRotation(float degrees) {
  if (!std::isfinite(degrees) && Refuse(*this, "rotation")) return;
  if (GameObject* g = gameObject()) g->SetRotationZ(degrees);
  if (proxy_ && proxy_->world) proxy_->world->SyncTransforms();
}

// Unlike SetPosition, this leaves the transform alone and records a target for the next step; a
// second call before then replaces the first. Without a body there is nothing to step, so it
// teleports. The moveX flag covers both axes.
void Rigidbody2D::MovePosition(Vec2 position) {
  if (!Finite(position) && Refuse(*this, "move target")) return;
  if (!BodyOf(proxy_)) {
    SetPosition(position);
    return;
  }
  proxy_->moveX = true;
  proxy_->moveToX = position.x;
  proxy_->moveToY = position.y;
  proxy_->world->MarkDirty(proxy_);
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!std::isfinite(degrees) && Refuse(*this, "move rotation")) return;
  if (!BodyOf(proxy_)) {
    SetRotation(degrees);
    return;
  }
  proxy_->moveAngle = true;
  proxy_->moveToAngle = degrees;
  proxy_->world->MarkDirty(proxy_);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (!Finite(force) && Refuse(*this, "force")) return;
  b2Body* b = BodyOf(proxy_);
  if (!b) {
    // With no body yet, an impulse turns into velocity at once: (6, 0) on mass 2 adds (3, 0).
    // Forces add up in pendingForce_ instead.
    if (mode == ForceMode2D::Impulse)
      velocity_ += force / mass_;
    else
      pendingForce_ += force;
    return;
  }
  float s = ScaleOf(proxy_);
  // One factor of the scale is enough, as mass is not scaled: at scale 0.01 an impulse of 10 on
  // mass 2 enters as 0.1, gives 0.05 in Box2D, and Velocity reports 5.
  b2Vec2 f{force.x * s, force.y * s};
  if (mode == ForceMode2D::Impulse)
    b->ApplyLinearImpulseToCenter(f, true);
  else
    b->ApplyForceToCenter(f, true);
}

// Turns the force from the body's axes to the world's: at 90 degrees (1, 0) becomes (0, 1).
// AddForce then does the finite check.
void Rigidbody2D::AddRelativeForce(Vec2 localForce, ForceMode2D mode) {
  float a = Rotation() * kDeg2Rad;
  float c = std::cos(a), s = std::sin(a);
  AddForce({c * localForce.x - s * localForce.y, s * localForce.x + c * localForce.y}, mode);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
  if ((!Finite(force) || !Finite(worldPoint)) && Refuse(*this, "force")) return;
  b2Body* b = BodyOf(proxy_);
  if (!b) {
    // Without a body there is no centre of mass to take a lever arm from, so the point is dropped
    // and only the straight push remains.
    AddForce(force, mode);
    return;
  }
  float s = ScaleOf(proxy_);
  b2Vec2 f{force.x * s, force.y * s}, p{worldPoint.x * s, worldPoint.y * s};
  if (mode == ForceMode2D::Impulse)
    b->ApplyLinearImpulse(f, p, true);
  else
    b->ApplyForce(f, p, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!std::isfinite(torque) && Refuse(*this, "torque")) return;
  b2Body* b = BodyOf(proxy_);
  if (!b) {
    if (mode == ForceMode2D::Force) pendingTorque_ += torque;
    return;
  }
  float s = ScaleOf(proxy_);
  // Torque is force times length: two factors of the unit scale.
  if (mode == ForceMode2D::Impulse)
    b->ApplyAngularImpulse(torque * s * s, true);
  else
    b->ApplyTorque(torque * s * s, true);
}

// Includes the part that spin adds at that point; without a body only the stored linear velocity
// is known.
Vec2 Rigidbody2D::GetPointVelocity(Vec2 worldPoint) const {
  b2Body* b = BodyOf(proxy_);
  if (!b) return velocity_;
  float s = ScaleOf(proxy_);
  b2Vec2 v = b->GetLinearVelocityFromWorldPoint({worldPoint.x * s, worldPoint.y * s});
  return {v.x / s, v.y / s};
}

// Putting a live body to sleep also zeroes its velocities and pending forces in Box2D. Without a
// body the wish is remembered, and WakeUp cancels it.
void Rigidbody2D::Sleep() {
  if (b2Body* b = BodyOf(proxy_))
    b->SetAwake(false);
  else
    pendingSleep_ = true;
}

void Rigidbody2D::WakeUp() {
  pendingSleep_ = false;
  if (b2Body* b = BodyOf(proxy_)) b->SetAwake(true);
}

bool Rigidbody2D::IsSleeping() const {
  if (b2Body* b = BodyOf(proxy_)) return !b->IsAwake();
  return pendingSleep_ || sleepMode_ == RigidbodySleepMode2D::StartAsleep;
}

bool Rigidbody2D::IsTouching(const Collider2D& collider) const {
  if (!proxy_) return false;
  // The record's list can hold colliders whose component is already destroyed, so each Ref is
  // tested before use.
  for (ColliderProxy* mine : proxy_->colliders)
    if (mine->collider && mine->collider->IsTouching(collider)) return true;
  return false;
}

bool Rigidbody2D::IsTouchingLayers(int layerMask) const {
  if (!proxy_) return false;
  for (ColliderProxy* mine : proxy_->colliders)
    if (mine->collider && mine->collider->IsTouchingLayers(layerMask)) return true;
  return false;
}

// Counts the colliders whose fixtures sit on this body, so one still waiting for reconcile is not
// yet included.
int Rigidbody2D::AttachedColliderCount() const {
  return proxy_ ? static_cast<int>(proxy_->colliders.size()) : 0;
}

}  // namespace engine
