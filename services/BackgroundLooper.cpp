/*
 * Every frame moves x left by distance; a step that would reach or pass limitX becomes a jump to
 * initPos, y and z included.
 */
#include "services/BackgroundLooper.h"

#include "engine/core/GameObject.h"

namespace zuvo {

void BackgroundLooper::Describe(engine::FieldList<BackgroundLooper>& f) {
  f.Field("distance", &BackgroundLooper::distance)
      .Field("limitX", &BackgroundLooper::limitX)
      .Field("initPos", &BackgroundLooper::initPos);
}

void BackgroundLooper::Update() {
  engine::Vec3 p = gameObject()->LocalPosition();
  p.x -= distance;
  gameObject()->SetLocalPosition(p.x <= limitX ? initPos : p);
}

}  // namespace zuvo
