#include "engine/render/ui/Graphic.h"

namespace engine {

void Graphic::CrossFadeColor(Color target, float duration) {
  if (duration <= 0) {
    tint_ = tintFrom_ = tintTo_ = target;
    tintDuration_ = tintTime_ = 0;
    return;
  }
  tintFrom_ = tint_;
  tintTo_ = target;
  tintTime_ = 0;
  tintDuration_ = duration;
}

void Graphic::StepTint(float dt) {
  if (tintDuration_ <= 0) return;
  tintTime_ += dt;
  float t = tintTime_ / tintDuration_;
  if (t >= 1) {
    tint_ = tintTo_;
    tintDuration_ = 0;
  } else {
    tint_ = Color::Lerp(tintFrom_, tintTo_, t);
  }
}

}  // namespace engine
