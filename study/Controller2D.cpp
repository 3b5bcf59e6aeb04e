/*
 * Move passes the wanted displacement by reference through the slope, horizontal and vertical
 * steps, which shorten or bend it, and translates the object by what is left. The order matters:
 * the descent comes first so that the horizontal step can undo it at the foot of a climb, and the
 * vertical rays start from the x already settled. The steps inform one another through
 * `collisions`, whose flags are rebuilt on each move. All rays go through Cast, which needs the
 * physics pointer that Move sets for its own duration.
 */
#include "study/Controller2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace zuvo {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.f;
constexpr float kRadToDeg = 180.f / 3.14159265358979f;

// Sign with 0 counted as positive, as the road's movement code expects.
float SignOf(float v) {
  return v >= 0 ? 1.f : -1.f;
}

engine::Task ResetFallAfter(engine::Ref<Controller2D> self, float seconds) {
  co_await engine::Seconds(seconds);
  // The Ref comes back empty if the mover was destroyed during the wait.
  if (Controller2D* c = self.Get()) c->ResetFallingThroughPlatform();
}

}  // namespace

void Controller2D::CollisionInfo::Reset() {
  above = below = false;
  left = right = false;
  isGrounedAhead = false;
  climbingSlope = descendingSlope = false;
  // Copied before it is zeroed: HorizontalCollisions compares against it to tell a slope just
  // reached from one already being climbed.
  slopeAngleOld = slopeAngle;
  slopeAngle = 0;
}

void Controller2D::Describe(engine::FieldList<Controller2D>& f) {
  DescribeRaycast(f);
  f.Field("maxClimbAngle", &Controller2D::maxClimbAngle)
      .Field("maxDescendAngle", &Controller2D::maxDescendAngle)
      .Field("checkGroundAheadLength", &Controller2D::checkGroundAheadLength)
      .Field("HandlePhysic", &Controller2D::HandlePhysic);
}

void Controller2D::Register() {
  engine::ComponentType::Register<RaycastController>("RaycastController");
  engine::ComponentType::Register<Controller2D>("Controller2D");
}

void Controller2D::Start() {
  RaycastController::Start();
  collisions.faceDir = 1;
}

void Controller2D::OnDisable() {
  // The delayed reset dies with the disable; a platform left passable would never catch again.
  if (collisions.fallingThroughPlatform) ResetFallingThroughPlatform();
}

void Controller2D::ResetFallingThroughPlatform() {
  collisions.fallingThroughPlatform = false;
  // Also drops a timer still waiting when OnDisable calls this, so it cannot cut a later drop
  // short.
  StopCoroutine(fallReset_);
  fallReset_ = {};
}

float Controller2D::SlopeAngle(engine::Vec2 normal) {
  const float len = normal.Length();
  if (len < 1e-15f) return 0;
  // The normalised y is the cosine of the angle to straight up: (0, 1) gives 0, a wall's (1, 0)
  // gives 90, a ceiling's (0, -1) gives 180. The clamp keeps rounding from passing acos a value
  // beyond 1, which would yield NaN.
  const float c = std::clamp(normal.y / len, -1.f, 1.f);
  return std::acos(c) * kRadToDeg;
}

engine::RaycastHit2D Controller2D::Cast(engine::Vec2 origin, engine::Vec2 direction, float length) {
  // Counted and logged once per probe, even when the fallback below queries a second time.
  ++rays_;
  if (castLog) castLog->push_back({origin, direction, length});
  engine::Physics2D& physics = *physics_;
  engine::RaycastHit2D hit = physics.Raycast(origin, direction, length, collisionMask);
  auto blocks = [this](const engine::Collider2D* c) {
    return c && !c->isTrigger && c->gameObject() != gameObject();
  };
  if (!hit || blocks(hit.collider.Get())) return hit;
  // The nearest was a trigger or the mover's own box: the nearest solid one behind it, if any.
  for (engine::RaycastHit2D& h : physics.RaycastAll(origin, direction, length, collisionMask))
    if (blocks(h.collider.Get())) return h;
  return {};
}

void Controller2D::Move(engine::Vec3 moveAmount, engine::Vec2 input, bool standingOnPlatform) {
  rays_ = 0;
  if (!boxcollider) {
    // Added after the mover woke: take it now, spacing and all.
    boxcollider.Reset(gameObject()->GetComponent<engine::BoxCollider2D>());
    if (boxcollider) CalculateRaySpacing();
  } else if (horizontalRaySpacing == 0 && verticalRaySpacing == 0) {
    CalculateRaySpacing();  // moved before its first frame
  }
  UpdateRaycastOrigins();
  collisions.Reset();
  // Kept untouched so that HorizontalCollisions can take back what DescendSlope did.
  collisions.velocityOld = moveAmount;
  playerInput = input;
  // A zero x keeps the old facing, so the standing probes look the way the mover last went.
  if (moveAmount.x != 0) collisions.faceDir = static_cast<int>(SignOf(moveAmount.x));

  engine::Physics2D& physics = engine::Physics2D::Current();
  physics_ = &physics;
  // Without a box there is nothing to cast from (logged when it woke): it only translates.
  if (boxcollider) {
    // Nothing moves until the translation below: one sync serves every ray of the move.
    engine::Physics2D::QueryBatch batch(physics);
    if (moveAmount.y < 0) DescendSlope(moveAmount);
    if (HandlePhysic) {
      HorizontalCollisions(moveAmount);
      // With y at exactly 0 no vertical ray is cast, and `below` then stays false unless a slope
      // or `standingOnPlatform` sets it.
      if (moveAmount.y != 0) VerticalCollisions(moveAmount);
    }
    CheckGroundAhead();
  }
  physics_ = nullptr;

  engine::GameObject* g = gameObject();
  g->SetPosition(g->Position() + moveAmount);
  if (standingOnPlatform) collisions.below = true;
}

void Controller2D::HorizontalCollisions(engine::Vec3& moveAmount) {
  const float directionX = static_cast<float>(collisions.faceDir);
  float rayLength = std::abs(moveAmount.x) + skinWidth;
  // A zero or tiny step still probes, so that `left` and `right` can report a wall the mover
  // stands against.
  if (std::abs(moveAmount.x) < skinWidth) rayLength = kStandingProbe;

  for (int i = 0; i < horizontalRayCount; ++i) {
    engine::Vec2 origin =
        directionX == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
    origin.y += horizontalRaySpacing * static_cast<float>(i);
    engine::RaycastHit2D hit = Cast(origin, {directionX, 0}, rayLength);
    // At distance 0 the ray starts in the collider; using it would turn the step into a backward
    // one of skinWidth.
    if (!hit || hit.distance == 0) continue;

    const float slopeAngle = SlopeAngle(hit.normal);
    // Only the lowest ray may start a climb; higher ones meet the slope later, or meet something
    // else.
    if (i == 0 && slopeAngle <= maxClimbAngle) {
      if (collisions.descendingSlope) {
        collisions.descendingSlope = false;
        // In the dip between two slopes the descent has already bent the step, so the climb starts
        // again from the wanted one.
        moveAmount = collisions.velocityOld;
      }
      float distanceToSlopeStart = 0;
      // The flat gap before a new slope is set aside, the rest is climbed, and the gap is added
      // back. Going right by 0.5 with a gap of 0.2 at 30 degrees, 0.3 is climbed: x 0.26 and y
      // 0.15, then x 0.46.
      if (slopeAngle != collisions.slopeAngleOld) {
        distanceToSlopeStart = hit.distance - skinWidth;
        moveAmount.x -= distanceToSlopeStart * directionX;
      }
      ClimbSlope(moveAmount, slopeAngle);
      moveAmount.x += distanceToSlopeStart * directionX;
    }
    if (!collisions.climbingSlope || slopeAngle > maxClimbAngle) {
      moveAmount.x = (hit.distance - skinWidth) * directionX;
      // Later rays reach no farther than this hit, so a more distant one cannot lengthen the step
      // again.
      rayLength = hit.distance;
      // A wall met in mid-climb shortened x, so y is recomputed to stay on the slope: at 45
      // degrees an x of 0.1 gives a y of 0.1.
      if (collisions.climbingSlope)
        moveAmount.y = std::tan(collisions.slopeAngle * kDegToRad) * std::abs(moveAmount.x);
      collisions.left = directionX == -1;
      collisions.right = directionX == 1;
    }
  }
}

void Controller2D::VerticalCollisions(engine::Vec3& moveAmount) {
  const float directionY = SignOf(moveAmount.y);
  float rayLength = std::abs(moveAmount.y) + skinWidth;

  for (int i = 0; i < verticalRayCount; ++i) {
    engine::Vec2 origin = directionY == -1 ? raycastOrigins.bottomLeft : raycastOrigins.topLeft;
    // Cast from where the box will be after the horizontal step; otherwise it could land on ground
    // it is leaving.
    origin.x += verticalRaySpacing * static_cast<float>(i) + moveAmount.x;
    engine::RaycastHit2D hit = Cast(origin, {0, directionY}, rayLength);
    if (!hit) continue;

    const engine::Collider2D* other = hit.collider.Get();
    if (other->gameObject()->CompareTag(u"Through")) {
      // One-way: rising movers pass, and so do those already inside the platform.
      if (directionY == 1 || hit.distance == 0) continue;
      if (collisions.fallingThroughPlatform) continue;
      // An exact match, so -0.9 does not drop. Once set, the flag lets the remaining rays and any
      // other "Through" platform pass until it is cleared.
      if (playerInput.y == -1) {
        collisions.fallingThroughPlatform = true;
        StopCoroutine(fallReset_);
        fallReset_ = StartCoroutine(ResetFallAfter(engine::Ref<Controller2D>(this),
                                                   kFallThroughTime),
                                    "ResetFallingThroughPlatform");
        continue;
      }
    }

    moveAmount.y = (hit.distance - skinWidth) * directionY;
    rayLength = hit.distance;
    // A ceiling cut y short, so x shrinks with it; without this the box would be pushed into the
    // slope.
    if (collisions.climbingSlope)
      moveAmount.x = moveAmount.y / std::tan(collisions.slopeAngle * kDegToRad) *
                     SignOf(moveAmount.x);
    collisions.below = directionY == -1;
    collisions.above = directionY == 1;
  }

  // One more ray at the new height looks for a change of slope, which would otherwise let the box
  // sink into the steeper part.
  if (collisions.climbingSlope) {
    const float directionX = SignOf(moveAmount.x);
    rayLength = std::abs(moveAmount.x) + skinWidth;
    engine::Vec2 origin =
        directionX == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
    origin.y += moveAmount.y;
    engine::RaycastHit2D hit = Cast(origin, {directionX, 0}, rayLength);
    if (hit) {
      const float slopeAngle = SlopeAngle(hit.normal);
      if (slopeAngle != collisions.slopeAngle) {
        moveAmount.x = (hit.distance - skinWidth) * directionX;
        collisions.slopeAngle = slopeAngle;
      }
    }
  }
}

void Controller2D::ClimbSlope(engine::Vec3& moveAmount, float slopeAngle) {
  // The wanted horizontal distance is laid along the slope, so climbing speed matches walking
  // speed.
  const float moveDistance = std::abs(moveAmount.x);
  const float climbY = std::sin(slopeAngle * kDegToRad) * moveDistance;
  // `climbingSlope` stays false here, so the caller goes on to treat the hit as a wall.
  if (moveAmount.y > climbY) return;  // jumping off the slope
  moveAmount.y = climbY;
  moveAmount.x = std::cos(slopeAngle * kDegToRad) * moveDistance * SignOf(moveAmount.x);
  // Set by hand: y now points up, so the vertical rays will not look for the ground.
  collisions.below = true;
  collisions.climbingSlope = true;
  collisions.slopeAngle = slopeAngle;
}

void Controller2D::DescendSlope(engine::Vec3& moveAmount) {
  const float directionX = SignOf(moveAmount.x);
  // The trailing corner is the one still over the slope when going downhill.
  const engine::Vec2 origin =
      directionX == -1 ? raycastOrigins.bottomRight : raycastOrigins.bottomLeft;
  engine::RaycastHit2D hit = Cast(origin, {0, -1}, engine::Physics2D::kInfinity);
  if (!hit) return;
  const float slopeAngle = SlopeAngle(hit.normal);
  if (slopeAngle == 0 || slopeAngle > maxDescendAngle) return;
  // A normal leaning the way of travel means the ground falls away: going right, (0.5, 0.87) is
  // downhill.
  if (SignOf(hit.normal.x) != directionX) return;
  const float moveDistance = std::abs(moveAmount.x);
  // The ray has no limit, so this tells a slope underfoot from one far below. At 45 degrees with a
  // step of 0.2, ground more than 0.2 down is left to falling.
  if (hit.distance - skinWidth > std::tan(slopeAngle * kDegToRad) * moveDistance) return;
  moveAmount.x = std::cos(slopeAngle * kDegToRad) * moveDistance * directionX;
  moveAmount.y -= std::sin(slopeAngle * kDegToRad) * moveDistance;
  collisions.slopeAngle = slopeAngle;
  collisions.descendingSlope = true;
  collisions.below = true;
}

void Controller2D::CheckGroundAhead() {
  // The origins date from before the translation, so the flag describes the edge of the box where
  // the move began.
  const engine::Vec2 origin =
      collisions.faceDir == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
  if (Cast(origin, {0, -1}, checkGroundAheadLength)) collisions.isGrounedAhead = true;
}

}  // namespace zuvo
