#pragma once
// A tween made of other tweens and callbacks laid out on one timeline. Tweens put into a sequence
// belong to it from then on: the sequence plays them, its loops, delay, clock, time scale and
// callbacks apply to the whole (its own ease is not used), and they are controlled through the
// sequence only. Settle a tween (duration, delay, loops) before adding it: its place is fixed then.
//
// Layout (all before the sequence's first step; later changes are logged and ignored):
//   Append(t)            t starts where the sequence currently ends
//   Join(t)              t starts with the tween added last
//   Insert(at, t)        t starts at `at` seconds
//   Prepend(t)           t starts at 0, everything else moves back by its length
//   AppendInterval(s) / PrependInterval(s)   empty time at the end / the start
//   AppendCallback(f) / InsertCallback(at, f)   f runs when the play head passes its time
// A tween's own delay shifts its place; its loops are played inside its place. Tweens and
// callbacks that share a moment run in the order they were added, and a frame that spans several
// moments runs them in time order. Going backwards (yoyo loops) tweens play back, callbacks stay
// silent. A tween inside a sequence whose target is destroyed just stops; the sequence goes on.
// Incremental loops play a sequence like restart loops.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
 public:
  Sequence() = default;
  // An empty sequence in the current engine's tween manager.
  static Sequence Create();

  Sequence& Append(const Tween& tween);
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float at, const Tween& tween);
  Sequence& Prepend(const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

 private:
  friend class TweenManager;
  Sequence(std::weak_ptr<TweenManager> manager, uint32_t slot, uint32_t generation)
      : Tween(std::move(manager), slot, generation) {}
};

}  // namespace engine
