/*
 * Drives effectFactor over time and caches the reworked picture. Update only moves the factor; the
 * pixels are made in Apply, when the graphic asks for them and the key of source, rectangle and
 * settings differs from the last one. OnEnable and OnDisable add the effect to the graphic and
 * take it off again.
 */
#include "engine/render/ui/UiEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/ui/Graphic.h"

namespace engine {

const Bitmap* UiEffect::WhitePicture() {
  static std::shared_ptr<Bitmap> white = [] {
    auto b = Bitmap::Create(64, 64);
    if (b) b->Fill(0xFFFFFFFFu);
    return b;
  }();
  return white.get();
}

void UiEffect::Play(bool reset) {
  playing_ = true;
  if (reset) {
    elapsed_ = 0;
    effectFactor = 0;
  } else {
    // Picks up from the current factor: at 0.25 with a duration of 2, playing resumes at 0.5
    // seconds.
    elapsed_ = effectFactor * duration;
  }
}

void UiEffect::Stop(bool reset) {
  playing_ = false;
  if (reset) {
    elapsed_ = 0;
    effectFactor = 0;
  }
}

void UiEffect::OnEnable() {
  if (auto* g = GetComponent<Graphic>()) {
    graphic_.Reset(g);
    g->AddEffect(this);
  } else if (!warned_) {
    warned_ = true;
    Log::Warning("[" + TypeName() + "] " + ToUtf8(gameObject()->Name()) +
                 ": no image on the object to work on");
  }
  if (playOnEnable) Play(true);
}

void UiEffect::OnDisable() {
  if (Graphic* g = graphic_.Get()) g->RemoveEffect(this);
  graphic_.Reset();
}

void UiEffect::Update() {
  if (!playing_) return;
  auto& time = Engine::Current().Time();
  elapsed_ += ignoreTimeScale ? time.UnscaledDeltaTime() : time.DeltaTime();
  // A duration of zero or less becomes a tiny one, so the division below is defined and the run
  // ends almost at once.
  float d = duration > 0 ? duration : 1e-6f;
  if (elapsed_ < d) {
    // Negative time is the pause between loops: the factor shows 1 for the frame that ends a run,
    // then 0 until the delay has passed.
    effectFactor = elapsed_ < 0 ? 0 : elapsed_ / d;
    return;
  }
  effectFactor = 1;
  if (loop)
    elapsed_ = -loopDelay;
  else
    playing_ = false;
}

// The returned bitmap stays owned by the effect, and the next remake writes over it or replaces
// it, so callers should not keep the pointer.
const Bitmap* UiEffect::Apply(const Bitmap* source, Rect& rect) {
  if (!source || !Changes()) return source;
  int w = int(rect.width), h = int(rect.height);
  if (w <= 0 || h <= 0) return source;
  thread_local std::vector<float> key;
  key.clear();
  // A float holds whole numbers exactly only up to 24 bits, so the id goes in as two 24-bit
  // pieces; as one float, different ids could compare equal.
  key.insert(key.end(), {float(source->Id() & 0xFFFFFF), float((source->Id() >> 24) & 0xFFFFFF),
                         float(source->Version()), rect.x, rect.y, rect.width, rect.height});
  AddSettings(key);
  if (!result_ || key != key_) {
    if (!result_ || result_->Width() != w || result_->Height() != h) result_ = Bitmap::Create(w, h);
    if (!result_) return source;
    Make(*source, rect, *result_);
    result_->Touch();
    key_ = key;
  }
  rect = {0, 0, float(w), float(h)};
  return result_.get();
}

}  // namespace engine
