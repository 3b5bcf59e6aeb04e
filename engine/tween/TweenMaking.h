#pragma once
// Internal to engine/tween: the makers behind the presets, giving back the new record so that a
// caller setting more of it (the authored tween components) does not look the handle up again.
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

class GameObject;
class TweenManager;

// A lerp of `object`'s transform (the object is the target); null, logged, without an object.
TweenRecord* MakeTransformLerp(TweenManager& m, Tween& out, GameObject* object, TweenSink sink,
                               Vec3 to, uint8_t mask, float duration, const char* what);
// A lerp through `accessor` of `dims` floats from `to`; the caller binds it to a target.
TweenRecord& MakeAccessed(TweenManager& m, Tween& out, std::unique_ptr<TweenAccessor> accessor,
                          int dims, const float* to, uint8_t mask, float duration);

}  // namespace engine
