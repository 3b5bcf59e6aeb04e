/*
 * Keeps a graphic's tint fade and its lists of effects and shadows. The tint is computed from the
 * clock when asked for, so no update per frame is needed.
 */
#include "engine/render/ui/Graphic.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Bitmap.h"
#include "engine/render/ui/Shadow.h"
#include "engine/render/ui/UiEffect.h"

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
  // Taken before the other fields change, so a fade begun halfway through another continues from
  // the colour now showing.
  tintFrom_ = Tint();
  tintTo_ = target;
  tintDuration_ = duration > 0 ? duration : 0;
  tintStart_ = Now();
}

void Graphic::AddEffect(UiEffect* effect) {
  // Removing first prevents duplicates and moves an effect added again to the end; references that
  // have gone empty are dropped too.
  RemoveEffect(effect);
  effects_.emplace_back(effect);
}

void Graphic::RemoveEffect(UiEffect* effect) {
  std::erase_if(effects_, [effect](const Ref<UiEffect>& e) { return !e || e.Get() == effect; });
}

void Graphic::AddShadow(Shadow* shadow) {
  RemoveShadow(shadow);
  shadows_.emplace_back(shadow);
}

void Graphic::RemoveShadow(Shadow* shadow) {
  std::erase_if(shadows_, [shadow](const Ref<Shadow>& s) { return !s || s.Get() == shadow; });
}

const Bitmap* Graphic::ApplyEffects(const Bitmap* source, Rect& rect) {
  if (!source) {
    source = UiEffect::WhitePicture();
    rect = {0, 0, float(source->Width()), float(source->Height())};
  }
  // Each enabled effect works on the previous one's picture and rectangle, so the order of adding
  // matters.
  for (auto& e : effects_)
    if (UiEffect* effect = e.Get(); effect && effect->IsActiveAndEnabled())
      source = effect->Apply(source, rect);
  return source;
}

}  // namespace engine
