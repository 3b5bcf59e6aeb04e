#pragma once
// Tween presets on a GameObject's transform. Each makes a tween in the current engine's manager
// with the object as target (so it dies with the object and Kill(object) finds it) and returns
// its handle; the start value is read when the tween starts, after its delay. A null object logs
// and gives an empty handle. Angles are Euler degrees; world rotation is the 2D case (world z,
// local x and y). Shake and punch work on local values, play linearly unless given an ease,
// and end where they began.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class RotateMode : uint8_t {
  Shortest,   // each angle takes the short way round (at most 180 degrees)
  Beyond360,  // straight to the given angles: -360 is one full turn
};

enum class PathType : uint8_t { Linear, CatmullRom };

struct ShakeSettings {
  Vec3 strength{1, 1, 1};
  int vibrato = 10;       // swings per second
  float randomness = 90;  // 0..180 degrees of turn away from the opposite direction
  bool snapping = false;  // whole units only
  bool fadeOut = true;    // swings shrink towards the end
};

// ---- position ----
Tween TweenMove(GameObject* object, Vec3 to, float duration);
Tween TweenMoveX(GameObject* object, float to, float duration);
Tween TweenMoveY(GameObject* object, float to, float duration);
Tween TweenMoveZ(GameObject* object, float to, float duration);
Tween TweenLocalMove(GameObject* object, Vec3 to, float duration);
Tween TweenLocalMoveX(GameObject* object, float to, float duration);
Tween TweenLocalMoveY(GameObject* object, float to, float duration);
Tween TweenLocalMoveZ(GameObject* object, float to, float duration);
// `jumps` hops of height `power` on the way (y is up).
Tween TweenJump(GameObject* object, Vec3 to, float power, int jumps, float duration);
Tween TweenLocalJump(GameObject* object, Vec3 to, float power, int jumps, float duration);
// Through `points` after the current position.
Tween TweenPath(GameObject* object, std::vector<Vec3> points, float duration,
                PathType type = PathType::CatmullRom);
Tween TweenLocalPath(GameObject* object, std::vector<Vec3> points, float duration,
                     PathType type = PathType::CatmullRom);

// ---- scale (local); SetRelative() makes `to` an amount added to the current scale ----
Tween TweenScale(GameObject* object, Vec3 to, float duration);
Tween TweenScale(GameObject* object, float to, float duration);  // all three axes
Tween TweenScaleX(GameObject* object, float to, float duration);
Tween TweenScaleY(GameObject* object, float to, float duration);
Tween TweenScaleZ(GameObject* object, float to, float duration);

// ---- rotation ----
Tween TweenRotate(GameObject* object, Vec3 euler, float duration,
                  RotateMode mode = RotateMode::Shortest);
Tween TweenLocalRotate(GameObject* object, Vec3 euler, float duration,
                       RotateMode mode = RotateMode::Shortest);

// ---- punch: out by `punch` and swinging back ----
Tween TweenPunchPosition(GameObject* object, Vec3 punch, float duration, int vibrato = 10,
                         float elasticity = 1);
Tween TweenPunchScale(GameObject* object, Vec3 punch, float duration, int vibrato = 10,
                      float elasticity = 1);
Tween TweenPunchRotation(GameObject* object, Vec3 punch, float duration, int vibrato = 10,
                         float elasticity = 1);

// ---- shake: random swings from engine::Random ----
Tween TweenShakePosition(GameObject* object, float duration, const ShakeSettings& settings = {});
Tween TweenShakeScale(GameObject* object, float duration, const ShakeSettings& settings = {});
// Rotation shakes of a 2D object usually want strength {0, 0, degrees}.
Tween TweenShakeRotation(GameObject* object, float duration, const ShakeSettings& settings = {});

}  // namespace engine
