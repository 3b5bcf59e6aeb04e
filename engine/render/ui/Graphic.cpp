#include "engine/render/ui/Graphic.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
double Now() {
  return Engine::Current().Time().UnscaledTimeSeconds();
}
}  // namespace

Color Graphic::Tint() const {
  if (tintDuration_ <= 0) return tintTo_;
  float t = float((Now() - tintStart_) / tintDuration_);
  return t >= 1 ? tintTo_ : Color::Lerp(tintFrom_, tintTo_, t < 0 ? 0 : t);
}

void Graphic::CrossFadeColor(Color target, float duration) {
  tintFrom_ = Tint();
  tintTo_ = target;
  tintDuration_ = duration > 0 ? duration : 0;
  tintStart_ = Now();
}

}  // namespace engine
