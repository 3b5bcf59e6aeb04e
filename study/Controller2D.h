#pragma once
// The ray-cast mover of the child's character: each frame the character hands it a wanted
// displacement; short rays from the edges of its box against `collisionMask` shorten it so the
// box stops at walls, floors and ceilings, walks up and down slopes up to the climb and descent
// angles, and falls through one-way platforms (colliders tagged "Through") when the input asks
// for it; then the object is moved in world space. `collisions` tells what the last move touched.
//
// Lifecycle: `collisions` is reset at the start of every move except `faceDir`, `velocityOld`
// and `fallingThroughPlatform`; the last is cleared 0.5 s after a drop by a delayed call on this
// component (and when the component is disabled, which would drop that call). Main thread.
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "study/RaycastController.h"

namespace engine {
class Physics2D;
}

namespace zuvo {

class Controller2D : public RaycastController {
 public:
  struct CollisionInfo {
    bool above = false, below = false;
    bool left = false, right = false;
    bool isGrounedAhead = false;
    bool climbingSlope = false;
    bool descendingSlope = false;
    float slopeAngle = 0, slopeAngleOld = 0;
    engine::Vec3 velocityOld;
    int faceDir = 1;  // 1 right, -1 left
    bool fallingThroughPlatform = false;

    // Clears the seven flags and moves `slopeAngle` into `slopeAngleOld`.
    void Reset();
  };

  // Seconds after a drop through a platform before it can be landed on again.
  static constexpr float kFallThroughTime = 0.5f;
  // Probe length towards `faceDir` while standing still.
  static constexpr float kStandingProbe = 0.075f;

  float maxClimbAngle = 80;
  float maxDescendAngle = 80;
  float checkGroundAheadLength = 0.35f;
  // Off: the mover only translates.
  bool HandlePhysic = true;
  engine::Vec2 playerInput;
  CollisionInfo collisions;

  static void Describe(engine::FieldList<Controller2D>& f);
  static void Register();

  // Resolves `moveAmount` (world units) against the road and moves the object by the rest;
  // `standingOnPlatform` sets `below` afterwards.
  void Move(engine::Vec3 moveAmount, engine::Vec2 input, bool standingOnPlatform = false);
  void Move(engine::Vec3 moveAmount, bool standingOnPlatform = false) {
    Move(moveAmount, {0, 0}, standingOnPlatform);
  }
  void ResetFallingThroughPlatform();

  // Angle in degrees between a hit normal and straight up (0 for a degenerate normal).
  static float SlopeAngle(engine::Vec2 normal);
  // Rays cast by the last move (benchmarks count them).
  int LastRayCount() const { return rays_; }
  // One ray as the mover cast it; while `castLog` is set every cast is appended (benchmarks
  // replay them against the bare physics queries).
  struct CastRecord {
    engine::Vec2 origin, direction;
    float length = 0;
  };
  std::vector<CastRecord>* castLog = nullptr;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void HorizontalCollisions(engine::Vec3& moveAmount);
  void VerticalCollisions(engine::Vec3& moveAmount);
  void ClimbSlope(engine::Vec3& moveAmount, float slopeAngle);
  void DescendSlope(engine::Vec3& moveAmount);
  void CheckGroundAhead();
  engine::RaycastHit2D Cast(engine::Vec2 origin, engine::Vec2 direction, float length);

  engine::TaskHandle fallReset_;
  engine::Physics2D* physics_ = nullptr;  // only while a move runs
  int rays_ = 0;
};

}  // namespace zuvo
