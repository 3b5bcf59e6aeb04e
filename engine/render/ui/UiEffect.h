#pragma once
// Base of the effects that rework a UI graphic's picture on the CPU (UIDissolve, UIShiny). While
// enabled, an effect adds itself to the Graphic on its object (an Image or a RawImage), which
// hands it the picture it is about to draw (the sprite's rectangle of its bitmap, or a plain
// white picture for an image without one) and draws what the effect returns instead. The result
// is kept and made again only when the effect's settings or the picture change; an effect that
// would change nothing at its current factor returns the picture itself.
//
// Playing: Play runs effectFactor from 0 to 1 over `duration` seconds of scaled time (unscaled
// with ignoreTimeScale), in Update; looping, it starts again after loopDelay seconds, else it
// stops at 1. Stop halts it where it is (Stop(true) also returns it to 0); Reset is Stop(true).
// playOnEnable plays each time the effect is enabled.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"

namespace engine {

class Bitmap;
class Graphic;

class UiEffect : public Component {
 public:
  float effectFactor = 0;
  float duration = 1;
  bool loop = false;
  float loopDelay = 0;
  bool playOnEnable = false;
  bool ignoreTimeScale = false;

  void Play(bool reset = true);
  void Stop(bool reset = false);
  void Reset() { Stop(true); }
  bool IsPlaying() const { return playing_; }
  float Progress() const { return effectFactor; }
  void SetEffectFactor(float f) { effectFactor = Clamp01(f); }

  // The picture to draw instead of `source` (`rect` in its pixels, then the result's).
  const Bitmap* Apply(const Bitmap* source, Rect& rect);
  // 64 x 64 opaque white: what an image without a sprite hands its effects.
  static const Bitmap* WhitePicture();

 protected:
  template <class T>
  static void DescribeEffect(FieldList<T>& f) {
    f.Field("effectFactor", static_cast<float T::*>(&UiEffect::effectFactor));
    f.Field("duration", static_cast<float T::*>(&UiEffect::duration));
    f.Field("loop", static_cast<bool T::*>(&UiEffect::loop));
    f.Field("loopDelay", static_cast<float T::*>(&UiEffect::loopDelay));
    f.Field("playOnEnable", static_cast<bool T::*>(&UiEffect::playOnEnable));
    f.Field("ignoreTimeScale", static_cast<bool T::*>(&UiEffect::ignoreTimeScale));
  }
  // Whether the effect changes the picture at its current settings.
  virtual bool Changes() const = 0;
  // Appends every setting the result depends on.
  virtual void AddSettings(std::vector<float>& key) const = 0;
  // Fills `out` (the size of `rect`) from the `rect` part of `source`.
  virtual void Make(const Bitmap& source, Rect rect, Bitmap& out) const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Ref<Graphic> graphic_;
  std::shared_ptr<Bitmap> result_;
  std::vector<float> key_;
  bool playing_ = false;
  float elapsed_ = 0;
  bool warned_ = false;
};

}  // namespace engine
