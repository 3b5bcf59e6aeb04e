/*
 * Turns calls on a handle into reads and writes of the record it names. Each call looks the record
 * up anew through the weak manager pointer, so a stale handle answers false or 0 and its setters
 * just return the handle. Settings and callbacks are written straight into the record, where the
 * manager finds them; restart, complete, kill and goto are passed to the manager by slot. Control
 * calls also refuse nested tweens, which most settings still accept.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// The manager is held for the length of the call, so a callback cannot pull it away.
struct Access {
  std::shared_ptr<TweenManager> manager;
  TweenRecord* record = nullptr;
  explicit operator bool() const { return record != nullptr; }
};

}  // namespace

// Declares `name` and leaves its record null when the manager is gone or finds nothing for this
// slot and generation. The lookup uses `m` before it is moved into `name`, which then holds the
// manager until the calling method returns.
#define TWEEN_ACCESS(name)                     \
  Access name;                                 \
  if (auto m = manager_.lock()) {              \
    name.record = m->Find(slot_, generation_); \
    name.manager = std::move(m);               \
  }

// Control of a tween inside a sequence goes through the sequence.
#define TWEEN_CONTROL(name)                                                               \
  TWEEN_ACCESS(name)                                                                      \
  if (!name) return;                                                                      \
  if (name.record->nested) {                                                              \
    Log::Warning("[Tween] a tween inside a sequence is controlled through its sequence"); \
    return;                                                                               \
  }

bool Tween::IsActive() const {
  TWEEN_ACCESS(a)
  return static_cast<bool>(a);
}

bool Tween::IsPlaying() const {
  TWEEN_ACCESS(a)
  return a && a.record->playing && !a.record->complete;
}

bool Tween::IsComplete() const {
  TWEEN_ACCESS(a)
  return a && a.record->complete;
}

// An endless tween of zero length is kept out of the infinity case and goes through Span() like a
// finite one.
float Tween::Duration(bool includeLoops) const {
  TWEEN_ACCESS(a)
  if (!a) return 0;
  if (!includeLoops) return a.record->duration;
  if (a.record->loops < 0 && a.record->duration > 0) return std::numeric_limits<float>::infinity();
  return static_cast<float>(a.record->Span());
}

// A nested tween's time is returned as it is. Otherwise the time includes the delay, which is
// taken off: with a delay of 2, time 1.5 gives 0 and time 5 gives 3.
float Tween::Elapsed() const {
  TWEEN_ACCESS(a)
  if (!a) return 0;
  const TweenRecord& r = *a.record;
  return static_cast<float>(r.nested ? r.time : std::max(0.0, r.time - r.delay));
}

int Tween::CompletedLoops() const {
  TWEEN_ACCESS(a)
  if (!a) return 0;
  return a.record->complete ? a.record->loops : a.record->loopIndex;
}

Tween& Tween::SetEase(Ease ease) {
  return SetEase(EaseFunctionOf(ease), 0, 0);
}

Tween& Tween::SetEase(Ease ease, float a, float b) {
  return SetEase(EaseFunctionOf(ease), a, b);
}

// A null function is replaced by linear instead of being stored. Both parameters are overwritten
// on each call, so values from an earlier SetEase do not linger.
Tween& Tween::SetEase(EaseFunction ease, float a, float b) {
  TWEEN_ACCESS(x)
  if (x) {
    x.record->ease = ease ? ease : EaseFunctionOf(Ease::Linear);
    x.record->easeA = a;
    x.record->easeB = b;
  }
  return *this;
}

// Counts are normalised: -5 is stored as -1, and 0 as 1. When endless loops are refused, the loop
// type stays as it was too.
Tween& Tween::SetLoops(int loops, LoopType type) {
  TWEEN_ACCESS(a)
  if (a) {
    if (a.record->nested && loops < 0) {
      Log::Warning("[Tween] endless loops cannot play inside a sequence; ignored");
      return *this;
    }
    a.record->loops = loops < 0 ? -1 : std::max(1, loops);
    a.record->loopType = type;
  }
  return *this;
}

// Negative and NaN delays both fail the comparison and become 0.
Tween& Tween::SetDelay(float seconds) {
  TWEEN_ACCESS(a)
  if (a) a.record->delay = seconds > 0 ? seconds : 0;
  return *this;
}

// Both halves are replaced, so a text id clears an object id set earlier, and the other way round.
Tween& Tween::SetId(TweenId id) {
  TWEEN_ACCESS(a)
  if (a) {
    TweenCold& c = a.record->Cold();
    c.id = std::move(id.text);
    c.idObject = std::move(id.object);
  }
  return *this;
}

Tween& Tween::SetTarget(const Object* target) {
  return SetTargetLife(target ? target->Life() : std::shared_ptr<Lifeline>());
}

Tween& Tween::SetTargetLife(const std::shared_ptr<Lifeline>& life) {
  TWEEN_ACCESS(a)
  if (a) {
    // `object` and `life` must go on describing the same object. Passing that object's own
    // lifeline again is accepted; another one, or null, is refused.
    if (a.record->object && life != a.record->life) {
      Log::Warning("[Tween] a transform tween keeps its object as target; use SetLink");
      return *this;
    }
    a.record->life = life;
  }
  return *this;
}

Tween& Tween::SetLink(const Object* link) {
  return SetLinkLife(link ? link->Life() : std::shared_ptr<Lifeline>());
}

// A null life removes the link and clears `linked` with it.
Tween& Tween::SetLinkLife(const std::shared_ptr<Lifeline>& life) {
  TWEEN_ACCESS(a)
  if (a) {
    a.record->link = life;
    a.record->linked = static_cast<bool>(life);
  }
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  TWEEN_ACCESS(a)
  if (a) a.record->relative = relative;
  return *this;
}

Tween& Tween::SetClock(TweenClock clock) {
  TWEEN_ACCESS(a)
  if (a) a.record->unscaled = clock == TweenClock::Unscaled;
  return *this;
}

// Negative and NaN factors are stored as 0, so playback cannot be reversed this way.
Tween& Tween::SetTimeScale(float scale) {
  TWEEN_ACCESS(a)
  if (a) a.record->timeScale = scale > 0 ? scale : 0;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  TWEEN_ACCESS(a)
  if (a) a.record->autoKill = autoKill;
  return *this;
}

// Only raises a flag, because the target's value is not read until the tween starts. The overloads
// that take a value set `hasFrom` through SetFrom instead.
Tween& Tween::From() {
  TWEEN_ACCESS(a)
  if (a) a.record->from = true;
  return *this;
}

Tween& Tween::From(float value) {
  return SetFrom(&value, 1);
}

Tween& Tween::From(Vec2 value) {
  const float v[2] = {value.x, value.y};
  return SetFrom(v, 2);
}

Tween& Tween::From(Vec3 value) {
  const float v[3] = {value.x, value.y, value.z};
  return SetFrom(v, 3);
}

Tween& Tween::From(Color value) {
  const float v[4] = {value.r, value.g, value.b, value.a};
  return SetFrom(v, 4);
}

// Fills all four components whatever the caller passed: a Vec2 {3, 4} gives 3, 4, 0, 0. A refused
// call leaves the start values and `hasFrom` unchanged.
Tween& Tween::SetFrom(const float* value, int dims) {
  TWEEN_ACCESS(a)
  if (!a) return *this;
  TweenRecord& r = *a.record;
  if (r.started || (r.shape != TweenShape::Lerp && r.shape != TweenShape::Jump)) {
    Log::Warning("[Tween] a start value goes before the first step, on a plain tween; ignored");
    return *this;
  }
  // A single float sets every component (a uniform scale from 0, say).
  for (int i = 0; i < 4; ++i) r.start[i] = dims == 1 ? value[0] : (i < dims ? value[i] : 0.f);
  r.hasFrom = true;
  return *this;
}

namespace {
// Keeps the bit in `callbacks` in step with the stored function, so a set bit means there is one
// to call. An empty function clears the bit and overwrites the old callback, which is how a
// callback is removed.
void SetCallback(TweenRecord& r, std::function<void()> TweenCold::*field, TweenCallbackBit bit,
                 std::function<void()> callback) {
  if (callback)
    r.callbacks |= bit;
  else
    r.callbacks &= static_cast<uint8_t>(~bit);
  r.Cold().*field = std::move(callback);
}
}  // namespace

Tween& Tween::OnStart(std::function<void()> callback) {
  TWEEN_ACCESS(a)
  if (a) SetCallback(*a.record, &TweenCold::onStart, kOnStart, std::move(callback));
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  TWEEN_ACCESS(a)
  if (a) SetCallback(*a.record, &TweenCold::onUpdate, kOnUpdate, std::move(callback));
  return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
  TWEEN_ACCESS(a)
  if (a) SetCallback(*a.record, &TweenCold::onStepComplete, kOnStepComplete, std::move(callback));
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  TWEEN_ACCESS(a)
  if (a) SetCallback(*a.record, &TweenCold::onComplete, kOnComplete, std::move(callback));
  return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
  TWEEN_ACCESS(a)
  if (a) SetCallback(*a.record, &TweenCold::onKill, kOnKill, std::move(callback));
  return *this;
}

// TWEEN_CONTROL returns from the method when there is nothing to control, so it fits void methods
// only, and the code after it can use `a` unchecked.
void Tween::Play() {
  TWEEN_CONTROL(a)
  a.record->playing = true;
}

void Tween::Pause() {
  TWEEN_CONTROL(a)
  a.record->playing = false;
}

void Tween::TogglePause() {
  TWEEN_CONTROL(a)
  a.record->playing = !a.record->playing;
}

void Tween::Restart(bool includeDelay) {
  TWEEN_CONTROL(a)
  a.manager->RestartSlot(slot_, includeDelay, true);
}

// Same path as Restart, with the delay included but without playing.
void Tween::Rewind() {
  TWEEN_CONTROL(a)
  a.manager->RestartSlot(slot_, true, false);
}

void Tween::Complete() {
  TWEEN_CONTROL(a)
  a.manager->CompleteSlot(slot_);
}

// The slot alone is enough here, as the lookup has just matched the generation.
void Tween::Kill(bool complete) {
  TWEEN_CONTROL(a)
  a.manager->KillSlot(slot_, complete);
}

void Tween::Goto(float seconds, bool play) {
  TWEEN_CONTROL(a)
  a.manager->GotoSlot(slot_, seconds, play);
}

// Captures a copy of the handle, so the wait does not depend on the original staying around. Both
// tests are needed: with auto-kill the finished tween is gone, without it the tween stays active
// and only IsComplete turns true. An empty handle meets the condition at once.
WaitAwaiter Tween::WaitForCompletion() const {
  Tween self = *this;
  return Until([self] { return !self.IsActive() || self.IsComplete(); });
}

#undef TWEEN_CONTROL
#undef TWEEN_ACCESS

}  // namespace engine
