/*
 * Turns a constraint's hard follow into a smoothed chase. SmoothFollowMono rewires the constraint
 * once in Start and afterwards just passes smoothTime on to the proxy's TargetFollower, which
 * moves the proxy in LateUpdate through SmoothDampTowards. The velocity kept in TargetFollower
 * links one step to the next, so each follower needs its own.
 */
#include "study/SmoothFollowMono.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PositionConstraint.h"

namespace zuvo {

engine::Vec3 SmoothDampTowards(engine::Vec3 current, engine::Vec3 target, engine::Vec3& velocity,
                               float smoothTime, float dt) {
  // Keeps the division below finite for a smoothTime of 0 or less.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  // Approximates e^-x without calling exp: smoothTime 0.03 and dt 0.015 give omega 66.7, x 1 and
  // decay 0.368. From rest at 0 towards 3, that step ends near 0.79.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const engine::Vec3 change = current - target;
  const engine::Vec3 temp = (velocity + change * omega) * dt;
  velocity = (velocity - temp * omega) * decay;
  engine::Vec3 out = target + (change + temp) * decay;
  // Past the target: stop on it.
  const engine::Vec3 toTarget = target - current, toOut = out - target;
  // A positive dot product means out lies beyond target in the direction of travel; dropping the
  // velocity too keeps the next step from carrying on past it.
  if (toTarget.x * toOut.x + toTarget.y * toOut.y + toTarget.z * toOut.z > 0) {
    out = target;
    velocity = {};
  }
  return out;
}

void TargetFollower::Describe(engine::FieldList<TargetFollower>& f) {
  f.Field("targetToFollow", &TargetFollower::targetToFollow)
      .Field("velocity", &TargetFollower::velocity)
      .Field("smoothTime", &TargetFollower::smoothTime);
}

void TargetFollower::LateUpdate() {
  const engine::GameObject* target = targetToFollow.Get();
  if (!target) return;
  const float dt = engine::Engine::Current().Time().DeltaTime();
  gameObject()->SetPosition(
      SmoothDampTowards(gameObject()->Position(), target->Position(), velocity, smoothTime, dt));
}

void SmoothFollowMono::Describe(engine::FieldList<SmoothFollowMono>& f) {
  f.Field("smoothTime", &SmoothFollowMono::smoothTime);
}

void SmoothFollowMono::Register() {
  engine::ComponentType::Register<TargetFollower>("TargetFollower");
  engine::ComponentType::Register<SmoothFollowMono>("SmoothFollowMono");
}

void SmoothFollowMono::Start() {
  engine::GameObject* proxy = engine::GameObject::Create(std::u16string(kProxyName));
  targetObject.Reset(proxy);
  TargetFollower* chase = proxy->AddComponent<TargetFollower>();
  follower.Reset(chase);
  engine::PositionConstraint* constraint = gameObject()->GetComponent<engine::PositionConstraint>();
  positionConstraint.Reset(constraint);
  if (!constraint || constraint->SourceCount() == 0) {
    // Nothing to smooth yet: the proxy waits where this object is and reads no source.
    proxy->SetPosition(gameObject()->Position());
    engine::Log::Info(
        u"[SmoothFollowMono] " + gameObject()->Name() +
        (constraint ? u": the constraint has no source" : u": no position constraint") +
        u", SmoothTarget idle");
    return;
  }
  // Copied before the removal, since the proxy takes over the weight and the follower needs the
  // old source.
  const engine::ConstraintSource old = constraint->GetSource(0);
  constraint->RemoveSource(0);
  engine::ConstraintSource proxied;
  proxied.sourceTransform.Reset(proxy);
  proxied.weight = old.weight;
  constraint->AddSource(proxied);
  targetTransform = old.sourceTransform;
  // Starting at the leader avoids a sweep in from wherever the proxy was created.
  if (const engine::GameObject* leader = old.sourceTransform.Get())
    proxy->SetPosition(leader->Position());
  if (chase) chase->targetToFollow = old.sourceTransform;
}

void SmoothFollowMono::Update() {
  // Copied every frame, so smoothTime can change while running; a value set on the follower itself
  // is overwritten.
  if (TargetFollower* chase = follower.Get()) chase->smoothTime = smoothTime;
}

void SmoothFollowMono::OnDestroy() {
  if (engine::GameObject* proxy = targetObject.Get()) engine::Destroy(proxy);
}

}  // namespace zuvo
