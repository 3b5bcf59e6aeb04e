/*
 * Lays tweens, gaps and callbacks out on a sequence's record in the manager. Each layout method
 * locks the weak manager pointer and asks Editable for the record; if that is null it changes
 * nothing, yet still returns the handle so chains go on. Tweens are placed through the manager's
 * AddChild, while gaps and callbacks change the record here.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Sequence Sequence::Create() {
  return TweenManager::Current().MakeSequence();
}

namespace {

// The sequence's record when it can still be laid out, else null (logged).
TweenRecord* Editable(const std::shared_ptr<TweenManager>& m, const Sequence& s) {
  TweenRecord* r = m ? m->Find(s) : nullptr;
  if (!r) return nullptr;
  if (r->started) {
    Log::Warning("[Sequence] cannot change a sequence that already started; ignored");
    return nullptr;
  }
  return r;
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
  auto m = manager_.lock();
  if (TweenRecord* r = Editable(m, *this)) m->AddChild(slot_, tween, r->duration, false);
  return *this;
}

// AppendInterval and InsertCallback leave lastAt alone, so a join after them still lines up with
// the earlier tween.
Sequence& Sequence::Join(const Tween& tween) {
  auto m = manager_.lock();
  if (TweenRecord* r = Editable(m, *this))
    m->AddChild(slot_, tween, r->cold ? r->cold->lastAt : 0, false);
  return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
  auto m = manager_.lock();
  if (Editable(m, *this)) m->AddChild(slot_, tween, at, false);
  return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
  auto m = manager_.lock();
  if (Editable(m, *this)) m->AddChild(slot_, tween, 0, true);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  auto m = manager_.lock();
  if (TweenRecord* r = Editable(m, *this))
    if (seconds > 0) r->duration += seconds;
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  auto m = manager_.lock();
  TweenRecord* r = Editable(m, *this);
  if (!r || !(seconds > 0)) return *this;
  TweenCold& c = r->Cold();
  // Entries, lastAt and duration shift together, or later Join and Append calls would land too
  // early: with a 1 second gap, entries at 0 and 2 move to 1 and 3, and a duration of 3 becomes 4.
  for (SequenceEntry& e : c.entries) e.at += seconds;
  c.lastAt += seconds;
  r->duration += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  auto m = manager_.lock();
  if (TweenRecord* r = Editable(m, *this)) InsertCallback(r->duration, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  auto m = manager_.lock();
  TweenRecord* r = Editable(m, *this);
  if (!r || !callback) return *this;
  // The negated test also turns NaN into 0.
  if (!(at >= 0)) at = 0;
  TweenCold& c = r->Cold();
  c.callbacks.push_back(std::move(callback));
  // The entry refers to its callback by index, so the push must come first.
  c.entries.push_back(SequenceEntry{at, 0, 0, static_cast<int>(c.callbacks.size() - 1)});
  if (at > r->duration) r->duration = at;
  return *this;
}

}  // namespace engine
