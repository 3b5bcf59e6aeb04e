#pragma once
// The manager's storage for one tween, internal to engine/tween (presets fill it in, the manager
// steps it). What a frame needs sits in the record's first two cache lines, so the frame step
// reads one block and calls the ease through a function pointer; a property's getter and setter
// sit in one TweenAccessor; everything else (callbacks, ids, texts, sequence layout, shape data)
// lives behind `cold`, allocated only when a tween needs it.
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAccessor.h"

namespace engine {

class GameObject;

// Where the value goes. Transform sinks call the GameObject directly, without a std::function.
enum class TweenSink : uint8_t {
  None,           // sequences, callbacks
  LocalPosition,  // Vec3
  Position,       // Vec3, world
  LocalScale,     // Vec3
  LocalEuler,     // Vec3, degrees
  WorldEuler,     // Vec3: local x and y, world z (the 2D case)
  Accessor,       // float, Vec2, Vec3 or Color through a TweenAccessor
  Text,           // cold text setter
};

// How the eased progress becomes a value.
enum class TweenShape : uint8_t {
  Lerp,      // from start to end by the eased progress
  Offsets,   // start + piecewise-linear offsets (shake, punch)
  Jump,      // lerp plus hops along y
  Path,      // through points
  Typing,    // text revealed character by character
  Counter,   // a number written as text
  Sequence,  // children on a timeline
};

enum class TweenState : uint8_t { Free, Active, Killed };

enum TweenCallbackBit : uint8_t {
  kOnStart = 1,
  kOnUpdate = 2,
  kOnStepComplete = 4,
  kOnComplete = 8,
  kOnKill = 16,
};

struct SequenceEntry {
  double at = 0;      // start on the sequence's timeline
  double span = 0;    // the child's delay-free length, all loops
  uint32_t slot = 0;  // child tween; unused for callbacks
  int callback = -1;  // index into TweenCold::callbacks, or -1 for a tween
  // The play head from which on the entry has nothing left to do going forward.
  double Over() const { return callback < 0 ? at + span : at; }
};

struct TweenCold {
  // Sequence (first: a playing sequence reads its entries every frame)
  std::vector<SequenceEntry> entries;
  std::vector<std::function<void()>> callbacks;
  double lastAt = 0;  // where Join puts the next tween
  // Going forward from play head liveFrom on, the entries before firstLive are over (see
  // MovePlayHead); a play head before liveFrom starts again from the first entry.
  size_t firstLive = 0;
  double liveFrom = std::numeric_limits<double>::infinity();
  bool inStartOrder = false;  // entries by `at`, ascending

  std::string id;
  std::shared_ptr<Lifeline> idObject;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  std::function<std::u16string()> getText;
  std::function<void(const std::u16string&)> setText;

  // Offsets: waypoints; Path: points (the start is put in front at start-up).
  std::vector<engine::Vec3> points;
  std::vector<float> lengths;  // Path: cumulative length at each point, normalised to 1
  // Offsets: punch or shake, and their settings.
  int vibrato = 10;
  float elasticity = 1;
  float randomness = 90;
  bool snapping = false;
  bool fadeOut = true;
  bool punch = false;
  bool catmullRom = false;
  // Jump
  float jumpPower = 0;
  int jumpCount = 1;
  // Typing / Counter
  std::u16string textFrom, textTo;
  bool richText = true;
  int decimals = 0;
  bool written = false;  // lastText went out: identical texts are not written again
  std::u16string lastText;
  // Where a getter/setter tween without a target was made (checked when it starts).
  const char* madeFile = nullptr;
  int madeLine = 0;
};

// 192 bytes on cache-line boundaries: the frame step reads the first two lines only.
struct alignas(64) TweenRecord {
  static constexpr uint32_t kNone = 0xffffffffu;

  // ---- first cache line: everything the frame step reads about timing ----
  // These eight bytes are read as one word by the frame step (FastWord below); keep their order.
  TweenState state = TweenState::Free;
  TweenShape shape = TweenShape::Lerp;
  bool playing = true;
  bool started = false;
  bool complete = false;
  bool nested = false;
  bool broken = false;  // nested child whose target died: skipped
  bool linked = false;  // `link` is set
  TweenSink sink = TweenSink::None;
  uint8_t dims = 1;       // components of the value (1..4)
  uint8_t mask = 0xf;     // components written; the others keep the sink's current value
  uint8_t callbacks = 0;  // TweenCallbackBit
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  int loopIndex = 0;
  EaseFunction ease = nullptr;
  float easeA = 0, easeB = 0;
  float duration = 0;
  float timeScale = 1;
  float inverse = 0;  // 1 / duration (0 for none): the frame step multiplies, never divides
  float delay = 0;
  float loopTime = 0;  // time into the current loop, once started
  double time = 0;     // roots: played time including the delay; nested: last position

  // ---- second line: the value and where it goes ----
  float start[4] = {0, 0, 0, 0};
  float end[4] = {0, 0, 0, 0};              // as given; made absolute (relative, from) at start-up
  GameObject* object = nullptr;             // transform sinks; valid while `life` is
  std::unique_ptr<TweenAccessor> accessor;  // Accessor sink
  std::shared_ptr<Lifeline> life;           // target

  // ---- the rest ----
  uint32_t generation = 1;
  uint32_t parent = kNone;  // owning sequence
  int loops = 1;
  bool relative = false;
  bool from = false;     // play from `end` to the current value
  bool hasFrom = false;  // explicit start value in `start`
  bool autoKill = true;
  bool shortestRotation = false;
  double position = -1;  // sequences: play head; -1 before the first frame
  std::shared_ptr<Lifeline> link;
  std::unique_ptr<TweenCold> cold;

  // The first eight bytes of a plain lerp that is active, playing, started, not complete, not
  // broken and without a link: at the top level, or inside a sequence.
  static constexpr uint64_t FastWord(bool nested) {
    return uint64_t{static_cast<uint8_t>(TweenState::Active)} |
           uint64_t{static_cast<uint8_t>(TweenShape::Lerp)} << 8 | uint64_t{1} << 16 |
           uint64_t{1} << 24 | uint64_t{nested} << 40;
  }
  uint64_t Word() const {
    uint64_t word;
    std::memcpy(&word, &state, sizeof word);
    return word;
  }

  TweenCold& Cold() {
    if (!cold) cold = std::make_unique<TweenCold>();
    return *cold;
  }
  bool TargetGone() const {
    return (life && !life->object) || (linked && (!link || !link->object));
  }
  // Length of all loops without the delay; endless: infinity.
  double Span() const;
};

}  // namespace engine
