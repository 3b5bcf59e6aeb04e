#pragma once
// A placement relative to the parent: position, rotation (a quaternion x, y, z, w) and scale.
// Content records use it for stroke and fruit positions and for animation start and end points.
#include "data/ContentReader.h"
#include "engine/core/Math.h"

namespace zuvo {

struct ConfigTran {
  engine::Vec3 LocalPosition{0, 0, 0};
  engine::Vec4 LocalRotation{0, 0, 0, 1};
  engine::Vec3 LocalScale{1, 1, 1};

  void Describe(ContentReader& r) {
    r.Field("LocalPosition", LocalPosition)
        .Field("LocalRotation", LocalRotation)
        .Field("LocalScale", LocalScale);
  }
};

}  // namespace zuvo
