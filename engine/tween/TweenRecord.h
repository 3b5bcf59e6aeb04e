#pragma once
// The manager's storage for one tween, internal to engine/tween (presets fill it in, the manager
// steps it). Hot fields sit in the record itself so the per-frame loop reads one flat block and
// calls the ease through a function pointer; everything else (callbacks, ids, getters and setters,
// shape data) lives behind `cold`, allocated only when a tween needs it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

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
  Float,          // cold getter / setter
  Vec2,
  Vec3,
  Color,
  Text,  // cold text setter
};

// How the eased progress becomes a value.
enum class TweenShape : uint8_t {
  Lerp,      // start + change * eased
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
};

struct TweenCold {
  std::string id;
  std::shared_ptr<Lifeline> idObject;
  std::shared_ptr<Lifeline> link;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  std::function<float()> getFloat;
  std::function<void(float)> setFloat;
  std::function<engine::Vec2()> getVec2;
  std::function<void(engine::Vec2)> setVec2;
  std::function<engine::Vec3()> getVec3;
  std::function<void(engine::Vec3)> setVec3;
  std::function<engine::Color()> getColor;
  std::function<void(engine::Color)> setColor;
  std::function<std::u16string()> getText;
  std::function<void(const std::u16string&)> setText;

  // Offsets: waypoints; Path: points (the start is put in front at start-up).
  std::vector<engine::Vec3> points;
  std::vector<float> lengths;  // Path: cumulative length at each point, normalised to 1
  // Offsets: 0 punch, 1 shake. Shake / punch settings.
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
  long shown = -1;  // what was written last, to skip identical writes
  std::u16string lastText;

  // Sequence
  std::vector<SequenceEntry> entries;
  std::vector<std::function<void()>> callbacks;
  double lastAt = 0;  // where Join puts the next tween
};

struct TweenRecord {
  static constexpr uint32_t kNone = 0xffffffffu;

  // ---- hot ----
  uint32_t generation = 1;
  TweenState state = TweenState::Free;
  TweenShape shape = TweenShape::Lerp;
  TweenSink sink = TweenSink::None;
  uint8_t dims = 1;       // components of the value (1..4)
  uint8_t mask = 0xf;     // components written; the others keep the sink's current value
  uint8_t callbacks = 0;  // TweenCallbackBit
  LoopType loopType = LoopType::Restart;
  bool playing = true;
  bool started = false;
  bool complete = false;
  bool nested = false;
  bool relative = false;
  bool from = false;     // play from `end` to the current value
  bool hasFrom = false;  // explicit start value in `start`
  bool unscaled = false;
  bool autoKill = true;
  bool shortestRotation = false;
  bool broken = false;  // nested child whose target died: skipped
  int loops = 1;
  int loopIndex = 0;
  EaseFunction ease = nullptr;
  float easeA = 0, easeB = 0;
  float duration = 0;
  float delay = 0;
  float timeScale = 1;
  double time = 0;       // roots: played time including the delay
  double position = -1;  // last position rendered (sequences: play head); -1 before the first
  float start[4] = {0, 0, 0, 0};
  float change[4] = {0, 0, 0, 0};
  float end[4] = {0, 0, 0, 0};     // as given; turned into `change` at start-up
  GameObject* object = nullptr;    // transform sinks; valid while `life` is
  std::shared_ptr<Lifeline> life;  // target
  uint32_t parent = kNone;         // owning sequence
  std::unique_ptr<TweenCold> cold;

  TweenCold& Cold() {
    if (!cold) cold = std::make_unique<TweenCold>();
    return *cold;
  }
  bool TargetGone() const {
    return (life && !life->object) || (cold && cold->link && !cold->link->object);
  }
  // Length of all loops without the delay; endless: a very large number.
  double Span() const;
};

}  // namespace engine
