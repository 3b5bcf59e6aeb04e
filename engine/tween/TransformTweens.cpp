/*
 * Builds tween records that write a GameObject's position, scale or rotation. The public presets
 * pick a sink, and for lerps an axis mask, then hand over to a helper for the shape. The helpers
 * go through Make, which fills in the handle and ties the record to the object. End values are
 * then stored in the record itself; jump, path, punch and shake settings go to its cold part.
 * Without an object the handle stays empty and the parameters are dropped.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenMaking.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// One bit per component of `end`, so they combine: all three give 7, kX | kZ gives 5.
constexpr uint8_t kX = 1, kY = 2, kZ = 4;

// A tween on `object`'s transform, with the object as target; null when there is no object.
TweenRecord* Make(TweenManager& m, Tween& out, GameObject* object, TweenShape shape, TweenSink sink,
                  float duration, const char* what) {
  // Tested before the manager makes anything, so `out` stays as it was and no record is left
  // behind.
  if (!object) {
    Log::Warning(std::string("[TransformTweens] ") + what + " without an object; no tween");
    return nullptr;
  }
  TweenRecord& r = m.Make(shape, sink, 3, duration, out);
  r.object = object;
  // The lifeline goes with the raw pointer: it can tell whether the object still exists, which the
  // pointer alone cannot.
  r.life = object->Life();
  // Shakes and punches carry their own rhythm in the waypoints; an ease would bunch it up.
  if (shape == TweenShape::Offsets) r.ease = EaseFunctionOf(Ease::Linear);
  return &r;
}

// Uses the manager that is current at the time of the call; MakeTransformLerp takes one from its
// caller instead.
TweenRecord* Make(Tween& out, GameObject* object, TweenShape shape, TweenSink sink, float duration,
                  const char* what) {
  return Make(TweenManager::Current(), out, object, shape, sink, duration, what);
}

// The returned record is not needed, since a plain lerp has nothing more to store; with no object
// `t` goes back empty.
Tween Lerp(GameObject* object, TweenSink sink, Vec3 to, uint8_t mask, float duration,
           const char* what) {
  Tween t;
  MakeTransformLerp(TweenManager::Current(), t, object, sink, to, mask, duration, what);
  return t;
}

Tween Jump(GameObject* object, TweenSink sink, Vec3 to, float power, int jumps, float duration) {
  Tween t;
  if (TweenRecord* r = Make(t, object, TweenShape::Jump, sink, duration, "jump")) {
    r->end[0] = to.x;
    r->end[1] = to.y;
    r->end[2] = to.z;
    TweenCold& c = r->Cold();
    c.jumpPower = power;
    // Zero and negative counts become one hop, so 0 and -2 are both stored as 1.
    c.jumpCount = jumps > 0 ? jumps : 1;
  }
  return t;
}

// Takes the points by value and moves them on, so the record has its own list and the caller's
// vector may change or go away.
Tween Path(GameObject* object, TweenSink sink, std::vector<Vec3> points, float duration,
           PathType type) {
  Tween t;
  if (TweenRecord* r = Make(t, object, TweenShape::Path, sink, duration, "path")) {
    TweenCold& c = r->Cold();
    c.points = std::move(points);
    c.catmullRom = type == PathType::CatmullRom;
  }
  return t;
}

// Shares TweenShape::Offsets with Shake, and the `punch` flag tells the two apart. Here `end` is
// not a destination but the direction and size of the push.
Tween Punch(GameObject* object, TweenSink sink, Vec3 punch, float duration, int vibrato,
            float elasticity) {
  Tween t;
  if (TweenRecord* r = Make(t, object, TweenShape::Offsets, sink, duration, "punch")) {
    r->end[0] = punch.x;
    r->end[1] = punch.y;
    r->end[2] = punch.z;
    TweenCold& c = r->Cold();
    c.punch = true;
    c.vibrato = vibrato;
    c.elasticity = elasticity;
  }
  return t;
}

// `end` carries the strength per axis. The settings are copied field by field, so the caller's
// ShakeSettings need not outlive the call and a temporary will do.
Tween Shake(GameObject* object, TweenSink sink, float duration, const ShakeSettings& s) {
  Tween t;
  if (TweenRecord* r = Make(t, object, TweenShape::Offsets, sink, duration, "shake")) {
    r->end[0] = s.strength.x;
    r->end[1] = s.strength.y;
    r->end[2] = s.strength.z;
    TweenCold& c = r->Cold();
    c.punch = false;
    c.vibrato = s.vibrato;
    c.randomness = s.randomness;
    c.snapping = s.snapping;
    c.fadeOut = s.fadeOut;
  }
  return t;
}

// Calls MakeTransformLerp rather than Lerp because it needs the record afterwards to store the
// mode. From 350 to 10 degrees, Shortest turns 20 forward, while Beyond360 goes 340 back.
Tween Rotate(GameObject* object, TweenSink sink, Vec3 euler, float duration, RotateMode mode) {
  Tween t;
  if (TweenRecord* r = MakeTransformLerp(TweenManager::Current(), t, object, sink, euler,
                                         kX | kY | kZ, duration, "rotate"))
    r->shortestRotation = mode == RotateMode::Shortest;
  return t;
}

}  // namespace

// Sits outside the anonymous namespace, so other tween code can call it with a manager of its own.
// Returns the record for further settings, or null without an object, in which case `out` is left
// untouched.
TweenRecord* MakeTransformLerp(TweenManager& m, Tween& out, GameObject* object, TweenSink sink,
                               Vec3 to, uint8_t mask, float duration, const char* what) {
  TweenRecord* r = Make(m, out, object, TweenShape::Lerp, sink, duration, what);
  if (r) {
    r->end[0] = to.x;
    r->end[1] = to.y;
    r->end[2] = to.z;
    r->mask = mask;
  }
  return r;
}

Tween TweenMove(GameObject* o, Vec3 to, float d) {
  return Lerp(o, TweenSink::Position, to, kX | kY | kZ, d, "move");
}
// The zeros only fill the vector: mask kX names x as the one axis to animate. The other
// single-axis presets work the same way.
Tween TweenMoveX(GameObject* o, float to, float d) {
  return Lerp(o, TweenSink::Position, {to, 0, 0}, kX, d, "move");
}
Tween TweenMoveY(GameObject* o, float to, float d) {
  return Lerp(o, TweenSink::Position, {0, to, 0}, kY, d, "move");
}
Tween TweenMoveZ(GameObject* o, float to, float d) {
  return Lerp(o, TweenSink::Position, {0, 0, to}, kZ, d, "move");
}
Tween TweenLocalMove(GameObject* o, Vec3 to, float d) {
  return Lerp(o, TweenSink::LocalPosition, to, kX | kY | kZ, d, "move");
}
Tween TweenLocalMoveX(GameObject* o, float to, float d) {
  return Lerp(o, TweenSink::LocalPosition, {to, 0, 0}, kX, d, "move");
}
Tween TweenLocalMoveY(GameObject* o, float to, float d) {
  return Lerp(o, TweenSink::LocalPosition, {0, to, 0}, kY, d, "move");
}
Tween TweenLocalMoveZ(GameObject* o, float to, float d) {
  return Lerp(o, TweenSink::LocalPosition, {0, 0, to}, kZ, d, "move");
}

Tween TweenJump(GameObject* o, Vec3 to, float power, int jumps, float d) {
  return Jump(o, TweenSink::Position, to, power, jumps, d);
}
Tween TweenLocalJump(GameObject* o, Vec3 to, float power, int jumps, float d) {
  return Jump(o, TweenSink::LocalPosition, to, power, jumps, d);
}

// The parameter is an lvalue here, so without std::move the whole list would be copied once more
// on its way to the record.
Tween TweenPath(GameObject* o, std::vector<Vec3> points, float d, PathType type) {
  return Path(o, TweenSink::Position, std::move(points), d, type);
}
Tween TweenLocalPath(GameObject* o, std::vector<Vec3> points, float d, PathType type) {
  return Path(o, TweenSink::LocalPosition, std::move(points), d, type);
}

Tween TweenScale(GameObject* o, Vec3 to, float d) {
  return Lerp(o, TweenSink::LocalScale, to, kX | kY | kZ, d, "scale");
}
// Sets all three mask bits, unlike the single-axis presets, so a `to` of 2 ends at {2, 2, 2}.
Tween TweenScale(GameObject* o, float to, float d) {
  return Lerp(o, TweenSink::LocalScale, {to, to, to}, kX | kY | kZ, d, "scale");
}
Tween TweenScaleX(GameObject* o, float to, float d) {
  return Lerp(o, TweenSink::LocalScale, {to, 0, 0}, kX, d, "scale");
}
Tween TweenScaleY(GameObject* o, float to, float d) {
  return Lerp(o, TweenSink::LocalScale, {0, to, 0}, kY, d, "scale");
}
Tween TweenScaleZ(GameObject* o, float to, float d) {
  return Lerp(o, TweenSink::LocalScale, {0, 0, to}, kZ, d, "scale");
}

Tween TweenRotate(GameObject* o, Vec3 euler, float d, RotateMode mode) {
  return Rotate(o, TweenSink::WorldEuler, euler, d, mode);
}
Tween TweenLocalRotate(GameObject* o, Vec3 euler, float d, RotateMode mode) {
  return Rotate(o, TweenSink::LocalEuler, euler, d, mode);
}

Tween TweenPunchPosition(GameObject* o, Vec3 punch, float d, int vibrato, float elasticity) {
  return Punch(o, TweenSink::LocalPosition, punch, d, vibrato, elasticity);
}
Tween TweenPunchScale(GameObject* o, Vec3 punch, float d, int vibrato, float elasticity) {
  return Punch(o, TweenSink::LocalScale, punch, d, vibrato, elasticity);
}
Tween TweenPunchRotation(GameObject* o, Vec3 punch, float d, int vibrato, float elasticity) {
  return Punch(o, TweenSink::LocalEuler, punch, d, vibrato, elasticity);
}

Tween TweenShakePosition(GameObject* o, float d, const ShakeSettings& s) {
  return Shake(o, TweenSink::LocalPosition, d, s);
}
Tween TweenShakeScale(GameObject* o, float d, const ShakeSettings& s) {
  return Shake(o, TweenSink::LocalScale, d, s);
}
// The sink takes Euler degrees, so the default strength of {1, 1, 1} means one degree on each of
// the three axes.
Tween TweenShakeRotation(GameObject* o, float d, const ShakeSettings& s) {
  return Shake(o, TweenSink::LocalEuler, d, s);
}

}  // namespace engine
