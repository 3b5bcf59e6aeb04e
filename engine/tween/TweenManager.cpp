#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <exception>
#include <limits>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenShapes.h"

namespace engine {

static_assert(sizeof(TweenRecord) == 3 * 64, "keep the tween record at three cache lines");
static_assert(offsetof(TweenRecord, linked) == 7 && sizeof(bool) == 1,
              "the frame step reads the record's first eight bytes as one word");

double TweenRecord::Span() const {
  if (duration <= 0) return 0;
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(duration) * loops;
}

namespace {

struct Registered {
  Engine* engine;
  std::weak_ptr<TweenManager> manager;
  TweenManager* raw;  // the manager, while `manager` has not expired
};

std::vector<Registered>& Registry() {
  static auto* registry = new std::vector<Registered>();
  return *registry;
}

const char* CallbackName(TweenCallbackBit which) {
  switch (which) {
    case kOnStart:
      return "on-start";
    case kOnUpdate:
      return "on-update";
    case kOnStepComplete:
      return "on-step-complete";
    case kOnComplete:
      return "on-complete";
    case kOnKill:
      return "on-kill";
  }
  return "callback";
}

void RunGuarded(const std::function<void()>& fn, const char* what) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Exception(std::string("[TweenManager] ") + what + " callback threw: " + e.what(),
                   "tween callback");
  } catch (...) {
    Log::Exception(std::string("[TweenManager] ") + what + " callback threw", "tween callback");
  }
}

struct DepthScope {
  explicit DepthScope(int& depth) : depth(depth) { ++depth; }
  ~DepthScope() { --depth; }
  int& depth;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Creation and lookup

TweenManager& TweenManager::Of(Engine& engine) {
  auto& registry = Registry();
  // Nearly every call asks for the engine of the call before (a copied template makes dozens of
  // tweens in a row).
  if (!registry.empty()) {
    const Registered& last = registry.back();
    if (last.engine == &engine && !last.manager.expired()) return *last.raw;
  }
  // An engine's hooks die with it, and with them its manager; a later engine may reuse the address.
  std::erase_if(registry, [](const Registered& r) { return r.manager.expired(); });
  for (auto& r : registry)
    if (r.engine == &engine) return *r.raw;  // alive: the expired ones are gone
  std::shared_ptr<TweenManager> manager(new TweenManager());
  Engine* e = &engine;
  engine.AddHook(Phase::Update, [manager, e] {
    manager->Step(e->Time().DeltaTime(), e->Time().UnscaledDeltaTime());
  });
  registry.push_back({&engine, manager, manager.get()});
  return *manager;
}

TweenManager& TweenManager::Current() {
  return Of(Engine::Current());
}

TweenManager::~TweenManager() = default;

uint32_t TweenManager::Allocate() {
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = size_++;
    if ((slot >> kChunkBits) >= chunks_.size())
      chunks_.push_back(std::make_unique<TweenRecord[]>(kChunkSize));
  }
  // A free record is blank already (Free makes it so while its lines are still in the cache).
  At(slot).state = TweenState::Active;
  return slot;
}

Tween TweenManager::HandleOf(uint32_t slot) {
  return Tween(weak_from_this(), slot, At(slot).generation);
}

Tween TweenManager::Make(TweenShape shape, TweenSink sink, int dims, float duration) {
  Tween t;
  Make(shape, sink, dims, duration, t);
  return t;
}

TweenRecord& TweenManager::Make(TweenShape shape, TweenSink sink, int dims, float duration,
                                Tween& out) {
  if (!(duration >= 0)) {
    Log::Warning("[TweenManager] a tween's duration must be 0 or more; using 0");
    duration = 0;
  }
  uint32_t slot = Allocate();
  TweenRecord& r = At(slot);
  r.shape = shape;
  r.sink = sink;
  r.dims = static_cast<uint8_t>(std::clamp(dims, 1, 4));
  r.mask = static_cast<uint8_t>((1u << r.dims) - 1);
  r.duration = duration;
  r.inverse = duration > 0 ? 1 / duration : 0;
  r.ease = EaseFunctionOf(defaultEase_);
  roots_.push_back(slot);
  out = HandleOf(slot);
  return r;
}

Sequence TweenManager::MakeSequence() {
  Tween t = Make(TweenShape::Sequence, TweenSink::None, 1, 0);
  At(t.slot_).ease = EaseFunctionOf(Ease::Linear);
  return Sequence(weak_from_this(), t.slot_, t.generation_);
}

TweenRecord* TweenManager::Find(uint32_t slot, uint32_t generation) {
  if (slot >= size_) return nullptr;
  TweenRecord& r = At(slot);
  return r.generation == generation && r.state == TweenState::Active ? &r : nullptr;
}

TweenRecord* TweenManager::Find(const Tween& tween) {
  auto owner = tween.manager_.lock();
  if (owner.get() != this) return nullptr;
  return Find(tween.slot_, tween.generation_);
}

// ---------------------------------------------------------------------------------------------
// The frame step

void TweenManager::Step(float dt, float unscaledDt) {
  if (busy_ > 0) {
    Log::Warning("[TweenManager] Step called from inside a tween callback; ignored");
    return;
  }
  if (dirty_) Sweep();
  ++busy_;
  constexpr size_t kLookAhead = 6;
  // Tweens made by callbacks of this step join roots_ behind `count` and start next step.
  const size_t count = roots_.size();
  for (size_t i = 0; i < count; ++i) {
    // Lifelines and accessors sit all over the heap: ask for them a few tweens ahead, so their
    // loads below hit the cache.
    if (i + kLookAhead < count) {
      const TweenRecord& ahead = At(roots_[i + kLookAhead]);
      __builtin_prefetch(ahead.life.get());
      __builtin_prefetch(ahead.accessor.get());
      __builtin_prefetch(ahead.cold.get());  // a sequence's entries
    }
    const uint32_t slot = roots_[i];
    TweenRecord& r = At(slot);
    const float frame = r.unscaled ? unscaledDt : dt;
    if (r.Word() == TweenRecord::FastWord(false)) {
      try {
        if (AdvanceInsideLoop(r, static_cast<double>(frame) * r.timeScale)) continue;
      } catch (...) {
        Log::Error("[TweenManager] a tween's setter threw; tween killed");
        KillSlot(slot, false);
        continue;
      }
    } else if (r.state != TweenState::Active || !r.playing || r.complete || r.nested) {
      continue;
    }
    StepRoot(slot, frame);
  }
  --busy_;
  if (dirty_) Sweep();
}

// Most frames of most tweens: started, a plain lerp, no per-frame callback, still inside the
// current loop. Done here in one go; anything else returns false, untouched, for the general
// path. `advance` is the frame's time for a root, the move of the play head for a child.
[[gnu::always_inline, gnu::flatten]] inline bool TweenManager::AdvanceInsideLoop(TweenRecord& r,
                                                                                 double advance) {
  // The caller has checked Word(): a started plain lerp, not broken, without a link.
  if ((r.callbacks & kOnUpdate) || (r.life && !r.life->object)) return false;
  const float step = static_cast<float>(advance);
  const float local = r.loopTime + step;
  if (!(step > 0) || !(local < r.duration)) return false;
  r.time += advance;
  r.loopTime = local;
  float t = std::min(local * r.inverse, 1.f);
  const bool backwards = (r.loopType == LoopType::Yoyo) & ((r.loopIndex & 1) != 0);
  t += static_cast<float>(backwards) * (1 - 2 * t);
  const float eased = r.ease(t, r.easeA, r.easeB);
  const float k =
      r.loopType == LoopType::Incremental ? eased + static_cast<float>(r.loopIndex) : eased;
  const float v[4] = {r.start[0] * (1 - k) + r.end[0] * k, r.start[1] * (1 - k) + r.end[1] * k,
                      r.start[2] * (1 - k) + r.end[2] * k, r.start[3] * (1 - k) + r.end[3] * k};
  if (r.sink == TweenSink::Accessor)
    r.accessor->Set(v, r.mask);
  else if (r.mask == 7 && (r.sink == TweenSink::LocalPosition ||
                           (r.sink == TweenSink::Position && !r.object->Parent())))
    r.object->SetLocalPosition({v[0], v[1], v[2]});  // a root's world position is its local one
  else if (r.mask == 7 && r.sink == TweenSink::LocalScale)
    r.object->SetLocalScale({v[0], v[1], v[2]});
  else if (r.mask == 7 && r.sink == TweenSink::LocalEuler)
    r.object->SetLocalEulerAngles({v[0], v[1], v[2]});
  else
    Write(r, v);
  return true;
}

void TweenManager::StepRoot(uint32_t slot, float dt) {
  TweenRecord& r = At(slot);  // chunked storage: stays valid while callbacks make tweens
  if (r.TargetGone()) {
    KillSlot(slot, false);
    return;
  }
  const double advance = static_cast<double>(dt) * r.timeScale;
  if (!(advance > 0)) return;  // a frame without time for this tween does nothing
  r.time += advance;
  if (r.time < r.delay) return;
  try {
    if (r.shape == TweenShape::Sequence) {
      RenderSequence(slot, r.time - r.delay);
    } else {
      // Most frames stay inside the current loop: step its clock, no loop arithmetic.
      const float local = r.loopTime + static_cast<float>(advance);
      if (r.started && local < r.duration) [[likely]] {
        r.loopTime = local;
        RenderFrame(slot, r.loopIndex, std::min(local * r.inverse, 1.f), false);
      } else {
        RenderTween(slot, r.time - r.delay);
      }
    }
  } catch (const std::exception& e) {
    Log::Error(std::string("[TweenManager] a tween's getter or setter threw; tween killed: ") +
               e.what());
    KillSlot(slot, false);
    return;
  } catch (...) {
    Log::Error("[TweenManager] a tween's getter or setter threw; tween killed");
    KillSlot(slot, false);
    return;
  }
  if (r.complete && r.state == TweenState::Active && r.autoKill) [[unlikely]]
    KillSlot(slot, false);
}

void TweenManager::Render(uint32_t slot, double position) {
  if (At(slot).shape == TweenShape::Sequence)
    RenderSequence(slot, position);
  else
    RenderTween(slot, position);
}

// A tween at an absolute position (all loops): works out the loop, runs the loop callbacks, then
// draws the frame.
void TweenManager::RenderTween(uint32_t slot, double position) {
  TweenRecord& r = At(slot);
  if (!r.started) [[unlikely]] {
    r.started = true;
    StartUp(r);
    Fire(slot, kOnStart);
    if (r.state != TweenState::Active) return;
  }
  const bool done = position >= r.Span();
  int loop = 0;
  double local = r.duration;
  if (done) {
    loop = std::max(0, r.loops - 1);
  } else {
    position = std::max(0.0, position);
    // Usually still in the loop it was in (no division needed to find out).
    local = position - static_cast<double>(r.loopIndex) * r.duration;
    if (local >= 0 && local < r.duration) {
      loop = r.loopIndex;
    } else {
      const double whole = std::floor(position / r.duration);
      loop = static_cast<int>(std::min(whole, 2.0e9));
      local = std::clamp(position - whole * r.duration, 0.0, static_cast<double>(r.duration));
    }
  }
  r.loopTime = static_cast<float>(local);
  if (loop > r.loopIndex) {
    const int crossed = std::min(loop - r.loopIndex, 10000);
    r.loopIndex = loop;
    if (r.callbacks & kOnStepComplete)
      for (int i = 0; i < crossed; ++i) {
        Fire(slot, kOnStepComplete);
        if (r.state != TweenState::Active) return;
      }
  } else {
    r.loopIndex = loop;
  }
  // The end is exactly 1 (local * inverse need not round to it): every ease lands on its end.
  RenderFrame(slot, loop, done || r.duration <= 0 ? 1.0 : std::min(1.0, local * r.inverse), done);
}

// The close of every drawn frame, tween or sequence: the update callback, then completion once.
[[gnu::always_inline]] inline void TweenManager::EndFrame(uint32_t slot, bool done) {
  TweenRecord& r = At(slot);
  if (r.callbacks & kOnUpdate) {
    Fire(slot, kOnUpdate);
    if (r.state != TweenState::Active) return;
  }
  if (!done) {
    r.complete = false;
  } else if (!r.complete) {
    r.complete = true;
    Fire(slot, kOnStepComplete);
    if (r.state == TweenState::Active) Fire(slot, kOnComplete);
  }
}

// The per-frame path of every tween: kept branch-light (no division, no branch on the loop's
// direction) because it runs for each playing tween each frame.
void TweenManager::RenderFrame(uint32_t slot, int loop, double t, bool done) {
  TweenRecord& r = At(slot);
  // A callback just before (start, loop end) may have destroyed the target.
  if (r.TargetGone()) return;
  // Odd yoyo loops run backwards.
  const bool backwards = (r.loopType == LoopType::Yoyo) & ((loop & 1) != 0);
  t += static_cast<double>(backwards) * (1 - 2 * t);
  const float eased = r.ease(static_cast<float>(t), r.easeA, r.easeB);
  if (!r.broken) [[likely]] {
    if (r.shape == TweenShape::Lerp) {
      // This form lands exactly on the end value at k = 1 (start + change * k need not).
      const float k =
          r.loopType == LoopType::Incremental ? eased + static_cast<float>(loop) : eased;
      float v[4];
      for (int i = 0; i < 4; ++i) v[i] = r.start[i] * (1 - k) + r.end[i] * k;
      Write(r, v);
    } else {
      Apply(r, eased);
    }
  }
  EndFrame(slot, done);
}

void TweenManager::RenderSequence(uint32_t slot, double position) {
  TweenRecord& s = At(slot);
  if (!s.started) {
    s.started = true;
    s.position = -1;
    Fire(slot, kOnStart);
    if (s.state != TweenState::Active) return;
  }
  const double length = s.duration;
  const double span = s.Span();
  const bool done = position >= span;
  int loop = 0;
  double local = 0;
  if (done) {
    loop = length > 0 ? std::max(0, s.loops - 1) : 0;
    local = length;
  } else {
    position = std::max(0.0, position);
    local = position - static_cast<double>(s.loopIndex) * length;
    if (local >= 0 && local < length) {
      loop = s.loopIndex;
    } else {
      const double whole = std::floor(position / length);
      loop = static_cast<int>(std::min(whole, 2.0e9));
      local = std::clamp(position - whole * length, 0.0, length);
    }
  }
  if (loop < s.loopIndex) {
    // Played back across its own loops (inside a yoyo parent): rebuild from the start, silently.
    DepthScope quiet(silent_);
    RewindSequence(slot);
    s.loopIndex = 0;
    s.complete = false;
    RenderSequence(slot, position);
    return;
  }
  while (s.loopIndex < loop) {
    const bool backwards = s.loopType == LoopType::Yoyo && (s.loopIndex & 1);
    MovePlayHead(slot, backwards ? 0 : length);
    if (s.state != TweenState::Active) return;
    ++s.loopIndex;
    Fire(slot, kOnStepComplete);
    if (s.state != TweenState::Active) return;
    if (s.loopType != LoopType::Yoyo) RewindSequence(slot);
  }
  const bool backwards = s.loopType == LoopType::Yoyo && (loop & 1);
  MovePlayHead(slot, backwards ? length - local : local);
  if (s.state != TweenState::Active) return;
  EndFrame(slot, done);
}

void TweenManager::MovePlayHead(uint32_t slot, double to) {
  TweenRecord& s = At(slot);
  const double from = s.position;
  if (to == from) return;
  if (!s.cold || s.cold->entries.empty()) {
    s.position = to;
    return;
  }
  // The entries never change once the sequence has started, so this reference holds.
  const std::vector<SequenceEntry>& entries = s.cold->entries;
  const bool forward = to > from;
  const double lo = forward ? from : to;
  const double hi = forward ? to : from;
  // Going forward, an entry over by `from` does nothing below, nor one that starts after `to`:
  // only entries [first, last) are visited. Those over are skipped as a prefix, kept from frame
  // to frame while the play head does not go back; those after `to` only when the entries are in
  // start order (as Append makes them). Locals: a callback below may move this play head again.
  TweenCold& cold = *s.cold;
  size_t first = 0, last = entries.size();
  if (forward) {
    if (!(from >= cold.liveFrom)) {
      cold.firstLive = 0;
      cold.inStartOrder = std::is_sorted(entries.begin(), entries.end(),
                                         [](const auto& a, const auto& b) { return a.at < b.at; });
    }
    first = cold.firstLive;
    while (first < last && entries[first].Over() <= from) ++first;
    cold.firstLive = first;
    cold.liveFrom = from;
    if (cold.inStartOrder)
      last = static_cast<size_t>(
          std::upper_bound(entries.begin() + static_cast<std::ptrdiff_t>(first), entries.end(), to,
                           [](double t, const SequenceEntry& e) { return t < e.at; }) -
          entries.begin());
  }
  // Every moment in between where a child starts or ends is a stop, so that callbacks of
  // different children run in time order even when one frame spans them all. Most frames have
  // none; a few fit on the stack.
  constexpr size_t kInline = 16;
  double inlineStops[kInline];
  std::vector<double> moreStops;
  size_t count = 0;
  auto addStop = [&](double t) {
    if (count < kInline) {
      inlineStops[count++] = t;
      return;
    }
    if (moreStops.empty()) moreStops.assign(inlineStops, inlineStops + kInline);
    moreStops.push_back(t);
    ++count;
  };
  for (size_t i = first; i < last; ++i) {
    const SequenceEntry& e = entries[i];
    if (e.at > lo && e.at < hi) addStop(e.at);
    const double end = e.at + e.span;
    if (e.callback < 0 && end > lo && end < hi) addStop(end);
  }
  double* stops = moreStops.empty() ? inlineStops : moreStops.data();
  if (forward)
    std::sort(stops, stops + count);
  else
    std::sort(stops, stops + count, std::greater<>());
  count = static_cast<size_t>(std::unique(stops, stops + count) - stops);

  double previous = from;
  for (size_t n = 0; n <= count; ++n) {
    const double stop = n < count ? stops[n] : to;
    if (forward) {
      for (size_t i = first; i < last; ++i) {
        const SequenceEntry& e = entries[i];
        if (e.callback >= 0) {
          if (previous < e.at && e.at <= stop && silent_ == 0)
            RunGuarded(s.cold->callbacks[e.callback], "sequence");
        } else if (stop >= e.at && e.at + e.span > previous) {
          // (a child that ended by the last stop is at its end already)
          MoveChild(e.slot, std::min(stop - e.at, e.span));
        }
        if (s.state != TweenState::Active) return;
      }
    } else {
      // Backwards the later children go first, so the earliest one has the last word.
      for (size_t i = entries.size(); i-- > 0;) {
        const SequenceEntry& e = entries[i];
        if (e.callback >= 0 || e.at >= previous || e.at + e.span <= stop) continue;
        if (!At(e.slot).started) continue;
        MoveChild(e.slot, std::clamp(stop - e.at, 0.0, e.span));
        if (s.state != TweenState::Active) return;
      }
    }
    previous = stop;
    s.position = stop;
  }
}

void TweenManager::MoveChild(uint32_t slot, double position) {
  TweenRecord& c = At(slot);
  if (c.broken || c.state != TweenState::Active) return;
  if (c.started && position == c.time) return;
  if (c.Word() == TweenRecord::FastWord(true) && AdvanceInsideLoop(c, position - c.time)) return;
  if (c.TargetGone()) {
    c.broken = true;  // its target is gone: never touch it again, the sequence plays on
    return;
  }
  c.time = position;
  Render(slot, position);
}

void TweenManager::RewindSequence(uint32_t slot) {
  TweenRecord& s = At(slot);
  if (s.cold) {
    DepthScope quiet(silent_);
    const auto& entries = s.cold->entries;
    for (size_t i = entries.size(); i-- > 0;) {
      const SequenceEntry& e = entries[i];
      if (e.callback >= 0) continue;
      TweenRecord& c = At(e.slot);
      if (!c.started || c.broken) continue;
      if (c.TargetGone()) {
        c.broken = true;
        continue;
      }
      if (c.shape == TweenShape::Sequence) {
        RewindSequence(e.slot);
      } else {
        RenderTween(e.slot, 0);
      }
      c.time = 0;
      c.loopIndex = 0;
      c.complete = false;
    }
  }
  s.position = -1;
}

// ---------------------------------------------------------------------------------------------
// Values

// A getter/setter tween that starts with nothing to die with may outlive what its accessors
// reach; each place that makes one is named once.
static void NoteUnbound(const TweenCold& c) {
  static std::set<std::pair<std::string, int>> noted;
  std::string file = c.madeFile;
  if (!noted.emplace(file, c.madeLine).second) return;
  Log::Warning("[TweenManager] a getter/setter tween made at " +
               file.substr(file.find_last_of('/') + 1) + ":" + std::to_string(c.madeLine) +
               " has no target: bind it to the object it changes");
}

void TweenManager::StartUp(TweenRecord& r) {
  if (r.cold && r.cold->madeFile && !r.life && !r.link) [[unlikely]]
    NoteUnbound(*r.cold);
  switch (r.shape) {
    case TweenShape::Lerp:
    case TweenShape::Jump: {
      float current[4];
      if (r.hasFrom) {
        std::copy(r.start, r.start + 4, current);
      } else {
        Read(r, current);
      }
      float target[4];
      for (int i = 0; i < 4; ++i) target[i] = r.relative ? current[i] + r.end[i] : r.end[i];
      if (r.from && !r.hasFrom) std::swap_ranges(current, current + 4, target);
      if (r.shortestRotation)
        for (int i = 0; i < r.dims; ++i)
          target[i] = current[i] + std::remainder(target[i] - current[i], 360.f);
      for (int i = 0; i < 4; ++i) {
        r.start[i] = current[i];
        r.end[i] = target[i];
      }
      break;
    }
    case TweenShape::Counter:
      break;
    case TweenShape::Offsets: {
      Read(r, r.start);
      TweenCold& c = r.Cold();
      Vec3 amount{r.end[0], r.end[1], r.end[2]};
      c.points = c.punch ? PunchWaypoints(amount, r.duration, c.vibrato, c.elasticity)
                         : ShakeWaypoints(amount, r.duration, c.vibrato, c.randomness, c.fadeOut);
      break;
    }
    case TweenShape::Path: {
      Read(r, r.start);
      TweenCold& c = r.Cold();
      Vec3 origin{r.start[0], r.start[1], r.start[2]};
      if (r.relative)
        for (Vec3& p : c.points) p += origin;
      c.points.insert(c.points.begin(), origin);
      c.lengths = PathLengths(c.points);
      break;
    }
    case TweenShape::Typing: {
      TweenCold& c = r.Cold();
      if (c.getText) c.textFrom = c.getText();
      break;
    }
    case TweenShape::Sequence:
      break;
  }
}

// The shapes other than a plain lerp (which RenderTween does itself).
void TweenManager::Apply(TweenRecord& r, float e) {
  float v[4];
  switch (r.shape) {
    case TweenShape::Lerp:
      for (int i = 0; i < 4; ++i) v[i] = r.start[i] * (1 - e) + r.end[i] * e;
      break;
    case TweenShape::Offsets: {
      TweenCold& c = *r.cold;
      Vec3 o = WaypointAt(c.points, e);
      if (c.snapping) o = {std::round(o.x), std::round(o.y), std::round(o.z)};
      v[0] = r.start[0] + o.x;
      v[1] = r.start[1] + o.y;
      v[2] = r.start[2] + o.z;
      v[3] = r.start[3];
      break;
    }
    case TweenShape::Jump: {
      for (int i = 0; i < 4; ++i) v[i] = r.start[i] * (1 - e) + r.end[i] * e;
      v[1] += r.cold->jumpPower * HopHeight(e, r.cold->jumpCount);
      break;
    }
    case TweenShape::Path: {
      TweenCold& c = *r.cold;
      Vec3 p = PathAt(c.points, c.lengths, e, c.catmullRom);
      v[0] = p.x;
      v[1] = p.y;
      v[2] = p.z;
      v[3] = r.start[3];
      break;
    }
    case TweenShape::Typing:
    case TweenShape::Counter:
      WriteText(r, e);
      return;
    case TweenShape::Sequence:
      return;
  }
  Write(r, v);
}

void TweenManager::WriteText(TweenRecord& r, float e) {
  TweenCold& c = r.Cold();
  if (!c.setText) return;
  std::u16string text =
      r.shape == TweenShape::Counter
          ? CounterText(r.start[0] * (1.0 - e) + static_cast<double>(r.end[0]) * e, c.decimals)
          : TypedText(c.textFrom, c.textTo, e, c.richText);
  // Texts change in steps; skipping repeats spares the text component a relayout each frame.
  if (c.written && text == c.lastText) return;
  c.written = true;
  c.lastText = text;
  c.setText(c.lastText);
}

void TweenManager::Read(TweenRecord& r, float out[4]) {
  std::copy(r.start, r.start + 4, out);
  auto put3 = [out](Vec3 v) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
  };
  switch (r.sink) {
    case TweenSink::LocalPosition:
      put3(r.object->LocalPosition());
      break;
    case TweenSink::Position:
      put3(r.object->Position());
      break;
    case TweenSink::LocalScale:
      put3(r.object->LocalScale());
      break;
    case TweenSink::LocalEuler:
      put3(r.object->LocalEulerAngles());
      break;
    case TweenSink::WorldEuler: {
      Vec3 e = r.object->LocalEulerAngles();
      e.z = r.object->RotationZ();
      put3(e);
      break;
    }
    case TweenSink::Accessor:
      r.accessor->Get(out);
      break;
    case TweenSink::None:
    case TweenSink::Text:
      break;
  }
}

void TweenManager::Write(TweenRecord& r, const float* in) {
  if (r.sink == TweenSink::Accessor) {
    r.accessor->Set(in, r.mask);  // masks itself: one call instead of a read and a write
    return;
  }
  float v[4] = {in[0], in[1], in[2], in[3]};
  const uint8_t all = static_cast<uint8_t>((1u << r.dims) - 1);
  if ((r.mask & all) != all) {
    // One axis or channel only: the others keep whatever the target has now.
    float current[4];
    Read(r, current);
    for (int i = 0; i < 4; ++i)
      if (!(r.mask & (1u << i))) v[i] = current[i];
  }
  switch (r.sink) {
    case TweenSink::LocalPosition:
      r.object->SetLocalPosition({v[0], v[1], v[2]});
      break;
    case TweenSink::Position:
      r.object->SetPosition({v[0], v[1], v[2]});
      break;
    case TweenSink::LocalScale:
      r.object->SetLocalScale({v[0], v[1], v[2]});
      break;
    case TweenSink::LocalEuler:
      r.object->SetLocalEulerAngles({v[0], v[1], v[2]});
      break;
    case TweenSink::WorldEuler:
      r.object->SetLocalEulerAngles({v[0], v[1], r.object->LocalEulerAngles().z});
      r.object->SetRotationZ(v[2]);
      break;
    case TweenSink::Accessor:
      break;
    case TweenSink::None:
    case TweenSink::Text:
      break;
  }
}

void TweenManager::Fire(uint32_t slot, TweenCallbackBit which) {
  if (silent_ > 0) return;
  TweenRecord& r = At(slot);
  if (!(r.callbacks & which) || !r.cold) return;
  std::function<void()> fn;  // a copy: the callback may replace itself or kill its tween
  switch (which) {
    case kOnStart:
      fn = r.cold->onStart;
      break;
    case kOnUpdate:
      fn = r.cold->onUpdate;
      break;
    case kOnStepComplete:
      fn = r.cold->onStepComplete;
      break;
    case kOnComplete:
      fn = r.cold->onComplete;
      break;
    case kOnKill:
      fn = r.cold->onKill;
      break;
  }
  if (fn) RunGuarded(fn, CallbackName(which));
}

// ---------------------------------------------------------------------------------------------
// Control

void TweenManager::KillSlot(uint32_t slot, bool complete) {
  TweenRecord& r = At(slot);
  if (r.state != TweenState::Active) return;
  DepthScope busy(busy_);
  if (complete && !r.complete) {
    CompleteSlot(slot);
    if (r.state != TweenState::Active) return;
  }
  r.state = TweenState::Killed;
  // Children go with their sequence (freed with it, no callbacks of their own); as deep as the
  // sequences nest.
  auto killChildren = [this](const TweenRecord& sequence, auto& self) -> void {
    if (!sequence.cold) return;
    for (const SequenceEntry& e : sequence.cold->entries)
      if (e.callback < 0) {
        TweenRecord& child = At(e.slot);
        child.state = TweenState::Killed;
        self(child, self);
      }
  };
  killChildren(r, killChildren);
  killed_.push_back(slot);
  dirty_ = true;
  Fire(slot, kOnKill);
}

void TweenManager::CompleteSlot(uint32_t slot) {
  TweenRecord& r = At(slot);
  if (r.state != TweenState::Active || r.complete) return;
  DepthScope busy(busy_);
  if (r.TargetGone()) {
    KillSlot(slot, false);
    return;
  }
  if (r.loops < 0) {
    // Endless: finish the loop under way; a yoyo also its way back.
    const double played = std::max(0.0, r.time - r.delay);
    int loops = r.duration > 0 ? static_cast<int>(std::min(played / r.duration, 2.0e9)) + 1 : 1;
    if (r.loopType == LoopType::Yoyo && (loops & 1)) ++loops;
    r.loops = loops;
  }
  const double span = r.Span();
  r.time = r.delay + span;
  try {
    Render(slot, span);
  } catch (const std::exception& e) {
    Log::Error(std::string("[TweenManager] a tween's getter or setter threw; tween killed: ") +
               e.what());
    KillSlot(slot, false);
    return;
  } catch (...) {
    Log::Error("[TweenManager] a tween's getter or setter threw; tween killed");
    KillSlot(slot, false);
    return;
  }
  if (r.state == TweenState::Active && r.autoKill) KillSlot(slot, false);
}

void TweenManager::RestartSlot(uint32_t slot, bool includeDelay, bool play) {
  TweenRecord& r = At(slot);
  if (r.state != TweenState::Active) return;
  DepthScope busy(busy_);
  if (r.started && !r.TargetGone()) {
    try {
      if (r.shape == TweenShape::Sequence) {
        RewindSequence(slot);
      } else {
        DepthScope quiet(silent_);
        RenderTween(slot, 0);
      }
    } catch (...) {
      Log::Error("[TweenManager] a tween's getter or setter threw while rewinding; tween killed");
      KillSlot(slot, false);
      return;
    }
  }
  r.loopIndex = 0;
  r.complete = false;
  r.time = includeDelay ? 0 : r.delay;
  r.playing = play;
}

void TweenManager::GotoSlot(uint32_t slot, double seconds, bool play) {
  TweenRecord& r = At(slot);
  if (r.state != TweenState::Active) return;
  DepthScope busy(busy_);
  if (r.TargetGone()) {
    KillSlot(slot, false);
    return;
  }
  seconds = std::clamp(seconds, 0.0, r.Span());
  r.time = r.delay + seconds;
  r.playing = play;
  try {
    Render(slot, seconds);
  } catch (...) {
    Log::Error("[TweenManager] a tween's getter or setter threw; tween killed");
    KillSlot(slot, false);
    return;
  }
  if (r.state == TweenState::Active && r.complete && r.autoKill) KillSlot(slot, false);
}

// Inline: the selections below run it for every root (a kill by object scans them all).
[[gnu::always_inline]] inline bool TweenManager::Matches(const TweenRecord& r,
                                                         const TweenId& id) const {
  if (id.object) return r.life == id.object || (r.cold && r.cold->idObject == id.object);
  return !id.text.empty() && r.cold && r.cold->id == id.text;
}

uint32_t TweenManager::RootOf(uint32_t slot) const {
  while (At(slot).parent != TweenRecord::kNone) slot = At(slot).parent;
  return slot;
}

int TweenManager::Kill(const TweenId& id, bool complete) {
  int n = 0;
  const size_t count = roots_.size();
  for (size_t i = 0; i < count; ++i) {
    const uint32_t slot = roots_[i];
    if (!IsTop(At(slot)) || !Matches(At(slot), id)) continue;
    KillSlot(slot, complete);
    ++n;
  }
  return n;
}

int TweenManager::Complete(const TweenId& id) {
  int n = 0;
  const size_t count = roots_.size();
  for (size_t i = 0; i < count; ++i) {
    const uint32_t slot = roots_[i];
    if (!IsTop(At(slot)) || !Matches(At(slot), id) || At(slot).complete) continue;
    CompleteSlot(slot);
    ++n;
  }
  return n;
}

int TweenManager::Pause(const TweenId& id) {
  int n = 0;
  for (uint32_t slot : roots_) {
    TweenRecord& r = At(slot);
    if (IsTop(r) && Matches(r, id) && r.playing) {
      r.playing = false;
      ++n;
    }
  }
  return n;
}

int TweenManager::Play(const TweenId& id) {
  int n = 0;
  for (uint32_t slot : roots_) {
    TweenRecord& r = At(slot);
    if (IsTop(r) && Matches(r, id) && !r.playing) {
      r.playing = true;
      ++n;
    }
  }
  return n;
}

int TweenManager::TogglePause(const TweenId& id) {
  int n = 0;
  for (uint32_t slot : roots_) {
    TweenRecord& r = At(slot);
    if (IsTop(r) && Matches(r, id)) {
      r.playing = !r.playing;
      ++n;
    }
  }
  return n;
}

int TweenManager::Restart(const TweenId& id, bool includeDelay) {
  int n = 0;
  const size_t count = roots_.size();
  for (size_t i = 0; i < count; ++i) {
    const uint32_t slot = roots_[i];
    if (!IsTop(At(slot)) || !Matches(At(slot), id)) continue;
    RestartSlot(slot, includeDelay, true);
    ++n;
  }
  return n;
}

int TweenManager::Rewind(const TweenId& id) {
  int n = 0;
  const size_t count = roots_.size();
  for (size_t i = 0; i < count; ++i) {
    const uint32_t slot = roots_[i];
    if (!IsTop(At(slot)) || !Matches(At(slot), id)) continue;
    RestartSlot(slot, true, false);
    ++n;
  }
  return n;
}

int TweenManager::KillAll(bool complete) {
  int n = 0;
  const size_t count = roots_.size();
  for (size_t i = 0; i < count; ++i) {
    const uint32_t slot = roots_[i];
    if (!IsTop(At(slot))) continue;
    KillSlot(slot, complete);
    ++n;
  }
  return n;
}

int TweenManager::PauseAll() {
  int n = 0;
  for (uint32_t slot : roots_) {
    TweenRecord& r = At(slot);
    if (IsTop(r) && r.playing) {
      r.playing = false;
      ++n;
    }
  }
  return n;
}

std::vector<Tween> TweenManager::PausePlaying() {
  std::vector<Tween> paused;
  for (uint32_t slot : roots_) {
    TweenRecord& r = At(slot);
    if (IsTop(r) && r.playing) {
      r.playing = false;
      paused.push_back(Tween(weak_from_this(), slot, r.generation));
    }
  }
  return paused;
}

int TweenManager::PlayAll() {
  int n = 0;
  for (uint32_t slot : roots_) {
    TweenRecord& r = At(slot);
    if (IsTop(r) && !r.playing) {
      r.playing = true;
      ++n;
    }
  }
  return n;
}

bool TweenManager::IsTweening(const TweenId& id, bool playingOnly) const {
  if (id.IsEmpty()) return false;
  for (uint32_t slot = 0; slot < size_; ++slot) {
    const TweenRecord& r = At(slot);
    if (r.state != TweenState::Active || r.broken || !Matches(r, id)) continue;
    const TweenRecord& root = At(RootOf(slot));
    if (root.state != TweenState::Active || root.complete) continue;
    if (playingOnly && !root.playing) continue;
    return true;
  }
  return false;
}

int TweenManager::ActiveCount() const {
  int n = 0;
  for (uint32_t slot : roots_)
    if (IsTop(At(slot))) ++n;
  return n;
}

// ---------------------------------------------------------------------------------------------
// Sequences and storage

bool TweenManager::AddChild(uint32_t sequence, const Tween& child, double at, bool prepend) {
  TweenRecord& s = At(sequence);
  if (s.started) {
    Log::Warning("[Sequence] cannot change a sequence that already started; ignored");
    return false;
  }
  TweenRecord* c = Find(child);
  if (!c) {
    Log::Warning("[Sequence] the tween to add is gone or belongs to another engine; ignored");
    return false;
  }
  for (uint32_t p = sequence; p != TweenRecord::kNone; p = At(p).parent)
    if (p == child.slot_) {
      Log::Warning("[Sequence] a sequence cannot contain itself; ignored");
      return false;
    }
  if (c->nested) {
    Log::Warning("[Sequence] the tween is already inside a sequence; ignored");
    return false;
  }
  if (c->started) {
    Log::Warning("[Sequence] the tween already started and cannot join a sequence; ignored");
    return false;
  }
  if (c->loops < 0) {
    Log::Warning("[Sequence] endless loops cannot play inside a sequence; playing it once");
    c->loops = 1;
  }
  if (!(at >= 0)) at = 0;
  c->nested = true;
  c->parent = sequence;
  c->playing = true;
  c->time = 0;
  const double span = c->Span();
  TweenCold& cold = s.Cold();
  if (prepend) {
    const double shift = c->delay + span;
    for (SequenceEntry& e : cold.entries) e.at += shift;
    cold.entries.insert(cold.entries.begin(), SequenceEntry{c->delay, span, child.slot_, -1});
    s.duration = static_cast<float>(s.duration + shift);
    cold.lastAt = 0;
  } else {
    cold.entries.push_back(SequenceEntry{at + c->delay, span, child.slot_, -1});
    s.duration = static_cast<float>(std::max<double>(s.duration, at + c->delay + span));
    cold.lastAt = at;
  }
  dirty_ = true;  // sweeps the child out of the roots
  return true;
}

void TweenManager::Sweep() {
  if (busy_ > 0) return;
  dirty_ = false;
  std::erase_if(roots_, [this](uint32_t slot) {
    const TweenRecord& r = At(slot);
    return r.state != TweenState::Active || r.nested;
  });
  std::vector<uint32_t> killed = std::move(killed_);
  killed_.clear();
  for (uint32_t slot : killed) Free(slot);
}

void TweenManager::Free(uint32_t slot) {
  TweenRecord& r = At(slot);
  if (r.state == TweenState::Free) return;
  std::unique_ptr<TweenCold> cold = std::move(r.cold);
  std::unique_ptr<TweenAccessor> accessor = std::move(r.accessor);
  // Blank for its next use (state Free), handles to it dead by the new generation.
  const uint32_t generation = r.generation + 1;
  std::destroy_at(&r);
  std::construct_at(&r);
  r.generation = generation;
  free_.push_back(slot);
  if (cold)
    for (const SequenceEntry& e : cold->entries)
      if (e.callback < 0) Free(e.slot);
  // Dropped last: a captured object's destructor may call back into the manager.
  cold.reset();
  accessor.reset();
}

}  // namespace engine
