#pragma once
// Owns and steps every tween of one engine. Of(engine) makes the manager on first use and hooks it
// into the engine's Update phase (after the tasks), where it steps each frame: all playing tweens
// in the order they were made, scaled ones by Time::DeltaTime(), unscaled ones by
// UnscaledDeltaTime(). Callbacks run inside that step. Tweens made during a step (in a callback)
// start in the next one. Killed tweens are freed at the end of the step, so handles stay safe.
// The manager lives as long as its engine; tweens still running then are dropped without
// callbacks.
//
// It does not know scenes: a scene change that should stop tweens calls KillAll(). Main thread
// only.
//
// Storage: records sit in fixed-size chunks (their addresses never move, so a callback that makes
// tweens cannot invalidate the record being stepped); the step walks a flat list of root slots.
// A started plain tween inside its current loop, without a per-frame callback, takes a short
// inline path (no std::function: an ease function pointer, then the transform setter or one
// virtual accessor call); everything else goes the general way.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

class Engine;

class TweenManager : public std::enable_shared_from_this<TweenManager> {
 public:
  static TweenManager& Of(Engine& engine);
  static TweenManager& Current();  // Of(Engine::Current())
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // One frame: called by the Update hook; benchmarks call it directly.
  void Step(float deltaTime, float unscaledDeltaTime);

  // ---- selection by id or target (roots only: tweens inside sequences go with their sequence)
  // ---- Each returns how many tweens it acted on.
  int Kill(const TweenId& id, bool complete = false);
  int Complete(const TweenId& id);
  int Pause(const TweenId& id);
  int Play(const TweenId& id);
  int TogglePause(const TweenId& id);
  int Restart(const TweenId& id, bool includeDelay = true);
  int Rewind(const TweenId& id);
  // Every tween; with complete, each jumps to its end and runs OnComplete first. Tweens made by
  // those callbacks keep running.
  int KillAll(bool complete = false);
  int PauseAll();
  int PlayAll();
  // Pauses the tweens that are playing and hands them back, so that exactly those resume later
  // (tweens paused by others stay paused).
  std::vector<Tween> PausePlaying();
  // True while an active tween, not yet complete, animates this target or carries this id; with
  // playingOnly, paused ones do not count. Tweens inside sequences count too.
  bool IsTweening(const TweenId& id, bool playingOnly = false) const;
  // Root tweens alive (playing, paused or waiting).
  int ActiveCount() const;

  // Ease given to new tweens; OutQuad unless changed.
  Ease DefaultEase() const { return defaultEase_; }
  void SetDefaultEase(Ease ease) { defaultEase_ = ease; }

  // ---- making tweens (the preset functions use these) ----
  Tween Make(TweenShape shape, TweenSink sink, int dims, float duration);
  // The same into `out`, giving back the new record to fill in (no lookup of the handle).
  TweenRecord& Make(TweenShape shape, TweenSink sink, int dims, float duration, Tween& out);
  Sequence MakeSequence();
  // The record behind a live handle of this manager, or null.
  TweenRecord* Find(const Tween& tween);

 private:
  friend class Tween;
  friend class Sequence;
  TweenManager() = default;

  static constexpr uint32_t kChunkBits = 8;
  static constexpr uint32_t kChunkSize = 1u << kChunkBits;

  TweenRecord& At(uint32_t slot) { return chunks_[slot >> kChunkBits][slot & (kChunkSize - 1)]; }
  const TweenRecord& At(uint32_t slot) const {
    return chunks_[slot >> kChunkBits][slot & (kChunkSize - 1)];
  }
  TweenRecord* Find(uint32_t slot, uint32_t generation);
  uint32_t Allocate();
  Tween HandleOf(uint32_t slot);

  // Stepping
  bool AdvanceInsideLoop(TweenRecord& r, double advance);
  void StepRoot(uint32_t slot, float dt);
  void Render(uint32_t slot, double position);
  void RenderTween(uint32_t slot, double position);
  void RenderFrame(uint32_t slot, int loop, double t, bool done);
  void RenderSequence(uint32_t slot, double position);
  void MovePlayHead(uint32_t slot, double to);
  void EndFrame(uint32_t slot, bool done);
  void MoveChild(uint32_t child, double position);
  void RewindSequence(uint32_t slot);
  void StartUp(TweenRecord& r);
  void Apply(TweenRecord& r, float eased);
  void Read(TweenRecord& r, float out[4]);
  void Write(TweenRecord& r, const float v[4]);
  void WriteText(TweenRecord& r, float eased);
  void Fire(uint32_t slot, TweenCallbackBit which);

  // Control
  void KillSlot(uint32_t slot, bool complete);
  void CompleteSlot(uint32_t slot);
  void RestartSlot(uint32_t slot, bool includeDelay, bool play);
  void GotoSlot(uint32_t slot, double seconds, bool play);
  bool Matches(const TweenRecord& r, const TweenId& id) const;
  uint32_t RootOf(uint32_t slot) const;
  bool IsTop(const TweenRecord& r) const { return r.state == TweenState::Active && !r.nested; }
  // Nest `child` into the sequence at `at` on its timeline; false (logged) when it cannot go.
  bool AddChild(uint32_t sequence, const Tween& child, double at, bool prepend);
  void Sweep();
  void Free(uint32_t slot);

  std::vector<std::unique_ptr<TweenRecord[]>> chunks_;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> roots_;   // start order; nested and killed ones are swept out
  std::vector<uint32_t> killed_;  // freed at the next sweep
  uint32_t size_ = 0;             // slots handed out so far
  Ease defaultEase_ = Ease::OutQuad;
  int busy_ = 0;  // > 0 while stepping or running callbacks: nothing is freed then
  bool dirty_ = false;
  int silent_ = 0;  // > 0: callbacks are not run (silent rewinds)
};

}  // namespace engine
