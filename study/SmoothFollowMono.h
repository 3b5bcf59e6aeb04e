#pragma once
// A hard position constraint made smooth: SmoothFollowMono puts a proxy object "SmoothTarget" in
// place of the constraint's first source (same weight, at the old source's position), and the
// proxy's TargetFollower chases the old source with critically damped smoothing over
// `smoothTime`. The road pet's holder and the master mark use it.
//
// A constraint without sources (the master mark before any master) and an object without a
// constraint get an idle "SmoothTarget" that follows nothing; a source set on the constraint
// later is followed directly.
//
// Lifecycle: Start makes the proxy (a root of the active scene); OnDestroy destroys it. Targets
// are Refs: a gone target leaves the proxy where it is. Main thread only.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class PositionConstraint;
}  // namespace engine

namespace zuvo {

class TargetFollower : public engine::Component {
 public:
  engine::Ref<engine::GameObject> targetToFollow;
  engine::Vec3 velocity;
  float smoothTime = 0.03f;

  static void Describe(engine::FieldList<TargetFollower>& f);

 protected:
  void LateUpdate() override;
};

class SmoothFollowMono : public engine::Component {
 public:
  static constexpr std::u16string_view kProxyName = u"SmoothTarget";

  float smoothTime = 0.03f;
  // The constraint's first source when it started (unset without one).
  engine::Ref<engine::GameObject> targetTransform;
  engine::Ref<engine::PositionConstraint> positionConstraint;
  engine::Ref<engine::GameObject> targetObject;
  engine::Ref<TargetFollower> follower;

  static void Describe(engine::FieldList<SmoothFollowMono>& f);
  // Both component types.
  static void Register();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
};

// Critically damped step of `current` towards `target` (the standard smooth-damp: no speed
// limit, never overshooting the target), keeping `velocity` between calls.
engine::Vec3 SmoothDampTowards(engine::Vec3 current, engine::Vec3 target, engine::Vec3& velocity,
                               float smoothTime, float dt);

}  // namespace zuvo
