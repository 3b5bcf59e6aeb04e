#pragma once
// A handle to one tween (or sequence) held by a TweenManager. The handle is small and copyable and
// never owns the tween: the manager does, and frees it once it is killed. Every call on a handle
// whose tween is gone (killed, or its engine destroyed) does nothing and queries answer "not
// active", so callers may keep handles freely.
//
// Lifecycle of a tween, stepped by its manager in the Update phase:
//   made          -> plays from the next tween step on (Pause() before then keeps it waiting)
//   delay         -> counts down; nothing is read or written yet
//   start         -> reads the start value from its getter, then OnStart
//   running       -> each step writes the eased value, then OnUpdate; OnStepComplete per loop
//   complete      -> OnComplete; then killed (OnKill) unless SetAutoKill(false)
// A tween whose target or link object is destroyed is killed before it would touch it.
// Settings (ease, loops, delay, relative, from) belong before the first step; ease and loops may
// still change later and take effect from the next step.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenManager;

enum class LoopType : uint8_t {
  Restart,      // each loop starts over from the start value
  Yoyo,         // odd loops run backwards: two loops go there and back
  Incremental,  // each loop continues from where the last one ended
};

enum class TweenClock : uint8_t { Scaled, Unscaled };

// What kill, complete, pause and friends select tweens by: a text id, or an object, which matches
// tweens whose target is that object and tweens whose id was set to that object.
// Objects are known by their lifeline, so an id still names a destroyed object safely.
struct TweenId {
  TweenId(const char* text) : text(text ? text : "") {}
  TweenId(std::string text) : text(std::move(text)) {}
  TweenId(const Object* object) {
    if (object) this->object = object->Life();
  }
  template <class T>
  TweenId(const Ref<T>& ref) : object(ref.Lifeline_()) {}

  bool IsEmpty() const { return text.empty() && !object; }

  std::string text;
  std::shared_ptr<Lifeline> object;
};

class Tween {
 public:
  Tween() = default;

  // ---- queries ----
  bool IsActive() const;    // made and not killed yet
  bool IsPlaying() const;   // active, not paused, not complete
  bool IsComplete() const;  // ran all its loops (only visible with auto-kill off)
  // One loop, or all loops (-1 loops: infinity), without the delay.
  float Duration(bool includeLoops = true) const;
  // Time played since the start (after the delay), all loops included.
  float Elapsed() const;
  int CompletedLoops() const;

  // ---- settings; each returns the handle for chaining ----
  Tween& SetEase(Ease ease);
  // a: overshoot (back) or amplitude (elastic); b: period (elastic). 0 keeps the default.
  Tween& SetEase(Ease ease, float a, float b = 0);
  Tween& SetEase(EaseFunction ease, float a = 0, float b = 0);
  // loops: 1 plays once, -1 for ever. Endless loops cannot go into a sequence.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  Tween& SetId(TweenId id);
  // The object the tween animates: selects it in Kill / IsTweening, and the tween dies with it.
  Tween& SetTarget(const Object* target);
  template <class T>
  Tween& SetTarget(const Ref<T>& target) {
    return SetTargetLife(target.Lifeline_());
  }
  // One more object the tween dies with (it does not select the tween).
  Tween& SetLink(const Object* link);
  template <class T>
  Tween& SetLink(const Ref<T>& link) {
    return SetLinkLife(link.Lifeline_());
  }
  // The end value is read as an offset from the start value.
  Tween& SetRelative(bool relative = true);
  Tween& SetClock(TweenClock clock);
  // Speed factor on top of the clock (2 plays twice as fast).
  Tween& SetTimeScale(float scale);
  Tween& SetAutoKill(bool autoKill);
  // Plays from the given end value back to the value the target has when the tween starts.
  Tween& From();
  // Plays from this value to the end value instead of from the target's value.
  Tween& From(float value);
  Tween& From(Vec2 value);
  Tween& From(Vec3 value);
  Tween& From(Color value);

  // ---- callbacks; run inside the manager's step. One of each; setting again replaces it. ----
  // Exceptions they throw are logged and go no further.
  Tween& OnStart(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnStepComplete(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnKill(std::function<void()> callback);

  // ---- control ----
  void Play();
  void Pause();
  void TogglePause();
  // Back to the start values and plays again (with the delay unless told otherwise).
  void Restart(bool includeDelay = true);
  // Back to the start values, paused.
  void Rewind();
  // Jumps to the end and runs OnComplete. An endless tween finishes its current loop (a yoyo one
  // also the way back).
  void Complete();
  void Kill(bool complete = false);
  // Jumps to `seconds` after the start (loops included) and plays or pauses from there.
  void Goto(float seconds, bool play = false);

  // For tasks: `co_await tween.WaitForCompletion();` resumes once it completed or was killed.
  WaitAwaiter WaitForCompletion() const;

  bool operator==(const Tween& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }

 protected:
  friend class TweenManager;
  friend class Sequence;
  Tween(std::weak_ptr<TweenManager> manager, uint32_t slot, uint32_t generation)
      : manager_(std::move(manager)), slot_(slot), generation_(generation) {}
  Tween& SetTargetLife(const std::shared_ptr<Lifeline>& life);
  Tween& SetLinkLife(const std::shared_ptr<Lifeline>& life);
  Tween& SetFrom(const float* value, int dims);

  std::weak_ptr<TweenManager> manager_;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
